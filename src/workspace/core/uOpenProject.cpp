#include "uOpenProject.h"

#include "common/Util.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

TOpenProject::TOpenProject(QObject *aParent) : QObject(aParent)
{
    // The signals' arguments, for queued connections and signal spies.
    qRegisterMetaType<TMark *>();
    qRegisterMetaType<TPointNote *>();
    qRegisterMetaType<TWsStatusSet>();
}

TOpenProject::~TOpenProject() = default;

// ---------------------------------------------------------------------------------------------
// The project

void TOpenProject::SetProject(std::unique_ptr<TMarkProject> aProject)
{
    if (!FProject && !aProject)
        return;
    emit projectAboutToReset();
    // The project before lives until every view has let go of its entities.
    const std::unique_ptr<TMarkProject> old = std::move(FProject);
    FProject = std::move(aProject);
    EmitReset();
}

void TOpenProject::ReadProject()
{
    if (!FProject)
        return;
    emit projectAboutToReset();
    FProject->MFread();
    EmitReset();
}

void TOpenProject::EmitReset()
{
    // No editing state outlives the entities it names: a project read again or another one
    // starts with empty editors.
    FOldMarkName.clear();
    FOldPointNoteName.clear();
    FOldPointNoteLinkName.clear();
    ++FResets;
    emit projectReset();
    emit marksReset();
    emit notesReset();
    emit groupsChanged();
}

TSaveResult TOpenProject::Save()
{
    return FProject ? FProject->MFWrite() : TSaveResult::Ok();
}

bool TOpenProject::IsOpenForEditing() const
{
    return FProject && FStatusProject.Has(mmrkAberto);
}

void TOpenProject::SetViewProject(std::unique_ptr<TMarkProject> aProject)
{
    FViewProject = std::move(aProject);
}

std::unique_ptr<TMarkProject> TOpenProject::TakeViewProject()
{
    return std::move(FViewProject);
}

void TOpenProject::SetFolder(const QString &aFolder)
{
    FFolder = aFolder.isEmpty() ? QString() : AdjustTrailingChar(aFolder, u'/', true);
}

void TOpenProject::SetLastMark(qint32 aIni, qint32 aFim)
{
    FLastMarkIni = aIni;
    FLastMarkFim = aFim;
}

// ---------------------------------------------------------------------------------------------
// Status sets

TStatusMMrk &TOpenProject::StatusSet(TWsStatusSet aSet)
{
    switch (aSet) {
    case wssStatus: return FStatus;
    case wssProject: return FStatusProject;
    case wssMark: return FStatusMark;
    case wssPointNote: break;
    }
    return FStatusPointNote;
}

TStatusMMrk TOpenProject::Status(TWsStatusSet aSet) const
{
    return const_cast<TOpenProject *>(this)->StatusSet(aSet);
}

void TOpenProject::ChangeStatus(TWsStatusSet aSet, void (*aRoutine)(TStatusMMrk &))
{
    TStatusMMrk &set = StatusSet(aSet);
    const TStatusMMrk before = set;
    aRoutine(set);
    if (!(set == before))
        emit statusChanged(aSet);
}

void TOpenProject::SetStatusOpen(TWsStatusSet aSet) { ChangeStatus(aSet, &::SetStatusOpen); }
void TOpenProject::SetStatusClosed(TWsStatusSet aSet) { ChangeStatus(aSet, &::SetStatusClosed); }
void TOpenProject::SetStatusNone(TWsStatusSet aSet) { ChangeStatus(aSet, &::SetStatusNone); }

void TOpenProject::SetStatusModified(TWsStatusSet aSet, bool aFlag)
{
    ChangeStatus(aSet, aFlag ? [](TStatusMMrk &s) { ::SetStatusModified(s, true); }
                             : [](TStatusMMrk &s) { ::SetStatusModified(s, false); });
}

void TOpenProject::SetStatusSaved(TWsStatusSet aSet, bool aFlag)
{
    ChangeStatus(aSet, aFlag ? [](TStatusMMrk &s) { ::SetStatusSaved(s, true); }
                             : [](TStatusMMrk &s) { ::SetStatusSaved(s, false); });
}

// ---------------------------------------------------------------------------------------------
// Marks

