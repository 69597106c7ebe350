#pragma once

// A grid of text cells as the workspace shows it: row 0 holds the column titles (shown as the
// view's header), data rows start at 1, and the grid always ends with one empty row, so an empty
// grid has two rows. Rows are appended before the empty last row; clearing goes back to two rows.
// Grid coordinates (column, row) count the title row; the view's rows are the grid rows from 1.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The grid conventions for any model: the grid API (grid rows from 1, the title row, the empty
// last row) over data rows a subclass gives.
class TGridRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TGridRowsModel(const QStringList &aTitles, int aColCount, QObject *aParent = nullptr);

    // Grid view of the rows: title row + data rows + the empty last row.
    int RowCount() const { return DataRowCount() + 2; }
    int ColCount() const { return FColCount; }
    // Row 0 gives the titles; the last row and cells out of range give "".
    QString Cell(int aCol, int aRow) const;
    QStringList Titles() const { return FTitles; }
    void SetTitles(const QStringList &aTitles);
    QStringList Row(int aRow) const;
    // First grid row whose cell aCol equals aText, -1 when none.
    int FindRow(int aCol, const QString &aText, Qt::CaseSensitivity aCase = Qt::CaseInsensitive) const;
    // The row of a name in column aCol: written exactly so, or else with other letter case.
    int FindName(int aCol, const QString &aName) const;

    // QAbstractTableModel: the view's rows are the grid's data rows and the empty last row.
    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

    // Grid row of a view index (view row + 1), and back.
    static int GridRow(const QModelIndex &aIndex) { return aIndex.isValid() ? aIndex.row() + 1 : -1; }

protected:
    // Data rows (without the title and the empty row) and their cells (aRow from 0).
    virtual int DataRowCount() const = 0;
    virtual QString DataCell(int aCol, int aRow) const = 0;
    // The whole data row aRow (from 0) changed.
    void EmitRowChanged(int aRow);

private:
    QStringList FTitles;
    int FColCount = 0;
};

// A grid of text cells filled by its owner.
class TGridModel : public TGridRowsModel
{
    Q_OBJECT
public:
    // aColCount columns (at least the titles'); titles beyond aTitles are empty.
    explicit TGridModel(const QStringList &aTitles, int aColCount = -1, QObject *aParent = nullptr);

    // Writes a data cell (1 <= aRow < RowCount() - 1); the title row through SetTitles.
    void SetCell(int aCol, int aRow, const QString &aText);
    // Appends a row before the empty last row and answers its grid row.
    int AppendRow(const QStringList &aCells);
    // Appends many rows at once (one insertion for the views).
    void AppendRows(const QList<QStringList> &aRows);
    void RemoveRow(int aRow);
    // Blanks every data row: back to the title row and one empty row.
    void Clear();

protected:
    int DataRowCount() const override { return int(FRows.size()); }
    QString DataCell(int aCol, int aRow) const override { return FRows.value(aRow).value(aCol); }

private:
    QList<QStringList> FRows; // data rows only
};
