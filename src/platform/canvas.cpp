#include "canvas.h"

#include "event_widget.h"
#include "graphics.h"

#include <QPainter>
#include <utility>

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

QImage Canvas::backdrop() const
{
    if (m_loadBackdrop)
        m_backdrop = std::exchange(m_loadBackdrop, nullptr)();
    return m_backdrop;
}

void Canvas::setBackdrop(const QImage &picture)
{
    m_loadBackdrop = nullptr;
    m_backdrop = picture;
    refresh();
}

void Canvas::setBackdrop(std::function<QImage()> load)
{
    m_loadBackdrop = std::move(load);
    m_backdrop = QImage();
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
    const QImage picture = backdrop();
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
    if (handlers().paint) {
        Graphics g(painter, width(), height(), designFont());
        handlers().paint(g);
    }
}
