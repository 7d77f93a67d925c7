// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_http.h"

#include "platform/http_socket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>

QByteArray SeenRequest::header(const QByteArray &name) const
{
    // Header names are matched without regard to case, and the first match wins. A missing header
    // gives an empty array.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

int SeenRequest::count(const QByteArray &name) const
{
    // Counts every header with the name, in any case, so a repeated header shows up as a count
    // above 1.
    int n = 0;
    for (const auto &header : headers)
        n += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return n;
}

bool takeRequestHead(QByteArray &buffer, SeenRequest &request)
{
    // Until the blank line that ends the head has arrived, the buffer is left untouched and false
    // is returned.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // The head and its blank line are removed together (end + 4), so what remains is the start of
    // the body or the next request.
    buffer.remove(0, end + 4);
    // Splitting on LF leaves a CR at the end of each line; trimming removes it from the request
    // line and from each header name and value.
    request.line = lines.value(0).trimmed();
    request.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A line without a colon, or one starting with a colon, is skipped.
        if (colon > 0)
            request.headers.append(
                {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    return true;
}

// --- server ---------------------------------------------------------------------------------

ScriptedHttpServer::ScriptedHttpServer(QObject *parent) : QObject(parent)
{
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

ScriptedHttpServer::Reply ScriptedHttpServer::page(const QByteArray &body, int status)
{
    Reply r;
    r.status = status;
    // "OK" is given for 200 only; every other status gets the placeholder reason "Status".
    r.reason = status == 200 ? "OK" : "Status";
    r.pieces = {body};
    return r;
}

QByteArray ScriptedHttpServer::head(const Reply &r)
{
    // The pieces are joined only to measure them.
    QByteArray body;
    for (const QByteArray &piece : r.pieces)
        body += piece;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + r.reason + "\r\n";
    // An announced length of -2 means the body's real length, any other negative value means no
    // Content-Length header, and a value of 0 or more is sent as given, even when it differs from
    // the body. For example, pieces of 2 and 3 bytes with -2 give Content-Length: 5.
    const qint64 announced = r.announced == -2 ? body.size() : r.announced;
    if (announced >= 0)
        head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    for (const auto &[name, value] : r.headers)
        head += name + ": " + value + "\r\n";
    // Every reply closes the connection, so a body without a length ends where the connection
    // ends.
    return head + "Connection: close\r\n\r\n";
}

std::unique_ptr<QTcpServer> testServer(const QSslCertificate &certificate, const QSslKey &key)
{
    // A null certificate gives a plain TCP server. Otherwise a TLS server answers with the
    // certificate and key and asks no certificate of the client.
    if (certificate.isNull())
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    return server;
}

bool ScriptedHttpServer::start(const QSslCertificate &certificate, const QSslKey &key)
{
    m_server = testServer(certificate, key);
    m_tls = !certificate.isNull();
    // The loop takes every waiting connection, so connections that arrive together are each
    // served.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            ++connections;
            serve(socket);
        }
    });
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 ScriptedHttpServer::port() const
{
    // 0 before start has made a server.
    return m_server ? m_server->serverPort() : 0;
}

QString ScriptedHttpServer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(path);
}

void ScriptedHttpServer::serve(QTcpSocket *socket)
{
    // Parented to the server, the socket is deleted with it.
    socket->setParent(this);
    // The buffer and the flag are shared by this connection's handlers and outlive serve.
    auto buffer = std::make_shared<QByteArray>();
    auto scriptEnded = std::make_shared<bool>(false);
    // A close before the script's end counts as dropped, meaning the client left early.
    connect(socket, &QTcpSocket::disconnected, this, [this, scriptEnded] {
        if (!*scriptEnded)
            ++dropped;
    });
    // Bytes pile up in the buffer until a whole head can be taken; only then is anything answered.
    auto answer = [this, socket, buffer, scriptEnded] {
        *buffer += socket->readAll();
        SeenRequest request;
        if (!takeRequestHead(*buffer, request))
            return;
        // Every complete head is recorded, including those answered silently.
        seen << request;
        // The reply is copied when the request arrives, so changing reply later affects only later
        // requests.
        const Reply r = reply;
        // A silent reply sends nothing and leaves the connection open.
        if (r.silent)
            return;
        // The interim bytes, if any, go out before the reply's head, in the same write.
        socket->write(r.interim + head(r));
        // Each piece after a pause of its own, then the end of the connection; held pieces
        // and the end wait for sendHeldPieces().
        QPointer<QTcpSocket> guarded(socket);
        // Pieces from index from up to to are timed 0, pauseMs, 2 pauseMs and so on after this
        // call. For example, with 3 pieces and a pause of 50 ms, they go at 0, 50 and 100 ms.
        const auto send = [this, guarded, r, scriptEnded](qsizetype from, qsizetype to) {
            int delay = 0;
            for (qsizetype i = from; i < to; ++i) {
                QTimer::singleShot(delay, this, [guarded, piece = r.pieces.at(i)] {
                    // The guard skips a piece whose socket has already been deleted.
                    if (guarded) {
                        guarded->write(piece);
                        guarded->flush();
                    }
                });
                delay += r.pauseMs;
            }
            // The end is scheduled only when this call sends the last piece; otherwise it waits
            // for the held part.
            if (to < r.pieces.size())
                return;
            // With the example above, the end comes at 150 ms, or at 250 ms when resetAtEnd is
            // set. The flag is set before closing, so this close is not counted as dropped.
            QTimer::singleShot(r.resetAtEnd ? delay + 100 : delay, this, [guarded, r, scriptEnded] {
                *scriptEnded = true;
                // resetAtEnd aborts the connection; otherwise it is closed gracefully once written
                // data has gone.
                if (guarded && r.resetAtEnd)
                    guarded->abort();
                else if (guarded)
                    guarded->disconnectFromHost();
            });
        };
        // A negative heldFrom sends everything now. Otherwise the pieces before heldFrom go now,
        // clamped to the piece count; with 4 pieces and heldFrom 2, pieces 0 and 1 go now, and
        // pieces 2 and 3 with the end go later. A heldFrom at or past the count sends every piece
        // now but holds the end.
        const qsizetype held =
            r.heldFrom < 0 ? r.pieces.size() : qMin<qsizetype>(r.heldFrom, r.pieces.size());
        send(0, held);
        if (r.heldFrom >= 0)
            m_sendHeld = [send, held, all = r.pieces.size()] { send(held, all); };
    };
    connect(socket, &QTcpSocket::readyRead, this, answer);
    // A TLS connection comes after its handshake, maybe with the request already read.
    if (socket->bytesAvailable() > 0)
        answer();
}

void ScriptedHttpServer::sendHeldPieces()
{
    // The stored sender is cleared as it is taken, so a second call does nothing.
    if (const auto sendHeld = std::exchange(m_sendHeld, {}))
        sendHeld();
}

// --- proxy ----------------------------------------------------------------------------------

ScriptedProxy::ScriptedProxy(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Every pending connection is taken on each signal.
        while (QTcpSocket *client = m_server.nextPendingConnection())
            serve(client);
    });
}

