// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_field.h"

#include "event_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QValidator>

namespace {

// At most `limit` characters (none: any number), ASCII digits only when asked. Checked by hand
// rather than by a regular expression: the fields are set at every start, and compiling one
// there costs the start the pattern engine's pages.
class FieldValidator : public QValidator
{
public:
    FieldValidator(int limit, bool digitsOnly, QObject *parent)
        : QValidator(parent), m_limit(limit), m_digitsOnly(digitsOnly)
    {
    }

    State validate(QString &input, int &) const override
    {
        qsizetype characters = 0;
        for (const QChar c : input) {
            // A character beyond the 16-bit range counts once, as typed.
            if (c.isLowSurrogate())
                continue;
            if (m_digitsOnly ? c < u'0' || c > u'9' : c == u'\n')
                return Invalid;
            ++characters;
        }
        return m_limit > 0 && characters > m_limit ? Invalid : Acceptable;
    }

private:
    int m_limit;
    bool m_digitsOnly;
};

} // namespace

TextField::TextField(QString name, int index) : Control(std::move(name), index)
{
    auto *edit = new EventWidget<QLineEdit>(*this);
    edit->setWheelNeedsFocus(true);
    m_edit = edit;
    // The line edit keeps a margin of its own inside the frame; the designs' 16-pixel score
    // fields need that room for two digits.
    m_edit->setTextMargins(-2, 0, -2, 0);
    setWidget(m_edit);
    nameWidget(*this, true);
    updatePalette();
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (!m_quiet)
            raiseTextChange();
    });
    connect(m_edit, &QLineEdit::textEdited, this, &TextField::userEdited);
}

bool TextField::supports(Ev event) const
{
    switch (event) {
    case Ev::Open:
    case Ev::TextChange:
    case Ev::KeyDown:
    case Ev::GotFocus:
    case Ev::MouseDown:
    case Ev::MouseUp:
        return true;
    default:
        return false;
    }
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString &text)
{
    m_quiet = true;
    m_edit->setText(text);
    m_quiet = false;
    raiseTextChange();
}

int TextField::selStart() const
{
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void TextField::setSelStart(int start)
{
    m_edit->setCursorPosition(start);
}

int TextField::selLength() const
{
    return m_edit->hasSelectedText() ? m_edit->selectionLength() : 0;
}

void TextField::setSelLength(int length)
{
    m_edit->setSelection(selStart(), length);
}

void TextField::selectAll()
{
    m_edit->setSelection(0, int(m_edit->text().size()));
}

void TextField::setAlignment(Align align)
{
    m_align = align;
    m_edit->setAlignment(horizontalAlignment(align) | Qt::AlignVCenter);
}

void TextField::setTextColor(const QColor &colour)
{
    // A design repeats the colours the field was made with: nothing to hand down again.
    if (colour == m_textColor && m_edit->testAttribute(Qt::WA_SetPalette))
        return;
    m_textColor = colour;
    updatePalette();
}

void TextField::setBackColor(const QColor &colour)
{
    if (colour == m_backColor && m_edit->testAttribute(Qt::WA_SetPalette))
        return;
    m_backColor = colour;
    updatePalette();
}

void TextField::updatePalette()
{
    m_paletteHeld = designHeld();
    if (m_paletteHeld)
        return;
    // The designed colours are those of a field in use; a disabled one keeps the look's
    // disabled colours, so that it shows it cannot be typed in.
    QPalette palette = m_edit->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, m_textColor);
        palette.setColor(group, QPalette::Base, m_backColor);
    }
    m_edit->setPalette(palette);
}

void TextField::designReleased()
{
    if (m_paletteHeld)
        updatePalette();
}

bool TextField::border() const
{
    return m_edit->hasFrame();
}

void TextField::setBorder(bool border)
{
    m_edit->setFrame(border);
}

bool TextField::password() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}

void TextField::setPassword(bool password)
{
    m_edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextField::readOnly() const
{
    return m_edit->isReadOnly();
}

void TextField::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

void TextField::setLimitText(int limit)
{
    m_limit = limit;
    updateValidator();
}

void TextField::setDigitsOnly(bool digitsOnly)
{
    m_digitsOnly = digitsOnly;
    updateValidator();
}

void TextField::updateValidator()
{
    // A validator rather than the edit's maximum length: that would also cut texts that
    // code assigns.
    delete m_edit->validator();
    if (m_limit <= 0 && !m_digitsOnly) {
        m_edit->setValidator(nullptr);
        return;
    }
    m_edit->setValidator(new FieldValidator(m_limit, m_digitsOnly, m_edit));
}

namespace {

QLineEdit *focusedLineEdit(const QWidget *window)
{
    if (!window)
        return nullptr;
    auto *edit = qobject_cast<QLineEdit *>(window->focusWidget());
    return edit && edit->isVisible() && edit->isEnabled() ? edit : nullptr;
}

// Asked at every menu update; the desktop's clipboard may belong to another program, so it
// is asked again only after it changed.
bool clipboardHasText()
{
    static bool known = false;
    static bool hasText = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    static const QMetaObject::Connection watch =
        QObject::connect(clipboard, &QClipboard::dataChanged, [] { known = false; });
    Q_UNUSED(watch);
    if (!known) {
        hasText = !clipboard->text().isEmpty();
        known = true;
    }
    return hasText;
}

} // namespace

bool focusedFieldCan(const QWidget *window, EditCommand command)
{
    const QLineEdit *edit = focusedLineEdit(window);
    if (!edit)
        return false;
    const bool writable = !edit->isReadOnly();
    const bool selection = edit->hasSelectedText();
    const bool shown = edit->echoMode() == QLineEdit::Normal;
    switch (command) {
    case EditCommand::Undo:
        return writable && edit->isUndoAvailable();
    case EditCommand::Cut:
        return writable && selection && shown;
    case EditCommand::Copy:
        return selection && shown;
    case EditCommand::Paste:
        return writable && clipboardHasText();
    case EditCommand::Clear:
        return writable && selection;
    }
    return false;
}

bool editFocusedField(const QWidget *window, EditCommand command)
{
    if (!focusedFieldCan(window, command))
        return false;
    QLineEdit *edit = focusedLineEdit(window);
    switch (command) {
    case EditCommand::Undo:
        edit->undo();
        break;
    case EditCommand::Cut:
        edit->cut();
        break;
    case EditCommand::Copy:
        edit->copy();
        break;
    case EditCommand::Paste:
        edit->paste();
        break;
    case EditCommand::Clear:
        edit->del();
        break;
    }
    return true;
}
