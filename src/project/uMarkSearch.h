#pragma once

// Search across mark projects: every mark file under a folder, matched against the names and
// texts of marks, groups, point notes and links.
//
// Matching ignores letter case and accents ("aula" finds "AULA" and "Aulá"): texts and query are
// compared in a folded form (canonical decomposition, combining marks dropped, case folded, runs
// of blanks taken as one blank). A query is a list of terms, all of which must occur in the same
// entity (anywhere in its name or its text lines); a quoted phrase is one term, matched as a
// whole. Terms match inside words ("viol" finds "Violão").
//
// TMarkSearchIndex keeps what it read in memory and re-reads a mark file only when its size or
// modification time changed, so a second search over the same folder answers from memory. Mark
// files are only read, never written, whoever has them open.

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Kinds of entity a hit can be, also the filter of TSearchOptions.
enum TSearchHitKind { shkMark, shkGroup, shkNote, shkLink };
// Word of a kind as the command line and JSON use it: "mark", "group", "note", "link".
QString SearchHitKindWord(TSearchHitKind aKind);

// Folds a text for matching: canonical decomposition, combining marks dropped, case folded,
// every run of blanks and tabs one blank; UTF-8. aOffsets (optional) receives, for each UTF-16
// unit of aText plus one, the offset of its first byte in the result, so a match in the folded
// text maps back to the original (a unit that folds to nothing shares its successor's offset).
QByteArray FoldSearchText(const QString &aText, std::vector<int> *aOffsets = nullptr);

// The terms of a query. aArgs are the words as the command line gives them (one argument may
// hold several words and quotes); text between double quotes is one phrase. Empty terms are
// dropped.
QStringList ParseSearchTerms(const QStringList &aArgs);

struct TSearchOptions
{
    QStringList Terms;        // as ParseSearchTerms gives them; all must match
    bool Marks = true;        // which kinds are searched
    bool Groups = true;
    bool Notes = true;
    bool Links = true;
    QString Owner;            // when set: only projects of that user (exact, as the file name has it)
    // With Owner set, also the conflict copies that sync tools left of that user's files; they are
    // left out otherwise (they are not the user's projects, and mostly repeat them).
    bool OwnerConflictCopies = false;
    // When set, asked between folders and between files: true stops the search, which then
    // returns what it has with TSearchResult::Cancelled set. Called on the searching threads.
    std::function<bool()> Cancelled;
};

// A highlighted stretch of a hit's line: UTF-16 offset and length.
struct TSearchSpan
{
    int Start = 0;
    int Length = 0;
};

struct TSearchHit
{
    QString MarkFile;          // full path
    QString MediaFile;         // full path of the project's media, as the workspace finds it
    QString Owner;             // the user the mark file is named after (MarkFileUser)
    bool ConflictCopy = false; // the mark file is a sync tool's conflict copy of Owner's file
    TSearchHitKind Kind = shkMark;
    QString Name;              // the mark's, group's, note's or link's name
    QString NoteName;          // links: the note that holds the link
    qint32 Start = -1;         // ms; -1 when the entity has no position (a group of no known mark)
    qint32 End = -1;
    QString Field;             // where the line comes from: "name", "text", "target", "members"
    QString Line;              // the matching line
    QList<TSearchSpan> Spans;  // the matches in Line
};

// A mark file that could not be searched, and why.
struct TSearchProblem
{
    QString File;
    QString Message;
};

struct TSearchResult
{
    QList<TSearchHit> Hits;        // by mark file (path order), then in the file's entity order
    QList<TSearchProblem> Problems;
    int FilesSearched = 0;         // mark files that were read (or came from memory)
    int FilesRead = 0;             // of those, read from disk by this search
    bool Cancelled = false;        // stopped by TSearchOptions::Cancelled: hits and problems partial
};

// Per-file content kept by the index (opaque outside the unit).
struct TSearchFileData;

class TMarkSearchIndex
{
public:
    TMarkSearchIndex();
    ~TMarkSearchIndex();
    TMarkSearchIndex(const TMarkSearchIndex &) = delete;
    TMarkSearchIndex &operator=(const TMarkSearchIndex &) = delete;

    // Searches every mark file under aFolder (recursively; a folder reached again through a
    // symbolic link is not entered twice, nor a file read twice). Files that changed since they
    // were last read are read again; files that are gone are forgotten. A file that cannot be
    // read or is not a mark file goes to the problems and the search goes on. aThreads > 1 reads
    // changed files on that many threads. Use one index from one thread at a time.
    TSearchResult Search(const QString &aFolder, const TSearchOptions &aOptions, int aThreads = 1);

    // Brings the index up to date for aFolder without matching anything (for a warm start).
    void Refresh(const QString &aFolder, QList<TSearchProblem> *aProblems = nullptr, int aThreads = 1);

    // Forgets everything read.
    void Clear();
    int FileCount() const;
    // Bytes held by the index (texts, folded texts, records), an estimate from the sizes of the
    // stored strings and arrays.
    qint64 MemoryBytes() const;

private:
    std::vector<QString> Update(const QString &aFolder, QList<TSearchProblem> &aProblems, int aThreads,
                                int *aRead, const std::function<bool()> &aCancelled = {});
    QHash<QString, std::shared_ptr<TSearchFileData>> FFiles; // by canonical path
};

// One search without an index, as the command line makes it: every mark file under aFolder (as
// FindMarkFiles lists them) is read once, on aThreads threads, by a pass over its lines that
// decodes only what may match, and only its hits are kept. The result is the one
// TMarkSearchIndex::Search gives for a new index (same hits in the same order, problems and
// counts). With aOnHits, each file's hits are handed to it in path order as soon as the files
// before it are done, and the result holds none; at most a few files per thread are held at once.
TSearchResult SearchMarkFolder(const QString &aFolder, const TSearchOptions &aOptions, int aThreads = 1,
                               const std::function<void(const QList<TSearchHit> &aHits)> &aOnHits = {});
// The same, for hits that are only written out: each file's hits are handed to aFormat on the
// thread that searched the file, and what it makes of them to aOnText, in path order.
TSearchResult SearchMarkFolder(const QString &aFolder, const TSearchOptions &aOptions, int aThreads,
                               const std::function<QByteArray(const QList<TSearchHit> &aHits)> &aFormat,
                               const std::function<void(const QByteArray &aText)> &aOnText);

// The mark files under aFolder, recursively, each once (canonical paths kept apart from the
// paths shown): symbolic links to folders are followed, after the real folders, unless they lead
// to a folder already entered. Sorted by path. aProblems (optional) receives folders that could not be listed.
// aCancelled (optional) is asked before each folder is listed; true ends the walk early with what
// was found so far.
QStringList FindMarkFiles(const QString &aFolder, QList<TSearchProblem> *aProblems = nullptr,
                          const std::function<bool()> &aCancelled = {});

// The user a mark file is named after, by the rule every part of the program follows
// (SplitMarkFileName): "Aula1 @ ana.mmrk" and its conflict copies
// ("Aula1 @ ana.sync-conflict-....mmrk", "Aula1 @ ana (conflicted copy ...).mmrk") are "ana"'s;
// empty for a name that is no one's mark file. aConflictCopy (optional) receives whether the name
// is a conflict copy.
QString MarkFileUser(const QString &aMarkFile, bool *aConflictCopy = nullptr);
