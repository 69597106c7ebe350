// quorvel-cli project export / import, run as an executable on real files.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ExchangeTestUtil.h"
#include "TestSupport.h"

namespace {

using TRun = TCliRun;

// Puts "project" in front of the arguments, so each test writes just the subcommand and its
// options. The result carries the exit code, standard output and standard error, which the tests
// check separately.
TRun Cli(const QStringList &aArgs)
{
    return RunCliTool(QStringList{QStringLiteral("project")} + aArgs);
}

// Reads a project back through the tool's own JSON instead of the library. Output that isn't a
// JSON object gives an empty object rather than a failure here, so callers must check array sizes
// before they trust a comparison of fields.
QJsonObject Show(const QString &aMarkFile)
{
    const TRun r = Cli({QStringLiteral("show"), aMarkFile});
    return QJsonDocument::fromJson(r.Out).object();
}

} // namespace

class TestMarkExchangeCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void usage_data();
    void usage();
    void exportFormats();
    void exportGroupAndFailures();
    void importReportsAndRoundTrip();
    void importRefused_data();
    void importRefused();
    void loopsPlayInMpv();

private:
    // Owns the directory with the project and whatever a test writes there. Assigning a new one in
    // init() deletes the old directory with its files.
    std::unique_ptr<QTemporaryDir> FDir;
    QString FFile;
};

void TestMarkExchangeCli::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    FFile = FDir->filePath(QStringLiteral("Aula1 @ ana.mmrk"));
    // The expected outputs below are worked out from these entries. 3723004 ms is 1 h 2 min 3 s
    // and 4 ms, which fills each field of a timestamp; the comma in "Parte, 2" forces quoting in
    // CSV, and "Descrição" checks the UTF-8 output.
    MakeProject(FFile, {Mark(QStringLiteral("Abertura"), 0, 15000, {QStringLiteral("Descrição")}),
                        Mark(QStringLiteral("Parte, 2"), 15000, 3723004),
                        Note(QStringLiteral("Nota1"), 5000, {QStringLiteral("texto")})});
    TMarkProject p(FFile);
    p.MFread();
    // The group lists its marks against their time order, so the group export can show that the
    // group's own order is kept.
    p.InsertMarkGroup(QStringLiteral("Favoritas"))->PutMarks({QStringLiteral("Parte, 2"), QStringLiteral("Abertura")});
}

void TestMarkExchangeCli::usage_data()
{
    // Usage errors must end with 2. FILE is a bare word that this test doesn't create, so the
    // export rows also show that arguments are checked first: a well-formed export of a missing
    // project ends with 1.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("export help") << QStringList{QStringLiteral("export"), QStringLiteral("--help")} << 0;
    QTest::newRow("import help") << QStringList{QStringLiteral("import"), QStringLiteral("--help")} << 0;
    QTest::newRow("export without file") << QStringList{QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("srt")} << 2;
    QTest::newRow("export without format") << QStringList{QStringLiteral("export"), QStringLiteral("FILE")} << 2;
    QTest::newRow("export unknown format") << QStringList{QStringLiteral("export"), QStringLiteral("FILE"), QStringLiteral("--format"), QStringLiteral("mp3")} << 2;
    QTest::newRow("export unknown option") << QStringList{QStringLiteral("export"), QStringLiteral("FILE"), QStringLiteral("--format=srt"), QStringLiteral("--bogus")} << 2;
    QTest::newRow("export option without value") << QStringList{QStringLiteral("export"), QStringLiteral("FILE"), QStringLiteral("--format")} << 2;
    QTest::newRow("import without --from") << QStringList{QStringLiteral("import"), QStringLiteral("FILE")} << 2;
    QTest::newRow("import of an export-only format") << QStringList{QStringLiteral("import"), QStringLiteral("FILE"), QStringLiteral("--from"), QStringLiteral("x.csv")} << 2;
    // The extension alone can't select a format here. importReportsAndRoundTrip() reads a .dat
    // file too, but names the format with --format.
    QTest::newRow("import extension says nothing") << QStringList{QStringLiteral("import"), QStringLiteral("FILE"), QStringLiteral("--from"), QStringLiteral("x.dat")} << 2;
    QTest::newRow("two files") << QStringList{QStringLiteral("import"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("--from"), QStringLiteral("x.srt")} << 2;
}

void TestMarkExchangeCli::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    const TRun r = Cli(args);
    QCOMPARE(r.Code, code);
    // Requested help goes to standard output and opens with the usage line. After an error the
    // usage goes to standard error, where other text may come before it, hence contains() and not
    // startsWith().
    if (code == 0)
        QVERIFY(r.Out.startsWith("uso: quorvel-cli project"));
    else
        QVERIFY(r.Err.contains(QLatin1String("uso: quorvel-cli project")));
}

