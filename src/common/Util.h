#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Program-wide values. AppFolder ends in "/"; it is set once at start (and by tests).
QString AppFolder();
void SetAppFolder(const QString &aFolder);
// Chooses AppFolder as the program does at start: the executable's folder when it is writable and
// not an installed tree (one with ../share/quorvel/), else the per-user data folder (created).
QString DefaultAppFolder();
// Looks for a read-only input (languages, tutorial texts, pictures) in AppFolder, then beside the
// executable, then in the installed share folder. Empty when none has it.
QString FindDataFile(const QString &aRelativePath);

QString AppTitle();
void SetAppTitle(const QString &aTitle);
QString &LoggedUser();
extern QStringList VersionTable; // 40 entries, see ReadVersionInfo

// Text helpers.
QString GetField(const QString &aText, int aIndex, QChar aSep);
int CountFields(const QString &aText, QChar aSep);
QString AdjustTrailingChar(const QString &aText, QChar aChar, bool aAppend);
QString FirstWord(const QString &aText);
int DigitCount(int n);
QString ZeroPad(int n, int aRef);
QString RatingWord(int n);
// aBase when aTaken(aBase) is false, else aBase + " (n)" with the smallest n >= 2 that aTaken
// refuses no more ("Abertura (2)", "Abertura (3)", ...). With aNext, the search starts there and
// *aNext is left at the n found: callers that only ever add names to what is taken can pass the
// same counter for one base each time, and a thousand equal names take linear time.
QString NumberedFreeName(const QString &aBase, const std::function<bool(const QString &)> &aTaken,
                         int *aNext = nullptr);

// Paths and media types.
void CreateFolderPath(const QString &aPath, QChar aSep = u'/');
QString PathKind(const QString &aPath); // "FOLDER", "ARQUIVO" or "None"
QString FileExtension(const QString &aFileName); // from the last "." after the last "/", dot included
bool IsVideoFile(const QString &aFileName);
bool IsAudioFile(const QString &aFileName);
bool IsMarkFile(const QString &aFileName);

// Shell: documents, web and mail addresses open with the desktop's associated program; programs
// start detached with an argument list. Both go through the installed TShellService.
void ShellOpen(const QString &aTarget, const QString &aParams = QString(), const QString &aFolder = QString());
void ShellRun(const QString &aFile, const QString &aParams, const QString &aVerb, const QString &aFolder);

// Version table compiled in from the build.
void ReadVersionInfo(const QString &aFileName, QStringList &aTable);
QString GetVersionValue(const QString &aKey, const QStringList &aTable);

// The program's reversible text cipher. Mode "C" enciphers, "D" deciphers (letter case ignored);
// "D" on text that is not hexadecimal throws TConvertError. The fixed key is CryptKey().
QString CryptText(const QString &aMode, const QString &aText, const QString &aAddKey);
// The environment variable QUORVEL_CRYPT_KEY when not empty, else key "Key" of section "[Cipher]"
// of "Cipher.ini" in AppFolder when not empty, else the built-in 16-character key.
QString CryptKey();

// Activity log.
QStringList &LogBuffer();
QString LogFileName(); // AppFolder + "Log.log"
void AddLogLine(const QString &aText);
// Files one entry into the log; throws TFileError when the file cannot be read or written.
void WriteLogFile(const QString &aText, QStringList &aLines, const QString &aFileName, const QString &aContext);
// Appends the log's leading lines to aList: the title line and, on a log as WriteLogFile lays it
// out, the newest date line with that day's entries. A missing file leaves aList unchanged.
void ReadLogSection(const QString &aFileName, QStringList &aList);
