// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/picture_ids.h"
#include "platform/http_socket.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QString>

#include <vector>

class Canvas;
class Graphics;
class ProgressBar;
class PushButton;
class StaticText;

// The request machinery that the two request windows (the online results update and the
// time-zone lookup) share, written once. A request window fetches one web page and shows how
// the request goes in its own controls, which have these names in both windows:
//   TestoProgressione  status label        BarraStato   progress bar
//   Messaggio          the window's question, hidden while busy
//   Canvas1            the icon: InternetBig while a request runs, the idle picture otherwise
//   BottoneAnnulla     Cancel, enabled again after a failure
//   NotaProxy          ours: beside a failure, that the proxy wants a user name and password
// and it owns the window's Timer1 (one tick, 200 ms) and its HTTP client.
//
// How a window uses it (FinestraAggiornaDB is the worked example):
//   - give the constructor what differs (RequestSetup), and call resolveRequestControls()
//     once its CreateControls has made the controls;
//   - its start button's Action calls enterBusyState(); Timer1's action is wired to the
//     window's Timer1_Action, which calls startRequest(url) with the URL of that moment;
//   - wire the client's signals to the window's own handlers: Connected to showConnected(),
//     ReceiveProgress to showProgress(), Error to showFailure(code); PageReceived to the
//     window's page handler, which judges the reply and, when it refuses it, calls
//     showFailure(status) too;
//   - paint Canvas1 with paintRequestIcon().
// The proxy comes from the settings at every tick. Pressing the start button again while a
// request runs starts a new one in its place. The request dies with the window: once it has
// closed, nothing of a reply reaches it.
class RequestWindow : public Window
{
    Q_OBJECT

public:
    // What differs between the request windows.
    struct RequestSetup
    {
        std::vector<const char *> disabledWhenBusy; // the start button, and any other it stops
        std::vector<const char *> enabledOnFailure; // Cancel and the start button
        PictureId idlePicture = PictureId::SystemAlert;
        QString progressText; // shown while the body arrives
    };

    explicit RequestWindow(RequestSetup setup);

    // A request is under way: chooses Canvas1's picture.
    bool DownloadIniziato = false;
    // The received page was accepted; the page handler's own.
    bool DownloadValido = false;

    HTTPSocket &httpSocket() { return m_socket; }
    Timer &timer1() { return m_timer; }

    // The busy state: start buttons off, network icon, status shown, busy bar, Timer1 armed.
    // The request itself starts on the tick, so that all this is on screen first.
    void enterBusyState();
    // The tick: Timer1 off, "contacting", the proxy from the settings, then the GET.
    void startRequest(const QString &url);
    void showConnected();
    void showProgress(qint64 received, qint64 total);
    // A request that failed, or a reply refused: the code in the error text, an empty bar,
    // the idle icon, and the buttons back for a retry.
    void showFailure(int code);
    void paintRequestIcon(Graphics &g);

    // The error text that a failure with this code shows.
    static QString failureText(int code);
    // What NotaProxy says beside a failure with this code of a request through a proxy, as the
    // request was sent with credentials or with empty ones; empty when the proxy did not ask.
    static QString proxyRefusalText(int code, bool credentialsGiven);

protected:
    void setDownloadIniziato(bool running);
    // The controls above and the setup's buttons, typed; a name that finds no control of its
    // kind stops the creation, naming it.
    void resolveRequestControls();
    ProgressBar &progressBar() { return *m_bar; }
    PushButton &cancelButton() { return *m_cancel; }
    StaticText &statusText() { return *m_status; }
    StaticText &questionText() { return *m_question; }

private:
    static void enable(const std::vector<PushButton *> &buttons, bool on);

    RequestSetup m_setup;
    Canvas *m_icon = nullptr;
    StaticText *m_question = nullptr;
    StaticText *m_status = nullptr;
    ProgressBar *m_bar = nullptr;
    PushButton *m_cancel = nullptr;
    StaticText *m_proxyNote = nullptr;
    // The request under way went through a proxy, with a user name or a password.
    bool m_throughProxy = false;
    bool m_credentialsGiven = false;
    std::vector<PushButton *> m_disabledWhenBusy;
    std::vector<PushButton *> m_enabledOnFailure;
    Timer m_timer;
    HTTPSocket m_socket;
};
