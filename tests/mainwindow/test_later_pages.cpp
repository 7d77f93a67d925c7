// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/results_layout.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "schedule/kick_off_time.h"
#include "support/knockout_steps.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

QString textOf(const Control *control)
{
    // Tries the four control kinds in turn and reads the text each one shows. A null control or
    // any other kind gets a marker text, so a lookup that fails makes the comparison fail instead
    // of crashing.
    if (const auto *label = qobject_cast<const StaticText *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const GroupBox *>(control))
        return box->caption();
    if (const auto *button = qobject_cast<const BevelButton *>(control))
        return button->caption();
    if (const auto *field = qobject_cast<const TextField *>(control))
        return field->text();
    return QStringLiteral("<no text>");
}

using knockoutsteps::choosePlaces;
using knockoutsteps::field;
using knockoutsteps::label;
using knockoutsteps::pairQuarterFinals;
using knockoutsteps::setScores;

// What the main window's Open event keeps before any conversion.
void keepDateLabels(Window1 &w)
{
    // All seven labels, 0 to 6, are copied. Tests call this before switching pages, converting
    // kick-off times or filtering the schedule.
    for (int i = 0; i <= 6; ++i)
        w.TestoDatatabelloneMemoria[i] = label(w, "TestoDatatabellone", i).text();
}

