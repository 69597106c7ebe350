#include "uProjectUndo.h"

#include <algorithm>

#include <QUndoStack>

#include "project/uMarks.h"

TMarkFields MarkFieldsOf(const TMark &aMark)
{
    TMarkFields f;
    f.PointIni = aMark.iPointIni();
    f.PointFim = aMark.iPointFim();
    f.TimeIni = aMark.iTimeIni();
    f.TimeFim = aMark.iTimeFim();
    f.Duration = aMark.iDuration();
    f.Text = aMark.iText();
    return f;
}

TMarkFieldsCommand::TMarkFieldsCommand(TOpenProject &aOpen, TMark *aMark, const TMarkFields &aBefore,
                                       const TMarkFields &aAfter, const QString &aText, bool aDone)
    : QUndoCommand(aText), FOpen(aOpen), FMark(aMark), FBefore(aBefore), FAfter(aAfter), FSkipRedo(aDone)
{
}

void TMarkFieldsCommand::undo()
{
    const bool deleted = FMark->isDeleted();
    FOpen.UpdateMark(FMark, FBefore);
    if (deleted) // the fields only: a deletion is a command of its own
        FOpen.SetMarkDeleted(FMark, true);
}

void TMarkFieldsCommand::redo()
{
    if (FSkipRedo) {
        FSkipRedo = false;
        return;
    }
    const bool deleted = FMark->isDeleted();
    FOpen.UpdateMark(FMark, FAfter);
    if (deleted)
        FOpen.SetMarkDeleted(FMark, true);
}

TMarkDeletedCommand::TMarkDeletedCommand(TOpenProject &aOpen, TMark *aMark, bool aDeleted, const QString &aText,
                                         bool aDone)
    : QUndoCommand(aText), FOpen(aOpen), FMark(aMark), FDeleted(aDeleted), FSkipRedo(aDone)
{
}

void TMarkDeletedCommand::undo()
{
    FOpen.SetMarkDeleted(FMark, !FDeleted);
}

void TMarkDeletedCommand::redo()
{
    if (FSkipRedo) {
        FSkipRedo = false;
        return;
    }
    FOpen.SetMarkDeleted(FMark, FDeleted);
}

TColourCommand::TColourCommand(TOpenProject &aOpen, TMark *aMark, TMarkGroup *aGroup, const QString &aBefore,
                               const QString &aAfter, const QString &aText)
    : QUndoCommand(aText), FOpen(aOpen), FMark(aMark), FGroup(aGroup), FBefore(aBefore), FAfter(aAfter)
{
}

void TColourCommand::Set(const QString &aColour)
{
    if (FGroup)
        FOpen.SetGroupColour(FGroup, aColour);
    else
        FOpen.SetMarkColour(FMark, aColour);
}

TGroupsCommand::TStates TGroupsCommand::Snapshot(const TOpenProject &aOpen)
{
    TStates states;
    if (const TMarkProject *project = aOpen.Project())
        for (int i = 0; i < project->iCountGroups(); ++i) {
            TMarkGroup *g = project->MarkGroupAt(i);
            states.push_back({g, g->iMarks(), g->iDefault(), g->isDeleted()});
        }
    return states;
}

TGroupsCommand::TGroupsCommand(TOpenProject &aOpen, TStates aBefore, TStates aAfter, const QString &aText)
    : QUndoCommand(aText), FOpen(aOpen), FBefore(std::move(aBefore)), FAfter(std::move(aAfter))
{
    // Groups made by the change were not there before: undone, they are deleted.
    for (const TState &a : FAfter)
        if (std::none_of(FBefore.begin(), FBefore.end(), [&a](const TState &b) { return b.Group == a.Group; }))
            FBefore.push_back({a.Group, a.Members, false, true});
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
    for (const TState &s : aStates)
        FOpen.SetGroupState(s.Group, s.Members, s.Default, s.Deleted);
}

TProjectUndo::TProjectUndo(TOpenProject &aOpen, QObject *aParent)
    : QObject(aParent), FOpen(aOpen), FStack(new QUndoStack(this))
{
    // Freed or read again: the entities the commands point at are gone.
    connect(&FOpen, &TOpenProject::projectReset, FStack, &QUndoStack::clear);
    connect(FStack, &QUndoStack::cleanChanged, this, [this](bool aClean) {
        if (FOpen.Project())
            FOpen.SetStatusModified(wssProject, !aClean);
    });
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
