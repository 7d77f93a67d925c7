// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/canvas.h"
#include "platform/control_refs.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// A window of a tab panel with two pages, a label and two fields on page 1, a canvas on 2.
class SmallWindow : public Window
{
public:
    // Returned by Event_CancelClose; when true, close is refused.
    bool veto = false;
    // Records the window's open and close events and each field's open handler, in the order they
    // run.
    QStringList events;

    void Event_Open() override { events << QStringLiteral("Open"); }
    void Event_Close() override { events << QStringLiteral("Close"); }
    bool Event_CancelClose(bool) override { return veto; }

protected:
    // Gives the window the title "Small" and a size of 200 by 120.
    void Layout() override
    {
        WindowDesign design;
        design.title = QStringLiteral("Small");
        design.width = 200;
        design.height = 120;
        applyDesign(design);
    }
    // Controls are added in the order they are created; the stacking and focus-chain test relies
    // on that order. The panel's value is 0 while its pages are indexed 1 and 2, so value 0 shows
    // the page-1 controls and choosePage(1) shows page 2.
    void CreateControls() override
    {
        auto panel = std::make_unique<TabPanel>(QStringLiteral("TabPanel1"));
        panel->setBounds(0, 0, 200, 120);
        panel->setCaptions({QStringLiteral("One"), QStringLiteral("Two")});
        panel->setValue(0);
        add(std::move(panel));
        for (int i : {0, 1}) {
            // Both fields share the name "Campo", with indexes 0 and 1, forming a set; the label
            // and the canvas have no index.
            auto field = std::make_unique<TextField>(QStringLiteral("Campo"), i);
            field->setTabPanelIndex(1);
            field->setBounds(10 + 50 * i, 40, 40, 20);
            // i is captured by value, so each field logs its own index.
            field->handlers().open = [this, i] { events << QStringLiteral("Campo(%1)").arg(i); };
            add(std::move(field));
        }
        auto label = std::make_unique<StaticText>(QStringLiteral("Etichetta"));
        label->setTabPanelIndex(1);
        label->setBounds(10, 70, 100, 16);
        add(std::move(label));
        auto canvas = std::make_unique<Canvas>(QStringLiteral("Disegno"));
        canvas->setTabPanelIndex(2);
        canvas->setBounds(10, 40, 50, 50);
        add(std::move(canvas));
    }
};

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    // After each test, the single window is destroyed and deferred deletions are flushed, so the
    // next test's instanceOf builds a new window.
    void cleanup()
    {
        destroyInstance<SmallWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("found");
        // kNoIndex finds only a control without an index; a set member needs its index, and a
        // single control refuses any index.
        QTest::newRow("single") << "Etichetta" << kNoIndex << "Etichetta";
        QTest::newRow("member") << "Campo" << 1 << "Campo(1)";
        QTest::newRow("letter case ignored") << "campo" << 0 << "Campo(0)";
        QTest::newRow("member past the set") << "Campo" << 2 << "";
        QTest::newRow("set without index") << "Campo" << kNoIndex << "";
        QTest::newRow("single with index") << "Etichetta" << 0 << "";
        QTest::newRow("no such name") << "Nessuno" << kNoIndex << "";
    }
    void lookup()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, found);
        Control *control = instanceOf<SmallWindow>().find(name, index);
        // A member's qualified name includes its index, as in "Campo(1)"; a failed lookup compares
        // as an empty string.
        QCOMPARE(control ? control->qualifiedName() : QString(), found);
        if (control)
            QCOMPARE(control->widget()->objectName(), found);
    }

    // Typed references resolve once; every name that finds nothing, or a control of another
    // kind, is reported by name, and only those.
    void typedReferencesReportEveryMiss()
    {
        const SmallWindow &w = instanceOf<SmallWindow>();
        ControlRefs refs(w);
        std::array<TextField *, 2> fields{};
        StaticText *label = nullptr;
        // Binding an array of two fills it with Campo(0) and Campo(1).
        refs.bind(fields, "Campo");
        refs.bind(label, "Etichetta");
        QCOMPARE(refs.misses(), QStringList());
        QCOMPARE(fields[1], w.find<TextField>(QStringLiteral("Campo"), 1));
        QVERIFY(label);

        std::array<TextField *, 3> tooMany{};
        TextField *wrongKind = nullptr;
        Canvas *absent = nullptr;
        std::vector<StaticText *> notASet;
        // An array of three asks for Campo(2), which is missing; the third slot stays null.
        refs.bind(tooMany, "Campo");
        // "Disegno" is a canvas, so binding it as a text field reports the wrong kind and leaves
        // the pointer null.
        refs.bind(wrongKind, "Disegno");
        refs.bind(absent, "Nessuno");
        // A vector of count 1 asks for Campo(0) as a label; it is a text field, so it is reported
        // as another kind.
        refs.bind(notASet, "Campo", 1);
        // Misses are listed in bind order, and the earlier, successful binds add none.
        QCOMPARE(refs.misses(), (QStringList{"Campo(2) not found", "Disegno is of another kind",
                                             "Nessuno not found", "Campo(0) is of another kind"}));
        QCOMPARE(tooMany[2], nullptr);
        QCOMPARE(wrongKind, nullptr);
    }

    void controlsOpenBeforeTheWindow()
    {
        // Each field's open handler runs in creation order, before the window's own Event_Open.
        QCOMPARE(instanceOf<SmallWindow>().events, (QStringList{"Campo(0)", "Campo(1)", "Open"}));
    }

    // Asking twice gives the same window; once it closes, no instance exists, and the next request
    // builds a new one whose field is empty again.
    void oneInstanceFreshAfterClose()
    {
        SmallWindow &first = instanceOf<SmallWindow>();
        QCOMPARE(&instanceOf<SmallWindow>(), &first);
        first.find<TextField>(QStringLiteral("Campo"), 0)->setText(QStringLiteral("7"));
        QVERIFY(first.close());
        QCOMPARE(first.events.last(), QStringLiteral("Close"));
        QCOMPARE(existingInstance<SmallWindow>(), nullptr);
        SmallWindow &second = instanceOf<SmallWindow>();
        QVERIFY(&second != &first);
        QCOMPARE(second.find<TextField>(QStringLiteral("Campo"), 0)->text(), QString());
    }

    // With the veto set, close returns false, Event_Close never runs, and the instance stays
    // registered.
    void cancelCloseVetoes()
    {
        SmallWindow &w = instanceOf<SmallWindow>();
        w.veto = true;
        QVERIFY(!w.close());
        QVERIFY(!w.isClosed());
        QVERIFY(!w.events.contains(QStringLiteral("Close")));
        QCOMPARE(existingInstance<SmallWindow>(), &w);
    }

    void modalShowReturnsWhenClosed()
    {
        SmallWindow &w = instanceOf<SmallWindow>();
        // The zero-delay timer fires inside showModal's event loop, and the close ends that loop.
        QTimer::singleShot(0, &w, [&w] { w.close(); });
        w.showModal();
        QVERIFY(w.isClosed());
    }

    void tabPanelShowsThePageInView()
    {
        SmallWindow &w = instanceOf<SmallWindow>();
        w.show();
        auto *panel = w.tabPanel();
        QWidget *field = w.find(QStringLiteral("Campo"), 0)->widget();
        QWidget *canvas = w.find(QStringLiteral("Disegno"))->widget();
        QVERIFY(field->isVisible());
        QVERIFY(!canvas->isVisible());
        int changes = 0;
        bool shownBeforeHandler = false;
        // Canvas visibility is captured inside the change handler, which shows that the new page
        // is on screen before the handler runs.
        panel->handlers().change = [&] {
            ++changes;
            shownBeforeHandler = canvas->isVisible();
        };
        panel->choosePage(1);
        QCOMPARE(changes, 1);
        QVERIFY(shownBeforeHandler);
        QCOMPARE(w.pageInView(), 1);
        QVERIFY(!field->isVisible());
        // A control hidden by hand stays hidden when its page is shown again.
        w.find(QStringLiteral("Disegno"))->setVisible(false);
        panel->choosePage(0);
        panel->choosePage(1);
        QVERIFY(!canvas->isVisible());
    }

    void creationOrderIsStackingAndTabOrder()
    {
        SmallWindow &w = instanceOf<SmallWindow>();
        // The content widget's child order shows stacking order; the focus chain shows tab order.
        const QObjectList children = w.content()->children();
        QWidget *first = w.find(QStringLiteral("Campo"), 0)->widget();
        QWidget *second = w.find(QStringLiteral("Campo"), 1)->widget();
        QVERIFY(children.indexOf(first) < children.indexOf(second));
        QCOMPARE(first->nextInFocusChain(), second);
    }
};

VANTOR_TEST(TestWindow)
#include "test_window.moc"
