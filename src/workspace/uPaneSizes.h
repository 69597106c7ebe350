#pragma once

// The sizes a user gives the panes of a window (its splitters), kept per user in "Panes.ini" of
// the user's folder: section = the window's object name, key = the splitter's object name, value =
// the pane sizes in pixels ("280,1000"). Nothing is read or written without a logged-in user.

class QWidget;

// Gives every named splitter of aWindow the sizes stored for it (when its panes are as many as
// stored); the others keep theirs.
void RestorePaneSizes(QWidget *aWindow);
// Stores the sizes of every named splitter of aWindow; a splitter with a pane closed to a sliver
// (the player moved to its own window) keeps what was stored before.
void SavePaneSizes(QWidget *aWindow);
