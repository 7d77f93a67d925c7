// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the results file's reading: Qt alone reading the same bytes with a QFile and
// splitting them into lines, counted as the program's reading is (bench/reading_main.cpp).
// Usage: vantor-reading-floor NAME FILE
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <valgrind/valgrind.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);

    VALGRIND_MONITOR_COMMAND("zero");
    QElapsedTimer clock;
    clock.start();
    bool opened = false;
    qsizetype lines = 0;
    {
        QFile file(path);
        opened = file.open(QIODevice::ReadOnly);
        // Freed inside the count, as the program's reading frees its lines.
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).size();
    }
    const qint64 nanoseconds = clock.nsecsElapsed();
    VALGRIND_MONITOR_COMMAND(("dump " + name).toLatin1().constData());
    if (!opened) {
        std::fprintf(stderr, "vantor-reading-floor: %s could not be read\n", argv[2]);
        return 1;
    }
    std::printf("wall %s %.2f\nlines %s %lld\n", qPrintable(name), double(nanoseconds) / 1e6,
                qPrintable(name), qlonglong(lines));
    return 0;
}
