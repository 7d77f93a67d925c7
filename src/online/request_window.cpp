#include "request_window.h"

#include "app/app.h"
#include "data/pictures.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/progress_bar.h"
#include "platform/static_text.h"
#include "proxy_setting.h"

#include <algorithm>

RequestWindow::RequestWindow(RequestSetup setup) : m_setup(std::move(setup))
{
    m_timer.setPeriod(200);
    // Whatever is on its way belongs to this window only.
    connect(this, &Window::closed, this, [this] {
        m_timer.disarm();
        m_socket.abort();
    });
}

QString RequestWindow::failureText(int code)
{
    return app().MsgErroreDiConnessione + QStringLiteral(" (cod. ") + QString::number(code) +
           QLatin1Char(')');
}

void RequestWindow::setDownloadIniziato(bool running)
{
    DownloadIniziato = running;
    if (Control *icon = find(QStringLiteral("Canvas1")))
        icon->refresh();
}

void RequestWindow::enable(const QStringList &names, bool on)
{
    for (const QString &name : names) {
        if (Control *button = find(name))
            button->setEnabled(on);
    }
}

void RequestWindow::enterBusyState()
{
    enable(m_setup.disabledWhenBusy, false);
    setDownloadIniziato(true);
    if (Control *question = find(QStringLiteral("Messaggio")))
        question->setVisible(false);
    if (Control *status = find(QStringLiteral("TestoProgressione")))
        status->setVisible(true);
    if (auto *bar = find<ProgressBar>(QStringLiteral("BarraStato"))) {
        bar->setMaximum(-1);
        bar->setVisible(true);
    }
    m_timer.arm();
}

void RequestWindow::startRequest(const QString &url)
{
    m_timer.disarm();
    if (auto *status = find<StaticText>(QStringLiteral("TestoProgressione")))
        status->setText(app().MsgConnessioneinCorso);
    const App &a = app();
    if (!a.ProxyServer.isEmpty()) {
        const ProxyTarget proxy = parseProxySetting(a.ProxyServer);
        m_socket.HTTPProxyAddress = proxy.address;
        m_socket.HTTPProxyPort = proxy.port;
        m_socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"),
                                  proxyAuthorization(a.ProxyUserName, a.ProxyPassword));
    } else {
        m_socket.HTTPProxyAddress.clear();
        m_socket.HTTPProxyPort = 0;
        m_socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"), QString());
    }
    m_socket.Get(url);
}

void RequestWindow::showConnected()
{
    if (auto *status = find<StaticText>(QStringLiteral("TestoProgressione")))
        status->setText(app().MsgHostContattato);
    if (auto *bar = find<ProgressBar>(QStringLiteral("BarraStato")))
        bar->setMaximum(-1);
}

void RequestWindow::showProgress(qint64 received, qint64 total)
{
    if (auto *status = find<StaticText>(QStringLiteral("TestoProgressione")))
        status->setText(m_setup.progressText);
    auto *bar = find<ProgressBar>(QStringLiteral("BarraStato"));
    if (!bar)
        return;
    if (total <= 0) {
        // No announced length: activity, not an amount.
        bar->setMaximum(-1);
        return;
    }
    bar->setMaximum(100);
    const double percent = double(received) / double(total) * 100.0;
    bar->setValue(int(std::clamp(percent, 0.0, 100.0)));
}

void RequestWindow::showFailure(int code)
{
    if (auto *bar = find<ProgressBar>(QStringLiteral("BarraStato"))) {
        bar->setMaximum(100);
        bar->setValue(0);
    }
    if (auto *status = find<StaticText>(QStringLiteral("TestoProgressione")))
        status->setText(failureText(code));
    setDownloadIniziato(false);
    enable(m_setup.enabledOnFailure, true);
}

void RequestWindow::paintRequestIcon(Graphics &g)
{
    g.drawPicture(DownloadIniziato ? pictures::picture(PictureId::InternetBig)
                                   : pictures::picture(m_setup.idlePicture),
                  0, 0);
}
