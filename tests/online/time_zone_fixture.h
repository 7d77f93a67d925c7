// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "online/finestra_imposta_fuso.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

// The main window on a fresh database, and the time-zone window opened on the stored
// difference and proxy; both go with the fixture.
struct TimeZoneFixture
{
    MainWindowFixture main;

    explicit TimeZoneFixture(double seconds = 0, const QString &language = QStringLiteral("EN"))
        : main(language)
    {
        app().TimeZoneSecondsDiff = seconds;
    }
    ~TimeZoneFixture()
    {
        destroyInstance<FinestraImpostaFuso>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    App &app() { return main.application(); }
    FinestraImpostaFuso &window() { return FinestraImpostaFuso::instance(); }
    bool closed() const { return FinestraImpostaFuso::existing() == nullptr; }
    // Shows the window and waits until it is the active one, where the keys go.
    bool showActive()
    {
        window().show();
        QApplication::setActiveWindow(window().frame());
        return QTest::qWaitForWindowActive(window().frame());
    }
    template <class T> T &control(const char *name)
    {
        auto *found = window().find<T>(QLatin1String(name));
        Q_ASSERT(found);
        return *found;
    }
    TextField &field() { return control<TextField>("EditFieldDiff"); }
    PopupMenu &zones() { return control<PopupMenu>("MenuTimeZones"); }
    PushButton &button(const char *name) { return control<PushButton>(name); }
    StaticText &label(const char *name) { return control<StaticText>(name); }
};

// A converter page with the asked zone's clock at `asked` and the venue's at 18:00 that day.
inline QByteArray converterPage(const char *asked)
{
    return QByteArray("<html><head><title>Time Zone Converter</title></head><body>"
                      "<div class=\"converterTop\"><b>") +
           asked +
           " Saturday, June 7, 2008 in America/New_York</b> converts to<br><b>18:00:00 "
           "Saturday, June 7, 2008 in Europe/Zurich</b></div></body></html>";
}
