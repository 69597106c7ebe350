// TMarkProject: lifecycle, selection, insertion, deletion flags, groups and name lists.
#include "uMarks.h"

#include <exception>

#include "common/Util.h"
#include "common/uException.h"
#include "common/uFileLock.h"

const QString TMarkProject::kMarksSection = QStringLiteral("Mark@Minhas Marcas");

namespace {

// The file name without its folder.
QString FileNamePart(const QString &aFullFileName)
{
    // A name without "/" gives lastIndexOf -1, so mid(0) returns the whole text. Only "/" counts
    // as a folder separator; a "\" stays part of the name.
    return aFullFileName.mid(aFullFileName.lastIndexOf(u'/') + 1);
}

// The text before the first aSep; the whole text when aSep is absent.
QString CutBefore(const QString &aText, QChar aSep)
{
    const qsizetype at = aText.indexOf(aSep);
    return at < 0 ? aText : aText.left(at);
}

} // namespace

QString TMarkProject::ProjectSectionFor(const QString &aFullFileName)
{
    return QStringLiteral("Project@") + CutBefore(CutBefore(FileNamePart(aFullFileName), u'.'), u'@');
}

TMarkProject::TMarkProject(const QString &aFullFileName, TProjectAccess aAccess)
    : FSection(ProjectSectionFor(aFullFileName)), FMarkFileName(aFullFileName), FAccess(aAccess)
{
    // MFOpen reads FMarkFileName and FAccess, so both must be set by the initializer list before
    // it runs. Opening happens right here; a file that cannot be read does not stop construction
    // through this path but shows up in FLoadFailed.
    FSave = aAccess == paReadWrite;
    MFOpen();
}

TMarkProject::~TMarkProject()
{
    // The project's data is written first, then the document is saved and released, and the
    // entities go last. FreeMarkFile also runs when MFWrite has failed, and either failure leads
    // to the same single log line.
    try {
        bool written = true;
        if (FSave && FAccess != paReadOnly)
            written = bool(MFWrite());
        if (!FreeMarkFile())
            written = false;
        if (!written)
            MyException().SetiLogString(QStringLiteral("MarkProject - Destroy - erro ao Escrever"));
    } catch (...) {
        // Something above threw, so saving on free is switched off before the document is
        // released; otherwise its own destruction could try to save again. The inner catch
        // swallows whatever comes, because an exception leaving a destructor ends the program.
        try {
            if (FMarkFile) {
                FMarkFile->setiSaveOnFree(false);
                FMarkFile.reset();
            }
        } catch (...) {
        }
        MyException().SetiLogString(QStringLiteral("MarkProject - Destroy - erro ao Escrever"));
    }
    // This has a try block of its own so that a failed write above cannot skip the clearing.
    try {
        ClearEntities();
        FText.clear();
        FMarcas.clear();
        FGrupos.clear();
        FPointNotesList.clear();
        FPNInis.clear();
        FPNFins.clear();
    } catch (...) {
        MyException().SetiLogString(QStringLiteral("MarkProject - Destroy - Erro ao liberar variáveis"));
    }
}

void TMarkProject::MFOpen()
{
    if (FMarkFile)
        return;
    // Marks, groups, notes and links whose names differ only in letter case stay apart: the
    // later one is read under a free name (NameRepairs) instead of into the earlier one's block.
    FMarkFile = std::make_unique<TManager>(FMarkFileName, true, [](const QString &aSection, const QString &aHeader) {
        if (aHeader.isEmpty())
            return GetField(aSection, 1, u'@') == QLatin1String("PointNote");
        const QString prefix = GetField(aHeader, 1, u'@');
        return prefix == QLatin1String("Mark") || prefix == QLatin1String("Grupo") || prefix == QLatin1String("Link");
    });
    // Only the read-write project lets its document save itself when freed; the others write
    // through MFWrite alone (or never).
    FMarkFile->setiSaveOnFree(FAccess == paReadWrite);
    FLoadFailed = FMarkFile->Status().Contains(stFileLoadFail);
}

