#include "menu.h"

#include "app.h"
#include "menu_design.h"
#include "platform/menu_bar.h"

MenuBar &App::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = std::make_unique<MenuBar>();
        for (const MenuDesign &row : menuDesign()) {
            const QString name = QString::fromLatin1(row.name);
            const QString text = QString::fromUtf8(row.text);
            if (!row.menu)
                m_menuBar->addMenu(name, text, row.autoEnable);
            else
                m_menuBar->addEntry(QString::fromLatin1(row.menu), row.kind, name, text,
                                    QString::fromLatin1(row.commandKey), row.autoEnable);
        }
    }
    return *m_menuBar;
}

MenuBar &Menu()
{
    return app().menuBar();
}
