#pragma once

// Undo and redo of the changes made to the open project's marks, from the editors and from the
// timeline: each change is a QUndoCommand that acts through TOpenProject's operations (so every
// view follows its signals). The commands hold entity pointers, which live until the project is
// freed or read again: the stack is emptied then (TProjectUndo does that).

#include <vector>

#include <QUndoCommand>

#include "workspace/core/uOpenProject.h"

class QUndoStack;

// The fields of aMark as the editor would save them.
TMarkFields MarkFieldsOf(const TMark &aMark);

// A mark's positions, times and text from aBefore to aAfter. aDone: the change was already made
// (by the editor), so the first redo does nothing.
class TMarkFieldsCommand : public QUndoCommand
{
public:
    TMarkFieldsCommand(TOpenProject &aOpen, TMark *aMark, const TMarkFields &aBefore, const TMarkFields &aAfter,
                       const QString &aText, bool aDone = false);
    void undo() override;
    void redo() override;

private:
    TOpenProject &FOpen;
    TMark *FMark;
    TMarkFields FBefore, FAfter;
    bool FSkipRedo;
};

// A mark deleted (aDeleted) or recovered; a new mark (aInserted) is undone by deleting it.
class TMarkDeletedCommand : public QUndoCommand
{
public:
    TMarkDeletedCommand(TOpenProject &aOpen, TMark *aMark, bool aDeleted, const QString &aText, bool aDone = false);
    void undo() override;
    void redo() override;

private:
    TOpenProject &FOpen;
    TMark *FMark;
    bool FDeleted;
    bool FSkipRedo;
};

// The colour of a mark, or of a group (aGroup given; aMark then nullptr), from aBefore to aAfter.
class TColourCommand : public QUndoCommand
{
public:
    TColourCommand(TOpenProject &aOpen, TMark *aMark, TMarkGroup *aGroup, const QString &aBefore,
                   const QString &aAfter, const QString &aText);
    void undo() override { Set(FBefore); }
    void redo() override { Set(FAfter); }

private:
    void Set(const QString &aColour);
    TOpenProject &FOpen;
    TMark *FMark;
    TMarkGroup *FGroup;
    QString FBefore, FAfter;
};

// The groups as they were before and after a change of the groups grid (a group made or
// changed, made default, deleted or recovered, items removed): undo and redo put every group's
// members, default and deleted flags back. A group made by the change is deleted by its undo.
class TGroupsCommand : public QUndoCommand
{
public:
    struct TState
    {
        TMarkGroup *Group = nullptr;
        QStringList Members;
        bool Default = false;
        bool Deleted = false;
    };
    using TStates = std::vector<TState>;
    static TStates Snapshot(const TOpenProject &aOpen);
    // The change was made already: the first redo does nothing.
    TGroupsCommand(TOpenProject &aOpen, TStates aBefore, TStates aAfter, const QString &aText);
    void undo() override { Apply(FBefore); }
    void redo() override;

private:
    void Apply(const TStates &aStates);
    TOpenProject &FOpen;
    TStates FBefore, FAfter;
    bool FSkipRedo = true;
};

// The open project's undo stack: emptied whenever the project is freed or read again; its clean
// state (the project as last opened or saved) is the project's unmodified state.
class TProjectUndo : public QObject
{
    Q_OBJECT
public:
    explicit TProjectUndo(TOpenProject &aOpen, QObject *aParent = nullptr);
    QUndoStack *Stack() const { return FStack; }
    // Pushes aCommand (which makes its change unless it was made already); without a project open
    // for editing the change is made and not kept.
    void Push(QUndoCommand *aCommand);

private:
    TOpenProject &FOpen;
    QUndoStack *FStack;
};
