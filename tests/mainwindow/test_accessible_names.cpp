#include "platform/list_box.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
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
};

VANTOR_TEST(TestAccessibleNames)
#include "test_accessible_names.moc"
