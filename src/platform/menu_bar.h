// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu_bar_item.h"

#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMenuBar;
class QWidget;
enum class EditCommand; // text_field.h

// The program's one menu bar: menus and entries found by name, command handlers bound to
// names, and the menu update. The update enables every entry whose auto-enable is on and
// disables the others, then runs the application's enabling handler and the front window's.
// It runs before a menu shows, before a command key acts, and after each event that can
// change the state it reads (a click, a key, a window becoming active).
class MenuBar : public QObject
{
    Q_OBJECT

public:
    using Command = std::function<bool()>;
    using Enabling = std::function<void()>;

    explicit MenuBar(QObject *parent = nullptr);
    ~MenuBar() override;

    MenuBarItem &addMenu(const QString &name, const QString &text, bool autoEnable);
    // Appends an entry to the menu named menuName, which must exist.
    MenuBarItem &addEntry(const QString &menuName, MenuBarItem::Kind kind, const QString &name,
                          const QString &text, const QString &commandKey, bool autoEnable);

    // The menu or entry of that name; nullptr for none.
    MenuBarItem *item(const QString &name) const;
    const std::vector<std::unique_ptr<MenuBarItem>> &menus() const { return m_menus; }

    // A handler of the application (window nullptr), or of a window, where it runs only while
    // that window is the front window. The window's handler runs first; true ends the command.
    void bind(const QString &name, Command handler, QWidget *window = nullptr);
    void setApplicationEnabling(Enabling handler) { m_appEnabling = std::move(handler); }
    void setWindowEnabling(QWidget *window, Enabling handler);
    // Makes the entry one of the standard editing commands: the menu update enables it while
    // the front window's focused text field can do it, and choosing it does it there, before
    // any handler of the program.
    void setEditCommand(const QString &name, EditCommand command);
    // What the quit entry does when no handler takes it; closes every window by default.
    void setDefaultQuit(std::function<void()> quit) { m_defaultQuit = std::move(quit); }

    void update();
    // The user chose the entry: the menu is updated first, and a disabled entry runs nothing.
    // True when a handler ran.
    bool choose(const QString &name);

    // A Qt menu-bar widget that shows these menus, for a window to carry.
    QMenuBar *createWidget(QWidget *parent) const;
    // The active window, or the last one that was active while it is still shown.
    QWidget *frontWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding
    {
        QPointer<QWidget> window;
        bool forWindow = false;
        Command handler;
    };

    // One key press on its way through the focus widget's parents; Qt may ask about it again
    // in a fresh event of the same time and key before the press itself arrives.
    struct OverrideSeen
    {
        bool seen = false;
        quint64 timestamp = 0;
        QKeyCombination key;
        bool operator==(const OverrideSeen &) const = default;
    };

    void runEnabling();
    void triggered(MenuBarItem &item);
    MenuBarItem *enabledEntryFor(const QKeyEvent &key) const;
    bool hasEntryFor(const QKeyEvent &key) const;
    MenuBarItem *entryFor(const QKeyEvent &key, bool enabledOnly) const;
    bool runHandlers(MenuBarItem &item);
    void scheduleUpdate();
    void forget(QObject *window);

    std::vector<std::unique_ptr<MenuBarItem>> m_menus;
    QHash<QString, MenuBarItem *> m_byName;
    std::vector<std::pair<QString, Binding>> m_bindings;
    Enabling m_appEnabling;
    std::vector<std::pair<QPointer<QWidget>, Enabling>> m_windowEnabling;
    std::function<void()> m_defaultQuit;
    QHash<MenuBarItem *, EditCommand> m_editCommands;
    QPointer<QWidget> m_lastFront;
    bool m_updateScheduled = false;
    OverrideSeen m_overrideSeen;
    bool m_overrideTaken = false;
};
