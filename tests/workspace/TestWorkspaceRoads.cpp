// The user's ordinary roads through the workspace, walked only through widgets and keys on the
// window the program ships (the full player on the fake engine, the real panels and options):
// a video double-clicked with and without a project, a project created and marked by keyboard,
// saved, closed without saving, the window closed and opened again; and the faults found on
// those roads.
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/Util.h"
#include "common/uProgramState.h"
#include "uModalDialog.h"
#include "uPrivatePulse.h"
#include "uWorkspaceRoad.h"
#include "workspace/ufrmNoteLink.h"
#include "workspace/core/uReaderProjects.h"

namespace {
constexpr qint32 kLength = 600000;

// The speakers of the test's sound server: mute and the two channels' volumes (percent).
bool Pactl(const QStringList &aArgs, QString *aOut = nullptr)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), aArgs);
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return false;
    if (aOut)
        *aOut = QString::fromUtf8(pactl.readAllStandardOutput());
    return true;
}
} // namespace

class TestWorkspaceRoads : public QObject
{
    Q_OBJECT
private slots:
    void typicalRoad();
    void autoOpenVideoPlays_data();
    void autoOpenVideoPlays();
    void failedVideoProposesNoProject();
    void folderModeAppliesWhenClicked();
    void openProjectMediaDoesNotMoveOn();
    void enlargedTwiceGoesBackToFirstHeight();
    void openingKeepsMuteAndBalance();
    void closeNoSaveKeepsProjectGivenContent();
    void viewCopiesOnRecord();
    void notesPassedBetweenReports_data();
    void notesPassedBetweenReports();
    void staleBackupTellsNewerAndOpens();
    void resumeAfterInsertPlaysOn();
    void groupFromItsGridPausesAfterLast();
    void positionZeroWhilePausedMovesLabel();
    void killedSaveLeftoverRemoved();
    void editorStateStaysWithItsProject();
    void emptyProjectGetsMarksAndKeepsItsMedia();
    void letterInListIsTheList();
    void closedWhileLinkWindowOpen();
    void closedDuringEditorQuestion_data();
    void closedDuringEditorQuestion();
    void caseVariantNamesKeptOnOpen();
    void videoKeptWhenProjectCreatedOrOpened_data();
    void videoKeptWhenProjectCreatedOrOpened();
    void typedMarkFileListsItsMarks();
    void linkAfterNoteInserted();

private:
    // Double-clicks aMedia and creates its project with "Criar para o arquivo atual".
    bool CreateFor(TWorkspaceRoad &aRoad, const QString &aMedia);
    // Marks from aIni to aFim by keyboard: I, O at those positions, M.
    void KeyMark(TWorkspaceRoad &aRoad, qint32 aIni, qint32 aFim);
};

bool TestWorkspaceRoads::CreateFor(TWorkspaceRoad &aRoad, const QString &aMedia)
{
    if (!aRoad.DoubleClickFile(aMedia))
        return false;
    aRoad.ShowPage(QStringLiteral("pgcEdit"), 1);
    if (!aRoad.Click(QStringLiteral("btnadvglassProjectCreate")))
        return false;
    aRoad.Engine()->EmitLength(kLength);
    return aRoad.W()->iMarkProject() != nullptr;
}

void TestWorkspaceRoads::KeyMark(TWorkspaceRoad &aRoad, qint32 aIni, qint32 aFim)
{
    aRoad.Engine()->SetTime(aIni);
    aRoad.Key('I');
    aRoad.Engine()->SetTime(aFim);
    aRoad.Key('O');
    aRoad.Key('M');
}

void TestWorkspaceRoads::typicalRoad()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    road.AddFile(QStringLiteral("leia.txt"), "texto");
    QVERIFY(road.Open());
    QVERIFY(CreateFor(road, QStringLiteral("Filme.mp4")));
    QCOMPARE(road.NoExecShown(), 0);
    const QString markFile = road.MarkFileOf(QStringLiteral("Filme.mp4"));
    QVERIFY(QFileInfo::exists(markFile));

    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    KeyMark(road, 10000, 20000);
    KeyMark(road, 30000, 45000);
    QCOMPARE(road.W()->iMarkProject()->iCountMarks(), 2);
    road.ShowPage(QStringLiteral("pgcEdit"), 1);
    road.Type(QStringLiteral("mmoProjectText"), QStringLiteral("Ensaio geral"));
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectSave")));
    TGridRowsModel *marks = road.Grid(QStringLiteral("jvstrngrdMarkMarks"));
    QCOMPARE(marks->RowCount(), 4);
    const QStringList first = marks->Row(1).mid(2, 3);
    const QStringList second = marks->Row(2).mid(2, 3);
    QCOMPARE(first, (QStringList{"Marca 1", "10000", "20000"}));

    // The program closes with the project open: it is saved; the next run finds it as it was.
    road.CloseWindow();
    QVERIFY(!QFileInfo::exists(BackupFileName(markFile)));
    const QStringList shown = TWorkspaceRoad::CliShow(markFile);
    QVERIFY2(shown.join(u'\n').contains(QStringLiteral("Marca 1")), qPrintable(shown.join(u'\n')));
    QVERIFY(shown.join(u'\n').contains(QStringLiteral("Marca 2")));
    QVERIFY(shown.join(u'\n').contains(QStringLiteral("Ensaio geral")));

    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    marks = road.Grid(QStringLiteral("jvstrngrdMarkMarks"));
    QCOMPARE(marks->Row(1).mid(2, 3), first);
    QCOMPARE(marks->Row(2).mid(2, 3), second);
    QCOMPARE(road.Find<QPlainTextEdit>(QStringLiteral("mmoProjectText"))->toPlainText(), QStringLiteral("Ensaio geral"));
    QCOMPARE(road.NoExecShown(), 0);
}

