#include "http_socket.h"

#include "closed_connections.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

const QByteArray kProxyAuthorization = QByteArrayLiteral("Proxy-Authorization");

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

namespace {

constexpr int kTunnelWatchMilliseconds = 200;

QNetworkAccessManager *newManager()
{
    auto *manager = new QNetworkAccessManager;
    manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    return manager;
}

// Where dropped managers end. Qt 6.4 goes on reading a dropped reply's head on its network
// thread, and only the end of its manager stops that thread; that end waits up to 5 s for the
// thread, so it happens here, never on the window's thread.
QThread &managerEnd()
{
    static QThread *thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("ended HTTP clients"));
        t->start();
        return t;
    }();
    return *thread;
}

// Every client of this process, to tell a client's new connection from another's.
QSet<const HTTPSocket *> &clients()
{
    static QSet<const HTTPSocket *> all;
    return all;
}

// Managers handed to their end and not yet deleted. The application's end drops the queued
// calls that would delete them, so it deletes what is left itself.
struct EndingManagers
{
    QMutex mutex;
    QSet<QNetworkAccessManager *> managers;
};

EndingManagers &ending()
{
    static EndingManagers all;
    return all;
}

bool managerEndStarted = false;

void endManagersLeft()
{
    if (managerEndStarted) {
        managerEnd().quit();
        managerEnd().wait();
    }
    QSet<QNetworkAccessManager *> left;
    {
        QMutexLocker lock(&ending().mutex);
        left.swap(ending().managers);
    }
    qDeleteAll(left);
}

void endManager(QNetworkAccessManager *manager)
{
    if (!QCoreApplication::instance()) {
        delete manager;
        return;
    }
    static const bool cleanUpAtExit = (qAddPostRoutine(endManagersLeft), true);
    Q_UNUSED(cleanUpAtExit);
    {
        QMutexLocker lock(&ending().mutex);
        ending().managers.insert(manager);
    }
    // Moved once the reply's own signal that may have led here has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [manager] {
            managerEndStarted = true;
            manager->moveToThread(&managerEnd());
            QMetaObject::invokeMethod(
                manager,
                [manager] {
                    bool mine = false;
                    {
                        QMutexLocker lock(&ending().mutex);
                        mine = ending().managers.remove(manager);
                    }
                    if (mine)
                        delete manager;
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace

HTTPSocket::HTTPSocket(QObject *parent) : QObject(parent), m_manager(newManager())
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(kErrorTimeout); });
    m_headDeadline.setSingleShot(true);
    connect(&m_headDeadline, &QTimer::timeout, this, [this] { fail(kErrorTimeout); });
    m_tunnelWatch.setInterval(kTunnelWatchMilliseconds);
    clients().insert(this);
}

HTTPSocket::~HTTPSocket()
{
    dropReply();
    clients().remove(this);
    if (m_managerUsed)
        endManager(m_manager);
    else
        delete m_manager;
}

void HTTPSocket::SetRequestHeader(const QString &name, const QString &value)
{
    const QByteArray key = name.toLatin1();
    m_headers.removeIf([&](const auto &header) { return sameName(header.first, key); });
    if (!value.isEmpty())
        m_headers.append({key, value.toLatin1()});
}

QByteArray HTTPSocket::requestHeader(const QByteArray &name) const
{
    for (const auto &header : m_headers) {
        if (sameName(header.first, name))
            return header.second;
    }
    return {};
}

void HTTPSocket::setLimits(qint64 maxBytes, int maxMilliseconds, int maxHeadMilliseconds)
{
    m_maxBytes = maxBytes;
    m_maxMilliseconds = maxMilliseconds;
    m_maxHeadMilliseconds = maxHeadMilliseconds;
}

