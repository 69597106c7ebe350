#include "uProjectUndo.h"

#include <algorithm>

#include <QUndoStack>

#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

TMarkFields MarkFieldsOf(const TMark &aMark)
{
    TMarkFields f;
    f.PointIni = aMark.iPointIni();
    f.PointFim = aMark.iPointFim();
    f.TimeIni = aMark.iTimeIni();
    f.TimeFim = aMark.iTimeFim();
    f.Duration = aMark.iDuration();
    f.Text = aMark.iText();
    f.Repetir = aMark.iRepetir();
    return f;
}

QString TUndoEntity<TMark>::Name(const TMark &aMark)
{
    return aMark.iNome();
}

QString TUndoEntity<TPointNote>::Name(const TPointNote &aNote)
{
    return aNote.iName();
}

template <typename TEntity>
void TFieldsCommand<TEntity>::Put(const QString &aFrom, const TFields &aFields, const QString &aTo)
{
    using T = TUndoEntity<TEntity>;
    TEntity *entity = T::Find(FOpen, aFrom);
    if (!entity) {
        setObsolete(true);
        return;
    }
    // The update makes the entity live: a deleted one is deleted again.
    const bool deleted = entity->isDeleted();
    T::Update(FOpen, entity, aFields);
    if (deleted)
        T::SetDeleted(FOpen, entity, true);
    if (aTo != aFrom)
        T::Rename(FOpen, entity, aTo);
}

template <typename TEntity>
TEntity *TDeletedCommand<TEntity>::Set(bool aDeleted)
{
    using T = TUndoEntity<TEntity>;
    TEntity *entity = T::Find(FOpen, FName);
    if (!entity && !aDeleted) {
        // A deleted entity leaves the file when the project is saved: it is made again.
        entity = T::MakeAgain(FOpen, FKept);
        if (!entity)
            setObsolete(true);
        return entity;
    }
    if (!entity)
        return nullptr;
    // What the save of a deleted entity drops (a mark's places in its groups, a note's links) is
    // kept as it stands now.
    if (aDeleted && !entity->isDeleted())
        FKept = T::Keep(FOpen, *entity);
    T::SetDeleted(FOpen, entity, aDeleted);
    return entity;
}

TKeptMark KeepMark(const TOpenProject &aOpen, const TMark &aMark, bool aPlaces)
{
    TKeptMark kept{aMark.iNome(), MarkFieldsOf(aMark), aMark.iCor(), aMark.iTrack(), {}};
    const TMarkProject *project = aOpen.Project();
    if (!aPlaces || !project)
        return kept;
    for (int i = 0; i < project->iCountGroups(); ++i) {
        const TMarkGroup *group = project->MarkGroupAt(i);
        TKeptMark::TPlace place{group->iName(), {}};
        const QStringList members = group->iMarks();
        for (qsizetype k = 0; k < members.size(); ++k)
            if (SameName(members.at(k), kept.Name))
                place.At.append(k);
        if (!place.At.isEmpty())
            kept.Groups.push_back(std::move(place));
    }
    return kept;
}

TMark *MakeMarkAgain(TOpenProject &aOpen, const TKeptMark &aKept)
{
    TMark *mark = aOpen.InsertMark(aKept.Name);
    if (!mark)
        return nullptr;
    // Told with the fields by UpdateMark's signal.
    mark->setiCor(aKept.Colour);
    mark->setiTrack(aKept.Track);
    aOpen.UpdateMark(mark, aKept.Fields);
    const TMarkProject *project = aOpen.Project();
    for (const TKeptMark::TPlace &place : aKept.Groups) {
        TMarkGroup *group = project->MarkGroupNamed(place.Group);
        if (!group || group->iName() != place.Group)
            continue;
        QStringList members = group->iMarks();
        if (std::any_of(members.cbegin(), members.cend(),
                        [&aKept](const QString &aMember) { return SameName(aMember, aKept.Name); }))
            continue;
        for (const qsizetype at : place.At)
            members.insert(qMin(at, members.size()), aKept.Name);
        aOpen.SetGroupMembers(group, members);
    }
    return mark;
}

