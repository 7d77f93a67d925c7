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

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>
#include <QUuid>

namespace {

const char *const kLockedVariable = "VANTOR_LOCKED_STORE";
const char *const kNoKeyringVariable = "VANTOR_NO_KEYRING";
const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kService = QStringLiteral("/org/freedesktop/secrets");
const QString kDefaultCollection = QStringLiteral("/org/freedesktop/secrets/aliases/default");

// Locks the keyring that passwords are written to; locking asks no one.
QString lockDefaultCollection()
{
    QDBusMessage lock = QDBusMessage::createMethodCall(
        kSecrets, kService, QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kDefaultCollection)});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(lock, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
}

// Unlocks it with its password, through the keyring daemon's own interface, as no prompt can
// be shown here: the password goes in the clear, over a private bus, in a session of no
// encryption.
QString unlockDefaultCollection()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage open = QDBusMessage::createMethodCall(
        kSecrets, kService, QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("OpenSession"));
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open, QDBus::Block, 5000);
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
        return opened.errorMessage();
    QDBusArgument secret;
    secret.beginStructure();
    secret << opened.arguments().at(1).value<QDBusObjectPath>() << QByteArray()
           << QByteArray(KeyringDaemon::kPassword) << QStringLiteral("text/plain");
    secret.endStructure();
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        kSecrets, kService,
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"));
    unlock << QVariant::fromValue(QDBusObjectPath(kDefaultCollection))
           << QVariant::fromValue(secret);
    const QDBusMessage reply = bus.call(unlock, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
}

// A start on the real store with server's proxy and anna as its user: true once the store has
// answered the start's read.
bool startedWithProxy(TempApp &t, const QString &server)
{
    t.app.setCredentialStore(std::make_unique<KeychainCredentialStore>(App::credentialService()));
    if (!t.app.LeggiDatabase())
        return false;
    t.app.Riga[3] = QStringLiteral("1<->0<->%1<->anna<->").arg(server);
    t.app.LeggiRigaImpostazioni();
    return QTest::qWaitFor([&t] { return !t.app.passwordState().waiting(); }, 20000);
}

} // namespace

// A keyring locked at the start whose unlock does not happen: here no prompt can be shown, so
// it fails at once, as a cancelled one does. The stored password is said to be unread, in the
// message and in the proxy window, and a save without a password leaves it as stored.
class TestKeychainLocked : public QObject
{
    Q_OBJECT

private slots:
    void lockedAtTheStart()
    {
        if (qEnvironmentVariableIsSet(kLockedVariable)) {
            KeyringDaemon daemon;
            QVERIFY2(daemon.start(), "the keyring daemon did not take the Secret Service's name");
            KeychainCredentialStore store(App::credentialService());
            const QString server = QStringLiteral("proxy-%1.test:3128")
                                       .arg(QUuid::createUuid().toString(QUuid::Id128));
            const QString user = QStringLiteral("anna");
            const auto written = answerTo(
                [&](auto caught) { store.write(server, user, QStringLiteral("s3cret"), caught); });
            QVERIFY2(written && written->answer == StoreAnswer::Done,
                     "the keyring daemon did not take the password");
            const QString failure = lockDefaultCollection();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));

            const auto read = answerTo([&](auto caught) { store.read(server, user, caught); });
            QVERIFY2(read, "no answer: an unlock prompt waits for someone");
            QCOMPARE(read->answer, StoreAnswer::Refused);
            QVERIFY(read->password.isEmpty());
            // A removal from the locked keyring removes nothing, and says so.
            const auto removed = answerTo([&](auto caught) { store.remove(server, user, caught); });
            QVERIFY(removed);
            QCOMPARE(removed->answer, StoreAnswer::Refused);
            // Nothing stored is still nothing, the keyring locked or not.
            const auto none =
                answerTo([&](auto caught) { store.read(server, QStringLiteral("bruno"), caught); });
            QVERIFY(none);
            QCOMPARE(none->answer, StoreAnswer::NotFound);

            struct Said
            {
                const char *language;
                QString message;
                QString notice;
            };
            const Said saids[] = {
                {"EN",
                 QStringLiteral("The proxy password could not be read: the desktop's password "
                                "store refused the request. Type it in the proxy settings to use "
                                "it in this run; the stored one is left as it is."),
                 QStringLiteral("The desktop's password store refused the request: the stored "
                                "password could not be read.")},
                {"IT",
                 QStringLiteral("Non è stato possibile leggere la password del proxy: l'archivio "
                                "delle password del desktop ha rifiutato la richiesta. "
                                "Inseriscila nelle impostazioni del proxy per usarla in questa "
                                "sessione; quella conservata resta com'è."),
                 QStringLiteral("L'archivio delle password del desktop ha rifiutato la richiesta: "
                                "la password conservata non è stata letta.")},
            };
            for (const Said &said : saids) {
                TempApp t(QLatin1String(said.language));
                FakeMessageBox messages;
                QVERIFY2(startedWithProxy(t, server),
                         "no answer: an unlock prompt waits for someone");
                QCOMPARE(messages.shown, QStringList{said.message});
                QVERIFY(t.app.ProxyPassword.isEmpty());
                const StaticText &notice =
                    *FinestraProxy::instance().find<StaticText>(QStringLiteral("NoticeText"));
                QVERIFY(notice.visible());
                QCOMPARE(notice.text(), said.notice);
                destroyInstance<FinestraProxy>();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

                // The password unknown, a save asks the store nothing: no removal.
                QVERIFY(t.app.ComandoSalva());
                QVERIFY(!t.app.passwordState().waiting());
                QCOMPARE(messages.shown, QStringList{said.message});
            }

