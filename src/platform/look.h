// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own look: one style and one light palette, whatever the desktop's theme,
// style or platform theme says. The designs colour their texts and boxes for a light window,
// so a dark palette or another style would leave black text on dark ground or empty fields.
// Run once, after the application object exists and before any window is made.
void applyOwnLook();
