// quorvel-cli on the projects of one media in a shared folder: "project layers" lists every
// user's project with its counts, "project export --layers" writes all their marks with their
// owners, and neither makes or changes a file there. Run as an executable on real files.
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "project/uMarks.h"

namespace {

const QString kCopy = QStringLiteral("Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk");

TCliRun Cli(const QStringList &aArgs)
{
    return RunCliTool(QStringList{QStringLiteral("project")} + aArgs);
}

// Every file of the folder (hidden ones too) with a digest of its bytes.
QStringList Snapshot(const QString &aFolder)
{
    QStringList out;
    const QDir dir(aFolder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        out.append(name + u' '
                   + QString::fromLatin1(QCryptographicHash::hash(ReadBytes(dir.filePath(name)), QCryptographicHash::Sha1).toHex()));
    return out;
}

} // namespace

class TestCliLayers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layersByOwner();
    void layersText();
    void exportLayers_data();
    void exportLayers();
    void exportLayersRefused_data();
    void exportLayersRefused();
    void conflictCopyNotWritten();

private:
    QString Path(const QString &aName) const { return FDir->filePath(aName); }
    bool WriteProject(const QString &aOwner, const QList<std::tuple<QString, qint32, qint32>> &aMarks,
                      bool aGroupAndNote = false);

    std::unique_ptr<QTemporaryDir> FDir;
};

bool TestCliLayers::WriteProject(const QString &aOwner, const QList<std::tuple<QString, qint32, qint32>> &aMarks,
                                 bool aGroupAndNote)
{
    TMarkProject project(Path(QStringLiteral("Aula1 @ %1.mmrk").arg(aOwner)), TMarkProject::paExplicitSave);
    project.MFread();
    project.setiMediaFileName(QStringLiteral("Aula1 "));
    project.setiMediaFileExt(QStringLiteral("mp4"));
    project.setiMediaFilePath(FDir->path() + u'/');
    QStringList names;
    for (const auto &[name, ini, fim] : aMarks) {
        TMark *mark = project.InsertMark(name);
        mark->setiPointIni(ini);
        mark->setiPointFim(fim);
        names << name;
    }
    if (aGroupAndNote) {
        project.InsertMarkGroup(QStringLiteral("Revisão"))->PutMarks(names);
        TPointNote *note = project.InsertPointNote(QStringLiteral("Pergunta"));
        note->setiPointIni(7000);
        note->setiPointFim(7005);
        note->LinkCreate(QStringLiteral("Site"))->setiLink(QStringLiteral("https://example.org/"));
    }
    return bool(project.MFWrite());
}

// ana (two marks, a group, a note with a link), bia (one mark), a Syncthing copy of ana's file,
// carla's file that is no mark file at all, and dora's project of another media (Aula10).
void TestCliLayers::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    QFile media(Path(QStringLiteral("Aula1.mp4")));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.close();
    QVERIFY(WriteProject(QStringLiteral("ana"), {{QStringLiteral("Abertura"), 1000, 2000}, {QStringLiteral("Exemplo, 1"), 5000, 9000}}, true));
    QVERIFY(WriteProject(QStringLiteral("bia"), {{QStringLiteral("Dúvida"), 3000, 4000}}));
    QVERIFY(QFile::copy(Path(QStringLiteral("Aula1 @ ana.mmrk")), Path(kCopy)));
    QFile bad(Path(QStringLiteral("Aula1 @ carla.mmrk")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("\x00\x01\x02 nada aqui \xff", 15));
    bad.close();
    QFile other(Path(QStringLiteral("Aula10 @ dora.mmrk")));
    QVERIFY(QFile::copy(Path(QStringLiteral("Aula1 @ bia.mmrk")), other.fileName()));
}

