// quorvel-cli: command-line companion of the program for scripting and inspecting files.
// Messages follow the user's locale (Portuguese or English); what it prints for scripts does not.
#include <cstdio>

#include <QCoreApplication>
#include <QStringList>

#include "CliCommands.h"
#include "common/uUserLanguage.h"

namespace {

// Sends the text as UTF-8 through fwrite with an explicit length, so a percent sign in a message
// or an argument is printed as it stands.
void Print(std::FILE *aStream, const QString &aText)
{
    // The length must be the byte count, not the QString length: "ê" is one QChar but two bytes.
    // The named array also keeps the bytes alive during the write.
    const QByteArray bytes = aText.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), aStream);
}

// Returns the usage exit code so that main can report and leave in one statement. Without a
// problem text only the short usage line appears, on stderr, which leaves stdout empty for
// scripts.
int Usage(const QString &aProblem = QString())
{
    if (!aProblem.isEmpty())
        Print(stderr, QStringLiteral("quorvel-cli: ") + aProblem + u'\n');
    Print(stderr, QCoreApplication::translate("quorvel-cli", "Uso: quorvel-cli store|project|media|search COMANDO ... (quorvel-cli --help mostra a ajuda)\n"));
    return kCliUsage;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InstallUserLanguage();
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString group = args.takeFirst();
    if (group == QLatin1String("store"))
        return RunStoreCommand(args);
    if (group == QLatin1String("project"))
        return RunProjectCommand(args);
    if (group == QLatin1String("media"))
        return RunMediaCommand(args);
    if (group == QLatin1String("search"))
        return RunSearchCommand(args);
    if (group == QLatin1String("--help") || group == QLatin1String("-h") || group == QLatin1String("help")) {
        Print(stdout, QCoreApplication::translate("quorvel-cli", "Uso: quorvel-cli GRUPO COMANDO [ARGUMENTO]...\n"
                            "Lê e grava os arquivos do Quorvel Projects: projetos de marcas (.mmrk),\n"
                            "Logins.inx e Recent.inx.\n"
                            "\n"
                            "Grupos:\n"
                            "  store     documentos do armazenamento: seções, cabeçalhos, chaves e valores\n"
                            "  project   projetos de marcas: mostrar como JSON, exportar, importar,\n"
                            "            verificar links, grupos e posições (check), listar os de\n"
                            "            todos os usuários de uma mídia (layers)\n"
                            "  media     arquivos de mídia: achar silêncios, imagem preta e trocas de\n"
                            "            cena, e fazer delas marcas de um projeto (detect)\n"
                            "  search    procura em todos os projetos de marcas sob uma pasta\n"
                            "\n"
                            "  -h, --help      mostra esta ajuda e sai\n"
                            "  -v, --version   mostra a versão e sai\n"
                            "\n"
                            "\"quorvel-cli GRUPO --help\" lista os comandos de um grupo.\n"
                            "Saída: 0 sucesso, 1 falha da operação, 2 erro de uso.\n"));
        return kCliOk;
    }
    if (group == QLatin1String("--version") || group == QLatin1String("-v")) {
        Print(stdout, QStringLiteral("quorvel-cli (" QUORVEL_PRODUCT ") " QUORVEL_VERSION "\n"));
        return kCliOk;
    }
    if (group.startsWith(u'-'))
        return Usage(QCoreApplication::translate("quorvel-cli", "opção desconhecida: %1").arg(group));
    return Usage(QCoreApplication::translate("quorvel-cli", "grupo desconhecido: %1").arg(group));
}
