// Exchange of marks: readers of Audacity labels, SubRip and WebVTT. Each keeps what it can read
// and says, line by line, what it skipped and why.
#include "uMarkExchange.h"

#include <memory>

#include <QRegularExpression>
#include <QStringDecoder>

#include "common/uTextFile.h"

namespace {

constexpr qint64 kMaxMs = INT32_MAX;

// Collects the problems of one reading.
class TProblems
{
public:
    TProblems(QStringList &aLines, int *aSkipped) : FLines(aLines), FSkipped(aSkipped) {}
    // A skipped thing at line aLine (1-based).
    void Skip(int aLine, const QString &aWhy)
    {
        FLines.append(QStringLiteral("linha %1: %2").arg(aLine).arg(aWhy));
        if (FSkipped)
            ++*FSkipped;
    }

private:
    QStringList &FLines;
    int *FSkipped;
};


// The lines of an input, decoded one at a time as a parser asks for them (SplitTextLines's
// lines: CR LF, LF and CR each end a line, a final line end starts none), so that a parser that
// stops early has decoded no more than it read. Asked in order: at(i) and has(i) for i no smaller
// than any index asked before, less one.
class TLazyLines
{
public:
    // Over decoded text.
    explicit TLazyLines(const QString &aText) : FText(&aText) {}
    // Over bytes, each line decoded as UTF-8 (aUtf8) or as Windows-1252.
    TLazyLines(const QByteArray &aBytes, bool aUtf8) : FBytes(&aBytes), FUtf8(aUtf8) {}

    bool has(qsizetype aIndex) { return Reach(aIndex); }
    bool isEmpty() { return !Reach(0); }
    QString at(qsizetype aIndex)
    {
        Reach(aIndex);
        return aIndex == FIndex ? FLine : FPrevious;
    }

private:
    bool Reach(qsizetype aIndex)
    {
        while (FIndex < aIndex) {
            if (!Next())
                return false;
        }
        return FIndex >= aIndex && FIndex >= 0;
    }
    bool Next()
    {
        const qsizetype size = FText ? FText->size() : FBytes->size();
        if (FPos >= size)
            return false;
        qsizetype end = FPos;
        if (FText) {
            const QChar *d = FText->constData();
            while (end < size && d[end] != u'\r' && d[end] != u'\n')
                ++end;
        } else {
            const char *d = FBytes->constData();
            while (end < size && d[end] != '\r' && d[end] != '\n')
                ++end;
        }
        FPrevious = FLine;
        if (FText)
            FLine = FText->mid(FPos, end - FPos);
        else if (FUtf8)
            FLine = QString::fromUtf8(FBytes->constData() + FPos, end - FPos);
        else
            FLine = DecodeTextBytes(QByteArray::fromRawData(FBytes->constData() + FPos, end - FPos));
        const bool crlf = end + 1 < size
            && (FText ? (FText->at(end) == u'\r' && FText->at(end + 1) == u'\n')
                      : (FBytes->at(end) == '\r' && FBytes->at(end + 1) == '\n'));
        FPos = end + (crlf ? 2 : 1);
        ++FIndex;
        return true;
    }

