// The slide view offscreen: the counter, the step buttons at the edges, an empty folder, a picture
// that cannot be decoded, large pictures decoded away from the window's thread, and the timed
// show with pause.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "TestSupport.h"
#include "workspace/ufrmSlideView.h"

namespace {
// The file's suffix picks the format save writes, so callers choose PNG for exact colours or JPEG
// for lossy ones. QVERIFY returns from this helper alone: after a failed save the test is marked
// failed, yet its next lines still run.
void Picture(const QString &aFile, QColor aColor, QSize aSize = QSize(64, 48))
{
    QImage image(aSize, QImage::Format_RGB32);
    image.fill(aColor);
    QVERIFY(image.save(aFile));
}

QString Counter(const TfrmSlideView &aView)
{
    return aView.findChild<QLabel *>(QStringLiteral("lblCount"))->text();
}

QString PathField(const TfrmSlideView &aView)
{
    return aView.findChild<QLineEdit *>(QStringLiteral("edtFileName"))->text();
}

// Finds the button by object name and clicks it through its signal, so the view's slot has run by
// the time this returns. The picture itself may arrive later; see WaitShown.
void Click(TfrmSlideView &aView, const char *aButton)
{
    auto *button = aView.findChild<QToolButton *>(QLatin1String(aButton));
    QVERIFY2(button, aButton);
    button->click();
}

// The colour in the middle of what the view shows.
QColor ShownColour(const TfrmSlideView &aView)
{
    // Without a picture this gives an invalid QColor, which equals none of the colours the tests
    // expect.
    const QImage image = aView.ShownImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}
}

class TestSlideView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stepping_data();
    void stepping();
    void onePicture();
    void emptyFolder();
    void undecodablePicture();
    void largePictureFitsTheWindow();
    void timedShowWithPause();

private:
    // Waits until the picture of aFile is on screen.
    static bool WaitShown(TfrmSlideView &aView, const QString &aFile);
    // Made in init and deleted in cleanup, which Qt Test runs around each test function and each
    // data row, so no row sees another's pictures.
    QTemporaryDir *FDir = nullptr;
};

void TestSlideView::init()
{
    FDir = new QTemporaryDir;
}

void TestSlideView::cleanup()
{
    // Deleting the object also removes the folder from disk. The views are locals of the test
    // functions and are gone by then.
    delete FDir;
    FDir = nullptr;
}

// Polls for up to ten seconds. qWait runs the event loop, without which a picture decoded on a
// worker could not be delivered to the view. Returns at once if the file is already shown.
bool TestSlideView::WaitShown(TfrmSlideView &aView, const QString &aFile)
{
    QElapsedTimer clock;
    clock.start();
    while (aView.ShownFile() != aFile && clock.elapsed() < 10000)
        QTest::qWait(10);
    return aView.ShownFile() == aFile;
}

// Each row is a series of clicks starting from picture 0, with the index and counter it must end
// on; the counter is the index plus one.
void TestSlideView::stepping_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("counter");
    QTest::newRow("opens on the first") << QStringList() << 0 << "1 de 3";
    QTest::newRow("next") << QStringList{"jvImgNext"} << 1 << "2 de 3";
    QTest::newRow("last") << QStringList{"jvImgLast"} << 2 << "3 de 3";
    // Two extra clicks tell staying from wrapping: a wrapping view would go 2, 0, 1 and end on
    // index 1.
    QTest::newRow("next past the last stays") << QStringList{"jvImgLast", "jvImgNext", "jvImgNext"} << 2 << "3 de 3";
    QTest::newRow("prior before the first stays") << QStringList{"jvImgPrior", "jvImgPrior"} << 0 << "1 de 3";
    QTest::newRow("first after last") << QStringList{"jvImgLast", "jvImgFirst"} << 0 << "1 de 3";
    QTest::newRow("prior after last") << QStringList{"jvImgLast", "jvImgPrior"} << 1 << "2 de 3";
}

