// The account logic on its own (no windows): registration checks and what reading and writing
// the accounts file "Logins.inx" do to it.
#include <QFileInfo>
#include <QtTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uTextFile.h"
#include "shell/core/uLogins.h"

class TestLoginsFile : public QObject
{
    Q_OBJECT

private slots:
    void registrationChecks_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("line");
        // An empty third column means the registration is accepted; otherwise it holds the exact
        // message expected.
        QTest::newRow("valid") << QStringLiteral("Rui") << QStringLiteral("r") << QString();
        QTest::newRow("blank inside is fine") << QStringLiteral("Rui Lopes") << QStringLiteral("r") << QString();
        QTest::newRow("leading blank") << QStringLiteral(" Rui") << QStringLiteral("r")
                                       << QString::fromUtf8(LoginLines::kNomeInvalido);
        QTest::newRow("answer the cipher cannot carry")
            << QStringLiteral("Rui") << QStringLiteral("\u4e2d") << QString::fromUtf8(LoginLines::kRespostaCaracteres);
        QTest::newRow("none in lower case is a name") << QStringLiteral("none") << QStringLiteral("r") << QString();
    }

    void registrationChecks()
    {
        QFETCH(QString, nome);
        QFETCH(QString, resposta);
        QFETCH(QString, line);
        TTempAppFolder app;
        TLoginProfile p{nome, QStringLiteral("E"), QStringLiteral("m"), QStringLiteral("pw"),
                        QStringLiteral("Outro"), resposta};
        // The repeated password equals the one in the profile, so a mismatch cannot hide the
        // result of the name or answer under test.
        const char *failure = TLogins::CheckRegistration(p, QStringLiteral("pw"));
        QCOMPARE(failure ? QString::fromUtf8(failure) : QString(), line);
    }

    // The password entry here is typed as a number, "I|12", where text is expected. Even the
    // matching "12" must then report damage rather than success or a wrong password. Writing the
    // profile replaces the entry, after which "nova" is accepted and "12" is merely wrong.
    void profileRewriteRepairsAKeyOfAnotherType()
    {
        TTempAppFolder app;
        const QString file = app.File(QStringLiteral("Logins.inx"));
        QVERIFY(WriteTextFile(file, {QStringLiteral("<Section=Logins>"), QStringLiteral("<Header=Quim>"),
                                     QStringLiteral("<Key=Senha>"), QStringLiteral("I|12"), QStringLiteral("</Key>"),
                                     QStringLiteral("</Header>"), QStringLiteral("</Section>")}));
        {
            TLogins logins(file);
            QCOMPARE(logins.CheckPassword(QStringLiteral("Quim"), QStringLiteral("12")), lrDamaged);
            QVERIFY(logins.WriteProfile({QStringLiteral("Quim"), QStringLiteral("E"), QStringLiteral("m"),
                                         QStringLiteral("nova"), QStringLiteral("Outro"), QStringLiteral("r")}));
        }
        TLogins logins(file);
        QCOMPARE(logins.CheckPassword(QStringLiteral("Quim"), QStringLiteral("nova")), lrOK);
        QCOMPARE(logins.CheckPassword(QStringLiteral("Quim"), QStringLiteral("12")), lrWrongPassword);
        // User names are matched with their case, so "quim" does not find "Quim".
        QCOMPARE(logins.CheckPassword(QStringLiteral("quim"), QStringLiteral("nova")), lrNoUser);
    }

    void readingNeverWritesTheFile()
    {
        TTempAppFolder app;
        const QString file = app.File(QStringLiteral("Logins.inx"));
        {
            TLogins logins(file);
            QVERIFY(logins.WriteProfile({QStringLiteral("Rita"), QStringLiteral("E"), QStringLiteral("m"),
                                         QStringLiteral("pw"), QStringLiteral("Outro"), QStringLiteral("r")}));
        }
        // Taken once the writing object is gone, so the copy holds the finished file.
        QStringList before;
        QVERIFY(ReadTextFile(file, before));
        {
            TLogins logins(file);
            QString a, b, c;
            logins.ReadPublic(QStringLiteral("Rita"), a, b, c);
            // Asking for an unknown user is the risky case, since a lookup could leave an empty
            // entry behind. Comparing the lines afterwards would reveal it.
            logins.ReadPublic(QStringLiteral("Ghost"), a, b, c);
            logins.ReadSecret(QStringLiteral("Ghost"), a, b);
            QCOMPARE(logins.CheckPassword(QStringLiteral("Ghost"), QString()), lrNoUser);
            // Writing a profile is not a login, so Rita is not among the last users.
            QCOMPARE(logins.LastFive(), QStringList());
        }
        QStringList after;
        QVERIFY(ReadTextFile(file, after));
        QCOMPARE(after, before);
        // A missing file reads as empty and is not created by reading.
        const QString missing = app.File(QStringLiteral("none.inx"));
        {
            TLogins logins(missing);
            // A missing file counts as readable with no users, which is the state before the first
            // registration, and not as an error.
            QVERIFY(logins.Readable());
            QCOMPARE(logins.Users(), QStringList());
        }
        QVERIFY(!QFileInfo::exists(missing));
    }

    // The accounts file is this user's alone, new or left wider by an older run; its text stays
    // what other readers of the file know.
    void accountsFileIsPrivate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("file readable by everyone") << true;
    }

    void accountsFileIsPrivate()
    {
        QFETCH(bool, existing);
        TTempAppFolder app;
        const QString file = app.File(QStringLiteral("Logins.inx"));
        if (existing) {
            QVERIFY(WriteTextFile(file, {QStringLiteral("<Section=Logins>"), QStringLiteral("</Section>")}));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        {
            TLogins logins(file);
            QVERIFY(logins.WriteProfile({QStringLiteral("Rita"), QStringLiteral("E"), QStringLiteral("m"),
                                         QStringLiteral("pw"), QStringLiteral("Outro"), QStringLiteral("r")}));
        }
        QCOMPARE(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QStringList lines;
        QVERIFY(ReadTextFile(file, lines));
        QVERIFY(lines.contains(QStringLiteral("<Section=Logins>")));
        QVERIFY(lines.contains(QStringLiteral("<Header=Rita>")));
        QCOMPARE(TLogins(file).CheckPassword(QStringLiteral("Rita"), QStringLiteral("pw")), lrOK);
    }

};

QTEST_MAIN(TestLoginsFile)
#include "TestLoginsFile.moc"
