#include "menu_bar_item.h"

#include <QAction>
#include <QMenu>

MenuBarItem::MenuBarItem(Kind kind, QString name, const QString &text, QString commandKey,
                         bool autoEnable)
    : m_kind(kind), m_name(std::move(name)), m_commandKey(std::move(commandKey)),
      m_autoEnable(autoEnable)
{
    if (m_kind == Kind::Menu) {
        m_menu = std::make_unique<QMenu>();
        m_menu->setObjectName(m_name);
        m_action = m_menu->menuAction();
    } else {
        m_ownAction = std::make_unique<QAction>();
        m_action = m_ownAction.get();
        m_action->setSeparator(text == QLatin1String("-"));
        // Command keys act in every window that is not blocked by a modal one, as on the
        // desktop the menu bar is the program's, not one window's.
        m_action->setShortcutContext(Qt::ApplicationShortcut);
        m_action->setShortcut(keySequence());
        m_action->setMenuRole(QAction::NoRole);
    }
    m_action->setObjectName(m_name);
    setText(text);
}

MenuBarItem::~MenuBarItem()
{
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

QKeySequence MenuBarItem::keySequence() const
{
    if (m_commandKey.isEmpty())
        return {};
    QString key = m_commandKey;
    key.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence::fromString(key, QKeySequence::PortableText);
}

bool MenuBarItem::enabled() const
{
    return m_action->isEnabled();
}

void MenuBarItem::setEnabled(bool on)
{
    m_action->setEnabled(on);
}

MenuBarItem &MenuBarItem::append(std::unique_ptr<MenuBarItem> entry)
{
    Q_ASSERT(m_menu);
    m_menu->addAction(entry->action());
    m_entries.push_back(std::move(entry));
    return *m_entries.back();
}
