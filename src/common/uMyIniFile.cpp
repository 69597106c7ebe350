/*
 * Holds an INI file in memory line by line, so that saving gives back comments, blank lines and
 * order as they were read. Parse splits the text into a preamble and sections, and
 * case-insensitive indexes over sections and keys serve the lookups. The typed readers and writers
 * all work on the same stored text. Changes stay in memory until UpdateFile saves them, and code
 * that adds or removes lines or sections must rebuild the index concerned.
 */
#include "uMyIniFile.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// The form in which names are compared: " Main " and "MAIN" both become "MAIN".
QString Upper(const QString &aText)
{
    return aText.trimmed().toUpper();
}

// Section, key and value texts must stay on one line or they would change the file's structure.
QString OneLine(const QString &aText)
{
    QString out = aText;
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

// The name ends at the first "]", so "[Main] ; note" gives "Main". A line without "]" is no header
// and is handled as an ordinary line.
bool IsSectionLine(const QString &aTrimmed, QString *aName)
{
    if (!aTrimmed.startsWith(u'['))
        return false;
    const qsizetype close = aTrimmed.indexOf(u']');
    if (close < 0)
        return false;
    *aName = aTrimmed.mid(1, close - 1).trimmed();
    return true;
}

// Hexadecimal digits are read as unsigned, so "$1F" gives 31 and "0xFFFFFFFF" gives -1. On failure
// aValue is left alone, which ReadInteger relies on to keep its default.
bool ParseInteger(const QString &aText, int *aValue)
{
    const QString t = aText.trimmed();
    bool ok = false;
    int v = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = int(t.mid(2).toUInt(&ok, 16));
    else if (t.startsWith(u'$'))
        v = int(t.mid(1).toUInt(&ok, 16));
    else
        v = t.toInt(&ok, 10);
    if (ok)
        *aValue = v;
    return ok;
}

} // namespace

// KeyIndex holds positions in Lines, so it has to be rebuilt after an insertion or removal shifts
// them.
void TMyIniFile::TSection::Reindex()
{
    KeyIndex.clear();
    // Backwards, so the first line of a key wins when the file repeats it.
    for (int i = Lines.size() - 1; i >= 0; --i) {
        if (!Lines.at(i).Key.isEmpty())
            KeyIndex.insert(Lines.at(i).Key.toUpper(), i);
    }
}

TMyIniFile::TMyIniFile(const QString &aFileName)
    : FFileName(aFileName)
{
    QStringList lines;
    if (QFileInfo::exists(aFileName)) {
        // A failed read leaves an empty document and sets FUnreadable for UpdateFile; a missing
        // file is simply empty, without the flag.
        if (!ReadTextFile(aFileName, lines, &FEncoding)) {
            FUnreadable = true;
            FEncoding = TTextEncoding::teAnsi;
            lines.clear();
        }
    }
    Parse(lines);
}

void TMyIniFile::Parse(const QStringList &aLines)
{
    TSection *current = nullptr;
    for (const QString &raw : aLines) {
        const QString t = raw.trimmed();
        QString name;
        if (IsSectionLine(t, &name)) {
            FSections.append(TSection{name, raw, {}, {}});
            // Appending may move the sections in memory, so the pointer is taken afresh after each
            // append.
            current = &FSections.last();
            continue;
        }
        if (!current) {
            FPreamble.append(raw);
            continue;
        }
        TLine line{raw, QString(), QString()};
        const qsizetype eq = t.indexOf(u'=');
        // Only the first "=" splits: "a=b=c" has key "a" and value "b=c". Comments, lines without
        // "=" and lines starting with "=" keep an empty Key and survive through Raw alone.
        if (eq > 0 && !t.startsWith(u';') && !t.startsWith(u'#')) {
            line.Key = t.left(eq).trimmed();
            line.Value = t.mid(eq + 1).trimmed();
        }
        current->Lines.append(line);
    }
    for (TSection &s : FSections)
        s.Reindex();
    ReindexSections();
}

