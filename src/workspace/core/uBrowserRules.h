#pragma once

// Rules of the file list: the naming rules of media files that are to get a mark project, the
// base name and extension of a file name, the target of a rename, the masks file and the search
// for the projects of a media file. No windows: the file panel and the tests use them.

#include <QByteArray>
#include <QString>
#include <QStringList>

// True when aFileName breaks the naming rules (the rename alert blinks): it holds "@" and its
// extension is not "mmrk" (letter case counts), or it has more than one ".".
// "Filme.parte2.avi", "user@example.com" and "Filme @ ana.MMRK" break them; "Filme @ ana.mmrk"
// does not.
bool BreaksNamingRules(const QString &aFileName);

// The name split at every ".": one or two parts give the first, three or more give all but the
// last joined again ("Filme.parte2.avi" gives "Filme.parte2").
QString MarkFileBaseName(const QString &aFileName);
// The last "."-separated part (the whole name when it has no ".").
QString LastNamePart(const QString &aFileName);

// The full path a file of aFolder (trailing "/") with extension aOldExt is renamed to when the
// user typed aTyped: the old extension is added when the typed name's last part differs from it
// ("Filme_parte2" and "Filme_parte2.avi" give "Filme_parte2.avi"; "Filme_parte2.mp4" gives
// "Filme_parte2.mp4.avi").
QString RenameTarget(const QString &aFolder, const QString &aOldExt, const QString &aTyped);

enum TRenameResult { rrOk, rrSameName, rrExists, rrInvalidName, rrFailed };
// Renames aOldPath to aNewPath without ever replacing a file: an existing target is refused
// (rrExists). A name holding "/" or nothing is refused (rrInvalidName). aError gets the system's
// reason for rrFailed.
// aOldNative, when given, is the old path as the system names it (a name that is not valid text:
// aOldPath then only shows it).
TRenameResult RenameFileNoOverwrite(const QString &aOldPath, const QString &aNewPath, QString *aError = nullptr,
                                    const QByteArray &aOldNative = QByteArray());

// The mask combo's design items.
QStringList DefaultMasks();
// The masks file: one mask per line in the store's text encoding; blank lines are skipped. False
// when the file does not exist or cannot be read (aMasks unchanged).
bool ReadMasksFile(const QString &aFileName, QStringList &aMasks);
// Writes the masks atomically. False (aError set) when it cannot.
bool WriteMasksFile(const QString &aFileName, const QStringList &aMasks, QString *aError = nullptr);
// Index of the item equal to aMask (letter case counts), -1 when none.
int MaskIndex(const QStringList &aMasks, const QString &aMask);
// The name patterns a mask text filters with: patterns separated by ";" (blanks trimmed), and
// "*.*" taken as every file, as the users of the program expect.
QStringList MaskPatterns(const QString &aMask);

// The mark files of aFolder that belong to the media of base name aBaseName: every file matching
// the base name's text before the first "@" followed by "*.mmrk" (a prefix match, letter case
// ignored), sorted by name.
QStringList ProjectFilesFor(const QString &aFolder, const QString &aBaseName);
