#include "group_box.h"

#include "event_widget.h"

#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGroupBox>

namespace {

// The style draws a box's whole frame and caption at every paint, however small the part to
// show: under a score field, at every key. The box's drawing is kept as a picture, and a part
// within the frame's inside is copied from it (there it is the same to the pixel); a part that
// touches the frame or the caption is drawn afresh, as is everything when the look changed.
class BoxWidget : public EventWidget<QGroupBox>
{
public:
    using EventWidget<QGroupBox>::EventWidget;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QString look = lookKey(option);
        if (look != m_look || !m_inside.contains(event->region().boundingRect())) {
            EventWidget<QGroupBox>::paintEvent(event);
            if (look != m_look)
                keepDrawing(option, look);
            return;
        }
        QPainter painter(this);
        for (const QRect &rect : event->region())
            painter.drawPixmap(rect, m_drawing, drawingRect(rect));
    }

private:
    // What the drawing depends on.
    QString lookKey(const QStyleOptionGroupBox &option) const
    {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(option.rect.width())
            .arg(option.rect.height())
            .arg(uint(option.state))
            .arg(option.text, font().key())
            .arg(palette().cacheKey())
            .arg(devicePixelRatioF());
    }

    QRect drawingRect(const QRect &rect) const
    {
        const qreal ratio = m_drawing.devicePixelRatio();
        return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect();
    }

    void keepDrawing(const QStyleOptionGroupBox &option, const QString &look)
    {
        m_drawing = QPixmap(size() * devicePixelRatioF());
        m_drawing.setDevicePixelRatio(devicePixelRatioF());
        m_drawing.fill(Qt::transparent);
        QPainter painter(&m_drawing);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setBackground(palette().brush(backgroundRole()));
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        // The frame's picture has edges 6 pixels wide (as the style draws it).
        m_inside = style()
                       ->subControlRect(QStyle::CC_GroupBox, &option,
                                        QStyle::SC_GroupBoxContents, this)
                       .adjusted(6, 6, -6, -6);
        m_look = look;
    }

    QPixmap m_drawing;
    QRect m_inside;
    QString m_look;
};

} // namespace

GroupBox::GroupBox(QString name, int index) : Control(std::move(name), index)
{
    m_box = new BoxWidget(*this);
    setWidget(m_box);
    nameWidget(*this, false);
}

QString GroupBox::caption() const
{
    return m_box->title();
}

void GroupBox::setCaption(const QString &caption)
{
    m_box->setTitle(caption);
}
