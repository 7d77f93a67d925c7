// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/finestra_aggiorna_db.h"
#include "online/time_zone_fixture.h"
#include "online/time_zone_rows.h"
#include "platform/push_button.h"
#include "support/main_window_fixture.h"
#include "support/scripted_http.h"
#include "support/test_registry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// What a screen reader learns of an object that shows: its role and its name, asked of the
// program over the bus as a reader asks them.
struct Shown
{
    QString role;
    QString name;
};

} // namespace

// The request windows' status as a screen reader hears it over the desktop's accessibility bus
// (AT-SPI), which Qt speaks to on a real X server: the ctest status_heard_on_x runs this.
class TestStatusHeard : public QObject
{
    Q_OBJECT

private:
    QDBusConnection m_bus{QString()};
    QList<Shown> m_shown;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "Qt speaks to the accessibility bus on X only: run the ctest status_heard_on_x");
        const QDBusMessage address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        QVERIFY2(address.type() == QDBusMessage::ReplyMessage,
                 qPrintable(QStringLiteral("The accessibility bus cannot be reached (at-spi2-core, "
                                           "scripts/install-deps.sh, in a D-Bus session): ") +
                            address.errorMessage()));
        m_bus = QDBusConnection::connectToBus(address.arguments().value(0).toString(),
                                              QStringLiteral("vantor-reader"));
        QVERIFY2(m_bus.isConnected(), qPrintable(m_bus.lastError().message()));
        QVERIFY(m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                              QStringLiteral("StateChanged"), this,
                              SLOT(stateChanged(QDBusMessage))));
        // As a screen reader does: the program sends the events a listener asked for.
        const QDBusMessage registered = m_bus.call(
            QDBusMessage::createMethodCall(kRegistry, QStringLiteral("/org/a11y/atspi/registry"),
                                           kRegistry, QStringLiteral("RegisterEvent"))
            << QStringLiteral("object:state-changed:showing"));
        QVERIFY2(registered.type() == QDBusMessage::ReplyMessage,
                 qPrintable(registered.errorMessage()));
    }
    void cleanupTestCase() { QDBusConnection::disconnectFromBus(QStringLiteral("vantor-reader")); }

    // A failed update: the reader hears the failure's text from a notification, in the
    // build's language, once, and no text of the status twice.
    void failureHeard()
    {
        MainWindowFixture fixture;
        App &a = fixture.application();
        a.NomeDBOnLine = QStringLiteral("http://127.0.0.1:%1/db.txt").arg(unusedPort());
        FinestraAggiornaDB &w = FinestraAggiornaDB::instance();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(w.frame()));
        m_shown.clear();
        w.find<PushButton>(QStringLiteral("BottoneOK"))->push();
        const QString failure = a.MsgErroreDiConnessione + QStringLiteral(" (cod. 1)");
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_shown.cbegin(), m_shown.cend(),
                                             [&](const Shown &s) { return s.name == failure; }),
                                 10000);
        // Long enough for any text still to be told and asked about.
        QTest::qWait(1000);
        QStringList notifications;
        for (const Shown &s : std::as_const(m_shown)) {
            if (s.role == QLatin1String("notification"))
                notifications << s.name;
        }
        QCOMPARE(notifications.count(failure), 1);
        QCOMPARE(notifications.last(), failure);
        QCOMPARE(QSet<QString>(notifications.cbegin(), notifications.cend()).size(),
                 notifications.size());
        destroyInstance<FinestraAggiornaDB>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A lookup that found the difference: the reader hears what was found from a
    // notification, once, in each language, though the field that holds it has no focus.
    void lookupOutcomeHeard_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("found");
        QTest::newRow("English") << "EN"
                                 << "Timezone difference computed: -6 hours.";
        QTest::newRow("Italian") << "IT"
                                 << "Differenza oraria calcolata: -6 ore.";
    }
    void lookupOutcomeHeard()
    {
        QFETCH(QString, language);
        QFETCH(QString, found);
        ScriptedHttpServer converter;
        QVERIFY(converter.start());
        converter.reply = ScriptedHttpServer::page(converterPage("12:00:00"));
        TimeZoneFixture f(3600, language);
        f.app().UrlTimeZoneConverter =
            converter.url(QStringLiteral("/tzc?zone=*TIMEZONEAREANAME*"));
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window().frame()));
        f.zones().chooseRow(int(timeZoneRows().indexOf(QStringLiteral("America/New_York"))));
        m_shown.clear();
        f.button("BottoneCalcola").push();
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_shown.cbegin(), m_shown.cend(),
                                             [&](const Shown &s) { return s.name == found; }),
                                 10000);
        QTest::qWait(1000);
        QStringList notifications;
        for (const Shown &s : std::as_const(m_shown)) {
            if (s.name == found)
                QCOMPARE(s.role, QStringLiteral("notification"));
            if (s.role == QLatin1String("notification"))
                notifications << s.name;
        }
        QCOMPARE(notifications.count(found), 1);
        QCOMPARE(QSet<QString>(notifications.cbegin(), notifications.cend()).size(),
                 notifications.size());
        QCOMPARE(f.field().text(), QStringLiteral("-6"));
    }

    void stateChanged(const QDBusMessage &event)
    {
        const QVariantList args = event.arguments();
        if (args.value(0).toString() != QLatin1String("showing") || args.value(1).toInt() != 1)
            return;
        // Asked without waiting: the program answering is this very process.
        const auto ask = [&](const QString &interface, const QString &method,
                             const QVariantList &arguments) {
            QDBusMessage call =
                QDBusMessage::createMethodCall(event.service(), event.path(), interface, method);
            call.setArguments(arguments);
            return new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        };
        auto *role = ask(kAccessible, QStringLiteral("GetRoleName"), {});
        auto *name = ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                         {kAccessible, QStringLiteral("Name")});
        auto answered = std::make_shared<int>(0);
        const auto record = [this, role, name, answered] {
            if (++*answered < 2)
                return;
            const QDBusPendingReply<QString> roleReply = *role;
            const QDBusPendingReply<QDBusVariant> nameReply = *name;
            m_shown << Shown{roleReply.value(), nameReply.value().variant().toString()};
            role->deleteLater();
            name->deleteLater();
        };
        connect(role, &QDBusPendingCallWatcher::finished, this, record);
        connect(name, &QDBusPendingCallWatcher::finished, this, record);
    }
};

VANTOR_TEST(TestStatusHeard)
#include "test_status_heard.moc"