void HTTPSocket::Get(const QString &url)
{
    abort();
    m_url = url;
    m_body.clear();
    m_announced = -1;
    m_connectedSent = false;

    const QByteArray proxyAuthorization = requestHeader(kProxyAuthorization);
    const QUrl target(url);
    if (!ConnectionPolicy::current().allows(HTTPProxyAddress.isEmpty() ? target.host()
                                                                       : HTTPProxyAddress)) {
        failLater(kErrorHostNotAllowed);
        return;
    }
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (!HTTPProxyAddress.isEmpty()) {
        const int port = HTTPProxyPort == 0 ? 80 : HTTPProxyPort;
        if (port < 1 || port > 65535) {
            failLater(kErrorBadProxyPort);
            return;
        }
        proxy = QNetworkProxy(QNetworkProxy::HttpProxy, HTTPProxyAddress, quint16(port));
    }
    const bool secure = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    m_peerAddress = QHostAddress(proxy.type() == QNetworkProxy::HttpProxy ? proxy.hostName()
                                                                          : target.host());
    m_peerPort = proxy.type() == QNetworkProxy::HttpProxy ? proxy.port()
                                                          : quint16(target.port(secure ? 443 : 80));
    m_socketsBefore = socketsConnectedTo(m_peerAddress, m_peerPort);
    m_ownSockets &= socketsConnectedTo(QHostAddress(), 0); // those still open
    m_connectionKnown = false;
    // Credentials for the proxy travel on the hop to it only. A plain http request is itself
    // that hop; an https one goes through a tunnel, so they go on the CONNECT (the proxy's own
    // headers), never inside it.
    const bool tunnelled = target.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0;
    const bool authoriseProxy =
        proxy.type() == QNetworkProxy::HttpProxy && !proxyAuthorization.isEmpty();
    if (authoriseProxy && tunnelled)
        proxy.setRawHeader(kProxyAuthorization, proxyAuthorization);
    m_manager->setProxy(proxy);

    QNetworkRequest request{target};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The body is read as it comes, byte for byte against its announced length.
    request.setRawHeader("Accept-Encoding", "identity");
    for (const auto &[name, value] : std::as_const(m_headers)) {
        if (!sameName(name, kProxyAuthorization))
            request.setRawHeader(name, value);
    }
    if (authoriseProxy && !tunnelled)
        request.setRawHeader(kProxyAuthorization, proxyAuthorization);

    QNetworkReply *reply = m_manager->get(request);
    m_managerUsed = true;
    m_reply = reply;
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        claimConnection(true);
        m_tunnelWatch.stop();
        m_headDeadline.start(m_maxHeadMilliseconds);
        if (!m_connectedSent) {
            m_connectedSent = true;
            emit Connected();
        }
    });
    if (tunnelled && proxy.type() == QNetworkProxy::HttpProxy)
        watchTunnel(proxy.port(), !QHostAddress(HTTPProxyAddress).isNull());
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_headDeadline.stop();
        bool ok = false;
        const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        m_announced = ok ? length : -1;
        if (m_announced > m_maxBytes)
            fail(kErrorTooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, this, &HTTPSocket::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HTTPSocket::onFinished);
    m_deadline.start(m_maxMilliseconds);
}

// A request that cannot start is reported as any failure is: after Get has returned.
void HTTPSocket::failLater(int code)
{
    m_pendingError = true;
    QMetaObject::invokeMethod(
        this,
        [this, code, generation = m_generation] {
            if (m_pendingError && generation == m_generation) {
                m_pendingError = false;
                emit Error(code);
            }
        },
        Qt::QueuedConnection);
}

void HTTPSocket::onReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray piece = m_reply->read(m_maxBytes - m_body.size() + 1);
    if (piece.isEmpty())
        return;
    m_body += piece;
    if (m_body.size() > m_maxBytes) {
        fail(kErrorTooLarge);
        return;
    }
    emit ReceiveProgress(m_body.size(), m_announced > 0 ? m_announced : 0, piece);
}

void HTTPSocket::onFinished()
{
    if (!m_reply)
        return;
    onReadyRead();
    if (!m_reply)
        return; // the last piece was one too many
    QNetworkReply *reply = m_reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int error = reply->error();
    // Errors below 100 are the connection's own: with them a status means a broken transfer.
    const bool broken = error > 0 && error < 100;
    if (!status.isValid() || broken) {
        fail(error ? error : int(QNetworkReply::UnknownNetworkError));
        return;
    }
    if (m_announced >= 0 && m_body.size() < m_announced) {
        fail(kErrorCutOff);
        return;
    }
    const HttpHeaders headers = reply->rawHeaderPairs();
    const QByteArray body = m_body;
    const QString url = m_url;
    dropReply();
    emit PageReceived(url, status.toInt(), headers, body);
}