void TestSlideView::stepping()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, index);
    QFETCH(QString, counter);
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        Picture(FDir->filePath(QStringLiteral("p%1.png").arg(i)), colours[i]);
    // PNG content under a .txt name: the count of 3 below shows that content alone does not admit
    // a file. Its name sorts before p0.png, so letting it in would also shift the indexes.
    QFile::copy(FDir->filePath(QStringLiteral("p0.png")), FDir->filePath(QStringLiteral("notas.txt")));
    TfrmSlideView view;
    view.SetiCaption(FDir->path());
    view.SetiFolder(FDir->path());
    QCOMPARE(view.windowTitle(), QStringLiteral("Slide View - ") + FDir->path());
    QCOMPARE(view.Pictures().size(), 3);
    for (const QString &button : buttons)
        Click(view, qPrintable(button));
    // Index, counter and path are checked without waiting, since they must follow the click
    // itself; only the picture is waited for.
    QCOMPARE(view.ImgIndex(), index);
    QCOMPARE(Counter(view), counter);
    const QString file = FDir->filePath(QStringLiteral("p%1.png").arg(index));
    QCOMPARE(PathField(view), file);
    QVERIFY(WaitShown(view, file));
    QCOMPARE(ShownColour(view), colours[index]);
}

void TestSlideView::onePicture()
{
    const QString file = FDir->filePath(QStringLiteral("so.jpg"));
    Picture(file, Qt::yellow);
    TfrmSlideView view;
    view.SetiFolder(FDir->path());
    QVERIFY(WaitShown(view, file));
    for (const char *button : {"jvImgNext", "jvImgPrior", "jvImgFirst", "jvImgLast"}) {
        Click(view, button);
        QCOMPARE(view.ImgIndex(), 0);
        QCOMPARE(Counter(view), QStringLiteral("1 de 1"));
        QCOMPARE(PathField(view), file);
    }
}

void TestSlideView::emptyFolder()
{
    TfrmSlideView view;
    view.SetiFolder(FDir->path());
    // Attached after the folder is set, so it records only what the clicks and ticks below cause.
    QSignalSpy shown(&view, &TfrmSlideView::PictureShown);
    for (const char *button : {"jvImgNext", "jvImgPrior", "jvImgFirst", "jvImgLast", "jvImgPlay"}) {
        Click(view, button);
        QCOMPARE(Counter(view), QStringLiteral("01 de N"));
        QVERIFY(PathField(view).isEmpty());
    }
    // Play was the last button clicked; six ticks exceed the default five seconds per picture, so
    // a running show would have tried to step.
    for (int i = 0; i < 6; ++i)
        view.tmrPlayerTimer();
    // Gives a late result from a worker the chance to arrive before the checks that nothing was
    // shown.
    QTest::qWait(50);
    QVERIFY(shown.isEmpty());
    QVERIFY(view.ShownImage().isNull());
}

void TestSlideView::undecodablePicture()
{
    const QString good = FDir->filePath(QStringLiteral("a.png"));
    const QString broken = FDir->filePath(QStringLiteral("b.jpg"));
    Picture(good, Qt::magenta);
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // These bytes lack the marker a JPEG starts with, so decoding fails although the name is
    // accepted.
    f.write(QByteArray(2048, '\x5a'));
    f.close();
    TfrmSlideView view;
    view.SetiFolder(FDir->path());
    QVERIFY(WaitShown(view, good));
    QSignalSpy failed(&view, &TfrmSlideView::PictureFailed);
    Click(view, "jvImgNext");
    // wait counts only signals emitted after it is called, so the failure has to be reported from
    // the event loop, not from within the click.
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(), broken);
    // Path and counter move on to the broken file, while the picture on screen remains the last
    // good one.
    QCOMPARE(PathField(view), broken);
    QCOMPARE(Counter(view), QStringLiteral("2 de 2"));
    QCOMPARE(view.ShownFile(), good);
    QCOMPARE(ShownColour(view), QColor(Qt::magenta));
}

