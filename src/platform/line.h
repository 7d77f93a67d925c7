// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QColor>

// A straight line between two points in window coordinates; it takes no clicks.
class Line : public Control
{
    Q_OBJECT

public:
    Line(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::Line; }

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setPoints(int x1, int y1, int x2, int y2);
    int borderWidth() const { return m_thickness; }
    void setBorderWidth(int thickness);
    QColor lineColor() const { return m_colour; }
    void setLineColor(const QColor &colour);

    void paint(QPainter &painter);

private:
    void place();

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_thickness = 1;
    QColor m_colour = Qt::black;
};
