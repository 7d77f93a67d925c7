// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/credential_store.h"

#include <QList>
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
// requests and hands their answers in, whenever they come and in whatever order. The store
// carries requests out in the order they were asked, so the latest request answered tells
// what it holds; an answer to a request that a later one for the same entry replaced is told
// to no one.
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
    // Why the store did not carry a request out: its answer, and its own words for a failure.
    struct Cause
    {
        StoreAnswer answer = StoreAnswer::Done;
        QString words;
    };
    struct Outcome
    {
        Tell tell = Tell::Nothing;
        Cause cause; // for a Tell other than Nothing
        // A read: the password to use (an empty one when none is held); none when unknown.
        std::optional<QString> password;
        // The old file's password is in the store now: the file may drop it.
        bool legacyMoved = false;
        // Refused: the request was a removal.
        bool cleared = false;
    };

    // The start reads the password of entry; the number names the request in its answer.
    int readAsked(const ProxyEntry &entry);
    // text: the password read, or the store's words for a failure.
    Outcome readAnswered(int request, StoreAnswer answer, const QString &text);

    // The start found the password that an old version left in the results file's fifth field
    // (as it stands there, in field); it goes to the store, and the file keeps it until then.
    void legacyFound(const ProxyEntry &entry, const QString &password, const QString &field);
    // The field to keep in the settings line for these settings; empty when none.
    QString legacyField(const ProxyEntry &entry, const QString &password) const;

    // What a save asks of the store for the settings it wrote: a change of what the store will
    // hold, and nothing for no proxy, nor for a proxy with no user and no password. A request
    // still unanswered for the same entry and password is not asked again. An empty password
    // of an entry the start could not read is unknown, not cleared.
    Request toAsk(const ProxyEntry &entry, const QString &password) const;
    // The write of password (a removal when it is empty) is asked: the number names it.
    int asked(const ProxyEntry &entry, const QString &password);
    // words: the store's own for a failure.
    Outcome answered(int request, StoreAnswer answer, const QString &words = {});

    // A request has not been answered yet.
    bool waiting() const { return !m_unanswered.isEmpty(); }
    // A write or a removal has not been answered yet: ending the run now might lose it.
    bool mayLose() const;
    // The latest write or removal asked that is still unanswered (an empty password asks a
    // removal); none when there is none.
    struct Pending
    {
        ProxyEntry entry;
        QString password;
    };
    std::optional<Pending> latestUnanswered() const;
    // The store did not carry out the last request for these settings, and why.
    std::optional<Cause> refusal(const ProxyEntry &entry, const QString &password) const;
    // The password lasts this run only: the store refused it and the file does not keep it.
    bool onlyForThisRun(const ProxyEntry &entry, const QString &password) const;
    // The start could not read the stored password of entry, and why.
    std::optional<Cause> readFailure(const ProxyEntry &entry) const;

private:
    struct Held
    {
        ProxyEntry entry;
        QString password; // empty: none
        bool operator==(const Held &) const = default;
    };
    struct Asked
    {
        int number;
        Held request;
        bool read;
    };
    std::optional<Asked> takeUnanswered(int request);
    // No request for the same entry was asked after this one.
    bool latest(const Asked &asked) const;
    // What the store holds now, when the latest request answered for an entry tells it.
    void held(const Asked &asked, const QString &password);
    // A refusal is told once every request for its entry is answered, when what the store
    // holds is known: a refused request for what it holds anyway loses nothing.
    void tellRefusal(Outcome &outcome);

    int m_lastNumber = 0;
    QList<Asked> m_unanswered;
    // The latest request asked for each entry, answered or not.
    QList<Asked> m_latest;
    // What the store holds for one entry, as read or last carried out, and the request that
    // told it; unknown for any other entry.
    std::optional<Held> m_stored;
    int m_storedBy = 0;
    struct Read
    {
        int number;
        ProxyEntry entry;
        std::optional<Cause> failure; // none while the read is unanswered
    };
    // The start's read, until it gave the password or a request replaced it.
    std::optional<Read> m_read;
    struct Refusal
    {
        int number;
        Held request;
        Cause cause;
    };
    // The last request the store did not carry out, until a later one is carried out for it.
    std::optional<Refusal> m_refused;
    // A refusal of the latest request for its entry, until the other requests for it are
    // answered.
    std::optional<Refusal> m_untold;
    // The refused request last told of: the same one refused again is not told again, until
    // the store carries out a request.
    std::optional<Held> m_told;
    struct Legacy
    {
        Held held;
        QString field;
    };
    std::optional<Legacy> m_legacy;
};