TKeptNote KeepNote(const TPointNote &aNote)
{
    TKeptNote kept{aNote.iName(), PointNoteFieldsOf(aNote), aNote.iPointFim(), aNote.iTimeFim(), {}};
    for (int i = 0; i < aNote.iLinkCount(); ++i)
        if (const TPointNoteLink *link = aNote.LinkAt(i); link && !link->isDeleted())
            kept.Links.push_back(LinkStateOf(*link));
    return kept;
}

TPointNote *MakeNoteAgain(TOpenProject &aOpen, const TKeptNote &aKept)
{
    TPointNote *note = aOpen.InsertPointNote(aKept.Name);
    if (!note)
        return nullptr;
    aOpen.UpdatePointNote(note, aKept.Fields);
    // An imported note may end elsewhere than the editor's 5 ms after its start.
    note->setiPointFim(aKept.PointFim);
    note->setiTimeFim(aKept.TimeFim);
    for (const TLinkState &state : aKept.Links) {
        TPointNoteLink *link = note->LinkCreate(state.Name);
        link->setiLink(state.Link);
        link->setiMarkName(state.MarkName);
        link->setiType(TPointNoteLinkType(state.Type));
        link->setiAutoOpen(state.AutoOpen);
    }
    emit aOpen.noteChanged(note);
    if (!aKept.Links.empty())
        aOpen.LinkChanged(note);
    return note;
}

template class TFieldsCommand<TMark>;
template class TFieldsCommand<TPointNote>;
template class TDeletedCommand<TMark>;
template class TDeletedCommand<TPointNote>;

TColourCommand::TColourCommand(TOpenProject &aOpen, TMark *aMark, TMarkGroup *aGroup, const QString &aBefore,
                               const QString &aAfter, const QString &aText)
    : TNamedCommand(aText), FOpen(aOpen), FMark(aMark ? aMark->iNome() : QString()),
      FGroup(aGroup ? aGroup->iName() : QString()), FIsGroup(aGroup), FBefore(aBefore), FAfter(aAfter)
{
}

void TColourCommand::Set(const QString &aColour)
{
    if (FIsGroup) {
        if (TMarkGroup *group = FOpen.FindGroup(FGroup))
            FOpen.SetGroupColour(group, aColour);
        else
            setObsolete(true);
    } else if (TMark *mark = FOpen.FindMark(FMark)) {
        FOpen.SetMarkColour(mark, aColour);
    } else {
        setObsolete(true);
    }
}

TGroupsCommand::TStates TGroupsCommand::Snapshot(const TOpenProject &aOpen)
{
    TStates states;
    if (const TMarkProject *project = aOpen.Project())
        for (int i = 0; i < project->iCountGroups(); ++i) {
            TMarkGroup *g = project->MarkGroupAt(i);
            states.push_back({g->iName(), g->iMarks(), g->iDefault(), g->isDeleted(), g->iRepetir()});
        }
    return states;
}

TGroupsCommand::TGroupsCommand(TOpenProject &aOpen, TStates aBefore, TStates aAfter, const QString &aText)
    : TNamedCommand(aText), FOpen(aOpen), FBefore(std::move(aBefore)), FAfter(std::move(aAfter))
{
    // Groups made by the change were not there before: undone, they are deleted.
    for (const TState &a : FAfter)
        if (std::none_of(FBefore.begin(), FBefore.end(), [&a](const TState &b) { return b.Group == a.Group; }))
            FBefore.push_back({a.Group, a.Members, false, true, a.Repetir});
}

void TGroupsCommand::redo()
{
    if (FSkipRedo) {
        FSkipRedo = false;
        return;
    }
    Apply(FAfter);
}

void TGroupsCommand::Apply(const TStates &aStates)
{
    for (const TState &s : aStates) {
        TMarkGroup *group = FOpen.FindGroup(s.Group);
        // A deleted group leaves the file when the project is saved: recovered, it is made again.
        if (!group && !s.Deleted)
            group = FOpen.PutGroup(s.Group, s.Members, s.Default);
        if (!group)
            continue;
        group->setiRepetir(s.Repetir); // told with the rest by SetGroupState's signal
        FOpen.SetGroupState(group, s.Members, s.Default, s.Deleted);
    }
}

