#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "uModalDialog.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "platform/uMailSMTP.h"
#include "shell/ufrmAlertas.h"
#include "shell/ufrmCrashConfig.h"
#include "shell/ufrmCrashSystem.h"

namespace {

// A loopback port nobody listens on (bound once, then released).
int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

bool Accepts(int aPort)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(aPort));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// Decodes RFC 2047 "B" words and unfolds a header value.
QString DecodeHeader(const QByteArray &aValue)
{
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromLatin1(aValue);
    text.replace(QRegularExpression(QStringLiteral(R"(\?=\s+=\?)")), QStringLiteral("?==?"));
    QString result;
    qsizetype pos = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        result += text.mid(pos, m.capturedStart() - pos);
        result += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        pos = m.capturedEnd();
    }
    return result + text.mid(pos);
}

// One message as the mail server stored it: headers (unfolded, names lower case, several values
// kept) and the decoded body lines.
struct TReceived {
    QMultiMap<QByteArray, QString> Headers;
    QStringList Body;
    QString Header(const char *aName) const { return Headers.value(QByteArray(aName).toLower()); }
};

TReceived ParseMessage(const QByteArray &aRaw)
{
    TReceived msg;
    QByteArray raw = aRaw;
    raw.replace("\r\n", "\n");
    const qsizetype split = raw.indexOf("\n\n");
    const QList<QByteArray> headerLines = raw.left(split).split('\n');
    QList<QByteArray> unfolded;
    for (const QByteArray &line : headerLines) {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !unfolded.isEmpty())
            unfolded.last() += " " + line.trimmed();
        else
            unfolded << line;
    }
    for (const QByteArray &line : unfolded) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            msg.Headers.insert(line.left(colon).trimmed().toLower(), DecodeHeader(line.mid(colon + 1).trimmed()));
    }
    const QByteArray body = QByteArray::fromBase64(raw.mid(split + 2).replace("\n", ""));
    msg.Body = QString::fromUtf8(body).split(QStringLiteral("\r\n"));
    return msg;
}

} // namespace

// The crash dialog: how MostraForm waits or not, what "OK" does, and problem reports delivered
// to a real SMTP server on loopback (aiosmtpd storing into a maildir).
class TestCrashDialog : public QObject
{
    Q_OBJECT

    QProcess FServer;
    QTemporaryDir FMailDir;
    int FPort = 0;
    std::unique_ptr<TTempAppFolder> FFolder;
    std::unique_ptr<TScriptedDialogs> FDialogs;

    QStringList Messages() const
    {
        return QDir(FMailDir.filePath(QStringLiteral("mail/new"))).entryList(QDir::Files, QDir::Time | QDir::Reversed);
    }

    TReceived Message(const QString &aName) const
    {
        QFile file(FMailDir.filePath(QStringLiteral("mail/new/") + aName));
        return file.open(QIODevice::ReadOnly) ? ParseMessage(file.readAll()) : TReceived();
    }

    // aPlainLocal: the password may go to this loopback server without TLS (it offers none).
    void WriteSettings(const QString &aPort, bool aReuse = false, bool aAvisa = true, bool aPlainLocal = true)
    {
        TMyIniFile ini(TfrmCrashConfig::SettingsFileName());
        ini.WriteString("Geral", "UserName", QStringLiteral("José da Silva"));
        ini.WriteString("Geral", "Empresa", QStringLiteral("Ação & Cia"));
        ini.WriteString("Geral", "email", QStringLiteral("jose@exemplo.com"));
        ini.WriteString("Geral", "CC", QStringLiteral("chefe@exemplo.com; ti@exemplo.com"));
        ini.WriteBool("Geral", "ReuseResp", aReuse);
        ini.WriteBool("Geral", "AvisaSempre", aAvisa);
        ini.WriteString("SMTP", "Host", QStringLiteral("127.0.0.1"));
        ini.WriteString("SMTP", "Username", QStringLiteral("suporte@exemplo.com"));
        ini.WriteString("SMTP", "Porta", aPort);
        ini.WriteString("SMTP", "Senha", CryptText("C", QStringLiteral("segredo-smtp"), QString()));
        ini.WriteBool("SMTP", "SenhaSemTLSLocal", aPlainLocal);
        QVERIFY(ini.UpdateFile());
    }

    QString LogText() const
    {
        QStringList lines;
        ReadTextFile(LogFileName(), lines);
        return lines.join(u'\n');
    }

