// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/http_socket.h"
#include "support/lacking_rights.h"
#include "support/private_mount.h"
#include "support/scripted_http.h"
#include "support/test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

// What a client reported, in order.
struct Recorder
{
    QStringList events;
    int status = -1;
    int error = -1;
    QByteArray body;
    HttpHeaders headers;
    bool done = false;

    explicit Recorder(HTTPSocket &socket)
    {
        QObject::connect(&socket, &HTTPSocket::Connected, [this] { events << "connected"; });
        QObject::connect(&socket, &HTTPSocket::ReceiveProgress,
                         [this](qint64 received, qint64 total, const QByteArray &) {
                             events << QStringLiteral("progress %1/%2").arg(received).arg(total);
                         });
        QObject::connect(&socket, &HTTPSocket::PageReceived,
                         [this](const QString &, int s, const HttpHeaders &h, const QByteArray &b) {
                             events << QStringLiteral("page %1").arg(s);
                             status = s;
                             headers = h;
                             body = b;
                             done = true;
                         });
        QObject::connect(&socket, &HTTPSocket::Error, [this](int code) {
            events << QStringLiteral("error %1").arg(code);
            error = code;
            done = true;
        });
    }
    bool wait(int ms = 15000)
    {
        return QTest::qWaitFor([this] { return done; }, ms);
    }
};

// The headers of every request, as its origin sees them (%1: the origin's port).
const QStringList kAtTheOrigin{
    "Host: 127.0.0.1:%1",        "User-Agent: Mozilla/5.0", "Accept: */*",
    "Accept-Encoding: identity", "Cache-Control: no-cache", "Pragma: no-cache"};

QByteArray bytes(int n, char c = 'x')
{
    return QByteArray(n, c);
}

// A server whose "/endless" reply is a head that never ends, sent as fast as the connection
// takes it (one endless line, or endless lines of 1000 bytes), and whose "/slow" reply is a
// whole page that comes in pieces over four seconds after a quick head. Plain or TLS. It
// keeps, for each connection, what it sent and when (on its clock) the client ended it.
class EndlessHeadServer : public QObject
{
public:
    struct Connection
    {
        qint64 sent = 0;
        qint64 closedAt = -1;
    };
    QList<Connection> connections;
    QElapsedTimer clock;

    static QByteArray slowBody() { return bytes(10 * 100, 's'); }

    explicit EndlessHeadServer(bool oneLine = true) : m_oneLine(oneLine) { clock.start(); }

    // Plain, or TLS with a certificate.
    bool start(const TestCertificate *certificate = nullptr)
    {
        m_server =
            certificate ? testServer(certificate->certificate, certificate->key) : testServer();
        m_tls = certificate != nullptr;
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *c = m_server->nextPendingConnection())
                serve(c, connections.size());
        });
        return m_server->listen(QHostAddress::LocalHost, 0);
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_server->serverPort())
            .arg(path);
    }

private:
    void serve(QTcpSocket *c, qsizetype index)
    {
        c->setParent(this);
        connections.append(Connection());
        const QByteArray filler = m_oneLine ? QByteArray(64 * 1024, 'a')
                                            : QByteArray("X-Filler: " + bytes(988, 'a') + "\r\n");
        // What waits to go out, encrypted or not, is kept small.
        auto *tls = qobject_cast<QSslSocket *>(c);
        auto more = [this, c, tls, index, filler] {
            while (c->state() == QAbstractSocket::ConnectedState &&
                   c->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0) < 256 * 1024)
                connections[index].sent += c->write(filler);
        };
        connect(c, &QTcpSocket::stateChanged, this, [this, index](QAbstractSocket::SocketState s) {
            if (s != QAbstractSocket::ConnectedState && connections[index].closedAt < 0)
                connections[index].closedAt = clock.elapsed();
        });
        auto head = std::make_shared<QByteArray>();
        auto answer = [this, c, tls, head, more] {
            *head += c->readAll();
            if (!head->contains("\r\n\r\n") || head->startsWith("HTTP"))
                return;
            if (head->contains(" /endless ")) {
                c->write(m_oneLine ? "HTTP/1.1 200 OK\r\nX-Filler: " : "HTTP/1.1 200 OK\r\n");
                QObject::connect(c, &QTcpSocket::bytesWritten, c, more);
                if (tls)
                    QObject::connect(tls, &QSslSocket::encryptedBytesWritten, c, more);
                more();
            } else {
                c->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                         QByteArray::number(slowBody().size()) + "\r\n\r\n");
                for (int i = 0; i < 10; ++i) {
                    QTimer::singleShot(400 * i, c, [c] { c->write(bytes(100, 's')); });
                }
            }
            *head = "HTTP"; // answered
        };
        connect(c, &QTcpSocket::readyRead, this, answer);
        if (c->bytesAvailable() > 0)
            answer();
    }

    bool m_oneLine;
    bool m_tls = false;
    std::unique_ptr<QTcpServer> m_server;
};

// A server that reads a request's head and then only writes, a head that never ends, never
// reading again: it learns of the client's end only when its writes are refused.
class DeafServer : public QObject
{
public:
    qint64 sent = 0;
    bool cutOff = false;

