#pragma once

// Mark projects: the marks, mark groups, point notes and links that one user keeps for one media
// file, and the mark file (".mmrk", a store document) that holds them.
//
// The model is selection based: GetMark, GetPointNote and the like select an entity (iMark,
// iPointNote, ...) and callers then read or change its fields. Entities are never removed from
// memory while their project lives; deletion is a flag that the next MFWrite turns into removals
// in the file.
//
// Names of marks, groups, notes and links are compared without regard to letter case. The
// project's lookups by name take the last match, a note's lookups of its links the first match;
// both are served by hash indexes that follow every insertion and every rename made through the
// entities' setters.

#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include "common/uSaveResult.h"
#include "store/UMyIniExInx.h"

class TMarkProject;
class TPointNote;

// A name an entity was read under that is not the one its file gave it: the file held two
// marks, groups, notes or links of one note whose names differ only in letter case (which the
// mark file keeps in one block), and the later one was given the first free " (n)", as imports
// name theirs. The next save writes it under the new name.
struct TNameRepair
{
    enum TKind { nrMark, nrGroup, nrNote, nrLink };
    TKind Kind = nrMark;
    QString Note; // a link's note (its name in the project)
    QString OldName;
    QString NewName;
};

// Kinds of link target, in this order. Their words in the mark file: "URL", "FILE", "MARK",
// "FOLDER", "NONE".
enum TPointNoteLinkType { pnltURL, pnltFile, pnltMarca, pnltFolder, pnltNone };

// The word of a link type ("URL", ..., "NONE").
QString PointNoteLinkTypeWord(TPointNoteLinkType aType);
// The type of a word, letter case ignored; false (aType unchanged) for any other text, "NONE"
// included.
bool PointNoteLinkTypeFromWord(const QString &aWord, TPointNoteLinkType &aType);
// Whether a "URL" link may be opened through the desktop: http, https, mailto and file
// addresses, and text without a scheme (taken for a web address or a path). A link file may come
// from someone else, so no other scheme is handed to the desktop.
bool IsOpenableLinkAddress(const QString &aAddress);

// Follows a "MARK" link: (the mark file of the other project, the mark's name there).
using TOnJumpMarca = std::function<void(const QString &aLink, const QString &aMarca)>;
// Follows a "FOLDER" link: (the folder).
using TOnJumpFolder = std::function<void(const QString &aFolder)>;

// Case-insensitive index from names to the positions ("slots") of the entities that carry them
// in one list. Every slot of a name is kept, in ascending order, so the first and the last match
// are both at hand.
class TEntityNameIndex
{
public:
    void Add(const QString &aName, int aSlot);
    void Remove(const QString &aName, int aSlot);
    void Rename(const QString &aOldName, const QString &aNewName, int aSlot);
    // Smallest / largest slot of that name, -1 when none.
    int First(const QString &aName) const;
    int Last(const QString &aName) const;
    void Clear() { FSlots.clear(); }
    void Reserve(int aNames) { FSlots.reserve(aNames); }
    int CountNames() const { return int(FSlots.size()); }

private:
    QHash<TNameKey, QVarLengthArray<int, 2>> FSlots;
};

// Where a named entity sits in its owner's list; renames go through it to the owner's index.
struct TIndexedSlot
{
    TEntityNameIndex *FIndex = nullptr;
    int FSlot = -1;
    void Renamed(const QString &aOldName, const QString &aNewName) const
    {
        if (FIndex && aOldName != aNewName)
            FIndex->Rename(aOldName, aNewName, FSlot);
    }
};

// One named excerpt of the media: start and end in milliseconds and their texts as shown.
class TMark
{
public:
    // Name aName; positions 0; time texts empty; empty text; not deleted, not showing; track 0.
    explicit TMark(const QString &aName);
    ~TMark();
    TMark(const TMark &) = delete;
    TMark &operator=(const TMark &) = delete;

