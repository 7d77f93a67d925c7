// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keychain_credential_store.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>
#include <QTimer>
#include <qt6keychain/keychain.h>

using SecretAttributes = QMap<QString, QString>;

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
    case QKeychain::OtherError:
        break;
    }
    return StoreAnswer::Unreachable;
}

// The job reports through the event loop whenever the store answers, however late: a prompt to
// unlock or make a keyring may stay open for minutes. The answer is passed on at the next turn
// of the loop, once the job is done with its own signal.
void KeychainCredentialStore::start(QKeychain::Job *job, Answer answer)
{
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished, &m_answers,
                     [this, answer = std::move(answer)](QKeychain::Job *done) {
                         const StoreAnswer outcome = answerOf(done->error());
                         const bool read = qobject_cast<QKeychain::ReadPasswordJob *>(done);
                         const bool removal = qobject_cast<QKeychain::DeletePasswordJob *>(done);
                         if ((read && outcome == StoreAnswer::NotFound) ||
                             (removal && outcome != StoreAnswer::Refused &&
                              outcome != StoreAnswer::Unreachable)) {
                             refusedWhereLocked(done->key(), outcome, answer);
                             return;
                         }
                         QString text;
                         if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done);
                             read && outcome == StoreAnswer::Done)
                             text = read->textData();
                         QTimer::singleShot(0, &m_answers,
                                            [answer, outcome, text] { answer(outcome, text); });
                     });
    job->start();
}

// libsecret answers a read whose unlock prompt was cancelled, or could not be shown, as if no
// entry were held, and a removal from a locked keyring as done though it removed nothing. The
// Secret Service still finds a locked entry by its attributes, QtKeychain's own (the key as
// "user", the service as "server"): one found locked could not be read, or is still held. When
// the service cannot tell, the answer stays as given, however late it comes.
void KeychainCredentialStore::refusedWhereLocked(const QString &key, StoreAnswer otherwise,
                                                 Answer answer)
{
    QDBusMessage search = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    search << QVariant::fromValue(
        SecretAttributes{{QStringLiteral("user"), key}, {QStringLiteral("server"), m_service}});
    auto *call =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(search), &m_answers);
    QObject::connect(
        call, &QDBusPendingCallWatcher::finished, &m_answers,
        [this, otherwise, answer = std::move(answer)](QDBusPendingCallWatcher *done) {
            // The unlocked entries, then the locked ones.
            const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> found = *done;
            const StoreAnswer outcome = !found.isError() && !found.argumentAt<1>().isEmpty()
                                            ? StoreAnswer::Refused
                                            : otherwise;
            done->deleteLater();
            QTimer::singleShot(0, &m_answers, [answer, outcome] { answer(outcome, QString()); });
        });
}

void KeychainCredentialStore::read(const QString &server, const QString &account, Answer answer)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(entryKey(server, account));
    start(job, std::move(answer));
}

void KeychainCredentialStore::write(const QString &server, const QString &account,
                                    const QString &password, Answer answer)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(entryKey(server, account));
    job->setTextData(password);
    start(job, std::move(answer));
}

void KeychainCredentialStore::remove(const QString &server, const QString &account, Answer answer)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(entryKey(server, account));
    start(job, std::move(answer));
}
