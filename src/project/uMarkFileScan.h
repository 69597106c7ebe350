#pragma once

// A read-only pass over the lines of a mark file that knows the layout of marks, groups, point
// notes and links: it finds what TMarkProject::MFread would read (the same entities, in the same
// order, with the same values) without building the store document or the project. Texts are
// kept as stretches of the file's bytes, decoded or folded for matching only when asked, so a
// caller that looks at few of them decodes few.
//
// The pass covers the files the program writes and the usual hand edits. A file outside that
// (UTF-16 text, binary data, no mark file section, a section or header that occurs twice, a
// position line, a key of another type than the program writes for it, a number that is not one)
// is not scanned: Ok() is false and the caller reads the file through TMarkProject, which gives
// the same entities, or the reason why the file cannot be read.

#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QByteArray>
#include <QString>
#include <QStringList>

// A one-line text of the file: bytes [Begin, End) of the buffer, or one of the fixed texts the
// reader puts in place of a missing name.
struct TScanText
{
    enum TLiteral : quint8 { slRaw, slNone, slInfo };
    qint32 Begin = 0;
    qint32 End = 0;
    TLiteral Literal = slRaw;
};

// The lines of a multi-line value: Count lines starting at byte Begin, the last ending at End.
struct TScanLines
{
    qint32 Begin = 0;
    qint32 End = 0;
    qint32 Count = 0;
};

struct TScanMark
{
    TScanText Name; // from the header's name
    qint32 Track = 0;
    qint32 PointIni = 0;
    qint32 PointFim = 0;
    TScanText TimeIni, TimeFim, Duration;
    TScanLines Text;
};

struct TScanGroup
{
    TScanText Name;
    bool Default = false;
    TScanLines Members;
};

struct TScanLink
{
    TScanText Name, Target, MarkName, Tipo;
    bool AutoOpen = false;
};

struct TScanNote
{
    TScanText Name;
    qint32 PointIni = 0;
    qint32 PointFim = 0;
    TScanText TimeIni, TimeFim;
    TScanLines Text;
    qint32 FirstLink = 0; // its links: TMarkFileScan::Links()[FirstLink, FirstLink + LinkCount)
    qint32 LinkCount = 0;
};

class TMarkFileScan
{
public:
    // Scans aBytes, the whole content of the mark file aMarkFile (its name gives the project's
    // section). aBytes must outlive the scan.
    TMarkFileScan(const QString &aMarkFile, const QByteArray &aBytes);

    // False when the file is outside what the pass covers (see above).
    bool Ok() const { return FOk; }

    // The buffer and how its texts are encoded: UTF-8, or else Windows-1252.
    const char *Data() const { return FBytes.constData(); }
    bool Utf8() const { return FUtf8; }

    QString Decode(const TScanText &aText) const;
    QStringList Decode(const TScanLines &aLines) const;
    // Appends the folded form of the text (FoldSearchText) to aOut.
    void Fold(const TScanText &aText, QByteArray &aOut) const;
    void FoldLines(const TScanLines &aLines, QByteArray &aOut) const; // lines joined by LF
    // Line aIndex (from 0) of aLines.
    TScanText Line(const TScanLines &aLines, qint32 aIndex) const;
    // Calls aLine(begin, end) for each line of aLines.
    template <typename TFunction>
    void ForEachLine(const TScanLines &aLines, TFunction aLine) const;

    // The project section's values; empty when the file has none.
    TScanText MediaFileName, MediaFileExt, MediaFilePath;
    TScanLines Description;

    const std::vector<TScanMark> &Marks() const { return FMarks; }
    const std::vector<TScanGroup> &Groups() const { return FGroups; }
    const std::vector<TScanNote> &Notes() const { return FNotes; }
    const std::vector<TScanLink> &Links() const { return FLinks; }

private:
    bool Scan(const QString &aMarkFile);
    // Whether [aBegin, aEnd) folds byte by byte through the table: Windows-1252, or ASCII.
    bool ByTable(const char *aBegin, const char *aEnd) const;
    // Folds [aBegin, aEnd) byte by byte into aOut, which has room for eight bytes a byte and
    // sixteen more; each line end (CR LF, LF or CR) becomes one LF. Returns the end.
    char *FoldByTable(const char *aBegin, const char *aEnd, char *aOut) const;
    void FoldBytes(const char *aBegin, const char *aEnd, QByteArray &aOut) const;
    QString DecodeBytes(const char *aBegin, const char *aEnd) const;

    const QByteArray &FBytes;
    qint32 FStart = 0;     // after a byte-order mark
    bool FUtf8 = false;    // UTF-8 with a byte-order mark; else Windows-1252
    bool FOk = false;
    std::vector<TScanMark> FMarks;
    std::vector<TScanGroup> FGroups;
    std::vector<TScanNote> FNotes;
    std::vector<TScanLink> FLinks;
};

// The first CR or LF in [aBegin, aEnd), or aEnd; sixteen bytes at a time.
inline const char *FindLineBreak(const char *aBegin, const char *aEnd)
{
    const char *p = aBegin;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; aEnd - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (mask)
            return p + __builtin_ctz(unsigned(mask));
    }
#endif
    while (p < aEnd && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

template <typename TFunction>
void TMarkFileScan::ForEachLine(const TScanLines &aLines, TFunction aLine) const
{
    const char *p = FBytes.constData() + aLines.Begin;
    const char *end = FBytes.constData() + aLines.End;
    for (qint32 i = 0; i < aLines.Count; ++i) {
        const char *e = FindLineBreak(p, end);
        aLine(p, e);
        if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n')
            ++e;
        p = e + 1;
    }
}