void TestMarkExchangeCli::exportFormats()
{
    const QByteArray before = ReadBytes(FFile);
    // To standard output: the same bytes the library writes.
    TRun r = Cli({QStringLiteral("export"), FFile, QStringLiteral("--format"), QStringLiteral("srt"), QStringLiteral("--notes")});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out, QByteArray("1\r\n00:00:00,000 --> 00:00:15,000\r\nAbertura\r\nDescri\xc3\xa7\xc3\xa3o\r\n\r\n"
                               "2\r\n00:00:05,000 --> 00:00:05,005\r\nNota1\r\ntexto\r\n\r\n"
                               "3\r\n00:00:15,000 --> 01:02:03,004\r\nParte, 2\r\n"));

    // To a file, the format taken from its extension.
    const QString out = FDir->filePath(QStringLiteral("sub/capitulos.ffmeta"));
    r = Cli({QStringLiteral("export"), FFile, QStringLiteral("--out"), out});
    QCOMPARE(r.Code, 0);
    QVERIFY(ReadBytes(out).startsWith(";FFMETADATA1\n\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=15000\ntitle=Abertura\n"));

    // Every format writes something that starts as its format does.
    const QList<QPair<QString, QByteArray>> heads = {
        {QStringLiteral("webvtt"), "WEBVTT\n"}, {QStringLiteral("audacity"), "0.000000\t15.000000\tAbertura\n"},
        {QStringLiteral("csv"), "Track,Nome,"}, {QStringLiteral("edl"), "# mpv EDL v0\n"}, {QStringLiteral("xspf"), "<?xml"},
    };
    for (const auto &h : heads) {
        r = Cli({QStringLiteral("export"), FFile, QStringLiteral("--format=") + h.first});
        QCOMPARE(r.Code, 0);
        QVERIFY2(r.Out.startsWith(h.second), r.Out.constData());
    }
    // A play list can point at another media file.
    r = Cli({QStringLiteral("export"), FFile, QStringLiteral("--format"), QStringLiteral("edl"), QStringLiteral("--media"), QStringLiteral("/v/outro.mkv")});
    QCOMPARE(r.Out, QByteArray("# mpv EDL v0\n%12%/v/outro.mkv,0.000,15.000,title=%8%Abertura\n"
                               "%12%/v/outro.mkv,15.000,3708.004,title=%8%Parte, 2\n"));
    // Export only reads.
    QCOMPARE(ReadBytes(FFile), before);
}

