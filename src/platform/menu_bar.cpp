// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_bar.h"

#include "text_field.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// Ctrl or Shift held down on its own is no command key yet.
bool isModifierOnly(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

} // namespace

MenuBar::MenuBar(QObject *parent) : QObject(parent)
{
    m_defaultQuit = [] { QApplication::closeAllWindows(); };
    if (qApp)
        qApp->installEventFilter(this);
}

MenuBar::~MenuBar()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

MenuBarItem &MenuBar::addMenu(const QString &name, const QString &text, bool autoEnable)
{
    auto menu =
        std::make_unique<MenuBarItem>(MenuBarItem::Kind::Menu, name, text, QString(), autoEnable);
    connect(menu->menu(), &QMenu::aboutToShow, this, &MenuBar::update);
    m_menus.push_back(std::move(menu));
    m_byName.insert(name, m_menus.back().get());
    return *m_menus.back();
}

MenuBarItem &MenuBar::addEntry(const QString &menuName, MenuBarItem::Kind kind, const QString &name,
                               const QString &text, const QString &commandKey, bool autoEnable)
{
    MenuBarItem *menu = item(menuName);
    Q_ASSERT(menu && menu->kind() == MenuBarItem::Kind::Menu);
    MenuBarItem &entry =
        menu->append(std::make_unique<MenuBarItem>(kind, name, text, commandKey, autoEnable));
    connect(entry.action(), &QAction::triggered, this, [this, &entry] { triggered(entry); });
    m_byName.insert(name, &entry);
    return entry;
}

MenuBarItem *MenuBar::item(const QString &name) const
{
    return m_byName.value(name, nullptr);
}

void MenuBar::bind(const QString &name, Command handler, QWidget *window)
{
    Binding binding{window, window != nullptr, std::move(handler)};
    if (window)
        connect(window, &QObject::destroyed, this, &MenuBar::forget, Qt::UniqueConnection);
    m_bindings.emplace_back(name, std::move(binding));
}

void MenuBar::setEditCommand(const QString &name, EditCommand command)
{
    if (MenuBarItem *entry = item(name))
        m_editCommands.insert(entry, command);
}

void MenuBar::setWindowEnabling(QWidget *window, Enabling handler)
{
    connect(window, &QObject::destroyed, this, &MenuBar::forget, Qt::UniqueConnection);
    m_windowEnabling.emplace_back(window, std::move(handler));
}

void MenuBar::forget(QObject *window)
{
    std::erase_if(m_bindings, [window](const auto &b) {
        return b.second.forWindow && (!b.second.window || b.second.window == window);
    });
    std::erase_if(m_windowEnabling,
                  [window](const auto &e) { return !e.first || e.first == window; });
}

MenuBarItem *MenuBar::entryFor(const QKeyEvent &key, bool enabledOnly) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const auto &menu : m_menus) {
        for (const auto &entry : menu->entries()) {
            if ((entry->enabled() || !enabledOnly) && !entry->isSeparator() &&
                !entry->keySequence().isEmpty() && entry->keySequence() == pressed)
                return entry.get();
        }
    }
    return nullptr;
}

MenuBarItem *MenuBar::enabledEntryFor(const QKeyEvent &key) const
{
    return entryFor(key, true);
}

bool MenuBar::hasEntryFor(const QKeyEvent &key) const
{
    return entryFor(key, false) != nullptr;
}

QWidget *MenuBar::frontWindow() const
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (m_lastFront && m_lastFront->isVisible())
        return m_lastFront;
    return nullptr;
}

void MenuBar::update()
{
    m_updateScheduled = false;
    for (const auto &menu : m_menus) {
        for (const auto &entry : menu->entries())
            entry->stageEnabled(entry->autoEnable());
    }
    // The text fields enable what they can do, as the platform's own controls; the program's
    // handlers come after them.
    if (!m_editCommands.isEmpty()) {
        const QWidget *front = frontWindow();
        for (auto it = m_editCommands.cbegin(); it != m_editCommands.cend(); ++it) {
            if (focusedFieldCan(front, it.value()))
                it.key()->stageEnabled(true);
        }
    }
    runEnabling();
    for (const auto &menu : m_menus) {
        for (const auto &entry : menu->entries())
            entry->commitEnabled();
    }
}

