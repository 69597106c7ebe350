/*
 * Serves rows of strings to table views, while callers address cells by grid row, where row 0 is
 * the titles. One offset links the numberings: grid row r is view row r - 1 and also FRows index r
 * - 1. The empty last row is not stored; rowCount adds it and Cell answers "" for it. Changes to
 * FRows are announced through Qt's insert, remove, reset or dataChanged calls, which keep attached
 * views in step.
 */
#include "uGridModel.h"

// The default aColCount of -1 loses to the title count in qMax, so the grid is then as wide as its
// titles.
TGridModel::TGridModel(const QStringList &aTitles, int aColCount, QObject *aParent)
    : QAbstractTableModel(aParent), FTitles(aTitles), FColCount(qMax(int(aTitles.size()), aColCount))
{
}

QString TGridModel::Cell(int aCol, int aRow) const
{
    if (aCol < 0 || aCol >= FColCount)
        return QString();
    if (aRow == 0)
        return FTitles.value(aCol);
    // value() answers an empty list or string outside its range; this covers the empty last row
    // and rows stored shorter than FColCount.
    return FRows.value(aRow - 1).value(aCol);
}

void TGridModel::SetCell(int aCol, int aRow, const QString &aText)
{
    if (aCol < 0 || aCol >= FColCount || aRow < 1 || aRow > FRows.size())
        return;
    QStringList &row = FRows[aRow - 1];
    // Rows keep the length they were given, so a short one is padded before row[aCol] is written.
    while (row.size() < FColCount)
        row.append(QString());
    row[aCol] = aText;
    const QModelIndex changed = index(aRow - 1, aCol);
    emit dataChanged(changed, changed);
}

void TGridModel::SetTitles(const QStringList &aTitles)
{
    FTitles = aTitles;
    // FColCount grows but does not shrink: with fewer titles the surplus columns stay, headed by
    // empty text.
    if (aTitles.size() > FColCount) {
        beginResetModel();
        FColCount = int(aTitles.size());
        endResetModel();
    } else {
        emit headerDataChanged(Qt::Horizontal, 0, FColCount - 1);
    }
}

QStringList TGridModel::Row(int aRow) const
{
    QStringList cells;
    for (int c = 0; c < FColCount; ++c)
        cells.append(Cell(c, aRow));
    return cells;
}

int TGridModel::AppendRow(const QStringList &aCells)
{
    const int viewRow = int(FRows.size());
    // The new row takes the view row of the empty one, which moves down: with 2 data rows it
    // becomes view row 2, and the answer is grid row 3.
    beginInsertRows(QModelIndex(), viewRow, viewRow);
    FRows.append(aCells.mid(0, FColCount));
    endInsertRows();
    return viewRow + 1;
}

void TGridModel::AppendRows(const QList<QStringList> &aRows)
{
    // An empty list would announce a range whose last row lies before its first.
    if (aRows.isEmpty())
        return;
    const int first = int(FRows.size());
    beginInsertRows(QModelIndex(), first, first + int(aRows.size()) - 1);
    FRows.reserve(FRows.size() + aRows.size());
    for (const QStringList &cells : aRows)
        FRows.append(cells.mid(0, FColCount));
    endInsertRows();
}

void TGridModel::RemoveRow(int aRow)
{
    if (aRow < 1 || aRow > FRows.size())
        return;
    beginRemoveRows(QModelIndex(), aRow - 1, aRow - 1);
    FRows.removeAt(aRow - 1);
    endRemoveRows();
}

void TGridModel::Clear()
{
    if (FRows.isEmpty())
        return;
    beginResetModel();
    FRows.clear();
    endResetModel();
}

int TGridModel::FindRow(int aCol, const QString &aText, Qt::CaseSensitivity aCase) const
{
    for (int r = 0; r < FRows.size(); ++r)
        if (FRows[r].value(aCol).compare(aText, aCase) == 0)
            return r + 1;
    return -1;
}

int TGridModel::FindName(int aCol, const QString &aName) const
{
    // With "ana" in row 1 and "Ana" in row 2, "Ana" finds row 2, while "ANA" falls back to row 1.
    const int row = FindRow(aCol, aName, Qt::CaseSensitive);
    return row >= 1 ? row : FindRow(aCol, aName);
}

int TGridModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(FRows.size()) + 1;
}

int TGridModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : FColCount;
}

QVariant TGridModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || (aRole != Qt::DisplayRole && aRole != Qt::EditRole))
        return QVariant();
    return Cell(aIndex.column(), aIndex.row() + 1);
}

QVariant TGridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole != Qt::DisplayRole)
        return QVariant();
    if (aOrientation == Qt::Horizontal)
        return FTitles.value(aSection);
    return aSection + 1;
}
