// Layers with the real program on the test display: two users of the computer (the test's own,
// and "quorvel-outro" through runuser) run the program on one shared folder, each logged in as a
// user of the program, each with a project of the same media open; each saves a new mark and
// sees the other's within five seconds. A program killed while it shows a layer leaves that
// layer's file byte for byte as it was, without a companion file. Driven through the X server
// (xdotool: keys for the login form and the "Projetos" button, found through the widget that has
// the keyboard focus as the program's trace names it; clicks on the timeline) and the files
// handed to the running program; what the program shows is read from its trace on standard error.
// Runs as root, as the test command does, to make the second user.
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "project/uMarks.h"
#include "shell/core/uLogins.h"
#include "workspace/core/uMarkFileRules.h"

namespace {
const QString kOther = QStringLiteral("quorvel-outro");
const QString kProgram = QStringLiteral(QUORVEL_BIN_DIR "/quorvel");
const QString kCli = QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli");

// The timeline's ground under the player, at about 5 s and 6.3 s of the ten-second video.
const QPoint kTimelineAt5s(560, 216);
const QPoint kTimelineAt6s(640, 216);

QString Xdotool()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

QString RunXdotool(const QStringList &aArgs)
{
    QProcess p;
    p.start(Xdotool(), aArgs);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool SetMode(const QString &aPath, mode_t aMode)
{
    return ::chmod(QFile::encodeName(aPath).constData(), aMode) == 0;
}

QByteArray Hash(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// A project of aOwner for aMedia with one mark.
bool WriteProject(const QString &aMedia, const QString &aOwner, const QString &aMark, qint32 aIni)
{
    TMarkProject project(MarkFileNameFor(aMedia, aOwner), TMarkProject::paExplicitSave);
    project.MFread();
    const QFileInfo media(aMedia);
    project.setiMediaFileName(media.completeBaseName() + u' ');
    project.setiMediaFileExt(media.suffix());
    project.setiMediaFilePath(media.absolutePath() + u'/');
    TMark *mark = project.InsertMark(aMark);
    mark->setiPointIni(aIni);
    mark->setiPointFim(aIni + 2000);
    return bool(project.MFWrite());
}

// One run of the program for one user of the computer (aSystemUser empty: the test's own) and
// one user of the program.
class TRun
{
public:
    TRun(const QString &aRoot, const QString &aSystemUser, const QString &aLogin)
        : FRoot(aRoot), FSystemUser(aSystemUser), FLogin(aLogin)
    {
    }
    ~TRun()
    {
        Kill();
        Claimed().removeAll(FWindow);
    }

    // Its folders (owned by its user of the computer) and its account.
    bool Prepare()
    {
        for (const char *sub : {"app", "runtime", "home", "docs"})
            if (!QDir().mkpath(FRoot + u'/' + QLatin1String(sub)))
                return false;
        const QString docs = FRoot + QStringLiteral("/docs");
        QFile config(FRoot + QStringLiteral("/app/BasicConfig.ini"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("[BasicConfig]\r\nDocPath=" + QFile::encodeName(docs) + "\r\n");
        config.close();
        const QString documents = docs + QStringLiteral("/Brivo/Quorvel Projects/");
        if (!QDir().mkpath(documents))
            return false;
        TLogins logins(documents + QStringLiteral("Logins.inx"));
        TLoginProfile profile;
        profile.Nome = FLogin;
        profile.Empresa = QStringLiteral("Escola");
        profile.Email = FLogin + QStringLiteral("@example.org");
        profile.Senha = Password();
        profile.Pergunta = SecretQuestions().value(0);
        profile.Resposta = QStringLiteral("azul");
        if (!logins.WriteProfile(profile))
            return false;
        if (!FSystemUser.isEmpty()
            && QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), FSystemUser, FRoot}) != 0)
            return false;
        return SetMode(FRoot + QStringLiteral("/runtime"), 0700) && SetMode(FRoot, 0755);
    }

    // Starts the program (aFiles: handed to the running one).
    void Start(QProcess &aProcess, const QStringList &aFiles = {}) const
    {
        const QStringList env{
            QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY"),
            QStringLiteral("XDG_RUNTIME_DIR=") + FRoot + QStringLiteral("/runtime"),
            QStringLiteral("HOME=") + FRoot + QStringLiteral("/home"),
            QStringLiteral("XDG_CONFIG_HOME=") + FRoot + QStringLiteral("/home/.config"),
            QStringLiteral("QUORVEL_SHELL_TRACE=1"),
            QStringLiteral("QUORVEL_DIALOGS=stderr"),
            QStringLiteral("LANG=C.UTF-8"),
            QStringLiteral("LC_ALL=C.UTF-8"),
            QStringLiteral("PATH=/usr/bin:/bin"),
        };
        QStringList args{QStringLiteral("--app-folder"), FRoot + QStringLiteral("/app")};
        args += aFiles;
        if (FSystemUser.isEmpty()) {
            QProcessEnvironment e;
            for (const QString &pair : env)
                e.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
            aProcess.setProcessEnvironment(e);
            aProcess.start(kProgram, args);
        } else {
            aProcess.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), FSystemUser, QStringLiteral("--"),
                                                                  QStringLiteral("/usr/bin/env"), QStringLiteral("-i")}
                                                          + env + QStringList{kProgram} + args);
        }
    }
    bool Start()
    {
        Start(FProcess);
        return FProcess.waitForStarted(10000);
    }

    // What the program wrote on standard error so far contains aText.
    bool Has(const QString &aText)
    {
        FErr += FProcess.readAllStandardError();
        return QString::fromUtf8(FErr).contains(aText);
    }
    bool WaitFor(const QString &aText, int aMs = 30000)
    {
        return QTest::qWaitFor([&] { return Has(aText) || FProcess.state() == QProcess::NotRunning; }, aMs) && Has(aText);
    }
    QString Err() const { return QString::fromUtf8(FErr); }

    // The program's own process (under runuser, runuser's child).
    qint64 ProgramPid() const
    {
        const qint64 pid = FProcess.processId();
        if (FSystemUser.isEmpty())
            return pid;
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        return children.open(QIODevice::ReadOnly) ? children.readAll().trimmed().split(' ').value(0).toLongLong() : 0;
    }
    // Its main window, raised above the other program's: the main window that is not another
    // run's (the program's process id on the window is not to be trusted under runuser).
    QString Window()
    {
        QStringList &claimed = Claimed();
        if (FWindow.isEmpty()) {
            // "Quorvel — Quorvel Projects" (the session's name before the product's).
            const QStringList windows = RunXdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Quorvel")})
                                            .split(u'\n', Qt::SkipEmptyParts);
            for (const QString &w : windows)
                if (!claimed.contains(w)
                    && RunXdotool({QStringLiteral("getwindowname"), w}).startsWith(QStringLiteral("Quorvel — "))) {
                    FWindow = w;
                    claimed.append(w);
                    break;
                }
        }
        if (!FWindow.isEmpty())
            RunXdotool({QStringLiteral("windowraise"), FWindow});
        return FWindow;
    }
    void Click(const QPoint &aAt)
    {
        RunXdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), Window(), QString::number(aAt.x()),
                    QString::number(aAt.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(300);
    }
    void Keys(const QStringList &aKeys)
    {
        Window();
        RunXdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + aKeys);
        QTest::qWait(200);
    }
    void Type(const QString &aText)
    {
        Window();
        RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), aText});
        QTest::qWait(200);
    }

    // The widget with the keyboard focus, as the trace last named it ("focus: ..."); empty when
    // none was named yet.
    QString Focus()
    {
        Has(QString());
        const QString err = Err();
        const qsizetype at = err.lastIndexOf(QStringLiteral("quorvel: focus: "));
        return at < 0 ? QString() : err.mid(at + 16, err.indexOf(u'\n', at) - at - 16);
    }
    // Presses aKey until the focus is on the widget whose trace starts with aWidget (at most
    // aTimes), each press awaited in the trace.
    bool KeyTo(const QString &aKey, const QString &aWidget, int aTimes = 60)
    {
        for (int i = 0; i < aTimes; ++i) {
            if (Focus().startsWith(aWidget))
                return true;
            const qsizetype traced = Err().count(QStringLiteral("quorvel: focus: "));
            Keys({aKey});
            // A key that moves nothing leaves no trace: the next press follows after a while.
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    Has(QString());
                    return Err().count(QStringLiteral("quorvel: focus: ")) > traced;
                },
                2000));
        }
        return Focus().startsWith(aWidget);
    }

    // Logs in through the side bar's "Login" tab and opens the workspace ("Projetos"), with keys:
    // Tab to the side bar's tabs, arrows to "Login", Tab to the name, the password and "Logar",
    // space; Tab to "Projetos", space.
    bool LogIn()
    {
        if (!WaitFor(QStringLiteral("main window shown")) || !QTest::qWaitFor([this] { return !Window().isEmpty(); }, 10000))
            return false;
        RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Window()});
        const QString login = QStringLiteral("pgcUtilities tab \"Login\"");
        if (!KeyTo(QStringLiteral("Tab"), QStringLiteral("pgcUtilities tab ")))
            return false;
        if (!KeyTo(QStringLiteral("Right"), login, 10) && !KeyTo(QStringLiteral("Left"), login, 10))
            return false;
        if (!KeyTo(QStringLiteral("Tab"), QStringLiteral("edtLoginName")))
            return false;
        Type(FLogin);
        if (!KeyTo(QStringLiteral("Tab"), QStringLiteral("edtLoginSenha")))
            return false;
        Type(Password());
        // Enter goes on to the next field in these forms: the button is pressed with space.
        if (!KeyTo(QStringLiteral("Tab"), QStringLiteral("btnLogar")))
            return false;
        Keys({QStringLiteral("space")});
        if (!WaitFor(QStringLiteral("logged in: ") + FLogin, 10000))
            return false;
        if (!KeyTo(QStringLiteral("Tab"), QStringLiteral("btnProjetos")))
            return false;
        Keys({QStringLiteral("space")});
        return true;
    }
    // Hands aFile to the running program, as the file manager does.
    bool Hand(const QString &aFile)
    {
        QProcess second;
        Start(second, {aFile});
        return second.waitForFinished(30000) && second.exitCode() == 0 && WaitFor(QStringLiteral("open file: ") + aFile);
    }
    void Kill()
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        if (const qint64 pid = ProgramPid(); pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        FProcess.kill();
        FProcess.waitForFinished(10000);
    }
    // Ends the program through its close sequence.
    bool Close()
    {
        if (const qint64 pid = ProgramPid(); pid > 0)
            ::kill(pid_t(pid), SIGTERM);
        return FProcess.waitForFinished(30000);
    }
    QString Password() const { return QStringLiteral("segredo-") + FLogin; }

