#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

class TMarkProject;

// Exit codes of quorvel-cli.
constexpr int kCliOk = 0;
constexpr int kCliFailed = 1; // the operation or the save failed; a message on standard error
constexpr int kCliUsage = 2;  // the command line was wrong

// A message of the command line in the user's language (context "quorvel-cli"); the source texts
// are Portuguese. Mark constant texts with QT_TRANSLATE_NOOP("quorvel-cli", ...).
QString CliTr(const char *aText); // CliText.cpp

// Each command group takes the arguments after its name.
int RunStoreCommand(const QStringList &aArgs);   // CliStore.cpp
int RunProjectCommand(const QStringList &aArgs); // CliProject.cpp
// "media ...": run by the media module (CliMediaModule.h), loaded on first use.
int RunMediaCommand(const QStringList &aArgs);   // CliMediaLoader.cpp; media/CliMedia.cpp in the module
// "project export ..." and "project import ...": the arguments after "export" / "import".
int RunProjectExport(const QStringList &aArgs); // CliExchange.cpp
int RunProjectImport(const QStringList &aArgs); // CliExchange.cpp
// "search ...": the arguments after "search".
int RunSearchCommand(const QStringList &aArgs); // CliSearch.cpp
// "project check ...": the arguments after "check".
int RunProjectCheck(const QStringList &aArgs); // CliCheck.cpp

// Flushes standard output. False (aWhy: the system's reason) when anything written to it was
// lost (a full disk, /dev/full, a closed pipe): the command then fails with that message.
bool FlushStdout(QString &aWhy); // CliStore.cpp

// One user's mark file of a media, read read-only for "project layers" and "project export
// --layers": nothing is made beside it and nothing written. CliProject.cpp.
struct TCliLayer
{
    QString File;
    QString Owner;
    bool ConflictCopy = false;
    std::shared_ptr<TMarkProject> Project; // read (MFread); empty when Error says why it is not
    QString Error;
};
// The media a layers argument names: a media file as given, or the media of one of its mark
// files (the extension does not matter: the base name is what the mark files carry).
QString CliLayersMedia(const QString &aArgument);
// Every mark file of aMedia by owner (the conflict copies of sync tools included and flagged).
QList<TCliLayer> ReadCliLayers(const QString &aMedia);
