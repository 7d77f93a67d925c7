#pragma once

#include <QString>
#include <optional>

// Where the proxy password lives between runs: one entry per proxy server and user name,
// under this program's own service name only.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // The password held for the server and account; nullopt when none is held or the store
    // cannot be reached (reachable() tells which).
    virtual std::optional<QString> password(const QString &server, const QString &account) = 0;
    // Replaces the entry; false when the store could not take it.
    virtual bool setPassword(const QString &server, const QString &account,
                             const QString &password) = 0;
    virtual bool removePassword(const QString &server, const QString &account) = 0;
    // False after an operation failed because the store itself could not be reached.
    virtual bool reachable() const = 0;
};
