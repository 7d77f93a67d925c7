// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The end of the desktop session closes the main window as its close box does, so unsaved
// changes are asked about. askUser requests the session's leave to show the prompt and tells
// whether it was given. False when the session should not end: the close was cancelled, or
// there are unsaved changes and the user may not be asked.
bool closeForEndOfSession(const std::function<bool()> &askUser);
