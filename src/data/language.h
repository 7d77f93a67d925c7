// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The build's language code, "IT" or "EN" in any letter case: every text that exists in both
// languages is chosen by these two tests. A code that is neither passes neither test.
bool isItalian(const QString &code);
bool isEnglish(const QString &code);
