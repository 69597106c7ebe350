#include "uGridModel.h"

TGridRowsModel::TGridRowsModel(const QStringList &aTitles, int aColCount, QObject *aParent)
    : QAbstractTableModel(aParent), FTitles(aTitles), FColCount(qMax(int(aTitles.size()), aColCount))
{
}

QString TGridRowsModel::Cell(int aCol, int aRow) const
{
    if (aCol < 0 || aCol >= FColCount || aRow < 0)
        return QString();
    if (aRow == 0)
        return FTitles.value(aCol);
    return aRow <= DataRowCount() ? DataCell(aCol, aRow - 1) : QString();
}

void TGridRowsModel::SetTitles(const QStringList &aTitles)
{
    FTitles = aTitles;
    if (aTitles.size() > FColCount) {
        beginResetModel();
        FColCount = int(aTitles.size());
        endResetModel();
    } else {
        emit headerDataChanged(Qt::Horizontal, 0, FColCount - 1);
    }
}

QStringList TGridRowsModel::Row(int aRow) const
{
    QStringList cells;
    for (int c = 0; c < FColCount; ++c)
        cells.append(Cell(c, aRow));
    return cells;
}

int TGridRowsModel::FindRow(int aCol, const QString &aText, Qt::CaseSensitivity aCase) const
{
    const int rows = DataRowCount();
    for (int r = 0; r < rows; ++r)
        if (DataCell(aCol, r).compare(aText, aCase) == 0)
            return r + 1;
    return -1;
}

int TGridRowsModel::FindName(int aCol, const QString &aName) const
{
    const int row = FindRow(aCol, aName, Qt::CaseSensitive);
    return row >= 1 ? row : FindRow(aCol, aName);
}

void TGridRowsModel::EmitRowChanged(int aRow)
{
    if (aRow >= 0 && aRow < DataRowCount())
        emit dataChanged(index(aRow, 0), index(aRow, FColCount - 1));
}

int TGridRowsModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : DataRowCount() + 1;
}

int TGridRowsModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : FColCount;
}

QVariant TGridRowsModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || (aRole != Qt::DisplayRole && aRole != Qt::EditRole))
        return QVariant();
    return Cell(aIndex.column(), aIndex.row() + 1);
}

QVariant TGridRowsModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole != Qt::DisplayRole)
        return QVariant();
    if (aOrientation == Qt::Horizontal)
        return FTitles.value(aSection);
    return aSection + 1;
}

// ---------------------------------------------------------------------------------------------

TGridModel::TGridModel(const QStringList &aTitles, int aColCount, QObject *aParent)
    : TGridRowsModel(aTitles, aColCount, aParent)
{
}

void TGridModel::SetCell(int aCol, int aRow, const QString &aText)
{
    if (aCol < 0 || aCol >= ColCount() || aRow < 1 || aRow > FRows.size())
        return;
    QStringList &row = FRows[aRow - 1];
    while (row.size() < ColCount())
        row.append(QString());
    row[aCol] = aText;
    const QModelIndex changed = index(aRow - 1, aCol);
    emit dataChanged(changed, changed);
}

int TGridModel::AppendRow(const QStringList &aCells)
{
    const int viewRow = int(FRows.size());
    beginInsertRows(QModelIndex(), viewRow, viewRow);
    FRows.append(aCells.mid(0, ColCount()));
    endInsertRows();
    return viewRow + 1;
}

void TGridModel::AppendRows(const QList<QStringList> &aRows)
{
    if (aRows.isEmpty())
        return;
    const int first = int(FRows.size());
    beginInsertRows(QModelIndex(), first, first + int(aRows.size()) - 1);
    FRows.reserve(FRows.size() + aRows.size());
    for (const QStringList &cells : aRows)
        FRows.append(cells.mid(0, ColCount()));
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
