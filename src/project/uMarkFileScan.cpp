// The read-only pass over a mark file's lines (see uMarkFileScan.h). It follows the store
// reader's rules line by line (what a line is, which opening text wins, what a marker's name is,
// where a key or a multi-line value goes) and MFread's rules for what a block means.
#include "uMarkFileScan.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"
#include "uMarkSearch.h"
#include "uMarks.h"

namespace {

// The folded form of each Windows-1252 byte, as FoldSearchText folds its character.
struct TAnsiFold
{
    std::array<std::array<char, 8>, 256> Bytes{};
    std::array<quint8, 256> Length{};
    std::array<bool, 256> Blank{};
    bool Ok = false;
    TAnsiFold()
    {
        const char16_t *units = AnsiUnits();
        if (!units)
            return;
        for (int b = 0; b < 256; ++b) {
            const QChar c(units[b]);
            Blank[size_t(b)] = c != u'\n' && c.isSpace();
            const QByteArray folded = FoldSearchText(QString(c));
            if (folded.size() > 8)
                return;
            Length[size_t(b)] = quint8(folded.size());
            std::memcpy(Bytes[size_t(b)].data(), folded.constData(), size_t(folded.size()));
        }
        Ok = true;
    }
};

const TAnsiFold &AnsiFold()
{
    static const TAnsiFold table;
    return table;
}

enum TLineKind { lkPoint, lkKey, lkComment, lkMult, lkHeader, lkSection, lkPlain };

template <size_t N>
bool StartsWith(const char *aAt, const char *aEnd, const char (&aText)[N])
{
    return size_t(aEnd - aAt) >= N - 1 && std::memcmp(aAt, aText, N - 1) == 0;
}

// The first aByte in [aBegin, aEnd), or aEnd. Sixteen bytes at a time while the buffer, which
// ends at aLimit, has them (bytes past aEnd are read, not looked at).
inline const char *FindByte(const char *aBegin, const char *aEnd, char aByte, const char *aLimit)
{
    const char *p = aBegin;
#ifdef __SSE2__
    const __m128i bytes = _mm_set1_epi8(aByte);
    while (p < aEnd && aLimit - p >= 16) {
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), bytes)));
        const ptrdiff_t left = aEnd - p;
        if (left < 16)
            mask &= (1u << left) - 1;
        if (mask)
            return p + __builtin_ctz(mask);
        if (left <= 16)
            return aEnd;
        p += 16;
    }
#endif
    while (p < aEnd && *p != aByte)
        ++p;
    return p;
}

// As the store reader classifies a line: the first opening text it holds, in TLineKind order.
// aLimit: the end of the buffer.
TLineKind Classify(const char *aBegin, const char *aEnd, const char *aLimit, bool &aEndSection, bool &aEndHeader)
{
    int best = lkPlain;
    aEndSection = aEndHeader = false;
    // The places of '<' sixteen bytes at a time (most lines are shorter), each looked at.
    for (const char *chunk = aBegin; chunk < aEnd; chunk += 16) {
        const ptrdiff_t left = aEnd - chunk;
        unsigned marks = 0;
#ifdef __SSE2__
        if (aLimit - chunk >= 16) {
            marks = unsigned(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk)), _mm_set1_epi8('<'))));
            if (left < 16)
                marks &= (1u << left) - 1;
        } else
