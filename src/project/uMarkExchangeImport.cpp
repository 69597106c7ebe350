// Exchange of marks: import into a project. Names are made valid, the mark file is guarded by
// the workspace's companion files, backed up, and written only through the project's own write.
#include "uMarkExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include "common/Util.h"
#include "common/uClock.h"
#include "common/uFileLock.h"
#include "common/uTextFile.h"
#include "uMarkFileNames.h"
#include "uMarks.h"

namespace {

const QString kInUse = QStringLiteral("Este arquivo está sendo usado por outro programa.");
const QString kInconsistent = QStringLiteral("Inconsistencia encontrada no nome do projeto.");
// The workspace refuses these names for marks and notes.
const QString kSemNome = QStringLiteral("Sem nome");

// Texts that make a line of the store read as a marker; a name holding one could not be stored
// as a section or header name ("<Header=Mark@" + name + ">"), and a text line holding "</Mult"
// would end its multi-line value early.
const QLatin1String kStoreMarkers[] = {
    QLatin1String("<Point"), QLatin1String("<--H "), QLatin1String("<--K "), QLatin1String("<Key"),
    QLatin1String("<Comment"), QLatin1String("<Mult"), QLatin1String("<Header"), QLatin1String("<Section"),
};
const QLatin1String kMultEnd("</Mult");
// Stands for "<" where a "<" would be read as a marker.
const QChar kAngle(0x2039);

// A name as the program can keep it: one line without control characters, no "@" (which
// separates prefixes in the mark file), nothing the store reads as a marker, no blanks at the
// ends. aWhy receives the reasons of each change.
QString ValidName(const QString &aName, QStringList &aWhy)
{
    QString name = aName;
    bool control = false;
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u' ';
            control = true;
        }
    }
    if (control)
        aWhy.append(QStringLiteral("caracteres de controle trocados por espaço"));
    if (name.contains(u'@')) {
        name.replace(u'@', u'_');
        aWhy.append(QStringLiteral("\"@\" não é aceito em nomes"));
    }
    bool marker = false;
    for (const QLatin1String &m : kStoreMarkers) {
        if (name.contains(m)) {
            name.replace(m, kAngle + QString(m).mid(1));
            marker = true;
        }
    }
    if (marker)
        aWhy.append(QStringLiteral("\"<\" de uma marcação do arquivo trocado por \"%1\"").arg(kAngle));
    const QString trimmed = name.trimmed();
    if (trimmed != name && !trimmed.isEmpty())
        aWhy.append(QStringLiteral("espaços nas pontas retirados"));
    return trimmed;
}

// Text lines that the mark file keeps as they are.
QStringList SafeText(const QStringList &aText, bool &aChanged)
{
    QStringList out = aText;
    for (QString &line : out) {
        if (line.contains(kMultEnd)) {
            line.replace(kMultEnd, kAngle + QString(kMultEnd).mid(1));
            aChanged = true;
        }
    }
    return out;
}

// aBase, or aBase + " (n)" with the smallest n >= 2 that no name of aTaken (case folded) holds.
// aNext remembers, per base, where the search may start: names are only ever added to aTaken.
QString UniqueName(const QString &aBase, const QSet<QString> &aTaken, QHash<QString, int> &aNext)
{
    return NumberedFreeName(
        aBase, [&aTaken](const QString &aName) { return aTaken.contains(aName.toCaseFolded()); },
        &aNext[aBase.toCaseFolded()]);
}

// Backups kept for each mark file; older ones are removed after a new one is made.
constexpr int kKeptBackups = 5;