    const QString *FText = nullptr;
    const QByteArray *FBytes = nullptr;
    bool FUtf8 = false;
    qsizetype FPos = 0;
    qsizetype FIndex = -1;
    QString FLine, FPrevious;
};

// Stops a parser at the entry past aLimit (0: no limit).
struct TEntryLimit
{
    int Limit = 0;
    bool *Over = nullptr;
    bool Reached(const QList<TExchangeEntry> &aEntries) const
    {
        if (Limit <= 0 || aEntries.size() <= Limit)
            return false;
        if (Over)
            *Over = true;
        return true;
    }
};

// Shortened copy of a line for messages.
QString Quote(const QString &aLine)
{
    QString l = aLine.trimmed();
    if (l.size() > 60)
        l = l.left(57) + QLatin1String("...");
    return u'"' + l + u'"';
}

QString ReversedWhy(qint64 aStart, qint64 aEnd)
{
    return QStringLiteral("o fim (%1) vem antes do início (%2); entrada ignorada")
        .arg(ExchangeClockText(qint32(aEnd), u'.'), ExchangeClockText(qint32(aStart), u'.'));
}

// Seconds as Audacity writes them ("12.345678"; a decimal comma is taken too) to milliseconds,
// rounded half up from the exact decimal text. False for anything else or past the range.
bool ParseSeconds(const QString &aText, qint64 &aMs)
{
    static const QRegularExpression re(QStringLiteral("^\\+?(\\d{1,10})(?:[.,](\\d*))?$"));
    const QRegularExpressionMatch m = re.match(aText.trimmed());
    if (!m.hasMatch())
        return false;
    const QString frac = m.captured(2);
    qint64 ms = m.captured(1).toLongLong() * 1000;
    ms += frac.left(3).leftJustified(3, u'0').toLongLong();
    if (frac.size() > 3 && frac.at(3) >= u'5')
        ++ms;
    aMs = ms;
    return true;
}

TExchangeEntry MakeEntry(int aLine, qint64 aStart, qint64 aEnd, bool aPoint, const QStringList &aLines)
{
    TExchangeEntry e;
    e.Line = aLine;
    e.IsNote = aPoint;
    e.Start = qint32(aStart);
    e.End = aPoint ? qint32(std::min(aStart + kPointNoteWindowMs, kMaxMs)) : qint32(aEnd);
    if (!aLines.isEmpty()) {
        e.Name = aLines.first().trimmed();
        e.Text = aLines.mid(1);
    }
    return e;
}

// Checks a cue's range and adds it: a cue no longer than the note window is a point note.
void AddCue(QList<TExchangeEntry> &aEntries, TProblems &aProblems, int aLine, qint64 aStart, qint64 aEnd,
            const QStringList &aLines)
{
    if (aStart > kMaxMs || aEnd > kMaxMs) {
        aProblems.Skip(aLine, QStringLiteral("tempo fora do alcance (mais de %1); entrada ignorada")
                                  .arg(ExchangeClockText(INT32_MAX, u'.')));
        return;
    }
    if (aEnd < aStart) {
        aProblems.Skip(aLine, ReversedWhy(aStart, aEnd));
        return;
    }
    aEntries.append(MakeEntry(aLine, aStart, aEnd, aEnd - aStart <= kPointNoteWindowMs, aLines));
}

// --- SubRip --------------------------------------------------------------------------------

// "hh:mm:ss,mmm --> hh:mm:ss,mmm", as FFmpeg reads it: hours of any length, minutes and seconds
// of one or two digits below 60, "," or "." before one to three digits of milliseconds; what
// follows the end (position coordinates) is ignored.
bool ParseSrtTiming(const QString &aLine, qint64 &aStart, qint64 &aEnd)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,6}):(\\d{1,2}):(\\d{1,2})[,.](\\d{1,3})\\s*-->\\s*"
        "(\\d{1,6}):(\\d{1,2}):(\\d{1,2})[,.](\\d{1,3})(?:\\s.*)?$"));
    const QRegularExpressionMatch m = re.match(aLine);
    if (!m.hasMatch())
        return false;
    auto at = [&](int aBase, qint64 &aMs) {
        const qint64 h = m.captured(aBase).toLongLong();
        const qint64 mi = m.captured(aBase + 1).toLongLong();
        const qint64 s = m.captured(aBase + 2).toLongLong();
        if (mi > 59 || s > 59)
            return false;
        aMs = ((h * 60 + mi) * 60 + s) * 1000 + m.captured(aBase + 3).toLongLong();
        return true;
    };
    return at(1, aStart) && at(5, aEnd);
}

bool IsIndexLine(const QString &aLine)
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\d+\\s*$"));
    return re.match(aLine).hasMatch();
}