// Goes backwards so the first of several sections with one name is the one found; the later ones
// are still saved but lookups do not reach them.
void TMyIniFile::ReindexSections()
{
    FSectionIndex.clear();
    for (int i = FSections.size() - 1; i >= 0; --i)
        FSectionIndex.insert(Upper(FSections.at(i).Name), i);
}

const TMyIniFile::TSection *TMyIniFile::FindSection(const QString &aSection) const
{
    const auto it = FSectionIndex.constFind(Upper(aSection));
    return it == FSectionIndex.constEnd() ? nullptr : &FSections.at(it.value());
}

TMyIniFile::TSection *TMyIniFile::FindSection(const QString &aSection)
{
    const auto it = FSectionIndex.constFind(Upper(aSection));
    return it == FSectionIndex.constEnd() ? nullptr : &FSections[it.value()];
}

const TMyIniFile::TLine *TMyIniFile::FindLine(const QString &aSection, const QString &aKey) const
{
    const TSection *s = FindSection(aSection);
    if (!s)
        return nullptr;
    const auto it = s->KeyIndex.constFind(Upper(aKey));
    return it == s->KeyIndex.constEnd() ? nullptr : &s->Lines.at(it.value());
}

// A key that is present with nothing after "=" returns empty text, not aDefault.
QString TMyIniFile::ReadString(const QString &aSection, const QString &aKey, const QString &aDefault) const
{
    const TLine *line = FindLine(aSection, aKey);
    return line ? line->Value : aDefault;
}

void TMyIniFile::WriteString(const QString &aSection, const QString &aKey, const QString &aValue)
{
    // Trimmed as Parse would trim it, so the value in memory equals the one read back after a
    // save.
    const QString key = OneLine(aKey).trimmed();
    const QString value = OneLine(aValue).trimmed();
    // A line "=value" would be read back without a key, so nothing is written.
    if (key.isEmpty())
        return;
    TSection *s = FindSection(aSection);
    if (!s) {
        const QString name = OneLine(aSection).trimmed();
        FSections.append(TSection{name, u'[' + name + u']', {}, {}});
        ReindexSections();
        s = &FSections.last();
    }
    const auto it = s->KeyIndex.constFind(key.toUpper());
    if (it != s->KeyIndex.constEnd()) {
        TLine &line = s->Lines[it.value()];
        // An unchanged value keeps the line's original spacing and does not mark the file as
        // modified.
        if (line.Value == value)
            return;
        line.Value = value;
        // Only a changed line is rewritten: "Key = 1" set to 2 becomes "Key=2", with the key's
        // spelling from the file.
        line.Raw = line.Key + u'=' + value;
    } else {
        // After the section's last non-blank line, so blank lines that separate it from the
        // next section stay at its end.
        int at = int(s->Lines.size());
        while (at > 0 && s->Lines.at(at - 1).Raw.trimmed().isEmpty())
            --at;
        // With the lines a=1, b=2 and a blank, at drops from 3 to 2 and the new key goes between
        // b=2 and the blank.
        s->Lines.insert(at, TLine{key + u'=' + value, key, value});
        s->Reindex();
    }
    FModified = true;
}

int TMyIniFile::ReadInteger(const QString &aSection, const QString &aKey, int aDefault) const
{
    const TLine *line = FindLine(aSection, aKey);
    int value = aDefault;
    if (line)
        ParseInteger(line->Value, &value);
    return value;
}

void TMyIniFile::WriteInteger(const QString &aSection, const QString &aKey, int aValue)
{
    WriteString(aSection, aKey, QString::number(aValue));
}

// Any non-zero integer is true. Text such as "true" does not parse as an integer and gives
// aDefault.
bool TMyIniFile::ReadBool(const QString &aSection, const QString &aKey, bool aDefault) const
{
    return ReadInteger(aSection, aKey, aDefault ? 1 : 0) != 0;
}

void TMyIniFile::WriteBool(const QString &aSection, const QString &aKey, bool aValue)
{
    WriteString(aSection, aKey, aValue ? QStringLiteral("1") : QStringLiteral("0"));
}

