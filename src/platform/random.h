// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

// Uniformly distributed random numbers from 0 up to but excluding 1. Tests put a fake in place
// that gives the numbers they need.
class Random : public Seam<Random>
{
public:
    virtual ~Random() = default;
    virtual double uniform() = 0;
};

// The generator in use: a seeded system one, unless a test installed another.
template <> Random &Seam<Random>::standard();