TSaveResult TMarkProject::MFWriteLocked(int aWaitMs)
{
    if (!FMarkFile)
        return TSaveResult::Ok();
    TFileLock lock;
    if (!lock.Acquire(FMarkFileName, aWaitMs))
        return WriteFailure(lock.Error());
    return MFWrite();
}

TSaveResult UpdateMarkProject(const QString &aMarkFile,
                              const std::function<bool(TMarkProject &aProject, QString &aWhy)> &aChange,
                              int aWaitMs)
{
    TFileLock lock;
    if (!lock.Acquire(aMarkFile, aWaitMs))
        return TSaveResult::Failed(lock.Error());
    TMarkProject project(aMarkFile, TMarkProject::paExplicitSave);
    if (project.LoadFailed())
        return TSaveResult::Failed(project.iMarkFile() ? project.iMarkFile()->LastError() : QString());
    project.MFread();
    QString why;
    if (!aChange(project, why))
        return TSaveResult::Failed(why.isEmpty() ? QStringLiteral("O projeto \"%1\" não foi alterado.").arg(aMarkFile) : why);
    return project.MFWrite();
}

TSaveResult TMarkProject::MFFree()
{
    // Only the document is closed; marks, groups, notes and the current selection stay in memory.
    return FreeMarkFile();
}

TSaveResult TMarkProject::WriteFailure(const QString &aWhy) const
{
    return TSaveResult::Failed(QStringLiteral("Não foi possível gravar o projeto \"%1\": %2").arg(FMarkFileName, aWhy));
}

TSaveResult TMarkProject::FreeMarkFile()
{
    // With no open document there is nothing to lose, so the destructor reports no failure here
    // after an earlier MFFree.
    if (!FMarkFile)
        return TSaveResult::Ok();
    TSaveResult result;
    // With the flag off the document is dropped unsaved. With it on, the checks run in order and
    // the first match decides: read-only access, failed load, then an actual save if the document
    // has at least one section.
    if (FMarkFile->iSaveOnFree()) {
        // The save the document would make when freed, done here so that its result is known.
        // A document that could not be read is never saved over its file; an empty one has
        // nothing to save.
        if (FAccess == paReadOnly)
            result = WriteFailure(QStringLiteral("o projeto foi aberto somente para leitura."));
        else if (FLoadFailed)
            result = WriteFailure(QStringLiteral("o arquivo existe mas não pôde ser lido; ele não é substituído."));
        else if (FMarkFile->MySections().CountSections() > 0 && !FMarkFile->Save())
            result = TSaveResult::Failed(FMarkFile->LastError());
        // The save was made or refused above. Left on, the flag would let the document save itself
        // during reset, a second time or over a file that was just protected.
        FMarkFile->setiSaveOnFree(false);
    }
    // The document is released even when the save failed; the caller learns of it only through the
    // result and cannot retry on the same document.
    FMarkFile.reset();
    return result;
}

QString TMarkProject::GetMarkFileName() const
{
    return FileNamePart(FMarkFileName);
}

void TMarkProject::Clear()
{
}

void TMarkProject::ClearEntities()
{
    // The selection pointers are raw pointers into the lists owned below, so they are reset before
    // their targets are destroyed. The name indexes store list positions and must be emptied
    // together with the lists, or they would answer with positions of entries that are gone.
    FMark = nullptr;
    FMarkGroup = nullptr;
    FPointNote = nullptr;
    FMarkIndex = 0;
    FMarkGroupIndex = 0;
    FPointNoteIndex = 0;
    FMarkNames.Clear();
    FGroupNames.Clear();
    FNoteNames.Clear();
    FMarks.clear();
    FMarkGroups.clear();
    FPointNotes.clear();
}

// ---------------------------------------------------------------------------------------------
// Selection

bool TMarkProject::GetMark(const QString &aName)
{
    // The name is turned into a list position and handed to the index overload, whose range check
    // turns a position outside the list into false.
    return GetMark(FMarkNames.Last(aName));
}

