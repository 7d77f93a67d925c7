// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "online/converter_page.h"
#include "support/test_registry.h"

#include <QTest>

// Drives readConverterPage with built converter result pages and checks that it returns the asked
// zone's clock minus the venue clock in seconds, or a ConverterRefusal with no seconds. The
// helpers page, block and newYork assemble the page text around the two date-time sides. read
// hands that text to the reader together with kVenue and a month lookup taken from an English App.
// Data rows pair each page with the expected difference or refusal, while readsThePageAsBytes
// passes a byte array instead. Q_DECLARE_METATYPE lets ConverterRefusal serve as a QTest data
// column that QFETCH can return.
Q_DECLARE_METATYPE(ConverterRefusal)

namespace {

// The venue zone that every block ends with and every reading asks for; the NoVenueZone and
// ZoneBeforeMarker rows show that the reader looks for it after the marker.
const QString kVenue = QStringLiteral("Europe/Zurich");

// A converter page around its result block, as the service writes it.
QString page(const QString &block, const QString &title = QStringLiteral("Time Zone Converter"))
{
    // A page whose title lacks this text is refused with NoTitle even when its block is sound. The
    // page supplies the closing </b> of the venue side after the block.
    return QStringLiteral("<HTML><HEAD><TITLE>") + title +
           QStringLiteral(" - Results</TITLE></HEAD>\r\n<BODY>\r\n<p>Your conversion:</p>\r\n") +
           block + QStringLiteral("</b>\r\n<p>Times are estimates.</p></BODY></HTML>\r\n");
}

// The block: the asked zone's date-time, "converts to", the venue's date-time.
QString block(const QString &asked, const QString &venue, const QString &zone)
{
    // Produces '<asked> in <zone></b> converts to<br><b><venue> in Europe/Zurich' after the
    // converterTop marker. With asked 12:00 and venue 18:00 on the same day, the reading is 12:00
    // minus 18:00, which is -21600 seconds.
    return QStringLiteral("<div class=\"converterTop\"><b>") + asked + QStringLiteral(" in ") +
           zone + QStringLiteral("</b> converts to<br><b>") + venue + QStringLiteral(" in ") +
           kVenue;
}

// Shorthand for a page whose asked zone is America/New_York.
QString newYork(const QString &asked, const QString &venue)
{
    return page(block(asked, venue, QStringLiteral("America/New_York")));
}

ConverterReading read(const QString &content)
{
    // The month lookup comes from an App built for English, yet the Italian row shows that its
    // NumeroMese also takes Giugno and Giu.
    App months(QStringLiteral("EN"));
    return readConverterPage(content, kVenue,
                             [&months](const QString &m) { return months.NumeroMese(m); });
}

} // namespace

