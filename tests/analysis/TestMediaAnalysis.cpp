// Boundaries found by the analysis unit on generated fixtures, bad input, cancel and progress.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AnalysisFixtures.h"
#include "platform/analysis/uMediaAnalysis.h"

// Test data columns are stored through Qt's meta-type system, so the options struct is declared to
// it here, at global scope, before addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(TDetectOptions)

namespace {

// Turns on the wanted detectors and leaves every other field at its default. Rows that need
// another limit change the returned copy, as the MinSilence and NoiseDb rows do.
TDetectOptions Options(bool aSilence, bool aBlack, bool aScenes)
{
    TDetectOptions o;
    o.Silence = aSilence;
    o.Black = aBlack;
    o.Scenes = aScenes;
    return o;
}

// "silence:1000-2000 scene:4000" as the intervals a result holds.
QString Describe(const QList<TDetectInterval> &aList)
{
    QStringList parts;
    // A scene cut is a moment, so its end is left out. The text goes only into the failure
    // messages of boundaries(), where it shows the whole result rather than the one interval that
    // differs.
    for (const TDetectInterval &i : aList)
        parts << (i.Kind == dkScene ? QStringLiteral("%1:%2").arg(DetectKindWord(i.Kind)).arg(i.Start)
                                    : QStringLiteral("%1:%2-%3").arg(DetectKindWord(i.Kind)).arg(i.Start).arg(i.End));
    return parts.join(u' ');
}

} // namespace

// Fixtures are generated once into a temporary folder and then read by the tests, each data slot
// feeding the test of the same name. The tests cover three layers: the blocking RunMediaDetect,
// the TMediaAnalysis object that runs it in the background, and SuggestSpans, which turns
// intervals into the stretches between them. A test that alters or removes a media file must work
// on its own copy, because later tests read the same fixtures.
class TestMediaAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boundaries_data();
    void boundaries();
    void badInput_data();
    void badInput();
    void cancelAtAnyMoment_data();
    void cancelAtAnyMoment();
    void fileRemovedDuringAnalysis();
    void workerReportsProgressAndResult();
    void workerCancelAndDestroy();
    void suggestSpans_data();
    void suggestSpans();

private:
    // Builds a path without checking that the file exists. Names are read as Latin-1, so keep them
    // plain ASCII.
    QString Fixture(const char *aName) const { return FDir.filePath(QString::fromLatin1(aName)); }
    // The folder and all fixtures in it are deleted when the test object is destroyed.
    QTemporaryDir FDir;
};

