// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dialog1.h"
#include "app/menu.h"
#include "data/results_layout.h"
#include "mainwindow/window1.h"
#include "platform/list_box.h"
#include "platform/menu_bar.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

QString label(Window1 &w, const char *name, int index)
{
    auto *text = w.find<StaticText>(QString::fromLatin1(name), index);
    return text ? text->text() : QStringLiteral("<none>");
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void settingsAndGroup_data()
    {
        QTest::addColumn<QString>("settingsLine"); // empty: no results file yet
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("proxy");
        QTest::newRow("first start, no file") << "" << 1 << 0.0 << "";
        QTest::newRow("group C, an hour east") << "3<->1<-><-><->" << 3 << 3600.0 << "";
        QTest::newRow("group D with a proxy")
            << "4<->-5.5<->proxy.example:8080<->user<->" << 4 << -19800.0 << "proxy.example:8080";
        QTest::newRow("damaged group starts on A") << "9<->0<-><-><->" << 1 << 0.0 << "";
    }
    void settingsAndGroup()
    {
        QFETCH(QString, settingsLine);
        QFETCH(int, group);
        QFETCH(double, seconds);
        QFETCH(QString, proxy);
        ShellFixture f;
        if (!settingsLine.isEmpty())
            f.writeDatabase({{3, settingsLine}});
        QVERIFY(f.start());
        App &a = f.app();
        QVERIFY(QFile::exists(f.temp.path()));
        QCOMPARE(a.GruppoAttivo, group);
        QCOMPARE(a.TimeZoneSecondsDiff, seconds);
        QCOMPARE(a.ProxyServer, proxy);
        // The groups page shows that group: its first match's teams, from the lines.
        Window1 &w = f.window();
        QCOMPARE(label(w, "Testo", 1), a.Riga[results::matchLine(group, 0, results::Home)]);
        QCOMPARE(label(w, "Testo", 2), a.Riga[results::matchLine(group, 0, results::Away)]);
        QCOMPARE(w.find<PopupMenu>(QStringLiteral("MenuClassifica"), 0)->listCount(), 5);
    }

    // The flags as the pages expect them when the main window opens.
    void flagsAfterStartUp()
    {
        ShellFixture f;
        App &a = f.app();
        // Whatever they held before, the start-up sets them.
        a.DatiModificati = a.DatiGruppoModificati = a.DisabilitaSensibilitaMenuQualifiche = true;
        a.SospendiSensibilitaTabellone = true;
        QVERIFY(f.start());
        QVERIFY(!a.DatiModificati);
        QVERIFY(!a.DatiGruppoModificati);
        QVERIFY(!a.DisabilitaSensibilitaMenuQualifiche);
        QVERIFY(!a.SospendiSensibilitaTabellone);
        QVERIFY(a.DatiTabelloneModificati);
        QVERIFY(a.TabelloneDaAggiornare);
        QVERIFY(a.AlberoTabelloneDaAggiornare);
        QVERIFY(a.PrimoClickSulTabellone);
        QVERIFY(a.PrimoClickSulleStatistiche);
        QVERIFY(a.StatisticheDaAggiornare);
        QVERIFY(!a.Uscita);
        QCOMPARE(a.NumeroBottone, 0);
    }

    // Stored scores and places on screen, and still nothing to save: Save stays disabled.
    void nothingUnsavedAfterStartUp()
    {
        ShellFixture f;
        f.writeDatabase({{8, "2"}, {9, "1"}, {130, "Portugal"}, {150, "3"}, {151, "1"}});
        QVERIFY(f.start());
        Window1 &w = f.window();
        QCOMPARE(w.find<TextField>(QStringLiteral("Risultato"), 0)->text(), QStringLiteral("2"));
        QCOMPARE(w.find<PopupMenu>(QStringLiteral("MenuClassifica"), 0)->text(),
                 QStringLiteral("Portugal"));
        QCOMPARE(w.find<TextField>(QStringLiteral("RisultatoQuarti"), 0)->text(),
                 QStringLiteral("3"));
        QVERIFY(!f.app().DatiModificati);
        Menu().update();
        QVERIFY(!Menu().item(QStringLiteral("SaveDatabase"))->enabled());
    }

    void mainWindowPlacedAndSplashGone()
    {
        ShellFixture f;
        Dialog1 &splash = Dialog1::instance();
        QCOMPARE(splash.find<StaticText>(QStringLiteral("StaticText2"))->text(),
                 QStringLiteral("v 1.1"));
        QCOMPARE(splash.find<StaticText>(QStringLiteral("StaticText3"))->text(),
                 QStringLiteral("freeware, but with optional contribution ;-)"));
        QVERIFY(splash.Timer1().isArmed());
        QCOMPARE(splash.Timer1().period(), 2500);
        QVERIFY(f.start());
        QVERIFY(Dialog1::existing() == nullptr);
        Window1 &w = f.window();
        QVERIFY(w.frame()->isVisible());
        QCOMPARE(w.left(), 3);
        QCOMPARE(w.top(), 48);
        QCOMPARE(w.pageInView(), 0);
        // The schedule lists every match without any action of the user.
        QCOMPARE(w.find<PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario"))->listIndex(), 0);
        QCOMPARE(w.find<ListBox>(QStringLiteral("ListBoxCalendario"))->listCount(), 31);
    }

    // Only the program closes the splash: a close from outside (the window manager's close,
    // Alt+F4, a close of its frame) leaves it and its timer, and the main window still comes,
    // with the results read.
    void splashRefusesOutsideClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the window manager's close") << "window";
        QTest::newRow("a close event to its frame") << "event";
        QTest::newRow("its frame widget's close") << "widget";
    }
    void splashRefusesOutsideClose()
    {
        QFETCH(QString, how);
        ShellFixture f;
        f.writeDatabase({{3, "3<->0<-><-><->"}});
        const QPointer<Dialog1> splash = &Dialog1::instance();
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash->frame()));
        if (how == QLatin1String("window")) {
            QVERIFY(!splash->frame()->windowHandle()->close());
        } else if (how == QLatin1String("event")) {
            QCloseEvent close;
            QApplication::sendEvent(splash->frame(), &close);
            QVERIFY(!close.isAccepted());
        } else {
            QVERIFY(!splash->frame()->close());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(splash);
        QCOMPARE(Dialog1::existing(), splash.data());
        QVERIFY(splash->frame()->isVisible());
        QVERIFY(splash->Timer1().isArmed());
        // Its own timer goes on to read the results and open the main window.
        QTRY_VERIFY_WITH_TIMEOUT(Window1::existing() != nullptr, 5000);
        QCOMPARE(f.app().GruppoAttivo, 3);
        QCOMPARE(f.app().Riga[2], QStringLiteral("Active group:"));
        QVERIFY(Window1::existing()->frame()->isVisible());
        QVERIFY(Dialog1::existing() == nullptr);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The knock-out date labels as designed (in English, Basel), whatever the time-zone
    // difference; the labels themselves follow it once their page shows.
    void dateLabelsKeptUnconverted()
    {
        ShellFixture f;
        f.writeDatabase({{3, "1<->2<-><-><->"}});
        QVERIFY(f.start());
        Window1 &w = f.window();
        const QStringList designed{
            "19/6/2008 - Ore 20,45 - Basel", "20/6/2008 - Ore 20,45 - Vienna",
            "21/6/2008 - Ore 20,45 - Basel", "22/6/2008 - Ore 20,45 - Vienna",
            "25/6/2008 - Ore 20,45 - Basel", "26/6/2008 - Ore 20,45 - Vienna",
            "29/6/2008 - Ore 20,45 - Vienna"};
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(w.TestoDatatabelloneMemoria[i], designed[i]);
        for (int i = 7; i <= 15; ++i)
            QVERIFY(w.TestoDatatabelloneMemoria[i].isEmpty());
        w.tabPanel()->choosePage(1);
        QVERIFY(label(w, "TestoDatatabellone", 0) != designed[0]);
        QCOMPARE(w.TestoDatatabelloneMemoria[0], designed[0]);
    }

    void theSplashTimerOpensTheMainWindow()
    {
        ShellFixture f;
        QElapsedTimer clock;
        clock.start();
        Dialog1::instance().show();
        QTRY_VERIFY_WITH_TIMEOUT(Window1::existing() != nullptr, 5000);
        QVERIFY(clock.elapsed() >= 2490);
        QVERIFY(Dialog1::existing() == nullptr);
    }

    // A results file the program cannot use: it says which and why, and ends.
    void unusableDataFolderEndsTheProgramWithAMessage()
    {
        ShellFixture f;
        QFile blocker(f.temp.folder.filePath(QStringLiteral("not a folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.app().DataFolder = blocker.fileName();
        QVERIFY(!f.start());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().contains(QLatin1String("not a folder")));
        QCOMPARE(f.quits, QList<int>{1});
        QVERIFY(Dialog1::existing() == nullptr);
    }

    // The program itself, on a data folder that cannot be made (a file stands where a folder
    // of its path would be): it says so, in the build's language, and ends with status 1.
    void unmakeableDataFolderEndsTheProgram()
    {
        QTemporaryDir home;
        const QString blocker = home.filePath(QStringLiteral("data"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), blocker);
        // Qt's own notes (of the offscreen platform) off: what stays on stderr is the program's.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VANTOR_PROGRAM), QStringList());
        QVERIFY(program.waitForFinished(30000));
        const QString folder =
            QDir::toNativeSeparators(blocker + QStringLiteral("/Vantor/Vantor 2008"));
        const QString told =
            QStringLiteral(VANTOR_LANGUAGE) == QLatin1String("IT")
                ? QStringLiteral("La cartella dei dati “%1” non può essere creata o usata.\n")
                : QStringLiteral("The data folder “%1” cannot be created or used.\n");
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), told.arg(folder));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }
};

VANTOR_TEST(TestStartUp)
#include "test_start_up.moc"