    ~DeafServer() override
    {
        for (int fd : {m_connection, m_listener}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    bool start()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_accept = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
        connect(m_accept.get(), &QSocketNotifier::activated, this, [this] { accept(); });
        return true;
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/deaf").arg(m_port); }

private:
    void accept()
    {
        m_connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (m_connection < 0)
            return;
        m_accept->setEnabled(false);
        m_read = std::make_unique<QSocketNotifier>(m_connection, QSocketNotifier::Read);
        connect(m_read.get(), &QSocketNotifier::activated, this, [this] {
            char buffer[4096];
            const ssize_t n = ::recv(m_connection, buffer, sizeof buffer, 0);
            if (n > 0)
                m_head.append(buffer, n);
            if (!m_head.contains("\r\n\r\n"))
                return;
            // Deaf from here on.
            m_read->setEnabled(false);
            const QByteArray start = "HTTP/1.1 200 OK\r\nX-Filler: ";
            ::send(m_connection, start.constData(), size_t(start.size()), MSG_NOSIGNAL);
            m_write = std::make_unique<QSocketNotifier>(m_connection, QSocketNotifier::Write);
            connect(m_write.get(), &QSocketNotifier::activated, this, [this] { write(); });
        });
    }
    void write()
    {
        const QByteArray filler(16 * 1024, 'a');
        const ssize_t n =
            ::send(m_connection, filler.constData(), size_t(filler.size()), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            cutOff = true;
            m_write->setEnabled(false);
        }
    }

    int m_listener = -1;
    int m_connection = -1;
    quint16 m_port = 0;
    QByteArray m_head;
    std::unique_ptr<QSocketNotifier> m_accept;
    std::unique_ptr<QSocketNotifier> m_read;
    std::unique_ptr<QSocketNotifier> m_write;
};

// A server that serves "results", plain or over TLS with the test certificate trusted, and a
// scripted proxy beside it.
struct ResultsBehindProxy
{
    const TestCertificate certificate = TestCertificate::load();
    TrustTestCertificate trust{certificate.certificate};
    ScriptedHttpServer server;
    ScriptedProxy proxy;

    bool start(bool tls)
    {
        server.reply = ScriptedHttpServer::page("results");
        return (tls ? server.start(certificate.certificate, certificate.key) : server.start()) &&
               proxy.start();
    }
};

} // namespace

// The HTTP client against servers and proxies of the test's own on 127.0.0.1.
class TestHttpSocket : public QObject
{
    Q_OBJECT

private slots:
    // A body of 1000 bytes announced as 1000, in pieces of 400 and 600.
    void progressInPieces()
    {
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply.pieces = {bytes(400), bytes(600, 'y')};
        // The second piece only once the client has told the first, as a busy machine could
        // otherwise deliver both together.
        server.reply.heldFrom = 1;
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.events.isEmpty()); // nothing before Get has returned
        QVERIFY2(QTest::qWaitFor([&r] { return r.events.size() >= 2 || r.done; }, 15000),
                 "no progress within 15 s");
        QCOMPARE(r.events, QStringList({"connected", "progress 400/1000"}));
        server.sendHeldPieces();
        QVERIFY(r.wait());
        QCOMPARE(r.events,
                 QStringList({"connected", "progress 400/1000", "progress 1000/1000", "page 200"}));
        QCOMPARE(r.body, bytes(400) + bytes(600, 'y'));
        QCOMPARE(server.seen.size(), 1);
        QVERIFY(server.seen[0].line.startsWith("GET /file.txt HTTP/1.1"));
    }

