#include "app/app.h"
#include "platform/keychain_credential_store.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUuid>

namespace {

// The desktop's store, counting the requests made of it.
class CountedStore : public CredentialStore
{
public:
    KeychainCredentialStore real{App::credentialService()};
    int calls = 0;

    std::optional<QString> password(const QString &server, const QString &account) override
    {
        ++calls;
        return real.password(server, account);
    }
    bool setPassword(const QString &server, const QString &account,
                     const QString &password) override
    {
        ++calls;
        return real.setPassword(server, account, password);
    }
    bool removePassword(const QString &server, const QString &account) override
    {
        ++calls;
        return real.removePassword(server, account);
    }
    bool reachable() const override { return real.reachable(); }
};

QString uniqueProxy()
{
    return QStringLiteral("proxy-%1.test:3128").arg(QUuid::createUuid().toString(QUuid::Id128));
}

} // namespace

// Runs against the desktop's real Secret Service; the test wrapper starts one. A store that
// cannot be reached is a failure here, never a skip.
class TestKeychainReal : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        KeychainCredentialStore store(App::credentialService());
        const QString server = uniqueProxy();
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

    // The saves of a run ask the store only to change what it holds: no password and none
    // held is no request at all; a password is written once; a cleared one leaves the store.
    void savesAskTheStoreOnlyForAChange()
    {
        TempApp t;
        auto counted = std::make_unique<CountedStore>();
        CountedStore &store = *counted;
        t.app.setCredentialStore(std::move(counted));
        const QString server = uniqueProxy();
        const QString user = QStringLiteral("anna");
        QVERIFY(t.app.LeggiDatabase());
        t.app.Riga[3] = QStringLiteral("1<->0<->%1<->anna<->").arg(server);
        t.app.LeggiRigaImpostazioni();
        QVERIFY2(store.reachable(), "the Secret Service cannot be reached");
        QCOMPARE(store.calls, 1);
        for (int save = 0; save < 3; ++save)
            QVERIFY(t.app.ComandoSalva());
        QCOMPARE(store.calls, 1);

        t.app.ProxyPassword = QStringLiteral("s3cret \u00e9");
        for (int save = 0; save < 3; ++save)
            QVERIFY(t.app.ComandoSalva());
        QCOMPARE(store.calls, 2);
        QCOMPARE(store.real.password(server, user).value_or(QString()),
                 QStringLiteral("s3cret \u00e9"));

        t.app.ProxyPassword.clear();
        for (int save = 0; save < 3; ++save)
            QVERIFY(t.app.ComandoSalva());
        QCOMPARE(store.calls, 3);
        QVERIFY(!store.real.password(server, user).has_value());
        QVERIFY(store.reachable());
        QVERIFY(!t.app.PasswordOnlyForThisRun);
    }
};

VANTOR_TEST(TestKeychainReal)
#include "test_keychain_real.moc"
