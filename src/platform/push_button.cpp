// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "push_button.h"

#include "event_widget.h"

#include <QPushButton>

namespace {

// Return on a button that has the focus presses that button, as on the desktop's dialogs; the
// window's default button answers it only where the focus is on no button.
class PushWidget : public EventWidget<QPushButton>
{
public:
    explicit PushWidget(Control &control) : EventWidget<QPushButton>(control) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (Control::isEnterKey(*event)) {
            click();
            return;
        }
        EventWidget<QPushButton>::keyPressEvent(event);
    }
};

} // namespace

PushButton::PushButton(QString name, int index) : Control(std::move(name), index)
{
    m_button = new PushWidget(*this);
    m_button->setAutoDefault(false);
    setWidget(m_button);
    nameWidget(*this, false);
    connect(m_button, &QPushButton::clicked, this, [this] { raiseAction(); });
}

bool PushButton::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::Action || event == Ev::MouseDown ||
           event == Ev::MouseUp || event == Ev::GotFocus;
}

QString PushButton::caption() const
{
    return m_button->text();
}

void PushButton::setCaption(const QString &caption)
{
    m_button->setText(caption);
}

void PushButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    m_button->setDefault(isDefault);
}

void PushButton::setCancel(bool isCancel)
{
    m_cancel = isCancel;
}

void PushButton::push()
{
    m_button->click();
}
