// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

class QGroupBox;

// A framed box with a caption; the controls it holds lie in front of it.
class GroupBox : public Control
{
    Q_OBJECT

public:
    GroupBox(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::GroupBox; }

    QString caption() const;
    void setCaption(const QString &caption);

private:
    QGroupBox *m_box;
};
