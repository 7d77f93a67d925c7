// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;

// A local socket at a path where this user's own processes send one short request and get
// one answer. The socket is made under its own name with its final mode (its user alone may
// connect), so no other name ever appears beside it. However many connections come, four at a
// time are served and the rest closed at once, and one that has not sent its whole request
// within half a second is dropped, one that hangs up at once: a flood costs this process a
// handful of descriptors. When the socket itself fails, it is made again.
class LocalListener
{
public:
    // heard runs when the whole request came, alone; then the answer goes back.
    LocalListener(QByteArray request, QByteArray answer, std::function<void()> heard);
    // Closes every connection and removes the socket, while its path still names it.
    ~LocalListener();
    LocalListener(const LocalListener &) = delete;
    LocalListener &operator=(const LocalListener &) = delete;

    // Listens at path. A socket already there is taken for one whose process ended without
    // removing it, and replaced; anything else there stays, and then nothing listens.
    bool listen(const QString &path);
    bool isListening() const { return m_fd >= 0; }

    // Whether the process at the other end of a local socket is this user's.
    static bool peerIsThisUser(int descriptor);

private:
    struct Connection;

    static constexpr int kMostAtOnce = 4;
    static constexpr int kRequestWait = 500;

    // 0, or the error that kept the socket from being made.
    int bindAt(const QString &path);
    void closeSocket();
    void acceptWaiting();
    void listenAgain();
    void readFrom(Connection *connection);
    void drop(Connection *connection);

    QByteArray m_request;
    QByteArray m_answer;
    std::function<void()> m_heard;
    QString m_path;
    int m_fd = -1;
    // The socket's own file, to tell it from anything put at its path since.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_retry;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
