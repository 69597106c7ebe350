#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Hands the files of a second start to the running instance. The instance that holds the
// single-instance lock listens on a local socket beside the lock file (aLockFileName + ".socket");
// a second start connects, checks that the listener is a process of its own user, sends its files
// and waits for the acknowledgement. Only processes of the same user are heard; everything else is
// dropped unread, and a connection that stays idle is closed.
class TInstanceMessenger : public QObject
{
    Q_OBJECT
public:
    explicit TInstanceMessenger(const QString &aLockFileName, QObject *aParent = nullptr);
    ~TInstanceMessenger() override;

    // Holder side. Call only while holding the lock: a socket left by a crashed run is removed
    // first, since no live instance can be listening on it. False (Error() tells why) when the
    // socket cannot be made; the program then simply runs without receiving files.
    bool Listen();
    QString SocketName() const { return FSocketName; }
    QString Error() const { return FError; }

    // Second start: sends aFiles (absolute paths) to the holder, retrying while the holder is still
    // starting and not yet listening, for at most aTimeoutMs. True when the holder acknowledged.
    static bool Send(const QString &aLockFileName, const QStringList &aFiles, int aTimeoutMs = 5000,
                     QString *aError = nullptr);

signals:
    // Files another start handed over, in its order.
    void FilesReceived(const QStringList &aFiles);

private:
    void Accept();
    void Read(QLocalSocket *aSocket);

    QString FSocketName;
    QString FError;
    QLocalServer *FServer = nullptr;
    int FConnections = 0; // connections being heard
};
