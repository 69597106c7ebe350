// quorvel-cli project: inspects mark projects; "export" and "import" live in CliExchange.cpp.
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "CliCommands.h"
#include "project/uMarks.h"

namespace {

// Kept in Portuguese and only marked for translation here; CliTr looks it up when it is printed,
// after main has installed the language.
const char *const kUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli project COMANDO ...\n"
    "  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON\n"
    "                            (somente leitura: o arquivo não é gravado)\n"
    "  export ...                exporta um projeto (veja \"project export --help\")\n"
    "  import ...                importa um projeto (veja \"project import --help\")\n"
    "  check ...                 verifica os links, grupos e posições de projetos\n"
    "                            (veja \"project check --help\")\n"
    "Saída: 0 sucesso, 1 falha (arquivo ilegível), 2 erro de uso.\n");

// Writes to stderr in both cases, so a script that captures stdout does not mistake the help for a
// project.
int Usage(const QString &aProblem = QString())
{
    if (!aProblem.isEmpty())
        std::fprintf(stderr, "quorvel-cli project: %s\n", aProblem.toUtf8().constData());
    std::fputs(CliTr(kUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

// Prints the message and hands back the failure code, which lets callers write "return Fail(...)".
// The message is an argument of the format, so a percent sign in a file name does no harm.
int Fail(const QString &aMessage)
{
    std::fprintf(stderr, "quorvel-cli project: %s\n", aMessage.toUtf8().constData());
    return kCliFailed;
}

// Gives one JSON string for each line, so line breaks need no escaping and an empty list becomes
// an empty array.
QJsonArray Lines(const QStringList &aLines)
{
    return QJsonArray::fromStringList(aLines);
}

// Deleted marks are not left out; they appear with "deleted" set to true, and a reader of the JSON
// has to filter them. The order of the fields below does not decide the printed order, since
// QJsonObject keeps its keys sorted.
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

// The marks of a group are written as plain strings; the full mark objects stand only in the
// project's own "marks" array.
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

// Links are nested inside their note. LinkAt is dereferenced without a null test, so the index
// must stay below iLinkCount.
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

// Builds the whole document in memory from a project that is already loaded; CmdShow calls MFread
// before it. The three loops keep the order in which the project hands out its marks, groups and
// notes.
QJsonObject ProjectJson(const TMarkProject &aProject)
{
    QJsonArray marks, groups, notes;
    for (int i = 0; i < aProject.iCountMarks(); ++i)
        marks.append(MarkJson(*aProject.MarkAt(i)));
    for (int i = 0; i < aProject.iCountGroups(); ++i)
        groups.append(GroupJson(*aProject.MarkGroupAt(i)));
    for (int i = 0; i < aProject.iCountNotes(); ++i)
        notes.append(NoteJson(*aProject.PointNoteAt(i)));
    return QJsonObject{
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
}

// project show FILE: the whole project as JSON on standard output. The file is only read.
int CmdShow(const QStringList &aArgs)
{
    // An empty argument, as an unset shell variable in quotes produces, is treated like a missing
    // one.
    if (aArgs.size() != 1 || aArgs.first().isEmpty())
        return Usage(QCoreApplication::translate("quorvel-cli", "show pede FILE"));
    const QString fileName = aArgs.first();
    const QFileInfo info(fileName);
    // The checks before loading give each cause its own message: a path that does not exist, a
    // path that is not a file, and a file that cannot be opened.
    if (!info.exists())
        return Fail(QCoreApplication::translate("quorvel-cli", "arquivo não encontrado: %1").arg(fileName));
    if (!info.isFile())
        return Fail(QCoreApplication::translate("quorvel-cli", "não é um arquivo: %1").arg(fileName));
    {
        // Opening the file once brings out the system's reason, such as a denied permission. The
        // inner block closes this handle before TMarkProject is given the same name.
        QFile probe(fileName);
        if (!probe.open(QIODevice::ReadOnly))
            return Fail(QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1: %2").arg(fileName, probe.errorString()));
    }

    TMarkProject project(fileName, TMarkProject::paReadOnly);
    // Tested before MFread, so the content of a failed load is not used. iMarkFile can be null,
    // and LastError can be empty; in both cases the general message with the file name takes its
    // place.
    if (project.LoadFailed()) {
        const QString why = project.iMarkFile() ? project.iMarkFile()->LastError() : QString();
        return Fail(why.isEmpty() ? QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1").arg(fileName) : why);
    }
    project.MFread();

    const QByteArray json = QJsonDocument(ProjectJson(project)).toJson(QJsonDocument::Indented);
    // The byte array carries its own length, so the output does not depend on a terminator.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    QString why;
    // stdout is buffered, so a write error may not show until the flush. FlushStdout turns it into
    // a reason, and truncated JSON then ends with kCliFailed rather than success.
    return FlushStdout(why) ? kCliOk : Fail(why);
}

} // namespace

// Chooses the handler by the first word and passes on the remaining arguments without it, so "show
// a.mmrk" reaches CmdShow as a single argument. An empty command line is a usage error.
int RunProjectCommand(const QStringList &aArgs)
{
    if (aArgs.isEmpty())
        return Usage();
    const QString cmd = aArgs.first();
    const QStringList rest = aArgs.mid(1);
    // Help that was asked for goes to stdout and succeeds, unlike the same text printed by Usage.
    if (cmd == QLatin1String("help") || cmd == QLatin1String("--help")) {
        std::fputs(CliTr(kUsage).toUtf8().constData(), stdout);
        return kCliOk;
    }
    if (cmd == QLatin1String("show"))
        return CmdShow(rest);
    if (cmd == QLatin1String("export"))
        return RunProjectExport(rest);
    if (cmd == QLatin1String("import"))
        return RunProjectImport(rest);
    if (cmd == QLatin1String("check"))
        return RunProjectCheck(rest);
    return Usage(QCoreApplication::translate("quorvel-cli", "comando desconhecido: %1").arg(cmd));
}
