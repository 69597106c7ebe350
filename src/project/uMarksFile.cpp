// TMarkProject: the mark file. MFread rebuilds the entities from the store document, MFWrite
// writes them back and saves it.
//
// Layout of a mark file (besides the store's advertise section):
//   "Project@" + base name   keys MediaFileName, MediaFileExt, MediaFilePath; mult Texto
//   "Mark@Minhas Marcas"     headers "Mark@" + mark name   (Track, Nome, PointIni, PointFim,
//                                                           TimeIni, TimeFim, Duration, [Cor],
//                                                           [Repetir]; Texto)
//                            headers "Grupo@" + group name (Nome, Default, [Cor], [Repetir];
//                                                           Texto = members)
//                            [Repetir] is written only when the count is not 1.
//   "PointNote@" + note name header "Info"                 (Nome, PointIni, PointFim, TimeIni,
//                                                           TimeFim; Texto)
//                            headers "Link@" + display name (Nome, Link, MarkName, Tipo,
//                                                           AutoOpen)
// Keys in brackets are optional: written only when the entity has a value, never created by a
// read, so files of projects that do not use them stay as they were.
// Anything else in the file is left where it is.
#include "uMarks.h"

#include <exception>

#include "common/Util.h"

namespace {

// The header argument that addresses the section itself (TManager::kNoneHeader; a copy made here
// at start-up could run before that constant exists).
const QString kSelfHeader = QStringLiteral("None");
const QString kTexto = QStringLiteral("Texto");
const QString kNome = QStringLiteral("Nome");
const QString kTrack = QStringLiteral("Track");
const QString kPointIni = QStringLiteral("PointIni");
const QString kPointFim = QStringLiteral("PointFim");
const QString kTimeIni = QStringLiteral("TimeIni");
const QString kTimeFim = QStringLiteral("TimeFim");
const QString kDuration = QStringLiteral("Duration");
const QString kDefault = QStringLiteral("Default");
// The repeat count of a mark or a group: absent means 1, and a count of 1 is not written, so a
// file without loops stays as it was.
const QString kRepetir = QStringLiteral("Repetir");
const QString kLink = QStringLiteral("Link");
const QString kMarkName = QStringLiteral("MarkName");
const QString kTipo = QStringLiteral("Tipo");
const QString kAutoOpen = QStringLiteral("AutoOpen");
const QString kInfo = QStringLiteral("Info");
const QString kCor = QStringLiteral("Cor");
const QString kMarkPrefix = QStringLiteral("Mark");
const QString kGroupPrefix = QStringLiteral("Grupo");
const QString kNotePrefix = QStringLiteral("PointNote");

// Reads the keys and the mult of one block (a header, or a section itself) as TManager's reads
// do: a present key gives its value, an absent one is created holding the default. The block is
// looked up once rather than on every read, which is most of the time of a large project.
//
// Typed reads keep going: a stored value that does not convert to the asked type reads as the
// default (the key itself is left as the file has it), so one bad value never stops the rest of
// the project from loading.
class TBlockReader
{
public:
    TBlockReader(TManager &aFile, const QString &aSection, const QString &aHeader)
        : FFile(aFile), FSection(aSection), FHeader(aHeader)
    {
        Resolve();
    }
    // A block already at hand: no lookup by name.
    TBlockReader(TManager &aFile, const QString &aSection, const QString &aHeader, const TCommon *aBlock)
        : FFile(aFile), FSection(aSection), FHeader(aHeader), FBlock(aBlock)
    {
    }

    QString Str(const QString &aKey, const QString &aDefault)
    {
        if (const TKeyIndex *k = Find(aKey))
            return k->AsString();
        const QString value = FFile.ReadStr(FSection, aKey, aDefault, FHeader, ipEnd);
        Resolve();
        return value;
    }

    qint32 Int(const QString &aKey, qint32 aDefault)
    {
        try {
            if (const TKeyIndex *k = Find(aKey))
                return k->AsInt();
            const qint32 value = FFile.ReadInt(FSection, aKey, aDefault, FHeader, ipEnd);
            Resolve();
            return value;
        } catch (const std::exception &) {
            return aDefault;
        }
    }

