// Thumbnails: the exact frame at a position (checked against frames the ffmpeg program
// extracts), scaling, the disk cache and the background producer.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AnalysisFixtures.h"
#include "platform/analysis/uThumbnails.h"

namespace {

// Mean absolute difference of two pictures of one size, per colour channel (0..255).
double MeanDiff(const QImage &aA, const QImage &aB)
{
    // Both pictures are brought to three bytes per pixel, so the loop can compare byte by byte
    // whatever format they came in.
    const QImage a = aA.convertToFormat(QImage::Format_RGB888);
    const QImage b = aB.convertToFormat(QImage::Format_RGB888);
    // Different sizes count as the greatest possible difference, which also keeps the loop from
    // reading outside the smaller picture.
    if (a.size() != b.size())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Rows are fetched one at a time because QImage may pad them. Only width * 3 bytes of each
        // are picture data.
        const uchar *pa = a.constScanLine(y);
        const uchar *pb = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += qAbs(int(pa[x]) - int(pb[x]));
    }
    // A 160x120 picture has 57600 channel values, so a sum of 14400 gives 0.25, the limit used in
    // exactFrame().
    return double(sum) / (a.width() * a.height() * 3);
}

// A frame lasts about 66.7 ms, and position p falls in frame p * 15 / 1000, rounded down.
constexpr int kFps = 15; // numbered.mp4

} // namespace

// Tests TThumbnailSource, which decodes a picture on request, against frames taken by ffmpeg, and
// then TThumbnailProducer, which does this in the background and keeps the pictures on disk. Each
// producer test has its own cache folder, so the file counts stay exact.
class TestThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exactFrame_data();
    void exactFrame();
    void fitsTheBox();
    void noPicturesForAudioAndBadFiles_data();
    void noPicturesForAudioAndBadFiles();
    void producerFillsAndUsesTheCache();
    void producerReportsFilesWithoutPictures();

private:
    QString Fixture(const char *aName) const { return FDir.filePath(QString::fromLatin1(aName)); }
    // Frame aN of numbered.mp4 as the ffmpeg program decodes it.
    QImage FfmpegFrame(int aN);
    QTemporaryDir FDir;
};

