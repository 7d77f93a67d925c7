// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// What the online windows ask of the main window, which lies above them: they reach it only
// through this, and the main window gives the way to it when it is made.
class MainWindowLink
{
public:
    using Lookup = std::unique_ptr<MainWindowLink> (*)();

    virtual ~MainWindowLink() = default;

    // The open main window, or nullptr when none is open.
    static std::unique_ptr<MainWindowLink> current();
    static void setLookup(Lookup lookup);

    // 0 groups, 1 knock-out table, 2 statistics, 3 schedule; -1 without a tab panel.
    virtual int pageInView() const = 0;
    virtual void convertKickOffLabels() = 0; // of the page in view
    virtual void refreshPairings() = 0;      // the knock-out table from the stored places
    virtual void startStatistics() = 0;      // a run of the kind selected
    virtual void rebuildSchedule() = 0;      // the schedule filter given its own row again
    // Both time-zone difference fields; their change handling is the caller's to hold back.
    virtual void showTimeZoneHours(const QString &hours) = 0;
};
