// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu.h"

#include "app.h"
#include "menu_design.h"
#include "platform/menu_bar.h"
#include "platform/text_field.h"

#include <utility>

MenuBar &App::menuBar()
{
    // Built on the first call only; every later call returns the same bar, so the design is read
    // once per run.
    if (!m_menuBar) {
        m_menuBar = std::make_unique<MenuBar>();
        for (const MenuDesign &row : menuDesign()) {
            const QString name = QString::fromLatin1(row.name);
            const QString text = QString::fromUtf8(row.text);
            // A row with no holding menu is a menu. Its entries follow it in the design, so each
            // menu exists before addEntry names it.
            if (!row.menu)
                m_menuBar->addMenu(name, text, row.autoEnable);
            else
                m_menuBar->addEntry(QString::fromLatin1(row.menu), row.kind, name, text,
                                    QString::fromLatin1(row.commandKey), row.autoEnable);
        }
        // The five standard items are the text fields' to enable and answer.
        const std::pair<const char *, EditCommand> editItems[] = {
            {"EditUndo", EditCommand::Undo},
            {"EditCut", EditCommand::Cut},
            {"EditCopy", EditCommand::Copy},
            {"EditPaste", EditCommand::Paste},
            {"EditClear", EditCommand::Clear}};
        // Runs after every row is added, so each named item already exists when it is given its
        // edit command.
        for (const auto &[name, command] : editItems)
            m_menuBar->setEditCommand(QString::fromLatin1(name), command);
    }
    return *m_menuBar;
}

MenuBar &Menu()
{
    // Reached through the application object, which owns the bar.
    return app().menuBar();
}
