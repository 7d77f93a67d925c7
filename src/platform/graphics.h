// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

// The drawing surface handed to Paint and cell-painting handlers: a control's or a list
// cell's area, origin at its top left. It keeps the pen colour and the text style between
// calls, so a handler can set bold and size for the text the list then draws itself.
class Graphics
{
public:
    Graphics(QPainter &painter, int width, int height, const QFont &font);

    int width() const { return m_width; }
    int height() const { return m_height; }

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour) { m_foreColor = colour; }

    bool bold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    int textSize() const { return m_textSize; }
    void setTextSize(int size) { m_textSize = size; }
    QFont font() const;

    void fillRect(int x, int y, int width, int height);
    void drawLine(int x1, int y1, int x2, int y2);
    // At its natural size; no picture draws nothing.
    void drawPicture(const QImage &picture, int x, int y);
    // Baseline at y.
    void drawString(const QString &text, int x, int y);

    QPainter &painter() { return m_painter; }

private:
    QPainter &m_painter;
    int m_width;
    int m_height;
    QFont m_baseFont;
    QColor m_foreColor = Qt::black;
    bool m_bold;
    int m_textSize;
};