bool ScriptedProxy::start(quint16 port)
{
    // The port is used as given; 0 lets the system choose.
    return m_server.listen(QHostAddress::LocalHost, port);
}

namespace {

// Both ways, byte for byte, until either side ends.
void pipe(QTcpSocket *a, QTcpSocket *b)
{
    // The receiver socket is each connection's context, so each forwarding stops once that socket
    // is deleted. Closing one side closes the other after the other's pending writes.
    QObject::connect(a, &QTcpSocket::readyRead, b, [a, b] { b->write(a->readAll()); });
    QObject::connect(b, &QTcpSocket::readyRead, a, [a, b] { a->write(b->readAll()); });
    QObject::connect(a, &QTcpSocket::disconnected, b, [b] { b->disconnectFromHost(); });
    QObject::connect(b, &QTcpSocket::disconnected, a, [a] { a->disconnectFromHost(); });
}

} // namespace

void ScriptedProxy::serve(QTcpSocket *client)
{
    // The client is owned by the proxy and deleted with it.
    client->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    auto started = std::make_shared<bool>(false);
    connect(client, &QTcpSocket::readyRead, this, [this, client, buffer, started] {
        // Once the head has been handled, this handler ignores the client, and the pipe carries
        // its bytes.
        if (*started)
            return;
        *buffer += client->readAll();
        SeenRequest request;
        if (!takeRequestHead(*buffer, request))
            return;
        *started = true;
        seen << request;
        // When required is set, the header must equal it exactly. Otherwise the client gets 407
        // with a Basic challenge and the connection ends; the request is still recorded in seen.
        if (!required.isEmpty() && request.header("Proxy-Authorization") != required) {
            client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"test\"\r\n"
                          "Content-Length: 0\r\nConnection: close\r\n\r\n");
            client->disconnectFromHost();
            return;
        }
        const QList<QByteArray> parts = request.line.split(' ');
        // For a CONNECT request, the request line names host:port, and the leading // makes QUrl
        // read it as an authority. Any other request names a whole address.
        const bool tunnel = parts.value(0) == "CONNECT";
        QUrl target = tunnel ? QUrl(QStringLiteral("//") + QString::fromLatin1(parts.value(1)))
                             : QUrl(QString::fromLatin1(parts.value(1)));
        // Loopback only: a test never reaches out.
        if (target.host() != QLatin1String("127.0.0.1") || target.port() <= 0) {
            client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            client->disconnectFromHost();
            return;
        }
        // As the client's child, the origin socket is deleted with it.
        auto *origin = new QTcpSocket(client);
        // Bytes read after the head (a body, or TLS data) are kept and sent to the origin once it
        // is connected.
        const QByteArray rest = *buffer;
        buffer->clear();
        connect(origin, &QTcpSocket::connected, this,
                [client, origin, request, tunnel, target, rest] {
                    if (tunnel) {
                        // A tunnel gets only the established line; after that, bytes pass through
                        // unchanged, TLS included.
                        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                    } else {
                        // A plain request is rewritten for the origin: the same method, then only
                        // the path and query of the whole address, then HTTP/1.1.
                        QByteArray head =
                            request.line.split(' ').value(0) + ' ' +
                            target.path(QUrl::FullyEncoded).toLatin1() +
                            (target.hasQuery() ? "?" + target.query(QUrl::FullyEncoded).toLatin1()
                                               : QByteArray()) +
                            " HTTP/1.1\r\n";
                        for (const auto &[name, value] : request.headers) {
                            // The headers meant for the proxy are dropped, so the origin never
                            // sees the proxy's credentials.
                            if (name.compare("Proxy-Authorization", Qt::CaseInsensitive) != 0 &&
                                name.compare("Proxy-Connection", Qt::CaseInsensitive) != 0)
                                head += name + ": " + value + "\r\n";
                        }
                        origin->write(head + "\r\n");
                    }
                    if (!rest.isEmpty())
                        origin->write(rest);
                    pipe(client, origin);
                });
        // The origin's ordinary close is an "error" too: that one ends the client gracefully.
        connect(origin, &QTcpSocket::errorOccurred, client,
                [client](QAbstractSocket::SocketError e) {
                    // A remote close is left to the pipe's close handler, which ends the client
                    // gracefully; any other socket error aborts the client.
                    if (e != QAbstractSocket::RemoteHostClosedError)
                        client->abort();
                });
        origin->connectToHost(QHostAddress::LocalHost, quint16(target.port()));
    });
}