#endif
        {
            for (ptrdiff_t k = 0; k < std::min<ptrdiff_t>(left, 16); ++k)
                if (chunk[k] == '<')
                    marks |= 1u << k;
        }
        for (; marks; marks &= marks - 1) {
            const char *rest = chunk + __builtin_ctz(marks) + 1;
            if (rest >= aEnd)
                continue;
            switch (*rest) {
            case 'P':
                if (StartsWith(rest, aEnd, "Point"))
                    best = lkPoint;
                break;
            case '-':
                if (StartsWith(rest, aEnd, "--H ") || StartsWith(rest, aEnd, "--K "))
                    best = lkPoint;
                break;
            case 'K':
                if (best > lkKey && StartsWith(rest, aEnd, "Key"))
                    best = lkKey;
                break;
            case 'C':
                if (best > lkComment && StartsWith(rest, aEnd, "Comment"))
                    best = lkComment;
                break;
            case 'M':
                if (best > lkMult && StartsWith(rest, aEnd, "Mult"))
                    best = lkMult;
                break;
            case 'H':
                if (best > lkHeader && StartsWith(rest, aEnd, "Header"))
                    best = lkHeader;
                break;
            case 'S':
                if (best > lkSection && StartsWith(rest, aEnd, "Section"))
                    best = lkSection;
                break;
            case '/':
                if (StartsWith(rest, aEnd, "/Section"))
                    aEndSection = true;
                else if (StartsWith(rest, aEnd, "/Header"))
                    aEndHeader = true;
                break;
            default:
                break;
            }
            if (best == lkPoint)
                return lkPoint;
        }
    }
    return TLineKind(best);
}

// Whether the line holds the marker text aText (which opens with '<'); aLimit: the end of the
// buffer.
template <size_t N>
bool HoldsMarker(const char *aBegin, const char *aEnd, const char *aLimit, const char (&aText)[N])
{
    for (const char *p = FindByte(aBegin, aEnd, '<', aLimit); aEnd - p >= ptrdiff_t(N - 1);
         p = FindByte(p + 1, aEnd, '<', aLimit))
        if (std::memcmp(p, aText, N - 1) == 0)
            return true;
    return false;
}

bool Ascii(const char *aBegin, const char *aEnd)
{
    const char *p = aBegin;
#ifdef __SSE2__
    for (; aEnd - p >= 16; p += 16)
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p))))
            return false;
#endif
    for (; p < aEnd; ++p)
        if (uchar(*p) >= 0x80)
            return false;
    return true;
}

// Whether the bytes at aAt are aText (of a known length).
template <size_t N>
bool Is(const char *aAt, const char (&aText)[N])
{
    return std::memcmp(aAt, aText, N - 1) == 0;
}

// The names compared here are a few bytes long: compared in place.
bool SameBytes(const char *a, const char *b, size_t aCount)
{
    for (size_t i = 0; i < aCount; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool SameAsciiText(const char *aBegin, const char *aEnd, const char *aText)
{
    return size_t(aEnd - aBegin) == std::strlen(aText) && SameBytes(aBegin, aText, size_t(aEnd - aBegin));
}

// NameHash of an ASCII name, from its bytes.
size_t AsciiNameHash(const char *aBegin, const char *aEnd)
{
    size_t h = 0x9e3779b97f4a7c15ULL;
    for (const char *p = aBegin; p < aEnd; ++p) {
        const char32_t c = (*p >= 'A' && *p <= 'Z') ? char32_t(*p + 32) : char32_t(uchar(*p));
        h = (h ^ c) * 0x100000001b3ULL;
    }
    return h;
}

// Whether a value occurs twice in aValues: a table of twice their count, open addressing.
bool HasRepeat(const std::vector<quint64> &aValues)
{
    size_t size = 16;
    while (size < aValues.size() * 2)
        size *= 2;
    std::vector<quint64> table(size, 0);
    for (quint64 v : aValues) {
        v = v ? v : 1; // 0 marks a free place
        size_t at = size_t((v * 0xff51afd7ed558ccdULL) >> 32) & (size - 1);
        for (; table[at]; at = (at + 1) & (size - 1))
            if (table[at] == v)
                return true;
        table[at] = v;
    }
    return false;
}

// The names of the keys the layout reads.
enum TKeyName { knMediaFileName, knMediaFileExt, knMediaFilePath, knTrack, knPointIni, knPointFim, knTimeIni,
                knTimeFim, knDuration, knNome, knDefault, knLink, knMarkName, knTipo, knAutoOpen, knNone };
const char *const kKeyNames[] = {"MediaFileName", "MediaFileExt", "MediaFilePath", "Track", "PointIni", "PointFim",
                                 "TimeIni", "TimeFim", "Duration", "Nome", "Default", "Link", "MarkName", "Tipo",
                                 "AutoOpen"};
const size_t kKeyNameSizes[] = {13, 12, 13, 5, 8, 8, 7, 7, 8, 4, 7, 4, 8, 4, 8};

struct TLine
{
    const char *Begin;
    const char *End;
};

// Finds the line ends (CR or LF) of a buffer read from the start to the end: the places of those
// of 64 bytes are taken at once, as one bit each.
class TLineBreaks
{
public:
    TLineBreaks(const char *aBegin, const char *aEnd) : FBlock(aBegin), FEnd(aEnd) { Take(aBegin); }
    // The first line end at aAt or after it (aAt not before the last place asked), or the end.
    const char *Next(const char *aAt)
    {
        for (;;) {
            if (aAt - FBlock >= 64)
                Take(aAt);
            const quint64 mask = FMask & (~quint64(0) << (aAt - FBlock));
            if (mask)
                return FBlock + __builtin_ctzll(mask);
            if (FEnd - FBlock <= 64)
                return FEnd;
            aAt = FBlock + 64;
        }
    }

private:
    void Take(const char *aAt)
    {
        FBlock = aAt;
        FMask = 0;
        const char *p = aAt;
#ifdef __SSE2__
        if (FEnd - p >= 64) {
            const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
            for (int k = 0; k < 4; ++k) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
                FMask |= quint64(unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)))))
                    << (16 * k);
            }
            return;
        }