    // Every status reaches the page event with its body; none is followed.
    void statuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("404") << 404 << QByteArray();
        QTest::newRow("500") << 500 << QByteArray();
        QTest::newRow("302 is not followed") << 302 << QByteArray("/elsewhere.txt");
        QTest::newRow("301 to https is not followed") << 301 << QByteArray("https://127.0.0.1:1/");
    }
    void statuses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("the body", status);
        if (!location.isEmpty())
            server.reply.headers = {{"Location", location}};
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page %1").arg(status));
        QCOMPARE(r.body, QByteArray("the body"));
        QCOMPARE(server.seen.size(), 1);
    }

    // A reply that is not whole never reaches the page event.
    void failures_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("code");
        const qint64 mib = HTTPSocket::kDefaultMaxBytes;
        QTest::newRow("cut off before its announced length")
            << QList<QByteArray>{bytes(400)} << qint64(1000) << false << mib << 2;
        QTest::newRow("silence") << QList<QByteArray>{} << qint64(0) << true << mib << 4;
        QTest::newRow("more than the limit, announced")
            << QList<QByteArray>{bytes(1500)} << qint64(1500) << false << qint64(1000) << 299;
        QTest::newRow("more than the limit announced, ended before the body")
            << QList<QByteArray>{bytes(10)} << qint64(1500) << false << qint64(1000) << 299;
        QTest::newRow("more than the limit, unannounced")
            << QList<QByteArray>{bytes(600), bytes(600)} << qint64(-1) << false << qint64(1000)
            << 299;
        // A quick head, then a body that would take three seconds.
        QTest::newRow("body trickling past the whole request's time")
            << QList<QByteArray>(60, bytes(10)) << qint64(-2) << false << mib << 4;
    }
    void failures()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(qint64, announced);
        QFETCH(bool, silent);
        QFETCH(qint64, maxBytes);
        QFETCH(int, code);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply.pieces = pieces;
        server.reply.announced = announced;
        server.reply.silent = silent;
        server.reply.pauseMs = 50;
        HTTPSocket socket;
        socket.setLimits(maxBytes, 600);
        Recorder r(socket);
        QElapsedTimer clock;
        clock.start();
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(code));
        QVERIFY(!r.events.join(' ').contains("page"));
        // Within the whole request's time and a margin, whatever the head's time.
        QVERIFY2(clock.elapsed() < 600 + 1900, qPrintable(QString::number(clock.elapsed())));
    }

    // A body of exactly the limit is whole, announced or not.
    void bodyAtTheLimit_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::newRow("announced") << qint64(-2);
        QTest::newRow("unannounced") << qint64(-1);
    }
    void bodyAtTheLimit()
    {
        QFETCH(qint64, announced);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply.pieces = {bytes(600), bytes(400, 'y')};
        server.reply.announced = announced;
        server.reply.pauseMs = 50;
        HTTPSocket socket;
        socket.setLimits(1000, 5000);
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page 200"));
        QCOMPARE(r.body, bytes(600) + bytes(400, 'y'));
    }

    // A head of exactly the limit, every line of it counted, is whole; one byte more is too
    // large.
    void headAtTheLimit_data()
    {
        QTest::addColumn<int>("over");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("at the limit") << 0 << "page 200";
        QTest::newRow("one past the limit") << 1 << "error 298";
    }
    void headAtTheLimit()
    {
        QFETCH(int, over);
        QFETCH(QString, outcome);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("the body");
        server.reply.headers = {{"X-Filler", bytes(2000)}};
        const qint64 head = ScriptedHttpServer::head(server.reply).size();
        HTTPSocket socket;
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, 5000,
                         HTTPSocket::kDefaultMaxHeadMilliseconds, head - over);
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), outcome);
        if (!over)
            QCOMPARE(r.body, QByteArray("the body"));
    }

    // A reply whose framing ends its body before the length it announced is cut short, also
    // where the network layer itself finds nothing wrong (a chunked body that ends cleanly).
    void chunkedBodyShorterThanAnnounced()
    {
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply.headers = {{"Transfer-Encoding", "chunked"}};
        server.reply.pieces = {"5\r\nhello\r\n0\r\n\r\n"};
        server.reply.announced = 1000;
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("error 2"));
        QVERIFY(!r.events.join(' ').contains("page"));
    }

    // Without a length the body ends with the connection: whole, with a total of 0.
    void noAnnouncedLength()
    {
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply.pieces = {bytes(300), bytes(200)};
        server.reply.announced = -1;
        server.reply.pauseMs = 50;
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body.size(), 500);
        QVERIFY(r.events.contains("progress 300/0"));
    }

    // An interim reply's headers are not the reply's: only the final reply's come with it.
    void interimReplyHeadersLeftOut()
    {
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("final");
        server.reply.headers = {{"X-Final", "yes"}};
        server.reply.interim = "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n"
                               "X-Interim: yes\r\n\r\n";
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page 200"));
        QCOMPARE(r.body, QByteArray("final"));
        QStringList names;
        for (const auto &[name, value] : std::as_const(r.headers))
            names << QString::fromLatin1(name);
        QCOMPARE(names, QStringList({"Content-Length", "X-Final", "Connection"}));
    }

    // A server that accepts and never answers ends the request at the head's time, long before
    // the whole request's: silent after the request, or silent in the TLS handshake, which the
    // head's time counts too.
    void silentServer_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("silent after the request") << false << QStringList{"connected", "error 4"};
        QTest::newRow("silent in the TLS handshake") << true << QStringList{"error 4"};
    }
    void silentServer()
    {
        QFETCH(bool, tls);
        QFETCH(QStringList, events);
        ScriptedHttpServer server; // plain: a TLS client hello is no request it answers
        QVERIFY(server.start());
        server.reply.silent = true;
        QString url = server.url();
        if (tls)
            url.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        HTTPSocket socket;
        Recorder r(socket);
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, 30000, 1500);
        QElapsedTimer clock;
        clock.start();
        socket.Get(url);
        QVERIFY(r.wait(10000));
        QCOMPARE(r.events, events);
        QVERIFY2(clock.elapsed() >= 1400 && clock.elapsed() < 5000,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(server.connections, 1);
    }

    void refusedConnection()
    {
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(QStringLiteral("http://127.0.0.1:%1/file.txt").arg(unusedPort()));
        QVERIFY(r.wait());
        QCOMPARE(r.events, QStringList{"error 1"});
    }

    // A request that cannot start ends after Get has returned, with nothing connected: a proxy
    // port no connection can use, an address that is not http or https. Of two such requests in
    // a row, only the second reports.
    void refusedBeforeItStarts_data()
    {
        QTest::addColumn<QString>("url"); // %1: a listening server's port
        QTest::addColumn<int>("proxyPort");
        QTest::addColumn<bool>("afterAnother");
        QTest::addColumn<int>("code");
        const QString http = QStringLiteral("http://127.0.0.1:%1/file.txt");
        const QString none;
        QTest::newRow("proxy port 65536") << http << 65536 << false << 110;
        QTest::newRow("proxy port -1") << http << -1 << false << 110;
        QTest::newRow("ftp") << "ftp://127.0.0.1:%1/file.txt" << 0 << false << 301;
        QTest::newRow("gopher") << "gopher://127.0.0.1:%1/1file.txt" << 0 << false << 301;
        QTest::newRow("file") << "file://127.0.0.1" + QCoreApplication::applicationFilePath() << 0
                              << false << 301;
        QTest::newRow("proxy port 65536, after a proxy that is no host name")
            << http << 65536 << true << 110;
    }
    void refusedBeforeItStarts()
    {
        QFETCH(QString, url);
        QFETCH(int, proxyPort);
        QFETCH(bool, afterAnother);
        QFETCH(int, code);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        HTTPSocket socket;
        // Quick to fail, should the address be tried after all.
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, 2000, 1000);
        Recorder r(socket);
        if (afterAnother) {
            socket.HTTPProxyAddress = QStringLiteral("no host/name");
            socket.HTTPProxyPort = 3128;
            socket.Get(server.url());
        }
        socket.HTTPProxyAddress = proxyPort ? QStringLiteral("127.0.0.1") : QString();
        socket.HTTPProxyPort = proxyPort;
        socket.Get(url.contains(QLatin1String("%1")) ? url.arg(server.port()) : url);
        QVERIFY(r.events.isEmpty());
        QVERIFY(r.wait());
        QTest::qWait(50); // a connection, should one have been made, is seen
        QCOMPARE(r.events, QStringList{QStringLiteral("error %1").arg(code)});
        QCOMPARE(server.connections, 0);
    }

    // libcurl refusing an option (an older one that lacks it, a value out of its range: here a
    // negative size, an address longer than libcurl takes) fails the request before it starts,
    // naming the first option refused, rather than running without it.
    void optionRefused_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<QByteArray>("option");
        const int tooLong = 8'000'001; // libcurl's bound of a text option
        QTest::newRow("negative size")
            << qint64(-1) << 1 << QByteArray("CURLOPT_MAXFILESIZE_LARGE");
        QTest::newRow("address too long")
            << HTTPSocket::kDefaultMaxBytes << tooLong << QByteArray("CURLOPT_URL");
        QTest::newRow("both: the first, the address")
            << qint64(-1) << tooLong << QByteArray("CURLOPT_URL");
    }
    void optionRefused()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(int, pathLength);
        QFETCH(QByteArray, option);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("sent");
        HTTPSocket socket;
        socket.setLimits(maxBytes, HTTPSocket::kDefaultMaxMilliseconds);
        Recorder r(socket);
        socket.Get(server.url(QLatin1Char('/') + QString(pathLength - 1, QLatin1Char('a'))));
        QVERIFY(r.events.isEmpty());
        QVERIFY(r.wait());
        QCOMPARE(r.events, QStringList{QStringLiteral("error 98")});
        QCOMPARE(socket.refusedOption(), option);
        QCOMPARE(server.connections, 0);

        // The next request, with limits libcurl takes, goes as any other.
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, HTTPSocket::kDefaultMaxMilliseconds);
        r.done = false;
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page 200"));
    }

    // The proxy port as set, at both ends: 0 means the default, 80, and 65535 is a port like
    // any other; and the ports proxies are usually on. In a private network of its own, where
    // all are surely free.
    void proxyPortsAtTheEnds()
    {
        if (!privatemount::inPrivateNetwork()) {
            if (!privatemount::networkPermitted()) {
                SKIP_FOR_WANT_OF_RIGHTS("A private network namespace is not permitted here (it "
                                        "needs root or CAP_SYS_ADMIN, and ip).");
            }
            QByteArray output;
            QVERIFY2(
                privatemount::runInPrivateNetwork("TestHttpSocket", "proxyPortsAtTheEnds", output),
                output.constData());
            return;
        }
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("through the proxy");
        const QList<QPair<int, quint16>> ports{
            {0, 80}, {65535, 65535}, {80, 80}, {3128, 3128}, {8080, 8080}};
        for (const auto &[setting, listening] : ports) {
            ScriptedProxy proxy;
            QVERIFY(proxy.start(listening));
            HTTPSocket socket;
            Recorder r(socket);
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
            socket.HTTPProxyPort = setting;
            socket.Get(server.url());
            QVERIFY(r.wait());
            QCOMPARE(r.events.last(), QStringLiteral("page 200"));
            QCOMPARE(r.body, QByteArray("through the proxy"));
            QCOMPARE(proxy.seen.size(), 1);
        }
    }

    // Dropped requests report nothing more; a second Get replaces the first.
    void abortAndReplace()
    {
        ScriptedHttpServer server;
        QVERIFY(server.start());
        // The rest of the body would come long after the abort.
        server.reply.pieces = {bytes(10), bytes(10)};
        server.reply.pauseMs = 30000;
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QTRY_COMPARE(server.seen.size(), 1);
        socket.abort();
        const QStringList before = r.events;
        // The server sees its connection ended before the rest of the body went out.
        QTRY_COMPARE_WITH_TIMEOUT(server.dropped, 1, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(r.events, before);
        QVERIFY(!r.done);

        server.reply.pauseMs = 50;
        socket.Get(server.url(QStringLiteral("/first")));
        socket.Get(server.url(QStringLiteral("/second")));
        QVERIFY(r.wait());
        QCOMPARE(r.status, 200);
        QVERIFY(server.seen.last().line.startsWith("GET /second"));
        QCOMPARE(r.events.count("page 200"), 1);
    }

    // The proxy comes from the client only: not from the environment, which neither sets one
    // nor lets a host go around the one set.
    void environmentProxyIgnored_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::newRow("a proxy in the environment, none set") << false;
        QTest::newRow("an exception in the environment, a proxy set") << true;
    }
    void environmentProxyIgnored()
    {
        QFETCH(bool, viaProxy);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("direct");
        ScriptedProxy proxy;
        QVERIFY(proxy.start());
        ScriptedProxy other;
        QVERIFY(other.start());
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(other.port());
        const QList<QByteArray> variables{"http_proxy",  "HTTP_PROXY", "https_proxy",
                                          "HTTPS_PROXY", "ALL_PROXY",  "all_proxy"};
        for (const QByteArray &name : variables)
            qputenv(name.constData(), address);
        qputenv("no_proxy", "127.0.0.1,localhost");
        qputenv("NO_PROXY", "127.0.0.1,localhost");
        HTTPSocket socket;
        Recorder r(socket);
        if (viaProxy) {
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
            socket.HTTPProxyPort = proxy.port();
        }
        socket.Get(server.url());
        const bool done = r.wait();
        for (const QByteArray &name : variables)
            qunsetenv(name.constData());
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        QVERIFY(done);
        QCOMPARE(r.body, QByteArray("direct"));
        QCOMPARE(other.seen.size(), 0);
        QCOMPARE(proxy.seen.size(), viaProxy ? 1 : 0);
    }

    // Proxy-Authorization reaches the proxy once and never the origin, for http and https; a
    // value with a line break is not sent at all, so it adds no header of its own.
    void proxyAuthorization_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("sent");
        const QByteArray injecting("Basic dTpw\r\nX-Injected: yes");
        QTest::newRow("http, user and password")
            << false << true << QByteArray("Basic dTpw") << true;
        QTest::newRow("http, both empty") << false << true << QByteArray("Basic Og==") << true;
        QTest::newRow("http, no proxy") << false << false << QByteArray("Basic dTpw") << false;
        QTest::newRow("https, user and password")
            << true << true << QByteArray("Basic dTpw") << true;
        QTest::newRow("https, both empty") << true << true << QByteArray("Basic Og==") << true;
        QTest::newRow("https, no proxy") << true << false << QByteArray("Basic dTpw") << false;
        QTest::newRow("http, a line break in the value") << false << true << injecting << false;
        QTest::newRow("https, a line break in the value") << true << true << injecting << false;
    }
    void proxyAuthorization()
    {
        QFETCH(bool, tls);
        QFETCH(bool, viaProxy);
        QFETCH(QByteArray, header);
        QFETCH(bool, sent);
        ResultsBehindProxy o;
        QVERIFY(!o.certificate.certificate.isNull() && !o.certificate.key.isNull());
        QVERIFY(o.start(tls));

        HTTPSocket socket;
        Recorder r(socket);
        if (viaProxy) {
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
            socket.HTTPProxyPort = o.proxy.port();
        }
        socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"), QString::fromLatin1(header));
        socket.Get(o.server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page 200"));
        QCOMPARE(r.body, QByteArray("results"));

        QCOMPARE(o.server.seen.size(), 1);
        QCOMPARE(o.server.seen[0].count("Proxy-Authorization"), 0);
        QCOMPARE(o.server.seen[0].count("X-Injected"), 0);
        if (!viaProxy) {
            QCOMPARE(o.proxy.seen.size(), 0);
            return;
        }
        QCOMPARE(o.proxy.seen.size(), 1);
        const SeenRequest &hop = o.proxy.seen[0];
        const QByteArray expectedLine =
            tls ? "CONNECT 127.0.0.1:" + QByteArray::number(o.server.port())
                : "GET " + o.server.url().toLatin1();
        QVERIFY2(hop.line.startsWith(expectedLine), hop.line.constData());
        QCOMPARE(hop.count("X-Injected"), 0);
        QCOMPARE(hop.count("Proxy-Authorization"), sent ? 1 : 0);
        if (sent)
            QCOMPARE(hop.header("Proxy-Authorization"), header);
    }

    // Every request carries what servers expect of a browser's (a User-Agent, the body as it
    // is, no cache's copy) and nothing else of the client's own; the CONNECT carries the
    // User-Agent too. Exactly these, at the origin and at the proxy.
    void requestHeaders_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<QStringList>("atTheProxy"); // %1: the origin's port
        const QStringList hop{"Proxy-Authorization: Basic dTpw", "Proxy-Connection: Keep-Alive"};
        QTest::newRow("http, direct") << false << false << QStringList();
        QTest::newRow("https, direct") << true << false << QStringList();
        QTest::newRow("http, through a proxy") << false << true << kAtTheOrigin + hop;
        QTest::newRow("https, through a proxy")
            << true << true << QStringList{"Host: 127.0.0.1:%1", "User-Agent: Mozilla/5.0"} + hop;
    }
    void requestHeaders()
    {
        QFETCH(bool, tls);
        QFETCH(bool, viaProxy);
        QFETCH(QStringList, atTheProxy);
        ResultsBehindProxy o;
        QVERIFY(o.start(tls));
        HTTPSocket socket;
        Recorder r(socket);
        if (viaProxy) {
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
            socket.HTTPProxyPort = o.proxy.port();
            socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"),
                                    QStringLiteral("Basic dTpw"));
        }
        socket.Get(o.server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page 200"));

        const auto lines = [&](const SeenRequest &request) {
            QStringList result;
            for (const auto &[name, value] : request.headers)
                result << QString::fromLatin1(name + ": " + value);
            result.sort();
            return result;
        };
        const auto expected = [&](QStringList list) {
            for (QString &line : list)
                line.replace(QLatin1String("%1"), QString::number(o.server.port()));
            list.sort();
            return list;
        };
        QCOMPARE(o.server.seen.size(), 1);
        QCOMPARE(lines(o.server.seen[0]), expected(kAtTheOrigin));
        QCOMPARE(o.proxy.seen.size(), viaProxy ? 1 : 0);
        if (viaProxy)
            QCOMPARE(lines(o.proxy.seen[0]), expected(atTheProxy));
    }

    // A proxy that closes the connection without answering fails the request at once, not at
    // the time limit: with a CONNECT for https, and with a proxied GET for http; given by
    // address or by name. One that refuses the connection or the tunnel fails at once too, with
    // a code of its own; one that says nothing ends at the head's time limit, one that talks
    // without end at the head's size.
    void proxyClosesWithoutAnswer_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("proxyHost");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("closeAfter"); // -1: never
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("code");
        const QString https = QStringLiteral("https://127.0.0.1:1/file.txt");
        const QString http = QStringLiteral("http://127.0.0.1:1/file.txt");
        const QString address = QStringLiteral("127.0.0.1");
        const QString name = QStringLiteral("localhost");
        QTest::newRow("CONNECT, at once") << https << address << true << 0 << QByteArray() << 102;
        QTest::newRow("CONNECT, after a while")
            << https << address << true << 700 << QByteArray() << 102;
        QTest::newRow("CONNECT, proxy by name, at once")
            << https << name << true << 0 << QByteArray() << 102;
        QTest::newRow("CONNECT, proxy by name, after a while")
            << https << name << true << 700 << QByteArray() << 102;
        QTest::newRow("GET, at once") << http << address << true << 0 << QByteArray() << 2;
        QTest::newRow("GET, proxy by name, at once")
            << http << name << true << 0 << QByteArray() << 2;
        QTest::newRow("CONNECT, connection refused")
            << https << address << false << 0 << QByteArray() << 101;
        QTest::newRow("CONNECT, proxy by name, connection refused")
            << https << name << false << 0 << QByteArray() << 101;
        QTest::newRow("GET, connection refused")
            << http << address << false << 0 << QByteArray() << 101;
        QTest::newRow("CONNECT, tunnel refused")
            << https << address << true << 0
            << QByteArray("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n") << 101;
        QTest::newRow("CONNECT, password wanted")
            << https << address << true << 0
            << QByteArray("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"x\"\r\nContent-Length: 0\r\n\r\n")
            << 105;
        // As Debian's tinyproxy with Basic authentication answers.
        QTest::newRow("CONNECT, password wanted, 401")
            << https << address << true << 0
            << QByteArray("HTTP/1.1 401 Unauthorized\r\n"
                          "WWW-Authenticate: Basic realm=\"x\"\r\nContent-Length: 0\r\n\r\n")
            << 105;
        QTest::newRow("CONNECT, silent") << https << address << true << -1 << QByteArray() << 4;
        QTest::newRow("GET, silent") << http << address << true << -1 << QByteArray() << 4;
        QTest::newRow("CONNECT, endless answer")
            << https << address << true << -1 << QByteArray("endless") << 298;
        QTest::newRow("CONNECT, endless answer line")
            << https << address << true << -1 << QByteArray("endless line") << 298;
        QTest::newRow("CONNECT, answer cut in its head")
            << https << address << true << 0
            << QByteArray("HTTP/1.1 200 Connection established\r\n") << 102;
    }
    void proxyClosesWithoutAnswer()
    {
        QFETCH(QString, url);
        QFETCH(QString, proxyHost);
        QFETCH(bool, listening);
        QFETCH(int, closeAfter);
        QFETCH(QByteArray, answer);
        QFETCH(int, code);
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost, 0));
        int requests = 0;
        QObject::connect(&proxy, &QTcpServer::newConnection, &proxy, [&, closeAfter, answer] {
            QTcpSocket *client = proxy.nextPendingConnection();
            auto head = std::make_shared<QByteArray>();
            QObject::connect(client, &QTcpSocket::readyRead, client, [=, &requests] {
                *head += client->readAll();
                if (!head->contains("\r\n\r\n") || head->startsWith("answered"))
                    return;
                *head = "answered";
                ++requests;
                if (answer.startsWith("endless")) {
                    const bool oneLine = answer == "endless line";
                    client->write(oneLine ? "HTTP/1.1 200 Connection established\r\nX-Filler: "
                                          : "HTTP/1.1 200 Connection established\r\n");
                    const QByteArray filler = oneLine
                                                  ? QByteArray(1000, 'a')
                                                  : "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
                    auto more = [client, filler] {
                        while (client->state() == QAbstractSocket::ConnectedState &&
                               client->bytesToWrite() < 256 * 1024)
                            client->write(filler);
                    };
                    QObject::connect(client, &QTcpSocket::bytesWritten, client, more);
                    more();
                    return;
                }
                client->write(answer);
                if (closeAfter >= 0)
                    QTimer::singleShot(closeAfter, client,
                                       [client] { client->disconnectFromHost(); });
            });
        });
        const quint16 port = proxy.serverPort();
        if (!listening)
            proxy.close();
        HTTPSocket socket;
        Recorder r(socket);
        // A head without end is ended by its size, whenever the proxy (on this busy thread) has
        // sent that much: the head's time, short so that silence ends soon, would race it.
        const bool endless = answer.startsWith("endless");
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, HTTPSocket::kDefaultMaxMilliseconds,
                         endless ? HTTPSocket::kDefaultMaxMilliseconds : 1500);
        socket.HTTPProxyAddress = proxyHost;
        socket.HTTPProxyPort = port;
        QElapsedTimer clock;
        clock.start();
        socket.Get(url);
        QVERIFY(r.wait(HTTPSocket::kDefaultMaxMilliseconds + 5000));
        // Closes and refusals are seen within a second; silence within the head's time.
        const int within = closeAfter < 0 ? 5000 : closeAfter + 1000;
        if (!endless)
            QVERIFY2(clock.elapsed() < within, qPrintable(QString::number(clock.elapsed())));
        if (closeAfter < 0 && answer.isEmpty())
            QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(code));
        QVERIFY(!r.events.contains("connected") || !url.startsWith("https"));
        QCOMPARE(requests >= 1, listening);
    }

    // A reply that goes on and on holds the event loop at no moment, and ends the request at
    // once, its connection with it: a refused CONNECT at the end of its head, whatever body it
    // announces or sends, where libcurl would read a 407's body to its end itself, in one call;
    // through the proxy for http, or straight from a server, at the body's size. The proxy
    // sends from a thread of its own, so that nothing here slows it down.
    void endlessReply_data()
    {
        QTest::addColumn<QString>("route"); // "CONNECT", "GET" through the proxy, "direct"
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("bodyBytes"); // -1: endless
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<int>("code");
        const QByteArray wanted = "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                  "Proxy-Authenticate: Basic realm=\"x\"\r\n";
        const QByteArray unauthorized = "HTTP/1.1 401 Unauthorized\r\n"
                                        "WWW-Authenticate: Basic realm=\"x\"\r\n";
        const QByteArray forbidden = "HTTP/1.1 403 Forbidden\r\n";
        const QByteArray endless = "Content-Length: 1000000000000\r\n\r\n";
        const QByteArray chunks = "Transfer-Encoding: chunked\r\n\r\n";
        const qint64 big = 20 * 1024 * 1024;
        const QByteArray bigLength = "Content-Length: " + QByteArray::number(big) + "\r\n\r\n";
        QTest::newRow("CONNECT, 407, endless body")
            << "CONNECT" << wanted + endless << qint64(-1) << false << 105;
        QTest::newRow("CONNECT, 407, 20 MiB at full speed")
            << "CONNECT" << wanted + bigLength << big << false << 105;
        QTest::newRow("CONNECT, 407, chunked and endless")
            << "CONNECT" << wanted + chunks << qint64(-1) << true << 105;
        QTest::newRow("CONNECT, 407, endless body of no length") << "CONNECT" << wanted + "\r\n"
                                                                 << qint64(-1) << false << 105;
        QTest::newRow("CONNECT, 401, endless body")
            << "CONNECT" << unauthorized + endless << qint64(-1) << false << 105;
        QTest::newRow("CONNECT, 403, endless body")
            << "CONNECT" << forbidden + endless << qint64(-1) << false << 101;
        QTest::newRow("CONNECT, 403, chunked and endless")
            << "CONNECT" << forbidden + chunks << qint64(-1) << true << 101;
        QTest::newRow("GET, 407, endless body")
            << "GET" << wanted + endless << qint64(-1) << false << 299;
        QTest::newRow("GET, 407, 20 MiB at full speed")
            << "GET" << wanted + bigLength << big << false << 299;
        QTest::newRow("GET, 407, chunked and endless")
            << "GET" << wanted + chunks << qint64(-1) << true << 299;
        QTest::newRow("GET, 407, endless body of no length") << "GET" << wanted + "\r\n"
                                                             << qint64(-1) << false << 299;
        QTest::newRow("direct, 200, endless body of no length")
            << "direct" << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << qint64(-1) << false << 299;
        QTest::newRow("direct, 200, chunked and endless")
            << "direct"
            << "HTTP/1.1 200 OK\r\n" + chunks << qint64(-1) << true << 299;
    }
    void endlessReply()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, head);
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, chunked);
        QFETCH(int, code);
        FloodingProxy proxy(head, bodyBytes, chunked);
        QVERIFY(proxy.start());
        HTTPSocket socket;
        Recorder r(socket);
        if (route != QLatin1String("direct")) {
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
            socket.HTTPProxyPort = proxy.port();
        }
        const QString url = route == QLatin1String("CONNECT")
                                ? QStringLiteral("https://127.0.0.1:1/file.txt")
                            : route == QLatin1String("GET")
                                ? QStringLiteral("http://127.0.0.1:1/file.txt")
                                : QStringLiteral("http://127.0.0.1:%1/file.txt").arg(proxy.port());
        EventLoopTurns turns;
        QElapsedTimer clock;
        clock.start();
        socket.Get(url);
        QVERIFY(r.wait(FloodingProxy::kLongestMs + 5000));
        const qint64 took = clock.elapsed();
        const qint64 longestGap = turns.longestGapMs();
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(code));
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY2(longestGap < 500,
                 qPrintable(QStringLiteral("the loop stood %1 ms").arg(longestGap)));
        QCOMPARE(proxy.requests(), 1);
        QVERIFY(proxy.sent() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(proxy.endedByClient(), 1, 3000);
    }

    // A head that never ends fails the request as soon as it passes the head's size (64 KiB of
    // lines; libcurl ends a single line at 100 KiB), long before the head's time limit, and its
    // connection then ends, at the server or at the proxy, so nothing goes on reading it; over
    // http and https, direct and through a proxy. A request of another client to the same
    // server, running at the same time, is left whole: its body comes slowly after a quick
    // head, and the head's time limit does not cut it.
    void endlessHead_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("direct") << false << false << true;
        QTest::newRow("through a proxy") << true << false << true;
        QTest::newRow("direct, many lines") << false << false << false;
        QTest::newRow("through a proxy, many lines") << true << false << false;
        QTest::newRow("https, direct") << false << true << true;
        QTest::newRow("https, through a proxy") << true << true << true;
        QTest::newRow("https, through a proxy, many lines") << true << true << false;
    }
    void endlessHead()
    {
        QFETCH(bool, viaProxy);
        QFETCH(bool, tls);
        QFETCH(bool, oneLine);
        const TestCertificate certificate = TestCertificate::load();
        TrustTestCertificate trust(certificate.certificate);
        EndlessHeadServer server(oneLine);
        QVERIFY(server.start(tls ? &certificate : nullptr));
        ScriptedProxy proxy;
        QVERIFY(proxy.start());
        auto via = [&](HTTPSocket &socket) {
            if (viaProxy) {
                socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
                socket.HTTPProxyPort = proxy.port();
            }
        };
        HTTPSocket other;
        Recorder otherSeen(other);
        via(other);
        other.setLimits(HTTPSocket::kDefaultMaxBytes, 30000, 1500);
        other.Get(server.url(QStringLiteral("/slow")));
        QTRY_COMPARE(server.connections.size(), 1);

        HTTPSocket socket;
        Recorder r(socket);
        via(socket);
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, 30000, 8000);
        QElapsedTimer clock;
        clock.start();
        socket.Get(server.url(QStringLiteral("/endless")));
        QVERIFY(r.wait(10000));
        QCOMPARE(r.events.last(), QStringLiteral("error 298"));
        QVERIFY(!r.events.join(' ').contains("page"));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        const qint64 failedAt = server.clock.elapsed();
        QVERIFY(!otherSeen.done); // still coming
        QCOMPARE(server.connections.size(), 2);
        EndlessHeadServer::Connection &endless = server.connections[1];
        QVERIFY(endless.sent > 0);
        QTRY_VERIFY_WITH_TIMEOUT(endless.closedAt >= 0, 5000);
        QVERIFY2(
            endless.closedAt - failedAt < 5000,
            qPrintable(
                QStringLiteral("closed %1 ms after the error").arg(endless.closedAt - failedAt)));

        QVERIFY(otherSeen.wait(10000));
        QCOMPARE(otherSeen.events.last(), QStringLiteral("page 200"));
        QCOMPARE(otherSeen.body, EndlessHeadServer::slowBody());
        QCOMPARE(server.connections.size(), 2); // nothing tried again
    }

    // Dropped mid-head, the client goes at once and its connection ends, also where the server
    // never reads again and so never sees the client's close: its next writes are refused.
    void endlessHeadDropped_data()
    {
        QTest::addColumn<bool>("serverReads");
        QTest::newRow("server sees the close") << true;
        QTest::newRow("server ignores the close") << false;
    }
    void endlessHeadDropped()
    {
        QFETCH(bool, serverReads);
        EndlessHeadServer server;
        QVERIFY(server.start());
        DeafServer deaf;
        QVERIFY(deaf.start());
        auto *socket = new HTTPSocket;
        if (serverReads) {
            socket->Get(server.url(QStringLiteral("/endless")));
            QTRY_VERIFY(!server.connections.isEmpty() && server.connections[0].sent > 32 * 1024);
        } else {
            socket->Get(deaf.url());
            QTRY_VERIFY(deaf.sent > 32 * 1024);
        }
        QElapsedTimer clock;
        clock.start();
        delete socket;
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        if (serverReads) {
            QTRY_VERIFY_WITH_TIMEOUT(server.connections[0].closedAt >= 0, 5000);
            QCOMPARE(server.connections.size(), 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(deaf.cutOff, 5000);
        }
    }

    // The policy is asked first for the name a request would look up, then for each address it
    // would connect to: the proxy's when one is set, else the URL's host's. A host refused is an
    // error, and nothing connects.
    void connectionPolicy_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<QString>("proxyHost");
        QTest::addColumn<QStringList>("lookedUp");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("direct") << false << "" << QStringList{"127.0.0.1"}
                                << QStringList{"127.0.0.1"};
        QTest::newRow("through a proxy")
            << true << "127.0.0.2" << QStringList{"127.0.0.2"} << QStringList{"127.0.0.2"};
        // A name refused is not even looked up.
        QTest::newRow("through a proxy by name")
            << true << "localhost" << QStringList{"localhost"} << QStringList{};
    }
    void connectionPolicy()
    {
        QFETCH(bool, viaProxy);
        QFETCH(QString, proxyHost);
        QFETCH(QStringList, lookedUp);
        QFETCH(QStringList, asked);
        struct Refusing : ConnectionPolicy
        {
            QStringList lookedUp;
            QStringList asked;
            bool mayLookUp(const QString &name) override
            {
                lookedUp << name;
                return QHostAddress(name).isLoopback();
            }
            bool allows(const QString &host) override
            {
                asked << host;
                return false;
            }
        } refusing;
        ConnectionPolicy &before = ConnectionPolicy::current();
        ConnectionPolicy::install(&refusing);
        ScriptedHttpServer server;
        QVERIFY(server.start());
        ScriptedProxy proxy;
        QVERIFY(proxy.start());
        HTTPSocket socket;
        Recorder r(socket);
        if (viaProxy) {
            socket.HTTPProxyAddress = proxyHost;
            socket.HTTPProxyPort = proxy.port();
        }
        socket.Get(server.url());
        const bool done = r.wait();
        ConnectionPolicy::install(&before);
        QVERIFY(done);
        QCOMPARE(refusing.lookedUp, lookedUp);
        QCOMPARE(refusing.asked, asked);
        QCOMPARE(r.events, QStringList{QStringLiteral("error 190")});
        QVERIFY(server.seen.isEmpty() && proxy.seen.isEmpty());
    }

    // The certificate is checked: the same server is refused until its certificate is trusted,
    // and a trusted certificate out of its dates or for another host is refused too, each with
    // a code of its own.
    void certificateChecked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("not trusted") << "test_cert.pem" << false << "error 61";
        QTest::newRow("trusted") << "test_cert.pem" << true << "page 200";
        QTest::newRow("expired") << "test_cert_expired.pem" << true << "error 62";
        QTest::newRow("not yet valid") << "test_cert_not_yet_valid.pem" << true << "error 62";
        QTest::newRow("another host's") << "test_cert_other_host.pem" << true << "error 63";
    }
    void certificateChecked()
    {
        QFETCH(QString, file);
        QFETCH(bool, trusted);
        QFETCH(QString, outcome);
        const TestCertificate certificate = TestCertificate::load(file);
        QVERIFY(!certificate.certificate.isNull() && !certificate.key.isNull());
        ScriptedHttpServer server;
        QVERIFY(server.start(certificate.certificate, certificate.key));
        server.reply = ScriptedHttpServer::page("secret");
        std::unique_ptr<TrustTestCertificate> trust;
        if (trusted)
            trust = std::make_unique<TrustTestCertificate>(certificate.certificate);
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), outcome);
        if (outcome.startsWith("error")) {
            QCOMPARE(r.events.size(), 1);
            QVERIFY(server.seen.isEmpty());
        } else {
            QCOMPARE(r.body, QByteArray("secret"));
        }
    }

    // The system's certificates are not parsed again at every request: requests of two clients,
    // checked against the system's certificates, open its certificate bundle at most once in a
    // run, and still refuse a certificate that those do not trust. In a private mount namespace
    // where the system's certificate folder is one of the test's, that trusts the test
    // certificate, with a bundle file of its own.
    void systemCertificatesReadOnce()
    {
        if (privatemount::mountPoint().isEmpty()) {
            if (!privatemount::permitted()) {
                SKIP_FOR_WANT_OF_RIGHTS("A private mount namespace is not permitted here (it needs "
                                        "root or CAP_SYS_ADMIN).");
            }
            QByteArray output;
            QVERIFY2(privatemount::runInside(QStringLiteral("size=1m"), "TestHttpSocket",
                                             "systemCertificatesReadOnce", output),
                     output.constData());
            return;
        }
        // Debian's libcurl: its certificate folder, and the bundle in it.
        const QString systemFolder = QStringLiteral("/etc/ssl/certs");
        const QString bundle = systemFolder + QStringLiteral("/ca-certificates.crt");
        const QDir folder(privatemount::mountPoint());
        const TestCertificate certificate = TestCertificate::load();
        const TestCertificate unknown =
            TestCertificate::load(QStringLiteral("test_cert_other_host.pem"));
        QVERIFY(!certificate.certificate.isNull() && !unknown.certificate.isNull());
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(folder.filePath(QStringLiteral("vantor-test.pem")),
                      certificate.certificate.toPem()));
        QCOMPARE(
            QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("rehash"), folder.path()}),
            0);
        QVERIFY(write(folder.filePath(QStringLiteral("ca-certificates.crt")),
                      certificate.certificate.toPem()));
        QVERIFY2(::mount(QFile::encodeName(folder.path()).constData(),
                         QFile::encodeName(systemFolder).constData(), nullptr, MS_BIND,
                         nullptr) == 0,
                 strerror(errno));

        ScriptedHttpServer server;
        QVERIFY(server.start(certificate.certificate, certificate.key));
        server.reply = ScriptedHttpServer::page("secret");
        ScriptedHttpServer untrusted;
        QVERIFY(untrusted.start(unknown.certificate, unknown.key));

        // Opens of the bundle, by this process alone: the namespace is its own.
        const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(events >= 0);
        QVERIFY(inotify_add_watch(events, QFile::encodeName(bundle).constData(), IN_OPEN) >= 0);
        auto opens = [events] {
            int n = 0;
            alignas(inotify_event) char buffer[4096];
            for (ssize_t got; (got = ::read(events, buffer, sizeof buffer)) > 0;) {
                for (char *at = buffer; at < buffer + got;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(at);
                    n += (event->mask & IN_OPEN) ? 1 : 0;
                    at += sizeof(inotify_event) + event->len;
                }
            }
            return n;
        };

        HTTPSocket first;
        HTTPSocket second;
        Recorder firstSeen(first);
        Recorder secondSeen(second);
        int opened = 0;
        for (const auto &[socket, seen] :
             {std::pair{&first, &firstSeen}, {&second, &secondSeen}, {&first, &firstSeen}}) {
            seen->done = false;
            socket->Get(server.url());
            QVERIFY(seen->wait());
            QCOMPARE(seen->events.last(), QStringLiteral("page 200"));
            opened += opens();
        }
        Recorder refused(second);
        second.Get(untrusted.url());
        QVERIFY(refused.wait());
        QCOMPARE(refused.events.last(), QStringLiteral("error 61"));
        QVERIFY(untrusted.seen.isEmpty());
        opened += opens();
        QVERIFY2(opened <= 1,
                 qPrintable(QStringLiteral("the bundle was opened %1 times").arg(opened)));

        // The count sees an open.
        QFile read(bundle);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(opens(), 1);
        ::close(events);
    }
};

VANTOR_TEST(TestHttpSocket)
#include "test_http_socket.moc"
