#include "closed_connections.h"

#include <QFile>
#include <QSet>

#include <dirent.h>
#include <unistd.h>

namespace {

// The inodes of the sockets this process holds open: their descriptors link to "socket:[inode]".
QSet<QByteArray> ownSocketInodes()
{
    QSet<QByteArray> inodes;
    DIR *fds = ::opendir("/proc/self/fd");
    if (!fds)
        return inodes;
    while (const dirent *entry = ::readdir(fds)) {
        const QByteArray path = QByteArray("/proc/self/fd/") + entry->d_name;
        char target[64] = {};
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        const QByteArray link(target, length > 0 ? length : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes.insert(link.mid(8).chopped(1));
    }
    ::closedir(fds);
    return inodes;
}

} // namespace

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
                inodes = ownSocketInodes();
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
