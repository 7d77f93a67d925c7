// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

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

// Why this process's session bus has no Secret Service with an unlocked default keyring, such
// as the test wrapper starts; empty when it has one.
inline QString secretServiceMissing()
{
    const QString owned =
        askTheBus(QStringLiteral("NameHasOwner"), QStringLiteral("org.freedesktop.secrets"));
    if (owned.isEmpty())
        return QStringLiteral("no D-Bus session bus answered");
    if (!owned.contains(QStringLiteral("boolean true")))
        return QStringLiteral("no keyring daemon serves the Secret Service on the session bus");
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.secrets"),
                QStringLiteral("/org/freedesktop/secrets/aliases/default"),
                QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                QStringLiteral("string:org.freedesktop.Secret.Collection"),
                QStringLiteral("string:Locked")});
    send.waitForFinished(5000);
    if (!send.readAllStandardOutput().contains("boolean false"))
        return QStringLiteral("the Secret Service on the session bus has no unlocked default "
                              "keyring");
    return {};
}

// Our own keyring daemon, on the private bus of this process's session, its login keyring
// unlocked with a password of its own. It may be held up and let go with the signals that stop
// and continue a process; it never stays stopped, nor outlives us.
//
// It runs in a session of its own, out of the suite's process group: a hang-up and continue
// sent to that group (as the kernel sends them to a group it finds orphaned with a stopped
// process in it) end the daemon with status 0 and not a word, as if by itself.
class KeyringDaemon
{
public:
    static constexpr const char *kPassword = "vantor-test";

    ~KeyringDaemon() { stop(); }

    // True once it owns the Secret Service's name on the bus. Without a keyring it has none to
    // write to, as on a desktop where no password was ever kept: it asks for one to be made.
    bool start(bool keyring = true)
    {
        QStringList arguments{QStringLiteral("--foreground"),
                              QStringLiteral("--components=secrets")};
        if (keyring)
            arguments << QStringLiteral("--unlock");
        m_process.setChildProcessModifier([] {
            ::setsid();
            // Held back when we end, it would otherwise stay stopped for good.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        m_process.start(QStringLiteral("gnome-keyring-daemon"), arguments);
        if (!m_process.waitForStarted(5000))
            return false;
        if (keyring)
            m_process.write(kPassword);
        m_process.closeWriteChannel();
        const QString pid = QString::number(m_process.processId());
        return QTest::qWaitFor(
            [&] {
                return askTheBus(QStringLiteral("GetConnectionUnixProcessID"),
                                 QStringLiteral("org.freedesktop.secrets"))
                    .trimmed()
                    .endsWith(QStringLiteral("uint32 ") + pid);
            },
            15000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        signal(SIGCONT);
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Why it no longer serves the Secret Service's name; empty while it does.
    QString lost()
    {
        if (m_process.state() == QProcess::NotRunning)
            return QStringLiteral("the keyring daemon ended (%1, exit code %2): %3")
                .arg(m_process.exitStatus() == QProcess::CrashExit ? QStringLiteral("by a signal")
                                                                   : QStringLiteral("by itself"))
                .arg(m_process.exitCode())
                .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
        const QString owner = askTheBus(QStringLiteral("GetConnectionUnixProcessID"),
                                        QStringLiteral("org.freedesktop.secrets"))
                                  .trimmed();
        if (!owner.endsWith(QStringLiteral("uint32 ") + QString::number(m_process.processId())))
            return QStringLiteral("another process serves the Secret Service: ") + owner;
        return {};
    }
    // False when it was not running to be signalled.
    [[nodiscard]] bool holdBack() { return signal(SIGSTOP); }
    [[nodiscard]] bool letGo() { return signal(SIGCONT); }

private:
    // Only ever the daemon itself: once it has ended its process id reads 0, and a signal to
    // process 0 reaches our whole process group, the suite's runner among them.
    bool signal(int number)
    {
        const qint64 pid = m_process.processId();
        if (m_process.state() != QProcess::Running || pid <= 0)
            return false;
        return ::kill(pid_t(pid), number) == 0;
    }

    QProcess m_process;
};

// The tools a test needs to run itself in a session of its own; empty when they are all here,
// else why it cannot run.
inline QString sessionToolMissing()
{
    for (const char *tool : {"dbus-run-session", "dbus-send", "gnome-keyring-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("dbus-run-session, dbus-send or gnome-keyring-daemon is "
                                  "missing: run scripts/install-deps.sh.");
    }
    return {};
}

// A session bus configuration like the desktop's, but one that starts no keyring daemon of its
// own when the Secret Service is asked for: a daemon started so, early or late, would take the
// name from ours and answer while ours is held back. Its path, or empty when none was written.
inline QString busWithoutKeyringActivation(const QTemporaryDir &folder)
{
    const QString services = folder.filePath(QStringLiteral("services"));
    if (!QDir().mkpath(services))
        return {};
    const QDir system(QStringLiteral("/usr/share/dbus-1/services"));
    for (const QString &name : system.entryList({QStringLiteral("*.service")}, QDir::Files)) {
        QFile service(system.filePath(name));
        if (!service.open(QIODevice::ReadOnly) || service.readAll().contains("gnome-keyring"))
            continue;
        QFile::link(system.filePath(name), services + QLatin1Char('/') + name);
    }
    const QString path = folder.filePath(QStringLiteral("session.conf"));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly))
        return {};
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                 "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig>\n<type>session</type>\n<keep_umask/>\n"
                 "<listen>unix:tmpdir=/tmp</listen>\n<auth>EXTERNAL</auth>\n"
                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>\n<servicedir>");
    config.write(services.toHtmlEscaped().toUtf8());
    config.write("</servicedir>\n</busconfig>\n");
    return config.error() == QFile::NoError ? path : QString();
}

// Runs the test function of testClass again, in a process of its own inside a session bus of
// its own, with variable set, so that the keyring daemon it starts is nobody else's; without a
// display where noDisplay, so that no prompt can show. Empty when it passed there, else what
// it printed.
inline QByteArray failureInOwnSession(const char *variable, const char *testClass,
                                      const char *function, bool noDisplay)
{
    QTemporaryDir data;
    QTemporaryDir runtime;
    QTemporaryDir bus;
    if (!data.isValid() || !runtime.isValid() || !bus.isValid())
        return "no temporary folder for the session";
    const QString busConfig = busWithoutKeyringActivation(bus);
    if (busConfig.isEmpty())
        return "no bus configuration for the session";
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (noDisplay) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--config-file=") + busConfig, QStringLiteral("--"),
                 QCoreApplication::applicationFilePath(), QStringLiteral("-only"),
                 QString::fromLatin1(testClass), QString::fromLatin1(function)});
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    const QByteArray output = child.readAll();
    const QByteArray passed = QByteArray("PASS   : ") + testClass + "::" + function + "()";
    if (ended && child.exitCode() == 0 && output.contains(passed))
        return {};
    return output.isEmpty() ? QByteArray("it ended without a word") : output;
}
