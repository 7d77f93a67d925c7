// Drives the program, or the floor, offscreen through the benchmark's actions; each action
// is one callgrind dump named after it. Usage: vantor-bench program|floor
#include "floor_window.h"
#include "probe.h"

#include "app/app.h"
#include "app/dialog1.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/credential_store.h"
#include "platform/look.h"
#include "platform/popup_menu.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// No desktop keyring in a benchmark run.
class NoCredentials : public CredentialStore
{
public:
    // No password is ever found, and storing, removing and reaching the store all report success,
    // so every call the program makes into the store succeeds without a keyring.
    std::optional<QString> password(const QString &, const QString &) override { return {}; }
    bool setPassword(const QString &, const QString &, const QString &) override { return true; }
    bool removePassword(const QString &, const QString &) override { return true; }
    bool reachable() const override { return true; }
};

// Clicks the centre of the tab's own rectangle on the bar, so the switch goes through the bar's
// mouse handling as a user's click does rather than through setCurrentIndex.
void clickTab(QTabWidget *tabs, int page)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void typeKey(QWidget *field, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(field, key, modifiers);
}

// Makes the window active and gives the field focus, then settles so the events of the focus
// change are spent before the next key or measure.
void focus(Probe &probe, QWidget *window, QWidget *field)
{
    QApplication::setActiveWindow(window);
    field->setFocus(Qt::TabFocusReason);
    probe.settle();
}

// What an action changed, for a reader checking that the direct replay is the same work.
void reportChanges(const char *action, const TextSnapshot &before, const TextSnapshot &after,
                   const QHash<QWidget *, QRegion> &painted)
{
    // An entry of after that is missing from before compares against an empty string, so it counts
    // as changed unless its text is empty too.
    int changed = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        changed += before.value(it.key()) != it.value();
    std::fprintf(stderr, "%s: %d texts changed, %d widgets painted\n", action, changed,
                 int(painted.size()));
}

void printResident(const char *when)
{
    // residentKiB() gives -1 when smaps cannot be read, and that value is printed as it is.
    std::printf("rss %s %ld\n", when, residentKiB());
    std::fflush(stdout);
}

