// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QImage>
#include <functional>

// A drawing area: its backdrop picture at its top left, then what its Paint handler draws.
class Canvas : public Control
{
    Q_OBJECT

public:
    Canvas(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::Canvas; }
    bool supports(Ev event) const override;

    QImage backdrop() const;
    void setBackdrop(const QImage &picture);
    // A backdrop made by `load` when it is first needed: painted or read.
    void setBackdrop(std::function<QImage()> load);
    bool acceptFocus() const;
    void setAcceptFocus(bool accept);
    bool eraseBackground() const { return m_erase; }
    void setEraseBackground(bool erase) { m_erase = erase; }

    // A canvas that is a button: it takes the focus from the Tab key (not from a click, so the
    // mouse works as before), shows it, and Space or Enter press it as a click in its middle.
    bool pressable() const { return m_pressable; }
    void setPressable(bool pressable);
    void press();

    void paint(QPainter &painter);

private:
    mutable QImage m_backdrop;
    mutable std::function<QImage()> m_loadBackdrop;
    bool m_erase = true;
    bool m_pressable = false;
};
