// Health of mark projects: each kind of problem, the media length through libvlc, and
// quorvel-cli project check with --fix-moved (one candidate, two, none; a project in use).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "SearchTestUtil.h"
#include "TestSupport.h"
#include "common/uFileLock.h"
#include "platform/probe/uVlcMediaProbe.h"
#include "project/uMarkCheck.h"

namespace {

// Answers with the same length for any path, so a test sets the media length itself and needs no
// media engine. A value of -1 stands for a length that could not be found.
class TFixedLength : public TMediaLengthProbe
{
public:
    explicit TFixedLength(qint64 aMs) : FMs(aMs) {}
    qint64 LengthMs(const QString &) override { return FMs; }
    qint64 FMs;
};

// "kind:entity/link-or-member" of every problem, in order.
QStringList Kinds(const TProjectCheck &aCheck)
{
    QStringList out;
    for (const TCheckProblem &p : aCheck.Problems) {
        // A problem of the project as a whole has no entity and ends at the colon, as in
        // "media-missing:". The target is added just for the two group kinds, where it is the name
        // of a member; elsewhere it can be a path in the temporary folder, which a fixed list
        // could not match.
        QString s = CheckProblemKindWord(p.Kind) + u':' + p.Entity;
        if (!p.Link.isEmpty())
            s += u'/' + p.Link;
        else if (p.Kind == cpkGroupMemberMissing || p.Kind == cpkGroupDuplicate)
            s += u'/' + p.Target;
        out.append(s);
    }
    return out;
}

// Reads the link back from the disk through a fresh read-only project, so it sees what was saved
// and not what a tool printed. The lookup runs first, and the current note and link are read after
// it succeeds. The result is empty when the link is not found.
QString LinkTarget(const QString &aMarkFile, const QString &aNote, const QString &aLink)
{
    TMarkProject p(aMarkFile, TMarkProject::paReadOnly);
    p.MFread();
    return p.GetPointNoteLink(aNote, aLink) ? p.iPointNote()->iLink()->iLink() : QString();
}

// A project with each kind of broken link, a group with a member no mark has and one listed
// twice, and marks and a note past the end of its 10 s video; the moved targets sit under
// "arquivo/". Returns the mark file.
QString MakeFixture(const QString &aRoot)
{
    const QString proj = aRoot + QStringLiteral("/proj");
    // This folder is not created, so a link pointing into it is broken from the start.
    const QString old = aRoot + QStringLiteral("/velho");
    const QString archive = aRoot + QStringLiteral("/arquivo");
    QDir().mkpath(proj);
    // A real video of about 10 s, so the tests that use the media engine get a true length. The
    // final WriteTestProject call passes false because the media is already in place.
    QFile::copy(TestData(QStringLiteral("media/video.mp4")), proj + QStringLiteral("/Aula1.mp4"));
    WriteAll(proj + QStringLiteral("/existe.txt"), "x");
    // The file names decide how many candidates a search under "arquivo" finds: solo.pdf is there
    // once, capa.png twice in different folders, and sumiu.txt, which a link also names, not at
    // all.
    WriteAll(archive + QStringLiteral("/x/solo.pdf"), "pdf");
    WriteAll(archive + QStringLiteral("/a/capa.png"), "png");
    WriteAll(archive + QStringLiteral("/b/capa.png"), "png");
    QDir().mkpath(archive + QStringLiteral("/fotos"));
    // The new place of the project that the link "OutroProjeto" still looks for under "velho".
    WriteTestProject(archive, QStringLiteral("Outro"), QStringLiteral("ana"), {{QStringLiteral("X"), 0, 1, {}}});
    // Lies beside Aula1, so a check of the whole folder finds two projects. Its one mark is
    // "Presente": the link asking for "Apagada" is broken, and the one asking for "presente" is
    // good, because case does not count in mark names.
    WriteTestProject(proj, QStringLiteral("Outro2"), QStringLiteral("ana"), {{QStringLiteral("Presente"), 0, 1, {}}});
    // Against a length of 10000 ms, "Abertura" (0 to 5000) fits, "Final" (8000 to 12000) ends too
    // late, "Depois" (11000 to 11500) starts too late, and the note "N2" at 15000 lies past the
    // end. In the group "Sumida" has no mark, and "abertura" repeats "Abertura" in another case.
    // The links "Existe", "Site" and "MarcaOk" are there to show what must not be reported; the
    // URL is not looked up.
    return WriteTestProject(
        proj, QStringLiteral("Aula1"), QStringLiteral("ana"),
        {{QStringLiteral("Abertura"), 0, 5000, {}},
         {QStringLiteral("Final"), 8000, 12000, {}},
         {QStringLiteral("Depois"), 11000, 11500, {}}},
        {{QStringLiteral("G1"), {QStringLiteral("Abertura"), QStringLiteral("Sumida"), QStringLiteral("abertura")}}},
        {{QStringLiteral("N1"), 1000, {},
          {{QStringLiteral("Existe"), QStringLiteral("FILE"), proj + QStringLiteral("/existe.txt"), {}},
           {QStringLiteral("UmCandidato"), QStringLiteral("FILE"), old + QStringLiteral("/solo.pdf"), {}},
           {QStringLiteral("DoisCandidatos"), QStringLiteral("FILE"), old + QStringLiteral("/capa.png"), {}},
           {QStringLiteral("Nenhum"), QStringLiteral("FILE"), old + QStringLiteral("/sumiu.txt"), {}},
           {QStringLiteral("Pasta"), QStringLiteral("FOLDER"), old + QStringLiteral("/fotos"), {}},
           {QStringLiteral("Site"), QStringLiteral("URL"), QStringLiteral("https://exemplo.com.br/nao-verificado"), {}}}},
         {QStringLiteral("N2"), 15000, {},
          {{QStringLiteral("OutroProjeto"), QStringLiteral("MARK"), old + QStringLiteral("/Outro @ ana.mmrk"), QStringLiteral("X")},
           {QStringLiteral("MarcaSumida"), QStringLiteral("MARK"), proj + QStringLiteral("/Outro2 @ ana.mmrk"), QStringLiteral("Apagada")},
           {QStringLiteral("MarcaOk"), QStringLiteral("MARK"), proj + QStringLiteral("/Outro2 @ ana.mmrk"), QStringLiteral("presente")}}}},
        false);
}

// The eleven problems of MakeFixture in the order CheckProject gives them: six links, three
// positions past the end, two group members. The tests compare the order too, so a new kind of
// problem in the fixture has to be entered at its right place.
const QStringList kAllProblems{
    "link-file-missing:N1/UmCandidato", "link-file-missing:N1/DoisCandidatos", "link-file-missing:N1/Nenhum",
    "link-folder-missing:N1/Pasta", "link-project-missing:N2/OutroProjeto", "link-mark-missing:N2/MarcaSumida",
    "beyond-media:Final", "beyond-media:Depois", "beyond-media:N2",
    "group-member-missing:G1/Sumida", "group-duplicate:G1/abertura"};

} // namespace

