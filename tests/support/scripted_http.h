// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>

class QTcpSocket;

// One request as a server or proxy saw it: its request line and its headers.
struct SeenRequest
{
    QByteArray line;
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const QByteArray &name) const;
    int count(const QByteArray &name) const;
};

// Reads one request head (up to the blank line) from a socket's buffer; false until whole.
bool takeRequestHead(QByteArray &buffer, SeenRequest &request);

// A web server on 127.0.0.1 and a port of its own that answers every request with one scripted
// reply: a head, then the body in pieces with a pause between them; it can also stay silent,
// or close the connection after the pieces. Plain http, or https with a test certificate.
class ScriptedHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QList<QByteArray> pieces;
        int pauseMs = 0;
        // Content-Length: the body's size, -1 for none (the body then ends with the
        // connection), or a number of the script's own.
        qint64 announced = -2;
        bool silent = false; // reads the request and never answers
        // Sent before the reply's own head: an interim reply ("HTTP/1.1 103 ..."), whole.
        QByteArray interim;
        // Ends the connection with a reset after the pieces: over TLS, without close_notify.
        bool resetAtEnd = false;
        // The pieces from this one on wait for sendHeldPieces(), so that a test can send them
        // once the client has seen the ones before; -1: none waits.
        int heldFrom = -1;
    };

    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    // False when it cannot listen; with a certificate and key it speaks TLS only.
    bool start(const QSslCertificate &certificate = QSslCertificate(),
               const QSslKey &key = QSslKey());
    quint16 port() const;
    QString url(const QString &path = QStringLiteral("/file.txt")) const;

    Reply reply;
    QList<SeenRequest> seen;
    int connections = 0; // accepted, a request read or not
    // Connections the client ended before the reply's script had run to its end.
    int dropped = 0;

    // A whole body in one piece, with its length announced.
    static Reply page(const QByteArray &body, int status = 200);
    // The head the reply's script sends after any interim reply, up to its blank line.
    static QByteArray head(const Reply &r);

    // The held pieces of the last reply begun, with the pause between them, then its end.
    void sendHeldPieces();

private:
    void serve(QTcpSocket *socket);

    std::function<void()> m_sendHeld;

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
};

// A forwarding HTTP proxy on 127.0.0.1 that records what reaches it: proxied requests and
// CONNECTs, with their Proxy-Authorization. It forwards only to 127.0.0.1, drops
// Proxy-Authorization as a proxy must, and tunnels a CONNECT byte for byte. With required set,
// a request without exactly that Proxy-Authorization gets 407.
class ScriptedProxy : public QObject
{
    Q_OBJECT

public:
    explicit ScriptedProxy(QObject *parent = nullptr);
    // On a free port, or on the one given.
    bool start(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }

    QByteArray required;
    QList<SeenRequest> seen;

private:
    void serve(QTcpSocket *client);

    QTcpServer m_server;
};

// A proxy, or a server, on 127.0.0.1 that answers the request of each connection, whatever it
// is, with a head of its own and then a body as fast as the client takes it, from a thread of
// its own: a client that holds up the test's thread does not slow it down. The body is endless
// (bodyBytes -1) or of the size given; chunked, it is endless chunks. Endless means until the
// client ends the connection, or kLongestMs have passed, so that a test of a client that never
// gives up still ends.
class FloodingProxy
{
public:
    static constexpr int kLongestMs = 8000;

    FloodingProxy(const QByteArray &head, qint64 bodyBytes, bool chunked = false);
    ~FloodingProxy();
    FloodingProxy(const FloodingProxy &) = delete;
    FloodingProxy &operator=(const FloodingProxy &) = delete;

    bool start();
    quint16 port() const;
    // Requests answered, bytes the connections took (heads and bodies), and connections that
    // the client ended before the body's end.
    int requests() const;
    qint64 sent() const;
    int endedByClient() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The longest the event loop went without a turn while this lived: a timer's ticks, some 10 ms
// apart while the loop runs.
class EventLoopTurns : public QObject
{
public:
    EventLoopTurns();
    qint64 longestGapMs() const;
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_ticks = 0;
};

// A Debian tinyproxy with Basic authentication, on 127.0.0.1 and a free port, for as long as
// this lives. available() is false when tinyproxy is not installed.
class Tinyproxy
{
public:
    Tinyproxy(const QString &user, const QString &password);
    ~Tinyproxy();
    Tinyproxy(const Tinyproxy &) = delete;
    Tinyproxy &operator=(const Tinyproxy &) = delete;

    static bool available();
    bool start();
    quint16 port() const { return m_port; }
    QString log() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
    quint16 m_port = 0;
};

// A self-signed certificate for 127.0.0.1 and its key, made for the tests, trusted by the HTTP
// client (alone, in place of the system's certificates) while a TrustTestCertificate lives.
// The others of the same key: one expired, one not yet valid, one for another host name.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    static TestCertificate load(const QString &fileName = QStringLiteral("test_cert.pem"));
};

class TrustTestCertificate
{
public:
    explicit TrustTestCertificate(const QSslCertificate &certificate);
    ~TrustTestCertificate();
    TrustTestCertificate(const TrustTestCertificate &) = delete;
    TrustTestCertificate &operator=(const TrustTestCertificate &) = delete;

private:
    struct Trusted;
    std::unique_ptr<Trusted> m_trusted;
};

// A server of the tests, not yet listening: plain, or TLS only with a certificate and key.
std::unique_ptr<QTcpServer> testServer(const QSslCertificate &certificate = QSslCertificate(),
                                       const QSslKey &key = QSslKey());

// An unused loopback port: nothing listens on it when this returns.
quint16 unusedPort();
