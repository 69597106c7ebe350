// Search across mark projects: folding of texts, the query's terms, the walk of a folder tree and
// the in-memory index of what the mark files hold.
#include "uMarkSearch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QByteArrayMatcher>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "common/Util.h"
#include "common/uNativeNames.h"
#include "store/UMyIniExInx.h"
#include "uMarkExchange.h"
#include "uMarkFileNames.h"
#include "uMarkFileScan.h"
#include "uMarks.h"

namespace {

// Characters below this are folded through a table made once; the rest one by one.
constexpr char16_t kFoldTableEnd = 0x3000;

QByteArray FoldChar(char32_t aCode)
{
    const QString s = QString::fromUcs4(&aCode, 1).normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(s.size());
    for (const QChar c : s) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        kept.append(c);
    }
    // Case folding keeps one unit per unit; the sharp s folds to "ss" as well.
    return kept.toCaseFolded().replace(QChar(0x00DF), QLatin1String("ss")).toUtf8();
}

// Folded UTF-8 of the UTF-16 units below kFoldTableEnd, made a page of 256 units at a time when
// a text first holds one of them (a text seldom needs more than a few pages): bytes of unit c of
// a page are FBytes[FStart[c] .. FStart[c + 1]).
struct TFoldPage
{
    QByteArray FBytes;
    std::array<quint32, 257> FStart{};
    explicit TFoldPage(char16_t aFirst)
    {
        for (int k = 0; k < 256; ++k) {
            const char16_t c = char16_t(aFirst + k);
            FStart[size_t(k)] = quint32(FBytes.size());
            if (c < 0x80)
                FBytes.append(char(c >= 'A' && c <= 'Z' ? c + 32 : c));
            else if (!QChar::isSurrogate(c))
                FBytes.append(FoldChar(c));
        }
        FStart[256] = quint32(FBytes.size());
    }
};

class TFoldTable
{
public:
    ~TFoldTable()
    {
        for (std::atomic<TFoldPage *> &page : FPages)
            delete page.load();
    }
    // Appends the folded bytes of aUnit (below kFoldTableEnd).
    void Append(char16_t aUnit, QByteArray &aOut) const
    {
        std::atomic<TFoldPage *> &slot = FPages[size_t(aUnit >> 8)];
        TFoldPage *page = slot.load(std::memory_order_acquire);
        if (!page) {
            auto made = std::make_unique<TFoldPage>(char16_t(aUnit & 0xFF00));
            TFoldPage *expected = nullptr;
            // Another thread may have made it meanwhile: the first one made stays.
            page = slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel) ? made.release()
                                                                                                : expected;
        }
        const size_t k = aUnit & 0xFF;
        aOut.append(page->FBytes.constData() + page->FStart[k], page->FStart[k + 1] - page->FStart[k]);
    }

private:
    mutable std::array<std::atomic<TFoldPage *>, kFoldTableEnd / 256> FPages{};
};

const TFoldTable &FoldTable()
{
    static const TFoldTable table;
    return table;
}

bool IsBlank(QChar aChar)
{
    return aChar != u'\n' && aChar.isSpace();
}

const QLatin1String kNotePrefix("PointNote@");

} // namespace

QString SearchHitKindWord(TSearchHitKind aKind)
{
    switch (aKind) {
    case shkMark: return QStringLiteral("mark");
    case shkGroup: return QStringLiteral("group");
    case shkNote: return QStringLiteral("note");
    case shkLink: return QStringLiteral("link");
    }
    return QString();
}

namespace {

// Appends the folded form of aText to aOut (see FoldSearchText); aOffsets as there, relative to
// the start of what is appended.
void FoldAppend(QStringView aText, QByteArray &aOut, std::vector<int> *aOffsets)
{
    const TFoldTable &table = FoldTable();
    const qsizetype base = aOut.size();
    if (aOffsets)
        aOffsets->assign(size_t(aText.size()) + 1, 0);
    bool lastBlank = false;
    const qsizetype n = aText.size();
    const char16_t *units = aText.utf16();
    auto plainAscii = [](char16_t u) {
        return u < 0x80 && u != u' ' && u != u'\t' && u != u'\r' && u != u'\f' && u != u'\v';
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = units[i];
        if (plainAscii(u)) {
            // A run of plain ASCII is copied in one step, upper case made lower.
            qsizetype end = i + 1;
            while (end < n && plainAscii(units[end]))
                ++end;
            const qsizetype at = aOut.size();
            aOut.resize(at + (end - i));
            char *out = aOut.data() + at;
            for (qsizetype k = i; k < end; ++k) {
                if (aOffsets)
                    (*aOffsets)[size_t(k)] = int(at + (k - i) - base);
                const char16_t a = units[k];
                *out++ = char(a >= 'A' && a <= 'Z' ? a + 32 : a);
            }
            lastBlank = false;
            i = end - 1;
            continue;
        }
        if (aOffsets)
            (*aOffsets)[size_t(i)] = int(aOut.size() - base);
        const QChar c(u);
        if (IsBlank(c)) {
            if (!lastBlank)
                aOut.append(' ');
            lastBlank = true;
            continue;
        }
        lastBlank = false;
        if (c.isHighSurrogate() && i + 1 < n && aText.at(i + 1).isLowSurrogate()) {
            aOut.append(FoldChar(QChar::surrogateToUcs4(c, aText.at(i + 1))));
            ++i;
            if (aOffsets)
                (*aOffsets)[size_t(i)] = int(aOut.size() - base);
            continue;
        }
        if (u < kFoldTableEnd)
            table.Append(u, aOut);
        else if (!c.isSurrogate())
            aOut.append(FoldChar(u));
    }
    if (aOffsets)
        (*aOffsets)[size_t(n)] = int(aOut.size() - base);
}

} // namespace

