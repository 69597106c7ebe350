#pragma once

#include <QString>

// An advisory lock (flock) that writers of one file take across load, change and save, so that
// two programs changing the same file one after the other never lose either change. The lock is
// on the file itself: after an atomic save replaced the file, a waiting writer notices the new
// file and locks that one instead. A missing file is created empty to be locked and removed
// again on release when it is still empty (nobody saved it).
//
//   TFileLock lock;
//   if (!lock.Acquire(file)) return fail(lock.Error());
//   ...load, change, save...
//   // released when lock goes out of scope (or by the system when the process ends)
//
// Readers take no lock: saves are atomic, so a reader sees the old or the new file whole.
class TFileLock
{
public:
    TFileLock() = default;
    ~TFileLock();
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    // The default wait for another writer: 10 s, or the seconds in QUORVEL_LOCK_WAIT.
    static int DefaultWaitMs();

    // Locks aFileName, waiting up to aWaitMs (-1: DefaultWaitMs) for another writer to finish.
    // False (Error set) when the wait ran out or the file cannot be opened to be locked.
    bool Acquire(const QString &aFileName, int aWaitMs = -1);
    void Release();
    bool IsLocked() const { return FFd >= 0; }
    // True when a live process holds the lock on aFileName (a missing file is held by nobody).
    static bool IsHeldElsewhere(const QString &aFileName);
    // True when the file did not exist and was created (empty) to be locked.
    bool Created() const { return FCreated; }
    QString Error() const { return FError; }

private:
    int FFd = -1;
    bool FCreated = false;
    QString FFileName;
    QString FError;
};
