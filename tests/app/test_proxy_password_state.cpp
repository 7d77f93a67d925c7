// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/proxy_password_state.h"
#include "support/test_registry.h"

#include <QMap>
#include <QTest>

namespace {

// "anna" is anna at proxy.lan, "anna@proxy2.lan" at another proxy; "-" is no password.
ProxyEntry entryOf(const QString &user)
{
    const qsizetype at = user.indexOf(QLatin1Char('@'));
    if (at < 0)
        return {QStringLiteral("proxy.lan"), user};
    return {user.mid(at + 1), user.left(at)};
}

QString passwordOf(const QString &word)
{
    // "-" becomes a null QString; any other word is the password as typed.
    return word == QLatin1String("-") ? QString() : word;
}

// Any word other than the four listed falls through to Unreachable, so "unreachable" itself takes
// this path.
StoreAnswer answerOf(const QString &word)
{
    if (word == QLatin1String("done"))
        return StoreAnswer::Done;
    if (word == QLatin1String("none"))
        return StoreAnswer::NotFound;
    if (word == QLatin1String("refused"))
        return StoreAnswer::Refused;
    if (word == QLatin1String("failed"))
        return StoreAnswer::Failed;
    return StoreAnswer::Unreachable;
}

QString causeOf(StoreAnswer answer)
{
    // Every answer except Refused and Failed prints as "unreachable".
    switch (answer) {
    case StoreAnswer::Refused:
        return QStringLiteral("refused");
    case StoreAnswer::Failed:
        return QStringLiteral("failed");
    default:
        return QStringLiteral("unreachable");
    }
}

// What the state says of the settings U P: refused and why, not read and why, or nothing.
QString said(const ProxyPasswordState &state, const ProxyEntry &entry, const QString &password)
{
    // The checks run in a fixed order: refusal, this-run-only, read failure, may-lose. So several
    // at once read, for example, "says refused failed, this run only, not read failed".
    QStringList says;
    if (const auto cause = state.refusal(entry, password))
        says << QStringLiteral("refused ") + causeOf(cause->answer);
    if (state.onlyForThisRun(entry, password))
        says << QStringLiteral("this run only");
    // A read failure is looked up by entry alone, so the typed password plays no part; for another
    // user it says nothing.
    if (const auto cause = state.readFailure(entry))
        says << QStringLiteral("not read ") + causeOf(cause->answer);
    // mayLose takes no settings, so it reports on the whole state rather than on U P.
    if (state.mayLose())
        says << QStringLiteral("may lose");
    return QStringLiteral("says ") +
           (says.isEmpty() ? QStringLiteral("nothing") : says.join(QStringLiteral(", ")));
}

QString told(const ProxyPasswordState::Outcome &outcome)
{
    // Every text starts with a space so it can be appended to an "ask ..." or "read" line; for a
    // later answer the caller trims it.
    switch (outcome.tell) {
    case ProxyPasswordState::Tell::Nothing:
        break;
    case ProxyPasswordState::Tell::Refused:
        return QStringLiteral(" tell ") + causeOf(outcome.cause.answer);
    case ProxyPasswordState::Tell::LegacyKept:
        return QStringLiteral(" tell kept in file");
    case ProxyPasswordState::Tell::ReadFailed:
        return QStringLiteral(" tell not read ") + causeOf(outcome.cause.answer);
    }
    // Reached only when nothing is told; a carried-out move of an old file's password then shows
    // as " moved", otherwise nothing.
    return outcome.legacyMoved ? QStringLiteral(" moved") : QString();
}

} // namespace