void MenuBar::runEnabling()
{
    if (m_appEnabling)
        m_appEnabling();
    QWidget *front = frontWindow();
    if (!front)
        return;
    for (const auto &[window, enabling] : m_windowEnabling) {
        if (window == front) {
            enabling();
            break;
        }
    }
}

bool MenuBar::choose(const QString &name)
{
    MenuBarItem *entry = item(name);
    if (!entry || entry->kind() == MenuBarItem::Kind::Menu)
        return false;
    update();
    if (!entry->enabled() || entry->isSeparator())
        return false;
    return runHandlers(*entry);
}

void MenuBar::triggered(MenuBarItem &entry)
{
    // Qt lets only an enabled action trigger, and the update ran before the menu showed or
    // the command key was looked up.
    runHandlers(entry);
}

bool MenuBar::runHandlers(MenuBarItem &entry)
{
    // Copies: a handler may bind or close windows while it runs.
    QWidget *front = frontWindow();
    if (const auto command = m_editCommands.constFind(&entry); command != m_editCommands.cend()) {
        if (editFocusedField(front, *command))
            return true;
    }
    std::vector<Command> windowHandlers;
    std::vector<Command> appHandlers;
    for (const auto &[name, binding] : m_bindings) {
        if (name != entry.name())
            continue;
        if (!binding.forWindow)
            appHandlers.push_back(binding.handler);
        else if (binding.window && binding.window == front)
            windowHandlers.push_back(binding.handler);
    }
    const bool ran = !windowHandlers.empty() || !appHandlers.empty();
    for (const auto &handler : windowHandlers) {
        if (handler())
            return true;
    }
    for (const auto &handler : appHandlers) {
        if (handler())
            return true;
    }
    if (entry.kind() == MenuBarItem::Kind::Quit && m_defaultQuit) {
        m_defaultQuit();
        return true;
    }
    return ran;
}

QMenuBar *MenuBar::createWidget(QWidget *parent) const
{
    auto *bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (const auto &menu : m_menus)
        bar->addMenu(menu->menu());
    // The keyboard opens the menus: F10 the first, Alt with the first letter of a menu's title
    // that menu. The titles keep their texts: no mnemonic marks are added to them.
    auto openFromKeys = [bar](const QKeySequence &keys, QAction *menu) {
        auto *shortcut = new QShortcut(keys, bar);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, bar, [bar, menu] {
            if (menu->isEnabled())
                bar->setActiveAction(menu);
        });
    };
    if (!m_menus.empty())
        openFromKeys(QKeySequence(Qt::Key_F10), m_menus.front()->action());
    for (const auto &menu : m_menus) {
        const QString title = menu->text().trimmed();
        if (!title.isEmpty() && title.at(0).isLetter())
            openFromKeys(QKeySequence(QStringLiteral("Alt+") + title.at(0).toUpper()),
                         menu->action());
    }
    return bar;
}

void MenuBar::scheduleUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QMetaObject::invokeMethod(this, &MenuBar::update, Qt::QueuedConnection);
}

bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Before a command key is looked up among the enabled entries. An enabled entry's key
        // goes to the menu even where a text field has a use of its own for it; the keys of
        // entries that are off stay the text field's. The event passes on to each parent of
        // the focus widget in turn: the update and the look-up are made once for it.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isModifierOnly(*key))
            break;
        const OverrideSeen seen{true, key->timestamp(), key->keyCombination()};
        if (!(seen == m_overrideSeen)) {
            m_overrideSeen = seen;
            // A key no entry has needs no update first: it cannot be taken (the update after
            // the key's release still runs).
            m_overrideTaken = false;
            if (hasEntryFor(*key)) {
                update();
                m_overrideTaken = enabledEntryFor(*key) != nullptr;
            }
        }
        if (m_overrideTaken)
            return true;
        break;
    }
    case QEvent::KeyPress:
        m_overrideSeen = {};
        break;
    case QEvent::WindowActivate:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->isWindow()) {
            if (!(widget->windowFlags() & Qt::Popup))
                m_lastFront = widget;
            scheduleUpdate();
        }
        break;
    case QEvent::KeyRelease:
        m_overrideSeen = {};
        scheduleUpdate();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Close:
        scheduleUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
