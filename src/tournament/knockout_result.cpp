// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "knockout_result.h"

#include "data/leading_number.h"
#include "platform/text.h"

namespace {

// The colour of the final's winner, and of both finalists when both names are the draw marker.
const QColor kWinnerRed(220, 0, 0);
// The colour of both finalists after a level final.
const QColor kLevelGrey(160, 160, 160);

bool isKnownTeam(const QString &name, const KnockOutTexts &texts)
{
    // An empty name, the draw marker and the undetermined text all mean that the side is not known
    // yet.
    return !name.isEmpty() && !sameText(name, texts.drawMarker) &&
           !sameText(name, texts.undetermined);
}

} // namespace

MatchOutcome knockOutOutcome(const QString &firstName, const QString &firstScore,
                             const QString &secondName, const QString &secondScore,
                             const KnockOutTexts &texts)
{
    // With either score empty the match is unplayed, whatever the names.
    if (firstScore.isEmpty() || secondScore.isEmpty())
        return {MatchOutcome::Kind::Unplayed, QString()};
    const double a = countableNumber(firstScore);
    const double b = countableNumber(secondScore);
    // Level scores give the draw marker even when a side is unknown, because this test comes
    // before the name check.
    if (a == b)
        return {MatchOutcome::Kind::Level, texts.drawMarker};
    // Nobody goes through against a side that is not known yet.
    if (!isKnownTeam(firstName, texts) || !isKnownTeam(secondName, texts))
        return {MatchOutcome::Kind::Decided, QString()};
    // More goals go through, so 3 to 1 puts the first name forward.
    return {MatchOutcome::Kind::Decided, b < a ? firstName : secondName};
}

FinalRanking finalRanking(const QString &firstName, const QString &firstScore,
                          const QString &secondName, const QString &secondScore,
                          const KnockOutTexts &texts)
{
    // A finalist's name equal to the draw marker means that its semi-final ended level.
    const bool firstLevel = sameText(firstName, texts.drawMarker);
    const bool secondLevel = sameText(secondName, texts.drawMarker);
    FinalRanking ranking;
    if (firstLevel || secondLevel) {
        // A finalist still undecided: no ranking, whatever the final's scores.
        if (firstLevel && secondLevel) {
            ranking.firstColor = kWinnerRed;
            ranking.secondColor = kWinnerRed;
        } else if (firstLevel) {
            // Only the known second finalist turns black; the undecided first keeps its colour.
            ranking.secondColor = QColor(Qt::black);
        } else {
            ranking.firstColor = QColor(Qt::black);
        }
        return ranking;
    }
    // With both finalists known but a score empty, the ranking stays empty and no colour changes.
    if (firstScore.isEmpty() || secondScore.isEmpty())
        return ranking;
    const double a = countableNumber(firstScore);
    const double b = countableNumber(secondScore);
    // A level final writes the draw marker in both ranking rows.
    if (a == b) {
        ranking.firstColor = kLevelGrey;
        ranking.secondColor = kLevelGrey;
        ranking.winner = texts.drawMarker;
        ranking.runnerUp = texts.drawMarker;
    } else if (b < a) {
        ranking.firstColor = kWinnerRed;
        ranking.secondColor = QColor(Qt::black);
        ranking.winner = firstName;
        ranking.runnerUp = secondName;
    } else {
        ranking.firstColor = QColor(Qt::black);
        ranking.secondColor = kWinnerRed;
        ranking.winner = secondName;
        ranking.runnerUp = firstName;
    }
    return ranking;
}