void TestThumbnails::initTestCase()
{
    QVERIFY(FDir.isValid());
    const QString error = AnalysisFixtures::MakeAll(FDir.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QImage TestThumbnails::FfmpegFrame(int aN)
{
    // Frames are kept under their number, so ffmpeg runs once for each frame even when several
    // rows compare with it.
    const QString out = FDir.filePath(QStringLiteral("frame%1.png").arg(aN));
    if (!QFileInfo::exists(out)) {
        // The comma inside eq() is escaped because ffmpeg would otherwise take it as the start of
        // the next filter. On failure only a warning is printed, and the missing file then loads
        // as a null image.
        const QString error = AnalysisFixtures::RunFfmpeg(
            {QStringLiteral("-i"), Fixture("numbered.mp4"), QStringLiteral("-vf"),
             QStringLiteral("select=eq(n\\,%1)").arg(aN), QStringLiteral("-frames:v"), QStringLiteral("1"), out});
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
    }
    return QImage(out);
}

void TestThumbnails::exactFrame_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("frame");
    QTest::newRow("first frame") << 0 << 0;
    QTest::newRow("on a key frame") << 2000 << 30;
    QTest::newRow("between key frames") << 3400 << 51;
    // 3450 * 15 / 1000 is 51.75, so frame 51 is still showing. Rounding to the nearest would
    // wrongly give 52.
    QTest::newRow("inside a frame's time") << 3450 << 51;
    // 29.85 rounds down to 29. The frame precedes the key frame at 2000, so decoding has to start
    // from an earlier one.
    QTest::newRow("just before a key frame") << 1990 << 29;
    QTest::newRow("late in the file") << 9800 << 147;
    // Positions beyond the end are held to the last of the 150 frames and do not fail.
    QTest::newRow("past the end: the last frame") << 60000 << 149;
}

void TestThumbnails::exactFrame()
{
    QFETCH(int, pos);
    QFETCH(int, frame);
    TThumbnailSource source;
    QString error;
    QVERIFY2(source.Open(Fixture("numbered.mp4"), error), qPrintable(error));
    QVERIFY(source.HasVideo());
    // Taken after another position, as a grid asks them, so that the seek is exercised.
    QVERIFY(!source.Frame(7000, QSize(160, 120)).isNull());
    const QImage thumb = source.Frame(pos, QSize(160, 120), &error);
    QVERIFY2(!thumb.isNull(), qPrintable(error));
    QCOMPARE(thumb.size(), QSize(160, 120));

    const QImage expected = FfmpegFrame(frame);
    QVERIFY(!expected.isNull());
    // The limit for the same frame lies well under the 0.5 that neighbours must exceed, so one
    // picture cannot pass as both.
    const double same = MeanDiff(thumb, expected);
    QVERIFY2(same < 0.25, qPrintable(QStringLiteral("differs from frame %1 by %2").arg(frame).arg(same)));
    // Neighbouring frames differ by their counter and the moving gradient (about 0.9 here), far
    // more than our conversion differs from ffmpeg's: the frame is the exact one.
    for (int other : {frame - 1, frame + 1}) {
        // Frame 0 has no predecessor and frame 149, the last of 10 s at 15 per second, no
        // successor.
        if (other < 0 || other >= 10 * kFps)
            continue;
        const double diff = MeanDiff(thumb, FfmpegFrame(other));
        QVERIFY2(diff > 0.5,
                 qPrintable(QStringLiteral("frame %1: %2, neighbour %3: %4").arg(frame).arg(same).arg(other).arg(diff)));
    }
}

void TestThumbnails::fitsTheBox()
{
    TThumbnailSource source;
    QString error;
    QVERIFY2(source.Open(Fixture("numbered.mp4"), error), qPrintable(error));
    // The picture keeps its shape and fills the box in one direction only: height 45 gives width
    // 60.
    QCOMPARE(source.Frame(1000, QSize(80, 45)).size(), QSize(60, 45));    // 4:3 in a 16:9 box
    QCOMPARE(source.Frame(1000, QSize(100, 200)).size(), QSize(100, 75)); // limited by width
    const QImage small = source.Frame(2000, QSize(80, 60));
    // Position 2000 is frame 30. The two sides are scaled by different code, so the limit is much
    // looser than for pictures at full size.
    const QImage big = FfmpegFrame(30).scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(MeanDiff(small, big) < 6.0);
}

void TestThumbnails::noPicturesForAudioAndBadFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("audio") << "tones.wav" << "não tem vídeo";
    QTest::newRow("audio in AAC") << "tones.m4a" << "não tem vídeo";
    QTest::newRow("garbage") << "garbage.mp4" << "não foi possível abrir";
    QTest::newRow("missing") << "nothing.mp4" << "não encontrado";
}

void TestThumbnails::noPicturesForAudioAndBadFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    TThumbnailSource source;
    QString error;
    QVERIFY(!source.Open(FDir.filePath(file), error));
    QVERIFY(!source.HasVideo());
    QVERIFY2(error.contains(message), qPrintable(error));
    // Asking a source that failed to open must give a null picture.
    QVERIFY(source.Frame(0, kThumbnailBox).isNull());
}