TMark *TOpenProject::FindMark(const QString &aName) const
{
    return FProject && !aName.isEmpty() ? FProject->MarkNamed(aName) : nullptr;
}

TMark *TOpenProject::InsertMark(const QString &aName)
{
    if (!FProject || aName.isEmpty())
        return nullptr;
    for (int i = 0; i < FProject->iCountMarks(); ++i)
        if (const TMark *same = FProject->MarkAt(i); !same->isDeleted() && same->iNome() == aName)
            return nullptr;
    const TMark *selected = FProject->iMark();
    TMark *mark = FProject->InsertMark(aName);
    // The shared selection belongs to the player and the tracking: it stays where it was.
    FProject->setiMark(const_cast<TMark *>(selected));
    emit markInserted(mark);
    return mark;
}

bool TOpenProject::RenameMark(TMark *aMark, const QString &aNewName)
{
    if (!FProject || !aMark || aNewName.isEmpty())
        return false;
    const QString old = aMark->iNome();
    if (old == aNewName)
        return true;
    aMark->setiNome(aNewName);
    // The old block leaves the mark file; the next write stores the mark under its new name.
    if (TManager *file = FProject->iMarkFile())
        file->RemoveHeader(TMarkProject::kMarksSection, QStringLiteral("Mark@") + old);
    bool groups = false;
    for (int g = 0; g < FProject->iCountGroups(); ++g) {
        TMarkGroup *group = FProject->MarkGroupAt(g);
        QStringList members = group->iMarks();
        bool changed = false;
        for (QString &member : members)
            if (member.compare(old, Qt::CaseInsensitive) == 0) {
                member = aNewName;
                changed = true;
            }
        if (changed) {
            group->PutMarks(members);
            groups = true;
        }
    }
    emit markChanged(aMark);
    if (groups)
        emit groupsChanged();
    return true;
}

void TOpenProject::UpdateMark(TMark *aMark, const TMarkFields &aFields)
{
    if (!aMark)
        return;
    aMark->setiPointIni(aFields.PointIni);
    aMark->setiPointFim(aFields.PointFim);
    aMark->setiTimeIni(aFields.TimeIni);
    aMark->setiTimeFim(aFields.TimeFim);
    aMark->setiDuration(aFields.Duration);
    aMark->putText(aFields.Text);
    aMark->setiRepetir(aFields.Repetir);
    aMark->Delete(false);
    emit markChanged(aMark);
}

void TOpenProject::SetMarkDeleted(TMark *aMark, bool aDeleted)
{
    if (!aMark || aMark->isDeleted() == aDeleted)
        return;
    aMark->Delete(aDeleted);
    emit markChanged(aMark);
}

void TOpenProject::SetMarkColour(TMark *aMark, const QString &aColour)
{
    if (!aMark || aMark->iCor() == aColour)
        return;
    aMark->setiCor(aColour);
    emit markChanged(aMark);
}

// ---------------------------------------------------------------------------------------------
// Groups

void TOpenProject::SetGroupState(TMarkGroup *aGroup, const QStringList &aMembers, bool aDefault, bool aDeleted)
{
    if (!aGroup)
        return;
    aGroup->PutMarks(aMembers);
    aGroup->setiDefault(aDefault);
    aGroup->Delete(aDeleted);
    emit groupsChanged();
}

void TOpenProject::SetGroupColour(TMarkGroup *aGroup, const QString &aColour)
{
    if (!aGroup || aGroup->iCor() == aColour)
        return;
    aGroup->setiCor(aColour);
    emit groupsChanged();
}

TMarkGroup *TOpenProject::FindGroup(const QString &aName) const
{
    if (!FProject)
        return nullptr;
    for (int i = 0; i < FProject->iCountGroups(); ++i)
        if (TMarkGroup *group = FProject->MarkGroupAt(i); group->iName() == aName)
            return group;
    return nullptr;
}

TMarkGroup *TOpenProject::PutGroup(const QString &aName, const QStringList &aMembers, bool aDefault, int aRepetir)
{
    if (!FProject || aName.isEmpty())
        return nullptr;
    TMarkGroup *group = FindGroup(aName);
    if (!group) {
        TMarkGroup *selected = FProject->iMarkGroup();
        group = FProject->InsertMarkGroup(aName);
        FProject->setiMarkGroup(selected);
    }
    group->setiDefault(aDefault);
    group->setiRepetir(aRepetir);
    group->PutMarks(aMembers);
    emit groupsChanged();
    return group;
}

