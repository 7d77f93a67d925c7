// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/graphics.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTest>

namespace {

// Controls sharing a name are told apart by index. Q_ASSERT stops a debug build when the control
// is missing.
StaticText &label(Window1 &w, const char *name, int index)
{
    auto *found = w.find<StaticText>(QString::fromLatin1(name), index);
    Q_ASSERT(found);
    return *found;
}

// Index 0 and index 1 are the two time-zone fields, which mirror each other.
TextField &timeZoneField(Window1 &w, int index)
{
    auto *found = w.find<TextField>(QStringLiteral("CampoDiffFuso"), index);
    Q_ASSERT(found);
    return *found;
}

ListBox &schedule(Window1 &w)
{
    auto *found = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
    Q_ASSERT(found);
    return *found;
}

// The seven knock-out date labels, indexes 0 to 6, in order.
QStringList knockOutDates(Window1 &w)
{
    QStringList texts;
    for (int i = 0; i <= 6; ++i)
        texts << label(w, "TestoDatatabellone", i).text();
    return texts;
}

} // namespace

// The kick-off labels, the time-zone fields and the schedule list as the main window shows
// them.
class TestSchedulePage : public QObject
{
    Q_OBJECT

private slots:
    // Delivers pending deferred deletions, so objects dropped with deleteLater by one test's
    // window are gone before the next test builds its own.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // On the schedule page the knock-out dates follow the difference, and going back to 0
    // brings back the very texts of venue time: shifts never add up.
    void scheduleConversionsNeverAddUp()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        // Conversion runs with page 3, the schedule, chosen.
        w.tabPanel()->choosePage(3);
        // A marker in the first Testo label, checked at the end to show the conversion leaves that
        // label alone.
        label(w, "Testo", 0).setText(QStringLiteral("kept"));
        a.TimeZoneSecondsDiff = 0;
        w.ConvertiOrarioIncontri();
        const QStringList venue = knockOutDates(w);
        QVERIFY(venue[6].endsWith(QLatin1String(" - Vienna")));
        // At venue time the last date label ends with the city and shows the day without the year.
        QVERIFY(!venue[6].contains(QLatin1String("2008")));

        a.TimeZoneSecondsDiff = 5.5 * 3600;
        w.ConvertiOrarioIncontri();
        const QStringList shifted = knockOutDates(w);
        // Converting twice at 5.5 hours must give the same texts. If shifts added up, the second
        // pass would show 11 hours.
        w.ConvertiOrarioIncontri();
        QCOMPARE(knockOutDates(w), shifted);
        QVERIFY(shifted != venue);

