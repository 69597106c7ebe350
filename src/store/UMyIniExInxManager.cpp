// TManager: loading, saving and the typed operations of a store document.
#include "UMyIniExInx.h"

#include <array>
#include <cmath>

#include <QFile>
#include <QFileInfo>

#include "common/Util.h"
#include "common/uException.h"
#include "common/uTextFile.h"

// Stands for "no header" in the aHeader arguments: with this value an operation works on the
// section's own elements, so a header of this name cannot be addressed by the typed operations.
const QString TManager::kNoneHeader = QStringLiteral("None");

namespace {

// Given to Load in place of a file name, it means the current file: FFileName stays as it is and
// the document in memory is not saved before it is replaced.
const QString kSelf = QStringLiteral("Self");
const QString kAdvertise = QStringLiteral("Brivo.Advertise");

// Kinds of line the reader tells apart, in the order in which they are tested.
enum TLineKind { lkPoint, lkKey, lkComment, lkMult, lkHeader, lkSection, lkPlain };

// Classifies a line by the first opening text it contains, in the order of TLineKind. Plain
// lines also tell whether they hold "</Section" or "</Header". One pass over the line's "<".
TLineKind Classify(QStringView aLine, bool *aEndSection = nullptr, bool *aEndHeader = nullptr)
{
    // The enumerators double as ranks, and a lower value wins over a higher one found earlier. A
    // line "<Section=A<Key=B>" is first taken for lkSection and then lowered to lkKey. Changing
    // the order of TLineKind therefore changes how lines are read.
    int best = lkPlain;
    bool endSection = false, endHeader = false;
    qsizetype at = aLine.indexOf(u'<');
    while (at >= 0) {
        const QStringView rest = aLine.mid(at + 1);
        if (!rest.isEmpty()) {
            switch (rest.front().unicode()) {
            case 'P':
                if (rest.startsWith(QLatin1String("Point")))
                    best = lkPoint;
                break;
            case '-':
                // The trailing space is part of the match, so "<--K" with nothing after it is not
                // a point line.
                if (rest.startsWith(QLatin1String("--H ")) || rest.startsWith(QLatin1String("--K ")))
                    best = lkPoint;
                break;
            case 'K':
                if (best > lkKey && rest.startsWith(QLatin1String("Key")))
                    best = lkKey;
                break;
            case 'C':
                if (best > lkComment && rest.startsWith(QLatin1String("Comment")))
                    best = lkComment;
                break;
            case 'M':
                if (best > lkMult && rest.startsWith(QLatin1String("Mult")))
                    best = lkMult;
                break;
            case 'H':
                if (best > lkHeader && rest.startsWith(QLatin1String("Header")))
                    best = lkHeader;
                break;
            case 'S':
                if (best > lkSection && rest.startsWith(QLatin1String("Section")))
                    best = lkSection;
                break;
            case '/':
                // The closing texts do not touch best: they are told apart from the kind and count
                // for the reader just when the line stays lkPlain.
                if (rest.startsWith(QLatin1String("/Section")))
                    endSection = true;
                else if (rest.startsWith(QLatin1String("/Header")))
                    endHeader = true;
                break;
            default:
                break;
            }
            // No kind ranks below lkPoint, so the rest of the line cannot change the answer. This
            // leaves the while loop, not the switch, which has already ended here.
            if (best == lkPoint)
                break;
        }
        at = aLine.indexOf(u'<', at + 1);
    }
    if (aEndSection)
        *aEndSection = endSection;
    if (aEndHeader)
        *aEndHeader = endHeader;
    return TLineKind(best);
}

// The name of a marker line: after the first "=", without the ">" that closes the line.
QStringView MarkerNameView(QStringView aLine)
{
    // In "<Section=Abc>" the "=" is at 8 and the size is 13, so start is 9, end is 12 and the name
    // is "Abc". Without any "=" the index is -1 and start becomes 0, which gives the whole line
    // less its closing ">". Later "=" signs belong to the name.
    const qsizetype eq = aLine.indexOf(u'=');
    qsizetype end = aLine.size();
    if (end > 0 && aLine.at(end - 1) == u'>')
        --end;
    const qsizetype start = eq + 1;
    return end > start ? aLine.mid(start, end - start) : QStringView();
}

QString MarkerName(const QString &aLine)
{
    return MarkerNameView(aLine).toString();
}

bool HasLineBreak(const QString &aText)
{
    return aText.contains(u'\n') || aText.contains(u'\r');
}

// True when a marker line written for aName reads back as the same kind and name; names with
// line breaks or with marker texts that the reader would take for another block cannot be
// stored.
bool NameStorable(TLineKind aKind, const QString &aName)
{
    // The test comes first because a written marker has to stay on one line; Classify and
    // MarkerNameView do not look at line breaks themselves.
    if (HasLineBreak(aName))
        return false;
    const char *open = "";
    switch (aKind) {
    case lkKey: open = "<Key="; break;
    case lkComment: open = "<Comment="; break;
    case lkMult: open = "<Mult="; break;
    case lkHeader: open = "<Header="; break;
    case lkSection: open = "<Section="; break;
    default: return false;
    }
    const QString line = QLatin1String(open) + aName + u'>';
    // Builds the line and reads it back with the reader's own functions, so the two cannot drift
    // apart. For a section called "A<Key=B" the line is classified as lkKey, and the name is
    // refused.
    return Classify(line) == aKind && MarkerName(line) == aName;
}

// Names that repeat from block to block (the keys of every mark, "Texto") are taken from the
// block before when they match, so a loaded document holds one copy of each.
class TNameCache
{
public:
    QString Get(QStringView aName, int aSlot)
    {
        // The slot is the position of the name within its block, so the first key of one header is
        // compared with the first key of the header before. Positions from 31 on share the last
        // slot: 40 gives min(40, 31) = 31. aSlot must not be negative.
        QString &slot = FSlots[size_t(std::min(aSlot, int(FSlots.size()) - 1))];
        // Returning the stored string shares its data, since QString is implicitly shared. On a
        // mismatch the slot takes the new name, which costs a copy but does not change the result.
        if (slot == aName)
            return slot;
        slot = aName.toString();
        return slot;
    }

private:
    std::array<QString, 32> FSlots;
};

// Why lines read from a file are not a store document, or empty when they may be one: no line
// but blanks is an empty document; binary data (a NUL character) or text without any section
// line is something else.
template <typename TLines>
QString NotADocument(const TLines &aLines)
{
    // The first pass looks at every line for a NUL, even after text was found; blank just
    // remembers whether there was any text, and spares the trimming once that is known. An empty
    // list leaves it true and counts as an empty document.
    bool blank = true;
    for (const QStringView line : aLines) {
        if (line.contains(QChar(0)))
            return QStringLiteral("conteúdo binário");
        if (blank && !line.trimmed().isEmpty())
            blank = false;
    }
    if (blank)
        return QString();
    // Reached when there is some text and no NUL. One section line anywhere is enough, so text
    // ahead of the first section does not make the file fail.
    for (const QStringView line : aLines)
        if (Classify(line) == lkSection)
            return QString();
    return QStringLiteral("nenhuma seção encontrada");
}

QStringList LineStrings(const QList<QStringView> &aLines, qsizetype aFrom, qsizetype aCount)
{
    QStringList out;
    out.reserve(aCount);
    // The second condition stops at the end of the document, so a count reaching past the last
    // line gives a shorter list instead of reading outside it.
    for (qsizetype i = aFrom; i < aFrom + aCount && i < aLines.size(); ++i)
        out.append(aLines.at(i).toString());
    return out;
}

// The lines of a decoded text as views into it, split as SplitTextLines splits them.
QList<QStringView> TextLineViews(const QString &aText)
{
    QList<QStringView> lines;
    const qsizetype n = aText.size();
    // Room for lines of sixteen characters, about what store documents hold: counting the
    // breaks first would cost a pass over a large text.
    lines.reserve(aText.size() / 16 + 16);
    // The views point into the buffer of aText, so that string must outlive the list and stay
    // unchanged while the list is in use.
    const QChar *data = aText.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(QStringView(data + start, i - start));
            // CR LF counts as one break, while a lone CR or LF is a break of its own. "a\r\nb\n"
            // gives "a" and "b", and "a\n\nb" gives "a", "" and "b".
            if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last break is a line too; a text that ends in a break gets no empty line
    // added.
    if (start < n)
        lines.append(QStringView(data + start, n - start));
    return lines;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction, load, save

TManager::TManager(const QString &aFileName, bool aLoad, TKeepApartEvent aKeepApart)
    : FFileName(aFileName), FMySections(std::make_unique<TMySections>()), FKeepApart(std::move(aKeepApart))
{
    FStatus.Include(stNoComment);
    FStatus.Include(stNoMults);
    FStatus.Include(stNoKeys);
    FStatus.Include(stNoSections);
    FStatus.Include(stNoHeaders);
    FStatus.Include(stCreating);
    if (aLoad) {
        Load(aFileName);
        FStatus.Exclude(stCreating);
    }
}

TManager::~TManager()
{
    if (!FSaveOnFree)
        return;
    try {
        Save();
    } catch (...) {
        // A destructor never lets a failure escape; the status already tells it.
    }
}

QString TManager::BannerLine()
{
    // Without a "<" this is a plain line to ParseLines, which skips it, so the banner is written
    // anew at each save and does not pile up.
    return QStringLiteral("Quorvel Projects - Brivo System BR 2026");
}

const QStringList &TManager::AdvertiseLines()
{
    // Built once, at the first call. The lines have to form a complete section in the stored
    // format, because the next load reads them as an ordinary section; ScriptText then finds it by
    // kAdvertise and does not add it again. No text line may hold "</Mult", which would end the
    // block early.
    static const QStringList lines = {
        QStringLiteral("<Section=Brivo.Advertise>"),
        QStringLiteral("<Mult=PT-BR>"),
        QStringLiteral("   Não edite este arquivo diretamente, salvo se você seguir o padrão de"),
        QStringLiteral("armazenamento. Entenda, este arquivo armazena informações sobre objetos."),
        QStringLiteral("   É um script criado pela Brivo para utilização interna."),
        QStringLiteral("   A edição direta neste documento é de inteira responsabilidade do usuário."),
        QStringLiteral("   Não nos responsabilizamos por perda de informação decorrente desta ação."),
        QStringLiteral("."),
        QStringLiteral("."),
        QStringLiteral("Obrigado!"),
        QStringLiteral("</Mult>"),
        QStringLiteral("</Section>"),
    };
    return lines;
}

void TManager::Progress(int aProgress, int aMax, const QString &aID) const
{
    if (FOnProgress)
        FOnProgress(aProgress, aMax, aID);
}

bool TManager::Load(const QString &aFileName, const QStringList *aLines)
{
    if (aFileName != FFileName && aFileName != kSelf) {
        if (!FFileName.isEmpty() && FMySections->CountSections() > 0)
            Save();
        FFileName = aFileName;
    }
    FMySections = std::make_unique<TMySections>();
    FLastError.clear();
    FRenamedBlocks.clear();

    // The lines are views into the given lines or into the decoded file, which live until the
    // parse is done.
    QStringList given;
    QString text;
    QList<QStringView> lines;
    bool haveText = false;
    if (aLines) {
        given = *aLines;
        lines = QList<QStringView>(given.cbegin(), given.cend());
        haveText = true;
    } else if (!FFileName.isEmpty() && QFileInfo::exists(FFileName)) {
        QFile file(FFileName);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            FLastError = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(FFileName, file.errorString());
            FStatus.Include(stFileLoadFail);
            return false;
        }
        file.close();
        text = DecodeTextBytes(bytes);
        bytes = QByteArray();
        lines = TextLineViews(text);
        // A file with content that is not a store document (binary data, or text without a
        // single section) is not ours: it loads as a failure, so that no save replaces it.
        const QString notOurs = NotADocument(lines);
        if (!notOurs.isEmpty()) {
            FLastError = QStringLiteral("O arquivo \"%1\" não é um documento do Quorvel (%2); ele não será alterado.")
                             .arg(FFileName, notOurs);
            FStatus.Include(stFileLoadFail);
            return false;
        }
        haveText = true;
        if (FOnProgress) {
            const int last = int(lines.size()) - 1;
            for (int i = 0; i <= last; ++i)
                FOnProgress(i, last, QStringLiteral("INI"));
        }
    }
    try {
        if (!lines.isEmpty())
            ParseLines(lines);
    } catch (const std::exception &e) {
        FMySections = std::make_unique<TMySections>();
        FLastError = QString::fromUtf8(e.what());
        FStatus.Include(stFileLoadFail);
        return false;
    }
    if (haveText)
        FStatus.Include(stFileLoaded);
    return true;
}

void TManager::ParseLines(const QList<QStringView> &aLines)
{
    TNameCache keyNames, multNames;
    // Text values repeat from block to block too (a duration, a colour): those share one text.
    TNameCache keyTexts;
    TSectionIndex *section = nullptr;
    THeaderIndex *header = nullptr;
    int lastHeaderKeys = 0; // keys of the header before: room is made for as many in the next
    const qsizetype n = aLines.size();
    const int last = int(n) - 1;
    auto owner = [&]() -> TCommon * {
        if (header)
            return &header->Elements();
        return section ? &section->Elements() : nullptr;
    };
    auto leaveHeader = [&]() {
        if (header)
            lastHeaderKeys = header->Elements().KeyMax();
        header = nullptr;
    };
    // Blocks kept apart (FKeepApart): each name as the file spells it leads to its own node, and
    // a name that another spelling already took gets the first free " (n)".
    QHash<QString, TSectionIndex *> sectionsBySpelling;
    QHash<const TSectionIndex *, QHash<QString, THeaderIndex *>> headersBySpelling;
    auto openSection = [&](const QString &aName) -> TSectionIndex * {
        if (!FKeepApart)
            return FMySections->IncSection(aName);
        if (TSectionIndex *same = sectionsBySpelling.value(aName))
            return same;
        QString name = aName;
        if (FMySections->SectionExists(aName) && FKeepApart(aName, QString())) {
            name = NumberedFreeName(aName, [this](const QString &aCandidate) {
                return FMySections->SectionExists(aCandidate) != nullptr;
            });
            FRenamedBlocks.append({aName, QString(), name});
        }
        TSectionIndex *s = FMySections->IncSection(name);
        sectionsBySpelling.insert(aName, s);
        return s;
    };
    auto openHeader = [&](TSectionIndex *aSection, const QString &aName) -> THeaderIndex * {
        if (!FKeepApart)
            return aSection->IncHeader(aName, ipEnd);
        QHash<QString, THeaderIndex *> &spelt = headersBySpelling[aSection];
        if (THeaderIndex *same = spelt.value(aName))
            return same;
        QString name = aName;
        if (aSection->HeaderExists(aName) && FKeepApart(aSection->ID(), aName)) {
            name = NumberedFreeName(aName, [aSection](const QString &aCandidate) {
                return aSection->HeaderExists(aCandidate) != nullptr;
            });
            FRenamedBlocks.append({aSection->ID(), aName, name});
        }
        THeaderIndex *h = aSection->IncHeader(name, ipEnd);
        spelt.insert(aName, h);
        return h;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QStringView line = aLines.at(i);
        if (FOnProgress)
            FOnProgress(int(i), 100, QStringLiteral("Wait, Please!"));
        bool endSection = false, endHeader = false;
        const TLineKind kind = Classify(line, &endSection, &endHeader);
        switch (kind) {
        case lkPoint:
            ++i; // the marker's companion line goes with it
            break;
        case lkKey: {
            if (i + 1 >= n)
                break; // a key without its value line holds nothing
            const QStringView valueLine = aLines.at(++i);
            TCommon *c = owner();
            if (!c)
                break;
            const qsizetype bar = valueLine.indexOf(u'|');
            TKeyType type = kNone;
            if (bar == 1) {
                switch (valueLine.at(0).unicode()) {
                case 'S': case 's': type = kStr; break;
                case 'B': case 'b': type = kBool; break;
                case 'I': case 'i': type = kInt; break;
                case 'R': case 'r': type = kReal; break;
                default: break;
                }
            }
            const QStringView text = bar >= 0 ? QStringView(valueLine).mid(bar + 1) : QStringView();
            qint32 intValue = 0;
            double realValue = 0;
            if (type == kInt) {
                bool ok = false;
                intValue = text.toInt(&ok, 10);
                if (!ok)
                    break; // a number that does not convert drops this key only
            } else if (type == kReal) {
                if (!StoreTextToReal(text.toString(), realValue))
                    break;
            }
            const QString name = keyNames.Get(MarkerNameView(line), c->KeyMax());
            TKeyIndex *k = c->FindKey(name);
            if (k) {
                k->FKeyType = type; // a later block of the same key replaces it
                k->FText.clear();
            } else {
                if (c->KeyMax() == 0 && header && lastHeaderKeys > 0)
                    c->Reserve(lastHeaderKeys);
                k = c->IncKey(type, name, header ? ipEnd : ipBegin);
            }
            switch (type) {
            case kStr: k->FText = text.isEmpty() ? QString() : keyTexts.Get(text, int(k - c->FKeys.data())); break;
            case kBool: k->FValue.b = text == QLatin1String("1"); break;
            case kInt: k->FValue.i = intValue; break;
            case kReal: k->FValue.r = realValue; break;
            default: k->FValue.r = 0; break;
            }
            k->FStatus = stOK;
            FStatus.Include(stHasKeys);
            break;
        }
        case lkMult:
        case lkComment: {
            const bool isMult = kind == lkMult;
            const QLatin1String close = isMult ? QLatin1String("</Mult") : QLatin1String("</Comment");
            qsizetype end = i + 1;
            // Most content lines hold no "<" at all: that is looked for first.
            auto closes = [&](QStringView aLine) { return aLine.contains(u'<') && aLine.contains(close); };
            while (end < n && !closes(aLines.at(end))) {
                if (FOnProgress)
                    FOnProgress(int(end), last, QLatin1String("-> ") + QString::number(end));
                ++end;
            }
            TCommon *c = owner();
            if (c) {
                const QStringList content = LineStrings(aLines, i + 1, end - i - 1);
                if (isMult) {
                    c->IncMult(multNames.Get(MarkerNameView(line), c->MultMax()), content, ipEnd);
                    FStatus.Include(stHasMults);
                } else if (c->SetComment(MarkerNameView(line).toString(), content)) {
                    FStatus.Include(stHasComment);
                }
            }
            i = end; // the closing line, or past the end
            break;
        }
        case lkHeader:
            if (section) {
                leaveHeader();
                header = openHeader(section, MarkerNameView(line).toString());
                FStatus.Include(stHasHeaders);
            }
            break;
        case lkSection:
            leaveHeader();
            section = openSection(MarkerNameView(line).toString());
            FStatus.Include(stHasSections);
            break;
        case lkPlain:
            if (endSection) {
                leaveHeader();
                section = nullptr;
            } else if (endHeader) {
                leaveHeader();
            }
            break;
        }
    }
}

QString TManager::ScriptText() const
{
    QString text;
    const std::vector<TSectionIndex *> sections = FMySections->Sections();
    bool hasAdvertise = false;
    for (const TSectionIndex *s : sections)
        if (SameName(s->ID(), kAdvertise)) {
            hasAdvertise = true;
            break;
        }
    // The notice goes ahead of all sections, and just when the document does not hold it yet, so
    // repeated loading and saving keeps a single copy.
    if (!hasAdvertise)
        for (const QString &l : AdvertiseLines())
            text += l + QLatin1String("\r\n");
    const int last = int(sections.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (FOnProgress)
            FOnProgress(i, last, QStringLiteral("Seção --> ") + sections[size_t(i)]->ID());
        sections[size_t(i)]->MountText(text, FOnProgress);
    }
    // The text has to end in CR LF, because Save cuts two characters off its end.
    text += BannerLine();
    text += QLatin1String("\r\n");
    return text;
}

QStringList TManager::Script() const
{
    return SplitTextLines(ScriptText());
}

bool TManager::Save(const QString &aFileName)
{
    const QString target = aFileName.isEmpty() ? FFileName : aFileName;
    if (FMySections->CountSections() == 0) {
        FLastError = QStringLiteral("O documento não tem seções; o arquivo não foi gravado.");
        FStatus.Include(stFileSaveFail);
        return false;
    }
    if (target.isEmpty()) {
        FLastError = QStringLiteral("Nenhum arquivo para gravar o documento.");
        FStatus.Include(stFileSaveFail);
        return false;
    }
    try {
        // The text already ends every line with CR LF; the encoder adds the last one.
        QString text = ScriptText();
        text.chop(2);
        const QByteArray bytes = EncodeTextLines(QStringList{text}, TTextEncoding::teAnsi);
        QString error;
        if (!SaveFileAtomic(target, bytes, &error)) {
            FLastError = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(target, error);
            FStatus.Include(stFileSaveFail);
            return false;
        }
    } catch (const std::exception &e) {
        FLastError = QString::fromUtf8(e.what());
        FStatus.Include(stFileSaveFail);
        return false;
    }
    FLastError.clear();
    FStatus.Include(stFileSaved);
    if (target == FFileName)
        FRenamedBlocks.clear();
    return true;
}

void TManager::Clear()
{
    // FFileName and FLastError stay, so the emptied document is still tied to its file; Save
    // refuses it until it has a section again.
    FStatus.Include(stCleaned);
    FMySections = std::make_unique<TMySections>();
}

QStringList TManager::Lines() const
{
    // Gives a listing of the document, not the form to read back: Load would take "<--K " and
    // "<--H " for point lines and skip the line after each of them.
    QStringList image;
    // Sections and headers hold the same kind of elements, so one function lists both: the
    // comment, the keys, the "<--K " mark, then the mults.
    auto common = [&image](const TCommon &c) {
        if (const TMultIndex *m = c.Comment()) {
            image.append(QLatin1String("<Comment=") + m->ID() + u'>');
            image.append(m->Conteudo());
            image.append(QStringLiteral("</Comment>"));
        }
        for (const TKeyIndex *k : c.KeysInImageOrder())
            image.append(k->Imagem());
        image.append(QStringLiteral("<--K "));
        for (const TMultIndex *m : c.MultsInImageOrder()) {
            image.append(QLatin1String("<Mult=") + m->ID() + u'>');
            image.append(m->Conteudo());
            image.append(QStringLiteral("</Mult>"));
        }
    };
    for (const TSectionIndex *s : FMySections->Sections()) {
        image.append(QLatin1String("<Section=") + s->ID() + u'>');
        common(s->Elements());
        image.append(QStringLiteral("<--H "));
        for (const THeaderIndex *h : s->HeadersInImageOrder()) {
            image.append(QLatin1String("<Header=") + h->ID() + u'>');
            common(h->Elements());
            image.append(QLatin1String("<--/") + h->ID());
        }
        image.append(QLatin1String("<--/") + s->ID());
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Addressing

TSectionIndex *TManager::EnsureSection(const QString &aSection)
{
    // An existing section is returned without testing its name; the test below applies to names
    // about to be created. A null result means the name was refused and nothing was made.
    if (TSectionIndex *s = FMySections->SectionExists(aSection))
        return s;
    if (!NameStorable(lkSection, aSection))
        return nullptr;
    TSectionIndex *s = FMySections->IncSection(aSection);
    FStatus.Exclude(stNoSections);
    Progress(0, 100, aSection);
    return s;
}

// Turns a section and header name into the elements they hold, making whichever level is absent.
// Callers have to test for null, which means that a name cannot be stored. aRPos matters just for
// a header that is new.
TCommon *TManager::EnsureOwner(const QString &aSection, const QString &aHeader, TInsPos aRPos)
{
    // Check the header name before anything is created, so that a refused name leaves the
    // document as it was.
    const bool isSection = aHeader == kNoneHeader;
    if (!isSection) {
        TSectionIndex *existing = FMySections->SectionExists(aSection);
        if (!(existing && existing->HeaderExists(aHeader)) && !NameStorable(lkHeader, aHeader))
            return nullptr;
    }
    TSectionIndex *s = EnsureSection(aSection);
    if (!s)
        return nullptr;
    if (isSection)
        return &s->Elements();
    bool created = false;
    // IncHeader serves for a header that exists as well as for a new one; created tells them
    // apart, so progress is reported for new ones.
    THeaderIndex *h = s->IncHeader(aHeader, aRPos, &created);
    if (created)
        Progress(0, 100, aHeader);
    FStatus.Exclude(stNoHeaders);
    return &h->Elements();
}

// Reading can change the document: an absent key is created, with its section and header, and
// aInit gives it the default. An existing key is returned as it is, whatever its type, so aType
// and aInit count for new keys and the typed callers convert through the As methods. Null means a
// name was refused.
TKeyIndex *TManager::ReadKey(const QString &aSection, const QString &aKey, const QString &aHeader,
                             TInsPos aRPos, TKeyType aType,
                             const std::function<void(TKeyIndex &)> &aInit)
{
    // An absent key is created only when its name can be stored.
    if (TSectionIndex *s = FMySections->SectionExists(aSection)) {
        const TCommon *c = aHeader == kNoneHeader ? &s->Elements()
                                                  : (s->HeaderExists(aHeader) ? &s->HeaderExists(aHeader)->Elements() : nullptr);
        if (c)
            if (TKeyIndex *k = c->FindKey(aKey)) {
                FStatus.Exclude(stNoKeys);
                return k;
            }
    }
    // Tested before EnsureOwner, so a key name that is refused does not leave a new section or
    // header behind.
    if (!NameStorable(lkKey, aKey))
        return nullptr;
    TCommon *c = EnsureOwner(aSection, aHeader, aRPos);
    if (!c)
        return nullptr;
    TKeyIndex *k = c->FindKey(aKey);
    if (!k) {
        k = c->IncKey(aType, aKey, aRPos);
        aInit(*k);
    }
    FStatus.Exclude(stNoKeys);
    return k;
}

TKeyIndex *TManager::WriteKey(const QString &aSection, const QString &aKey, const QString &aHeader,
                              TInsPos aRPos, TKeyType aType,
                              const std::function<bool(TKeyIndex &)> &aSet)
{
    TCommon *c = nullptr;
    if (TSectionIndex *s = FMySections->SectionExists(aSection)) {
        if (aHeader == kNoneHeader)
            c = &s->Elements();
        else if (THeaderIndex *h = s->HeaderExists(aHeader))
            c = &h->Elements();
    }
    TKeyIndex *k = c ? c->FindKey(aKey) : nullptr;
    if (k) {
        if (!aSet(*k)) {
            c->FStatus.Include(stKeyUpdateFail);
            return nullptr;
        }
        c->FStatus.Include(stKeyUpdateOK);
        FStatus.Exclude(stNoKeys);
        return k;
    }
    if (!NameStorable(lkKey, aKey))
        return nullptr;
    c = EnsureOwner(aSection, aHeader, aRPos);
    if (!c)
        return nullptr;
    // Set the value on a detached key first, so a refused value creates nothing.
    TKeyIndex probe(aType, aKey);
    if (!aSet(probe))
        return nullptr;
    k = c->IncKey(aType, aKey, aRPos);
    const qint32 seq = k->FSeq;
    const QString *name = k->FKey; // the document's text of the name, not the caller's
    *k = probe;
    k->FSeq = seq;
    k->FKey = name;
    FStatus.Exclude(stNoKeys);
    return k;
}

// ---------------------------------------------------------------------------------------------
// Typed keys

QString TManager::ReadStr(const QString &aSection, const QString &aKey, const QString &aDefault,
                          const QString &aHeader, TInsPos aRPos)
{
    // ReadKey would store the default in a new key, so this case looks the key up itself and
    // creates nothing.
    if (HasLineBreak(aDefault)) {
        // Such a default cannot be stored; an existing key still answers.
        if (TSectionIndex *s = FMySections->SectionExists(aSection)) {
            const TCommon *c = aHeader == kNoneHeader ? &s->Elements()
                                                      : (s->HeaderExists(aHeader) ? &s->HeaderExists(aHeader)->Elements() : nullptr);
            if (c)
                if (const TKeyIndex *k = c->FindKey(aKey))
                    return k->AsString();
        }
        return aDefault;
    }
    // When a name is refused there is no key, and the default is returned without being stored.
    // The other typed reads work in the same way.
    TKeyIndex *k = ReadKey(aSection, aKey, aHeader, aRPos, kStr,
                           [&](TKeyIndex &key) { key.Update(aDefault); });
    return k ? k->AsString() : aDefault;
}

bool TManager::ReadBool(const QString &aSection, const QString &aKey, bool aDefault,
                        const QString &aHeader, TInsPos aRPos)
{
    TKeyIndex *k = ReadKey(aSection, aKey, aHeader, aRPos, kBool,
                           [&](TKeyIndex &key) { key.Update(aDefault); });
    return k ? k->AsBool() : aDefault;
}

qint32 TManager::ReadInt(const QString &aSection, const QString &aKey, qint32 aDefault,
                         const QString &aHeader, TInsPos aRPos)
{
    TKeyIndex *k = ReadKey(aSection, aKey, aHeader, aRPos, kInt,
                           [&](TKeyIndex &key) { key.Update(aDefault); });
    return k ? k->AsInt() : aDefault;
}

double TManager::ReadReal(const QString &aSection, const QString &aKey, double aDefault,
                          const QString &aHeader, TInsPos aRPos)
{
    TKeyIndex *k = ReadKey(aSection, aKey, aHeader, aRPos, kReal,
                           [&](TKeyIndex &key) { key.Update(aDefault); });
    return k ? k->AsReal() : aDefault;
}

// The write methods take aRPos ahead of aHeader, while the read methods take them the other way
// round.
bool TManager::WriteStr(const QString &aSection, const QString &aKey, const QString &aValue,
                        TInsPos aRPos, const QString &aHeader)
{
    if (HasLineBreak(aValue))
        return false; // a key value is one line
    return WriteKey(aSection, aKey, aHeader, aRPos, kStr,
                    [&](TKeyIndex &k) { return k.Update(aValue); }) != nullptr;
}

bool TManager::WriteBool(const QString &aSection, const QString &aKey, bool aValue, TInsPos aRPos,
                         const QString &aHeader)
{
    return WriteKey(aSection, aKey, aHeader, aRPos, kBool,
                    [&](TKeyIndex &k) { return k.Update(aValue); }) != nullptr;
}

bool TManager::WriteInt(const QString &aSection, const QString &aKey, qint32 aValue, TInsPos aRPos,
                        const QString &aHeader)
{
    return WriteKey(aSection, aKey, aHeader, aRPos, kInt,
                    [&](TKeyIndex &k) { return k.Update(aValue); }) != nullptr;
}

bool TManager::WriteReal(const QString &aSection, const QString &aKey, double aValue,
                         TInsPos aRPos, const QString &aHeader)
{
    if (!std::isfinite(aValue))
        return false; // NaN and infinities would be written as text no reader takes back
    return WriteKey(aSection, aKey, aHeader, aRPos, kReal,
                    [&](TKeyIndex &k) { return k.Update(aValue); }) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Mults and comments

namespace {

// Enciphers each line on its own; false when the cipher fails.
bool Cipher(const QString &aMode, const QStringList &aIn, const QString &aAddKey, QStringList &aOut)
{
    try {
        // The result is built apart and moved at the end, so aOut is untouched when a line fails
        // halfway. Each line gives one line, which keeps the line count of the mult.
        QStringList out;
        out.reserve(aIn.size());
        for (const QString &l : aIn)
            out.append(CryptText(aMode, l, aAddKey));
        aOut = std::move(out);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

// aContent works both ways: it receives the content of a mult that exists, and is the default
// stored for one that does not. The mode "D" turns stored lines into plain ones and "C" does the
// reverse.
bool TManager::ReadMult(QStringList &aContent, const QString &aMult, const QString &aSection,
                        const QString &aHeader, TInsPos aRPos, bool Encripted, const QString &aAddKey)
{
    TMultIndex *m = nullptr;
    if (TSectionIndex *s = FMySections->SectionExists(aSection)) {
        if (aHeader == kNoneHeader)
            m = s->Elements().FindMult(aMult);
        else if (THeaderIndex *h = s->HeaderExists(aHeader))
            m = h->Elements().FindMult(aMult);
    }
    if (m) {
        if (Encripted) {
            // Deciphered into a separate list, so that a failure returns false with the caller's
            // content unchanged.
            QStringList plain;
            if (!Cipher(QStringLiteral("D"), m->Conteudo(), aAddKey, plain))
                return false;
            aContent = plain;
        } else {
            aContent = m->Conteudo();
        }
        FStatus.Exclude(stNoMults);
        return true;
    }
    if (!NameStorable(lkMult, aMult))
        return false;
    QStringList stored;
    if (Encripted) {
        // Runs before EnsureOwner, so a failed cipher creates no section or header. The caller's
        // own list stays in plain form.
        if (!Cipher(QStringLiteral("C"), aContent, aAddKey, stored))
            return false;
    } else {
        stored = aContent;
    }
    TCommon *c = EnsureOwner(aSection, aHeader, aRPos);
    if (!c)
        return false;
    c->IncMult(aMult, stored, aRPos, FOnProgress);
    FStatus.Exclude(stNoMults);
    return true;
}

bool TManager::WriteMult(const QStringList &aContent, const QString &aMult, const QString &aSection,
                         const QString &aHeader, TInsPos aRPos, bool Encripted, const QString &aAddKey)
{
    // The stored form is prepared before the document is touched; when the cipher fails, a mult
    // that exists keeps its content.
    QStringList stored;
    if (Encripted) {
        if (!Cipher(QStringLiteral("C"), aContent, aAddKey, stored))
            return false;
    } else {
        stored = aContent;
    }
    bool exists = false;
    if (TSectionIndex *s = FMySections->SectionExists(aSection)) {
        if (aHeader == kNoneHeader)
            exists = s->Elements().MultExists(aMult) >= 0;
        else if (THeaderIndex *h = s->HeaderExists(aHeader))
            exists = h->Elements().MultExists(aMult) >= 0;
    }
    // Only a new name has to pass the test; a mult already in the document can be written under
    // the name it has.
    if (!exists && !NameStorable(lkMult, aMult))
        return false;
    TCommon *c = EnsureOwner(aSection, aHeader, aRPos);
    if (!c)
        return false;
    c->IncMult(aMult, stored, aRPos, FOnProgress);
    FStatus.Exclude(stNoMults);
    return true;
}

bool TManager::AddInMult(const QStringList &aContent, const QString &aMult, const QString &aSection,
                         const QString &aHeader, TMultSite aSite, int aSpecificPoint)
{
    TCommon *c = EnsureOwner(aSection, aHeader, ipEnd);
    if (!c)
        return false;
    // Lines are added to a mult that exists; this method does not create one. They go in as given,
    // without Cipher, whereas ReadMult with Encripted deciphers every stored line, so additions to
    // an enciphered mult must come enciphered already.
    TMultIndex *m = c->FindMult(aMult);
    if (!m)
        return false;
    m->AddContent(aContent, aSite, aSpecificPoint, FOnProgress);
    c->FStatus.Include(stMultUpdateOK);
    return true;
}

bool TManager::ReadComment(QStringList &aContent, const QString &aComment, const QString &aSection,
                           const QString &aHeader)
{
    TCommon *c = EnsureOwner(aSection, aHeader, ipEnd);
    if (!c)
        return false;
    // A block has one comment, and an existing one answers whatever name aComment gives. When
    // there is none, aContent is stored as the comment under that name.
    if (const TMultIndex *m = c->Comment()) {
        aContent = m->Conteudo();
    } else {
        if (!NameStorable(lkComment, aComment))
            return false;
        c->SetComment(aComment, aContent);
    }
    FStatus.Exclude(stNoComment);
    return true;
}

bool TManager::WriteComment(const QStringList &aContent, const QString &aComment,
                            const QString &aSection, const QString &aHeader)
{
    QStringList copy = aContent;
    return ReadComment(copy, aComment, aSection, aHeader);
}

// ---------------------------------------------------------------------------------------------
// Listing and removal

QStringList TManager::GetSections() const
{
    QStringList names;
    for (const TSectionIndex *s : FMySections->Sections())
        names.append(s->ID());
    return names;
}

QStringList TManager::GetHeaders(const QString &aSection) const
{
    QStringList names;
    const TSectionIndex *s = FMySections->SectionExists(aSection);
    // Asks for the exact spelling of the section name on top of the lookup; any difference gives
    // an empty list, the same as for an absent section.
    if (!s || s->ID() != aSection)
        return names;
    for (const THeaderIndex *h : s->Headers())
        names.append(h->ID());
    return names;
}

bool TManager::RemoveHeader(const QString &aSection, const QString &aHeader, TInsPos)
{
    // This value means the section itself, which has no header to take away. The method answers
    // true here and also when the section or header is not found, so the result does not tell
    // whether something was removed.
    if (aHeader == kNoneHeader)
        return true;
    if (TSectionIndex *s = FMySections->SectionExists(aSection))
        s->RemoveHeader(aHeader);
    return true;
}

bool TManager::RemoveSection(const QString &aSection)
{
    return FMySections->RemoveSection(aSection);
}
