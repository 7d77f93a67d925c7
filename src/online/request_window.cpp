// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "request_window.h"

#include "app/app.h"
#include "data/pictures.h"
#include "platform/canvas.h"
#include "platform/control_refs.h"
#include "platform/graphics.h"
#include "platform/progress_bar.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "proxy_setting.h"

#include <algorithm>

// The setup is moved in, so the window keeps the only copy of its button names, idle picture and
// progress text.
RequestWindow::RequestWindow(RequestSetup setup) : m_setup(std::move(setup))
{
    // The 200 ms between enterBusyState() and the tick give the busy state time to reach the
    // screen before the GET starts.
    m_timer.setPeriod(200);
    // Whatever is on its way belongs to this window only.
    connect(this, &Window::closed, this, [this] {
        // The timer is disarmed so that a tick still pending cannot start a request after the
        // close, and the socket is aborted so that the request in flight is dropped.
        m_timer.disarm();
        m_socket.abort();
    });
}

QString RequestWindow::failureText(int code)
{
    // The shared error message is followed by the code, so code 404 reads as that message plus "
    // (cod. 404)".
    return app().MsgErroreDiConnessione + QStringLiteral(" (cod. ") + QString::number(code) +
           QLatin1Char(')');
}

// A proxy's 407, or a CONNECT it refused so: the error text alone would offer a retry that
// cannot succeed with the same settings.
QString RequestWindow::proxyRefusalText(int code, bool credentialsGiven)
{
    // Both the client's own proxy-authentication code and a 407 status that the page handler
    // passes on count; any other code gives an empty text, which showFailure() takes as "no note".
    if (code != HTTPSocket::kErrorProxyAuthentication && code != 407)
        return {};
    const App &a = app();
    // With credentials sent, the proxy turned them down; with none, it asked for some, so the two
    // cases get different advice.
    return credentialsGiven
               ? a.inLanguage(QStringLiteral("The proxy refused the user name and password given."),
                              QStringLiteral("Il proxy ha rifiutato nome utente e password dati."))
               : a.inLanguage(QStringLiteral("The proxy asks for a user name and password."),
                              QStringLiteral("Il proxy chiede un nome utente e una password."));
}

void RequestWindow::resolveRequestControls()
{
    // The controls are bound by name to the typed pointers; a missing name is only reported later,
    // by requireAll().
    ControlRefs refs(*this);
    refs.bind(m_icon, "Canvas1");
    refs.bind(m_question, "Messaggio");
    refs.bind(m_status, "TestoProgressione");
    refs.bind(m_bar, "BarraStato");
    refs.bind(m_cancel, "BottoneAnnulla");
    refs.bind(m_proxyNote, "NotaProxy");
    // Both button lists are filled the same way: the vector is first sized to the names, so that
    // each index has a slot to bind into, and an empty name list leaves an empty vector.
    for (auto [names, buttons] : {std::pair{&m_setup.disabledWhenBusy, &m_disabledWhenBusy},
                                  std::pair{&m_setup.enabledOnFailure, &m_enabledOnFailure}}) {
        buttons->assign(names->size(), nullptr);
        for (std::size_t i = 0; i < names->size(); ++i)
            refs.bind((*buttons)[i], (*names)[i]);
    }
    // This runs after every bind, so one report can name the window's class and every control that
    // failed.
    refs.requireAll(metaObject()->className());
    // Its texts (a failure above all) change while the focus is on a button.
    m_status->announceChanges();
    m_proxyNote->announceChanges();
}

void RequestWindow::setDownloadIniziato(bool running)
{
    // The icon is refreshed straight after the flag changes, because paintRequestIcon() picks its
    // picture from that flag.
    DownloadIniziato = running;
    m_icon->refresh();
}

void RequestWindow::enable(const std::vector<PushButton *> &buttons, bool on)
{
    for (PushButton *button : buttons)
        button->setEnabled(on);
}

void RequestWindow::enterBusyState()
{
    // Disabling the start buttons first keeps a second press from arriving while the state
    // changes; a press after that is still handled as a new request.
    enable(m_disabledWhenBusy, false);
    setDownloadIniziato(true);
    m_question->setVisible(false);
    m_proxyNote->setVisible(false);
    m_status->setVisible(true);
    // A maximum of -1 shows activity rather than an amount, since nothing is known yet.
    m_bar->setMaximum(-1);
    m_bar->setVisible(true);
    // Arming the timer is the last step; the request itself starts from the tick.
    m_timer.arm();
}

