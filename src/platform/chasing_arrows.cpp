// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chasing_arrows.h"

#include <QPainter>
#include <QTimerEvent>

namespace {

class Spinner : public QWidget
{
public:
    // Mouse events pass through the spinner to what lies under it.
    Spinner() { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    // The timer runs only while the spinner is shown; each 100 ms tick moves it one step.
    void showEvent(QShowEvent *) override { m_timer = startTimer(100); }
    void hideEvent(QHideEvent *) override
    {
        // The timer is killed when the spinner is hidden, so a hidden spinner is not repainted.
        if (m_timer)
            killTimer(m_timer);
        m_timer = 0;
    }
    void timerEvent(QTimerEvent *) override
    {
        // Eight steps of 45 degrees make a full turn every 800 ms.
        m_step = (m_step + 1) % 8;
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 2 pixels keep the 2-pixel pen inside the widget; a 40 by 30 widget gets a 28-pixel
        // square at (6, 1).
        const qreal side = qMin(width(), height()) - 2;
        const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
        // Qt measures arc angles in sixteenths of a degree, and the second arc starts opposite the
        // first.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::FlatCap));
        // Two arcs chasing each other, each a third of the circle.
        for (int arc = 0; arc < 2; ++arc)
            painter.drawArc(box, (m_step * 45 + arc * 180) * 16, 120 * 16);
    }

private:
    int m_timer = 0;
    int m_step = 0;
};

} // namespace

ChasingArrows::ChasingArrows(QString name, int index) : Control(std::move(name), index)
{
    setWidget(new Spinner);
    nameWidget(*this, true);
}
