// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "proxy_setting.h"

#include "data/function_module.h"
#include "data/leading_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

ProxyTarget parseProxySetting(const QString &setting)
{
    const qsizetype colon = setting.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {setting, 0};
    const QString port = setting.mid(colon + 1).section(QLatin1Char(':'), 0, 0);
    const double number = leadingNumber(port);
    // A number too large for an int stays out of a port's range all the same.
    const double bounded = std::clamp(std::trunc(number), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return {setting.left(colon), int(bounded)};
}

QString proxyAuthorization(const QString &userName, const QString &password)
{
    return QStringLiteral("Basic ") +
           FunctionModule::Base64(userName + QLatin1Char(':') + password);
}
