// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "platform/text.h"

#include <array>

namespace {

// English short, English full, Italian full, Italian short: the order the names are tried in.
constexpr std::array<std::array<const char *, 12>, 4> kMonthNames = {{
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre",
     "Ottobre", "Novembre", "Dicembre"},
    {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"},
}};

} // namespace

int App::NumeroMese(const QString &month) const
{
    for (const auto &column : kMonthNames) {
        for (int m = 0; m < 12; ++m) {
            if (sameText(month, QLatin1String(column[m])))
                return m + 1;
        }
    }
    return -1;
}
