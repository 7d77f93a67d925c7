// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/statistics_columns.h"

#include <array>
#include <vector>

class BevelButton;
class Canvas;
class ChasingArrows;
class ControlRefs;
class GroupBox;
class ListBox;
class PopupMenu;
class StaticText;
class TextField;

// The main window's controls that the program's code works with, typed, resolved once when
// the window is created: a name that finds no control stops the creation, naming it. The code
// below the windows reaches them as App::mainControls(). Sets are indexed as on screen.
struct Window1Controls
{
    // One knock-out stage, as results::kKnockOutStages lists them.
    struct Stage
    {
        std::vector<StaticText *> names;
        std::vector<TextField *> scores;
        std::vector<Canvas *> flags;
    };

    // Groups page: labels 3k, 3k + 1, 3k + 2 are match k's kick-off, home and away team.
    std::array<StaticText *, 18> matchLabels{};
    std::array<TextField *, 12> groupScores{};
    std::array<Canvas *, 12> groupFlags{};
    std::array<PopupMenu *, 4> places{};
    std::array<Canvas *, 4> groupButtons{};
    std::array<StaticText *, 4> placeCaptions{};
    // Both time-zone rows: groups page, knock-out page.
    std::array<TextField *, 2> timeZoneFields{};
    std::array<BevelButton *, 2> timeZoneButtons{};
    std::array<StaticText *, 2> timeZoneCaptions{};

    // Knock-out page.
    std::array<Stage, 3> stages;
    std::array<StaticText *, 7> dateLabels{};
    std::array<StaticText *, 2> ranking{};

    // Statistics page.
    PopupMenu *statisticsKind = nullptr;
    StaticText *statisticsKindCaption = nullptr;
    std::array<StaticText *, 16> statisticsTeams{};
    // [column][team], columns as kStatisticsColumnTable orders them.
    std::array<std::array<StaticText *, 16>, kStatisticsColumns> statisticsCells{};
    std::array<StaticText *, kStatisticsColumns> legends{};
    std::array<Canvas *, 16> statisticsFlags{};
    ChasingArrows *busyArrows = nullptr;
    GroupBox *exportBox = nullptr;
    std::array<BevelButton *, 2> exportButtons{}; // text, HTML

    // Schedule page.
    PopupMenu *scheduleFilter = nullptr;
    StaticText *scheduleFilterCaption = nullptr;
    ListBox *schedule = nullptr;

    void resolve(ControlRefs &refs);
};
