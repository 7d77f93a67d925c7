// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/text.h"

#include <QString>

#include <array>

// The results file, line by line (numbered from 1, as App::Riga holds them), and the three
// knock-out stages: every reader and writer of a line or a stage takes it from here.
namespace results {

constexpr int kSettingsLine = 3;
constexpr int kGroups = 4;
constexpr int kMatchesPerGroup = 6;

// Group g (1 to 4), match k (0 to 5): five lines, in this order.
enum MatchField { KickOff = 0, Home = 1, Away = 2, HomeGoals = 3, AwayGoals = 4 };

constexpr int matchLine(int g, int k, MatchField field = KickOff)
{
    return 31 * g - 26 + 5 * k + field;
}

// The line of group g's place p + 1 (p 0 to 3).
constexpr int placeLine(int g, int p)
{
    return 5 * g + 125 + p;
}

// The group whose places line holds (a line of placeLine's).
constexpr int placeGroup(int line)
{
    return (line - placeLine(1, 0)) / 5 + 1;
}

constexpr bool validGroup(int g)
{
    return g >= 1 && g <= kGroups;
}

// A group's four teams: those of its first two matches, home before away.
constexpr std::array<int, 4> groupTeamLines(int g)
{
    return {matchLine(g, 0, Home), matchLine(g, 0, Away), matchLine(g, 1, Home),
            matchLine(g, 1, Away)};
}

// The quarter-finals' teams in label order: 1A-2B, 1B-2A, 1C-2D, 1D-2C.
constexpr std::array<int, 8> quarterFinalPlaceLines()
{
    return {placeLine(1, 0), placeLine(2, 1), placeLine(2, 0), placeLine(1, 1),
            placeLine(3, 0), placeLine(4, 1), placeLine(4, 0), placeLine(3, 1)};
}

// One knock-out stage: the sets of controls that show it, the lines that store its scores
// (one per score field, after the stage's heading line) and how one of its matches is called.
struct KnockOutStage
{
    const char *filterTag; // the schedule filter's tag of the stage
    const char *names;     // team labels 2m and 2m + 1 of match m
    const char *scores;    // score fields, alike
    const char *flags;     // flag canvases, alike
    int matches;
    int firstDateLabel; // TestoDatatabellone index of the stage's first match
    int firstScoreLine;
    const char *englishMatch; // %1 the match's number, where the stage has more than one
    const char *italianMatch;

