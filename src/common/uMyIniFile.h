#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "uTextFile.h"

// An ordinary INI settings file ("ConfigMark.ini", "Crash.ini", ...). The whole file is read when
// the object is made (a missing or unreadable file reads as empty) and kept in memory; writes
// change the memory copy only, and UpdateFile() saves it atomically. Sections and keys keep the
// file's order, new keys go to the end of their section and new sections to the end of the file;
// names of sections and keys are compared ignoring letter case; comments and blank lines stay
// where they were. Booleans are written as 1 and 0.
//
// Text is read in the encoding its byte-order mark names (Windows-1252 without one) and written
// back in the same encoding; a Windows-1252 file that gets a character Windows-1252 cannot hold is
// written as UTF-8 with a byte-order mark instead.
class TMyIniFile
{
public:
    explicit TMyIniFile(const QString &aFileName);

    QString FileName() const { return FFileName; }

    QString ReadString(const QString &aSection, const QString &aKey, const QString &aDefault) const;
    // Line breaks cannot be kept in a value: each CR or LF is written as a blank.
    void WriteString(const QString &aSection, const QString &aKey, const QString &aValue);
    // Decimal, or hexadecimal with "0x" or "$"; anything else gives aDefault.
    int ReadInteger(const QString &aSection, const QString &aKey, int aDefault) const;
    void WriteInteger(const QString &aSection, const QString &aKey, int aValue);
    // Read as a number: non-zero is true; a value that is no number gives aDefault.
    bool ReadBool(const QString &aSection, const QString &aKey, bool aDefault) const;
    void WriteBool(const QString &aSection, const QString &aKey, bool aValue); // "1" or "0"
    // Accepts "." or "," as decimal separator; writes "." and the shortest exact form.
    double ReadFloat(const QString &aSection, const QString &aKey, double aDefault) const;
    void WriteFloat(const QString &aSection, const QString &aKey, double aValue);

    bool SectionExists(const QString &aSection) const;
    bool ValueExists(const QString &aSection, const QString &aKey) const;
    QStringList ReadSections() const;                          // names, file order
    QStringList ReadSection(const QString &aSection) const;    // keys, file order
    QStringList ReadSectionValues(const QString &aSection) const; // "key=value", file order
    void EraseSection(const QString &aSection);
    void DeleteKey(const QString &aSection, const QString &aKey);

    // Saves the file atomically. False (aError set) when it cannot be written; the old file is
    // then left as it was and the memory copy keeps the changes.
    bool UpdateFile(QString *aError = nullptr);
    bool Modified() const { return FModified; }

private:
    struct TLine {
        QString Raw;  // the text as read; empty Key: comment, blank or unknown line
        QString Key;  // as written in the file (trimmed)
        QString Value;
    };
    struct TSection {
        QString Name;
        QString Header; // the section line as read, or "[" + Name + "]"
        QList<TLine> Lines;
        QHash<QString, int> KeyIndex; // upper-cased key -> first line with it
        void Reindex();
    };

    const TSection *FindSection(const QString &aSection) const;
    TSection *FindSection(const QString &aSection);
    const TLine *FindLine(const QString &aSection, const QString &aKey) const;
    void ReindexSections();
    void Parse(const QStringList &aLines);
    QStringList Lines() const;

    QString FFileName;
    TTextEncoding FEncoding = TTextEncoding::teAnsi;
    bool FUnreadable = false; // the file existed but could not be read
    bool FModified = false;
    QStringList FPreamble;    // lines before the first section
    QList<TSection> FSections;
    QHash<QString, int> FSectionIndex; // upper-cased name -> first section with it
};
