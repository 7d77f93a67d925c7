#include "save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

class DesktopSaveDialog : public SaveDialog
{
public:
    QString chooseFile(QWidget *parent, const QString &title, const QString &defaultName) override
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(defaultName));
    }
};

SaveDialog *installed = nullptr;

} // namespace

SaveDialog &SaveDialog::current()
{
    static DesktopSaveDialog desktop;
    return installed ? *installed : desktop;
}

void SaveDialog::install(SaveDialog *replacement)
{
    installed = replacement;
}