    constexpr int members() const { return 2 * matches; }
};

// clang-format off
inline constexpr KnockOutStage kKnockOutStages[] = {
    // filterTag, names, scores, flags, matches, firstDateLabel, firstScoreLine,
    // englishMatch, italianMatch
    {"QUATER", "QuartiSquadra",     "RisultatoQuarti",     "BandieraQuarti",     4, 0, 150,
     "quarter-final %1", "quarto di finale %1"},
    {"SEMI",   "SemifinaleSquadra", "RisultatoSemiFinali", "BandieraSemiFinali", 2, 4, 159,
     "semi-final %1",    "semifinale %1"},
    {"FINAL",  "FinaleSquadra",     "RisultatoFinale",     "BandieraFinale",     1, 6, 164,
     "final",            "finale"},
};
// clang-format on
inline constexpr const KnockOutStage &kQuarterFinals = kKnockOutStages[0];
inline constexpr const KnockOutStage &kSemiFinals = kKnockOutStages[1];
inline constexpr const KnockOutStage &kFinal = kKnockOutStages[2];

// The final ranking's labels and flags, first and second.
constexpr const char *kRankingNames = "ClassificaSquadra";
constexpr const char *kRankingFlags = "BandieraClassifica";

constexpr int kKnockOutDates = 7;
constexpr int kFileLines = kFinal.firstScoreLine + kFinal.members() - 1;

// The lines that hold the same text in every results file of a language: the section labels
// and the group labels above each group's matches and places. Found where the layout puts them,
// they show that no line was added or lost before them.
constexpr std::array<int, 13> kHeadingLines = {2,
                                               matchLine(1, 0) - 1,
                                               matchLine(2, 0) - 1,
                                               matchLine(3, 0) - 1,
                                               matchLine(4, 0) - 1,
                                               placeLine(1, 0) - 2,
                                               placeLine(1, 0) - 1,
                                               placeLine(2, 0) - 1,
                                               placeLine(3, 0) - 1,
                                               placeLine(4, 0) - 1,
                                               kQuarterFinals.firstScoreLine - 1,
                                               kSemiFinals.firstScoreLine - 1,
                                               kFinal.firstScoreLine - 1};

// The sections of the file, each opened by its label (the heading, line 1, opens section 0):
// 0 the heading, 1 the settings line, 2 to 5 the matches of groups A to D, 6 the standings'
// heading, 7 to 10 the places of groups A to D, 11 to 13 the knock-out stages' scores.
constexpr int kSections = 1 + static_cast<int>(kHeadingLines.size());
enum Section {
    HeadingSection = 0,
    SettingsSection = 1,
    FirstMatchesSection = 2,
    StandingsSection = 6,
    FirstPlacesSection = 7,
    QuarterFinalsSection = 11,
    SemiFinalsSection = 12,
    FinalSection = 13
};

// The line of section s's label (of the heading itself for section 0); kFileLines + 1 for
// the section after the last.
constexpr int sectionLine(int s)
{
    return s == 0 ? 1 : s < kSections ? kHeadingLines[s - 1] : kFileLines + 1;
}

// Section s's lines below its label.
constexpr int sectionSize(int s)
{
    return sectionLine(s + 1) - sectionLine(s) - 1;
}

// The section whose label stands at line; 0 where no label stands.
constexpr int labelSection(int line)
{
    for (int section = 1; section < kSections; ++section) {
        if (line == sectionLine(section))
            return section;
    }
    return 0;
}

// What each line of the file holds.
enum class LineForm { Heading, Label, Settings, KickOff, Team, Score, Place, None };

constexpr LineForm lineForm(int line)
{
    if (line == 1)
        return LineForm::Heading;
    if (labelSection(line) > 0)
        return LineForm::Label;
    if (line == kSettingsLine)
        return LineForm::Settings;
    for (int group = 1; group <= kGroups; ++group) {
        if (line >= matchLine(group, 0) &&
            line <= matchLine(group, kMatchesPerGroup - 1, AwayGoals)) {
            switch ((line - matchLine(group, 0)) % 5) {
            case KickOff:
                return LineForm::KickOff;
            case Home:
            case Away:
                return LineForm::Team;
            default:
                return LineForm::Score;
            }
        }
        if (line >= placeLine(group, 0) && line <= placeLine(group, 3))
            return LineForm::Place;
    }
    for (const KnockOutStage &stage : kKnockOutStages) {
        if (line >= stage.firstScoreLine && line < stage.firstScoreLine + stage.members())
            return LineForm::Score;
    }
    return LineForm::None; // no line of the layout
}

// The fixed lines of a results file (its kind tag, its section and group labels) tell where
// the lines stand, not how they are spelt: letter case and the blanks around them do not count.
inline bool sameLabel(QStringView a, QStringView b)
{
    return sameText(a.trimmed(), b.trimmed());
}

static_assert(matchLine(1, 0) == 5 && matchLine(4, 5, AwayGoals) == 127);
static_assert(placeLine(1, 0) == 130 && placeLine(4, 3) == 148);
static_assert(kQuarterFinals.firstScoreLine + kQuarterFinals.members() + 1 ==
              kSemiFinals.firstScoreLine);
static_assert(kSemiFinals.firstScoreLine + kSemiFinals.members() + 1 == kFinal.firstScoreLine);
static_assert(kFileLines == 165);
static_assert(kHeadingLines[4] == 97 && kHeadingLines[5] == 128 && kHeadingLines[9] == 144 &&
              kHeadingLines[12] == 163);
static_assert(lineForm(36) == LineForm::KickOff && lineForm(38) == LineForm::Team &&
              lineForm(97) == LineForm::Label && lineForm(131) == LineForm::Place &&
              lineForm(165) == LineForm::Score && lineForm(166) == LineForm::None &&
              lineForm(0) == LineForm::None && placeGroup(146) == 4 &&
              labelSection(149) == QuarterFinalsSection);
static_assert(sectionLine(FinalSection) == 163 && sectionSize(FinalSection) == 2 &&
              sectionSize(HeadingSection) == 0 && sectionSize(StandingsSection) == 0 &&
              sectionSize(FirstMatchesSection) == 30 && sectionLine(FirstPlacesSection) == 129);

} // namespace results
