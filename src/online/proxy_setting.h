// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The proxy setting as the user typed it ("host", "host:8080"), split into what the HTTP
// client takes: the host before the first ":" and the number that follows it up to the next
// ":" (0, the default port, when there is none, when it is no number, and when it is 0).
// Nothing else of the text is checked here: the client refuses a port outside 1 to 65535.
struct ProxyTarget
{
    QString address;
    int port = 0;
};

ProxyTarget parseProxySetting(const QString &setting);

// The "Proxy-Authorization" value for a user name and password, both possibly empty.
QString proxyAuthorization(const QString &userName, const QString &password);
