// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copy_fixture.h"
#include "data/results_layout.h"
#include "platform/list_box.h"
#include "platform/tab_panel.h"
#include "support/fake_clipboard.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QTest>

using namespace copyfixture;

namespace {

// The clipboard's text for these lines: each ended by a CR, the last too.
QString crLines(const QStringList &lines)
{
    // An empty list gives an empty string, and otherwise every line gets its own CR, so {"a", "b"}
    // becomes "a\rb\r" with no line left unterminated.
    QString text;
    for (const QString &line : lines)
        text += line + u'\r';
    return text;
}

// The user turns to the page first: turning to it refreshes what it shows.
QString copyOfPage(Window1 &w)
{
    // The fake clipboard is set up before the copy command runs, and the first text it took is
    // returned; value(0) gives an empty string when nothing was copied, so a copy that never
    // reached the clipboard fails the comparison instead of crashing.
    FakeClipboard clipboard;
    w.CopiaDatiNegliAppunti();
    return clipboard.texts.value(0);
}

// Index r is the team's row in the statistics tables, so 12 is Spain and 13 is Russia, the two
// sides of the group match that showStatistics stores.
const QStringList kTeams{"Switzerland", "Czech Republic", "Portugal",    "Turkey",
                         "Austria",     "Croatia",        "Germany",     "Poland",
                         "Romania",     "France",         "Netherlands", "Italy",
                         "Spain",       "Russia",         "Greece",      "Sweden"};

// A line per team: the counted teams' cells as given, every other team's as untouched gives
// them, or no line for it when untouched is null.
QStringList teamLines(const QMap<int, QString> &counted, const QString &untouched)
{
    QStringList lines;
    // All sixteen rows are visited in table order, so the expected lines keep the statistics
    // table's row order whichever teams are counted.
    for (int r = 0; r < 16; ++r) {
        // A counted row always wins over untouched, so passing QString() as untouched keeps only
        // the counted teams; the knock-out rows need exactly that.
        if (counted.contains(r))
            lines << kTeams[r] + counted[r];
        else if (!untouched.isNull())
            lines << kTeams[r] + untouched;
    }
    return lines;
}

// Only the group-stage kind adds the Group Points column; the knock-out and all-matches kinds
// share kHeader.
const QString kGroupHeader =
    QStringLiteral("Team\tGroup Points\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against");
const QString kHeader =
    QStringLiteral("Team\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against");

} // namespace