// Removes all but the newest aKeep backups of aMarkFile (names from StampedBackupFileName).
void PruneBackups(const QString &aMarkFile, int aKeep)
{
    const QFileInfo info(aMarkFile);
    static const QRegularExpression kStamp(QStringLiteral("^\\.(\\d{8}-\\d{6})(?:-(\\d+))?\\.bak$"));
    struct TBackup { QString Stamp; int N; QString Path; };
    QList<TBackup> backups;
    const QStringList names = QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!name.startsWith(info.fileName()))
            continue;
        const QRegularExpressionMatch m = kStamp.match(QStringView(name).mid(info.fileName().size()));
        if (m.hasMatch())
            backups.append({m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(), info.absolutePath() + u'/' + name});
    }
    std::sort(backups.begin(), backups.end(), [](const TBackup &a, const TBackup &b) {
        return a.Stamp != b.Stamp ? a.Stamp > b.Stamp : a.N > b.N;
    });
    for (qsizetype i = aKeep; i < backups.size(); ++i)
        QFile::remove(backups.at(i).Path);
}


// A new project takes its media as the workspace names it: the text of the file name before
// the "@" (blank included), the mark file's folder, and the extension of the media file found
// beside it with that base name.
void FillNewProject(TMarkProject &aProject, const QString &aMarkFile, QStringList &aReport)
{
    const QFileInfo info(aMarkFile);
    const QString fileName = info.fileName();
    QString media = fileName.contains(u'@') ? fileName.left(fileName.indexOf(u'@'))
                                            : info.completeBaseName();
    aProject.setiMediaFileName(media);
    aProject.setiMediaFilePath(info.absolutePath() + u'/');
    const QString base = media.left(media.indexOf(u'.') < 0 ? media.size() : media.indexOf(u'.')).trimmed();
    QStringList found;
    const QFileInfoList files = QDir(info.absolutePath()).entryInfoList(QDir::Files);
    for (const QFileInfo &f : files)
        if (f.completeBaseName() == base && (IsVideoFile(f.fileName()) || IsAudioFile(f.fileName())))
            found.append(f.suffix());
    if (found.size() == 1) {
        aProject.setiMediaFileExt(found.first());
    } else {
        aReport.append(found.isEmpty()
                           ? QStringLiteral("nenhum arquivo de mídia \"%1\" ao lado do projeto novo: a extensão da mídia ficou vazia").arg(base)
                           : QStringLiteral("mais de um arquivo de mídia \"%1\" ao lado do projeto novo (%2): a extensão da mídia ficou vazia")
                                 .arg(base, found.join(QLatin1String(", "))));
    }
}

QString AsLine(const TExchangeEntry &aEntry)
{
    return aEntry.Line > 0 ? QStringLiteral("linha %1: ").arg(aEntry.Line) : QString();
}

} // namespace