void TestWorkspaceRoads::autoOpenVideoPlays_data()
{
    QTest::addColumn<bool>("pauseDuringWait");
    QTest::addColumn<bool>("defaultGroup");
    QTest::newRow("the wait runs out") << false << false;
    QTest::newRow("paused during the wait") << true << false;
    QTest::newRow("with a default group") << false << true;
}

// A video with a project, "Abrir automaticamente projetos de arquivos de mídia" on: the project
// opens after the player side, and the video is never reported failed.
void TestWorkspaceRoads::autoOpenVideoPlays()
{
    QFETCH(bool, pauseDuringWait);
    QFETCH(bool, defaultGroup);
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    const QString markFile = road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("Abertura"), 5000, 9000}},
                                               defaultGroup);
    QVERIFY(!markFile.isEmpty());
    QVERIFY(road.Open());
    QVERIFY(road.SetChecked(QStringLiteral("chkProjectAutoOpen"), true));
    if (pauseDuringWait) {
        QTimer::singleShot(50, [&road] { road.Click(QStringLiteral("btnPause")); });
    }
    QVERIFY(road.DoubleClickFile(QStringLiteral("Filme.mp4")));
    QTRY_VERIFY(road.W()->iMarkProject());
    QTest::qWait(50);
    QCOMPARE(road.NoExecShown(), 0);
    QVERIFY(road.W()->iStatusProject().Has(mmrkAberto));
    QCOMPARE(road.Grid(QStringLiteral("jvstrngrdMarkMarks"))->Cell(2, 1), QStringLiteral("Abertura"));
    if (defaultGroup)
        QVERIFY(road.Engine()->IsPlaying()); // the group plays
    else
        QVERIFY(road.Engine()->IsPaused());
    QVERIFY(road.Enabled(QStringLiteral("btnadvglassProjectSave")));
}

void TestWorkspaceRoads::failedVideoProposesNoProject()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Bom.mp4"));
    road.AddFile(QStringLiteral("Ruim.mp4"));
    QVERIFY(road.Open());
    QVERIFY(road.DoubleClickFile(QStringLiteral("Bom.mp4")));
    QVERIFY(road.Enabled(QStringLiteral("btnadvglassProjectCreate")));
    // The engine reports an error while the second video resolves: it never plays.
    QTimer::singleShot(50, [&road] { road.Engine()->EmitError(); });
    QVERIFY(road.DoubleClickFile(QStringLiteral("Ruim.mp4")));
    QTRY_COMPARE(road.NoExecShown(), 1);
    QVERIFY(!road.Enabled(QStringLiteral("btnadvglassProjectCreate")));
    QVERIFY(!road.Find<QLineEdit>(QStringLiteral("edtProjectName"))->text().startsWith(QStringLiteral("Ruim")));
}

void TestWorkspaceRoads::folderModeAppliesWhenClicked()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("a.mp3"));
    road.AddFile(QStringLiteral("b.mp3"));
    QVERIFY(road.Open());
    QVERIFY(road.DoubleClickFile(QStringLiteral("a.mp3")));
    QVERIFY(road.Click(QStringLiteral("rbTocarSequencia")));
    road.Engine()->Resume();
    road.Engine()->EmitEndReached();
    QCOMPARE(road.Engine()->FileName(), road.Media(QStringLiteral("b.mp3")));
}

// Marks taken after the media of an open project ended must be of that media.
void TestWorkspaceRoads::openProjectMediaDoesNotMoveOn()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("a.mp3"));
    road.AddFile(QStringLiteral("b.mp3"));
    QVERIFY(!road.WriteProject(QStringLiteral("a.mp3"), {{QStringLiteral("Abertura"), 1000, 2000}}).isEmpty());
    QVERIFY(road.Open());
    QVERIFY(road.Click(QStringLiteral("rbTocarSequencia")));
    QVERIFY(road.OpenExisting(QStringLiteral("a.mp3")));
    road.Engine()->Resume();
    road.Engine()->EmitEndReached();
    QCOMPARE(road.Engine()->FileName(), road.Media(QStringLiteral("a.mp3")));
    QVERIFY(road.Click(QStringLiteral("btnPlayNext")));
    QCOMPARE(road.Engine()->FileName(), road.Media(QStringLiteral("a.mp3")));
}

