// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop_notice.h"
#include "support/test_registry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QVariantMap>

#include <cstdio>
#include <unistd.h>

namespace {

// The bus name the test service takes, and the one the no-service test checks is absent.
const QString kService = QStringLiteral("org.freedesktop.Notifications");

// The desktop's notification service as freedesktop.org describes it, on a
// connection and a thread of its own, so that it answers while the program waits for it.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One Notify call's arguments, kept in the order they arrived.
    struct Notice
    {
        QString application;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    // Returns a copy taken under the lock, since Notify appends on the service's thread.
    QList<Notice> notices() const
    {
        QMutexLocker lock(&m_mutex);
        return m_notices;
    }

public slots:
    // Exported over D-Bus by ExportScriptableSlots. The unnamed argument, the id of a notice to
    // replace, is ignored. Each call returns the new count, so ids start at 1.
    Q_SCRIPTABLE uint Notify(const QString &application, uint, const QString &icon,
                             const QString &summary, const QString &body,
                             const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        QMutexLocker lock(&m_mutex);
        m_notices.append({application, icon, summary, body, actions, hints, timeout});
        return uint(m_notices.size());
    }

private:
    // Mutable so that the const notices() can lock it.
    mutable QMutex m_mutex;
    QList<Notice> m_notices;
};

// The standard error, caught in a file while this lives.
class CaughtStandardError
{
public:
    CaughtStandardError()
    {
        // The file is opened first, since its handle is what file descriptor 2 is pointed at.
        m_file.open();
        // Flushed before the swap, so output buffered earlier still goes to the real stream.
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CaughtStandardError() { release(); }
    // Safe to call more than once: after the first call m_saved is -1, and later calls only read
    // the file again. Flushing before the restore puts anything stdio buffered into the file.
    QByteArray release()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        // Reads everything written since the constructor, from the start of the file.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

// A notice that needs no answer reaches the user twice: on the standard error, and as a
// notification of the desktop, named for the program, which shows it until it expires.
class TestDesktopNotice : public QObject
{
    Q_OBJECT

private slots:
    void toldOnStandardErrorAndAsANotification()
    {
        // Both tests need a session bus and are skipped without one.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("No D-Bus session bus: run it with `dbus-run-session -- sh "
                  "scripts/run-tests.sh BUILD_DIR`.");
        QThread thread;
        NotificationService service;
        // The service's slots run on this thread, so it can answer while the test thread is inside
        // tell().
        service.moveToThread(&thread);
        thread.start();
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notices"));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportScriptableSlots));
        // Fails if the name is already owned, for example by a desktop's notification daemon.
        QVERIFY2(bus.registerService(kService),
                 "another notification service serves this bus: run it in a session of its own");

        const QString text = QStringLiteral("La password del proxy potrebbe non essere stata "
                                            "conservata: l'archivio non aveva ancora risposto.");
        CaughtStandardError caught;
        DesktopNotice::current().tell(QStringLiteral("Password del proxy"), text);
        // The capture is released before the teardown below, so nothing written later lands in it.
        const QByteArray written = caught.release();
        bus.unregisterService(kService);
        QDBusConnection::disconnectFromBus(QStringLiteral("notices"));
        thread.quit();
        // Waiting for the thread ensures no Notify call is still running when the notices are
        // read.
        thread.wait();

        // The line carries the body only, after the "vantor2008: " prefix. The summary appears
        // only in the notification.
        QCOMPARE(QString::fromUtf8(written), QStringLiteral("vantor2008: ") + text + u'\n');
        const QList<NotificationService::Notice> notices = service.notices();
        QCOMPARE(notices.size(), 1);
        const NotificationService::Notice &notice = notices.first();
        QCOMPARE(notice.application, QStringLiteral("Vantor 2008"));
        QCOMPARE(notice.icon, QStringLiteral("vantor2008"));
        QCOMPARE(notice.summary, QStringLiteral("Password del proxy"));
        QCOMPARE(notice.body, text);
        QVERIFY(notice.actions.isEmpty());
        QCOMPARE(notice.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("vantor2008"));
        // -1 is the freedesktop.org value for the server's default expiry.
        QCOMPARE(notice.timeout, -1);
    }

    // With no notification service on the bus the line on the standard error is all, and the
    // program goes on at once.
    void noServiceLeavesTheLine()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("No D-Bus session bus: run it with `dbus-run-session -- sh "
                  "scripts/run-tests.sh BUILD_DIR`.");
        QDBusConnectionInterface *names = QDBusConnection::sessionBus().interface();
        // A name that could be activated counts too, since a call would start its service.
        if (names->isServiceRegistered(kService) ||
            names->activatableServiceNames().value().contains(kService))
            QSKIP("This bus has a notification service.");
        CaughtStandardError caught;
        QElapsedTimer clock;
        clock.start();
        DesktopNotice::current().tell(QStringLiteral("Proxy password"), QStringLiteral("Lost."));
        // With no service, tell() must return within a second.
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(caught.release(), QByteArray("vantor2008: Lost.\n"));
    }
};

VANTOR_TEST(TestDesktopNotice)
#include "test_desktop_notice.moc"
