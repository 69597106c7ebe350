#pragma once

#include <QString>
#include <QStringList>

// Program-wide state of a running session, free of windows so the account and crash logic can
// use it without the main window.
QString &DocumentsFolder();   // chosen documents folder + "Brivo/" + AppTitle + "/"
QString &UserFolder();        // DocumentsFolder + user name (set at login)
bool &IsLogged();
QString &StartLogEntry();     // "Inicialização de aplicativo"
QStringList &CrashLogLines(); // the leading log lines read for the crash dialog
