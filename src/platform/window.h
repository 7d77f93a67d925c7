// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TabPanel;
class QKeyEvent;
class QVBoxLayout;

enum class WindowFrame {
    Document,     // an ordinary window with a title bar
    MovableModal, // a dialog with a title bar that blocks the other windows while it shows
    Modal,        // a dialog without a title bar that blocks the other windows
};

// A window's design, applied once when it is created.
struct WindowDesign
{
    QString title;
    int width = 0; // content size in pixels
    int height = 0;
    WindowFrame frame = WindowFrame::Document;
    bool resizeable = false;
    bool closeButton = true;
    bool minimizeButton = false;
    bool maximizeButton = false;
    bool centred = false; // on the main screen; else where the platform puts it
    // A message that waits for the user's answer: an alert to a screen reader, not a dialog.
    bool message = false;
    // Makes the picture drawn at the content's top left, behind every control; called at the
    // first paint, so a window closed before it shows never decodes it.
    std::function<QImage()> backdrop;
};

// A window of the program: a top-level frame whose content area holds the controls at
// window coordinates. It owns its controls, finds them by name or by set name and index,
// and runs its controls' Open handlers and then its own Open event when it is created.
// Names are found ignoring letter case.
//
// A window class exists as one instance at a time, created on its first reference and made
// afresh on the reference after it closed: see instanceOf().
class Window : public QObject
{
    Q_OBJECT

public:
    Window();
    ~Window() override;
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // Layout, CreateControls, AddMenuHandlers, then every control's Open handler in creation
    // order and last Event_Open.
    void create();

    void applyDesign(const WindowDesign &design);
    // The top-level widget, and the area of the controls inside it.
    QWidget *frame() const;
    QWidget *content() const;
    // A menu bar shown above the content area.
    void setMenuBar(QWidget *menuBar);

    // Controls, in creation order: that is also their stacking and Tab order.
    Control &add(std::unique_ptr<Control> control);
    // A single control by name, or a set member by set name and index; nullptr for none.
    Control *find(const QString &name, int index = kNoIndex) const;
    template <class T> T *find(const QString &name, int index = kNoIndex) const
    {
        return dynamic_cast<T *>(find(name, index));
    }
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

    // The tab panel (the first one added) and its page in view, 0-based; -1 with none.
    TabPanel *tabPanel() const { return m_tabPanel; }
    int pageInView() const;
    // Shows the controls of that page and hides those of the others.
    void showPage(int page);
    // The content area, where the focus rests between pages, is named after the page in view.
    void namePageArea();

    // Shows the window and returns at once. A window without pages opens with the focus on its
    // default button when the Tab key would first reach another button.
    void show();
    // Shows the window, blocking the others, and returns when it has closed.
    void showModal();
    // Asks Event_CancelClose, and unless it vetoes, runs Event_Close, hides the window and
    // releases it once control returns to the event loop. True when the window closed.
    bool close(bool appQuitting = false);
    bool isClosed() const { return m_closed; }
    // Whether a close asked for from outside the program (the window manager's close box or
    // keys, a close of the frame widget) runs close(); a window that says no stays as it is.
    virtual bool takesOutsideClose() const { return true; }

    // A Return or Enter that reached the window presses its default button, an Escape its
    // cancel button, when that button is shown and enabled. True when one was pressed. A push
    // button with the focus takes Return itself, so it comes here only from elsewhere.
    bool pressKeyButton(const QKeyEvent &key);

    // Position of the content area on the screen.
    int left() const;
    int top() const;
    void setLeft(int left);
    void setTop(int top);
    QString title() const;
    void setTitle(const QString &title);

    // Redraws a rectangle of the content area, the controls in it included.
    void refreshRect(int left, int top, int width, int height, bool eraseBackground = true);
    void refresh();
    // Several areas redrawn at once: one region for the toolkit to track, not one each.
    void refreshRegion(const QRegion &region);

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True vetoes the close.
    virtual bool Event_CancelClose(bool appQuitting);
    virtual void Event_EnableMenuItems() {}

signals:
    void closed();

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}

private:
    void linkFocusChain();
    void focusDefaultButton();

    QWidget *m_frame;
    QWidget *m_content;
    QVBoxLayout *m_layout;
    std::vector<std::unique_ptr<Control>> m_controls;
    QHash<QString, Control *> m_byName;
    // The same, by the name as written and the index: the handlers ask in the design's spelling,
    // which needs no case folding.
    QHash<std::pair<QString, int>, Control *> m_byExactName;
    TabPanel *m_tabPanel = nullptr;
    bool m_closed = false;
    bool m_closing = false;
};

namespace windowinstance {
template <class W> QPointer<W> &slot()
{
    static QPointer<W> current;
    return current;
}
} // namespace windowinstance

// The one instance of a window class: created (and its creation run) on the first reference,
// and again on the first reference after it closed.
template <class W> W &instanceOf()
{
    QPointer<W> &current = windowinstance::slot<W>();
    if (!current || current->isClosed()) {
        current = new W;
        current->create();
    }
    return *current;
}

// The open instance, or nullptr; creates nothing.
template <class W> W *existingInstance()
{
    QPointer<W> &current = windowinstance::slot<W>();
    return current && !current->isClosed() ? current.data() : nullptr;
}

// The one-instance access of a window class W, which derives from OneInstance<W>:
// W::instance() makes the window on its first reference and afresh after it closed;
// W::existing() is the open one or nullptr.
template <class W> struct OneInstance
{
    static W &instance() { return instanceOf<W>(); }
    static W *existing() { return existingInstance<W>(); }
};

// Releases the instance at once, without its close events: for the final clean-up and tests.
template <class W> void destroyInstance()
{
    delete windowinstance::slot<W>().data();
}