class TestMarkCheck : public QObject
{
    Q_OBJECT

private slots:
    void eachKindOfProblem()
    {
        QTemporaryDir dir;
        const QString file = MakeFixture(dir.path());
        const QByteArray before = ReadAll(file);
        // 10000 ms matches the real video, so the same list of problems fits both this probe and
        // the media engine.
        TFixedLength probe(10000);
        const TProjectCheck check = CheckProject(file, &probe);
        QCOMPARE(Kinds(check), kAllProblems);
        QCOMPARE(check.MediaLengthMs, 10000);
        // Nothing has been fixed yet, so all eleven problems count as open.
        QCOMPARE(check.Open(), kAllProblems.size());
        // Checking only reads.
        QCOMPARE(ReadAll(file), before);
    }

    void withoutLengthTheLengthChecksAreLeftOut()
    {
        QTemporaryDir dir;
        const QString file = MakeFixture(dir.path());
        TFixedLength unknown(-1);
        // No probe and a probe that finds no length must behave alike. The casts give both
        // elements one type, which the braced list needs to deduce its own.
        for (TMediaLengthProbe *probe : {static_cast<TMediaLengthProbe *>(nullptr), static_cast<TMediaLengthProbe *>(&unknown)}) {
            const TProjectCheck check = CheckProject(file, probe);
            QVERIFY(!Kinds(check).join(u' ').contains(QStringLiteral("beyond-media")));
            QCOMPARE(check.MediaLengthMs, -1);
            // The result has to say why the length is unknown, so skipped checks are not taken for
            // passed ones.
            QVERIFY(!check.MediaLengthNote.isEmpty());
        }
    }

