#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program keeps them: 8-bit Windows-1252 with CR LF after every line, or the
// encoding named by a byte-order mark. Every write is atomic (temporary file, then rename).

enum class TTextEncoding { teAnsi, teUtf8Bom, teUtf16LE, teUtf16BE };

// Splits decoded text into lines: CR LF, LF and CR each end a line. A final line end does not
// start another (empty) line.
QStringList SplitTextLines(const QString &aText);

// Decodes raw file bytes: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark is honoured and
// removed; anything else is Windows-1252. aEncoding (optional) receives what was found.
QString DecodeTextBytes(const QByteArray &aBytes, TTextEncoding *aEncoding = nullptr);

// The character of each byte value in Windows-1252 as DecodeTextBytes decodes it (256 units), or
// null when the system's converter does not give one character for every byte.
const char16_t *AnsiUnits();

// Encodes lines with CR LF after every line. With teAnsi a line that Windows-1252 cannot hold
// switches the whole text to UTF-8 with a byte-order mark; aUsed (optional) tells which was used.
QByteArray EncodeTextLines(const QStringList &aLines, TTextEncoding aEncoding = TTextEncoding::teAnsi,
                           TTextEncoding *aUsed = nullptr);

// Reads a whole text file into lines. False (aError set) when the file cannot be opened or read.
bool ReadTextFile(const QString &aFileName, QStringList &aLines, TTextEncoding *aEncoding = nullptr,
                  QString *aError = nullptr);

// Writes bytes atomically: the parent folder is created, the data goes to a new temporary file
// beside the target (the target's permissions, or the usual ones for a new file), every write is
// checked, the data is flushed to the disk (fsync) and the temporary file replaces the target by
// a rename only when all of that succeeded. A symbolic link is followed: its target is replaced.
// False on any failure, with aError set to the system's reason ("No space left on device",
// "Permission denied", ...); the old file is then left byte for byte as it was and the
// temporary file is removed.
bool SaveFileAtomic(const QString &aFileName, const QByteArray &aData, QString *aError = nullptr);

// Copies aSource over aTarget as SaveFileAtomic saves: aTarget is either the old file or a full
// copy. The data is copied by the kernel where the file systems allow it. False (aError set)
// when it cannot be done; aTarget is then as it was.
bool CopyFileAtomic(const QString &aSource, const QString &aTarget, QString *aError = nullptr);

// Makes aFileName readable and writable by its owner only (0600), creating it empty when it is
// missing, so that a later SaveFileAtomic keeps that mode and the data is never readable by others,
// not even for a moment. False (aError set) when that cannot be done.
bool MakePrivateFile(const QString &aFileName, QString *aError = nullptr);
// Creates every missing level of aPath with mode 0700 and narrows aPath itself to 0700 when it
// exists with a wider mode. False when aPath is not a folder afterwards.
bool CreatePrivateFolder(const QString &aPath);

// Fault injection for tests: makes later SaveFileAtomic and CopyFileAtomic calls in this process fail as a full disk
// or a failing device would: the disk has room for aAfterBytes bytes of the temporary file, and
// the write that needs more fails with the system error aErrno (ENOSPC, EIO, EDQUOT, ...); a
// file that fits is saved. aErrno 0 turns the fault off. With aFileNamePart set, only targets whose file name contains it fail.
// The environment variable QUORVEL_TEST_SAVE_FAULT sets the same for a whole process (a child
// program run by a test): "ENOSPC", "ENOSPC:8192" or "EIO:0:.bak" (error, bytes, file-name part).
// A fault set by the function takes precedence over the variable.
void SetSaveFaultForTesting(int aErrno, qint64 aAfterBytes = 0, const QString &aFileNamePart = QString());

// Encodes (EncodeTextLines) and saves atomically (SaveFileAtomic).
bool WriteTextFile(const QString &aFileName, const QStringList &aLines,
                   TTextEncoding aEncoding = TTextEncoding::teAnsi, QString *aError = nullptr);
