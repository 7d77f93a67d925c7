// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keychain_credential_store.h"

#include <QTimer>
#include <qt6keychain/keychain.h>

KeychainCredentialStore::KeychainCredentialStore(QString service) : m_service(std::move(service))
{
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
                         QString text;
                         if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done);
                             read && outcome == StoreAnswer::Done)
                             text = read->textData();
                         QTimer::singleShot(0, &m_answers,
                                            [answer, outcome, text] { answer(outcome, text); });
                     });
    job->start();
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
