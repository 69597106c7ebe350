// quorvel-cli project show, run as an executable on mark files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"

namespace {

using TRun = TCliRun;

// Puts "project" in front of the arguments, so each test gives just what follows it. An empty list
// runs the bare "project" command, which the "no command" row of failures() relies on.
TRun Cli(const QStringList &aArgs)
{
    return RunCliTool(QStringList{QStringLiteral("project")} + aArgs);
}

// Gives a test its own copy under the original name, so the checks that compare bytes or list the
// folder work on files no other test touches. The name matters: the tool reports it back as
// "markFile".
QString CopyFixture(const QTemporaryDir &aDir, const QString &aName)
{
    const QString target = aDir.filePath(aName);
    QFile::copy(TestData(QStringLiteral("project/") + aName), target);
    // QFile::copy carries the permissions of the source over, so a read-only source tree would
    // give a read-only copy. With owner write set, an unchanged file means that show did not
    // write, not that it was unable to.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

// A key that is absent or not an array gives an empty list here, and an element that is not a
// string gives an empty string, so a wrong shape shows up as a failed comparison.
QStringList Strings(const QJsonValue &aValue)
{
    QStringList out;
    for (const QJsonValue &v : aValue.toArray())
        out.append(v.toString());
    return out;
}

} // namespace

class TestProjectCli : public QObject
{
    Q_OBJECT

private slots:
    void showWorkedExample();
    void showBadInputWritesNothing();
    // Qt Test pairs the two slots by name: failures() runs once for each row that failures_data()
    // adds, so the "_data" suffix has to stay.
    void failures_data();
    void failures();
};

void TestProjectCli::showWorkedExample()
{
    QTemporaryDir dir;
    const QString file = CopyFixture(dir, QStringLiteral("Aula1 @ usuario.mmrk"));
    // Taken before the run, since the last checks compare the file with it.
    const QByteArray before = ReadBytes(file);
    const TRun r = Cli({QStringLiteral("show"), file});
    QCOMPARE(r.Code, 0);
    QJsonParseError error;
    // On a parse error the object is empty. The error is compared before any field, so broken
    // output is reported as such and not as a wrong "markFile".
    const QJsonObject doc = QJsonDocument::fromJson(r.Out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    QCOMPARE(doc[u"markFile"].toString(), QStringLiteral("Aula1 @ usuario.mmrk"));
    // The blank before the @ in "Aula1 @ usuario.mmrk" is also expected at the end of the section
    // and of the media name. Output that trims them fails here.
    QCOMPARE(doc[u"section"].toString(), QStringLiteral("Project@Aula1 "));
    const QJsonObject media = doc[u"media"].toObject();
    QCOMPARE(media[u"name"].toString(), QStringLiteral("Aula1 "));
    QCOMPARE(media[u"extension"].toString(), QStringLiteral("mp4"));
    QCOMPARE(media[u"folder"].toString(), QStringLiteral("/home/usuario/Vídeos/Cursos/"));
    QCOMPARE(Strings(doc[u"description"]), QStringList({QStringLiteral("Aula de violão, primeira parte."), QStringLiteral("Professora: Ana")}));

    const QJsonArray marks = doc[u"marks"].toArray();
    QCOMPARE(marks.size(), 1);
    const QJsonObject m = marks[0].toObject();
    // The expected value 0 is also what toInt() returns for an absent key. The default of -1 makes
    // a lost "track" fail; "start" below uses the same guard, and "deleted" and "autoOpen" use
    // true against an expected false.
    QCOMPARE(m[u"track"].toInt(-1), 0);
    QCOMPARE(m[u"name"].toString(), QStringLiteral("Abertura"));
    QCOMPARE(m[u"start"].toInt(-1), 0);
    // Positions are in milliseconds and the time texts in whole seconds: 15000 gives 00:00:15.
    QCOMPARE(m[u"end"].toInt(), 15000);
    QCOMPARE(m[u"timeStart"].toString(), QStringLiteral("00:00:00"));
    QCOMPARE(m[u"timeEnd"].toString(), QStringLiteral("00:00:15"));
    QCOMPARE(m[u"duration"].toString(), QStringLiteral("00:00:15"));
    QCOMPARE(Strings(m[u"text"]), QStringList({QStringLiteral("Afinação e postura.")}));
    QCOMPARE(m[u"deleted"].toBool(true), false);

    const QJsonArray groups = doc[u"groups"].toArray();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0][u"name"].toString(), QStringLiteral("Favoritas"));
    QCOMPARE(groups[0][u"default"].toBool(), true);
    QCOMPARE(Strings(groups[0][u"marks"]), QStringList({QStringLiteral("Abertura")}));

