// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading of the results file as a start does it, counted: App::LeggiDatabase on the
// program's own data folder holding the file (its bytes read from disk, decoded and split into
// lines, read into the layout, and the damage told), every thread, as the hook counts an
// action; prints its wall time. Usage: vantor-reading NAME FILE
#include "app/app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <valgrind/valgrind.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QCoreApplication::setApplicationName(QStringLiteral("Vantor 2008"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantor"));
    const QString name = QString::fromLocal8Bit(argv[1]);
    App app;
    app.Event_Open();
    // At a start the single copy's claim has made the data folder before the reading.
    if (!app.prepareDataFolder()) {
        std::fprintf(stderr, "vantor-reading: %s\n", qPrintable(app.lastFileError()));
        return 1;
    }
    // The file in its place, as the last save left it.
    QFile::remove(app.databasePath());
    if (!QFile::copy(QString::fromLocal8Bit(argv[2]), app.databasePath())) {
        std::fprintf(stderr, "vantor-reading: %s could not be put in place\n", argv[2]);
        return 1;
    }

    VALGRIND_MONITOR_COMMAND("zero");
    QElapsedTimer clock;
    clock.start();
    const bool read = app.LeggiDatabase();
    const qint64 nanoseconds = clock.nsecsElapsed();
    VALGRIND_MONITOR_COMMAND(("dump " + name).toLatin1().constData());
    if (!read) {
        std::fprintf(stderr, "vantor-reading: %s\n", qPrintable(app.lastFileError()));
        return 1;
    }
    std::printf("wall %s %.2f\n", qPrintable(name), double(nanoseconds) / 1e6);
    return 0;
}