    void healthyMissingMediaAndUnreadable()
    {
        QTemporaryDir dir;
        TFixedLength probe(10000);
        // Two limits in one healthy project: a mark ending at exactly 10000 is not past a length
        // of 10000, and the member "a" finds the mark "A".
        const QString ok = WriteTestProject(dir.path(), QStringLiteral("Boa"), QStringLiteral("ana"),
                                            {{QStringLiteral("A"), 0, 10000, {}}}, {{QStringLiteral("G"), {QStringLiteral("a")}}});
        QVERIFY(CheckProject(ok, &probe).Problems.isEmpty());
        const QString noMedia = WriteTestProject(dir.path(), QStringLiteral("SemMidia"), QStringLiteral("ana"),
                                                 {{QStringLiteral("A"), 0, 1, {}}}, {}, {}, false);
        const TProjectCheck c = CheckProject(noMedia, &probe);
        QCOMPARE(Kinds(c), QStringList{"media-missing:"});
        // The target is the full path of the absent file, without the blank that the stored media
        // name ends with.
        QCOMPARE(c.Problems.first().Target, dir.filePath(QStringLiteral("SemMidia.mp4")));
        const QString broken = dir.filePath(QStringLiteral("Perdido @ ana.mmrk"));
        // A link to a target that does not exist has a directory entry but cannot be opened.
        // Unlike a file with its read permission removed, it also fails for an administrator.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nada")), broken));
        QCOMPARE(Kinds(CheckProject(broken, &probe)), QStringList{"unreadable:"});
    }

