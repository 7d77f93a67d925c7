// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

// A spinning busy indicator; it turns while it shows.
class ChasingArrows : public Control
{
    Q_OBJECT

public:
    ChasingArrows(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::ChasingArrows; }
};
