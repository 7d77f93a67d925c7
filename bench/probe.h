// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>

// Watches every event of the application: it tells when the event loop has gone quiet and
// which widgets painted. Each measured action runs, then the loop is drained until quiet, so
// an action's figure holds everything it set off, its paints included.
class Probe : public QObject
{
public:
    Probe();

    // Runs the action and drains the loop; counts its instructions under callgrind (a dump
    // named after the action for each thread, every thread counted) and prints its wall time.
    // VANTOR_BENCH_PREFIX, when set, opens every name.
    void measure(const QString &name, const std::function<void()> &action);
    // Drains the loop until quiet, then dumps what was counted since the process began: the
    // start-up, from exec on.
    void measureSinceStart(const QString &name);
    // Drains the loop until a turn delivers no event.
    void settle();

    // Keeps the timer events of a widget from it: for an animation that turns only because
    // callgrind slows the action down, at a pace of wall time that would not repeat.
    void withholdTimers(QObject *object) { m_withheld = object; }

    // The events delivered so far.
    quint64 events() const { return m_events; }
    // What each widget painted since the last measure() began.
    const QHash<QWidget *, QRegion> &painted() const { return m_painted; }
    // The same, as one region of the window: what its backing store was painted in.
    QRegion paintedInWindow(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zero();
    void dump(const QString &name, qint64 nanoseconds);
    // With VANTOR_BENCH_CHECK set: whether the screen shows what a whole repaint shows.
    void checkPaints(const QString &name);

    QString m_prefix;
    QElapsedTimer m_sinceStart;
    QObject *m_withheld = nullptr;
    quint64 m_events = 0;
    QHash<QWidget *, QRegion> m_painted;
    // With VANTOR_BENCH_TRACE set: each painted widget's class and name, its paints and what
    // they covered, kept as text since a window may close and go before it is printed.
    bool m_trace = false;
    QMap<QString, std::pair<int, QRegion>> m_traced;
};

// The texts of every label and line edit under a widget.
using TextSnapshot = QHash<QWidget *, QString>;
TextSnapshot snapshotTexts(QWidget *root);
// Sets the texts under root that differ from `from` to those of `to`, signals blocked, in the
// order the widgets were made: the same changes an action made, done directly.
void applyTexts(QWidget *root, const TextSnapshot &from, const TextSnapshot &to);

// Resident memory of this process in KiB, less the pages of the benchmark's own libraries
// (the hook and the test library it drives the keys with).
long residentKiB();
