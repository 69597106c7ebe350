#include <QTemporaryDir>
#include <QtTest>

#include "playback/core/uPlayerLogic.h"
#include "project/uMarks.h"

Q_DECLARE_METATYPE(TPlayerWhat)
Q_DECLARE_METATYPE(TExcerptLoop::TTurn)

class TestPlayerLogic : public QObject
{
    Q_OBJECT

private slots:
    // Every row ends with exactly the new source and the new content, whatever was set before: a
    // set with pwMedia and pwVideo that receives pwMedia and pwAudio loses pwVideo.
    void WhatSetRules_data()
    {
        QTest::addColumn<quint8>("before");
        QTest::addColumn<TPlayerWhat>("source");
        QTest::addColumn<TPlayerWhat>("content");
        QTest::addColumn<quint8>("after");
        // The rows hold plain masks, so before and after can be stored and compared as numbers.
        // Building them through Include and Bits keeps the bit layout out of the table.
        auto bits = [](std::initializer_list<TPlayerWhat> aWhats) {
            TPlayerWhatSet set;
            for (TPlayerWhat w : aWhats)
                set.Include(w);
            return set.Bits();
        };
        QTest::newRow("video start on empty") << bits({}) << pwMedia << pwVideo << bits({pwMedia, pwVideo});
        QTest::newRow("audio after video") << bits({pwMedia, pwVideo}) << pwMedia << pwAudio
                                           << bits({pwMedia, pwAudio});
        QTest::newRow("preview after video") << bits({pwMedia, pwVideo}) << pwMarkFile << pwTrecho
                                             << bits({pwMarkFile, pwTrecho});
        QTest::newRow("group after preview") << bits({pwMarkFile, pwTrecho}) << pwMarkFile << pwGrupo
                                             << bits({pwMarkFile, pwGrupo});
        QTest::newRow("media drops mark file") << bits({pwMarkFile, pwGrupo}) << pwMedia << pwVideo
                                               << bits({pwMedia, pwVideo});
        QTest::newRow("everything to audio") << bits({pwMedia, pwVideo, pwAudio, pwMarkFile, pwTrecho, pwGrupo})
                                             << pwMedia << pwAudio << bits({pwMedia, pwAudio});
    }
    void WhatSetRules()
    {
        QFETCH(quint8, before);
        QFETCH(TPlayerWhat, source);
        QFETCH(TPlayerWhat, content);
        QFETCH(quint8, after);
        TPlayerWhatSet set;
        // Rebuilds the set from the mask, which relies on bit i standing for enum value i. The
        // bound covers the six values the rows use; the bit of a seventh would be dropped here.
        for (int i = 0; i < 6; ++i)
            if (before & (1u << i))
                set.Include(TPlayerWhat(i));
        SetPlayerWhat(set, source, content);
        QCOMPARE(set.Bits(), after);
    }

    void ModeFromIndex()
    {
        QCOMPARE(PlayerModeFromIndex(0), pmPlayOne);
        QCOMPARE(PlayerModeFromIndex(1), pmPlaySeq);
        QCOMPARE(PlayerModeFromIndex(2), pmPlayRandom);
        // An index without a mode, such as -1 or 7, falls back to pmPlayOne.
        QCOMPARE(PlayerModeFromIndex(-1), pmPlayOne);
        QCOMPARE(PlayerModeFromIndex(7), pmPlayOne);
    }

    void EndSliderCrossing_data()
    {
        // A pause needs a step from below the end to the end or past it that was not a seek. 4800
        // to 5120 qualifies although no event reports 5000; 5000 to 5300 does not, because the
        // earlier position is already at the end.
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("now");
        QTest::addColumn<bool>("seeked");
        QTest::addColumn<bool>("pauses");
        // End slider at 5000 ms; the engine reports every 250-500 ms.
        QTest::newRow("crosses between events") << 4800 << 5120 << false << true;
        QTest::newRow("lands exactly") << 4750 << 5000 << false << true;
        QTest::newRow("still before") << 4500 << 4990 << false << false;
        QTest::newRow("already past") << 5000 << 5300 << false << false;
        QTest::newRow("seek jumps over") << 1000 << 8000 << true << false;
        QTest::newRow("backwards across") << 6000 << 4000 << false << false;
    }
    void EndSliderCrossing()
    {
        QFETCH(int, previous);
        QFETCH(int, now);
        QFETCH(bool, seeked);
        QFETCH(bool, pauses);
        QCOMPARE(EndSliderCrossed(previous, now, 5000, seeked), pauses);
    }

