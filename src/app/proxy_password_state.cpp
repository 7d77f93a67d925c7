// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "proxy_password_state.h"

#include <algorithm>
#include <utility>

namespace {

// The store answered, and did not carry the request out.
bool notCarriedOut(StoreAnswer answer)
{
    // The callers treat any other answer, Done or NotFound among them, as carried out.
    return answer == StoreAnswer::Refused || answer == StoreAnswer::Unreachable ||
           answer == StoreAnswer::Failed;
}

} // namespace

int ProxyPasswordState::readAsked(const ProxyEntry &entry)
{
    // Numbers only grow, so a larger number is always a later request. A read carries an empty
    // password and read set to true, which keeps it out of mayLose and latestUnanswered.
    const Asked asked{++m_lastNumber, Held{entry, QString()}, true};
    m_unanswered << asked;
    // m_latest holds one request per entry, the newest: a write numbered 4 is replaced here by
    // this read numbered 5, so the write's refusal is no longer told.
    m_latest.removeIf([&](const Asked &other) { return other.request.entry == entry; });
    m_latest << asked;
    // Only one read is followed at a time; the answer to an older read no longer matches m_read.
    m_read = Read{asked.number, entry, std::nullopt};
    return asked.number;
}

std::optional<ProxyPasswordState::Asked> ProxyPasswordState::takeUnanswered(int request)
{
    // Taking the request out means a second answer with the same number finds nothing.
    for (qsizetype i = 0; i < m_unanswered.size(); ++i) {
        if (m_unanswered.at(i).number == request)
            return m_unanswered.takeAt(i);
    }
    return std::nullopt;
}

bool ProxyPasswordState::latest(const Asked &asked) const
{
    for (const Asked &other : m_latest) {
        if (other.request.entry == asked.request.entry)
            return other.number == asked.number;
    }
    return false;
}

void ProxyPasswordState::held(const Asked &asked, const QString &password)
{
    // An earlier request answered late tells what the store held before a later one.
    if (asked.number < m_storedBy && m_stored && m_stored->entry == asked.request.entry)
        return;
    // Otherwise this answer replaces what is held, and its number becomes m_storedBy, which
    // answered compares to see whether the answer took effect.
    m_stored = Held{asked.request.entry, password};
    m_storedBy = asked.number;
}

ProxyPasswordState::Outcome ProxyPasswordState::readAnswered(int request, StoreAnswer answer,
                                                             const QString &text)
{
    Outcome outcome;
    const std::optional<Asked> asked = takeUnanswered(request);
    // A write or removal for the entry carried out meanwhile holds what the store holds now.
    if (!asked || !m_read || m_read->number != request) {
        tellRefusal(outcome);
        return outcome;
    }
    if (notCarriedOut(answer)) {
        // Only Failed keeps the store's text. The read stays open with its failure, for
        // readFailure and toAsk.
        const Cause cause{answer, answer == StoreAnswer::Failed ? text : QString()};
        m_read->failure = cause;
        // A password asked to be stored since then was typed by the user: nothing to tell.
        if (latest(*asked)) {
            outcome.tell = Tell::ReadFailed;
            outcome.cause = cause;
        }
        return outcome;
    }
    // A carried-out answer other than Done, such as NotFound, means nothing is held and is
    // recorded as an empty password.
    const QString password = answer == StoreAnswer::Done ? text : QString();
    held(*asked, password);
    m_read.reset();
    // A request asked since then was for settings the user confirmed: they stand.
    if (latest(*asked))
        outcome.password = password;
    // The read is no longer unanswered, so a refusal that was waiting on its entry may now be
    // told.
    tellRefusal(outcome);
    return outcome;
}

void ProxyPasswordState::legacyFound(const ProxyEntry &entry, const QString &password,
                                     const QString &field)
{
    m_legacy = Legacy{Held{entry, password}, field};
}

QString ProxyPasswordState::legacyField(const ProxyEntry &entry, const QString &password) const
{
    // Only the exact entry and password recorded match; a different password for the same entry
    // gives an empty string.
    if (m_legacy && m_legacy->held == Held{entry, password})
        return m_legacy->field;
    return {};
}

ProxyPasswordState::Request ProxyPasswordState::toAsk(const ProxyEntry &entry,
                                                      const QString &password) const
{
    if (entry.server.isEmpty() || (entry.user.isEmpty() && password.isEmpty()))
        return Request::None;
    const Request change = password.isEmpty() ? Request::Remove : Request::Write;
    // A write or removal on its way is what the store will hold once it is carried out.
    for (qsizetype i = m_unanswered.size() - 1; i >= 0; --i) {
        const Asked &asked = m_unanswered.at(i);
        // The newest write or removal on its way for the entry decides, and reads are skipped:
        // with a write of "a" waiting, "a" gives None and "b" gives Write.
        if (!asked.read && asked.request.entry == entry)
            return asked.request.password == password ? Request::None : change;
    }
    // With nothing on its way, a store that already holds this exact pair needs no request.
    if (m_stored && *m_stored == Held{entry, password})
        return Request::None;
    // An empty password for an entry whose read is still open, unanswered or failed, asks nothing.
    if (password.isEmpty() && m_read && m_read->entry == entry)
        return Request::None;
    return change;
}

