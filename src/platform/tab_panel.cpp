// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_panel.h"

#include "event_widget.h"
#include "screen_reader.h"
#include "window.h"

#include <QAccessible>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

TabPanel::TabPanel(QString name, int index) : Control(std::move(name), index)
{
    m_tabs = new EventWidget<QTabWidget>(*this);
    // The tab bar takes the focus from the keyboard only, where the arrow keys turn the pages;
    // a click on a tab leaves the focus where it was. The panel, made first, holds it first in
    // the window's Tab order.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::TabFocus);
    m_tabs->setDocumentMode(false);
    setWidget(m_tabs);
    nameWidget(*this, false);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        tellPageName();
        if (m_quiet)
            return;
        if (window())
            window()->showPage(page);
        raiseChange();
    });
    // The desktop's keys for the next and the previous page, from anywhere in the window: the
    // controls of the pages lie beside the panel, so the panel's own handling of these keys,
    // which needs the focus inside it, would never see them.
    const QKeySequence next[] = {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                 QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
    const QKeySequence previous[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
    for (const QKeySequence &keys : next)
        addPageKey(keys, 1);
    for (const QKeySequence &keys : previous)
        addPageKey(keys, -1);
}

void TabPanel::addPageKey(const QKeySequence &keys, int step)
{
    auto *shortcut = new QShortcut(keys, m_tabs);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(true);
    connect(shortcut, &QShortcut::activated, this, [this, step] { turnPage(step); });
}

void TabPanel::turnPage(int step)
{
    const int count = pageCount();
    if (count < 2 || !m_tabs->isEnabled())
        return;
    int page = value();
    for (int tried = 0; tried < count; ++tried) {
        page = (page + step + count) % count;
        if (m_tabs->isTabEnabled(page)) {
            choosePage(page);
            return;
        }
    }
}

bool TabPanel::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::Change || event == Ev::MouseDown ||
           event == Ev::MouseUp;
}

void TabPanel::setCaptions(const QStringList &captions)
{
    m_quiet = true;
    while (m_tabs->count() > captions.size())
        delete m_tabs->widget(m_tabs->count() - 1);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (i < m_tabs->count()) {
            m_tabs->setTabText(int(i), captions.at(i));
        } else {
            auto *page = new QWidget;
            page->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_tabs->addTab(page, captions.at(i));
        }
    }
    m_quiet = false;
}

int TabPanel::pageCount() const
{
    return m_tabs->count();
}

QString TabPanel::caption(int page) const
{
    return m_tabs->tabText(page);
}

void TabPanel::setCaption(int page, const QString &caption)
{
    m_tabs->setTabText(page, caption);
    if (page == value())
        tellPageName();
}

// A screen reader names the tab bar after the page in view, but hears of no change unless told:
// it would keep the first page's name. The content area, named after the page too, follows.
void TabPanel::tellPageName()
{
    QAccessibleEvent event(m_tabs->tabBar(), QAccessible::NameChanged);
    ScreenReader::current().tell(event);
    if (window())
        window()->namePageArea();
}

int TabPanel::value() const
{
    return m_tabs->currentIndex();
}

void TabPanel::setValue(int page)
{
    m_quiet = true;
    m_tabs->setCurrentIndex(page);
    m_quiet = false;
    if (window())
        window()->showPage(page);
}

void TabPanel::choosePage(int page)
{
    m_tabs->tabBar()->setCurrentIndex(page);
}