QByteArray FoldSearchText(const QString &aText, std::vector<int> *aOffsets)
{
    QByteArray out;
    out.reserve(aText.size() + aText.size() / 8);
    FoldAppend(aText, out, aOffsets);
    return out;
}

QStringList ParseSearchTerms(const QStringList &aArgs)
{
    const QString text = aArgs.join(u' ');
    QStringList terms;
    QString current;
    bool inPhrase = false;
    auto flush = [&]() {
        const QString t = current.simplified();
        if (!t.isEmpty())
            terms.append(t);
        current.clear();
    };
    for (const QChar c : text) {
        if (c == u'"') {
            flush();
            inPhrase = !inPhrase;
        } else if (!inPhrase && c.isSpace()) {
            flush();
        } else {
            current.append(c);
        }
    }
    flush();
    return terms;
}

QString MarkFileUser(const QString &aMarkFile, bool *aConflictCopy)
{
    const TMarkFileNameParts parts = SplitMarkFileName(aMarkFile);
    if (aConflictCopy)
        *aConflictCopy = parts.iValid && parts.iConflictCopy;
    return parts.iValid ? parts.iOwner : QString();
}

namespace {
// Whether a file of aOwner is searched under aOptions' owner filter.
bool OwnerWanted(const TSearchOptions &aOptions, const QString &aOwner, bool aConflictCopy)
{
    return aOptions.Owner.isEmpty() || (aOwner == aOptions.Owner && (!aConflictCopy || aOptions.OwnerConflictCopies));
}
}

// ---------------------------------------------------------------------------------------------
// Walking a folder tree