int runProgram(Probe &probe, const QString &folder)
{
    // Owned here so the App lives until runProgram returns; it is made inside the startup measure,
    // so its construction is part of that dump.
    std::unique_ptr<App> theApp;
    probe.measure("startup", [&] {
        applyOwnLook();
        theApp = std::make_unique<App>();
        theApp->Event_Open();
        theApp->DataFolder = folder;
        theApp->setCredentialStore(std::make_unique<NoCredentials>());
        theApp->_ApplicationAddMenuHandlers();
        Dialog1 &splash = Dialog1::instance();
        splash.show();
        // Without the splash's wait: its timer's work at once.
        splash.Timer1().disarm();
        splash.Timer1_Action();
    });
    printResident("startup");

    Window1 &w = Window1::instance();
    // Checked after the startup dump: if the main window is not visible, the run stops with 1
    // before any action, printing the app's last file error.
    if (!w.frame()->isVisible()) {
        std::fprintf(stderr, "The main window did not open: %s\n",
                     qPrintable(theApp->lastFileError()));
        return 1;
    }
    // Both widgets are found once by name; the casts here and at the print below rely on the
    // wrapped widgets being a QTabWidget and a QLineEdit.
    auto *tabs = static_cast<QTabWidget *>(w.find<TabPanel>(QStringLiteral("TabPanel1"))->widget());
    QWidget *score = w.find<TextField>(QStringLiteral("Risultato"), 0)->widget();

    focus(probe, w.frame(), score);
    probe.measure("key", [&] { typeKey(score, Qt::Key_3); });
    // Ctrl+S goes to the same focused field, and the line after prints the score's text and
    // whether DatiModificati is still set.
    probe.measure("save", [&] { typeKey(score, Qt::Key_S, Qt::ControlModifier); });
    std::fprintf(stderr, "score after the key: %s; unsaved after Ctrl+S: %d\n",
                 qPrintable(static_cast<QLineEdit *>(score)->text()), int(theApp->DatiModificati));

    // An unmeasured first visit to page 3 and back, then a new digit, so the measured schedule
    // visit is a later visit after an edit, not the page's first showing.
    clickTab(tabs, 3);
    probe.settle();
    clickTab(tabs, 0);
    focus(probe, w.frame(), score);
    typeKey(score, Qt::Key_1);
    probe.measure("schedule", [&] { clickTab(tabs, 3); });

    probe.measure("statistics", [&] { clickTab(tabs, 2); });

    // The measured step moves the pop-up to the next of its first three rows, wrapping: from row 2
    // it goes back to 0.
    auto *kind = static_cast<QComboBox *>(w.find<PopupMenu>(QStringLiteral("MenuTipoStat"))->widget());
    TextSnapshot before = snapshotTexts(w.content());
    probe.measure("kind", [&] { kind->setCurrentIndex((kind->currentIndex() + 1) % 3); });
    TextSnapshot after = snapshotTexts(w.content());
    auto painted = probe.painted();
    reportChanges("kind", before, after, painted);
    // Puts the before texts back outside any measure, so the direct replay starts from the screen
    // the action started from and sets the same texts, with the painted regions passed along.
    applyTexts(w.content(), after, before);
    probe.measure("kind.direct", [&] { applyTexts(w.content(), before, after, painted); });

    clickTab(tabs, 0);
    probe.settle();
    // The second group button (index 1), clicked at 5,5 inside it; the same snapshot, report,
    // restore and replay steps follow as for kind.
    QWidget *groupB = w.find<Canvas>(QStringLiteral("TastoGruppo"), 1)->widget();
    before = snapshotTexts(w.content());
    probe.measure("group", [&] { QTest::mouseClick(groupB, Qt::LeftButton, {}, QPoint(5, 5)); });
    after = snapshotTexts(w.content());
    painted = probe.painted();
    reportChanges("group", before, after, painted);
    applyTexts(w.content(), after, before);
    probe.measure("group.direct", [&] { applyTexts(w.content(), before, after, painted); });

    // Destroying the window singleton leaves deferred deletes posted; sending them here runs them
    // before the function returns.
    destroyInstance<Window1>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

int runFloor(Probe &probe, const QString &folder)
{
    std::unique_ptr<FloorWindow> window;
    probe.measure("startup", [&] {
        window = std::make_unique<FloorWindow>(QDir(folder).filePath(QStringLiteral("floor.txt")));
        window->show();
        window->raise();
        window->activateWindow();
    });
    printResident("startup");

    QTabWidget *tabs = window->tabs();
    QWidget *field = window->firstField(0);
    focus(probe, window.get(), field);
    probe.measure("key", [&] { typeKey(field, Qt::Key_3); });
    probe.measure("save", [&] { typeKey(field, Qt::Key_S, Qt::ControlModifier); });

    clickTab(tabs, 3);
    probe.settle();
    clickTab(tabs, 0);
    focus(probe, window.get(), field);
    typeKey(field, Qt::Key_1);
    probe.measure("schedule", [&] { clickTab(tabs, 3); });

    probe.measure("statistics", [&] { clickTab(tabs, 2); });
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No argument, or any argument other than program or floor, prints the usage and returns 2
    // before any QApplication is made.
    const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    if (argc < 2 || (!floor && std::strcmp(argv[1], "program") != 0)) {
        std::fprintf(stderr, "Usage: %s program|floor\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008"));
    QApplication::setOrganizationName(QStringLiteral("Vantor"));
    // Destroying the main window at the end of runProgram therefore does not make the application
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // A blinking caret repaints on a timer, which under callgrind fires inside the slowed
    // actions at random: the counts would not repeat.
    QApplication::setCursorFlashTime(0);
    // A fresh, empty folder for the run's data, removed when main returns.
    QTemporaryDir folder;
    // Made after the QApplication, since its constructor installs a filter on the application
    // instance.
    Probe probe;
    return floor ? runFloor(probe, folder.path()) : runProgram(probe, folder.path());
}
