// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/default_database.h"
#include "data/results_layout.h"
#include "data/settings_line.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QDate>
#include <QTest>

namespace {

// Weekday names indexed by QDate::dayOfWeek() minus one, since Qt numbers Monday as 1 and Sunday
// as 7; kickOffLinesTrueToCalendar picks this table or the Italian one by the row's language.
const char *const kEnglishWeekdays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
// The Italian names carry no accents, so they must match the first word of an Italian kick-off
// line exactly as the default database writes it.
const char *const kItalianWeekdays[] = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                                        "Venerdi", "Sabato",  "Domenica"};

} // namespace

class TestDefaultDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Data rows for lines(): each sampled line gets one IT row and one EN row, keyed by the
    // 1-based line number where the default database puts that text.
    void lines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Adds the two rows for one line. The row tags carry both language and number, so a
        // failure names both, and fromUtf8 turns the literals into the expected QString.
        const auto both = [](int line, const char *it, const char *en) {
            QTest::addRow("IT line %d", line) << "IT" << line << QString::fromUtf8(it);
            QTest::addRow("EN line %d", line) << "EN" << line << QString::fromUtf8(en);
        };
        both(2, "Gruppo attivo:", "Active group:");
        both(3, "1<->0<->", "1<->0<->");
        both(4, "GruppoA:", "GroupA:");
        both(5, "Sabato 7 Giugno 2008 - Ore 18,00 - Basilea",
             "Saturday 7 June 2008 - Time 18,00 - Basel");
        both(6, "Svizzera", "Switzerland");
        both(7, "Repubblica Ceca", "Czech Republic");
        // Empty expectations pin lines that must stay blank in both languages, so text that lands
        // on the wrong line fails here as well.
        both(8, "", "");
        both(9, "", "");
        both(20, "Mercoledi 11 Giugno 2008 - Ore 20,45 - Basilea",
             "Wednesday 11 June 2008 - Time 20,45 - Basel");
        both(35, "GruppoB:", "GroupB:");
        both(66, "GruppoC:", "GroupC:");
        both(73, "Olanda", "Netherlands");
        both(97, "GruppoD:", "GroupD:");
        both(123, "Mercoledi 18 Giugno 2008 - Ore 20,45 - Innsbruck",
             "Wednesday 18 June 2008 - Time 20,45 - Innsbruck");
        both(127, "", "");
        both(128, "CLASSIFICHE", "CLASSIFICATION");
        both(129, "GruppoA:", "GroupA:");
        both(130, "(da stabilire)", "(not fixed)");
        both(144, "GruppoD:", "GroupD:");
        both(148, "(da stabilire)", "(not fixed)");
        both(149, "Risultati Quarti:", "Quarter Finals Results:");
        both(150, "", "");
        both(158, "Risultati Semifinali:", "Semifinals Results:");
        both(163, "Risultato Finale:", "Finals Results:");
        both(165, "", "");
    }
    void lines()
    {
        QFETCH(QString, language);
        QFETCH(int, line);
        TempApp t(language);
        const QStringList lines = defaultDatabaseLines(t.app);
        // The size is checked before at(), so a shorter list fails here instead of stopping in an
        // out-of-range at().
        QCOMPARE(lines.size(), 165);
        QTEST(lines.at(line - 1), "text");
    }

    // The first line is the header. Fields 1 to 3, as lineField numbers them, must be the app's
    // WebSiteURL, the format version "1.1" and the database kind tag.
    void headerCarriesVersionAndKind()
    {
        TempApp t;
        const QString header = defaultDatabaseLines(t.app).at(0);
        QCOMPARE(lineField(header, 1), t.app.WebSiteURL);
        QCOMPARE(lineField(header, 2), QStringLiteral("1.1"));
        QCOMPARE(lineField(header, 3), QStringLiteral("vantor2008onlinedb"));
    }

    // One row per language; kickOffLinesTrueToCalendar_data reuses these rows.
    void scoresEmptyAndPlacesUndetermined_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("IT") << "IT";
        QTest::newRow("EN") << "EN";
    }
    void scoresEmptyAndPlacesUndetermined()
    {
        QFETCH(QString, language);
        TempApp t(language);
        const QStringList lines = defaultDatabaseLines(t.app);
        // Four groups of six matches: every home-goal and away-goal line starts empty. matchLine
        // and placeLine return 1-based lines, hence the - 1 index, and placeLine takes a 0-based
        // place, hence place - 1.
        for (int g = 1; g <= 4; ++g) {
            for (int k = 0; k < 6; ++k) {
                QVERIFY(lines.at(results::matchLine(g, k, results::HomeGoals) - 1).isEmpty());
                QVERIFY(lines.at(results::matchLine(g, k, results::AwayGoals) - 1).isEmpty());
            }
            for (int place = 1; place <= 4; ++place)
                QCOMPARE(lines.at(results::placeLine(g, place - 1) - 1), t.app.DaStabilireTxt);
        }
        // Knock-out result lines that must start blank. 149, 158 and 163 are left out because they
        // hold the round headings checked in lines().
        for (int line : {150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165})
            QVERIFY(lines.at(line - 1).isEmpty());
    }

    // Every kick-off line: the weekday of its date in 2008, a known month, the kick-off
    // times of the championship, and four different teams per group in matches 1 and 2.
    void kickOffLinesTrueToCalendar_data() { scoresEmptyAndPlacesUndetermined_data(); }
    // Commas become spaces before the split. So "Saturday 7 June 2008 - Time 18,00 - Basel" gives
    // words 0 to 7 as Saturday, 7, June, 2008, -, Time, 18, 00: day at 1, month name at 2, year at
    // 3, time word at 5, hours and minutes at 6 and 7.
    void kickOffLinesTrueToCalendar()
    {
        QFETCH(QString, language);
        TempApp t(language);
        const bool italian = language == QLatin1String("IT");
        const QStringList lines = defaultDatabaseLines(t.app);
        for (int g = 1; g <= 4; ++g) {
            for (int k = 0; k < 6; ++k) {
                const QString kickOff = lines.at(results::matchLine(g, k) - 1);
                const QStringList words =
                    QString(kickOff).replace(QLatin1Char(','), QLatin1Char(' ')).split(u' ');
                // NumeroMese reads the month name in either language. QDate then rejects an
                // impossible day, reported with the whole line.
                const int month = t.app.NumeroMese(words.at(2));
                QCOMPARE(month, 6);
                const QDate date(words.at(3).toInt(), month, words.at(1).toInt());
                QVERIFY2(date.isValid(), qPrintable(kickOff));
                QVERIFY(date.day() >= 7 && date.day() <= 18);
                // Example: 7 June 2008 has dayOfWeek 6, so index 5 gives Saturday or Sabato.
                const char *weekday =
                    (italian ? kItalianWeekdays : kEnglishWeekdays)[date.dayOfWeek() - 1];
                QCOMPARE(words.at(0), QString::fromLatin1(weekday));
                QCOMPARE(words.at(5), italian ? QStringLiteral("Ore") : QStringLiteral("Time"));
                // Hours and minutes are rejoined with a colon. Only the two kick-off times 18:00
                // and 20:45 pass.
                const QString time = words.at(6) + QLatin1Char(':') + words.at(7);
                QVERIFY2(time == QLatin1String("18:00") || time == QLatin1String("20:45"),
                         qPrintable(kickOff));
            }
            // Converting to a QSet drops repeated names, so the size counts distinct teams among
            // the group's team lines.
            QStringList teams;
            for (int line : results::groupTeamLines(g))
                teams << lines.at(line - 1);
            QCOMPARE(QSet<QString>(teams.begin(), teams.end()).size(), 4);
        }
    }

    // An app opened in a language with no default text, FR, must yield an empty list, not lines
    // taken from another language.
    void unknownLanguageWritesNothing()
    {
        App a(QStringLiteral("FR"));
        a.Event_Open();
        QVERIFY(defaultDatabaseLines(a).isEmpty());
    }
};

VANTOR_TEST(TestDefaultDatabase)
#include "test_default_database.moc"
