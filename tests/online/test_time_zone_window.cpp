// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/settings_line.h"
#include "online/finestra_imposta_fuso.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/progress_bar.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/test_registry.h"
#include "time_zone_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// What the schedule shows in its date-time column.
QStringList scheduleTimes(Window1 &w)
{
    auto *list = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
    QStringList cells;
    for (int row = 0; row < list->listCount(); ++row)
        cells << list->cell(row, 1);
    return cells;
}

} // namespace

// The time-zone window: its texts, its rules for OK and Compute, the converter's reply, and
// what OK changes in the main window.
class TestTimeZoneWindow : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a stored difference in seconds with the hours text expected for it. Hours are
    // seconds over 3600, so 19800 / 3600 = 5.5 and 45900 / 3600 = 12.75. The text has no plus sign
    // and no trailing zeros, and zero is a bare "0".
    void numberTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("six hours west") << -21600.0 << "-6";
        QTest::newRow("five and a half east") << 19800.0 << "5.5";
        QTest::newRow("half an hour") << 1800.0 << "0.5";
        QTest::newRow("half an hour west") << -1800.0 << "-0.5";
        QTest::newRow("none") << 0.0 << "0";
        QTest::newRow("twelve and three quarters") << 45900.0 << "12.75";
    }
    void numberTexts()
    {
        // Besides matching the exact text, every text that hoursText writes must pass
        // acceptsDifference, so the program's own output is always a value OK takes back.
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(FinestraImpostaFuso::hoursText(seconds), text);
        QVERIFY(FinestraImpostaFuso::acceptsDifference(text));
    }

    // OK takes a difference only as the program itself writes it, of any size whose seconds
    // a number holds.
    void okRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Accepted rows have an optional leading minus and digits with no leading zero. An
        // optional decimal part must not end in zero, and one comma may stand for the point.
        // Differences far beyond any zone, such as "27" or "1000000", still pass.
        for (const char *text : {"2", "-6", "5.5", "0", "26", "-26", "-0.5", "27", "-26.5", "30",
                                 "1000000", "5,5", "-0,5", "12,75"})
            QTest::newRow(text) << QString::fromLatin1(text) << true;
        // Rejected rows cover an empty text and a leading plus or zero. They also cover a trailing
        // zero after the separator ("2.0", "5,50", "1,0") and a separator with no digit before it.
        // The rest are spaces, letters, "-0", an exponent, a bare minus, and more than one
        // separator or a mix of both.
        for (const char *text : {"", "+2", "02", "2.0", ".5", " 2", "2 ", "abc", "-0", "1e1", "-",
                                 "5,50", ",5", "5,5,5", "5.5,5", "1,0"})
            QTest::newRow(*text ? text : "empty") << QString::fromLatin1(text) << false;
        // 1e306 hours fit in a double, but times 3600 they make about 3.6e309. That is past the
        // double maximum of about 1.8e308, so the seconds cannot be held and OK must stay
        // disabled.
        QTest::newRow("hours held, seconds too large") << decimalText(1e306) << false;
    }
    void okRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        // The window opens with 3600 seconds stored. Setting the text must update OK's enabled
        // state at once, and that state must agree with the static acceptsDifference check on the
        // same text.
        TimeZoneFixture f(3600);
        f.field().setText(text);
        QCOMPARE(f.button("BottoneOK").enabled(), enabled);
        QCOMPARE(FinestraImpostaFuso::acceptsDifference(text), enabled);
    }

    // With no difference stored the venue's zone stands chosen, and Compute on it sets 0
    // without any lookup.
    void opensOnTheVenueZoneWithNoDifference()
    {
        TimeZoneFixture f(0);
        // The zone list has 541 rows. With no difference stored, row 421 (Europe/Zurich) is the
        // one selected.
        QCOMPARE(f.zones().listCount(), 541);
        QCOMPARE(f.zones().listIndex(), 421);
        QCOMPARE(f.zones().text(), QStringLiteral("Europe/Zurich"));
        QVERIFY(f.button("BottoneCalcola").enabled());
        QCOMPARE(f.field().text(), QStringLiteral("0"));
        QVERIFY(f.button("BottoneOK").enabled());

        // An invalid text first disables OK. Compute on the venue's zone then writes "0" straight
        // into the field, which enables OK again.
        f.field().setText(QStringLiteral("abc"));
        QVERIFY(!f.button("BottoneOK").enabled());
        f.button("BottoneCalcola").push();
        QCOMPARE(f.field().text(), QStringLiteral("0"));
        QVERIFY(f.button("BottoneOK").enabled());
        // DownloadIniziato staying false shows no request was started. That is why the message
        // stays shown, the progress text stays hidden and Compute stays usable.
        QVERIFY(!f.window().DownloadIniziato);
        QVERIFY(f.label("Messaggio").visible());
        QVERIFY(!f.label("TestoProgressione").visible());
        QVERIFY(f.button("BottoneCalcola").enabled());
    }

    void opensOnNoZoneWithADifference()
    {
        TimeZoneFixture f(1800);
        // A nonzero stored difference is shown as hours, 1800 / 3600 = 0.5, while the zone list
        // sits on row 0. Compute is disabled there.
        QCOMPARE(f.field().text(), QStringLiteral("0.5"));
        QVERIFY(f.button("BottoneOK").enabled());
        QCOMPARE(f.zones().listIndex(), 0);
        QVERIFY(!f.button("BottoneCalcola").enabled());
        // Choosing row 1 (GMT) enables Compute, and going back to row 0 disables it again. The
        // progress text and bar stay hidden throughout.
        f.zones().chooseRow(1);
        QCOMPARE(f.zones().text(), QStringLiteral("GMT"));
        QVERIFY(f.button("BottoneCalcola").enabled());
        f.zones().chooseRow(0);
        QVERIFY(!f.button("BottoneCalcola").enabled());
        QVERIFY(!f.label("TestoProgressione").visible());
        QVERIFY(!f.control<ProgressBar>("BarraStato").visible());
        QVERIFY(f.label("Messaggio").visible());
    }

    void englishTexts()
    {
        // A fixture built with no arguments shows the English texts.
        TimeZoneFixture f;
        QCOMPARE(f.window().title(), QStringLiteral("Timezone Setting..."));
        QCOMPARE(f.label("Messaggio").text(),
                 QStringLiteral("Insert the Timezone difference with the Austria-Switzerland. "
                                "With an active connection you can also select your Timezone and "
                                "click \"Compute\"."));
        QCOMPARE(f.label("StaticText1").text(), QStringLiteral("Difference(hours):"));
        QCOMPARE(f.label("TestoProgressione").text(), QStringLiteral("Checking network ..."));
        QCOMPARE(f.button("BottoneCalcola").caption(), QStringLiteral("Compute"));
        QCOMPARE(f.button("BottoneAnnulla").caption(), QStringLiteral("Cancel"));
        QCOMPARE(f.button("BottoneOK").caption(), QStringLiteral("Ok"));
        // The close box must be present, because closing through it is tested below as a way to
        // cancel.
        QVERIFY(f.window().frame()->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void italianTexts()
    {
        // "IT" gives the Italian texts. Only the first sentence of the long message is compared,
        // and the OK caption is the same in both languages.
        TimeZoneFixture f(0, QStringLiteral("IT"));
        QCOMPARE(f.window().title(), QStringLiteral("Impostazioni Fuso Orario..."));
        QCOMPARE(f.label("StaticText1").text(), QStringLiteral("Differenza (ore):"));
        QCOMPARE(f.label("TestoProgressione").text(),
                 QStringLiteral("Verifico la connessione ..."));
        QCOMPARE(f.button("BottoneCalcola").caption(), QStringLiteral("Calcola"));
        QCOMPARE(f.button("BottoneAnnulla").caption(), QStringLiteral("Annulla"));
        QCOMPARE(f.button("BottoneOK").caption(), QStringLiteral("Ok"));
        QVERIFY(f.label("Messaggio")
                    .text()
                    .startsWith(
                        QLatin1String("Inserisci la differenza di Fuso con la Austria-Svizzera.")));
    }

    void proxyLines_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("line");
        // With a user set, the proxy line adds " (AUTH)" after the server. A server alone is shown
        // as typed. With no server, both labels are hidden even when a user is set, and the line
        // keeps "-".
        QTest::newRow("server and user") << "proxy.example.org:3128"
                                         << "anna" << true << "proxy.example.org:3128 (AUTH)";
        QTest::newRow("server only") << "proxy.example.org"
                                     << "" << true << "proxy.example.org";
        QTest::newRow("no server") << ""
                                   << "anna" << false << "-";
    }
    void proxyLines()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(bool, shown);
        QFETCH(QString, line);
        TimeZoneFixture f;
        f.app().ProxyServer = server;
        f.app().ProxyUserName = user;
        // StaticText2 keeps its caption whether shown or not; only its visibility follows the
        // server.
        QCOMPARE(f.label("StaticText2").visible(), shown);
        QCOMPARE(f.label("StaticText2").text(), QStringLiteral("Using proxy:"));
        QCOMPARE(f.label("StaticText3").visible(), shown);
        QCOMPARE(f.label("StaticText3").text(), line);
    }

    // OK stores the hours and shows them at once: both time-zone fields, the settings line,
    // the kick-off labels of the page in view and the schedule.
    void okShowsTheDifferenceEverywhere()
    {
        TimeZoneFixture f(0);
        Window1 &w = f.main.window();
        App &a = f.app();
        // The opening match, Saturday 7 June 2008 at 18:00 in Basel, five and a half hours on.
        QCOMPARE(a.Riga[5], QStringLiteral("Saturday 7 June 2008 - Time 18,00 - Basel"));
        // The cells are the kick-off at the venue's time, 18:00, and the same kick-off shifted by
        // 5.5 hours to 23:30 on the same day.
        const QString venueCell = QStringLiteral("7 Jun 08 - 18:00");
        const QString shiftedCell = QStringLiteral("7 Jun 08 - 23:30");
        // Checking before OK that only the venue-time cell exists is what makes the later check
        // prove the shift.
        const QStringList venueTimes = scheduleTimes(w);
        QVERIFY(venueTimes.contains(venueCell));
        QVERIFY(!venueTimes.contains(shiftedCell));
        QCOMPARE(w.find<StaticText>(QStringLiteral("Testo"), 0)->text(),
                 QStringLiteral("7 Jun 2008 - 18:00 - Basel"));

        f.field().setText(QStringLiteral("5.5"));
        f.button("BottoneOK").push();
        QVERIFY(f.closed());
        // 5.5 hours times 3600 gives the 19800 seconds stored.
        QCOMPARE(a.TimeZoneSecondsDiff, 19800.0);
        // Field 2 of the settings line Riga[3] must carry the hours as the program writes them.
        QCOMPARE(lineField(a.Riga[3], 2), QStringLiteral("5.5"));
        QVERIFY(a.DatiModificati);
        // DatiModificati must be set, and SospendiSensibilitaCampoFuso must be false once OK has
        // written the main window's fields.
        QVERIFY(!a.SospendiSensibilitaCampoFuso);
        // There are two CampoDiffFuso fields, members 0 and 1, and both must show the new hours.
        for (int member = 0; member <= 1; ++member)
            QCOMPARE(w.find<TextField>(QStringLiteral("CampoDiffFuso"), member)->text(),
                     QStringLiteral("5.5"));
        QCOMPARE(w.find<StaticText>(QStringLiteral("Testo"), 0)->text(),
                 QStringLiteral("7 Jun 2008 - 23:30 - Basel"));
        const QStringList shiftedTimes = scheduleTimes(w);
        QVERIFY(shiftedTimes.contains(shiftedCell));
        QVERIFY(!shiftedTimes.contains(venueCell));
    }

    // A decimal comma is the point in either language: OK takes it, and the main window's fields
    // and the settings line show the number as the program writes it.
    void okTakesADecimalComma_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("hours");
        // A typed "-0,5" must become -0.5 times 3600, which is -1800 seconds. The English row
        // shows the comma is taken whatever the language.
        QTest::newRow("Italian, five and a half") << "IT"
                                                  << "5,5" << 19800.0 << "5.5";
        QTest::newRow("Italian, half an hour west") << "IT"
                                                    << "-0,5" << -1800.0 << "-0.5";
        QTest::newRow("English, five and a half") << "EN"
                                                  << "5,5" << 19800.0 << "5.5";
    }
    void okTakesADecimalComma()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(double, seconds);
        QFETCH(QString, hours);
        TimeZoneFixture f(0, language);
        App &a = f.app();
        f.field().setText(typed);
        QVERIFY(f.button("BottoneOK").enabled());
        f.button("BottoneOK").push();
        QVERIFY(f.closed());
        QCOMPARE(a.TimeZoneSecondsDiff, seconds);
        QCOMPARE(lineField(a.Riga[3], 2), hours);
        for (int member = 0; member <= 1; ++member)
            QCOMPARE(
                f.main.window().find<TextField>(QStringLiteral("CampoDiffFuso"), member)->text(),
                hours);
    }

    // A difference beyond any zone's is the user's to type, here as in the main window's
    // fields; only a looked-up one is held to the zones' range.
    void farDifferencesAreKept_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("kickOff"); // the opening match, 7 June 2008 at 18:00
        // 27 times 3600 is 97200 seconds, and 18:00 plus 27 hours is 21:00 the next day, 8 June.
        // -26.5 hours is -95400 seconds, and 18:00 minus 26:30 is 15:30 on 6 June. The stored
        // 108000 seconds is 30 hours, and 18:00 plus 30 hours is 00:00 on 9 June.
        QTest::newRow("27 typed") << 0.0 << "27" << 97200.0 << "27"
                                  << "8 Jun 2008 - 21:00 - Basel";
        QTest::newRow("-26.5 typed") << 3600.0 << "-26.5" << -95400.0 << "-26.5"
                                     << "6 Jun 2008 - 15:30 - Basel";
        QTest::newRow("30 stored") << 108000.0 << "" << 108000.0 << "30"
                                   << "9 Jun 2008 - 00:00 - Basel";
    }
    void farDifferencesAreKept()
    {
        QFETCH(double, stored);
        QFETCH(QString, typed);
        QFETCH(double, seconds);
        QFETCH(QString, hours);
        QFETCH(QString, kickOff);
        TimeZoneFixture f(stored);
        Window1 &w = f.main.window();
        App &a = f.app();
        // An empty typed text leaves the field as the window opened it. This row therefore checks
        // that a stored 30 is shown as "30" and that OK accepts it unchanged.
        if (!typed.isEmpty())
            f.field().setText(typed);
        QVERIFY(f.button("BottoneOK").enabled());
        f.button("BottoneOK").push();
        QVERIFY(f.closed());
        QCOMPARE(a.TimeZoneSecondsDiff, seconds);
        QCOMPARE(lineField(a.Riga[3], 2), hours);
        for (int member = 0; member <= 1; ++member)
            QCOMPARE(w.find<TextField>(QStringLiteral("CampoDiffFuso"), member)->text(), hours);
        QCOMPARE(w.find<StaticText>(QStringLiteral("Testo"), 0)->text(), kickOff);
    }

    void okWithTheSameValueStillCounts()
    {
        TimeZoneFixture f(-21600);
        App &a = f.app();
        // The settings line is cleared before OK, so the "-6" found there afterwards (-21600 /
        // 3600) was written by OK itself. It is written even though the value did not change, and
        // DatiModificati is set as well.
        a.Riga[3].clear();
        f.button("BottoneOK").push();
        QVERIFY(f.closed());
        QCOMPARE(a.TimeZoneSecondsDiff, -21600.0);
        QVERIFY(a.DatiModificati);
        QCOMPARE(lineField(a.Riga[3], 2), QStringLiteral("-6"));
    }

    void cancelAndTheCloseBoxStoreNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndTheCloseBoxStoreNothing()
    {
        QFETCH(bool, closeBox);
        TimeZoneFixture f(3600);
        App &a = f.app();
        // The settings line is copied before the edit so it can be compared once the window has
        // closed.
        const QString line = a.Riga[3];
        f.field().setText(QStringLiteral("4"));
        if (closeBox)
            f.window().frame()->close();
        else
            f.button("BottoneAnnulla").push();
        QVERIFY(f.closed());
        QCOMPARE(a.TimeZoneSecondsDiff, 3600.0);
        QCOMPARE(a.Riga[3], line);
        QVERIFY(!a.DatiModificati);
        // The main window's first time-zone field keeps "0"; the typed 4 never reaches it.
        QCOMPARE(f.main.window().find<TextField>(QStringLiteral("CampoDiffFuso"), 0)->text(),
                 QStringLiteral("0"));
    }

    void returnPressesOkAndEscapeDoesNothing()
    {
        TimeZoneFixture f(0);
        FinestraImpostaFuso &w = f.window();
        // The window must be shown and active so that key clicks sent to its frame are delivered.
        QVERIFY(f.showActive());
        f.field().setText(QStringLiteral("-2"));
        QTest::keyClick(w.frame(), Qt::Key_Escape);
        QVERIFY(!f.closed());
        QCOMPARE(f.app().TimeZoneSecondsDiff, 0.0);
        // Escape left the window open with nothing stored, but Return acts as OK and stores -2
        // times 3600, which is -7200.
        QTest::keyClick(w.frame(), Qt::Key_Return);
        QVERIFY(f.closed());
        QCOMPARE(f.app().TimeZoneSecondsDiff, -7200.0);
    }

    // Return in the zone pop-up's open list chooses the row, which re-applies the Compute
    // rule, and nothing more: the window stays open and the typed difference is not stored.
    // With the list closed, Return presses OK again.
    void returnInTheOpenZoneListOnlyChooses()
    {
        TimeZoneFixture f(3600);
        QVERIFY(f.showActive());
        // The digit is typed through real key events on the line edit rather than set directly,
        // replacing the whole selected text.
        QLineEdit *edit = f.field().lineEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(f.field().text(), QStringLiteral("7"));
        QCOMPARE(f.zones().listIndex(), 0);
        // With 3600 stored, the zone list stays on row 0, so Compute is disabled before the list
        // is opened.
        QVERIFY(!f.button("BottoneCalcola").enabled());

        QComboBox *zones = f.zones().comboBox();
        zones->setFocus(Qt::TabFocusReason);
        // Alt+Down opens the combo box's list. QTRY_VERIFY waits, since the list may not be
        // visible at once.
        QTest::keyClick(zones, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(zones->view()->isVisible());
        // As the keyboard gives them: to the open list.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Down);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        QTRY_VERIFY(!zones->view()->isVisible());
        QVERIFY(!f.closed());
        // The Down key moved the choice from row 0 to row 1. Return only closed the list, so the
        // stored 3600 and DatiModificati are untouched.
        QCOMPARE(f.zones().listIndex(), 1);
        QCOMPARE(f.zones().text(), QStringLiteral("GMT"));
        QVERIFY(f.button("BottoneCalcola").enabled());
        QCOMPARE(f.app().TimeZoneSecondsDiff, 3600.0);
        QVERIFY(!f.app().DatiModificati);

        // With the list closed, Return reaches the dialog and acts as OK, storing the typed 7 as 7
        // times 3600 seconds.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        QVERIFY(f.closed());
        QCOMPARE(f.app().TimeZoneSecondsDiff, 7 * 3600.0);
    }

    // A converter answer is proposed in the field, wholly selected, and the lookup is over.
    void converterReplyIsProposed()
    {
        TimeZoneFixture f(3600);
        // OK is disabled and DownloadIniziato set beforehand, as during a lookup, so the reply is
        // seen to re-enable OK and end the lookup.
        f.button("BottoneOK").setEnabled(false);
        f.window().DownloadIniziato = true;
        // The page built from "12:00:00" also holds "18:00:00 Saturday, June 7", which the rows
        // below replace. The expected -6 is 12:00 minus the 18:00 kick-off.
        f.window().showConverterReply(200, converterPage("12:00:00"));
        QCOMPARE(f.field().text(), QStringLiteral("-6"));
        QCOMPARE(f.field().lineEdit()->selectedText(), QStringLiteral("-6"));
        QVERIFY(f.button("BottoneOK").enabled());
        QVERIFY(f.button("BottoneCalcola").enabled());
        QVERIFY(f.window().DownloadValido);
        QVERIFY(!f.window().DownloadIniziato);
        QVERIFY(f.label("Messaggio").visible());
        QVERIFY(!f.label("TestoProgressione").visible());
        QVERIFY(!f.control<ProgressBar>("BarraStato").visible());
        // The reply only proposes a value; the stored difference changes only when OK is pressed.
        QCOMPARE(f.app().TimeZoneSecondsDiff, 3600.0);
    }

    // A reply that is no converter answer is shown as a failed request, with its status as
    // the code; the field and OK stay as they were.
    void refusedReplyChangesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // A 404 status is refused even with a valid page, so the status is checked as well as the
        // body.
        QTest::newRow("not found") << 404 << converterPage("12:00:00");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("no marker")
            << 200 << converterPage("12:00:00").replace("converterTop", "converter");
        QTest::newRow("zone before the marker")
            << 200 << converterPage("12:00:00").replace("<body>", "<body>Europe/Zurich");
        QTest::newRow("no converts to")
            << 200 << converterPage("12:00:00").replace("converts to", "becomes");
        QTest::newRow("unknown month")
            << 200 << converterPage("12:00:00").replace("June 7", "Juin 7");
        // Moving the kick-off to 06:00 on Friday, June 6 puts the zone's 12:00 thirty hours away.
        // A looked-up difference that large is outside the zones' range and is refused.
        QTest::newRow("thirty hours")
            << 200
            << converterPage("12:00:00")
                   .replace("18:00:00 Saturday, June 7", "06:00:00 Friday, June 6");
    }
    void refusedReplyChangesNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        TimeZoneFixture f(3600);
        // Each control is put in the opposite of the state the reply should leave. That way every
        // state checked below is one the reply itself set.
        f.field().setText(QStringLiteral("1"));
        f.button("BottoneOK").setEnabled(false);
        f.button("BottoneCalcola").setEnabled(false);
        f.label("Messaggio").setVisible(false);
        f.label("TestoProgressione").setVisible(true);
        f.window().DownloadIniziato = true;
        f.window().showConverterReply(status, body);
        QCOMPARE(f.field().text(), QStringLiteral("1"));
        QVERIFY(!f.button("BottoneOK").enabled());
        QVERIFY(f.button("BottoneCalcola").enabled());
        QVERIFY(f.button("BottoneAnnulla").enabled());
        QVERIFY(!f.window().DownloadValido);
        QVERIFY(!f.window().DownloadIniziato);
        // The status is placed in the message as its code, so a 404 reply reads "(cod. 404)".
        QCOMPARE(f.label("TestoProgressione").text(),
                 QStringLiteral("A connection error occurred. Retry ? (cod. %1)").arg(status));
        QVERIFY(f.label("TestoProgressione").visible());
        QVERIFY(!f.label("Messaggio").visible());
        // The progress bar is reset to 0 out of 100 after a failed request.
        QCOMPARE(f.control<ProgressBar>("BarraStato").maximum(), 100);
        QCOMPARE(f.control<ProgressBar>("BarraStato").value(), 0);
        QCOMPARE(f.app().TimeZoneSecondsDiff, 3600.0);
    }
};

// The test class is registered here, through the macro from support/test_registry.h, so that it
// runs.
VANTOR_TEST(TestTimeZoneWindow)
#include "test_time_zone_window.moc"