#endif
        const ptrdiff_t n = std::min<ptrdiff_t>(FEnd - p, 64);
        for (ptrdiff_t k = 0; k < n; ++k)
            if (p[k] == '\n' || p[k] == '\r')
                FMask |= quint64(1) << k;
    }

    const char *FBlock;
    const char *const FEnd;
    quint64 FMask = 0;
};

} // namespace

TMarkFileScan::TMarkFileScan(const QString &aMarkFile, const QByteArray &aBytes) : FBytes(aBytes)
{
    FOk = Scan(aMarkFile);
    if (!FOk) {
        FMarks.clear();
        FGroups.clear();
        FNotes.clear();
        FLinks.clear();
    }
}

QString TMarkFileScan::DecodeBytes(const char *aBegin, const char *aEnd) const
{
    if (FUtf8)
        return QString::fromUtf8(aBegin, aEnd - aBegin);
    const char16_t *units = AnsiUnits();
    QString out(aEnd - aBegin, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (const char *p = aBegin; p < aEnd; ++p)
        *o++ = units[uchar(*p)];
    return out;
}

QString TMarkFileScan::Decode(const TScanText &aText) const
{
    switch (aText.Literal) {
    case TScanText::slNone: return QStringLiteral("None");
    case TScanText::slInfo: return QStringLiteral("Info");
    case TScanText::slRaw: break;
    }
    if (aText.End <= aText.Begin)
        return QString();
    return DecodeBytes(FBytes.constData() + aText.Begin, FBytes.constData() + aText.End);
}

QStringList TMarkFileScan::Decode(const TScanLines &aLines) const
{
    QStringList out;
    out.reserve(aLines.Count);
    ForEachLine(aLines, [&](const char *aBegin, const char *aEnd) {
        out.append(aEnd > aBegin ? DecodeBytes(aBegin, aEnd) : QString());
    });
    return out;
}

char *TMarkFileScan::FoldByTable(const char *aBegin, const char *aEnd, char *aOut) const
{
    const TAnsiFold &table = AnsiFold();
    char *o = aOut;
    bool lastBlank = false;
    const char *p = aBegin;
    // One byte through the table; a line end starts a new line.
    auto one = [&](const char *&aAt) {
        const uchar c = uchar(*aAt++);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && aAt < aEnd && *aAt == '\n')
                ++aAt;
            *o++ = '\n';
            lastBlank = false;
        } else if (!table.Blank[c]) {
            std::memcpy(o, table.Bytes[c].data(), 8);
            o += table.Length[c];
            lastBlank = false;
        } else if (!lastBlank) {
            *o++ = ' ';
            lastBlank = true;
        }
    };
