// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"
#include "text_align.h"

#include <QColor>

class QLineEdit;
class QWidget;

// The standard editing commands of the menu bar, which the focused text field answers.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear };

// Whether the text field that has the keyboard focus in window (its focus widget, if that is a
// text field) can do the command now: undo when it has an edit to undo, cut and copy with a
// selection (never from a password field), paste with text on the clipboard, clear with a
// selection; nothing changes a read-only field. And doing it: true when it was done.
bool focusedFieldCan(const QWidget *window, EditCommand command);
bool editFocusedField(const QWidget *window, EditCommand command);

// An editable single-line text. Assigning its text from code raises TextChange exactly once,
// also when the text does not change; a user's edit raises it once per change. The length
// limit and the digit filter apply to typing only: code may assign any text.
class TextField : public Control
{
    Q_OBJECT

public:
    TextField(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::TextField; }
    bool supports(Ev event) const override;

    QString text() const;
    void setText(const QString &text);

    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    void selectAll();

    Align alignment() const { return m_align; }
    void setAlignment(Align align);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    bool border() const;
    void setBorder(bool border);
    bool password() const;
    void setPassword(bool password);
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    // The most characters typing may leave, 0 no limit.
    int limitText() const { return m_limit; }
    void setLimitText(int limit);
    bool digitsOnly() const { return m_digitsOnly; }
    void setDigitsOnly(bool digitsOnly);

    // Stands for the user's typing: the text goes through the field's own key handling.
    QLineEdit *lineEdit() const { return m_edit; }

signals:
    // The user changed the text by any means: a key, a paste, a drop, a cut or an undo; never
    // an assignment from code.
    void userEdited();

protected:
    void designReleased() override;

private:
    void updateValidator();
    void updatePalette();

    QLineEdit *m_edit;
    bool m_quiet = false;
    Align m_align = Align::Default;
    QColor m_textColor = Qt::black;
    QColor m_backColor = Qt::white;
    bool m_paletteHeld = false;
    int m_limit = 0;
    bool m_digitsOnly = false;
};