    qint32 iTrack() const { return FTrack; }
    void setiTrack(qint32 aValue) { FTrack = aValue; }
    QString iNome() const { return FName; }
    void setiNome(const QString &aValue);
    qint32 iPointIni() const { return FPointIni; }
    void setiPointIni(qint32 aValue) { FPointIni = aValue; }
    qint32 iPointFim() const { return FPointFim; }
    void setiPointFim(qint32 aValue) { FPointFim = aValue; }
    QString iTimeIni() const { return FTimeIni; }
    void setiTimeIni(const QString &aValue) { FTimeIni = aValue; }
    QString iTimeFim() const { return FTimeFim; }
    void setiTimeFim(const QString &aValue) { FTimeFim = aValue; }
    QString iDuration() const { return FDuration; }
    void setiDuration(const QString &aValue) { FDuration = aValue; }
    const QStringList &iText() const { return FText; }
    void setiText(const QStringList &aValue) { FText = aValue; }
    bool isDeleted() const { return FDeleted; }
    void setisDeleted(bool aValue) { FDeleted = aValue; }
    bool iDeleted() const { return FDeleted; }
    bool isShowing() const { return FIsShowing; }
    void setisShowing(bool aValue) { FIsShowing = aValue; }
    // The mark's own colour, "#RRGGBB", or empty (it then takes its groups' colour, see
    // MarkColour). Kept as the file has it; only IsMarkColourText texts are shown.
    QString iCor() const { return FCor; }
    void setiCor(const QString &aValue) { FCor = aValue; }
    // How many times the excerpt plays in a row: 1 once, N times, 0 until the user stops.
    int iRepetir() const { return FRepetir; }
    void setiRepetir(int aValue) { FRepetir = qMax(0, aValue); }

    // Positions 0, time texts and text emptied; name, track and flags stay.
    void Clear();
    // True marks for deletion, false recovers.
    void Delete(bool aDelete) { FDeleted = aDelete; }
    // The text := a copy of aList's lines.
    void putText(const QStringList &aList) { FText = aList; }

private:
    friend class TMarkProject;
    // The small fields first, side by side: a large project holds many marks.
    qint32 FTrack = 0;
    qint32 FPointIni = 0;
    qint32 FPointFim = 0;
    int FRepetir = 1;
    bool FDeleted = false;
    bool FIsShowing = false;
    QString FName;
    QString FTimeIni;
    QString FTimeFim;
    QString FDuration;
    QStringList FText;
    QString FCor;
    TIndexedSlot FSlot;
};

// A named list of member marks (by name), one of which groups may be the project's default.
class TMarkGroup
{
public:
    explicit TMarkGroup(const QString &aName);
    ~TMarkGroup();
    TMarkGroup(const TMarkGroup &) = delete;
    TMarkGroup &operator=(const TMarkGroup &) = delete;

    QString iName() const { return FName; }
    void setiName(const QString &aValue);
    bool iDefault() const { return FDefault; }
    void setiDefault(bool aValue) { FDefault = aValue; }
    const QStringList &iMarks() const { return FMarks; }
    bool isDeleted() const { return FDeleted; }
    // The colour of the group's marks that have none of their own, "#RRGGBB", or empty.
    QString iCor() const { return FCor; }
    void setiCor(const QString &aValue) { FCor = aValue; }
    // How many times the whole group plays (each member its own count each time): 1 once, N
    // times, 0 until the user stops.
    int iRepetir() const { return FRepetir; }
    void setiRepetir(int aValue) { FRepetir = qMax(0, aValue); }

    // The member list := a copy of aList's lines.
    void PutMarks(const QStringList &aList) { FMarks = aList; }
    void Delete(bool aDelete) { FDeleted = aDelete; }
    // Removes the first member equal to aMarkName (letter case ignored); nothing when absent.
    void RemoveMark(const QString &aMarkName);

private:
    friend class TMarkProject;
    QString FName;
    bool FDefault = false;
    QStringList FMarks;
    bool FDeleted = false;
    QString FCor;
    int FRepetir = 1;
    TIndexedSlot FSlot;
};

// One link of a point note: a web address, a file, a folder or a mark of another project.
class TPointNoteLink
{
public:
    // Display name, target and mark name empty; type pnltNone; not deleted; not auto-open; no
    // handlers.
    TPointNoteLink();
    ~TPointNoteLink();
    TPointNoteLink(const TPointNoteLink &) = delete;
    TPointNoteLink &operator=(const TPointNoteLink &) = delete;

