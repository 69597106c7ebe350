#pragma once

// Exchange of marks and point notes with other tools.
//
// Export writes the marks of a project that are not deleted (and, on request, its point notes)
// as WebVTT chapters, SubRip subtitles, Audacity labels, FFmpeg metadata chapters, CSV, an mpv
// EDL or an XSPF play list. Every time comes from the millisecond positions, never from the
// "hh:mm:ss" texts. Output is UTF-8 without a byte-order mark.
//
// Import reads Audacity labels, SubRip and WebVTT: each range becomes a mark, each point a point
// note (window of kPointNoteWindowMs, as the workspace makes them). What cannot be read is
// skipped with a line saying where and why; the rest is kept. Names are made valid for the
// program and every change is reported. A mark file is changed only through the project's own
// write, after a backup copy of it was made, and never while the workspace or a reader has it
// open.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TMarkProject;

enum TExchangeFormat { efWebVTT, efSubRip, efAudacity, efFFMetadata, efCSV, efEDL, efXSPF, efNone };

// The window the workspace gives a point note: its end is this many ms after its start. Cues of
// SubRip and WebVTT no longer than this are read back as point notes.
constexpr qint32 kPointNoteWindowMs = 5;
// Inputs larger than this are refused whole (a subtitle file of a three-hour film has ~150 KB).
constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;
// Imports of more entries than this are refused whole: each mark takes some hundred bytes in the
// mark file and several kilobytes while the project is open, so 16 MiB of the shortest labels
// (2.8 million) would make a mark file of most of a gigabyte that the workspace could not open.
// A three-hour film with a subtitle every second has ~11,000 cues.
constexpr int kMaxImportEntries = 100000;

// The command-line word of a format: "webvtt", "srt", "audacity", "ffmetadata", "csv", "edl",
// "xspf"; "None" for efNone.
QString ExchangeFormatWord(TExchangeFormat aFormat);
// The format of a word (letter case ignored; "vtt", "subrip", "labels", "txt" for Audacity are
// accepted as well); efNone for any other text.
TExchangeFormat ExchangeFormatFromWord(const QString &aWord);
// The format a file name's extension suggests (".vtt", ".srt", ".txt" and ".labels" for
// Audacity, ".ffmeta" and ".ffmetadata", ".csv", ".edl", ".xspf"); efNone otherwise. ".txt" is
// Audacity's own extension for label files.
TExchangeFormat ExchangeFormatFromFileName(const QString &aFileName);
// Formats that import understands.
bool ExchangeFormatImports(TExchangeFormat aFormat);

// Time texts made from milliseconds (negative values count as 0).
// "hh:mm:ss" as the program shows positions (whole seconds, cut; hours grow past 99).
QString ExchangeTimeText(qint32 aMs);
// The duration text the workspace shows for a range: end text minus start text.
QString ExchangeDurationText(qint32 aStartMs, qint32 aEndMs);
// "hh:mm:ss" + aSep + "mmm" (WebVTT with ".", SubRip with ",").
QString ExchangeClockText(qint32 aMs, QChar aSep);
// Seconds with aDecimals (3 or 6) decimals, exact: 1500 ms -> "1.500" or "1.500000".
QString ExchangeSecondsText(qint32 aMs, int aDecimals);

// One mark or point note as the formats see it.
struct TExchangeEntry
{
    bool IsNote = false;
    qint32 Track = 0;
    QString Name;
    qint32 Start = 0; // ms
    qint32 End = 0;   // ms; for a note the end of its window
    QStringList Text; // description (mark) or text (note), line by line
    int Line = 0;     // import: the line of the input the entry starts on (1-based)
    // Export: how many times a mark plays in a row (its "Repetir"; 0 until stopped). Play lists
    // (EDL, XSPF) hold it as repeated entries, a count of 0 as one; the other formats once.
    int Repeat = 1;
    // Export: an entry of a further turn of a repeated group; only play lists hold it.
    bool GroupTurn = false;
    // Export of several users' projects of one media (WriteLayersExchange): the user whose
    // project the entry comes from.
    QString Owner;
};

