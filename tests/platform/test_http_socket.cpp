#include "platform/http_socket.h"
#include "support/private_mount.h"
#include "support/scripted_http.h"
#include "support/test_registry.h"

#include <QNetworkProxyFactory>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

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

QByteArray bytes(int n, char c = 'x')
{
    return QByteArray(n, c);
}

// A server whose "/endless" reply is a head that never ends, sent as fast as the connection
// takes it, and whose "/slow" reply is a whole page that comes in pieces over four seconds. It
// keeps, for each connection, what it sent and when (on its clock) the client ended it.
class EndlessHeadServer : public QTcpServer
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

    EndlessHeadServer()
    {
        clock.start();
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *c = nextPendingConnection())
                serve(c, connections.size());
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

private:
    void serve(QTcpSocket *c, qsizetype index)
    {
        connections.append(Connection());
        const QByteArray filler(64 * 1024, 'a');
        auto more = [this, c, index, filler] {
            while (c->state() == QAbstractSocket::ConnectedState &&
                   c->bytesToWrite() < 4 * filler.size())
                connections[index].sent += c->write(filler);
        };
        connect(c, &QTcpSocket::stateChanged, this, [this, index](QAbstractSocket::SocketState s) {
            if (s != QAbstractSocket::ConnectedState && connections[index].closedAt < 0)
                connections[index].closedAt = clock.elapsed();
        });
        auto head = std::make_shared<QByteArray>();
        connect(c, &QTcpSocket::readyRead, this, [c, head, more] {
            *head += c->readAll();
            if (!head->contains("\r\n\r\n") || head->startsWith("HTTP"))
                return;
            if (head->contains(" /endless ")) {
                c->write("HTTP/1.1 200 OK\r\nX-Filler: ");
                QObject::connect(c, &QTcpSocket::bytesWritten, c, more);
                more();
            } else {
                c->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                         QByteArray::number(slowBody().size()) + "\r\n\r\n");
                for (int i = 0; i < 10; ++i) {
                    QTimer::singleShot(400 * i, c, [c] { c->write(bytes(100, 's')); });
                }
            }
            *head = "HTTP"; // answered
        });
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
        server.reply.pauseMs = 150;
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.events.isEmpty()); // nothing before Get has returned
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
            << QList<QByteArray>{bytes(400)} << qint64(1000) << false << mib
            << HTTPSocket::kErrorCutOff;
        QTest::newRow("silence") << QList<QByteArray>{} << qint64(0) << true << mib
                                 << HTTPSocket::kErrorTimeout;
        QTest::newRow("more than the limit, announced")
            << QList<QByteArray>{bytes(1500)} << qint64(1500) << false << qint64(1000)
            << HTTPSocket::kErrorTooLarge;
        QTest::newRow("more than the limit announced, ended before the body")
            << QList<QByteArray>{bytes(10)} << qint64(1500) << false << qint64(1000)
            << HTTPSocket::kErrorTooLarge;
        QTest::newRow("more than the limit, unannounced")
            << QList<QByteArray>{bytes(600), bytes(600)} << qint64(-1) << false << qint64(1000)
            << HTTPSocket::kErrorTooLarge;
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
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(code));
        QVERIFY(!r.events.join(' ').contains("page"));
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
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(HTTPSocket::kErrorCutOff));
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

    void refusedConnection()
    {
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(QStringLiteral("http://127.0.0.1:%1/file.txt").arg(unusedPort()));
        QVERIFY(r.wait());
        QCOMPARE(r.events, QStringList{"error 1"}); // QNetworkReply::ConnectionRefusedError
    }

    // A proxy port no connection can use ends the request after Get has returned.
    void proxyPortOutOfRange_data()
    {
        QTest::addColumn<int>("port");
        QTest::newRow("65536") << 65536;
        QTest::newRow("-1") << -1;
    }
    void proxyPortOutOfRange()
    {
        QFETCH(int, port);
        HTTPSocket socket;
        Recorder r(socket);
        socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
        socket.HTTPProxyPort = port;
        socket.Get(QStringLiteral("http://127.0.0.1:1/file.txt"));
        QVERIFY(r.events.isEmpty());
        QVERIFY(r.wait());
        QCOMPARE(r.events,
                 QStringList{QStringLiteral("error %1").arg(HTTPSocket::kErrorBadProxyPort)});
    }

    // The proxy port as set, at both ends: 0 means the default, 80, and 65535 is a port like
    // any other. In a private network of its own, where both are surely free.
    void proxyPortsAtTheEnds()
    {
        if (!privatemount::inPrivateNetwork()) {
            if (!privatemount::networkPermitted())
                QSKIP("A private network namespace is not permitted here (it needs root or "
                      "CAP_SYS_ADMIN, and ip).");
            QByteArray output;
            QVERIFY2(
                privatemount::runInPrivateNetwork("TestHttpSocket", "proxyPortsAtTheEnds", output),
                output.constData());
            return;
        }
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("through the proxy");
        const QList<QPair<int, quint16>> ports{{0, 80}, {65535, 65535}};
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

    // The proxy comes from the client only: not from the environment.
    void environmentProxyIgnored()
    {
        ScriptedHttpServer server;
        QVERIFY(server.start());
        server.reply = ScriptedHttpServer::page("direct");
        ScriptedProxy proxy;
        QVERIFY(proxy.start());
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(proxy.port());
        qputenv("http_proxy", address);
        qputenv("HTTP_PROXY", address);
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        const bool done = r.wait();
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        QVERIFY(done);
        QCOMPARE(r.body, QByteArray("direct"));
        QCOMPARE(proxy.seen.size(), 0);
    }

    // Proxy-Authorization reaches the proxy once and never the origin, for http and https.
    void proxyAuthorization_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("http, user and password") << false << true << QByteArray("Basic dTpw");
        QTest::newRow("http, both empty") << false << true << QByteArray("Basic Og==");
        QTest::newRow("http, no proxy") << false << false << QByteArray("Basic dTpw");
        QTest::newRow("https, user and password") << true << true << QByteArray("Basic dTpw");
        QTest::newRow("https, both empty") << true << true << QByteArray("Basic Og==");
        QTest::newRow("https, no proxy") << true << false << QByteArray("Basic dTpw");
    }
    void proxyAuthorization()
    {
        QFETCH(bool, tls);
        QFETCH(bool, viaProxy);
        QFETCH(QByteArray, header);
        const TestCertificate certificate = TestCertificate::load();
        QVERIFY(!certificate.certificate.isNull() && !certificate.key.isNull());
        TrustTestCertificate trust(certificate.certificate);
        ScriptedHttpServer server;
        QVERIFY(tls ? server.start(certificate.certificate, certificate.key) : server.start());
        server.reply = ScriptedHttpServer::page("results");
        ScriptedProxy proxy;
        QVERIFY(proxy.start());

        HTTPSocket socket;
        Recorder r(socket);
        if (viaProxy) {
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
            socket.HTTPProxyPort = proxy.port();
        }
        socket.SetRequestHeader(QStringLiteral("Proxy-Authorization"), QString::fromLatin1(header));
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.events.last(), QStringLiteral("page 200"));
        QCOMPARE(r.body, QByteArray("results"));

        QCOMPARE(server.seen.size(), 1);
        QCOMPARE(server.seen[0].count("Proxy-Authorization"), 0);
        if (!viaProxy) {
            QCOMPARE(proxy.seen.size(), 0);
            return;
        }
        QCOMPARE(proxy.seen.size(), 1);
        const SeenRequest &hop = proxy.seen[0];
        const QByteArray expectedLine =
            tls ? "CONNECT 127.0.0.1:" + QByteArray::number(server.port())
                : "GET " + server.url().toLatin1();
        QVERIFY2(hop.line.startsWith(expectedLine), hop.line.constData());
        QCOMPARE(hop.count("Proxy-Authorization"), 1);
        QCOMPARE(hop.header("Proxy-Authorization"), header);
    }

    // A proxy that closes the connection without answering fails the request at once, not at
    // the time limit: with a CONNECT for https, and with a proxied GET for http.
    void proxyClosesWithoutAnswer_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("closeAfter");
        QTest::addColumn<int>("code");
        QTest::newRow("CONNECT, at once")
            << "https://127.0.0.1:1/file.txt" << 0 << HTTPSocket::kErrorProxyClosed;
        QTest::newRow("CONNECT, after a while")
            << "https://127.0.0.1:1/file.txt" << 700 << HTTPSocket::kErrorProxyClosed;
        QTest::newRow("GET, at once") << "http://127.0.0.1:1/file.txt" << 0
                                      << HTTPSocket::kErrorCutOff;
    }
    void proxyClosesWithoutAnswer()
    {
        QFETCH(QString, url);
        QFETCH(int, closeAfter);
        QFETCH(int, code);
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost, 0));
        int requests = 0;
        QObject::connect(&proxy, &QTcpServer::newConnection, &proxy, [&, closeAfter] {
            QTcpSocket *client = proxy.nextPendingConnection();
            auto head = std::make_shared<QByteArray>();
            QObject::connect(client, &QTcpSocket::readyRead, client, [=, &requests] {
                *head += client->readAll();
                if (head->contains("\r\n\r\n")) {
                    ++requests;
                    QTimer::singleShot(closeAfter, client, [client] { client->disconnectFromHost(); });
                }
            });
        });
        HTTPSocket socket;
        Recorder r(socket);
        socket.HTTPProxyAddress = QStringLiteral("127.0.0.1");
        socket.HTTPProxyPort = proxy.serverPort();
        QElapsedTimer clock;
        clock.start();
        socket.Get(url);
        QVERIFY(r.wait(HTTPSocket::kDefaultMaxMilliseconds + 5000));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(code));
        QVERIFY(requests >= 1);
    }

    // Qt 6.4 reads a reply's head of any size: a head that never ends fails the request at the
    // head's own time limit, and its connection then ends, at the server or at the proxy, so
    // nothing goes on reading it. A request of another client to the same server, running at
    // the same time, is left whole.
    void endlessHead_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::newRow("direct") << false;
        QTest::newRow("through a proxy") << true;
    }
    void endlessHead()
    {
        QFETCH(bool, viaProxy);
        EndlessHeadServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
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
        other.Get(server.url(QStringLiteral("/slow")));
        QTRY_COMPARE(server.connections.size(), 1);

        HTTPSocket socket;
        Recorder r(socket);
        via(socket);
        socket.setLimits(HTTPSocket::kDefaultMaxBytes, 30000, 1500);
        QElapsedTimer clock;
        clock.start();
        socket.Get(server.url(QStringLiteral("/endless")));
        QVERIFY(r.wait(10000));
        QCOMPARE(r.events.last(), QStringLiteral("error %1").arg(HTTPSocket::kErrorTimeout));
        QVERIFY(!r.events.join(' ').contains("page"));
        QVERIFY(clock.elapsed() < 8000);
        const qint64 failedAt = server.clock.elapsed();
        QVERIFY(!otherSeen.done); // still coming
        QCOMPARE(server.connections.size(), 2);
        EndlessHeadServer::Connection &endless = server.connections[1];
        QVERIFY(endless.sent > 0);
        QTRY_VERIFY_WITH_TIMEOUT(endless.closedAt >= 0, 5000);
        QVERIFY2(endless.closedAt - failedAt < 5000,
                 qPrintable(QStringLiteral("closed %1 ms after the error")
                                .arg(endless.closedAt - failedAt)));

        QVERIFY(otherSeen.wait(10000));
        QCOMPARE(otherSeen.events.last(), QStringLiteral("page 200"));
        QCOMPARE(otherSeen.body, EndlessHeadServer::slowBody());
        QCOMPARE(server.connections.size(), 2); // nothing tried again
    }

    // Dropped mid-head, the client goes at once, whatever its network thread is still reading,
    // and its connection ends.
    void endlessHeadDropped()
    {
        EndlessHeadServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        auto *socket = new HTTPSocket;
        socket->Get(server.url(QStringLiteral("/endless")));
        QTRY_VERIFY(!server.connections.isEmpty() && server.connections[0].sent > 512 * 1024);
        QElapsedTimer clock;
        clock.start();
        delete socket;
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(server.connections[0].closedAt >= 0, 5000);
        QCOMPARE(server.connections.size(), 1);
    }

    // The host a request would connect to is asked first: the proxy's when one is set, else the
    // URL's. A host refused is an error, and nothing connects.
    void connectionPolicy_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::newRow("direct") << false;
        QTest::newRow("through a proxy") << true;
    }
    void connectionPolicy()
    {
        QFETCH(bool, viaProxy);
        struct Refusing : ConnectionPolicy
        {
            QStringList asked;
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
            socket.HTTPProxyAddress = QStringLiteral("127.0.0.2");
            socket.HTTPProxyPort = proxy.port();
        }
        socket.Get(server.url());
        const bool done = r.wait();
        ConnectionPolicy::install(&before);
        QVERIFY(done);
        QCOMPARE(refusing.asked,
                 QStringList{viaProxy ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1")});
        QCOMPARE(r.events,
                 QStringList{QStringLiteral("error %1").arg(HTTPSocket::kErrorHostNotAllowed)});
        QVERIFY(server.seen.isEmpty() && proxy.seen.isEmpty());
    }

    // The certificate is checked: the same server is refused until its certificate is trusted.
    void certificateChecked()
    {
        const TestCertificate certificate = TestCertificate::load();
        ScriptedHttpServer server;
        QVERIFY(server.start(certificate.certificate, certificate.key));
        server.reply = ScriptedHttpServer::page("secret");
        {
            HTTPSocket socket;
            Recorder r(socket);
            socket.Get(server.url());
            QVERIFY(r.wait());
            QCOMPARE(r.events, QStringList{"error 6"}); // QNetworkReply::SslHandshakeFailedError
        }
        TrustTestCertificate trust(certificate.certificate);
        HTTPSocket socket;
        Recorder r(socket);
        socket.Get(server.url());
        QVERIFY(r.wait());
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, QByteArray("secret"));
    }
};

VANTOR_TEST(TestHttpSocket)
#include "test_http_socket.moc"
