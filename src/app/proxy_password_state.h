// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/credential_store.h"

#include <QString>
#include <optional>

// One proxy's entry in the credential store.
struct ProxyEntry
{
    QString server;
    QString user;
    bool operator==(const ProxyEntry &) const = default;
};

// What the program knows of the proxy password in the credential store and what it told of
// it, with the rules that follow: which request a save makes, what each answer changes, what
// is told once and what the windows say. It asks the store nothing itself: App makes the
// requests and hands their answers in, whenever they come.
class ProxyPasswordState
{
public:
    enum class Request { None, Write, Remove };
    enum class Tell {
        Nothing,
        Refused,    // a password, or a removal, the store did not carry out
        LegacyKept, // an old file's password the store did not take: the file keeps it
        ReadFailed, // the start could not read the stored password
    };
    struct Outcome
    {
        Tell tell = Tell::Nothing;
        StoreAnswer cause = StoreAnswer::Done; // why, for a Tell other than Nothing
        // A read: the password to use (an empty one when none is held); none when unknown.
        std::optional<QString> password;
        // The old file's password is in the store now: the file may drop it.
        bool legacyMoved = false;
    };

    // The start reads the password of entry.
    void readAsked(const ProxyEntry &entry);
    Outcome readAnswered(const ProxyEntry &entry, StoreAnswer answer, const QString &password);

    // The start found the password that an old version left in the results file's fifth field
    // (as it stands there, in field); it goes to the store, and the file keeps it until then.
    void legacyFound(const ProxyEntry &entry, const QString &password, const QString &field);
    // The field to keep in the settings line for these settings; empty when none.
    QString legacyField(const ProxyEntry &entry, const QString &password) const;

    // What a save asks of the store for the settings it wrote: a change of what the store is
    // known to hold, and nothing for no proxy. An empty password of an entry the start could
    // not read is unknown, not cleared. A request still unanswered is asked again.
    Request toAsk(const ProxyEntry &entry, const QString &password) const;
    void asked();
    // The answer to a write of password (a removal when it is empty).
    Outcome answered(const ProxyEntry &entry, const QString &password, StoreAnswer answer);

    // A request has not been answered yet.
    bool waiting() const { return m_unanswered > 0; }
    // The store did not carry out the last request for these settings, and why.
    std::optional<StoreAnswer> refusal(const ProxyEntry &entry, const QString &password) const;
    // The password lasts this run only: the store refused it and the file does not keep it.
    bool onlyForThisRun(const ProxyEntry &entry, const QString &password) const;
    // The start could not read the stored password of entry, and why.
    std::optional<StoreAnswer> readFailure(const ProxyEntry &entry) const;

private:
    struct Held
    {
        ProxyEntry entry;
        QString password; // empty: none
    };
    // What the store holds for one entry, as read or last carried out; unknown for any other.
    std::optional<Held> m_stored;
    struct Read
    {
        ProxyEntry entry;
        std::optional<StoreAnswer> failure; // none while the read is unanswered
    };
    // The start's read, until it gave the password or a request replaced it.
    std::optional<Read> m_read;
    struct Refusal
    {
        Held request;
        StoreAnswer cause;
    };
    // The last request the store did not carry out, until it carries one out for that entry.
    std::optional<Refusal> m_refused;
    // The refused request last told of: the same one refused again is not told again, until
    // the store carries out a request.
    std::optional<Held> m_told;
    struct Legacy
    {
        Held held;
        QString field;
    };
    std::optional<Legacy> m_legacy;
    int m_unanswered = 0;
};
