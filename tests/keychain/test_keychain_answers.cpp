// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "fake_secret_service.h"
#include "keychain_answers.h"
#include "keyring_daemon.h"
#include "platform/keychain_credential_store.h"
#include "support/lacking_rights.h"
#include "support/test_registry.h"

#include <QTest>
#include <functional>

// Checks that KeychainCredentialStore turns each thing the desktop's password store can say into
// the right StoreAnswer. Two table-driven slots test the mappings directly, from QKeychain errors
// and from D-Bus error names, with no bus involved. answersOverTheBus starts this program again
// under dbus-run-session with kAnswersVariable set. In that child it works through a table of Case
// rows: each row sets up one FakeSecretService, sends one read, write or remove through answerTo,
// and checks the answer, its text and what the service then holds. The two metatype declarations
// let QFETCH carry QKeychain::Error and StoreAnswer in data columns.
Q_DECLARE_METATYPE(QKeychain::Error)
Q_DECLARE_METATYPE(StoreAnswer)

namespace {

// Set only in the environment of the child that failureInOwnSession starts. When it is present,
// answersOverTheBus runs its cases there instead of starting yet another session.
const char *const kAnswersVariable = "VANTOR_STORE_ANSWERS";
// Every case uses this server and user, and entryKey combines the two into the key that both
// entry() and heldBy() go by.
const QString kServer = QStringLiteral("proxy.test:3128");
const QString kUser = QStringLiteral("anna");

// The entry as the store writes it for the program: its key and service, its kind.
FakeSecretService::Item entry(const QByteArray &secret, bool locked = false)
{
    // heldBy matches items on the "user" attribute, so the entry key here and the one in heldBy
    // must be built the same way. "server" carries the program's credential service, and locked
    // makes the item one that has to be unlocked before it can be read.
    return {{{QStringLiteral("user"), KeychainCredentialStore::entryKey(kServer, kUser)},
             {QStringLiteral("server"), App::credentialService()},
             {QStringLiteral("type"), QStringLiteral("plaintext")},
             {QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain")}},
            secret,
            locked};
}

// One request to the store in a state, and the answer it must give.
struct Case
{
    // Shown together with the request at the start of every failure message, so that rows sharing
    // a name can still be told apart.
    const char *name;
    // Sets the service up; nullptr: no store on the bus at all.
    std::function<void(FakeSecretService &)> state;
    const char *request; // "read", "write" (of "new"), "remove"
    StoreAnswer answer;
    QString text;  // the password read, or the store's words for a failure
    QString holds; // what the service holds for the entry afterwards; "-" nothing, "?" any
};

// Joins the secret of every item whose "user" attribute is this test's entry key. It gives "-"
// when there are none, which is the notation Case::holds uses. A single entry holding "old" gives
// "old"; a write that added a second entry instead of replacing the first would give two secrets
// joined by a comma and fail the check.
QString heldBy(const FakeSecretService &service)
{
    QStringList held;
    for (const FakeSecretService::Item &item : service.items) {
        if (item.attributes.value(QStringLiteral("user")) ==
            KeychainCredentialStore::entryKey(kServer, kUser))
            held << QString::fromUtf8(item.secret);
    }
    return held.isEmpty() ? QStringLiteral("-") : held.join(QLatin1Char(','));
}

} // namespace

// Each kind of answer the desktop's store gives reaches the program as that kind: done,
// refused, no store on the bus, a failure in the store's own words, and no answer within the
// bus's timeout, which is answered from what the store holds once it is asked again.
class TestKeychainAnswers : public QObject
{
    Q_OBJECT

private slots:
    // Each QKeychain error paired with the StoreAnswer it must become: three errors collapse to
    // Refused, two to Unreachable, and only OtherError becomes Failed.
    void answerOfEachError_data()
    {
        QTest::addColumn<QKeychain::Error>("error");
        QTest::addColumn<StoreAnswer>("answer");
        QTest::newRow("no error") << QKeychain::NoError << StoreAnswer::Done;
        QTest::newRow("entry not found") << QKeychain::EntryNotFound << StoreAnswer::NotFound;
        QTest::newRow("could not delete") << QKeychain::CouldNotDeleteEntry << StoreAnswer::Refused;
        QTest::newRow("access denied by user")
            << QKeychain::AccessDeniedByUser << StoreAnswer::Refused;
        QTest::newRow("access denied") << QKeychain::AccessDenied << StoreAnswer::Refused;
        QTest::newRow("no backend") << QKeychain::NoBackendAvailable << StoreAnswer::Unreachable;
        QTest::newRow("not implemented") << QKeychain::NotImplemented << StoreAnswer::Unreachable;
        // Asked of the store again before it is told: see answersOverTheBus.
        QTest::newRow("other error") << QKeychain::OtherError << StoreAnswer::Failed;
    }
    void answerOfEachError()
    {
        // Compares the answers by name rather than by enum value, so a failing row prints both
        // answers in readable words.
        QFETCH(QKeychain::Error, error);
        QFETCH(StoreAnswer, answer);
        QCOMPARE(KeychainCredentialStore::answerName(KeychainCredentialStore::answerOf(error)),
                 KeychainCredentialStore::answerName(answer));
    }

    // The bus's words for a store that is not on it, against the store's own and others.
    void noStoreOnTheBus_data()
    {
        // The seven org.freedesktop.DBus.Error names that mean nothing serves the store must give
        // true. The bus's other errors, the Secret Service's and keyring's own errors, and a name
        // from another domain that merely ends in NoReply must all give false, so the check has to
        // match the full name and not just its last part.
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("noStore");
        for (const char *none : {"ServiceUnknown", "NameHasNoOwner", "NoServer", "Disconnected",
                                 "NoReply", "Spawn.ExecFailed", "Spawn.ChildExited"})
            QTest::newRow(none) << QStringLiteral("org.freedesktop.DBus.Error.") +
                                       QLatin1String(none)
                                << true;
        QTest::newRow("access denied by the bus")
            << "org.freedesktop.DBus.Error.AccessDenied" << false;
        QTest::newRow("unknown method") << "org.freedesktop.DBus.Error.UnknownMethod" << false;
        QTest::newRow("the store locked") << "org.freedesktop.Secret.Error.IsLocked" << false;
        QTest::newRow("the store's own") << "org.gnome.keyring.Error.Denied" << false;
        QTest::newRow("a look-alike") << "org.example.DBus.Error.NoReply" << false;
    }
    void noStoreOnTheBus()
    {
        QFETCH(QString, error);
        QFETCH(bool, noStore);
        QCOMPARE(KeychainCredentialStore::noStoreOnTheBus(error), noStore);
    }

    // Every kind of answer through the bus: first with no store on it at all, then with a
    // Secret Service of the test's own, set to answer each way. In a session of its own.
    void answersOverTheBus()
    {
        // In the outer run this slot only starts itself again, inside a fresh session bus with no
        // display. There the fake service holds the Secret Service's name alone and no prompt can
        // appear. The outer run passes only if the child printed its own PASS line.
        if (!qEnvironmentVariableIsSet(kAnswersVariable)) {
            if (const QString missing = sessionToolMissing(); !missing.isEmpty())
                SKIP_FOR_WANT_OF_RIGHTS(qPrintable(missing));
            const QByteArray failure = failureInOwnSession(kAnswersVariable, "TestKeychainAnswers",
                                                           "answersOverTheBus", true);
            QVERIFY2(failure.isEmpty(), failure.constData());
            return;
        }
        // Builds a state function that places a single entry, with the given secret and locked or
        // not, at a fixed path in the login collection. Cases call it inside their own state
        // functions and then add their other settings.
        const auto held = [](QByteArray secret, bool locked = false) {
            return [secret, locked](FakeSecretService &s) {
                s.items.insert(QStringLiteral("/org/freedesktop/secrets/collection/login/old"),
                               entry(secret, locked));
            };
        };
        // One Lost entry names a method whose reply the service holds back past the bus's timeout,
        // and says whether the service carries the method out anyway. A case that loses two
        // replies lists two entries.
        const auto lose = [](const char *method, bool carriedOut) {
            return FakeSecretService::Lost{QLatin1String(method), carriedOut};
        };
        // The text the store is expected to report when a reply never came; the cases whose reply
        // was lost and not recovered expect exactly this text.
        const QString timedOut = QLatin1String(FakeSecretService::kTimedOutWords);
        // Rows run in order against one shared service. The three no-store rows must come first,
        // because once the service has started it stays on the bus for every later row.
        const Case cases[] = {
            {"no store", nullptr, "read", StoreAnswer::Unreachable, {}, "?"},
            {"no store", nullptr, "write", StoreAnswer::Unreachable, {}, "?"},
            {"no store", nullptr, "remove", StoreAnswer::Unreachable, {}, "?"},
            {"the store's own error",
             [](FakeSecretService &s) {
                 // Every request meets the store's own error name, and the store must pass on the
                 // service's words, not the error name, as the failure text.
                 s.failWith = QStringLiteral("org.gnome.keyring.Error.Damaged");
                 s.failWords = QStringLiteral("The keyring file is damaged.");
             },
             "read", StoreAnswer::Failed, "The keyring file is damaged.", "?"},
            {"the store's own error",
             [](FakeSecretService &s) {
                 s.failWith = QStringLiteral("org.gnome.keyring.Error.Damaged");
                 s.failWords = QStringLiteral("The keyring file is damaged.");
             },
             "write", StoreAnswer::Failed, "The keyring file is damaged.", "?"},
            {"the store's own error",
             [](FakeSecretService &s) {
                 s.failWith = QStringLiteral("org.gnome.keyring.Error.Damaged");
                 s.failWords = QStringLiteral("The keyring file is damaged.");
             },
             "remove", StoreAnswer::Failed, "The keyring file is damaged.", "?"},
            {"done", held("old"), "read", StoreAnswer::Done, "old", "old"},
            {"done", held("old"), "write", StoreAnswer::Done, {}, "new"},
            {"done", held("old"), "remove", StoreAnswer::Done, {}, "-"},
            {"no entry", [](FakeSecretService &) {}, "read", StoreAnswer::NotFound, {}, "-"},
            {"refused: the keyring left locked",
             [held](FakeSecretService &s) {
                 // Both the item and the keyring are locked, and the unlock is refused, so each
                 // request must end as Refused with the old entry left as it was.
                 held("old", true)(s);
                 s.unlockRefused = s.keyringLocked = true;
             },
             "read",
             StoreAnswer::Refused,
             {},
             "old"},
            {"refused: the keyring left locked",
             [held](FakeSecretService &s) {
                 held("old", true)(s);
                 s.unlockRefused = s.keyringLocked = true;
             },
             "write",
             StoreAnswer::Refused,
             {},
             "old"},
            {"refused: the keyring left locked",
             [held](FakeSecretService &s) {
                 held("old", true)(s);
                 s.unlockRefused = s.keyringLocked = true;
             },
             "remove",
             StoreAnswer::Refused,
             {},
             "old"},
            {"the answer lost past the bus's timeout, carried out",
             [held, lose](FakeSecretService &s) {
                 // The reply is lost but the read was carried out, so the store asks again and
                 // answers from what the service now holds. The read still gives "old", the write
                 // leaves "new" and the remove leaves nothing.
                 held("old")(s);
                 s.lost = {lose("GetSecrets", true)};
             },
             "read", StoreAnswer::Done, "old", "old"},
            {"the answer lost past the bus's timeout, carried out",
             [held, lose](FakeSecretService &s) {
                 held("old")(s);
                 s.lost = {lose("CreateItem", true)};
             },
             "write",
             StoreAnswer::Done,
             {},
             "new"},
            {"the answer lost past the bus's timeout, carried out",
             [held, lose](FakeSecretService &s) {
                 held("old")(s);
                 s.lost = {lose("Delete", true)};
             },
             "remove",
             StoreAnswer::Done,
             {},
             "-"},
            {"the answer lost twice",
             [held, lose](FakeSecretService &s) {
                 // The repeated request loses its reply too, so the read fails with the timeout
                 // words while the entry stays where it was.
                 held("old")(s);
                 s.lost = {lose("GetSecrets", true), lose("GetSecrets", true)};
             },
             "read", StoreAnswer::Failed, timedOut, "old"},
            {"the answer lost, not carried out",
             [held, lose](FakeSecretService &s) {
                 held("old")(s);
                 // The write's reply is lost and the write was not carried out, so asking again
                 // finds the old secret unchanged and the answer must be Failed, not Done.
                 s.lost = {lose("CreateItem", false)};
             },
             "write", StoreAnswer::Failed, timedOut, "old"},
            {"the answer lost, not carried out",
             [held, lose](FakeSecretService &s) {
                 held("old")(s);
                 s.lost = {lose("Delete", false)};
             },
             "remove", StoreAnswer::Failed, timedOut, "old"},
            {"the answer lost, no entry made",
             [lose](FakeSecretService &s) { s.lost = {lose("CreateItem", false)}; }, "write",
             StoreAnswer::Failed, timedOut, "-"},
            {"the unlock prompt left open past the bus's timeout",
             [held, lose](FakeSecretService &s) {
                 // A lost reply to the unlock prompt must count as a refusal, not as a failure,
                 // and nothing may be read.
                 held("old", true)(s);
                 s.lost = {lose("Unlock", false)};
             },
             "read",
             StoreAnswer::Refused,
             {},
             "old"},
            {"the unlock prompt left open past the bus's timeout",
             [held, lose](FakeSecretService &s) {
                 held("old", true)(s);
                 s.keyringLocked = true;
                 s.lost = {lose("CreateItem", false)};
             },
             "write",
             StoreAnswer::Refused,
             {},
             "old"},
            {"the unlock prompt left open past the bus's timeout",
             [held, lose](FakeSecretService &s) {
                 held("old", true)(s);
                 s.lost = {lose("SearchItems", false)};
             },
             "remove",
             StoreAnswer::Refused,
             {},
             "old"},
            {"no keyring to write to, its prompt left open past the bus's timeout",
             [lose](FakeSecretService &s) {
                 // A default keyring path of "/" means there is no default keyring, as on a
                 // desktop where no password was ever kept. The write's reply is then lost, and
                 // the answer must be Refused with nothing held.
                 s.defaultKeyring = QStringLiteral("/");
                 s.lost = {lose("CreateItem", false)};
             },
             "write",
             StoreAnswer::Refused,
             {},
             "-"},
            {"a write answered with no such keyring",
             [](FakeSecretService &s) {
                 // Making the item fails with NoSuchObject, and the store must report its own
                 // words, "No such keyring.", rather than the bus's error name.
                 s.makeFailsWith = QStringLiteral("org.freedesktop.Secret.Error.NoSuchObject");
             },
             "write", StoreAnswer::Failed, "No such keyring.", "-"},
        };

        // One service from the first case that has one on: the store finds it by its name.
        std::unique_ptr<FakeSecretService> service;
        for (const Case &c : cases) {
            const QString what =
                QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(c.request));
            // A stateless row that comes after the service has started fails at this point,
            // because the service cannot be taken off the bus again.
            QVERIFY2(c.state || !service, qPrintable(what + QStringLiteral(": comes too late")));
            if (c.state && !service) {
                // The service is started once, by the first row that has a state, and the store
                // finds it on the bus by its name.
                service = std::make_unique<FakeSecretService>();
                QVERIFY2(service->start(), qPrintable(what + QStringLiteral(": not served")));
            }
            if (service) {
                // For each row, reset runs before the row's state is applied, so every row sets
                // the service up from reset's starting point rather than from the previous row's
                // leftovers.
                service->reset();
                c.state(*service);
            }
            KeychainCredentialStore store(App::credentialService());
            const QLatin1String request(c.request);
            // answerTo waits up to its default twenty seconds. A missing answer fails the row and
            // reports the calls the service saw.
            const auto answer = answerTo([&](auto caught) {
                if (request == QLatin1String("read"))
                    store.read(kServer, kUser, caught);
                else if (request == QLatin1String("write"))
                    store.write(kServer, kUser, QStringLiteral("new"), caught);
                else
                    store.remove(kServer, kUser, caught);
            });
            // The calls the service logged, or "none" in the no-store rows; they are added to
            // failure messages so a wrong answer can be traced to the calls behind it.
            const QString calls =
                service ? service->calls.join(QStringLiteral("; ")) : QStringLiteral("none");
            QVERIFY2(answer, qPrintable(what + QStringLiteral(": no answer; calls: ") + calls));
            QVERIFY2(
                *answer->answer == c.answer,
                qPrintable(what + QStringLiteral(": answered ") +
                           QLatin1String(KeychainCredentialStore::answerName(*answer->answer)) +
                           QStringLiteral(" “") + answer->password + QStringLiteral("”; calls: ") +
                           calls));
            // Only Done and Failed answers carry text: the password for a Done read, the store's
            // words for a failure, and an empty string for a Done write or remove. Every other
            // answer must carry empty text.
            if (c.answer == StoreAnswer::Done || c.answer == StoreAnswer::Failed)
                QVERIFY2(answer->password == c.text,
                         qPrintable(what + QStringLiteral(": “") + answer->password +
                                    QStringLiteral("”")));
            else
                QVERIFY2(answer->password.isEmpty(), qPrintable(what));
            // Rows marked "?" skip this check, as do rows with no service at all.
            if (service && c.holds != QLatin1String("?"))
                QVERIFY2(heldBy(*service) == c.holds,
                         qPrintable(what + QStringLiteral(": holds ") + heldBy(*service) +
                                    QStringLiteral("; calls: ") + calls));
        }
    }
};

VANTOR_TEST(TestKeychainAnswers)
#include "test_keychain_answers.moc"
