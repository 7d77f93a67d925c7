// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window.h"

#include "push_button.h"
#include "tab_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

namespace {

class FrameWidget : public QWidget
{
public:
    explicit FrameWidget(Window &window) : m_window(window) {}

    // What a screen reader is told the window is: a frame, a dialog or an alert.
    QAccessible::Role readerRole = QAccessible::Window;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The window decides; it hides this frame itself when it closes.
        event->ignore();
        if (m_window.takesOutsideClose())
            m_window.close(false);
    }
    // Only keys that no control took come this far: an open pop-up list keeps its Return, and
    // so does a control that acts on Return itself.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!m_window.pressKeyButton(*event))
            QWidget::keyPressEvent(event);
    }

private:
    Window &m_window;
};

class ContentWidget : public QWidget
{
public:
    std::function<QImage()> loadBackdrop;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (loadBackdrop)
            m_backdrop = std::exchange(loadBackdrop, nullptr)();
        if (m_backdrop.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, m_backdrop);
    }

private:
    QImage m_backdrop;
};

// A window as a screen reader sees it: a plain widget would be a "filler".
class FrameReaderView : public QAccessibleWidget
{
public:
    explicit FrameReaderView(FrameWidget *frame) : QAccessibleWidget(frame) {}
    QAccessible::Role role() const override
    {
        return static_cast<const FrameWidget *>(widget())->readerRole;
    }
};

QAccessibleInterface *frameReaderView(const QString &, QObject *object)
{
    auto *frame = dynamic_cast<FrameWidget *>(object);
    return frame ? new FrameReaderView(frame) : nullptr;
}

QString lookupKey(const QString &name, int index)
{
    QString key = name.toCaseFolded();
    if (index != kNoIndex)
        key += QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    return key;
}

} // namespace

Window::Window()
{
    static const bool readerViewsKnown = [] {
        QAccessible::installFactory(frameReaderView);
        return true;
    }();
    Q_UNUSED(readerViewsKnown);
    m_frame = new FrameWidget(*this);
    m_layout = new QVBoxLayout(m_frame);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_content = new ContentWidget;
    m_content->setObjectName(QStringLiteral("content"));
    m_layout->addWidget(m_content);
}

Window::~Window()
{
    // Controls first: each takes its widget with it.
    while (!m_controls.empty())
        m_controls.pop_back();
    delete m_frame;
}

void Window::create()
{
    Layout();
    CreateControls();
    linkFocusChain();
    AddMenuHandlers();
    for (const auto &control : m_controls)
        control->raiseOpen();
    Event_Open();
}

void Window::applyDesign(const WindowDesign &design)
{
    Qt::WindowFlags flags;
    switch (design.frame) {
    case WindowFrame::Document:
        flags = Qt::Window;
        break;
    case WindowFrame::MovableModal:
        flags = Qt::Dialog;
        break;
    case WindowFrame::Modal:
        flags = Qt::Dialog | Qt::FramelessWindowHint;
        break;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (design.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    m_frame->setWindowFlags(flags);
    static_cast<FrameWidget *>(m_frame)->readerRole = design.message ? QAccessible::AlertMessage
                                                      : design.frame == WindowFrame::Document
                                                          ? QAccessible::Window
                                                          : QAccessible::Dialog;
    if (design.frame != WindowFrame::Document)
        m_frame->setWindowModality(Qt::ApplicationModal);
    m_frame->setWindowTitle(design.title);
    if (design.resizeable) {
        m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        m_content->setMinimumSize(design.width, design.height);
        m_frame->resize(design.width, design.height);
    } else {
        m_content->setFixedSize(design.width, design.height);
    }
    static_cast<ContentWidget *>(m_content)->loadBackdrop = design.backdrop;
    if (design.centred) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            m_frame->move(area.center() - QPoint(design.width / 2, design.height / 2));
        }
    }
}

QWidget *Window::frame() const
{
    return m_frame;
}

QWidget *Window::content() const
{
    return m_content;
}

void Window::setMenuBar(QWidget *menuBar)
{
    m_layout->setMenuBar(menuBar);
}

Control &Window::add(std::unique_ptr<Control> control)
{
    Control &added = *control;
    m_controls.push_back(std::move(control));
    m_byName.insert(lookupKey(added.name(), added.index()), &added);
    m_byExactName.insert({added.name(), added.index()}, &added);
    if (!m_tabPanel && added.kind() == Kind::TabPanel)
        m_tabPanel = static_cast<TabPanel *>(&added);
    // Creation order is stacking order: a widget given its parent lies above the ones before.
    added.attach(this, m_content);
    return added;
}

