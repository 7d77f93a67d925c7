// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "group_box.h"

#include "event_widget.h"

#include <QGroupBox>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyleOptionGroupBox>

namespace {

// The style draws a box's whole frame and caption at every paint, however small the part to
// show: under a score field, at every key. A part within the frame's inside is drawn once into
// a picture and copied from it after (there it is the same to the pixel); a part that touches
// the frame or the caption is drawn afresh, and the pictures go when the look changes: a new
// style, palette, font, size or enabled state, which Qt tells the box of, or any other value
// the drawing reads.
class BoxWidget : public EventWidget<QGroupBox>
{
public:
    using EventWidget<QGroupBox>::EventWidget;

protected:
    void changeEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::EnabledChange:
            forget();
            break;
        default:
            break;
        }
        EventWidget<QGroupBox>::changeEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        forget();
        EventWidget<QGroupBox>::resizeEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        // The look from the widget itself: cheaper than the style's option at every key.
        const Look look{size(),
                        title(),
                        font(),
                        palette().cacheKey(),
                        isEnabled(),
                        isActiveWindow(),
                        hasFocus(),
                        underMouse(),
                        devicePixelRatioF(),
                        int(alignment()),
                        isFlat(),
                        isCheckable() && isChecked()};
        QStyleOptionGroupBox option;
        if (!(look == m_look)) {
            m_look = look;
            m_parts.clear();
            initStyleOption(&option);
            // The frame's picture has edges 6 pixels wide (as the style draws it).
            m_inside = style()
                           ->subControlRect(QStyle::CC_GroupBox, &option,
                                            QStyle::SC_GroupBoxContents, this)
                           .adjusted(6, 6, -6, -6);
        }
        const QRect part = event->region().boundingRect();
        if (!m_inside.contains(part) || event->region().rectCount() != 1) {
            EventWidget<QGroupBox>::paintEvent(event);
            return;
        }
        auto kept = m_parts.find(part);
        if (kept == m_parts.end()) {
            // A few parts are asked for again and again: those under the fields on the box.
            if (m_parts.size() >= kPartsKept)
                m_parts.clear();
            initStyleOption(&option);
            kept = m_parts.insert(part, drawing(option, part));
        }
        QPainter painter(this);
        painter.drawPixmap(part.topLeft(), *kept);
    }

private:
    static constexpr int kPartsKept = 32;

    void forget()
    {
        m_look = Look();
        m_parts.clear();
    }

    // What the drawing depends on.
    struct Look
    {
        QSize size;
        QString title;
        QFont font;
        qint64 palette = 0;
        bool enabled = false;
        bool active = false;
        bool focus = false;
        bool hovered = false;
        qreal ratio = 0;
        int alignment = 0;
        bool flat = false;
        bool checked = false;

        bool operator==(const Look &other) const
        {
            return size == other.size && palette == other.palette && enabled == other.enabled &&
                   active == other.active && focus == other.focus && hovered == other.hovered &&
                   ratio == other.ratio && alignment == other.alignment && flat == other.flat &&
                   checked == other.checked && title == other.title && font == other.font;
        }
    };

    // The box's drawing within a part of it, the box drawn whole as its paint event would.
    QPixmap drawing(const QStyleOptionGroupBox &option, const QRect &part) const
    {
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap(part.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.translate(-part.topLeft());
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setBackground(palette().brush(backgroundRole()));
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        return pixmap;
    }

    Look m_look;
    QRect m_inside;
    QHash<QRect, QPixmap> m_parts;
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
