// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/window.h"

class Canvas;
class Graphics;
class HandlerTable;
class PushButton;
class StaticText;

// The save-changes prompt of the closing flow: Save, Don't Save or Cancel. Each button stores
// its answer in App::NumeroBottone (2, 0, 1) and closes the prompt.
class FinestraRegistra : public Window, public OneInstance<FinestraRegistra>
{
    Q_OBJECT

public:
    static const HandlerTable &handlerTable();

    void Messaggio_Open(StaticText &label);
    void BottoneNo_Open(PushButton &button);
    void BottoneNo_Action(PushButton &button);
    void BottoneAnnulla_Open(PushButton &button);
    void BottoneAnnulla_Action(PushButton &button);
    void BottoneSi_Open(PushButton &button);
    void BottoneSi_Action(PushButton &button);
    void Canvas1_Paint(Canvas &canvas, Graphics &g);

    void Event_Open() override;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    StaticText *m_question = nullptr;
    PushButton *m_save = nullptr;
};
