#pragma once

#include "control.h"
#include "text_align.h"

#include <QColor>

class QLabel;

// A label of plain text (never rich text), drawn from its top edge. The designs were measured
// with a narrower font than the desktop's, so a text wider than its label is drawn a little
// smaller rather than cut.
class StaticText : public Control
{
    Q_OBJECT

public:
    StaticText(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::StaticText; }
    bool supports(Ev event) const override;

    QString text() const;
    void setText(const QString &text);
    Align textAlign() const { return m_align; }
    void setTextAlign(Align align);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);
    bool multiline() const;
    void setMultiline(bool multiline);

    void setWidth(int width) override;
    void setBounds(int left, int top, int width, int height) override;

protected:
    void applyFont() override;
    void designReleased() override;

private:
    void applyTextColor();

    QLabel *m_label = nullptr;
    Align m_align = Align::Left;
    QColor m_textColor = Qt::black;
    bool m_textColorHeld = false;
};
