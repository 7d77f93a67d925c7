#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with content in one step. Every byte is checked on its way to the
// disk before the old file is replaced, so a full disk or a failing device leaves the old file
// byte for byte. On failure, reason says why, in the system's words.
bool writeWholeFile(const QString &path, const QByteArray &content, QString &reason);
