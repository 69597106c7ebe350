#pragma once

#include <QString>

// A text as an editor lays it out without blocking: a line of megabytes takes the window seconds
// to lay out (and more to wrap), so every line longer than aMaxLine characters is cut into lines
// of at most aMaxLine, at the last blank of the piece when it has one. Shorter texts come back
// unchanged. Only for showing: what is saved is the original unless the user edits it.
QString WrapLongLines(const QString &aText, int aMaxLine = 2000);
