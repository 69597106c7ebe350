// Program updates against a real FTP server on loopback (pyftpdlib): signature and sums, the
// staging, the apply at the next start with its rollback, and the wizard.
#include <thread>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QApplication>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "platform/uProgramUpdate.h"
#include "platform/uUpdateWizard.h"
#include "uLayoutCheck.h"
#include "uModalDialog.h"

namespace {

const QString kUser = QStringLiteral("publicador");
// Long and unusual on purpose of the searches below: the tests look for this exact text in the
// settings file and the log, where a chance match would give a false alarm.
const QString kPassword = QStringLiteral("s3nha-secreta-FTP");
// Path of the information file below the server's root. Its signature lies beside it under the
// same name plus ".sig".
const QString kInfo = QStringLiteral("quorvel.upd");
// Name of the installed program and also its path in the published version. The two have to agree,
// or the update would add a second file and leave the running program as it was.
const QString kTarget = QStringLiteral("quorvel-update-target");

// A file that cannot be opened gives the same empty result as an empty file, so a check for
// missing content needs a separate test for existence.
QByteArray ReadAll(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing folders and replaces an existing file. A short write counts as a failure.
bool WriteAll(const QString &aFile, const QByteArray &aData)
{
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QFile f(aFile);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aData) == aData.size();
}

// Runs a program to its end and returns its standard output followed by its standard error,
// trimmed. aExit is not written when the wait fails, which is why callers start it at -1.
QString Run(const QString &aProgram, const QStringList &aArgs, int *aExit = nullptr,
            const QProcessEnvironment &aEnv = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(aEnv);
    p.start(aProgram, aArgs);
    // waitForFinished() also returns false when the program could not be started, so this text
    // covers that case as well as the 60 seconds running out.
    if (!p.waitForFinished(60000))
        return QStringLiteral("<timeout>");
    if (aExit)
        *aExit = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// The FTP server process; it ends with the object.
class TFtpServer
{
public:
    TFtpServer(const QString &aRoot, int aBytesPerSecond = 0)
    {
        // The port is read from standard output. Keeping the channels apart stops messages on
        // standard error from getting into that line.
        FProcess.setProcessChannelMode(QProcess::SeparateChannels);
        FProcess.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(FTP_SERVER_SCRIPT), aRoot, kUser, kPassword, QString::number(aBytesPerSecond)});
        // The script prints its port as the first line, so a successful read also means that the
        // server is up. After 15 seconds without output Port stays 0.
        if (FProcess.waitForReadyRead(15000))
            Port = FProcess.readLine().trimmed().toInt();
        // toInt() gives 0 for a line that is not a number, so a garbled first line ends up here
        // too.
        if (Port <= 0)
            Error = QString::fromLocal8Bit(FProcess.readAllStandardError());
    }
    ~TFtpServer() { Stop(); }
    // May be called twice: a test can stop the server early, and the destructor then finds it not
    // running. Waiting after kill() makes sure that the process is gone when this returns, barring
    // the 5 second limit.
    void Stop()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }
    // Stays 0 when the server did not start; tests check it before they connect and show Error if
    // it failed.
    int Port = 0;
    QString Error;

private:
    QProcess FProcess;
};

} // namespace

class TestProgramUpdate : public QObject
{
    Q_OBJECT

private:
    // Keeps the key files for as long as the test object lives and removes them with it.
    QTemporaryDir FKeys;
    // These two are paths of key files, while the public keys below are the key texts themselves,
    // in base64.
    QString FPrivate, FOtherPrivate;
    QString FPublic, FOtherPublic;

    // Returns an empty string on success and the script's output on failure, so a failed check can
    // print the reason.
    QString Sign(const QString &aKey, const QString &aInfoFile)
    {
        int code = -1;
        const QString out = Run(QStringLiteral("bash"), {QStringLiteral(SIGN_SCRIPT), QStringLiteral("sign"), aKey, aInfoFile}, &code);
        return code == 0 ? QString() : out;
    }

