// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/window.h"

class HandlerTable;
class StaticText;

// The About window: the splash picture with the credit line, the version and a slogan drawn
// afresh each time it opens. A click anywhere in it closes it.
class AboutWindow : public Window, public OneInstance<AboutWindow>
{
    Q_OBJECT

public:
    static const HandlerTable &handlerTable();

    void StaticText1_Open(StaticText &label);
    void StaticText2_Open(StaticText &label);
    void StaticText3_Open(StaticText &label);

    void Event_Open() override;
    bool Event_MouseDown(int x, int y);

protected:
    void Layout() override;
    void CreateControls() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