void ImportEntries(TMarkProject &aProject, const QList<TExchangeEntry> &aEntries, TImportResult &aResult,
                   const QString &aGroup)
{
    QStringList added; // names of the marks added, for aGroup
    // Every name already in the project counts, deleted ones included: they stay in memory and
    // share the mark file's headers until the next write removes them.
    QSet<QString> markNames, noteNames;
    QHash<QString, int> markNext, noteNext;
    for (int i = 0; i < aProject.iCountMarks(); ++i)
        markNames.insert(aProject.MarkAt(i)->iNome().toCaseFolded());
    for (int i = 0; i < aProject.iCountNotes(); ++i)
        noteNames.insert(aProject.PointNoteAt(i)->iName().toCaseFolded());

    for (const TExchangeEntry &e : aEntries) {
        QSet<QString> &taken = e.IsNote ? noteNames : markNames;
        QStringList why;
        QString name = ValidName(e.Name, why);
        if (name.isEmpty() || name.compare(kSemNome, Qt::CaseInsensitive) == 0) {
            const int ordinal = (e.IsNote ? aResult.Notes : aResult.Marks) + 1;
            why.append(name.isEmpty() ? QStringLiteral("sem nome") : QStringLiteral("\"Sem nome\" não é aceito"));
            name = (e.IsNote ? QStringLiteral("Nota %1") : QStringLiteral("Marca %1")).arg(ordinal);
        }
        const QString unique = UniqueName(name, taken, e.IsNote ? noteNext : markNext);
        if (unique != name)
            why.append(e.IsNote ? QStringLiteral("já há uma nota com esse nome") : QStringLiteral("já há uma marca com esse nome"));
        name = unique;
        taken.insert(name.toCaseFolded());
        if (!why.isEmpty())
            aResult.Report.append(AsLine(e) + QStringLiteral("nome \"%1\" trocado por \"%2\" (%3)")
                                                  .arg(e.Name, name, why.join(QLatin1String("; "))));
        bool textChanged = false;
        const QStringList text = SafeText(e.Text, textChanged);
        if (textChanged)
            aResult.Report.append(AsLine(e) + QStringLiteral("no texto de \"%1\", \"</Mult\" foi trocado por \"%2/Mult\"")
                                                  .arg(name, kAngle));
        if (e.IsNote) {
            TPointNote *note = aProject.InsertPointNote(name);
            note->setiPointIni(e.Start);
            note->setiPointFim(e.End);
            note->setiTimeIni(ExchangeTimeText(e.Start));
            note->setiTimeFim(ExchangeTimeText(e.End));
            note->putText(text);
            ++aResult.Notes;
        } else {
            TMark *mark = aProject.InsertMark(name);
            mark->setiPointIni(e.Start);
            mark->setiPointFim(e.End);
            mark->setiTimeIni(ExchangeTimeText(e.Start));
            mark->setiTimeFim(ExchangeTimeText(e.End));
            mark->setiDuration(ExchangeDurationText(e.Start, e.End));
            mark->putText(text);
            ++aResult.Marks;
            added.append(name);
        }
    }
    if (!aGroup.isEmpty() && !added.isEmpty()) {
        QStringList why;
        QString groupName = ValidName(aGroup, why);
        if (groupName.isEmpty())
            groupName = QStringLiteral("Sugestões");
        if (!why.isEmpty())
            aResult.Report.append(QStringLiteral("grupo \"%1\" gravado como \"%2\": %3")
                                      .arg(aGroup, groupName, why.join(QLatin1String("; "))));
        TMarkGroup *group = nullptr;
        for (int i = aProject.iCountGroups() - 1; i >= 0 && !group; --i) {
            TMarkGroup *g = aProject.MarkGroupAt(i);
            if (!g->isDeleted() && g->iName().compare(groupName, Qt::CaseInsensitive) == 0)
                group = g;
        }
        if (!group)
            group = aProject.InsertMarkGroup(groupName);
        group->PutMarks(group->iMarks() + added);
    }
    aProject.GetMarcas();
    aProject.GetPointNotes();
    aProject.GetPointNotesIniFim();
    aProject.setiHasContent(aProject.iCountMarks() > 0 || aProject.iCountNotes() > 0);
}

