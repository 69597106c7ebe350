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

// Encodes lines with CR LF after every line. With teAnsi a line that Windows-1252 cannot hold
// switches the whole text to UTF-8 with a byte-order mark; aUsed (optional) tells which was used.
QByteArray EncodeTextLines(const QStringList &aLines, TTextEncoding aEncoding = TTextEncoding::teAnsi,
                           TTextEncoding *aUsed = nullptr);

// Reads a whole text file into lines. False (aError set) when the file cannot be opened or read.
bool ReadTextFile(const QString &aFileName, QStringList &aLines, TTextEncoding *aEncoding = nullptr,
                  QString *aError = nullptr);

// Writes bytes atomically: the parent folder is created, the data goes to a temporary file beside
// the target and replaces it only when every write succeeded. False (aError set) on any failure;
// the old file is then left as it was.
bool SaveFileAtomic(const QString &aFileName, const QByteArray &aData, QString *aError = nullptr);

// Encodes (EncodeTextLines) and saves atomically (SaveFileAtomic).
bool WriteTextFile(const QString &aFileName, const QStringList &aLines,
                   TTextEncoding aEncoding = TTextEncoding::teAnsi, QString *aError = nullptr);
