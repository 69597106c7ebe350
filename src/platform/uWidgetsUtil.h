#pragma once

#include <QString>

#include <QList>

class QTabWidget;
class QWidget;

// Activates the last page of aPageControl whose caption equals aCaption, letter case ignored
// (a "&" that marks the shortcut letter is not part of the caption). No match changes nothing;
// any failure (no page control, for one) is ignored.
void SelectPageByCaption(QTabWidget *aPageControl, const QString &aCaption);

// Places the top-level aWindow centred on aOwner's window, kept inside the screen's available
// area; without an owner, centred on that screen. For windows a user has not placed yet.
void CentreOnOwner(QWidget *aWindow, QWidget *aOwner);

// Moves the top-level aWindow off the visible windows of aOthers it covers: beside the first one
// it covers (to its right, left, below or above, the first side with room inside the screen's
// available area and clear of all of aOthers). Where no side has room it stays where it is.
void KeepClearOf(QWidget *aWindow, const QList<const QWidget *> &aOthers);