void settle()
{
    // processEvents runs what is queued now, and sendPostedEvents then delivers events posted
    // while that ran. Checks after settle() see the handlers' results.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TestLaterPages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and data row. Delivering the pending deferred
    // deletions removes the previous fixture's window before the next one is built.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Designs raise nothing, and the English kind rows replace the Italian ones quietly: no
    // statistics run starts before the page is first visited.
    void statisticsControlsAtCreation_data()
    {
        // For each language, the data give the kind menu's expected selected row (-1 for none) and
        // its row texts.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("selectedKind");
        QTest::addColumn<QStringList>("kindRows");
        QTest::newRow("english") << "EN" << -1
                                 << QStringList{"1° Stage Matches", "2° Stage Matches",
                                                "All Matches"};
        QTest::newRow("italian") << "IT" << 0
                                 << QStringList{"Incontri 1° Turno ", "Incontri 2° Turno",
                                                "Tutti gli Incontri"};
    }
    void statisticsControlsAtCreation()
    {
        QFETCH(QString, language);
        QFETCH(int, selectedKind);
        QFETCH(QStringList, kindRows);
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        // Lets any work queued at creation run first, so the checks below show what that work
        // leaves behind.
        settle();
        auto *kind = w.find<PopupMenu>(QStringLiteral("MenuTipoStat"));
        QVERIFY(!kind->enabled());
        QCOMPARE(kind->listIndex(), selectedKind);
        QStringList rows;
        for (int r = 0; r < kind->listCount(); ++r)
            rows << kind->list(r);
        QCOMPARE(rows, kindRows);
        // Hidden arrows, disabled exports and empty played cells together show that no statistics
        // run has happened.
        QVERIFY(!w.find(QStringLiteral("FrecceRotanti"))->visible());
        QVERIFY(!w.find(QStringLiteral("TastoEsportaTXT"))->enabled());
        QVERIFY(!w.find(QStringLiteral("TastoEsportaHTML"))->enabled());
        for (int r = 0; r < 16; ++r)
            QCOMPARE(label(w, "TestoGiocateStat", r).text(), QString());
    }

    // Choosing a kind counts it, with the arrows shown and the exports held only meanwhile.
    void choosingAKindCounts()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        // Fills the sixteen team names from App::Riga. r / 4 + 1 picks group 1 to 4 and r % 4 the
        // team within it, so r = 5 reads group 2's second team line.
        for (int r = 0; r < 16; ++r)
            label(w, "TestoSquadraStat", r)
                .setText(a.Riga[results::groupTeamLines(r / 4 + 1)[r % 4]]);
        // Switzerland 2, Czech Republic 1, as typed: the run stores the group in view first.
        w.find<TextField>(QStringLiteral("Risultato"), 0)->setText(QStringLiteral("2"));
        w.find<TextField>(QStringLiteral("Risultato"), 1)->setText(QStringLiteral("1"));
        auto *kind = w.find<PopupMenu>(QStringLiteral("MenuTipoStat"));
        // The menu starts disabled at creation, so it is enabled before a row is chosen. Choosing
        // row 0 then starts the count, and settle() lets it finish.
        kind->setEnabled(true);
        kind->setListIndex(0);
        settle();
        QStringList row0;
        for (const char *set :
             {"TestoPuntiStat", "TestoGiocateStat", "TestoVittorieStat", "TestoPareggiStat",
              "TestoSconfitteStat", "TestoRetiFatteStat", "TestoRetiSubiteStat"})
            row0 << label(w, set, 0).text();
        // Row 0 reads as one match won 2–1: 3 points, 1 played, 1 won, none drawn or lost, 2
        // scored, 1 conceded.
        QCOMPARE(row0, (QStringList{"3", "1", "1", "0", "0", "2", "1"}));
        // After the run the arrows are hidden again and both exports are enabled.
        QVERIFY(!w.find(QStringLiteral("FrecceRotanti"))->visible());
        QVERIFY(w.find(QStringLiteral("TastoEsportaTXT"))->enabled());
        QVERIFY(w.find(QStringLiteral("TastoEsportaHTML"))->enabled());
    }

    void dateLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // The English texts keep "Ore" and the Italian date layout; only the city names change
        // from the Italian ones.
        const char *english[] = {"19/6/2008 - Ore 20,45 - Basel", "20/6/2008 - Ore 20,45 - Vienna",
                                 "21/6/2008 - Ore 20,45 - Basel", "22/6/2008 - Ore 20,45 - Vienna",
                                 "25/6/2008 - Ore 20,45 - Basel", "26/6/2008 - Ore 20,45 - Vienna",
                                 "29/6/2008 - Ore 20,45 - Vienna"};
        for (int i = 0; i <= 6; ++i)
            QTest::addRow("english %d", i) << "EN" << i << english[i];
        QTest::newRow("italian 0") << "IT" << 0 << "19/6/2008 - Ore 20,45 - Basilea";
        QTest::newRow("italian 4") << "IT" << 4 << "25/6/2008 - Ore 20,45 - Basilea";
        QTest::newRow("italian 6") << "IT" << 6 << "29/6/2008 - Ore 20,45 - Vienna";
    }
    void dateLabels()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QString, text);
        MainWindowFixture fixture(language);
        // The label is read straight after construction, with no settle() or page change.
        QCOMPARE(label(fixture.window(), "TestoDatatabellone", index).text(), text);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("italian");
        // Each row gives one control and the text it shows in each language; some, such as the
        // donation button and the seed label, are the same in both.
        QTest::newRow("final") << "StaticText8" << -1 << "FINAL"
                               << "FINALE";
        QTest::newRow("ranking") << "StaticText3" << -1 << "FINAL RANK"
                                 << "CLASSIFICA FINALE";
        QTest::newRow("kind caption") << "StaticText22" << -1 << "Show:"
                                      << "Visualizza:";
        QTest::newRow("team heading") << "StaticText56" << -1 << "Team"
                                      << "Squadra";
        QTest::newRow("points heading") << "StaticText11" << -1 << "Pt"
                                        << "Pt";
        QTest::newRow("played heading") << "StaticText2" << -1 << "M"
                                        << "I";
        QTest::newRow("against heading") << "StaticText28" << -1 << "GA"
                                         << "RS";
        QTest::newRow("legend 0") << "Legenda" << 0 << "Pt = points"
                                  << "Pt = punti";
        QTest::newRow("legend 3") << "Legenda" << 3 << "D = draws"
                                  << "P = pareggi";
        // The English legend 6 text has no blank after "=", unlike the other legend rows.
        QTest::newRow("legend 6, no blank") << "Legenda" << 6 << "GA =goals against"
                                            << "RS = reti subite";
        QTest::newRow("legend box") << "GroupBox3" << -1 << "Legend"
                                    << "Legenda:";
        QTest::newRow("export box") << "GroupBox4" << -1 << "Export data:"
                                    << "Esporta dati:";
        QTest::newRow("text export") << "TastoEsportaTXT" << -1 << "Text ..."
                                     << "Formato Testo ...";
        QTest::newRow("html export") << "TastoEsportaHTML" << -1 << "HTML ..."
                                     << "Formato HTML ...";
        QTest::newRow("time zone, groups")
            << "TestoDifferenzaFuso" << 0 << "Timezone Difference (hours):"
            << "Differenza Fuso (ore):";
        QTest::newRow("time zone, knock-out")
            << "TestoDifferenzaFuso" << 1 << "Timezone Difference (hours):"
            << "Differenza Fuso (ore):";
        QTest::newRow("schedule filter") << "StaticText4" << -1 << "Show:"
                                         << "Visualizza:";
        QTest::newRow("donation, both languages") << "BevelButton1" << -1 << "Donate...."
                                                  << "Donate....";
        QTest::newRow("seed") << "StaticText13" << -1 << "2D)"
                              << "2D)";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, english);
        QFETCH(QString, italian);
        {
            MainWindowFixture fixture(QStringLiteral("EN"));
            QCOMPARE(textOf(fixture.window().find(name, index)), english);
        }
        // Delivers that window's deferred deletions now, since the framework's own cleanup runs
        // only after this function returns.
        cleanup();
        MainWindowFixture fixture(QStringLiteral("IT"));
        QCOMPARE(textOf(fixture.window().find(name, index)), italian);
    }

    void scheduleHeadings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("headings");
        // Both languages start with a TimeStamp column and differ only in the visible headings.
        QTest::newRow("english") << "EN" << QStringList{"TimeStamp", "Date - Time", "Team",    "-",
                                                        "-",         "Team",        "Location"};
        QTest::newRow("italian") << "IT" << QStringList{"TimeStamp", "Data - Ora", "Squadra", "-",
                                                        "-",         "Squadra",    "Località"};
    }
    void scheduleHeadings()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, headings);
        MainWindowFixture fixture(language);
        auto *list = fixture.window().find<ListBox>(QStringLiteral("ListBoxCalendario"));
        QStringList shown;
        for (int c = 0; c < list->columnCount(); ++c)
            shown << list->heading(c);
        QCOMPARE(shown, headings);
        // Column indexes count the hidden TimeStamp column as 0, so the list sorts on the date
        // column and adjusts columns 2 and 5.
        QCOMPARE(list->defaultRowHeight(), 23);
        QCOMPARE(list->sortedColumn(), 1);
        QCOMPARE(list->columnAlignment(2), int(ListBox::AlignRight));
        QCOMPARE(list->columnAlignmentOffset(2), -28);
        QCOMPARE(list->columnAlignmentOffset(5), 30);
    }

    void matchBoxesOpenWhite()
    {
        MainWindowFixture fixture;
        // Sfondo 8 to 14 are the seven knock-out match boxes. Each starts white with a light grey
        // top-left edge.
        for (int i = 8; i <= 14; ++i) {
            auto *box = fixture.window().find<Rectangle>(QStringLiteral("Sfondo"), i);
            QCOMPARE(box->fillColor(), QColor(Qt::white));
            QCOMPARE(box->topLeftColor(), QColor(0xDD, 0xDD, 0xDD));
        }
    }

    // Tab runs through the quarter-final scores in index order and on into the semi-finals
    // and the final, selecting each score entered.
    void tabOrderOfTheKnockOutScores_data()
    {
        QTest::addColumn<QString>("fromSet");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("toSet");
        QTest::addColumn<int>("to");
        // Seven rows chain the quarter-final scores 0→1 through 6→7. The rows after them cover
        // each step where the tab moves on to another stage.
        for (int i = 0; i < 7; ++i)
            QTest::addRow("quarter %d", i) << "RisultatoQuarti" << i << "RisultatoQuarti" << i + 1;
        QTest::newRow("last quarter to first semi")
            << "RisultatoQuarti" << 7 << "RisultatoSemiFinali" << 0;
        QTest::newRow("semi 2 to semi 3")
            << "RisultatoSemiFinali" << 2 << "RisultatoSemiFinali" << 3;
        QTest::newRow("last semi to the final")
            << "RisultatoSemiFinali" << 3 << "RisultatoFinale" << 0;
    }
    void tabOrderOfTheKnockOutScores()
    {
        QFETCH(QString, fromSet);
        QFETCH(int, from);
        QFETCH(QString, toSet);
        QFETCH(int, to);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        // Shows the knock-out page and makes the window active, since keyboard focus moves only
        // inside an active window.
        w.tabPanel()->choosePage(1);
        QVERIFY(fixture.showActive());
        auto *next = w.find<TextField>(toSet, to);
        // The flag is set before the target gets its text. suppressedScoreChangesOnlyMark shows
        // that under this flag a score change only marks the data and fits the field.
        fixture.application().SospendiSensibilitaTabellone = true;
        next->setText(QStringLiteral("12"));
        w.find(fromSet, from)->widget()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next->widget());
        // A selection length of 2 means the whole "12" is selected when focus arrives.
        QCOMPARE(next->selLength(), 2);
    }

    // Typing takes two digits at most; a sign typed would be stored without it and could
    // turn the result round after a reload.
    void knockOutScoresTakeTwoDigits_data()
    {
        // keyClicks types one character at a time, so the field's input rule sees each key. Only
        // digits are kept, and at most two of them.
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("minus one") << "RisultatoQuarti" << 0 << "-1"
                                   << "1";
        QTest::newRow("letters and a third digit") << "RisultatoQuarti" << 7 << "a12x3"
                                                   << "12";
        QTest::newRow("semi-final") << "RisultatoSemiFinali" << 3 << "+4"
                                    << "4";
        // "1.5" keeps both digits, so the field shows 15, not 1.
        QTest::newRow("final") << "RisultatoFinale" << 1 << "1.5"
                               << "15";
    }
    void knockOutScoresTakeTwoDigits()
    {
        QFETCH(QString, set);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MainWindowFixture fixture;
        auto *score = fixture.window().find<TextField>(set, index);
        QTest::keyClicks(score->lineEdit(), typed);
        QCOMPARE(score->text(), shown);
    }

    // "-1" against "0" can no longer show one winner and store the other.
    void typedSignCannotTurnTheResult()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        pairQuarterFinals(w, a);
        // "-1" goes in as 1, so the stored and shown results agree at 1–0.
        QTest::keyClicks(field(w, "RisultatoQuarti", 0).lineEdit(), QStringLiteral("-1"));
        QTest::keyClicks(field(w, "RisultatoQuarti", 1).lineEdit(), QStringLiteral("0"));
        QCOMPARE(field(w, "RisultatoQuarti", 0).text(), QStringLiteral("1"));
        // Semi-final slot 0 receives the team that pairQuarterFinals put in quarter-final slot 0.
        QCOMPARE(label(w, "SemifinaleSquadra", 0).text(), QStringLiteral("Switzerland"));
    }

    // Scores carried from the quarter-finals to the final ranking, with the stage's sizes and
    // colours.
    void winnersReachTheRanking()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        pairQuarterFinals(w, a);
        // Scores pair up by match: 2–1 and 0–3 put slots 0 and 3 through, 1–1 is a draw, and 10–2
        // puts slot 6 through.
        setScores(w, "RisultatoQuarti", {"2", "1", "0", "3", "1", "1", "10", "2"});
        QCOMPARE(label(w, "SemifinaleSquadra", 0).text(), QStringLiteral("Switzerland"));
        QCOMPARE(label(w, "SemifinaleSquadra", 1).text(), QStringLiteral("Portugal"));
        // A drawn quarter-final fills its semi-final slot with App's draw message, in size 9 and
        // red.
        QCOMPARE(label(w, "SemifinaleSquadra", 2).text(), a.MsgPareggioImpossibile);
        QCOMPARE(label(w, "SemifinaleSquadra", 2).textSize(), 9);
        QCOMPARE(label(w, "SemifinaleSquadra", 2).textColor(), QColor(200, 0, 0));
        QCOMPARE(label(w, "SemifinaleSquadra", 3).text(), QStringLiteral("Greece"));
        QCOMPARE(label(w, "SemifinaleSquadra", 3).textSize(), 11);
        // The two-digit "10" is shown at size 10, while the single digit beside it keeps size 12.
        QCOMPARE(field(w, "RisultatoQuarti", 6).textSize(), 10);
        QCOMPARE(field(w, "RisultatoQuarti", 7).textSize(), 12);

        // The first semi-final ends 0–1, so slot 1 goes through. The second semi-final meets the
        // draw message in slot 2.
        setScores(w, "RisultatoSemiFinali", {"0", "1", "2", "1"});
        QCOMPARE(label(w, "FinaleSquadra", 0).text(), QStringLiteral("Portugal"));
        // Nobody goes through against a drawn slot.
        QCOMPARE(label(w, "FinaleSquadra", 1).text(), QString());

        // The second finalist is set by hand, so the final can be played.
        label(w, "FinaleSquadra", 1).setText(QStringLiteral("Greece"));
        setScores(w, "RisultatoFinale", {"0", "2"});
        QCOMPARE(label(w, "ClassificaSquadra", 0).text(), QStringLiteral("Greece"));
        QCOMPARE(label(w, "ClassificaSquadra", 1).text(), QStringLiteral("Portugal"));
        // The final's winner, Greece, is drawn in red, and the losing finalist stays black.
        QCOMPARE(label(w, "FinaleSquadra", 1).textColor(), QColor(220, 0, 0));
        QCOMPARE(label(w, "FinaleSquadra", 0).textColor(), QColor(Qt::black));
        QCOMPARE(label(w, "ClassificaSquadra", 0).textColor(), QColor(0xC9, 0x0A, 0x0D));
        // Without the suppression flag, entering scores marks the whole data as changed.
        QVERIFY(a.DatiModificati);
    }

    // Loading stored scores only marks and fits them.
    void suppressedScoreChangesOnlyMark()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        // choosePlaces sets up the group standings. Clearing AlberoTabelloneDaAggiornare before
        // AggiornaTabellone means that update fills the quarter-final names.
        choosePlaces(a);
        a.AlberoTabelloneDaAggiornare = false;
        w.AggiornaTabellone();
        // The update leaves the suppression flag off; the test sets it itself below.
        QVERIFY(!a.SospendiSensibilitaTabellone);
        QCOMPARE(label(w, "QuartiSquadra", 1).text(), QStringLiteral("Croatia"));
        QCOMPARE(label(w, "QuartiSquadra", 7).text(), QStringLiteral("France"));
        a.DatiModificati = false;
        a.SospendiSensibilitaTabellone = true;
        // Only the first two fields get scores, "12" and "0", so quarter-final 0 has a winner to
        // pass on.
        setScores(w, "RisultatoQuarti", {"12", "0"});
        QVERIFY(a.DatiTabelloneModificati);
        QVERIFY(a.StatisticheDaAggiornare);
        QVERIFY(!a.DatiModificati);
        QCOMPARE(field(w, "RisultatoQuarti", 0).textSize(), 10);
        // Under suppression the winner is not passed on to the semi-finals, although the two-digit
        // score is still fitted to size 10.
        QCOMPARE(label(w, "SemifinaleSquadra", 0).text(), QString());
    }

    // Every flag canvas draws the flag of the name beside it, and nothing for no name.
    void flagsFollowTheirNames_data()
    {
        // Flags and names share the same index. Each row picks one member from a different stage
        // or page.
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("index");
        QTest::newRow("quarter-final") << "BandieraQuarti"
                                       << "QuartiSquadra" << 5;
        QTest::newRow("semi-final") << "BandieraSemiFinali"
                                    << "SemifinaleSquadra" << 2;
        QTest::newRow("final") << "BandieraFinale"
                               << "FinaleSquadra" << 1;
        QTest::newRow("ranking") << "BandieraClassifica"
                                 << "ClassificaSquadra" << 0;
        QTest::newRow("statistics") << "BandieraStat"
                                    << "TestoSquadraStat" << 15;
    }
    void flagsFollowTheirNames()
    {
        QFETCH(QString, flags);
        QFETCH(QString, names);
        QFETCH(int, index);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        auto *name = w.find<StaticText>(names, index);
        name->setText(QStringLiteral("Italy"));
        // grab() makes the widget paint, and the flag canvas's paint handler leaves the image it
        // drew in Window1::Immagine.
        w.find(flags, index)->widget()->grab();
        QVERIFY(!w.Immagine.isNull());
        QCOMPARE(w.Immagine, fixture.application().AssegnaBandiera(QStringLiteral("Italy")));
        name->setText(QString());
        w.find(flags, index)->widget()->grab();
        // With an empty name the canvas draws nothing, and Immagine is left null.
        QVERIFY(w.Immagine.isNull());
    }

    // A decimal comma counts as the point in either language; the other field shows the text as
    // typed, the settings line the number with its point.
    void timeZoneFieldsReadADecimalComma_data()
    {
        // Seconds are hours × 3600: 5.5 gives 19800, -3.75 gives -13500 and -0.5 gives -1800.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Italian, comma") << "IT"
                                        << "5,5" << 19800.0 << "5.5";
        QTest::newRow("Italian, point") << "IT"
                                        << "5.5" << 19800.0 << "5.5";
        QTest::newRow("Italian, west, comma") << "IT"
                                              << "-3,75" << -13500.0 << "-3.75";
        QTest::newRow("English, comma") << "EN"
                                        << "5,5" << 19800.0 << "5.5";
        QTest::newRow("English, point") << "EN"
                                        << "-0.5" << -1800.0 << "-0.5";
    }
    void timeZoneFieldsReadADecimalComma()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(double, seconds);
        QFETCH(QString, stored);
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        App &a = fixture.application();
        auto &groups = field(w, "CampoDiffFuso", 0);
        // The field starts at "0", so it is cleared before typing.
        groups.setText(QString());
        QTest::keyClicks(groups.lineEdit(), typed);
        QCOMPARE(a.TimeZoneSecondsDiff, seconds);
        // The knock-out field mirrors the typed text exactly, comma included, not the parsed
        // number.
        QCOMPARE(field(w, "CampoDiffFuso", 1).text(), typed);
        // The opening match, 7 June 2008 at 18:00 in venue time.
        const QLocale locale = QLocale::system();
        // The expected label shifts the 18:00 kick-off: +5.5 hours gives 23:30 and −3.75 hours
        // gives 14:15. The date part uses the system locale's short format.
        const QDateTime shifted =
            QDateTime(QDate(2008, 6, 7), QTime(18, 0)).addSecs(qint64(seconds));
        QCOMPARE(label(w, "Testo", 0).text(),
                 locale.toString(shifted.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
                     shortTimeText(shifted.time(), locale) +
                     (language == QLatin1String("IT") ? QStringLiteral(" - Basilea")
                                                      : QStringLiteral(" - Basel")));
        // Rebuilding the settings line writes the difference in hours. Its second "<->" part must
        // hold the number with a decimal point, whatever was typed.
        a.AggiornaRigaImpostazioni();
        QCOMPARE(a.Riga[3].split(QStringLiteral("<->")).value(1), stored);
    }

    // Either field sets the one difference, shows it in the other and converts the labels.
    void timeZoneFields()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        // Both fields start at "0".
        QCOMPARE(field(w, "CampoDiffFuso", 0).text(), QStringLiteral("0"));
        QCOMPARE(field(w, "CampoDiffFuso", 1).text(), QStringLiteral("0"));
        // The date labels are kept before the change, and the page switch makes the knock-out page
        // the one in view.
        keepDateLabels(w);
        w.tabPanel()->choosePage(1);
        auto &knockOut = field(w, "CampoDiffFuso", 1);
        knockOut.setText(QString());
        // "-5" gives −5 × 3600 = −18000 seconds and marks the data as changed.
        QTest::keyClicks(knockOut.lineEdit(), QStringLiteral("-5"));
        QCOMPARE(a.TimeZoneSecondsDiff, -18000.0);
        QVERIFY(a.DatiModificati);
        QCOMPARE(field(w, "CampoDiffFuso", 0).text(), QStringLiteral("-5"));
        const QLocale locale = QLocale::system();
        // The final's 20:45 kick-off moves 5 hours back to 15:45. The expected date cuts the year
        // text to two digits.
        QCOMPARE(label(w, "TestoDatatabellone", 6).text(),
                 locale.toString(QDate(2008, 6, 29), QLocale::ShortFormat)
                         .replace(QStringLiteral("2008"), QStringLiteral("08")) +
                     QStringLiteral(" - ") + shortTimeText(QTime(15, 45), locale) +
                     QStringLiteral(" - Vienna"));
    }

    // The groups page shows its group's kick-offs shifted; the statistics page has none.
    void kickOffLabelsOfThePageInView()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.GruppoAttivo = 1;
        // Six hours ahead moves the 18:00 kick-off to midnight, so the label's date rolls on by
        // one day.
        a.TimeZoneSecondsDiff = 6 * 3600;
        w.ConvertiOrarioIncontri();
        const QLocale locale = QLocale::system();
        QCOMPARE(label(w, "Testo", 0).text(),
                 locale.toString(QDate(2008, 6, 8), QLocale::ShortFormat) + QStringLiteral(" - ") +
                     shortTimeText(QTime(0, 0), locale) + QStringLiteral(" - Basel"));
        // While the groups page is in view, the knock-out labels keep their texts.
        QCOMPARE(label(w, "TestoDatatabellone", 1).text(),
                 QStringLiteral("20/6/2008 - Ore 20,45 - Vienna"));

        keepDateLabels(w);
        w.tabPanel()->choosePage(2);
        // With the statistics page in view, neither label set is converted: the groups label keeps
        // "kept", and the knock-out label its text.
        label(w, "Testo", 0).setText(QStringLiteral("kept"));
        w.ConvertiOrarioIncontri();
        QCOMPARE(label(w, "Testo", 0).text(), QStringLiteral("kept"));
        QCOMPARE(label(w, "TestoDatatabellone", 1).text(),
                 QStringLiteral("20/6/2008 - Ore 20,45 - Vienna"));
    }

    void scheduleFilterRows()
    {
        MainWindowFixture fixture;
        auto *filter =
            fixture.window().find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
        // 29 rows in all. The test checks a sample of them, with both the shown text and the tag
        // each one carries, and teams run from row 13 to row 28.
        QCOMPARE(filter->listCount(), 29);
        const QList<std::tuple<int, QString, QString>> rows = {
            {0, "All Matches", "ALL"},          {2, "1° Stage Matches", "STAGE-1"},
            {3, "- Group A", "GROUP-1"},        {6, "- Group D", "GROUP-4"},
            {8, "2° Stage Matches", "STAGE-2"}, {9, "- Quater-finals", "QUATER"},
            {10, "- Semi-Finals", "SEMI"},      {11, "- Final", "FINAL"},
            {13, "Switzerland", "TEAM"},        {28, "Sweden", "TEAM"}};
        for (const auto &[row, text, tag] : rows) {
            QCOMPARE(filter->list(row), text);
            QCOMPARE(filter->rowTag(row), tag);
        }
    }

    void scheduleRowsByFilter_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("matches");
        // 31 matches in all, 24 group matches and 7 knock-out matches. Spain's row counts 3 group
        // matches and 2 in the knock-out stage.
        QTest::newRow("all") << 0 << 31;
        QTest::newRow("first stage") << 2 << 24;
        QTest::newRow("group B") << 4 << 6;
        QTest::newRow("second stage") << 8 << 7;
        QTest::newRow("quarter-finals") << 9 << 4;
        QTest::newRow("semi-finals") << 10 << 2;
        QTest::newRow("final") << 11 << 1;
        QTest::newRow("Spain: three group matches and its knock-out ones") << 25 << 5;
    }
    void scheduleRowsByFilter()
    {
        QFETCH(int, row);
        QFETCH(int, matches);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        pairQuarterFinals(w, a);
        // Only quarter-final slot 5 wins its match. In the semi-finals only the second one, 1–0,
        // has a winner.
        setScores(w, "RisultatoQuarti", {"0", "0", "0", "0", "0", "1", "0", "0"});
        setScores(w, "RisultatoSemiFinali", {"0", "0", "1", "0"});
        keepDateLabels(w);
        auto *filter = w.find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
        filter->setListIndex(row);
        auto *list = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
        QCOMPARE(list->listCount(), matches);
        // The rows must come out in ascending order of column 0, compared as text.
        for (int r = 1; r < list->listCount(); ++r)
            QVERIFY(list->cell(r - 1, 0) <= list->cell(r, 0));
    }

    // Pictures of the four pages for a person to look at.
    void grabsOfThePages()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        pairQuarterFinals(w, a);
        setScores(w, "RisultatoQuarti", {"2", "1", "0", "3", "1", "1", "10", "2"});
        // The second semi-final is left blank, so the final shows an unplayed match.
        setScores(w, "RisultatoSemiFinali", {"0", "1", "", ""});
        keepDateLabels(w);
        for (int r = 0; r < 16; ++r)
            label(w, "TestoSquadraStat", r)
                .setText(a.Riga[results::groupTeamLines(r / 4 + 1)[r % 4]]);
        a.Riga[8] = QStringLiteral("2");
        a.Riga[9] = QStringLiteral("1");
        auto *kind = w.find<PopupMenu>(QStringLiteral("MenuTipoStat"));
        kind->setEnabled(true);
        // Row 2 is the third kind row, the one covering all matches.
        kind->setListIndex(2);
        w.find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"))->setListIndex(0);
        QVERIFY(fixture.showActive());
        settle();
        const char *files[] = {"window1_page0_groups.png", "window1_page1_knockout.png",
                               "window1_page2_statistics.png", "window1_page3_schedule.png"};
        for (int page = 0; page < 4; ++page) {
            w.tabPanel()->choosePage(page);
            settle();
            // Each grab is saved only after the page in view is confirmed to be the one just
            // chosen.
            QCOMPARE(w.pageInView(), page);
            fixture.saveGrab(QString::fromLatin1(files[page]));
        }
    }
};

VANTOR_TEST(TestLaterPages)
#include "test_later_pages.moc"
