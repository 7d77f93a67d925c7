#include "floor_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr int kPages = 4;
constexpr int kSpinBoxesPerPage = 48;
constexpr int kComboBoxesPerPage = 24;
constexpr int kLabelsPerPage = 12;
constexpr int kButtonsPerPage = 12;
constexpr int kLines = 165;

QString numbered(const char *what, int page, int i)
{
    return QStringLiteral("%1 %2.%3").arg(QLatin1String(what)).arg(page + 1).arg(i + 1);
}

void fillPage(QWidget *page, int number)
{
    // Laid out by hand at fixed places, as the program's pages are.
    for (int i = 0; i < kSpinBoxesPerPage; ++i) {
        auto *spin = new QSpinBox(page);
        spin->setGeometry(8 + (i % 12) * 46, 8 + (i / 12) * 26, 42, 22);
        spin->setRange(0, 99);
        spin->setAccessibleName(numbered("Score", number, i));
    }
    for (int i = 0; i < kComboBoxesPerPage; ++i) {
        auto *combo = new QComboBox(page);
        combo->setGeometry(8 + (i % 6) * 92, 120 + (i / 6) * 26, 88, 22);
        combo->addItems({QStringLiteral("First"), QStringLiteral("Second"),
                         QStringLiteral("Third"), QStringLiteral("Fourth")});
        combo->setAccessibleName(numbered("Choice", number, i));
    }
    for (int i = 0; i < kLabelsPerPage; ++i) {
        auto *label = new QLabel(numbered("Label", number, i), page);
        label->setGeometry(8 + (i % 6) * 92, 232 + (i / 6) * 22, 88, 18);
        label->setAccessibleName(numbered("Label", number, i));
    }
    for (int i = 0; i < kButtonsPerPage; ++i) {
        auto *button = new QPushButton(numbered("Button", number, i), page);
        button->setGeometry(8 + (i % 6) * 92, 280 + (i / 6) * 28, 88, 24);
        button->setAccessibleName(numbered("Button", number, i));
    }
}

} // namespace

FloorWindow::FloorWindow(QString savePath) : m_savePath(std::move(savePath))
{
    setWindowTitle(QStringLiteral("Floor"));
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    QAction *saveAction = file->addAction(QStringLiteral("Save"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(saveAction, &QAction::triggered, this, [this] { save(); });

    m_tabs = new QTabWidget;
    for (int page = 0; page < kPages; ++page) {
        auto *widget = new QWidget;
        fillPage(widget, page);
        m_tabs->addTab(widget, QStringLiteral("Page %1").arg(page + 1));
    }
    setCentralWidget(m_tabs);
    resize(593, 462);
}

QWidget *FloorWindow::firstField(int page) const
{
    return m_tabs->widget(page)->findChild<QSpinBox *>();
}

void FloorWindow::save()
{
    QSaveFile file(m_savePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (int line = 1; line <= kLines; ++line)
        file.write(QStringLiteral("line %1\n").arg(line).toUtf8());
    file.commit();
}