#ifdef __SSE2__
    // Sixteen bytes at a time: plain ASCII whose only blanks are single spaces folds to the bytes
    // with capitals made small. The sixteen are folded and stored whole, and kept up to the
    // first byte that is not plain or the first repeated blank; that byte goes through the
    // table. The last bytes of a text are read with those after it while the buffer has them.
    const char *const bufferEnd = FBytes.constData() + FBytes.size();
    const __m128i space = _mm_set1_epi8(' '), below = _mm_set1_epi8(' ' - 1);
    const __m128i upperFrom = _mm_set1_epi8('A' - 1), upperTo = _mm_set1_epi8('Z' + 1), small = _mm_set1_epi8(0x20);
    while (p < aEnd && bufferEnd - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(v, upperFrom), _mm_cmplt_epi8(v, upperTo));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(o), _mm_or_si128(v, _mm_and_si128(upper, small)));
        // Bytes of 0x80 and up compare below as signed, like the control characters.
        const unsigned plain = unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(v, below)));
        const unsigned spaces = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, space)));
        unsigned stop = (~plain & 0xFFFFu) | (spaces & (spaces << 1)) | (lastBlank ? spaces & 1u : 0u);
        const ptrdiff_t left = aEnd - p;
        if (left < 16)
            stop |= 1u << left;
        if (!stop) {
            o += 16;
            p += 16;
            lastBlank = (spaces >> 15) & 1u;
            continue;
        }
        const int kept = __builtin_ctz(stop);
        if (kept > 0)
            lastBlank = (spaces >> (kept - 1)) & 1u;
        o += kept;
        p += kept;
        if (p < aEnd)
            one(p);
    }
#endif
    while (p < aEnd)
        one(p);
    return o;
}

bool TMarkFileScan::ByTable(const char *aBegin, const char *aEnd) const
{
    return !FUtf8 || (AnsiFold().Ok && Ascii(aBegin, aEnd));
}

TScanText TMarkFileScan::Line(const TScanLines &aLines, qint32 aIndex) const
{
    TScanText out;
    qint32 i = 0;
    ForEachLine(aLines, [&](const char *aBegin, const char *aEnd) {
        if (i++ == aIndex)
            out = TScanText{qint32(aBegin - FBytes.constData()), qint32(aEnd - FBytes.constData()), TScanText::slRaw};
    });
    return out;
}

void TMarkFileScan::FoldBytes(const char *aBegin, const char *aEnd, QByteArray &aOut) const
{
    if (ByTable(aBegin, aEnd)) {
        // A byte folds to eight at most; sixteen more for the last whole store.
        const qsizetype at = aOut.size();
        aOut.resize(at + (aEnd - aBegin) * 8 + 16);
        char *o = FoldByTable(aBegin, aEnd, aOut.data() + at);
        aOut.truncate(o - aOut.constData());
        return;
    }
    // UTF-8 beyond ASCII: line by line, the lines beyond ASCII as the text's own fold.
    for (const char *p = aBegin;;) {
        const char *e = FindLineBreak(p, aEnd);
        if (ByTable(p, e))
            FoldBytes(p, e, aOut);
        else
            aOut += FoldSearchText(QString::fromUtf8(p, e - p));
        if (e == aEnd)
            break;
        aOut.append('\n');
        p = e + (*e == '\r' && e + 1 < aEnd && e[1] == '\n' ? 2 : 1);
    }
}

