// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

class DesktopSaveDialog : public SaveDialog
{
public:
    QString chooseFile(QWidget *parent, const QString &title, const QString &defaultName) override
    {
        // Not every home has a Documents folder; the dialog would then open wherever the
        // program was started.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir())
            folder = QDir::homePath();
        return QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(defaultName));
    }
};

} // namespace

template <> SaveDialog &Seam<SaveDialog>::standard()
{
    static DesktopSaveDialog desktop;
    return desktop;
}
