#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PlayerTestHost.h"
#include "TestSupport.h"
#include "common/uException.h"
#include "playback/core/UMySort.h"
#include "playback/core/uTrackingPass.h"
#include "playback/uPlayerControl.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"

namespace {
const QString kFolder = QStringLiteral("/media/aulas/");

// The seeks and pauses the engine was asked for, in order ("1001", "pause").
QStringList SeeksAndPauses(const TFakeMediaEngine &aEngine)
{
    QStringList out;
    for (const QString &call : aEngine.Calls)
        if (call.startsWith(QLatin1String("SetTime ")))
            out.append(call.mid(8));
        else if (call == QLatin1String("Pause"))
            out.append(QStringLiteral("pause"));
    return out;
}

// Plays on: a position event every aStep ms of media from where the engine stands, until it no
// longer plays (at most aMax events).
void PlayOn(TFakeMediaEngine &aEngine, qint32 aStep = 250, int aMax = 400)
{
    for (int i = 0; i < aMax && aEngine.IsPlaying(); ++i)
        aEngine.EmitTime(aEngine.GetTime() + aStep);
}

QStringList PlaysOf(const TFakeMediaEngine &aEngine)
{
    QStringList plays;
    for (const QString &call : aEngine.Calls)
        if (call.startsWith(QLatin1String("Play ")))
            plays.append(call.mid(5));
    return plays;
}
} // namespace

class TestPlayerControl : public QObject
{
    Q_OBJECT

