#include "uInstanceMessenger.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QtEndian>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {

// A message: the tag, the byte count of the rest (32 bits, big-endian), then per file its UTF-8
// byte count (32 bits, big-endian) and its bytes. The holder answers kAck. Every count is checked
// against what arrived before anything is allocated for it.
const QByteArray kTag = QByteArrayLiteral("QUORVEL-OPEN 1\n");
const QByteArray kAck = QByteArrayLiteral("OK\n");
constexpr quint32 kMaxPayload = 1 << 20; // more than any command line holds
constexpr int kMaxFiles = 4096;
// A second start sends at once: a connection that has not delivered its message by then is
// dropped, and no more than this many are heard at a time, so idle connections cannot use up the
// holder's descriptors.
constexpr int kIdleTimeoutMs = 3000;
constexpr int kMaxConnections = 32;

// The peer's user must be ours, on both ends: the folder of the socket is private, and this
// holds even if it were not.
bool SameUser(QLocalSocket *aSocket)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    const int fd = int(aSocket->socketDescriptor());
    // The kernel supplies the peer's user id, not the message; a failed query counts as a
    // different user.
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
}

} // namespace

TInstanceMessenger::TInstanceMessenger(const QString &aLockFileName, QObject *aParent)
    : QObject(aParent), FSocketName(aLockFileName.isEmpty() ? QString() : aLockFileName + QStringLiteral(".socket"))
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
    // Without the lock's private folder there is nowhere safe to listen (a bare name would be
    // made in the shared temporary folder).
    if (FSocketName.isEmpty() || !QDir::isAbsolutePath(FSocketName)) {
        FError = QStringLiteral("sem pasta privada para o soquete");
        return false;
    }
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
        if (!SameUser(socket) || FConnections >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++FConnections;
        connect(socket, &QObject::destroyed, this, [this] { --FConnections; });
        QTimer::singleShot(kIdleTimeoutMs, socket, [socket] { socket->abort(); });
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
    // Only peeks: while the message is incomplete its header stays buffered, and the next
    // readyRead starts again from the same place.
    const QByteArray start = aSocket->peek(header);
    if (!start.startsWith(kTag)) {
        aSocket->abort();
        return;
    }
    const quint32 size = qFromBigEndian<quint32>(start.constData() + kTag.size());
    if (size > kMaxPayload) {
        aSocket->abort();
        return;
    }
    // A single file "/a" has a payload of 4 + 2 = 6 bytes; with the 19 byte header, nothing is
    // consumed before 25 bytes are there.
    if (aSocket->bytesAvailable() < header + qint64(size))
        return;
    aSocket->read(header);
    const QByteArray payload = aSocket->read(size);
    QStringList files;
    qsizetype at = 0;
    while (at < payload.size()) {
        if (payload.size() - at < 4 || files.size() >= kMaxFiles) {
            aSocket->abort();
            return;
        }
        const quint32 length = qFromBigEndian<quint32>(payload.constData() + at);
        at += 4;
        // The count is compared with the bytes left, not added to the position first, so a huge
        // count cannot overflow the sum.
        if (length > quint32(payload.size() - at)) {
            aSocket->abort();
            return;
        }
        files << QString::fromUtf8(payload.constData() + at, qsizetype(length));
        at += qsizetype(length);
    }
    // Reached only when the whole payload was well formed, so a broken message delivers no files
    // at all. The answer goes out before the signal, so the sender need not wait for the handlers.
    // An empty payload emits an empty list.
    aSocket->write(kAck);
    aSocket->flush();
    aSocket->disconnectFromServer();
    emit FilesReceived(files);
}

bool TInstanceMessenger::Send(const QString &aLockFileName, const QStringList &aFiles, int aTimeoutMs,
                              QString *aError)
{
    const auto count = [](quint32 aValue) {
        char bytes[4];
        qToBigEndian(aValue, bytes);
        return QByteArray(bytes, 4);
    };
    QByteArray payload;
    for (const QString &file : aFiles) {
        const QByteArray utf8 = file.toUtf8();
        payload += count(quint32(utf8.size())) + utf8;
    }
    const QByteArray message = kTag + count(quint32(payload.size())) + payload;

    const QDeadlineTimer deadline(aTimeoutMs);
    if (aLockFileName.isEmpty() || !QDir::isAbsolutePath(aLockFileName)) {
        if (aError)
            *aError = QStringLiteral("sem pasta privada para o soquete");
        return false;
    }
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
    // Nothing goes to a listener of another user (the paths handed over are private).
    if (!SameUser(&socket)) {
        socket.abort();
        if (aError)
            *aError = QStringLiteral("o soquete %1 pertence a outro usuário").arg(socket.serverName());
        return false;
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
