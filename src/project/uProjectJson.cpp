// The JSON of "project show": from a project through QJsonDocument, or streamed from a scan of
// the mark file with the same bytes (QJsonDocument::Indented: four blanks a level, keys sorted,
// strings as UTF-8 with ", \, and control characters escaped, a lone surrogate as \uXXXX).
#include "uProjectJson.h"

#include <array>
#include <cstring>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/uTextFile.h"
#include "uMarkFileScan.h"
#include "uMarks.h"

namespace {

QJsonArray Lines(const QStringList &aLines)
{
    return QJsonArray::fromStringList(aLines);
}

QJsonObject MarkJson(const TMark &aMark)
{
    return QJsonObject{
        {QStringLiteral("track"), aMark.iTrack()},
        {QStringLiteral("name"), aMark.iNome()},
        {QStringLiteral("start"), aMark.iPointIni()},
        {QStringLiteral("end"), aMark.iPointFim()},
        {QStringLiteral("timeStart"), aMark.iTimeIni()},
        {QStringLiteral("timeEnd"), aMark.iTimeFim()},
        {QStringLiteral("duration"), aMark.iDuration()},
        {QStringLiteral("text"), Lines(aMark.iText())},
        {QStringLiteral("deleted"), aMark.isDeleted()},
    };
}

QJsonObject GroupJson(const TMarkGroup &aGroup)
{
    return QJsonObject{
        {QStringLiteral("name"), aGroup.iName()},
        {QStringLiteral("default"), aGroup.iDefault()},
        {QStringLiteral("marks"), Lines(aGroup.iMarks())},
    };
}

QJsonObject LinkJson(const TPointNoteLink &aLink)
{
    return QJsonObject{
        {QStringLiteral("name"), aLink.iNomeExibicao()},
        {QStringLiteral("target"), aLink.iLink()},
        {QStringLiteral("type"), aLink.GetTypeStr()},
        {QStringLiteral("markName"), aLink.iMarkName()},
        {QStringLiteral("autoOpen"), aLink.iAutoOpen()},
    };
}

QJsonObject NoteJson(const TPointNote &aNote)
{
    QJsonArray links;
    for (int i = 0; i < aNote.iLinkCount(); ++i)
        links.append(LinkJson(*aNote.LinkAt(i)));
    return QJsonObject{
        {QStringLiteral("name"), aNote.iName()},
        {QStringLiteral("start"), aNote.iPointIni()},
        {QStringLiteral("end"), aNote.iPointFim()},
        {QStringLiteral("timeStart"), aNote.iTimeIni()},
        {QStringLiteral("timeEnd"), aNote.iTimeFim()},
        {QStringLiteral("text"), Lines(aNote.iText())},
        {QStringLiteral("links"), links},
    };
}

} // namespace

