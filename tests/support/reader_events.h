// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/screen_reader.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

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
