#pragma once

#include <QApplication>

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
// given, else from the executable's folder.
int RunQuorvel(int argc, char **argv);