namespace {

// An entry of a folder as the walk sees it: a folder (also through a symbolic link) or not.
struct TWalkEntry
{
    QString Name;
    bool Dir = false;
    bool Link = false;
};

// The entries of aFolder (aSlashed: the same ending in "/") but "." and "..", sorted by name as
// QDir::Name sorts, in one reading of the folder: only symbolic links, and entries whose type the
// folder does not tell, are looked up. A name that is not valid text cannot be read by name: it
// is left out and, with aProblems, said (a folder, or a mark file), not passed over in silence.
void ListFolder(const QString &aFolder, const QString &aSlashed, std::vector<TWalkEntry> &aOut,
                QList<TSearchProblem> *aProblems)
{
    DIR *dir = ::opendir(QFile::encodeName(aFolder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent *item = ::readdir(dir)) {
        const char *name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const QByteArray bytes = QByteArray::fromRawData(name, qsizetype(std::strlen(name)));
        struct stat st;
        bool ascii = true;
        for (const char c : bytes)
            ascii = ascii && uchar(c) < 0x80;
        if (!ascii && !IsValidNativeName(bytes)) {
            if (!aProblems)
                continue;
            const bool found = ::fstatat(fd, name, &st, 0) == 0;
            const QByteArray native(name);
            if (found && S_ISDIR(st.st_mode))
                aProblems->append({aSlashed + EscapedNativeName(native),
                                   QStringLiteral("pasta não lida: o nome não é um texto válido (UTF-8); renomeie-a")});
            else if (found && S_ISREG(st.st_mode) && IsMarkFile(NativeNameText(native)))
                aProblems->append({aSlashed + EscapedNativeName(native),
                                   QStringLiteral("arquivo não lido: o nome não é um texto válido (UTF-8); renomeie-o")});
            continue;
        }
        TWalkEntry entry;
        entry.Name = QFile::decodeName(bytes);
        unsigned char type = item->d_type;
        if (type == DT_UNKNOWN && ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        entry.Link = type == DT_LNK;
        entry.Dir = entry.Link ? ::fstatat(fd, name, &st, 0) == 0 && S_ISDIR(st.st_mode) : type == DT_DIR;
        aOut.push_back(std::move(entry));
    }
    ::closedir(dir);
    std::sort(aOut.begin(), aOut.end(), [](const TWalkEntry &a, const TWalkEntry &b) { return a.Name < b.Name; });
}

// Walks the real folders under aFolder (whose canonical path is aCanonical); folders reached
// through symbolic links are put aside in aLinked, so that a folder that is also reached directly
// is listed under its own path. An entry that is not a symbolic link has its folder's canonical
// path and its own name: only links are resolved.
void WalkFolder(const QString &aFolder, const QString &aCanonical, QSet<QString> &aSeenFolders,
                QSet<QString> &aSeenFiles, QStringList &aFiles, QStringList &aLinked,
                QList<TSearchProblem> *aProblems, const std::function<bool()> &aCancelled)
{
    if (aCancelled && aCancelled())
        return;
    if (!QFileInfo(aFolder).isReadable()) {
        if (aProblems)
            aProblems->append({aFolder, QStringLiteral("não foi possível ler a pasta")});
        return;
    }
    const QString prefix = aCanonical.endsWith(u'/') ? aCanonical : aCanonical + u'/';
    const QString folder = aFolder.endsWith(u'/') ? aFolder : aFolder + u'/';
    std::vector<TWalkEntry> entries;
    ListFolder(aFolder, folder, entries, aProblems);
    for (const TWalkEntry &entry : entries) {
        const QString path = folder + entry.Name;
        if (entry.Dir) {
            if (entry.Link) {
                aLinked.append(path);
                continue;
            }
            const QString canonical = prefix + entry.Name;
            if (aSeenFolders.contains(canonical))
                continue;
            aSeenFolders.insert(canonical);
            WalkFolder(path, canonical, aSeenFolders, aSeenFiles, aFiles, aLinked, aProblems, aCancelled);
        } else if (IsMarkFile(entry.Name)) {
            // A broken link has no canonical path: it is listed (and reported when read).
            const QString canonical = entry.Link ? QFileInfo(path).canonicalFilePath() : prefix + entry.Name;
            const QString key = canonical.isEmpty() ? path : canonical;
            if (aSeenFiles.contains(key))
                continue;
            aSeenFiles.insert(key);
            aFiles.append(path);
        }
    }
}

} // namespace

QStringList FindMarkFiles(const QString &aFolder, QList<TSearchProblem> *aProblems,
                          const std::function<bool()> &aCancelled)
{
    QStringList files;
    const QFileInfo root(aFolder);
    if (!root.isDir()) {
        if (aProblems)
            aProblems->append({aFolder, QStringLiteral("pasta não encontrada")});
        return files;
    }
    const QString rootCanonical = root.canonicalFilePath();
    QSet<QString> seenFolders{rootCanonical};
    QSet<QString> seenFiles;
    QStringList linked;
    WalkFolder(root.absoluteFilePath(), rootCanonical, seenFolders, seenFiles, files, linked, aProblems, aCancelled);
    // Then the folders behind symbolic links, each once (a link back up the tree leads to a
    // folder already entered).
    for (int i = 0; i < linked.size() && !(aCancelled && aCancelled()); ++i) {
        const QString canonical = QFileInfo(linked.at(i)).canonicalFilePath();
        if (canonical.isEmpty() || seenFolders.contains(canonical))
            continue;
        seenFolders.insert(canonical);
        WalkFolder(linked.at(i), canonical, seenFolders, seenFiles, files, linked, aProblems, aCancelled);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// ---------------------------------------------------------------------------------------------
// What the index keeps of one mark file

// One searchable entity. Its lines (name first, then text or target lines) are a stretch of the
// file's text; its folded lines a stretch of the file's folded text.
struct TSearchEntry
{
    qint32 TextStart = 0;
    qint32 TextLength = 0;
    qint32 FoldStart = 0;
    qint32 FoldLength = 0;
    qint32 Start = -1;
    qint32 End = -1;
    qint32 Note = -1; // links: the entry of their note
    quint8 Kind = shkMark;
};

struct TSearchFileData
{
    QString Path;
    QString MediaFile;
    QString Owner;
    bool ConflictCopy = false;
    qint64 Size = -1;
    qint64 Modified = 0;  // ms since the epoch
    QString Problem;      // why the file could not be searched; empty when it was read
    QString Text;         // every entry's lines joined by LF, entries separated by NUL
    QByteArray Folded;    // the same folded, same separators
    std::vector<TSearchEntry> Entries;

    // Appends an entity whose lines are aFirst, then aMore (when given), then aLast (when not
    // null). Lines are stored as they are and folded straight into the file's folded text.
    void Add(TSearchHitKind aKind, const QString &aFirst, const QStringList *aMore, qint32 aStart, qint32 aEnd,
             qint32 aNote = -1, const QString &aLast = QString())
    {
        TSearchEntry e;
        e.Kind = quint8(aKind);
        e.Start = aStart;
        e.End = aEnd;
        e.Note = aNote;
        e.TextStart = qint32(Text.size());
        e.FoldStart = qint32(Folded.size());
        auto line = [&](const QString &aLine, bool aNewLine) {
            if (aNewLine) {
                Text.append(u'\n');
                Folded.append('\n');
            }
            const qsizetype at = Text.size();
            Text.append(aLine);
            // NUL separates entities: none may stand inside one.
            if (aLine.contains(QChar(0)))
                std::replace(Text.begin() + at, Text.end(), QChar(0), QChar(u' '));
            FoldAppend(QStringView(Text).mid(at), Folded, nullptr);
        };
        line(aFirst, false);
        if (aMore)
            for (const QString &l : *aMore)
                line(l, true);
        if (!aLast.isNull())
            line(aLast, true);
        e.TextLength = qint32(Text.size()) - e.TextStart;
        e.FoldLength = qint32(Folded.size()) - e.FoldStart;
        Text.append(QChar(0));
        Folded.append('\0');
        Entries.push_back(e);
    }

    QStringView Lines(const TSearchEntry &aEntry) const
    {
        return QStringView(Text).mid(aEntry.TextStart, aEntry.TextLength);
    }
    QString Name(const TSearchEntry &aEntry) const
    {
        const QStringView lines = Lines(aEntry);
        const qsizetype lf = lines.indexOf(u'\n');
        return (lf < 0 ? lines : lines.left(lf)).toString();
    }

    qint64 Bytes() const
    {
        return qint64(sizeof(*this)) + (Path.capacity() + MediaFile.capacity() + Owner.capacity()
                                         + Problem.capacity() + Text.capacity()) * 2
            + Folded.capacity() + qint64(Entries.capacity() * sizeof(TSearchEntry));
    }
};

namespace {

std::shared_ptr<TSearchFileData> Failed(std::shared_ptr<TSearchFileData> aData, const QString &aWhy)
{
    aData->Problem = aWhy;
    return aData;
}

// Reads one mark file into what the index keeps. Never writes the file.
std::shared_ptr<TSearchFileData> ReadMarkFile(const QString &aPath, qint64 aSize, qint64 aModified)
{
    auto data = std::make_shared<TSearchFileData>();
    data->Path = aPath;
    data->Size = aSize;
    data->Modified = aModified;
    data->Owner = MarkFileUser(aPath, &data->ConflictCopy);
    {
        QFile probe(aPath);
        if (!probe.open(QIODevice::ReadOnly))
            return Failed(data, QStringLiteral("não foi possível ler o arquivo: %1").arg(probe.errorString()));
    }
    // Read only: nothing ever writes the file.
    TMarkProject project(aPath, TMarkProject::paReadOnly);
    if (project.LoadFailed()) {
        const QString why = project.iMarkFile() ? project.iMarkFile()->LastError() : QString();
        return Failed(data, why.isEmpty() ? QStringLiteral("não foi possível ler o arquivo") : why);
    }
    // A mark file holds its project's section, the marks' section or a note's section; reading
    // would create the first, so look before. (The marks' section is named where it is defined:
    // a copy made at start-up could be made before that name exists, and then be empty.)
    bool markFile = false;
    if (const TManager *store = project.iMarkFile()) {
        for (const QString &section : store->GetSections()) {
            if (SameName(section, project.Section()) || SameName(section, TMarkProject::kMarksSection)
                || section.startsWith(kNotePrefix, Qt::CaseInsensitive)) {
                markFile = true;
                break;
            }
        }
    }
    if (!markFile)
        return Failed(data, QStringLiteral("não é um arquivo de marcas (nenhuma seção de projeto, marca ou nota)"));
    project.MFread();
    data->MediaFile = ProjectMediaFile(project);

    data->Entries.reserve(size_t(project.iCountMarks() + project.iCountGroups() + project.iCountNotes() * 2));
    // The texts are a part of the file: room for as much saves growing them step by step.
    data->Text.reserve(qsizetype(std::max<qint64>(aSize, 0) / 2));
    data->Folded.reserve(qsizetype(std::max<qint64>(aSize, 0) / 2));
    for (int i = 0; i < project.iCountMarks(); ++i) {
        const TMark *m = project.MarkAt(i);
        data->Add(shkMark, m->iNome(), &m->iText(), m->iPointIni(), m->iPointFim());
    }
    for (int i = 0; i < project.iCountGroups(); ++i) {
        const TMarkGroup *g = project.MarkGroupAt(i);
        // A group spans its members: from the earliest start to the latest end. The project's
        // lookup by name (the last mark of the name, letter case ignored) finds them.
        qint32 start = -1, end = -1;
        for (const QString &member : g->iMarks()) {
            if (!project.GetMark(member))
                continue;
            const TMark *m = project.iMark();
            start = start < 0 ? m->iPointIni() : std::min(start, m->iPointIni());
            end = std::max(end, m->iPointFim());
        }
        data->Add(shkGroup, g->iName(), nullptr, start, end);
    }
    for (int i = 0; i < project.iCountNotes(); ++i) {
        const TPointNote *n = project.PointNoteAt(i);
        const qint32 noteEntry = qint32(data->Entries.size());
        data->Add(shkNote, n->iName(), &n->iText(), n->iPointIni(), n->iPointFim());
        for (int k = 0; k < n->iLinkCount(); ++k) {
            const TPointNoteLink *l = n->LinkAt(k);
            const QStringList target{l->iLink()};
            data->Add(shkLink, l->iNomeExibicao(), &target, n->iPointIni(), n->iPointFim(), noteEntry,
                      l->iMarkName().isEmpty() ? QString() : l->iMarkName());
        }
    }
    data->Text.squeeze();
    data->Folded.squeeze();
    data->Entries.shrink_to_fit();
    return data;
}

bool KindWanted(quint8 aKind, const TSearchOptions &aOptions)
{
    switch (aKind) {
    case shkMark: return aOptions.Marks;
    case shkGroup: return aOptions.Groups;
    case shkNote: return aOptions.Notes;
    case shkLink: return aOptions.Links;
    }
    return false;
}

// The first place of aNeedle in aHaystack, or null (as memmem). Sixteen places at a time are
// tried for the needle's first and last byte; the bytes between are compared where both are.
const char *FindBytes(const char *aHaystack, size_t aSize, const char *aNeedle, size_t aLength)
{
    if (aLength == 0)
        return aHaystack;
    if (aSize < aLength)
        return nullptr;
    if (aLength == 1)
        return static_cast<const char *>(std::memchr(aHaystack, aNeedle[0], aSize));
    const char first = aNeedle[0], last = aNeedle[aLength - 1];
    size_t i = 0;
#ifdef __SSE2__
    const __m128i firsts = _mm_set1_epi8(first), lasts = _mm_set1_epi8(last);
    for (; i + aLength - 1 + 16 <= aSize; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aHaystack + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aHaystack + i + aLength - 1));
        unsigned both = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, firsts), _mm_cmpeq_epi8(b, lasts))));
        for (; both; both &= both - 1) {
            const size_t at = i + size_t(__builtin_ctz(both));
            if (std::memcmp(aHaystack + at + 1, aNeedle + 1, aLength - 2) == 0)
                return aHaystack + at;
        }
    }
