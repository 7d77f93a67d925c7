#pragma once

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
