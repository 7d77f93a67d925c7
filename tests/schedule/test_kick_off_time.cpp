// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/kick_off_time.h"
#include "schedule/schedule_rows.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Month lookup handed to parseKickOffLine. "June" and "Giugno", in any case, give 6; every other
// name gives -1.
int monthOf(const QString &name)
{
    const QStringList names = {QStringLiteral("June"), QStringLiteral("Giugno")};
    return names.contains(name, Qt::CaseInsensitive) ? 6 : -1;
}

// Built in UTC, so expected values do not depend on the machine's own time zone.
QDateTime at(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

} // namespace

class TestKickOffTime : public QObject
{
    Q_OBJECT

private slots:
    void citySuffix_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("kick-off line") << "Saturday 7 June 2008 - Time 18,00 - Basel"
                                       << " - Basel";
        QTest::newRow("date label") << "20/6/2008 - Ore 20,45 - Vienna"
                                    << " - Vienna";
        // In every row the suffix starts three characters after the comma, past the two minute
        // digits. With no comma it starts at the third character, "cdef". An empty source gives an
        // empty suffix.
        QTest::newRow("no comma: from the third character") << "abcdef"
                                                            << "cdef";
        QTest::newRow("empty") << ""
                               << "";
    }
    // The :: prefix calls the free function, which this slot of the same name would otherwise
    // hide.
    void citySuffix()
    {
        QFETCH(QString, source);
        QFETCH(QString, suffix);
        QCOMPARE(::citySuffix(source), suffix);
    }

    void shiftedKickOffLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QDateTime>("shifted");
        QTest::newRow("venue time")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << 0.0 << at(2008, 6, 7, 18, 0);
        QTest::newRow("italian line, same instant")
            << "Sabato 7 Giugno 2008 - Ore 18,00 - Basilea" << 0.0 << at(2008, 6, 7, 18, 0);
        // 20:45 plus 6 hours passes midnight: 02:45 on 8 June.
        QTest::newRow("six hours east crosses midnight")
            << "Saturday 7 June 2008 - Time 20,45 - Basel" << 6.0 << at(2008, 6, 8, 2, 45);
        // 18:00 minus 19 hours is 23:00 the day before.
        QTest::newRow("nineteen hours west")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << -19.0 << at(2008, 6, 6, 23, 0);
        // Fractional hours keep their minutes: 18:00 + 5:30 is 23:30.
        QTest::newRow("half an hour")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << 5.5 << at(2008, 6, 7, 23, 30);
        // The weekday word is not checked against the date: "Monday" with 7 June still gives 7
        // June.
        QTest::newRow("wrong weekday is never read")
            << "Monday 7 June 2008 - Time 18,00 - Basel" << 0.0 << at(2008, 6, 7, 18, 0);
        // A shift out of the years a date can show is not applied, never wrapped.
        QTest::newRow("1e15 hours east stays in venue time")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << 1e15 << at(2008, 6, 7, 18, 0);
        QTest::newRow("1e15 hours west stays in venue time")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << -1e15 << at(2008, 6, 7, 18, 0);
        // The product hours * 3600 is still a finite double, 3.6e73 seconds, but no date can hold
        // it, so the venue time is kept.
        QTest::newRow("1e70 hours stays in venue time")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << 1e70 << at(2008, 6, 7, 18, 0);
        // One million hours is 41,666 days and 16 hours. 18:00 + 16 h is 10:00 on the following
        // day, 41,667 days after 7 June 2008.
        QTest::newRow("a million hours is still a date")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << 1e6 << at(2122, 7, 7, 10, 0);
        // -1.7e7 hours is 708,333 days and 8 hours back, ending at 10:00 on 30 January of year 69.
        QTest::newRow("back to year 69")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << -1.7e7 << at(69, 1, 30, 10, 0);
        // -1.8e7 hours is 750,000 days back, which falls before year 1.
        QTest::newRow("before year 1 stays in venue time")
            << "Saturday 7 June 2008 - Time 18,00 - Basel" << -1.8e7 << at(2008, 6, 7, 18, 0);
    }
    // Hours are turned into seconds here because shiftedInstant takes its shift in seconds.
    void shiftedKickOffLines()
    {
        QFETCH(QString, line);
        QFETCH(double, hours);
        QFETCH(QDateTime, shifted);
        QCOMPARE(shiftedInstant(parseKickOffLine(line, monthOf), hours * 3600), shifted);
    }

    void knockOutDateLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QDateTime>("shifted");
        QTest::newRow("first quarter-final")
            << "19/6/2008 - Ore 20,45 - Basilea" << 0.0 << at(2008, 6, 19, 20, 45);
        // 20:45 + 5:30 is 02:15, which falls on 30 June.
        QTest::newRow("final, next day")
            << "29/6/2008 - Ore 20,45 - Vienna" << 5.5 << at(2008, 6, 30, 2, 15);
        // 20:45 + 4 hours is 00:45, and the day after 30 June is 1 July.
        QTest::newRow("across the month end")
            << "30/6/2008 - Ore 20,45 - Vienna" << 4.0 << at(2008, 7, 1, 0, 45);
    }
    void knockOutDateLabels()
    {
        QFETCH(QString, label);
        QFETCH(double, hours);
        QFETCH(QDateTime, shifted);
        QCOMPARE(shiftedInstant(parseKnockOutDateLabel(label), hours * 3600), shifted);
    }

    // An empty label and an unreadable line must each still give a valid date, so a damaged source
    // always has something to show.
    void damagedSourcesStillGiveADate()
    {
        QVERIFY(parseKnockOutDateLabel(QString()).isValid());
        QVERIFY(parseKickOffLine(QStringLiteral("nonsense"), monthOf).isValid());
    }

    // A short time is hours and minutes in every locale, the C locale included, whose own
    // short format would show seconds.
    void shortTimeShowsNoSeconds_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("hoursAndMinutes");
        QTest::newRow("C") << QLocale::c() << "18:45";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "18:45";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "6:45";
        QTest::newRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland) << "18.45";
    }
    // Formats 18:45:36 in each locale and compares only the start. The US English time is 12-hour,
    // so it begins "6:45" and carries a day-period marker after the minutes.
    void shortTimeShowsNoSeconds()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, hoursAndMinutes);
        const QString text = shortTimeText(QTime(18, 45, 36), locale);
        QVERIFY2(text.startsWith(hoursAndMinutes), qPrintable(text));
        // 36 is the seconds of the sample time, so finding it anywhere means the seconds were
        // shown.
        QVERIFY2(!text.contains(QLatin1String("36")), qPrintable(text));
    }

    // Seconds from a fractional difference never reach a label or the schedule.
    void kickOffTextsIgnoreSeconds()
    {
        const QDateTime venue = at(2008, 6, 7, 18, 0);
        // 0.01 hours is 36 seconds, so 18:00:00 becomes 18:00:36.
        const QDateTime shifted = shiftedInstant(venue, 0.01 * 3600);
        QCOMPARE(shifted.time().second(), 36);
        QCOMPARE(groupKickOffText(shifted, QStringLiteral(" - Basel")),
                 groupKickOffText(venue, QStringLiteral(" - Basel")));
        QCOMPARE(knockOutDateText(shifted, QString()), knockOutDateText(venue, QString()));
        // The seconds may exist in the instant, but each text must equal the one made from the
        // whole minute.
        QCOMPARE(scheduleDateTimeText(shifted), scheduleDateTimeText(venue));
    }

    // The key is zero-padded "yyyy-MM-dd HH:mm:ss", so plain string order is time order:
    // "2008-06-07 18:00:00" sorts before "2008-06-10 02:00:00".
    void sortKeyOrdersAsTime()
    {
        const QString earlier = scheduleSortKey(at(2008, 6, 7, 18, 0));
        const QString later = scheduleSortKey(at(2008, 6, 10, 2, 0));
        QVERIFY(earlier < later);
        QCOMPARE(earlier, QStringLiteral("2008-06-07 18:00:00"));
    }

    void scheduleRowCells()
    {
        // A shift of -6 hours moves the 18:00 venue kick-off to 12:00 in the sort key.
        const ScheduleRow row = scheduleRow(
            {QStringLiteral("Switzerland"), QStringLiteral("Czech Republic"), QStringLiteral("2"),
             QString(), QStringLiteral("Saturday 7 June 2008 - Time 18,00 - Basel"), false},
            -6 * 3600.0, monthOf);
        QCOMPARE(row[0], QStringLiteral("2008-06-07 12:00:00"));
        // Cells hold the sort key, the shown date without the year, the first team, its goals, the
        // other team's goals (empty here), the other team, and the city without its " - ".
        QVERIFY(!row[1].contains(QLatin1String("2008")));
        QCOMPARE(row[2], QStringLiteral("Switzerland"));
        QCOMPARE(row[3], QStringLiteral("2"));
        QCOMPARE(row[4], QString());
        QCOMPARE(row[5], QStringLiteral("Czech Republic"));
        QCOMPARE(row[6], QStringLiteral("Basel"));
    }

    // A match of Spain against Russia in the row's group. GROUP-n selects only group n, so a
    // letter after "GROUP-" selects nothing. TEAM compares the text with either side in any case.
    // STAGE-2 and an empty tag never select a group match.
    void groupFilter_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("selected");
        QTest::newRow("all") << "ALL"
                             << "All Matches" << 3 << true;
        QTest::newRow("first stage") << "STAGE-1"
                                     << "" << 4 << true;
        QTest::newRow("own group") << "GROUP-2"
                                   << "- Group B" << 2 << true;
        QTest::newRow("other group") << "GROUP-2"
                                     << "- Group B" << 1 << false;
        QTest::newRow("group tag with a letter") << "GROUP-X"
                                                 << "" << 1 << false;
        QTest::newRow("home team") << "TEAM"
                                   << "Spain" << 4 << true;
        QTest::newRow("away team, any case") << "TEAM"
                                             << "RUSSIA" << 4 << true;
        QTest::newRow("other team") << "TEAM"
                                    << "Italy" << 4 << false;
        QTest::newRow("second stage") << "STAGE-2"
                                      << "" << 1 << false;
        QTest::newRow("empty tag") << ""
                                   << "" << 1 << false;
    }
    void groupFilter()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(int, group);
        QFETCH(bool, selected);
        QCOMPARE(
            groupMatchSelected(tag, text, group, QStringLiteral("Spain"), QStringLiteral("Russia")),
            selected);
    }

    // The match is in stage "SEMI" against Spain. Only ALL, STAGE-2, SEMI and TEAM with "Spain"
    // select it. Other stages, the first stage and groups do not.
    void knockOutFilter_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selected");
        QTest::newRow("all") << "ALL"
                             << "" << true;
        QTest::newRow("second stage") << "STAGE-2"
                                      << "" << true;
        QTest::newRow("own stage") << "SEMI"
                                   << "" << true;
        QTest::newRow("other stage") << "FINAL"
                                     << "" << false;
        QTest::newRow("first stage") << "STAGE-1"
                                     << "" << false;
        QTest::newRow("team shown") << "TEAM"
                                    << "Spain" << true;
        QTest::newRow("team not shown") << "TEAM"
                                        << "Italy" << false;
        QTest::newRow("a group") << "GROUP-1"
                                 << "" << false;
    }
    void knockOutFilter()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QCOMPARE(knockOutMatchSelected(tag, text, QStringLiteral("SEMI"),
                                       QStringLiteral("(not fixed)"), QStringLiteral("Spain")),
                 selected);
    }
};

VANTOR_TEST(TestKickOffTime)
#include "test_kick_off_time.moc"
