// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "keychain_answers.h"
#include "keyring_daemon.h"
#include "online/finestra_proxy.h"
#include "platform/keychain_credential_store.h"
#include "platform/static_text.h"
#include "support/fake_message_box.h"
#include "support/lacking_rights.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUuid>

namespace {

const char *const kLateVariable = "VANTOR_LATE_STORE";
// Past D-Bus's own call timeout (25 s), after which the bus gives up on the store's answer.
constexpr int kPastTheBusTimeout = 27000;

} // namespace

// The real Secret Service held back past the bus's timeout while it has a write to carry out:
// no answer is no answer. The program says it waits, and once the store answers it tells
// what the store holds, which is read back. Its own entry in the suite, as it takes half a
// minute, so that the rest runs beside it.
class TestKeychainLate : public QObject
{
    Q_OBJECT

private slots:
    void answerPastTheBusTimeout()
    {
        if (qEnvironmentVariableIsSet(kLateVariable)) {
            KeyringDaemon daemon;
            QVERIFY2(daemon.start(), "the keyring daemon did not take the Secret Service's name");
            KeychainCredentialStore store(App::credentialService());
            const QString server =
                QStringLiteral("proxy-%1.test").arg(QUuid::createUuid().toString(QUuid::Id128));
            const auto first = answerTo([&](auto caught) {
                store.write(server, QStringLiteral("anna"), QStringLiteral("old"), caught);
            });
            QVERIFY2(first && first->answer == StoreAnswer::Done,
                     "the keyring daemon does not answer");

            TempApp t;
            FakeMessageBox messages;
            t.app.setCredentialStore(
                std::make_unique<KeychainCredentialStore>(App::credentialService()));
            QVERIFY(t.app.LeggiDatabase());
            t.app.Riga[3] = QStringLiteral("1<->0<->%1<->anna<->").arg(server);
            t.app.LeggiRigaImpostazioni();
            QVERIFY(QTest::qWaitFor([&] { return !t.app.passwordState().waiting(); }, 20000));
            QCOMPARE(t.app.ProxyPassword, QStringLiteral("old"));
            t.app.ProxyPassword = QStringLiteral("s3cret");

            QVERIFY2(daemon.holdBack(), "the keyring daemon had ended before it was held back");
            QVERIFY(t.app.ComandoSalva());
            QTest::qWait(kPastTheBusTimeout);
            const QString lost = daemon.lost();
            QVERIFY2(lost.isEmpty(), qPrintable(lost));
            QVERIFY(t.app.passwordState().waiting());
            QCOMPARE(messages.shown, QStringList());
            QVERIFY(!t.app.passwordOnlyForThisRun());
            const StaticText &notice =
                *FinestraProxy::instance().find<StaticText>(QStringLiteral("NoticeText"));
            QCOMPARE(notice.text(),
                     QStringLiteral("Waiting for the desktop's password store to answer."));
            // The same password saved again asks nothing more of a store still busy with it.
            t.app.DatiModificati = true;
            QVERIFY(t.app.ComandoSalva());

            QVERIFY2(daemon.letGo(), "the keyring daemon had ended before it was let go");
            QVERIFY2(QTest::qWaitFor([&] { return !t.app.passwordState().waiting(); }, 20000),
                     "the store did not answer once let go");
            QCOMPARE(messages.shown, QStringList());
            QVERIFY(!t.app.passwordOnlyForThisRun());
            QVERIFY(!notice.visible());
            const auto kept =
                answerTo([&](auto caught) { store.read(server, QStringLiteral("anna"), caught); });
            QVERIFY(kept && kept->answer == StoreAnswer::Done);
            QCOMPARE(kept->password, QStringLiteral("s3cret"));
            destroyInstance<FinestraProxy>();
            return;
        }

        // A session bus and a keyring of its own, so that nothing else's daemon is held up.
        if (const QString missing = sessionToolMissing(); !missing.isEmpty())
            SKIP_FOR_WANT_OF_RIGHTS(qPrintable(missing));
        const QByteArray failure = failureInOwnSession(kLateVariable, "TestKeychainLate",
                                                       "answerPastTheBusTimeout", false);
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
};

VANTOR_TEST(TestKeychainLate)
#include "test_keychain_late.moc"
