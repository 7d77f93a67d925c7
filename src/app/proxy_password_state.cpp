// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "proxy_password_state.h"

namespace {

bool same(const ProxyEntry &entry, const QString &password, const ProxyEntry &otherEntry,
          const QString &otherPassword)
{
    return entry == otherEntry && password == otherPassword;
}

bool refusedAnswer(StoreAnswer answer)
{
    return answer == StoreAnswer::Refused || answer == StoreAnswer::Unreachable;
}

} // namespace

void ProxyPasswordState::readAsked(const ProxyEntry &entry)
{
    m_read = Read{entry, std::nullopt};
    ++m_unanswered;
}

ProxyPasswordState::Outcome ProxyPasswordState::readAnswered(const ProxyEntry &entry,
                                                             StoreAnswer answer,
                                                             const QString &password)
{
    --m_unanswered;
    Outcome outcome;
    // A write or removal for the entry carried out meanwhile holds what the store holds now.
    if (!m_read || m_read->entry != entry)
        return outcome;
    if (refusedAnswer(answer)) {
        m_read->failure = answer;
        outcome.tell = Tell::ReadFailed;
        outcome.cause = answer;
        return outcome;
    }
    const QString held = answer == StoreAnswer::Done ? password : QString();
    m_stored = Held{entry, held};
    m_read.reset();
    outcome.password = held;
    return outcome;
}

void ProxyPasswordState::legacyFound(const ProxyEntry &entry, const QString &password,
                                     const QString &field)
{
    m_legacy = Legacy{Held{entry, password}, field};
}

QString ProxyPasswordState::legacyField(const ProxyEntry &entry, const QString &password) const
{
    if (m_legacy && same(entry, password, m_legacy->held.entry, m_legacy->held.password))
        return m_legacy->field;
    return {};
}

ProxyPasswordState::Request ProxyPasswordState::toAsk(const ProxyEntry &entry,
                                                      const QString &password) const
{
    if (entry.server.isEmpty())
        return Request::None;
    if (m_stored && same(entry, password, m_stored->entry, m_stored->password))
        return Request::None;
    if (password.isEmpty())
        return m_read && m_read->entry == entry ? Request::None : Request::Remove;
    return Request::Write;
}

void ProxyPasswordState::asked()
{
    ++m_unanswered;
}

ProxyPasswordState::Outcome
ProxyPasswordState::answered(const ProxyEntry &entry, const QString &password, StoreAnswer answer)
{
    --m_unanswered;
    Outcome outcome;
    const Held request{entry, password};
    const bool carriedOut =
        answer == StoreAnswer::Done || (answer == StoreAnswer::NotFound && password.isEmpty());
    if (carriedOut) {
        m_stored = request;
        m_told.reset();
        if (m_refused && m_refused->request.entry == entry)
            m_refused.reset();
        if (m_read && m_read->entry == entry)
            m_read.reset();
        if (m_legacy && same(entry, password, m_legacy->held.entry, m_legacy->held.password)) {
            m_legacy.reset();
            outcome.legacyMoved = true;
        }
        return outcome;
    }
    // A write answered "not found" is a store gone wrong.
    outcome.cause = refusedAnswer(answer) ? answer : StoreAnswer::Unreachable;
    const bool toldAlready = m_told && same(entry, password, m_told->entry, m_told->password);
    m_told = request;
    if (m_legacy && same(entry, password, m_legacy->held.entry, m_legacy->held.password)) {
        // Nothing is lost: the file keeps it.
        outcome.tell = toldAlready ? Tell::Nothing : Tell::LegacyKept;
        return outcome;
    }
    m_refused = Refusal{request, outcome.cause};
    outcome.tell = toldAlready ? Tell::Nothing : Tell::Refused;
    return outcome;
}

std::optional<StoreAnswer> ProxyPasswordState::refusal(const ProxyEntry &entry,
                                                       const QString &password) const
{
    if (!entry.server.isEmpty() && m_refused &&
        same(entry, password, m_refused->request.entry, m_refused->request.password))
        return m_refused->cause;
    return std::nullopt;
}

bool ProxyPasswordState::onlyForThisRun(const ProxyEntry &entry, const QString &password) const
{
    return !password.isEmpty() && refusal(entry, password).has_value();
}

std::optional<StoreAnswer> ProxyPasswordState::readFailure(const ProxyEntry &entry) const
{
    if (m_read && m_read->entry == entry)
        return m_read->failure;
    return std::nullopt;
}
