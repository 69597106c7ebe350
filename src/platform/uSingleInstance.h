#pragma once

#include <QString>

// One running instance per user session: an exclusive lock (flock) on the file aName in a folder
// only this user reaches (PrivateRuntimeFolder), opened without following a symbolic link. The
// system releases the lock when the process ends in any way, so a crashed or killed run never
// blocks the next one.
class TSingleInstance
{
public:
    explicit TSingleInstance(const QString &aName);
    // $XDG_RUNTIME_DIR when it is a folder of this user closed to others; else the folder
    // "quorvel" of the user's cache folder, made 0700 and checked to be a real folder (not a link)
    // of this user closed to others. Empty (aError tells why) when neither can be had: the program
    // then runs without the guard rather than in a shared folder.
    static QString PrivateRuntimeFolder(QString *aError = nullptr);
    ~TSingleInstance(); // releases the lock

    // True when this process holds the lock (taken without waiting); false when another process
    // holds it or the lock file cannot be opened, or is not a plain file of this user (Error()
    // tells why).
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