void TestWorkspaceRoads::enlargedTwiceGoesBackToFirstHeight()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    QVERIFY(!road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("Abertura"), 5000, 9000}}, true).isEmpty());
    QVERIFY(road.Open());
    QVERIFY(road.SetChecked(QStringLiteral("chkArquivoPlayerExpandVideo"), true));
    const int before = road.PlayerHeight();
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    QVERIFY(road.PlayerHeight() > before); // the video, then the default group, enlarged it
    road.Engine()->EmitLength(kLength);
    road.ShowPage(QStringLiteral("pgcEdit"), 1);
    // Play passes the group's last excerpt: it pauses and the player goes back.
    road.PlayAt(5500);
    road.PlayAt(9500);
    QVERIFY(road.Engine()->IsPaused());
    QCOMPARE(road.PlayerHeight(), before);
}

void TestWorkspaceRoads::openingKeepsMuteAndBalance()
{
    // A sound server of this test's own: workspaces of other tests running beside it set the
    // shared server's volume from their settings.
    TPrivatePulse pulse;
    QVERIFY2(pulse.Start(), qPrintable(QStringLiteral("pulseaudio did not start:\n") + pulse.Output()));
    const TPulseServerSetting server(pulse.Socket());
    QUORVEL_REQUIRE_ENVIRONMENT(Pactl({QStringLiteral("info")}), QStringLiteral("no sound server (pactl info)"));
    const QString sink = QStringLiteral("@DEFAULT_SINK@");
    QVERIFY(Pactl({QStringLiteral("set-sink-volume"), sink, QStringLiteral("30%"), QStringLiteral("60%")}));
    QVERIFY(Pactl({QStringLiteral("set-sink-mute"), sink, QStringLiteral("1")}));
    QString volume, mute;
    {
        TWorkspaceRoad road;
        QVERIFY(road.Open());
        QVERIFY(Pactl({QStringLiteral("get-sink-mute"), sink}, &mute));
        QVERIFY(Pactl({QStringLiteral("get-sink-volume"), sink}, &volume));
        QVERIFY2(mute.contains(QStringLiteral("yes")), qPrintable(mute));
        QVERIFY2(volume.contains(QStringLiteral("30%")) && volume.contains(QStringLiteral("60%")), qPrintable(volume));
        // Moving the volume slider is heard: it unmutes.
        auto *slider = road.Find<QSlider>(QStringLiteral("advtrckbrVolume"));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QVERIFY(Pactl({QStringLiteral("get-sink-mute"), sink}, &mute));
        QVERIFY2(mute.contains(QStringLiteral("no")), qPrintable(mute));
    }
    Pactl({QStringLiteral("set-sink-volume"), sink, QStringLiteral("100%")});
}

void TestWorkspaceRoads::closeNoSaveKeepsProjectGivenContent()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    QVERIFY(road.Open());
    QVERIFY(CreateFor(road, QStringLiteral("Filme.mp4")));
    road.Type(QStringLiteral("mmoProjectText"), QStringLiteral("Descrição do ensaio"));
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectSave")));
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    KeyMark(road, 10000, 20000);
    QCOMPARE(road.W()->iMarkProject()->iCountMarks(), 1);
    road.ShowPage(QStringLiteral("pgcEdit"), 1);
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectCloseNoSave")));
    const QString markFile = road.MarkFileOf(QStringLiteral("Filme.mp4"));
    QVERIFY(QFileInfo::exists(markFile));
    QVERIFY(!QFileInfo::exists(BackupFileName(markFile)));
    const QString shown = TWorkspaceRoad::CliShow(markFile).join(u'\n');
    QVERIFY2(shown.contains(QStringLiteral("Descrição do ensaio")), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("Marca 1")));
}

// The view of a linked project reads through copies beside its mark file; they are on record
// while they exist, so that a run killed meanwhile leaves nothing unknown behind.
void TestWorkspaceRoads::viewCopiesOnRecord()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Outro.mp4"));
    const QString linked = road.WriteProject(QStringLiteral("Outro.mp4"), {{QStringLiteral("Cena"), 1000, 2000}});
    QVERIFY(road.Open());
    road.W()->OpenViewProject(linked);
    QVERIFY(road.W()->Open().ViewProject());
    const QStringList copies = road.W()->Open().ViewFilesToDelete();
    QCOMPARE(copies.size(), 2);
    for (const QString &copy : copies)
        QVERIFY2(Reader::LeftoverReaderCopies().contains(copy), qPrintable(copy));
    road.W()->FreeViewProject(false);
    QVERIFY(Reader::LeftoverReaderCopies().isEmpty());

    // Killed while viewing: the next workspace says so and removes them; the project opens again.
    road.W()->OpenViewProject(linked);
    QVERIFY(road.W()->Open().ViewProject());
    road.W()->Open().ViewFilesToDelete().clear(); // as if the run ended here
    road.W()->Open().SetViewProject(nullptr);
    road.CloseWindow();
    road.Dialogs().Shown.clear();
    QVERIFY(road.Open());
    QVERIFY(!road.Dialogs().Texts().isEmpty());
    for (const QString &copy : copies)
        QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
}

void TestWorkspaceRoads::notesPassedBetweenReports_data()
{
    QTest::addColumn<int>("step"); // between two reports of the engine (ms)
    QTest::newRow("250 ms") << 250;
    QTest::newRow("500 ms, a report skipped") << 500;
    QTest::newRow("twice the rate") << 1000;
}