void CopyEntities(TMarkProject &aTarget, const TMarkProject &aSource, const TCopySelection &aWhat,
                  TImportResult &aResult)
{
    // The marks to copy, each once, in the order asked: the named ones, then the group's.
    QList<const TMark *> marks;
    QSet<const TMark *> taken;
    auto addMark = [&](const QString &aName) {
        const TMark *m = aSource.MarkNamed(aName);
        if (m && !m->isDeleted() && !taken.contains(m)) {
            taken.insert(m);
            marks.append(m);
        }
    };
    for (const QString &name : aWhat.Marks)
        addMark(name);
    const TMarkGroup *group = aWhat.Group.isEmpty() ? nullptr : aSource.MarkGroupNamed(aWhat.Group);
    if (group && group->isDeleted())
        group = nullptr;
    QList<const TMark *> members;
    if (group)
        for (const QString &name : group->iMarks()) {
            addMark(name);
            if (const TMark *m = aSource.MarkNamed(name); m && !m->isDeleted() && !members.contains(m))
                members.append(m);
        }
    QList<const TPointNote *> notes;
    for (const QString &name : aWhat.Notes)
        if (const TPointNote *n = aSource.PointNoteNamed(name); n && !n->isDeleted() && !notes.contains(n))
            notes.append(n);

    QList<TExchangeEntry> entries;
    for (const TMark *m : std::as_const(marks)) {
        TExchangeEntry e;
        e.Name = m->iNome();
        e.Start = m->iPointIni();
        e.End = m->iPointFim();
        e.Text = m->iText();
        entries.append(e);
    }
    for (const TPointNote *n : std::as_const(notes)) {
        TExchangeEntry e;
        e.IsNote = true;
        e.Name = n->iName();
        e.Start = n->iPointIni();
        e.End = n->iPointFim();
        e.Text = n->iText();
        entries.append(e);
    }
    const int firstMark = aTarget.iCountMarks();
    const int firstNote = aTarget.iCountNotes();
    ImportEntries(aTarget, entries, aResult);

    // What an import does not carry: the marks' texts of time, repeats and colours, the notes'
    // links.
    QHash<const TMark *, QString> copyOf;
    for (int i = 0; i < marks.size() && firstMark + i < aTarget.iCountMarks(); ++i) {
        const TMark *from = marks.at(i);
        TMark *to = aTarget.MarkAt(firstMark + i);
        to->setiTimeIni(from->iTimeIni());
        to->setiTimeFim(from->iTimeFim());
        to->setiDuration(from->iDuration());
        to->setiRepetir(from->iRepetir());
        to->setiTrack(from->iTrack());
        to->setiCor(from->iCor());
        copyOf.insert(from, to->iNome());
    }
    for (int i = 0; i < notes.size() && firstNote + i < aTarget.iCountNotes(); ++i) {
        const TPointNote *from = notes.at(i);
        TPointNote *to = aTarget.PointNoteAt(firstNote + i);
        to->setiTimeIni(from->iTimeIni());
        to->setiTimeFim(from->iTimeFim());
        for (int k = 0; k < from->iLinkCount(); ++k) {
            const TPointNoteLink *link = from->LinkAt(k);
            if (!link || link->isDeleted())
                continue;
            TPointNoteLink *copy = to->LinkCreate(link->iNomeExibicao());
            copy->setiLink(link->iLink());
            copy->setiType(link->iType());
            copy->setiMarkName(link->iMarkName());
            // Nothing of another person's opens by itself in the user's project: the user turns
            // it on when wanted.
            copy->setiAutoOpen(false);
            if (link->iAutoOpen())
                aResult.Report.append(QStringLiteral("o link \"%1\" da nota \"%2\" foi copiado sem abrir sozinho")
                                          .arg(link->iNomeExibicao(), to->iName()));
        }
    }
    if (group) {
        QSet<QString> groupNames;
        QHash<QString, int> next;
        for (int i = 0; i < aTarget.iCountGroups(); ++i)
            groupNames.insert(aTarget.MarkGroupAt(i)->iName().toCaseFolded());
        QStringList why;
        QString name = ValidName(group->iName(), why);
        if (name.isEmpty())
            name = QStringLiteral("Grupo copiado");
        const QString unique = UniqueName(name, groupNames, next);
        if (unique != group->iName())
            aResult.Report.append(QStringLiteral("grupo \"%1\" copiado como \"%2\"").arg(group->iName(), unique));
        TMarkGroup *copy = aTarget.InsertMarkGroup(unique);
        QStringList names;
        for (const TMark *m : std::as_const(members))
            names.append(copyOf.value(m));
        copy->PutMarks(names);
        copy->setiCor(group->iCor());
        copy->setiRepetir(group->iRepetir());
        aTarget.GetGroups();
    }
}

QString MarkFileRefusal(const QString &aMarkFile)
{
    // A sync tool's conflict copy is read (as a layer), never changed: what it holds goes into the
    // owner's own file.
    if (IsConflictCopyName(aMarkFile))
        return QStringLiteral("\"%1\" é uma cópia em conflito deixada por um programa de sincronização e não é "
                              "alterada; mostre-a como camada (\"Camadas\") e copie o que faltar para o projeto "
                              "do dono.")
            .arg(QFileInfo(aMarkFile).fileName());
    // At most one "@" in the path, and at most one "." after it.
    const qsizetype at = aMarkFile.indexOf(u'@');
    if (aMarkFile.count(u'@') > 1 || (at >= 0 && aMarkFile.mid(at + 1).count(u'.') > 1))
        return kInconsistent;
    const QString backup = aMarkFile + QLatin1String(".jBKP");
    if (QFileInfo::exists(backup))
        return kInUse + u'\n'
            + QStringLiteral("O projeto está aberto para edição (existe a cópia \"%1\").").arg(QFileInfo(backup).fileName());
    return ReaderCopyRefusal(aMarkFile);
}