    QString iNomeExibicao() const { return FNomeExibicao; }
    void setiNomeExibicao(const QString &aValue);
    QString iLink() const { return FLink; }
    void setiLink(const QString &aValue) { FLink = aValue; }
    TPointNoteLinkType iType() const { return FType; }
    void setiType(TPointNoteLinkType aValue) { FType = aValue; }
    QString iMarkName() const { return FMarkName; }
    void setiMarkName(const QString &aValue) { FMarkName = aValue; }
    bool isDeleted() const { return FDeleted; }
    void setisDeleted(bool aValue) { FDeleted = aValue; }
    bool iAutoOpen() const { return FAutoOpen; }
    void setiAutoOpen(bool aValue) { FAutoOpen = aValue; }
    const TOnJumpMarca &iOnDelegaMarca() const { return FOnJumpMarca; }
    void setiOnDelegaMarca(TOnJumpMarca aValue) { FOnJumpMarca = std::move(aValue); }
    const TOnJumpFolder &iOnDelegaFolder() const { return FOnJumpFolder; }
    void setiOnDelegaFolder(TOnJumpFolder aValue) { FOnJumpFolder = std::move(aValue); }

    void Delete(bool aDelete) { FDeleted = aDelete; }
    // "URL", "FILE", "MARK", "FOLDER" (letter case ignored) set the type; any other text leaves
    // it as it was.
    void SetType(const QString &aType);
    // The type's word: "URL", "FILE", "MARK", "FOLDER" or "NONE".
    QString GetTypeStr() const { return PointNoteLinkTypeWord(FType); }
    // Follows the link: a web address opens with the desktop's program for it; a file opens with
    // the program associated with it, its folder as working folder; a mark or a folder goes to
    // its handler when one is set, otherwise nothing happens. Raises nothing of its own (a
    // handler's failure reaches the caller).
    void Jump();

private:
    friend class TPointNote;
    friend class TMarkProject;
    QString FNomeExibicao;
    QString FLink;
    TPointNoteLinkType FType = pnltNone;
    QString FMarkName;
    bool FDeleted = false;
    bool FAutoOpen = false;
    TOnJumpMarca FOnJumpMarca;
    TOnJumpFolder FOnJumpFolder;
    TIndexedSlot FSlot;
};

// A named position of the media with a text and links. Its lookups of links by name take the
// first match.
class TPointNote
{
public:
    explicit TPointNote(const QString &aName);
    ~TPointNote();
    TPointNote(const TPointNote &) = delete;
    TPointNote &operator=(const TPointNote &) = delete;

    // "PointNote@" + the name given at creation.
    QString Section() const { return FSection; }
    QString iName() const { return FName; }
    void setiName(const QString &aValue);
    qint32 iPointIni() const { return FPointIni; }
    void setiPointIni(qint32 aValue) { FPointIni = aValue; }
    qint32 iPointFim() const { return FPointFim; }
    void setiPointFim(qint32 aValue) { FPointFim = aValue; }
    QString iTimeIni() const { return FTimeIni; }
    void setiTimeIni(const QString &aValue) { FTimeIni = aValue; }
    QString iTimeFim() const { return FTimeFim; }
    void setiTimeFim(const QString &aValue) { FTimeFim = aValue; }
    const QStringList &iText() const { return FText; }
    void setiText(const QStringList &aValue) { FText = aValue; }
    bool isDeleted() const { return FDeleted; }
    void setisDeleted(bool aValue) { FDeleted = aValue; }
    int iLinkIndex() const { return FLinkIndex; }
    // Number of links, deleted ones included.
    int iLinkCount() const { return int(FLinks.size()); }
    TPointNoteLink *iLink() const { return FLink; }
    void setiLink(TPointNoteLink *aValue) { FLink = aValue; }
    bool isShowing() const { return FIsShowing; }
    void setisShowing(bool aValue) { FIsShowing = aValue; }

    // The link at aIndex without changing the selection; nullptr out of range.
    TPointNoteLink *LinkAt(int aIndex) const;

    // Positions 0, times and text emptied, every link freed, no link selected; name and flags
    // stay.
    void Clear();
    // Appends a new link whose display name is aName and selects it.
    TPointNoteLink *LinkCreate(const QString &aName);
    // Has no effect; LinkCreate adds links.
    void AddLink(const QString &aName);
    // Selects the link at 0 <= aIndex < iLinkCount; otherwise the selection stays. True when
    // selected.
    bool GetLink(int aIndex);
    // Selects the first link of that display name (letter case ignored); otherwise the
    // selection stays. True when selected.
    bool GetLink(const QString &aName);
    // Selects the first link of that display name and sets its deleted flag (on the link
    // selected before when none has the name).
    void DelLink(const QString &aName, bool aDel);
    // Selects the first link of that display name and follows it (the link selected before when
    // none has the name).
    void JumpLink(const QString &aName);
    // The name := aNewName; the section name keeps the name given at creation.
    void RenameTO(const QString &aNewName) { setiName(aNewName); }
    void putText(const QStringList &aList) { FText = aList; }
    void Delete(bool aDelete) { FDeleted = aDelete; }