#endif
    for (; i + aLength <= aSize; ++i)
        if (aHaystack[i] == first && aHaystack[i + aLength - 1] == last
            && std::memcmp(aHaystack + i + 1, aNeedle + 1, aLength - 2) == 0)
            return aHaystack + i;
    return nullptr;
}

const char *FindBytes(const char *aHaystack, size_t aSize, const QByteArray &aNeedle)
{
    return FindBytes(aHaystack, aSize, aNeedle.constData(), size_t(aNeedle.size()));
}

// The line of a matching entity its hit shows, from the entity's folded lines (LF between them,
// the name first): the one holding the most terms, the first of those, the name when none does.
int BestLine(QByteArrayView aFolded, const QList<QByteArray> &aTerms)
{
    int best = 0, bestCount = 0;
    const char *p = aFolded.data();
    const char *const end = p + aFolded.size();
    for (int i = 0;; ++i) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *e = lf ? lf : end;
        int count = 0;
        for (const QByteArray &term : aTerms)
            if (FindBytes(p, size_t(e - p), term))
                ++count;
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
        if (!lf)
            break;
        p = lf + 1;
    }
    return best;
}

// The hit of an entity that matched: its name, the line it shows (line aBest of the entity's
// lines, the name being line 0) with every match in it, and where that line comes from.
TSearchHit HitOf(TSearchHitKind aKind, const QString &aName, int aBest, const QString &aLine,
                 const QList<QByteArray> &aTerms)
{
    TSearchHit hit;
    hit.Kind = aKind;
    hit.Name = aName;
    hit.Line = aLine;
    // Kept from hit to hit on each thread.
    thread_local std::vector<int> offsets;
    thread_local QByteArray folded;
    folded.resize(0);
    FoldAppend(aLine, folded, &offsets);
    QList<TSearchSpan> spans;
    for (const QByteArray &term : aTerms) {
        for (qsizetype at = folded.indexOf(term); at >= 0; at = folded.indexOf(term, at + term.size())) {
            // Back from folded bytes to the line's units.
            const qsizetype endByte = at + term.size();
            int s = 0;
            while (s < aLine.size() && offsets[size_t(s) + 1] <= at)
                ++s;
            int e = s;
            while (e < aLine.size() && offsets[size_t(e)] < endByte)
                ++e;
            while (e < aLine.size() && offsets[size_t(e)] == offsets[size_t(e) + 1])
                ++e; // combining marks that belong to the last matched letter
            spans.append({s, e - s});
        }
    }
    // Sorted, overlapping stretches merged.
    std::sort(spans.begin(), spans.end(), [](const TSearchSpan &a, const TSearchSpan &b) { return a.Start < b.Start; });
    for (const TSearchSpan &s : spans) {
        if (!hit.Spans.isEmpty() && s.Start <= hit.Spans.last().Start + hit.Spans.last().Length)
            hit.Spans.last().Length = std::max(hit.Spans.last().Length, s.Start + s.Length - hit.Spans.last().Start);
        else
            hit.Spans.append(s);
    }
    if (aBest == 0)
        hit.Field = QStringLiteral("name");
    else if (aKind == shkLink)
        hit.Field = QStringLiteral("target");
    else
        hit.Field = QStringLiteral("text");
    return hit;
}

