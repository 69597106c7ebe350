#pragma once

class QWidget;

// Pages of tab widgets, found from the widgets they hold, so that a panel brings itself (or a page
// of its own) to the front without knowing the window around it.
// Makes aWidget's page the current one in every tab widget that holds it.
void ShowPage(QWidget *aWidget);
// Whether aWidget's page is the current one in every tab widget that holds it (the window itself
// may be hidden).
bool PageShown(const QWidget *aWidget);