void TestMediaAnalysis::initTestCase()
{
    QVERIFY(FDir.isValid());
    // MakeAll returns an error text, empty on success. A failure here makes Qt Test skip the
    // remaining tests, so they don't fail one by one for want of fixtures.
    const QString error = AnalysisFixtures::MakeAll(FDir.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMediaAnalysis::boundaries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TDetectOptions>("options");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("tolerance"); // ms: 50 for audio, one frame for video

    QTest::newRow("silences in PCM") << "tones.wav" << Options(true, false, false)
                                     << "silence:1000-2000 silence:4000-4700 silence:6200-7400" << 50;
    QTest::newRow("silences in AAC") << "tones.m4a" << Options(true, false, false)
                                     << "silence:1000-2000 silence:4000-4700 silence:6200-7400" << 50;
    TDetectOptions longSilences = Options(true, false, false);
    // The limit is in seconds. The silence at 4000-4700 lasts 0.7 s and drops out, while the one
    // at 1000-2000 lies right on the limit and must stay.
    longSilences.MinSilence = 1.0;
    QTest::newRow("silences of a second or more") << "tones.wav" << longSilences
                                                  << "silence:1000-2000 silence:6200-7400" << 50;
    TDetectOptions loud = Options(true, false, false);
    loud.NoiseDb = -3; // the tones (-6 dB peak) count as silence too: one silence, the whole file
    QTest::newRow("noise level above the tones") << "tones.wav" << loud << "silence:0-8400" << 50;
    // The 40 ms tolerance is one frame at 25 frames per second.
    QTest::newRow("black stretches") << "bars.mp4" << Options(false, true, false)
                                     << "black:2000-3000 black:4400-5000" << 40;
    QTest::newRow("scene cuts") << "scenes.mp4" << Options(false, false, true) << "scene:2000 scene:4000 scene:6000"
                                << 40;
    // Both edges of a black stretch are also scene cuts, so each stretch gives three entries. They
    // come in order of start, and at the same start the black stretch precedes the cut.
    QTest::newRow("black and scenes in one pass")
        << "bars.mp4" << Options(false, true, true)
        << "black:2000-3000 scene:2000 scene:3000 black:4400-5000 scene:4400 scene:5000" << 40;
    // No silence is expected, yet asking for it must not fail. So scenes.mp4 has to keep an audio
    // track that stays above the default noise level, as a file without audio gives an error
    // instead.
    QTest::newRow("silences and scenes in one pass")
        << "scenes.mp4" << Options(true, false, true) << "scene:2000 scene:4000 scene:6000" << 40;
}

void TestMediaAnalysis::boundaries()
{
    QFETCH(QString, file);
    QFETCH(TDetectOptions, options);
    QFETCH(QString, expected);
    QFETCH(int, tolerance);

    const TDetectResult result = RunMediaDetect(FDir.filePath(file), options);
    QVERIFY2(result.Ok(), qPrintable(result.Error));
    const QStringList want = expected.split(u' ');
    // Entries are compared by index, so their number and order are part of the expectation.
    // Checking the size first also keeps the at(n) below within range.
    QCOMPARE(result.Intervals.size(), want.size());
    for (int n = 0; n < want.size(); ++n) {
        const TDetectInterval &got = result.Intervals.at(n);
        // "silence:1000-2000" splits into the kind "silence", start 1000 and end 2000.
        // "scene:4000" has no dash, so its end is taken as 4000 too, and a cut whose End strays
        // from its Start by more than the tolerance fails.
        const QString kind = want.at(n).section(u':', 0, 0);
        const QString times = want.at(n).section(u':', 1);
        const int start = times.section(u'-', 0, 0).toInt();
        const int end = times.contains(u'-') ? times.section(u'-', 1).toInt() : start;
        const QString context = QStringLiteral("got %1").arg(Describe(result.Intervals));
        QVERIFY2(DetectKindWord(got.Kind) == kind, qPrintable(context));
        QVERIFY2(qAbs(got.Start - start) <= tolerance, qPrintable(context));
        QVERIFY2(qAbs(got.End - end) <= tolerance, qPrintable(context));
        // A cut is reported only when its score is strictly above the threshold, and scores go no
        // higher than 1.
        if (got.Kind == dkScene)
            QVERIFY2(got.Score > options.SceneThreshold && got.Score <= 1.0, qPrintable(context));
    }
    // No tolerance here: an interval must not run past the reported duration. Calling last()
    // relies on each row expecting at least one interval.
    QVERIFY(result.DurationMs >= result.Intervals.last().End);
}

void TestMediaAnalysis::badInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TDetectOptions>("options");
    QTest::addColumn<QString>("message");

    // The file itself is good. The error comes from asking for a stream it does not have, as in
    // the next two rows.
    QTest::newRow("silences of a file without audio") << "bars.mp4" << Options(true, false, false) << "não tem áudio";
    QTest::newRow("black stretches of an audio file") << "tones.wav" << Options(false, true, false) << "não tem vídeo";
    QTest::newRow("scenes of an audio file") << "tones.m4a" << Options(false, false, true) << "não tem vídeo";
    QTest::newRow("garbage") << "garbage.mp4" << Options(true, true, true) << "não foi possível abrir";
    QTest::newRow("empty file") << "empty.mp4" << Options(true, false, false) << "não foi possível abrir";
    QTest::newRow("truncated file") << "truncated.mp4" << Options(false, false, true) << "truncado";
    QTest::newRow("missing file") << "nothing-here.mp4" << Options(true, false, false) << "não encontrado";
    // The path resolves to the fixture folder itself, which exists, so a plain test for existence
    // would let it through.
    QTest::newRow("a folder") << "." << Options(true, false, false) << "não é um arquivo";
    // With no detector chosen the run must report an error, not succeed with an empty list.
    QTest::newRow("nothing asked") << "tones.wav" << Options(false, false, false) << "nada a procurar";
}

