// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor as a program of its own: what Qt Widgets alone spend on a window of the
// program's size and kind (bench/floor_window.h).
#include "floor_window.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008 floor"));
    QApplication::setOrganizationName(QStringLiteral("Vantor"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    FloorWindow window(QDir(folder).filePath(QStringLiteral("floor.txt")));
    window.show();
    return QApplication::exec();
}
