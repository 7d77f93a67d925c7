// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/timer.h"
#include "platform/window.h"

class HandlerTable;
class StaticText;

// The splash window: the splash picture with a credit line, the version and a slogan. Its
// timer fires once, 2500 ms after the window was made, and runs the initialisation, which
// makes and shows the main window; the main window's opening closes the splash.
class Dialog1 : public Window, public OneInstance<Dialog1>
{
    Q_OBJECT

public:
    static constexpr int kTimerPeriod = 2500;

    static const HandlerTable &handlerTable();

    void StaticText1_Open(StaticText &label);
    void StaticText2_Open(StaticText &label);
    void StaticText3_Open(StaticText &label);
    void Timer1_Action();

    // Reads the database, gives the flags their start values, takes the settings and makes,
    // places and shows the main window. False when the results file cannot be used:
    // lastFileError() of the application then says why, and nothing else has been done.
    bool Inizializzazione();

    Timer &Timer1() { return m_timer1; }

    // Only the program closes the splash: a close from the window manager would take its
    // timer, and with it the whole start-up, away.
    bool takesOutsideClose() const override { return false; }

protected:
    void Layout() override;
    void CreateControls() override;

private:
    Timer m_timer1;
};