// Fifteen notes in one excerpt: each is shown (and pauses) once as play passes it.
void TestWorkspaceRoads::notesPassedBetweenReports()
{
    QFETCH(int, step);
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    QList<qint32> notes;
    for (int i = 0; i < 15; ++i)
        notes << 10130 + i * 1370;
    const QString markFile =
        road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("Trecho"), 10000, 40000}}, false, notes);
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    QVERIFY(road.W()->iStatusProject().Has(mmrkAberto));
    road.Engine()->EmitLength(kLength);
    road.ShowPage(QStringLiteral("pgcEdit"), 1);
    road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdMarkGroupGroups"), 1, 2));
    QVERIFY(road.Engine()->IsPlaying());
    road.ShowPage(QStringLiteral("pgcEdit"), 1);
    QStringList shown;
    auto *name = road.Find<QLabel>(QStringLiteral("lblAcompanhaPNName"));
    for (qint32 at = 10001; at < 40000; at += step) {
        if (!road.Engine()->IsPlaying()) {
            shown << name->text();
            road.Engine()->Resume();
        }
        road.PlayAt(at);
    }
    if (!road.Engine()->IsPlaying())
        shown << name->text();
    QStringList expected;
    for (int i = 0; i < 15; ++i)
        expected << QStringLiteral("Nota %1").arg(i + 1);
    QCOMPARE(shown, expected);
}

void TestWorkspaceRoads::staleBackupTellsNewerAndOpens()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    const QString markFile = road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("Velha"), 1000, 2000}});
    const QByteArray older = ReadBytes(markFile);
    QFile::copy(markFile, BackupFileName(markFile));
    QFile backup(BackupFileName(markFile));
    QVERIFY(backup.open(QIODevice::ReadWrite));
    backup.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    backup.close();
    // The save of a later mark reached the mark file; the run was killed before the new backup.
    road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("Nova"), 3000, 4000}});
    QVERIFY(ReadBytes(markFile) != older);
    QVERIFY(road.Open());
    QVERIFY(road.SetChecked(QStringLiteral("chkProjectAutoOpen"), true));
    QVERIFY(road.DoubleClickFile(QStringLiteral("Filme.mp4")));
    QTRY_VERIFY(road.Find<QWidget>(QStringLiteral("pnlStaleBackup"))->isVisible());
    auto *label = road.Find<QLabel>(QStringLiteral("lblStaleBackup"));
    const QString notice = label->text();
    QVERIFY2(notice.contains(QStringLiteral("Recomendado: \"Descartar a cópia\"")), qPrintable(notice));
    // The whole notice shows, down to 800 x 600.
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        road.W()->resize(size);
        QTest::qWait(20);
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 x %2: %3 < %4").arg(size.width()).arg(size.height())
                                .arg(label->height()).arg(label->heightForWidth(label->width()))));
    }
    QVERIFY(road.Click(QStringLiteral("btnStaleBackupDiscard")));
    QVERIFY(road.W()->iMarkProject());
    QCOMPARE(road.Grid(QStringLiteral("jvstrngrdMarkMarks"))->Cell(2, 2), QStringLiteral("Nova"));
}

// The end bar kept at the end of the mark just inserted lies behind the play: K plays on.
void TestWorkspaceRoads::resumeAfterInsertPlaysOn()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    QVERIFY(road.Open());
    QVERIFY(CreateFor(road, QStringLiteral("Filme.mp4")));
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    road.Key('K');
    QVERIFY(road.Engine()->IsPlaying());
    road.PlayAt(10000);
    road.Key('I');
    road.PlayAt(19750);
    road.Key('K'); // paused a little later than the last report
    road.Engine()->SetTime(20000);
    road.Key('O');
    road.Key('M');
    QCOMPARE(road.W()->iMarkProject()->iCountMarks(), 1);
    road.Key('K');
    QVERIFY(road.Engine()->IsPlaying());
    road.PlayAt(20250);
    road.PlayAt(20500);
    QVERIFY(road.Engine()->IsPlaying());
}

void TestWorkspaceRoads::groupFromItsGridPausesAfterLast()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    const QString markFile = road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("A"), 5000, 9000}});
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    road.Engine()->EmitLength(kLength);
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdMarkGroupGroups"), 1, 2));
    QVERIFY(road.Engine()->IsPlaying());
    road.PlayAt(5500);
    road.PlayAt(9500);
    QVERIFY(road.Engine()->IsPaused());
}

void TestWorkspaceRoads::positionZeroWhilePausedMovesLabel()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("a.mp3"));
    QVERIFY(road.Open());
    QVERIFY(road.DoubleClickFile(QStringLiteral("a.mp3")));
    road.Engine()->EmitLength(kLength);
    QVERIFY(road.Click(QStringLiteral("btnPlayPrinc")));
    road.PlayAt(65000);
    QVERIFY(road.Click(QStringLiteral("btnPause")));
    QCOMPARE(road.Find<QLabel>(QStringLiteral("lblTrackPositionTime"))->text(), QStringLiteral("00:01:05"));
    QVERIFY(road.Click(QStringLiteral("btnPositionZero")));
    QCOMPARE(road.Engine()->GetTime(), 0);
    QCOMPARE(road.Find<QLabel>(QStringLiteral("lblTrackPositionTime"))->text(), QStringLiteral("00:00:00"));
    QCOMPARE(road.Find<QSlider>(QStringLiteral("advtrckbrMediaTrack"))->value(), 0);
}

