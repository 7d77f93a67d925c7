// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/credential_store.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTimer>

// A credential store in memory. It answers as the desktop's does, from the event loop after the
// request returned, and carries a request out when it answers: `canReach = false` makes it
// answer as a store that cannot be reached, the `refuses...` flags as one that answers no (its
// prompt cancelled, a locked keyring left locked), `failsWith` as one that fails in its own
// words. `holdBack` keeps every answer back, as a
// store whose prompt stays open, until answerHeld(); settle() gives the answers due now.
class MemoryCredentialStore : public CredentialStore
{
public:
    QMap<QPair<QString, QString>, QString> entries;
    bool canReach = true;
    bool refusesReads = false;
    bool refusesWrites = false;
    bool refusesRemovals = false;
    bool holdBack = false;
    // Not empty: every request fails, in these words of the store.
    QString failsWith;
    int writes = 0;
    int calls = 0; // every request, answered or not

    void read(const QString &server, const QString &account, Answer answer) override
    {
        queue([=, this] {
            if (const auto failure = failed(refusesReads))
                return answer(*failure, wordsFor(*failure));
            const auto it = entries.constFind({server, account});
            if (it == entries.cend())
                return answer(StoreAnswer::NotFound, QString());
            answer(StoreAnswer::Done, *it);
        });
    }
    void write(const QString &server, const QString &account, const QString &password,
               Answer answer) override
    {
        queue([=, this] {
            if (const auto failure = failed(refusesWrites))
                return answer(*failure, wordsFor(*failure));
            ++writes;
            entries.insert({server, account}, password);
            answer(StoreAnswer::Done, QString());
        });
    }
    void remove(const QString &server, const QString &account, Answer answer) override
    {
        queue([=, this] {
            if (const auto failure = failed(refusesRemovals))
                return answer(*failure, wordsFor(*failure));
            answer(entries.remove({server, account}) ? StoreAnswer::Done : StoreAnswer::NotFound,
                   QString());
        });
    }

    // Requests not answered yet.
    int unanswered() const { return int(m_waiting.size()); }
    // Gives every answer due, in the order asked, and what answering them brought about.
    void settle()
    {
        while (!holdBack && !m_waiting.isEmpty())
            m_waiting.takeFirst()();
        QCoreApplication::sendPostedEvents();
    }
    void answerHeld()
    {
        holdBack = false;
        settle();
    }

private:
    std::optional<StoreAnswer> failed(bool refuses) const
    {
        if (!canReach)
            return StoreAnswer::Unreachable;
        if (!failsWith.isEmpty())
            return StoreAnswer::Failed;
        if (refuses)
            return StoreAnswer::Refused;
        return std::nullopt;
    }
    QString wordsFor(StoreAnswer failure) const
    {
        return failure == StoreAnswer::Failed ? failsWith : QString();
    }
    void queue(std::function<void()> carryOut)
    {
        ++calls;
        m_waiting << std::move(carryOut);
        QTimer::singleShot(0, &m_answers, [this] {
            if (!holdBack && !m_waiting.isEmpty())
                m_waiting.takeFirst()();
        });
    }

    QList<std::function<void()>> m_waiting;
    QObject m_answers;
};
