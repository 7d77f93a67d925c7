// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded (LD_PRELOAD) into the program's own executable or into the floor's, each started
// through its real main(): it counts the start-up from exec to the main window's first
// complete paint, then drives the window through the benchmark's actions, each one callgrind
// dump named after it, and ends the process. VANTOR_BENCH_RUN names the run: program|floor.
#include "probe.h"

#include <QAnimationDriver>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The keys of the run after the first: each is measured, the median reported.
constexpr int kSteadyKeys = 20;

Probe *probe = nullptr;

// The clock of the toolkit's animations, moved by the hook alone. On the wall clock the update
// window's busy bar, a frame every 1000/60 ms, drew under callgrind as many frames as the slowed
// update lasted, a count that would not repeat. This clock stands still but where the hook steps
// it, a frame at a time: 17 ms, 1000/60 rounded up to the clock's whole milliseconds, so that
// every step reaches the next frame. Its time starts again with the animations.
class SteppedAnimations : public QAnimationDriver
{
public:
    void step()
    {
        m_elapsed += 17;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

SteppedAnimations *animationClock = nullptr;

QWidget *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->findChild<QTabWidget *>())
            return top;
    }
    return nullptr;
}

template <class T> T *named(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "vantor-bench: no %s in the window\n", name);
        std::_Exit(3);
    }
    return found;
}

void clickTab(QTabWidget *tabs, int page)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void focus(QWidget *window, QWidget *field)
{
    QApplication::setActiveWindow(window);
    field->setFocus(Qt::TabFocusReason);
    probe->settle();
}

void printResident(const char *when)
{
    std::printf("rss %s %ld\n", when, residentKiB());
    std::fflush(stdout);
}

// The run of keys in a field: the first, then digits and erasures in turn.
void typeRun(QWidget *field)
{
    probe->measure(QStringLiteral("key.first"), [&] { QTest::keyClick(field, Qt::Key_3); });
    for (int i = 0; i < kSteadyKeys; ++i) {
        const Qt::Key key = i % 2 == 0 ? Qt::Key_Backspace : Qt::Key(Qt::Key_0 + (i / 2) % 10);
        probe->measure(QStringLiteral("key.%1").arg(i + 1), [&] { QTest::keyClick(field, key); });
    }
}

// Actions the floor has too: keys, Save, the schedule page's two visits after an edit, the
// statistics page's first visit.
void commonActions(QWidget *window, QTabWidget *tabs, QWidget *field)
{
    focus(window, field);
    typeRun(field);
    probe->measure(QStringLiteral("save"),
                   [&] { QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier); });

    QTest::keyClick(field, Qt::Key_1);
    probe->measure(QStringLiteral("schedule.first"), [&] { clickTab(tabs, 3); });
    clickTab(tabs, 0);
    focus(window, field);
    QTest::keyClick(field, Qt::Key_2);
    probe->measure(QStringLiteral("schedule"), [&] { clickTab(tabs, 3); });

    probe->measure(QStringLiteral("statistics"), [&] { clickTab(tabs, 2); });
}

void reportChanges(const char *action, const TextSnapshot &before, const TextSnapshot &after)
{
    int changed = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        changed += before.value(it.key()) != it.value();
    std::fprintf(stderr, "%s: %d texts changed, %d widgets painted\n", action, changed,
                 int(probe->painted().size()));
}

// Measures the program's action, then the same text changes made directly with the same
// region of the window repainted: what the toolkit needs for what the user sees change.
// `alongside` runs inside the replay too, for the part of the action the toolkit does itself;
// `restore` puts back what the replay does not set again.
void actionAndReplay(const char *name, QWidget *window, const std::function<void()> &action,
                     const std::function<void()> &alongside = {},
                     const std::function<void()> &restore = {})
{
    const TextSnapshot before = snapshotTexts(window);
    probe->measure(QLatin1String(name), action);
    const TextSnapshot after = snapshotTexts(window);
    const QRegion painted = probe->paintedInWindow(window);
    reportChanges(name, before, after);
    applyTexts(window, after, before);
    if (restore)
        restore();
    probe->measure(QLatin1String(name) + QLatin1String(".direct"), [&] {
        if (alongside)
            alongside();
        applyTexts(window, before, after);
        window->update(painted);
    });
}

