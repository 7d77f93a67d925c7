// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"
#include "support/reader_events.h"
#include "support/test_registry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

QAccessibleInterface *readerView(Window1 &w, const QString &name, int index)
{
    Control *control = w.find(name, index);
    Q_ASSERT(control);
    return QAccessible::queryAccessibleInterface(control->widget());
}

QString heard(Window1 &w, const QString &name, int index = kNoIndex)
{
    QAccessibleInterface *view = readerView(w, name, index);
    return view ? view->text(QAccessible::Name) : QString();
}

QString described(Window1 &w, const QString &name, int index = kNoIndex)
{
    QAccessibleInterface *view = readerView(w, name, index);
    return view ? view->text(QAccessible::Description) : QString();
}

// The names follow what the page shows at the next turn of the event loop.
void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A sample of the groups page as a screen reader hears it, in each language of the build.
    void groupsPageInTheBuildsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("home goals") << "EN"
                                    << "Risultato" << 0 << "Switzerland goals, match 1 of group A";
        QTest::newRow("away goals, last match")
            << "EN"
            << "Risultato" << 11 << "Czech Republic goals, match 6 of group A";
        QTest::newRow("group button") << "EN"
                                      << "TastoGruppo" << 2 << "Group C";
        QTest::newRow("flag") << "EN"
                              << "Bandiera" << 0 << "Flag of Switzerland";
        QTest::newRow("time-zone field") << "EN"
                                         << "CampoDiffFuso" << 0 << "Timezone Difference (hours)";
        QTest::newRow("ball picture says nothing") << "EN"
                                                   << "ImmaginePallone" << 0 << "";
        QTest::newRow("Italian goals")
            << "IT"
            << "Risultato" << 1 << "Gol Repubblica Ceca, incontro 1 del gruppo A";
        QTest::newRow("Italian group button") << "IT"
                                              << "TastoGruppo" << 3 << "Gruppo D";
    }
    void groupsPageInTheBuildsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, name);
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        settle();
        QCOMPARE(heard(w, control, index), name);
        // Tests and tools still find the control by its own name.
        QCOMPARE(w.find(control, index)->widget()->objectName(),
                 w.find(control, index)->qualifiedName());
    }

    // A pop-up is announced by its value and the caption beside it, which names it.
    void popUpsNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first place") << "EN"
                                     << "MenuClassifica" << 0 << "1° Place:";
        QTest::newRow("fourth place") << "EN"
                                      << "MenuClassifica" << 3 << "4° Place:";
        QTest::newRow("statistics kind") << "EN"
                                         << "MenuTipoStat" << int(kNoIndex) << "Show:";
        QTest::newRow("schedule filter") << "EN"
                                         << "PopupMenuFiltroCalendario" << int(kNoIndex) << "Show:";
        QTest::newRow("Italian place") << "IT"
                                       << "MenuClassifica" << 1 << "2° Classificato:";
    }
    void popUpsNamedByTheirCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, caption);
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        settle();
        QAccessibleInterface *view = readerView(w, control, index);
        const auto labels = view->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
        // Where the desktop reads names rather than labels, the caption without its colon.
        QCOMPARE(w.find(control, index)->widget()->accessibleName(), caption.chopped(1));
    }

    // A score field's description is its match's kick-off line; a group switch renames the
    // fields after the new group's teams.
    void namesFollowTheGroupInView()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        settle();
        QCOMPARE(described(w, QStringLiteral("Risultato"), 0),
                 w.find<StaticText>(QStringLiteral("Testo"), 0)->text());
        QAccessibleInterface *button = readerView(w, QStringLiteral("TastoGruppo"), 1);
        QCOMPARE(button->role(), QAccessible::Button);
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fixture.application().GruppoAttivo, 2);
        settle();
        const QString home = w.find<StaticText>(QStringLiteral("Testo"), 1)->text();
        QVERIFY(!home.isEmpty() && home != QLatin1String("Switzerland"));
        QCOMPARE(heard(w, QStringLiteral("Risultato"), 0),
                 QStringLiteral("%1 goals, match 1 of group B").arg(home));
        QCOMPARE(described(w, QStringLiteral("MenuClassifica"), 0), QStringLiteral("Group B"));
    }

    // Knock-out score fields by team and match, statistics cells by team and column.
    void knockOutAndStatisticsByTeamAndColumn()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        settle();
        QCOMPARE(heard(w, QStringLiteral("RisultatoSemiFinali"), 3),
                 QStringLiteral("Second team goals, semi-final 2"));
        w.find<StaticText>(QStringLiteral("QuartiSquadra"), 2)->setText(QStringLiteral("Austria"));
        w.find<StaticText>(QStringLiteral("TestoSquadraStat"), 4)->setText(QStringLiteral("Spain"));
        w.find<StaticText>(QStringLiteral("TestoRetiSubiteStat"), 4)->setText(QStringLiteral("3"));
        settle();
        QCOMPARE(heard(w, QStringLiteral("RisultatoQuarti"), 2),
                 QStringLiteral("Austria goals, quarter-final 2"));
        QCOMPARE(described(w, QStringLiteral("RisultatoQuarti"), 2),
                 w.find<StaticText>(QStringLiteral("TestoDatatabellone"), 1)->text());
        QCOMPARE(heard(w, QStringLiteral("RisultatoFinale"), 0),
                 QStringLiteral("First team goals, final"));
        QCOMPARE(heard(w, QStringLiteral("TestoRetiSubiteStat"), 4),
                 QStringLiteral("Spain, goals against: 3"));
        QCOMPARE(heard(w, QStringLiteral("TestoPuntiStat"), 4), QStringLiteral("Spain, points"));
        QCOMPARE(heard(w, QStringLiteral("BandieraStat"), 4), QStringLiteral("Flag of Spain"));
    }

    // Each caption or legend renames the controls it explains, whichever part it lies in.
    void namesFollowCaptionsAndLegends()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        settle();
        w.find<StaticText>(QStringLiteral("Legenda"), 0)->setText(QStringLiteral("P = score"));
        w.find<StaticText>(QStringLiteral("TestoDifferenzaFuso"), 1)
            ->setText(QStringLiteral("Offset:"));
        settle();
        const QString team = w.find<StaticText>(QStringLiteral("TestoSquadraStat"), 0)->text();
        // Before the first count the rows have no team yet.
        const QString column = team.isEmpty() ? QStringLiteral("score") : team + ", score";
        QVERIFY(heard(w, QStringLiteral("TestoPuntiStat"), 0).startsWith(column));
        QCOMPARE(described(w, QStringLiteral("TestoPuntiStat"), 15), QStringLiteral("P = score"));
        QCOMPARE(heard(w, QStringLiteral("CampoDiffFuso"), 1), QStringLiteral("Offset"));
        // A later change in another part still renames its controls.
        w.find<StaticText>(QStringLiteral("Testo"), 2)->setText(QStringLiteral("Italy"));
        settle();
        QCOMPARE(heard(w, QStringLiteral("Bandiera"), 1), QStringLiteral("Flag of Italy"));
        QCOMPARE(heard(w, QStringLiteral("CampoDiffFuso"), 1), QStringLiteral("Offset"));
    }

    // The schedule is a table whose columns carry the list's headings.
    void scheduleIsATableWithHeadings()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(3);
        settle();
        QAccessibleInterface *list = readerView(w, QStringLiteral("ListBoxCalendario"), kNoIndex);
        QCOMPARE(list->role(), QAccessible::Table);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Schedule"));
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        auto *listBox = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
        QVERIFY(table->rowCount() > 0);
        QCOMPARE(table->columnCount(), listBox->columnCount());
        QStringList headings;
        for (int column = 0; column < table->columnCount(); ++column)
            headings << table->columnDescription(column);
        QVERIFY2(headings.contains(QStringLiteral("Location")), qPrintable(headings.join('|')));
        QAccessibleInterface *cell = table->cellAt(0, headings.indexOf(QStringLiteral("Location")));
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name),
                 listBox->cell(0, int(headings.indexOf(QStringLiteral("Location")))));
    }

    // Up and Down in the schedule land on the date-time column, never the hidden sort key, and
    // its cell speaks for the whole match.
    void scheduleRowsSpeakTheirMatch()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        w.tabPanel()->choosePage(3);
        settle();
        auto *listBox = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
        QTableWidget *table = listBox->table();
        QAccessibleTableInterface *cells =
            readerView(w, QStringLiteral("ListBoxCalendario"), kNoIndex)->tableInterface();
        QVERIFY(cells);
        table->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), table);
        for (int step = 1; step <= 3; ++step) {
            QTest::keyClick(table, Qt::Key_Down);
            // The reader is told of the current cell, as the list's focus moves.
            const QModelIndex current = table->currentIndex();
            QVERIFY(current.isValid());
            QCOMPARE(current.column(), 1);
            const int row = current.row();
            const QString said = cells->cellAt(row, current.column())->text(QAccessible::Name);
            QVERIFY2(!said.contains(listBox->cell(row, 0)), qPrintable(said));
            // The opening matches: teams, kick-off and city; no score typed yet.
            QCOMPARE(said, QStringLiteral("%1 - %2, %3, %4")
                               .arg(listBox->cell(row, 2), listBox->cell(row, 5),
                                    listBox->cell(row, 1), listBox->cell(row, 6)));
        }
        QTest::keyClick(table, Qt::Key_Up);
        QCOMPARE(table->currentIndex().column(), 1);
        // Left from the first shown column stays there: the sort key is never current.
        QTest::keyClick(table, Qt::Key_Left);
        QCOMPARE(table->currentIndex().column(), 1);
        QCOMPARE(listBox->cell(0, 2), QStringLiteral("Switzerland"));
        // A played match says its score between the teams; one typed so far, that one.
        const struct
        {
            const char *home;
            const char *away;
            const char *teams;
        } scores[] = {{"0", "1", "Switzerland 0 - 1 Czech Republic"},
                      {"2", "", "Switzerland 2 -  Czech Republic"},
                      {"", "3", "Switzerland  - 3 Czech Republic"}};
        for (const auto &score : scores) {
            w.find<TextField>(QStringLiteral("Risultato"), 0)->setText(QLatin1String(score.home));
            w.find<TextField>(QStringLiteral("Risultato"), 1)->setText(QLatin1String(score.away));
            fixture.application().AggiornaDatiGruppo(1);
            w.find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"))->setListIndex(0);
            QAccessibleInterface *list =
                readerView(w, QStringLiteral("ListBoxCalendario"), kNoIndex);
            // The list filled again: a running reader is told so by the view; none runs here.
            QAccessibleTableModelChangeEvent refilled(list,
                                                      QAccessibleTableModelChangeEvent::ModelReset);
            list->tableInterface()->modelChange(&refilled);
            QAccessibleInterface *cell = list->tableInterface()->cellAt(0, 1);
            QCOMPARE(cell->text(QAccessible::Name),
                     QStringLiteral("%1, %2, Basel")
                         .arg(QLatin1String(score.teams), listBox->cell(0, 1)));
        }
    }

    // A page switch that takes the focus off a control leaves it on the page area, which a
    // screen reader hears by the page's name; the tab bar tells of its new name.
    void pageSwitchNamesWhereTheFocusRests_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QString>("statistics");
        QTest::newRow("English") << "EN"
                                 << "Schedule"
                                 << "Statistics";
        QTest::newRow("Italian") << "IT"
                                 << "Calendario"
                                 << "Statistiche";
    }
    void pageSwitchNamesWhereTheFocusRests()
    {
        QFETCH(QString, language);
        QFETCH(QString, schedule);
        QFETCH(QString, statistics);
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        QLineEdit *score = w.find<TextField>(QStringLiteral("Risultato"), 0)->lineEdit();
        score->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), score);
        QTabBar *tabs = w.tabPanel()->widget()->findChild<QTabBar *>();
        QVERIFY(tabs);
        ReaderEvents reader;
        w.tabPanel()->choosePage(3);
        settle();
        QCOMPARE(QApplication::focusWidget(), w.content());
        QCOMPARE(QAccessible::queryAccessibleInterface(w.content())->text(QAccessible::Name),
                 schedule);
        QVERIFY(!reader.of(QAccessible::NameChanged, tabs).isEmpty());
        QCOMPARE(reader.of(QAccessible::NameChanged, tabs).last().name, schedule);

        // The next page by its keys: the focus stays on the area, which takes the new name.
        reader.heard.clear();
        QTest::keyClick(w.frame(), Qt::Key_PageUp, Qt::ControlModifier);
        settle();
        QCOMPARE(w.tabPanel()->value(), 2);
        QCOMPARE(QApplication::focusWidget(), w.content());
        QCOMPARE(QAccessible::queryAccessibleInterface(w.content())->text(QAccessible::Name),
                 statistics);
        QCOMPARE(reader.of(QAccessible::NameChanged, tabs).size(), 1);
        QCOMPARE(reader.of(QAccessible::NameChanged, tabs).last().name, statistics);
        QCOMPARE(QAccessible::queryAccessibleInterface(tabs)->text(QAccessible::Name), statistics);
    }

    // The two teams of a quarter-final still to be decided show the same words; their score
    // fields are told apart by their places.
    void undecidedQuarterFinalFieldsApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("English") << "EN"
                                 << "First team goals, quarter-final 1"
                                 << "Second team goals, quarter-final 1";
        QTest::newRow("Italian") << "IT"
                                 << "Gol Prima squadra, quarto di finale 1"
                                 << "Gol Seconda squadra, quarto di finale 1";
    }
    void undecidedQuarterFinalFieldsApart()
    {
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(1);
        settle();
        // No group places chosen yet: both slots of the first quarter-final wait for theirs.
        const QString undecided = fixture.application().DaStabilireTxt;
        for (int slot = 0; slot <= 1; ++slot)
            w.find<StaticText>(QStringLiteral("QuartiSquadra"), slot)->setText(undecided);
        settle();
        QCOMPARE(heard(w, QStringLiteral("RisultatoQuarti"), 0), first);
        QCOMPARE(heard(w, QStringLiteral("RisultatoQuarti"), 1), second);
        // Once one team is known, each field goes by its team's name again.
        w.find<StaticText>(QStringLiteral("QuartiSquadra"), 0)->setText(QStringLiteral("Austria"));
        settle();
        QVERIFY(heard(w, QStringLiteral("RisultatoQuarti"), 0).contains(QStringLiteral("Austria")));
        QVERIFY(heard(w, QStringLiteral("RisultatoQuarti"), 1).contains(undecided));
    }

    // The main window is a frame to a screen reader, named by its title.
    void mainWindowIsAFrame()
    {
        MainWindowFixture fixture;
        QAccessibleInterface *view =
            QAccessible::queryAccessibleInterface(fixture.window().frame());
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::Window);
        QCOMPARE(view->text(QAccessible::Name), fixture.window().title());
    }
};

VANTOR_TEST(TestAccessibleNames)
#include "test_accessible_names.moc"
