// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/screen_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

// What the program tells the screen reader itself, while this lives: each event recorded with
// what its object said at that moment, then passed on to the desktop's reader.
class ReaderEvents : public ScreenReader
{
public:
    struct Heard
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name;
    };

    ReaderEvents() { ScreenReader::install(this); }
    ~ReaderEvents() override { ScreenReader::install(nullptr); }
    ReaderEvents(const ReaderEvents &) = delete;
    ReaderEvents &operator=(const ReaderEvents &) = delete;

    void tell(QAccessibleEvent &event) override
    {
        QAccessibleInterface *view = event.accessibleInterface();
        heard << Heard{event.type(), event.object(),
                       view ? view->text(QAccessible::Name) : QString()};
        ScreenReader::tell(event);
    }

    // The events of one kind about one object.
    QList<Heard> of(QAccessible::Event type, const QObject *object) const
    {
        QList<Heard> found;
        for (const Heard &h : heard) {
            if (h.type == type && h.object == object)
                found << h;
        }
        return found;
    }

    QList<Heard> heard;
};

// What a screen reader hears while this lives, as one listening on the desktop's bus does: a
// widget that shows (the toolkit tells of it itself) and each event the program tells, each
// named by what its object says when the reader gets round to asking, at a later turn of the
// event loop.
class ListeningReader : public QObject, public ScreenReader
{
public:
    ListeningReader()
    {
        ScreenReader::install(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ListeningReader() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        ScreenReader::install(nullptr);
    }
    ListeningReader(const ListeningReader &) = delete;
    ListeningReader &operator=(const ListeningReader &) = delete;

    void tell(QAccessibleEvent &event) override
    {
        if (event.type() == QAccessible::ObjectShow)
            askLater(event.object());
        ScreenReader::tell(event);
    }

    // The names heard of an object that showed, in order; one not asked yet is empty.
    QStringList namesOf(const QObject *object) const
    {
        QStringList names;
        for (const auto &[shown, name] : m_heard) {
            if (shown == object)
                names << name;
        }
        return names;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            askLater(watched);
        return false;
    }

private:
    void askLater(QObject *object)
    {
        const qsizetype at = m_heard.size();
        m_heard.append({object, QString()});
        QTimer::singleShot(0, this, [this, at, shown = QPointer<QObject>(object)] {
            if (QAccessibleInterface *view =
                    shown ? QAccessible::queryAccessibleInterface(shown) : nullptr)
                m_heard[at].second = view->text(QAccessible::Name);
        });
    }

    QList<QPair<QPointer<QObject>, QString>> m_heard;
};