double TMyIniFile::ReadFloat(const QString &aSection, const QString &aKey, double aDefault) const
{
    const TLine *line = FindLine(aSection, aKey);
    if (!line)
        return aDefault;
    QString t = line->Value.trimmed();
    // A decimal comma is accepted, so "1,5" reads as 1.5, but "1.234,5" becomes "1.234.5", fails
    // to convert and gives aDefault.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : aDefault;
}

void TMyIniFile::WriteFloat(const QString &aSection, const QString &aKey, double aValue)
{
    // The shortest text that reads back as the same double, so 0.1 is stored as "0.1".
    WriteString(aSection, aKey, QString::number(aValue, 'g', QLocale::FloatingPointShortest));
}

bool TMyIniFile::SectionExists(const QString &aSection) const
{
    return FindSection(aSection) != nullptr;
}

bool TMyIniFile::ValueExists(const QString &aSection, const QString &aKey) const
{
    return FindLine(aSection, aKey) != nullptr;
}

QStringList TMyIniFile::ReadSections() const
{
    QStringList names;
    for (int i = 0; i < FSections.size(); ++i) {
        // The index points at the first section of a name, so a repeated one fails this test and
        // each name is listed once.
        if (FSectionIndex.value(Upper(FSections.at(i).Name), -1) == i)
            names.append(FSections.at(i).Name);
    }
    return names;
}

QStringList TMyIniFile::ReadSection(const QString &aSection) const
{
    QStringList keys;
    if (const TSection *s = FindSection(aSection)) {
        for (int i = 0; i < s->Lines.size(); ++i) {
            const TLine &line = s->Lines.at(i);
            // Likewise lists a repeated key once, at the line whose value ReadString returns.
            if (!line.Key.isEmpty() && s->KeyIndex.value(line.Key.toUpper()) == i)
                keys.append(line.Key);
        }
    }
    return keys;
}

QStringList TMyIniFile::ReadSectionValues(const QString &aSection) const
{
    QStringList values;
    if (const TSection *s = FindSection(aSection)) {
        for (int i = 0; i < s->Lines.size(); ++i) {
            const TLine &line = s->Lines.at(i);
            if (!line.Key.isEmpty() && s->KeyIndex.value(line.Key.toUpper()) == i)
                values.append(line.Key + u'=' + line.Value);
        }
    }
    return values;
}

void TMyIniFile::EraseSection(const QString &aSection)
{
    const QString name = Upper(aSection);
    const qsizetype before = FSections.size();
    // Removes repeated sections of this name too; otherwise the next one would come into view once
    // the first was gone.
    FSections.removeIf([&](const TSection &s) { return Upper(s.Name) == name; });
    if (FSections.size() != before) {
        ReindexSections();
        FModified = true;
    }
}

void TMyIniFile::DeleteKey(const QString &aSection, const QString &aKey)
{
    TSection *s = FindSection(aSection);
    if (!s)
        return;
    const QString key = Upper(aKey);
    const qsizetype before = s->Lines.size();
    // Repeated lines of the key go as well, but only in the first section of that name.
    s->Lines.removeIf([&](const TLine &l) { return !l.Key.isEmpty() && l.Key.toUpper() == key; });
    if (s->Lines.size() != before) {
        s->Reindex();
        FModified = true;
    }
}

// Uses the stored raw text, so untouched lines come out exactly as they were read.
QStringList TMyIniFile::Lines() const
{
    QStringList lines = FPreamble;
    for (const TSection &s : FSections) {
        lines.append(s.Header);
        for (const TLine &l : s.Lines)
            lines.append(l.Raw);
    }
    return lines;
}

bool TMyIniFile::UpdateFile(QString *aError)
{
    // Copied to FEncoding only after the save succeeds; a failed save leaves the encoding and both
    // flags as they were, so the call can be repeated.
    TTextEncoding used = FEncoding;
    if (!SaveFileAtomic(FFileName, EncodeTextLines(Lines(), FEncoding, &used), aError))
        return false;
    FEncoding = used;
    // A file that could not be read is replaced by a readable one.
    if (FUnreadable) {
        QFile::setPermissions(FFileName, QFile::permissions(FFileName) | QFile::ReadOwner | QFile::WriteOwner);
        FUnreadable = false;
    }
    FModified = false;
    return true;
}
