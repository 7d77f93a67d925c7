// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_notice.h"

#include "log_categories.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#include <cstdio>

namespace {

// The service answers at once; one that does not is not waited for longer than this, as the
// program is about to end.
constexpr int kNotificationWait = 2000;

} // namespace

void DesktopNotice::tell(const QString &summary, const QString &text)
{
    std::fputs(qUtf8Printable(QStringLiteral("vantor2008: ") + text + u'\n'), stderr);
    std::fflush(stderr);
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The desktop file's name lets the desktop show the program's own name and icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("vantor2008")}};
    notify << QStringLiteral("Vantor 2008") << 0u << QStringLiteral("vantor2008") << summary << text
           << QStringList() << hints << -1;
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(notify, QDBus::Block, kNotificationWait);
    if (reply.type() == QDBusMessage::ErrorMessage)
        qCDebug(lcDesktop, "the notification was not shown: %s: %s",
                qUtf8Printable(reply.errorName()), qUtf8Printable(reply.errorMessage()));
}

template <> DesktopNotice &Seam<DesktopNotice>::standard()
{
    static DesktopNotice desktop;
    return desktop;
}
