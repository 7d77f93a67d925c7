// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <QRandomGenerator>

namespace {

class SystemRandom : public Random
{
public:
    // generateDouble gives a value from 0 up to but excluding 1, the range uniform promises.
    double uniform() override { return QRandomGenerator::global()->generateDouble(); }
};

} // namespace

template <> Random &Seam<Random>::standard()
{
    // Built on first use and then shared by every later call.
    static SystemRandom system;
    return system;
}
