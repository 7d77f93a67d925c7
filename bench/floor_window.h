// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QString>

class QTabWidget;

// The toolkit's floor: a bare main window with a tab widget of 4 pages holding 384 plain
// controls (192 spin boxes, 96 combo boxes, 48 labels, 48 push buttons), each with an
// accessible name, and a Save command on Ctrl+S that writes 165 lines through a QSaveFile.
// Its labels and buttons show the fonts the program's pages show.
class FloorWindow : public QMainWindow
{
public:
    explicit FloorWindow(QString savePath);

private:
    void save();

    QString m_savePath;
    QTabWidget *m_tabs = nullptr;
};