// The Copy Data command: the page in view as tab-separated lines, each ended by a CR.
class TestPageCopy : public QObject
{
    Q_OBJECT

private slots:
    // Posted deferred deletions are flushed after each test function, so objects that one row's
    // window scheduled for deletion are gone before the next row builds its own.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void groupsPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("away");
        QTest::addColumn<QStringList>("lines");
        // Each expected line is date, "home - away" and the scores joined by tabs; an empty score
        // leaves its side blank, so the fifth match's "10" and "" become " 10 - ".
        const QStringList matches{"7 Jun 18:00\tSwitzerland - Czech Republic\t 2 - 1",
                                  "7 Jun 20:45\tPortugal - Turkey\t  - ",
                                  "11 Jun 18:00\tCzech Republic - Portugal\t 0 - 0",
                                  "11 Jun 20:45\tSwitzerland - Turkey\t  - ",
                                  "15 Jun 20:45\tSwitzerland - Portugal\t 10 - ",
                                  "15 Jun 20:45\tTurkey - Czech Republic\t  - 3"};
        // The group number picks the letter in the header, 3 giving C here and 1 giving A in the
        // Italian row.
        QTest::newRow("English, group C")
            << "EN" << 3 << "Switzerland"
            << "Czech Republic" << (QStringList{"Date\tMatches (Group C)\tResults"} + matches);
        QTest::newRow("Italian, group A")
            << "IT" << 1 << "Switzerland"
            << "Czech Republic" << (QStringList{"Data\tIncontri (Gruppo A)\tRisultati"} + matches);
        // With a language other than English or Italian, no header line is written at all and the
        // six match lines come first.
        QTest::newRow("another language: no header") << "DE" << 2 << "Switzerland"
                                                     << "Czech Republic" << matches;
        // In the first match's names, CR and LF each become a space and the tab becomes a space,
        // so "Switzerland\r\nB" copies as "Switzerland  B" and no cell or line is split.
        QStringList broken = matches;
        broken[0] = QStringLiteral("7 Jun 18:00\tSwitzerland  B - Czech Republic\t 2 - 1");
        QTest::newRow("tab and line breaks in names")
            << "EN" << 4 << "Switzerland\r\nB"
            << "Czech\tRepublic" << (QStringList{"Date\tMatches (Group D)\tResults"} + broken);
    }
    void groupsPage()
    {
        QFETCH(QString, language);
        QFETCH(int, group);
        QFETCH(QString, home);
        QFETCH(QString, away);
        QFETCH(QStringList, lines);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        // The groups page is chosen before anything is filled, because the copy takes whichever
        // page is in view.
        w.tabPanel()->choosePage(0);
        App &a = fixture.application();
        a.AppLanguage = language;
        a.GruppoAttivo = group;
        // Eighteen labels, three per match: date, home team, away team; only the first match's
        // teams vary by row.
        const QStringList labels{"7 Jun 18:00",  home,
                                 away,           "7 Jun 20:45",
                                 "Portugal",     "Turkey",
                                 "11 Jun 18:00", "Czech Republic",
                                 "Portugal",     "11 Jun 20:45",
                                 "Switzerland",  "Turkey",
                                 "15 Jun 20:45", "Switzerland",
                                 "Portugal",     "15 Jun 20:45",
                                 "Turkey",       "Czech Republic"};
        for (int i = 0; i < labels.size(); ++i)
            label(w, "Testo", i).setText(labels[i]);
        // The twelve score fields go two per match, home first, following the order of the labels
        // above.
        setScores(w, "Risultato", {"2", "1", "", "", "0", "0", "", "", "10", "", "", "3"});
        QCOMPARE(copyOfPage(w), crLines(lines));
    }

    void knockOutPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("placesChosen");
        QTest::addColumn<QStringList>("quarterFinals");
        QTest::addColumn<QStringList>("semiFinals");
        QTest::addColumn<QStringList>("final");
        QTest::addColumn<QStringList>("lines");
        // With no places chosen, the quarter-finals show "(not fixed)" for both teams, the later
        // rounds show empty names around " - ", and the rank lines end after "1° " and "2° ".
        QTest::newRow("places not chosen")
            << "EN" << false << QStringList() << QStringList() << QStringList()
            << QStringList{"Date\tMatches\tResults",
                           "Quarterfinals",
                           "19 Jun\t(not fixed) - (not fixed)\t  - ",
                           "20 Jun\t(not fixed) - (not fixed)\t  - ",
                           "21 Jun\t(not fixed) - (not fixed)\t  - ",
                           "22 Jun\t(not fixed) - (not fixed)\t  - ",
                           "Semifinals",
                           "25 Jun\t - \t  - ",
                           "26 Jun\t - \t  - ",
                           "Final",
                           "29 Jun\t - \t  - ",
                           "Final Rank",
                           "1° ",
                           "2° "};
        // Austria 1-1 Portugal leaves the second quarter-final without a winner, so the first
        // semi-final shows "draws ?!!!" in place of Austria's opponent for Switzerland, while the
        // other semi-final still pairs Spain and Greece.
        QTest::newRow("a quarter-final drawn")
            << "EN" << true << QStringList{"2", "1", "1", "1", "0", "3", "1", "0"} << QStringList()
            << QStringList()
            << QStringList{"Date\tMatches\tResults",
                           "Quarterfinals",
                           "19 Jun\tSwitzerland - Croatia\t 2 - 1",
                           "20 Jun\tAustria - Portugal\t 1 - 1",
                           "21 Jun\tRomania - Spain\t 0 - 3",
                           "22 Jun\tGreece - France\t 1 - 0",
                           "Semifinals",
                           "25 Jun\tSwitzerland - draws ?!!!\t  - ",
                           "26 Jun\tSpain - Greece\t  - ",
                           "Final",
                           "29 Jun\t - \t  - ",
                           "Final Rank",
                           "1° ",
                           "2° "};
        // This differs from the drawn row only in the second quarter-final, now 2-1, so Austria
        // goes through to meet Switzerland.
        const QStringList played{"2", "1", "2", "1", "0", "3", "1", "0"};
        // Semi-finals 1-0 and 0-1 send Switzerland and Greece to the final, and 2-0 there ranks
        // Switzerland first and Greece second.
        QTest::newRow("Italian, all played")
            << "IT" << true << played << QStringList{"1", "0", "0", "1"} << QStringList{"2", "0"}
            << QStringList{"Data\tIncontri\tRisultati",
                           "Quarti",
                           "19 Jun\tSwitzerland - Croatia\t 2 - 1",
                           "20 Jun\tAustria - Portugal\t 2 - 1",
                           "21 Jun\tRomania - Spain\t 0 - 3",
                           "22 Jun\tGreece - France\t 1 - 0",
                           "Semifinali",
                           "25 Jun\tSwitzerland - Austria\t 1 - 0",
                           "26 Jun\tSpain - Greece\t 0 - 1",
                           "Finale",
                           "29 Jun\tSwitzerland - Greece\t 2 - 0",
                           "Classifica Finale",
                           "1° Switzerland",
                           "2° Greece"};
        // With the German language the round titles stay English and the column header line is
        // left out.
        QTest::newRow("another language: English titles, no header")
            << "DE" << true << played << QStringList{"1", "0", "0", "1"} << QStringList{"2", "0"}
            << QStringList{"Quarterfinals",
                           "19 Jun\tSwitzerland - Croatia\t 2 - 1",
                           "20 Jun\tAustria - Portugal\t 2 - 1",
                           "21 Jun\tRomania - Spain\t 0 - 3",
                           "22 Jun\tGreece - France\t 1 - 0",
                           "Semifinals",
                           "25 Jun\tSwitzerland - Austria\t 1 - 0",
                           "26 Jun\tSpain - Greece\t 0 - 1",
                           "Final",
                           "29 Jun\tSwitzerland - Greece\t 2 - 0",
                           "Final Rank",
                           "1° Switzerland",
                           "2° Greece"};
    }
    void knockOutPage()
    {
        QFETCH(QString, language);
        QFETCH(bool, placesChosen);
        QFETCH(QStringList, quarterFinals);
        QFETCH(QStringList, semiFinals);
        QFETCH(QStringList, final);
        QFETCH(QStringList, lines);
        // The fixture is built in Italian only for the Italian row; the German row gets an English
        // fixture, with AppLanguage alone set to DE.
        MainWindowFixture fixture(language == QLatin1String("IT") ? "IT" : "EN");
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(1);
        App &a = fixture.application();
        a.AppLanguage = language;
        pairQuarterFinals(w, a, placesChosen);
        setScores(w, "RisultatoQuarti", quarterFinals);
        setScores(w, "RisultatoSemiFinali", semiFinals);
        setScores(w, "RisultatoFinale", final);
        // Seven date labels: four quarter-finals, two semi-finals, then the final, in the order
        // the expected lines list them.
        const QStringList dates{"19 Jun", "20 Jun", "21 Jun", "22 Jun",
                                "25 Jun", "26 Jun", "29 Jun"};
        for (int i = 0; i < dates.size(); ++i)
            label(w, "TestoDatatabellone", i).setText(dates[i]);
        QCOMPARE(copyOfPage(w), crLines(lines));
    }

    // The same columns and rows as the text export: points for the group stage only, and
    // for the knock-out stage only the teams that played in it.
    void statisticsPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("quarterFinalsPlayed");
        QTest::addColumn<QStringList>("lines");
        // Seven noughts fill a row under kGroupHeader (group points plus six counts); six fill a
        // row under kHeader.
        const QString nought7 = QStringLiteral("\t0\t0\t0\t0\t0\t0\t0");
        const QString nought6 = QStringLiteral("\t0\t0\t0\t0\t0\t0");
        // Spain 4-1 Russia gives Spain 3 points, one win, 4 for and 1 against, and Russia no
        // points, one loss, 1 for and 4 against.
        const QMap<int, QString> groupStage{{12, "\t3\t1\t1\t0\t0\t4\t1"},
                                            {13, "\t0\t1\t0\t0\t1\t1\t4"}};
        // Only the eight quarter-finalists appear; for example Croatia (5) lost 1-2 to
        // Switzerland, giving one match, one loss, 1 for and 2 against.
        const QMap<int, QString> quarterFinals{
            {0, "\t1\t1\t0\t0\t2\t1"},  {2, "\t1\t0\t1\t0\t1\t1"}, {4, "\t1\t0\t1\t0\t1\t1"},
            {5, "\t1\t0\t0\t1\t1\t2"},  {8, "\t1\t0\t0\t1\t0\t3"}, {9, "\t1\t0\t0\t1\t0\t1"},
            {12, "\t1\t1\t0\t0\t3\t0"}, {14, "\t1\t1\t0\t0\t1\t0"}};
        // The all-matches row adds the group match to the quarter-final row: Spain's 4-1 plus 3-0
        // gives two matches, two wins, 7 for and 1 against, and Russia keeps only its group match.
        QMap<int, QString> allMatches = quarterFinals;
        allMatches[12] = QStringLiteral("\t2\t2\t0\t0\t7\t1");
        allMatches[13] = QStringLiteral("\t1\t0\t0\t1\t1\t4");

        // The quarter-finals are played here too, but they add nothing to the group-stage figures,
        // so only Spain and Russia's rows differ from nought7.
        QTest::newRow("group stage")
            << 0 << true << (QStringList{kGroupHeader} + teamLines(groupStage, nought7));
        // The group match alone puts no team in the knock-out table, so only the header is copied.
        QTest::newRow("knock-out, before the quarter-finals") << 1 << false << QStringList{kHeader};
        QTest::newRow("knock-out, after the quarter-finals")
            << 1 << true << (QStringList{kHeader} + teamLines(quarterFinals, QString()));
        QTest::newRow("all matches, before the quarter-finals")
            << 2 << false
            << (QStringList{kHeader} +
                teamLines({{12, "\t1\t1\t0\t0\t4\t1"}, {13, "\t1\t0\t0\t1\t1\t4"}}, nought6));
        QTest::newRow("all matches, after the quarter-finals")
            << 2 << true << (QStringList{kHeader} + teamLines(allMatches, nought6));
    }
    void statisticsPage()
    {
        QFETCH(int, kind);
        QFETCH(bool, quarterFinalsPlayed);
        QFETCH(QStringList, lines);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(2);
        App &a = fixture.application();
        // The quarter-finals are played before showStatistics stores the group match and picks the
        // kind, so each run sees both results.
        if (quarterFinalsPlayed)
            playQuarterFinals(w, a);
        showStatistics(w, a, kind);
        QCOMPARE(copyOfPage(w), crLines(lines));
    }

    void statisticsHeaderByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("Italian, group stage")
            << "IT" << 0
            << "Squadra\tPunti gruppo\tNumero Incontri\tVittorie\tPareggi\tSconfitte\tReti "
               "Segnate\tReti Subite";
        QTest::newRow("Italian, all matches")
            << "IT" << 2
            << "Squadra\tNumero Incontri\tVittorie\tPareggi\tSconfitte\tReti Segnate\tReti Subite";
        // For German there is no header, so the first copied line is Switzerland's all-zero
        // group-stage row.
        QTest::newRow("another language: the first team")
            << "DE" << 0 << "Switzerland\t0\t0\t0\t0\t0\t0\t0";
    }
    void statisticsHeaderByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, firstLine);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(2);
        App &a = fixture.application();
        a.AppLanguage = language;
        showStatistics(w, a, kind);
        // The copy ends with a CR, so the split leaves an empty last element: header, 16 teams and
        // that empty element make 18, or 17 without a header.
        const QStringList lines = copyOfPage(w).split(u'\r');
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(lines.size(), language == QLatin1String("DE") ? 17 : 18);
    }

    // The rows the list holds under the filter, in the list's order; the hidden sort key stays
    // behind.
    void schedulePage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("lines");
        const QString header = QStringLiteral("Date - Time\tMatches\tResults\tLocation");
        QTest::newRow("group C") << "EN"
                                 << "- Group C"
                                 << QStringList{
                                        header,
                                        "9 Jun 08 - 18:00\tRomania - France\t 1 - 2\tZurich",
                                        "9 Jun 08 - 20:45\tNetherlands - Italy\t  - \tBerne",
                                        "13 Jun 08 - 18:00\tItaly - Romania\t  - \tZurich",
                                        "13 Jun 08 - 20:45\tNetherlands - France\t  - \tBerne",
                                        "17 Jun 08 - 20:45\tNetherlands - Romania\t  - \tBerne",
                                        "17 Jun 08 - 20:45\tFrance - Italy\t  - \tZurich"};
        QTest::newRow("the final")
            << "EN"
            << "- Final" << QStringList{header, "29 Jun 08 - 20:45\t - \t  - \tVienna"};
        QTest::newRow("Italian header") << "IT"
                                        << "- Final"
                                        << QStringList{"Data - Ora\tIncontri\tRisultati\tLocalità",
                                                       "29 Jun 08 - 20:45\t - \t  - \tVienna"};
        QTest::newRow("another language")
            << "DE"
            << "- Final" << QStringList{"29 Jun 08 - 20:45\t - \t  - \tVienna"};
        // A null filter empties the list directly instead of choosing a menu entry, so only the
        // header is copied.
        QTest::newRow("empty list") << "EN" << QString() << QStringList{header};
    }
    void schedulePage()
    {
        QFETCH(QString, language);
        QFETCH(QString, filter);
        QFETCH(QStringList, lines);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(3);
        App &a = fixture.application();
        // Group C's first match, Romania 1-2 France.
        a.Riga[results::matchLine(3, 0, results::HomeGoals)] = QStringLiteral("1");
        a.Riga[results::matchLine(3, 0, results::AwayGoals)] = QStringLiteral("2");
        auto *menu = w.find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
        auto *list = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
        // A null filter empties the list directly; otherwise the menu entry is chosen by its text.
        if (filter.isEmpty()) {
            list->deleteAllRows();
        } else {
            // The search stops at the first menu entry whose text equals the filter.
            int row = 0;
            while (row < menu->listCount() && menu->list(row) != filter)
                ++row;
            menu->setListIndex(row);
        }
        // The language is set after the filter has filled the list and before the copy, and the
        // Italian and German rows' headers follow it.
        a.AppLanguage = language;
        QCOMPARE(copyOfPage(w), crLines(lines));
    }
};

VANTOR_TEST(TestPageCopy)
#include "test_page_copy.moc"
