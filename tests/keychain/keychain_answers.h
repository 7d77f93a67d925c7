// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/credential_store.h"

#include <QTest>
#include <optional>

// One answer of a credential store, caught for a test.
struct CaughtAnswer
{
    std::optional<StoreAnswer> answer;
    QString password;

    CredentialStore::Answer catcher()
    {
        return [this](StoreAnswer outcome, const QString &text) {
            answer = outcome;
            password = text;
        };
    }
    // The real store answers within seconds when nothing holds it back.
    bool arrives(int milliseconds = 20000)
    {
        return QTest::qWaitFor([this] { return answer.has_value(); }, milliseconds);
    }
};

// Asks and waits for the answer; nullopt when none came in time.
template <class Ask> std::optional<CaughtAnswer> answerTo(Ask ask)
{
    CaughtAnswer caught;
    ask(caught.catcher());
    if (!caught.arrives())
        return std::nullopt;
    return caught;
}