        a.TimeZoneSecondsDiff = 0;
        w.ConvertiOrarioIncontri();
        QCOMPARE(knockOutDates(w), venue);
        QCOMPARE(label(w, "Testo", 0).text(), QStringLiteral("kept"));
    }

    // Every change of the text counts, each marking the data unsaved; the other field shows
    // what was typed.
    void typingCountsEveryChange()
    {
        // Typing "-" alone gives no number, so the difference stays 0. It still counts as a
        // change, marks the data unsaved and is copied to field 1. Adding "5" makes "-5", i.e. -5
        // × 3600 = -18000 seconds.
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        TextField &groups = timeZoneField(w, 0);
        groups.setText(QString());
        a.DatiModificati = false;
        // keyClicks sends one key at a time, so each character makes its own text change.
        QTest::keyClicks(groups.lineEdit(), QStringLiteral("-"));
        QCOMPARE(a.TimeZoneSecondsDiff, 0.0);
        QVERIFY(a.DatiModificati);
        QCOMPARE(timeZoneField(w, 1).text(), QStringLiteral("-"));
        a.DatiModificati = false;
        QTest::keyClicks(groups.lineEdit(), QStringLiteral("5"));
        QCOMPARE(a.TimeZoneSecondsDiff, -18000.0);
        QVERIFY(a.DatiModificati);
        QCOMPARE(timeZoneField(w, 1).text(), QStringLiteral("-5"));
        QCOMPARE(groups.text(), QStringLiteral("-5"));
    }

    // A text set while the fields are held changes nothing else.
    void heldFieldsChangeNothing()
    {
        // While SospendiSensibilitaCampoFuso is set, setText on field 0 changes only that field.
        // The difference stays 0, the data stays saved, field 1 keeps "0" and the Testo label
        // keeps its text.
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        const QString before = label(w, "Testo", 0).text();
        a.DatiModificati = false;
        a.SospendiSensibilitaCampoFuso = true;
        timeZoneField(w, 0).setText(QStringLiteral("7"));
        // The flag is cleared right after the one setText, so only that change is held.
        a.SospendiSensibilitaCampoFuso = false;
        QCOMPARE(a.TimeZoneSecondsDiff, 0.0);
        QVERIFY(!a.DatiModificati);
        QCOMPARE(timeZoneField(w, 1).text(), QStringLiteral("0"));
        QCOMPARE(label(w, "Testo", 0).text(), before);
    }

    void fieldsShowTheStoredHours_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0.0 << "0";
        QTest::newRow("an hour west") << -3600.0 << "-1";
        QTest::newRow("an hour and a half east") << 5400.0 << "1.5";
    }
    // Opening each field writes the stored seconds as hours: -3600 shows "-1", 5400 shows "1.5".
    // Opening must neither change the stored value nor mark the data unsaved.
    void fieldsShowTheStoredHours()
    {
        QFETCH(double, seconds);
        QFETCH(QString, shown);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.TimeZoneSecondsDiff = seconds;
        a.DatiModificati = false;
        for (int i = 0; i <= 1; ++i) {
            w.CampoDiffFuso_Open(timeZoneField(w, i));
            QCOMPARE(timeZoneField(w, i).text(), shown);
        }
        QCOMPARE(a.TimeZoneSecondsDiff, seconds);
        QVERIFY(!a.DatiModificati);
    }

    // Italian only for "IT"; any other code gives the English rows. Tags never change.
    void filterRowsByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        // Thirteen fixed rows; the empty texts are separator rows, with empty tags.
        const QStringList italian = {"Tutti gli Incontri",
                                     "",
                                     "Incontri 1° Turno",
                                     "- Gruppo A",
                                     "- Gruppo B",
                                     "- Gruppo C",
                                     "- Gruppo D",
                                     "",
                                     "Incontri 2° Turno",
                                     "- Quarti di finale",
                                     "- Semi Finale",
                                     "- Finale",
                                     ""};
        const QStringList english = {"All Matches",
                                     "",
                                     "1° Stage Matches",
                                     "- Group A",
                                     "- Group B",
                                     "- Group C",
                                     "- Group D",
                                     "",
                                     "2° Stage Matches",
                                     "- Quater-finals",
                                     "- Semi-Finals",
                                     "- Final",
                                     ""};
        QTest::newRow("italian") << "IT" << italian;
        QTest::newRow("english") << "EN" << english;
        QTest::newRow("another code") << "DE" << english;
    }
    void filterRowsByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        MainWindowFixture fixture(language);
        auto *filter =
            fixture.window().find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"));
        const QStringList tags = {"ALL",     "",        "STAGE-1", "GROUP-1", "GROUP-2",
                                  "GROUP-3", "GROUP-4", "",        "STAGE-2", "QUATER",
                                  "SEMI",    "FINAL",   ""};
        // 29 rows in all: the 13 fixed ones, then 16 more whose texts come from the application's
        // Riga lines. Row 28 is tagged TEAM.
        QCOMPARE(filter->listCount(), 29);
        // Only the fixed rows are compared with the table; the later ones are spot-checked below.
        for (int r = 0; r < texts.size(); ++r) {
            QCOMPARE(filter->list(r), texts[r]);
            QCOMPARE(filter->rowTag(r), tags[r]);
        }
        const App &a = fixture.application();
        QCOMPARE(filter->list(13), a.Riga[6]);
        QCOMPARE(filter->list(16), a.Riga[12]);
        QCOMPARE(filter->list(17), a.Riga[37]);
        QCOMPARE(filter->list(28), a.Riga[105]);
        QCOMPARE(filter->rowTag(28), QStringLiteral("TEAM"));
    }

    // Equal sort keys answer -1 both ways round; other columns are left to the list.
    void rowComparison()
    {
        // Builds the full list, then overwrites the hidden sort keys in column 0 of rows 0 to 2.
        // Asking to compare column 1, the shown date, is answered from those keys. Equal keys give
        // -1 in either order, and a later key gives 1. For column 2 the method returns false.
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        ListBox &list = schedule(w);
        w.GeneraCalendario(QString(), QStringLiteral("ALL"));
        list.setCell(0, 0, QStringLiteral("2008-06-07 18:00:00"));
        list.setCell(1, 0, QStringLiteral("2008-06-07 18:00:00"));
        list.setCell(2, 0, QStringLiteral("2008-06-08 18:00:00"));
        int result = 0;
        QVERIFY(w.ListBoxCalendario_CompareRows(list, 0, 1, 1, result));
        QCOMPARE(result, -1);
        QVERIFY(w.ListBoxCalendario_CompareRows(list, 1, 0, 1, result));
        QCOMPARE(result, -1);
        QVERIFY(w.ListBoxCalendario_CompareRows(list, 2, 0, 1, result));
        QCOMPARE(result, 1);
        // Set to 7 first, so the check below shows a declined comparison leaves the result as it
        // was.
        result = 7;
        QVERIFY(!w.ListBoxCalendario_CompareRows(list, 2, 0, 2, result));
        QCOMPARE(result, 7);
    }

    // The knock-out rows: each match's own date label, teams and scores, in stage order, and a
    // stage's filter selects its matches only. Names and scores differ in every slot, so a
    // row that reads a neighbour's label, field or date shows here.
    void knockOutRows_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("rows"); // "date|first|goals|goals|second|city"
        const QStringList quarters{
            "19 Jun 08 - 20:45|Q0|10|11|Q1|Basel", "20 Jun 08 - 20:45|Q2|12|13|Q3|Vienna",
            "21 Jun 08 - 20:45|Q4|14|15|Q5|Basel", "22 Jun 08 - 20:45|Q6|16|17|Q7|Vienna"};
        const QStringList semis{"25 Jun 08 - 20:45|S0|20|21|S1|Basel",
                                "26 Jun 08 - 20:45|S2|22|23|S3|Vienna"};
        const QStringList final{"29 Jun 08 - 20:45|F0|30|31|F1|Vienna"};
        QTest::newRow("quarter-finals") << "QUATER" << quarters;
        QTest::newRow("semi-finals") << "SEMI" << semis;
        QTest::newRow("final") << "FINAL" << final;
        QTest::newRow("second stage") << "STAGE-2" << quarters + semis + final;
    }
    // Fills every bracket slot with the stage letter and its index, and the scores with firstGoals
    // plus the index, e.g. Q0 to Q7 with 10 to 17. It then builds the list for the tag and joins
    // columns 1 to 6 with "|". Match k reads slots 2k and 2k+1, so quarter-final 1 must read
    // Q2|12|13|Q3.
    void knockOutRows()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, rows);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        // Holding the bracket while its fields are filled keeps those setText calls from running
        // the bracket's own change handling.
        a.SospendiSensibilitaTabellone = true;
        // Per stage: the label name, the score field name, the letter, the slot count, and the
        // goals written into slot 0.
        const struct
        {
            const char *names;
            const char *scores;
            char letter;
            int members;
            int firstGoals;
        } stages[] = {{"QuartiSquadra", "RisultatoQuarti", 'Q', 8, 10},
                      {"SemifinaleSquadra", "RisultatoSemiFinali", 'S', 4, 20},
                      {"FinaleSquadra", "RisultatoFinale", 'F', 2, 30}};
        for (const auto &stage : stages) {
            for (int i = 0; i < stage.members; ++i) {
                label(w, stage.names, i).setText(QChar(stage.letter) + QString::number(i));
                w.find<TextField>(QString::fromLatin1(stage.scores), i)
                    ->setText(QString::number(stage.firstGoals + i));
            }
        }
        a.SospendiSensibilitaTabellone = false;

        w.GeneraCalendario(QString(), tag);
        ListBox &list = schedule(w);
        QStringList shown;
        for (int r = 0; r < list.listCount(); ++r)
            shown << QStringList{list.cell(r, 1), list.cell(r, 2), list.cell(r, 3),
                                 list.cell(r, 4), list.cell(r, 5), list.cell(r, 6)}
                         .join(u'|');
        QCOMPARE(shown, rows);
    }

    // Stripes and cell lines on every row, the empty ones too; flags only on rows that exist.
    void cellBackgrounds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("flag");
        QTest::newRow("first team, row 0") << 0 << 2 << QColor(Qt::white) << true;
        QTest::newRow("second team, row 1") << 1 << 5 << QColor(232, 235, 255) << true;
        QTest::newRow("city") << 2 << 6 << QColor(Qt::white) << false;
        QTest::newRow("below the last row") << 31 << 2 << QColor(232, 235, 255) << false;
    }
    // Paints one 140x23 cell of the 31-row full list onto black, so any pixel left unpainted shows
    // as black. Stripes alternate: even rows white, odd rows (232,235,255), and row 31, past the
    // last row, still gets its stripe. The right edge is (220,220,220) and the bottom line
    // (200,200,200).
    void cellBackgrounds()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QColor, fill);
        QFETCH(bool, flag);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        ListBox &list = schedule(w);
        w.GeneraCalendario(QString(), QStringLiteral("ALL"));
        QCOMPARE(list.listCount(), 31);
        constexpr int width = 140;
        constexpr int height = 23;
        QImage cell(width, height, QImage::Format_RGB32);
        cell.fill(Qt::black);
        {
            QPainter painter(&cell);
            Graphics g(painter, width, height, QFont());
            QVERIFY(w.ListBoxCalendario_CellBackgroundPaint(list, g, row, column));
        }
        QCOMPARE(cell.pixelColor(width / 2, 1), fill);
        QCOMPARE(cell.pixelColor(width - 1, 0), QColor(220, 220, 220));
        QCOMPARE(cell.pixelColor(0, height - 1), QColor(200, 200, 200));
        QCOMPARE(cell.pixelColor(width - 1, height - 1), QColor(200, 200, 200));
        // The flag is sampled 5 px inside its top-left corner: (6, 8) at the left in column 5, and
        // (118, 8) = 140 - 27 + 5 at the right otherwise. A pixel differing from the stripe means
        // a flag was drawn.
        const QPoint flagAt = column == 5 ? QPoint(1 + 5, 3 + 5) : QPoint(width - 27 + 5, 3 + 5);
        QCOMPARE(cell.pixelColor(flagAt) != fill, flag);
    }

    // The list is one stop of the Tab key: it shows the focus as a frame around the current
    // row, the arrow keys move that row, and Tab and Shift+Tab leave it.
    void listIsOneTabStop()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        w.tabPanel()->choosePage(3);
        QTableWidget *table = schedule(w).table();
        QWidget *filter = w.find(QStringLiteral("PopupMenuFiltroCalendario"))->widget();
        QVERIFY(schedule(w).listCount() > 3);
        // Grabbed before the list has focus. After Tab leaves, the viewport must match this
        // exactly, so no frame is left behind.
        const QImage unfocused = table->viewport()->grab().toImage();
        const QColor focusColour = table->palette().color(QPalette::Highlight);
        const int middle = table->viewport()->width() / 2;
        const auto frameOnRow = [&](int row) {
            const QImage shown = table->viewport()->grab().toImage();
            // The frame is judged one pixel below the row's top, at mid-width, against the
            // palette's highlight colour.
            return shown.pixelColor(middle, table->rowViewportPosition(row) + 1) == focusColour;
        };

        filter->setFocus(Qt::TabFocusReason);
        // Shift+Tab from the filter lands on the list, so the list comes just before the filter in
        // tab order. Entering it makes row 0 current.
        QTest::keyClick(filter, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->currentIndex().row(), 0);
        QVERIFY(frameOnRow(0));
        fixture.saveGrab(QStringLiteral("keyboard_schedule_list.png"));

        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 2);
        QVERIFY(frameOnRow(2));
        QVERIFY(!frameOnRow(0));
        QTest::keyClick(table, Qt::Key_Up);
        QCOMPARE(table->currentIndex().row(), 1);
        QVERIFY(frameOnRow(1));

        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), filter);
        QCOMPARE(table->viewport()->grab().toImage(), unfocused);
        QTest::keyClick(filter, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        // Shift+Tab from the list must move focus to some other widget, not keep it in the list.
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(QApplication::focusWidget() != table);
    }

    // Goals bold and two points larger, names bold, the rest plain; a click does nothing.
    void cellTextAndClicks()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        ListBox &list = schedule(w);
        QImage cell(20, 23, QImage::Format_RGB32);
        QPainter painter(&cell);
        for (int column = 0; column < 7; ++column) {
            // A fresh Graphics per column starts plain at size 11, so each column's bold and size
            // are judged from the same start.
            Graphics g(painter, 20, 23, QFont());
            g.setBold(false);
            g.setTextSize(11);
            // Returns false for every column after setting the font: bold for the names and goals
            // in columns 2 to 5, and 13, two more than 11, for the goals in columns 3 and 4.
            QVERIFY(!w.ListBoxCalendario_CellTextPaint(list, g, 0, column, 0, 0));
            QCOMPARE(g.bold(), column >= 2 && column <= 5);
            QCOMPARE(g.textSize(), column == 3 || column == 4 ? 13 : 11);
            // Returns true for every column.
            QVERIFY(w.ListBoxCalendario_CellClick(list, 0, column, 1, 1));
        }
    }
};

VANTOR_TEST(TestSchedulePage)
#include "test_schedule_page.moc"
