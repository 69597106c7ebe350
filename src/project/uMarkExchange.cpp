// Exchange of marks: formats, time texts, the entries a project exports and the writers.
#include "uMarkExchange.h"

#include <algorithm>

#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QXmlStreamWriter>

#include "uMarks.h"

namespace {

// Turns a project's marks and point notes into exchange files, and maps formats to their words and
// file suffixes. ExportMarks drives the path: CollectExportEntries flattens marks and notes into a
// list of TExchangeEntry with usable ranges, then WriteExchange picks the writer that returns the
// finished bytes. The writers take only entries, a media path and a title, so they do not touch
// the project. The time functions are shared by the writers and by the project check, and treat
// negative times as 0.
struct TFormatName
{
    TExchangeFormat Format;
    const char *Word;
};

// The first word of each format is its own; the others are accepted when read.
const TFormatName kFormatWords[] = {
    {efWebVTT, "webvtt"},     {efSubRip, "srt"},      {efAudacity, "audacity"},
    {efFFMetadata, "ffmetadata"}, {efCSV, "csv"},     {efEDL, "edl"},
    {efXSPF, "xspf"},         {efWebVTT, "vtt"},      {efSubRip, "subrip"},
    {efAudacity, "labels"},   {efAudacity, "txt"},    {efFFMetadata, "ffmeta"},
};

// Widens to 64 bits, so the callers can add and divide without overflowing.
qint64 NonNegative(qint32 aMs)
{
    return aMs < 0 ? 0 : aMs;
}

// "hh:mm:ss" of a count of seconds (0 or more); hours grow past 99.
QString HoursMinutesSeconds(qint64 aSeconds)
{
    char text[32];
    char *p = text + sizeof text;
    auto two = [&p](qint64 aValue) {
        *--p = char('0' + aValue % 10);
        *--p = char('0' + aValue / 10 % 10);
    };
    two(aSeconds % 60);
    *--p = ':';
    two(aSeconds / 60 % 60);
    *--p = ':';
    qint64 hours = aSeconds / 3600;
    do {
        *--p = char('0' + hours % 10);
        hours /= 10;
    } while (hours > 0);
    if (aSeconds / 3600 < 10)
        *--p = '0';
    return QString::fromLatin1(p, text + sizeof text - p);
}

// The entry of a mark. A range no format can hold is adjusted (a negative start becomes 0, an
// end before the start becomes the start) and each adjustment goes to aWarnings.
TExchangeEntry EntryOfMark(const TMark &aMark, QStringList *aWarnings)
{
    TExchangeEntry e;
    e.Track = aMark.iTrack();
    e.Name = aMark.iNome();
    e.Start = qint32(NonNegative(aMark.iPointIni()));
    e.End = std::max(e.Start, aMark.iPointFim());
    e.Text = aMark.iText();
    e.Repeat = aMark.iRepetir();
    if (aWarnings && e.Repeat == 0)
        aWarnings->append(QStringLiteral("a marca \"%1\" repete até parar: as listas de execução a tocam uma vez")
                              .arg(e.Name));
    if (aWarnings && (e.Start != aMark.iPointIni() || e.End != aMark.iPointFim()))
        aWarnings->append(QStringLiteral("a marca \"%1\" (%2 ms a %3 ms) foi exportada como %4 ms a %5 ms")
                              .arg(e.Name).arg(aMark.iPointIni()).arg(aMark.iPointFim()).arg(e.Start).arg(e.End));
    return e;
}

// Track is left at its default because a note has none. Only a moved start is warned about;
// filling in the window is the normal case for a note.
TExchangeEntry EntryOfNote(const TPointNote &aNote, QStringList *aWarnings)
{
    TExchangeEntry e;
    e.IsNote = true;
    e.Name = aNote.iName();
    e.Start = qint32(NonNegative(aNote.iPointIni()));
    // A note is a point; its window is the workspace's (start + 5 ms) unless the file says more.
    e.End = aNote.iPointFim() > e.Start ? aNote.iPointFim()
                                        : qint32(std::min<qint64>(qint64(e.Start) + kPointNoteWindowMs, INT32_MAX));
    e.Text = aNote.iText();
    if (aWarnings && e.Start != aNote.iPointIni())
        aWarnings->append(QStringLiteral("a nota \"%1\" (%2 ms) foi exportada em %3 ms")
                              .arg(e.Name).arg(aNote.iPointIni()).arg(e.Start));
    return e;
}

// Cue formats list their cues by start time; ties keep the given order.
QList<TExchangeEntry> ByStart(QList<TExchangeEntry> aEntries)
{
    std::stable_sort(aEntries.begin(), aEntries.end(),
                     [](const TExchangeEntry &a, const TExchangeEntry &b) { return a.Start < b.Start; });
    return aEntries;
}

// Lines of a text that can stand inside a cue: a blank line would end the cue, so blank lines
// are left out.
QStringList CueLines(const QStringList &aText)
{
    QStringList out;
    for (const QString &line : aText) {
        QString l = line;
        l.remove(u'\r');
        for (const QString &part : l.split(u'\n'))
            if (!part.trimmed().isEmpty())
                out.append(part);
    }
    return out;
}

// One line for formats that hold a single line of text per entry.
QString OneLine(const QString &aText)
{
    QString out = aText;
    for (QChar &c : out)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return out;
}

// Text as WebVTT cue text: "&", "<" and ">" as character references, which also keeps "-->"
// out of every payload line.
QString VttEscape(const QString &aText)
{
    QString out;
    out.reserve(aText.size());
    // One pass over the source characters, so the "&" of a reference already written is not
    // escaped a second time.
    for (const QChar c : aText) {
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

// aVoices: each cue's first line names its owner as the cue's voice.
QByteArray WriteWebVTT(const QList<TExchangeEntry> &aEntries, bool aVoices = false)
{
    QString out = QStringLiteral("WEBVTT\n");
    for (const TExchangeEntry &e : ByStart(aEntries)) {
        // A cue must end after it starts.
        const qint32 end = e.End > e.Start ? e.End : e.Start + 1;
        out += u'\n' + ExchangeClockText(e.Start, u'.') + QLatin1String(" --> ")
            + ExchangeClockText(end, u'.') + u'\n';
        const QString name = OneLine(e.Name);
        if (aVoices)
            out += QLatin1String("<v ") + VttEscape(OneLine(e.Owner)) + u'>' + VttEscape(name) + u'\n';
        else if (!name.trimmed().isEmpty())
            out += VttEscape(name) + u'\n';
        for (const QString &line : CueLines(e.Text))
            out += VttEscape(line) + u'\n';
    }
    return out.toUtf8();
}

// A line of SubRip cue text: SubRip has no escapes and its readers take any line holding "-->"
// for a timing line, so "-->" is written as "->".
QString SrtText(const QString &aLine)
{
    QString out = aLine;
    // Repeats because one replacement can form a new arrow: "--->" first becomes "-->" and only
    // the second round gives "->". Each round shortens the text, so the loop ends.
    while (out.contains(QLatin1String("-->")))
        out.replace(QLatin1String("-->"), QLatin1String("->"));
    return out;
}

QByteArray WriteSubRip(const QList<TExchangeEntry> &aEntries)
{
    QString out;
    int number = 0;
    for (const TExchangeEntry &e : ByStart(aEntries)) {
        // The separating blank line goes before each cue but the first, so the file does not begin
        // with one. Numbers start at 1 and follow the sorted order, not the order of the project.
        if (number > 0)
            out += QLatin1String("\r\n");
        out += QString::number(++number) + QLatin1String("\r\n") + ExchangeClockText(e.Start, u',')
            + QLatin1String(" --> ") + ExchangeClockText(e.End, u',') + QLatin1String("\r\n");
        const QString name = OneLine(e.Name);
        if (!name.trimmed().isEmpty())
            out += SrtText(name) + QLatin1String("\r\n");
        for (const QString &line : CueLines(e.Text))
            out += SrtText(line) + QLatin1String("\r\n");
    }
    return out.toUtf8();
}

// One label per line with tabs between start, end and name, in the given order. OneLine keeps tabs
// and line breaks out of the name, where they would shift the columns or start a false label. The
// text of an entry is not written.
QByteArray WriteAudacity(const QList<TExchangeEntry> &aEntries)
{
    QString out;
    for (const TExchangeEntry &e : aEntries) {
        // A point note is a point label: it starts and ends at the same place.
        const qint32 end = e.IsNote ? e.Start : e.End;
        out += ExchangeSecondsText(e.Start, 6) + u'\t' + ExchangeSecondsText(end, 6) + u'\t'
            + OneLine(e.Name) + u'\n';
    }
    return out.toUtf8();
}

// FFmpeg metadata escapes "=", ";", "#", "\" and line breaks with a backslash.
QString FFMetaEscape(const QString &aText)
{
    // "a=b;c" becomes "a\=b\;c". A carriage return is dropped, so a Windows line break leaves a
    // single escaped one.
    QString out;
    for (const QChar c : aText) {
        if (c == u'\r')
            continue;
        if (c == u'=' || c == u';' || c == u'#' || c == u'\\' || c == u'\n')
            out += u'\\';
        out += c;
    }
    return out;
}

// With a time base of 1/1000 the millisecond values are written unchanged. Only the name is
// carried over, as the chapter title; the entry's text has no place here.
QByteArray WriteFFMetadata(const QList<TExchangeEntry> &aEntries)
{
    QString out = QStringLiteral(";FFMETADATA1\n");
    for (const TExchangeEntry &e : ByStart(aEntries)) {
        out += QLatin1String("\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=") + QString::number(e.Start)
            + QLatin1String("\nEND=") + QString::number(e.End) + QLatin1String("\ntitle=")
            + FFMetaEscape(e.Name) + u'\n';
    }
    return out.toUtf8();
}

// One CSV field (RFC 4180): quoted when it holds a comma, a quote, a line break or blanks at
// its ends; quotes doubled.
QString CsvField(const QString &aText)
{
    // The test for an empty text comes before front and back, which must not be called on an empty
    // string.
    const bool quote = aText.contains(u',') || aText.contains(u'"') || aText.contains(u'\n')
        || aText.contains(u'\r') || (!aText.isEmpty() && (aText.front().isSpace() || aText.back().isSpace()));
    if (!quote)
        return aText;
    QString out = aText;
    // Quotes are doubled before the outer pair is added, otherwise the outer pair would be doubled
    // too. The text a"b is written as "a""b".
    out.replace(u'"', QLatin1String("\"\""));
    return u'"' + out + u'"';
}

// aOwners: a first column "Dono" holds each entry's owner.
QByteArray WriteCsv(const QList<TExchangeEntry> &aEntries, bool aOwners = false)
{
    QString out = QStringLiteral("Track,Nome,PointIni,PointFim,TimeIni,TimeFim,Duration,Texto\r\n");
    if (aOwners)
        out.prepend(QStringLiteral("Dono,"));
    for (const TExchangeEntry &e : aEntries) {
        if (aOwners)
            out += CsvField(e.Owner) + u',';
        const QStringList fields = {
            e.IsNote ? QString() : QString::number(e.Track),
            CsvField(e.Name),
            QString::number(e.Start),
            QString::number(e.End),
            ExchangeTimeText(e.Start),
            ExchangeTimeText(e.End),
            ExchangeDurationText(e.Start, e.End),
            CsvField(e.Text.join(u'\n')),
        };
        out += fields.join(u',') + QLatin1String("\r\n");
    }
    return out.toUtf8();
}

// Play lists hold excerpts: notes and empty ranges play nothing and are left out.
bool Playable(const TExchangeEntry &aEntry)
{
    return !aEntry.IsNote && aEntry.End > aEntry.Start;
}

// How many entries a play list writes for an entry: its count, once for "until stopped".
int PlayListTimes(const TExchangeEntry &aEntry)
{
    return qMax(1, aEntry.Repeat);
}

// An mpv EDL value: "%n%" + text takes exactly n bytes, whatever they hold (commas, ...).
QByteArray EdlValue(const QByteArray &aUtf8)
{
    return '%' + QByteArray::number(aUtf8.size()) + '%' + aUtf8;
}

// An empty path stays empty; made absolute, it would turn into a path based on the working
// directory.
QString AbsoluteMedia(const QString &aMediaFile)
{
    return aMediaFile.isEmpty() ? QString() : QFileInfo(aMediaFile).absoluteFilePath();
}

QByteArray WriteEdl(const QList<TExchangeEntry> &aEntries, const QString &aMediaFile)
{
    const QByteArray path = EdlValue(AbsoluteMedia(aMediaFile).toUtf8());
    QByteArray out = "# mpv EDL v0\n";
    for (const TExchangeEntry &e : aEntries) {
        if (!Playable(e))
            continue;
        const QByteArray line = path + ',' + ExchangeSecondsText(e.Start, 3).toLatin1() + ','
                              + ExchangeSecondsText(e.End - e.Start, 3).toLatin1() + ",title="
                              + EdlValue(e.Name.toUtf8()) + '\n';
        for (int turn = 0; turn < PlayListTimes(e); ++turn)
            out += line;
    }
    return out;
}

QByteArray WriteXspf(const QList<TExchangeEntry> &aEntries, const QString &aMediaFile, const QString &aTitle)
{
    static const QString kVlcApp = QStringLiteral("http://www.videolan.org/vlc/playlist/0");
    static const QString kVlcNs = QStringLiteral("http://www.videolan.org/vlc/playlist/ns/0/");
    const QString media = AbsoluteMedia(aMediaFile);
    const QString location = media.isEmpty() ? QString() : QString::fromLatin1(QUrl::fromLocalFile(media).toEncoded());

    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("playlist"));
    xml.writeDefaultNamespace(QStringLiteral("http://xspf.org/ns/0/"));
    xml.writeNamespace(kVlcNs, QStringLiteral("vlc"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    if (!aTitle.isEmpty())
        xml.writeTextElement(QStringLiteral("title"), aTitle);
    xml.writeStartElement(QStringLiteral("trackList"));
    int id = 0;
    for (const TExchangeEntry &e : aEntries) {
        if (!Playable(e))
            continue;
        for (int turn = 0; turn < PlayListTimes(e); ++turn) {
            xml.writeStartElement(QStringLiteral("track"));
            if (!location.isEmpty())
                xml.writeTextElement(QStringLiteral("location"), location);
            xml.writeTextElement(QStringLiteral("title"), e.Name);
            const QString text = e.Text.join(u'\n');
            if (!text.trimmed().isEmpty())
                xml.writeTextElement(QStringLiteral("annotation"), text);
            xml.writeTextElement(QStringLiteral("duration"), QString::number(e.End - e.Start));
            xml.writeStartElement(QStringLiteral("extension"));
            xml.writeAttribute(QStringLiteral("application"), kVlcApp);
            xml.writeTextElement(kVlcNs, QStringLiteral("id"), QString::number(id++));
            xml.writeTextElement(kVlcNs, QStringLiteral("option"),
                                 QStringLiteral("start-time=") + ExchangeSecondsText(e.Start, 3));
            xml.writeTextElement(kVlcNs, QStringLiteral("option"),
                                 QStringLiteral("stop-time=") + ExchangeSecondsText(e.End, 3));
            xml.writeEndElement(); // extension
            xml.writeEndElement(); // track
        }
    }
    xml.writeEndElement(); // trackList
    xml.writeEndElement(); // playlist
    xml.writeEndDocument();
    return out;
}

// The last entity of aName (letter case ignored) that is not deleted, as the project's lookups
// take the last match.
const TMarkGroup *FindGroup(const TMarkProject &aProject, const QString &aName)
{
    for (int i = aProject.iCountGroups() - 1; i >= 0; --i) {
        const TMarkGroup *g = aProject.MarkGroupAt(i);
        if (!g->isDeleted() && g->iName().compare(aName, Qt::CaseInsensitive) == 0)
            return g;
    }
    return nullptr;
}

} // namespace

QString ExchangeFormatWord(TExchangeFormat aFormat)
{
    // The first match wins, so the order of the table matters: efWebVTT gives "webvtt", not the
    // later "vtt".
    for (const TFormatName &f : kFormatWords)
        if (f.Format == aFormat)
            return QString::fromLatin1(f.Word);
    return QStringLiteral("None");
}

// Accepts every word of the table in any letter case. "None" is not among them and so comes back
// as efNone, matching what the function above returns for it.
TExchangeFormat ExchangeFormatFromWord(const QString &aWord)
{
    for (const TFormatName &f : kFormatWords)
        if (aWord.compare(QLatin1String(f.Word), Qt::CaseInsensitive) == 0)
            return f.Format;
    return efNone;
}

TExchangeFormat ExchangeFormatFromFileName(const QString &aFileName)
{
    // Only the part after the last dot counts: "talk.v2.SRT" is taken as SubRip.
    const QString suffix = QFileInfo(aFileName).suffix().toLower();
    if (suffix == QLatin1String("vtt") || suffix == QLatin1String("webvtt"))
        return efWebVTT;
    if (suffix == QLatin1String("srt"))
        return efSubRip;
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("labels"))
        return efAudacity;
    if (suffix == QLatin1String("ffmeta") || suffix == QLatin1String("ffmetadata"))
        return efFFMetadata;
    if (suffix == QLatin1String("csv"))
        return efCSV;
    if (suffix == QLatin1String("edl"))
        return efEDL;
    if (suffix == QLatin1String("xspf"))
        return efXSPF;
    return efNone;
}

bool ExchangeFormatImports(TExchangeFormat aFormat)
{
    return aFormat == efWebVTT || aFormat == efSubRip || aFormat == efAudacity;
}

QString ExchangeTimeText(qint32 aMs)
{
    return HoursMinutesSeconds(NonNegative(aMs) / 1000);
}

QString ExchangeDurationText(qint32 aStartMs, qint32 aEndMs)
{
    // Each end is cut to whole seconds before subtracting, so the duration agrees with the two
    // times shown beside it. From 1900 to 2100 ms the times read 00:00:01 and 00:00:02 and the
    // duration 00:00:01, although only 200 ms passed.
    const qint64 seconds = NonNegative(aEndMs) / 1000 - NonNegative(aStartMs) / 1000;
    return HoursMinutesSeconds(seconds < 0 ? 0 : seconds);
}

QString ExchangeClockText(qint32 aMs, QChar aSep)
{
    const qint64 ms = NonNegative(aMs);
    // The rest is padded to three digits, as 5 ms must read ".005" and not ".5".
    return HoursMinutesSeconds(ms / 1000) + aSep + QString::number(ms % 1000).rightJustified(3, u'0');
}

QString ExchangeSecondsText(qint32 aMs, int aDecimals)
{
    const qint64 ms = NonNegative(aMs);
    // The base always has three decimals and more are added as zeros, so 1500 ms gives "1.500" for
    // 3 and "1.500000" for 6. Asking for fewer than three still gives three.
    QString out = QString::number(ms / 1000) + u'.' + QString::number(ms % 1000).rightJustified(3, u'0');
    for (int i = 3; i < aDecimals; ++i)
        out += u'0';
    return out;
}

bool CollectExportEntries(const TMarkProject &aProject, const TExportOptions &aOptions,
                          QList<TExchangeEntry> &aEntries, QStringList *aWarnings, QString *aError)
{
    aEntries.clear();
    if (aOptions.Group.isEmpty()) {
        for (int i = 0; i < aProject.iCountMarks(); ++i) {
            const TMark *m = aProject.MarkAt(i);
            if (!m->isDeleted())
                aEntries.append(EntryOfMark(*m, aWarnings));
        }
    } else {
        const TMarkGroup *group = FindGroup(aProject, aOptions.Group);
        if (!group) {
            if (aError)
                *aError = QStringLiteral("grupo não encontrado: %1").arg(aOptions.Group);
            return false;
        }
        // The last mark of each name that is not deleted.
        QHash<QString, const TMark *> byName;
        for (int i = 0; i < aProject.iCountMarks(); ++i) {
            const TMark *m = aProject.MarkAt(i);
            if (!m->isDeleted())
                byName.insert(m->iNome().toCaseFolded(), m);
        }
        for (const QString &member : group->iMarks()) {
            const TMark *m = byName.value(member.toCaseFolded());
            if (m)
                aEntries.append(EntryOfMark(*m, aWarnings));
            else if (aWarnings)
                aWarnings->append(QStringLiteral("o grupo \"%1\" lista \"%2\", que não é uma marca do projeto")
                                      .arg(group->iName(), member));
        }
        // A repeated group: its marks again for each further turn (play lists only).
        if (group->iRepetir() == 0 && aWarnings)
            aWarnings->append(QStringLiteral("o grupo \"%1\" repete até parar: as listas de execução o tocam uma vez")
                                  .arg(group->iName()));
        const QList<TExchangeEntry> once = aEntries;
        for (int turn = 1; turn < group->iRepetir(); ++turn)
            for (TExchangeEntry e : once) {
                e.GroupTurn = true;
                aEntries.append(e);
            }
    }
    if (aOptions.Notes) {
        for (int i = 0; i < aProject.iCountNotes(); ++i) {
            const TPointNote *n = aProject.PointNoteAt(i);
            if (!n->isDeleted())
                aEntries.append(EntryOfNote(*n, aWarnings));
        }
    }
    return true;
}

QString ProjectMediaFile(const TMarkProject &aProject)
{
    return MarkFileMediaFile(aProject.MarkFileName(), aProject.iMediaFileExt());
}

QString MarkFileMediaFile(const QString &aMarkFile, const QString &aExtension)
{
    const QFileInfo info(aMarkFile);
    QString base = info.fileName();
    base = base.left(base.indexOf(u'.') < 0 ? base.size() : base.indexOf(u'.'));
    base = base.left(base.indexOf(u'@') < 0 ? base.size() : base.indexOf(u'@'));
    QString file = info.absolutePath() + u'/' + base.trimmed();
    if (!aExtension.isEmpty())
        file += u'.' + aExtension;
    return file;
}

QByteArray WriteExchange(TExchangeFormat aFormat, const QList<TExchangeEntry> &aEntries,
                         const QString &aMediaFile, const QString &aTitle)
{
    if (aFormat != efEDL && aFormat != efXSPF) {
        // Repeats are for play lists: the other formats describe each excerpt once.
        QList<TExchangeEntry> once;
        for (const TExchangeEntry &e : aEntries)
            if (!e.GroupTurn)
                once.append(e);
        if (once.size() != aEntries.size())
            return WriteExchange(aFormat, once, aMediaFile, aTitle);
    }
    switch (aFormat) {
    case efWebVTT: return WriteWebVTT(aEntries);
    case efSubRip: return WriteSubRip(aEntries);
    case efAudacity: return WriteAudacity(aEntries);
    case efFFMetadata: return WriteFFMetadata(aEntries);
    case efCSV: return WriteCsv(aEntries);
    case efEDL: return WriteEdl(aEntries, aMediaFile);
    case efXSPF: return WriteXspf(aEntries, aMediaFile, aTitle);
    case efNone: break;
    }
    return QByteArray();
}

bool ExchangeFormatHoldsOwners(TExchangeFormat aFormat)
{
    return aFormat == efWebVTT || aFormat == efCSV;
}

bool WriteLayersExchange(TExchangeFormat aFormat, const QList<TExchangeEntry> &aEntries, QByteArray &aOut)
{
    aOut.clear();
    if (!ExchangeFormatHoldsOwners(aFormat))
        return false;
    // Each excerpt once, as the other formats but play lists write it.
    QList<TExchangeEntry> once;
    once.reserve(aEntries.size());
    for (const TExchangeEntry &e : aEntries)
        if (!e.GroupTurn)
            once.append(e);
    aOut = aFormat == efWebVTT ? WriteWebVTT(once, true) : WriteCsv(once, true);
    return true;
}

bool ExportMarks(const TMarkProject &aProject, TExchangeFormat aFormat, const TExportOptions &aOptions,
                 QByteArray &aOut, QStringList *aWarnings, QString *aError)
{
    // Cleared first, so a failed export does not leave the bytes of an earlier one behind.
    aOut.clear();
    if (aFormat == efNone) {
        if (aError)
            *aError = QStringLiteral("formato desconhecido");
        return false;
    }
    QList<TExchangeEntry> entries;
    if (!CollectExportEntries(aProject, aOptions, entries, aWarnings, aError))
        return false;
    const QString media = aOptions.MediaFile.isEmpty() ? ProjectMediaFile(aProject) : aOptions.MediaFile;
    // The group's name is the title when one was chosen, otherwise the media file's name without
    // its last suffix: "a.b.mp4" gives "a.b". Only the XSPF writer uses it.
    QString title = aOptions.Group;
    if (title.isEmpty())
        title = QFileInfo(media).completeBaseName();
    // An empty list of entries is not an error; the writers then return what they put around the
    // entries, such as a header line, or nothing.
    aOut = WriteExchange(aFormat, entries, media, title);
    return true;
}
