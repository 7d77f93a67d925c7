// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results_2008.h"

#include <QFile>
#include <QStringList>

QByteArray results2008File()
{
    QFile file(QStringLiteral(VANTOR_TEST_SUPPORT_DIR "/data/db_vantor2008_en.txt"));
    // An empty array is returned when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList results2008Lines()
{
    QStringList lines = QString::fromUtf8(results2008File()).split(QStringLiteral("\r\n"));
    // The file's last CR LF leaves an empty last piece after the split; dropping it makes the list
    // count the file's lines.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