void runProgram(QWidget *window)
{
    auto *tabs = named<QTabWidget>(window, "TabPanel1");
    // The busy arrows of a statistics count turn every 100 ms: at a user's speed a count ends
    // before the first turn, under callgrind after a few, as many as wall time allows.
    probe->withholdTimers(named<QWidget>(window, "FrecceRotanti"));
    commonActions(window, tabs, named<QLineEdit>(window, "Risultato(0)"));

    // The statistics kind, changed by a key in its pop-up: in the replay the same key
    // reaches the pop-up with its handler kept out.
    auto *kind = named<QComboBox>(window, "MenuTipoStat");
    focus(window, kind);
    const int row = kind->currentIndex();
    actionAndReplay(
        "kind", window, [&] { QTest::keyClick(kind, Qt::Key_Down); },
        [&] {
            const QSignalBlocker quiet(kind);
            QTest::keyClick(kind, Qt::Key_Down);
        },
        [&] {
            const QSignalBlocker quiet(kind);
            kind->setCurrentIndex(row);
        });

    clickTab(tabs, 0);
    probe->settle();
    // The first switch to a group decodes its pictures and draws its names' glyphs for the
    // first time, which the replay after it finds ready: shown apart, and the switch measured
    // again once back on the first group, as every later switch is.
    QWidget *groupA = named<QWidget>(window, "TastoGruppo(0)");
    QWidget *groupB = named<QWidget>(window, "TastoGruppo(1)");
    const auto click = [](QWidget *button) {
        return [button] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); };
    };
    actionAndReplay("group.first", window, click(groupB));
    click(groupA)();
    probe->settle();
    actionAndReplay("group", window, click(groupB));
}

void runFloor(QWidget *window)
{
    commonActions(window, named<QTabWidget>(window, "tabs"), named<QWidget>(window, "score"));
}

// The run of keys alone: at another scale of the screen (QT_SCALE_FACTOR).
void runKeys(QWidget *window, bool floor)
{
    QWidget *field =
        floor ? named<QWidget>(window, "score") : named<QLineEdit>(window, "Risultato(0)");
    focus(window, field);
    typeRun(field);
}

// A visible window other than the main one that holds a control of that name.
QWidget *windowWith(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top != mainWindow() &&
            top->findChild<QWidget *>(QLatin1String(name)))
            return top;
    }
    std::fprintf(stderr, "vantor-bench: no window with %s\n", name);
    std::_Exit(3);
}

// Counts a widget's paints.
class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Delivers the posted events, and those they post in turn, until none is left: paints and
// queued calls, but no timer and no socket, so the program goes no further meanwhile.
void deliverPosted()
{
    for (quint64 before = ~quint64(0); before != probe->events();) {
        before = probe->events();
        QCoreApplication::sendPostedEvents();
    }
}

// The busy bar's frames, one step of the animations' clock each, painted as the event loop
// paints them. Its first busy paint starts its animation; a step that draws no frame, or more
// than one, ends the benchmark, as the figure would not hold what a user's screen shows.
void paintFrames(const PaintCount &count, int frames)
{
    if (!animationClock)
        return;
    deliverPosted();
    for (int frame = 1; frame <= frames; ++frame) {
        const int before = count.paints;
        animationClock->step();
        deliverPosted();
        if (count.paints != before + 1) {
            std::fprintf(stderr,
                         "vantor-bench: step %d of the clock painted the busy bar %d times\n",
                         frame, count.paints - before);
            std::_Exit(5);
        }
    }
}

