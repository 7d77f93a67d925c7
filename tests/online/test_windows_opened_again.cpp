// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Q_TEST_QPIXMAPCACHE makes QPixmapCache::totalUsed() visible: the memory the style's pictures
// hold.
#define Q_TEST_QPIXMAPCACHE
#include "online/finestra_aggiorna_db.h"
#include "online/finestra_proxy.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QPixmapCache>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Opens the window, paints it whole, and closes it as its close box would.
template <class W> void openAndClose()
{
    W &w = W::instance();
    w.show();
    // Painted on screen, as a user sees it.
    QVERIFY(QTest::qWaitForWindowExposed(w.frame()));
    QCoreApplication::processEvents();
    QPointer<W> alive(&w);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
}

} // namespace

// A window opened again and again leaves nothing lasting: the pictures the style keeps of its
// controls are found again, not drawn anew for each window made.
class TestWindowsOpenedAgain : public QObject
{
    Q_OBJECT

private slots:
    void memoryStaysFlat_data()
    {
        QTest::addColumn<std::function<void()>>("open");
        QTest::newRow("update window") << std::function<void()>(openAndClose<FinestraAggiornaDB>);
        QTest::newRow("proxy window") << std::function<void()>(openAndClose<FinestraProxy>);
    }
    void memoryStaysFlat()
    {
        QFETCH(std::function<void()>, open);
        MainWindowFixture fixture;
        QVERIFY(fixture.showActive());
        // The first openings fill what every later one finds.
        for (int i = 0; i < 10; ++i)
            open();
        const int before = QPixmapCache::totalUsed();
        for (int i = 0; i < 200; ++i)
            open();
        const int after = QPixmapCache::totalUsed();
        // In KiB, rounded: a window that left its pictures behind would add some at every
        // opening (a palette set on the application, copied for each window made, left 2).
        QVERIFY2(
            after - before <= 1,
            qPrintable(
                QStringLiteral("%1 KiB before, %2 KiB after 200 openings").arg(before).arg(after)));
    }
};

VANTOR_TEST(TestWindowsOpenedAgain)
#include "test_windows_opened_again.moc"
