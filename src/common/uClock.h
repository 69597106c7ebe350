#pragma once

#include <QDateTime>

// The clock the program reads. Tests install a fixed clock.
class TClock
{
public:
    virtual ~TClock() = default;
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }

    static const TClock &Instance();
    static void SetInstance(const TClock *aClock); // not owned; nullptr restores the system clock
};
