// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control.h"

#include "window.h"

#include <QApplication>
#include <QKeyEvent>

#include <map>
#include <tuple>

// A control made while a BornHeld lives starts held, so the font and design changes its
// constructor and the design make wait for releaseDesign and are applied once.
Control::Control(QString name, int index)
    : m_name(std::move(name)), m_index(index), m_designHeld(s_bornHeld)
{
}

Control::~Control()
{
    // Deleting through the QPointer is harmless if Qt has already destroyed the widget, for
    // example with its parent: data() is then null and delete does nothing.
    delete m_widget.data();
}

bool Control::supports(Ev event) const
{
    // Open is the only event every kind accepts; kinds that take more events override this.
    return event == Ev::Open;
}

QString Control::qualifiedName() const
{
    if (!inSet())
        return m_name;
    return m_name + QLatin1Char('(') + QString::number(m_index) + QLatin1Char(')');
}

// The geometry is read from and written to the widget, so a widget must have been set before any
// of these calls.
int Control::left() const
{
    return m_widget->x();
}

int Control::top() const
{
    return m_widget->y();
}

int Control::width() const
{
    return m_widget->width();
}

int Control::height() const
{
    return m_widget->height();
}

void Control::setLeft(int left)
{
    m_widget->move(left, m_widget->y());
}

void Control::setTop(int top)
{
    m_widget->move(m_widget->x(), top);
}

void Control::setWidth(int width)
{
    m_widget->resize(width, m_widget->height());
}

void Control::setHeight(int height)
{
    m_widget->resize(m_widget->width(), height);
}

void Control::setBounds(int left, int top, int width, int height)
{
    m_widget->setGeometry(left, top, width, height);
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    // Visibility is the design flag combined with the page flag, so showing a control on a page
    // out of view records the flag but keeps it hidden.
    updateShown();
}

bool Control::enabled() const
{
    return m_widget->isEnabled();
}

void Control::setEnabled(bool enabled)
{
    m_widget->setEnabled(enabled);
}

void Control::setTabPanelIndex(int page)
{
    m_tabPanelIndex = page;
    // Page 0 always shows; otherwise the control shows when its 1-based page is one more than the
    // window's pageInView. Example: with pageInView 0, a control on page 1 shows and one on page 2
    // hides. Before attach there is no window, and attach applies the same test.
    if (m_window)
        setPageInView(page == 0 || m_window->pageInView() + 1 == page);
}

void Control::setTextFont(const QString &family)
{
    m_textFont = family;
    fontChanged();
}

void Control::setTextSize(int size)
{
    m_textSize = size;
    fontChanged();
}

void Control::setBold(bool bold)
{
    m_bold = bold;
    fontChanged();
}

QFont Control::designFont() const
{
    // One font for each design, shared by every control that uses it: the font engine found
    // for it once then serves every label measured with it. A new application font starts
    // the fonts afresh.
    static QFont base;
    // Cache keyed by family (empty for the system font), size and bold; returned fonts are copies
    // of the cached entry.
    static std::map<std::tuple<QString, int, bool>, QFont> made;
    const QFont application = QApplication::font();
    // Both the font and its resolve mask are compared, so a change in which properties the
    // application font sets also empties the cache.
    if (!(application == base) || application.resolveMask() != base.resolveMask()) {
        base = application;
        made.clear();
    }
    // An empty family and "System" in any case both mean the application's family and share one
    // key.
    const bool system =
        m_textFont.isEmpty() || !m_textFont.compare(QLatin1String("System"), Qt::CaseInsensitive);
    const auto key = std::make_tuple(system ? QString() : m_textFont, m_textSize, m_bold);
    auto it = made.find(key);
    if (it == made.end()) {
        QFont font = application;
        if (!system)
            font.setFamily(m_textFont);
        // A size of 0 or less keeps the application's size; a positive size is set in pixels.
        if (m_textSize > 0)
            font.setPixelSize(m_textSize);
        font.setBold(m_bold);
        it = made.emplace(key, font).first;
    }
    return it->second;
}

