// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "local_listener.h"

#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// What one turn of the event loop accepts at most, so that a flood never holds the window.
constexpr int kAcceptsATurn = 64;
// How soon a listener short of descriptors, or one made again, tries again.
constexpr int kRetryWait = 100;

bool shortOfResources(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

struct LocalListener::Connection
{
    int fd = -1;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> deadline;
};

LocalListener::LocalListener(QByteArray request, QByteArray answer, std::function<void()> heard)
    : m_request(std::move(request)), m_answer(std::move(answer)), m_heard(std::move(heard))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryWait);
    QObject::connect(&m_retry, &QTimer::timeout, [this] {
        if (m_fd < 0) {
            listenAgain();
            return;
        }
        m_notifier->setEnabled(true);
        acceptWaiting();
    });
}

// No signal of its own runs now: everything goes at once, each notifier before its descriptor.
LocalListener::~LocalListener()
{
    for (const auto &connection : m_connections) {
        connection->notifier.reset();
        ::close(connection->fd);
    }
    m_connections.clear();
    const QByteArray name = QFile::encodeName(m_path);
    struct stat there = {};
    const bool ours = m_fd >= 0 && ::lstat(name.constData(), &there) == 0 &&
                      S_ISSOCK(there.st_mode) && there.st_dev == m_device &&
                      there.st_ino == m_inode;
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    if (ours)
        ::unlink(name.constData());
}

bool LocalListener::peerIsThisUser(int descriptor)
{
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

bool LocalListener::listen(const QString &path)
{
    closeSocket();
    m_path = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat there = {};
    if (::lstat(name.constData(), &there) == 0 &&
        (!S_ISSOCK(there.st_mode) || ::unlink(name.constData()) != 0))
        return false;
    return bindAt(path) == 0;
}

int LocalListener::bindAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return ENAMETOOLONG;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    // The mode the name is made with: no moment where another user may connect, and no
    // other name to make it under first.
    if (::fchmod(fd, 0700) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    struct stat made = {};
    if (::lstat(name.constData(), &made) != 0 || ::listen(fd, 64) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.constData());
        return error;
    }
    m_fd = fd;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { acceptWaiting(); });
    return 0;
}

void LocalListener::closeSocket()
{
    m_retry.stop();
    if (m_notifier) {
        m_notifier->setEnabled(false);
        // It may be the one whose signal runs now.
        m_notifier.release()->deleteLater();
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void LocalListener::acceptWaiting()
{
    for (int turn = 0; turn < kAcceptsATurn && m_fd >= 0; ++turn) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            switch (errno) {
            case EINTR:
            case ECONNABORTED:
            case EPROTO:
                continue;
            case EAGAIN:
                return;
            default:
                if (!shortOfResources(errno)) {
                    listenAgain();
                    return;
                }
                // Short of descriptors for now: the connections wait in the kernel's queue,
                // and the listener goes on shortly.
                m_notifier->setEnabled(false);
                m_retry.start();
                return;
            }
        }
        if (int(m_connections.size()) >= kMostAtOnce || !peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        Connection *served = connection.get();
        served->fd = fd;
        served->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(served->notifier.get(), &QSocketNotifier::activated,
                         [this, served] { readFrom(served); });
        served->deadline = std::make_unique<QTimer>();
        served->deadline->setSingleShot(true);
        QObject::connect(served->deadline.get(), &QTimer::timeout,
                         [this, served] { drop(served); });
        served->deadline->start(kRequestWait);
        m_connections.push_back(std::move(connection));
    }
}

// The socket failed: a new one under the same name, in place of this one's own file only.
void LocalListener::listenAgain()
{
    const QByteArray name = QFile::encodeName(m_path);
    const bool hadOne = m_fd >= 0;
    closeSocket();
    struct stat there = {};
    if (::lstat(name.constData(), &there) == 0) {
        const bool ours = hadOne && S_ISSOCK(there.st_mode) && there.st_dev == m_device &&
                          there.st_ino == m_inode;
        if (!ours || ::unlink(name.constData()) != 0)
            return;
    }
    m_device = 0;
    m_inode = 0;
    if (shortOfResources(bindAt(m_path)))
        m_retry.start();
}

// Only the whole request, alone, is answered; anything else ends the connection unanswered.
void LocalListener::readFrom(Connection *connection)
{
    char buffer[128];
    const qsizetype wanted = std::min<qsizetype>(
        qsizetype(sizeof buffer), m_request.size() + 1 - connection->received.size());
    const ssize_t got = ::recv(connection->fd, buffer, size_t(wanted), MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        drop(connection);
        return;
    }
    connection->received.append(buffer, got);
    if (!m_request.startsWith(connection->received)) {
        drop(connection);
        return;
    }
    if (connection->received.size() < m_request.size())
        return;
    m_heard();
    [[maybe_unused]] const ssize_t sent = ::send(
        connection->fd, m_answer.constData(), size_t(m_answer.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    drop(connection);
}

void LocalListener::drop(Connection *connection)
{
    const auto found =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [connection](const auto &held) { return held.get() == connection; });
    if (found == m_connections.end())
        return;
    std::unique_ptr<Connection> dropped = std::move(*found);
    m_connections.erase(found);
    dropped->deadline->stop();
    dropped->notifier->setEnabled(false);
    ::close(dropped->fd);
    // Its notifier or its timer may be the one whose signal runs now.
    dropped->notifier.release()->deleteLater();
    dropped->deadline.release()->deleteLater();
}