// The converter page read into the asked zone's clock minus the venue clock, or refused.
class TestConverterPage : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a page and the expected asked-minus-venue seconds. The dates in the text
    // decide the day, so the rows across midnight and the year's end compare whole date-times, not
    // only clocks.
    void readsTheDifference_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("same day, six hours behind")
            << newYork(QStringLiteral("12:00:00 Saturday, June 7, 2008"),
                       QStringLiteral("18:00:00 Saturday, June 7, 2008"))
            << qint64(-21600);
        // 00:30 on June 11 minus 23:30 on June 10 is one hour, 3600, though the clocks alone would
        // give -23 hours.
        QTest::newRow("across midnight")
            << page(block(QStringLiteral("00:30:00 Wednesday, June 11, 2008"),
                          QStringLiteral("23:30:00 Tuesday, June 10, 2008"),
                          QStringLiteral("Europe/London")))
            << qint64(3600);
        // 22:30 minus 18:00 is 4.5 hours, so 16200 seconds; minutes are kept, not rounded to whole
        // hours.
        QTest::newRow("half hours") << page(block(QStringLiteral("22:30:00 Saturday, June 7, 2008"),
                                                  QStringLiteral("18:00:00 Saturday, June 7, 2008"),
                                                  QStringLiteral("Asia/Kabul")))
                                    << qint64(16200);
        QTest::newRow("equal clocks")
            << page(block(QStringLiteral("18:00:00 Saturday, June 7, 2008"),
                          QStringLiteral("18:00:00 Saturday, June 7, 2008"),
                          QStringLiteral("Europe/Rome")))
            << qint64(0);
        // 11:00 on 1 Jan 2009 minus 23:00 on 31 Dec 2008 is 12 hours, 43200; the short name Jan is
        // read as a month.
        QTest::newRow("across the year's end")
            << page(block(QStringLiteral("11:00:00 Thursday, Jan 1, 2009"),
                          QStringLiteral("23:00:00 Wednesday, Dec 31, 2008"),
                          QStringLiteral("Pacific/Auckland")))
            << qint64(43200);
        // The row expects tags, CR, LF and tab to be removed outright rather than turned into
        // blanks. '1\r\n2:00' has to read 12:00, 'Satur\nday' has to stay one field, and 'June\t
        // 7' has to keep a single blank.
        QTest::newRow("tags and line breaks inside")
            << page(QStringLiteral("<div class=\"converterTop\"><b>\r\n<span class=\"t\">1\r\n2:00"
                                   "</span>:00 Satur\nday<i>,</i> June\t 7, 2008 in America/New_"
                                   "York</b> converts to\r\n<b><span>18:00:00</span> Saturday, "
                                   "<i>June</i> 7, 2008\r\n in Europe/Zurich"))
            << qint64(-21600);
        // Title, marker, 'converts to' and the venue zone match regardless of letter case, and the
        // commas after the day name and day may be left out.
        QTest::newRow("letter case of the title and marker")
            << QStringLiteral("<title>time zone converter</title><DIV CLASS=\"CONVERTERTOP\"><B>"
                              "12:00:00 Saturday June 7 2008 in America/New_York CONVERTS TO"
                              "<b>18:00:00 Saturday June 7 2008 in europe/zurich")
            << qint64(-21600);
        QTest::newRow("Italian month names")
            << newYork(QStringLiteral("12:00:00 Sabato Giugno 7 2008"),
                       QStringLiteral("18:00:00 Sabato Giu 7 2008"))
            << qint64(-21600);
        // 20:00 on June 8 minus 18:00 on June 7 is 26 hours, 93600 seconds, and is still read; the
        // 30-hour refusal row lies beyond it.
        QTest::newRow("twenty-six hours at the most")
            << page(block(QStringLiteral("20:00:00 Sunday, June 8, 2008"),
                          QStringLiteral("18:00:00 Saturday, June 7, 2008"),
                          QStringLiteral("Etc/GMT-14")))
            << qint64(26 * 3600);
    }
    // A successful reading carries the refusal None together with a value.
    void readsTheDifference()
    {
        QFETCH(QString, content);
        QFETCH(qint64, seconds);
        const ConverterReading reading = read(content);
        QCOMPARE(reading.refusal, ConverterRefusal::None);
        QVERIFY(reading.seconds.has_value());
        QCOMPARE(*reading.seconds, seconds);
    }

    void refusesADamagedPage_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<ConverterRefusal>("why");
        const QString asked = QStringLiteral("12:00:00 Saturday, June 7, 2008");
        const QString venue = QStringLiteral("18:00:00 Saturday, June 7, 2008");
        // An empty page has no title, so it is refused as NoTitle rather than for its missing
        // marker.
        QTest::newRow("empty") << QString() << ConverterRefusal::NoTitle;
        QTest::newRow("another site's page")
            << page(block(asked, venue, QStringLiteral("America/New_York")),
                    QStringLiteral("World Clock"))
            << ConverterRefusal::NoTitle;
        QTest::newRow("no marker")
            << page(QStringLiteral("<div class=\"result\"><b>") + asked +
                    QStringLiteral(" in America/New_York</b> converts to<br><b>") + venue +
                    QStringLiteral(" in Europe/Zurich"))
            << ConverterRefusal::NoMarker;
        // The block keeps its marker but names its venue zone as CET, so Europe/Zurich appears
        // nowhere on the page.
        QTest::newRow("no venue zone")
            << page(block(asked, venue, QStringLiteral("America/New_York"))
                        .replace(QStringLiteral("Europe/Zurich"), QStringLiteral("CET")))
            << ConverterRefusal::NoVenueZone;
        // Europe/Zurich stands before the marker; the reader refuses such a page rather than
        // taking the first occurrence it meets.
        QTest::newRow("zone before the marker")
            << page(QStringLiteral("<p>Converting to Europe/Zurich</p>") +
                    block(asked, venue, QStringLiteral("America/New_York")))
            << ConverterRefusal::ZoneBeforeMarker;
        QTest::newRow("no converts to")
            << page(block(asked, venue, QStringLiteral("America/New_York"))
                        .replace(QStringLiteral("converts to"), QStringLiteral("is")))
            << ConverterRefusal::NoConvertsTo;
        // The lookup does not know Juin, so no month number comes back and the reading ends with
        // UnknownMonth.
        QTest::newRow("month the lookup does not know")
            << newYork(QStringLiteral("12:00:00 Saturday, Juin 7, 2008"), venue)
            << ConverterRefusal::UnknownMonth;
        // 00:00 on June 9 minus 18:00 on June 7 is 30 hours, more than the 26 that the data rows
        // accept.
        QTest::newRow("difference of 30 hours")
            << page(block(QStringLiteral("00:00:00 Monday, June 9, 2008"), venue,
                          QStringLiteral("Etc/GMT-14")))
            << ConverterRefusal::TooFarApart;
        // A full side such as '12:00:00 Saturday, June 7, 2008 in America/New_York' holds seven
        // blank-separated fields; this one holds five.
        QTest::newRow("fewer than seven fields")
            << newYork(QStringLiteral("12:00:00 June 7"), venue) << ConverterRefusal::MissingField;
        // With no <b> after 'converts to', the blank before 18:00:00 stays in place, and the venue
        // side's first field comes out empty.
        QTest::newRow("blank after to leaves the hour empty")
            << page(QStringLiteral("<div class=\"converterTop\"><b>") + asked +
                    QStringLiteral(" in America/New_York converts to ") + venue +
                    QStringLiteral(" in Europe/Zurich"))
            << ConverterRefusal::MissingField;
        // The second blank makes an empty field, so every field after it moves one place along.
        QTest::newRow("two blanks shift the fields")
            << newYork(QStringLiteral("12:00:00 Saturday,  June 7, 2008"), venue)
            << ConverterRefusal::MissingField;
        QTest::newRow("hour that is no number")
            << newYork(QStringLiteral("noon:00:00 Saturday, June 7, 2008"), venue)
            << ConverterRefusal::MissingField;
        // Each field reads as a number, but June has only 30 days, so no such date-time exists;
        // the 25 o'clock row fails the same way on the clock.
        QTest::newRow("31 June") << newYork(QStringLiteral("12:00:00 Tuesday, June 31, 2008"),
                                            venue)
                                 << ConverterRefusal::NoSuchDateTime;
        QTest::newRow("25 o'clock")
            << newYork(asked, QStringLiteral("25:00:00 Saturday, June 7, 2008"))
            << ConverterRefusal::NoSuchDateTime;
        // Beyond what a date-time holds: the difference would read as 0.
        QTest::newRow("year 999999999 on both sides")
            << newYork(QStringLiteral("12:00:00 Saturday, June 7, 999999999"),
                       QStringLiteral("18:00:00 Saturday, June 7, 999999999"))
            << ConverterRefusal::NoSuchDateTime;
        // One side out of range is enough for NoSuchDateTime, even when the asked side is sound.
        QTest::newRow("year 999999999 on the venue side")
            << newYork(asked, QStringLiteral("18:00:00 Saturday, June 7, 999999999"))
            << ConverterRefusal::NoSuchDateTime;
    }
    // A refused reading never carries seconds, whatever its reason.
    void refusesADamagedPage()
    {
        QFETCH(QString, content);
        QFETCH(ConverterRefusal, why);
        const ConverterReading reading = read(content);
        QCOMPARE(reading.refusal, why);
        QVERIFY(!reading.seconds.has_value());
    }

    // The page declares no character set: its bytes are read one character each, so bytes
    // that are no UTF-8 around the block change nothing.
    void readsThePageAsBytes()
    {
        // The page is passed through toLatin1, so each of its characters becomes one byte.
        QByteArray body = newYork(QStringLiteral("12:00:00 Saturday, June 7, 2008"),
                                  QStringLiteral("18:00:00 Saturday, June 7, 2008"))
                              .toLatin1();
        // The replaced text lies outside both the title and the block, so the reading gives 12:00
        // minus 18:00, -21600, as for the plain page.
        body.replace("Your conversion", "Z\xfcrich \xff\xfe conversion");
        App months(QStringLiteral("EN"));
        // The lookup is built here as in read(), because this call passes the content as a
        // QByteArray, not a QString.
        const ConverterReading reading = readConverterPage(
            body, kVenue, [&months](const QString &m) { return months.NumeroMese(m); });
        QVERIFY(reading.seconds.has_value());
        QCOMPARE(*reading.seconds, qint64(-21600));
    }
};

VANTOR_TEST(TestConverterPage)
#include "test_converter_page.moc"
