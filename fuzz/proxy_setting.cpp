// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The proxy server field as the settings line holds it ("host", "host:8080"), read into what
// the HTTP client takes, and the authorization sent with a user name and password.
// Input: the field, a line end, the user name, a line end, the password.
#include "fuzz_support.h"

#include "online/proxy_setting.h"

#include <QStringList>

namespace {

// The client gets the host as the field has it up to its first ":", and a port that the same
// host with that port written after it reads back as itself.
void checkTarget(const QString &setting)
{
    const ProxyTarget target = parseProxySetting(setting);
    FUZZ_CHECK(setting.startsWith(target.address) && !target.address.contains(QLatin1Char(':')),
               target.address);
    FUZZ_CHECK(target.address.size() == setting.size() ||
                   setting.at(target.address.size()) == QLatin1Char(':'),
               setting);
    if (!setting.contains(QLatin1Char(':')))
        FUZZ_CHECK(target.port == 0, setting);
    if (target.port >= 1 && target.port <= 65535) {
        const ProxyTarget again =
            parseProxySetting(target.address + QLatin1Char(':') + QString::number(target.port));
        FUZZ_CHECK(again.address == target.address && again.port == target.port, setting);
    }
}

// "Basic " and the Base64 of "user:password": ISO-8859-1 when every character fits it, else
// UTF-8, so that no character is cut.
void checkAuthorization(const QString &user, const QString &password)
{
    const QString value = proxyAuthorization(user, password);
    FUZZ_CHECK(value.startsWith(QLatin1String("Basic ")), value);
    const auto decoded = QByteArray::fromBase64Encoding(value.mid(6).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    FUZZ_CHECK(bool(decoded), value);
    const QString joined = user + QLatin1Char(':') + password;
    bool latin1 = true;
    for (const QChar c : joined)
        latin1 = latin1 && c.unicode() < 0x100;
    FUZZ_CHECK(*decoded == (latin1 ? joined.toLatin1() : joined.toUtf8()), value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList parts =
        QString::fromUtf8(fuzzsupport::bytes(data, size)).split(QLatin1Char('\n'));
    checkTarget(parts.value(0));
    checkAuthorization(parts.value(1), parts.value(2));
    return 0;
}
