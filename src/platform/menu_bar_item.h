// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;

// One entry of the menu bar, or one of its menus. The text "-" makes an entry a separator.
// The command key is written as designed, "Cmd+S" or "Cmd+Shift+C"; on this desktop Cmd is the
// Ctrl key. The item's Qt action presents it in every menu-bar widget of the program.
class MenuBarItem
{
public:
    enum class Kind {
        Menu,            // a menu of the bar, holding entries
        Plain,           // an ordinary entry (or a separator)
        Quit,            // the quit entry: when no handler takes it, the platform quits
        ApplicationMenu, // the entry of the About command
    };

    MenuBarItem(Kind kind, QString name, const QString &text, QString commandKey, bool autoEnable);
    ~MenuBarItem();
    MenuBarItem(const MenuBarItem &) = delete;
    MenuBarItem &operator=(const MenuBarItem &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    bool isSeparator() const;

    QString text() const;
    void setText(const QString &text);

    const QString &commandKey() const { return m_commandKey; }
    const QKeySequence &keySequence() const { return m_keySequence; }

    bool autoEnable() const { return m_autoEnable; }
    bool enabled() const;
    void setEnabled(bool on);
    // While staged, enabling is recorded only; the commit hands the action the final state,
    // so a menu update that ends where it began changes nothing the menus would redraw.
    void stageEnabled(bool on);
    void commitEnabled();

    QAction *action() const { return m_action; }
    // A menu's Qt menu and entries; none for an entry.
    QMenu *menu() const { return m_menu.get(); }
    const std::vector<std::unique_ptr<MenuBarItem>> &entries() const { return m_entries; }
    MenuBarItem &append(std::unique_ptr<MenuBarItem> entry);

private:
    Kind m_kind;
    QString m_name;
    QString m_commandKey;
    QKeySequence m_keySequence;
    bool m_autoEnable;
    bool m_staged = false;
    bool m_stagedEnabled = false;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_action = nullptr;
    std::unique_ptr<QAction> m_ownAction;
    std::vector<std::unique_ptr<MenuBarItem>> m_entries;
};
