#include "probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <cstdio>
#include <valgrind/callgrind.h>

Probe::Probe()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Probe::eventFilter(QObject *watched, QEvent *event)
{
    ++m_events;
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        m_painted[static_cast<QWidget *>(watched)] += static_cast<QPaintEvent *>(event)->region();
    return false;
}

void Probe::settle()
{
    // A running busy indicator would never let the loop go quiet: the cap ends the wait.
    for (int turn = 0, quiet = 0; quiet < 2 && turn < 500; ++turn) {
        const quint64 before = m_events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = m_events == before ? quiet + 1 : 0;
    }
}

void Probe::measure(const char *name, const std::function<void()> &action)
{
    settle();
    m_painted.clear();
    QElapsedTimer clock;
    CALLGRIND_ZERO_STATS;
    clock.start();
    action();
    settle();
    const qint64 nanoseconds = clock.nsecsElapsed();
    CALLGRIND_DUMP_STATS_AT(name);
    std::printf("wall %s %.2f\n", name, double(nanoseconds) / 1e6);
    std::fflush(stdout);
}

TextSnapshot snapshotTexts(QWidget *root)
{
    TextSnapshot texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        texts.insert(label, label->text());
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        texts.insert(edit, edit->text());
    return texts;
}

namespace {

// The widgets in the order they were made (a hash's order follows their addresses).
template <class Value> QList<QWidget *> inOrderMade(QWidget *root, const QHash<QWidget *, Value> &set)
{
    QList<QWidget *> widgets;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (set.contains(widget))
            widgets << widget;
    }
    return widgets;
}

} // namespace

void applyTexts(QWidget *root, const TextSnapshot &from, const TextSnapshot &to,
                const QHash<QWidget *, QRegion> &repaint)
{
    for (QWidget *widget : inOrderMade(root, to)) {
        const QString &text = to.value(widget);
        if (from.value(widget) == text)
            continue;
        const QSignalBlocker quiet(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(text);
    }
    // Labels and fields repaint on their own when their text changes, and what lies beneath
    // them with them; the pictures that changed are repainted where they were.
    for (QWidget *widget : inOrderMade(root, repaint)) {
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            !widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        widget->update(repaint.value(widget).boundingRect());
    }
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