    // Puts a version on the server: the files, the information file and its signature.
    void Publish(const QString &aRoot, const QString &aVersion, const QList<QPair<QString, QByteArray>> &aFiles,
                 const QString &aKey = QString())
    {
        // The order matters: the files go first because the information file lists their sizes and
        // sums, and the signature comes last because it covers the exact bytes of that file.
        QByteArray info = "[Atualizacao]\r\nVersao=" + aVersion.toUtf8() + "\r\nData=15/12/2026\r\n[Arquivos]\r\n";
        for (const auto &file : aFiles) {
            QVERIFY(WriteAll(aRoot + u'/' + file.first, file.second));
            // One line per file, path=size sum. For share/nota.txt holding "nova" that is
            // "share/nota.txt=4 " and 64 hex digits.
            info += file.first.toUtf8() + '=' + QByteArray::number(file.second.size()) + ' ' +
                    QCryptographicHash::hash(file.second, QCryptographicHash::Sha256).toHex() + "\r\n";
        }
        info += "[Novidades]\r\nMarcas pelo teclado.\r\nTutorial novo.\r\n[Licenca]\r\nUso livre.\r\n";
        QVERIFY(WriteAll(aRoot + u'/' + kInfo, info));
        // Without a key the version is signed with FPrivate, which matches the public key that
        // Settings() gives to the client.
        const QString error = Sign(aKey.isEmpty() ? FPrivate : aKey, aRoot + u'/' + kInfo);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Builds the settings in memory. A test that starts the installed program also has to call
    // Save(), because that program is a separate process.
    TUpdateSettings Settings(int aPort) const
    {
        TUpdateSettings s;
        s.Server = QStringLiteral("127.0.0.1:%1").arg(aPort);
        s.Account = kUser;
        s.Password = kPassword;
        s.InfoFile = kInfo;
        s.PublicKey = FPublic;
        return s;
    }

    // An installed program: the version 1 target and a data file.
    QString Install(const QString &aFolder)
    {
        QDir().mkpath(aFolder);
        const QString exe = aFolder + u'/' + kTarget;
        // An empty path tells the caller that the copy failed.
        if (!QFile::copy(QStringLiteral(UPDATE_TARGET_V1), exe))
            return QString();
        QFile::setPermissions(exe, QFile::permissions(QStringLiteral(UPDATE_TARGET_V1)));
        // The old version has this file but no share/acrescentada.txt, so an update has both a
        // file to replace and one to add.
        WriteAll(aFolder + QStringLiteral("/share/nota.txt"), "antiga");
        return exe;
    }

    // Covers the three cases an update has to handle: the running program itself, a data file that
    // exists and a file that is new. A rollback must restore the first two and delete the third.
    QList<QPair<QString, QByteArray>> Version2() const
    {
        return {{kTarget, ReadAll(QStringLiteral(UPDATE_TARGET_V2))},
                {QStringLiteral("share/nota.txt"), "nova"},
                {QStringLiteral("share/acrescentada.txt"), "acrescentada"}};
    }

    // Checks and downloads the new version into the staging folder of AppFolder.
    bool Stage(int aPort)
    {
        // The client ends with this function, but the download stays on disk in the staging
        // folder, where the program started later finds it.
        TUpdateClient client(Settings(aPort), QStringLiteral("1.0.0"));
        if (client.Check() != TUpdateClient::ckNewVersion)
            return false;
        return client.Download();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FKeys.isValid());
        FPrivate = FKeys.filePath(QStringLiteral("chave.pem"));
        FOtherPrivate = FKeys.filePath(QStringLiteral("outra.pem"));
        for (const QString &key : {FPrivate, FOtherPrivate}) {
            int code = -1;
            const QString out = Run(QStringLiteral("bash"), {QStringLiteral(SIGN_SCRIPT), QStringLiteral("genkey"), key}, &code);
            QVERIFY2(code == 0, qPrintable(out));
        }
        // The public key is simply what the script prints, trimmed by Run().
        FPublic = Run(QStringLiteral("bash"), {QStringLiteral(SIGN_SCRIPT), QStringLiteral("pubkey"), FPrivate});
        FOtherPublic = Run(QStringLiteral("bash"), {QStringLiteral(SIGN_SCRIPT), QStringLiteral("pubkey"), FOtherPrivate});
        // An error message from the script would also be a non-empty text. Decoding to exactly 32
        // bytes shows that a key came back.
        QCOMPARE(QByteArray::fromBase64(FPublic.toLatin1()).size(), 32);
        QVERIFY(FPublic != FOtherPublic);
    }

