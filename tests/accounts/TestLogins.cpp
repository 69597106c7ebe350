// The accounts file "Logins.inx" as the account windows leave it, read back through quorvel-cli.
#include <QApplication>
#include <QFileInfo>

#include "AccountsTestHelpers.h"
#include "common/uTextFile.h"
#include "shell/core/uLogins.h"

// Registers a user and logs in through the account windows, then examines the accounts file with
// the command-line program, so writing and reading are checked by separate programs. The rows vary
// the name because its first word is the extra key for the password, question and answer. Public
// fields are compared as they stand, while the protected ones must be hexadecimal and give the
// original back through CryptText. The login comes before the list of last users is read, as
// registering alone does not fill it.
class TestLogins : public QObject
{
    Q_OBJECT

private:
    // Encoded text has two digits per byte, so an odd length is refused along with an empty text:
    // "4F" passes, "4F2" does not. Both letter cases are accepted.
    static bool IsHex(const QString &aText)
    {
        if (aText.isEmpty() || aText.size() % 2 != 0)
            return false;
        for (QChar c : aText)
            if (!c.isDigit() && !(c.toUpper() >= u'A' && c.toUpper() <= u'F'))
                return false;
        return true;
    }

private slots:
    void registrationFileReadsBackThroughTheCli_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("addKey");
        // The blank after the first word belongs to the key, so "Ana Maria Souza" gives the four
        // characters "Ana ". A name of one word has no blank to keep.
        QTest::newRow("name with blanks") << QStringLiteral("Ana Maria Souza") << QStringLiteral("Ana ");
        QTest::newRow("single word") << QStringLiteral("Bento") << QStringLiteral("Bento");
        QTest::newRow("accents") << QStringLiteral("Órion Ávila") << QStringLiteral("Órion ");
    }

    void registrationFileReadsBackThroughTheCli()
    {
        QFETCH(QString, name);
        QFETCH(QString, addKey);
        TAccountsFixture f;
        // The 2 selects the question expected below as "Marca de carro favorita".
        f.RegisterUser(name, QStringLiteral("Senha Forte de verdade 2026"), 2, QStringLiteral("Fusca"));
        f.TryLogin(name, QStringLiteral("Senha Forte de verdade 2026"));
        QVERIFY(IsLogged());
        const QString file = f.LoginsFile();
        int code = -1;
        QCOMPARE(RunCli({QStringLiteral("store"), QStringLiteral("headers"), file, QStringLiteral("Logins")}, &code),
                 QStringList{name});
        QCOMPARE(code, 0);
        // Turns a failed run into "<failed>", so it cannot be mistaken for an entry that is empty.
        auto read = [&](const QString &aKey) {
            int rc = -1;
            const QStringList out = RunCli({QStringLiteral("store"), QStringLiteral("read"), file, QStringLiteral("str"),
                                            QStringLiteral("Logins"), name, aKey, QString(), QStringLiteral("--no-save")},
                                           &rc);
            return rc == 0 ? out.value(0) : QStringLiteral("<failed>");
        };
        QCOMPARE(read(QStringLiteral("Nome")), name);
        QCOMPARE(read(QStringLiteral("Empresa")), QStringLiteral("Empresa de ") + name);
        QCOMPARE(read(QStringLiteral("Email")), name.toLower().remove(u' ') + QStringLiteral("@x.com"));
        const QStringList plain{QStringLiteral("Senha Forte de verdade 2026"), QStringLiteral("Marca de carro favorita"),
                                QStringLiteral("Fusca")};
        const QStringList keys{QStringLiteral("Senha"), QStringLiteral("Pergunta"), QStringLiteral("Resposta")};
        QCOMPARE(FirstWord(name), addKey);
        // The lists run in parallel: plain.at(i) is the original of the value stored under
        // keys.at(i), so both must keep the same order.
        for (int i = 0; i < keys.size(); ++i) {
            const QString stored = read(keys.at(i));
            QVERIFY2(IsHex(stored), qPrintable(keys.at(i) + QStringLiteral(": ") + stored));
            QCOMPARE(CryptText(QStringLiteral("D"), stored, addKey), plain.at(i));
            // The name's first word extends the fixed key: past the fixed key's length another extra
            // key does not give the text back.
            if (plain.at(i).size() > CryptKey().size())
                QVERIFY(CryptText(QStringLiteral("D"), stored, QStringLiteral("Outra ")) != plain.at(i));
        }
        QCOMPARE(RunCli({QStringLiteral("store"), QStringLiteral("read-mult"), file, QStringLiteral("Ultimos"),
                         QStringLiteral("Lista"), QStringLiteral("LastFive"), QStringLiteral("--no-save")},
                        &code),
                 QStringList{name});
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(TestLogins)
#include "TestLogins.moc"