void TestSlideView::largePictureFitsTheWindow()
{
    // A picture far larger than the window: decoded on a worker at the window's size; the window
    // answers (a timer of the window's thread runs) while it decodes.
    const QString big = FDir->filePath(QStringLiteral("grande.jpg"));
    Picture(big, Qt::darkGreen, QSize(6000, 4000));
    TfrmSlideView view;
    view.resize(800, 600);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(5);
    view.SetiFolder(FDir->path());
    QVERIFY(WaitShown(view, big));
    const QImage shown = view.ShownImage();
    QVERIFY(shown.width() <= 800 && shown.height() <= 600);
    // At least one side must nearly fill the window. A 3:2 picture in 800 x 600 fits as 800 x 533,
    // and 800 * 2 - 533 * 3 = 1, within the rounding allowed below.
    QVERIFY(shown.width() >= 780 || shown.height() >= 580);
    QVERIFY(qAbs(shown.width() * 2 - shown.height() * 3) <= 3); // proportions kept
    // Had SetiFolder decoded the picture itself, WaitShown would have returned without running the
    // event loop and ticks would still be 0.
    QVERIFY(ticks > 0);
    const QColor colour = ShownColour(view); // JPEG: nearly the colour saved
    QVERIFY(qAbs(colour.red() - 0) < 8 && qAbs(colour.green() - 128) < 8 && qAbs(colour.blue() - 0) < 8);
    // A larger window asks for the picture again at its new size.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.resize(1400, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(view.ShownImage().width() > shown.width(), 10000);
}

void TestSlideView::timedShowWithPause()
{
    for (int i = 0; i < 3; ++i)
        Picture(FDir->filePath(QStringLiteral("p%1.png").arg(i)), Qt::gray);
    TfrmSlideView view;
    view.SetiFolder(FDir->path());
    auto *timer = view.findChild<QTimer *>(QStringLiteral("tmrPlayer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
    QCOMPARE(view.SlidePlayStatus(), sldNone);
    QCOMPARE(view.findChild<QSpinBox *>(QStringLiteral("jvSpinEdtPlay"))->value(), 5);
    // Ticks before the show starts do nothing.
    view.tmrPlayerTimer();
    QCOMPARE(view.Time(), 0);

    Click(view, "jvImgPlay");
    QVERIFY(timer->isActive());
    QCOMPARE(view.SlidePlayStatus(), sldPlaying);
    // Ticks are called by hand, one per second of show. Nothing here runs the event loop, so the
    // real timer adds none and the counts are exact.
    for (int i = 0; i < 4; ++i)
        view.tmrPlayerTimer();
    QCOMPARE(view.ImgIndex(), 0);
    view.tmrPlayerTimer(); // the fifth second
    QCOMPARE(view.ImgIndex(), 1);
    QCOMPARE(view.Time(), 0);

    // Three seconds, a long pause, then two more: the count goes on from three.
    for (int i = 0; i < 3; ++i)
        view.tmrPlayerTimer();
    Click(view, "jvImgPause");
    QCOMPARE(view.SlidePlayStatus(), sldPaused);
    // The timer keeps running during a pause; it is the tick that must leave the count alone.
    QVERIFY(timer->isActive());
    for (int i = 0; i < 20; ++i)
        view.tmrPlayerTimer();
    QCOMPARE(view.ImgIndex(), 1);
    QCOMPARE(view.Time(), 3);
    Click(view, "jvImgPlay");
    // 3 + 1 = 4 seconds keeps picture 1; the next tick makes five and steps to picture 2.
    view.tmrPlayerTimer();
    QCOMPARE(view.ImgIndex(), 1);
    view.tmrPlayerTimer();
    QCOMPARE(view.ImgIndex(), 2);
    // At the last picture the show stays on it.
    for (int i = 0; i < 10; ++i)
        view.tmrPlayerTimer();
    QCOMPARE(view.ImgIndex(), 2);
    QCOMPARE(Counter(view), QStringLiteral("3 de 3"));
}

QTEST_MAIN(TestSlideView)
#include "TestSlideView.moc"