    // Starts the loopback mail server once, for the tests that deliver a report; the others run
    // without it. Empty when it runs, otherwise why it does not.
    QString StartServer()
    {
        if (FServer.state() == QProcess::Running)
            return QString();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
        FServer.setProcessEnvironment(env);
        FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FServer.start(QStringLiteral("/usr/bin/python3"),
                      {"-m", "aiosmtpd", "-n", "-l", QStringLiteral("127.0.0.1:%1").arg(FPort), "-c",
                       "aiosmtpd.handlers.Mailbox", FMailDir.filePath(QStringLiteral("mail"))});
        if (!FServer.waitForStarted(10000))
            return QStringLiteral("/usr/bin/python3 -m aiosmtpd cannot be started (package python3-aiosmtpd)");
        QElapsedTimer waited;
        waited.start();
        while (!Accepts(FPort) && FServer.state() != QProcess::NotRunning && waited.elapsed() < 20000)
            QTest::qWait(50);
        if (FServer.state() == QProcess::NotRunning)
            return QStringLiteral("aiosmtpd ended at once (package python3-aiosmtpd missing?)");
        if (!Accepts(FPort))
            return QStringLiteral("aiosmtpd does not accept connections on port %1").arg(FPort);
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FMailDir.isValid());
        FPort = FreePort();
    }

    void cleanupTestCase()
    {
        if (FServer.state() != QProcess::NotRunning) {
            FServer.terminate();
            if (!FServer.waitForFinished(5000))
                FServer.kill();
            FServer.waitForFinished(5000);
        }
    }

    void init()
    {
        FFolder = std::make_unique<TTempAppFolder>();
        FDialogs = std::make_unique<TScriptedDialogs>();
        frmAlertas = new TfrmAlertas();
        frmAlertas->spnDuracao->setValue(60000);
    }

    void cleanup()
    {
        delete frmCrashConfig.data();
        delete frmAlertas.data();
        FDialogs.reset();
        FFolder.reset();
    }

    void reportReachesServer()
    {
        const QString server = StartServer();
        QUORVEL_REQUIRE_ENVIRONMENT(server.isEmpty(), server);
        WriteSettings(QString::number(FPort));
        frmCrashConfig = new TfrmCrashConfig();
        frmCrashConfig->findChild<QLineEdit *>(QStringLiteral("edtCCO"))->setText(QStringLiteral("auditoria@exemplo.com"));
        const int before = Messages().size();

        TfrmCrashSystem dialog;
        const QStringList log{"[LogBrivo]", "[14/12/2026]", "14:05:09-Exception=Ocorreu uma exceção", "Acesso à memória inválido."};
        dialog.SetLines(log);
        QCOMPARE(dialog.ItemIndex(), 2);
        dialog.show();
        QVERIFY(dialog.btnOK->isEnabled());
        dialog.btnOK->click();

        QCOMPARE(FDialogs->Shown.size(), 1);
        QCOMPARE(FDialogs->Shown[0].Text, QStringLiteral("Email enviado com sucesso!"));
        QCOMPARE(FDialogs->Shown[0].Caption, QStringLiteral("Confirmação"));
        QCOMPARE(FDialogs->Shown[0].Icon, TDialogService::diInformation);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        QTRY_COMPARE(Messages().size(), before + 1);
        const TReceived msg = Message(Messages().last());
        QCOMPARE(msg.Header("Subject"), QStringLiteral("Feed From: Ação & Cia"));
        QVERIFY2(msg.Header("X-Priority").startsWith(u'1'), qPrintable(msg.Header("X-Priority")));
        QCOMPARE(msg.Header("From"), QStringLiteral("José da Silva <jose@exemplo.com>"));
        QCOMPARE(msg.Header("To"), QStringLiteral("suporte@exemplo.com"));
        QCOMPARE(msg.Header("Cc"), QStringLiteral("chefe@exemplo.com, ti@exemplo.com"));
        QVERIFY(!msg.Headers.contains("bcc"));
        QVERIFY(!msg.Headers.contains("disposition-notification-to"));
        QCOMPARE(msg.Header("X-MailFrom"), QStringLiteral("jose@exemplo.com"));
        QStringList rcpt = msg.Header("X-RcptTo").split(QStringLiteral(", "));
        rcpt.sort();
        QCOMPARE(rcpt, QStringList({"auditoria@exemplo.com", "chefe@exemplo.com", "suporte@exemplo.com", "ti@exemplo.com"}));
        const QString sep = QStringLiteral("/----------------------------------------/");
        QCOMPARE(msg.Body, QStringList({AppTitle(), sep, sep}) + log);
        // The dialog's own text got the same three leading lines.
        QCOMPARE(dialog.Lines().mid(0, 4), QStringList({AppTitle(), sep, sep, log[0]}));
        QVERIFY(!LogText().contains(QStringLiteral("segredo-smtp")));
    }

    // A server that offers no STARTTLS never gets the password unless the user allowed it for a
    // server on this machine; the dialog says so.
    void passwordNeedsTls()
    {
        const QString server = StartServer();
        QUORVEL_REQUIRE_ENVIRONMENT(server.isEmpty(), server);
        WriteSettings(QString::number(FPort), false, true, false);
        frmCrashConfig = new TfrmCrashConfig();
        auto *allow = frmCrashConfig->findChild<QCheckBox *>(QStringLiteral("chkSenhaSemTLS"));
        QVERIFY(allow);
        QVERIFY(!allow->isChecked());
        QVERIFY(allow->text().contains(QStringLiteral("só para um servidor neste computador")));
        const int before = Messages().size();
        TfrmCrashSystem dialog;
        dialog.SetLines({QStringLiteral("[LogBrivo]")});
        dialog.show();
        dialog.btnOK->click();
        QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Erro ao enviar email.")});
        const QString log = LogText();
        QVERIFY2(log.contains(QStringLiteral("não oferece conexão segura (TLS)")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("segredo-smtp")));
        QCOMPARE(Messages().size(), before);
    }

    void plainAuthOnlyForThisMachine_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("local");
        QTest::newRow("127.0.0.1 allowed") << "127.0.0.1" << true << true;
        QTest::newRow("127.0.0.1 not allowed") << "127.0.0.1" << false << true;
        QTest::newRow("other loopback") << "127.3.2.1" << true << true;
        QTest::newRow("::1") << "::1" << true << true;
        QTest::newRow("[::1]") << "[::1]" << true << true;
        QTest::newRow("localhost") << "LocalHost" << true << true;
        QTest::newRow("a name that starts as localhost") << "localhost.exemplo.com" << true << false;
        QTest::newRow("private network") << "192.168.0.10" << true << false;
        QTest::newRow("remote name") << "smtp.exemplo.com" << true << false;
    }

    void plainAuthOnlyForThisMachine()
    {
        QFETCH(QString, host);
        QFETCH(bool, allowed);
        QFETCH(bool, local);
        TMailServer server;
        server.Host = host;
        server.AllowPlainLocal = allowed;
        QCOMPARE(IsLocalMailHost(host), local);
        QCOMPARE(PlainAuthAllowed(server), allowed && local);
    }

    void closedPortReportsFailure()
    {
        WriteSettings(QString::number(FreePort()));
        frmCrashConfig = new TfrmCrashConfig();
        const int before = Messages().size();
        TfrmCrashSystem dialog;
        dialog.show();
        QElapsedTimer elapsed;
        elapsed.start();
        dialog.btnOK->click();
        // Refused at once: far from the connect time-out.
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Erro ao enviar email.")});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Messages().size(), before);
        const QString log = LogText();
        QVERIFY(log.contains(QStringLiteral("Erro ao enviar email. ")));
        QVERIFY(!log.contains(QStringLiteral("segredo-smtp")));
    }

    // The send runs on a worker: while a slow server keeps the report waiting, the window goes on
    // handling its events and shows the progress; the outcome is told as before.
    void slowServerKeepsTheWindowAlive()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QVERIFY(bind(listener, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0);
        QVERIFY(listen(listener, 1) == 0);
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &len);
        // Answers after 1.5 s with a refusal, as a busy server would.
        std::thread server([listener] {
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            const char refusal[] = "554 no service here\r\n";
            (void)!write(client, refusal, sizeof refusal - 1);
            ::close(client);
        });
        WriteSettings(QString::number(ntohs(addr.sin_port)));
        frmCrashConfig = new TfrmCrashConfig();
        TfrmCrashSystem dialog;
        dialog.SetItemIndex(2);
        dialog.show();
        int ticks = 0;
        bool progressShown = false;
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, &dialog, [&] {
            ++ticks;
            if (auto *progress = dialog.findChild<QProgressDialog *>(QStringLiteral("prgEnviando")))
                progressShown = progressShown || progress->isVisible();
        });
        tick.start();
        dialog.btnOK->click();
        tick.stop();
        server.join();
        ::close(listener);
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QVERIFY(progressShown);
        QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Erro ao enviar email.")});
        QVERIFY(!dialog.isVisible());
    }

    // A port that is no number: the failure is logged, the user told, nothing sent, and the
    // dialog stays open so the setting can be corrected.
    void nonNumericPortKeepsDialogOpen()
    {
        WriteSettings(QStringLiteral("2x5"));
        frmCrashConfig = new TfrmCrashConfig();
        const int before = Messages().size();
        TfrmCrashSystem dialog;
        dialog.show();
        const QStringList text = dialog.Lines();
        dialog.btnOK->click();
        QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Erro ao enviar email.")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Lines(), text);
        QVERIFY(LogText().contains(QStringLiteral("Erro de Conversão de tipos.")));
        QCOMPARE(Messages().size(), before);
    }

    void continueAndRestartOnlyClose_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Continuar") << 0;
        QTest::newRow("Reiniciar") << 1;
    }
    void continueAndRestartOnlyClose()
    {
        QFETCH(int, index);
        WriteSettings(QString::number(FPort));
        frmCrashConfig = new TfrmCrashConfig();
        const int before = Messages().size();
        TfrmCrashSystem dialog;
        int restarts = 0, continues = 0;
        dialog.FFRestart = [&] { ++restarts; };
        dialog.FFContinue = [&] { ++continues; };
        dialog.SetItemIndex(index);
        dialog.show();
        dialog.btnOK->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(continues, index == 0 ? 1 : 0);
        QCOMPARE(restarts, index == 1 ? 1 : 0);
        QVERIFY(FDialogs->Shown.isEmpty());
        QCOMPARE(Messages().size(), before);
    }

    // What MostraForm does with the two memory boxes: alerts, and whether it waits.
    void mostraForm_data()
    {
        QTest::addColumn<bool>("reuse");
        QTest::addColumn<bool>("avisa");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QString>("alert");
        QTest::newRow("reuse, warn") << true << true << false
                                     << QStringLiteral("Alerta persistente configurado pelo usuário. \n   Suas respostas serão reutilizadas... \n"
                                                       "   Para reconfigurar utilize o painel de controle da aplicação.");
        QTest::newRow("reuse, no warning: nothing") << true << false << false << QString();
        QTest::newRow("ask, warn") << false << true << true
                                   << QStringLiteral("Alerta persistente configurado pelo usuário. \n   Se este alerta persistir, contacte o suporte... \n"
                                                     "   Clicando nesta mensagem.");
        QTest::newRow("ask, no warning") << false << false << true << QString();
    }
    void mostraForm()
    {
        QFETCH(bool, reuse);
        QFETCH(bool, avisa);
        QFETCH(bool, waits);
        QFETCH(QString, alert);
        WriteSettings(QString::number(FPort), reuse, avisa);
        frmCrashConfig = new TfrmCrashConfig();
        const int before = Messages().size();
        TfrmCrashSystem dialog;
        // When MostraForm wrongly waits, the driver ends the wait and the comparison fails.
        TModalDialog modal(std::function<void(TfrmCrashSystem *)>([&](TfrmCrashSystem *shown) {
            QCOMPARE(shown, &dialog);
            dialog.btnIgnorar->click();
        }));
        dialog.MostraForm();
        QCOMPARE(modal.Handled(), waits);
        const QList<TDesktopAlert *> alerts = frmAlertas->AlertStack->Alerts();
        QCOMPARE(alerts.size(), alert.isEmpty() ? 0 : 1);
        if (!alert.isEmpty()) {
            QCOMPARE(alerts[0]->MessageText(), alert);
            QVERIFY(alerts[0]->Header().endsWith(QStringLiteral(" - Alerta vermelho")));
            emit alerts[0]->MessageClicked();
            QCOMPARE(FDialogs->Texts().size(), 1);
            if (reuse)
                QCOMPARE(FDialogs->Texts()[0], QStringLiteral("Em construção"));
            else
                QCOMPARE(FDialogs->Texts()[0], TfrmCrashSystem::SupportText());
        }
        QCOMPARE(Messages().size(), before);
    }

    // The alert promises an action on a click while the dialog waits modally: a click delivered
    // through the window system (which drops input to windows a modal dialog blocks) reaches it.
    void alertClickableDuringModalWait()
    {
        WriteSettings(QString::number(FPort), false, true);
        frmCrashConfig = new TfrmCrashConfig();
        TfrmCrashSystem dialog;
        QStringList seenDuringWait;
        TModalDialog modal(std::function<void(TfrmCrashSystem *)>([&](TfrmCrashSystem *) {
            const QList<TDesktopAlert *> alerts = frmAlertas->AlertStack->Alerts();
            if (alerts.size() == 1 && alerts[0]->windowHandle()) {
                auto *label = alerts[0]->findChild<QWidget *>(QStringLiteral("lblAlertMessage"));
                QTest::mouseClick(alerts[0]->windowHandle(), Qt::LeftButton, {},
                                  label->geometry().center());
                seenDuringWait = FDialogs->Texts();
            }
            dialog.btnIgnorar->click();
        }));
        dialog.MostraForm();
        QVERIFY(modal.Handled());
        QCOMPARE(seenDuringWait, QStringList{TfrmCrashSystem::SupportText()});
    }

    // The caption is the dialog's own; the header carries the start-up's title, and the icon
    // covers none of the dialog's controls.
    void captionHeaderAndIcon()
    {
        TfrmCrashSystem dialog;
        dialog.set_iTitle(QStringLiteral("Sistema de tratamento de Crash"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tratamento de Crash"));
        QCOMPARE(dialog.Titulo->text(), QStringLiteral("Sistema de tratamento de Crash"));
        dialog.show();
        const QRect icon(dialog.imgIcon->mapTo(&dialog, QPoint()), dialog.imgIcon->size());
        for (QWidget *child : dialog.ClientArea()->findChildren<QWidget *>()) {
            if (!child->isVisible())
                continue;
            const QRect area(child->mapTo(&dialog, QPoint()), child->size());
            QVERIFY2(!icon.intersects(area), qPrintable(child->objectName()));
        }
    }

    void composePriority_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("high") << 0 << QByteArray("X-Priority: 1 (Highest)\r\n");
        QTest::newRow("normal") << 1 << QByteArray("X-Priority: 3 (Normal)\r\n");
        QTest::newRow("low") << 2 << QByteArray("X-Priority: 5 (Lowest)\r\n");
        QTest::newRow("other: none") << 7 << QByteArray();
    }
    void composePriority()
    {
        QFETCH(int, priority);
        QFETCH(QByteArray, header);
        TMailMessage message;
        message.FromAddress = QStringLiteral("a@b.c");
        message.Recipients = {QStringLiteral("d@e.f")};
        message.Priority = priority;
        const QByteArray text = ComposeMailText(message);
        if (header.isEmpty())
            QVERIFY(!text.contains("X-Priority"));
        else
            QVERIFY(text.contains(header));
    }

    // Names and subjects are user text: a line end in them must not start a header of its own.
    void composeKeepsHeadersIntact()
    {
        TMailMessage message;
        message.FromAddress = QStringLiteral("a@b.c");
        message.FromName = QStringLiteral("Eva\r\nBcc: intruso@x.y");
        message.Recipients = {QStringLiteral("Suporte <d@e.f>; g@h.i")};
        message.Subject = QStringLiteral("Feed From: X\r\nBcc: intruso@x.y");
        message.ReadReceipt = true;
        const TReceived parsed = ParseMessage(ComposeMailText(message));
        QVERIFY(!parsed.Headers.contains("bcc"));
        QCOMPARE(parsed.Header("To"), QStringLiteral("d@e.f, g@h.i"));
        QCOMPARE(parsed.Header("Disposition-Notification-To"), QStringLiteral("<a@b.c>"));
        QCOMPARE(parsed.Header("Subject"), QStringLiteral("Feed From: X  Bcc: intruso@x.y"));
    }

    void invalidAddressIsRefused()
    {
        TMailServer server;
        server.Host = QStringLiteral("127.0.0.1");
        server.Port = FPort;
        TMailMessage message;
        message.FromAddress = QStringLiteral("a@b.c");
        message.Recipients = {QStringLiteral("x@y.z>\r\nRCPT TO:<other@q.r")};
        QString error;
        QVERIFY(!SendMail(server, message, &error));
        QVERIFY(error.contains(QStringLiteral("inválido")));
    }
};

QTEST_MAIN(TestCrashDialog)
#include "TestCrashDialog.moc"
