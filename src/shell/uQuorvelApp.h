#pragma once

#include <QApplication>
#include <QStringList>

// The application object: every failure that escapes an event handler is logged through
// MyException().AppException and the program goes on.
class TQuorvelApplication : public QApplication
{
    Q_OBJECT
public:
    TQuorvelApplication(int &argc, char **argv);
    bool notify(QObject *aReceiver, QEvent *aEvent) override;
};

// The program: single instance, application object, main window, message loop. Returns the exit
// code. AppFolder comes from "--app-folder DIR" or the environment variable QUORVEL_APP_FOLDER when
// given, else from the executable's folder. aFiles (absolute paths of mark or media files) are
// opened through the shell registry's OpenFile once the window is up; when another instance runs
// they are handed to it instead and this start ends.
int RunQuorvel(int argc, char **argv, const QStringList &aFiles = {});