int ProxyPasswordState::asked(const ProxyEntry &entry, const QString &password)
{
    // Numbered and entered in m_latest like a read, but with read false, so it counts for mayLose
    // and latestUnanswered and leaves m_read alone.
    const Asked asked{++m_lastNumber, Held{entry, password}, false};
    m_unanswered << asked;
    m_latest.removeIf([&](const Asked &other) { return other.request.entry == entry; });
    m_latest << asked;
    return asked.number;
}

bool ProxyPasswordState::mayLose() const
{
    return std::any_of(m_unanswered.cbegin(), m_unanswered.cend(),
                       [](const Asked &asked) { return !asked.read; });
}

std::optional<ProxyPasswordState::Pending> ProxyPasswordState::latestUnanswered() const
{
    // Scanning from the end returns the newest write or removal.
    for (qsizetype i = m_unanswered.size() - 1; i >= 0; --i) {
        const Asked &asked = m_unanswered.at(i);
        if (!asked.read)
            return Pending{asked.request.entry, asked.request.password};
    }
    return std::nullopt;
}

ProxyPasswordState::Outcome ProxyPasswordState::answered(int number, StoreAnswer answer,
                                                         const QString &words)
{
    Outcome outcome;
    const std::optional<Asked> asked = takeUnanswered(number);
    // An unknown or already answered number changes nothing and tells nothing, not even a waiting
    // refusal.
    if (!asked)
        return outcome;
    const Held &request = asked->request;
    const ProxyEntry &entry = request.entry;
    // A removal answered NotFound has reached its goal: the store holds no password for the entry.
    const bool carriedOut = answer == StoreAnswer::Done ||
                            (answer == StoreAnswer::NotFound && request.password.isEmpty());
    if (carriedOut) {
        held(*asked, request.password);
        // Only when held took this answer: then m_told is cleared whatever its entry, an older
        // refusal of this entry is dropped, an open read of the entry is closed and a matching
        // legacy password is reported as moved.
        if (m_storedBy == number) {
            m_told.reset();
            if (m_refused && m_refused->request.entry == entry && m_refused->number < number)
                m_refused.reset();
            if (m_read && m_read->entry == entry)
                m_read.reset();
            if (m_legacy && m_legacy->held == request) {
                m_legacy.reset();
                outcome.legacyMoved = true;
            }
        }
        tellRefusal(outcome);
        return outcome;
    }
    // A write answered "not found" is a store gone wrong, in its own words.
    outcome.cause =
        Cause{notCarriedOut(answer) ? answer : StoreAnswer::Failed,
              notCarriedOut(answer) && answer != StoreAnswer::Failed ? QString() : words};
    // Replaced by a later request: nothing is lost.
    if (latest(*asked))
        m_untold = Refusal{number, request, outcome.cause};
    // The refusal is kept only if its request is still the entry's newest; it is told here, or
    // later, once nothing for its entry is left unanswered.
    tellRefusal(outcome);
    return outcome;
}

void ProxyPasswordState::tellRefusal(Outcome &outcome)
{
    if (!m_untold)
        return;
    const ProxyEntry entry = m_untold->request.entry;
    // Writes of "a" (5) and "b" (6): if 6 is refused first, it waits here until 5 is answered, and
    // if 5 is then done, "b" is told as refused.
    if (std::any_of(m_unanswered.cbegin(), m_unanswered.cend(),
                    [&](const Asked &asked) { return asked.request.entry == entry; }))
        return;
    const Refusal refusal = *std::exchange(m_untold, std::nullopt);
    const bool stillLatest = std::any_of(m_latest.cbegin(), m_latest.cend(), [&](const Asked &a) {
        return a.number == refusal.number;
    });
    // Dropped untold when a later request replaced it, or when the store already holds what was
    // refused.
    if (!stillLatest || (m_stored && *m_stored == refusal.request))
        return;
    outcome.cause = refusal.cause;
    outcome.cleared = refusal.request.password.isEmpty();
    // The same pair refused twice in a row is told only once, until a change carried out clears
    // m_told.
    const bool toldAlready = m_told && *m_told == refusal.request;
    m_told = refusal.request;
    if (m_legacy && m_legacy->held == refusal.request) {
        // Nothing is lost: the file keeps it.
        outcome.tell = toldAlready ? Tell::Nothing : Tell::LegacyKept;
        return;
    }
    // Only a refusal the legacy file does not cover is kept for refusal and onlyForThisRun.
    m_refused = refusal;
    outcome.tell = toldAlready ? Tell::Nothing : Tell::Refused;
}

std::optional<ProxyPasswordState::Cause> ProxyPasswordState::refusal(const ProxyEntry &entry,
                                                                     const QString &password) const
{
    // An exact match of entry and password is needed, and an entry with no server never matches.
    if (!entry.server.isEmpty() && m_refused && m_refused->request == Held{entry, password})
        return m_refused->cause;
    return std::nullopt;
}

bool ProxyPasswordState::onlyForThisRun(const ProxyEntry &entry, const QString &password) const
{
    // An empty password never counts, even when its removal was refused.
    return !password.isEmpty() && refusal(entry, password).has_value();
}

std::optional<ProxyPasswordState::Cause>
ProxyPasswordState::readFailure(const ProxyEntry &entry) const
{
    // Nothing while no read of this entry is open; otherwise the open read's failure, if it has
    // one.
    if (m_read && m_read->entry == entry)
        return m_read->failure;
    return std::nullopt;
}
