// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/thread.h"

// One statistics run of a kind (0 group stage, 1 knock-out stage, 2 all matches). It runs at
// the next turn of the event loop, whole, so the group it copies back is the one in view at
// that moment and no group switch can fall in the middle of it; a newer run started before
// it began takes its place.
class StatMT : public Thread
{
    Q_OBJECT

public:
    explicit StatMT(int kind, QObject *parent = nullptr);

    int TipoStatistica;

    // A run that has not started yet never will: for a change of all the data under it.
    static void supersedePending();

protected:
    void Event_Run() override;
};
