// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/thread.h"
#include "platform/timer.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

namespace {

// A job that adds its name to a shared log when it runs, so the log's order is the run order. The
// lane, "stats" unless given, decides which starts supersede each other.
class Job : public Thread
{
public:
    // The log is held by reference, so it must outlive the job.
    Job(QStringList &log, QString name, QString lane = QStringLiteral("stats"))
        : Thread(std::move(lane)), m_log(log), m_name(std::move(name))
    {
    }

protected:
    void Event_Run() override { m_log << m_name; }

private:
    QStringList &m_log;
    QString m_name;
};

} // namespace

class TestThread : public QObject
{
    Q_OBJECT

private slots:
    // Run does not run the job at once: the line after it reaches the log first, and the job stays
    // pending until the event loop turns.
    void runsAtTheNextTurnOfTheLoop()
    {
        QStringList log;
        Job job(log, QStringLiteral("a"));
        job.Run();
        log << QStringLiteral("handler goes on");
        QVERIFY(job.isPending());
        QTRY_COMPARE(log, QStringList({"handler goes on", "a"}));
        QVERIFY(!job.isPending());
    }

    void newerStartSupersedesOneNotYetRun_data()
    {
        QTest::addColumn<QString>("secondLane");
        QTest::addColumn<QStringList>("ran");
        // On a shared lane, the first job is dropped unrun; on separate lanes, both run in start
        // order.
        QTest::newRow("same lane") << "stats" << QStringList({"second"});
        QTest::newRow("other lane") << "other" << QStringList({"first", "second"});
    }
    void newerStartSupersedesOneNotYetRun()
    {
        QFETCH(QString, secondLane);
        QFETCH(QStringList, ran);
        QStringList log;
        Job first(log, QStringLiteral("first"));
        Job second(log, QStringLiteral("second"), secondLane);
        first.Run();
        second.Run();
        // The fixed wait lets the loop turn, so a superseded job that still ran would show up in
        // the log.
        QTest::qWait(20);
        QCOMPARE(log, ran);
        QVERIFY(!first.isPending() && !second.isPending());
    }

    // Waiting until the first job has logged makes the second start come after the run, so nothing
    // is left to supersede.
    void aJobThatHasRunIsNotSupersededLater()
    {
        QStringList log;
        Job first(log, QStringLiteral("first"));
        first.Run();
        QTRY_COMPARE(log.size(), 1);
        Job second(log, QStringLiteral("second"));
        second.Run();
        QTRY_COMPARE(log, QStringList({"first", "second"}));
    }

    // QPointer turns null once its object is deleted. This shows that both the job that ran and
    // the superseded job, which never ran, delete themselves.
    void deletesItselfWhenDone()
    {
        QStringList log;
        QPointer<Job> ran = new Job(log, QStringLiteral("ran"), QStringLiteral("x"));
        ran->setDeleteWhenDone(true);
        ran->Run();
        QPointer<Job> superseded = new Job(log, QStringLiteral("old"), QStringLiteral("y"));
        superseded->setDeleteWhenDone(true);
        superseded->Run();
        auto *newer = new Job(log, QStringLiteral("new"), QStringLiteral("y"));
        newer->setDeleteWhenDone(true);
        newer->Run();
        QTRY_VERIFY(ran.isNull() && superseded.isNull());
        QCOMPARE(log, QStringList({"ran", "new"}));
    }

    void timerFiresOnceAfterItsPeriod()
    {
        Timer timer;
        int fired = 0;
        timer.setPeriod(50);
        timer.setAction([&] { ++fired; });
        QElapsedTimer clock;
        clock.start();
        timer.arm();
        QTRY_COMPARE(fired, 1);
        // There is one millisecond of slack below the 50 ms period.
        QVERIFY(clock.elapsed() >= 49);
        QVERIFY(!timer.isArmed());
        // Twenty periods: a timer that fired again would have done so, however loaded the
        // machine.
        QTest::qWait(1000);
        QCOMPARE(fired, 1);
    }

    // Disarming straight after arming must stop the timer for all of the 1000 ms wait, which is
    // fifty 20 ms periods.
    void disarmedTimerNeverFires()
    {
        Timer timer;
        int fired = 0;
        timer.setPeriod(20);
        timer.setAction([&] { ++fired; });
        timer.arm();
        timer.disarm();
        QTest::qWait(1000);
        QCOMPARE(fired, 0);
    }
};

VANTOR_TEST(TestThread)
#include "test_thread.moc"