    bool Bool(const QString &aKey, bool aDefault)
    {
        try {
            if (const TKeyIndex *k = Find(aKey))
                return k->AsBool();
            const bool value = FFile.ReadBool(FSection, aKey, aDefault, FHeader, ipEnd);
            Resolve();
            return value;
        } catch (const std::exception &) {
            return aDefault;
        }
    }

    // The key's text, or empty when the block has no such key (which is not created).
    QString Optional(const QString &aKey) const
    {
        const TKeyIndex *k = Find(aKey);
        return k ? k->AsString() : QString();
    }

    // aContent := the mult's lines; an absent mult is created from aContent.
    void Mult(const QString &aMult, QStringList &aContent)
    {
        if (FBlock)
            if (const TMultIndex *m = FBlock->FindMult(aMult)) {
                aContent = m->Conteudo();
                return;
            }
        FFile.ReadMult(aContent, aMult, FSection, FHeader, ipEnd);
        Resolve();
    }

private:
    void Resolve()
    {
        if (FBlock)
            return;
        TSectionIndex *s = FFile.MySections().SectionExists(FSection);
        if (!s)
            return;
        if (FHeader == kSelfHeader)
            FBlock = &s->Elements();
        else if (THeaderIndex *h = s->HeaderExists(FHeader))
            FBlock = &h->Elements();
    }

    const TKeyIndex *Find(const QString &aKey) const { return FBlock ? FBlock->FindKey(aKey) : nullptr; }

    TManager &FFile;
    const QString FSection;
    const QString FHeader;
    const TCommon *FBlock = nullptr;
};

// Writes an optional text key: its value when there is one; when there is none, an empty value
// only where the block already holds the key (a value taken away), so that blocks that never had
// it stay as they were.
// Whether the block aHeader of aSection holds aKey.
bool HasKey(TManager &aFile, const QString &aSection, const QString &aHeader, const QString &aKey)
{
    const TSectionIndex *s = aFile.MySections().SectionExists(aSection);
    const THeaderIndex *h = s ? s->HeaderExists(aHeader) : nullptr;
    return h && h->Elements().FindKey(aKey);
}

void WriteOptional(TManager &aFile, const QString &aSection, const QString &aHeader, const QString &aKey,
                   const QString &aValue)
{
    if (aValue.isEmpty() && !HasKey(aFile, aSection, aHeader, aKey))
        return;
    aFile.WriteStr(aSection, aKey, aValue, ipEnd, aHeader);
}

// A repeat count as stored: absent or not a count reads as 1 (once).
int OptionalCount(const QString &aText)
{
    bool ok = false;
    const int count = aText.toInt(&ok);
    return ok && count >= 0 ? count : 1;
}

// "Repetir" is written when the count is not 1, and kept up to date in a block that already has
// it (a count set back to 1 is written as 1).
void WriteRepetir(TManager &aFile, const QString &aSection, const QString &aHeader, int aCount)
{
    if (aCount == 1 && !HasKey(aFile, aSection, aHeader, kRepetir))
        return;
    aFile.WriteInt(aSection, kRepetir, aCount, ipEnd, aHeader);
}

// The blocks a load kept apart under new names, by their names in the document: a section by its
// name, a header by its section's name and its own, joined by a line break (names hold none).
struct TRenamedBlocks
{
    explicit TRenamedBlocks(const TManager &aFile)
    {
        for (const TManager::TRenamedBlock &b : aFile.RenamedBlocks())
            FOldNames.insert(b.Header.isEmpty() ? b.NewName : b.Section + u'\n' + b.NewName,
                             b.Header.isEmpty() ? b.Section : b.Header);
    }
    bool IsEmpty() const { return FOldNames.isEmpty(); }
    // The name the file gave the block, or empty when it kept its name.
    QString Section(const QString &aSection) const { return FOldNames.value(aSection); }
    QString Header(const QString &aSection, const QString &aHeader) const
    {
        return FOldNames.value(aSection + u'\n' + aHeader);
    }

private:
    QHash<QString, QString> FOldNames;
};

} // namespace