struct TExportOptions
{
    QString Group;     // when set: that group's marks in the group's order; otherwise every mark
    bool Notes = false; // point notes too (not in play lists, which hold excerpts only)
    QString MediaFile; // play lists: the media to point at; empty: the project's media file
};

// What the marks of aProject become. aProject must have been read (MFread); it is not changed
// (its selection neither). False (aError set) when the named group does not exist.
// aWarnings (optional) receives a line per group member that names no mark and per mark or
// note whose range was adjusted to be written (negative start, end before start).
bool CollectExportEntries(const TMarkProject &aProject, const TExportOptions &aOptions,
                          QList<TExchangeEntry> &aEntries, QStringList *aWarnings = nullptr,
                          QString *aError = nullptr);

// The media file of a project as the workspace finds it: the mark file's folder, its base name
// (before the first "." and then before the first "@", blanks trimmed), "." and the stored
// media extension.
QString ProjectMediaFile(const TMarkProject &aProject);
// The same from the mark file's path and the media's extension (its "MediaFileExt").
QString MarkFileMediaFile(const QString &aMarkFile, const QString &aExtension);

// The document of aFormat for aEntries. aTitle names an XSPF play list; aMediaFile is the media
// that EDL and XSPF entries point at (they skip notes, and repeat each entry its Repeat count;
// an EDL entry carries the mark's name as mpv's "title", which mpv shows as a chapter). Cue formats (WebVTT, SubRip, FFmpeg
// chapters) list entries by start time, as their readers expect; the others keep the given
// order. Empty entries give a valid empty document.
QByteArray WriteExchange(TExchangeFormat aFormat, const QList<TExchangeEntry> &aEntries,
                         const QString &aMediaFile = QString(), const QString &aTitle = QString());

// The entries of several users' projects of one media (each entry's Owner set) in one document:
// WebVTT, each cue naming its owner as the cue's voice ("<v ana>Abertura", which players show
// as the speaker and readers of cue text leave out), or CSV with a first column "Dono". False
// for the other formats, which have no room for the owner.
bool WriteLayersExchange(TExchangeFormat aFormat, const QList<TExchangeEntry> &aEntries, QByteArray &aOut);
bool ExchangeFormatHoldsOwners(TExchangeFormat aFormat);

// Collect and write in one step. False (aError set) when the group does not exist or the format
// is efNone.
bool ExportMarks(const TMarkProject &aProject, TExchangeFormat aFormat, const TExportOptions &aOptions,
                 QByteArray &aOut, QStringList *aWarnings = nullptr, QString *aError = nullptr);

// Parsing. Each returns the entries it could read, in input order; aProblems receives one line
// per thing skipped ("linha N: ...") and aSkipped (optional) is raised by one for each. aData is
// UTF-8 (a byte-order mark honoured; text that is not valid UTF-8 is read as Windows-1252, which
// is reported as well). Lines end with CR LF, LF or CR.
// Lines are decoded as the reading goes. With aLimit > 0 the reading stops at the entry past
// aLimit: aOverLimit (optional) is then set and the entries read so far are returned.
QList<TExchangeEntry> ParseExchange(TExchangeFormat aFormat, const QByteArray &aData,
                                    QStringList &aProblems, int *aSkipped = nullptr, int aLimit = 0,
                                    bool *aOverLimit = nullptr);
QList<TExchangeEntry> ParseAudacityLabels(const QString &aText, QStringList &aProblems,
                                          int *aSkipped = nullptr);
QList<TExchangeEntry> ParseSubRip(const QString &aText, QStringList &aProblems, int *aSkipped = nullptr);
QList<TExchangeEntry> ParseWebVTT(const QString &aText, QStringList &aProblems, int *aSkipped = nullptr);
// Decodes input bytes as described above; aNote (optional) receives a report line when the text
// was not UTF-8.
QString DecodeExchangeText(const QByteArray &aData, QString *aNote = nullptr);

