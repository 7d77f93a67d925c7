// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/window1_controls.h"
#include "mainwindow/page_designs.h"
#include "platform/control_creation.h"
#include "platform/control_refs.h"
#include "platform/handler_table.h"
#include "platform/window.h"
#include "support/test_registry.h"

#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// The main window's designs without one of their rows, or with its kind changed, and nothing
// wired.
class AlteredMainWindow : public Window
{
public:
    AlteredMainWindow(QString name, int index, std::optional<Kind> kind)
        : m_name(std::move(name)), m_index(index), m_kind(kind)
    {
    }

protected:
    void Layout() override { applyDesign(WindowDesign{}); }
    void CreateControls() override
    {
        std::vector<ControlDesign> rows = mergeByPlace(
            {groupsPageDesign(), knockOutPageDesign(), statisticsPageDesign(), otherPageDesign()});
        const auto altered = std::find_if(rows.begin(), rows.end(), [this](const auto &row) {
            return m_name == QLatin1String(row.name) && row.index == m_index;
        });
        QVERIFY(altered != rows.end());
        if (m_kind)
            altered->kind = *m_kind;
        else
            rows.erase(altered);
        createControls(*this, rows, HandlerTable{});
    }

private:
    QString m_name;
    int m_index;
    std::optional<Kind> m_kind;
};

} // namespace

// The controls the code below the main window works with are resolved once, when the window is
// made; any of them that its designs lack, or that is of another kind, is named.
class TestMainControls : public QObject
{
    Q_OBJECT

private slots:
    void everyMissNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("otherKind");
        QTest::addColumn<QString>("miss");
        QTest::newRow("a statistics cell")
            << "TestoRetiSubiteStat" << 15 << false << "TestoRetiSubiteStat(15) not found";
        QTest::newRow("a legend text") << "Legenda" << 0 << false << "Legenda(0) not found";
        QTest::newRow("a place pop-up")
            << "MenuClassifica" << 2 << false << "MenuClassifica(2) not found";
        QTest::newRow("a knock-out score")
            << "RisultatoSemiFinali" << 3 << false << "RisultatoSemiFinali(3) not found";
        QTest::newRow("the schedule filter's caption")
            << "StaticText4" << int(kNoIndex) << false << "StaticText4 not found";
        QTest::newRow("the busy arrows of another kind")
            << "FrecceRotanti" << int(kNoIndex) << true << "FrecceRotanti is of another kind";
    }
    void everyMissNamed()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(bool, otherKind);
        QFETCH(QString, miss);
        AlteredMainWindow w(name, index,
                            otherKind ? std::optional<Kind>(Kind::Separator) : std::nullopt);
        w.create();
        Window1Controls ui;
        ControlRefs refs(w);
        ui.resolve(refs);
        QCOMPARE(refs.misses(), QStringList{miss});
    }
};

VANTOR_TEST(TestMainControls)
#include "test_main_controls.moc"