TSearchHit MakeHit(const TSearchFileData &aFile, const TSearchEntry &aEntry, const QList<QByteArray> &aTerms)
{
    const int best = BestLine(QByteArrayView(aFile.Folded.constData() + aEntry.FoldStart, aEntry.FoldLength), aTerms);
    const QList<QStringView> lines = aFile.Lines(aEntry).split(u'\n');
    TSearchHit hit = HitOf(TSearchHitKind(aEntry.Kind), lines.value(0).toString(), best,
                           lines.value(best).toString(), aTerms);
    hit.MarkFile = aFile.Path;
    hit.MediaFile = aFile.MediaFile;
    hit.Owner = aFile.Owner;
    hit.ConflictCopy = aFile.ConflictCopy;
    hit.Start = aEntry.Start;
    hit.End = aEntry.End;
    if (aEntry.Kind == shkLink && aEntry.Note >= 0)
        hit.NoteName = aFile.Name(aFile.Entries[size_t(aEntry.Note)]);
    return hit;
}

void SearchFile(const TSearchFileData &aFile, const TSearchOptions &aOptions, const QList<QByteArray> &aTerms,
                const QByteArrayMatcher &aFirst, QList<TSearchHit> &aHits)
{
    const QByteArray &blob = aFile.Folded;
    const auto &entries = aFile.Entries;
    qsizetype from = 0;
    while (from < blob.size()) {
        const qsizetype at = aFirst.indexIn(blob, from);
        if (at < 0)
            break;
        // The entry whose folded stretch holds the match.
        auto it = std::upper_bound(entries.begin(), entries.end(), at,
                                   [](qsizetype pos, const TSearchEntry &e) { return pos < e.FoldStart; });
        const TSearchEntry &e = *(it - 1);
        from = qsizetype(e.FoldStart) + e.FoldLength + 1;
        if (!KindWanted(e.Kind, aOptions))
            continue;
        const QByteArrayView stretch(blob.constData() + e.FoldStart, e.FoldLength);
        bool all = true;
        for (int t = 1; t < aTerms.size() && all; ++t)
            all = stretch.indexOf(aTerms.at(t)) >= 0;
        if (all)
            aHits.append(MakeHit(aFile, e, aTerms));
    }
}

// The query's terms folded, the longest first: it is the likeliest to be rare.
QList<QByteArray> FoldedTerms(const TSearchOptions &aOptions)
{
    QList<QByteArray> terms;
    for (const QString &term : aOptions.Terms) {
        const QByteArray folded = FoldSearchText(term).trimmed();
        if (!folded.isEmpty())
            terms.append(folded);
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    return terms;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TMarkSearchIndex

TMarkSearchIndex::TMarkSearchIndex() = default;
TMarkSearchIndex::~TMarkSearchIndex() = default;

void TMarkSearchIndex::Clear()
{
    FFiles.clear();
}

int TMarkSearchIndex::FileCount() const
{
    return int(FFiles.size());
}

qint64 TMarkSearchIndex::MemoryBytes() const
{
    qint64 total = qint64(FFiles.capacity()) * qint64(sizeof(void *) * 4);
    for (auto it = FFiles.cbegin(); it != FFiles.cend(); ++it)
        total += it.key().capacity() * 2 + it.value()->Bytes();
    return total;
}

std::vector<QString> TMarkSearchIndex::Update(const QString &aFolder, QList<TSearchProblem> &aProblems,
                                              int aThreads, int *aRead, const std::function<bool()> &aCancelled)
{
    auto cancelled = [&aCancelled] { return aCancelled && aCancelled(); };
    const QStringList files = FindMarkFiles(aFolder, &aProblems, aCancelled);
    if (cancelled())
        return {};

    struct TJob
    {
        QString Path;
        qint64 Size;
        qint64 Modified;
        std::shared_ptr<TSearchFileData> Data;
    };
    std::vector<TJob> jobs;
    for (const QString &path : files) {
        const QFileInfo info(path);
        const qint64 size = info.exists() ? info.size() : -1;
        const qint64 modified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
        const auto it = FFiles.constFind(path);
        // A file that could not be read is tried again every time; the others when they changed.
        if (it != FFiles.constEnd() && (*it)->Problem.isEmpty() && (*it)->Size == size && (*it)->Modified == modified)
            continue;
        jobs.push_back({path, size, modified, nullptr});
    }

    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < jobs.size() && !cancelled(); i = next++)
            jobs[i].Data = ReadMarkFile(jobs[i].Path, jobs[i].Size, jobs[i].Modified);
    };
    const int threads = std::clamp(aThreads, 1, std::max(1, int(jobs.size())));
    if (threads == 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(work);
        for (std::thread &t : pool)
            t.join();
    }
    // What was read is kept even when the search stops: the next one starts from there.
    int read = 0;
    for (TJob &job : jobs) {
        if (!job.Data)
            continue;
        FFiles.insert(job.Path, std::move(job.Data));
        ++read;
    }
    if (aRead)
        *aRead = read;
    if (cancelled())
        return {};

    // Files under the folder that are gone (or no longer reached) are forgotten.
    const QSet<QString> present(files.begin(), files.end());
    const QString prefix = QFileInfo(aFolder).absoluteFilePath() + u'/';
    for (auto it = FFiles.begin(); it != FFiles.end();) {
        if (it.key().startsWith(prefix) && !present.contains(it.key()))
            it = FFiles.erase(it);
        else
            ++it;
    }
    std::vector<QString> out(files.begin(), files.end());
    for (const QString &path : files) {
        const auto &data = FFiles.value(path);
        if (data && !data->Problem.isEmpty())
            aProblems.append({path, data->Problem});
    }
    return out;
}

