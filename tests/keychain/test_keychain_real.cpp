#include "app/app.h"
#include "platform/keychain_credential_store.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUuid>

// Runs against the desktop's real Secret Service; the test wrapper starts one. A store that
// cannot be reached is a failure here, never a skip.
class TestKeychainReal : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        KeychainCredentialStore store(App::credentialService());
        const QString server =
            QStringLiteral("proxy-%1.test:3128").arg(QUuid::createUuid().toString(QUuid::Id128));
        const QString user = QStringLiteral("anna");

        QVERIFY2(!store.password(server, user).has_value() && store.reachable(),
                 "the Secret Service cannot be reached");
        QVERIFY(store.setPassword(server, user, QStringLiteral("s3cret é")));
        QCOMPARE(store.password(server, user).value_or(QString()), QStringLiteral("s3cret é"));

        QVERIFY(store.setPassword(server, user, QString()));
        QCOMPARE(store.password(server, user).value_or(QStringLiteral("none")), QString());
        QVERIFY(!store.password(server, QStringLiteral("bruno")).has_value());

        QVERIFY(store.removePassword(server, user));
        QVERIFY(!store.password(server, user).has_value());
        QVERIFY(store.reachable());
    }
};

VANTOR_TEST(TestKeychainReal)
#include "test_keychain_real.moc"
