#include "TestSupport.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/Util.h"
#include "common/uTextFile.h"

namespace {
// No test writes into the home folder of whoever runs it: for the whole test process HOME and the
// XDG folders point into a temporary folder (a test may still point them elsewhere). The sound
// server's cookie stays the one of the real home, so the audio tests still reach it.
void UseTemporaryHome()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvel-home-XXXXXX"));
    if (!home.isValid())
        qFatal("no temporary home folder for the tests");
    const QByteArray realHome = qgetenv("HOME");
    const QByteArray cookie = realHome + "/.config/pulse/cookie";
    if (!qEnvironmentVariableIsSet("PULSE_COOKIE") && !realHome.isEmpty() && QFile::exists(QFile::decodeName(cookie)))
        qputenv("PULSE_COOKIE", cookie);
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_STATE_HOME", path + "/.local/state");
    qunsetenv("XDG_DOCUMENTS_DIR");
}
Q_CONSTRUCTOR_FUNCTION(UseTemporaryHome)
} // namespace

TTempAppFolder::TTempAppFolder()
{
    SetAppFolder(FDir.path());
}

// Reads back the folder set last through SetAppFolder, not FDir itself, so a second TTempAppFolder
// changes what the first one returns.
QString TTempAppFolder::Path() const
{
    return AppFolder();
}

// FPrevious is read before SetInstance replaces it. Nested objects must therefore end in reverse
// order of creation, or a destructor would put back one that is already gone.
TScriptedDialogs::TScriptedDialogs()
    : FPrevious(&TDialogService::Instance())
{
    TDialogService::SetInstance(this);
}

TScriptedDialogs::~TScriptedDialogs()
{
    TDialogService::SetInstance(FPrevious);
}

void TScriptedDialogs::Message(QWidget *, const QString &aCaption, const QString &aText, TIcon aIcon)
{
    Shown.append({QStringLiteral("Message"), aCaption, aText, aIcon});
}

bool TScriptedDialogs::Ask(QWidget *, const QString &aCaption, const QString &aText)
{
    Shown.append({QStringLiteral("Ask"), aCaption, aText, diWarning});
    if (DuringNextAsk)
        std::exchange(DuringNextAsk, {})();
    return FAnswers.isEmpty() ? DefaultAnswer : FAnswers.dequeue();
}

int TScriptedDialogs::Choose(QWidget *, const QString &aCaption, const QString &aText, const QStringList &aButtons)
{
    Shown.append({QStringLiteral("Choose"), aCaption, aText + u'\n' + aButtons.join(u'\n'), diWarning});
    return FChoices.isEmpty() ? -1 : FChoices.dequeue();
}

QString TScriptedDialogs::OpenFileName(QWidget *, const QString &aCaption, const QString &, const QString &)
{
    Shown.append({QStringLiteral("OpenFileName"), aCaption, QString(), diNone});
    // File and folder dialogs draw on the same queue, so names must be queued in the order the
    // dialogs appear. An empty queue gives an empty string, as a cancelled Qt file dialog does.
    return FFileNames.isEmpty() ? QString() : FFileNames.dequeue();
}

QString TScriptedDialogs::ExistingFolder(QWidget *, const QString &aCaption, const QString &)
{
    Shown.append({QStringLiteral("ExistingFolder"), aCaption, QString(), diNone});
    return FFileNames.isEmpty() ? QString() : FFileNames.dequeue();
}

QString TScriptedDialogs::SaveFileName(QWidget *, const QString &aCaption, const QString &, const QString &)
{
    Shown.append({QStringLiteral("SaveFileName"), aCaption, QString(), diNone});
    return FFileNames.isEmpty() ? QString() : FFileNames.dequeue();
}

QStringList TScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const TShown &s : Shown)
        texts.append(s.Text);
    return texts;
}

TFixedClock::TFixedClock(const QDateTime &aNow)
    : FNow(aNow)
{
    TClock::SetInstance(this);
}

TFixedClock::~TFixedClock()
{
    // Unlike the dialogs and the shell, no earlier instance is kept: the clock is set to null.
    TClock::SetInstance(nullptr);
}

TRecordingShell::TRecordingShell()
    : FPrevious(TShellService::Instance())
{
    TShellService::SetInstance(this);
}

TRecordingShell::~TRecordingShell()
{
    TShellService::SetInstance(FPrevious);
}

bool TRecordingShell::OpenTarget(const QString &aTarget)
{
    Calls.append({QString(), aTarget, {}, QString()});
    return true;
}

bool TRecordingShell::StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder)
{
    Calls.append({aProgram, QString(), aArguments, aFolder});
    return true;
}

QString TestData(const QString &aName)
{
    return QStringLiteral(QUORVEL_TEST_DATA "/") + aName;
}

QByteArray ReadBytes(const QString &aName)
{
    QFile file(aName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ReadLines(const QString &aName)
{
    QStringList lines;
    ReadTextFile(aName, lines);
    return lines;
}

QStringList TCliRun::OutLines() const
{
    // "a\nb\n" splits into "a", "b" and "", and the last is dropped. Empty output also splits into
    // one empty string, so it gives no lines.
    QStringList lines = QString::fromUtf8(Out).split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

TCliRun RunCliTool(const QStringList &aArgs, const QByteArray &aInput)
{
    QProcess p;
    p.setProgram(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"));
    p.setArguments(aArgs);
    p.start();
    TCliRun r;
    if (!p.waitForStarted())
        return r;
    p.write(aInput);
    // Closing the channel sends end of file; a tool that reads its input to the end would
    // otherwise wait until the time-out.
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(60000);
    r.Code = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.Out = p.readAllStandardOutput();
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

bool CopyTranslations(const QString &aAppFolder)
{
    const QDir built(QStringLiteral(QUORVEL_BIN_DIR "/Langs/Quorvel"));
    const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    const QString target = QDir(aAppFolder).filePath(QStringLiteral("Langs/Quorvel"));
    if (files.isEmpty() || !QDir().mkpath(target))
        return false;
    for (const QString &name : files) {
        const QString copy = QDir(target).filePath(name);
        // QFile::copy refuses to overwrite, so a copy left from an earlier call has to go first.
        QFile::remove(copy);
        if (!QFile::copy(built.filePath(name), copy))
            return false;
    }
    return true;
}

bool StrictTestRun()
{
    const QByteArray value = qgetenv("QUORVEL_TEST_STRICT");
    // Any other text counts as strict, even "false".
    return !value.isEmpty() && value != "0";
}
