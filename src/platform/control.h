// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control_event.h"
#include "control_handlers.h"
#include "control_kind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>

class QKeyEvent;
class Window;

// One control of a window: a Qt widget on the window's content area, placed in window
// coordinates, with the design properties every kind shares and the handlers the window
// wires to it. A control shows while it is visible and, when it lies on a page of the
// window's tab panel, while that page is in view.
class Control : public QObject
{
    Q_OBJECT

public:
    Control(QString name, int index);
    ~Control() override;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    virtual Kind kind() const = 0;
    // Whether a handler of that event can be wired to this kind.
    virtual bool supports(Ev event) const;

    const QString &name() const { return m_name; }
    int index() const { return m_index; }
    bool inSet() const { return m_index != kNoIndex; }
    // "Risultato(3)" for a set member, the name alone otherwise.
    QString qualifiedName() const;

    QWidget *widget() const { return m_widget; }
    Window *window() const { return m_window; }

    // Window coordinates, also for a control inside a container.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    virtual void setLeft(int left);
    virtual void setTop(int top);
    virtual void setWidth(int width);
    virtual void setHeight(int height);
    virtual void setBounds(int left, int top, int width, int height);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    // 1-based page of the window's tab panel; 0 on no page.
    int tabPanelIndex() const { return m_tabPanelIndex; }
    void setTabPanelIndex(int page);
    // The control's container by its design: recorded, while the control's widget always
    // lies on the window's content area.
    const QString &initialParent() const { return m_initialParent; }
    void setInitialParent(const QString &parent) { m_initialParent = parent; }

    // Text style of the kinds that show text. "System" and size 0 are the application's.
    const QString &textFont() const { return m_textFont; }
    void setTextFont(const QString &family);
    int textSize() const { return m_textSize; }
    void setTextSize(int size);
    bool bold() const { return m_bold; }
    void setBold(bool bold);
    QFont designFont() const;
    // While a design is applied it is held: the changes of the font (and of what a kind builds
    // from several properties, as a button's icon) are gathered and made once, on release.
    void holdDesign() { m_designHeld = true; }
    void releaseDesign();
    bool designHeld() const { return m_designHeld; }
    // While one lives, controls are held from their making, so that what their constructors
    // set up is also made once, with their design.
    class BornHeld
    {
    public:
        BornHeld() : m_before(std::exchange(s_bornHeld, true)) {}
        ~BornHeld() { s_bornHeld = m_before; }
        BornHeld(const BornHeld &) = delete;
        BornHeld &operator=(const BornHeld &) = delete;

    private:
        bool m_before;
    };

    // Redraws the control, its background erased.
    void refresh();

    ControlHandlers &handlers() { return m_handlers; }

    // Event raising, used by the widgets and the window.
    void raiseOpen();
    void raiseChange();
    void raiseTextChange();
    bool raiseKeyDown(const QString &key);
    void raiseGotFocus();
    bool raiseMouseDown(int x, int y);
    void raiseMouseUp(int x, int y);
    void raiseAction();

    // The window: the control is added and its page shown or hidden.
    void attach(Window *window, QWidget *content);
    void setPageInView(bool inView);

    // The key of a key press as the KeyDown handler receives it: one character, with the
    // control characters of the editing keys (Tab 9, Return 13, Backspace 8, arrows 28-31).
    static QString keyText(const QKeyEvent &event);
    // Shift, Control, Alt and the like pressed on their own type no key: no KeyDown for them.
    static bool isModifierKey(const QKeyEvent &event);
    // Return, or Enter on the keypad, with no modifier held.
    static bool isEnterKey(const QKeyEvent &event);

protected:
    void setWidget(QWidget *widget);
    virtual void applyFont();
    // The font's design changed: applied now, or on release while the design is held.
    void fontChanged();
    // What a kind builds once the held design is released; the font is applied before it.
    virtual void designReleased() {}
    void updateShown();

private:
    QString m_name;
    int m_index;
    QPointer<QWidget> m_widget;
    Window *m_window = nullptr;
    bool m_visible = true;
    bool m_pageInView = true;
    int m_tabPanelIndex = 0;
    QString m_initialParent;
    QString m_textFont = QStringLiteral("System");
    int m_textSize = 0;
    bool m_bold = false;
    bool m_designHeld;
    static inline bool s_bornHeld = false;
    ControlHandlers m_handlers;
};

// The control's own name as the widget's object name, and as its accessible name where
// the control shows no text of its own.
void nameWidget(Control &control, bool showsNoText);