struct TImportResult
{
    int Marks = 0;       // marks added
    int Notes = 0;       // point notes added
    int Skipped = 0;     // entries (or stray lines) of the input that were not imported
    QStringList Report;  // one line per skipped thing and per changed name
    QString BackupFile;  // copy of the mark file as it was before; empty when none was made
    QString Error;       // why nothing was imported; empty on success
};

// Adds aEntries to aProject in memory (nothing is written): ranges as marks, points as notes,
// names made valid and unique; every choice goes to aResult.Report. With aGroup, the marks added
// also join the group of that name (made valid; created when the project has none).
void ImportEntries(TMarkProject &aProject, const QList<TExchangeEntry> &aEntries,
                   TImportResult &aResult, const QString &aGroup = QString());

// What of another person's project is copied into a project ("Copiar para o meu projeto").
struct TCopySelection
{
    QStringList Marks; // marks by name (the last of a name, as the project finds it)
    QString Group;     // a group: its marks, and a group of the copies
    QStringList Notes; // point notes by name, with their links
};

// Copies aWhat from aSource into aTarget in memory (nothing is written) as ImportEntries adds
// entries, so that names are made valid and unique as an import makes them and every change is
// reported in aResult. The marks keep their time texts, repeat count and own colour, the notes
// their links (none of which opens by itself in the copy); a group copied becomes a new group under a name of its own (its colour and repeat
// count kept, never the default) whose members are the copies. Deleted entities of aSource, and
// members that name no mark, are left out.
void CopyEntities(TMarkProject &aTarget, const TMarkProject &aSource, const TCopySelection &aWhat,
                  TImportResult &aResult);

// The workspace's refusal of a mark file, or empty when it may be changed: it is a sync tool's
// conflict copy (IsConflictCopyName), its name breaks the naming rules ("Inconsistencia encontrada no nome do projeto."), or a companion file says it is
// in use: a reader's working copy ".jv001" to ".jv100" ("Este arquivo está sendo usado por outro
// programa.") or the backup ".jBKP" of a project open for editing (the same message, with the
// reason on a second line).
QString MarkFileRefusal(const QString &aMarkFile);
// The part of that refusal the workspace's own open project leaves: a reader's working copy
// (".jv001" to ".jv100") says the file is in use; empty otherwise.
QString ReaderCopyRefusal(const QString &aMarkFile);

// A new name for a copy of aMarkFile as it was: aMarkFile + "." + the clock's second
// ("yyyyMMdd-HHmmss") + ".bak", with "-2", "-3", ... after the second when that second has
// copies already. A new copy always numbers above those of its second that are left, so the
// newest copy is the one with the highest number even after older ones were removed.
QString StampedBackupFileName(const QString &aMarkFile);

// Imports aData (aFormat; efNone: guessed from aSourceName's extension) into the mark file
// aMarkFile. A missing mark file is created, its media found beside it. Refused (aResult.Error)
// when the name is not a mark file, MarkFileRefusal objects, the mark file cannot be read, the
// input is too big or not of the format. With nothing to import the file is left alone.
// Otherwise a copy of the mark file is saved beside it (aResult.BackupFile), the entries are
// added and the project writes itself (MFWrite, an atomic save). True on success.
bool ImportIntoMarkFile(const QString &aMarkFile, TExchangeFormat aFormat, const QByteArray &aData,
                        TImportResult &aResult, const QString &aSourceName = QString());
// The write half of ImportIntoMarkFile for entries made elsewhere (aEntries not empty): the same
// checks of the mark file, the same backup, one atomic write; with aGroup the marks added join
// that group. aResult keeps what the caller put in its Report and Skipped. True on success;
// on failure nothing was written.
bool ImportEntriesIntoMarkFile(const QString &aMarkFile, const QList<TExchangeEntry> &aEntries,
                               TImportResult &aResult, const QString &aGroup = QString());
