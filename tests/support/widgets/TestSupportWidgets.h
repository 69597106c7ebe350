#pragma once

// The Widgets part of the test support: main functions and helpers of tests that show windows.
#include <QApplication>
#include <QtTest>

#include "TestSupport.h"

// For tests that need a real X11 window: falls back to offscreen when no display is set, so the
// test can report the missing display (QUORVEL_REQUIRE_ENVIRONMENT) instead of aborting.
#define QUORVEL_X11_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qgetenv("DISPLAY").isEmpty())                                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// A drag with the left button as a user makes it: pressed at aFrom, moved to aTo in aSteps steps,
// released there, aModifiers held throughout (QTest's own mouse moves carry no modifiers).
inline void MouseDrag(QWidget *aWidget, const QPoint &aFrom, const QPoint &aTo,
                      Qt::KeyboardModifiers aModifiers = Qt::NoModifier, int aSteps = 4)
{
    QTest::mousePress(aWidget, Qt::LeftButton, aModifiers, aFrom);
    for (int i = 1; i <= aSteps; ++i) {
        const QPoint at = aFrom + (aTo - aFrom) * i / aSteps;
        QMouseEvent move(QEvent::MouseMove, at, aWidget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, aModifiers);
        QApplication::sendEvent(aWidget, &move);
    }
    QTest::mouseRelease(aWidget, Qt::LeftButton, aModifiers, aTo);
}
