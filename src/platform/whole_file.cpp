#include "whole_file.h"

#include <QSaveFile>

bool writeWholeFile(const QString &path, const QByteArray &content, QString &reason)
{
    QSaveFile file(path);
    // Unbuffered, so a short write is seen here and not lost inside a flush that commit()
    // does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(content) != content.size() || !file.flush()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.error() == QFileDevice::UnspecifiedError
                     ? QStringLiteral("the file could not be replaced")
                     : file.errorString();
        return false;
    }
    return true;
}
