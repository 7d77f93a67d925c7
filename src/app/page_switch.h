// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class App;

// The deferred work of a change of the main window's page: edits elsewhere only raise flags
// of the application object, and the page that has just come into view catches up here. The
// main window does the work; a test records it.
class PageSwitch
{
public:
    enum Page { Groups = 0, KnockOut = 1, Statistics = 2, Schedule = 3 };

    virtual ~PageSwitch() = default;

    // Runs the steps for the page now in view, testing and lowering the flags of app.
    void run(int page, App &app);

protected:
    virtual void convertKickOffLabels() = 0; // the kick-off labels of the page in view
    virtual void copyGroupBack() = 0;        // the group shown into its lines
    virtual void copyKnockOutBack() = 0;     // the knock-out scores into their lines
    virtual void refreshPairings() = 0;      // quarter-finals from the stored places
    virtual void rebuildSchedule() = 0;      // the schedule filter given its own row again
    virtual void fillStatisticsTeams() = 0;  // the statistics table's team names
    virtual void enableStatisticsKind() = 0; // the statistics-kind pop-up
    virtual int statisticsKind() const = 0;  // its selected row, -1 none
    virtual QStringList quarterFinalists() const = 0;
    virtual void selectStatisticsKind(int kind) = 0; // raises its change: a statistics run
    virtual void startStatistics() = 0;
};
