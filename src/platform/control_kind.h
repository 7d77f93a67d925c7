// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The kinds of control a window can hold.
enum class Kind {
    TabPanel,
    StaticText,
    TextField,
    PopupMenu,
    ListBox,
    PushButton,
    BevelButton,
    CheckBox,
    GroupBox,
    Canvas,
    Rectangle,
    Line,
    Separator,
    ProgressBar,
    ChasingArrows,
};

// The index of a control that belongs to no control set.
constexpr int kNoIndex = -1;
