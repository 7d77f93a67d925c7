// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "keychain_answers.h"
#include "keyring_daemon.h"
#include "platform/keychain_credential_store.h"
#include "support/fake_message_box.h"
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

    void read(const QString &server, const QString &account, Answer answer) override
    {
        ++calls;
        real.read(server, account, std::move(answer));
    }
    void write(const QString &server, const QString &account, const QString &password,
               Answer answer) override
    {
        ++calls;
        real.write(server, account, password, std::move(answer));
    }
    void remove(const QString &server, const QString &account, Answer answer) override
    {
        ++calls;
        real.remove(server, account, std::move(answer));
    }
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
    // Run elsewhere, it says why it cannot pass rather than failing a check further on.
    void initTestCase()
    {
        if (const QString missing = secretServiceMissing(); !missing.isEmpty())
            QFAIL(qPrintable(
                missing +
                QStringLiteral(": run it with `dbus-run-session -- sh scripts/run-tests.sh "
                               "BUILD_DIR`, which starts a keyring daemon with an unlocked "
                               "keyring of its own")));
    }

    void roundTrip()
    {
        KeychainCredentialStore store(App::credentialService());
        const QString server = uniqueProxy();
        const QString user = QStringLiteral("anna");
        const auto read = [&](const QString &account) {
            return answerTo([&](auto answer) { store.read(server, account, answer); });
        };

        auto answer = read(user);
        QVERIFY2(answer && answer->answer == StoreAnswer::NotFound,
                 "the Secret Service cannot be reached");
        answer = answerTo(
            [&](auto caught) { store.write(server, user, QStringLiteral("s3cret é"), caught); });
        QVERIFY(answer && answer->answer == StoreAnswer::Done);
        answer = read(user);
        QVERIFY(answer && answer->answer == StoreAnswer::Done);
        QCOMPARE(answer->password, QStringLiteral("s3cret é"));
        QCOMPARE(read(QStringLiteral("bruno"))->answer, StoreAnswer::NotFound);

        answer = answerTo([&](auto caught) { store.remove(server, user, caught); });
        QVERIFY(answer && answer->answer == StoreAnswer::Done);
        QCOMPARE(read(user)->answer, StoreAnswer::NotFound);
        // Removing what is not there is no failure, whichever way the backend says it.
        answer = answerTo([&](auto caught) { store.remove(server, user, caught); });
        QVERIFY(answer &&
                (answer->answer == StoreAnswer::NotFound || answer->answer == StoreAnswer::Done));
    }

    // The saves of a run ask the store only to change what it holds: no password and none
    // held is no request at all; a password is written once; a cleared one leaves the store.
    void savesAskTheStoreOnlyForAChange()
    {
        TempApp t;
        FakeMessageBox messages;
        auto counted = std::make_unique<CountedStore>();
        CountedStore &store = *counted;
        t.app.setCredentialStore(std::move(counted));
        const QString server = uniqueProxy();
        const QString user = QStringLiteral("anna");
        const auto answered = [&t] {
            return QTest::qWaitFor([&t] { return !t.app.passwordState().waiting(); }, 20000);
        };
        QVERIFY(t.app.LeggiDatabase());
        t.app.Riga[3] = QStringLiteral("1<->0<->%1<->anna<->").arg(server);
        t.app.LeggiRigaImpostazioni();
        QVERIFY2(answered(), "the Secret Service did not answer");
        QCOMPARE(messages.shown, QStringList());
        QCOMPARE(store.calls, 1);
        for (int save = 0; save < 3; ++save)
            QVERIFY(t.app.ComandoSalva());
        QCOMPARE(store.calls, 1);

        t.app.ProxyPassword = QStringLiteral("s3cret \u00e9");
        for (int save = 0; save < 3; ++save) {
            QVERIFY(t.app.ComandoSalva());
            QVERIFY(answered());
        }
        QCOMPARE(store.calls, 2);
        const auto held = answerTo([&](auto caught) { store.real.read(server, user, caught); });
        QVERIFY(held && held->answer == StoreAnswer::Done);
        QCOMPARE(held->password, QStringLiteral("s3cret \u00e9"));

        t.app.ProxyPassword.clear();
        for (int save = 0; save < 3; ++save) {
            QVERIFY(t.app.ComandoSalva());
            QVERIFY(answered());
        }
        QCOMPARE(store.calls, 3);
        const auto gone = answerTo([&](auto caught) { store.real.read(server, user, caught); });
        QVERIFY(gone && gone->answer == StoreAnswer::NotFound);
        QVERIFY(t.app.passwordNotice().isEmpty());
        QCOMPARE(messages.shown, QStringList());
    }
};

VANTOR_TEST(TestKeychainReal)
#include "test_keychain_real.moc"