void TestWorkspaceRoads::killedSaveLeftoverRemoved()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    const QString markFile = road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("A"), 5000, 9000}});
    const QFileInfo info(markFile);
    const QString leftover = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".k3x9q1.tmp");
    const QString foreign = info.absolutePath() + QStringLiteral("/.Outro @ ana.mmrk.k3x9q1.tmp");
    QVERIFY(QFile(leftover).open(QIODevice::WriteOnly));
    QVERIFY(QFile(foreign).open(QIODevice::WriteOnly));
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(QFileInfo::exists(foreign)); // another project's
}

// A mark chosen in one project and let go ("Cancelar") is not renamed in the next project by I,
// O, M; nor is one chosen before "Salvar".
void TestWorkspaceRoads::editorStateStaysWithItsProject()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("A.mp4"));
    road.AddFile(QStringLiteral("B.mp4"));
    const QString a = road.WriteProject(QStringLiteral("A.mp4"), {{QStringLiteral("Marca 1"), 1000, 2000},
                                                                   {QStringLiteral("Marca 2"), 3000, 4000}});
    road.WriteProject(QStringLiteral("B.mp4"), {{QStringLiteral("Marca 1"), 5000, 6000}});
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("B.mp4")));
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdMarkMarks"), 1, 2));
    QCOMPARE(road.Find<QLineEdit>(QStringLiteral("edtMarkName"))->text(), QStringLiteral("Marca 1"));
    QVERIFY(road.Click(QStringLiteral("btn3")));
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectCloseSave")));
    QVERIFY(road.DoubleClickFile(QStringLiteral("A.mp4")));
    QTRY_VERIFY(road.W()->iMarkProject());
    road.Engine()->EmitLength(kLength);
    road.Dialogs().Shown.clear();
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    KeyMark(road, 50000, 60000);
    QVERIFY2(road.Dialogs().Texts().isEmpty(), qPrintable(road.Dialogs().Texts().join(u'|')));
    // A mark chosen, then "Salvar": M after it makes a new mark as well.
    road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdMarkMarks"), 2, 2));
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectSave")));
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    KeyMark(road, 70000, 80000);
    QVERIFY2(road.Dialogs().Texts().isEmpty(), qPrintable(road.Dialogs().Texts().join(u'|')));
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectSave")));
    const QString shown = TWorkspaceRoad::CliShow(a).join(u'\n');
    for (const char *name : {"Marca 1", "Marca 2", "Marca 3", "Marca 4"})
        QVERIFY2(shown.contains(QLatin1String(name)), name);
}

// A project closed before it had any mark opens for editing again: its first mark can be made,
// and a double-click on another media file gives it neither that media's name nor its folder.
void TestWorkspaceRoads::emptyProjectGetsMarksAndKeepsItsMedia()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("A.mp4"));
    road.AddFile(QStringLiteral("B.mp3"));
    QVERIFY(road.Open());
    QVERIFY(CreateFor(road, QStringLiteral("A.mp4")));
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectCloseSave")));
    const QString markFile = road.MarkFileOf(QStringLiteral("A.mp4"));
    QVERIFY(road.OpenExisting(QStringLiteral("A.mp4")));
    road.Engine()->EmitLength(kLength);
    QVERIFY(road.DoubleClickFile(QStringLiteral("B.mp3")));
    QCOMPARE(road.Engine()->FileName(), road.Media(QStringLiteral("A.mp4"))); // ignored while A is open
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectSave")));
    road.ShowPage(QStringLiteral("pgcEdit"), 2);
    QVERIFY(road.Click(QStringLiteral("btnMarkNew")));
    QVERIFY(road.Enabled(QStringLiteral("btnMarkAdd")));
    QVERIFY(road.Click(QStringLiteral("btn3")));
    KeyMark(road, 10000, 20000);
    QCOMPARE(road.W()->iMarkProject()->iCountMarks(), 1);
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectCloseSave")));
    TMarkProject project(markFile, TMarkProject::paReadOnly);
    project.MFread();
    QCOMPARE(project.iMediaFileName().trimmed(), QStringLiteral("A"));
    QCOMPARE(project.iMediaFileExt(), QStringLiteral("mp4"));
    QCOMPARE(project.iCountMarks(), 1);
}

// M typed in the file list jumps to a file; it inserts no mark.
void TestWorkspaceRoads::letterInListIsTheList()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Abre.mp3"));
    road.AddFile(QStringLiteral("Musica.mp3"));
    QVERIFY(road.Open());
    QVERIFY(CreateFor(road, QStringLiteral("Abre.mp3")));
    road.ShowPage(QStringLiteral("pgcEdit"), 0);
    auto *list = road.Find<QAbstractItemView>(QStringLiteral("lstFileFiles"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_M);
    QCOMPARE(road.W()->iMarkProject()->iCountMarks(), 0);
    QCOMPARE(road.W()->FilesPanel()->SelectedName(), QStringLiteral("Musica.mp3"));
    // Outside the list the key marks.
    road.Key('M');
    QCOMPARE(road.W()->iMarkProject()->iCountMarks(), 1);
}

