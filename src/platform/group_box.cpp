#include "group_box.h"

#include "event_widget.h"

#include <QGroupBox>

GroupBox::GroupBox(QString name, int index) : Control(std::move(name), index)
{
    m_box = new EventWidget<QGroupBox>(*this);
    setWidget(m_box);
    nameWidget(*this, false);
}

QString GroupBox::caption() const
{
    return m_box->title();
}

void GroupBox::setCaption(const QString &caption)
{
    m_box->setTitle(caption);
}