// A proxy that closes the connection while the CONNECT is unanswered. Qt 6.4 notices nothing
// and would wait for the time limit; its connection to the proxy is seen to go instead. It is
// gone once it had been seen, or, for a proxy given by address (no name to look up first), once
// Qt had started connecting and two looks find none. A proxy given by name that closes at once
// is left to the head's time limit, which runs from the start here.
void HTTPSocket::watchTunnel(quint16 proxyPort, bool byAddress)
{
    m_headDeadline.start(m_maxHeadMilliseconds);
    m_tunnelWatch.disconnect(this);
    struct Watch
    {
        bool started = false;
        bool seen = false;
        int missing = 0;
    };
    auto watch = std::make_shared<Watch>();
    connect(m_reply, &QNetworkReply::socketStartedConnecting, this,
            [watch] { watch->started = true; });
    connect(&m_tunnelWatch, &QTimer::timeout, this, [this, proxyPort, byAddress, watch] {
        const ConnectionsTo connections = connectionsTo(proxyPort);
        watch->seen = watch->seen || connections.held > 0;
        watch->missing = connections.held == 0 && watch->started ? watch->missing + 1 : 0;
        const bool gone = connections.held == 0 && (watch->seen || (byAddress && watch->missing >= 2));
        if (connections.closedByPeer || gone)
            fail(kErrorProxyClosed);
    });
    connect(m_reply, &QNetworkReply::encrypted, &m_tunnelWatch, &QTimer::stop);
    m_tunnelWatch.start();
}

// A socket to the request's peer that was not there before it and that no other client knows
// as its own.
QSet<quint64> HTTPSocket::freshSockets() const
{
    QSet<quint64> fresh = socketsConnectedTo(m_peerAddress, m_peerPort) - m_socketsBefore;
    for (const HTTPSocket *other : std::as_const(clients())) {
        if (other != this)
            fresh -= other->m_ownSockets;
    }
    return fresh;
}

// Another client's request to the same peer whose connection is not known yet: a fresh socket
// may then be its.
bool HTTPSocket::anotherConnecting() const
{
    for (const HTTPSocket *other : std::as_const(clients())) {
        if (other != this && other->m_reply && !other->m_connectionKnown &&
            other->m_peerPort == m_peerPort &&
            (other->m_peerAddress.isNull() || m_peerAddress.isNull() ||
             other->m_peerAddress.isEqual(m_peerAddress)))
            return true;
    }
    return false;
}

// Learns which connection the request is on. Once it has gone out (sent), that connection
// exists: it is the one fresh socket, or, with none, one the manager already had. Before, or
// when the manager had one to reuse, a lone fresh socket may be another client's that is
// connecting to the same peer; it is taken only when there is no such client. Whatever is not
// certain is left alone.
void HTTPSocket::claimConnection(bool sent)
{
    if (m_connectionKnown)
        return;
    const QSet<quint64> fresh = freshSockets();
    const bool reusable = m_ownSockets.intersects(m_socketsBefore);
    const bool mine = fresh.size() == 1 && ((sent && !reusable) || !anotherConnecting());
    if (mine)
        m_ownSockets += fresh;
    m_connectionKnown = mine || (sent && fresh.isEmpty());
}

// The manager is being dropped with a reply still running: its connections end under it.
void HTTPSocket::endConnections()
{
    claimConnection(false);
    shutDownSockets(m_ownSockets);
    m_ownSockets.clear();
}

void HTTPSocket::fail(int code)
{
    dropReply();
    emit Error(code);
}

void HTTPSocket::abort()
{
    ++m_generation;
    m_pendingError = false;
    dropReply();
}

void HTTPSocket::dropReply()
{
    m_deadline.stop();
    m_headDeadline.stop();
    m_tunnelWatch.stop();
    m_body.clear();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        const bool running = !reply->isFinished();
        if (running)
            endConnections();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        if (running) {
            // Its connection may still be read: the next request goes on a manager of its own.
            endManager(m_manager);
            m_manager = newManager();
            m_managerUsed = false;
        }
    }
}

bool ConnectionPolicy::allows(const QString &)
{
    return true;
}

template <> ConnectionPolicy &Seam<ConnectionPolicy>::standard()
{
    static ConnectionPolicy any;
    return any;
}
