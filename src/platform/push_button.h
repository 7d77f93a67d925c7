// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

class QPushButton;

// A push button. Return on the button that has the focus presses it; the window's default
// button answers a Return, its cancel button an Escape, that reaches the window
// (Window::pressKeyButton).
class PushButton : public Control
{
    Q_OBJECT

public:
    PushButton(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::PushButton; }
    bool supports(Ev event) const override;

    QString caption() const;
    void setCaption(const QString &caption);
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool isCancel);

    // Stands for the user's click.
    void push();

private:
    QPushButton *m_button;
    bool m_default = false;
    bool m_cancel = false;
};
