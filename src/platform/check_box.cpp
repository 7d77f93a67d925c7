// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_box.h"

#include "event_widget.h"

#include <QCheckBox>

CheckBox::CheckBox(QString name, int index) : Control(std::move(name), index)
{
    m_box = new EventWidget<QCheckBox>(*this);
    setWidget(m_box);
    nameWidget(*this, false);
    // Qt emits toggled for setValue() as well as for clicks, but only on a real change, so setting
    // the value it already has raises no Action.
    connect(m_box, &QCheckBox::toggled, this, [this] { raiseAction(); });
}

bool CheckBox::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::Action || event == Ev::MouseDown ||
           event == Ev::MouseUp || event == Ev::GotFocus;
}

QString CheckBox::caption() const
{
    return m_box->text();
}

void CheckBox::setCaption(const QString &caption)
{
    m_box->setText(caption);
}

bool CheckBox::value() const
{
    return m_box->isChecked();
}

void CheckBox::setValue(bool value)
{
    // A value that differs raises Action through the toggled connection.
    m_box->setChecked(value);
}
