// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_bar.h"

#include <QProgressBar>
#include <algorithm>

ProgressBar::ProgressBar(QString name, int index) : Control(std::move(name), index)
{
    m_bar = new QProgressBar;
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    setWidget(m_bar);
    nameWidget(*this, true);
}

int ProgressBar::maximum() const
{
    return m_maximum;
}

void ProgressBar::setMaximum(int maximum)
{
    m_maximum = std::max(maximum, -1);
    updateBar();
}

int ProgressBar::value() const
{
    return m_value;
}

void ProgressBar::setValue(int value)
{
    m_value = value;
    updateBar();
}

void ProgressBar::updateBar()
{
    if (m_maximum < 0) {
        // Qt shows a busy bar for an empty range.
        m_bar->setRange(0, 0);
        return;
    }
    // A maximum of 0 is an empty bar, not Qt's busy one.
    m_bar->setRange(0, std::max(m_maximum, 1));
    m_bar->setValue(std::clamp(m_value, 0, m_maximum));
}

bool ProgressBar::indeterminate() const
{
    return m_bar->minimum() == 0 && m_bar->maximum() == 0;
}

int ProgressBar::shownValue() const
{
    return indeterminate() ? 0 : m_bar->value();
}
