// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/types.h>

// What a call to the session bus's own interface prints, through dbus-send.
inline QString askTheBus(const QString &method, const QString &name)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                QStringLiteral("org.freedesktop.DBus.") + method,
                QStringLiteral("string:") + name});
    send.waitForFinished(5000);
    return QString::fromUtf8(send.readAllStandardOutput());
}

// Our own keyring daemon, on the private bus of this process's session, its login keyring
// unlocked with a password of its own. It may be held up and let go with the signals that stop
// and continue a process; it never stays stopped, nor outlives us.
class KeyringDaemon
{
public:
    static constexpr const char *kPassword = "vantor-test";

    ~KeyringDaemon() { stop(); }

    // True once it owns the Secret Service's name on the bus.
    bool start()
    {
        m_process.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        if (!m_process.waitForStarted(5000))
            return false;
        m_process.write(kPassword);
        m_process.closeWriteChannel();
        const QString pid = QString::number(m_process.processId());
        return QTest::qWaitFor(
            [&] {
                return askTheBus(QStringLiteral("GetConnectionUnixProcessID"),
                                 QStringLiteral("org.freedesktop.secrets"))
                    .contains(QStringLiteral("uint32 ") + pid);
            },
            15000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGCONT);
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    void holdBack() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void letGo() { ::kill(pid_t(m_process.processId()), SIGCONT); }

private:
    QProcess m_process;
};