void TOpenProject::SetGroupMembers(TMarkGroup *aGroup, const QStringList &aMembers)
{
    if (!aGroup)
        return;
    aGroup->PutMarks(aMembers);
    emit groupsChanged();
}

void TOpenProject::SetGroupDeleted(TMarkGroup *aGroup, bool aDeleted)
{
    if (!aGroup || aGroup->isDeleted() == aDeleted)
        return;
    aGroup->Delete(aDeleted);
    emit groupsChanged();
}

void TOpenProject::SetGroupDefault(const QString &aName)
{
    if (!FProject)
        return;
    TMarkGroup *selected = FProject->iMarkGroup();
    FProject->SetMarkGroupDefault(aName);
    FProject->setiMarkGroup(selected);
    emit groupsChanged();
}

// ---------------------------------------------------------------------------------------------
// Point notes and links

TPointNote *TOpenProject::FindPointNote(const QString &aName) const
{
    return FProject && !aName.isEmpty() ? FProject->PointNoteNamed(aName) : nullptr;
}

TPointNote *TOpenProject::InsertPointNote(const QString &aName)
{
    if (!FProject || aName.isEmpty())
        return nullptr;
    for (int i = 0; i < FProject->iCountNotes(); ++i)
        if (const TPointNote *same = FProject->PointNoteAt(i);
            !same->isDeleted() && same->iName().compare(aName, Qt::CaseInsensitive) == 0)
            return nullptr;
    TPointNote *selected = FProject->iPointNote();
    TPointNote *note = FProject->InsertPointNote(aName);
    FProject->setiPointNote(selected);
    emit noteInserted(note);
    return note;
}

bool TOpenProject::RenamePointNote(TPointNote *aNote, const QString &aNewName)
{
    if (!FProject || !aNote || aNewName.isEmpty())
        return false;
    const QString old = aNote->iName();
    if (old == aNewName)
        return true;
    aNote->setiName(aNewName);
    // The next write keeps the note only under its new name.
    if (TManager *file = FProject->iMarkFile())
        file->RemoveSection(QStringLiteral("PointNote@") + old);
    emit noteChanged(aNote);
    return true;
}

void TOpenProject::UpdatePointNote(TPointNote *aNote, const TPointNoteFields &aFields)
{
    if (!aNote)
        return;
    aNote->setiPointIni(aFields.PointIni);
    aNote->setiPointFim(aFields.PointIni + 5);
    aNote->setiTimeIni(aFields.TimeText);
    aNote->setiTimeFim(aFields.TimeText);
    aNote->setiText(aFields.Text);
    aNote->setisDeleted(false);
    emit noteChanged(aNote);
}

void TOpenProject::SetPointNoteDeleted(TPointNote *aNote, bool aDeleted)
{
    if (!aNote || aNote->isDeleted() == aDeleted)
        return;
    aNote->Delete(aDeleted);
    emit noteChanged(aNote);
}

TPointNoteLink *TOpenProject::InsertLink(TPointNote *aNote, const QString &aName)
{
    if (!aNote)
        return nullptr;
    TPointNoteLink *link = aNote->LinkCreate(aName);
    emit linksChanged(aNote);
    return link;
}

void TOpenProject::LinkChanged(TPointNote *aNote)
{
    if (aNote)
        emit linksChanged(aNote);
}

void TOpenProject::SetLinkDeleted(TPointNote *aNote, TPointNoteLink *aLink, bool aDeleted)
{
    if (!aLink || aLink->isDeleted() == aDeleted)
        return;
    aLink->Delete(aDeleted);
    LinkChanged(aNote);
}

void TOpenProject::SetLinkAutoOpen(TPointNote *aNote, TPointNoteLink *aLink, bool aAuto)
{
    if (!aLink || aLink->iAutoOpen() == aAuto)
        return;
    aLink->setiAutoOpen(aAuto);
    LinkChanged(aNote);
}

void TOpenProject::SetChosenFile(const QString &aPath)
{
    if (FChosenFile == aPath)
        return;
    FChosenFile = aPath;
    emit chosenFileChanged();
}
