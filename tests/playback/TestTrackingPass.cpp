// The tracking pass without a window: which excerpt and which point note a position reaches, the
// jump to the next excerpt, the end of the play list, and the follow-up list's rewind.
#include <QTemporaryDir>
#include <QTest>

#include "playback/core/uTrackingPass.h"
#include "project/uMarks.h"

namespace {
// Records what a pass did, in order: "seek N", "show N", "note N", "last".
struct TRecorder {
    // Grows over successive passes and is not reset, so a test that compares it whole runs a
    // single pass per recorder.
    QStringList Calls;
    // Showing an excerpt sets its flag, as the displays do.
    TTrackingActions Actions(bool aEndAfterJump = false, TMarkProject *aProject = nullptr,
                             const QStringList &aPlayList = {})
    {
        TTrackingActions a;
        // The lambdas hold a pointer to this recorder, so it must outlive the actions it hands
        // out.
        a.Seek = [this](qint32 aMs) { Calls << QStringLiteral("seek %1").arg(aMs); };
        a.MarkShow = [this, aProject, aPlayList](int aLine) {
            Calls << QStringLiteral("show %1").arg(aLine);
            // GetMark selects the mark by name and iMark() then returns that selection. Without a
            // project the call is recorded but no flag changes, so a later pass would show the
            // same excerpt again.
            if (aProject && aProject->GetMark(aPlayList.at(aLine)))
                aProject->iMark()->setisShowing(true);
        };
        a.PointNoteShow = [this](int aIndex) { Calls << QStringLiteral("note %1").arg(aIndex); };
        a.AfterLast = [this] { Calls << QStringLiteral("last"); };
        a.EndAfterJump = aEndAfterJump;
        return a;
    }
};

// Marks "name:ini-fim" (shown when followed by "*").
void AddMarks(TMarkProject &aProject, const QStringList &aEntries)
{
    // The entry is taken by value because the "*" is cut off it before it is split.
    for (QString entry : aEntries) {
        const bool shown = entry.endsWith(QLatin1Char('*'));
        if (shown)
            entry.chop(1);
        // "B:3000-4000*" gives the name "B", start 3000, end 4000 and a set flag. A name must not
        // hold ":", and negative points cannot be written, as "-" separates the two.
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        const QString range = entry.section(QLatin1Char(':'), 1);
        TMark *mark = aProject.InsertMark(name);
        mark->setiPointIni(range.section(QLatin1Char('-'), 0, 0).toInt());
        mark->setiPointFim(range.section(QLatin1Char('-'), 1).toInt());
        mark->setisShowing(shown);
    }
}
} // namespace

class TestTrackingPass : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir FDir;
    // The projects share one file name, but an explicit-save project writes nothing when freed and
    // no test here calls MFWrite, so no file carries marks from one test to another.
    std::unique_ptr<TMarkProject> NewProject()
    {
        return std::make_unique<TMarkProject>(FDir.filePath(QStringLiteral("Filme @ ana.mmrk")),
                                              TMarkProject::paExplicitSave);
    }

