// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/window.h"

class Canvas;
class CheckBox;
class Graphics;
class HandlerTable;
class PushButton;
class StaticText;
class TextField;

// The proxy settings window: server, user name and password behind a "Use Proxy:" box. It
// loads them from App on opening and OK stores them back; Cancel stores nothing. The password
// is shown masked and cannot be copied out; it reaches the credential store, never the file,
// with the next save.
class FinestraProxy : public Window, public OneInstance<FinestraProxy>
{
    Q_OBJECT

public:
    static const HandlerTable &handlerTable();

    // The settings line joins its fields with "<->" on one line, so a server or user name
    // holding either would split or break it; a control character (NUL, a line break, a tab)
    // would make the file read as damaged.
    static bool breaksSettingsLine(const QString &text);

    void Messaggio_Open(StaticText &label);
    void BottoneAnnulla_Open(PushButton &button);
    void BottoneAnnulla_Action(PushButton &button);
    void BottoneSi_Action(PushButton &button);
    void Canvas1_Paint(Canvas &canvas, Graphics &g);
    void ProxyField_Open(TextField &field);
    void StaticText1_Open(StaticText &label);
    void UsernameField_Open(TextField &field);
    void PasswordField_Open(TextField &field);
    void StaticText2_Open(StaticText &label);
    void ProxyChk_Open(CheckBox &box);
    void ProxyChk_Action(CheckBox &box);
    void StaticText4_Open(StaticText &label);
    // Our own: a server or user name that the settings line cannot hold keeps OK disabled.
    void ProxyField_TextChange(TextField &field);
    void UsernameField_TextChange(TextField &field);

    void Event_Open() override;

    // Our own: the credential store answered. A password read at the start fills the empty
    // field, unless the user has typed there or changed the proxy; the notice follows.
    void showPasswordState();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void updateNotice();

    // Resolved when the window is made.
    TextField *m_server = nullptr;   // ProxyField
    TextField *m_user = nullptr;     // UsernameField
    TextField *m_password = nullptr; // PasswordField
    CheckBox *m_useProxy = nullptr;  // ProxyChk
    PushButton *m_ok = nullptr;      // BottoneSi
    StaticText *m_notice = nullptr;  // NoticeText
    bool m_passwordTyped = false;
};
