/*
 * Keeps two separate lists: named folders held in a TManager store, and project paths held one per
 * line in a text file. Folder entries are read into a list, edited there and written back, so
 * blanking a name changes only the list in memory. The project functions hold no state: adding or
 * removing reads the file, edits the list and rewrites it whole, or skips the write when the list
 * would stay as it is.
 */
#include "uRecentFolders.h"

#include <QDir>
#include <QFileInfo>

#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

namespace {
const QString kName = QStringLiteral("Name");
const QString kFolder = QStringLiteral("Folder");

bool WriteProjects(const QString &aFileName, const QStringList &aList, QString *aError)
{
    return WriteTextFile(aFileName, aList, TTextEncoding::teAnsi, aError);
}
}

QList<TRecentEntry> ReadRecentEntries(TManager &aStore, QStringList *aHeaders)
{
    const QStringList headers = aStore.GetHeaders(kRecentSection);
    if (aHeaders)
        *aHeaders = headers;
    QList<TRecentEntry> entries;
    entries.reserve(headers.size());
    for (const QString &header : headers) {
        TRecentEntry entry;
        entry.Name = aStore.ReadStr(kRecentSection, kName, QString(), header, ipEnd);
        entry.Folder = aStore.ReadStr(kRecentSection, kFolder, QString(), header, ipEnd);
        entries.append(entry);
    }
    return entries;
}

bool WriteRecentEntries(TManager &aStore, const QList<TRecentEntry> &aEntries)
{
    bool ok = true;
    for (const TRecentEntry &entry : aEntries) {
        if (entry.Name.isEmpty())
            continue;
        // WriteStr stands left of && so that it still runs after an earlier failure; one failed
        // key makes the result false but does not stop the rest.
        ok = aStore.WriteStr(kRecentSection, kName, entry.Name, ipEnd, entry.Name) && ok;
        ok = aStore.WriteStr(kRecentSection, kFolder, entry.Folder, ipEnd, entry.Name) && ok;
    }
    return ok;
}

QString RecentFolderFor(const QList<TRecentEntry> &aEntries, const QString &aName)
{
    for (const TRecentEntry &entry : aEntries)
        if (entry.Name == aName)
            return entry.Folder;
    return QStringLiteral("None");
}

void BlankRecentName(QList<TRecentEntry> &aEntries, const QString &aName)
{
    for (TRecentEntry &entry : aEntries)
        if (entry.Name == aName)
            entry.Name.clear();
}

QString RecentProjectsFileName(const QString &aUserFolder)
{
    QString folder = aUserFolder;
    // "a" and "a/" give the same path; an empty folder gives "/MeusProjetos.txt".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QStringLiteral("MeusProjetos.txt");
}

QStringList ReadRecentProjects(const QString &aFileName)
{
    QStringList lines;
    if (!QFileInfo::exists(aFileName) || !ReadTextFile(aFileName, lines))
        return {};
    QStringList list;
    // The first occurrence keeps its place: lines A, empty, A, B give A, B.
    for (const QString &line : std::as_const(lines))
        if (!line.isEmpty() && !list.contains(line) && list.size() < kRecentProjectsMax)
            list.append(line);
    return list;
}

bool AddRecentProject(const QString &aFileName, const QString &aMarkFile, QString *aError)
{
    QStringList list = ReadRecentProjects(aFileName);
    if (!list.isEmpty() && list.first() == aMarkFile)
        return true;
    // Removing before prepending keeps the path unique: adding C to A, B, C gives C, A, B. A new
    // path on a full list makes 31 entries, and the oldest is dropped.
    list.removeAll(aMarkFile);
    list.prepend(aMarkFile);
    while (list.size() > kRecentProjectsMax)
        list.removeLast();
    return WriteProjects(aFileName, list, aError);
}

bool RemoveRecentProject(const QString &aFileName, const QString &aMarkFile, QString *aError)
{
    QStringList list = ReadRecentProjects(aFileName);
    if (list.removeAll(aMarkFile) == 0)
        return true;
    return WriteProjects(aFileName, list, aError);
}