    void lengthThroughTheMediaEngine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        // The engine's length may differ a little from 10 s, so the rows give a range: 500 ms
        // either way for the video and 1000 ms for the sound. Where both limits are -1, no other
        // value passes.
        QTest::newRow("mp4 video") << "media/video.mp4" << qint64(9500) << qint64(10500);
        QTest::newRow("mp3") << "media/tone.mp3" << qint64(9000) << qint64(11000);
        QTest::newRow("garbage") << "media/garbage.mp4" << qint64(-1) << qint64(-1);
        QTest::newRow("missing") << "media/nao-existe.mp4" << qint64(-1) << qint64(-1);
    }
    void lengthThroughTheMediaEngine()
    {
        QFETCH(QString, file);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        TVlcMediaProbe probe;
        // Checked first, since an engine that failed to start could also answer -1, and the
        // "garbage" and "missing" rows would then pass for the wrong reason.
        QVERIFY(probe.IsValid());
        const qint64 length = probe.LengthMs(TestData(file));
        QVERIFY2(length >= minimum && length <= maximum, qPrintable(QString::number(length)));
    }

    // One candidate: rewritten after it is listed, with a backup; two: listed, nothing changed;
    // none: said so.
    void fixMoved()
    {
        QTemporaryDir dir;
        const QString file = MakeFixture(dir.path());
        const QString archive = dir.filePath(QStringLiteral("arquivo"));
        // The bytes before the repair, against which the backup is compared further down.
        const QByteArray before = ReadAll(file);
        const TCliRun r = RunCliTool({QStringLiteral("project"), QStringLiteral("check"), file, QStringLiteral("--fix-moved"),
                                  archive, QStringLiteral("--no-probe")});
        const QString out = QString::fromUtf8(r.Out);
        QCOMPARE(r.Code, 1); // other problems remain
        QVERIFY2(out.contains(QStringLiteral("alterando o link \"UmCandidato\" da nota \"N1\": %1 -> %2")
                                  .arg(dir.filePath(QStringLiteral("velho/solo.pdf")), archive + QStringLiteral("/x/solo.pdf"))),
                 qPrintable(out));
        // The change has to be announced before it is reported as done, so the output still names
        // the link if the write stops halfway.
        QVERIFY2(out.indexOf(QStringLiteral("alterando")) < out.indexOf(QStringLiteral("corrigido")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("2 candidatos, nada foi alterado:\n        %1\n        %2")
                                  .arg(archive + QStringLiteral("/a/capa.png"), archive + QStringLiteral("/b/capa.png"))),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("nenhum candidato em %1").arg(archive)), qPrintable(out));

        // The targets are read from the file, since the printed text alone would not prove a save.
        // A file, a folder and a mark file with one candidate each are rewritten; the links with
        // two candidates or none keep their path under "velho".
        QCOMPARE(LinkTarget(file, QStringLiteral("N1"), QStringLiteral("UmCandidato")), archive + QStringLiteral("/x/solo.pdf"));
        QCOMPARE(LinkTarget(file, QStringLiteral("N1"), QStringLiteral("Pasta")), archive + QStringLiteral("/fotos"));
        QCOMPARE(LinkTarget(file, QStringLiteral("N2"), QStringLiteral("OutroProjeto")), archive + QStringLiteral("/Outro @ ana.mmrk"));
        QCOMPARE(LinkTarget(file, QStringLiteral("N1"), QStringLiteral("DoisCandidatos")), dir.filePath(QStringLiteral("velho/capa.png")));
        QCOMPARE(LinkTarget(file, QStringLiteral("N1"), QStringLiteral("Nenhum")), dir.filePath(QStringLiteral("velho/sumiu.txt")));

        // The copy made before holds the file as it was.
        const QStringList backups = QDir(dir.filePath(QStringLiteral("proj"))).entryList({QStringLiteral("Aula1 @ ana.mmrk.*.bak")});
        // Three links were rewritten in this run, yet one backup is expected: a copy for each run,
        // not for each link.
        QCOMPARE(backups.size(), 1);
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("proj/")) + backups.first()), before);

        // What was rewritten is no longer reported.
        TFixedLength probe(10000);
        // Starts from the full list and drops the three rewritten links, so the eight others must
        // still be reported, in the same order.
        QStringList remaining = kAllProblems;
        remaining.removeAll(QStringLiteral("link-file-missing:N1/UmCandidato"));
        remaining.removeAll(QStringLiteral("link-folder-missing:N1/Pasta"));
        remaining.removeAll(QStringLiteral("link-project-missing:N2/OutroProjeto"));
        QCOMPARE(Kinds(CheckProject(file, &probe)), remaining);
    }

    // Open in the workspace (its companion file), or another writer holding the mark file's lock:
    // refused with a clear message, the file and the folder unchanged.
    void fixMovedRefusedWhileInUse_data()
    {
        QTest::addColumn<bool>("writerLock");
        QTest::addColumn<QString>("message");
        // The two rows differ in what marks the file as in use, and each has its own message, so
        // the test also shows which of the two guards answered.
        QTest::newRow("open in the workspace") << false << QStringLiteral("não gravado: Este arquivo está sendo usado por outro programa.");
        QTest::newRow("another writer") << true << QStringLiteral("está sendo alterado por outro programa; tente de novo em instantes.");
    }

    void fixMovedRefusedWhileInUse()
    {
        QFETCH(bool, writerLock);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = MakeFixture(dir.path());
        // Declared outside the branch, so the lock is still held while the tool runs. Inside the
        // branch it would end with that block.
        TFileLock held;
        if (writerLock)
            QVERIFY(held.Acquire(file, 0));
        else
            QVERIFY(QFile::copy(file, file + QStringLiteral(".jBKP")));
        const QByteArray before = ReadAll(file);
        // Listed after the lock or the companion file exists, so those count as already there.
        // Hidden files are included, so a temporary file whose name starts with a dot is noticed
        // too.
        const QStringList filesBefore = QDir(dir.filePath(QStringLiteral("proj"))).entryList(QDir::Files | QDir::Hidden);
        // The tool runs as a child process and takes its environment when it starts, so the
        // variable is set before the run. It is unset right after, to keep it from the runs of
        // later tests.
        qputenv("QUORVEL_LOCK_WAIT", "1");
        const TCliRun r = RunCliTool({QStringLiteral("project"), QStringLiteral("check"), file, QStringLiteral("--fix-moved"),
                                  dir.filePath(QStringLiteral("arquivo")), QStringLiteral("--no-probe")});
        qunsetenv("QUORVEL_LOCK_WAIT");
        QCOMPARE(r.Code, 1);
        // The refusal is expected on standard output, with the rest of the report, and not on
        // standard error.
        QVERIFY2(QString::fromUtf8(r.Out).contains(message), r.Out.constData());
        QCOMPARE(ReadAll(file), before);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("proj"))).entryList(QDir::Files | QDir::Hidden), filesBefore);
    }

    // The command with the real media engine: a folder, JSON, the length of the video.
    void cliWithTheMediaEngine()
    {
        QTemporaryDir dir;
        MakeFixture(dir.path());
        // Gives the folder and not a file, so both projects in it are checked, Aula1 before
        // Outro2.
        TCliRun r = RunCliTool({QStringLiteral("project"), QStringLiteral("check"), dir.filePath(QStringLiteral("proj")),
                            QStringLiteral("--json")});
        QCOMPARE(r.Code, 1);
        const QJsonArray projects = QJsonDocument::fromJson(r.Out).object().value(QStringLiteral("projects")).toArray();
        QCOMPARE(projects.size(), 2);
        const QJsonObject aula = projects.at(0).toObject();
        QVERIFY(aula.value(QStringLiteral("markFile")).toString().endsWith(QStringLiteral("Aula1 @ ana.mmrk")));
        QVERIFY(qAbs(aula.value(QStringLiteral("mediaLength")).toInteger() - 10000) <= 500);
        QStringList kinds;
        for (const QJsonValue &p : aula.value(QStringLiteral("problems")).toArray())
            kinds.append(p.toObject().value(QStringLiteral("kind")).toString());
        // These are "Final", "Depois" and "N2". They reach 12000, 11500 and 15000, so they stay
        // past the end for any length within the 500 ms allowed above.
        QCOMPARE(kinds.count(QStringLiteral("beyond-media")), 3);
        QCOMPARE(aula.value(QStringLiteral("open")).toInt(), kAllProblems.size());

        // A healthy project: exit 0.
        const QString ok = dir.filePath(QStringLiteral("ok"));
        // The mark ends at 9000, below the shortest length the tests accept for this video (9500),
        // so a small difference in length cannot make it a problem. No media is made here, because
        // QFile::copy does not overwrite and the next line would fail on an empty Boa.mp4.
        WriteTestProject(ok, QStringLiteral("Boa"), QStringLiteral("ana"), {{QStringLiteral("A"), 0, 9000, {}}}, {}, {}, false);
        QVERIFY(QFile::copy(TestData(QStringLiteral("media/video.mp4")), ok + QStringLiteral("/Boa.mp4")));
        r = RunCliTool({QStringLiteral("project"), QStringLiteral("check"), ok});
        QCOMPARE(r.Code, 0);
        // The text is compared up to the minutes, since the measured length may round to 9 or 10
        // seconds.
        QVERIFY2(QString::fromUtf8(r.Out).contains(QStringLiteral(": ok (mídia 00:00:")), r.Out.constData());
    }
};

// Runs the slots under a QCoreApplication, so neither these tests nor the media probe in them get
// a GUI application.
QTEST_GUILESS_MAIN(TestMarkCheck)
#include "TestMarkCheck.moc"