void RequestWindow::startRequest(const QString &url)
{
    // The timer is turned off first, so one enterBusyState() leads to one request.
    m_timer.disarm();
    m_status->setText(app().MsgConnessioneinCorso);
    const App &a = app();
    // Both flags are kept for showFailure(), which adds the proxy note only when this request went
    // through a proxy.
    m_throughProxy = !a.ProxyServer.isEmpty();
    // Credentials count as given when either the user name or the password is non-empty.
    m_credentialsGiven = !a.ProxyUserName.isEmpty() || !a.ProxyPassword.isEmpty();
    if (!a.ProxyServer.isEmpty()) {
        // Parsing "host:8080" gives the address "host" and port 8080, while a bare "host" gives
        // port 0.
        const ProxyTarget proxy = parseProxySetting(a.ProxyServer);
        m_socket.HTTPProxyAddress = proxy.address;
        m_socket.HTTPProxyPort = proxy.port;
        // The authorization header is set even when the name and password are both empty.
        m_socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"),
                                  proxyAuthorization(a.ProxyUserName, a.ProxyPassword));
    } else {
        // The socket is reused, so the proxy address, port and header of an earlier request are
        // replaced here and cannot carry over.
        m_socket.HTTPProxyAddress.clear();
        m_socket.HTTPProxyPort = 0;
        m_socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"), QString());
    }
    m_socket.Get(url);
}

void RequestWindow::showConnected()
{
    m_status->setText(app().MsgHostContattato);
    m_bar->setMaximum(-1);
}

void RequestWindow::showProgress(qint64 received, qint64 total)
{
    // The status changes to the setup's text at the first progress report of the body.
    m_status->setText(m_setup.progressText);
    if (total <= 0) {
        // No announced length: activity, not an amount.
        m_bar->setMaximum(-1);
        return;
    }
    // For example, 30 of 120 bytes gives 25; the clamp keeps a count that runs past the announced
    // length at 100.
    m_bar->setMaximum(100);
    const double percent = double(received) / double(total) * 100.0;
    m_bar->setValue(int(std::clamp(percent, 0.0, 100.0)));
}

void RequestWindow::showFailure(int code)
{
    // For this code, an empty refusedOption() means libcurl could not be loaded at all; a
    // non-empty one names the option that libcurl rejected.
    if (code == HTTPSocket::kErrorLibrary) {
        // No package tool knows that the requests need libcurl: this line says so.
        const QByteArray option = m_socket.refusedOption();
        const QString line =
            option.isEmpty()
                ? app()
                      .inLanguage(QStringLiteral("vantor2008: the online requests need libcurl "
                                                 "(libcurl.so.4), which cannot be loaded: %1"),
                                  QStringLiteral("vantor2008: le richieste in rete richiedono "
                                                 "libcurl (libcurl.so.4), che non si può "
                                                 "caricare: %1"))
                      .arg(HTTPSocket::libraryLoadError())
                : app()
                      .inLanguage(QStringLiteral("vantor2008: libcurl refused the option %1: "
                                                 "the request was not sent"),
                                  QStringLiteral("vantor2008: libcurl ha rifiutato l'opzione "
                                                 "%1: la richiesta non è partita"))
                      .arg(QString::fromLatin1(option));
        // The line goes only to the warning log; the window still shows the usual error text
        // below.
        qWarning("%s", qUtf8Printable(line));
    }
    // The bar goes back to a determinate range, set empty, so that the busy indicator stops.
    m_bar->setMaximum(100);
    m_bar->setValue(0);
    m_status->setText(failureText(code));
    const QString proxyNote =
        m_throughProxy ? proxyRefusalText(code, m_credentialsGiven) : QString();
    // The old text is left in place when there is no note, because the note is hidden in that
    // case.
    if (!proxyNote.isEmpty())
        m_proxyNote->setText(proxyNote);
    m_proxyNote->setVisible(!proxyNote.isEmpty());
    setDownloadIniziato(false);
    // The buttons come back only after the icon returns to idle, ready for a retry.
    enable(m_enabledOnFailure, true);
}

void RequestWindow::paintRequestIcon(Graphics &g)
{
    // The picture is drawn at the canvas's top left.
    g.drawPicture(DownloadIniziato ? pictures::picture(PictureId::InternetBig)
                                   : pictures::picture(m_setup.idlePicture),
                  0, 0);
}