            // Unlocked again, the keyring holds the password as stored.
            QString unlockFailure = unlockDefaultCollection();
            QVERIFY2(unlockFailure.isEmpty(), qPrintable(unlockFailure));
            const auto kept = answerTo([&](auto caught) { store.read(server, user, caught); });
            QVERIFY(kept && kept->answer == StoreAnswer::Done);
            QCOMPARE(kept->password, QStringLiteral("s3cret"));

            // A password read at the start and cleared while the keyring is locked again: its
            // removal is told as not done, and the next save asks again.
            TempApp t;
            FakeMessageBox messages;
            QVERIFY(startedWithProxy(t, server));
            QCOMPARE(t.app.ProxyPassword, QStringLiteral("s3cret"));
            const QString lockAgain = lockDefaultCollection();
            QVERIFY2(lockAgain.isEmpty(), qPrintable(lockAgain));
            t.app.ProxyPassword.clear();
            QVERIFY(t.app.ComandoSalva());
            QVERIFY(QTest::qWaitFor([&t] { return !t.app.passwordState().waiting(); }, 20000));
            QCOMPARE(messages.shown,
                     QStringList{QStringLiteral(
                         "The proxy password you cleared could not be removed: the desktop's "
                         "password store refused the request. The next save asks the store "
                         "again.")});
            // The proxy window says that the clear was not carried out.
            {
                const StaticText &notice =
                    *FinestraProxy::instance().find<StaticText>(QStringLiteral("NoticeText"));
                QVERIFY(notice.visible());
                QCOMPARE(notice.text(),
                         QStringLiteral("The desktop's password store refused the request: the "
                                        "cleared password is still stored."));
                destroyInstance<FinestraProxy>();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QVERIFY(t.app.ComandoSalva());
            QVERIFY(t.app.passwordState().waiting());
            QVERIFY(QTest::qWaitFor([&t] { return !t.app.passwordState().waiting(); }, 20000));
            unlockFailure = unlockDefaultCollection();
            QVERIFY2(unlockFailure.isEmpty(), qPrintable(unlockFailure));
            const auto stillThere =
                answerTo([&](auto caught) { store.read(server, user, caught); });
            QVERIFY(stillThere && stillThere->answer == StoreAnswer::Done);
            return;
        }

        // A session bus and a keyring of their own, so that no one's keyring is locked.
        if (const QString missing = sessionToolMissing(); !missing.isEmpty())
            SKIP_FOR_WANT_OF_RIGHTS(qPrintable(missing));
        // No display: the keyring's prompter cannot show, and the unlock fails at once.
        const QByteArray failure =
            failureInOwnSession(kLockedVariable, "TestKeychainLocked", "lockedAtTheStart", true);
        QVERIFY2(failure.isEmpty(), failure.constData());
    }

    // A desktop where no password was ever kept has no keyring: the first write asks for one to
    // be made, and that prompt, dismissed or (here) not shown, is a refusal, not a store out of
    // reach. Nothing was stored.
    void noKeyringYet()
    {
        if (qEnvironmentVariableIsSet(kNoKeyringVariable)) {
            KeyringDaemon daemon;
            QVERIFY2(daemon.start(false),
                     "the keyring daemon did not take the Secret Service's name");
            const QString server =
                QStringLiteral("proxy-%1.test").arg(QUuid::createUuid().toString(QUuid::Id128));
            TempApp t;
            FakeMessageBox messages;
            t.app.setCredentialStore(
                std::make_unique<KeychainCredentialStore>(App::credentialService()));
            QVERIFY(t.app.LeggiDatabase());
            t.app.ProxyServer = server;
            t.app.ProxyUserName = QStringLiteral("anna");
            t.app.ProxyPassword = QStringLiteral("s3cret");
            QVERIFY(t.app.ComandoSalva());
            QVERIFY2(QTest::qWaitFor([&t] { return !t.app.passwordState().waiting(); }, 20000),
                     "no answer: a prompt waits for someone");
            QCOMPARE(messages.shown,
                     QStringList{QStringLiteral(
                         "The proxy password could not be stored: the desktop's password store "
                         "refused the request. The password is kept for this run only; the next "
                         "save asks the store again.")});
            QCOMPARE(t.app.passwordNotice(),
                     QStringLiteral("The desktop's password store refused the request: the "
                                    "password is kept for this run only."));
            KeychainCredentialStore store(App::credentialService());
            const auto held =
                answerTo([&](auto caught) { store.read(server, QStringLiteral("anna"), caught); });
            QVERIFY(held && held->answer == StoreAnswer::NotFound);
            return;
        }

        if (const QString missing = sessionToolMissing(); !missing.isEmpty())
            SKIP_FOR_WANT_OF_RIGHTS(qPrintable(missing));
        // No display: the prompt to make a keyring cannot show.
        const QByteArray failure =
            failureInOwnSession(kNoKeyringVariable, "TestKeychainLocked", "noKeyringYet", true);
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
};

VANTOR_TEST(TestKeychainLocked)
#include "test_keychain_locked.moc"