private:
    // The windows of the runs alive.
    static QStringList &Claimed()
    {
        static QStringList claimed;
        return claimed;
    }
    QString FRoot, FSystemUser, FLogin;
    QProcess FProcess;
    QByteArray FErr;
    QString FWindow;
};

} // namespace

class TestLayersProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void killedWhileShowingALayer();
    void twoUsersOnOneFolder();

private:
    std::unique_ptr<QTemporaryDir> FBase;
    QString FShared, FMedia;
};

void TestLayersProgram::initTestCase()
{
    QUORVEL_REQUIRE_ENVIRONMENT(!qgetenv("DISPLAY").isEmpty(), "needs the test display (scripts/test.sh starts Xvfb)");
    QUORVEL_REQUIRE_ENVIRONMENT(!Xdotool().isEmpty(), "xdotool is missing (package xdotool)");
    QVERIFY(QFile::exists(kProgram));
}

void TestLayersProgram::init()
{
    FBase = std::make_unique<QTemporaryDir>();
    QVERIFY(FBase->isValid());
    QVERIFY(SetMode(FBase->path(), 0755));
    FShared = FBase->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(FShared));
    QVERIFY(SetMode(FShared, 0777));
    FMedia = FShared + QStringLiteral("/Aula1.mp4");
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/video.mp4"), FMedia));
    QVERIFY(SetMode(FMedia, 0644));
}

