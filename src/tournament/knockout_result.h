// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

#include <optional>

// What a knock-out score pair decides, as values: the handlers of the knock-out page put the
// result on screen. Scores are compared by the number their text begins with.

// A quarter-final or semi-final: what goes into the next stage's name label.
struct MatchOutcome
{
    enum class Kind {
        Unplayed, // a score is empty: the label empties and keeps its size and colour
        Level,    // the draw marker, small and red
        Decided,  // the team with more goals, or nobody when a side is not known yet
    };
    Kind kind = Kind::Unplayed;
    QString advancing;
};

struct KnockOutTexts
{
    QString drawMarker;   // App::MsgPareggioImpossibile
    QString undetermined; // App::DaStabilireTxt
};

MatchOutcome knockOutOutcome(const QString &firstName, const QString &firstScore,
                             const QString &secondName, const QString &secondScore,
                             const KnockOutTexts &texts);

// The final: the two ranking rows and the finalists' colours; a colour left empty stays.
struct FinalRanking
{
    QString winner;
    QString runnerUp;
    std::optional<QColor> firstColor;
    std::optional<QColor> secondColor;
};

FinalRanking finalRanking(const QString &firstName, const QString &firstScore,
                          const QString &secondName, const QString &secondScore,
                          const KnockOutTexts &texts);
