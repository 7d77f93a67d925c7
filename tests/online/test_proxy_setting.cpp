// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/proxy_setting.h"
#include "support/test_registry.h"

#include <QTest>
#include <limits>

// The proxy setting as the request reads it, and the header that carries its credentials.
class TestProxySetting : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        // Rows give the setting as typed and the address and port the parser must return; a port
        // of 0 means none was given, so the default applies.
        QTest::newRow("bare host: default port") << "proxy"
                                                 << "proxy" << 0;
        QTest::newRow("host and port") << "proxy:8080"
                                       << "proxy" << 8080;
        QTest::newRow("colon and nothing") << "proxy:"
                                           << "proxy" << 0;
        // A port that does not start with digits reads as 0, the same as a port left out.
        QTest::newRow("letters for a port") << "proxy:abc"
                                            << "proxy" << 0;
        // A port typed as 0 is the default port, as one not given.
        QTest::newRow("port zero") << "proxy:0"
                                   << "proxy" << 0;
        // The leading digits "00" read as zero, and the letters after them are ignored, so this is
        // again the default port.
        QTest::newRow("port zero, letters after") << "proxy:00x"
                                                  << "proxy" << 0;
        // Only the digits straight after the first colon count; a second colon and anything after
        // it are dropped.
        QTest::newRow("more after the port") << "proxy:8080:x"
                                             << "proxy" << 8080;
        // The parser does not check the port against the highest TCP port: 70000 comes back as it
        // was typed.
        QTest::newRow("port too large") << "proxy:70000"
                                        << "proxy" << 70000;
        // A digit run too long for an int clamps to the largest int instead of wrapping, so the
        // port stays out of range and can never turn into a small valid one.
        QTest::newRow("huge port stays out of range") << "proxy:99999999999999"
                                                      << "proxy" << std::numeric_limits<int>::max();
        // A minus sign is read as part of the number, so the port comes back negative.
        QTest::newRow("negative port") << "proxy:-8"
                                       << "proxy" << -8;
        // The split is at the first colon, so the scheme becomes the address; "//proxy" starts
        // with no digits, so the port is 0.
        QTest::newRow("scheme is taken for the host") << "http://proxy:8080"
                                                      << "http" << 0;
        // The leading digit run is taken and the letters after it dropped: 3128abc gives 3128.
        QTest::newRow("digits then letters") << "proxy:3128abc"
                                             << "proxy" << 3128;
    }
    void parse()
    {
        QFETCH(QString, setting);
        QFETCH(QString, address);
        QFETCH(int, port);
        // parseProxySetting returns both parts together; each row checks the address and the port
        // separately, so a failure shows which of the two is wrong.
        const ProxyTarget target = parseProxySetting(setting);
        QCOMPARE(target.address, address);
        QCOMPARE(target.port, port);
    }

    void authorization_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("header");
        // The expected header is the Basic scheme, followed by the encoding of the user, a colon
        // and the password.
        QTest::newRow("user and password") << "Aladdin"
                                           << "open sesame"
                                           << "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==";
        // With an empty user and an empty password, only the separating colon is left to encode,
        // so the header still carries one encoded character.
        QTest::newRow("both empty: the lone colon") << ""
                                                    << ""
                                                    << "Basic Og==";
        // The non-ASCII password character must be sent as a single octet before encoding; a
        // two-octet form would give a longer header than expected.
        QTest::newRow("accented password, one octet each") << "u"
                                                           << "\u00e9"
                                                           << "Basic dTrp";
    }
    void authorization()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, header);
        // The whole header string is compared, so a change in the prefix, the separator or the
        // character encoding fails this test.
        QCOMPARE(proxyAuthorization(user, password), header);
    }
};

VANTOR_TEST(TestProxySetting)
#include "test_proxy_setting.moc"