TLinkState LinkStateOf(const TPointNoteLink &aLink)
{
    return {true, aLink.iNomeExibicao(), aLink.iLink(), aLink.iMarkName(), int(aLink.iType()), aLink.iAutoOpen(),
            aLink.isDeleted()};
}

TLinkCommand::TLinkCommand(TOpenProject &aOpen, const TPointNote &aNote, TState aBefore, TState aAfter,
                           const QString &aText, std::function<void(TPointNote *)> aShown)
    : TNamedCommand(aText), FOpen(aOpen), FNote(aNote.iName()), FBefore(std::move(aBefore)), FAfter(std::move(aAfter)),
      FShown(std::move(aShown))
{
}

void TLinkCommand::redo()
{
    if (FSkipRedo) {
        FSkipRedo = false;
        return;
    }
    Apply(FBefore, FAfter);
}

void TLinkCommand::Apply(const TState &aFrom, const TState &aTo)
{
    TPointNote *note = FOpen.FindPointNote(FNote);
    if (!note) {
        setObsolete(true);
        return;
    }
    // The link of that name, the last one (a live one before a deleted one).
    const QString name = aFrom.Present ? aFrom.Name : aTo.Name;
    TPointNoteLink *link = nullptr;
    for (int i = 0; i < note->iLinkCount(); ++i)
        if (TPointNoteLink *l = note->LinkAt(i); l->iNomeExibicao().compare(name, Qt::CaseInsensitive) == 0
                                                 && (!link || link->isDeleted() || !l->isDeleted()))
            link = l;
    if (!aTo.Present) {
        FOpen.SetLinkDeleted(note, link, true);
    } else {
        // A link saved deleted left the file: it is made again.
        if (!link && !aTo.Deleted)
            link = FOpen.InsertLink(note, aTo.Name);
        if (link) {
            if (link->iNomeExibicao() != aTo.Name) {
                // The block of the old name leaves the mark file; the next write makes the new.
                if (TMarkProject *project = FOpen.Project(); project && project->iMarkFile())
                    project->iMarkFile()->RemoveHeader(QStringLiteral("PointNote@") + note->iName(),
                                                       QStringLiteral("Link@") + link->iNomeExibicao());
                link->setiNomeExibicao(aTo.Name);
            }
            link->setiLink(aTo.Link);
            link->setiMarkName(aTo.MarkName);
            link->setiType(TPointNoteLinkType(aTo.Type));
            link->setiAutoOpen(aTo.AutoOpen);
            link->setisDeleted(aTo.Deleted);
            FOpen.LinkChanged(note);
        }
    }
    if (FShown)
        FShown(note);
}

TPointNoteFields PointNoteFieldsOf(const TPointNote &aNote)
{
    TPointNoteFields f;
    f.PointIni = aNote.iPointIni();
    f.TimeText = aNote.iTimeIni();
    f.Text = aNote.iText();
    return f;
}

TProjectUndo::TProjectUndo(TOpenProject &aOpen, QObject *aParent)
    : QObject(aParent), FOpen(aOpen), FStack(new QUndoStack(this))
{
    // Freed or read again: the changes kept belong to a project no longer open, unless the
    // project saved is being read again.
    connect(&FOpen, &TOpenProject::projectReset, FStack, [this] {
        if (!FKeep)
            FStack->clear();
    });
    connect(FStack, &QUndoStack::cleanChanged, this, [this](bool aClean) {
        if (FOpen.Project())
            FOpen.SetStatusModified(wssProject, !aClean);
    });
}

bool TProjectUndo::AllNamed() const
{
    for (int i = 0; i < FStack->count(); ++i)
        if (!dynamic_cast<const TNamedCommand *>(FStack->command(i)))
            return false;
    return true;
}

void TProjectUndo::Push(QUndoCommand *aCommand)
{
    if (!FOpen.IsOpenForEditing()) {
        // Nothing to undo into: the change is made (when it was not yet) and forgotten.
        aCommand->redo();
        delete aCommand;
        return;
    }
    FStack->push(aCommand);
}
