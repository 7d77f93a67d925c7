#pragma once

#include "credential_store.h"

// The desktop's credential store (Secret Service) through QtKeychain.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(QString service);

    std::optional<QString> password(const QString &server, const QString &account) override;
    bool setPassword(const QString &server, const QString &account,
                     const QString &password) override;
    bool removePassword(const QString &server, const QString &account) override;
    bool reachable() const override { return m_reachable; }

    // One entry per server and account; the key never holds the password.
    static QString entryKey(const QString &server, const QString &account);

private:
    QString m_service;
    bool m_reachable = true;
};
