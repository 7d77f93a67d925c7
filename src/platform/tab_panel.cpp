#include "tab_panel.h"

#include "event_widget.h"
#include "window.h"

#include <QTabBar>
#include <QTabWidget>

TabPanel::TabPanel(QString name, int index) : Control(std::move(name), index)
{
    m_tabs = new EventWidget<QTabWidget>(*this);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tabs->setDocumentMode(false);
    setWidget(m_tabs);
    nameWidget(*this, false);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_quiet)
            return;
        if (window())
            window()->showPage(page);
        raiseChange();
    });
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