// The program is closed (a termination signal, a logout) while the link window is open: the
// project is saved and freed under it, and the editor touches nothing of it afterwards.
void TestWorkspaceRoads::closedWhileLinkWindowOpen()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    const QString markFile = road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("A"), 1000, 2000}}, false, {3000});
    {
        TMarkProject project(markFile, TMarkProject::paExplicitSave);
        project.MFread();
        TPointNoteLink *link = project.PointNoteAt(0)->LinkCreate(QStringLiteral("site"));
        link->SetType(QStringLiteral("URL"));
        link->setiLink(QStringLiteral("https://example.org/"));
        QVERIFY(project.MFWrite());
    }
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    road.ShowPage(QStringLiteral("pgcEdit"), 3);
    road.ShowPage(QStringLiteral("pgcPointNote"), 1);
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdPointNoteALL"), 1, 1));
    road.ShowPage(QStringLiteral("pgcPointNote"), 0);
    QCOMPARE(road.Grid(QStringLiteral("jvstrngrdPointNoteLinks"))->RowCount(), 3);
    TfrmProjetos *w = road.W();
    TModalDialog closing(std::function<void(TfrmNoteLink *)>([w](TfrmNoteLink *aWindow) {
        w->close();
        aWindow->reject();
    }));
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdPointNoteLinks"), 1, 3));
    QUORVEL_VERIFY_MODAL(closing);
    QVERIFY(!w->iMarkProject());
    QVERIFY(!QFileInfo::exists(BackupFileName(markFile)));
    const QString shown = TWorkspaceRoad::CliShow(markFile).join(u'\n');
    QVERIFY2(shown.contains(QStringLiteral("site")), qPrintable(shown));
}

// A file that holds marks, groups, notes and links of a note whose names differ only in letter
// case (the mark file keeps one block per name, letter case aside): opened, every entity is
// listed under a name of its own, the user is told before anything is saved, and "Salvar" keeps
// them all.
void TestWorkspaceRoads::caseVariantNamesKeptOnOpen()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Casos.mp4"));
    const QString markFile = road.MarkFileOf(QStringLiteral("Casos.mp4"));
    QVERIFY(QFile::copy(TestData(QStringLiteral("project/case-variants.mmrk")), markFile));
    QVERIFY(QFile::setPermissions(markFile, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray before = ReadBytes(markFile);
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Casos.mp4")));
    auto toldOfNames = [&road] { return road.Dialogs().Texts().filter(QStringLiteral("diferem só em letras")); };
    const QStringList told = toldOfNames();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("marca \"ABERTURA\" → \"ABERTURA (2)\"")), qPrintable(told.first()));
    QVERIFY(told.first().contains(QStringLiteral("link \"l\" da nota \"Nota\" → \"l (2)\"")));
    QCOMPARE(ReadBytes(markFile), before);

    auto column = [&road](const QString &aGrid, int aColumn) {
        QStringList cells;
        TGridRowsModel *grid = road.Grid(aGrid);
        for (int row = 1; row < grid->RowCount() - 1; ++row)
            cells << grid->Cell(aColumn, row);
        return cells;
    };
    const QStringList marks{QStringLiteral("Abertura"), QStringLiteral("ABERTURA (2)"), QStringLiteral("abertura (3)")};
    QCOMPARE(column(QStringLiteral("jvstrngrdMarkMarks"), 2), marks);
    QCOMPARE(column(QStringLiteral("jvstrngrdPointNoteALL"), 1), (QStringList{"Nota", "NOTA (2)"}));
    TMarkProject *project = road.W()->iMarkProject();
    QCOMPARE(project->iCountGroups(), 2);
    QCOMPARE(project->MarkGroupAt(1)->iName(), QStringLiteral("GRP (2)"));
    QCOMPARE(project->MarkGroupAt(1)->iMarks(), QStringList{marks.last()});

    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectSave")));
    road.CloseWindow();
    const QString shown = TWorkspaceRoad::CliShow(markFile).join(u'\n');
    for (const QString &name : marks + QStringList{"GRP (2)", "NOTA (2)", "l (2)", "https://b.example/"})
        QVERIFY2(shown.contains(name), qPrintable(name + QStringLiteral(" missing from:\n") + shown));
    // Opened again, nothing more is renamed and nobody is told again.
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Casos.mp4")));
    QCOMPARE(toldOfNames().size(), 1);
    QCOMPARE(column(QStringLiteral("jvstrngrdMarkMarks"), 2), marks);
}

