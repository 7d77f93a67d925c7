// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QColor>

// A filled rectangle with a border: top and left edges in one colour, bottom and right in
// another.
class Rectangle : public Control
{
    Q_OBJECT

public:
    Rectangle(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::Rectangle; }
    bool supports(Ev event) const override;

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &colour);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    QColor topLeftColor() const { return m_topLeft; }
    void setTopLeftColor(const QColor &colour);
    QColor bottomRightColor() const { return m_bottomRight; }
    void setBottomRightColor(const QColor &colour);

    void paint(QPainter &painter);

private:
    QColor m_fill = Qt::white;
    int m_borderWidth = 1;
    QColor m_topLeft = Qt::black;
    QColor m_bottomRight = Qt::black;
};