void TestMarkExchangeCli::exportGroupAndFailures()
{
    // The group was created as "Favoritas"; the lower-case spelling must find it as well.
    TRun r = Cli({QStringLiteral("export"), FFile, QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--group"), QStringLiteral("favoritas")});
    QCOMPARE(r.Code, 0);
    // Rows follow the group's order, while Track keeps the mark's index in the project, hence 1
    // before 0. The time columns drop the milliseconds: 3723004 - 15000 = 3708004 ms is shown as
    // 01:01:48. A mark without text leaves its last column empty.
    QCOMPARE(r.Out, QByteArray("Track,Nome,PointIni,PointFim,TimeIni,TimeFim,Duration,Texto\r\n"
                               "1,\"Parte, 2\",15000,3723004,00:00:15,01:02:03,01:01:48,\r\n"
                               "0,Abertura,0,15000,00:00:00,00:00:15,00:00:15,Descri\xc3\xa7\xc3\xa3o\r\n"));
    r = Cli({QStringLiteral("export"), FFile, QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--group"), QStringLiteral("Outro")});
    // A well-formed command that can't be carried out ends with 1, apart from the 2 of a usage
    // error.
    QCOMPARE(r.Code, 1);
    QVERIFY(r.Err.contains(QStringLiteral("grupo não encontrado: Outro")));
    r = Cli({QStringLiteral("export"), FDir->filePath(QStringLiteral("nada @ ana.mmrk")), QStringLiteral("--format"), QStringLiteral("srt")});
    QCOMPARE(r.Code, 1);
    QVERIFY(r.Err.contains(QStringLiteral("não encontrado")));
}

void TestMarkExchangeCli::importReportsAndRoundTrip()
{
    // Export to SubRip, import into a new project: the same marks and notes come back.
    const QString srt = FDir->filePath(QStringLiteral("saida.srt"));
    QCOMPARE(Cli({QStringLiteral("export"), FFile, QStringLiteral("--notes"), QStringLiteral("--out"), srt}).Code, 0);
    const QString copy = FDir->filePath(QStringLiteral("Copia @ ana.mmrk"));
    // The target project doesn't exist yet, so the import has to create it. The 5 ms cue written
    // for the note must come back as a note, not as a third mark.
    TRun r = Cli({QStringLiteral("import"), copy, QStringLiteral("--from"), srt});
    QCOMPARE(r.Code, 0);
    QVERIFY2(r.Out.contains("importadas: 2 marcas, 1 notas de posi\xc3\xa7\xc3\xa3o; ignoradas: 0"), r.Out.constData());
    const QJsonObject a = Show(FFile), b = Show(copy);
    // Must come before the loop: entries missing on both sides would compare as equal undefined
    // values.
    QCOMPARE(b.value(QStringLiteral("marks")).toArray().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject ma = a.value(QStringLiteral("marks")).toArray().at(i).toObject();
        const QJsonObject mb = b.value(QStringLiteral("marks")).toArray().at(i).toObject();
        for (const char *key : {"name", "start", "end", "text"})
            QCOMPARE(mb.value(QLatin1String(key)), ma.value(QLatin1String(key)));
    }
    QCOMPARE(b.value(QStringLiteral("notes")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Nota1"));

    // Import into the existing project: bad lines and changed names are reported, a copy is kept.
    const QString labels = FDir->filePath(QStringLiteral("rotulos.dat"));
    QVERIFY(WriteBytes(labels, "1\t2\tAbertura\nlixo\n3\t2\tInvertido\n4\t4\tNota1\n5\t6\ta@b\n"));
    const QByteArray before = ReadBytes(FFile);
    r = Cli({QStringLiteral("import"), FFile, QStringLiteral("--from"), labels, QStringLiteral("--format"), QStringLiteral("audacity")});
    QCOMPARE(r.Code, 0);
    const QString out = QString::fromUtf8(r.Out);
    QVERIFY2(out.contains(QLatin1String("linha 2:")) && out.contains(QLatin1String("linha 3:")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("nome \"Abertura\" trocado por \"Abertura (2)\"")));
    QVERIFY(out.contains(QLatin1String("nome \"Nota1\" trocado por \"Nota1 (2)\"")));
    QVERIFY(out.contains(QLatin1String("nome \"a@b\" trocado por \"a_b\"")));
    QVERIFY(out.contains(QStringLiteral("importadas: 2 marcas, 1 notas de posição; ignoradas: 2")));
    const QStringList backups = QDir(FDir->path()).entryList({QStringLiteral("Aula1 @ ana.mmrk.*.bak")}, QDir::Files);
    // Checked before first() is called, which needs a non-empty list.
    QCOMPARE(backups.size(), 1);
    QVERIFY(out.contains(backups.first()));
    // The backup must hold the project as it was before the import, byte for byte.
    QCOMPARE(ReadBytes(FDir->filePath(backups.first())), before);
    // Two marks from init() plus the two imported; notes are listed apart.
    QCOMPARE(Show(FFile).value(QStringLiteral("marks")).toArray().size(), 4);
}

void TestMarkExchangeCli::importRefused_data()
{
    // The suffix is added to the project's full path to name a file beside it, which marks the
    // project as in use.
    QTest::addColumn<QString>("companion");
    QTest::addColumn<QString>("message");
    QTest::newRow("open for editing") << ".jBKP" << QStringLiteral("Este arquivo está sendo usado por outro programa.");
    QTest::newRow("in a reader") << ".jv042" << QStringLiteral("Este arquivo está sendo usado por outro programa.");
}

void TestMarkExchangeCli::importRefused()
{
    QFETCH(QString, companion);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(FFile + companion, "x"));
    const QString labels = FDir->filePath(QStringLiteral("r.txt"));
    // A well-formed label from 1 s to 2 s, so the refusal can't be put down to the labels.
    QVERIFY(WriteBytes(labels, "1\t2\tNova\n"));
    const QByteArray before = ReadBytes(FFile);
    const TRun r = Cli({QStringLiteral("import"), FFile, QStringLiteral("--from"), labels});
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    // A refused import must leave the project untouched and must not leave a backup behind either.
    QCOMPARE(ReadBytes(FFile), before);
    QCOMPARE(QDir(FDir->path()).entryList({QStringLiteral("*.bak")}, QDir::Files), QStringList());
}


// A looped mark and a group played twice: the EDL plays the mark its count of times and the
// group twice in mpv, whose chapters carry the marks' names; the XSPF repeats the tracks.
void TestMarkExchangeCli::loopsPlayInMpv()
{
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    QUORVEL_REQUIRE_ENVIRONMENT(!mpv.isEmpty(), "mpv is not installed (package mpv)");
    QVERIFY(QFile::copy(TestData(QStringLiteral("media/video.mp4")), FDir->filePath(QStringLiteral("Violao.mp4"))));
    const QString file = FDir->filePath(QStringLiteral("Violao @ ana.mmrk"));
    MakeProject(file, {Mark(QStringLiteral("Riff"), 1000, 3000), Mark(QStringLiteral("Final"), 8000, 9000)});
    {
        TMarkProject p(file);
        p.MFread();
        p.MarkAt(0)->setiRepetir(3);
        TMarkGroup *g = p.InsertMarkGroup(QStringLiteral("Estudo"));
        g->PutMarks({QStringLiteral("Final"), QStringLiteral("Riff")});
        g->setiRepetir(2);
    }
    struct TCase {
        QStringList Args;
        int Chapters;
        double Seconds;
        QString Titles; // of chapters 0, 1, 3
    };
    const QList<TCase> cases = {
        {{}, 4, 3 * 2.0 + 1.0, QStringLiteral("Riff Riff Final")},
        {{QStringLiteral("--group"), QStringLiteral("estudo")}, 8, 2 * (1.0 + 3 * 2.0), QStringLiteral("Final Riff Riff")},
    };
    for (const TCase &c : cases) {
        const QString edl = FDir->filePath(QStringLiteral("lista.edl"));
        TRun r = Cli(QStringList{QStringLiteral("export"), file, QStringLiteral("--out"), edl} + c.Args);
        QCOMPARE(r.Code, 0);
        QProcess player;
        player.start(mpv, {QStringLiteral("--no-config"), QStringLiteral("--vo=null"), QStringLiteral("--ao=null"),
                           QStringLiteral("--frames=2"),
                           QStringLiteral("--term-playing-msg=CH=${chapter-list/count} DUR=${=duration} "
                                          "T=${chapter-list/0/title} ${chapter-list/1/title} ${chapter-list/3/title}"),
                           edl});
        QVERIFY(player.waitForFinished(30000));
        const QString out = QString::fromUtf8(player.readAllStandardOutput());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("CH=(\\d+) DUR=([\\d.]+) T=(.*)")).match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        QCOMPARE(m.captured(1).toInt(), c.Chapters);
        QVERIFY2(qAbs(m.captured(2).toDouble() - c.Seconds) < 0.2, qPrintable(m.captured(2)));
        QCOMPARE(m.captured(3).trimmed(), c.Titles);
    }
    // XSPF: one track per turn.
    TRun r = Cli({QStringLiteral("export"), file, QStringLiteral("--format"), QStringLiteral("xspf")});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out.count("<track>"), 4);
    QCOMPARE(r.Out.count("<title>Riff</title>"), 3);
    // Cue formats describe each excerpt once, whatever the counts.
    r = Cli({QStringLiteral("export"), file, QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--group"),
             QStringLiteral("Estudo")});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out.count("Riff"), 1);
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMarkExchangeCli)
#include "TestMarkExchangeCli.moc"