    // Position events as the engine delivers them, through a queue: "s:N" is a seek to N asked
    // by the player, "r" a new media run, a number a position event. End slider at 3500 ms.
    void EndSliderWatch_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("pauses"); // the events that pause
        QTest::newRow("play crosses") << "r 2500 2750 3000 3250 3750 4000" << "3750";
        QTest::newRow("play lands exactly") << "r 3000 3250 3500 3750" << "3500";
        QTest::newRow("first event already past") << "r 3600 3850" << "";
        QTest::newRow("seek over the end") << "r 2000 2250 s:8000 8000 8250" << "";
        QTest::newRow("seek from before onto the end") << "r 2000 s:3500 3500 3750" << "";
        // 2750 was queued before the seek and arrives after it. It must not become the starting
        // point for 8000, or the seek over 3500 would look like played time.
        QTest::newRow("stale event then seek over") << "r 2500 s:8000 2750 8000 8250" << "";
        QTest::newRow("stale events from past the end") << "r 5000 s:2001 5250 5500 2001 2250 3250 3750"
                                                        << "3750";
        // No event reports 3300, yet the seek target still serves as the earlier position, so 3650
        // counts as crossing 3500.
        QTest::newRow("seek's own event missing") << "r 1000 s:3300 3650 3900" << "3650";
        QTest::newRow("seek then play crossing") << "r 0 s:0 s:2001 0 2001 2250 3000 3250 3600" << "3600";
        // The positions never reach 9000. The watch must not wait for that target forever: by the
        // step from 3250 to 3600 it follows the reported positions again.
        QTest::newRow("seek never seen near its target") << "r 100 s:9000 2000 2250 2500 2750 3000 3250 3600"
                                                         << "3600";
        QTest::newRow("jump not asked by the player") << "r 3000 3250 8000 8250" << "";
        // A pause does not use up the watch: after the seek back to 3000 the same run pauses again
        // at 3500.
        QTest::newRow("back and across again") << "r 3250 3750 s:3000 3000 3250 3500" << "3750 3500";
    }
    void EndSliderWatch()
    {
        QFETCH(QString, events);
        QFETCH(QString, pauses);
        TEndSliderWatch watch;
        QStringList paused;
        // One watch receives all events of a row in order, since its answer depends on what came
        // before. A row without pauses compares with the empty text.
        for (const QString &event : events.split(u' ')) {
            if (event == u"r")
                watch.Restarted();
            else if (event.startsWith(u"s:"))
                watch.Seeked(event.mid(2).toInt());
            else if (watch.Position(event.toInt(), 3500))
                paused.append(event);
        }
        QCOMPARE(paused.join(u' '), pauses);
    }

    // Every rule that reasons in media milliseconds between position events, at the slowest, the
    // normal and the fastest speed.
    void RulesScaleWithRate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("landing");
        QTest::addColumn<int>("maxStep");
        QTest::addColumn<int>("noteTail");
        QTest::newRow("0.25x") << 0.25 << 375 << 375 << 250;
        QTest::newRow("1x") << 1.0 << 1500 << 1500 << 250;
        QTest::newRow("2x") << 2.0 << 3000 << 3000 << 500;
    }
    void RulesScaleWithRate()
    {
        QFETCH(double, rate);
        QFETCH(int, landing);
        QFETCH(int, maxStep);
        QFETCH(int, noteTail);
        TEndSliderWatch watch;
        watch.SetRate(rate);
        QCOMPARE(watch.LandingWindow(), landing);
        QCOMPARE(watch.MaxPlayStep(), maxStep);
        QCOMPARE(WindowAtRate(250, rate), noteTail);
    }

    // The end-slider watch at other speeds: events come as often in wall time, so at 2x a step of
    // 2 s is play (it pauses) and at 0.25x a step of half a second is a seek made elsewhere.
    void EndSliderWatchAtRates_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("pauses");
        QTest::newRow("1x: a 2 s step is no play") << 1.0 << "r 2000 4000 4250" << "";
        QTest::newRow("2x: events 500 ms apart cross") << 2.0 << "r 2500 3000 3500 4000" << "3500";
        QTest::newRow("2x: a skipped event, 2 s step, still play") << 2.0 << "r 2000 4000" << "4000";
        QTest::newRow("2x: seek landing 2.5 s after its target") << 2.0 << "r 0 s:1000 3500 4000" << "3500";
        QTest::newRow("0.25x: 62 ms steps cross") << 0.25 << "r 3376 3438 3500" << "3500";
        QTest::newRow("0.25x: a 500 ms step is a seek") << 0.25 << "r 3200 3700" << "";
    }
    void EndSliderWatchAtRates()
    {
        QFETCH(double, rate);
        QFETCH(QString, events);
        QFETCH(QString, pauses);
        TEndSliderWatch watch;
        watch.SetRate(rate);
        QStringList paused;
        for (const QString &event : events.split(u' ')) {
            if (event == u"r")
                watch.Restarted();
            else if (event.startsWith(u"s:"))
                watch.Seeked(event.mid(2).toInt());
            else if (watch.Position(event.toInt(), 3500))
                paused.append(event);
        }
        QCOMPARE(paused.join(u' '), pauses);
    }

    void PlayRates()
    {
        QCOMPARE(StepPlayRate(1.0, -1), 0.75);
        QCOMPARE(StepPlayRate(1.0, 1), 1.25);
        QCOMPARE(StepPlayRate(0.25, -1), 0.25);
        QCOMPARE(StepPlayRate(2.0, 1), 2.0);
        QCOMPARE(StepPlayRate(0.3, 1), 0.5); // from the nearest offered speed
        QCOMPARE(PlayRateText(0.25), QStringLiteral("0,25x"));
        QCOMPARE(PlayRateText(1.0), QStringLiteral("1x"));
        QCOMPARE(PlayRateText(1.5, QLatin1Char('.')), QStringLiteral("1.5x"));
    }

    // The stretch an excerpt plays with its context, clamped to the media.
    void ContextStretches_data()
    {
        QTest::addColumn<int>("ini");
        QTest::addColumn<int>("fim");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("depois");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("stretchIni");
        QTest::addColumn<int>("stretchFim");
        QTest::addColumn<int>("seekFrom0"); // where play of the excerpt starts from position 0
        QTest::newRow("no context") << 1000 << 2000 << 0 << 0 << 10000 << 1000 << 2000 << 1001;
        QTest::newRow("500 ms around") << 1000 << 2000 << 500 << 500 << 10000 << 500 << 2500 << 500;
        QTest::newRow("start clamped at 0") << 200 << 2000 << 500 << 0 << 10000 << 0 << 2000 << -1;
        QTest::newRow("end clamped at the length") << 9000 << 9800 << 0 << 500 << 10000 << 9000 << 10000 << 9001;
        QTest::newRow("length not known yet") << 9000 << 9800 << 0 << 500 << 0 << 9000 << 10300 << 9001;
        QTest::newRow("whole media") << 100 << 9900 << 1000 << 1000 << 10000 << 0 << 10000 << -1;
    }
    void ContextStretches()
    {
        QFETCH(int, ini);
        QFETCH(int, fim);
        QFETCH(int, antes);
        QFETCH(int, depois);
        QFETCH(int, length);
        QFETCH(int, stretchIni);
        QFETCH(int, stretchFim);
        QFETCH(int, seekFrom0);
        const TPlayStretch stretch = ContextStretch(ini, fim, antes, depois, length);
        QCOMPARE(stretch.Ini, stretchIni);
        QCOMPARE(stretch.Fim, stretchFim);
        QCOMPARE(StretchSeekTarget(0, ini, stretch), seekFrom0);
    }

    // The order in which lines play with their counts and the list's count. "|" starts another
    // turn of the whole list; "stop" is the user's stop after that many plays.
    void LoopTurns_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("listCount");
        QTest::addColumn<int>("stopAfter"); // -1: play to the end
        QTest::addColumn<QString>("plays");
        QTest::newRow("once") << QList<int>{1} << 1 << -1 << "0 end";
        QTest::newRow("three times") << QList<int>{3} << 1 << -1 << "0 0 0 end";
        QTest::newRow("until stopped") << QList<int>{0} << 1 << 6 << "0 0 0 0 0 0 stop";
        QTest::newRow("group 1, 2, 1 twice") << QList<int>{1, 2, 1} << 2 << -1 << "0 1 1 2 | 0 1 1 2 end";
        QTest::newRow("group until stopped") << QList<int>{1, 1} << 0 << 7 << "0 1 | 0 1 | 0 1 | 0 stop";
        QTest::newRow("a line until stopped stops the group there") << QList<int>{2, 0} << 2 << 5
                                                                   << "0 0 1 1 1 stop";
    }
    void LoopTurns()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, listCount);
        QFETCH(int, stopAfter);
        QFETCH(QString, plays);
        TExcerptLoop loop;
        loop.Start(int(counts.size()), listCount);
        QStringList out;
        int line = 0;
        loop.Enter(line);
        int played = 1;
        out << QStringLiteral("0");
        while (played < 50) {
            if (played == stopAfter) {
                out << QStringLiteral("stop");
                break;
            }
            const TExcerptLoop::TTurn turn = loop.Passed(line, counts.at(line));
            if (turn == TExcerptLoop::ltListAgain) {
                line = 0;
                out << QStringLiteral("|");
                QCOMPARE(loop.Turn(), 1);
            } else if (turn == TExcerptLoop::ltNone) {
                if (line == counts.size() - 1) {
                    out << QStringLiteral("end");
                    break;
                }
                loop.Enter(++line);
            }
            QCOMPARE(loop.Line(), line);
            out << QString::number(line);
            ++played;
        }
        QCOMPARE(out.join(u' '), plays);
    }

    // Key L while a line plays: it repeats past its count until L is pressed again.
    void LoopForever()
    {
        TExcerptLoop loop;
        loop.Start(2, 1);
        loop.Enter(0);
        loop.SetForever(true);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(loop.Passed(0, 1), TExcerptLoop::ltLineAgain);
        QCOMPARE(loop.Turn(), 5);
        loop.SetForever(false);
        QCOMPARE(loop.Passed(0, 1), TExcerptLoop::ltNone);
        loop.Enter(1);
        QCOMPARE(loop.Turn(), 1);
        QCOMPARE(loop.Passed(1, 3), TExcerptLoop::ltLineAgain);
        QCOMPARE(loop.Turn(), 2);
    }

    // The bars a new media length puts back, from the last positions chosen (-1: none). The
    // length of a run arrives through the engine's queue, possibly after the user set a bar.
    void LengthResetsBars_data()
    {
        QTest::addColumn<int>("lastIni");
        QTest::addColumn<int>("lastFim");
        QTest::addColumn<int>("lastNote");
        QTest::addColumn<QString>("resets");
        QTest::newRow("nothing chosen") << -1 << -1 << -1 << "start end note";
        QTest::newRow("only the end chosen, then the length") << -1 << 3500 << -1 << "start note";
        QTest::newRow("a mark loaded") << 2000 << 3500 << -1 << "note";
        // An end of -1 is not enough to put the end bar back: with the start chosen at 2000 it
        // stays. The start bar is different, and goes back even when an end was chosen.
        QTest::newRow("only the start chosen") << 2000 << -1 << 7000 << "";
        QTest::newRow("start at zero is a choice") << 0 << -1 << 0 << "";
    }
    void LengthResetsBars()
    {
        QFETCH(int, lastIni);
        QFETCH(int, lastFim);
        QFETCH(int, lastNote);
        QFETCH(QString, resets);
        const TLengthResets got = BarsResetByLength(lastIni, lastFim, lastNote);
        // Names are added in the fixed order start, end, note, which the texts in the rows must
        // follow.
        QStringList names;
        if (got.MarkStart)
            names.append(QStringLiteral("start"));
        if (got.MarkEnd)
            names.append(QStringLiteral("end"));
        if (got.PointNote)
            names.append(QStringLiteral("note"));
        QCOMPARE(names.join(u' '), resets);
    }

    void SeekTargets()
    {
        // The seek lands 1 ms after the start, so 3000 gives 3001, and -1 means no seek.
        // PrevFrameTarget goes back 100 ms but stops at 0, so 99 gives 0.
        QCOMPARE(TrechoSeekTarget(0, 3000), 3001);
        QCOMPARE(TrechoSeekTarget(3000, 3000), -1);  // at the start: stays
        QCOMPARE(TrechoSeekTarget(4500, 3000), -1);  // inside or past: never back
        QCOMPARE(PrevFrameTarget(99), 0);
        QCOMPARE(PrevFrameTarget(0), 0);
        QCOMPARE(PrevFrameTarget(100), 0);
        QCOMPARE(PrevFrameTarget(1250), 1150);
    }

    void ShownFlagsAfterBackwardMove()
    {
        // Declared before the project, so the folder is removed only after the project is
        // destroyed.
        QTemporaryDir dir;
        TMarkProject project(dir.filePath(QStringLiteral("a @ u.mmrk")), TMarkProject::paExplicitSave);
        const struct { const char *name; int ini, fim; } marks[] = {
            {"early", 0, 1000}, {"before", 1500, 2500}, {"playing", 5000, 9000}, {"later", 12000, 13000}};
        for (const auto &m : marks) {
            TMark *mark = project.InsertMark(QString::fromLatin1(m.name));
            mark->setiPointIni(m.ini);
            mark->setiPointFim(m.fim);
            mark->setisShowing(true);
        }
        // Forward: nothing changes.
        QCOMPARE(ResetShownAfterBackwardMove(&project, 8000, 7000), 0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(project.MarkAt(i)->isShowing());
        // Back from 7000 (inside "playing") to 3000: "playing" and "later" show again.
        QCOMPARE(ResetShownAfterBackwardMove(&project, 3000, 7000), 2);
        // The new position is passed first, then the old one. At 3000 the marks starting at 0 and
        // 1500 keep their flags, while those starting at 5000 and 12000 lie ahead and lose them,
        // hence the count of 2.
        QVERIFY(project.MarkAt(0)->isShowing());
        QVERIFY(project.MarkAt(1)->isShowing());
        QVERIFY(!project.MarkAt(2)->isShowing());
        QVERIFY(!project.MarkAt(3)->isShowing());
        QCOMPARE(ResetShownAfterBackwardMove(nullptr, 0, 100), 0);
    }
};

// No widget is used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestPlayerLogic)
#include "TestPlayerLogic.moc"