private slots:
    void marksStep_data()
    {
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("playList");
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("endAfterJump");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("end");

        const QStringList abc{"A:1000-2000", "B:3000-4000", "C:5000-6000"};
        const QStringList lines{"A", "B", "C"};
        // 500 lies before A's start at 1000. The pass does not jump forward to the first excerpt;
        // it leaves the position alone.
        QTest::newRow("before the first: nothing") << abc << lines << 500 << false << QStringList() << int(mseNone);
        QTest::newRow("inside the first: shown") << abc << lines << 1500 << false << QStringList{"show 0"} << int(mseInside);
        QTest::newRow("inside a shown excerpt: nothing again")
            << QStringList{"A:1000-2000*", "B:3000-4000", "C:5000-6000"} << lines << 1500 << false << QStringList()
            << int(mseInside);
        // 2000 is exactly A's end and still counts as inside.
        QTest::newRow("edges belong to the excerpt") << abc << lines << 2000 << false << QStringList{"show 0"} << int(mseInside);
        QTest::newRow("past the first: jump to the next at start + 250")
            << QStringList{"A:1000-2000*", "B:3000-4000", "C:5000-6000"} << lines << 2100 << false
            << QStringList{"seek 3250", "show 1"} << int(mseNone);
        // Same marks and position as the row above; EndAfterJump changes only the result, from
        // mseNone to mseJumped.
        QTest::newRow("reader ends right after the jump")
            << QStringList{"A:1000-2000*", "B:3000-4000", "C:5000-6000"} << lines << 2100 << true
            << QStringList{"seek 3250", "show 1"} << int(mseJumped);
        // B is not the last line and its flag is set, so at 2100 there is nothing to show and
        // nowhere to go.
        QTest::newRow("a shown next excerpt is not jumped to")
            << QStringList{"A:1000-2000*", "B:3000-4000*", "C:5000-6000"} << lines << 2100 << false << QStringList()
            << int(mseNone);
        // 6001 is the first millisecond past C's end at 6000.
        QTest::newRow("past the last: after-last")
            << QStringList{"A:1000-2000*", "B:3000-4000*", "C:5000-6000*"} << lines << 6001 << false
            << QStringList{"last"} << int(mseAfterLast);
        // Out of media order: the second line lies before the first. The workspace jumps back
        // and, still with the position it read, passes the second (the last) as well.
        QTest::newRow("two excerpts out of media order, workspace")
            << QStringList{"A:5000-6000*", "B:1000-2000"} << QStringList{"A", "B"} << 6100 << false
            << QStringList{"seek 1250", "show 1", "last"} << int(mseAfterLast);
        QTest::newRow("two excerpts out of media order, reader")
            << QStringList{"A:5000-6000*", "B:1000-2000"} << QStringList{"A", "B"} << 6100 << true
            << QStringList{"seek 1250", "show 1"} << int(mseJumped);
        QTest::newRow("names compared without letter case")
            << abc << QStringList{"a", "b"} << 1500 << false << QStringList{"show 0"} << int(mseInside);
        QTest::newRow("a line naming no mark is passed over")
            << abc << QStringList{"Gone", "B"} << 3500 << false << QStringList{"show 1"} << int(mseInside);
        QTest::newRow("empty play list") << abc << QStringList() << 1500 << false << QStringList() << int(mseNone);
    }

    void marksStep()
    {
        QFETCH(QStringList, marks);
        QFETCH(QStringList, playList);
        QFETCH(int, point);
        QFETCH(bool, endAfterJump);
        QFETCH(QStringList, calls);
        QFETCH(int, end);
        auto project = NewProject();
        AddMarks(*project, marks);
        TRecorder recorder;
        const TMarksStepResult result = MarksStep(*project, playList, point, recorder.Actions(endAfterJump, project.get(), playList));
        // Compares the order as well as the calls, so a show before its seek would fail.
        QCOMPARE(recorder.Calls, calls);
        QCOMPARE(int(result.End), end);
    }

    // With context the stretch around an excerpt counts as the excerpt for the jump, but the
    // excerpt is named only inside itself; a jump lands at the start of the next one's context.
    void marksStepWithContext_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("end");
        QTest::newRow("before the context") << 400 << QStringList() << int(mseNone);
        QTest::newRow("in the lead-in: not named") << 600 << QStringList() << int(mseInside);
        QTest::newRow("inside: named") << 1500 << QStringList{"show 0"} << int(mseInside);
        QTest::newRow("in the tail: no jump yet") << 2400 << QStringList() << int(mseInside);
        QTest::newRow("past the tail: jump to the next's lead-in") << 2600 << QStringList{"seek 3000"} << int(mseNone);
        QTest::newRow("already in the next's lead-in: no jump, not named") << 3100 << QStringList() << int(mseInside);
        QTest::newRow("past the last tail (clamped to the length)") << 6000 << QStringList{"last"} << int(mseAfterLast);
    }
    void marksStepWithContext()
    {
        QFETCH(int, point);
        QFETCH(QStringList, calls);
        QFETCH(int, end);
        auto project = NewProject();
        const bool pastFirst = point > 2500;
        AddMarks(*project, {pastFirst ? "A:1000-2000*" : "A:1000-2000", point >= 6000 ? "B:3500-5800*" : "B:3500-5800"});
        const QStringList lines{"A", "B"};
        TRecorder recorder;
        TTrackingActions actions = recorder.Actions(false, project.get(), lines);
        actions.Antes = 500;
        actions.Depois = 500;
        actions.Length = 5900;
        const TMarksStepResult result = MarksStep(*project, lines, point, actions);
        QCOMPARE(recorder.Calls, calls);
        QCOMPARE(int(result.End), end);
    }

    // Faster than normal speed a note's tail grows, so a position event still falls in it.
    void pointNoteTailAtRate()
    {
        auto project = NewProject();
        TPointNote *note = project->InsertPointNote(QStringLiteral("N"));
        note->setiPointIni(1000);
        note->setiPointFim(1005);
        TRecorder recorder;
        TTrackingActions actions = recorder.Actions();
        QCOMPARE(PointNotesStep(*project, 1400, actions), -1);
        actions.Rate = 2.0;
        QCOMPARE(PointNotesStep(*project, 1400, actions), 0);
        QCOMPARE(PointNotesStep(*project, 1506, actions), -1);
        actions.Rate = 0.25;
        QCOMPARE(PointNotesStep(*project, 1255, actions), 0); // never shorter than at 1x
    }

    void pointNotesStep_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("shown");
        // Note 0: [1000, 1005]; note 1: [1100, 2000] overlaps note 0's tail; note 2: [5000, 5005].
        QTest::newRow("before every note") << 999 << -1;
        QTest::newRow("at the start") << 1000 << 0;
        // The note ends at 1005 and its window stays open 250 ms longer: 1005 + 250 = 1255, that
        // value included.
        QTest::newRow("end + 250 still shows") << 1255 << 0;
        // 1200 falls in note 0's window, up to 1255, and in note 1's, from 1100; the lower index
        // wins.
        QTest::newRow("overlap: the first by index") << 1200 << 0;
        // One millisecond past note 0's window, so note 1 has its turn.
        QTest::newRow("past the first's window: the second") << 1256 << 1;
        // Note 1's window closed at 2000 + 250 = 2250 and note 2 opens at 5000.
        QTest::newRow("between notes") << 4000 << -1;
        QTest::newRow("p + 255 of a p..p+5 note") << 5255 << 2;
        QTest::newRow("p + 256 is out") << 5256 << -1;
    }

    void pointNotesStep()
    {
        QFETCH(int, point);
        QFETCH(int, shown);
        auto project = NewProject();
        const QList<QPair<int, int>> windows{{1000, 1005}, {1100, 2000}, {5000, 5005}};
        for (int i = 0; i < windows.size(); ++i) {
            TPointNote *note = project->InsertPointNote(QStringLiteral("N%1").arg(i));
            note->setiPointIni(windows[i].first);
            note->setiPointFim(windows[i].second);
            // All three flags start set, so a cleared one afterwards can only come from the pass.
            note->setisShowing(true);
        }
        TRecorder recorder;
        // The pass returns the index of the note it showed, or -1 for none.
        QCOMPARE(PointNotesStep(*project, point, recorder.Actions()), shown);
        QCOMPARE(recorder.Calls, shown < 0 ? QStringList() : QStringList{QStringLiteral("note %1").arg(shown)});
        // The pass clears the flag of the note it shows, so each pass in the window shows it again.
        for (int i = 0; i < windows.size(); ++i)
            QCOMPARE(project->PointNoteAt(i)->isShowing(), i != shown);
    }

    // The lines' marks kept between passes never go stale: a rename, a new mark of the same name
    // (the last of a name wins) and a project read again are looked up afresh.
    void linesKeptBetweenPasses()
    {
        auto project = NewProject();
        AddMarks(*project, {"A:1000-2000", "B:3000-4000"});
        const QStringList lines{"A", "B"};
        // One cache serves all the calls below, across changes to the project and a change of
        // project, which is when an entry could go stale.
        TTrackingLines kept;
        TRecorder recorder;
        QCOMPARE(MarksStep(*project, kept, lines, 3500, recorder.Actions()).Line, 1);
        // Line "B" now names no mark. A kept pointer would still find 3500 inside the renamed one.
        project->MarkAt(1)->setiNome(QStringLiteral("Outro"));
        QCOMPARE(int(MarksStep(*project, kept, lines, 3500, recorder.Actions()).End), int(mseNone));
        // The lower-case "b" answers to line "B". Its range of 7000 to 8000 is its own, so finding
        // 7500 inside proves that the new mark was looked up.
        AddMarks(*project, {"b:7000-8000"});
        const TMarksStepResult again = MarksStep(*project, kept, lines, 7500, recorder.Actions());
        QCOMPARE(int(again.End), int(mseInside));
        QCOMPARE(again.Line, 1);
        auto reread = NewProject();
        // The first project is still alive with its own "b" at 7000 to 8000; 9200 is inside only
        // the second project's B.
        AddMarks(*reread, {"A:1000-2000", "B:9000-9500"});
        QCOMPARE(MarksStep(*reread, kept, lines, 9200, recorder.Actions()).Line, 1);
    }

    void rewindShownTo()
    {
        auto project = NewProject();
        AddMarks(*project, {"A:1000-2000", "B:3000-4000*", "C:5000-6000*", "D:7000-8000*"});
        const QStringList lines{"A", "B", "C", "D"};
        // The third row of the follow-up list is line 2.
        QCOMPARE(RewindShownTo(*project, lines, 2), qint32(5001));
        // Lines before the target end up shown, even A, which was not; the target and the lines
        // after it are cleared so that they can be shown again.
        const QList<bool> expected{true, true, false, false};
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(project->MarkAt(i)->isShowing(), expected[i]);
        // 4 equals the number of lines, one past the last valid index.
        QCOMPARE(RewindShownTo(*project, lines, 4), qint32(-1));
        QCOMPARE(RewindShownTo(*project, {"A", "Gone"}, 1), qint32(-1));
    }
};

QTEST_GUILESS_MAIN(TestTrackingPass)
#include "TestTrackingPass.moc"