    // Slot of the last link of that display name, -1 when none (the project's lookups).
    int LastLinkIndex(const QString &aName) const { return FLinkNames.Last(aName); }

private:
    friend class TMarkProject;
    QString FSection;
    QString FName;
    qint32 FPointIni = 0;
    qint32 FPointFim = 0;
    QString FTimeIni;
    QString FTimeFim;
    QStringList FText;
    std::vector<std::unique_ptr<TPointNoteLink>> FLinks;
    bool FDeleted = false;
    int FLinkIndex = 0;
    TPointNoteLink *FLink = nullptr;
    bool FIsShowing = false;
    TEntityNameIndex FLinkNames;
    TIndexedSlot FSlot;
};

// Whether aText is a colour as the mark file holds it: "#" and six hexadecimal digits.
bool IsMarkColourText(const QString &aText);

// The colour a mark is drawn in: its own, else that of the first group (in group order, deleted
// groups skipped) that lists it and has a colour, else empty (the viewer's default). For many
// marks at once, TMarkColours answers the same without a walk over the groups per mark.
QString MarkColour(const TMarkProject &aProject, const TMark &aMark);

// Changes the mark file aMarkFile as one step under its writer lock: opens it (paExplicitSave;
// a missing file gives an empty project), MFread, aChange, MFWrite. Another writer waits for
// the lock up to aWaitMs (-1: the default wait) and then works on what this one saved. aChange
// returns false (and may set aWhy) to leave the file as it was. The result says why nothing was
// written: the lock, a file that is not a mark file, aChange's refusal or the save.
TSaveResult UpdateMarkProject(const QString &aMarkFile,
                              const std::function<bool(TMarkProject &aProject, QString &aWhy)> &aChange,
                              int aWaitMs = -1);

// One mark project: the entities kept for one media file and the store document of its mark
// file.
//
// Opening and saving:
//   TMarkProject p(file, TMarkProject::paExplicitSave);   // editing: only MFWrite writes
//   p.MFread();  ...change the entities...
//   if (TSaveResult r = p.MFWrite(); !r) show(r.Error());
//
//   TMarkProject view(file, TMarkProject::paReadOnly);    // looking: nothing ever writes
//
// paReadWrite (the default) keeps the classic behaviour for callers that want it: freeing the
// project writes it (MFWrite) and its store document saves itself once more. A failure there can
// only be logged, so code that must know whether its changes reached the disk calls MFWrite and
// checks the result; the program's own windows and commands do.
class TMarkProject
{
public:
    // The section holding the marks and the groups.
    static const QString kMarksSection; // "Mark@Minhas Marcas"

    // How a project is opened.
    enum TProjectAccess {
        paReadWrite,    // iSave true: freeing the project writes it; the document saves when freed
        paExplicitSave, // writes only on MFWrite / MFFree; freeing writes nothing
        paReadOnly,     // never writes; MFWrite and MFFree refuse and leave the file as it is
    };

    // Opens the store document on aFullFileName (a missing file gives an empty document); the
    // entities stay empty until MFread.
    explicit TMarkProject(const QString &aFullFileName, TProjectAccess aAccess = paReadWrite);
    // When iSave: MFWrite; then the store document is freed (saving once more when its
    // iSaveOnFree is set). Failures are logged, never thrown.
    ~TMarkProject();
    TMarkProject(const TMarkProject &) = delete;
    TMarkProject &operator=(const TMarkProject &) = delete;

    // "Project@" + the base name of a mark file name: the file name without its folder, cut
    // before its first "." and then before its first "@" (blanks kept).
    static QString ProjectSectionFor(const QString &aFullFileName);

