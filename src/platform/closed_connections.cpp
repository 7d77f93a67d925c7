#include "closed_connections.h"

#include <QFile>
#include <QSet>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Calls visit(descriptor, inode) for each socket this process holds, on a copy of its
// descriptor: the socket then stays the one named by the inode while visit runs, even if its
// owner closes it meanwhile (and the number goes to another file). Only sockets are copied:
// closing a copy of a file's descriptor would drop the process's record locks on it.
template <typename Visit>
void forEachOwnSocket(Visit visit)
{
    DIR *fds = ::opendir("/proc/self/fd");
    if (!fds)
        return;
    const int listing = ::dirfd(fds);
    while (const dirent *entry = ::readdir(fds)) {
        bool ok = false;
        const int fd = QByteArray(entry->d_name).toInt(&ok);
        if (!ok || fd == listing)
            continue;
        const QByteArray path = QByteArray("/proc/self/fd/") + entry->d_name;
        char target[64] = {};
        if (::readlink(path.constData(), target, sizeof target - 1) <= 0 ||
            !QByteArray(target).startsWith("socket:["))
            continue;
        const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            continue;
        struct stat status = {};
        if (::fstat(copy, &status) == 0 && S_ISSOCK(status.st_mode))
            visit(copy, quint64(status.st_ino));
        ::close(copy);
    }
    ::closedir(fds);
}

} // namespace

QSet<quint64> socketsConnectedTo(const QHostAddress &address, quint16 port)
{
    QSet<quint64> found;
    forEachOwnSocket([&](int fd, quint64 inode) {
        int type = 0;
        socklen_t typeLength = sizeof type;
        sockaddr_storage peer = {};
        socklen_t peerLength = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 ||
            type != SOCK_STREAM ||
            ::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerLength) != 0 ||
            (peer.ss_family != AF_INET && peer.ss_family != AF_INET6))
            return;
        const QHostAddress peerAddress(reinterpret_cast<const sockaddr *>(&peer));
        const quint16 peerPort = peer.ss_family == AF_INET
                                     ? ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port)
                                     : ntohs(reinterpret_cast<const sockaddr_in6 &>(peer).sin6_port);
        if ((port == 0 || peerPort == port) &&
            (address.isNull() ||
             peerAddress.isEqual(address, QHostAddress::ConvertV4MappedToIPv4)))
            found.insert(inode);
    });
    return found;
}

void shutDownSockets(const QSet<quint64> &inodes)
{
    if (inodes.isEmpty())
        return;
    forEachOwnSocket([&inodes](int fd, quint64 inode) {
        if (!inodes.contains(inode))
            return;
        // Its owner's close then resets the connection: a server still sending learns at once,
        // and nothing is left waiting for its end.
        const linger abortive = {1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        ::shutdown(fd, SHUT_RDWR);
    });
}

ConnectionsTo connectionsTo(quint16 remotePort)
{
    constexpr char kCloseWait[] = "08";
    const QByteArray port = QByteArray::number(remotePort, 16).toUpper().rightJustified(4, '0');
    ConnectionsTo found;
    QSet<QByteArray> inodes;
    bool inodesRead = false;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> rows = file.readAll().split('\n');
        // "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode"
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QList<QByteArray> fields = rows[i].simplified().split(' ');
            if (fields.size() < 10 || !fields[2].endsWith(':' + port))
                continue;
            if (!inodesRead) {
                forEachOwnSocket([&inodes](int, quint64 inode) {
                    inodes.insert(QByteArray::number(inode));
                });
                inodesRead = true;
            }
            if (!inodes.contains(fields[9]))
                continue;
            ++found.held;
            found.closedByPeer = found.closedByPeer || fields[3] == kCloseWait;
        }
    }
    return found;
}