Control *Window::find(const QString &name, int index) const
{
    if (Control *control = m_byExactName.value({name, index}, nullptr))
        return control;
    return m_byName.value(lookupKey(name, index), nullptr);
}

int Window::pageInView() const
{
    return m_tabPanel ? m_tabPanel->value() : -1;
}

// Keyboard focus never stays on a control that goes out of view, nor moves by itself to one
// of the new page: it rests on the content area, where keys change nothing, until the user
// picks a control.
void Window::showPage(int page)
{
    QWidget *focus = m_frame->focusWidget();
    for (const auto &control : m_controls) {
        const int onPage = control->tabPanelIndex();
        QWidget *widget = control->widget();
        if (onPage != 0 && onPage != page + 1 && focus && widget &&
            (widget == focus || widget->isAncestorOf(focus))) {
            m_content->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    for (const auto &control : m_controls) {
        const int onPage = control->tabPanelIndex();
        control->setPageInView(onPage == 0 || onPage == page + 1);
    }
    namePageArea();
}

// A screen reader announces the focus on the content area by this name: the page's caption.
void Window::namePageArea()
{
    if (!m_tabPanel)
        return;
    const QString name = m_tabPanel->caption(m_tabPanel->value());
    if (m_content->accessibleName() != name)
        m_content->setAccessibleName(name);
}

void Window::show()
{
    // A window of pages opens with the focus on no control, so that no key or wheel turn
    // changes a value the user has not picked.
    if (m_tabPanel && !m_frame->focusWidget())
        m_content->setFocus(Qt::OtherFocusReason);
    else if (!m_frame->focusWidget())
        focusDefaultButton();
    m_frame->show();
    m_frame->raise();
    m_frame->activateWindow();
}

void Window::showModal()
{
    m_frame->setWindowModality(Qt::ApplicationModal);
    show();
    if (m_closed)
        return;
    QEventLoop loop;
    connect(this, &Window::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Window::close(bool appQuitting)
{
    if (m_closed)
        return true;
    if (m_closing)
        return false;
    m_closing = true;
    const bool vetoed = Event_CancelClose(appQuitting);
    m_closing = false;
    if (vetoed)
        return false;
    m_closed = true;
    Event_Close();
    m_frame->hide();
    emit closed();
    deleteLater();
    return true;
}

bool Window::pressKeyButton(const QKeyEvent &key)
{
    const bool enter = Control::isEnterKey(key);
    const bool escape =
        key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter && !escape)
        return false;
    for (const auto &control : m_controls) {
        auto *button = dynamic_cast<PushButton *>(control.get());
        if (!button || !(enter ? button->isDefault() : button->isCancel()))
            continue;
        if (!button->widget()->isVisible() || !button->widget()->isEnabled())
            continue;
        button->push();
        return true;
    }
    return false;
}

// The focus would open on the first control the Tab key reaches; when that is a button, Return
// would press it. A dialog opens with the focus on its default button instead, as Qt's own do,
// so that Return does what the dialog is for until the user moves the focus.
void Window::focusDefaultButton()
{
    const auto available = [this](const Control &control) {
        const QWidget *widget = control.widget();
        return widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
               widget->isVisibleTo(m_frame);
    };
    const Control *first = nullptr;
    PushButton *preferred = nullptr;
    for (const auto &control : m_controls) {
        if (!first && available(*control))
            first = control.get();
        auto *button = dynamic_cast<PushButton *>(control.get());
        if (!preferred && button && button->isDefault() && available(*button))
            preferred = button;
    }
    if (preferred && first != preferred && dynamic_cast<const PushButton *>(first))
        preferred->widget()->setFocus(Qt::OtherFocusReason);
}

bool Window::Event_CancelClose(bool)
{
    return false;
}

int Window::left() const
{
    return m_frame->geometry().x();
}

int Window::top() const
{
    return m_frame->geometry().y();
}

void Window::setLeft(int left)
{
    m_frame->setGeometry(QRect(QPoint(left, top()), m_frame->geometry().size()));
}

void Window::setTop(int top)
{
    m_frame->setGeometry(QRect(QPoint(left(), top), m_frame->geometry().size()));
}

QString Window::title() const
{
    return m_frame->windowTitle();
}

void Window::setTitle(const QString &title)
{
    m_frame->setWindowTitle(title);
}

void Window::refreshRect(int left, int top, int width, int height, bool)
{
    // Qt always repaints the background of what it redraws.
    m_content->update(left, top, width, height);
}

void Window::refreshRegion(const QRegion &region)
{
    m_content->update(region);
}

void Window::refresh()
{
    m_content->update();
}

void Window::linkFocusChain()
{
    QWidget *previous = nullptr;
    for (const auto &control : m_controls) {
        QWidget *widget = control->widget();
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
