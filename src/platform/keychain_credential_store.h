// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "credential_store.h"

#include <QObject>
#include <qt6keychain/keychain.h>

// The desktop's credential store (Secret Service) through QtKeychain.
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
    // What a job's error means to the program.
    static StoreAnswer answerOf(QKeychain::Error error);

private:
    void start(QKeychain::Job *job, Answer answer);
    // A read that found nothing, or a removal: refused when the store holds the entry locked.
    void refusedWhereLocked(const QString &key, StoreAnswer otherwise, Answer answer);

    QString m_service;
    // The answers' receiver: a store that is gone hears no more answers.
    QObject m_answers;
};
