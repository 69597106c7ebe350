#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// Activates the last page of aPageControl whose caption equals aCaption, letter case ignored
// (a "&" that marks the shortcut letter is not part of the caption). No match changes nothing;
// any failure (no page control, for one) is ignored.
void SelectPageByCaption(QTabWidget *aPageControl, const QString &aCaption);

// Places the top-level aWindow centred on aOwner's window, kept inside the screen's available
// area; without an owner, centred on that screen. For windows a user has not placed yet.
void CentreOnOwner(QWidget *aWindow, QWidget *aOwner);
