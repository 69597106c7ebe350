// The hand-over of files from a second start to the running instance over the local socket
// beside the single-instance lock.
#include <atomic>
#include <thread>

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/uInstanceMessenger.h"

// Exercises TInstanceMessenger in one process, with the holder on the test's thread and Send() on
// a second thread through SendAside(). The holder answers only while this thread handles events,
// so each wait has to keep the event loop running. The cases cover delivery, the life of the
// socket file, a missing holder and malformed messages written through a raw QLocalSocket.
class TestInstanceMessenger : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString Lock() const { return FDir.path() + QStringLiteral("/QuorvelIniciado"); }

    // Sends from another thread, as a second process would, while this thread runs the holder.
    static bool SendAside(const QString &aLock, const QStringList &aFiles, int aTimeout = 5000)
    {
        // Only done is read while the sender runs, so it is atomic. sent can be a plain bool
        // because it is read after join(), which also keeps the captured locals alive long enough.
        std::atomic<bool> done{false};
        bool sent = false;
        std::thread sender([&] {
            sent = TInstanceMessenger::Send(aLock, aFiles, aTimeout);
            done = true;
        });
        QElapsedTimer timer;
        timer.start();
        // Joining at once would block the holder's events and leave Send() without its partner.
        // The loop allows 5 seconds beyond the sender's own limit, 10 in all by default.
        while (!done && timer.elapsed() < aTimeout + 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        sender.join();
        return sent;
    }

private slots:
    void filesArriveInOrder()
    {
        TInstanceMessenger holder(Lock());
        QVERIFY2(holder.Listen(), qPrintable(holder.Error()));
        QSignalSpy received(&holder, &TInstanceMessenger::FilesReceived);
        // The accented letter and the line break inside a name show that names travel unchanged
        // and are not split at newlines.
        const QStringList files{QStringLiteral("/m/Aula 1 @ ana.mmrk"), QStringLiteral("/m/vídeo\nnovo.mp4"),
                                QStringLiteral("/m/b.mp3")};
        QVERIFY(SendAside(Lock(), files));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), files);
    }

    // A socket file left by a run that crashed does not stop the next holder.
    void staleSocketIsReplaced()
    {
        QFile stale(Lock() + QStringLiteral(".socket"));
        // An ordinary file takes the socket's path here, so Listen() has to clear it away before
        // it can bind.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        TInstanceMessenger holder(Lock());
        QVERIFY2(holder.Listen(), qPrintable(holder.Error()));
        QSignalSpy received(&holder, &TInstanceMessenger::FilesReceived);
        QVERIFY(SendAside(Lock(), {QStringLiteral("/x.mmrk")}));
        QTRY_COMPARE(received.size(), 1);
    }

    void socketGoesWithTheHolder()
    {
        {
            TInstanceMessenger holder(Lock());
            QVERIFY(holder.Listen());
            QVERIFY(QFile::exists(holder.SocketName()));
        }
        QVERIFY(!QFile::exists(Lock() + QStringLiteral(".socket")));
    }

    void noHolderGivesUp()
    {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!TInstanceMessenger::Send(FDir.path() + QStringLiteral("/nobody"), {QStringLiteral("/x.mmrk")}, 400));
        // Far above the 400 ms limit, to leave room for a slow machine.
        QVERIFY(timer.elapsed() < 3000);
    }

    // Junk and oversized messages are dropped unanswered; the holder still serves the next start.
    void badMessagesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("not the tag") << QByteArray("GET / HTTP/1.0\r\n\r\n0123456789");
        // Counts are 32-bit big-endian.
        const QByteArray tag("QUORVEL-OPEN 1\n");
        // The count announces 4294967280 bytes, and none follow.
        QTest::newRow("oversized") << tag + QByteArray::fromHex("fffffff0");
        // The first count, 8, is right: a 4-byte name length and 4 bytes of text follow. The name
        // length claims 2147483647 bytes where only those 4 are left.
        QTest::newRow("name longer than the message") << tag + QByteArray::fromHex("00000008" "7fffffff" "41424344");
        // Two bytes are announced and two follow, too few for the 4-byte count expected there.
        QTest::newRow("count cut short") << tag + QByteArray::fromHex("00000002" "0000");
    }

    void badMessagesAreDropped()
    {
        QFETCH(QByteArray, message);
        TInstanceMessenger holder(Lock());
        QVERIFY(holder.Listen());
        QSignalSpy received(&holder, &TInstanceMessenger::FilesReceived);
        QLocalSocket intruder;
        intruder.connectToServer(holder.SocketName());
        QVERIFY(intruder.waitForConnected(5000));
        intruder.write(message);
        QVERIFY(intruder.waitForBytesWritten(5000));
        // The holder has to close the connection; this wait runs the events of both ends.
        QTRY_COMPARE(intruder.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(intruder.readAll(), QByteArray());
        QCOMPARE(received.size(), 0);

        QVERIFY(SendAside(Lock(), {QStringLiteral("/ok.mmrk")}));
        // Exactly one signal in total, so the bad message did not produce a late one.
        QTRY_COMPARE(received.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInstanceMessenger)
#include "TestInstanceMessenger.moc"
