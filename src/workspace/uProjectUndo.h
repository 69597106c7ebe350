#pragma once

// Undo and redo of the changes made to the open project's marks, from the editors and from the
// timeline: each change is a QUndoCommand that acts through TOpenProject's operations (so every
// view follows its signals). The commands address their entities by name, found through
// TOpenProject when they run, so they outlive "Salvar", which writes the project and reads it
// again; the stack is emptied when the project closes (TProjectUndo does that). A command whose
// entity is no longer there does nothing and leaves the stack.

#include <functional>
#include <vector>

#include <QUndoCommand>

#include "workspace/core/uOpenProject.h"

class QUndoStack;

// The fields of aMark as the editor would save them.
TMarkFields MarkFieldsOf(const TMark &aMark);
// The fields of aNote as the note editor would save them.
TPointNoteFields PointNoteFieldsOf(const TPointNote &aNote);

// A link of a point note as the undo commands keep it.
struct TLinkState
{
    bool Present = false; // false: no such link (before an insertion)
    QString Name, Link, MarkName;
    int Type = 0; // TPointNoteLinkType
    bool AutoOpen = false;
    bool Deleted = false;
};
TLinkState LinkStateOf(const TPointNoteLink &aLink);

// All a mark holds, kept by a command that may have to make it again: a mark saved deleted leaves
// the file, and the save takes its name out of every group's members.
struct TKeptMark
{
    QString Name;
    TMarkFields Fields;
    QString Colour;
    qint32 Track = 0;
    // The groups that listed it, each with the places (in its members) where it stood.
    struct TPlace
    {
        QString Group;
        QList<qsizetype> At;
    };
    std::vector<TPlace> Groups;
};
// aMark as it stands; aPlaces: with the groups that list it.
TKeptMark KeepMark(const TOpenProject &aOpen, const TMark &aMark, bool aPlaces = true);
// The mark of aKept made again (appended, with its colour and track), and listed again in each of
// its groups that no longer lists it, where it stood; nullptr when it cannot be made.
TMark *MakeMarkAgain(TOpenProject &aOpen, const TKeptMark &aKept);

// All a point note holds, kept as a mark is: a note saved deleted leaves the file with its links.
struct TKeptNote
{
    QString Name;
    TPointNoteFields Fields;
    qint32 PointFim = 0;
    QString TimeFim;
    std::vector<TLinkState> Links; // the live ones
};
TKeptNote KeepNote(const TPointNote &aNote);
TPointNote *MakeNoteAgain(TOpenProject &aOpen, const TKeptNote &aKept);

// A change that finds its entities by name when it runs, so that it outlives "Salvar". A command
// of another kind on the stack (one holding entity pointers) makes "Salvar" empty the stack.
class TNamedCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
};

// How the commands find, make and change an entity of one kind through TOpenProject.
template <typename TEntity>
struct TUndoEntity;

template <>
struct TUndoEntity<TMark>
{
    using TFields = TMarkFields;
    static QString Name(const TMark &aMark);
    static TMark *Find(TOpenProject &aOpen, const QString &aName) { return aOpen.FindMark(aName); }
    static TMark *Insert(TOpenProject &aOpen, const QString &aName) { return aOpen.InsertMark(aName); }
    static void Rename(TOpenProject &aOpen, TMark *aMark, const QString &aName) { aOpen.RenameMark(aMark, aName); }
    static TFields Fields(const TMark &aMark) { return MarkFieldsOf(aMark); }
    static void Update(TOpenProject &aOpen, TMark *aMark, const TFields &aFields) { aOpen.UpdateMark(aMark, aFields); }
    static void SetDeleted(TOpenProject &aOpen, TMark *aMark, bool aOn) { aOpen.SetMarkDeleted(aMark, aOn); }
    using TKept = TKeptMark;
    static TKept Keep(const TOpenProject &aOpen, const TMark &aMark) { return KeepMark(aOpen, aMark); }
    static TMark *MakeAgain(TOpenProject &aOpen, const TKept &aKept) { return MakeMarkAgain(aOpen, aKept); }
};

template <>
struct TUndoEntity<TPointNote>
{
    using TFields = TPointNoteFields;
    static QString Name(const TPointNote &aNote);
    static TPointNote *Find(TOpenProject &aOpen, const QString &aName) { return aOpen.FindPointNote(aName); }
    static TPointNote *Insert(TOpenProject &aOpen, const QString &aName) { return aOpen.InsertPointNote(aName); }
    static void Rename(TOpenProject &aOpen, TPointNote *aNote, const QString &aName)
    {
        aOpen.RenamePointNote(aNote, aName);
    }
    static TFields Fields(const TPointNote &aNote) { return PointNoteFieldsOf(aNote); }
    static void Update(TOpenProject &aOpen, TPointNote *aNote, const TFields &aFields)
    {
        aOpen.UpdatePointNote(aNote, aFields);
    }
    static void SetDeleted(TOpenProject &aOpen, TPointNote *aNote, bool aOn) { aOpen.SetPointNoteDeleted(aNote, aOn); }
    using TKept = TKeptNote;
    static TKept Keep(const TOpenProject &, const TPointNote &aNote) { return KeepNote(aNote); }
    static TPointNote *MakeAgain(TOpenProject &aOpen, const TKept &aKept) { return MakeNoteAgain(aOpen, aKept); }
};

