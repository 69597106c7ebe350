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
#include "common/Util.h"
#include "project/uMarkFileNames.h"
#include "project/uMarkFileScan.h"
#include "project/uMarks.h"
#include "project/uProjectJson.h"

namespace {

const char *const kUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli project COMANDO ...\n"
    "  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON\n"
    "                            (somente leitura: o arquivo não é gravado)\n"
    "  layers MIDIA [--json]     lista os projetos de marcas da mídia, um por usuário, com\n"
    "                            quantas marcas, grupos, notas e links têm; as cópias em\n"
    "                            conflito de programas de sincronização vêm marcadas e os\n"
    "                            arquivos ilegíveis com o motivo (somente leitura)\n"
    "  export ...                exporta um projeto, ou com --layers os de todos os\n"
    "                            usuários de uma mídia (veja \"project export --help\")\n"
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

// project show FILE: the whole project as JSON on standard output. The file is only read.
int CmdShow(const QStringList &aArgs)
{
    if (aArgs.size() != 1 || aArgs.first().isEmpty())
        return Usage(QCoreApplication::translate("quorvel-cli", "show pede FILE"));
    const QString fileName = aArgs.first();
    const QFileInfo info(fileName);
    if (!info.exists())
        return Fail(QCoreApplication::translate("quorvel-cli", "arquivo não encontrado: %1").arg(fileName));
    if (!info.isFile())
        return Fail(QCoreApplication::translate("quorvel-cli", "não é um arquivo: %1").arg(fileName));
    {
        QFile probe(fileName);
        if (!probe.open(QIODevice::ReadOnly))
            return Fail(QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1: %2").arg(fileName, probe.errorString()));
    }

    // The usual mark file is written as JSON while its lines are scanned, without a project or a
    // JSON tree in memory; any other goes through the project.
    {
        QFile file(fileName);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            const TMarkFileScan scan(fileName, bytes);
            if (scan.Ok()) {
                WriteProjectShowJson(fileName, scan, [](const char *aData, qsizetype aSize) {
                    return std::fwrite(aData, 1, size_t(aSize), stdout) == size_t(aSize);
                });
                QString why;
                return FlushStdout(why) ? kCliOk : Fail(why);
            }
        }
    }
    TMarkProject project(fileName, TMarkProject::paReadOnly);
    if (project.LoadFailed()) {
        const QString why = project.iMarkFile() ? project.iMarkFile()->LastError() : QString();
        return Fail(why.isEmpty() ? QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1").arg(fileName) : why);
    }
    project.MFread();

    const QByteArray json = ProjectShowJson(project);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    QString why;
    return FlushStdout(why) ? kCliOk : Fail(why);
}

// How many marks, groups, notes and links a project holds (deleted ones left out, as the
// workspace shows them).
struct TLayerCounts
{
    int Marks = 0, Groups = 0, Notes = 0, Links = 0;
};

TLayerCounts CountsOf(const TMarkProject &aProject)
{
    TLayerCounts counts;
    for (int i = 0; i < aProject.iCountMarks(); ++i)
        if (const TMark *mark = aProject.MarkAt(i); mark && !mark->isDeleted())
            ++counts.Marks;
    for (int i = 0; i < aProject.iCountGroups(); ++i)
        if (const TMarkGroup *group = aProject.MarkGroupAt(i); group && !group->isDeleted())
            ++counts.Groups;
    for (int i = 0; i < aProject.iCountNotes(); ++i) {
        const TPointNote *note = aProject.PointNoteAt(i);
        if (!note || note->isDeleted())
            continue;
        ++counts.Notes;
        for (int l = 0; l < note->iLinkCount(); ++l)
            if (const TPointNoteLink *link = note->LinkAt(l); link && !link->isDeleted())
                ++counts.Links;
    }
    return counts;
}

// project layers MEDIA [--json]: the projects of a media, one per user, with their counts.
int CmdLayers(const QStringList &aArgs)
{
    QString media;
    bool json = false;
    for (const QString &a : aArgs) {
        if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1String("--")))
            return Usage(QCoreApplication::translate("quorvel-cli", "opção desconhecida: %1").arg(a));
        else if (!media.isEmpty())
            return Usage(QCoreApplication::translate("quorvel-cli", "argumento a mais: %1").arg(a));
        else
            media = a;
    }
    if (media.isEmpty() || QFileInfo(media).fileName().isEmpty() || QFileInfo(media).isDir())
        return Usage(QCoreApplication::translate("quorvel-cli", "layers pede MIDIA"));
    media = CliLayersMedia(media);
    const QString folder = QFileInfo(media).absolutePath();
    if (!QFileInfo(folder).isDir())
        return Fail(QCoreApplication::translate("quorvel-cli", "pasta não encontrada: %1").arg(folder));
    const QList<TCliLayer> layers = ReadCliLayers(media);

