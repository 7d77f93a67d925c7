// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/control_creation.h"
#include "platform/handler_table.h"
#include "platform/popup_menu.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Designs whose values would raise change events if they were wired before the design.
constexpr ControlDesign kRows[] = {
    {.place = 1,
     .kind = Kind::TabPanel,
     .name = "TabPanel1",
     .rect = {0, 0, 300, 200},
     .parent = "",
     .text = "Uno\rDue",
     .value = 1,
     .events = {Ev::Open, Ev::Change}},
    {.place = 2,
     .kind = Kind::TextField,
     .name = "Campo",
     .index = 0,
     .page = 1,
     .rect = {10, 40, 50, 20},
     .text = "3",
     .events = {Ev::Open, Ev::TextChange}},
    {.place = 3,
     .kind = Kind::PopupMenu,
     .name = "Menu",
     .page = 2,
     .rect = {10, 70, 100, 20},
     .text = "a\rb\rc",
     .value = 2,
     .events = {Ev::Open, Ev::Change}},
};

// Records each handler that runs and the faults that createControls returns, using the rows in
// kRows.
class DesignedWindow : public Window
{
public:
    QStringList calls;
    QStringList faults;
    // A copy of kRows that CreateControls passes to createControls.
    std::vector<ControlDesign> rows{std::begin(kRows), std::end(kRows)};

    void TabPanel1_Open(TabPanel &) { calls << QStringLiteral("TabPanel1_Open"); }
    void TabPanel1_Change(TabPanel &) { calls << QStringLiteral("TabPanel1_Change"); }
    // Records the control's index, so a call shows which field of the name was opened.
    void Campo_Open(TextField &f) { calls << QStringLiteral("Campo_Open(%1)").arg(f.index()); }
    void Campo_TextChange(TextField &) { calls << QStringLiteral("Campo_TextChange"); }
    void Menu_Open(PopupMenu &) { calls << QStringLiteral("Menu_Open"); }
    void Menu_Change(PopupMenu &) { calls << QStringLiteral("Menu_Change"); }
    void Event_Open() override { calls << QStringLiteral("Event_Open"); }

    static const HandlerTable &handlers()
    {
        // Built once, on the first call, and shared by every DesignedWindow. No Menu_Change is
        // added, and Menu_Open is bound to a method that takes a TextField.
        static const HandlerTable table = [] {
            HandlerTable t;
            t.add(QStringLiteral("TabPanel1_Open"),
                  HandlerTable::bind(&DesignedWindow::TabPanel1_Open));
            t.add(QStringLiteral("TabPanel1_Change"),
                  HandlerTable::bind(&DesignedWindow::TabPanel1_Change));
            t.add(QStringLiteral("Campo_Open"), HandlerTable::bind(&DesignedWindow::Campo_Open));
            t.add(QStringLiteral("Campo_TextChange"),
                  HandlerTable::bind(&DesignedWindow::Campo_TextChange));
            // Wired to a pop-up menu, this one does not fit.
            t.add(QStringLiteral("Menu_Open"), HandlerTable::bind(&DesignedWindow::Campo_Open));
            return t;
        }();
        return table;
    }

protected:
    // Keeps the list that createControls returns, so tests can read it after create().
    void CreateControls() override { faults = createControls(*this, rows, handlers()); }
};

} // namespace

class TestControlCreation : public QObject
{
    Q_OBJECT

private slots:
    void designValuesRaiseNoHandler()
    {
        DesignedWindow w;
        w.create();
        // Only Open handlers run, with the window's own Event_Open last. Menu_Open is absent
        // because its handler does not fit a PopupMenu. No Change or TextChange runs, although the
        // design sets a value and a text.
        QCOMPARE(w.calls, (QStringList{"TabPanel1_Open", "Campo_Open(0)", "Event_Open"}));
        QCOMPARE(w.find<TabPanel>(QStringLiteral("TabPanel1"))->value(), 1);
        QCOMPARE(w.find<TextField>(QStringLiteral("Campo"), 0)->text(), QStringLiteral("3"));
        // The design's text "a\rb\rc" gives three rows, and value 2 selects the third, "c".
        QCOMPARE(w.find<PopupMenu>(QStringLiteral("Menu"))->text(), QStringLiteral("c"));
    }

    void wiredAfterwardsEveryAssignmentRaises()
    {
        DesignedWindow w;
        w.create();
        w.calls.clear();
        // The same text as the design's still raises TextChange now that the handler is wired.
        w.find<TextField>(QStringLiteral("Campo"), 0)->setText(QStringLiteral("3"));
        QCOMPARE(w.calls, QStringList{"Campo_TextChange"});
    }

    void eventsWithoutAFittingHandlerAreFaults()
    {
        DesignedWindow w;
        w.create();
        // Faults come in this order for the one menu: first the handler that does not fit, then
        // the missing Change handler.
        QCOMPARE(w.faults, (QStringList{"Menu: handler Menu_Open does not fit the control",
                                        "Menu: no handler Menu_Change"}));
    }

    void designPlacesTheControl()
    {
        DesignedWindow w;
        w.create();
        const Control *field = w.find(QStringLiteral("Campo"), 0);
        QCOMPARE(QRect(field->left(), field->top(), field->width(), field->height()),
                 QRect(10, 40, 50, 20));
        QCOMPARE(field->tabPanelIndex(), 1);
        QCOMPARE(field->initialParent(), QStringLiteral("TabPanel1"));
        // The widget's parent is the window's content, not the tab panel's widget, even though the
        // control belongs to page 1 of TabPanel1.
        QCOMPARE(field->widget()->parentWidget(), w.content());
    }

    void tablesMergeByPlace()
    {
        constexpr ControlDesign first[] = {{.place = 3, .name = "c", .rect = {}, .events = {}},
                                           {.place = 1, .name = "a", .rect = {}, .events = {}}};
        constexpr ControlDesign second[] = {{.place = 2, .name = "b", .rect = {}, .events = {}}};
        QStringList names;
        // Rows from all tables are ordered by place, whatever table they come from: places 3, 1
        // and 2 give a, b, c.
        for (const ControlDesign &row : mergeByPlace({first, second}))
            names << QString::fromLatin1(row.name);
        QCOMPARE(names, (QStringList{"a", "b", "c"}));
    }
};

VANTOR_TEST(TestControlCreation)
#include "test_control_creation.moc"
