// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "data/results_layout.h"
#include "support/results_2008.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <limits>
#include <malloc.h>

namespace {

using namespace results;

// A read the user waits for at a start; sanitizers make it several times slower.
constexpr qint64 kLargestReadMs = 2000;

// Each size is read this many times, the two sizes in turn, and the quickest read counts: a
// loaded machine slows some reads, never speeds one up.
constexpr int kRuns = 7;

// The June 2008 file, then unit as many times as keep the file under size bytes; the unit alone
// where it is that file.
QByteArray shapedFile(const QByteArray &unit, qsizetype size)
{
    const QByteArray june = results2008File();
    const QByteArray head = unit == june ? QByteArray() : june;
    return head + unit.repeated((size - 1 - head.size()) / unit.size());
}

// The lines a file holds: each line end closes one, and a last line may lack its end.
qsizetype linesOf(const QByteArray &bytes)
{
    return bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);
}

// A start's reading of the file, App::LeggiDatabase whole, in nanoseconds.
qint64 timedReading(TempApp &t)
{
    t.app.startUpNotices.clear();
    QElapsedTimer clock;
    clock.start();
    const bool read = t.app.LeggiDatabase();
    const qint64 took = clock.nsecsElapsed();
    return read ? took : std::numeric_limits<qint64>::max();
}

} // namespace

// The reading of a large results file at a start: the file's bytes read from disk, decoded and
// split into lines, read into the layout and the damage told, costs in proportion to its size.
class TestReadingCost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The allocator keeps what a reading frees. Left to itself, glibc gives pages back above
        // thresholds that follow the largest blocks freed: the larger file's reads alone then
        // fault in fresh pages that the smaller one's find ready, and the comparison would time
        // that rule, not the reading. (The sanitizers' allocator maps large blocks afresh for
        // both.)
        mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    }

    void largeFilesCostInProportionToTheirSize_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<bool>("told");
        QTest::newRow("short lines") << QByteArray("a\n") << true;
        QTest::newRow("score lines") << QByteArray("1\n") << true;
        // Blank lines after the last are no damage.
        QTest::newRow("blank lines") << QByteArray("\n") << false;
        QTest::newRow("normal file repeated") << results2008File() << true;
        QTest::newRow("kick-offs")
            << QByteArray("Sunday 8 June 2008 - Time 20,45 - Klagenfurt\n") << true;
        QTest::newRow("one line of commas") << QByteArray(",") << true;
    }
    void largeFilesCostInProportionToTheirSize()
    {
        QFETCH(QByteArray, unit);
        QFETCH(bool, told);
        const QByteArray june = results2008File();
        QVERIFY(!june.isEmpty());
        const QByteArray halfBytes = shapedFile(unit, App::kLargestFile / 2);
        const QByteArray wholeBytes = shapedFile(unit, App::kLargestFile);
        QVERIFY(wholeBytes.size() > App::kLargestFile - june.size());
        QVERIFY(wholeBytes.size() < App::kLargestFile);
        TempApp half;
        TempApp whole;
        half.writeFile(halfBytes);
        whole.writeFile(wholeBytes);

        qint64 halfTook = std::numeric_limits<qint64>::max();
        qint64 wholeTook = std::numeric_limits<qint64>::max();
        for (int run = 0; run < kRuns; ++run) {
            halfTook = std::min(halfTook, timedReading(half));
            wholeTook = std::min(wholeTook, timedReading(whole));
        }
        QVERIFY2(whole.app.lastFileError().isEmpty(), qPrintable(whole.app.lastFileError()));
        QVERIFY2(half.app.lastFileError().isEmpty(), qPrintable(half.app.lastFileError()));
        qInfo("%s: 512 KiB %.1f ms, 1 MiB %.1f ms", QTest::currentDataTag(), halfTook / 1e6,
              wholeTook / 1e6);

        // What was read and told, that no step was left out: the June file's scores, and the
        // lines past its own told as damage.
        const QStringList juneLines = results2008Lines();
        for (const int line : {matchLine(1, 0, HomeGoals), matchLine(1, 0, AwayGoals)})
            QCOMPARE(whole.app.Riga[line], juneLines.at(line - 1));
        for (TempApp *t : {&half, &whole}) {
            if (!told) {
                QCOMPARE(t->app.startUpNotices, QStringList());
                continue;
            }
            QCOMPARE(t->app.startUpNotices.size(), 1);
            const QString count = QStringLiteral("it has %1 lines instead of 165")
                                      .arg(linesOf(t == &half ? halfBytes : wholeBytes));
            QVERIFY2(t->app.startUpNotices.first().contains(count),
                     qPrintable(t->app.startUpNotices.first()));
        }

        QVERIFY2(wholeTook < kLargestReadMs * 1000000,
                 qPrintable(QStringLiteral("%1 ms").arg(wholeTook / 1e6)));
        // Twice the bytes, twice the time, with room for a loaded machine.
        QVERIFY2(wholeTook <= 3 * halfTook,
                 qPrintable(QStringLiteral("1 MiB took %1 ms, 512 KiB %2 ms")
                                .arg(wholeTook / 1e6)
                                .arg(halfTook / 1e6)));
    }
};

VANTOR_TEST(TestReadingCost)
#include "test_reading_cost.moc"
