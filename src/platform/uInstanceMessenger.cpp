#include "uInstanceMessenger.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

// A message: the tag, then a QDataStream (Qt 6.0 format) of a quint32 byte count and a
// QStringList of that many bytes. The holder answers kAck.
const QByteArray kTag = QByteArrayLiteral("QUORVEL-OPEN 1\n");
const QByteArray kAck = QByteArrayLiteral("OK\n");
constexpr quint32 kMaxPayload = 1 << 20; // more than any command line holds
constexpr int kMaxFiles = 4096;

// The peer's user must be ours: the socket lives in the per-user runtime folder, but when that
// folder is missing it falls back to the shared temporary folder.
bool SameUser(QLocalSocket *aSocket)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    const int fd = int(aSocket->socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
}

} // namespace

TInstanceMessenger::TInstanceMessenger(const QString &aLockFileName, QObject *aParent)
    : QObject(aParent), FSocketName(aLockFileName + QStringLiteral(".socket"))
{
}

TInstanceMessenger::~TInstanceMessenger()
{
    if (FServer)
        FServer->close(); // removes the socket file
}

bool TInstanceMessenger::Listen()
{
    if (FServer && FServer->isListening())
        return true;
    QLocalServer::removeServer(FSocketName);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(FSocketName)) {
        FError = FServer->errorString();
        delete FServer;
        FServer = nullptr;
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TInstanceMessenger::Accept);
    return true;
}

void TInstanceMessenger::Accept()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void TInstanceMessenger::Read(QLocalSocket *aSocket)
{
    const qint64 header = kTag.size() + qint64(sizeof(quint32));
    if (aSocket->bytesAvailable() < header)
        return;
    const QByteArray start = aSocket->peek(header);
    if (!start.startsWith(kTag)) {
        aSocket->abort();
        return;
    }
    quint32 size = 0;
    {
        QDataStream in(start.mid(kTag.size()));
        in >> size;
    }
    if (size > kMaxPayload) {
        aSocket->abort();
        return;
    }
    if (aSocket->bytesAvailable() < header + qint64(size))
        return;
    aSocket->read(header);
    QDataStream in(aSocket->read(size));
    in.setVersion(QDataStream::Qt_6_0);
    QStringList files;
    in >> files;
    if (in.status() != QDataStream::Ok || files.size() > kMaxFiles) {
        aSocket->abort();
        return;
    }
    aSocket->write(kAck);
    aSocket->flush();
    aSocket->disconnectFromServer();
    emit FilesReceived(files);
}

bool TInstanceMessenger::Send(const QString &aLockFileName, const QStringList &aFiles, int aTimeoutMs,
                              QString *aError)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << aFiles;
    }
    QByteArray message = kTag;
    {
        QDataStream out(&message, QIODevice::Append);
        out << quint32(payload.size());
    }
    message += payload;

    const QDeadlineTimer deadline(aTimeoutMs);
    QLocalSocket socket;
    QString error;
    // The holder takes the lock before it listens: wait for it a little.
    while (true) {
        socket.connectToServer(aLockFileName + QStringLiteral(".socket"));
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        error = socket.errorString();
        if (deadline.hasExpired()) {
            if (aError)
                *aError = error;
            return false;
        }
        QThread::msleep(100);
    }
    socket.write(message);
    socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())));
    QByteArray answer;
    while (answer.size() < kAck.size() && !deadline.hasExpired()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        answer += socket.read(kAck.size() - answer.size());
    }
    if (answer != kAck) {
        if (aError)
            *aError = socket.errorString();
        return false;
    }
    return true;
}