bool TMarkProject::GetMark(int aIndex)
{
    // A rejected index returns false and leaves FMark and FMarkIndex as they were, so the result
    // tells whether the selection moved. Deleted marks can be selected too, since deletion only
    // sets a flag. Groups and notes follow the same rules.
    if (aIndex < 0 || aIndex >= int(FMarks.size()))
        return false;
    FMarkIndex = aIndex;
    FMark = FMarks[size_t(aIndex)].get();
    return true;
}

bool TMarkProject::GetMarkGroup(const QString &aName)
{
    return GetMarkGroup(FGroupNames.Last(aName));
}

bool TMarkProject::GetMarkGroup(int aIndex)
{
    if (aIndex < 0 || aIndex >= int(FMarkGroups.size()))
        return false;
    FMarkGroupIndex = aIndex;
    FMarkGroup = FMarkGroups[size_t(aIndex)].get();
    return true;
}

bool TMarkProject::GetPointNote(const QString &aName)
{
    return GetPointNote(FNoteNames.Last(aName));
}

bool TMarkProject::GetPointNote(int aIndex)
{
    if (aIndex < 0 || aIndex >= int(FPointNotes.size()))
        return false;
    FPointNoteIndex = aIndex;
    FPointNote = FPointNotes[size_t(aIndex)].get();
    return true;
}

bool TMarkProject::GetPointNoteLink(const QString &aPNoteName, const QString &aPNLinkName)
{
    GetPointNote(aPNoteName);
    return FPointNote && FPointNote->GetLink(FPointNote->LastLinkIndex(aPNLinkName));
}

bool TMarkProject::GetPointNoteLink(const QString &aPNoteName, int aPNLinkIndex)
{
    GetPointNote(aPNoteName);
    return FPointNote && FPointNote->GetLink(aPNLinkIndex);
}

TMark *TMarkProject::MarkAt(int aIndex) const
{
    // Unlike GetMark, this reads an entry without moving the selection. It yields nullptr outside
    // the list, and deleted marks are returned like the others.
    return (aIndex >= 0 && aIndex < int(FMarks.size())) ? FMarks[size_t(aIndex)].get() : nullptr;
}

TMarkGroup *TMarkProject::MarkGroupAt(int aIndex) const
{
    return (aIndex >= 0 && aIndex < int(FMarkGroups.size())) ? FMarkGroups[size_t(aIndex)].get() : nullptr;
}

