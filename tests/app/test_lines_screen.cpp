// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/default_database.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "stats/stat_mt.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Group A's teams as its first two matches give them, the rows of its place pop-ups.
const QStringList kGroupA{"(not fixed)", "Switzerland", "Czech Republic", "Portugal", "Turkey"};

// Looks up the i-th field of the named score set in the window; the knock-out loop tests the
// result for null when it asks for more fields than a set has.
TextField *score(Window1 &w, const char *set, int i)
{
    return w.find<TextField>(QString::fromLatin1(set), i);
}

PopupMenu *place(Window1 &w, int p)
{
    return w.find<PopupMenu>(QStringLiteral("MenuClassifica"), p);
}

} // namespace

class TestLinesScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function; flushing deferred deletions removes the windows
    // one fixture closed before the next fixture starts.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Stored places of group A, the rows the pop-ups show, and what a copy-back stores.
    void places_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("storedAgain");
        // With nothing chosen, each pop-up selects row 0, the "(not fixed)" entry of kGroupA.
        QTest::newRow("none chosen yet") << QStringList(4, "(not fixed)") << QList<int>{0, 0, 0, 0}
                                         << QStringList(4, "(not fixed)");
        // Rows are indexes into kGroupA: Portugal is row 3, Turkey 4, Czech Republic 2 and
        // Switzerland 1.
        QTest::newRow("all four chosen")
            << QStringList{"Portugal", "Turkey", "Czech Republic", "Switzerland"}
            << QList<int>{3, 4, 2, 1}
            << QStringList{"Portugal", "Turkey", "Czech Republic", "Switzerland"};
        // A team of no group (another group's would be read as damage).
        QTest::newRow("a place in no row falls back to undetermined, alone")
            << QStringList{"Switzerland", "England", "Portugal", "Turkey"} << QList<int>{1, 0, 3, 4}
            << QStringList{"Switzerland", "(not fixed)", "Portugal", "Turkey"};
        // Two places may hold the same team; both pop-ups select row 4 and the copy-back keeps the
        // duplicate.
        QTest::newRow("the same team twice")
            << QStringList{"Turkey", "Turkey", "(not fixed)", "(not fixed)"}
            << QList<int>{4, 4, 0, 0}
            << QStringList{"Turkey", "Turkey", "(not fixed)", "(not fixed)"};
        // Matching ignores case, and the copy-back writes the row's own spelling, so "PORTUGAL"
        // comes back as "Portugal".
        QTest::newRow("other letter case")
            << QStringList{"PORTUGAL", "(not fixed)", "(not fixed)", "(not fixed)"}
            << QList<int>{3, 0, 0, 0}
            << QStringList{"Portugal", "(not fixed)", "(not fixed)", "(not fixed)"};
    }
    // Loads four stored places, checks each pop-up's rows and selection, then copies the screen
    // back so storedAgain shows what each selection turns into.
    void places()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, storedAgain);
        ShellFixture f;
        f.writeDatabase({{130, stored[0]}, {131, stored[1]}, {132, stored[2]}, {133, stored[3]}});
        QVERIFY(f.start());
        Window1 &w = f.window();
        App &a = f.app();
        for (int p = 0; p <= 3; ++p) {
            QStringList shown;
            // The row count is read from the pop-up itself, so an extra or missing team shows up
            // as a mismatch with kGroupA.
            for (int row = 0; row < place(w, p)->listCount(); ++row)
                shown << place(w, p)->list(row);
            QCOMPARE(shown, kGroupA);
            QCOMPARE(place(w, p)->listIndex(), rows[p]);
        }
        // Loading them marked nothing.
        QVERIFY(!a.DatiModificati);
        QVERIFY(!a.DisabilitaSensibilitaMenuQualifiche);
        a.AggiornaDatiGruppo(1);
        for (int p = 0; p <= 3; ++p)
            QCOMPARE(a.Riga[130 + p], storedAgain[p]);
    }

    // What a score field holds, as loaded or typed, and what a copy-back stores.
    void scores_data()
    {
        QTest::addColumn<QString>("line");
        // The check on what was loaded runs before typing, so it always sees the line as it was
        // stored.
        QTest::addColumn<QString>("typed"); // empty: left as loaded
        QTest::addColumn<QString>("stored");
        QTest::newRow("not played") << ""
                                    << ""
                                    << "";
        QTest::newRow("a score") << "3"
                                 << ""
                                 << "3";
        // A stored text the count cannot take whole is stored back as it stood.
        QTest::newRow("a hand-edited line") << "2 goals"
                                            << ""
                                            << "2 goals";
        QTest::newRow("above the countable") << "10000001"
                                             << ""
                                             << "10000001";
        // Typing replaces the untouched stored text, and a letter counts as 0, so "a" is stored as
        // "0".
        QTest::newRow("typed over a hand-edited line") << "2 goals"
                                                       << "a"
                                                       << "0";
        // The count drops the leading zero: "07" is stored as "7".
        QTest::newRow("typed over") << ""
                                    << "07"
                                    << "7";
        // The sign is dropped: "-2" is stored as "2".
        QTest::newRow("set with a sign") << ""
                                         << "-2"
                                         << "2";
    }
    void scores()
    {
        QFETCH(QString, line);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ShellFixture f;
        f.writeDatabase({{23, line}});
        QVERIFY(f.start());
        Window1 &w = f.window();
        App &a = f.app();
        // Match 3 of group A: lines 20 to 24, fields 6 and 7.
        QCOMPARE(score(w, "Risultato", 6)->text(), line);
        // setText stands in for typing; an empty typed value leaves the loaded text in place.
        if (!typed.isEmpty())
            score(w, "Risultato", 6)->setText(typed);
        // A full snapshot of the lines, taken before the copy-back, so each line that should stay
        // untouched can be compared one by one.
        const auto before = a.Riga;
        a.AggiornaDatiGruppo(1);
        QCOMPARE(a.Riga[23], stored);
        // Kick-off and team lines, and the other groups, are never written.
        for (int i = 1; i <= 165; ++i) {
            if (i != 23 && i != 24 && !(i >= 8 && i <= 34 && (i - 8) % 5 <= 1) &&
                !(i >= 130 && i <= 133))
                QCOMPARE(a.Riga[i], before[i]);
        }
    }

    void groupLabelsFlagsAndScoresLoad()
    {
        ShellFixture f;
        f.writeDatabase({{3, "3<->0<-><-><->"}, {101, "1"}, {102, "1"}});
        QVERIFY(f.start());
        Window1 &w = f.window();
        App &a = f.app();
        // Group C: match k from line 67 + 5k.
        for (int k = 0; k <= 5; ++k) {
            for (int j = 1; j <= 2; ++j)
                QCOMPARE(w.find<StaticText>(QStringLiteral("Testo"), 3 * k + j)->text(),
                         a.Riga[67 + 5 * k + j]);
        }
        for (int i = 0; i <= 11; ++i)
            QVERIFY(w.find(QStringLiteral("Bandiera"), i)->visible());
        a.AggiornaDatiGruppo(3);
        QCOMPARE(a.Riga[101], QStringLiteral("1"));
        QCOMPARE(a.Riga[70], QString());
    }

    // Fourteen scores in and out; lines 158 and 163 are not scores and stay.
    void knockOutScores()
    {
        ShellFixture f;
        QList<QPair<int, QString>> lines;
        // Each score line holds its last digit: 150 gives "0", 157 gives "7", 159 gives "9" and
        // 164 gives "4".
        for (int i = 150; i <= 165; ++i) {
            if (i != 158 && i != 163)
                lines << qMakePair(i, QString::number(i % 10));
        }
        f.writeDatabase(lines);
        QVERIFY(f.start());
        Window1 &w = f.window();
        App &a = f.app();
        QVERIFY(!a.DatiModificati);
        // A load marks the knock-out data as changed but not the group data.
        QVERIFY(a.DatiTabelloneModificati);
        for (int i = 0; i <= 7; ++i)
            QCOMPARE(score(w, "RisultatoQuarti", i)->text(), QString::number((150 + i) % 10));
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(score(w, "RisultatoSemiFinali", i)->text(), QString::number((159 + i) % 10));
        for (int i = 0; i <= 1; ++i)
            QCOMPARE(score(w, "RisultatoFinale", i)->text(), QString::number((164 + i) % 10));
        // Loaded under suppression: nothing carried into the later rounds.
        QCOMPARE(w.find<StaticText>(QStringLiteral("SemifinaleSquadra"), 0)->text(), QString());

        // Every set is asked for eight fields; the semi-finals and the final have fewer, so the
        // null check skips the missing ones.
        for (const char *set : {"RisultatoQuarti", "RisultatoSemiFinali", "RisultatoFinale"}) {
            for (int i = 0; i <= 7; ++i) {
                if (TextField *field = score(w, set, i))
                    field->setText(QString());
            }
        }
        // Writes the emptied fields back. defaultDatabaseLines is zero-based, so line i is its
        // entry i - 1.
        a.AggiornaRisultatiTabellone();
        for (int i = 150; i <= 165; ++i) {
            if (i == 158 || i == 163)
                QCOMPARE(a.Riga[i], defaultDatabaseLines(a).at(i - 1));
            else
                QCOMPARE(a.Riga[i], QString());
        }
    }

    // What the user types and picks reaches the file through the Save command.
    void saveStoresWhatWasTypedAndChosen()
    {
        ShellFixture f;
        QVERIFY(f.start());
        // Key clicks reach a field only in the active window.
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        QLineEdit *edit = score(w, "Risultato", 2)->lineEdit();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12"));
        place(w, 1)->chooseRow(2);
        score(w, "RisultatoSemiFinali", 3)->lineEdit()->setFocus();
        QTest::keyClicks(score(w, "RisultatoSemiFinali", 3)->lineEdit(), QStringLiteral("3"));
        QVERIFY(f.app().ComandoSalva());
        const QStringList file = f.fileLines();
        QCOMPARE(file.at(12), QStringLiteral("12"));
        QCOMPARE(file.at(130), QStringLiteral("Czech Republic"));
        QCOMPARE(file.at(161), QStringLiteral("3"));
    }

    // A statistics request, then a group switch before the run: the run takes the group then
    // in view, and each group's scores stay in its own lines.
    void statisticsRunAndGroupSwitchDoNotInterleave()
    {
        ShellFixture f;
        QVERIFY(f.start());
        Window1 &w = f.window();
        App &a = f.app();
        score(w, "Risultato", 0)->setText(QStringLiteral("5"));
        w.AggiornaStatistiche();
        // Calls the handler directly, so the switch to group button 1 happens before any queued
        // statistics run.
        w.TastoGruppo_MouseDown(*w.find<Canvas>(QStringLiteral("TastoGruppo"), 1), 10, 10);
        score(w, "Risultato", 1)->setText(QStringLiteral("6"));
        // Gives the pending statistics run time to finish before the lines are checked.
        QTest::qWait(20);
        QCOMPARE(a.Riga[8], QStringLiteral("5"));
        QCOMPARE(a.Riga[39], QString());
        QCOMPARE(a.Riga[40], QStringLiteral("6"));
        QCOMPARE(a.Riga[9], QString());
    }

    void newerStatisticsRequestSupersedes()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QList<int> ran;
        StatMT older(0);
        StatMT newer(2);
        // Each run's done flag is recorded as its own tag when it succeeds, or as -1 when it does
        // not.
        connect(&older, &Thread::done, this, [&ran](bool r) { ran << (r ? 0 : -1); });
        connect(&newer, &Thread::done, this, [&ran](bool r) { ran << (r ? 2 : -1); });
        older.Run();
        newer.Run();
        QTRY_COMPARE(ran.size(), 2);
        // Starting the newer run makes the older one report failure, so the expected order is -1
        // and then 2.
        QCOMPARE(ran, (QList<int>{-1, 2}));
    }
};

VANTOR_TEST(TestLinesScreen)
#include "test_lines_screen.moc"