void TMarkProject::MFread()
{
    MFOpen();
    if (!FMarkFile)
        return;
    TManager &file = *FMarkFile;

    TBlockReader project(file, FSection, kSelfHeader);
    FMediaFileName = project.Str(QStringLiteral("MediaFileName"), QString());
    FMediaFileExt = project.Str(QStringLiteral("MediaFileExt"), QString());
    FMediaFilePath = project.Str(QStringLiteral("MediaFilePath"), QString());
    project.Mult(kTexto, FText);

    ClearEntities();
    FNameRepairs.clear();
    ReadMarksAndGroups();
    ReadPointNotes();
    RenameRepairedMembers();
    ShareMemberNames();

    GetPointNotesIniFim();
    GetMarcas();
    FHasContent = !FMarks.empty() || !FPointNotes.empty();
}

void TMarkProject::ReadMarksAndGroups()
{
    TManager &file = *FMarkFile;
    // The headers are read where they are, in their order, rather than looked up by name.
    const TSectionIndex *section = file.MySections().SectionExists(kMarksSection);
    if (!section || section->ID() != kMarksSection)
        return;
    const std::vector<THeaderIndex *> headers = section->Headers();
    const TRenamedBlocks renamed(file);
    FMarks.reserve(headers.size());
    FMarkNames.Reserve(int(headers.size()));
    for (THeaderIndex *h : headers) {
        const QString header = h->ID();
        const QString prefix = GetField(header, 1, u'@');
        if (prefix == kMarkPrefix) {
            // The name comes from the header; the key "Nome" is written but never read. When it
            // holds the very same text, the mark shares that text rather than keeping a copy.
            QString name = GetField(header, 2, u'@');
            if (const TKeyIndex *nome = h->Elements().FindKey(kNome); nome && nome->KeyType() == kStr)
                if (QString text = nome->AsString(); text == name)
                    name = std::move(text);
            TMark *mark = AppendMark(name);
            if (const QString old = renamed.IsEmpty() ? QString() : renamed.Header(section->ID(), header); !old.isEmpty())
                FNameRepairs.append({TNameRepair::nrMark, QString(), GetField(old, 2, u'@'), mark->FName});
            TBlockReader block(file, kMarksSection, header, &h->Elements());
            mark->FTrack = block.Int(kTrack, 0);
            mark->FPointIni = block.Int(kPointIni, 0);
            mark->FPointFim = block.Int(kPointFim, 0);
            mark->FTimeIni = block.Str(kTimeIni, QString());
            mark->FTimeFim = block.Str(kTimeFim, QString());
            mark->FDuration = block.Str(kDuration, QString());
            mark->FCor = block.Optional(kCor);
            mark->setiRepetir(OptionalCount(block.Optional(kRepetir)));
            block.Mult(kTexto, mark->FText);
        } else if (prefix == kGroupPrefix) {
            TBlockReader block(file, kMarksSection, header, &h->Elements());
            TMarkGroup *group = AppendMarkGroup(block.Str(kNome, QString()));
            // A group kept apart takes the name of its block.
            if (const QString old = renamed.IsEmpty() ? QString() : renamed.Header(section->ID(), header); !old.isEmpty()) {
                FNameRepairs.append({TNameRepair::nrGroup, QString(), group->FName, GetField(header, 2, u'@')});
                group->setiName(GetField(header, 2, u'@'));
            }
            group->FDefault = block.Bool(kDefault, false);
            group->FCor = block.Optional(kCor);
            group->setiRepetir(OptionalCount(block.Optional(kRepetir)));
            block.Mult(kTexto, group->FMarks);
        }
    }
}

