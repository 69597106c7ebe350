#pragma once

// What the X screen really shows (Xvfb in the test run), read back from the server: a native
// video window, a window that stopped painting or one that was never mapped show here as they are.

#include <QRect>

class QWidget;

// aWidget's rectangle in screen coordinates.
QRect GlobalRect(const QWidget *aWidget);
// The share (0..1) of the screen's pixels in aGlobal that are bright colours: the media fixtures'
// picture is colour bars, an empty video surface black.
double ColouredShare(const QRect &aGlobal);
// The share of the screen's pixels in aGlobal that are pure red (#ff0000).
double RedShare(const QRect &aGlobal);
