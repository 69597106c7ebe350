#pragma once

// The files of one folder as the file list shows them: read on a worker thread (names, sizes,
// dates and types), sorted as people read names, and filtered by masks in memory. No windows.

#include <atomic>
#include <functional>

#include <QByteArray>
#include <QCollator>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// One file of a folder. The type fields come from the MIME database by name only (the file is
// not opened); Type is the MIME type's name ("video/mp4"), TypeText its description.
struct TFileEntry
{
    QString Name;
    // The name's bytes when they are not valid text (Name then shows U+FFFD for each bad byte):
    // such a file is listed, but nothing can name it through a text path. Empty otherwise.
    QByteArray NativeName;
    qint64 Size = 0;
    QDateTime Modified;
    QString Type;
    QString TypeText;
    QString IconName;        // the MIME type's icon name in the desktop's icon theme
    QString GenericIconName; // the icon of its family ("video-x-generic")
};

enum TFolderReadResult { frOk, frMissing, frUnreadable, frCancelled };

// The program's own companions of a mark file, which a user never opens from the file list: the
// workspace's backup "X.mmrk.jBKP", a reader's copies "X.mmrk.jv001" to "X.mmrk.jv100" and the
// copies an import leaves, "X.mmrk.yyyyMMdd-HHmmss.bak" (or "...-HHmmss-2.bak").
bool IsCompanionFile(const QString &aFileName);

// Reads the files of aFolder (symbolic links to files included; folders, hidden files, broken
// links and companion files left out) sorted by name as people read them: letter case ignored, numbers by value
// ("Aula 2" before "Aula 10"). aCancelled (when given) is asked between entries; once it answers
// true the reading stops with frCancelled. A folder that does not exist (or is no folder) gives
// frMissing, one that cannot be opened frUnreadable; aEntries is then empty.
// aBadFolders (when given) gets the bytes of the folders of aFolder whose names are not valid text,
// which no text path reaches (the folder tree cannot show them).
TFolderReadResult ReadFolderFiles(const QString &aFolder, QList<TFileEntry> &aEntries,
                                  const std::function<bool()> &aCancelled = {},
                                  QList<QByteArray> *aBadFolders = nullptr);

// The order of names of ReadFolderFiles: letter case ignored, numbers by value; names equal but
// for letter case in a fixed order. One object per thread.
class TFileNameOrder
{
public:
    TFileNameOrder();
    bool operator()(const TFileEntry &a, const TFileEntry &b) const;

private:
    QCollator FCollator;
};

// Sorts entries by name as ReadFolderFiles does.
void SortFileEntries(QList<TFileEntry> &aEntries);

// A list of name patterns ("*.avi", "Aula*", "*") matched as the file list's masks have always
// been: wildcards "*", "?" and "[...]", letter case ignored, a name passes when any pattern
// matches. The usual forms (a fixed end, a fixed start, a fixed name, everything) are compared
// as text, so filtering tens of thousands of names takes a few milliseconds.
class TNameMask
{
public:
    explicit TNameMask(const QStringList &aPatterns = {QStringLiteral("*")});
    bool Matches(const QString &aName) const;
    bool MatchesAll() const { return FAll; }
    QStringList Patterns() const { return FPatterns; }

private:
    QStringList FPatterns;
    bool FAll = false;
    QStringList FEnds;   // "*.avi" -> ".avi"
    QStringList FStarts; // "Aula*" -> "Aula"
    QStringList FNames;  // "LEIAME" -> "LEIAME"
    QList<QRegularExpression> FOthers;
};