    struct TRig {
        TFakeMediaEngine engine;
        TPlayerTestHost host;
        TPlayerControl control{&engine, &host};
        TRig() { host.FFolder = kFolder; }
    };

private slots:
    // The chosen video resolves on a timer: loaded and paused after it, expanded, shown.
    void ChosenVideoLoadsPausedAfterWait()
    {
        TRig rig;
        QSignalSpy expand(&rig.control, &TPlayerControl::ExpandRequested);
        QSignalSpy shown(&rig.control, &TPlayerControl::FileShown);
        QVERIFY(rig.control.PlayChosenFile(kFolder + "b.mp4", {"a.txt", "b.mp4", "c.mp3"}));
        QVERIFY(rig.control.IsStartingVideo());
        // Meanwhile the list may not start another file.
        QVERIFY(!rig.control.PlayChosenFile(kFolder + "c.mp3", {"a.txt", "b.mp4", "c.mp3"}));
        QCOMPARE(rig.control.PlayerIndex(), 1);
        QCOMPARE(rig.control.iPlayList(), QStringList({"a.txt", "b.mp4", "c.mp3"}));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.control.IsStartingVideo(), 3000);
        QVERIFY(rig.engine.IsPaused());
        QCOMPARE(PlaysOf(rig.engine), QStringList{kFolder + "b.mp4"});
        QCOMPARE(expand.size(), 1);
        QCOMPARE(expand.at(0).at(0).toBool(), true);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), kFolder + "b.mp4");
        QVERIFY(rig.control.iPlayerWhatSet().Has(pwMedia) && rig.control.iPlayerWhatSet().Has(pwVideo));
    }

    // A video that does not play after the wait: stopped and the dialog asked for.
    void ChosenVideoNotPlayingFails()
    {
        TRig rig;
        QSignalSpy failed(&rig.control, &TPlayerControl::VideoStartFailed);
        rig.control.PlayChosenFile(kFolder + "bad.mp4", {"bad.mp4"});
        rig.engine.EmitEndReached(); // the engine gives up before the wait is over
        QVERIFY(failed.wait(3000));
        QVERIFY(rig.engine.Calls.contains(QStringLiteral("Stop")));
        QVERIFY(!rig.engine.IsPlaying());
        // A file the engine refuses fails at once.
        rig.engine.FailingFiles << kFolder + "refused.avi";
        rig.control.PlayChosenFile(kFolder + "refused.avi", {"refused.avi"});
        QCOMPARE(failed.size(), 2);
        QVERIFY(!rig.control.IsStartingVideo());
    }

    void ChosenAudioAndOtherFiles()
    {
        TRig rig;
        TRecordingShell shell;
        rig.control.PlayChosenFile(kFolder + "c.mp3", {"c.mp3", "notes.txt"});
        QVERIFY(rig.engine.IsPaused());
        QVERIFY(rig.control.iPlayerWhatSet().Has(pwAudio));
        // Not media, not a mark file: the list and the draw are replaced, the shell opens it.
        rig.control.PlayChosenFile(kFolder + "notes.txt", {"x.mp3", "notes.txt"});
        QCOMPARE(rig.control.iPlayList(), QStringList({"x.mp3", "notes.txt"}));
        QCOMPARE(rig.control.MySort()->List(), QStringList({"x.mp3", "notes.txt"}));
        QCOMPARE(rig.control.PlayerIndex(), 1);
        QCOMPARE(shell.Calls.size(), 1);
        QVERIFY(shell.Calls.at(0).Target.endsWith(QLatin1String("notes.txt"))
                || shell.Calls.at(0).Program.endsWith(QLatin1String("notes.txt")));
        // A mark file is opened as the project.
        rig.control.PlayChosenFile(kFolder + "c @ ana.mmrk", {"c @ ana.mmrk"});
        QCOMPARE(rig.host.FOpened, QStringList{kFolder + "c @ ana.mmrk"});
        QVERIFY(rig.control.iPlayerWhatSet().Has(pwMarkFile) && rig.control.iPlayerWhatSet().Has(pwTrecho));
    }

    // Sequence: non-media lines skipped, nothing before the chosen line, no wrap, collapse at the end.
    void SequenceSkipsAndDoesNotWrap()
    {
        TRig rig;
        rig.host.FModeIndex = 1;
        rig.engine.FailingFiles.clear();
        rig.control.PlayChosenFile(kFolder + "b.mp3", {"a.mp4", "b.mp3", "c.txt", "d.mp4", "e.doc"});
        QCOMPARE(rig.control.PlayerMode(), pmPlaySeq);
        rig.engine.EmitEndReached();
        QCOMPARE(PlaysOf(rig.engine).last(), kFolder + "d.mp4");
        QCOMPARE(rig.control.PlayerIndex(), 3);
        QVERIFY(rig.engine.IsPlaying()); // each next file plays at once
        const int plays = int(PlaysOf(rig.engine).size());
        rig.engine.EmitEndReached();
        QCOMPARE(rig.control.PlayerIndex(), 5); // past the end
        rig.control.PlayNext();
        rig.engine.EmitEndReached();
        QCOMPARE(PlaysOf(rig.engine).size(), plays); // nothing more, "a.mp4" never
        QCOMPARE(rig.control.PlayerIndex(), 5);
    }

    void SequenceEndCollapsesEnlargedVideo()
    {
        TRig rig;
        rig.host.FModeIndex = 1;
        QSignalSpy expand(&rig.control, &TPlayerControl::ExpandRequested);
        rig.control.PlayChosenFile(kFolder + "only.mp4", {"only.mp4", "x.txt", "y.txt"});
        QTRY_VERIFY_WITH_TIMEOUT(!rig.control.IsStartingVideo(), 3000);
        rig.control.Resume();
        rig.engine.EmitEndReached();
        QCOMPARE(expand.size(), 2);
        QCOMPARE(expand.last().at(0).toBool(), false);
        QCOMPARE(PlaysOf(rig.engine).size(), 1);
    }

    // Random: ends after every line (media or not) has been drawn once.
    void RandomEndsAfterAllLines()
    {
        TRig rig;
        rig.host.FModeIndex = 2;
        const QStringList lines{"a.mp3", "b.txt", "c.mp3", "d.mp3", "e.txt", "f.mp3"};
        rig.control.PlayChosenFile(kFolder + "a.mp3", lines);
        rig.control.MySort()->SetSeed(7);
        QCOMPARE(rig.control.MySort()->iInserted().size(), 0); // the chosen file is not counted
        for (int i = 0; i < 20 && !rig.control.MySort()->iStopSort(); ++i)
            rig.engine.EmitEndReached();
        QVERIFY(rig.control.MySort()->iStopSort());
        QCOMPARE(rig.control.MySort()->iInserted().size(), lines.size());
        const int plays = int(PlaysOf(rig.engine).size());
        for (const QString &p : PlaysOf(rig.engine))
            QVERIFY2(p.endsWith(QLatin1String(".mp3")), qPrintable(p)); // non-media draws skipped
        rig.engine.EmitEndReached();
        rig.control.PlayNext();
        QCOMPARE(PlaysOf(rig.engine).size(), plays);
    }

    void NextDoesNothingInOneFileMode()
    {
        TRig rig;
        rig.control.PlayChosenFile(kFolder + "a.mp3", {"a.mp3", "b.mp3"});
        const QStringList before = rig.engine.Calls;
        rig.control.PlayNext();
        QCOMPARE(rig.engine.Calls, before);
    }

    // A project's media rewinds at its end and, in one-file mode, nothing else starts.
    void ProjectMediaRewindsAtEnd()
    {
        TRig rig;
        rig.host.FModeIndex = 1;
        rig.control.SetPlayerMode();
        rig.control.PutModeAside();
        QCOMPARE(rig.control.PlayerMode(), pmPlayOne);
        QCOMPARE(rig.control.OldPlayerMode(), pmPlaySeq);
        rig.control.SetPlayerWhat(pwMarkFile, pwTrecho);
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.Calls.clear();
        rig.engine.EmitEndReached();
        QCOMPARE(rig.engine.Calls, QStringList{"SetTime 0"});
        rig.control.TakeBackMode();
        QCOMPARE(rig.control.PlayerMode(), pmPlaySeq);
    }

    void ExcerptsAndGroups()
    {
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        for (auto [name, ini, fim] : {std::tuple{"um", 2000, 4000}, std::tuple{"dois", 6000, 8000}}) {
            TMark *m = project.InsertMark(QString::fromLatin1(name));
            m->setiPointIni(ini);
            m->setiPointFim(fim);
            m->setisShowing(true);
        }
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FStart = 1500;
        rig.host.FEnd = 3000;
        rig.engine.DefaultLength = 10000;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        QSignalSpy expand(&rig.control, &TPlayerControl::ExpandRequested);

        // Preview: rewinds, one-line list, goes to the start + 1 ms and plays.
        rig.engine.Calls.clear();
        rig.control.PreviewMark(QStringLiteral("dois"));
        QCOMPARE(rig.control.iPlayList(), QStringList{"dois"});
        QCOMPARE(rig.host.FFollowed, QStringList{"dois"});
        QCOMPARE(rig.engine.Calls, QStringList({"SetTime 0", "SetTime 6001", "Resume"}));
        QVERIFY(rig.control.iPlayerWhatSet().Has(pwTrecho));
        QCOMPARE(expand.size(), 1);

        // PlayNextTrecho never seeks back.
        rig.engine.EmitTime(7000);
        rig.engine.Calls.clear();
        rig.control.PlayNextTrecho(0);
        QCOMPARE(rig.engine.Calls, QStringList{});
        rig.control.SeekToTrecho(0);
        QCOMPARE(rig.engine.Calls, QStringList{});

        // A position event while excerpts play runs the tracking pass.
        QVERIFY(rig.host.FPasses.contains(7000));
    }

    // A mark with a count plays that many times: at its end play turns back to its start + 1 ms
    // (a seek the end-slider watch does not take for the end), then pauses after the last turn.
    // The follow-up text counts the turns.
    void LoopedPreviewTurnsThenPauses_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint32>("step");
        QTest::newRow("1x") << 1.0 << 250;
        QTest::newRow("2x") << 2.0 << 500;
        QTest::newRow("0.25x") << 0.25 << 62;
    }
    void LoopedPreviewTurnsThenPauses()
    {
        QFETCH(double, rate);
        QFETCH(qint32, step);
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        TMark *mark = project.InsertMark(QStringLiteral("riff"));
        mark->setiPointIni(1000);
        mark->setiPointFim(2000);
        mark->setiRepetir(3);
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FEnd = 2000; // the end slider on the mark, as the editor leaves it
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.control.SetRate(rate);
        QVERIFY(rig.engine.Calls.contains(QStringLiteral("SetRate %1").arg(rate)));
        QSignalSpy turns(&rig.control, &TPlayerControl::LoopChanged);
        rig.engine.Calls.clear();
        rig.control.PreviewMark(QStringLiteral("riff"));
        QStringList texts;
        connect(&rig.control, &TPlayerControl::LoopChanged, this, [&] { texts << rig.control.RepeatText(); });
        PlayOn(rig.engine, step);
        QCOMPARE(SeeksAndPauses(rig.engine), QStringList({"0", "1001", "1001", "1001", "pause"}));
        QVERIFY(rig.engine.IsPaused());
        QVERIFY2(rig.engine.GetTime() >= 2000 && rig.engine.GetTime() < 2000 + step,
                 qPrintable(QString::number(rig.engine.GetTime())));
        QCOMPARE(rig.control.Loop().Turn(), 3);
        QCOMPARE(texts, QStringList({"repetição 2 de 3", "repetição 3 de 3"}));
        QVERIFY(turns.size() >= 2);
    }

    // Count 0 repeats until the user stops; key L does the same for any count, and again goes
    // back to the count.
    void LoopUntilStoppedAndKeyL()
    {
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        TMark *mark = project.InsertMark(QStringLiteral("riff"));
        mark->setiPointIni(1000);
        mark->setiPointFim(2000);
        mark->setiRepetir(0);
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FEnd = 2000;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        QVERIFY(!rig.control.ToggleLoopForever()); // nothing plays an excerpt yet
        rig.control.PreviewMark(QStringLiteral("riff"));
        PlayOn(rig.engine, 250, 100);
        QVERIFY(rig.engine.IsPlaying());
        QVERIFY(rig.control.Loop().Turn() > 10);
        QCOMPARE(rig.control.RepeatText(), QStringLiteral("repetição %1 (até parar)").arg(rig.control.Loop().Turn()));
        rig.control.StopAction();
        QVERIFY(!rig.engine.IsPlaying());

        mark->setiRepetir(1);
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.control.PreviewMark(QStringLiteral("riff"));
        QCOMPARE(rig.control.RepeatText(), QString());
        QVERIFY(rig.control.ToggleLoopForever());
        PlayOn(rig.engine, 250, 30);
        QVERIFY(rig.engine.IsPlaying());
        QVERIFY(rig.control.Loop().Turn() >= 5);
        QVERIFY(rig.control.ToggleLoopForever());
        PlayOn(rig.engine, 250);
        QVERIFY(rig.engine.IsPaused());
    }

    // A group repeats each excerpt its own count, then the whole group its count; the jumps
    // between its excerpts are the tracking pass's.
    void GroupRepeatsExcerptsThenTheGroup()
    {
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        const QList<std::tuple<const char *, int, int, int>> marks{
            {"A", 1000, 2000, 1}, {"B", 3000, 4000, 2}, {"C", 5000, 6000, 1}};
        for (const auto &[name, ini, fim, count] : marks) {
            TMark *m = project.InsertMark(QString::fromLatin1(name));
            m->setiPointIni(ini);
            m->setiPointFim(fim);
            m->setiRepetir(count);
        }
        TMarkGroup *group = project.InsertMarkGroup(QStringLiteral("g"));
        group->PutMarks({"A", "B", "C"});
        group->setiRepetir(2);
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FOnPass = [&](qint32) {
            TTrackingActions actions;
            rig.control.FillRules(actions);
            actions.Seek = [&](qint32 aMs) {
                rig.control.NoteSeek();
                rig.engine.SetTime(aMs);
            };
            actions.MarkShow = [&](int aLine) {
                if (project.GetMark(rig.control.iPlayList().at(aLine)))
                    project.iMark()->setisShowing(true);
            };
            actions.AfterLast = [&] { rig.control.PauseAction(); };
            MarksStep(project, rig.control.iPlayList(), rig.engine.GetTime(), actions);
        };
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.Calls.clear();
        rig.control.PlayGroup(QStringLiteral("g"));
        PlayOn(rig.engine);
        QCOMPARE(SeeksAndPauses(rig.engine),
                 QStringList({"1001", "3250", "3001", "5250", "1001", "3250", "3001", "5250", "pause"}));
        QCOMPARE(rig.control.Loop().ListTurn(), 2);
        QCOMPARE(rig.control.RepeatText(), QStringLiteral("grupo: vez 2 de 2"));
    }

    // Context: excerpt play starts "antes" before the mark and its loop turns and its pause come
    // "depois" after its end.
    void ContextAroundALoopedExcerpt()
    {
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        TMark *mark = project.InsertMark(QStringLiteral("riff"));
        mark->setiPointIni(1000);
        mark->setiPointFim(2000);
        mark->setiRepetir(2);
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FEnd = 2000;
        rig.host.FAntes = 500;
        rig.host.FDepois = 750;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.Calls.clear();
        rig.control.PreviewMark(QStringLiteral("riff"));
        QVERIFY(rig.host.FShown.isEmpty()); // named only when play reaches the mark itself
        PlayOn(rig.engine);
        QCOMPARE(SeeksAndPauses(rig.engine), QStringList({"0", "500", "500", "pause"}));
        QCOMPARE(rig.engine.GetTime(), 2750);
    }

    // "," is one frame back on the engine; the speed goes to the engine and the tracking rules.
    void FrameBackAndRate()
    {
        TRig rig;
        rig.engine.FrameLength = 40;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.SetTime(1000);
        rig.control.FrameBack();
        QCOMPARE(rig.engine.GetTime(), 960);
        QVERIFY(rig.engine.Calls.contains(QStringLiteral("PrevFrame")));
        QSignalSpy rate(&rig.control, &TPlayerControl::RateChanged);
        rig.control.SetRate(0.5);
        QCOMPARE(rate.size(), 1);
        QCOMPARE(rig.engine.GetRate(), 0.5);
        TTrackingActions actions;
        rig.control.FillRules(actions);
        QCOMPARE(actions.Rate, 0.5);
        QCOMPARE(rig.control.EndWatch().MaxPlayStep(), 750);
    }

    void GroupPlayResetsFlagsAndSliders()
    {
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        for (auto [name, ini, fim] : {std::tuple{"um", 2000, 4000}, std::tuple{"dois", 6000, 8000}}) {
            TMark *m = project.InsertMark(QString::fromLatin1(name));
            m->setiPointIni(ini);
            m->setiPointFim(fim);
            m->setisShowing(true);
        }
        TMarkGroup *group = project.InsertMarkGroup(QStringLiteral("g"));
        group->PutMarks({QStringLiteral("dois"), QStringLiteral("um")});
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FStart = 1500;
        rig.host.FEnd = 3000;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.EmitTime(500);
        rig.control.PlayGroup(QStringLiteral("g"));
        QCOMPARE(rig.host.FStart, 0);
        QCOMPARE(rig.host.FEnd, rig.engine.GetLength());
        QVERIFY(!project.MarkAt(0)->isShowing());
        QVERIFY(!project.MarkAt(1)->isShowing());
        QVERIFY(rig.control.iPlayerWhatSet().Has(pwGrupo));
        QVERIFY(rig.engine.Calls.contains(QStringLiteral("SetTime 0")));
        // The group's marks in their stored order; the first starts playing at its start + 1 ms.
        QCOMPARE(rig.control.iPlayList(), QStringList({"dois", "um"}));
        QCOMPARE(rig.host.FFollowed, QStringList({"dois", "um"}));
        QCOMPARE(rig.engine.Calls.mid(rig.engine.Calls.size() - 2), QStringList({"SetTime 6001", "Resume"}));
    }

    // The pause at the end slider happens when normal play crosses it, not after a seek over it.
    void EndSliderPauseOnCrossing()
    {
        TRig rig;
        rig.host.FOpen = true;
        rig.host.FEnd = 5000;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.control.Resume();
        rig.engine.EmitTime(4700);
        QVERIFY(rig.engine.IsPlaying());
        rig.engine.EmitTime(5180);
        QVERIFY(!rig.engine.IsPlaying());
        QVERIFY(rig.engine.IsPaused());
        // A seek over the slider does not pause.
        rig.control.SeekTo(1000);
        rig.control.Resume();
        rig.engine.EmitTime(1000);
        rig.control.SeekTo(9000);
        rig.engine.EmitTime(9000);
        QVERIFY(rig.engine.IsPlaying());
        // A position raised before a seek and delivered after it is not normal play.
        rig.control.SeekTo(2000);
        rig.engine.EmitTime(2000);
        rig.engine.EmitTime(2250);
        rig.control.SeekTo(8000);
        rig.engine.EmitTime(2500);
        rig.engine.EmitTime(8000);
        QVERIFY(rig.engine.IsPlaying());
        // The seek's own event may never come: play from its target still pauses at the end.
        rig.control.SeekTo(4800);
        rig.engine.EmitTime(5100);
        QVERIFY(rig.engine.IsPaused());
        // Without a project and without a mark file, nothing pauses.
        TRig free;
        free.host.FEnd = 5000;
        free.control.PlayAndPause(kFolder + "a.mp4");
        free.control.Resume();
        free.engine.EmitTime(4700);
        free.engine.EmitTime(5100);
        QVERIFY(free.engine.IsPlaying());
    }

    void BackwardMoveResetsShownFlags()
    {
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        for (auto [name, ini, fim] : {std::tuple{"um", 1000, 2000}, std::tuple{"dois", 3000, 6000},
                                      std::tuple{"tres", 8000, 9000}}) {
            TMark *m = project.InsertMark(QString::fromLatin1(name));
            m->setiPointIni(ini);
            m->setiPointFim(fim);
            m->setisShowing(true);
        }
        TRig rig;
        rig.host.FProject = &project;
        rig.host.FOpen = true;
        rig.host.FEnd = 10000;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.EmitTime(4000);
        rig.engine.EmitTime(4500); // forward: no flag changes
        QVERIFY(project.MarkAt(0)->isShowing() && project.MarkAt(1)->isShowing() && project.MarkAt(2)->isShowing());
        rig.control.SeekTo(2500);
        QVERIFY(project.MarkAt(0)->isShowing());
        QVERIFY(!project.MarkAt(1)->isShowing());
        QVERIFY(!project.MarkAt(2)->isShowing());
    }

    void TransportAndErrors()
    {
        TRig rig;
        TScriptedDialogs dialogs;
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.EmitTime(80);
        rig.engine.Calls.clear();
        rig.control.PrevFrame();
        rig.engine.EmitTime(1250);
        rig.control.PrevFrame();
        QCOMPARE(rig.engine.Calls, QStringList({"SetTime 0", "SetTime 1150"}));
        rig.engine.Calls.clear();
        rig.control.PositionZero();
        rig.control.NextFrame();
        QCOMPARE(rig.engine.Calls, QStringList({"SetTime 0", "NextFrame"}));
        QSignalSpy anim(&rig.control, &TPlayerControl::AnimationChanged);
        rig.control.Resume();
        rig.control.PauseAction();
        rig.control.StopAction();
        QCOMPARE(anim.size(), 3);
        QCOMPARE(anim.at(0).at(0).toBool(), true);
        QCOMPARE(anim.at(2).at(0).toBool(), false);
        // The surface click toggles without touching the animation.
        rig.control.PlayAndPause(kFolder + "a.mp4");
        rig.engine.EmitClicked();
        QVERIFY(rig.engine.IsPlaying());
        rig.engine.EmitClicked();
        QVERIFY(rig.engine.IsPaused());
        QCOMPARE(anim.size(), 3);
        // An engine error stops and says which media.
        rig.control.Resume();
        const QString mrl = rig.engine.GetMrl();
        rig.engine.EmitError();
        QVERIFY(rig.engine.Calls.contains(QStringLiteral("Stop")));
        QCOMPARE(dialogs.Texts(), QStringList{QStringLiteral("Erro ao executar mídia.") + mrl});
    }

private:
    TTempAppFolder FAppFolder;
};

QTEST_GUILESS_MAIN(TestPlayerControl)
#include "TestPlayerControl.moc"