// "Inserir Link" with the path of another project's mark file typed as the target: the window
// lists that project's marks, the one chosen goes with the link, and the display name the user
// typed stays.
void TestWorkspaceRoads::typedMarkFileListsItsMarks()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    road.AddFile(QStringLiteral("Outro.mp4"));
    road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("A"), 1000, 2000}}, false, {3000});
    const QString other = road.WriteProject(QStringLiteral("Outro.mp4"), {{QStringLiteral("Intro"), 0, 5000},
                                                                           {QStringLiteral("Final"), 9000, 12000}});
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    road.ShowPage(QStringLiteral("pgcEdit"), 3);
    road.ShowPage(QStringLiteral("pgcPointNote"), 1);
    QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdPointNoteALL"), 1, 1));
    QStringList listed;
    QString nameAfterChoice;
    TModalDialog typing(std::function<void(TfrmNoteLink *)>([&](TfrmNoteLink *aWindow) {
        auto *name = aWindow->findChild<QLineEdit *>(QStringLiteral("edtLinkNameExib"));
        name->setFocus();
        TWorkspaceRoad::TypeText(name, QStringLiteral("Veja o final"));
        auto *target = aWindow->findChild<QLineEdit *>(QStringLiteral("edtLink"));
        target->setFocus();
        TWorkspaceRoad::TypeText(target, other);
        auto *marks = aWindow->findChild<QTableView *>(QStringLiteral("jvstrngrdMarkName"));
        for (int row = 0; row < marks->model()->rowCount(); ++row)
            listed << marks->model()->index(row, 0).data().toString();
        const QModelIndex final = marks->model()->index(1, 0);
        QTest::mouseClick(marks->viewport(), Qt::LeftButton, Qt::NoModifier, marks->visualRect(final).center());
        nameAfterChoice = name->text();
        QTest::mouseClick(aWindow->findChild<QPushButton *>(QStringLiteral("btn2")), Qt::LeftButton);
    }));
    QVERIFY(road.Click(QStringLiteral("btnPointNoteLinkIns")));
    QUORVEL_VERIFY_MODAL(typing);
    QCOMPARE(listed.mid(0, 2), (QStringList{"Intro", "Final"}));
    QCOMPARE(nameAfterChoice, QStringLiteral("Veja o final"));
    const TPointNote *note = road.W()->iMarkProject()->PointNoteAt(0);
    QCOMPARE(note->iLinkCount(), 1);
    QCOMPARE(note->LinkAt(0)->iType(), pnltMarca);
    QCOMPARE(note->LinkAt(0)->iNomeExibicao(), QStringLiteral("Veja o final"));
    QCOMPARE(note->LinkAt(0)->iMarkName(), QStringLiteral("Final"));
    QCOMPARE(road.Grid(QStringLiteral("jvstrngrdPointNoteLinks"))->Cell(5, 1), QStringLiteral("Final"));
    // The view's copies went with the window.
    QVERIFY(!QFileInfo::exists(BackupFileName(other)));
    QVERIFY(!QFileInfo::exists(other + QStringLiteral(".jv001")));
}

// After a note's "Inserir", "Inserir Link" gives the note just inserted its link.
void TestWorkspaceRoads::linkAfterNoteInserted()
{
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    QVERIFY(road.Open());
    QVERIFY(CreateFor(road, QStringLiteral("Filme.mp4")));
    road.Engine()->SetTime(4000);
    road.ShowPage(QStringLiteral("pgcEdit"), 3);
    road.ShowPage(QStringLiteral("pgcPointNote"), 0);
    QVERIFY(road.Click(QStringLiteral("btnPointNoteNew")));
    road.Type(QStringLiteral("edtPointNoteName"), QStringLiteral("Ponto"));
    QVERIFY(road.Click(QStringLiteral("btnPointNoteAdd")));
    QVERIFY(road.Find<QLineEdit>(QStringLiteral("edtPointNoteName"))->text().isEmpty());
    QVERIFY(road.Enabled(QStringLiteral("btnPointNoteLinkIns")));
    TModalDialog linking(std::function<void(TfrmNoteLink *)>([](TfrmNoteLink *aWindow) {
        auto *target = aWindow->findChild<QLineEdit *>(QStringLiteral("edtLink"));
        target->setFocus();
        TWorkspaceRoad::TypeText(target, QStringLiteral("https://example.org/"));
        QTest::mouseClick(aWindow->findChild<QPushButton *>(QStringLiteral("btn2")), Qt::LeftButton);
    }));
    QVERIFY(road.Click(QStringLiteral("btnPointNoteLinkIns")));
    QUORVEL_VERIFY_MODAL(linking);
    TMarkProject *project = road.W()->iMarkProject();
    QCOMPARE(project->iCountNotes(), 1);
    QCOMPARE(project->PointNoteAt(0)->iLinkCount(), 1);
    QCOMPARE(project->PointNoteAt(0)->LinkAt(0)->iLink(), QStringLiteral("https://example.org/"));
    QCOMPARE(road.Find<QLineEdit>(QStringLiteral("edtPointNoteName"))->text(), QStringLiteral("Ponto"));
    QCOMPARE(road.Grid(QStringLiteral("jvstrngrdPointNoteLinks"))->Cell(4, 1), QStringLiteral("https://example.org/"));
    // "Cancelar" leaves no note to add links to.
    QVERIFY(road.Click(QStringLiteral("btnPointNoteClear")));
    QVERIFY(!road.Enabled(QStringLiteral("btnPointNoteLinkIns")));
}

