#pragma once

class QWidget;

// Whether aWidget takes typed text (an editable line, text box, spin box or combo box): single
// keys of the players and the workspace are commands only outside such widgets.
bool TakesText(const QWidget *aWidget);
