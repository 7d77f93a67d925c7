#pragma once

#include "platform/credential_store.h"

#include <QMap>
#include <QPair>

// A credential store in memory; `canReach = false` makes it behave like a store that
// cannot be reached, `refusesWrites` like one that answers but does not take a password (its
// prompt cancelled).
class MemoryCredentialStore : public CredentialStore
{
public:
    QMap<QPair<QString, QString>, QString> entries;
    bool canReach = true;
    bool refusesWrites = false;
    int writes = 0;
    int calls = 0; // every request, answered or not

    std::optional<QString> password(const QString &server, const QString &account) override
    {
        ++calls;
        if (!canReach)
            return std::nullopt;
        const auto it = entries.constFind({server, account});
        return it == entries.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    bool setPassword(const QString &server, const QString &account,
                     const QString &password) override
    {
        ++calls;
        if (!canReach || refusesWrites)
            return false;
        ++writes;
        entries.insert({server, account}, password);
        return true;
    }
    bool removePassword(const QString &server, const QString &account) override
    {
        ++calls;
        if (!canReach)
            return false;
        entries.remove({server, account});
        return true;
    }
    bool reachable() const override { return canReach; }
};
