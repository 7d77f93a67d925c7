// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

class QProgressBar;

// A bar that fills from 0 to its maximum; a maximum of -1 shows activity without an amount.
// What it shows stays within 0 and its maximum, whatever value it is given.
class ProgressBar : public Control
{
    Q_OBJECT

public:
    ProgressBar(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::ProgressBar; }

    int maximum() const;
    void setMaximum(int maximum);
    int value() const;
    void setValue(int value);

    // What the user sees: a busy bar, or the filled part.
    bool indeterminate() const;
    int shownValue() const;

private:
    void updateBar();

    QProgressBar *m_bar;
    int m_maximum = 0;
    int m_value = 0;
};
