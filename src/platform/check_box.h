// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

class QCheckBox;

// A check box; Action follows every change of its value, by the user or by code.
class CheckBox : public Control
{
    Q_OBJECT

public:
    CheckBox(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::CheckBox; }
    bool supports(Ev event) const override;

    QString caption() const;
    void setCaption(const QString &caption);
    bool value() const;
    void setValue(bool value);

private:
    QCheckBox *m_box;
};
