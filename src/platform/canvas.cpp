#include "canvas.h"

#include "event_widget.h"
#include "graphics.h"

#include <QPainter>

namespace {

class CanvasWidget : public EventWidget<QWidget>
{
public:
    explicit CanvasWidget(Canvas &canvas) : EventWidget<QWidget>(canvas), m_canvas(canvas) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_canvas.paint(painter);
    }

private:
    Canvas &m_canvas;
};

} // namespace

Canvas::Canvas(QString name, int index) : Control(std::move(name), index)
{
    auto *widget = new CanvasWidget(*this);
    widget->setFocusPolicy(Qt::NoFocus);
    setWidget(widget);
    nameWidget(*this, true);
}

bool Canvas::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::Paint || event == Ev::MouseDown ||
           event == Ev::MouseUp || event == Ev::GotFocus || event == Ev::KeyDown;
}

void Canvas::setBackdrop(const QImage &picture)
{
    m_backdrop = picture;
    refresh();
}

bool Canvas::acceptFocus() const
{
    return widget()->focusPolicy() != Qt::NoFocus;
}

void Canvas::setAcceptFocus(bool accept)
{
    widget()->setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::paint(QPainter &painter)
{
    if (!m_backdrop.isNull())
        painter.drawImage(0, 0, m_backdrop);
    if (handlers().paint) {
        Graphics g(painter, width(), height(), designFont());
        handlers().paint(g);
    }
}
