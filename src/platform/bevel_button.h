// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QImage>

class QToolButton;

// A button with an icon and a caption beside, above or below it.
class BevelButton : public Control
{
    Q_OBJECT

public:
    BevelButton(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::BevelButton; }
    bool supports(Ev event) const override;

    QString caption() const;
    void setCaption(const QString &caption);
    QImage icon() const { return m_icon; }
    void setIcon(const QImage &icon);
    // Caption placement codes: 0 normal, 1 right of the icon, 2 left of it, 3 below, 4 above.
    // Icon alignment codes: 0 none, 1 centre, 2 left, 3 right, 4 top, 5 bottom.
    void setCaptionPlacement(int placement);
    void setIconAlign(int align);
    void setIconOffset(int dx, int dy);
    // 0 push, 1 toggle, 2 sticky.
    void setButtonType(int type);
    bool value() const;
    void setValue(bool value);
    bool acceptFocus() const;
    void setAcceptFocus(bool accept);
    // A button that takes no focus from a click still takes it from the Tab key, so the
    // keyboard reaches it; Space or Enter then press it.
    void setReachableByTab();

    // Stands for the user's click.
    void push();

protected:
    void designReleased() override { updateIcon(); }

private:
    void updateIcon();

    QToolButton *m_button;
    QImage m_icon;
    int m_placement = 0;
    int m_iconAlign = 0;
    int m_iconDX = 0;
    int m_iconDY = 0;
};