// --- flooding proxy -------------------------------------------------------------------------

struct FloodingProxy::Private
{
    // The head is sent verbatim before any body bytes.
    QByteArray head;
    // -1 sends an endless body, while 0 or more stops after that many bytes. bodyBytes is not used
    // when chunked is set.
    qint64 bodyBytes = -1;
    bool chunked = false;
    int listener = -1;
    quint16 port = 0;
    // These atomics are shared between the serving thread and the test's thread.
    std::atomic<bool> stop{false};
    std::atomic<int> requests{0};
    std::atomic<qint64> sent{0};
    std::atomic<int> endedByClient{0};
    std::thread thread;

    void run()
    {
        // The 50 ms poll lets the loop notice stop between connections. Connections are served one
        // at a time, each closed after serve returns.
        while (!stop) {
            pollfd ready{listener, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            // SOCK_CLOEXEC keeps the connection from being inherited across an exec in a child
            // process.
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            serve(connection);
            ::close(connection);
        }
    }

    void serve(int connection)
    {
        QElapsedTimer clock;
        clock.start();
        // A connection is served only while stop is unset and for at most kLongestMs from its
        // start.
        const auto going = [&] { return !stop && clock.elapsed() < kLongestMs; };
        const auto wait = [&](short events) {
            pollfd ready{connection, events, 0};
            // A 50 ms wait; false on a timeout, so the loops look at going() again.
            return ::poll(&ready, 1, 50) > 0;
        };
        QByteArray request;
        while (!request.contains("\r\n\r\n")) {
            if (!going())
                return;
            if (!wait(POLLIN))
                continue;
            char buffer[4096];
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            // A close or an error before the head is complete ends the connection without counting
            // a request.
            if (n <= 0)
                return;
            request.append(buffer, qsizetype(n));
        }
        // Counted only once a whole head has arrived; the request itself is not parsed.
        ++requests;
        const QByteArray block(64 * 1024, 'x');
        // A chunk frames one 64 KiB block: its size in hex, CR LF, the block, CR LF.
        const QByteArray chunk = QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n";
        QByteArray pending = head;
        qsizetype offset = 0;
        // -1 means the body never ends on its own, as for chunked or a bodyBytes of -1.
        qint64 left = chunked ? -1 : bodyBytes;
        while (going()) {
            if (offset == pending.size()) {
                if (left == 0)
                    break;
                // With bodyBytes 100000, the first block is 65536 bytes, leaving 34464; the next
                // is 34464 bytes, leaving 0. The loop breaks once that block is sent. With
                // bodyBytes 0, only the head goes out.
                pending = chunked ? chunk : left < 0 ? block : block.left(qMin(left, 64 * 1024));
                if (left > 0)
                    left -= pending.size();
                offset = 0;
            }
            if (!wait(POLLOUT))
                continue;
            // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE, and
            // MSG_DONTWAIT keeps a full socket from blocking the thread.
            const ssize_t n = ::send(connection, pending.constData() + offset,
                                     size_t(pending.size() - offset), MSG_NOSIGNAL | MSG_DONTWAIT);
            // Any error other than would-block or an interrupt means the client ended the
            // connection.
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                ++endedByClient;
                return;
            }
            if (n > 0) {
                offset += n;
                // sent counts the head's bytes as well as the body's.
                sent += n;
            }
        }
        // A whole body: the connection stays until the client ends it.
        while (going()) {
            char buffer[4096];
            // A zero or negative read means the client closed; poll timeouts just go round again
            // until going() fails.
            if (wait(POLLIN) && ::recv(connection, buffer, sizeof buffer, 0) <= 0)
                return;
        }
    }
};

