// The libvlc engine drawing into a real X11 window (Xvfb in the test run): the output is embedded
// in the surface widget, snapshots and frame steps work there, and clicks on the video reach the
// widget through libvlc's own window.
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "MediaEventLog.h"
#include "TestSupportWidgets.h"
#include "platform/uVideoSurface.h"
#include "platform/uVlcMediaEngine.h"

class TestVlcEngineX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsIntoTheWindow();
    void clicksReachTheSurface();
    void surfaceClickFromQt();

private:
    bool Click(QWidget *aWidget, int aRepeat);
    QTemporaryDir FTemp;
};

void TestVlcEngineX11::initTestCase()
{
    QUORVEL_REQUIRE_ENVIRONMENT(TVideoSurface::HasNativeOutput(), "no X11 display (scripts/test.sh starts Xvfb)");
    QVERIFY(FTemp.isValid());
    QVERIFY(TVlcMediaEngine::Instance());
    QVERIFY(TVlcMediaEngine::HasVideoOutput());
}

// Real pointer clicks through the X server (xdotool) at the widget's centre.
bool TestVlcEngineX11::Click(QWidget *aWidget, int aRepeat)
{
    const QPoint centre = aWidget->mapToGlobal(aWidget->rect().center());
    QStringList args = {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                        QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(aRepeat),
                        QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")};
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

void TestVlcEngineX11::playsIntoTheWindow()
{
    QWidget window;
    window.resize(320, 240);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surface = new TVideoSurface(&window);
    layout->addWidget(surface);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(surface->NativeWindowId() != 0);

    TVlcMediaEngine engine(surface);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(log.Values(QStringLiteral("Time")).size() >= 2, 5000);
    QCOMPARE(log.Kinds().first(), QStringLiteral("Length"));

    engine.Pause();
    const qint32 start = engine.GetTime();
    const QString first = FTemp.filePath(QStringLiteral("x11-0.png"));
    QTRY_VERIFY_WITH_TIMEOUT(engine.TakeSnapshot(first), 3000);
    QImage before(first);
    QCOMPARE(before.size(), QSize(160, 120));
    engine.NextFrame();
    QCOMPARE(engine.GetTime(), start + qRound(1000 / 15.0));
    const QString second = FTemp.filePath(QStringLiteral("x11-1.png"));
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT(engine.TakeSnapshot(second) && (after = QImage(second)) != before, 3000);

    // The picture is on screen, inside the surface: a grab of the surface's area is not black.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage shot = window.screen()->grabWindow(0, window.x(), window.y(), 320, 240).toImage();
            int lit = 0;
            for (int y = 0; y < shot.height(); y += 8)
                for (int x = 0; x < shot.width(); x += 8)
                    lit += qGray(shot.pixel(x, y)) > 40;
            return lit > 50;
        }(),
        5000);

    engine.Resume();
    QVERIFY(engine.IsPlaying());
    engine.Stop();
    QTRY_VERIFY(log.Has(QStringLiteral("Stopped")));
    QVERIFY(log.OnUiThread);
}

void TestVlcEngineX11::clicksReachTheSurface()
{
    QUORVEL_REQUIRE_ENVIRONMENT(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                                "xdotool is not installed (package xdotool)");
    QWidget window;
    window.resize(320, 240);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surface = new TVideoSurface(&window);
    layout->addWidget(surface);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TVlcMediaEngine engine(surface);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(log.Values(QStringLiteral("Time")).size() >= 2, 5000);

    log.Clear();
    QVERIFY(Click(surface, 1));
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Clicked")), 3000);
    QCOMPARE(log.Kinds().count(QStringLiteral("Clicked")), 1);
    QVERIFY(!log.Has(QStringLiteral("DoubleClicked")));

    QTest::qWait(QApplication::doubleClickInterval() + 200); // the next click must not pair with it
    log.Clear();
    QVERIFY(Click(surface, 2));
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("DoubleClicked")), 3000);
    // The first click of a double-click is a click; the release ending it is not another one.
    QCOMPARE(log.Kinds().count(QStringLiteral("Clicked")), 1);
    QCOMPARE(log.Kinds().count(QStringLiteral("DoubleClicked")), 1);
    QVERIFY(engine.IsPlaying()); // the engine itself does nothing with clicks
    engine.Stop();
}

// Qt-level mouse events (as other widget tests send them) give the same signals.
void TestVlcEngineX11::surfaceClickFromQt()
{
    TVideoSurface surface;
    surface.resize(100, 80);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    TVlcMediaEngine engine(&surface);
    TMediaEventLog log(&engine);
    QTest::mouseClick(&surface, Qt::LeftButton);
    QTest::mouseClick(&surface, Qt::RightButton);
    QCOMPARE(log.Kinds(), QStringList{QStringLiteral("Clicked")});
    QTest::mouseDClick(&surface, Qt::LeftButton);
    QCOMPARE(log.Kinds().count(QStringLiteral("DoubleClicked")), 1);
}

QUORVEL_X11_TEST_MAIN(TestVlcEngineX11)
#include "TestVlcEngineX11.moc"