// An entity's fields from aBefore to aAfter through TOpenProject's update operation; its deleted
// flag stays as it is (a deletion is a command of its own). aDone: the change was already made
// (by an editor), so the first redo does nothing. aRenamedFrom: the entity was called so before
// the change (a rename, in every group for a mark), and is called so again when it is undone.
template <typename TEntity>
class TFieldsCommand : public TNamedCommand
{
public:
    using TFields = typename TUndoEntity<TEntity>::TFields;
    TFieldsCommand(TOpenProject &aOpen, TEntity *aEntity, const TFields &aBefore, const TFields &aAfter,
                   const QString &aText, bool aDone = false, const QString &aRenamedFrom = QString())
        : TNamedCommand(aText), FOpen(aOpen), FName(TUndoEntity<TEntity>::Name(*aEntity)),
          FOldName(aRenamedFrom.isEmpty() ? FName : aRenamedFrom), FBefore(aBefore), FAfter(aAfter),
          FSkipRedo(aDone)
    {
    }
    void undo() override { Put(FName, FBefore, FOldName); }
    void redo() override
    {
        if (FSkipRedo)
            FSkipRedo = false;
        else
            Put(FOldName, FAfter, FName);
    }

private:
    // The entity called aFrom gets aFields and is called aTo.
    void Put(const QString &aFrom, const TFields &aFields, const QString &aTo);
    TOpenProject &FOpen;
    QString FName, FOldName;
    TFields FBefore, FAfter;
    bool FSkipRedo;
};

// An entity deleted (aDeleted) or recovered; a new one is undone by deleting it. What it holds is
// kept as it stood when it was last deleted: recovered after "Salvar" dropped it from the file,
// it is made again whole (a mark back in its groups, a note with its links).
template <typename TEntity>
class TDeletedCommand : public TNamedCommand
{
public:
    TDeletedCommand(TOpenProject &aOpen, TEntity *aEntity, bool aDeleted, const QString &aText, bool aDone = false)
        : TNamedCommand(aText), FOpen(aOpen), FName(TUndoEntity<TEntity>::Name(*aEntity)),
          FKept(TUndoEntity<TEntity>::Keep(aOpen, *aEntity)), FDeleted(aDeleted), FSkipRedo(aDone)
    {
    }
    void undo() override { Show(Set(!FDeleted)); }
    void redo() override
    {
        if (FSkipRedo)
            FSkipRedo = false;
        else
            Show(Set(FDeleted));
    }
    // Called with the entity after each undo and redo (a grid filled by its page shows it so).
    std::function<void(TEntity *)> Shown;

private:
    // The entity deleted or recovered (made again), or nullptr when it is no longer there.
    TEntity *Set(bool aDeleted);
    void Show(TEntity *aEntity)
    {
        if (aEntity && Shown)
            Shown(aEntity);
    }
    TOpenProject &FOpen;
    QString FName;
    typename TUndoEntity<TEntity>::TKept FKept;
    bool FDeleted;
    bool FSkipRedo;
};

using TMarkFieldsCommand = TFieldsCommand<TMark>;
using TMarkDeletedCommand = TDeletedCommand<TMark>;
using TPointNoteFieldsCommand = TFieldsCommand<TPointNote>;
using TPointNoteDeletedCommand = TDeletedCommand<TPointNote>;

// The colour of a mark, or of a group (aGroup given; aMark then nullptr), from aBefore to aAfter.
class TColourCommand : public TNamedCommand
{
public:
    TColourCommand(TOpenProject &aOpen, TMark *aMark, TMarkGroup *aGroup, const QString &aBefore,
                   const QString &aAfter, const QString &aText);
    void undo() override { Set(FBefore); }
    void redo() override { Set(FAfter); }

private:
    void Set(const QString &aColour);
    TOpenProject &FOpen;
    QString FMark, FGroup; // the group's name when a group's colour
    bool FIsGroup;
    QString FBefore, FAfter;
};

// The groups as they were before and after a change of the groups grid (a group made or
// changed, made default, deleted or recovered, items removed): undo and redo put every group's
// members, default and deleted flags and repeat counts back. A group made by the change is deleted by its undo.
class TGroupsCommand : public TNamedCommand
{
public:
    struct TState
    {
        QString Group;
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

// A link of a point note inserted, changed (its name too), deleted or recovered in the note
// editor: the link as it was before and after. The change was made already (the first redo does
// nothing); undone, an inserted link is deleted. aShown follows each undo and redo (the editor
// shows the note's links again).
class TLinkCommand : public TNamedCommand
{
public:
    using TState = TLinkState;
    static TState StateOf(const TPointNoteLink &aLink) { return LinkStateOf(aLink); }
    TLinkCommand(TOpenProject &aOpen, const TPointNote &aNote, TState aBefore, TState aAfter, const QString &aText,
                 std::function<void(TPointNote *)> aShown);
    void undo() override { Apply(FAfter, FBefore); }
    void redo() override;

private:
    void Apply(const TState &aFrom, const TState &aTo);
    TOpenProject &FOpen;
    QString FNote;
    TState FBefore, FAfter;
    std::function<void(TPointNote *)> FShown;
    bool FSkipRedo = true;
};

// The open project's undo stack: emptied whenever the project is freed or read again, except
// while "Salvar" writes it and reads it again (KeepAcrossReset); its clean state (the project as
// last opened or saved) is the project's unmodified state.
class TProjectUndo : public QObject
{
    Q_OBJECT
public:
    explicit TProjectUndo(TOpenProject &aOpen, QObject *aParent = nullptr);
    QUndoStack *Stack() const { return FStack; }
    // Pushes aCommand (which makes its change unless it was made already); without a project open
    // for editing the change is made and not kept.
    void Push(QUndoCommand *aCommand);
    // While on, a new reading of the project keeps the stack (the project saved is read again).
    void KeepAcrossReset(bool aOn) { FKeep = aOn; }
    // Every change on the stack is a TNamedCommand (the stack can outlive a new reading).
    bool AllNamed() const;

private:
    TOpenProject &FOpen;
    bool FKeep = false;
    QUndoStack *FStack;
};