FloodingProxy::FloodingProxy(const QByteArray &head, qint64 bodyBytes, bool chunked)
    : d(std::make_unique<Private>())
{
    d->head = head;
    d->bodyBytes = bodyBytes;
    d->chunked = chunked;
}

FloodingProxy::~FloodingProxy()
{
    // The flag makes run and serve return within one 50 ms poll. The thread is joined before the
    // listener is closed, so it never polls a closed descriptor.
    d->stop = true;
    if (d->thread.joinable())
        d->thread.join();
    if (d->listener >= 0)
        ::close(d->listener);
}

bool FloodingProxy::start()
{
    d->listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (d->listener < 0 ||
        ::bind(d->listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(d->listener, 4) != 0 ||
        ::getsockname(d->listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    d->port = ntohs(address.sin_port);
    // The thread starts last, once the port is known.
    d->thread = std::thread([this] { d->run(); });
    return true;
}

quint16 FloodingProxy::port() const
{
    return d->port;
}

int FloodingProxy::requests() const
{
    // The counters can be read from the test's thread while the serving thread runs.
    return d->requests;
}

qint64 FloodingProxy::sent() const
{
    return d->sent;
}

int FloodingProxy::endedByClient() const
{
    return d->endedByClient;
}

EventLoopTurns::EventLoopTurns()
{
    m_clock.start();
    // A precise 10 ms timer records the time between its ticks. An event loop blocked for 300 ms
    // shows a gap near 300.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.elapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
        ++m_ticks;
    });
    m_timer.start();
}

qint64 EventLoopTurns::longestGapMs() const
{
    // The gap still open since the last tick counts too, so a loop blocked right now shows up.
    return qMax(m_longest, m_clock.elapsed() - m_last);
}

// --- tinyproxy ------------------------------------------------------------------------------

struct Tinyproxy::Private
{
    QString user;
    QString password;
    QTemporaryDir folder;
    QProcess process;
};

Tinyproxy::Tinyproxy(const QString &user, const QString &password) : d(std::make_unique<Private>())
{
    d->user = user;
    d->password = password;
}

Tinyproxy::~Tinyproxy()
{
    // The process is asked to terminate and given 2 seconds; only then is it killed.
    if (d->process.state() != QProcess::NotRunning) {
        d->process.terminate();
        if (!d->process.waitForFinished(2000))
            d->process.kill();
        d->process.waitForFinished(2000);
    }
}

bool Tinyproxy::available()
{
    // True when tinyproxy is found on the search path.
    return !QStandardPaths::findExecutable(QStringLiteral("tinyproxy")).isEmpty();
}

bool Tinyproxy::start()
{
    // The port is free when unusedPort returns and is then written into the configuration.
    m_port = unusedPort();
    const QString config = d->folder.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("Port %1\n"
                              "Listen 127.0.0.1\n"
                              "Timeout 10\n"
                              "MaxClients 20\n"
                              "Allow 127.0.0.1\n"
                              "BasicAuth %2 %3\n"
                              "DisableViaHeader Yes\n"
                              "LogLevel Info\n"
                              "LogFile \"%4\"\n")
                   .arg(m_port)
                   .arg(d->user, d->password, d->folder.filePath(QStringLiteral("tinyproxy.log")))
                   .toUtf8());
    file.close();
    d->process.setProcessChannelMode(QProcess::MergedChannels);
    // -d keeps tinyproxy in the foreground, so this QProcess follows the process itself, and -c
    // names the configuration.
    d->process.start(QStandardPaths::findExecutable(QStringLiteral("tinyproxy")),
                     {QStringLiteral("-d"), QStringLiteral("-c"), config});
    if (!d->process.waitForStarted(3000))
        return false;
    // Ready once it accepts a connection.
    const QDeadlineTimer deadline(5000);
    // For up to 5 seconds, a connection is tried with a 200 ms wait and 50 ms between tries. If
    // the process exits meanwhile, start gives up at once.
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(200))
            return true;
        if (d->process.state() == QProcess::NotRunning)
            return false;
        QTest::qWait(50);
    }
    return false;
}