void TMarkSearchIndex::Refresh(const QString &aFolder, QList<TSearchProblem> *aProblems, int aThreads)
{
    QList<TSearchProblem> problems;
    Update(aFolder, problems, aThreads, nullptr);
    if (aProblems)
        *aProblems = problems;
}

TSearchResult TMarkSearchIndex::Search(const QString &aFolder, const TSearchOptions &aOptions, int aThreads)
{
    TSearchResult result;
    const std::vector<QString> files = Update(aFolder, result.Problems, aThreads, &result.FilesRead,
                                              aOptions.Cancelled);
    if (aOptions.Cancelled && aOptions.Cancelled()) {
        result.Cancelled = true;
        return result;
    }

    const QList<QByteArray> terms = FoldedTerms(aOptions);
    const QByteArrayMatcher first(terms.value(0));

    for (const QString &path : files) {
        if (aOptions.Cancelled && aOptions.Cancelled()) {
            result.Cancelled = true;
            break;
        }
        const std::shared_ptr<TSearchFileData> data = FFiles.value(path);
        if (!data || !data->Problem.isEmpty())
            continue;
        if (!OwnerWanted(aOptions, data->Owner, data->ConflictCopy))
            continue;
        ++result.FilesSearched;
        if (!terms.isEmpty())
            SearchFile(*data, aOptions, terms, first, result.Hits);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// One-shot search: each file read once, only its hits kept

namespace {

struct TFileOutcome
{
    QList<TSearchHit> Hits;
    QByteArray Text; // the hits as the caller's format wrote them
    QString Problem;
    bool Searched = false;
};

// What a searching thread keeps from file to file, so that it grows only to the largest file.
struct TScanScratch
{
    QByteArray Bytes;   // the file
    QByteArray Folded;  // the folded lines of every entity searched, each entity followed by NUL
    struct TEntity
    {
        qint32 FoldStart;
        qint32 FoldLength;
        TSearchHitKind Kind;
        qint32 Index; // in the scan's marks, groups, notes or links
        qint32 Note;  // links: the note that holds it
    };
    std::vector<TEntity> Entities;
};

// The entities of a scanned file that match, in the index's order: marks, groups, then each
// note followed by its links. The entities searched are folded into one text, which is searched
// for the first term at once; the other terms are looked for only in the entities that hold it.
void MatchScan(const QString &aPath, const TMarkFileScan &aScan, const TSearchOptions &aOptions,
               const QList<QByteArray> &aTerms, TScanScratch &aScratch, QList<TSearchHit> &aHits)
{
    QByteArray &folded = aScratch.Folded;
    std::vector<TScanScratch::TEntity> &entities = aScratch.Entities;
    folded.resize(0);
    entities.clear();
    auto entity = [&](TSearchHitKind aKind, size_t aIndex, const TScanText &aFirst, const TScanLines *aMore,
                      size_t aNote = 0) {
        entities.push_back({qint32(folded.size()), 0, aKind, qint32(aIndex), qint32(aNote)});
        aScan.Fold(aFirst, folded);
        if (aMore && aMore->Count > 0) {
            folded.append('\n');
            aScan.FoldLines(*aMore, folded);
        }
    };
    const std::vector<TScanMark> &marks = aScan.Marks();
    const std::vector<TScanGroup> &groups = aScan.Groups();
    const std::vector<TScanNote> &notes = aScan.Notes();
    const std::vector<TScanLink> &links = aScan.Links();

    QString media, owner;
    bool conflictCopy = false;
    bool fileKnown = false;
    QStringList markNames; // decoded when a group matches
    auto add = [&](const TScanScratch::TEntity &aEntity, QByteArrayView aFolded) {
        if (!fileKnown) {
            media = MarkFileMediaFile(aPath, aScan.Decode(aScan.MediaFileExt));
            owner = MarkFileUser(aPath, &conflictCopy);
            fileKnown = true;
        }
        const int best = BestLine(aFolded, aTerms);
        const size_t i = size_t(aEntity.Index);
        TScanText name, line;
        qint32 start = -1, end = -1;
        QString note;
        switch (aEntity.Kind) {
        case shkMark:
            name = marks[i].Name;
            line = best == 0 ? name : aScan.Line(marks[i].Text, best - 1);
            start = marks[i].PointIni;
            end = marks[i].PointFim;
            break;
        case shkGroup: {
            name = line = groups[i].Name;
            if (markNames.isEmpty())
                for (const TScanMark &m : marks)
                    markNames.append(aScan.Decode(m.Name));
            // A group spans its members, each the last mark of its name (letter case ignored).
            for (const QString &member : aScan.Decode(groups[i].Members)) {
                for (qsizetype k = markNames.size() - 1; k >= 0; --k) {
                    if (!SameName(markNames.at(k), member))
                        continue;
                    const TScanMark &m = marks[size_t(k)];
                    start = start < 0 ? m.PointIni : std::min(start, m.PointIni);
                    end = std::max(end, m.PointFim);
                    break;
                }
            }
            break;
        }
        case shkNote:
            name = notes[i].Name;
            line = best == 0 ? name : aScan.Line(notes[i].Text, best - 1);
            start = notes[i].PointIni;
            end = notes[i].PointFim;
            break;
        case shkLink: {
            const TScanNote &n = notes[size_t(aEntity.Note)];
            name = links[i].Name;
            line = best == 0 ? name : best == 1 ? links[i].Target : links[i].MarkName;
            start = n.PointIni;
            end = n.PointFim;
            note = aScan.Decode(n.Name);
            break;
        }
        }
        const QString nameText = aScan.Decode(name);
        TSearchHit hit = HitOf(aEntity.Kind, nameText, best, best == 0 ? nameText : aScan.Decode(line), aTerms);
        hit.MarkFile = aPath;
        hit.MediaFile = media;
        hit.Owner = owner;
        hit.ConflictCopy = conflictCopy;
        hit.Start = start;
        hit.End = end;
        hit.NoteName = note;
        aHits.append(std::move(hit));
    };
    // The entities folded so far are searched, and the text emptied: a large file is searched a
    // part at a time, so that its folded text never grows past a few hundred kilobytes.
    auto match = [&]() {
        const QByteArray &first = aTerms.first();
        const char *const data = folded.constData();
        qsizetype from = 0;
        size_t e = 0;
        while (from < folded.size()) {
            const char *found = FindBytes(data + from, size_t(folded.size() - from), first);
            if (!found)
                break;
            const qsizetype at = found - data;
            while (entities[e].FoldStart + entities[e].FoldLength < at)
                ++e;
            const TScanScratch::TEntity &en = entities[e];
            const qsizetype stretchEnd = qsizetype(en.FoldStart) + en.FoldLength;
            if (at + first.size() > stretchEnd) {
                from = at + 1; // across the end of the entity's lines
                continue;
            }
            from = stretchEnd + 1;
            const char *stretch = data + en.FoldStart;
            bool all = true;
            for (int t = 1; t < aTerms.size() && all; ++t)
                all = FindBytes(stretch, size_t(en.FoldLength), aTerms.at(t));
            if (all)
                add(en, QByteArrayView(stretch, en.FoldLength));
        }
        folded.resize(0);
        entities.clear();
    };
    auto close = [&]() {
        entities.back().FoldLength = qint32(folded.size()) - entities.back().FoldStart;
        folded.append('\0');
        if (folded.size() > 256 * 1024)
            match();
    };
    if (aOptions.Marks)
        for (size_t i = 0; i < marks.size(); ++i) {
            entity(shkMark, i, marks[i].Name, &marks[i].Text);
            close();
        }
    if (aOptions.Groups)
        for (size_t i = 0; i < groups.size(); ++i) {
            entity(shkGroup, i, groups[i].Name, nullptr);
            close();
        }
    if (aOptions.Notes || aOptions.Links)
        for (size_t i = 0; i < notes.size(); ++i) {
            const TScanNote &n = notes[i];
            if (aOptions.Notes) {
                entity(shkNote, i, n.Name, &n.Text);
                close();
            }
            if (!aOptions.Links)
                continue;
            for (size_t k = size_t(n.FirstLink); k < size_t(n.FirstLink + n.LinkCount); ++k) {
                const TScanLink &l = links[k];
                entity(shkLink, k, l.Name, nullptr, i);
                folded.append('\n');
                aScan.Fold(l.Target, folded);
                if (l.MarkName.End > l.MarkName.Begin) {
                    folded.append('\n');
                    aScan.Fold(l.MarkName, folded);
                }
                close();
            }
        }

    match();
}

// Reads a regular file whole into aBuffer (kept from file to file, so that it grows only to the
// largest file): one open, one fstat and, for the sizes marks files have, one read. False when it
// cannot be opened or read, or changed its size while read; the caller then goes the long way,
// which reports the reason.
bool ReadWhole(const QString &aPath, QByteArray &aBuffer)
{
    const int fd = ::open(QFile::encodeName(aPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        const qsizetype size = qsizetype(st.st_size);
        // One byte more than the size, to see the end of the file in the same call.
        aBuffer.resize(size + 1);
        qsizetype got = 0;
        for (;;) {
            const ssize_t r = ::read(fd, aBuffer.data() + got, size_t(size + 1 - got));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                ok = r == 0;
                break;
            }
            got += r;
            if (got > size) {
                ok = false; // it grew
                break;
            }
        }
        ok = ok && got == size;
        aBuffer.resize(ok ? size : 0);
    }
    ::close(fd);
    return ok;
}

// Searches one file: through the scanner, or, for a file outside what it covers, through the
// project as the index reads it.
void SearchOneFile(const QString &aPath, const TSearchOptions &aOptions, const QList<QByteArray> &aTerms,
                   const QByteArrayMatcher &aFirst, TScanScratch &aScratch, TFileOutcome &aOut)
{
    bool conflictCopy = false;
    const QString owner = MarkFileUser(aPath, &conflictCopy);
    const bool wanted = OwnerWanted(aOptions, owner, conflictCopy);
    if (ReadWhole(aPath, aScratch.Bytes)) {
        const TMarkFileScan scan(aPath, aScratch.Bytes);
        if (scan.Ok()) {
            aOut.Searched = wanted;
            if (wanted && !aTerms.isEmpty())
                MatchScan(aPath, scan, aOptions, aTerms, aScratch, aOut.Hits);
            return;
        }
    }
    const QFileInfo info(aPath);
    const std::shared_ptr<TSearchFileData> data =
        ReadMarkFile(aPath, info.exists() ? info.size() : -1, info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0);
    if (!data->Problem.isEmpty()) {
        aOut.Problem = data->Problem;
        return;
    }
    aOut.Searched = wanted;
    if (wanted && !aTerms.isEmpty())
        SearchFile(*data, aOptions, aTerms, aFirst, aOut.Hits);
}

} // namespace

namespace {

TSearchResult SearchFolderOnce(const QString &aFolder, const TSearchOptions &aOptions, int aThreads,
                               const std::function<void(const QList<TSearchHit> &aHits)> &aOnHits,
                               const std::function<QByteArray(const QList<TSearchHit> &aHits)> &aFormat,
                               const std::function<void(const QByteArray &aText)> &aOnText)
{
    TSearchResult result;
    auto cancelled = [&aOptions] { return aOptions.Cancelled && aOptions.Cancelled(); };
    const QStringList files = FindMarkFiles(aFolder, &result.Problems, aOptions.Cancelled);
    if (cancelled()) {
        result.Cancelled = true;
        return result;
    }
    const QList<QByteArray> terms = FoldedTerms(aOptions);
    const QByteArrayMatcher first(terms.value(0));

    const size_t n = size_t(files.size());
    const int threads = std::clamp(aThreads, 1, std::max(1, int(n)));
    // Files are handed out in path order; a thread waits rather than run more than `ahead` files
    // past the first one not yet passed on, so what is held stays small whatever the tree.
    // The waiting threads are woken together once the window has moved on by half its width (or
    // when this thread is about to wait itself), not after every file: when passing the hits on
    // is the slower side, waking them file by file costs more than the search.
    const size_t ahead = size_t(threads) * 16;
    const size_t wakeStep = ahead / 2;
    // Each outcome is written by the one thread that searched its file and read by this thread
    // once its flag is set; the lock is taken only to sleep and to wake a sleeper.
    std::vector<TFileOutcome> outcomes(n);
    std::vector<std::atomic<bool>> ready(n);
    std::mutex lock;
    std::condition_variable done, room; // an outcome is in; the window moved on
    std::atomic<size_t> passed{0};      // outcomes passed on so far
    std::atomic<size_t> awaited{n};     // the outcome this thread sleeps for, n when none
    std::atomic<bool> stop{false};
    std::atomic<int> waiting{0}, running{threads};
    std::atomic<size_t> next{0};
    auto work = [&]() {
        TScanScratch scratch;
        for (;;) {
            const size_t i = next++;
            if (i >= n)
                break;
            if (i >= passed + ahead && !stop) {
                std::unique_lock<std::mutex> guard(lock);
                ++waiting;
                room.wait(guard, [&] { return i < passed + ahead || stop; });
                --waiting;
            }
            if (!stop && cancelled()) {
                // The threads waiting for room stop too.
                std::lock_guard<std::mutex> guard(lock);
                stop = true;
                room.notify_all();
            }
            if (stop)
                break;
            TFileOutcome &outcome = outcomes[i];
            SearchOneFile(files.at(qsizetype(i)), aOptions, terms, first, scratch, outcome);
            if (aFormat && !outcome.Hits.isEmpty()) {
                outcome.Text = aFormat(outcome.Hits);
                outcome.Hits.clear();
            }
            ready[i] = true;
            if (awaited == i) {
                std::lock_guard<std::mutex> guard(lock);
                done.notify_one();
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        --running;
        done.notify_one();
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (size_t i = 0; i < n; ++i) {
        if (!ready[i]) {
            std::unique_lock<std::mutex> guard(lock);
            if (waiting > 0)
                room.notify_all();
            awaited = i;
            done.wait(guard, [&] { return ready[i] || running == 0; });
            awaited = n;
            if (!ready[i])
                break;
        }
        TFileOutcome outcome = std::move(outcomes[i]);
        outcomes[i] = TFileOutcome();
        passed = i + 1;
        if (waiting > 0 && passed % wakeStep == 0) {
            std::lock_guard<std::mutex> guard(lock);
            room.notify_all();
        }
        ++result.FilesRead;
        if (!outcome.Problem.isEmpty())
            result.Problems.append({files.at(qsizetype(i)), outcome.Problem});
        if (outcome.Searched)
            ++result.FilesSearched;
        if (!outcome.Text.isEmpty() && aOnText)
            aOnText(outcome.Text);
        if (outcome.Hits.isEmpty())
            continue;
        if (aOnHits)
            aOnHits(outcome.Hits);
        else
            result.Hits += outcome.Hits;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        stop = true;
        room.notify_all();
    }
    for (std::thread &t : pool)
        t.join();
    result.Cancelled = size_t(result.FilesRead) < n;
    return result;
}

} // namespace

TSearchResult SearchMarkFolder(const QString &aFolder, const TSearchOptions &aOptions, int aThreads,
                               const std::function<void(const QList<TSearchHit> &aHits)> &aOnHits)
{
    return SearchFolderOnce(aFolder, aOptions, aThreads, aOnHits, {}, {});
}

TSearchResult SearchMarkFolder(const QString &aFolder, const TSearchOptions &aOptions, int aThreads,
                               const std::function<QByteArray(const QList<TSearchHit> &aHits)> &aFormat,
                               const std::function<void(const QByteArray &aText)> &aOnText)
{
    return SearchFolderOnce(aFolder, aOptions, aThreads, {}, aFormat, aOnText);
}
