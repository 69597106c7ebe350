#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box, question and file or folder picker of the program goes through this
// service, so tests can answer and record them. The user-interface layer installs the real one.
class TDialogService
{
public:
    enum TIcon { diInformation, diWarning, diError, diNone };
    virtual ~TDialogService() = default;

    virtual void Message(QWidget *aParent, const QString &aCaption, const QString &aText, TIcon aIcon = diNone) = 0;
    // A warning question with the buttons Yes and No; true for Yes.
    virtual bool Ask(QWidget *aParent, const QString &aCaption, const QString &aText) = 0;
    // Empty text when the user cancels.
    virtual QString OpenFileName(QWidget *aParent, const QString &aCaption, const QString &aFolder, const QString &aFilter) = 0;
    virtual QString ExistingFolder(QWidget *aParent, const QString &aCaption, const QString &aFolder) = 0;
    // The name of a file to write, starting at aFile (a folder or a proposed name); empty text when
    // the user cancels. A service without a picker cancels.
    virtual QString SaveFileName(QWidget *aParent, const QString &aCaption, const QString &aFile, const QString &aFilter);
    // A warning with one button per entry of aButtons, in that order; the index of the button
    // pressed, -1 when the box was closed without one. A service that cannot ask answers -1.
    virtual int Choose(QWidget *aParent, const QString &aCaption, const QString &aText, const QStringList &aButtons);
    // False for a service that shows no windows (standard error, the command line): windows of
    // their own (the media error dialog) then hand their text to Message instead of opening.
    virtual bool ShowsWindows() const { return true; }

    static TDialogService &Instance();
    static void SetInstance(TDialogService *aService); // not owned
};

// Shorthand used by windows: the plain message box of the program (caption defaults to AppTitle).
void ShowMessage(const QString &aText, const QString &aCaption = QString());