void TestThumbnails::producerFillsAndUsesTheCache()
{
    QTemporaryDir cacheDir;
    // A copy, because its modification time is changed further down and the fixture is shared.
    const QString media = FDir.filePath(QStringLiteral("cached.mp4"));
    QVERIFY(QFile::copy(Fixture("numbered.mp4"), media));
    const QList<qint32> positions{0, 2000, 4000, 6000, 8000};
    {
        TThumbnailProducer producer(cacheDir.path());
        QSignalSpy ready(&producer, &TThumbnailProducer::thumbnailReady);
        // The spies are attached before Request, so no early signal is missed.
        QSignalSpy idle(&producer, &TThumbnailProducer::idle);
        producer.Request(media, positions);
        QVERIFY(idle.wait(30000));
        QCOMPARE(ready.size(), positions.size());
        // Pictures arrive in the order requested, one for each position, and 120x90 is the 4:3
        // frame fitted to the default box.
        for (int n = 0; n < positions.size(); ++n) {
            QCOMPARE(ready.at(n).at(0).toString(), media);
            QCOMPARE(ready.at(n).at(1).toInt(), positions.at(n));
            QCOMPARE(ready.at(n).at(2).value<QImage>().size(), QSize(120, 90));
        }
        QCOMPARE(producer.Pending(), 0);
    }
    const TThumbnailCache cache(cacheDir.path());
    QCOMPARE(QDir(cacheDir.path()).entryList({QStringLiteral("*.png")}, QDir::Files).size(), positions.size());

    // A picture in the cache is served without decoding: mark one to see it come back.
    const QString cached = cache.FileFor(QFileInfo(media), 4000, kThumbnailBox);
    QImage marker(120, 90, QImage::Format_RGB888);
    marker.fill(Qt::red);
    QVERIFY(marker.save(cached, "PNG"));
    {
        // A new producer has nothing in memory, so a red picture can only have come from the disk.
        TThumbnailProducer producer(cacheDir.path());
        QSignalSpy ready(&producer, &TThumbnailProducer::thumbnailReady);
        QSignalSpy idle(&producer, &TThumbnailProducer::idle);
        producer.Request(media, {4000});
        QVERIFY(idle.wait(30000));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().at(2).value<QImage>().pixelColor(10, 10), QColor(Qt::red));
    }

    // A changed media file (new modification time) is decoded again.
    QFile touched(media);
    // setFileTime needs an open file, and ReadWrite opens it without emptying it.
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // A full minute ahead, so that the time differs even on file systems that store it coarsely.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    {
        TThumbnailProducer producer(cacheDir.path());
        QSignalSpy ready(&producer, &TThumbnailProducer::thumbnailReady);
        QSignalSpy idle(&producer, &TThumbnailProducer::idle);
        producer.Request(media, {4000});
        QVERIFY(idle.wait(30000));
        QCOMPARE(ready.size(), 1);
        QVERIFY(ready.first().at(2).value<QImage>().pixelColor(10, 10) != QColor(Qt::red));
    }
    // The picture for the changed file gets a new name and the old one stays, which makes six.
    QCOMPARE(QDir(cacheDir.path()).entryList({QStringLiteral("*.png")}, QDir::Files).size(), positions.size() + 1);
}

void TestThumbnails::producerReportsFilesWithoutPictures()
{
    QTemporaryDir cacheDir;
    TThumbnailProducer producer(cacheDir.path());
    QSignalSpy ready(&producer, &TThumbnailProducer::thumbnailReady);
    QSignalSpy none(&producer, &TThumbnailProducer::noThumbnails);
    QSignalSpy idle(&producer, &TThumbnailProducer::idle);
    producer.Request(Fixture("tones.wav"), {0, 1000, 2000});
    producer.Request(Fixture("garbage.mp4"), {0});
    producer.Request(Fixture("numbered.mp4"), {1000});
    // idle may come more than once while the requests go in, so a single signal is not proof of
    // the end. The queue must be empty as well.
    QTRY_VERIFY_WITH_TIMEOUT(!idle.isEmpty() && producer.Pending() == 0, 30000);
    // The three positions asked of tones.wav give one report, not three, and a bad file does not
    // keep the next one from being served.
    QCOMPARE(none.size(), 2); // once per file
    QCOMPARE(none.at(0).at(0).toString(), Fixture("tones.wav"));
    QCOMPARE(none.at(1).at(0).toString(), Fixture("garbage.mp4"));
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(0).toString(), Fixture("numbered.mp4"));
    QVERIFY(QDir(cacheDir.path()).entryList({QStringLiteral("*.png")}, QDir::Files).size() == 1);
}

// Creates the GUI application when the test is built with Qt's GUI module, unlike the guiless
// macro.
QTEST_MAIN(TestThumbnails)
#include "TestThumbnails.moc"
