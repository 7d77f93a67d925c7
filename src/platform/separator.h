// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

// An etched rule, across when wider than high, else down.
class Separator : public Control
{
    Q_OBJECT

public:
    Separator(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::Separator; }
    void setBounds(int left, int top, int width, int height) override;
};
