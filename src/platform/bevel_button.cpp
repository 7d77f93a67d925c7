// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bevel_button.h"

#include "event_widget.h"

#include <QPainter>
#include <QToolButton>

namespace {

// Space presses a button that has the focus; Enter does too, as on the desktop's dialogs.
class BevelWidget : public EventWidget<QToolButton>
{
public:
    explicit BevelWidget(Control &control) : EventWidget<QToolButton>(control) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (Control::isEnterKey(*event)) {
            click();
            return;
        }
        EventWidget<QToolButton>::keyPressEvent(event);
    }
};

} // namespace

BevelButton::BevelButton(QString name, int index) : Control(std::move(name), index)
{
    m_button = new BevelWidget(*this);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setWidget(m_button);
    nameWidget(*this, false);
    connect(m_button, &QToolButton::clicked, this, [this] { raiseAction(); });
}

bool BevelButton::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::Action || event == Ev::MouseDown ||
           event == Ev::MouseUp;
}

QString BevelButton::caption() const
{
    return m_button->text();
}

void BevelButton::setCaption(const QString &caption)
{
    m_button->setText(caption);
}

void BevelButton::setIcon(const QImage &icon)
{
    m_icon = icon;
    updateIcon();
}

void BevelButton::setCaptionPlacement(int placement)
{
    m_placement = placement;
    updateIcon();
}

void BevelButton::setIconAlign(int align)
{
    m_iconAlign = align;
    updateIcon();
}

void BevelButton::setIconOffset(int dx, int dy)
{
    m_iconDX = dx;
    m_iconDY = dy;
    updateIcon();
}

void BevelButton::updateIcon()
{
    if (designHeld())
        return;
    if (m_icon.isNull()) {
        m_button->setIcon(QIcon());
        m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    // The icon offset is kept as a transparent margin, so the icon stands that far down and
    // across from where the button would put it.
    QImage shifted(m_icon.width() + qMax(0, m_iconDX), m_icon.height() + qMax(0, m_iconDY),
                   QImage::Format_ARGB32_Premultiplied);
    shifted.fill(Qt::transparent);
    {
        QPainter painter(&shifted);
        painter.drawImage(qMax(0, m_iconDX), qMax(0, m_iconDY), m_icon);
    }
    m_button->setIcon(QIcon(QPixmap::fromImage(shifted)));
    m_button->setIconSize(shifted.size());
    // Above or below the icon, or an icon at the top: caption under the icon. Else beside it,
    // on the left when asked.
    const bool stacked =
        m_placement == 3 || m_placement == 4 || m_iconAlign == 4 || m_iconAlign == 5;
    m_button->setToolButtonStyle(stacked ? Qt::ToolButtonTextUnderIcon
                                         : Qt::ToolButtonTextBesideIcon);
    m_button->setLayoutDirection(m_placement == 2 ? Qt::RightToLeft : Qt::LeftToRight);
}

void BevelButton::setButtonType(int type)
{
    m_button->setCheckable(type != 0);
}

bool BevelButton::value() const
{
    return m_button->isChecked();
}

void BevelButton::setValue(bool value)
{
    m_button->setChecked(value);
}

bool BevelButton::acceptFocus() const
{
    return m_button->focusPolicy() != Qt::NoFocus;
}

void BevelButton::setAcceptFocus(bool accept)
{
    m_button->setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
}

void BevelButton::setReachableByTab()
{
    if (m_button->focusPolicy() == Qt::NoFocus)
        m_button->setFocusPolicy(Qt::TabFocus);
}

void BevelButton::push()
{
    m_button->click();
}