// The rules of the proxy password's state, step by step, as the start and the saves of a run
// meet the store's answers.
class TestProxyPasswordState : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "read U" asks for U's password at the start, "read U -> A [P]" answers it at once,
    // "answer read U -> A [P]" later; "legacy U P" is an old file's password; "save U P" is a
    // save of those settings, "save U P -> A" answered at once, "answer U P -> A" later.
    // A: done, none, refused, unreachable or failed. "says U P" logs what the state says of
    // those settings. Each step logs what it asked, read or told.
    void steps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("log");
        // Checked with the settings of the last step, whatever that step was.
        QTest::addColumn<bool>("thisRunOnly"); // for the last step's settings
        // state.waiting() after all steps; true while any asked read or write is still unanswered.
        QTest::addColumn<bool>("waiting");

        // A save with no password and nothing stored asks for no request.
        QTest::newRow("no password, none stored")
            << QStringList{"read anna -> none", "save anna -"} << QStringList{"read ''", "ask none"}
            << false << false;
        QTest::newRow("the stored password")
            << QStringList{"read anna -> done P", "save anna P"}
            << QStringList{"read 'P'", "ask none"} << false << false;
        // Once the write of Q is answered done, saving Q again asks for nothing.
        QTest::newRow("a first password, written once")
            << QStringList{"read anna -> none", "save anna Q -> done", "save anna Q"}
            << QStringList{"read ''", "ask write", "ask none"} << false << false;
        QTest::newRow("the password cleared, removed once")
            << QStringList{"read anna -> done P", "save anna - -> done", "save anna -"}
            << QStringList{"read 'P'", "ask remove", "ask none"} << false << false;
        // A password that could not be read is not removed on a save with no password, because
        // what the store holds is unknown.
        QTest::newRow("not read at the start, no password: left as stored")
            << QStringList{"read anna -> refused", "save anna -"}
            << QStringList{"read tell not read refused", "ask none"} << false << false;
        QTest::newRow("still being read, no password: left as stored")
            << QStringList{"read anna", "save anna -"} << QStringList{"read", "ask none"} << false
            << true;
        QTest::newRow("not read, a password typed, then cleared")
            << QStringList{"read anna -> unreachable", "save anna Q -> done", "save anna - -> done"}
            << QStringList{"read tell not read unreachable", "ask write", "ask remove"} << false
            << false;
        // The read answer arrives after Q was written, so it is logged "read ignored" and P is not
        // taken.
        QTest::newRow("a read answered after a write carried out is not used")
            << QStringList{"read anna", "save anna Q -> done", "answer read anna -> done P"}
            << QStringList{"read", "ask write", "read ignored"} << false << false;
        QTest::newRow("a new user, the same password: stored under the new one")
            << QStringList{"read anna -> done P", "save bruno P -> done", "save bruno P"}
            << QStringList{"read 'P'", "ask write", "ask none"} << false << false;
        QTest::newRow("a new server, the same password: stored under the new one")
            << QStringList{"read anna -> done P", "save anna@proxy2.lan P -> done",
                           "save anna@proxy2.lan P"}
            << QStringList{"read 'P'", "ask write", "ask none"} << false << false;
        // bruno was never read, so a save with no password still asks for a removal; the answer
        // none ends it, and the next save asks for nothing.
        QTest::newRow("a user never read, no password: a removal is asked")
            << QStringList{"read anna -> done P", "save bruno - -> none", "save bruno -"}
            << QStringList{"read 'P'", "ask remove", "ask none"} << false << false;
        // The second attempt is answered unreachable but nothing is told, since the refusal of Q
        // was already told; Q stays for this run only.
        QTest::newRow("refused: told once, asked again at each save")
            << QStringList{"read anna -> done P", "save anna Q -> refused",
                           "save anna Q -> unreachable"}
            << QStringList{"read 'P'", "ask write tell refused", "ask write"} << true << false;
        // The tell is per password: Q refused is told, and then R refused is told as well.
        QTest::newRow("another password refused is told")
            << QStringList{"read anna -> none", "save anna Q -> unreachable",
                           "save anna R -> unreachable"}
            << QStringList{"read ''", "ask write tell unreachable", "ask write tell unreachable"}
            << true << false;
        QTest::newRow("refused, cleared and removed, refused again: told again")
            << QStringList{"read anna -> done P", "save anna Q -> refused", "save anna - -> done",
                           "save anna Q -> refused"}
            << QStringList{"read 'P'", "ask write tell refused", "ask remove",
                           "ask write tell refused"}
            << true << false;
        // Typing the stored P again asks for nothing and ends this-run-only.
        QTest::newRow("refused, then the stored one typed again: not this run only")
            << QStringList{"read anna -> done P", "save anna Q -> refused", "save anna P"}
            << QStringList{"read 'P'", "ask write tell refused", "ask none"} << false << false;
        // Only the first refused removal is told; later saves keep asking until one is done.
        QTest::newRow("a removal refused: told, asked again, then carried out")
            << QStringList{"read anna -> done P", "save anna - -> refused",
                           "save anna - -> refused", "save anna - -> done", "save anna -"}
            << QStringList{"read 'P'", "ask remove tell refused", "ask remove", "ask remove",
                           "ask none"}
            << false << false;
        // The old file's password written done is reported "moved"; the same settings then ask for
        // nothing.
        QTest::newRow("an old file's password moves and is not written again")
            << QStringList{"legacy anna S", "save anna S -> done", "save anna S"}
            << QStringList{"legacy", "ask write moved", "ask none"} << false << false;
        // The first failure tells that the file keeps it; the second is silent; the success that
        // follows reports "moved".
        QTest::newRow("an old file's password refused: the file keeps it, told once")
            << QStringList{"legacy anna S", "save anna S -> unreachable",
                           "save anna S -> unreachable", "save anna S -> done"}
            << QStringList{"legacy", "ask write tell kept in file", "ask write", "ask write moved"}
            << false << false;
        // While the write of Q is unanswered, a save of Q again asks for nothing and waiting stays
        // true.
        QTest::newRow("no answer yet: waiting, the same password not asked again")
            << QStringList{"read anna -> done P", "save anna Q", "save anna Q"}
            << QStringList{"read 'P'", "ask write", "ask none"} << false << true;
        QTest::newRow("no answer yet: another password is asked, then the first again")
            << QStringList{"read anna -> done P", "save anna Q", "save anna R", "save anna R",
                           "save anna Q"}
            << QStringList{"read 'P'", "ask write", "ask write", "ask none", "ask write"} << false
            << true;
        // P is asked again even though it was read, because the pending write of Q may replace it.
        QTest::newRow("no answer yet: the stored one typed again is asked")
            << QStringList{"read anna -> done P", "save anna Q", "save anna P"}
            << QStringList{"read 'P'", "ask write", "ask write"} << false << true;
        // The late refusal is told on its own line, and the next save of Q asks for the write
        // again.
        QTest::newRow("a refusal answered: the same password asked again")
            << QStringList{"read anna -> done P", "save anna Q", "answer anna Q -> refused",
                           "save anna Q"}
            << QStringList{"read 'P'", "ask write", "tell refused", "ask write"} << true << true;
        QTest::newRow("refused, then taken at the next save: not for this run only")
            << QStringList{"read anna -> done P", "save anna Q -> refused", "save anna Q -> done",
                           "says anna Q"}
            << QStringList{"read 'P'", "ask write tell refused", "ask write", "says nothing"}
            << false << false;
        QTest::newRow("a cleared password not removed: not for this run only")
            << QStringList{"read anna -> done P", "save anna - -> refused", "says anna -"}
            << QStringList{"read 'P'", "ask remove tell refused", "says refused refused"} << false
            << false;
        QTest::newRow("a read failed for one user: nothing said for another")
            << QStringList{"read anna -> refused", "says anna -", "says bruno -"}
            << QStringList{"read tell not read refused", "says not read refused", "says nothing"}
            << false << false;
        QTest::newRow("a failure in the store's own words")
            << QStringList{"read anna -> failed", "save anna Q -> failed", "says anna Q"}
            << QStringList{"read tell not read failed", "ask write tell failed",
                           "says refused failed, this run only, not read failed"}
            << true << false;
        // The refusal of Q comes after R was taken, so it is not told; both answer lines log ""
        // once trimmed.
        QTest::newRow("an earlier write refused late, after a later one taken: nothing told")
            << QStringList{"read anna -> done P",
                           "save anna Q",
                           "save anna R",
                           "answer anna R -> done",
                           "answer anna Q -> refused",
                           "says anna R"}
            << QStringList{"read 'P'", "ask write", "ask write", "", "", "says nothing"} << false
            << false;
        // R's refusal is held back until the earlier write of Q is answered; only then is it told,
        // and R is asked again.
        QTest::newRow("a later write refused, told once the earlier one is answered")
            << QStringList{"read anna -> done P",
                           "save anna Q",
                           "save anna R",
                           "answer anna R -> refused",
                           "answer anna Q -> done",
                           "says anna R",
                           "save anna R"}
            << QStringList{"read 'P'", "ask write",    "ask write",
                           "",         "tell refused", "says refused refused, this run only",
                           "ask write"}
            << true << true;
        // Both writes are refused, but the store still holds P, the settings being saved, so
        // nothing is told or said.
        QTest::newRow("a refusal of what the store holds anyway: nothing lost")
            << QStringList{"read anna -> done P",
                           "save anna Q",
                           "save anna P",
                           "answer anna Q -> refused",
                           "answer anna P -> refused",
                           "says anna P"}
            << QStringList{"read 'P'", "ask write", "ask write", "", "", "says nothing"} << false
            << false;
        QTest::newRow("the start's read answered while a write is on its way: not used")
            << QStringList{"read anna", "save anna Q", "answer read anna -> done P",
                           "answer anna Q -> done", "save anna Q"}
            << QStringList{"read", "ask write", "read ignored", "", "ask none"} << false << false;
        // The read fails after Q was typed, so it is only ignored; the write is still unanswered,
        // so waiting stays true.
        QTest::newRow("the start's read failed after a password was typed: nothing told")
            << QStringList{"read anna", "save anna Q", "answer read anna -> refused"}
            << QStringList{"read", "ask write", "read ignored"} << false << true;
        // An unanswered read alone says nothing, but once a write is asked, the state reports it
        // may lose.
        QTest::newRow("the start's read unanswered loses nothing; a write does")
            << QStringList{"read anna", "says anna -", "save bruno Q", "says bruno Q"}
            << QStringList{"read", "says nothing", "ask write", "says may lose"} << false << true;
        // An empty user with no password asks for nothing, while a password on the same proxy
        // still asks for a write.
        QTest::newRow("a proxy with no user and no password: nothing asked")
            << QStringList{"save @proxy.lan -", "save @proxy.lan Q -> done"}
            << QStringList{"ask none", "ask write"} << false << false;
        QTest::newRow("a late answer is acted on")
            << QStringList{"read anna -> done P", "save anna Q", "answer anna Q -> refused"}
            << QStringList{"read 'P'", "ask write", "tell refused"} << true << false;
        // "@" gives an empty server and user, and nothing is asked with or without a password.
        QTest::newRow("no proxy: nothing asked")
            << QStringList{"save @ Q", "save @ -"} << QStringList{"ask none", "ask none"} << false
            << false;
    }
    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, log);
        QFETCH(bool, thisRunOnly);
        QFETCH(bool, waiting);
        ProxyPasswordState state;
        QStringList happened;
        // Declared outside the loop so that the final this-run-only check uses the last step's
        // settings.
        ProxyEntry entry;
        QString password;
        // The number of the latest request asked for "U P", and of the read of U.
        QMap<QString, int> requests;
        QMap<QString, int> reads;
        for (const QString &step : steps) {
            // "save anna Q -> refused" splits into the words {save, anna, Q} and the reply
            // {refused}; a reply of "done P" gives {done, P}.
            const QStringList halves = step.split(QStringLiteral(" -> "));
            const QStringList words = halves.first().split(QLatin1Char(' '));
            const QStringList reply =
                halves.size() > 1 ? halves.at(1).split(QLatin1Char(' ')) : QStringList();
            const bool laterAnswer = words.first() == QLatin1String("answer");
            // "answer read U" drops the first word; "answer U P" keeps it in the place of "save".
            const QStringList what =
                laterAnswer && words.at(1) == QLatin1String("read") ? words.mid(1) : words;
            entry = entryOf(what.at(1));
            // Steps with no password word, such as "read anna", get a null password.
            password = what.size() > 2 ? passwordOf(what.at(2)) : QString();
            // "save anna Q" and "answer anna Q" both give the key "anna Q"; "read anna" gives
            // "anna".
            const QString name = what.mid(1).join(QLatin1Char(' '));
            QString line;
            if (what.first() == QLatin1String("read")) {
                if (!laterAnswer) {
                    reads[name] = state.readAsked(entry);
                    line = QStringLiteral("read");
                }
                // Covers both an answer given in the same step and a later "answer read" step.
                if (!reply.isEmpty()) {
                    const auto outcome = state.readAnswered(
                        reads.value(name), answerOf(reply.first()), reply.value(1));
                    line = QStringLiteral("read");
                    if (outcome.password)
                        line += QStringLiteral(" '%1'").arg(*outcome.password);
                    else if (outcome.tell == ProxyPasswordState::Tell::Nothing)
                        line += QStringLiteral(" ignored");
                    line += told(outcome);
                }
            } else if (what.first() == QLatin1String("legacy")) {
                // The field given with an old file's password must come back for the same
                // settings.
                state.legacyFound(entry, password, QStringLiteral("field"));
                QCOMPARE(state.legacyField(entry, password), QStringLiteral("field"));
                line = QStringLiteral("legacy");
            } else if (what.first() == QLatin1String("says")) {
                line = said(state, entry, password);
            } else if (laterAnswer) {
                // Trimmed so that an outcome telling nothing logs "" and a refusal logs "tell
                // refused" without its leading space.
                line = told(state.answered(requests.value(name), answerOf(reply.first()),
                                           reply.value(1)))
                           .trimmed();
            } else {
                const auto request = state.toAsk(entry, password);
                line = QStringLiteral("ask ") +
                       (request == ProxyPasswordState::Request::None    ? QStringLiteral("none")
                        : request == ProxyPasswordState::Request::Write ? QStringLiteral("write")
                                                                        : QStringLiteral("remove"));
                // A request numbered by asked is answered at once only when the step carries a
                // reply; otherwise it stays pending.
                if (request != ProxyPasswordState::Request::None) {
                    requests[name] = state.asked(entry, password);
                    if (!reply.isEmpty())
                        line += told(state.answered(requests.value(name), answerOf(reply.first()),
                                                    reply.value(1)));
                }
            }
            // Exactly one line per step, so the log lines up with the steps one to one.
            happened << line;
        }
        QCOMPARE(happened, log);
        QCOMPARE(state.onlyForThisRun(entry, password), thisRunOnly);
        QCOMPARE(state.waiting(), waiting);
    }
};

VANTOR_TEST(TestProxyPasswordState)
#include "test_proxy_password_state.moc"