// Killed while it shows bia's layer: bia's file is as it was, and nothing was left beside it.
void TestLayersProgram::killedWhileShowingALayer()
{
    QVERIFY(WriteProject(FMedia, QStringLiteral("ana"), QStringLiteral("Ana 1"), 1000));
    QVERIFY(WriteProject(FMedia, QStringLiteral("bia"), QStringLiteral("Bia 1"), 4000));
    const QString bia = MarkFileNameFor(FMedia, QStringLiteral("bia"));
    const QByteArray before = Hash(bia);
    TRun ana(FBase->filePath(QStringLiteral("ana")), QString(), QStringLiteral("ana"));
    QVERIFY(ana.Prepare());
    QVERIFY(ana.Start());
    QVERIFY2(ana.LogIn(), qPrintable(ana.Err()));
    QVERIFY2(ana.Hand(MarkFileNameFor(FMedia, QStringLiteral("ana"))), qPrintable(ana.Err()));
    QVERIFY2(ana.WaitFor(QStringLiteral("layer shown: bia: Bia 1"), 10000), qPrintable(ana.Err()));
    ana.Kill();
    QCOMPARE(Hash(bia), before);
    const QStringList beside = QDir(FShared).entryList({QStringLiteral("*bia*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(beside, QStringList{QFileInfo(bia).fileName()});
}

void TestLayersProgram::twoUsersOnOneFolder()
{
    QUORVEL_REQUIRE_ENVIRONMENT(::getuid() == 0, QStringLiteral("a second user can be made only as root"));
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-u"), kOther});
    QVERIFY(id.waitForFinished(10000));
    if (id.exitCode() != 0)
        QCOMPARE(QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                                                QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), kOther}),
                 0);
    QVERIFY(WriteProject(FMedia, QStringLiteral("ana"), QStringLiteral("Ana 1"), 1000));
    QVERIFY(WriteProject(FMedia, QStringLiteral("bia"), QStringLiteral("Bia 1"), 4000));
    const QString anaFile = MarkFileNameFor(FMedia, QStringLiteral("ana"));
    const QString biaFile = MarkFileNameFor(FMedia, QStringLiteral("bia"));
    QCOMPARE(QProcess::execute(QStringLiteral("chown"), {kOther, biaFile}), 0);

    TRun ana(FBase->filePath(QStringLiteral("ana")), QString(), QStringLiteral("ana"));
    TRun bia(FBase->filePath(QStringLiteral("bia")), kOther, QStringLiteral("bia"));
    QVERIFY(ana.Prepare() && bia.Prepare());
    QVERIFY(ana.Start());
    QVERIFY2(ana.LogIn(), qPrintable(ana.Err()));
    QVERIFY2(ana.Hand(anaFile), qPrintable(ana.Err()));
    QVERIFY2(ana.WaitFor(QStringLiteral("layer shown: bia: Bia 1"), 10000), qPrintable(ana.Err()));
    QVERIFY(bia.Start());
    QVERIFY2(bia.LogIn(), qPrintable(bia.Err()));
    QVERIFY2(bia.Hand(biaFile), qPrintable(bia.Err()));
    QVERIFY2(bia.WaitFor(QStringLiteral("layer shown: ana: Ana 1"), 10000), qPrintable(bia.Err()));

    // Each adds a mark at the position (Alt+M) and saves (Ctrl+S); the other sees it within 5 s.
    for (TRun *run : {&ana, &bia}) {
        TRun *other = run == &ana ? &bia : &ana;
        // A click on the timeline's ground seeks there; I and O take the start and the end.
        run->Click(kTimelineAt5s);
        run->Keys({QStringLiteral("alt+i")});
        run->Click(kTimelineAt6s);
        run->Keys({QStringLiteral("alt+o"), QStringLiteral("alt+m"), QStringLiteral("ctrl+s")});
        QElapsedTimer seen;
        seen.start();
        const QString who = run == &ana ? QStringLiteral("ana") : QStringLiteral("bia");
        QVERIFY2(other->WaitFor(QStringLiteral("layer shown: %1: %2 1, ").arg(who, who == QLatin1String("ana") ? QStringLiteral("Ana") : QStringLiteral("Bia")), 5000),
                 qPrintable(other->Err()));
        QVERIFY(seen.elapsed() < 5000);
    }
    QVERIFY(ana.Close() && bia.Close());
    // Each file holds its owner's two marks.
    for (const QString &file : {anaFile, biaFile}) {
        QProcess show;
        show.start(kCli, {QStringLiteral("project"), QStringLiteral("show"), file});
        QVERIFY(show.waitForFinished(30000));
        const QString out = QString::fromUtf8(show.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("Marca 1")), qPrintable(out));
    }
}

QTEST_GUILESS_MAIN(TestLayersProgram)
#include "TestLayersProgram.moc"
