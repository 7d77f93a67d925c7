// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/local_listener.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kRequest = QByteArrayLiteral("front\n");
const QByteArray kAnswer = QByteArrayLiteral("in front\n");

// A client of the listener at path, on a socket of its own; the connection waits in the
// listener's queue until it is taken.
class Client
{
public:
    explicit Client(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 &&
            ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            hangUp();
    }
    ~Client() { hangUp(); }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    bool connected() const { return m_fd >= 0; }
    void send(const QByteArray &bytes)
    {
        [[maybe_unused]] const ssize_t sent =
            ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }
    void hangUp()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Reads what came; true once the listener closed the connection.
    bool closedByListener()
    {
        char buffer[256];
        for (;;) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                m_received.append(buffer, got);
                continue;
            }
            return got == 0 || (errno != EAGAIN && errno != EINTR);
        }
    }
    const QByteArray &received() const { return m_received; }

private:
    int m_fd = -1;
    QByteArray m_received;
};

// Lets the listener handle everything that already waits for it, without waiting for more.
void handleWhatWaits()
{
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

class TestLocalListener : public QObject
{
    Q_OBJECT

private slots:
    // Five clients at once, each with the whole request: four are served and answered, the
    // fifth closed at once, unanswered.
    void fourAtOnce()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("listener.socket"));
        int heard = 0;
        LocalListener listener(kRequest, kAnswer, [&] { ++heard; });
        QVERIFY(listener.listen(path));
        // All five wait in the queue, requests sent, before the listener takes any.
        Client clients[5] = {Client(path), Client(path), Client(path), Client(path), Client(path)};
        for (Client &client : clients) {
            QVERIFY(client.connected());
            client.send(kRequest);
        }
        for (Client &client : clients)
            QVERIFY(QTest::qWaitFor([&] { return client.closedByListener(); }, 5000));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(clients[i].received(), kAnswer);
        QCOMPARE(clients[4].received(), QByteArray());
        QCOMPARE(heard, 4);
    }

    // Four clients that connect and hang up free their places at once, not at their deadline:
    // a fifth that comes right after is served.
    void hangUpFreesItsPlace()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("listener.socket"));
        int heard = 0;
        LocalListener listener(kRequest, kAnswer, [&] { ++heard; });
        QVERIFY(listener.listen(path));
        {
            Client gone[4] = {Client(path), Client(path), Client(path), Client(path)};
            for (Client &client : gone)
                QVERIFY(client.connected());
        }
        handleWhatWaits();

        Client fifth(path);
        QVERIFY(fifth.connected());
        fifth.send(kRequest);
        QVERIFY(QTest::qWaitFor([&] { return fifth.closedByListener(); }, 5000));
        QCOMPARE(fifth.received(), kAnswer);
        QCOMPARE(heard, 1);
    }

    // A listener that ends removes its socket, and only its socket: whatever was put at the
    // path while it listened stays.
    void whatItLeavesAtTheEnd_data()
    {
        QTest::addColumn<QString>("putThere"); // "": nothing, the listener's own socket stays
        QTest::addColumn<QString>("left");
        QTest::newRow("its own socket") << ""
                                        << "nothing";
        QTest::newRow("a file put in its place") << "file"
                                                 << "file";
        QTest::newRow("another socket put in its place") << "socket"
                                                         << "socket";
    }
    void whatItLeavesAtTheEnd()
    {
        QFETCH(QString, putThere);
        QFETCH(QString, left);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("listener.socket"));
        QLocalServer other;
        {
            LocalListener listener(kRequest, kAnswer, [] {});
            QVERIFY(listener.listen(path));
            if (!putThere.isEmpty())
                QVERIFY(QFile::remove(path));
            if (putThere == QLatin1String("file")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write("mine\n"), 5);
            } else if (putThere == QLatin1String("socket")) {
                QVERIFY(other.listen(path));
            }
        }
        struct stat there = {};
        const bool exists = ::lstat(QFile::encodeName(path).constData(), &there) == 0;
        const QString found = !exists                   ? QStringLiteral("nothing")
                              : S_ISSOCK(there.st_mode) ? QStringLiteral("socket")
                              : S_ISREG(there.st_mode)  ? QStringLiteral("file")
                                                        : QStringLiteral("other");
        QCOMPARE(found, left);
        if (left == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArrayLiteral("mine\n"));
        }
    }
};

VANTOR_TEST(TestLocalListener)
#include "test_local_listener.moc"
