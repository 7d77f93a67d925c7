// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

class Window;

// A control that shows no text of its own, and the caption on its window whose words name it:
// a label, a box or a check box.
struct ReaderCaption
{
    const char *control;
    const char *caption;
};

// Names every control of the window that shows no text, so that a screen reader hears none by
// its own name: those listed by their captions' words without the colon (a label is also linked
// to the control it names), a progress bar "Progress", busy arrows "Busy", in the build's
// language, and pictures and frames nothing at all. Run once the window's Open events have put
// the captions' words of the build's language in.
void nameTextlessControls(Window &window, std::span<const ReaderCaption> captions = {});
