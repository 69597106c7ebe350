#pragma once

#include <QString>

class QTabWidget;

// Activates the last page of aPageControl whose caption equals aCaption, letter case ignored
// (a "&" that marks the shortcut letter is not part of the caption). No match changes nothing;
// any failure (no page control, for one) is ignored.
void SelectPageByCaption(QTabWidget *aPageControl, const QString &aCaption);
