#pragma once

// The Widgets part of the test support: main functions and helpers of tests that show windows.
#include <QApplication>
#include <QtTest>

#include "TestSupport.h"

// For tests that need a real X11 window: falls back to offscreen when no display is set, so the
// test can QSKIP instead of aborting.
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
