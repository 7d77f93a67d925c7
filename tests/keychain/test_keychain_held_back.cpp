// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "keychain_answers.h"
#include "keyring_daemon.h"
#include "platform/keychain_credential_store.h"
#include "support/fake_message_box.h"
#include "support/lacking_rights.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUuid>

namespace {

// Set only in the child that failureInOwnSession starts. It makes the slot run against a keyring
// daemon of its own instead of starting another session.
const char *const kHeldBackVariable = "VANTOR_HELD_BACK_STORE";

} // namespace

// The real Secret Service answering later than the program ever waited: a save goes on at
// once, its request stays open meanwhile, and the answer that comes is the one acted on.
class TestKeychainHeldBack : public QObject
{
    Q_OBJECT

private slots:
    void answerLaterThanAnyWait()
    {
        if (qEnvironmentVariableIsSet(kHeldBackVariable)) {
            KeyringDaemon daemon;
            QVERIFY2(daemon.start(), "the keyring daemon did not take the Secret Service's name");
            KeychainCredentialStore store(App::credentialService());
            // A server name no earlier run has used, so the first read must answer NotFound. That
            // answer also shows the daemon replies at all before it is held back.
            const QString server =
                QStringLiteral("proxy-%1.test").arg(QUuid::createUuid().toString(QUuid::Id128));
            const auto first =
                answerTo([&](auto caught) { store.read(server, QStringLiteral("anna"), caught); });
            QVERIFY2(first && first->answer == StoreAnswer::NotFound,
                     "the keyring daemon does not answer");

            TempApp t;
            FakeMessageBox messages;
            t.app.setCredentialStore(
                std::make_unique<KeychainCredentialStore>(App::credentialService()));
            QVERIFY(t.app.LeggiDatabase());
            t.app.ProxyServer = server;
            t.app.ProxyUserName = QStringLiteral("anna");
            t.app.ProxyPassword = QStringLiteral("s3cret");

            // SIGSTOP leaves the daemon owning its bus name while it replies to nothing, until
            // letGo sends SIGCONT.
            QVERIFY2(daemon.holdBack(), "the keyring daemon had ended before it was held back");
            QElapsedTimer clock;
            // Times the save itself: ComandoSalva must come back within a second even though the
            // store cannot reply.
            clock.start();
            QVERIFY(t.app.ComandoSalva());
            QVERIFY(clock.elapsed() < 1000);
            // Longer than the five seconds a request was once given.
            QTest::qWait(6500);
            // Confirms the daemon is still running and still owns the name, so the waiting state
            // below comes from this held-back daemon and not from one that ended or was replaced.
            const QString lost = daemon.lost();
            QVERIFY2(lost.isEmpty(), qPrintable(lost));
            QVERIFY(t.app.passwordState().waiting());
            QCOMPARE(messages.shown, QStringList());
            QVERIFY(!t.app.passwordOnlyForThisRun());
            QCOMPARE(t.app.passwordNotice(),
                     QStringLiteral("Waiting for the desktop's password store to answer."));

            // Once the daemon is let go, the pending request must settle with no message shown and
            // the notice cleared. Reading the entry back as "s3cret" then shows that the held-back
            // write did reach the keyring.
            QVERIFY2(daemon.letGo(), "the keyring daemon had ended before it was let go");
            QVERIFY2(QTest::qWaitFor([&] { return !t.app.passwordState().waiting(); }, 20000),
                     "the store did not answer once let go");
            QCOMPARE(messages.shown, QStringList());
            QVERIFY(t.app.passwordNotice().isEmpty());
            const auto kept =
                answerTo([&](auto caught) { store.read(server, QStringLiteral("anna"), caught); });
            QVERIFY(kept && kept->answer == StoreAnswer::Done);
            QCOMPARE(kept->password, QStringLiteral("s3cret"));
            return;
        }

        // A session bus and a keyring of its own, so that nothing else's daemon is held up.
        if (const QString missing = sessionToolMissing(); !missing.isEmpty())
            SKIP_FOR_WANT_OF_RIGHTS(qPrintable(missing));
        // The display is kept in the child environment here, unlike in the answers test, which
        // removes it.
        const QByteArray failure = failureInOwnSession(kHeldBackVariable, "TestKeychainHeldBack",
                                                       "answerLaterThanAnyWait", false);
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
};

VANTOR_TEST(TestKeychainHeldBack)
#include "test_keychain_held_back.moc"
