#pragma once

#include <QStringList>

class QWidget;

// Walks the visible widget tree under aRoot and lists what a user would see as broken layout:
// two widgets of the same layout that overlap, and texts that do not fit their widget (a label or
// button whose text is cut). Each line names the widgets by object name (or class) and geometry.
// Only widgets placed by a layout are compared, so Qt's own composite widgets do not count.
QStringList LayoutProblems(QWidget *aRoot);