void TestMediaAnalysis::badInput()
{
    QFETCH(QString, file);
    QFETCH(TDetectOptions, options);
    QFETCH(QString, message);

    const TDetectResult result = RunMediaDetect(FDir.filePath(file), options);
    // A failure is told apart from a cancel: the error text is set, the cancelled flag is not, and
    // intervals found before the failure are not handed out.
    QVERIFY(!result.Ok());
    QVERIFY(!result.Cancelled);
    QVERIFY2(result.Error.contains(message), qPrintable(result.Error));
    QVERIFY(result.Intervals.isEmpty());
}

void TestMediaAnalysis::cancelAtAnyMoment_data()
{
    QTest::addColumn<int>("at"); // permille at which the cancel comes
    QTest::newRow("before the first packet") << -1;
    QTest::newRow("at the start") << 0;
    QTest::newRow("in the middle") << 500;
    QTest::newRow("near the end") << 950;
}

void TestMediaAnalysis::cancelAtAnyMoment()
{
    QFETCH(int, at);
    // The -1 row raises the flag before the call. In the other rows the callback raises it at the
    // first report that reaches the mark, so 500 means the first report of 500 or more.
    std::atomic_bool cancel{at < 0};
    int lastSeen = -1;
    const TDetectResult result = RunMediaDetect(Fixture("scenes.mp4"), Options(true, false, true), &cancel,
                                                [&](int aPermille) {
                                                    lastSeen = aPermille;
                                                    if (aPermille >= at)
                                                        cancel = true;
                                                });
    QVERIFY(result.Cancelled);
    // A cancel is not an error, so the text stays empty. Partial findings are dropped, as they
    // would look like a complete result.
    QVERIFY(result.Error.isEmpty());
    QVERIFY(result.Intervals.isEmpty());
    QVERIFY(lastSeen < 1000); // it stopped before the end
}

void TestMediaAnalysis::fileRemovedDuringAnalysis()
{
    // The test deletes its input, so it takes a copy and leaves the shared fixture for the others.
    const QString copy = FDir.filePath(QStringLiteral("removed.mp4"));
    QVERIFY(QFile::copy(Fixture("scenes.mp4"), copy));
    bool removed = false;
    const TDetectResult result = RunMediaDetect(copy, Options(false, false, true), nullptr, [&](int aPermille) {
        // Waits until the run is well under way, then removes the file once. If the removal fails
        // it is tried again at the next report.
        if (aPermille >= 300 && !removed)
            removed = QFile::remove(copy);
    });
    QVERIFY(removed);
    QVERIFY(!result.Ok());
    // On Unix an open file stays readable after it is removed, so reading alone would not fail.
    // The run has to notice that the path is gone and say so.
    QVERIFY2(result.Error.contains(QStringLiteral("removido")), qPrintable(result.Error));
    QVERIFY(result.Intervals.isEmpty());
}

void TestMediaAnalysis::workerReportsProgressAndResult()
{
    TMediaAnalysis analysis;
    QSignalSpy progress(&analysis, &TMediaAnalysis::progress);
    QSignalSpy finished(&analysis, &TMediaAnalysis::finished);
    // Starts as true so that the check below also fails if the handler never ran. By the time
    // finished is emitted the object must already count as idle.
    bool runningInHandler = true;
    connect(&analysis, &TMediaAnalysis::finished, this, [&] { runningInHandler = analysis.IsRunning(); });
    QVERIFY(analysis.Start(Fixture("tones.wav"), Options(true, false, false)));
    QVERIFY(analysis.IsRunning());
    QVERIFY(!analysis.Start(Fixture("tones.wav"), Options(true, false, false))); // one at a time
    QVERIFY(finished.wait(30000));
    QVERIFY(!runningInHandler);
    QVERIFY(!analysis.IsRunning());
    const auto result = finished.first().first().value<TDetectResult>();
    QVERIFY2(result.Ok(), qPrintable(result.Error));
    QCOMPARE(result.Intervals.size(), 3);
    QVERIFY(!progress.isEmpty());
    // Progress must rise strictly, with no value repeated, and end at exactly 1000. Starting from
    // -1 allows a first report of 0.
    int previous = -1;
    for (const QList<QVariant> &p : std::as_const(progress)) {
        QVERIFY(p.first().toInt() > previous);
        previous = p.first().toInt();
    }
    QCOMPARE(previous, 1000);
    // The unit can run again once done.
    QVERIFY(analysis.Start(Fixture("bars.mp4"), Options(false, true, false)));
    // wait() looks for a further signal, not the one already recorded, so last() is the result of
    // the second run.
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.last().first().value<TDetectResult>().Intervals.size(), 2);
}

