// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include "event_widget.h"
#include "graphics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <utility>

namespace {

// The widget hands its painting and keys to the Canvas control, and adds the focus frame of a
// pressable canvas.
class CanvasWidget : public EventWidget<QWidget>
{
public:
    explicit CanvasWidget(Canvas &canvas) : EventWidget<QWidget>(canvas), m_canvas(canvas) {}

    Canvas &canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The frame is drawn after the canvas's own painting, so it sits on top of the picture.
        m_canvas.paint(painter);
        if (m_canvas.pressable() && hasFocus()) {
            // The picture is the whole button: the focus shows as a frame just inside it.
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Only Space, Return or Enter with no modifier press the canvas; every other key goes to
        // the base class, as any other canvas key would.
        if (m_canvas.pressable() && event->modifiers() == Qt::NoModifier &&
            (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
             event->key() == Qt::Key_Enter)) {
            m_canvas.press();
            return;
        }
        EventWidget<QWidget>::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        EventWidget<QWidget>::focusOutEvent(event);
        // A repaint is needed when focus leaves, so the frame is removed.
        update();
    }
    void focusInEvent(QFocusEvent *event) override
    {
        EventWidget<QWidget>::focusInEvent(event);
        // A repaint is needed when focus arrives, so the frame is drawn.
        update();
    }

private:
    Canvas &m_canvas;
};

// A screen reader sees a pressable canvas as a button it can press; any other as a plain area.
class CanvasAccessible : public QAccessibleWidget
{
public:
    explicit CanvasAccessible(CanvasWidget *widget) : QAccessibleWidget(widget), m_widget(widget) {}

    QAccessible::Role role() const override
    {
        // The role is read on each query, so a later change to pressable() shows to the reader.
        return m_widget->canvas().pressable() ? QAccessible::Button : QAccessible::Client;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_widget->canvas().pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        // Pressability is checked again here, because it can have been turned off since the reader
        // listed the action.
        if (action == pressAction() && m_widget->canvas().pressable())
            m_widget->canvas().press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CanvasWidget *m_widget;
};

QAccessibleInterface *canvasInterface(const QString &, QObject *object)
{
    auto *widget = dynamic_cast<CanvasWidget *>(object);
    // Returning null for any other object lets Qt build its usual interface for it.
    return widget ? new CanvasAccessible(widget) : nullptr;
}

} // namespace

Canvas::Canvas(QString name, int index) : Control(std::move(name), index)
{
    // Before the first widget, so that no plain interface of a canvas is ever cached.
    static const bool readerViewInstalled = [] {
        // The static initializer installs the factory once per process, however many canvases are
        // made.
        QAccessible::installFactory(&canvasInterface);
        return true;
    }();
    Q_UNUSED(readerViewInstalled);
    auto *widget = new CanvasWidget(*this);
    // A canvas starts with no focus; setPressable() or setAcceptFocus() raise its policy.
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
    // The pending loader is dropped here, or a later read would replace this picture with the
    // loader's.
    m_loadBackdrop = nullptr;
    m_backdrop = picture;
    refresh();
}

void Canvas::setBackdrop(std::function<QImage()> load)
{
    m_loadBackdrop = std::move(load);
    // The old picture is cleared so that the next read runs the new loader.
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
        // Graphics gets the canvas's current size and font for the Paint handler's drawing.
        Graphics g(painter, width(), height(), designFont());
        handlers().paint(g);
    }
}

void Canvas::setPressable(bool pressable)
{
    m_pressable = pressable;
    // The policy is raised only from NoFocus, so a StrongFocus set by setAcceptFocus() stays.
    if (pressable && widget()->focusPolicy() == Qt::NoFocus)
        widget()->setFocusPolicy(Qt::TabFocus);
}

void Canvas::press()
{
    // As a click: the release follows the press also when the press handler took it.
    const QPoint centre = widget()->rect().center();
    // QRect::center() rounds down, so a 100 by 40 canvas is pressed at (49, 19).
    raiseMouseDown(centre.x(), centre.y());
    raiseMouseUp(centre.x(), centre.y());
}