void TestCliLayers::layersByOwner()
{
    const QStringList before = Snapshot(FDir->path());
    // The media, or any of its mark files, names the same projects.
    for (const QString &argument : {Path(QStringLiteral("Aula1.mp4")), Path(QStringLiteral("Aula1 @ bia.mmrk"))}) {
        const TCliRun r = Cli({QStringLiteral("layers"), argument, QStringLiteral("--json")});
        QVERIFY2(r.Code == 0, qPrintable(r.Err));
        const QJsonObject root = QJsonDocument::fromJson(r.Out).object();
        QCOMPARE(root.value(QStringLiteral("media")).toString(), QFileInfo(Path(QStringLiteral("Aula1.mp4"))).absoluteFilePath());
        QStringList got;
        for (const QJsonValue &v : root.value(QStringLiteral("projects")).toArray()) {
            const QJsonObject o = v.toObject();
            got.append(QStringLiteral("%1|%2|%3|%4|%5/%6/%7/%8")
                           .arg(o.value(QStringLiteral("owner")).toString(),
                                QFileInfo(o.value(QStringLiteral("file")).toString()).fileName(),
                                o.value(QStringLiteral("conflictCopy")).toBool() ? QStringLiteral("copy") : QString(),
                                o.value(QStringLiteral("readable")).toBool() ? QStringLiteral("read") : o.value(QStringLiteral("error")).toString().left(9))
                           .arg(o.value(QStringLiteral("marks")).toInt())
                           .arg(o.value(QStringLiteral("groups")).toInt())
                           .arg(o.value(QStringLiteral("notes")).toInt())
                           .arg(o.value(QStringLiteral("links")).toInt()));
        }
        const QStringList expected = {
            QStringLiteral("ana|Aula1 @ ana.mmrk||read|2/1/1/1"),
            QStringLiteral("ana|%1|copy|read|2/1/1/1").arg(kCopy),
            QStringLiteral("bia|Aula1 @ bia.mmrk||read|1/0/0/0"),
            QStringLiteral("carla|Aula1 @ carla.mmrk||O arquivo|0/0/0/0"),
        };
        QCOMPARE(got, expected);
    }
    QCOMPARE(Snapshot(FDir->path()), before);
}

void TestCliLayers::layersText()
{
    const QStringList before = Snapshot(FDir->path());
    const TCliRun r = Cli({QStringLiteral("layers"), Path(QStringLiteral("Aula1.mp4"))});
    QVERIFY2(r.Code == 0, qPrintable(r.Err));
    const QStringList lines = r.OutLines();
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("ana: marcas 2, grupos 1, notas 1, links 1"));
    QCOMPARE(lines.at(2), QStringLiteral("ana (cópia em conflito): marcas 2, grupos 1, notas 1, links 1"));
    QCOMPARE(lines.at(3).trimmed(), Path(kCopy));
    QCOMPARE(lines.at(4), QStringLiteral("bia: marcas 1, grupos 0, notas 0, links 0"));
    QVERIFY2(lines.at(6).startsWith(QStringLiteral("carla: ilegível: ")), qPrintable(lines.at(6)));
    QCOMPARE(Snapshot(FDir->path()), before);

    // A media without projects says so; a folder that is not there fails.
    const TCliRun none = Cli({QStringLiteral("layers"), Path(QStringLiteral("Aula2.mp4"))});
    QCOMPARE(none.Code, 0);
    QCOMPARE(none.OutLines(), QStringList{QStringLiteral("nenhum projeto de marcas para Aula2.mp4")});
    QCOMPARE(Cli({QStringLiteral("layers"), Path(QStringLiteral("falta/Aula1.mp4"))}).Code, 1);
    QCOMPARE(Cli({QStringLiteral("layers")}).Code, 2);
    QCOMPARE(Cli({QStringLiteral("layers"), FDir->path()}).Code, 2);
    QCOMPARE(Cli({QStringLiteral("export"), FDir->path(), QStringLiteral("--layers"), QStringLiteral("--format=csv")}).Code, 2);
}

void TestCliLayers::exportLayers_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    QTest::newRow("webvtt with notes")
        << QStringList{QStringLiteral("--format"), QStringLiteral("webvtt"), QStringLiteral("--notes")}
        << QStringLiteral("WEBVTT\n\n"
                          "00:00:01.000 --> 00:00:02.000\n<v ana>Abertura\n\n"
                          "00:00:03.000 --> 00:00:04.000\n<v bia>Dúvida\n\n"
                          "00:00:05.000 --> 00:00:09.000\n<v ana>Exemplo, 1\n\n"
                          "00:00:07.000 --> 00:00:07.005\n<v ana>Pergunta\n");
    QTest::newRow("csv")
        << QStringList{QStringLiteral("--format=csv")}
        << QStringLiteral("Dono,Track,Nome,PointIni,PointFim,TimeIni,TimeFim,Duration,Texto\r\n"
                          "ana,0,Abertura,1000,2000,00:00:01,00:00:02,00:00:01,\r\n"
                          "ana,1,\"Exemplo, 1\",5000,9000,00:00:05,00:00:09,00:00:04,\r\n"
                          "bia,0,Dúvida,3000,4000,00:00:03,00:00:04,00:00:01,\r\n");
    // Each owner's group of that name; an owner without one is left out with a warning.
    QTest::newRow("csv of a group")
        << QStringList{QStringLiteral("--format=csv"), QStringLiteral("--group"), QStringLiteral("Revisão")}
        << QStringLiteral("Dono,Track,Nome,PointIni,PointFim,TimeIni,TimeFim,Duration,Texto\r\n"
                          "ana,0,Abertura,1000,2000,00:00:01,00:00:02,00:00:01,\r\n"
                          "ana,1,\"Exemplo, 1\",5000,9000,00:00:05,00:00:09,00:00:04,\r\n");
}

