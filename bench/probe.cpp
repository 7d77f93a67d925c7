// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <cstdio>
#include <valgrind/callgrind.h>
#include <valgrind/valgrind.h>

// Reads the prefix and trace switch once; the filter on the application instance sees every
// object's events, and m_sinceStart counts from the probe's construction.
Probe::Probe()
    : m_prefix(qEnvironmentVariable("VANTOR_BENCH_PREFIX")),
      m_trace(qEnvironmentVariableIsSet("VANTOR_BENCH_TRACE"))
{
    QCoreApplication::instance()->installEventFilter(this);
    m_sinceStart.start();
}

// Timer events of the withheld object are swallowed before counting; every other event raises
// m_events, which settle() reads to tell a quiet turn, and paint regions add up per widget until
// measure() clears them.
bool Probe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_withheld && event->type() == QEvent::Timer)
        return true;
    ++m_events;
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const QRegion &region = static_cast<QPaintEvent *>(event)->region();
        m_painted[static_cast<QWidget *>(watched)] += region;
        if (m_trace) {
            // Trace entries are keyed by class name and object name, so widgets of one class with
            // the same name share one count and region.
            auto &[paints, covered] = m_traced[QLatin1String(watched->metaObject()->className()) +
                                               QLatin1Char(' ') + watched->objectName()];
            ++paints;
            covered += region;
        }
    }
    return false;
}

void Probe::settle()
{
    // A running busy indicator would never let the loop go quiet: the cap ends the wait.
    for (int turn = 0, quiet = 0; quiet < 2 && turn < 500; ++turn) {
        // A turn is quiet when no event passed the filter during it; two quiet turns in a row end
        // the wait, and 500 turns end it regardless.
        const quint64 before = m_events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = m_events == before ? quiet + 1 : 0;
    }
}

// Callgrind's own requests (CALLGRIND_ZERO_STATS, CALLGRIND_DUMP_STATS_AT) reach the calling
// thread's counters only; its monitor commands reach every thread's, each dumped apart.
void Probe::zero()
{
    VALGRIND_MONITOR_COMMAND("zero");
}

void Probe::dump(const QString &name, qint64 nanoseconds)
{
    VALGRIND_MONITOR_COMMAND(("dump " + m_prefix + name).toLatin1().constData());
    // Nanoseconds are printed as milliseconds to two places: 1500000 gives 1.50.
    std::printf("wall %s%s %.2f\n", qPrintable(m_prefix), qPrintable(name),
                double(nanoseconds) / 1e6);
    std::fflush(stdout);
}

void Probe::checkPaints(const QString &name)
{
    // What the action's paints left on screen must be what a whole fresh paint shows.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QScreen *screen = window->screen();
        // Grabs what is on screen, repaints the whole window and grabs again; differs grows to the
        // bounding box of every pixel that changed, compared only over the overlap of the two
        // sizes, and stays 0,0 0x0 when none did.
        const QImage shown = screen->grabWindow(window->winId()).toImage();
        window->repaint();
        settle();
        const QImage fresh = screen->grabWindow(window->winId()).toImage();
        QRect differs;
        for (int y = 0; y < std::min(shown.height(), fresh.height()); ++y)
            for (int x = 0; x < std::min(shown.width(), fresh.width()); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
        std::fprintf(stderr, "check %s %s: %s (%d,%d %dx%d)\n", qPrintable(name),
                     qPrintable(window->objectName()), shown == fresh ? "same" : "DIFFERENT",
                     differs.x(), differs.y(), differs.width(), differs.height());
    }
}

void Probe::measure(const QString &name, const std::function<void()> &action)
{
    // Settles first so leftovers of the previous step stay out of the dump, clears the paint
    // records, then zeroes the counters just before the clock; the second settle brings the
    // action's follow-on events inside the figure.
    settle();
    m_painted.clear();
    m_traced.clear();
    QElapsedTimer clock;
    zero();
    clock.start();
    action();
    settle();
    dump(name, clock.nsecsElapsed());
    // The check runs after the dump, so its grabs and repaints are not counted.
    if (qEnvironmentVariableIsSet("VANTOR_BENCH_CHECK"))
        checkPaints(name);
    if (m_trace) {
        // What the action painted, for a reader looking for waste.
        for (auto it = m_traced.cbegin(); it != m_traced.cend(); ++it) {
            std::fprintf(stderr, "%s painted %s %d times (%d rects)\n", qPrintable(name),
                         qPrintable(it.key()), it.value().first,
                         int(it.value().second.rectCount()));
        }
    }
}

void Probe::measureSinceStart(const QString &name)
{
    settle();
    // Wall time from the application object's making, not from exec: information only.
    dump(name, m_sinceStart.nsecsElapsed());
}

// Each widget's region is in its own coordinates and is moved by the widget's offset in the
// window: a widget at 10,20 that painted 0,0 5x5 adds 10,20 5x5; widgets of other top-level
// windows are left out.
QRegion Probe::paintedInWindow(QWidget *window) const
{
    QRegion region;
    for (auto it = m_painted.cbegin(); it != m_painted.cend(); ++it) {
        if (it.key()->window() == window)
            region += it.value().translated(it.key()->mapTo(window, QPoint()));
    }
    return region;
}

TextSnapshot snapshotTexts(QWidget *root)
{
    // Only QLabel and QLineEdit texts are kept, keyed by widget.
    TextSnapshot texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        texts.insert(label, label->text());
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        texts.insert(edit, edit->text());
    return texts;
}

void applyTexts(QWidget *root, const TextSnapshot &from, const TextSnapshot &to)
{
    // In the order the widgets were made (a hash's order follows their addresses).
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Only widgets in to whose text differs from that in from are set, each with its signals
        // blocked so the change does not reach the program's handlers.
        if (!to.contains(widget))
            continue;
        const QString &text = to.value(widget);
        if (from.value(widget) == text)
            continue;
        const QSignalBlocker quiet(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(text);
    }
}

long residentKiB()
{
    // Sums the Rss of every mapping except those of the hook library and Qt's test library, so the
    // figure leaves out what the benchmark loads; gives -1 when smaps cannot be opened.
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    long total = 0;
    bool ours = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.startsWith("Rss:")) {
            // ours holds for the Rss line that follows a mapping's header, until the next header;
            // a header's first field is the address range, with a dash and no colon, which tells
            // it apart from field lines such as "Rss:".
            if (!ours)
                total += line.mid(4).trimmed().split(' ').value(0).toLong();
        } else if (const QByteArray first = line.left(line.indexOf(' '));
                   first.contains('-') && !first.contains(':')) {
            // A mapping's header: address range, permissions, offset, device, inode, path.
            ours = line.contains("vantor-bench-hook") || line.contains("libQt6Test");
        }
    }
    return total;
}