    // Lifecycle and file.
    void MFOpen();
    // Frees the store document and forgets it. When the document saves itself on free
    // (paReadWrite), that save is made here and its result returned; otherwise nothing is
    // written and the result is a success (a refusal for paReadOnly when the document would
    // have saved).
    TSaveResult MFFree();
    // Rebuilds every entity from the document; nothing is selected afterwards.
    void MFread();
    // Writes every entity into the document and saves the file atomically. The result carries
    // the reason of a failure (the file is then as it was): a read-only project, a mark file
    // that exists but could not be read (never overwritten by what little was read), or the
    // system's error. Without an open document nothing happens and the result is a success.
    TSaveResult MFWrite();
    // MFWrite into aFileName instead of the mark file, which stays as it is and stays the
    // project's file.
    TSaveResult MFWriteCopy(const QString &aFileName);
    // MFWrite under the mark file's writer lock (TFileLock), waiting up to aWaitMs (-1: the
    // default wait) for another writer, such as quorvel-cli, to finish. A failure to lock is
    // returned like any other and nothing is written.
    TSaveResult MFWriteLocked(int aWaitMs = -1);
    // The mark file's name without its folder.
    QString GetMarkFileName() const;
    QString MarkFileName() const { return FMarkFileName; }
    QString Section() const { return FSection; }
    void PutText(const QStringList &aText) { FText = aText; }
    // Has no effect.
    void Clear();
    // The names MFread gave in place of the file's (see TNameRepair), in file order; empty when
    // every name was free. Emptied by the next MFread and by a save of the mark file.
    const QList<TNameRepair> &NameRepairs() const { return FNameRepairs; }
    // True when the mark file existed but could not be read: the project then never writes it,
    // so that nothing the file holds is lost.
    bool LoadFailed() const { return FLoadFailed; }
    // False when the last MFWrite could not save the file (or did not, after LoadFailed).
    bool LastWriteOk() const { return FLastWriteOk; }
    // How the project was opened.
    TProjectAccess Access() const { return FAccess; }
    bool IsReadOnly() const { return FAccess == paReadOnly; }

    // Selection; a name or index that matches nothing leaves the selection as it was. True when
    // something was selected.
    bool GetMark(const QString &aName);
    bool GetMark(int aIndex);
    bool GetMarkGroup(const QString &aName);
    bool GetMarkGroup(int aIndex);
    bool GetPointNote(const QString &aName);
    bool GetPointNote(int aIndex);
    // Selects the note (last match), then, in it, the last link of that display name.
    bool GetPointNoteLink(const QString &aPNoteName, const QString &aPNLinkName);
    bool GetPointNoteLink(const QString &aPNoteName, int aPNLinkIndex);
    // The entity a name selects (the last of that name, letter case ignored) without changing
    // the selection; nullptr when none.
    TMark *MarkNamed(const QString &aName) const { return MarkAt(FMarkNames.Last(aName)); }
    TMarkGroup *MarkGroupNamed(const QString &aName) const { return MarkGroupAt(FGroupNames.Last(aName)); }
    TPointNote *PointNoteNamed(const QString &aName) const { return PointNoteAt(FNoteNames.Last(aName)); }

    // Insertion: each appends a new entity and selects it.
    TMark *InsertMark(const QString &aName);
    TMarkGroup *InsertMarkGroup(const QString &aName);
    TPointNote *InsertPointNote(const QString &aName);
    // Selects the note by name and appends to it (the note selected before when none has the
    // name; nothing without a selected note) a link named aPNLinkName with aMetodJump as its
    // mark handler. The new link, or nullptr.
    TPointNoteLink *InsertPointNoteLink(const QString &aPNoteName, const QString &aPNLinkName,
                                        TOnJumpMarca aMetodJump = {});

    // Deletion flags (true deletes, false recovers) of the entity the name selects.
    void DelMark(const QString &aName, bool aDelete);
    void DelPointNote(const QString &aName, bool aDelete);
    void DelPointNoteLink(const QString &aPNoteName, const QString &aPNLinkName, bool aDelete);

    // Groups.
    void SetMarkGroupDefault(const QString &aName);
    // Name of the first default group, "None" without one; selects that group (or the last).
    QString GetMarkGroupDefault();

    // Name lists, in entity order, deleted entities skipped.
    void GetMarcas();
    void GetGroups();
    void GetPointNotes();
    void GetPointNotesIniFim();

    // Entities by position without changing the selection; nullptr out of range.
    TMark *MarkAt(int aIndex) const;
    TMarkGroup *MarkGroupAt(int aIndex) const;
    TPointNote *PointNoteAt(int aIndex) const;