void TMarkFileScan::Fold(const TScanText &aText, QByteArray &aOut) const
{
    if (aText.Literal != TScanText::slRaw) {
        aOut += FoldSearchText(Decode(aText));
        return;
    }
    FoldBytes(FBytes.constData() + aText.Begin, FBytes.constData() + aText.End, aOut);
}

void TMarkFileScan::FoldLines(const TScanLines &aLines, QByteArray &aOut) const
{
    // The lines follow each other in the file: their stretch is folded at once, each line end
    // one LF.
    if (aLines.Count > 0)
        FoldBytes(FBytes.constData() + aLines.Begin, FBytes.constData() + aLines.End, aOut);
}

bool TMarkFileScan::Scan(const QString &aMarkFile)
{
    const char *base = FBytes.constData();
    const char *const end = base + FBytes.size();
    if (FBytes.startsWith("\xEF\xBB\xBF")) {
        FUtf8 = true;
        FStart = 3;
    } else if (FBytes.startsWith("\xFF\xFE") || FBytes.startsWith("\xFE\xFF")) {
        return false;
    } else if (!AnsiFold().Ok) {
        return false;
    }
    // Binary data is not a store document; the store's reader says why.
    if (std::memchr(base, '\0', size_t(FBytes.size())))
        return false;

    const QString projectSection = TMarkProject::ProjectSectionFor(aMarkFile);
    const QString &marksSection = TMarkProject::kMarksSection;
    auto text = [&](const char *aBegin, const char *aEnd) {
        return TScanText{qint32(aBegin - base), qint32(aEnd - base), TScanText::slRaw};
    };
    auto decode = [&](const char *aBegin, const char *aEnd) { return DecodeBytes(aBegin, aEnd); };
    auto nameHash = [&](const char *aBegin, const char *aEnd) {
        return Ascii(aBegin, aEnd) ? AsciiNameHash(aBegin, aEnd) : NameHash(decode(aBegin, aEnd));
    };
    // A key's or value's name against one of the layout's names, letter case ignored.
    auto nameIs = [&](const TLine &aName, const char *aAscii) {
        const size_t n = std::strlen(aAscii);
        if (Ascii(aName.Begin, aName.End))
            return size_t(aName.End - aName.Begin) == n && qstrnicmp(aName.Begin, aAscii, n) == 0;
        return SameName(decode(aName.Begin, aName.End), QLatin1String(aAscii));
    };
    // The layout's name a key's name is, or knNone.
    auto keyName = [&](const TLine &aName) -> TKeyName {
        if (!Ascii(aName.Begin, aName.End)) {
            const QString decoded = decode(aName.Begin, aName.End);
            for (int k = 0; k < knNone; ++k)
                if (SameName(decoded, QLatin1String(kKeyNames[k])))
                    return TKeyName(k);
            return knNone;
        }
        const size_t n = size_t(aName.End - aName.Begin);
        // Names are mostly written as the layout has them; letter case is looked at only then.
        const char *b = aName.Begin;
        switch (n) {
        case 4:
            if (Is(b, "Nome"))
                return knNome;
            if (Is(b, "Link"))
                return knLink;
            if (Is(b, "Tipo"))
                return knTipo;
            break;
        case 5:
            if (Is(b, "Track"))
                return knTrack;
            break;
        case 7:
            if (Is(b, "TimeIni"))
                return knTimeIni;
            if (Is(b, "TimeFim"))
                return knTimeFim;
            if (Is(b, "Default"))
                return knDefault;
            break;
        case 8:
            if (Is(b, "PointIni"))
                return knPointIni;
            if (Is(b, "PointFim"))
                return knPointFim;
            if (Is(b, "Duration"))
                return knDuration;
            if (Is(b, "MarkName"))
                return knMarkName;
            if (Is(b, "AutoOpen"))
                return knAutoOpen;
            break;
        case 12:
            if (Is(b, "MediaFileExt"))
                return knMediaFileExt;
            break;
        case 13:
            if (Is(b, "MediaFileName"))
                return knMediaFileName;
            if (Is(b, "MediaFilePath"))
                return knMediaFilePath;
            break;
        default:
            break;
        }
        for (int k = 0; k < knNone; ++k)
            if (kKeyNameSizes[k] == n && qstrnicmp(aName.Begin, kKeyNames[k], n) == 0)
                return TKeyName(k);
        return knNone;
    };
    // GetField(name, aIndex, '@') on the bytes.
    auto field = [&](const TLine &aName, int aIndex) -> TScanText {
        const char *p = aName.Begin;
        if (!std::memchr(p, '@', size_t(aName.End - p)))
            return text(aName.Begin, aName.End);
        if (aName.Begin == aName.End)
            return TScanText{0, 0, TScanText::slNone};
        for (int k = 1; k < aIndex; ++k) {
            const char *at = static_cast<const char *>(std::memchr(p, '@', size_t(aName.End - p)));
            if (!at)
                return TScanText{0, 0, TScanText::slNone}; // past the last field
            p = at + 1;
        }
        const char *at = static_cast<const char *>(std::memchr(p, '@', size_t(aName.End - p)));
        if (!at)
            return text(p, aName.End);
        if (at == p)
            return TScanText{0, 0, TScanText::slNone};
        return text(p, at);
    };
    auto isLiteral = [&](const TScanText &aText, const char *aAscii) {
        return aText.Literal == TScanText::slRaw && SameAsciiText(base + aText.Begin, base + aText.End, aAscii);
    };

    // The lines, one at a time: CR LF, LF and CR each end a line; a final line end starts none.
    const char *next = base + FStart;
    TLineBreaks breaks(next, end);
    auto nextLine = [&](TLine &aLine) {
        if (next >= end)
            return false;
        const char *p = breaks.Next(next);
        aLine.Begin = next;
        aLine.End = p;
        if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n')
            ++p;
        next = p + 1;
        return true;
    };
    auto markerName = [](const TLine &aLine) {
        // Keys are the most of the markers; past their opening text comes the name.
        const char *eq = aLine.End - aLine.Begin > 5 && Is(aLine.Begin, "<Key=") ? aLine.Begin + 4 : aLine.Begin;
        while (eq < aLine.End && *eq != '=')
            ++eq;
        const char *start = eq < aLine.End ? eq + 1 : aLine.Begin;
        const char *stop = aLine.End;
        if (stop > aLine.Begin && stop[-1] == '>')
            --stop;
        return stop > start ? TLine{start, stop} : TLine{start, start};
    };

    enum TSectionKind { skOther, skProject, skMarks, skNote };
    enum TBlock { bNone, bProject, bMark, bGroup, bInfo, bLink, bOther };
    bool inSection = false, inHeader = false, markFile = false;
    TSectionKind section = skOther;
    TBlock block = bNone;
    std::vector<size_t> sectionNames;
    std::vector<quint64> headerNames; // the section's place and the header's name, in one

    auto leaveHeader = [&]() {
        if (inHeader && block == bLink) {
            // A link whose name reads "NONE" is not read.
            const TScanLink &link = FLinks.back();
            const char *b = base + link.Name.Begin, *e = base + link.Name.End;
            const bool none = Ascii(b, e) ? (e - b == 4 && qstrnicmp(b, "none", 4) == 0)
                                          : decode(b, e).toUpper() == QLatin1String("NONE");
            if (none) {
                FLinks.pop_back();
                --FNotes.back().LinkCount;
            }
        }
        inHeader = false;
    };
    auto owner = [&]() -> TBlock {
        if (!inSection)
            return bNone;
        if (inHeader)
            return block;
        return section == skProject ? bProject : bOther;
    };

    bool ok = true;
    auto str = [&](const TLine &aValue, TScanText &aOut) {
        // The type letter, then the first bar of the line.
        const char *bar = aValue.End - aValue.Begin >= 2 && aValue.Begin[1] == '|' ? aValue.Begin + 1 : nullptr;
        if (!bar || (*aValue.Begin != 'S' && *aValue.Begin != 's'))
            ok = false;
        else
            aOut = text(bar + 1, aValue.End);
    };
    auto integer = [&](const TLine &aValue, qint32 &aOut) {
        const char *bar = aValue.End - aValue.Begin >= 2 && aValue.Begin[1] == '|' ? aValue.Begin + 1 : nullptr;
        if (!bar || (*aValue.Begin != 'I' && *aValue.Begin != 'i')) {
            ok = false;
            return;
        }
        const char *p = bar + 1;
        const bool negative = p < aValue.End && *p == '-';
        if (negative)
            ++p;
        if (p == aValue.End || aValue.End - p > 10) {
            ok = false;
            return;
        }
        qint64 v = 0;
        for (; p < aValue.End; ++p) {
            if (*p < '0' || *p > '9') {
                ok = false;
                return;
            }
            v = v * 10 + (*p - '0');
        }
        v = negative ? -v : v;
        if (v < INT32_MIN || v > INT32_MAX)
            ok = false;
        else
            aOut = qint32(v);
    };
    auto boolean = [&](const TLine &aValue, bool &aOut) {
        const char *bar = aValue.End - aValue.Begin >= 2 && aValue.Begin[1] == '|' ? aValue.Begin + 1 : nullptr;
        if (!bar || (*aValue.Begin != 'B' && *aValue.Begin != 'b'))
            ok = false;
        else
            aOut = aValue.End - bar == 2 && bar[1] == '1';
    };

    // Room for what a file of the program's usual blocks holds: a mark takes some 400 bytes.
    FMarks.reserve(size_t(FBytes.size() / 400));
    headerNames.reserve(size_t(FBytes.size() / 400));
    TLine line;
    while (ok && nextLine(line)) {
        bool endSection = false, endHeader = false;
        // The line that closes every key holds nothing else: nothing to classify.
        if (line.End - line.Begin == 6 && std::memcmp(line.Begin, "</Key>", 6) == 0)
            continue;
        const TLineKind kind = Classify(line.Begin, line.End, end, endSection, endHeader);
        switch (kind) {
        case lkPoint:
            return false; // position lines belong to hand-made text; the store reader skips them
        case lkKey: {
            TLine value;
            if (!nextLine(value))
                break;
            const TBlock b = owner();
            if (b == bNone || b == bOther)
                break;
            const TKeyName name = keyName(markerName(line));
            if (name == knNone)
                break;
            switch (b) {
            case bProject:
                if (name == knMediaFileName)
                    str(value, MediaFileName);
                else if (name == knMediaFileExt)
                    str(value, MediaFileExt);
                else if (name == knMediaFilePath)
                    str(value, MediaFilePath);
                break;
            case bMark: {
                TScanMark &m = FMarks.back();
                switch (name) {
                case knTrack: integer(value, m.Track); break;
                case knPointIni: integer(value, m.PointIni); break;
                case knPointFim: integer(value, m.PointFim); break;
                case knTimeIni: str(value, m.TimeIni); break;
                case knTimeFim: str(value, m.TimeFim); break;
                case knDuration: str(value, m.Duration); break;
                default: break;
                }
                break;
            }
            case bGroup:
                if (name == knNome)
                    str(value, FGroups.back().Name);
                else if (name == knDefault)
                    boolean(value, FGroups.back().Default);
                break;
            case bInfo: {
                TScanNote &n = FNotes.back();
                switch (name) {
                case knNome: str(value, n.Name); break;
                case knPointIni: integer(value, n.PointIni); break;
                case knPointFim: integer(value, n.PointFim); break;
                case knTimeIni: str(value, n.TimeIni); break;
                case knTimeFim: str(value, n.TimeFim); break;
                default: break;
                }
                break;
            }
            case bLink: {
                TScanLink &l = FLinks.back();
                switch (name) {
                case knNome: str(value, l.Name); break;
                case knLink: str(value, l.Target); break;
                case knMarkName: str(value, l.MarkName); break;
                case knTipo: str(value, l.Tipo); break;
                case knAutoOpen: boolean(value, l.AutoOpen); break;
                default: break;
                }
                break;
            }
            default:
                break;
            }
            break;
        }
        case lkMult:
        case lkComment: {
            const bool isMult = kind == lkMult;

            const TLine opening = line;
            TScanLines lines;
            TLine content;
            bool first = true;
            while (nextLine(content)) {
                if (isMult ? HoldsMarker(content.Begin, content.End, end, "</Mult")
                           : HoldsMarker(content.Begin, content.End, end, "</Comment"))
                    break;
                if (first)
                    lines.Begin = qint32(content.Begin - base);
                first = false;
                lines.End = qint32(content.End - base);
                ++lines.Count;
            }
            if (!isMult || !nameIs(markerName(opening), "Texto"))
                break;
            switch (owner()) {
            case bProject: Description = lines; break;
            case bMark: FMarks.back().Text = lines; break;
            case bGroup: FGroups.back().Members = lines; break;
            case bInfo: FNotes.back().Text = lines; break;
            default: break;
            }
            break;
        }
        case lkHeader: {
            if (!inSection)
                break;
            leaveHeader();
            inHeader = true;
            const TLine name = markerName(line);
            headerNames.push_back(quint64(nameHash(name.Begin, name.End)) ^ (quint64(sectionNames.size()) * 0x9e3779b97f4a7c15ULL));
            block = bOther;
            if (section == skMarks) {
                const TScanText prefix = field(name, 1);
                if (isLiteral(prefix, "Mark")) {
                    FMarks.emplace_back();
                    FMarks.back().Name = field(name, 2);
                    block = bMark;
                } else if (isLiteral(prefix, "Grupo")) {
                    FGroups.emplace_back();
                    block = bGroup;
                }
            } else if (section == skNote) {
                if (SameAsciiText(name.Begin, name.End, "None"))
                    return false; // that name addresses the section itself
                if (SameAsciiText(name.Begin, name.End, "Info")) {
                    FNotes.back().Name = TScanText{0, 0, TScanText::slInfo};
                    block = bInfo;
                } else {
                    FLinks.emplace_back();
                    ++FNotes.back().LinkCount;
                    block = bLink;
                }
            }
            break;
        }
        case lkSection: {
            leaveHeader();
            inSection = true;
            const TLine name = markerName(line);
            const QString decoded = decode(name.Begin, name.End);
            sectionNames.push_back(NameHash(decoded));
            section = skOther;
            if (SameName(decoded, projectSection)) {
                section = skProject;
                markFile = true;
            } else if (SameName(decoded, marksSection)) {
                markFile = true;
                if (decoded == marksSection)
                    section = skMarks;
            } else {
                if (decoded.startsWith(QLatin1String("PointNote@"), Qt::CaseInsensitive))
                    markFile = true;
                if (isLiteral(field(name, 1), "PointNote")) {
                    section = skNote;
                    FNotes.emplace_back();
                    FNotes.back().Name = field(name, 2);
                    FNotes.back().FirstLink = qint32(FLinks.size());
                }
            }
            break;
        }
        case lkPlain:
            if (endSection) {
                leaveHeader();
                inSection = false;
            } else if (endHeader) {
                leaveHeader();
            }
            break;
        }
    }
    leaveHeader();
    if (!ok || !markFile)
        return false;
    // A section or a header that occurs twice is one block in the store: left to its reader.
    std::sort(sectionNames.begin(), sectionNames.end());
    if (std::adjacent_find(sectionNames.begin(), sectionNames.end()) != sectionNames.end())
        return false;
    // (Two different headers that come out the same only send the file the long way.)
    return !HasRepeat(headerNames);
}