TPointNote *TMarkProject::PointNoteAt(int aIndex) const
{
    return (aIndex >= 0 && aIndex < int(FPointNotes.size())) ? FPointNotes[size_t(aIndex)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Insertion and deletion flags

TMark *TMarkProject::AppendMark(const QString &aName)
{
    auto mark = std::make_unique<TMark>(aName);
    // The slot is the list size before the push, which is the position the mark is about to take:
    // with three marks present the new one gets 3. Track, slot and name index must all carry this
    // number. Nothing here selects the new mark.
    const int slot = int(FMarks.size());
    mark->FTrack = slot;
    // The mark keeps a pointer to the project's own name index, so it must not be used after the
    // project is gone.
    mark->FSlot = TIndexedSlot{&FMarkNames, slot};
    FMarkNames.Add(aName, slot);
    FMarks.push_back(std::move(mark));
    // The list holds owning pointers, so the address returned stays valid when the list grows; it
    // ends with ClearEntities.
    return FMarks.back().get();
}

TMarkGroup *TMarkProject::AppendMarkGroup(const QString &aName)
{
    auto group = std::make_unique<TMarkGroup>(aName);
    const int slot = int(FMarkGroups.size());
    group->FSlot = TIndexedSlot{&FGroupNames, slot};
    FGroupNames.Add(aName, slot);
    FMarkGroups.push_back(std::move(group));
    return FMarkGroups.back().get();
}

TPointNote *TMarkProject::AppendPointNote(const QString &aName)
{
    auto note = std::make_unique<TPointNote>(aName);
    const int slot = int(FPointNotes.size());
    note->FSlot = TIndexedSlot{&FNoteNames, slot};
    FNoteNames.Add(aName, slot);
    FPointNotes.push_back(std::move(note));
    return FPointNotes.back().get();
}

TMark *TMarkProject::InsertMark(const QString &aName)
{
    // The new mark is selected by its position, not by its name, so another mark with the same
    // name cannot be picked instead.
    AppendMark(aName);
    GetMark(int(FMarks.size()) - 1);
    return FMark;
}

TMarkGroup *TMarkProject::InsertMarkGroup(const QString &aName)
{
    AppendMarkGroup(aName);
    GetMarkGroup(int(FMarkGroups.size()) - 1);
    return FMarkGroup;
}

TPointNote *TMarkProject::InsertPointNote(const QString &aName)
{
    AppendPointNote(aName);
    GetPointNote(int(FPointNotes.size()) - 1);
    return FPointNote;
}

TPointNoteLink *TMarkProject::InsertPointNoteLink(const QString &aPNoteName, const QString &aPNLinkName,
                                                  TOnJumpMarca aMetodJump)
{
    GetPointNote(aPNoteName);
    if (!FPointNote)
        return nullptr;
    TPointNoteLink *link = FPointNote->LinkCreate(aPNLinkName);
    link->setiOnDelegaMarca(std::move(aMetodJump));
    return link;
}

void TMarkProject::DelMark(const QString &aName, bool aDelete)
{
    GetMark(aName);
    if (FMark)
        FMark->Delete(aDelete);
}

void TMarkProject::DelPointNote(const QString &aName, bool aDelete)
{
    GetPointNote(aName);
    if (FPointNote)
        FPointNote->Delete(aDelete);
}

void TMarkProject::DelPointNoteLink(const QString &aPNoteName, const QString &aPNLinkName, bool aDelete)
{
    GetPointNoteLink(aPNoteName, aPNLinkName);
    if (FPointNote && FPointNote->iLink())
        FPointNote->iLink()->Delete(aDelete);
}

// ---------------------------------------------------------------------------------------------
// Groups and name lists

void TMarkProject::SetMarkGroupDefault(const QString &aName)
{
    // The flag is taken from every group first, deleted ones included, so that at most one group
    // carries it afterwards.
    for (const auto &group : FMarkGroups)
        group->FDefault = false;
    GetMarkGroup(aName);
    if (FMarkGroup)
        FMarkGroup->FDefault = true;
}

QString TMarkProject::GetMarkGroupDefault()
{
    // The search goes through GetMarkGroup and so moves the selection: it ends on the default
    // group, or on the last group when none is the default. Callers that depend on the selected
    // group must select it again. "None" is also the answer when there are no groups.
    for (int i = 0; i < int(FMarkGroups.size()); ++i) {
        GetMarkGroup(i);
        if (FMarkGroup->iDefault())
            return FMarkGroup->iName();
    }
    return QStringLiteral("None");
}

void TMarkProject::GetMarcas()
{
    // The list is rebuilt from scratch and goes stale when marks are added or deleted later. Its
    // positions are not slots: with A, a deleted B and C, the list is A, C, and C stands at 1
    // while its slot is 2.
    FMarcas.clear();
    FMarcas.reserve(qsizetype(FMarks.size()));
    for (const auto &mark : FMarks)
        if (!mark->isDeleted())
            FMarcas.append(mark->iNome());
}

void TMarkProject::GetGroups()
{
    FGrupos.clear();
    for (const auto &group : FMarkGroups)
        if (!group->isDeleted())
            FGrupos.append(group->iName());
}

void TMarkProject::GetPointNotes()
{
    FPointNotesList.clear();
    for (const auto &note : FPointNotes)
        if (!note->isDeleted())
            FPointNotesList.append(note->iName());
}

void TMarkProject::GetPointNotesIniFim()
{
    // Both lists get one entry per note that is not deleted, in the same pass, so equal positions
    // belong to the same note. They also line up with the list from GetPointNotes as long as no
    // note was added or deleted between the calls.
    FPNInis.clear();
    FPNFins.clear();
    for (const auto &note : FPointNotes)
        if (!note->isDeleted()) {
            FPNInis.append(QString::number(note->iPointIni()));
            FPNFins.append(QString::number(note->iPointFim()));
        }
}
