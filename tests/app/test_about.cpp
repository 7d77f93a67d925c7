// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/menu.h"
#include "mainwindow/window1.h"
#include "platform/bevel_button.h"
#include "platform/menu_bar.h"
#include "platform/static_text.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QTest>

// Tests of the About window: its texts in each language, its closing by a click and the donation
// button.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Runs the deletions that were scheduled with deleteLater, so that no window scheduled for
    // deletion is left over when the next test starts.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void window_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("slogan");
        // r is the value the fixture's random source returns, and the slogan column holds the text
        // expected under that value.
        QTest::newRow("english") << "EN" << 0.55 << "About ..."
                                 << "support developers of software that you like ;-)";
        QTest::newRow("italian") << "IT" << 0.95 << "Informazioni..."
                                 << "il tuo contributo mantiene il software gratuito ;-)";
    }
    void window()
    {
        QFETCH(QString, language);
        QFETCH(double, r);
        QFETCH(QString, title);
        QFETCH(QString, slogan);
        ShellFixture f(language);
        f.random.value = r;
        // The window is fetched through instance(), without starting the application or using the
        // menu.
        AboutWindow &about = AboutWindow::instance();
        QCOMPARE(about.title(), title);
        QCOMPARE(about.find<StaticText>(QStringLiteral("StaticText2"))->text(),
                 QStringLiteral("v 1.1"));
        QCOMPARE(about.find<StaticText>(QStringLiteral("StaticText3"))->text(), slogan);
        QCOMPARE(about.content()->size(), QSize(286, 199));
        QVERIFY(about.frame()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // A click anywhere closes it; the next About command makes a new one with a new slogan.
    void clickClosesAndTheNextIsNew()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QVERIFY(Menu().choose(QStringLiteral("Appleinfosu")));
        AboutWindow *first = AboutWindow::existing();
        QVERIFY(first);
        // The first close: a left click on the StaticText1 label's widget.
        QTest::mouseClick(first->find(QStringLiteral("StaticText1"))->widget(), Qt::LeftButton);
        QVERIFY(AboutWindow::existing() == nullptr);

        // A new random value before the second opening shows that the new window picks its slogan
        // again.
        f.random.value = 0.9;
        QVERIFY(f.showActive());
        QVERIFY(Menu().choose(QStringLiteral("Appleinfosu")));
        AboutWindow *second = AboutWindow::existing();
        QVERIFY(second && second != first);
        QCOMPARE(second->find<StaticText>(QStringLiteral("StaticText3"))->text(),
                 QStringLiteral("your donation keep the software free ;-)"));
        // The second close: a click on the content at (150, 40), not on a label.
        QTest::mouseClick(second->content(), Qt::LeftButton, {}, QPoint(150, 40));
        QVERIFY(AboutWindow::existing() == nullptr);
    }

    void donationButtonOpensTheDonationPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("english, nothing unsaved") << "EN" << false;
        QTest::newRow("italian, changes unsaved") << "IT" << true;
    }
    void donationButtonOpensTheDonationPage()
    {
        QFETCH(QString, language);
        QFETCH(bool, unsaved);
        ShellFixture f(language);
        QVERIFY(f.start());
        // Both values of the unsaved flag are tried, to show that the button leaves the flag as it
        // was.
        f.app().DatiModificati = unsaved;
        // The temp file's bytes before the push; they must be the same afterwards, so pushing
        // writes nothing there.
        const QByteArray before = f.temp.fileBytes();
        auto *button = f.window().find<BevelButton>(QStringLiteral("BevelButton1"));
        QCOMPARE(button->caption(), QStringLiteral("Donate...."));
        button->push();
        // The fixture's browser records each page it opens; exactly one is expected, the donation
        // URL.
        QCOMPARE(f.browser.opened, QStringList{f.app().DonationURL});
        QCOMPARE(f.app().DatiModificati, unsaved);
        QCOMPARE(f.temp.fileBytes(), before);
    }
};

// Registers the test class with the suite's runner.
VANTOR_TEST(TestAbout)
#include "test_about.moc"
