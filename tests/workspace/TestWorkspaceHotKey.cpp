// Ctrl+Alt+F12 pressed for real on the X server (XTest through xdotool) reaches the workspace's
// desktop-wide key and saves the project only while "Salvar" is enabled. The X server must not
// take the key for console switching (scripts/test.sh starts Xvfb with such a keyboard).
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include "TestSupport.h"
#include "TestSupportWidgets.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "playback/uWorkspacePlayerBasic.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"

namespace {
// Counts the X key presses made while Ctrl and Alt are held; installed after the window's key,
// so it sees each press before the window's filter takes it.
class TCtrlAltPresses : public QAbstractNativeEventFilter
{
public:
    // The test waits for exactly 1: every Ctrl+Alt press that reaches the program is counted, not
    // only F12.
    int Count = 0;
    bool nativeEventFilter(const QByteArray &aEventType, void *aMessage, qintptr *) override
    {
        // The message may be read as an xcb event only when the event type says so; anything else
        // passes on untouched.
        if (aEventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(aMessage);
        // The top bit of response_type marks an event sent by another client, so it is masked off
        // before the comparison.
        if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
            return false;
        const auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
        // Both bits must be set: with Ctrl = 4 and Alt = 8 the mask is 12, so Ctrl alone gives 4
        // and is not counted, while Ctrl+Alt with Num Lock (28) still gives 12. X reports the
        // modifiers held before the press, so pressing Ctrl and then Alt does not count; F12 does.
        const unsigned both = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        if ((key->state & both) == both)
            ++Count;
        // False lets the press go on to the window's filter; true would swallow the key under
        // test.
        return false;
    }
};

// A file that cannot be opened reads as empty, so "not saved" holds whether the mark file is
// absent or merely lacks the mark.
QByteArray ReadAll(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class TestWorkspaceHotKey : public QObject
{
    Q_OBJECT
private slots:
    void savesOnlyWhileSaveEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Salvar desabilitado") << false;
        QTest::newRow("Salvar habilitado") << true;
    }

    void savesOnlyWhileSaveEnabled()
    {
        QFETCH(bool, enabled);
        // The filter and xdotool need a real X connection; on another platform plugin the test
        // stops here.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Declared before the window, so the folders and the scripted dialogs outlive it.
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QTemporaryDir media;
        LoggedUser() = QStringLiteral("ana");
        UserFolder() = app.Path() + QStringLiteral("ana");
        TWorkspacePlayer::SetFactory([](QWidget *aParent) -> TWorkspacePlayer * {
            return new TWorkspacePlayerBasic(new TFakeMediaEngine, nullptr, aParent);
        });
        const QString video = media.filePath(QStringLiteral("Filme.avi"));
        {
            // The inner block closes the file before the window is given it.
            QFile f(video);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("media");
        }
        const QString mark = MarkFileNameFor(video, QStringLiteral("ana"));

        TfrmProjetos window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.HotKeyRegistered(), "the X server refused Ctrl+Alt+F12");
        TCtrlAltPresses presses;
        QCoreApplication::instance()->installNativeEventFilter(&presses);

        window.SetProjectFileFields(media.path(), QFileInfo(mark).fileName(), QStringLiteral("avi"));
        window.SetChosenFile(video);
        window.ProjectButtons(QStringLiteral("Create"));
        window.findChild<QPushButton *>(QStringLiteral("btnadvglassProjectCreate"))->click();
        QVERIFY(window.iMarkProject());
        window.iMarkProject()->InsertMark(QStringLiteral("por tecla"));
        auto *save = window.findChild<QPushButton *>(QStringLiteral("btnadvglassProjectSave"));
        QVERIFY(save->isEnabled());
        // The project still holds an unsaved mark; only the button's state differs between the two
        // rows.
        if (!enabled)
            save->setEnabled(false);

        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+F12")}),
                 0);
        // Without this wait the disabled row would pass even if the key never arrived.
        QTRY_VERIFY2(presses.Count == 1, "Ctrl+Alt+F12 did not reach the program (is the X server switching consoles?)");
        QCoreApplication::processEvents();
        QCOMPARE(ReadAll(mark).contains("por tecla"), enabled);
        QVERIFY(window.iMarkProject()); // saved or not, the project stays open
        QCoreApplication::instance()->removeNativeEventFilter(&presses);
        window.ProjectCloseNoSave();
        TWorkspacePlayer::SetFactory({});
    }
};

QUORVEL_X11_TEST_MAIN(TestWorkspaceHotKey)
#include "TestWorkspaceHotKey.moc"
