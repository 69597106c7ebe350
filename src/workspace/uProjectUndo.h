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
// The fields of aNote as the note editor would save them.
TPointNoteFields PointNoteFieldsOf(const TPointNote &aNote);

// An entity's fields from aBefore to aAfter through TOpenProject's Update operation; its deleted
// flag stays as it is (a deletion is a command of its own). aDone: the change was already made
// (by an editor), so the first redo does nothing.
template <typename TEntity, typename TFields, void (TOpenProject::*Update)(TEntity *, const TFields &),
          void (TOpenProject::*SetDeleted)(TEntity *, bool)>
class TFieldsCommand : public QUndoCommand
{
public:
    TFieldsCommand(TOpenProject &aOpen, TEntity *aEntity, const TFields &aBefore, const TFields &aAfter,
                   const QString &aText, bool aDone = false)
        : QUndoCommand(aText), FOpen(aOpen), FEntity(aEntity), FBefore(aBefore), FAfter(aAfter), FSkipRedo(aDone)
    {
    }
    void undo() override { Put(FBefore); }
    void redo() override
    {
        if (FSkipRedo)
            FSkipRedo = false;
        else
            Put(FAfter);
    }

private:
    void Put(const TFields &aFields);
    TOpenProject &FOpen;
    TEntity *FEntity;
    TFields FBefore, FAfter;
    bool FSkipRedo;
};

// An entity deleted (aDeleted) or recovered; a new one is undone by deleting it.
template <typename TEntity, void (TOpenProject::*SetDeleted)(TEntity *, bool)>
class TDeletedCommand : public QUndoCommand
{
public:
    TDeletedCommand(TOpenProject &aOpen, TEntity *aEntity, bool aDeleted, const QString &aText, bool aDone = false)
        : QUndoCommand(aText), FOpen(aOpen), FEntity(aEntity), FDeleted(aDeleted), FSkipRedo(aDone)
    {
    }
    void undo() override { (FOpen.*SetDeleted)(FEntity, !FDeleted); }
    void redo() override
    {
        if (FSkipRedo)
            FSkipRedo = false;
        else
            (FOpen.*SetDeleted)(FEntity, FDeleted);
    }

private:
    TOpenProject &FOpen;
    TEntity *FEntity;
    bool FDeleted;
    bool FSkipRedo;
};

using TMarkFieldsCommand = TFieldsCommand<TMark, TMarkFields, &TOpenProject::UpdateMark, &TOpenProject::SetMarkDeleted>;
using TMarkDeletedCommand = TDeletedCommand<TMark, &TOpenProject::SetMarkDeleted>;
using TPointNoteFieldsCommand =
    TFieldsCommand<TPointNote, TPointNoteFields, &TOpenProject::UpdatePointNote, &TOpenProject::SetPointNoteDeleted>;
using TPointNoteDeletedCommand = TDeletedCommand<TPointNote, &TOpenProject::SetPointNoteDeleted>;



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
// members, default and deleted flags and repeat counts back. A group made by the change is deleted by its undo.
class TGroupsCommand : public QUndoCommand
{
public:
    struct TState
    {
        TMarkGroup *Group = nullptr;
        QStringList Members;
        bool Default = false;
        bool Deleted = false;
        int Repetir = 1;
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