void TestWorkspaceRoads::closedDuringEditorQuestion_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("yes");
    QTest::newRow("a mark renamed, yes") << false << true;
    QTest::newRow("a mark renamed, no") << false << false;
    QTest::newRow("a note renamed, yes") << true << true;
    QTest::newRow("a note renamed, no") << true << false;
}

// The program is closed (a termination signal, a logout) while the marks or notes editor asks
// whether a loaded entity is renamed or copied: the project is saved and freed during the
// question, and the editor touches nothing of it afterwards, whatever the answer.
void TestWorkspaceRoads::closedDuringEditorQuestion()
{
    QFETCH(bool, note);
    QFETCH(bool, yes);
    TWorkspaceRoad road;
    road.AddFile(QStringLiteral("Filme.mp4"));
    const QString markFile = road.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("A"), 1000, 2000}}, false, {3000});
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Filme.mp4")));
    if (note) {
        road.ShowPage(QStringLiteral("pgcEdit"), 3);
        road.ShowPage(QStringLiteral("pgcPointNote"), 1);
        QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdPointNoteALL"), 1, 1));
        road.Type(QStringLiteral("edtPointNoteName"), QStringLiteral("Outra"));
    } else {
        road.ShowPage(QStringLiteral("pgcEdit"), 2);
        road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
        QVERIFY(road.DoubleClickRow(QStringLiteral("jvstrngrdMarkMarks"), 1, 2));
        road.Type(QStringLiteral("edtMarkName"), QStringLiteral("Outra"));
    }
    TfrmProjetos *w = road.W();
    road.Dialogs().DuringNextAsk = [w] { w->close(); };
    road.Dialogs().SetNextAnswer(yes);
    QVERIFY(road.Click(note ? QStringLiteral("btnPointNoteAdd") : QStringLiteral("btnMarkAdd")));
    QVERIFY(!road.Dialogs().DuringNextAsk);
    QVERIFY(!w->iMarkProject());
    QVERIFY(!QFileInfo::exists(BackupFileName(markFile)));
    road.CloseWindow();
    const QString shown = TWorkspaceRoad::CliShow(markFile).join(u'\n');
    QVERIFY2(!shown.contains(QStringLiteral("Outra")), qPrintable(shown));
    QVERIFY2(shown.contains(note ? QStringLiteral("Nota 1") : QStringLiteral("A")), qPrintable(shown));
}

void TestWorkspaceRoads::videoKeptWhenProjectCreatedOrOpened_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("created") << "Criar";
    QTest::newRow("opened") << "auto-open";
    QTest::newRow("saved") << "Salvar";
}

// The video the file list loaded keeps its picture and its place when its project is created,
// opened or saved (which opens it again): it is not loaded again, which would start it over and,
// paused before its first picture, leave the video black.
void TestWorkspaceRoads::videoKeptWhenProjectCreatedOrOpened()
{
    QFETCH(QString, road);
    TWorkspaceRoad r;
    r.AddFile(QStringLiteral("Filme.mp4"));
    const QString media = r.Media(QStringLiteral("Filme.mp4"));
    const bool autoOpen = road == QLatin1String("auto-open");
    if (autoOpen)
        r.WriteProject(QStringLiteral("Filme.mp4"), {{QStringLiteral("A"), 1000, 2000}});
    QVERIFY(r.Open());
    QVERIFY(r.SetChecked(QStringLiteral("chkProjectAutoOpen"), autoOpen));
    r.Engine()->Calls.clear();
    if (road == QLatin1String("Salvar"))
        QVERIFY(CreateFor(r, QStringLiteral("Filme.mp4")));
    else
        QVERIFY(r.DoubleClickFile(QStringLiteral("Filme.mp4")));
    QTRY_VERIFY(r.Engine()->IsPaused());
    if (autoOpen) {
        // The project opened after the player side: the video was loaded once, by the file list.
        QTRY_VERIFY(r.W()->iMarkProject());
        QTest::qWait(20);
    } else {
        // Played on a while, and paused there; then the project is created or saved.
        QVERIFY(r.Click(QStringLiteral("btnPlayPrinc")));
        r.PlayAt(42000);
        QVERIFY(r.Click(QStringLiteral("btnPause")));
        r.Engine()->Calls.clear();
        r.ShowPage(QStringLiteral("pgcEdit"), 1);
        QVERIFY(r.Click(road == QLatin1String("Criar") ? QStringLiteral("btnadvglassProjectCreate")
                                                      : QStringLiteral("btnadvglassProjectSave")));
        QVERIFY(r.W()->iMarkProject());
        QCOMPARE(r.Engine()->GetTime(), 42000);
    }
    const QStringList loads = r.Engine()->Calls.filter(QStringLiteral("Play "));
    QVERIFY2(loads.size() == (autoOpen ? 1 : 0), qPrintable(r.Engine()->Calls.join(u',')));
    QCOMPARE(r.Engine()->FileName(), media);
    QVERIFY(r.Engine()->IsPaused());
    QCOMPARE(r.NoExecShown(), 0);
}

QTEST_MAIN(TestWorkspaceRoads)
#include "TestWorkspaceRoads.moc"
