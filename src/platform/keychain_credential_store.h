// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "credential_store.h"

#include <QObject>
#include <qt6keychain/keychain.h>

// The desktop's credential store (Secret Service) through QtKeychain. A failure QtKeychain
// cannot name (the bus gave up waiting, a prompt dismissed, a store gone) is followed by a
// question of our own to the Secret Service, with no time limit: what the entry holds now, and
// whether the store is on the bus at all. The request is answered from that.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(QString service);

    void read(const QString &server, const QString &account, Answer answer) override;
    void write(const QString &server, const QString &account, const QString &password,
               Answer answer) override;
    void remove(const QString &server, const QString &account, Answer answer) override;

    // One entry per server and account; the key never holds the password.
    static QString entryKey(const QString &server, const QString &account);
    // What a job's error means to the program; Failed is for the store's own words to say,
    // after it is asked what it holds.
    static StoreAnswer answerOf(QKeychain::Error error);
    // An answer in a few words, for the log and for tests.
    static const char *answerName(StoreAnswer answer);
    // An error of the bus, by its name, that says no store is on it.
    static bool noStoreOnTheBus(const QString &errorName);

private:
    struct Request
    {
        enum class Kind { Read, Write, Remove };
        Kind kind;
        QString server; // for the log
        QString account;
        QString password;     // a write's
        bool retried = false; // a read asked again after a failure, or a write's read-back
    };
    // What the Secret Service found for an entry, when it answered.
    struct Found
    {
        QString errorName; // the bus's error; empty when the store answered
        bool unlocked = false;
        bool locked = false;
    };

    void start(const Request &request, Answer answer);
    void finished(const Request &request, QKeychain::Job *job, const Answer &answer);
    void findOut(const Request &request, const QString &words, Answer answer);
    void notCarriedOut(const Request &request, const QString &words, Answer answer);
    void search(const Request &request, std::function<void(const Found &)> then);
    void tell(const Request &request, const Answer &answer, StoreAnswer outcome,
              const QString &text);

    QString m_service;
    // The answers' receiver: a store that is gone hears no more answers.
    QObject m_answers;
};
