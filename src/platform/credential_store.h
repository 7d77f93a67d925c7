// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

// What the store answered to one request.
enum class StoreAnswer {
    Done,        // a read: the password came with it; a write or a removal: carried out
    NotFound,    // a read or a removal: no entry is held
    Refused,     // the store answered no: its prompt cancelled or not shown, a keyring left locked
    Unreachable, // no store on the bus
    Failed,      // the store answered with a failure of its own: its words come with the answer
};

// Where the proxy password lives between runs: one entry per proxy server and user name,
// under this program's own service name only. A request returns at once; its answer comes
// later, from the event loop of the GUI thread, never from within the call. Nothing limits how
// long the store takes: a desktop may first ask its user to unlock or make a keyring, and a
// request the bus gave up on is answered once the store tells what it holds. Answers still to
// come when the store is destroyed are dropped.
class CredentialStore
{
public:
    // text: the password a read found (Done); the store's own words for a failure (Failed);
    // empty for any other answer.
    using Answer = std::function<void(StoreAnswer answer, const QString &text)>;

    virtual ~CredentialStore() = default;

    virtual void read(const QString &server, const QString &account, Answer answer) = 0;
    // Replaces the entry.
    virtual void write(const QString &server, const QString &account, const QString &password,
                       Answer answer) = 0;
    virtual void remove(const QString &server, const QString &account, Answer answer) = 0;
};
