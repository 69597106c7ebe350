#pragma once

#include <QStringList>
#include <QTranslator>

class QWidget;

// Walks the visible widget tree under aRoot and lists what a user would see as broken layout:
// two widgets of the same layout that overlap, and texts that do not fit their widget (a label or
// button whose text is cut). Each line names the widgets by object name (or class) and geometry.
// Only widgets placed by a layout are compared, so Qt's own composite widgets do not count.
QStringList LayoutProblems(QWidget *aRoot);

// The program's translation for aLanguage ("en-us"; empty: none, the Portuguese of the code)
// installed while this lives.
class TLanguageScope
{
public:
    explicit TLanguageScope(const QString &aLanguage);
    ~TLanguageScope();
    TLanguageScope(const TLanguageScope &) = delete;
    TLanguageScope &operator=(const TLanguageScope &) = delete;
    bool Ok() const { return FOk; } // false when the translation could not be loaded

private:
    QTranslator FTranslator;
    bool FInstalled = false;
    bool FOk = true;
};

// The rows of a layout check: columns "language" (QString, for TLanguageScope) and "size" (QSize),
// both languages at the smallest size a user would give a window and maximised on a common screen.
void AddLayoutRows();
