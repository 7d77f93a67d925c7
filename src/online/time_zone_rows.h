// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The rows of the time-zone window's zone list, in the order it shows them: "-" (no zone
// chosen), "GMT", then the zone names by character code. Read once from the resources.
const QStringList &timeZoneRows();