void TestMediaAnalysis::workerCancelAndDestroy()
{
    {
        TMediaAnalysis analysis;
        QSignalSpy finished(&analysis, &TMediaAnalysis::finished);
        QVERIFY(analysis.Start(Fixture("scenes.mp4"), Options(true, false, true)));
        // Cancel only asks the worker to stop. The finished signal still comes, and the object is
        // idle only after it.
        analysis.Cancel();
        QVERIFY(finished.wait(30000));
        const auto result = finished.first().first().value<TDetectResult>();
        // A cancel that came after the last packet finds a finished result; either way no error.
        QVERIFY(result.Error.isEmpty());
        // The uncancelled outcome is the three cuts at 2000, 4000 and 6000.
        QVERIFY(result.Cancelled || result.Intervals.size() == 3);
        QVERIFY(!analysis.IsRunning());
    }
    {
        // Destroyed while it works: the worker is stopped and joined, nothing is delivered.
        auto *analysis = new TMediaAnalysis;
        int delivered = 0;
        connect(analysis, &TMediaAnalysis::finished, this, [&] { ++delivered; });
        QVERIFY(analysis->Start(Fixture("scenes.mp4"), Options(true, false, true)));
        delete analysis;
        // Gives any call still queued a chance to run, so that a late delivery would be counted
        // before the check.
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }
}

void TestMediaAnalysis::suggestSpans_data()
{
    // Scenes are written with an end here, unlike in boundaries_data(): the parser below takes the
    // end from after the dash and would read 0 without one.
    QTest::addColumn<QString>("intervals"); // kind:start-end ...
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("spans");

    QTest::newRow("nothing found: the whole media") << "" << 5000 << "0-5000";
    QTest::newRow("between silences") << "silence:1000-2000 silence:4000-4700 silence:6200-7400" << 8400
                                      << "0-1000 2000-4000 4700-6200 7400-8400";
    QTest::newRow("silence at both ends") << "silence:0-500 silence:4000-5000" << 5000 << "500-4000";
    QTest::newRow("scene cuts split") << "scene:2000-2000 scene:4000-4000" << 6000 << "0-2000 2000-4000 4000-6000";
    // 1000-3000 and 2000-4000 act as one gap, 1000-4000. Handled one by one they would leave a
    // false span between them.
    QTest::newRow("overlapping gaps count once") << "silence:1000-3000 black:2000-4000" << 6000 << "0-1000 4000-6000";
    QTest::newRow("cut inside a gap is ignored") << "black:1000-3000 scene:2000-2000" << 4000 << "0-1000 3000-4000";
    // The spans 0-50 and 1000-1050 last 50 ms, under the minimum of 100 passed by the test.
    // 1050-2000 lasts 950 ms and stays.
    QTest::newRow("short spans dropped") << "silence:50-1000 scene:1050-1050" << 2000 << "1050-2000";
}

void TestMediaAnalysis::suggestSpans()
{
    QFETCH(QString, intervals);
    QFETCH(int, duration);
    QFETCH(QString, spans);
    QList<TDetectInterval> list;
    for (const QString &item : intervals.split(u' ', Qt::SkipEmptyParts)) {
        TDetectInterval i;
        const QString kind = item.section(u':', 0, 0);
        // Any word other than scene or black becomes a silence, so a misspelt kind in a row goes
        // unnoticed.
        i.Kind = kind == QLatin1String("scene") ? dkScene : kind == QLatin1String("black") ? dkBlack : dkSilence;
        i.Start = item.section(u':', 1).section(u'-', 0, 0).toInt();
        i.End = item.section(u':', 1).section(u'-', 1).toInt();
        list.append(i);
    }
    QStringList got;
    for (const TSuggestedSpan &s : SuggestSpans(list, duration, 100))
        got << QStringLiteral("%1-%2").arg(s.Start).arg(s.End);
    QCOMPARE(got.join(u' '), spans);
}

// Needs no display, but still creates the core application whose event loop the signal spies wait
// in.
QTEST_GUILESS_MAIN(TestMediaAnalysis)
#include "TestMediaAnalysis.moc"