void TMarkProject::ReadPointNotes()
{
    TManager &file = *FMarkFile;
    const QStringList sections = file.GetSections();
    const TRenamedBlocks renamed(file);
    for (const QString &section : sections) {
        if (GetField(section, 1, u'@') != kNotePrefix)
            continue;
        TPointNote *note = AppendPointNote(GetField(section, 2, u'@'));
        // A note kept apart takes the name of its section, a link the name of its header.
        const bool noteRenamed = !renamed.IsEmpty() && !renamed.Section(section).isEmpty();
        const QStringList headers = file.GetHeaders(section);
        for (const QString &header : headers) {
            TBlockReader block(file, section, header);
            if (header == kInfo) {
                note->setiName(block.Str(kNome, kInfo));
                if (noteRenamed) {
                    FNameRepairs.append({TNameRepair::nrNote, QString(), note->FName, GetField(section, 2, u'@')});
                    note->setiName(GetField(section, 2, u'@'));
                }
                note->FPointIni = block.Int(kPointIni, 0);
                note->FPointFim = block.Int(kPointFim, 0);
                note->FTimeIni = block.Str(kTimeIni, QString());
                note->FTimeFim = block.Str(kTimeFim, QString());
                block.Mult(kTexto, note->FText);
                continue;
            }
            const QString nome = block.Str(kNome, QString());
            if (nome.toUpper() == QLatin1String("NONE"))
                continue;
            TPointNoteLink *link = note->LinkCreate(GetField(header, 2, u'@'));
            link->setiNomeExibicao(nome);
            if (!renamed.IsEmpty() && !renamed.Header(section, header).isEmpty()) {
                FNameRepairs.append({TNameRepair::nrLink, note->FName, nome, GetField(header, 2, u'@')});
                link->setiNomeExibicao(GetField(header, 2, u'@'));
            }
            link->FLink = block.Str(kLink, QString());
            link->FMarkName = block.Str(kMarkName, QString());
            link->FAutoOpen = block.Bool(kAutoOpen, false);
            link->SetType(block.Str(kTipo, QString()));
        }
    }
}

void TMarkProject::ShareMemberNames()
{
    // A member spelt exactly as its mark shares the mark's name rather than keeping a copy.
    for (const auto &group : FMarkGroups)
        for (QString &member : group->FMarks)
            if (const TMark *mark = MarkNamed(member); mark && mark->FName == member)
                member = mark->FName;
}

void TMarkProject::RenameRepairedMembers()
{
    for (const TNameRepair &r : std::as_const(FNameRepairs)) {
        if (r.Kind != TNameRepair::nrMark)
            continue;
        // A member spelt as the renamed mark was is that mark (the others keep their spelling).
        for (const auto &group : FMarkGroups)
            for (QString &member : group->FMarks)
                if (member == r.OldName)
                    member = r.NewName;
    }
}

TSaveResult TMarkProject::MFWrite()
{
    return WriteTo(QString());
}

TSaveResult TMarkProject::MFWriteCopy(const QString &aFileName)
{
    if (aFileName.isEmpty())
        return TSaveResult::Failed(QStringLiteral("Nenhum arquivo para a cópia do projeto."));
    return WriteTo(aFileName);
}

TSaveResult TMarkProject::WriteTo(const QString &aFileName)
{
    if (!FMarkFile)
        return TSaveResult::Ok();
    if (FAccess == paReadOnly) {
        FLastWriteOk = false;
        return WriteFailure(QStringLiteral("o projeto foi aberto somente para leitura."));
    }
    TManager &file = *FMarkFile;

    file.WriteStr(FSection, QStringLiteral("MediaFileName"), FMediaFileName, ipEnd, kSelfHeader);
    file.WriteStr(FSection, QStringLiteral("MediaFileExt"), FMediaFileExt, ipEnd, kSelfHeader);
    file.WriteStr(FSection, QStringLiteral("MediaFilePath"), FMediaFilePath, ipEnd, kSelfHeader);
    file.WriteMult(FText, kTexto, FSection, kSelfHeader, ipEnd);

    // Marks before groups: a deleted mark leaves the member lists before the groups are written.
    if (!FMarks.empty())
        WriteMarks();
    if (!FMarkGroups.empty())
        WriteGroups();
    if (!FPointNotes.empty())
        WritePointNotes();

    FHasContent = !FMarks.empty() || !FPointNotes.empty();
    // A file that exists but could not be read is never overwritten by what little was read.
    if (FLoadFailed) {
        FLastWriteOk = false;
        return WriteFailure(QStringLiteral("o arquivo existe mas não pôde ser lido; ele não é substituído."));
    }
    FLastWriteOk = file.Save(aFileName);
    // The file holds the new names now.
    if (FLastWriteOk && aFileName.isEmpty())
        FNameRepairs.clear();
    return FLastWriteOk ? TSaveResult::Ok() : TSaveResult::Failed(file.LastError());
}

