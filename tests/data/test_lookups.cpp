// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/function_module.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QTest>

class TestLookups : public QObject
{
    Q_OBJECT

private slots:
    // NumeroMese accepts English or Italian month names, full or three letters, in any letter
    // case. Anything else gives -1: an empty name, a leading blank, a trailing full stop, a
    // four-letter abbreviation or a digit.
    void monthNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("month");
        QTest::newRow("English full") << "June" << 6;
        QTest::newRow("English short") << "Jun" << 6;
        QTest::newRow("Italian full") << "Giugno" << 6;
        QTest::newRow("Italian short") << "Giu" << 6;
        QTest::newRow("Novembre") << "Novembre" << 11;
        QTest::newRow("Nov") << "Nov" << 11;
        // Both three-letter forms of September, Italian "Set" and English "Sep", give 9.
        QTest::newRow("Set") << "Set" << 9;
        QTest::newRow("Sep") << "Sep" << 9;
        QTest::newRow("January") << "January" << 1;
        QTest::newRow("Dic") << "Dic" << 12;
        QTest::newRow("capitals") << "JUNE" << 6;
        QTest::newRow("lower case") << "giugno" << 6;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("leading blank") << " June" << -1;
        QTest::newRow("full stop") << "Jun." << -1;
        QTest::newRow("other abbreviation") << "Sept" << -1;
        QTest::newRow("digit") << "6" << -1;
    }
    // The app is English, yet Italian names must still resolve, so the lookup does not depend on
    // the app's language.
    void monthNumber()
    {
        QFETCH(QString, name);
        App a(QStringLiteral("EN"));
        QTEST(a.NumeroMese(name), "month");
    }

    // Output is padded with '=': one character gives two pad signs, two give one, and three give
    // none. A text within U+00FF is encoded as one Latin-1 byte per character, so é gives "6Q==".
    // A text with anything beyond that goes wholly as UTF-8, so é followed by € gives "w6nigqw=",
    // with é taking two bytes.
    void base64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one character") << "a"
                                       << "YQ==";
        QTest::newRow("two characters") << "ab"
                                        << "YWI=";
        QTest::newRow("three characters") << "abc"
                                          << "YWJj";
        QTest::newRow("colon alone") << ":"
                                     << "Og==";
        QTest::newRow("user and password") << "anna:s3cret"
                                           << "YW5uYTpzM2NyZXQ=";
        QTest::newRow("latin-1 octet") << QStringLiteral("\u00e9") << "6Q==";
        QTest::newRow("beyond latin-1 goes as utf-8") << QStringLiteral("\u20ac") << "4oKs";
        QTest::newRow("mixed beyond latin-1") << QStringLiteral("\u00e9\u20ac") << "w6nigqw=";
        // The expected output lists each of the 64 base64 characters once, in order. The explicit
        // length 48 makes fromLatin1 keep the leading zero byte instead of stopping there.
        QTest::newRow("all 64 values") << QString::fromLatin1("\x00\x10\x83\x10\x51\x87\x20\x92"
                                                              "\x8b\x30\xd3\x8f\x41\x14\x93\x51"
                                                              "\x55\x97\x61\x96\x9b\x71\xd7\x9f"
                                                              "\x82\x18\xa3\x92\x59\xa7\xa2\x9a"
                                                              "\xab\xb2\xdb\xaf\xc3\x1c\xb3\xd3"
                                                              "\x5d\xb7\xe3\x9e\xbb\xf3\xdf\xbf",
                                                              48)
                                       << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789+/";
    }
    void base64()
    {
        QFETCH(QString, text);
        QTEST(FunctionModule::Base64(text), "encoded");
    }

    // 58 characters make 19 full groups of three plus one left over, so 20 groups of four give 80
    // characters. That is past the 76 at which MIME encoders break lines, so the output must come
    // back as one unbroken line.
    void base64HasNoLineBreaks()
    {
        const QString encoded = FunctionModule::Base64(QString(58, QLatin1Char('x')));
        QCOMPARE(encoded.size(), 80);
        QVERIFY(!encoded.contains(QLatin1Char('\n')));
    }
};

VANTOR_TEST(TestLookups)
#include "test_lookups.moc"