    void parseInfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        // Has the length of a SHA-256 sum in hex. The parser checks the form of a line and needs
        // no real file behind it.
        const QByteArray sum(64, 'a');
        QTest::newRow("good") << QByteArray("[Atualizacao]\nVersao=1.2.3\n[Arquivos]\nbin/quorvel=10 " + sum + "\n") << true;
        QTest::newRow("no version") << QByteArray("[Arquivos]\nbin/quorvel=10 " + sum + "\n") << false;
        // This row and the next hold paths that lead out of the program's folder. One such entry
        // makes the whole information file invalid.
        QTest::newRow("climbs out") << QByteArray("[Atualizacao]\nVersao=2\n[Arquivos]\n../../etc/x=1 " + sum + "\n") << false;
        QTest::newRow("absolute") << QByteArray("[Atualizacao]\nVersao=2\n[Arquivos]\n/etc/passwd=1 " + sum + "\n") << false;
        QTest::newRow("short sum") << QByteArray("[Atualizacao]\nVersao=2\n[Arquivos]\nx=1 abc\n") << false;
        QTest::newRow("no size") << QByteArray("[Atualizacao]\nVersao=2\n[Arquivos]\nx=" + sum + "\n") << false;
        QTest::newRow("twice") << QByteArray("[Atualizacao]\nVersao=2\n[Arquivos]\nx=1 " + sum + "\nx=1 " + sum + "\n") << false;
    }

    void parseInfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        TUpdateInfo info;
        // The fields are compared just for the accepted row; what info holds after a refusal is
        // left open.
        QCOMPARE(ParseUpdateInfo(text, info), ok);
        if (ok) {
            QCOMPARE(info.Version, QStringLiteral("1.2.3"));
            QCOMPARE(info.Files.size(), 1);
            QCOMPARE(info.Files.first().Path, QStringLiteral("bin/quorvel"));
            QCOMPARE(info.Files.first().Size, 10);
        }
    }

    void versions()
    {
        // The parts are compared as numbers: 10 is above 9, although "1.2.10" sorts before "1.2.9"
        // as text.
        QVERIFY(IsNewerVersion(QStringLiteral("1.2.10"), QStringLiteral("1.2.9")));
        // An equal version is not newer; otherwise the same update would be offered again after it
        // was installed.
        QVERIFY(!IsNewerVersion(QStringLiteral("1.0.0"), QStringLiteral("1.0.0")));
        QVERIFY(!IsNewerVersion(QStringLiteral("0.9"), QStringLiteral("1.0.0")));
    }

    void signatures()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("info"));
        QVERIFY(WriteAll(file, "[Atualizacao]\nVersao=9\n"));
        QCOMPARE(Sign(FPrivate, file), QString());
        const QByteArray sig = ReadAll(file + QStringLiteral(".sig"));
        QVERIFY(VerifyUpdateSignature(ReadAll(file), sig, FPublic));
        QString error;
        // A single added space is enough to make the signature fail, since it covers every byte of
        // the file.
        QVERIFY(!VerifyUpdateSignature(ReadAll(file) + ' ', sig, FPublic, &error));
        QVERIFY(!VerifyUpdateSignature(ReadAll(file), sig, FOtherPublic));
        // A missing key has to refuse with its own message and must never let an unchecked file
        // through.
        QVERIFY(!VerifyUpdateSignature(ReadAll(file), sig, QString(), &error));
        QCOMPARE(error, QStringLiteral("chave pública ausente"));
        QVERIFY(!VerifyUpdateSignature(ReadAll(file), "bm90IGEgc2lnbmF0dXJl", FPublic));
    }

    void settingsKeepThePasswordCiphered()
    {
        TTempAppFolder app;
        // The port is just text in this test; nothing connects to it.
        TUpdateSettings s = Settings(21);
        QVERIFY(s.Save());
        const QByteArray stored = ReadAll(TUpdateSettings::FileName());
        // The server name is readable in the file, which shows that the file was really written.
        // Without this, the missing password below would prove nothing.
        QVERIFY(stored.contains("Servidor=127.0.0.1:21"));
        QVERIFY(!stored.contains(kPassword.toUtf8()));
        const TUpdateSettings back = TUpdateSettings::Load();
        // The ciphered form has to be reversible, because the client needs the plain password to
        // log in.
        QCOMPARE(back.Password, kPassword);
        QCOMPARE(back.PublicKey, FPublic);
        QCOMPARE(back.Account, kUser);
    }

    void notConfiguredTouchesNothing()
    {
        TTempAppFolder app;
        TUpdateSettings none;
        QCOMPARE(TUpdateClient(none, QStringLiteral("1.0.0")).Check(), TUpdateClient::ckNotConfigured);
        // Complete settings apart from the key give a result of their own, so the caller can tell
        // the two cases apart.
        TUpdateSettings noKey = Settings(21);
        noKey.PublicKey.clear();
        QCOMPARE(TUpdateClient(noKey, QStringLiteral("1.0.0")).Check(), TUpdateClient::ckNoPublicKey);
        // Neither check may leave a log or a staging folder behind. This comes before
        // ApplyPendingUpdate(), so it speaks for the two checks alone.
        QVERIFY(QDir(app.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QCOMPARE(ApplyPendingUpdate(app.Path(), FPublic), TApplyResult::arNothing);
    }

    void noUpdateAvailable()
    {
        TTempAppFolder app;
        QTemporaryDir root;
        Publish(root.path(), QStringLiteral("1.0.0"), {{QStringLiteral("x.txt"), "x"}});
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        TUpdateClient client(Settings(server.Port), QStringLiteral("1.0.0"));
        QCOMPARE(client.Check(), TUpdateClient::ckNoUpdate);
        // The information is filled in once it has been verified, even when the version turns out
        // not to be newer.
        QCOMPARE(client.Info().Version, QStringLiteral("1.0.0"));
        QVERIFY(!QFileInfo::exists(UpdateStagingFolder()));
        QVERIFY(ReadAll(UpdateLogFileName()).contains("Nenhuma versão nova"));
    }

    void newVersionAppliedAtTheNextStart()
    {
        TTempAppFolder app;
        // Two separate places: install holds the program's files, while the settings, staging,
        // state and log lie in the app folder.
        QTemporaryDir root, install;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        const QString exe = Install(install.path());
        QVERIFY(!exe.isEmpty());
        // The program started below gets just the app folder as its argument, so the settings can
        // reach it only through the saved file.
        QVERIFY(Settings(server.Port).Save());

        TUpdateClient client(Settings(server.Port), QStringLiteral("1.0.0"));
        QCOMPARE(client.Check(), TUpdateClient::ckNewVersion);
        QCOMPARE(client.Info().WhatsNew, (QStringList{QStringLiteral("Marcas pelo teclado."), QStringLiteral("Tutorial novo.")}));
        QList<qint64> totals;
        // The fourth argument of the callback is the running total over the whole update. Its last
        // value has to equal TotalSize(), so the final bytes must be reported as well.
        QVERIFY2(client.Download([&](int, qint64, qint64, qint64 aDone, qint64) { totals << aDone; }),
                 qPrintable(client.Error()));
        QVERIFY(!totals.isEmpty());
        QCOMPARE(totals.last(), client.Info().TotalSize());
        // Nothing installed changes before the next start.
        QCOMPARE(ReadAll(install.filePath(QStringLiteral("share/nota.txt"))), QByteArray("antiga"));

        // The next start applies it and runs the new version.
        QCOMPARE(Run(exe, {app.Path()}), QStringLiteral("version 2.0.0"));
        // Version 1 was started, yet the output came from version 2: it replaced its own file and
        // handed over to the new program within one start.
        QCOMPARE(ReadAll(exe), ReadAll(QStringLiteral(UPDATE_TARGET_V2)));
        // The information file lists path, size and sum but no permissions, so applying the update
        // has to keep the program executable by itself.
        QVERIFY(QFileInfo(exe).isExecutable());
        QCOMPARE(ReadAll(install.filePath(QStringLiteral("share/nota.txt"))), QByteArray("nova"));
        QCOMPARE(ReadAll(install.filePath(QStringLiteral("share/acrescentada.txt"))), QByteArray("acrescentada"));
        // Confirmed: the old files and the state are gone; later starts change nothing.
        QVERIFY(!QFileInfo::exists(UpdateWorkFolder() + QStringLiteral("anterior")));
        QVERIFY(!QFileInfo::exists(UpdateWorkFolder() + QStringLiteral("estado.ini")));
        QCOMPARE(Run(exe, {app.Path()}), QStringLiteral("version 2.0.0"));

        const QByteArray log = ReadAll(UpdateLogFileName());
        // One phrase for each stage, from finding the version to the confirmed start. These are
        // the log's exact words, so rewording a message means changing it here.
        for (const char *step : {"Nova versão encontrada: 2.0.0", "Arquivo conferido: quorvel-update-target",
                                 "pronta", "Substituído: share/nota.txt", "aplicada", "iniciada com sucesso"})
            QVERIFY2(log.contains(step), step);
        QVERIFY(!log.contains(kPassword.toUtf8()));
    }

    void unconfirmedStartRollsBack()
    {
        TTempAppFolder app;
        QTemporaryDir root, install;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        const QString exe = Install(install.path());
        // Needed before the start below for the same reason as in the test above: the separate
        // process reads the settings from disk.
        QVERIFY(Settings(server.Port).Save());
        QVERIFY(Stage(server.Port));

        // The variable makes the version 2 target leave out its confirmation. It goes into this
        // copy of the environment and not into the test's own, so the later starts run normally.
        QProcessEnvironment dying = QProcessEnvironment::systemEnvironment();
        dying.insert(QStringLiteral("QUORVEL_UPDATE_TARGET_NO_CONFIRM"), QStringLiteral("1"));
        QCOMPARE(Run(exe, {app.Path()}, nullptr, dying), QStringLiteral("version 2.0.0"));
        // The new version never confirmed its start: the next start restores the old one and runs it.
        QCOMPARE(Run(exe, {app.Path()}), QStringLiteral("version 1.0.0"));
        QCOMPARE(ReadAll(exe), ReadAll(QStringLiteral(UPDATE_TARGET_V1)));
        QCOMPARE(ReadAll(install.filePath(QStringLiteral("share/nota.txt"))), QByteArray("antiga"));
        // Version 1 never had this file, so the rollback has to delete it; putting the old files
        // back would not be enough.
        QVERIFY(!QFileInfo::exists(install.filePath(QStringLiteral("share/acrescentada.txt"))));
        QVERIFY(ReadAll(UpdateLogFileName()).contains("restaurando a versão anterior"));
        // A third start stays on version 1: the update that was rolled back is not tried again.
        QCOMPARE(Run(exe, {app.Path()}), QStringLiteral("version 1.0.0"));
    }

    void corruptedDownloadRefused()
    {
        TTempAppFolder app;
        QTemporaryDir root, install;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        // One byte of a published file changes after signing; the size stays.
        QVERIFY(WriteAll(root.filePath(QStringLiteral("share/nota.txt")), "Nova"));
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        const QString exe = Install(install.path());
        QVERIFY(Settings(server.Port).Save());
        TUpdateClient client(Settings(server.Port), QStringLiteral("1.0.0"));
        // The signature covers the information file alone, which is unchanged, so the check still
        // succeeds. The altered file shows up when its sum is compared during the download.
        QCOMPARE(client.Check(), TUpdateClient::ckNewVersion);
        QVERIFY(!client.Download());
        QVERIFY(client.Error().contains(QStringLiteral("SHA-256")));
        // One bad file discards the whole staging folder, so a partly verified version can never
        // be applied.
        QVERIFY(!QFileInfo::exists(UpdateStagingFolder()));
        QVERIFY(ReadAll(UpdateLogFileName()).contains("Falha no download da atualização"));
        // With nothing staged, the next start has to run the old program unchanged.
        QCOMPARE(Run(exe, {app.Path()}), QStringLiteral("version 1.0.0"));
        QCOMPARE(ReadAll(install.filePath(QStringLiteral("share/nota.txt"))), QByteArray("antiga"));
    }

    void badSignatureRefused_data()
    {
        QTest::addColumn<bool>("otherKey");
        QTest::newRow("changed after signing") << false;
        QTest::newRow("signed by another key") << true;
    }

    void badSignatureRefused()
    {
        QFETCH(bool, otherKey);
        TTempAppFolder app;
        QTemporaryDir root;
        // Two ways to a bad signature: a sound signature from a key the client does not know, or
        // the right key over bytes that are changed afterwards.
        Publish(root.path(), QStringLiteral("2.0.0"), Version2(), otherKey ? FOtherPrivate : FPrivate);
        if (!otherKey) {
            QByteArray info = ReadAll(root.filePath(kInfo));
            // Done after Publish() has signed, so the .sig file still belongs to the text with
            // 2.0.0.
            info.replace("Versao=2.0.0", "Versao=2.0.1");
            QVERIFY(WriteAll(root.filePath(kInfo), info));
        }
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        TUpdateClient client(Settings(server.Port), QStringLiteral("1.0.0"));
        QCOMPARE(client.Check(), TUpdateClient::ckBadSignature);
        // Nothing from a refused file may be offered to the caller, not even its list of files.
        QVERIFY(client.Info().Files.isEmpty());
        QVERIFY(!QFileInfo::exists(UpdateStagingFolder()));
        QVERIFY(ReadAll(UpdateLogFileName()).contains("recusada"));
    }

    // Signed with the right key, but naming a file outside the program (".."): refused as invalid
    // information, not as a bad signature, and nothing is fetched.
    void signedButInvalidInfoRefused()
    {
        TTempAppFolder app;
        QTemporaryDir root;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        QByteArray info = ReadAll(root.filePath(kInfo));
        info.replace("[Arquivos]\r\n", "[Arquivos]\r\n../fora.txt=4 " + QByteArray(64, 'a') + "\r\n");
        QVERIFY(WriteAll(root.filePath(kInfo), info));
        const QString error = Sign(FPrivate, root.filePath(kInfo));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        TUpdateClient client(Settings(server.Port), QStringLiteral("1.0.0"));
        QCOMPARE(client.Check(), TUpdateClient::ckBadInfo);
        QVERIFY(!QFileInfo::exists(UpdateStagingFolder()));
        const QByteArray log = ReadAll(UpdateLogFileName());
        QVERIFY2(log.contains("Informação da atualização inválida") && !log.contains("recusada"), log.constData());
    }

    void stagedFilesAreCheckedAgainAtStart()
    {
        TTempAppFolder app;
        QTemporaryDir root, install;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        const QString exe = Install(install.path());
        QVERIFY(Settings(server.Port).Save());
        QVERIFY(Stage(server.Port));
        // Something changes a staged file before the next start: it is refused, nothing installed.
        QVERIFY(WriteAll(UpdateStagingFolder() + QStringLiteral("share/nota.txt"), "mal!"));
        QCOMPARE(Run(exe, {app.Path()}), QStringLiteral("version 1.0.0"));
        // "mal!" has four bytes like the published "nova", so the size agrees and just the sum
        // gives the change away. The good files of the same staging are not installed either.
        QCOMPARE(ReadAll(install.filePath(QStringLiteral("share/nota.txt"))), QByteArray("antiga"));
        QVERIFY(ReadAll(UpdateLogFileName()).contains("Atualização recusada"));
        // The refused staging is removed, so the following start does not meet it again.
        QVERIFY(!QFileInfo::exists(UpdateStagingFolder()));
    }

    void serverGoesAwayDuringTheDownload()
    {
        TTempAppFolder app;
        QTemporaryDir root;
        // At the 40 KiB per second asked of the server below, 400 KiB take about ten seconds, long
        // enough to stop the server in the middle.
        QByteArray big(400 * 1024, 'q');
        Publish(root.path(), QStringLiteral("2.0.0"), {{QStringLiteral("grande.bin"), big}});
        auto server = std::make_unique<TFtpServer>(root.path(), 40 * 1024);
        QVERIFY2(server->Port > 0, qPrintable(server->Error));
        TUpdateClient client(Settings(server->Port), QStringLiteral("1.0.0"));
        // Shorter than the 20 seconds the test waits for the result, so a connection that goes
        // silent without closing still ends in time.
        client.StallTimeoutMs = 5000;
        QCOMPARE(client.Check(), TUpdateClient::ckNewVersion);
        // Atomic because the worker thread writes them while the test thread reads them. result is
        // -1 while the download runs, then 0 for failure or 1 for success.
        std::atomic<qint64> received{0};
        std::atomic<int> result{-1};
        // Download() blocks until it is done, so it runs on its own thread. The test thread stays
        // free to watch the progress and to stop the server, whose QProcess belongs to it.
        std::thread worker([&] {
            result = client.Download([&](int, qint64 aBytes, qint64, qint64, qint64) { received = aBytes; }) ? 1 : 0;
        });
        // Stopping the server before any byte has arrived would test a failed connection and not a
        // broken transfer.
        QTRY_VERIFY_WITH_TIMEOUT(received > 0, 15000);
        server->Stop();
        QTRY_VERIFY_WITH_TIMEOUT(result >= 0, 20000);
        worker.join();
        QCOMPARE(int(result), 0);
        // Shows that the break came in the middle; a finished transfer would make the checks below
        // say nothing about this case.
        QVERIFY(received < big.size());
        QVERIFY(!QFileInfo::exists(UpdateStagingFolder()));
        // No state file may remain, or the next start could take the broken download for an update
        // that is waiting.
        QVERIFY(!QFileInfo::exists(UpdateWorkFolder() + QStringLiteral("estado.ini")));
        QVERIFY(ReadAll(UpdateLogFileName()).contains("Falha no download da atualização"));
    }

    void wrongPasswordOrNoServer()
    {
        TTempAppFolder app;
        QTemporaryDir root;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        // Kept beyond the inner block: once that server has ended, the same port serves as an
        // address where nobody answers.
        int port = 0;
        {
            TFtpServer server(root.path());
            QVERIFY2(server.Port > 0, qPrintable(server.Error));
            port = server.Port;
            TUpdateSettings s = Settings(port);
            s.Password = QStringLiteral("senha-errada-123");
            TUpdateClient client(s, QStringLiteral("1.0.0"));
            // A refused login and an unreachable server give the same result; the client does not
            // tell them apart here.
            QCOMPARE(client.Check(), TUpdateClient::ckConnectFailed);
            // The mistyped password must not show up in the message or the log either, since it
            // may be close to the real one.
            QVERIFY(!client.Error().contains(s.Password));
            QVERIFY(!ReadAll(UpdateLogFileName()).contains(s.Password.toUtf8()));
        }
        TUpdateClient client(Settings(port), QStringLiteral("1.0.0"));
        QCOMPARE(client.Check(), TUpdateClient::ckConnectFailed);
    }

    void wizardRunsTheUpdate()
    {
        TTempAppFolder app;
        QTemporaryDir root;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        // The wizard is given a parent and a version but no settings, so it has to load them from
        // the saved file.
        QVERIFY(Settings(server.Port).Save());
        int restarts = 0;
        // RestartProgram() returns a reference to a shared hook. auto makes a copy of it, so the
        // assignment below does not change what is put back later.
        const auto restart = TfrmUpdateWizard::RestartProgram();
        // Counts the restart and does not start a program. It refers to a local variable, so the
        // old hook has to be back before this function ends.
        TfrmUpdateWizard::RestartProgram() = [&] { ++restarts; };
        {
            TfrmUpdateWizard w(nullptr, QStringLiteral("1.0.0"));
            w.show();
            QCOMPARE(w.windowTitle(), QStringLiteral("Atualização"));
            QCOMPARE(w.lblInicio->text(), QStringLiteral("Clique iniciar para verificar se há novas atualizações..."));
            w.btnIniciar->click();
            // The check finishes some time after the click, so the test keeps the event loop
            // running until the page changes. Page 1 offers the new version and page 3 shows the
            // result.
            QTRY_COMPARE_WITH_TIMEOUT(w.pgcUpdate->currentIndex(), 1, 20000);
            QVERIFY(w.lblNovaVersao->text().contains(QStringLiteral("2.0.0")));
            QVERIFY(!w.btnProximo->isEnabled()); // the license is not accepted yet
            w.rbAceito->setChecked(true);
            QVERIFY(w.btnProximo->isEnabled());
            if (!qEnvironmentVariableIsEmpty("QUORVEL_SCREENSHOT_DIR"))
                QVERIFY(w.grab().save(qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR") + QStringLiteral("/update-wizard.png")));
            w.btnProximo->click();
            QTRY_COMPARE_WITH_TIMEOUT(w.pgcUpdate->currentIndex(), 3, 30000);
            QVERIFY(w.lblResultado->text().startsWith(QStringLiteral("Atualização concluída...")));
            QVERIFY(w.btnReiniciar->isVisible());
            // Closes the loop from button to hook; restarts has to be exactly 1 afterwards.
            w.btnReiniciar->click();
        }
        TfrmUpdateWizard::RestartProgram() = restart;
        QCOMPARE(restarts, 1);
        // The files are still in the staging folder: the wizard only prepares the update, and the
        // next start applies it.
        QVERIFY(QFileInfo::exists(UpdateStagingFolder() + kTarget));
    }

    // Every page of the wizard at the smallest size a user gives it and maximised, in both
    // languages, with what a real check and download put on it: nothing overlaps, no text is cut.
    // Once there is an update log, its button opens it in the desktop's text editor.
    void wizardPagesFit_data()
    {
        AddLayoutRows();
    }
    void wizardPagesFit()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const TLanguageScope translation(language);
        QVERIFY(translation.Ok());
        TTempAppFolder app;
        TRecordingShell shell;
        QTemporaryDir root;
        Publish(root.path(), QStringLiteral("2.0.0"), Version2());
        TFtpServer server(root.path());
        QVERIFY2(server.Port > 0, qPrintable(server.Error));
        QVERIFY(Settings(server.Port).Save());
        const auto restart = TfrmUpdateWizard::RestartProgram();
        TfrmUpdateWizard::RestartProgram() = [] {};
        const auto restore = qScopeGuard([restart] { TfrmUpdateWizard::RestartProgram() = restart; });
        TfrmUpdateWizard w(nullptr, QStringLiteral("1.0.0"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(size);
        QTRY_COMPARE(w.size(), size);
        if (!language.isEmpty())
            QCOMPARE(w.btnExibirLog->text(), QStringLiteral("Show in text editor"));
        const auto check = [&](const char *aPage) {
            QApplication::processEvents();
            if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR"); !shots.isEmpty())
                w.grab().save(QStringLiteral("%1/update-wizard-%2-%3-%4x%5.png")
                                  .arg(shots, QLatin1String(aPage), language.isEmpty() ? QStringLiteral("pt") : QStringLiteral("en"))
                                  .arg(size.width())
                                  .arg(size.height()));
            return LayoutProblems(&w);
        };
        QStringList problems = check("start");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY(w.btnIniciar->isEnabled());
        QTest::mouseClick(w.btnIniciar, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.pgcUpdate->currentIndex(), 1, 20000);
        QTest::mouseClick(w.rbAceito, Qt::LeftButton);
        QVERIFY(w.rbAceito->isChecked());
        problems = check("new-version");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY(w.btnProximo->isEnabled());
        QTest::mouseClick(w.btnProximo, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.pgcUpdate->currentIndex(), 3, 30000);
        problems = check("done");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY(QFileInfo::exists(UpdateLogFileName()));
        QVERIFY(w.btnExibirLog->isEnabled());
        QTest::mouseClick(w.btnExibirLog, Qt::LeftButton);
        QCOMPARE(shell.Calls.size(), 1);
        QCOMPARE(shell.Calls.first().Target, UpdateLogFileName());
    }

    void wizardWithoutSettings()
    {
        TTempAppFolder app;
        TfrmUpdateWizard w(nullptr, QStringLiteral("1.0.0"));
        w.show();
        w.btnIniciar->click();
        QCOMPARE(w.pgcUpdate->currentIndex(), 3);
        QVERIFY(w.lblResultado->text().contains(QStringLiteral("não está configurada")));
        QVERIFY(!w.btnReiniciar->isVisible());
        QVERIFY(QDir(app.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        // No update log yet: its button waits for one.
        QVERIFY(!w.btnExibirLog->isEnabled());
        // The text sends the user to "Configurar...": it is there, and once configured the check
        // starts again from the first page.
        QVERIFY(w.lblResultado->text().contains(QStringLiteral("\"Configurar...\"")));
        QVERIFY(w.btnConfigurar->isVisible() && w.btnConfigurar->isEnabled());
        TModalDialog config(std::function<void(TfrmUpdateConfig *)>([](TfrmUpdateConfig *aConfig) {
            aConfig->edtServidor->setText(QStringLiteral("127.0.0.1:1"));
            aConfig->edtArquivo->setText(QStringLiteral("info.txt"));
            QTest::mouseClick(aConfig->findChild<QPushButton *>(QStringLiteral("btnAceitar")), Qt::LeftButton);
        }));
        QTest::mouseClick(w.btnConfigurar, Qt::LeftButton);
        QUORVEL_VERIFY_MODAL(config);
        QCOMPARE(w.pgcUpdate->currentIndex(), 0);
        QVERIFY(w.btnIniciar->isVisible() && w.btnIniciar->isEnabled());
    }
};

// The wizard tests need widgets, so this runs with a full QApplication.
QTEST_MAIN(TestProgramUpdate)
#include "TestProgramUpdate.moc"
