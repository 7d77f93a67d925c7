// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_bar_item.h"

#include <QAction>
#include <QMenu>

namespace {

// Turns a designed key such as "Cmd+Shift+C" into Ctrl+Shift+C in Qt's portable text form; an
// empty key gives an empty sequence, so the entry gets no shortcut.
QKeySequence parseCommandKey(QString key)
{
    if (key.isEmpty())
        return {};
    key.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence::fromString(key, QKeySequence::PortableText);
}

} // namespace

// m_keySequence is parsed from m_commandKey, which is declared before it and so is already set
// when the initializer list reaches it.
MenuBarItem::MenuBarItem(Kind kind, QString name, const QString &text, QString commandKey,
                         bool autoEnable)
    : m_kind(kind), m_name(std::move(name)), m_commandKey(std::move(commandKey)),
      m_keySequence(parseCommandKey(m_commandKey)), m_autoEnable(autoEnable)
{
    if (m_kind == Kind::Menu) {
        // A menu presents itself through the action its QMenu owns, so m_ownAction stays empty; an
        // entry instead owns the action it creates.
        m_menu = std::make_unique<QMenu>();
        m_menu->setObjectName(m_name);
        m_action = m_menu->menuAction();
    } else {
        m_ownAction = std::make_unique<QAction>();
        m_action = m_ownAction.get();
        // The separator flag is set before setText below, which then leaves a separator's action
        // without text.
        m_action->setSeparator(text == QLatin1String("-"));
        // Command keys act in every window that is not blocked by a modal one, as on the
        // desktop the menu bar is the program's, not one window's.
        m_action->setShortcutContext(Qt::ApplicationShortcut);
        m_action->setShortcut(keySequence());
        // NoRole keeps Qt from giving the entry a role by its text, so it stays in the menu it was
        // appended to.
        m_action->setMenuRole(QAction::NoRole);
    }
    m_action->setObjectName(m_name);
    setText(text);
}

MenuBarItem::~MenuBarItem()
{
    // Entries are destroyed while this item's QMenu still exists; each entry's owned QAction goes
    // with it.
    m_entries.clear();
}

bool MenuBarItem::isSeparator() const
{
    return m_kind != Kind::Menu && m_action->isSeparator();
}

QString MenuBarItem::text() const
{
    if (isSeparator())
        return QStringLiteral("-");
    return m_menu ? m_menu->title() : m_action->text();
}

void MenuBarItem::setText(const QString &text)
{
    // A separator shows a rule, never a text.
    if (isSeparator())
        return;
    if (m_menu)
        m_menu->setTitle(text);
    else
        m_action->setText(text);
}

bool MenuBarItem::enabled() const
{
    // During a menu update the staged value is the answer, so handlers that read and set enabling
    // see each other's changes before the commit.
    return m_staged ? m_stagedEnabled : m_action->isEnabled();
}

void MenuBarItem::setEnabled(bool on)
{
    if (m_staged)
        m_stagedEnabled = on;
    else
        m_action->setEnabled(on);
}

void MenuBarItem::stageEnabled(bool on)
{
    m_staged = true;
    m_stagedEnabled = on;
}

void MenuBarItem::commitEnabled()
{
    if (!m_staged)
        return;
    m_staged = false;
    // For example, an enabled entry staged false and then true reaches here with equal states and
    // its action is left untouched.
    if (m_action->isEnabled() != m_stagedEnabled)
        m_action->setEnabled(m_stagedEnabled);
}

MenuBarItem &MenuBarItem::append(std::unique_ptr<MenuBarItem> entry)
{
    // Only a menu holds entries; the check is active only in debug builds.
    Q_ASSERT(m_menu);
    m_menu->addAction(entry->action());
    m_entries.push_back(std::move(entry));
    // The reference stays valid after later appends, because the vector moves only the pointers,
    // never the item.
    return *m_entries.back();
}