// SubRip formatting: <b>, <i>, <u>, <s>, <font ...> and ASS overrides such as {\an8}. One pass
// over the line: the next ">" and "}" are looked up at most once each, so a line of unclosed
// tags takes linear time.
QString StripSrtTags(const QString &aLine)
{
    const qsizetype n = aLine.size();
    QString out;
    out.reserve(n);
    qsizetype nextGt = -2, nextBrace = -2; // -2: not looked up yet; -1: none left in the line
    auto next = [&](qsizetype &aCache, QChar aChar, qsizetype aFrom) {
        if (aCache != -1 && aCache < aFrom)
            aCache = aLine.indexOf(aChar, aFrom);
        return aCache;
    };
    auto lower = [&](qsizetype aAt) { return aAt < n ? aLine.at(aAt).toLower() : QChar(); };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = aLine.at(i);
        if (c == u'<') {
            qsizetype j = i + 1;
            if (j < n && aLine.at(j) == u'/')
                ++j;
            const QChar t = lower(j);
            if ((t == u'b' || t == u'i' || t == u'u' || t == u's') && j + 1 < n && aLine.at(j + 1) == u'>') {
                i = j + 2;
                continue;
            }
            if (t == u'f' && lower(j + 1) == u'o' && lower(j + 2) == u'n' && lower(j + 3) == u't') {
                const qsizetype k = j + 4;
                if (k < n && aLine.at(k) == u'>') {
                    i = k + 1;
                    continue;
                }
                if (k < n && aLine.at(k).isSpace()) {
                    const qsizetype close = next(nextGt, u'>', k);
                    if (close >= 0) {
                        i = close + 1;
                        continue;
                    }
                }
            }
        } else if (c == u'{' && i + 1 < n && aLine.at(i + 1) == u'\\') {
            const qsizetype close = next(nextBrace, u'}', i + 2);
            if (close >= 0) {
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// --- WebVTT --------------------------------------------------------------------------------

// One timestamp at aPos of aLine as the WebVTT parser reads it: "mm:ss.ttt" or "h+:mm:ss.ttt",
// minutes and seconds below 60, exactly three digits of milliseconds.
bool ParseVttTimestamp(const QString &aLine, qsizetype &aPos, qint64 &aMs)
{
    auto digits = [&](qint64 &aValue) {
        const qsizetype start = aPos;
        aValue = 0;
        while (aPos < aLine.size() && aLine.at(aPos) >= u'0' && aLine.at(aPos) <= u'9') {
            if (aPos - start < 12)
                aValue = aValue * 10 + (aLine.at(aPos).unicode() - u'0');
            ++aPos;
        }
        return aPos - start;
    };
    auto expect = [&](QChar aChar) {
        if (aPos >= aLine.size() || aLine.at(aPos) != aChar)
            return false;
        ++aPos;
        return true;
    };
    qint64 v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    const qsizetype n1 = digits(v1);
    if (n1 == 0 || n1 > 10)
        return false;
    const bool hours = n1 != 2 || v1 > 59;
    if (!expect(u':') || digits(v2) != 2)
        return false;
    if (hours || (aPos < aLine.size() && aLine.at(aPos) == u':')) {
        if (!expect(u':') || digits(v3) != 2)
            return false;
    } else {
        v3 = v2;
        v2 = v1;
        v1 = 0;
    }
    if (!expect(u'.') || digits(v4) != 3)
        return false;
    if (v2 > 59 || v3 > 59)
        return false;
    aMs = ((v1 * 60 + v2) * 60 + v3) * 1000 + v4;
    return true;
}

bool ParseVttTiming(const QString &aLine, qint64 &aStart, qint64 &aEnd)
{
    qsizetype pos = 0;
    auto blanks = [&] {
        while (pos < aLine.size() && (aLine.at(pos) == u' ' || aLine.at(pos) == u'\t'))
            ++pos;
    };
    blanks();
    if (!ParseVttTimestamp(aLine, pos, aStart))
        return false;
    blanks();
    if (aLine.mid(pos, 3) != QLatin1String("-->"))
        return false;
    pos += 3;
    blanks();
    if (!ParseVttTimestamp(aLine, pos, aEnd))
        return false;
    // Cue settings may follow after a blank.
    return pos == aLine.size() || aLine.at(pos) == u' ' || aLine.at(pos) == u'\t';
}

// Cue text to plain text: tags (<b>, <c.x>, <v Name>, <00:01.000>, ...) dropped, character
// references decoded.
QString VttPlainText(const QString &aLine)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QString(QChar(0x00A0))},
        {QStringLiteral("lrm"), QString(QChar(0x200E))}, {QStringLiteral("rlm"), QString(QChar(0x200F))},
    };
    QString out;
    qsizetype i = 0;
    while (i < aLine.size()) {
        const QChar c = aLine.at(i);
        if (c == u'<') {
            const qsizetype close = aLine.indexOf(u'>', i);
            if (close < 0)
                break; // an open tag runs to the end of the line
            i = close + 1;
            continue;
        }
        if (c == u'&') {
            // A reference is short: look for its ";" among the next 10 characters only, so that
            // a line of "&" without ";" takes linear time.
            const qsizetype found = QStringView(aLine).mid(i, 11).indexOf(u';');
            const qsizetype semi = found < 0 ? -1 : i + found;
            if (semi > i + 1 && semi - i <= 10) {
                const QString ref = aLine.mid(i + 1, semi - i - 1);
                QString decoded;
                if (ref.startsWith(u'#')) {
                    bool ok = false;
                    const uint code = ref.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                        ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
                    if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                        const char32_t cp = code;
                        decoded = QString::fromUcs4(&cp, 1);
                    }
                } else {
                    decoded = named.value(ref);
                }
                if (!decoded.isEmpty()) {
                    out += decoded;
                    i = semi + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

bool StartsBlock(const QString &aLine, QLatin1String aWord)
{
    return aLine.startsWith(aWord)
        && (aLine.size() == aWord.size() || aLine.at(aWord.size()) == u' ' || aLine.at(aWord.size()) == u'\t');
}

} // namespace

namespace {

// Whether the bytes are valid UTF-8, as a stateless decoder of the whole text would find, checked
// a piece at a time (pieces end after a line feed, which no UTF-8 sequence holds).
bool IsUtf8Text(const QByteArray &aData)
{
    constexpr qsizetype kPiece = 1 << 16;
    for (qsizetype at = 0; at < aData.size();) {
        qsizetype end = std::min(aData.size(), at + kPiece);
        if (end < aData.size()) {
            const qsizetype lf = aData.indexOf('\n', end);
            end = lf < 0 ? aData.size() : lf + 1;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString piece = utf8(QByteArrayView(aData).sliced(at, end - at));
        if (utf8.hasError())
            return false;
        at = end;
    }
    return true;
}

} // namespace

QString DecodeExchangeText(const QByteArray &aData, QString *aNote)
{
    if (aData.startsWith("\xEF\xBB\xBF") || aData.startsWith("\xFF\xFE") || aData.startsWith("\xFE\xFF"))
        return DecodeTextBytes(aData);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(aData);
    if (!utf8.hasError())
        return text;
    if (aNote)
        *aNote = QStringLiteral("o texto não é UTF-8 válido: lido como Windows-1252");
    return DecodeTextBytes(aData);
}

namespace {

QList<TExchangeEntry> ReadAudacityLabels(TLazyLines &lines, QStringList &aProblems, int *aSkipped,
                                         const TEntryLimit &aLimit)
{
    TProblems problems(aProblems, aSkipped);
    QList<TExchangeEntry> entries;
    for (qsizetype i = 0; lines.has(i) && !aLimit.Reached(entries); ++i) {
        const QString line = lines.at(i);
        const int lineNo = int(i + 1);
        if (line.trimmed().isEmpty())
            continue;
        // "\<TAB>low<TAB>high": the frequency range of the label above; not kept.
        if (line.startsWith(u'\\'))
            continue;
        const QStringList fields = line.split(u'\t');
        qint64 start = 0, end = 0;
        QString label;
        if (!ParseSeconds(fields.at(0), start)) {
            problems.Skip(lineNo, QStringLiteral("início ilegível em %1 (esperado: início, fim e texto "
                                                 "separados por tabulação); rótulo ignorado").arg(Quote(line)));
            continue;
        }
        if (fields.size() >= 3) {
            if (!ParseSeconds(fields.at(1), end)) {
                problems.Skip(lineNo, QStringLiteral("fim ilegível em %1; rótulo ignorado").arg(Quote(line)));
                continue;
            }
            label = fields.mid(2).join(u' ');
        } else if (fields.size() == 2) {
            // "start<TAB>text": a point label of older files.
            if (ParseSeconds(fields.at(1), end)) {
                label.clear();
            } else {
                end = start;
                label = fields.at(1);
            }
        } else {
            problems.Skip(lineNo, QStringLiteral("falta o fim e o texto em %1; rótulo ignorado").arg(Quote(line)));
            continue;
        }
        if (start > kMaxMs || end > kMaxMs) {
            problems.Skip(lineNo, QStringLiteral("tempo fora do alcance; rótulo ignorado"));
            continue;
        }
        if (end < start) {
            problems.Skip(lineNo, ReversedWhy(start, end));
            continue;
        }
        entries.append(MakeEntry(lineNo, start, end, start == end, QStringList{label}));
    }
    return entries;
}

QList<TExchangeEntry> ReadSubRip(TLazyLines &lines, QStringList &aProblems, int *aSkipped, const TEntryLimit &aLimit)
{
    TProblems problems(aProblems, aSkipped);
    QList<TExchangeEntry> entries;

    enum { sIdle, sText, sSkip } state = sIdle;
    int cueLine = 0;
    qint64 start = 0, end = 0;
    QStringList text;
    bool indexSeen = false;    // a cue number stands just before, in sIdle
    bool strayReported = false; // stray text of this block already reported

    auto finish = [&] {
        if (state == sText) {
            QStringList plain;
            for (const QString &l : std::as_const(text))
                plain.append(StripSrtTags(l));
            AddCue(entries, problems, cueLine, start, end, plain);
        }
        text.clear();
        state = sIdle;
        indexSeen = false;
        strayReported = false;
    };

    for (qsizetype i = 0; lines.has(i) && !aLimit.Reached(entries); ++i) {
        const QString line = lines.at(i);
        const int lineNo = int(i + 1);
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        if (line.contains(QLatin1String("-->"))) {
            qint64 s = 0, e = 0;
            if (ParseSrtTiming(line, s, e)) {
                // A cue that follows without a blank line: its number went into the text above.
                if (state == sText && !text.isEmpty() && IsIndexLine(text.last()))
                    text.removeLast();
                finish();
                state = sText;
                cueLine = lineNo;
                start = s;
                end = e;
                continue;
            }
            // Outside a cue, or right after a cue number (a cue that follows without a blank
            // line), this is a cue whose timings cannot be read; elsewhere it is text.
            const bool afterNumber = state == sText && !text.isEmpty() && IsIndexLine(text.last());
            if (state != sText || afterNumber) {
                if (afterNumber) {
                    text.removeLast();
                    finish();
                }
                problems.Skip(lineNo, QStringLiteral("tempos ilegíveis em %1; legenda ignorada").arg(Quote(line)));
                state = sSkip;
                continue;
            }
        }
        switch (state) {
        case sText:
            text.append(line);
            break;
        case sSkip:
            break;
        case sIdle:
            if (!indexSeen && IsIndexLine(line)) {
                indexSeen = true;
            } else if (!strayReported) {
                problems.Skip(lineNo, QStringLiteral("texto fora de uma legenda, sem tempos: %1; ignorado").arg(Quote(line)));
                strayReported = true;
            }
            break;
        }
    }
    if (!aLimit.Reached(entries))
        finish();
    aLimit.Reached(entries);
    return entries;
}

QList<TExchangeEntry> ReadWebVTT(TLazyLines &lines, QStringList &aProblems, int *aSkipped, const TEntryLimit &aLimit)
{
    TProblems problems(aProblems, aSkipped);
    QList<TExchangeEntry> entries;
    if (lines.isEmpty())
        return entries;
    const QString first = lines.at(0);
    if (!(first == QLatin1String("WEBVTT") || first.startsWith(QLatin1String("WEBVTT "))
          || first.startsWith(QLatin1String("WEBVTT\t")))) {
        problems.Skip(1, QStringLiteral("falta a assinatura \"WEBVTT\": o arquivo não é WebVTT; nada lido"));
        return entries;
    }
    qsizetype i = 1;
    // The header runs to the first blank line (a timing line there starts the first cue).
    while (lines.has(i) && !lines.at(i).isEmpty() && !lines.at(i).contains(QLatin1String("-->")))
        ++i;
    auto skipBlock = [&] {
        while (lines.has(i) && !lines.at(i).isEmpty())
            ++i;
    };

    while (lines.has(i) && !aLimit.Reached(entries)) {
        if (lines.at(i).isEmpty()) {
            ++i;
            continue;
        }
        const QString head = lines.at(i);
        const int headNo = int(i + 1);
        if (!head.contains(QLatin1String("-->"))) {
            if (StartsBlock(head, QLatin1String("NOTE")) || StartsBlock(head, QLatin1String("STYLE"))
                || StartsBlock(head, QLatin1String("REGION"))) {
                skipBlock();
                continue;
            }
            // A cue identifier; its timing must follow on the next line.
            ++i;
            if (!lines.has(i) || !lines.at(i).contains(QLatin1String("-->"))) {
                problems.Skip(headNo, QStringLiteral("bloco sem tempos: %1; ignorado").arg(Quote(head)));
                skipBlock();
                continue;
            }
        }
        const QString timing = lines.at(i);
        const int timingNo = int(i + 1);
        ++i;
        qint64 start = 0, end = 0;
        if (!ParseVttTiming(timing, start, end)) {
            problems.Skip(timingNo, QStringLiteral("tempos ilegíveis em %1; legenda ignorada").arg(Quote(timing)));
            skipBlock();
            continue;
        }
        QStringList payload;
        while (lines.has(i) && !lines.at(i).isEmpty() && !lines.at(i).contains(QLatin1String("-->"))) {
            payload.append(VttPlainText(lines.at(i)));
            ++i;
        }
        AddCue(entries, problems, timingNo, start, end, payload);
    }
    aLimit.Reached(entries);
    return entries;
}

} // namespace

QList<TExchangeEntry> ParseAudacityLabels(const QString &aText, QStringList &aProblems, int *aSkipped)
{
    TLazyLines lines(aText);
    return ReadAudacityLabels(lines, aProblems, aSkipped, {});
}

QList<TExchangeEntry> ParseSubRip(const QString &aText, QStringList &aProblems, int *aSkipped)
{
    TLazyLines lines(aText);
    return ReadSubRip(lines, aProblems, aSkipped, {});
}

QList<TExchangeEntry> ParseWebVTT(const QString &aText, QStringList &aProblems, int *aSkipped)
{
    TLazyLines lines(aText);
    return ReadWebVTT(lines, aProblems, aSkipped, {});
}

QList<TExchangeEntry> ParseExchange(TExchangeFormat aFormat, const QByteArray &aData, QStringList &aProblems,
                                    int *aSkipped, int aLimit, bool *aOverLimit)
{
    if (aOverLimit)
        *aOverLimit = false;
    // Text with a byte-order mark is decoded whole; otherwise line by line, as UTF-8 when all of
    // it is, else as Windows-1252.
    QString text;
    std::unique_ptr<TLazyLines> lines;
    if (aData.startsWith("\xEF\xBB\xBF") || aData.startsWith("\xFF\xFE") || aData.startsWith("\xFE\xFF")) {
        text = DecodeTextBytes(aData);
        lines = std::make_unique<TLazyLines>(text);
    } else {
        const bool utf8 = IsUtf8Text(aData);
        if (!utf8)
            aProblems.append(QStringLiteral("o texto não é UTF-8 válido: lido como Windows-1252"));
        lines = std::make_unique<TLazyLines>(aData, utf8);
    }
    const TEntryLimit limit{aLimit, aOverLimit};
    switch (aFormat) {
    case efAudacity: return ReadAudacityLabels(*lines, aProblems, aSkipped, limit);
    case efSubRip: return ReadSubRip(*lines, aProblems, aSkipped, limit);
    case efWebVTT: return ReadWebVTT(*lines, aProblems, aSkipped, limit);
    default: break;
    }
    aProblems.append(QStringLiteral("o formato %1 não é importado").arg(ExchangeFormatWord(aFormat)));
    if (aSkipped)
        ++*aSkipped;
    return {};
}
