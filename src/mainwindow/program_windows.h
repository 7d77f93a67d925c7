// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Destroys every window of the program that exists, the main window last but the splash, and
// the deletions they leave queued: the end of the program, and of every test that built it.
void destroyProgramWindows();
