#pragma once

#include "credential_store.h"

#include <chrono>
#include <qt6keychain/keychain.h>

// The desktop's credential store (Secret Service) through QtKeychain.
class KeychainCredentialStore : public CredentialStore
{
public:
    // Each request waits at most timeLimit for the store's answer.
    explicit KeychainCredentialStore(QString service,
                                     std::chrono::milliseconds timeLimit = kTimeLimit);
    static constexpr std::chrono::milliseconds kTimeLimit{5000};

    std::optional<QString> password(const QString &server, const QString &account) override;
    bool setPassword(const QString &server, const QString &account,
                     const QString &password) override;
    bool removePassword(const QString &server, const QString &account) override;
    bool reachable() const override { return m_reachable; }

    // One entry per server and account; the key never holds the password.
    static QString entryKey(const QString &server, const QString &account);

private:
    // Runs the job to its end or the time limit; false when the store did not answer.
    bool run(QKeychain::Job *job, QKeychain::Error &error, QString *text = nullptr);

    QString m_service;
    std::chrono::milliseconds m_timeLimit;
    bool m_reachable = true;
    bool m_silent = false;
};