void Control::releaseDesign()
{
    // The font is applied before designReleased, so what a kind builds on release already sees the
    // final font.
    m_designHeld = false;
    applyFont();
    designReleased();
}

void Control::fontChanged()
{
    // While held the new value is only recorded; releaseDesign applies it.
    if (!m_designHeld)
        applyFont();
}

void Control::applyFont()
{
    m_widget->setFont(designFont());
}

void Control::refresh()
{
    m_widget->update();
}

void Control::raiseOpen()
{
    if (m_handlers.open)
        m_handlers.open();
}

void Control::raiseChange()
{
    if (m_handlers.change)
        m_handlers.change();
}

void Control::raiseTextChange()
{
    if (m_handlers.textChange)
        m_handlers.textChange();
}

bool Control::raiseKeyDown(const QString &key)
{
    // True only when a handler is wired and it returns true; with no handler the key is reported
    // unhandled.
    return m_handlers.keyDown && m_handlers.keyDown(key);
}

void Control::raiseGotFocus()
{
    if (m_handlers.gotFocus)
        m_handlers.gotFocus();
}

bool Control::raiseMouseDown(int x, int y)
{
    return m_handlers.mouseDown && m_handlers.mouseDown(x, y);
}

void Control::raiseMouseUp(int x, int y)
{
    if (m_handlers.mouseUp)
        m_handlers.mouseUp(x, y);
}

void Control::raiseAction()
{
    if (m_handlers.action)
        m_handlers.action();
}

void Control::attach(Window *window, QWidget *content)
{
    m_window = window;
    // The bounds are saved and restored around the reparenting so the design placement survives.
    // Qt hides a widget when its parent changes, and setPageInView then shows it again through
    // updateShown if it should show.
    const QRect bounds = m_widget->geometry();
    m_widget->setParent(content);
    m_widget->setGeometry(bounds);
    setPageInView(m_tabPanelIndex == 0 || window->pageInView() + 1 == m_tabPanelIndex);
}

void Control::setPageInView(bool inView)
{
    m_pageInView = inView;
    updateShown();
}

void Control::updateShown()
{
    // No widget is set yet, or it has already been destroyed: only the flags change, and the next
    // call after setWidget applies them.
    if (m_widget)
        m_widget->setVisible(m_visible && m_pageInView);
}

void Control::setWidget(QWidget *widget)
{
    // A new widget already shows the application's font, which is the design's default.
    m_widget = widget;
}

QString Control::keyText(const QKeyEvent &event)
{
    auto code = [](int c) { return QString(QChar(c)); };
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Backtab gives 9 like Tab, so Shift+Tab reaches the handler as a Tab.
        return code(9);
    case Qt::Key_Return:
        return code(13);
    case Qt::Key_Enter:
        // Keypad Enter gives 3, not 13, so a handler can tell it apart from Return.
        return code(3);
    case Qt::Key_Backspace:
        return code(8);
    case Qt::Key_Escape:
        return code(27);
    case Qt::Key_Delete:
        return code(127);
    case Qt::Key_Left:
        return code(28);
    case Qt::Key_Right:
        return code(29);
    case Qt::Key_Up:
        return code(30);
    case Qt::Key_Down:
        return code(31);
    case Qt::Key_Home:
        return code(1);
    case Qt::Key_End:
        return code(4);
    case Qt::Key_PageUp:
        return code(11);
    case Qt::Key_PageDown:
        return code(12);
    default:
        // Any other key gives the first character it types, or an empty string when it types none.
        return event.text().left(1);
    }
}

bool Control::isModifierKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

bool Control::isEnterKey(const QKeyEvent &event)
{
    // The keypad modifier is masked off because keypad Enter carries it; any other modifier makes
    // this false.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void nameWidget(Control &control, bool showsNoText)
{
    control.widget()->setObjectName(control.qualifiedName());
    // The object name is always set; the accessible name only where the control shows no text of
    // its own.
    if (showsNoText)
        control.widget()->setAccessibleName(control.qualifiedName());
}
