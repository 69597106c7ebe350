#pragma once

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "common/uTextFile.h"

// Failed saves in tests, the same for root and for an ordinary user.

// The text the system gives for aErrno, as the atomic-write helper reports it.
inline QString SystemReasonFor(int aErrno)
{
    return QString::fromLocal8Bit(std::strerror(aErrno));
}

// Makes every SaveFileAtomic of this process fail with aErrno while it lives (see
// SetSaveFaultForTesting): aAfterBytes of the temporary file fit, and only file names containing
// aFileNamePart fail when it is given.
class TSaveFaultScope
{
public:
    explicit TSaveFaultScope(int aErrno, qint64 aAfterBytes = 0, const QString &aFileNamePart = QString())
    {
        SetSaveFaultForTesting(aErrno, aAfterBytes, aFileNamePart);
    }
    ~TSaveFaultScope() { SetSaveFaultForTesting(0); }
    TSaveFaultScope(const TSaveFaultScope &) = delete;
    TSaveFaultScope &operator=(const TSaveFaultScope &) = delete;
};

// The same fault for child programs (quorvel-cli) started while it lives, through
// QUORVEL_TEST_SAVE_FAULT ("ENOSPC", "ENOSPC:8192", "EIO:0:.bak").
class TSaveFaultEnvironment
{
public:
    explicit TSaveFaultEnvironment(const QByteArray &aSetting) { qputenv("QUORVEL_TEST_SAVE_FAULT", aSetting); }
    ~TSaveFaultEnvironment() { qunsetenv("QUORVEL_TEST_SAVE_FAULT"); }
    TSaveFaultEnvironment(const TSaveFaultEnvironment &) = delete;
    TSaveFaultEnvironment &operator=(const TSaveFaultEnvironment &) = delete;
};

// Root writes into any folder: while this lives a test run by root acts as the ordinary user
// "nobody" (effective uid 65534), so folder and file permissions hold as they do for a user.
// Under an ordinary user it changes nothing. Ok() is false when the switch failed.
class TOrdinaryUser
{
public:
    TOrdinaryUser()
    {
        if (::geteuid() == 0)
            FSwitched = ::seteuid(65534) == 0;
        FOk = ::geteuid() != 0;
    }
    ~TOrdinaryUser()
    {
        if (FSwitched)
            (void)::seteuid(0);
    }
    TOrdinaryUser(const TOrdinaryUser &) = delete;
    TOrdinaryUser &operator=(const TOrdinaryUser &) = delete;
    bool Ok() const { return FOk; }

private:
    bool FSwitched = false;
    bool FOk = false;
};

// A folder that everybody may read and enter but nobody (but root) may write into while this
// lives; the usual permissions come back afterwards, so the temporary folder can be removed.
class TReadOnlyFolder
{
public:
    explicit TReadOnlyFolder(const QString &aPath) : FPath(aPath)
    {
        FOk = QFile::setPermissions(FPath, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                               | QFile::ReadOther | QFile::ExeOther);
    }
    ~TReadOnlyFolder() { QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    TReadOnlyFolder(const TReadOnlyFolder &) = delete;
    TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;
    bool Ok() const { return FOk; }

private:
    QString FPath;
    bool FOk = false;
};
