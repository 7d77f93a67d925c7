#include "progress_bar.h"

#include <QProgressBar>

ProgressBar::ProgressBar(QString name, int index) : Control(std::move(name), index)
{
    m_bar = new QProgressBar;
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    setWidget(m_bar);
    nameWidget(*this, true);
}

int ProgressBar::maximum() const
{
    return m_bar->maximum();
}

void ProgressBar::setMaximum(int maximum)
{
    m_bar->setMaximum(maximum);
}

int ProgressBar::value() const
{
    return m_bar->value();
}

void ProgressBar::setValue(int value)
{
    m_bar->setValue(value);
}
