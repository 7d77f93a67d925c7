// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "on_this_machine.h"

#include "app/server_addresses.h"
#include "platform/http_socket.h"

#include <QHostAddress>
#include <QTest>
#include <QUrl>

namespace {

// Set only by a refusal made outside a running test function; testsTriedToLeaveTheMachine reports
// it so that main can fail the program.
bool triedToLeave = false;

// The build's address with its host and port replaced: the path and query stay, so that what
// a test checks of them still holds.
QString onLoopback(const QString &address)
{
    QUrl url(address);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(1);
    return url.toString();
}

// Each of the three addresses is the base class's own, passed through onLoopback.
class LoopbackAddresses : public ServerAddresses
{
public:
    QString webSite() const override { return onLoopback(ServerAddresses::webSite()); }
    QString onlineResultsBase() const override
    {
        return onLoopback(ServerAddresses::onlineResultsBase());
    }
    QString timeZoneConverter() const override
    {
        return onLoopback(ServerAddresses::timeZoneConverter());
    }
};

class LoopbackOnly : public ConnectionPolicy
{
public:
    // Not even a name lookup leaves the machine.
    bool mayLookUp(const QString &name) override
    {
        // Only the name localhost (in any case) or a loopback literal passes. Any other name is
        // refused before it is looked up, even one that would resolve to this machine.
        if (name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            QHostAddress(name).isLoopback())
            return true;
        refuse("the HTTP client was asked to look up " + name.toUtf8() +
               ", which is not this machine");
        return false;
    }
    bool allows(const QString &host) override
    {
        // Only a loopback address passes; refuse reports any other.
        if (QHostAddress(host).isLoopback())
            return true;
        refuse("the HTTP client was asked to connect to " + host.toUtf8() +
               ", which is not this machine");
        return false;
    }

private:
    static void refuse(const QByteArray &why)
    {
        // Inside a test function the failure is charged to that function. Outside one there is
        // nothing to fail, so the refusal is logged and remembered instead.
        if (QTest::runningTest()) {
            QTest::qFail(why.constData(), __FILE__, __LINE__);
        } else {
            qCritical("%s", why.constData());
            triedToLeave = true;
        }
    }
};

} // namespace

void keepTestsOnThisMachine()
{
    // Both objects are static, so the pointers handed to install stay valid for the rest of the
    // program.
    static LoopbackAddresses addresses;
    static LoopbackOnly policy;
    ServerAddresses::install(&addresses);
    ConnectionPolicy::install(&policy);
}

bool testsTriedToLeaveTheMachine()
{
    return triedToLeave;
}
