// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keychain_credential_store.h"

#include "log_categories.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>
#include <QTimer>
#include <limits>
#include <qt6keychain/keychain.h>

using SecretAttributes = QMap<QString, QString>;

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kSecretsPath = QStringLiteral("/org/freedesktop/secrets");
const QString kSecretService = QStringLiteral("org.freedesktop.Secret.Service");
// Our own questions wait as long as the store takes: a late answer is still an answer.
constexpr int kNoTimeLimit = std::numeric_limits<int>::max();

} // namespace

// The bus's words for a store that is not there: no owner of the name, none to be started, or
// one that left without answering.
bool KeychainCredentialStore::noStoreOnTheBus(const QString &errorName)
{
    const QLatin1String bus("org.freedesktop.DBus.Error.");
    if (!errorName.startsWith(bus))
        return false;
    const QStringView what = QStringView(errorName).mid(bus.size());
    return what == u"ServiceUnknown" || what == u"NameHasNoOwner" || what == u"NoServer" ||
           what == u"Disconnected" || what == u"NoReply" || what.startsWith(u"Spawn.");
}

namespace {

QDBusPendingCallWatcher *ask(const QDBusMessage &message, QObject *parent)
{
    return new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, kNoTimeLimit), parent);
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : m_service(std::move(service))
{
    // The Secret Service's attributes are a{ss}.
    [[maybe_unused]] static const QMetaType attributes = qDBusRegisterMetaType<SecretAttributes>();
}

QString KeychainCredentialStore::entryKey(const QString &server, const QString &account)
{
    return account + QLatin1Char('@') + server;
}

StoreAnswer KeychainCredentialStore::answerOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return StoreAnswer::Done;
    case QKeychain::EntryNotFound:
        return StoreAnswer::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::CouldNotDeleteEntry:
        return StoreAnswer::Refused;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return StoreAnswer::Unreachable;
    case QKeychain::OtherError:
        break;
    }
    return StoreAnswer::Failed;
}

namespace {

const char *kindName(int kind)
{
    static const char *const names[] = {"read", "write", "removal"};
    return names[kind];
}

} // namespace

// The job reports through the event loop whenever the store answers, however late: a prompt to
// unlock or make a keyring may stay open for minutes.
void KeychainCredentialStore::start(const Request &request, Answer answer)
{
    QKeychain::Job *job = nullptr;
    switch (request.kind) {
    case Request::Kind::Read:
        job = new QKeychain::ReadPasswordJob(m_service);
        break;
    case Request::Kind::Write: {
        auto *write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(request.password);
        job = write;
        break;
    }
    case Request::Kind::Remove:
        job = new QKeychain::DeletePasswordJob(m_service);
        break;
    }
    job->setKey(entryKey(request.server, request.account));
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    qCDebug(lcStore, "%s of the entry of %s asked", kindName(int(request.kind)),
            qUtf8Printable(request.server));
    QObject::connect(job, &QKeychain::Job::finished, &m_answers,
                     [this, request, answer = std::move(answer)](QKeychain::Job *done) {
                         finished(request, done, answer);
                     });
    job->start();
}

void KeychainCredentialStore::finished(const Request &request, QKeychain::Job *job,
                                       const Answer &answer)
{
    const StoreAnswer outcome = answerOf(job->error());
    const QString words = job->errorString();
    if (outcome == StoreAnswer::Failed) {
        findOut(request, words, answer);
        return;
    }
    if (outcome == StoreAnswer::Refused || outcome == StoreAnswer::Unreachable)
        qCDebug(lcStore, "%s of the entry of %s: the store said “%s”", kindName(int(request.kind)),
                qUtf8Printable(request.server), qUtf8Printable(words));
    // libsecret answers a read whose unlock prompt was cancelled, or could not be shown, as if
    // no entry were held, and a removal from a locked keyring as done though it removed
    // nothing: an entry the Secret Service finds locked could not be read, or is still held.
    // When the service cannot tell, the answer stays as given.
    const bool read = request.kind == Request::Kind::Read;
    const bool removal = request.kind == Request::Kind::Remove;
    if ((read && outcome == StoreAnswer::NotFound) ||
        (removal && (outcome == StoreAnswer::Done || outcome == StoreAnswer::NotFound))) {
        search(request, [this, request, outcome, answer](const Found &found) {
            const bool lockedOnly = found.errorName.isEmpty() && found.locked && !found.unlocked;
            tell(request, answer, lockedOnly ? StoreAnswer::Refused : outcome, QString());
        });
        return;
    }
    if (request.kind == Request::Kind::Write && outcome == StoreAnswer::NotFound) {
        // A write answered "not found" is a store gone wrong: its words say how.
        tell(request, answer, StoreAnswer::Failed, words);
        return;
    }
    QString text;
    if (auto *readJob = qobject_cast<QKeychain::ReadPasswordJob *>(job);
        readJob && outcome == StoreAnswer::Done)
        text = readJob->textData();
    tell(request, answer, outcome, text);
}

