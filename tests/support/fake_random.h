// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/random.h"

// Gives the number a test sets, in place of the system's generator while it lives.
struct FakeRandom : Random
{
    double value;

    explicit FakeRandom(double v = 0.0) : value(v) { Random::install(this); }
    ~FakeRandom() override { Random::install(nullptr); }
    double uniform() override { return value; }
};