QString ReaderCopyRefusal(const QString &aMarkFile)
{
    for (int n = 100; n >= 1; --n)
        if (QFileInfo::exists(aMarkFile + QLatin1String(".jv") + ZeroPad(n, 100)))
            return kInUse;
    return QString();
}

bool ImportIntoMarkFile(const QString &aMarkFile, TExchangeFormat aFormat, const QByteArray &aData,
                        TImportResult &aResult, const QString &aSourceName)
{
    aResult = TImportResult();
    auto fail = [&](const QString &aWhy) {
        aResult.Error = aWhy;
        aResult.Marks = aResult.Notes = 0;
        return false;
    };
    if (!IsMarkFile(aMarkFile))
        return fail(QStringLiteral("não é um arquivo de marcas (.mmrk): %1").arg(aMarkFile));
    if (QFileInfo(aMarkFile).isDir())
        return fail(QStringLiteral("é uma pasta, não um arquivo de marcas: %1").arg(aMarkFile));
    QString refusal = MarkFileRefusal(aMarkFile);
    if (!refusal.isEmpty())
        return fail(refusal);
    if (aData.size() > kMaxImportBytes)
        return fail(QStringLiteral("o arquivo a importar é grande demais (%1 bytes; o limite é %2 bytes)")
                        .arg(aData.size()).arg(kMaxImportBytes));
    const TExchangeFormat format = aFormat == efNone ? ExchangeFormatFromFileName(aSourceName) : aFormat;
    if (!ExchangeFormatImports(format))
        return fail(format == efNone
                        ? QStringLiteral("formato não reconhecido pela extensão de \"%1\"; use --format").arg(aSourceName)
                        : QStringLiteral("o formato %1 não é importado (importam-se webvtt, srt e audacity)")
                              .arg(ExchangeFormatWord(format)));

    // Counted while read: the entry past the limit ends the reading and refuses the import.
    bool overLimit = false;
    const QList<TExchangeEntry> entries =
        ParseExchange(format, aData, aResult.Report, &aResult.Skipped, kMaxImportEntries, &overLimit);
    if (overLimit)
        return fail(QStringLiteral("há entradas demais para importar (mais de %1; o limite é %1 por importação); o "
                                   "projeto não foi alterado")
                        .arg(kMaxImportEntries));
    if (entries.isEmpty()) {
        if (aResult.Skipped > 0)
            return fail(QStringLiteral("nada pôde ser lido do arquivo a importar; o projeto não foi alterado"));
        aResult.Report.append(QStringLiteral("o arquivo a importar não tem entradas; o projeto não foi alterado"));
        return true;
    }
    return ImportEntriesIntoMarkFile(aMarkFile, entries, aResult);
}