QByteArray ProjectShowJson(const TMarkProject &aProject)
{
    QJsonArray marks, groups, notes;
    for (int i = 0; i < aProject.iCountMarks(); ++i)
        marks.append(MarkJson(*aProject.MarkAt(i)));
    for (int i = 0; i < aProject.iCountGroups(); ++i)
        groups.append(GroupJson(*aProject.MarkGroupAt(i)));
    for (int i = 0; i < aProject.iCountNotes(); ++i)
        notes.append(NoteJson(*aProject.PointNoteAt(i)));
    const QJsonObject root{
        {QStringLiteral("markFile"), aProject.GetMarkFileName()},
        {QStringLiteral("section"), aProject.Section()},
        {QStringLiteral("media"), QJsonObject{
             {QStringLiteral("name"), aProject.iMediaFileName()},
             {QStringLiteral("extension"), aProject.iMediaFileExt()},
             {QStringLiteral("folder"), aProject.iMediaFilePath()},
         }},
        {QStringLiteral("description"), Lines(aProject.iText())},
        {QStringLiteral("marks"), marks},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("notes"), notes},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// ---------------------------------------------------------------------------------------------
// Streamed

namespace {

// UTF-8 of each Windows-1252 byte as a JSON string holds it.
struct TAnsiJson
{
    std::array<std::array<char, 8>, 256> Bytes{};
    std::array<quint8, 256> Length{};
    TAnsiJson()
    {
        const char16_t *units = AnsiUnits();
        for (int b = 0; b < 256; ++b) {
            const QByteArray utf8 = units ? QString(QChar(units[b])).toUtf8() : QByteArray(1, '?');
            Length[size_t(b)] = quint8(utf8.size());
            std::memcpy(Bytes[size_t(b)].data(), utf8.constData(), size_t(utf8.size()));
        }
    }
};

const TAnsiJson &AnsiJson()
{
    static const TAnsiJson table;
    return table;
}

class TJsonOut
{
public:
    TJsonOut(const TMarkFileScan &aScan, const std::function<bool(const char *, qsizetype)> &aWrite)
        : FScan(aScan), FWrite(aWrite)
    {
        FBuffer.reserve(kFlushAt + 4096);
    }

    bool Ok() const { return FOk; }
    bool Finish()
    {
        Flush();
        return FOk;
    }

    void Raw(const char *aText) { Raw(aText, qsizetype(std::strlen(aText))); }
    void Raw(const char *aText, qsizetype aSize)
    {
        FBuffer.append(aText, aSize);
        if (FBuffer.size() >= kFlushAt)
            Flush();
    }
    void Indent(int aLevel)
    {
        for (int i = 0; i < aLevel; ++i)
            FBuffer.append("    ", 4);
    }
    // "key": at aLevel.
    void Key(int aLevel, const char *aKey)
    {
        Indent(aLevel);
        FBuffer.append('"');
        FBuffer.append(aKey);
        FBuffer.append("\": ", 3);
    }
    void Int(qint64 aValue) { Raw(QByteArray::number(aValue)); }
    void Raw(const QByteArray &aText) { Raw(aText.constData(), aText.size()); }
    void Bool(bool aValue) { Raw(aValue ? "true" : "false"); }

    void String(const QString &aText)
    {
        FBuffer.append('"');
        static const char kHex[] = "0123456789abcdef";
        const char16_t *p = reinterpret_cast<const char16_t *>(aText.utf16());
        const char16_t *end = p + aText.size();
        while (p < end) {
            const char16_t u = *p++;
            if (u < 0x80) {
                Ascii(char(u));
            } else if (u < 0x800) {
                FBuffer.append(char(0xC0 | (u >> 6)));
                FBuffer.append(char(0x80 | (u & 0x3F)));
            } else if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
                const char32_t c = QChar::surrogateToUcs4(u, *p++);
                FBuffer.append(char(0xF0 | (c >> 18)));
                FBuffer.append(char(0x80 | ((c >> 12) & 0x3F)));
                FBuffer.append(char(0x80 | ((c >> 6) & 0x3F)));
                FBuffer.append(char(0x80 | (c & 0x3F)));
            } else if (QChar::isSurrogate(u)) {
                const char esc[] = {'\\', 'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                                    kHex[u & 15]};
                FBuffer.append(esc, 6);
            } else {
                FBuffer.append(char(0xE0 | (u >> 12)));
                FBuffer.append(char(0x80 | ((u >> 6) & 0x3F)));
                FBuffer.append(char(0x80 | (u & 0x3F)));
            }
        }
        FBuffer.append('"');
        if (FBuffer.size() >= kFlushAt)
            Flush();
    }
    void String(const char *aBegin, const char *aEnd)
    {
        if (FScan.Utf8()) {
            String(QString::fromUtf8(aBegin, aEnd - aBegin));
            return;
        }
        const TAnsiJson &table = AnsiJson();
        FBuffer.append('"');
        for (const char *p = aBegin; p < aEnd; ++p) {
            const uchar c = uchar(*p);
            if (c < 0x80)
                Ascii(char(c));
            else
                FBuffer.append(table.Bytes[c].data(), table.Length[c]);
        }
        FBuffer.append('"');
        if (FBuffer.size() >= kFlushAt)
            Flush();
    }
    void Text(const TScanText &aText)
    {
        if (aText.Literal != TScanText::slRaw)
            String(FScan.Decode(aText));
        else
            String(FScan.Data() + aText.Begin, FScan.Data() + aText.End);
    }
    // An array of strings, its opening bracket after a key at aLevel.
    void Lines(int aLevel, const TScanLines &aLines)
    {
        FBuffer.append("[\n", 2);
        qint32 left = aLines.Count;
        FScan.ForEachLine(aLines, [&](const char *aBegin, const char *aEnd) {
            Indent(aLevel + 1);
            String(aBegin, aEnd);
            FBuffer.append(--left > 0 ? ",\n" : "\n");
        });
        Indent(aLevel);
        FBuffer.append(']');
    }

private:
    void Ascii(char aChar)
    {
        static const char kHex[] = "0123456789abcdef";
        const uchar c = uchar(aChar);
        if (c >= 0x20 && c != '"' && c != '\\') {
            FBuffer.append(aChar);
            return;
        }
        FBuffer.append('\\');
        switch (c) {
        case '"': FBuffer.append('"'); break;
        case '\\': FBuffer.append('\\'); break;
        case 0x08: FBuffer.append('b'); break;
        case 0x0C: FBuffer.append('f'); break;
        case 0x0A: FBuffer.append('n'); break;
        case 0x0D: FBuffer.append('r'); break;
        case 0x09: FBuffer.append('t'); break;
        default: {
            const char esc[] = {'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            FBuffer.append(esc, 5);
        }
        }
    }
    void Flush()
    {
        if (FOk && !FBuffer.isEmpty())
            FOk = FWrite(FBuffer.constData(), FBuffer.size());
        FBuffer.resize(0);
    }

    static constexpr qsizetype kFlushAt = 1 << 16;
    const TMarkFileScan &FScan;
    const std::function<bool(const char *, qsizetype)> &FWrite;
    QByteArray FBuffer;
    bool FOk = true;
};

} // namespace

bool WriteProjectShowJson(const QString &aMarkFile, const TMarkFileScan &aScan,
                          const std::function<bool(const char *aData, qsizetype aSize)> &aWrite)
{
    TJsonOut out(aScan, aWrite);
    // An array of objects: aItem(i) writes the members of object i at aLevel + 2.
    auto array = [&](int aLevel, qsizetype aCount, const auto &aItem) {
        if (aCount == 0) {
            out.Raw("[\n");
            out.Indent(aLevel);
            out.Raw("]");
            return;
        }
        out.Raw("[\n");
        for (qsizetype i = 0; i < aCount && out.Ok(); ++i) {
            out.Indent(aLevel + 1);
            out.Raw("{\n");
            aItem(i);
            out.Indent(aLevel + 1);
            out.Raw(i + 1 < aCount ? "},\n" : "}\n");
        }
        out.Indent(aLevel);
        out.Raw("]");
    };
    out.Raw("{\n");
    out.Key(1, "description");
    out.Lines(1, aScan.Description);
    out.Raw(",\n");

    out.Key(1, "groups");
    const auto &groups = aScan.Groups();
    array(1, qsizetype(groups.size()), [&](qsizetype i) {
        const TScanGroup &g = groups[size_t(i)];
        out.Key(3, "default");
        out.Bool(g.Default);
        out.Raw(",\n");
        out.Key(3, "marks");
        out.Lines(3, g.Members);
        out.Raw(",\n");
        out.Key(3, "name");
        out.Text(g.Name);
        out.Raw("\n");
    });
    out.Raw(",\n");

    out.Key(1, "markFile");
    out.String(aMarkFile.mid(aMarkFile.lastIndexOf(u'/') + 1));
    out.Raw(",\n");

    out.Key(1, "marks");
    const auto &marks = aScan.Marks();
    array(1, qsizetype(marks.size()), [&](qsizetype i) {
        const TScanMark &m = marks[size_t(i)];
        out.Key(3, "deleted");
        out.Raw("false,\n");
        out.Key(3, "duration");
        out.Text(m.Duration);
        out.Raw(",\n");
        out.Key(3, "end");
        out.Int(m.PointFim);
        out.Raw(",\n");
        out.Key(3, "name");
        out.Text(m.Name);
        out.Raw(",\n");
        out.Key(3, "start");
        out.Int(m.PointIni);
        out.Raw(",\n");
        out.Key(3, "text");
        out.Lines(3, m.Text);
        out.Raw(",\n");
        out.Key(3, "timeEnd");
        out.Text(m.TimeFim);
        out.Raw(",\n");
        out.Key(3, "timeStart");
        out.Text(m.TimeIni);
        out.Raw(",\n");
        out.Key(3, "track");
        out.Int(m.Track);
        out.Raw("\n");
    });
    out.Raw(",\n");

    out.Key(1, "media");
    out.Raw("{\n");
    out.Key(2, "extension");
    out.Text(aScan.MediaFileExt);
    out.Raw(",\n");
    out.Key(2, "folder");
    out.Text(aScan.MediaFilePath);
    out.Raw(",\n");
    out.Key(2, "name");
    out.Text(aScan.MediaFileName);
    out.Raw("\n");
    out.Indent(1);
    out.Raw("},\n");

    out.Key(1, "notes");
    const auto &notes = aScan.Notes();
    const auto &links = aScan.Links();
    array(1, qsizetype(notes.size()), [&](qsizetype i) {
        const TScanNote &n = notes[size_t(i)];
        out.Key(3, "end");
        out.Int(n.PointFim);
        out.Raw(",\n");
        out.Key(3, "links");
        array(3, n.LinkCount, [&](qsizetype k) {
            const TScanLink &l = links[size_t(n.FirstLink + k)];
            out.Key(5, "autoOpen");
            out.Bool(l.AutoOpen);
            out.Raw(",\n");
            out.Key(5, "markName");
            out.Text(l.MarkName);
            out.Raw(",\n");
            out.Key(5, "name");
            out.Text(l.Name);
            out.Raw(",\n");
            out.Key(5, "target");
            out.Text(l.Target);
            out.Raw(",\n");
            out.Key(5, "type");
            TPointNoteLinkType type = pnltNone;
            PointNoteLinkTypeFromWord(aScan.Decode(l.Tipo), type);
            out.String(PointNoteLinkTypeWord(type));
            out.Raw("\n");
        });
        out.Raw(",\n");
        out.Key(3, "name");
        out.Text(n.Name);
        out.Raw(",\n");
        out.Key(3, "start");
        out.Int(n.PointIni);
        out.Raw(",\n");
        out.Key(3, "text");
        out.Lines(3, n.Text);
        out.Raw(",\n");
        out.Key(3, "timeEnd");
        out.Text(n.TimeFim);
        out.Raw(",\n");
        out.Key(3, "timeStart");
        out.Text(n.TimeIni);
        out.Raw("\n");
    });
    out.Raw(",\n");

    out.Key(1, "section");
    out.String(TMarkProject::ProjectSectionFor(aMarkFile));
    out.Raw("\n}\n");
    return out.Finish();
}