QString Tinyproxy::log() const
{
    QFile file(d->folder.filePath(QStringLiteral("tinyproxy.log")));
    // Without a log file, the process's merged output is returned instead.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                          : QString::fromUtf8(d->process.readAll());
}

// --- certificate ----------------------------------------------------------------------------

TestCertificate TestCertificate::load(const QString &fileName)
{
    // The named certificate and test_key.pem, an EC key, are read in PEM from the data folder. A
    // file that will not open leaves that part null, and a null certificate makes testServer
    // plain.
    const QDir data(QStringLiteral(VANTOR_TEST_SUPPORT_DIR "/data"));
    TestCertificate result;
    QFile cert(data.filePath(fileName));
    QFile key(data.filePath(QStringLiteral("test_key.pem")));
    if (cert.open(QIODevice::ReadOnly))
        result.certificate = QSslCertificate(&cert, QSsl::Pem);
    if (key.open(QIODevice::ReadOnly))
        result.key = QSslKey(&key, QSsl::Ec, QSsl::Pem);
    return result;
}

struct TrustTestCertificate::Trusted : TrustedCertificates
{
    // pem returns only the test certificate, and before remembers the set installed until now.
    QByteArray certificates;
    TrustedCertificates *before = nullptr;
    QByteArray pem() const override { return certificates; }
};

TrustTestCertificate::TrustTestCertificate(const QSslCertificate &certificate)
    : m_trusted(std::make_unique<Trusted>())
{
    m_trusted->certificates = certificate.toPem();
    // The previous set is restored by the destructor, so nested instances must end in reverse
    // order.
    m_trusted->before = &TrustedCertificates::current();
    TrustedCertificates::install(m_trusted.get());
}

TrustTestCertificate::~TrustTestCertificate()
{
    TrustedCertificates::install(m_trusted->before);
}

quint16 unusedPort()
{
    // The port is free once probe closes on return; 0 when listening failed.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