// An update of the results as a user makes it: Ctrl+U opens the update window, a click on its
// OK button turns its bar busy and, after the window's pause of 200 ms, sends the request; the
// window closes once the results are in place. The bar's frames that a user's screen shows
// are painted right after the click, before the loop can send the request. Returns the bar's
// paints from the click to the window's close, which scripts/bench.sh sets beside those of
// runs at a user's speed.
int updateOnline(QWidget *window, int frames)
{
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
    probe->settle();
    QPointer<QWidget> update = windowWith("BottoneOK");
    QPointer<QProgressBar> bar = named<QProgressBar>(update, "BarraStato");
    PaintCount count;
    bar->installEventFilter(&count);
    QTest::mouseClick(named<QWidget>(update, "BottoneOK"), Qt::LeftButton);
    paintFrames(count, frames);
    // Sleeps between the request's events, as the program does; an update that fails leaves
    // the window open, and the benchmark ends.
    QTimer::singleShot(60000, [update] {
        std::fprintf(stderr, "vantor-bench: the update did not end\n");
        if (update) {
            for (const QLabel *label : update->findChildren<QLabel *>())
                std::fprintf(stderr, "  %s\n", qPrintable(label->text()));
        }
        std::_Exit(4);
    });
    while (update && update->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (bar)
        bar->removeEventFilter(&count);
    return count.paints;
}

// The busy bar's frames in an update at a user's speed, as a run with VANTOR_BENCH_WALL_CLOCK=1
// paints them (its printed paints but the first and the last): it turns at 60 frames a second,
// so the window's 200 ms pause draws 12, and the first update's longer request one more.
// scripts/bench.sh fails when either update's paints in the two runs differ by more than one.
constexpr int kFirstUpdateFrames = 13;
constexpr int kUpdateFrames = 12;

// The update over https, twice: the first loads what a run loads once, the second is counted
// as every later one. Each prints its busy bar's paints after its figure is taken.
void runUpdates(QWidget *window)
{
    for (const auto &[name, frames] :
         {std::pair{"https.first", kFirstUpdateFrames}, std::pair{"https", kUpdateFrames}}) {
        int paints = 0;
        probe->measure(QLatin1String(name), [&] { paints = updateOnline(window, frames); });
        std::printf("bar %s %d\n", name, paints);
        std::fflush(stdout);
    }
}

void runActions()
{
    QWidget *window = mainWindow();
    const bool floor = qEnvironmentVariable("VANTOR_BENCH_RUN") == QLatin1String("floor");
    if (qEnvironmentVariableIsSet("VANTOR_BENCH_KEYS_ONLY"))
        runKeys(window, floor);
    else if (qEnvironmentVariableIsSet("VANTOR_BENCH_HTTPS_ONLY"))
        runUpdates(window);
    else if (floor)
        runFloor(window);
    else
        runProgram(window);
    std::fflush(stdout);
    // The program would ask whether to save: the benchmark ends here, its figures dumped.
    std::_Exit(0);
}

// Keeps the splash's wait from ending before the splash is quiet, as it never does at a user's
// speed. Under callgrind the splash's own set-up (its window, pictures and fonts, its first
// paint) takes about as long as its 2.5 s wait on the wall clock. A wait that ended first
// fired in a turn of the loop that still held the splash's window events, which then went out
// with the main window's exposure ahead of the layout requests its showing had posted: the tab
// panel was painted twice, some 10 M more, in the runs that the load on the machine picked.
// So a wait (a single-shot timer of a second or more) that fires before the loop has had two
// turns in a row with nothing but this watch's own call is held back: its timer runs on and
// fires again a period later, alone, as at a user's speed.
class SplashQuiet : public QObject
{
public:
    SplashQuiet()
    {
        QCoreApplication::instance()->installEventFilter(this);
        next();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == this)
            return false;
        if (event->type() == QEvent::Timer) {
            const auto *timer = qobject_cast<QTimer *>(watched);
            if (timer && timer->isSingleShot() && timer->interval() >= 1000)
                return true;
        }
        ++m_events;
        return false;
    }
    // A turn of the loop: quiet when no other event came since the last.
    void customEvent(QEvent *) override
    {
        m_quietTurns = m_events == m_eventsBefore ? m_quietTurns + 1 : 0;
        if (m_quietTurns == 2 || mainWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            return;
        }
        next();
    }

private:
    void next()
    {
        m_eventsBefore = m_events;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    quint64 m_events = 0;
    quint64 m_eventsBefore = 0;
    int m_quietTurns = 0;
};

// Waits for the first paint of the main window (the one with the tab pages), then for the
// loop to go quiet: the start-up is complete.
class StartWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && mainWindow() &&
            static_cast<QWidget *>(watched)->window() == mainWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                if (!qEnvironmentVariableIsSet("VANTOR_BENCH_KEYS_ONLY") &&
                    !qEnvironmentVariableIsSet("VANTOR_BENCH_HTTPS_ONLY")) {
                    probe->measureSinceStart(QStringLiteral("startup"));
                    printResident("startup");
                }
                runActions();
            });
        }
        return false;
    }
};

void install()
{
    probe = new Probe;
    // VANTOR_BENCH_WALL_CLOCK leaves the toolkit's own clock, as a user's program has it: the
    // busy bar's frames a user sees, which updateOnline() counts.
    if (!qEnvironmentVariableIsSet("VANTOR_BENCH_WALL_CLOCK")) {
        animationClock = new SteppedAnimations;
        animationClock->install();
    }
    QCoreApplication::instance()->installEventFilter(new StartWatch);
    new SplashQuiet;
    // A blinking caret repaints on a timer, which under callgrind fires inside the slowed
    // actions at random: the counts would not repeat.
    QApplication::setCursorFlashTime(0);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