    const QJsonArray notes = doc[u"notes"].toArray();
    QCOMPARE(notes.size(), 1);
    const QJsonObject n = notes[0].toObject();
    QCOMPARE(n[u"name"].toString(), QStringLiteral("Nota1"));
    QCOMPARE(n[u"start"].toInt(), 5000);
    // The note lasts 5 ms, so 5000 and 5005 both come out as 00:00:05 in the two texts below.
    QCOMPARE(n[u"end"].toInt(), 5005);
    QCOMPARE(n[u"timeStart"].toString(), QStringLiteral("00:00:05"));
    QCOMPARE(n[u"timeEnd"].toString(), QStringLiteral("00:00:05"));
    QCOMPARE(Strings(n[u"text"]), QStringList({QStringLiteral("Ver a cifra no site.")}));
    const QJsonArray links = n[u"links"].toArray();
    QCOMPARE(links.size(), 1);
    const QJsonObject l = links[0].toObject();
    QCOMPARE(l[u"name"].toString(), QStringLiteral("Site"));
    QCOMPARE(l[u"target"].toString(), QStringLiteral("https://www.exemplo.com.br/cifras?aula=1&parte=2"));
    QCOMPARE(l[u"type"].toString(), QStringLiteral("URL"));
    // The default "?" tells a key that is there with an empty text from one that is absent.
    QCOMPARE(l[u"markName"].toString(QStringLiteral("?")), QString());
    QCOMPARE(l[u"autoOpen"].toBool(true), false);

    QCOMPARE(ReadBytes(file), before);
    // The folder must hold the mark file and no other visible file, so a backup or companion file
    // left behind by show fails the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("Aula1 @ usuario.mmrk")}));
}

// The bad-input file would gain keys and an "Info" header if it were written: show leaves it as
// it is, byte for byte, and still shows what loads.
void TestProjectCli::showBadInputWritesNothing()
{
    QTemporaryDir dir;
    const QString file = CopyFixture(dir, QStringLiteral("Estranho @ ana.mmrk"));
    const QByteArray before = ReadBytes(file);
    // A rewrite with the same bytes would pass the byte comparison, so the modification time is
    // kept as a second witness.
    const QDateTime modified = QFileInfo(file).lastModified();
    const TRun r = Cli({QStringLiteral("show"), file});
    QCOMPARE(r.Code, 0);
    const QJsonObject doc = QJsonDocument::fromJson(r.Out).object();
    QStringList marks;
    for (const QJsonValue &m : doc[u"marks"].toArray())
        marks.append(m[u"name"].toString() + u'/' + QString::number(m[u"track"].toInt(-1)));
    // A mark without a "track" key in the JSON would read "SemTrack/-1", so "SemTrack/0" shows
    // that the number is written out even when it is 0.
    QCOMPARE(marks, QStringList({"SemTrack/0", "Dois/5", "Texto/0"}));
    // "Fantasma" is in the group although the marks above do not include it: members are shown
    // without being matched against the marks.
    QCOMPARE(Strings(doc[u"groups"][0][u"marks"]), QStringList({"SemTrack", "Fantasma", "Dois"}));
    const QJsonArray notes = doc[u"notes"].toArray();
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes[0][u"name"].toString(), QStringLiteral("SemInfo"));
    QCOMPARE(notes[0][u"links"].toArray().size(), 1);
    QCOMPARE(notes[0][u"links"][0][u"type"].toString(), QStringLiteral("FILE"));
    QCOMPARE(notes[0][u"links"][0][u"autoOpen"].toBool(), true);
    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(QFileInfo(file).lastModified(), modified);
}

void TestProjectCli::failures_data()
{
    QTest::addColumn<QStringList>("args");
    // Exit code 2 stands for a wrong command line, 1 for a well-formed command whose file cannot
    // be used.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // part of standard error
    QTest::newRow("no command") << QStringList() << 2 << "uso: quorvel-cli project";
    QTest::newRow("unknown command") << QStringList({"mostrar"}) << 2 << "comando desconhecido: mostrar";
    QTest::newRow("show without file") << QStringList({"show"}) << 2 << "show pede FILE";
    QTest::newRow("show with two files") << QStringList({"show", "a", "b"}) << 2 << "show pede FILE";
    // The rows are built before failures() makes its folder, so @DIR@ holds the place of a path
    // not known yet.
    QTest::newRow("missing file") << QStringList({"show", "@DIR@/Nada @ ana.mmrk"}) << 1 << "arquivo não encontrado";
    QTest::newRow("folder") << QStringList({"show", "@DIR@"}) << 1 << "não é um arquivo";
}

void TestProjectCli::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Turns "@DIR@/Nada @ ana.mmrk" into a path inside this row's folder. The lone @ before the
    // user name stays, because the whole marker has to match.
    args.replaceInStrings(QStringLiteral("@DIR@"), dir.path());
    const TRun r = Cli(args);
    QCOMPARE(r.Code, code);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    // A failed command leaves standard output empty, so a program reading the JSON does not get
    // half a document.
    QVERIFY(r.Out.isEmpty());
    // The folder starts empty, so an empty listing shows that the failed run left no visible entry
    // in it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // True for the "no command" row alone, so the help check runs once and not for each row.
    if (args.isEmpty()) { // "help" prints the same usage on standard output and succeeds
        const TRun help = Cli({QStringLiteral("help")});
        QCOMPARE(help.Code, 0);
        QVERIFY(QString::fromUtf8(help.Out).contains(QStringLiteral("show FILE")));
    }
}

// Makes a QCoreApplication and no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestProjectCli)
#include "TestProjectCli.moc"