void TestCliLayers::exportLayers()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    QTemporaryDir out;
    const QStringList before = Snapshot(FDir->path());
    const TCliRun r = Cli(QStringList{QStringLiteral("export"), Path(QStringLiteral("Aula1.mp4")), QStringLiteral("--layers")} + options);
    QVERIFY2(r.Code == 0, qPrintable(r.Err));
    QCOMPARE(QString::fromUtf8(r.Out), expected);
    // The copy and the file that is no project are left out, and said to be.
    QVERIFY2(r.Err.contains(QStringLiteral("cópia em conflito deixada de fora: ") + Path(kCopy)), qPrintable(r.Err));
    QVERIFY2(r.Err.contains(QStringLiteral("arquivo ilegível deixado de fora: ") + Path(QStringLiteral("Aula1 @ carla.mmrk"))),
             qPrintable(r.Err));
    // The same into a file.
    const QString file = out.filePath(QStringLiteral("camadas.txt"));
    const TCliRun written = Cli(QStringList{QStringLiteral("export"), Path(QStringLiteral("Aula1 @ ana.mmrk")),
                                            QStringLiteral("--layers"), QStringLiteral("--out"), file} + options);
    QVERIFY2(written.Code == 0, qPrintable(written.Err));
    QCOMPARE(QString::fromUtf8(ReadBytes(file)), expected);
    QCOMPARE(Snapshot(FDir->path()), before);
}

void TestCliLayers::exportLayersRefused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("srt has no room for owners") << QStringList{QStringLiteral("--format"), QStringLiteral("srt")} << 2
                                                << QStringLiteral("--layers vale só com webvtt e csv");
    QTest::newRow("nor edl") << QStringList{QStringLiteral("--format"), QStringLiteral("edl")} << 2
                             << QStringLiteral("--layers vale só com webvtt e csv");
    QTest::newRow("media is for play lists") << QStringList{QStringLiteral("--format=csv"), QStringLiteral("--media"), QStringLiteral("x.mp4")}
                                             << 2 << QStringLiteral("--media não vale com --layers");
    QTest::newRow("over a layer") << QStringList{QStringLiteral("--format=csv"), QStringLiteral("--out"), QStringLiteral("Aula1 @ bia.mmrk")}
                                  << 1 << QStringLiteral("é um dos projetos exportados");
}

void TestCliLayers::exportLayersRefused()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, message);
    for (QString &o : options)
        if (o.endsWith(QLatin1String(".mmrk")))
            o = Path(o);
    const QStringList before = Snapshot(FDir->path());
    const TCliRun r = Cli(QStringList{QStringLiteral("export"), Path(QStringLiteral("Aula1.mp4")), QStringLiteral("--layers")} + options);
    QCOMPARE(r.Code, code);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    QVERIFY(r.Out.isEmpty());
    QCOMPARE(Snapshot(FDir->path()), before);
}

// The writers of the command line leave a sync tool's copy as it is.
void TestCliLayers::conflictCopyNotWritten()
{
    QTemporaryDir in;
    const QString vtt = in.filePath(QStringLiteral("novas.vtt"));
    QFile file(vtt);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("WEBVTT\n\n00:00:20.000 --> 00:00:21.000\nNova\n");
    file.close();
    const QStringList before = Snapshot(FDir->path());
    const QString refused = QStringLiteral("é uma cópia em conflito deixada por um programa de sincronização");
    const TCliRun r = Cli({QStringLiteral("import"), Path(kCopy), QStringLiteral("--from"), vtt});
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(refused), qPrintable(r.Err));
    // Nor the store's writers.
    const TCliRun store = RunCliTool({QStringLiteral("store"), QStringLiteral("write"), Path(kCopy), QStringLiteral("str"),
                                      QStringLiteral("Project@Aula1"), QStringLiteral("None"), QStringLiteral("X"),
                                      QStringLiteral("y")});
    QCOMPARE(store.Code, 1);
    QVERIFY2(store.Err.contains(refused), qPrintable(store.Err));
    QCOMPARE(Snapshot(FDir->path()), before);
    // Reading it is fine.
    const TCliRun read = RunCliTool({QStringLiteral("store"), QStringLiteral("sections"), Path(kCopy)});
    QVERIFY2(read.Code == 0 && !read.Out.isEmpty(), qPrintable(read.Err));
    QCOMPARE(Snapshot(FDir->path()), before);
}

QTEST_GUILESS_MAIN(TestCliLayers)
#include "TestCliLayers.moc"
