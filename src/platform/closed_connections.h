#pragma once

#include <QHostAddress>
#include <QSet>
#include <QtGlobal>

// This process's TCP connections to a remote port, as the system's connection tables show them
// (Linux): how many it holds, and whether the other end has closed one that this end keeps
// open (CLOSE_WAIT). Nothing where there are no such tables.
//
// Qt 6.4's HTTP proxy engine ignores a proxy that closes the connection while a CONNECT is
// unanswered: the request then waits for its time limit. This is how the client sees it.
struct ConnectionsTo
{
    int held = 0;
    bool closedByPeer = false;
};
ConnectionsTo connectionsTo(quint16 remotePort);

// The TCP sockets this process holds connected to a peer (any address when address is null,
// any peer when port is 0 too), each by its inode, which stays its own while it lives (Linux; none elsewhere).
QSet<quint64> socketsConnectedTo(const QHostAddress &address, quint16 port);

// Ends both directions of the sockets with these inodes that this process still holds; their
// descriptors stay open for whoever owns them, who then reads an end of stream, and whose close
// resets the connection. Qt 6.4 goes on reading a dropped reply's head for as long as the
// server sends: this ends it.
void shutDownSockets(const QSet<quint64> &inodes);
