// quorvel: the program entry. Reads the command line before any window exists, so that --help,
// --version and a wrong option work without a display.
#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include "common/uUserLanguage.h"
#include "shell/uQuorvelApp.h"

namespace {

// Qt's own options (application, widgets, the X11 platform), accepted with one or two dashes;
// QApplication takes them out of the arguments itself.
const QStringList kQtValued{
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"), QStringLiteral("qwindowicon"), QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("session"),
    QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("style"), QStringLiteral("stylesheet")};
// These take no value, so the parser skips one argument for them. A name that belongs in kQtValued
// but is put here would leave its value behind to be read as a file.
const QStringList kQtFlags{QStringLiteral("reverse"), QStringLiteral("nograb"), QStringLiteral("dograb"),
                           QStringLiteral("sync"), QStringLiteral("widgetcount")};

// caRun is the only action that opens the program; the others end in main after printing some
// text.
enum TCommandAction { caRun, caHelp, caVersion, caUsage };

// Problem has a text only together with caUsage. Files may already hold entries when help, version
// or a wrong option ends the parsing, and main then ignores them.
struct TCommandLine
{
    TCommandAction Action = caRun;
    QString Problem;   // caUsage: what is wrong
    QStringList Files; // absolute paths
};

QString AbsoluteFile(const QString &aArg)
{
    const QUrl url(aArg);
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).absoluteFilePath();
    return QFileInfo(aArg).absoluteFilePath();
}

// The first of help, version or a wrong option decides; everything else is a file.
TCommandLine ParseCommandLine(int argc, char **argv)
{
    TCommandLine line;
    bool filesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // A lone "-" and whatever follows "--" count as files, so "-- -x.mmrk" can name a file
        // that starts with a dash. Empty arguments are dropped.
        if (filesOnly || !arg.startsWith(u'-') || arg == QStringLiteral("-")) {
            if (!arg.isEmpty())
                line.Files << AbsoluteFile(arg);
            continue;
        }
        if (arg == QStringLiteral("--")) {
            filesOnly = true;
            continue;
        }
        if (arg == QStringLiteral("-h") || arg == QStringLiteral("--help")) {
            line.Action = caHelp;
            return line;
        }
        if (arg == QStringLiteral("-v") || arg == QStringLiteral("--version")) {
            line.Action = caVersion;
            return line;
        }
        // The folder is only stepped over, so that it is not taken for a file; its value is not
        // kept in TCommandLine. As the last argument it has no value and is a usage error.
        if (arg == QStringLiteral("--app-folder")) {
            if (++i >= argc) {
                line.Action = caUsage;
                line.Problem = QCoreApplication::translate("TQuorvelCommandLine", "--app-folder pede uma pasta");
                return line;
            }
            continue;
        }
        if (arg.startsWith(QStringLiteral("--app-folder=")))
            continue;
        // Strips one or two dashes: "-style" and "--style" both give "style".
        QString name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
        // With "--style=fusion" the name is "style=fusion", eq is 5 and the part before it is
        // looked up.
        const qsizetype eq = name.indexOf(u'=');
        if (eq > 0 && kQtValued.contains(name.left(eq)))
            continue;
        // A valued option at the very end has nothing to consume, so it falls through to the
        // unknown option below.
        if (kQtValued.contains(name) && i + 1 < argc) {
            ++i;
            continue;
        }
        if (kQtFlags.contains(name))
            continue;
        line.Action = caUsage;
        line.Problem = QCoreApplication::translate("TQuorvelCommandLine", "opção desconhecida: %1").arg(arg);
        return line;
    }
    return line;
}

void Print(std::FILE *aStream, const QString &aText)
{
    const QByteArray bytes = aText.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), aStream);
}

} // namespace

int main(int argc, char **argv)
{
    TCommandLine line = ParseCommandLine(argc, argv);
    // RunQuorvel gets the untouched argc and argv as well as the files, because Qt's options were
    // skipped here without being recorded.
    if (line.Action == caRun)
        return RunQuorvel(argc, argv, line.Files);

    QCoreApplication app(argc, argv);
    // Must come after the application object and before the first translate call below, or the
    // texts stay in the source language.
    InstallUserLanguage();
    if (line.Action == caVersion) {
        Print(stdout, QStringLiteral("quorvel (" QUORVEL_PRODUCT ") " QUORVEL_VERSION "\n" QUORVEL_COPYRIGHT "\n"));
        return 0;
    }
    if (line.Action == caHelp) {
        Print(stdout, QCoreApplication::translate("TQuorvelCommandLine", "Uso: quorvel [OPÇÃO]... [ARQUIVO]...\n"
                         "Indexa arquivos de áudio e vídeo com marcas, grupos e notas de ponto.\n"
                         "\n"
                         "  --app-folder PASTA  guarda as configurações e o Log.log em PASTA\n"
                         "  -h, --help          mostra esta ajuda e sai\n"
                         "  -v, --version       mostra a versão e sai\n"
                         "\n"
                         "ARQUIVO é um arquivo de marcas (.mmrk) ou de mídia. Com o programa já aberto,\n"
                         "os arquivos vão para a janela aberta e esta chamada termina.\n"));
        return 0;
    }
    // Translated only now: the translator did not exist while parsing.
    line = ParseCommandLine(argc, argv);
    Print(stderr, QStringLiteral("quorvel: ") + line.Problem + u'\n'
                      + QCoreApplication::translate("TQuorvelCommandLine", "Uso: quorvel [OPÇÃO]... [ARQUIVO]... (quorvel --help mostra as opções)") + u'\n');
    // Same code as a wrong command line in quorvel-cli; nothing was written to standard output.
    return 2;
}