    QString iMediaFileName() const { return FMediaFileName; }
    void setiMediaFileName(const QString &aValue) { FMediaFileName = aValue; }
    QString iMediaFileExt() const { return FMediaFileExt; }
    void setiMediaFileExt(const QString &aValue) { FMediaFileExt = aValue; }
    QString iMediaFilePath() const { return FMediaFilePath; }
    void setiMediaFilePath(const QString &aValue) { FMediaFilePath = aValue; }
    const QStringList &iText() const { return FText; }
    TManager *iMarkFile() const { return FMarkFile.get(); }
    TMark *iMark() const { return FMark; }
    void setiMark(TMark *aValue) { FMark = aValue; }
    TMarkGroup *iMarkGroup() const { return FMarkGroup; }
    void setiMarkGroup(TMarkGroup *aValue) { FMarkGroup = aValue; }
    TPointNote *iPointNote() const { return FPointNote; }
    void setiPointNote(TPointNote *aValue) { FPointNote = aValue; }
    int iMarkIndex() const { return FMarkIndex; }
    int iCountMarks() const { return int(FMarks.size()); }
    // True when no two marks share a name (letter case ignored).
    bool MarkNamesUnique() const { return FMarkNames.CountNames() == iCountMarks(); }
    int iMarkGroupIndex() const { return FMarkGroupIndex; }
    int iCountGroups() const { return int(FMarkGroups.size()); }
    int iPointNoteIndex() const { return FPointNoteIndex; }
    int iCountNotes() const { return int(FPointNotes.size()); }
    const QStringList &iMarcas() const { return FMarcas; }
    const QStringList &iGrupos() const { return FGrupos; }
    const QStringList &iPointNotesList() const { return FPointNotesList; }
    const QStringList &iPNInis() const { return FPNInis; }
    const QStringList &iInis() const { return FPNInis; }
    const QStringList &iPNFins() const { return FPNFins; }
    const QStringList &iFins() const { return FPNFins; }
    bool iSave() const { return FSave; }
    void setiSave(bool aValue) { FSave = aValue; }
    bool iHasContent() const { return FHasContent; }
    void setiHasContent(bool aValue) { FHasContent = aValue; }

private:
    void ClearEntities();
    // Append without selecting.
    TMark *AppendMark(const QString &aName);
    TMarkGroup *AppendMarkGroup(const QString &aName);
    TPointNote *AppendPointNote(const QString &aName);
    void ReadMarksAndGroups();
    void ReadPointNotes();
    // The groups' members that named a mark renamed by the read name it by its new name.
    void RenameRepairedMembers();
    // The groups' members share the text of their marks' names.
    void ShareMemberNames();
    TSaveResult WriteTo(const QString &aFileName); // empty: the mark file
    void WriteMarks();
    void WriteGroups();
    void WritePointNotes();
    // Frees the store document; a failure when its final save failed.
    TSaveResult FreeMarkFile();
    // The message of a refused or failed save of the mark file.
    TSaveResult WriteFailure(const QString &aWhy) const;

    QString FSection;
    QString FMarkFileName;
    TProjectAccess FAccess = paReadWrite;
    QString FMediaFileName;
    QString FMediaFileExt;
    QString FMediaFilePath;
    QStringList FText;
    std::unique_ptr<TManager> FMarkFile;
    std::vector<std::unique_ptr<TMark>> FMarks;
    std::vector<std::unique_ptr<TMarkGroup>> FMarkGroups;
    std::vector<std::unique_ptr<TPointNote>> FPointNotes;
    TMark *FMark = nullptr;
    TMarkGroup *FMarkGroup = nullptr;
    TPointNote *FPointNote = nullptr;
    int FMarkIndex = 0;
    int FMarkGroupIndex = 0;
    int FPointNoteIndex = 0;
    QStringList FMarcas;
    QStringList FGrupos;
    QStringList FPointNotesList;
    QStringList FPNInis;
    QStringList FPNFins;
    bool FSave = true;
    bool FHasContent = false;
    bool FLoadFailed = false;
    bool FLastWriteOk = true;
    TEntityNameIndex FMarkNames;
    TEntityNameIndex FGroupNames;
    TEntityNameIndex FNoteNames;
    QList<TNameRepair> FNameRepairs;
};

// The group colours of a project's marks, looked up by mark name (letter case ignored): built
// once, then asked for each mark. Rebuild it after the groups or their colours change.
class TMarkColours
{
public:
    TMarkColours() = default;
    explicit TMarkColours(const TMarkProject &aProject) { Rebuild(aProject); }
    void Rebuild(const TMarkProject &aProject);
    // What MarkColour gives for aMark.
    QString For(const TMark &aMark) const;

private:
    QHash<TNameKey, QString> FByName;
};
