#include "uReaderProjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "common/Util.h"
#include "common/uException.h"
#include "common/uTextFile.h"
#include "project/uMarks.h"
#include "uMarkFileRules.h"

namespace Reader {

namespace {

// No program folder, no record file and an unreadable one all give an empty list.
QStringList RecordedCopies()
{
    QStringList lines;
    const QString file = ReaderCopiesFile();
    if (file.isEmpty() || !QFileInfo::exists(file) || !ReadTextFile(file, lines))
        return {};
    lines.removeAll(QString());
    return lines;
}

void WriteRecord(const QStringList &aCopies)
{
    const QString file = ReaderCopiesFile();
    if (file.isEmpty())
        return;
    QString error;
    // An empty record is kept as no file at all.
    if (aCopies.isEmpty()) {
        QFile::remove(file);
        return;
    }
    // A failed write is only logged; the caller goes on without its copy on record.
    if (!WriteTextFile(file, aCopies, TTextEncoding::teUtf8Bom, &error))
        MyException().SetiLogString(file + QStringLiteral(" não pôde ser gravado: ") + error);
}

} // namespace

QString ReaderCopiesFile()
{
    const QString folder = AppFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("ReaderCopies.txt");
}

void RecordCopy(const QString &aCopy)
{
    QStringList copies = RecordedCopies();
    if (!copies.contains(aCopy)) {
        copies.append(aCopy);
        WriteRecord(copies);
    }
}

void ForgetCopies(const QStringList &aCopies)
{
    QStringList copies = RecordedCopies();
    const qsizetype before = copies.size();
    for (const QString &copy : aCopies)
        copies.removeAll(copy);
    if (copies.size() != before)
        WriteRecord(copies);
}

QStringList LeftoverReaderCopies()
{
    QStringList found;
    // A path is recorded before its file is made, so a recorded copy may not exist.
    for (const QString &copy : RecordedCopies())
        if (QFileInfo::exists(copy))
            found.append(copy);
    return found;
}

// The record does not tell copies of open entries from leftovers, so this belongs before the first
// project is opened.
QStringList RemoveLeftoverReaderCopies()
{
    QStringList removed;
    for (const QString &copy : RecordedCopies())
        if (QFileInfo::exists(copy) && QFile::remove(copy))
            removed.append(copy);
    WriteRecord({});
    return removed;
}

// Defined here because the header only declares TMarkProject, and unique_ptr needs the complete
// type to delete it.
TMarkInfo::TMarkInfo() = default;
TMarkInfo::~TMarkInfo() = default;

void TMarkInfo::setiProject(std::unique_ptr<TMarkProject> aProject)
{
    FMarkProject = std::move(aProject);
}

TMarkProjectLista::TMarkProjectLista(const QString &aFullName, int aID) : FID(aID), FFullName(aFullName)
{
    Load();
}

TMarkProjectLista::~TMarkProjectLista()
{
    // The project goes before the files it was read from.
    FMarkInfo.setiProject(nullptr);
    for (const QString &file : std::as_const(FListToDel))
        if (QFileInfo::exists(file))
            QFile::remove(file);
    ForgetCopies(FListToDel);
}

QString TMarkProjectLista::FailureMessage() const
{
    switch (FFailure) {
    case lfName:
        return QCoreApplication::translate("TfrmManager", "Inconsistencia encontrada no nome do projeto.");
    case lfMedia:
        return QCoreApplication::translate("TfrmManager", "Arquivo de mídia correspondente não encontrado.");
    case lfCopy:
        return QCoreApplication::translate("TfrmManager", "Não foi possível preparar a cópia de leitura do projeto:\n%1")
            .arg(FFullName);
    case lfConflictCopy:
        return ConflictCopyRefusalText(FFullName);
    case lfNone:
    case lfInUse:
        break;
    }
    return QString();
}

void TMarkProjectLista::Load()
{
    FListToDel.clear();
    if (IsConflictCopyName(FFullName)) {
        FFailure = lfConflictCopy;
        return;
    }
    if (CheckMarkFileName(FFullName, QString()) == mncInconsistent) {
        FFailure = lfName;
        return;
    }
    const QString backup = BackupFileName(FFullName);
    const bool backupExisted = QFileInfo::exists(backup);
    if (!FindInUseMarker(FFullName).isEmpty()) {
        FFailure = lfInUse;
        return;
    }
    if (!backupExisted) {
        RecordCopy(backup);
        FListToDel.append(backup);
        if (!CopyFileAtomic(FFullName, backup)) {
            FFailure = lfCopy;
            return;
        }
    }
    const QString working = InUseMarkerName(FFullName, 1);
    RecordCopy(working);
    FListToDel.append(working);
    FNameOpened = working;
    if (!CopyFileAtomic(backup, working)) {
        FFailure = lfCopy;
        return;
    }
    auto project = std::make_unique<TMarkProject>(working, TMarkProject::paReadOnly);
    project->MFread();
    const QString media = MediaFileFor(FFullName, project->iMediaFileExt());
    FMarkInfo.setiMediaFullName(media);
    if (!QFileInfo::exists(media)) {
        FFailure = lfMedia;
        return;
    }
    FMarkInfo.setiProject(std::move(project));
    FFailure = lfNone;
}

TReaderProjects::TReaderProjects() = default;

TReaderProjects::~TReaderProjects()
{
    Clear();
}

TMarkProjectLista *TReaderProjects::At(int aIndex) const
{
    return aIndex >= 0 && aIndex < int(FList.size()) ? FList[size_t(aIndex)].get() : nullptr;
}

TMarkProjectLista *TReaderProjects::iMarkProject() const
{
    return At(FProjectIndex);
}

TMarkProjectLista *TReaderProjects::ProjectInc(const QString &aPath, QString *aFailure)
{
    // The ID equals the entry's index, as entries are added and dropped only at the end;
    // ProjectDec relies on this.
    const int id = int(FList.size());
    auto entry = std::make_unique<TMarkProjectLista>(aPath, id);
    // Written before the entry is dropped, and on success too, when the text is empty.
    if (aFailure)
        *aFailure = entry->FailureMessage();
    if (!entry->Loaded())
        return nullptr; // its copies go with it
    TMarkProject *project = entry->iMarkInfo().iProject();
    for (int i = 0; i < project->iCountGroups(); ++i) {
        TMarkGroup *group = project->MarkGroupAt(i);
        if (group && group->iDefault()) {
            FHasPlayList = true;
            entry->iMarkInfo().setiPlayList(group->iMarks());
            entry->iMarkInfo().setiPlayerWhat(pwGrupo);
            break;
        }
    }
    FList.push_back(std::move(entry));
    FProjectIndex = int(FList.size()) - 1;
    // The list owns the entry. The pointer survives growth of the vector, but not ProjectDec
    // dropping the entry or Clear.
    return FList.back().get();
}

TMarkProjectLista *TReaderProjects::ProjectInc(const QString &aPath, const QString &aMark, QString *aFailure)
{
    TMarkProjectLista *entry = ProjectInc(aPath, aFailure);
    if (!entry)
        return nullptr;
    entry->iMarkInfo().setiPlayList({aMark});
    entry->iMarkInfo().setiPlayerWhat(pwTrecho);
    FHasPlayList = true;
    return entry;
}

TShowAction TReaderProjects::ProjectShow(int aIndex, bool aPlay)
{
    TShowAction action;
    if (FList.empty())
        return action;
    // Clamped: with 3 entries, index 5 shows entry 2. The entry comes to the front even when it is
    // already playing and Shown stays false.
    FProjectIndex = qBound(0, aIndex, int(FList.size()) - 1);
    TMarkInfo &info = FList[size_t(FProjectIndex)]->iMarkInfo();
    if (info.iPlaying())
        return action;
    action.Shown = true;
    if (aPlay) {
        action.Play = true;
        // Resumes 250 ms before the last point: 10000 gives 9750, and 100 gives 0. A last point of
        // 0 means there is nothing to resume.
        if (info.iLastPoint() != 0)
            action.SeekTo = qMax(0, info.iLastPoint() - 250);
        else if (FHasPlayList)
            action.PlayFirstExcerpt = true;
    }
    // Set even when aPlay is false, so the next ProjectShow of this entry does nothing until it is
    // marked stopped.
    info.setiPlaying(true);
    return action;
}

TDecAction TReaderProjects::ProjectDec(int aID)
{
    const int count = int(FList.size());
    TMarkProjectLista *front = iMarkProject();
    // The caller has to mark the front entry stopped first, or nothing is dropped.
    if (aID < 0 || aID < count - 1 || (front && front->iMarkInfo().iPlaying()))
        return daNothing;
    // Only ID 0 with at most one entry gets here. The entry stays in the list; closing the reader
    // is left to the caller.
    if (aID < 1)
        return daCloseReader;
    if (aID == count - 1) {
        // Destroys the entry and deletes its copies. The index is then set again because it may
        // have pointed at it: dropping ID 2 of 3 leaves entry 1 in front.
        FList.pop_back();
        FProjectIndex = int(FList.size()) - 1;
        return daShowPrevious;
    }
    return daNothing;
}

void TReaderProjects::Clear()
{
    FList.clear();
    // With -1, iMarkProject answers null instead of reaching into the emptied list.
    FProjectIndex = -1;
}

} // namespace Reader
