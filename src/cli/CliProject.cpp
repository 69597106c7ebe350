// quorvel-cli project: inspects mark projects; "export" and "import" live in CliExchange.cpp.
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "CliCommands.h"
#include "project/uMarkFileScan.h"
#include "project/uMarks.h"
#include "project/uProjectJson.h"

namespace {

const char *const kUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli project COMANDO ...\n"
    "  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON\n"
    "                            (somente leitura: o arquivo não é gravado)\n"
    "  export ...                exporta um projeto (veja \"project export --help\")\n"
    "  import ...                importa um projeto (veja \"project import --help\")\n"
    "  check ...                 verifica os links, grupos e posições de projetos\n"
    "                            (veja \"project check --help\")\n"
    "Saída: 0 sucesso, 1 falha (arquivo ilegível), 2 erro de uso.\n");

int Usage(const QString &aProblem = QString())
{
    if (!aProblem.isEmpty())
        std::fprintf(stderr, "quorvel-cli project: %s\n", aProblem.toUtf8().constData());
    std::fputs(CliTr(kUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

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

} // namespace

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
    if (cmd == QLatin1String("export"))
        return RunProjectExport(rest);
    if (cmd == QLatin1String("import"))
        return RunProjectImport(rest);
    if (cmd == QLatin1String("check"))
        return RunProjectCheck(rest);
    return Usage(QCoreApplication::translate("quorvel-cli", "comando desconhecido: %1").arg(cmd));
}