void TMarkProject::WriteMarks()
{
    TManager &file = *FMarkFile;
    for (const auto &mark : FMarks) {
        const QString header = QStringLiteral("Mark@") + mark->FName;
        if (mark->FDeleted) {
            file.RemoveHeader(kMarksSection, header);
            // Every listing goes: a group may list the name more than once.
            for (const auto &group : FMarkGroups)
                for (qsizetype before = -1; before != group->FMarks.size();) {
                    before = group->FMarks.size();
                    group->RemoveMark(mark->FName);
                }
            continue;
        }
        file.WriteInt(kMarksSection, kTrack, mark->FTrack, ipEnd, header);
        file.WriteStr(kMarksSection, kNome, mark->FName, ipEnd, header);
        file.WriteInt(kMarksSection, kPointIni, mark->FPointIni, ipEnd, header);
        file.WriteInt(kMarksSection, kPointFim, mark->FPointFim, ipEnd, header);
        file.WriteStr(kMarksSection, kTimeIni, mark->FTimeIni, ipEnd, header);
        file.WriteStr(kMarksSection, kTimeFim, mark->FTimeFim, ipEnd, header);
        file.WriteStr(kMarksSection, kDuration, mark->FDuration, ipEnd, header);
        WriteOptional(file, kMarksSection, header, kCor, mark->FCor);
        WriteRepetir(file, kMarksSection, header, mark->FRepetir);
        file.WriteMult(mark->FText, kTexto, kMarksSection, header, ipEnd);
    }
}

void TMarkProject::WriteGroups()
{
    TManager &file = *FMarkFile;
    for (const auto &group : FMarkGroups) {
        const QString header = QStringLiteral("Grupo@") + group->FName;
        if (group->FDeleted) {
            file.RemoveHeader(kMarksSection, header);
            continue;
        }
        file.WriteStr(kMarksSection, kNome, group->FName, ipEnd, header);
        file.WriteBool(kMarksSection, kDefault, group->FDefault, ipEnd, header);
        WriteOptional(file, kMarksSection, header, kCor, group->FCor);
        WriteRepetir(file, kMarksSection, header, group->FRepetir);
        file.WriteMult(group->FMarks, kTexto, kMarksSection, header, ipEnd);
    }
}

void TMarkProject::WritePointNotes()
{
    TManager &file = *FMarkFile;
    for (const auto &note : FPointNotes) {
        const QString section = QStringLiteral("PointNote@") + note->FName;
        if (note->FDeleted) {
            file.RemoveSection(section);
            continue;
        }
        file.WriteStr(section, kNome, note->FName, ipEnd, kInfo);
        file.WriteMult(note->FText, kTexto, section, kInfo, ipEnd);
        file.WriteInt(section, kPointIni, note->FPointIni, ipEnd, kInfo);
        file.WriteInt(section, kPointFim, note->FPointFim, ipEnd, kInfo);
        file.WriteStr(section, kTimeIni, note->FTimeIni, ipEnd, kInfo);
        file.WriteStr(section, kTimeFim, note->FTimeFim, ipEnd, kInfo);
        for (const auto &link : note->FLinks) {
            const QString header = QStringLiteral("Link@") + link->FNomeExibicao;
            if (link->FDeleted) {
                file.RemoveHeader(section, header);
                continue;
            }
            if (link->FNomeExibicao.isEmpty())
                continue;
            file.WriteStr(section, kNome, link->FNomeExibicao, ipEnd, header);
            file.WriteStr(section, kLink, link->FLink, ipEnd, header);
            file.WriteStr(section, kMarkName, link->FMarkName, ipEnd, header);
            file.WriteStr(section, kTipo, link->GetTypeStr(), ipEnd, header);
            file.WriteBool(section, kAutoOpen, link->FAutoOpen, ipEnd, header);
        }
    }
}
