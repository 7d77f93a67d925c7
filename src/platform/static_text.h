// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"
#include "text_align.h"

#include <QColor>
#include <QElapsedTimer>

class QLabel;
class QTimer;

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
    // A band of the label, in its own coordinates (it may reach beyond the label), that the
    // letters of a one-line text are centred in: the inside of a strip the label stands on,
    // so its caption never runs into the strip's border. Height 0: drawn from the top edge.
    void setTextBand(int top, int height);
    // The control this label names, for a screen reader: on this desktop a pop-up or a field
    // is announced by its label and its value.
    void setLabelFor(Control &control);
    // A status that changes while the user's focus is elsewhere: a screen reader sees it as a
    // notification and is told of a new text as one that shows, which it then speaks. A reader
    // asks the text after it is told, so it is told once for each text it is to hear, and no
    // sooner than kAnnounceSpacing after the last: a text replaced meanwhile is passed over
    // for the one that stands. Until then it hears the text told last. Before the window
    // shows.
    void announceChanges();
    static constexpr int kAnnounceSpacing = 250; // milliseconds
    // While held, a new text is the label's at once (text() gives it, textChanged is raised)
    // but is laid out and drawn only on release: a label given several texts in one turn shows
    // the last alone.
    void holdShownText() { m_shownTextHeld = true; }
    void releaseShownText();

    void setWidth(int width) override;
    void setBounds(int left, int top, int width, int height) override;

signals:
    // The text became a different one.
    void textChanged();

protected:
    void applyFont() override;
    void designReleased() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTextColor();
    void placeInBand();
    void showText();
    void announce();
    void setHeard(const QString &text);

    QLabel *m_label = nullptr;
    QString m_text;
    Align m_align = Align::Left;
    QColor m_textColor = Qt::black;
    bool m_textColorHeld = false;
    int m_bandTop = 0;
    int m_bandHeight = 0;
    bool m_shownTextHeld = false;
    bool m_shownTextPending = false;
    bool m_announced = false;
    // An announced label: when a reader was last told of it, and the wait for the next.
    QElapsedTimer m_toldAt;
    QTimer *m_tellLater = nullptr;
};
