// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class App;

// The 165 lines of a new results file in the application object's language: the whole group
// schedule, no scores, no places chosen. Lines 1 and 3 and the places take app's current values.
// Empty when the language is neither "EN" nor "IT".
QStringList defaultDatabaseLines(const App &app);