// A failure QtKeychain cannot name: the bus gave up waiting (25 s) while the store still works
// on the request, a prompt was dismissed, or the store is gone. What the entry holds once the
// store answers our own question is the answer; the store's words are kept for a failure.
void KeychainCredentialStore::findOut(const Request &request, const QString &words, Answer answer)
{
    qCDebug(lcStore, "%s of the entry of %s: the store said “%s”; asking what the entry holds",
            kindName(int(request.kind)), qUtf8Printable(request.server), qUtf8Printable(words));
    search(request, [this, request, words, answer](const Found &found) {
        if (!found.errorName.isEmpty()) {
            qCDebug(lcStore, "the search for the entry of %s: %s", qUtf8Printable(request.server),
                    qUtf8Printable(found.errorName));
            // The words are the store's own only where there is a store to have said them.
            if (noStoreOnTheBus(found.errorName))
                tell(request, answer, StoreAnswer::Unreachable, QString());
            else
                tell(request, answer, StoreAnswer::Failed, words);
            return;
        }
        switch (request.kind) {
        case Request::Kind::Read:
            if (found.unlocked && !request.retried) {
                Request again = request;
                again.retried = true;
                start(again, answer);
            } else if (found.unlocked) {
                tell(request, answer, StoreAnswer::Failed, words);
            } else {
                tell(request, answer, found.locked ? StoreAnswer::Refused : StoreAnswer::NotFound,
                     QString());
            }
            return;
        case Request::Kind::Remove:
            if (!found.unlocked && !found.locked)
                tell(request, answer, StoreAnswer::Done, QString());
            else if (found.unlocked)
                tell(request, answer, StoreAnswer::Failed, words);
            else
                tell(request, answer, StoreAnswer::Refused, QString());
            return;
        case Request::Kind::Write:
            break;
        }
        if (!found.unlocked) {
            if (found.locked)
                tell(request, answer, StoreAnswer::Refused, QString());
            else
                notCarriedOut(request, words, answer);
            return;
        }
        // The entry is there: the write was carried out if it holds this password.
        Request readBack{Request::Kind::Read, request.server, request.account, {}, true};
        start(readBack, [this, request, words, answer](StoreAnswer held, const QString &text) {
            if (held == StoreAnswer::Done && text == request.password)
                tell(request, answer, StoreAnswer::Done, QString());
            else
                notCarriedOut(request, words, answer);
        });
    });
}

// A write the store did not carry out. With no keyring to write to, the store asked for one
// to be made and that prompt was dismissed or could not be shown: a refusal. A guess, from the
// store's words, which the log keeps.
void KeychainCredentialStore::notCarriedOut(const Request &request, const QString &words,
                                            Answer answer)
{
    QDBusMessage alias = QDBusMessage::createMethodCall(kSecrets, kSecretsPath, kSecretService,
                                                        QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    auto *call = ask(alias, &m_answers);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, &m_answers,
                     [this, request, words, answer](QDBusPendingCallWatcher *done) {
                         const QDBusPendingReply<QDBusObjectPath> keyring = *done;
                         done->deleteLater();
                         const bool none =
                             !keyring.isError() && keyring.value().path() == QLatin1String("/");
                         if (none) {
                             qCDebug(lcStore,
                                     "no keyring to write to: taken for a dismissed prompt to "
                                     "make one, from “%s”",
                                     qUtf8Printable(words));
                             tell(request, answer, StoreAnswer::Refused, QString());
                         } else {
                             tell(request, answer, StoreAnswer::Failed, words);
                         }
                     });
}

// The Secret Service finds an entry by QtKeychain's own attributes (the key as "user", the
// service as "server"), locked or not, and asks no one.
void KeychainCredentialStore::search(const Request &request,
                                     std::function<void(const Found &)> then)
{
    QDBusMessage search = QDBusMessage::createMethodCall(kSecrets, kSecretsPath, kSecretService,
                                                         QStringLiteral("SearchItems"));
    search << QVariant::fromValue(
        SecretAttributes{{QStringLiteral("user"), entryKey(request.server, request.account)},
                         {QStringLiteral("server"), m_service}});
    auto *call = ask(search, &m_answers);
    QObject::connect(
        call, &QDBusPendingCallWatcher::finished, &m_answers,
        [then = std::move(then)](QDBusPendingCallWatcher *done) {
            // The unlocked entries, then the locked ones.
            const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> reply = *done;
            done->deleteLater();
            Found found;
            if (reply.isError()) {
                found.errorName = reply.error().name();
            } else {
                found.unlocked = !reply.argumentAt<0>().isEmpty();
                found.locked = !reply.argumentAt<1>().isEmpty();
            }
            then(found);
        });
}

// The answer is passed on at the next turn of the loop, once the job is done with its signal.
void KeychainCredentialStore::tell(const Request &request, const Answer &answer,
                                   StoreAnswer outcome, const QString &text)
{
    if (outcome == StoreAnswer::Failed)
        qCDebug(lcStore, "%s of the entry of %s answered: failed, “%s”",
                kindName(int(request.kind)), qUtf8Printable(request.server), qUtf8Printable(text));
    else
        qCDebug(lcStore, "%s of the entry of %s answered: %s", kindName(int(request.kind)),
                qUtf8Printable(request.server), answerName(outcome));
    QTimer::singleShot(0, &m_answers, [answer, outcome, text] { answer(outcome, text); });
}

void KeychainCredentialStore::read(const QString &server, const QString &account, Answer answer)
{
    start({Request::Kind::Read, server, account, {}, false}, std::move(answer));
}

void KeychainCredentialStore::write(const QString &server, const QString &account,
                                    const QString &password, Answer answer)
{
    start({Request::Kind::Write, server, account, password, false}, std::move(answer));
}

void KeychainCredentialStore::remove(const QString &server, const QString &account, Answer answer)
{
    start({Request::Kind::Remove, server, account, {}, false}, std::move(answer));
}

const char *KeychainCredentialStore::answerName(StoreAnswer answer)
{
    switch (answer) {
    case StoreAnswer::Done:
        return "done";
    case StoreAnswer::NotFound:
        return "no entry";
    case StoreAnswer::Refused:
        return "refused";
    case StoreAnswer::Unreachable:
        return "no store on the bus";
    case StoreAnswer::Failed:
        return "failed";
    }
    return "?";
}