bool ImportEntriesIntoMarkFile(const QString &aMarkFile, const QList<TExchangeEntry> &aEntries,
                               TImportResult &aResult, const QString &aGroup)
{
    auto fail = [&](const QString &aWhy) {
        aResult.Error = aWhy;
        aResult.Marks = aResult.Notes = 0;
        return false;
    };
    if (!IsMarkFile(aMarkFile))
        return fail(QStringLiteral("não é um arquivo de marcas (.mmrk): %1").arg(aMarkFile));
    if (QFileInfo(aMarkFile).isDir())
        return fail(QStringLiteral("é uma pasta, não um arquivo de marcas: %1").arg(aMarkFile));
    QString refusal = MarkFileRefusal(aMarkFile);
    if (!refusal.isEmpty())
        return fail(refusal);
    const QList<TExchangeEntry> &entries = aEntries;
    if (entries.size() > kMaxImportEntries)
        return fail(QStringLiteral("há entradas demais para importar (%1; o limite é %2 por importação); o projeto "
                                   "não foi alterado")
                        .arg(entries.size())
                        .arg(kMaxImportEntries));

    // Load, change and save under the writer lock: another writer waits for this import and
    // then works on what it saved.
    TFileLock lock;
    if (!lock.Acquire(aMarkFile))
        return fail(lock.Error());
    const bool existed = !lock.Created();
    QByteArray original;
    if (existed) {
        QFile file(aMarkFile);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("não foi possível ler o arquivo de marcas %1: %2").arg(aMarkFile, file.errorString()));
        original = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(QStringLiteral("não foi possível ler o arquivo de marcas %1: %2").arg(aMarkFile, file.errorString()));
    }

    // Only the one MFWrite below writes the file.
    TMarkProject project(aMarkFile, TMarkProject::paExplicitSave);
    if (project.LoadFailed()) {
        const QString why = project.iMarkFile() ? project.iMarkFile()->LastError() : QString();
        return fail(QStringLiteral("não foi possível ler o arquivo de marcas %1%2")
                        .arg(aMarkFile, why.isEmpty() ? QString() : QLatin1String(": ") + why));
    }
    project.MFread();
    if (!existed)
        FillNewProject(project, aMarkFile, aResult.Report);
    ImportEntries(project, entries, aResult, aGroup);

    // The workspace or a reader may have opened the file meanwhile.
    refusal = MarkFileRefusal(aMarkFile);
    if (!refusal.isEmpty())
        return fail(refusal);
    if (const TSaveResult saved = project.MFWrite(); !saved) {
        const QString why = saved.Error();
        return fail(QStringLiteral("não foi possível gravar o arquivo de marcas %1%2; ele ficou como estava")
                        .arg(aMarkFile, why.isEmpty() ? QString() : QLatin1String(": ") + why));
    }
    // The copy of the file as it was, made once the import wrote (a failed or killed import
    // leaves none). When the copy cannot be written, the file goes back to what it was.
    if (existed) {
        const QString backup = StampedBackupFileName(aMarkFile);
        QString error;
        if (!SaveFileAtomic(backup, original, &error)) {
            QString restoreError;
            if (!SaveFileAtomic(aMarkFile, original, &restoreError))
                return fail(QStringLiteral("não foi possível gravar a cópia de segurança %1: %2; o projeto foi importado, "
                                           "mas sem cópia do arquivo anterior (%3)")
                                .arg(backup, error, restoreError));
            return fail(QStringLiteral("não foi possível gravar a cópia de segurança %1: %2; o projeto não foi alterado")
                            .arg(backup, error));
        }
        aResult.BackupFile = backup;
        PruneBackups(aMarkFile, kKeptBackups);
    }
    return true;
}

QString StampedBackupFileName(const QString &aMarkFile)
{
    const QString stamp = TClock::Instance().Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QFileInfo info(aMarkFile);
    const QString prefix = info.fileName() + u'.' + stamp;
    const QLatin1String bak(".bak");
    int last = 0; // highest number of a copy of this second; the name without a number is 1
    const QStringList names = QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!name.startsWith(prefix) || !name.endsWith(bak))
            continue;
        const QStringView middle = QStringView(name).mid(prefix.size(), name.size() - prefix.size() - bak.size());
        bool ok = middle.isEmpty();
        const int n = ok ? 1 : (middle.startsWith(u'-') ? middle.mid(1).toInt(&ok) : 0);
        if (ok)
            last = std::max(last, n);
    }
    QString name;
    for (int n = last + 1; name.isEmpty() || QFileInfo::exists(name); ++n)
        name = n == 1 ? aMarkFile + u'.' + stamp + bak : aMarkFile + u'.' + stamp + u'-' + QString::number(n) + bak;
    return name;
}
