#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "shell/ufrmCrashConfig.h"

// The crash configuration window: trimming of the activity log when it is made (CheckLog), with
// the program's clock fixed at 15 December 2026, 10:00, and its settings file.
class TestCrashLog : public QObject
{
    Q_OBJECT

private:
    static QDateTime Now() { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); }

    static QStringList Sections(const QStringList &aLines)
    {
        QStringList names;
        for (const QString &line : aLines)
            if (line.startsWith(u'['))
                names << line.mid(1, line.indexOf(u']') - 1);
        return names;
    }

private slots:
    // The window trims at its creation with its "TempoArmaz"; a section name that is no date
    // stops the walk (what was erased below it stays erased) and is logged.
    void windowTrimsAndLogsBadSection()
    {
        TTempAppFolder folder;
        TFixedClock clock(Now());
        {
            TMyIniFile ini(folder.File(QStringLiteral("frmCrashConfig.ini")));
            ini.WriteFloat(QStringLiteral("Geral"), QStringLiteral("TempoArmaz"), 3);
            QVERIFY(ini.UpdateFile());
        }
        const QString log = LogFileName();
        QVERIFY(WriteTextFile(log, {"[LogBrivo]", "[15/12/2026]", "09:00:00-OK=a", "[1/12/2026]", "08:00:00-OK=b",
                                    "[Sem data]", "x", "[3/12/2026]", "07:00:00-OK=c", "[20/11/2026]", "06:00:00-OK=d", ""}));
        TfrmCrashConfig window;
        QCOMPARE(window.TempoArmaz(), 3.0);
        const QStringList lines = ReadLines(log);
        // 20/11 and 3/12 were erased before the walk reached "Sem data"; 1/12 above it stays.
        QCOMPARE(Sections(lines), QStringList({"LogBrivo", "15/12/2026", "1/12/2026", "Sem data"}));
        QVERIFY(lines.contains(QStringLiteral("Exceção no tratamento de data para arquivo de log.")));
        QVERIFY(lines.contains(QStringLiteral("08:00:00-OK=b")));
        QVERIFY(!lines.contains(QStringLiteral("07:00:00-OK=c")));
    }

    // The defaults of "frmCrashConfig.ini", the shared key of the copy boxes and the password,
    // kept only in ciphered form.
    void settingsRoundTrip()
    {
        TTempAppFolder folder;
        const QString fileName = folder.File(QStringLiteral("frmCrashConfig.ini"));
        {
            TfrmCrashConfig window;
            QCOMPARE(window.UserName(), QStringLiteral("Usuário"));
            QCOMPARE(window.Empresa(), QStringLiteral("Empresa"));
            QCOMPARE(window.Email(), QString());
            QCOMPARE(window.Porta(), QStringLiteral("26"));
            QCOMPARE(window.TempoArmaz(), 7.0);
            QVERIFY(!window.ReuseResp());
            QVERIFY(window.AvisaSempre());
            QCOMPARE(window.Senha(), QString());
            window.findChild<QLineEdit *>(QStringLiteral("edtCC"))->setText(QStringLiteral("copia@exemplo.com"));
            window.findChild<QLineEdit *>(QStringLiteral("edtCCO"))->setText(QStringLiteral("oculta@exemplo.com"));
            window.findChild<QLineEdit *>(QStringLiteral("edtSenha"))->setText(QStringLiteral("s3gr3d0"));
            window.findChild<QLineEdit *>(QStringLiteral("edtHost"))->setText(QStringLiteral("smtp.exemplo.com"));
            QPushButton *aceitar = window.findChild<QPushButton *>(QStringLiteral("btnAceitar"));
            QVERIFY(aceitar && aceitar->isEnabled());
            aceitar->click();
        }
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("s3gr3d0"));
        TMyIniFile ini(fileName);
        QCOMPARE(ini.ReadString("Geral", "CC", QString()), QStringLiteral("oculta@exemplo.com"));
        QCOMPARE(ini.ReadString("SMTP", "Host", QString()), QStringLiteral("smtp.exemplo.com"));
        QCOMPARE(CryptText("D", ini.ReadString("SMTP", "Senha", QString()), QString()), QStringLiteral("s3gr3d0"));
        QCOMPARE(ini.ReadString("Geral", "UserName", QString()), QStringLiteral("Usuário"));
        QCOMPARE(ini.ReadString("SMTP", "Porta", QString()), QStringLiteral("26"));

        TfrmCrashConfig again;
        QCOMPARE(again.Senha(), QStringLiteral("s3gr3d0"));
        QCOMPARE(again.CC(), QStringLiteral("oculta@exemplo.com"));
        QCOMPARE(again.CCO(), QStringLiteral("oculta@exemplo.com"));
    }

    // In the English run the built-in sender name and company are English words; the file keeps
    // the built-in value, so a later run in the other language shows its own words, and a box
    // still at its default follows a change of language. A name the user typed stays as typed.
    void defaultsInTheUsersLanguage()
    {
        TTempAppFolder folder;
        const QString fileName = folder.File(QStringLiteral("frmCrashConfig.ini"));
        {
            const TLanguageScope english(QStringLiteral("en-us"));
            QVERIFY(english.Ok());
            TfrmCrashConfig window;
            QCOMPARE(window.UserName(), QStringLiteral("User"));
            QCOMPARE(window.Empresa(), QStringLiteral("Company"));
            window.findChild<QPushButton *>(QStringLiteral("btnAceitar"))->click();
        }
        TMyIniFile ini(fileName);
        QCOMPARE(ini.ReadString("Geral", "UserName", QString()), QStringLiteral("Usuário"));
        QCOMPARE(ini.ReadString("Geral", "Empresa", QString()), QStringLiteral("Empresa"));

        TfrmCrashConfig window;
        QCOMPARE(window.UserName(), QStringLiteral("Usuário"));
        window.findChild<QLineEdit *>(QStringLiteral("edtEmpresa"))->setText(QStringLiteral("Ação & Cia"));
        {
            const TLanguageScope english(QStringLiteral("en-us"));
            QTRY_COMPARE(window.UserName(), QStringLiteral("User"));
            QCOMPARE(window.Empresa(), QStringLiteral("Ação & Cia"));
        }
        QTRY_COMPARE(window.UserName(), QStringLiteral("Usuário"));
    }
};

QTEST_MAIN(TestCrashLog)
#include "TestCrashLog.moc"
