#include "uProjectModels.h"

#include <QHash>

#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"

QString GridTimeText(qint64 aMs)
{
    const qint64 s = aMs > 0 ? aMs / 1000 : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------------------------
// Marks

TMarksModel::TMarksModel(TOpenProject &aOpen, QObject *aParent)
    : TGridRowsModel(QStringList(), kColumns, aParent), FOpen(&aOpen)
{
    Follow(aOpen);
}

TMarksModel::TMarksModel(QObject *aParent) : TGridRowsModel(QStringList(), kColumns, aParent) {}

void TMarksModel::Follow(TOpenProject &aOpen)
{
    connect(&aOpen, &TOpenProject::projectAboutToReset, this, &TMarksModel::Clear);
    connect(&aOpen, &TOpenProject::marksReset, this, [this] { Reload(); });
    connect(&aOpen, &TOpenProject::markInserted, this, &TMarksModel::MarkInserted);
    connect(&aOpen, &TOpenProject::markChanged, this, &TMarksModel::MarkChanged);
}

void TMarksModel::Reload(const TMarkProject *aProject)
{
    const TMarkProject *project = aProject ? aProject : (FOpen ? FOpen->Project() : nullptr);
    beginResetModel();
    FRows.clear();
    FSelected.clear();
    if (project) {
        const int count = project->iCountMarks();
        FRows.reserve(count);
        if (project->MarkNamesUnique()) {
            for (int i = 0; i < count; ++i)
                if (TMark *mark = project->MarkAt(i); mark && !mark->isDeleted())
                    FRows.append(mark);
        } else {
            QHash<QString, int> rowOfName; // lower-case name -> row
            for (int i = 0; i < count; ++i) {
                TMark *mark = project->MarkAt(i);
                if (!mark || mark->isDeleted())
                    continue;
                const QString key = mark->iNome().toLower();
                if (const auto found = rowOfName.constFind(key); found != rowOfName.constEnd()) {
                    FRows[*found] = mark;
                    continue;
                }
                rowOfName.insert(key, int(FRows.size()));
                FRows.append(mark);
            }
        }
    }
    endResetModel();
}

void TMarksModel::Clear()
{
    if (FRows.isEmpty())
        return;
    beginResetModel();
    FRows.clear();
    FSelected.clear();
    endResetModel();
}

TMark *TMarksModel::MarkAt(int aRow) const
{
    return aRow >= 1 && aRow <= FRows.size() ? FRows[aRow - 1] : nullptr;
}

int TMarksModel::RowOf(const TMark *aMark) const
{
    const qsizetype at = aMark ? FRows.indexOf(aMark) : -1;
    return at < 0 ? -1 : int(at) + 1;
}

bool TMarksModel::IsSelected(int aRow) const
{
    const TMark *mark = MarkAt(aRow);
    return mark && FSelected.contains(mark);
}

void TMarksModel::SetSelected(int aRow, bool aSelected)
{
    const TMark *mark = MarkAt(aRow);
    if (!mark || FSelected.contains(mark) == aSelected)
        return;
    if (aSelected)
        FSelected.insert(mark);
    else
        FSelected.remove(mark);
    const QModelIndex cell = index(aRow - 1, kStatus);
    emit dataChanged(cell, cell);
}

void TMarksModel::SetAllSelected(bool aSelected)
{
    for (int row = 1; row <= FRows.size(); ++row)
        SetSelected(row, aSelected);
}

bool TMarksModel::AnySelected() const
{
    return !FSelected.isEmpty();
}

QStringList TMarksModel::SelectedNames() const
{
    QStringList names;
    for (const TMark *mark : FRows)
        if (FSelected.contains(mark))
            names << mark->iNome();
    return names;
}

void TMarksModel::MoveRow(int aFrom, int aTo)
{
    const int last = int(FRows.size());
    if (aFrom < 1 || aFrom > last || aTo < 1 || aTo > last || aFrom == aTo)
        return;
    // Qt's destination is the row before which the moved row lands.
    beginMoveRows(QModelIndex(), aFrom - 1, aFrom - 1, QModelIndex(), aTo > aFrom ? aTo : aTo - 1);
    FRows.move(aFrom - 1, aTo - 1);
    endMoveRows();
}

QString TMarksModel::DataCell(int aCol, int aRow) const
{
    const TMark *mark = FRows.value(aRow);
    if (!mark)
        return QString();
    switch (aCol) {
    case kStatus: return FSelected.contains(mark) ? SelectedText() : QString();
    case kTrack: return QString::number(mark->iTrack());
    case kName: return mark->iNome();
    case kPointIni: return QString::number(mark->iPointIni());
    case kPointFim: return QString::number(mark->iPointFim());
    case kTimeIni: return GridTimeText(mark->iPointIni());
    case kTimeFim: return GridTimeText(mark->iPointFim());
    case kDuration: return GridTimeText(qint64(mark->iPointFim()) - mark->iPointIni());
    default: return QString();
    }
}

void TMarksModel::MarkInserted(TMark *aMark)
{
    if (!aMark || aMark->isDeleted())
        return;
    // A shown mark of the very same name gives its row to the new one.
    for (int r = 0; r < FRows.size(); ++r)
        if (FRows[r]->iNome() == aMark->iNome()) {
            FSelected.remove(FRows[r]);
            FRows[r] = aMark;
            EmitRowChanged(r);
            return;
        }
    const int row = int(FRows.size());
    beginInsertRows(QModelIndex(), row, row);
    FRows.append(aMark);
    endInsertRows();
}

void TMarksModel::MarkChanged(TMark *aMark)
{
    const int row = RowOf(aMark);
    if (row >= 1)
        EmitRowChanged(row - 1);
    else
        MarkInserted(aMark); // a mark not shown yet (deleted when read) is live again
}

// ---------------------------------------------------------------------------------------------
// Groups

TGroupsModel::TGroupsModel(TOpenProject &aOpen, QObject *aParent)
    : TGridRowsModel(QStringList(), kColumns, aParent), FOpen(aOpen)
{
    connect(&aOpen, &TOpenProject::projectAboutToReset, this, &TGroupsModel::Clear);
    connect(&aOpen, &TOpenProject::groupsChanged, this, &TGroupsModel::Reload);
}

void TGroupsModel::Reload()
{
    beginResetModel();
    FRows.clear();
    if (const TMarkProject *project = FOpen.Project())
        for (int i = 0; i < project->iCountGroups(); ++i)
            FRows.append(project->MarkGroupAt(i));
    endResetModel();
}

void TGroupsModel::Clear()
{
    if (FRows.isEmpty())
        return;
    beginResetModel();
    FRows.clear();
    endResetModel();
}

TMarkGroup *TGroupsModel::GroupAt(int aRow) const
{
    return aRow >= 1 && aRow <= FRows.size() ? FRows[aRow - 1] : nullptr;
}

QString TGroupsModel::DataCell(int aCol, int aRow) const
{
    const TMarkGroup *group = FRows.value(aRow);
    if (!group)
        return QString();
    switch (aCol) {
    case kStatus: return group->isDeleted() ? tr("Deletado") : QString();
    case kDefault: return group->iDefault() ? tr("Padrão") : QString();
    case kName: return group->iName();
    default: return QString();
    }
}

// ---------------------------------------------------------------------------------------------
// A group's items

TGroupItemsModel::TGroupItemsModel(TOpenProject &aOpen, QObject *aParent)
    : TGridRowsModel(QStringList(), 1, aParent)
{
    connect(&aOpen, &TOpenProject::projectAboutToReset, this, [this] { SetGroup(nullptr); });
    connect(&aOpen, &TOpenProject::groupsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

void TGroupItemsModel::SetGroup(TMarkGroup *aGroup)
{
    beginResetModel();
    FGroup = aGroup;
    endResetModel();
}

int TGroupItemsModel::DataRowCount() const
{
    return FGroup ? int(FGroup->iMarks().size()) : 0;
}

QString TGroupItemsModel::DataCell(int aCol, int aRow) const
{
    return FGroup && aCol == 0 ? FGroup->iMarks().value(aRow) : QString();
}

// ---------------------------------------------------------------------------------------------
// The follow-up list

TFollowUpMarksModel::TFollowUpMarksModel(TOpenProject &aOpen, QObject *aParent)
    : TGridRowsModel(QStringList(), 1, aParent), FOpen(aOpen)
{
    // The lines keep the names they show while the marks go, and find the new marks of those names.
    connect(&aOpen, &TOpenProject::projectAboutToReset, this, [this] {
        for (TLine &line : FRows) {
            if (line.Mark)
                line.Name = line.Mark->iNome();
            line.Mark = nullptr;
        }
    });
    connect(&aOpen, &TOpenProject::projectReset, this, [this] {
        for (TLine &line : FRows)
            line.Mark = FOpen.FindMark(line.Name);
        if (!FRows.isEmpty())
            emit dataChanged(index(0, 0), index(int(FRows.size()) - 1, 0));
    });
    connect(&aOpen, &TOpenProject::markChanged, this, [this](TMark *aMark) {
        for (int r = 0; r < FRows.size(); ++r)
            if (FRows[r].Mark == aMark)
                EmitRowChanged(r);
    });
}

void TFollowUpMarksModel::SetNames(const QStringList &aNames)
{
    beginResetModel();
    FRows.clear();
    FRows.reserve(aNames.size());
    for (const QString &name : aNames)
        FRows.append({name, FOpen.FindMark(name)});
    endResetModel();
}

TMark *TFollowUpMarksModel::MarkAt(int aRow) const
{
    return aRow >= 1 && aRow <= FRows.size() ? FRows[aRow - 1].Mark : nullptr;
}

QString TFollowUpMarksModel::DataCell(int aCol, int aRow) const
{
    if (aCol != 0 || aRow < 0 || aRow >= FRows.size())
        return QString();
    const TLine &line = FRows[aRow];
    return line.Mark ? line.Mark->iNome() : line.Name;
}