    if (json) {
        QJsonArray projects;
        for (const TCliLayer &layer : layers) {
            QJsonObject o{{QStringLiteral("owner"), layer.Owner},
                          {QStringLiteral("file"), layer.File},
                          {QStringLiteral("conflictCopy"), layer.ConflictCopy},
                          {QStringLiteral("readable"), layer.Error.isEmpty()}};
            if (layer.Project) {
                const TLayerCounts c = CountsOf(*layer.Project);
                o.insert(QStringLiteral("marks"), c.Marks);
                o.insert(QStringLiteral("groups"), c.Groups);
                o.insert(QStringLiteral("notes"), c.Notes);
                o.insert(QStringLiteral("links"), c.Links);
            } else {
                o.insert(QStringLiteral("error"), layer.Error);
            }
            projects.append(o);
        }
        const QByteArray out = QJsonDocument(QJsonObject{{QStringLiteral("media"), QFileInfo(media).absoluteFilePath()},
                                                         {QStringLiteral("projects"), projects}})
                                   .toJson(QJsonDocument::Indented);
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    } else if (layers.isEmpty()) {
        std::fputs((QCoreApplication::translate("quorvel-cli", "nenhum projeto de marcas para %1")
                        .arg(QFileInfo(media).fileName()) + u'\n').toUtf8().constData(), stdout);
    } else {
        for (const TCliLayer &layer : layers) {
            const QString who = layer.ConflictCopy
                ? QCoreApplication::translate("quorvel-cli", "%1 (cópia em conflito)").arg(layer.Owner)
                : layer.Owner;
            QString what;
            if (layer.Project) {
                const TLayerCounts c = CountsOf(*layer.Project);
                what = QCoreApplication::translate("quorvel-cli", "marcas %1, grupos %2, notas %3, links %4")
                           .arg(c.Marks).arg(c.Groups).arg(c.Notes).arg(c.Links);
            } else {
                what = QCoreApplication::translate("quorvel-cli", "ilegível: %1").arg(layer.Error);
            }
            std::fputs(QStringLiteral("%1: %2\n    %3\n").arg(who, what, layer.File).toUtf8().constData(), stdout);
        }
    }
    QString why;
    return FlushStdout(why) ? kCliOk : Fail(why);
}

} // namespace

QString CliLayersMedia(const QString &aArgument)
{
    if (!IsMarkFile(aArgument))
        return aArgument;
    const TMarkFileNameParts parts = SplitMarkFileName(aArgument);
    if (!parts.iValid)
        return aArgument;
    // The media the project names (read only), else a stand-in extension: the base name is what
    // the mark files carry.
    QString ext;
    if (QFileInfo(aArgument).isFile()) {
        TMarkProject project(aArgument, TMarkProject::paReadOnly);
        if (!project.LoadFailed()) {
            project.MFread();
            ext = project.iMediaFileExt();
        }
    }
    const QString name = QFileInfo(aArgument).fileName();
    return aArgument.left(aArgument.size() - name.size()) + parts.iMediaBase + u'.'
           + (ext.isEmpty() || ext.contains(u'/') ? QStringLiteral("media") : ext);
}

QList<TCliLayer> ReadCliLayers(const QString &aMedia)
{
    QList<TCliLayer> layers;
    for (const TMarkFileOfMedia &file : MarkFilesOfMedia(aMedia)) {
        TCliLayer layer;
        layer.File = file.iPath;
        layer.Owner = file.iOwner;
        layer.ConflictCopy = file.iConflictCopy;
        QFile probe(file.iPath);
        if (!probe.open(QIODevice::ReadOnly)) {
            layer.Error = probe.errorString();
        } else {
            probe.close();
            auto project = std::make_shared<TMarkProject>(file.iPath, TMarkProject::paReadOnly);
            if (project->LoadFailed()) {
                layer.Error = project->iMarkFile() ? project->iMarkFile()->LastError() : QString();
                if (layer.Error.isEmpty())
                    layer.Error = QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1").arg(file.iPath);
            } else {
                project->MFread();
                layer.Project = std::move(project);
            }
        }
        layers.append(std::move(layer));
    }
    return layers;
}

int RunProjectCommand(const QStringList &aArgs)
{
    if (aArgs.isEmpty())
        return Usage();
    const QString cmd = aArgs.first();
    const QStringList rest = aArgs.mid(1);
    if (cmd == QLatin1String("help") || cmd == QLatin1String("--help")) {
        std::fputs(CliTr(kUsage).toUtf8().constData(), stdout);
        return kCliOk;
    }
    if (cmd == QLatin1String("show"))
        return CmdShow(rest);
    if (cmd == QLatin1String("layers"))
        return CmdLayers(rest);
    if (cmd == QLatin1String("export"))
        return RunProjectExport(rest);
    if (cmd == QLatin1String("import"))
        return RunProjectImport(rest);
    if (cmd == QLatin1String("check"))
        return RunProjectCheck(rest);
    return Usage(QCoreApplication::translate("quorvel-cli", "comando desconhecido: %1").arg(cmd));
}
