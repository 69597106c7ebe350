#pragma once

#include <QString>

// One running instance per user session: an exclusive lock (flock) on the file aName in the
// runtime folder ($XDG_RUNTIME_DIR, else the temporary folder). The system releases the lock when
// the process ends in any way, so a crashed or killed run never blocks the next one.
class TSingleInstance
{
public:
    explicit TSingleInstance(const QString &aName);
    ~TSingleInstance(); // releases the lock

    // True when this process holds the lock (taken without waiting); false when another process
    // holds it or the lock file cannot be opened (Error() tells why).
    bool TryLock();
    bool Locked() const { return FFd >= 0 && FLocked; }
    QString LockFileName() const { return FFileName; }
    QString Error() const { return FError; }
    // True when the lock could not be taken because another process holds it.
    bool HeldElsewhere() const { return FHeldElsewhere; }

private:
    QString FFileName;
    QString FError;
    int FFd = -1;
    bool FLocked = false;
    bool FHeldElsewhere = false;
};
