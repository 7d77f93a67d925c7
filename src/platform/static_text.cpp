#include "static_text.h"

#include "event_widget.h"

#include <QLabel>

StaticText::StaticText(QString name, int index) : Control(std::move(name), index)
{
    m_label = new EventWidget<QLabel>(*this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(m_label);
    nameWidget(*this, false);
    setTextColor(Qt::black);
}

bool StaticText::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::MouseDown || event == Ev::MouseUp;
}

QString StaticText::text() const
{
    return m_label->text();
}

void StaticText::setText(const QString &text)
{
    m_label->setText(text);
}

void StaticText::setTextAlign(Align align)
{
    m_align = align;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align == Align::Centre)
        horizontal = Qt::AlignHCenter;
    else if (align == Align::Right)
        horizontal = Qt::AlignRight;
    m_label->setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour.lighter(160));
    m_label->setPalette(palette);
}

bool StaticText::multiline() const
{
    return m_label->wordWrap();
}

void StaticText::setMultiline(bool multiline)
{
    m_label->setWordWrap(multiline);
}
