// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_end.h"

#include "app.h"
#include "platform/window.h"

bool closeForEndOfSession(const std::function<bool()> &askUser)
{
    Window *main = app().mainWindow();
    // With no main window there is nothing to close or save, so the session may end.
    if (!main)
        return true;
    // askUser is called only when there are unsaved changes.
    if (app().DatiModificati && !askUser())
        return false;
    return main->close(true);
}
