#pragma once

// Models of the open project's entities by pointer, for every view of them (the workspace's grids,
// the reader's, "Pontos válidos"): each row stands for an entity, whose cells are read when painted,
// and the models follow the signals of TOpenProject, so that a change made anywhere shows at once.
// They keep the grid conventions of TGridRowsModel (title row, one empty last row); time columns
// are "hh:mm:ss" texts of the positions.

#include <QList>
#include <QSet>

#include "workspace/core/uGridModel.h"

class TMark;
class TMarkGroup;
class TMarkProject;
class TOpenProject;

// "hh:mm:ss" of a position in ms (negative: "00:00:00").
QString GridTimeText(qint64 aMs);

// The marks of the project, one row each: "Status" (the selection for groups: "Selecionada"),
// "Track", "Nome", "Pos INI", "Pos Fim", "Time INI", "Time Fim", "Duração" and one spare column.
// Deleted marks are left out when the rows are read; a mark deleted afterwards keeps its row.
class TMarksModel : public TGridRowsModel
{
    Q_OBJECT
public:
    enum TColumn { kStatus, kTrack, kName, kPointIni, kPointFim, kTimeIni, kTimeFim, kDuration, kColumns = 9 };
    static QString SelectedText() { return tr("Selecionada"); }

    // Over aOpen's project, following its signals.
    explicit TMarksModel(TOpenProject &aOpen, QObject *aParent = nullptr);
    // Over a project of its own (a reader's), read once by Reload.
    explicit TMarksModel(QObject *aParent = nullptr);

    // The rows from aProject (the open project's when nullptr) in index order: deleted marks left
    // out, a name met again (letter case ignored) takes the row of the first.
    void Reload(const TMarkProject *aProject = nullptr);
    void Clear();
    // The mark of grid row aRow (from 1), nullptr for the title and the empty row.
    TMark *MarkAt(int aRow) const;
    // Grid row of aMark, -1 when not shown.
    int RowOf(const TMark *aMark) const;
    // The selection for groups.
    bool IsSelected(int aRow) const;
    void SetSelected(int aRow, bool aSelected);
    void SetAllSelected(bool aSelected);
    bool AnySelected() const;
    // Names of the selected marks in row order.
    QStringList SelectedNames() const;
    // Moves row aFrom to aTo (grid rows; the rows between shift).
    void MoveRow(int aFrom, int aTo);

protected:
    int DataRowCount() const override { return int(FRows.size()); }
    QString DataCell(int aCol, int aRow) const override;

private:
    void Follow(TOpenProject &aOpen);
    void MarkInserted(TMark *aMark);
    void MarkChanged(TMark *aMark);

    TOpenProject *FOpen = nullptr;
    QList<TMark *> FRows;
    QSet<const TMark *> FSelected;
};

// The groups of the project: "Status" ("Deletado"), "Default" ("Padrão"), "Nome do Grupo".
class TGroupsModel : public TGridRowsModel
{
    Q_OBJECT
public:
    enum TColumn { kStatus, kDefault, kName, kColumns };
    explicit TGroupsModel(TOpenProject &aOpen, QObject *aParent = nullptr);

    // The rows from the project (every group, in order); read again at each change of the groups.
    void Reload();
    void Clear();
    TMarkGroup *GroupAt(int aRow) const;

protected:
    int DataRowCount() const override { return int(FRows.size()); }
    QString DataCell(int aCol, int aRow) const override;

private:
    TOpenProject &FOpen;
    QList<TMarkGroup *> FRows;
};

// The marks of one group, one name a row ("Nome da marca").
class TGroupItemsModel : public TGridRowsModel
{
    Q_OBJECT
public:
    explicit TGroupItemsModel(TOpenProject &aOpen, QObject *aParent = nullptr);

    // The group shown (nullptr: none).
    TMarkGroup *Group() const { return FGroup; }
    void SetGroup(TMarkGroup *aGroup);

protected:
    int DataRowCount() const override;
    QString DataCell(int aCol, int aRow) const override;

private:
    TMarkGroup *FGroup = nullptr;
};

// The follow-up list of the excerpts the player plays ("Nome da marca"): one row per line of its
// play list, standing for the mark of that name, so that a mark renamed meanwhile shows its new
// name; a line whose mark is gone shows the name it last showed.
class TFollowUpMarksModel : public TGridRowsModel
{
    Q_OBJECT
public:
    explicit TFollowUpMarksModel(TOpenProject &aOpen, QObject *aParent = nullptr);

    // The rows of a play list's names.
    void SetNames(const QStringList &aNames);
    void Clear() { SetNames({}); }
    TMark *MarkAt(int aRow) const;

protected:
    int DataRowCount() const override { return int(FRows.size()); }
    QString DataCell(int aCol, int aRow) const override;

private:
    struct TLine
    {
        QString Name;
        TMark *Mark = nullptr;
    };
    TOpenProject &FOpen;
    QList<TLine> FRows;
};
