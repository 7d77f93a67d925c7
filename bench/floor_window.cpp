// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Each page holds 48 + 24 + 12 + 12 = 96 controls, 384 over the 4 pages; kLines is the number of
// lines save() writes.
constexpr int kPages = 4;
constexpr int kSpinBoxesPerPage = 48;
constexpr int kComboBoxesPerPage = 24;
constexpr int kLabelsPerPage = 12;
constexpr int kButtonsPerPage = 12;
constexpr int kLines = 165;

// The fonts (pixel size, bold) that the program's pages show, page by page: the floor's
// labels and buttons take them in turn, so both load the same font engines for a page.
const QList<QList<std::pair<int, bool>>> kPageFonts = {
    {{12, false}, {12, true}, {10, false}, {10, true}, {11, true}, {9, false}, {8, false}},
    {{12, false}, {12, true}, {11, true}, {10, true}, {9, false}, {9, true}},
    {{12, false}, {12, true}, {11, true}, {10, false}, {9, false}},
    {{12, false}, {12, true}, {11, false}, {11, true}, {13, true}},
};

// Fonts are taken in turn by index modulo the page's list, and at() requires page to be 0 to 3: on
// page 0, with 7 fonts, label 8 takes index 1, 12 pixels bold, and button 0, passed 0 + 12, takes
// index 5, 9 pixels plain.
void giveFont(QWidget *widget, int page, int i)
{
    const QList<std::pair<int, bool>> &fonts = kPageFonts.at(page);
    const auto [pixels, bold] = fonts.at(i % fonts.size());
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

// Page and index are shown counting from 1: numbered("Score", 0, 4) gives "Score 1.5".
QString numbered(const char *what, int page, int i)
{
    return QStringLiteral("%1 %2.%3").arg(QLatin1String(what)).arg(page + 1).arg(i + 1);
}

void fillPage(QWidget *page, int number)
{
    // Laid out by hand at fixed places, as the program's pages are.
    for (int i = 0; i < kSpinBoxesPerPage; ++i) {
        auto *spin = new QSpinBox(page);
        // Twelve to a row, 46 pixels apart, in four rows at y 8, 34, 60 and 86: i = 13 lands at x
        // 54, y 34; combo boxes, labels and buttons below follow the same pattern six to a row.
        spin->setGeometry(8 + (i % 12) * 46, 8 + (i / 12) * 26, 42, 22);
        spin->setRange(0, 99);
        spin->setAccessibleName(numbered("Score", number, i));
        // Only the first spin box of page 0 gets an object name, so a lookup of "score" finds that
        // single field.
        if (number == 0 && i == 0)
            spin->setObjectName(QStringLiteral("score"));
    }
    for (int i = 0; i < kComboBoxesPerPage; ++i) {
        auto *combo = new QComboBox(page);
        combo->setGeometry(8 + (i % 6) * 92, 120 + (i / 6) * 26, 88, 22);
        combo->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                         QStringLiteral("Fourth")});
        combo->setAccessibleName(numbered("Choice", number, i));
    }
    for (int i = 0; i < kLabelsPerPage; ++i) {
        auto *label = new QLabel(numbered("Label", number, i), page);
        label->setGeometry(8 + (i % 6) * 92, 232 + (i / 6) * 22, 88, 18);
        label->setAccessibleName(numbered("Label", number, i));
        giveFont(label, number, i);
    }
    for (int i = 0; i < kButtonsPerPage; ++i) {
        auto *button = new QPushButton(numbered("Button", number, i), page);
        button->setGeometry(8 + (i % 6) * 92, 280 + (i / 6) * 28, 88, 24);
        button->setAccessibleName(numbered("Button", number, i));
        giveFont(button, number, i + kLabelsPerPage);
    }
}

} // namespace

FloorWindow::FloorWindow(QString savePath) : m_savePath(std::move(savePath))
{
    setWindowTitle(QStringLiteral("Floor"));
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    QAction *saveAction = file->addAction(QStringLiteral("Save"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // With an application-wide context, Ctrl+S reaches save() whichever widget of the application
    // has focus.
    saveAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(saveAction, &QAction::triggered, this, [this] { save(); });

    // Made without a parent; setCentralWidget below hands it to the window.
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    // The program's tabs are bold, 12 pixels.
    QFont tabFont = m_tabs->tabBar()->font();
    tabFont.setPixelSize(12);
    tabFont.setBold(true);
    m_tabs->tabBar()->setFont(tabFont);
    for (int page = 0; page < kPages; ++page) {
        auto *widget = new QWidget;
        fillPage(widget, page);
        m_tabs->addTab(widget, QStringLiteral("Page %1").arg(page + 1));
    }
    setCentralWidget(m_tabs);
    resize(593, 462);
}

void FloorWindow::save()
{
    // QSaveFile writes to a temporary file and replaces the target only on commit; if it cannot
    // open, nothing is written.
    QSaveFile file(m_savePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (int line = 1; line <= kLines; ++line)
        file.write(QStringLiteral("line %1\n").arg(line).toUtf8());
    file.commit();
}
