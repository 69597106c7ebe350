// Loads quorvel-cli's media module on first use and hands its commands over to it.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "CliCommands.h"
#include "CliMediaModule.h"
#include "project/uMarkCheck.h"

namespace {

// The module, loaded once and never unloaded (objects it made may outlive any one call).
QLibrary *MediaModule(QString &aWhy)
{
    static QLibrary *module = nullptr;
    static QString failure;
    if (!module && failure.isEmpty()) {
        auto library = std::make_unique<QLibrary>(
            QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kCliMediaModuleFile)));
        if (library->load())
            module = library.release();
        else
            failure = library->errorString();
    }
    aWhy = failure;
    return module;
}

template <typename TEntry>
TEntry Entry(const char *aSymbol, QString &aWhy)
{
    QLibrary *module = MediaModule(aWhy);
    if (!module)
        return nullptr;
    const auto entry = reinterpret_cast<TEntry>(module->resolve(aSymbol));
    if (!entry)
        aWhy = module->errorString();
    return entry;
}

} // namespace

int RunMediaCommand(const QStringList &aArgs)
{
    QString why;
    const TCliMediaRun run = Entry<TCliMediaRun>(kCliMediaRunSymbol, why);
    if (!run) {
        std::fprintf(stderr, "quorvel-cli media: %s\n",
                     CliTr("o módulo de mídia não pôde ser carregado: %1").arg(why).toUtf8().constData());
        return kCliFailed;
    }
    return run(&aArgs);
}

std::unique_ptr<TMediaLengthProbe> LoadMediaLengthProbe(QString *aWhy)
{
    QString why;
    const TCliMediaProbe make = Entry<TCliMediaProbe>(kCliMediaProbeSymbol, why);
    if (aWhy)
        *aWhy = why;
    return std::unique_ptr<TMediaLengthProbe>(make ? make() : nullptr);
}
