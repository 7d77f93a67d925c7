#pragma once

#include "seam.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// An asynchronous HTTP GET client on its own QNetworkAccessManager, for the program's two
// request windows. Get() returns at once; the request then reports only through the signals:
//   Connected        once, when the request has gone out on its connection;
//   ReceiveProgress  for each piece of body: bytes so far, the Content-Length announced (0 when
//                    none) and the piece;
//   PageReceived     once, with the URL, the HTTP status, the reply's headers and the whole
//                    body, for every reply that came back with a status (404 and 302 included:
//                    redirects are not followed);
//   Error            instead of PageReceived, with a QNetworkReply::NetworkError code, when no
//                    whole reply came: no connection, a broken transfer, fewer bytes than the
//                    reply announced, too large a body or too long a wait.
//
// The proxy is always the one set here: none when HTTPProxyAddress is empty, whatever the
// environment says. A "Proxy-Authorization" header goes to the proxy only: on the proxied
// request for http and on the CONNECT for https; without a proxy it is never sent.
class HTTPSocket : public QObject
{
    Q_OBJECT

public:
    // Our own codes for the cases QNetworkReply has none of its own for.
    static constexpr int kErrorTooLarge = 299;     // QNetworkReply::UnknownContentError
    static constexpr int kErrorTimeout = 4;        // QNetworkReply::TimeoutError
    static constexpr int kErrorCutOff = 2;         // QNetworkReply::RemoteHostClosedError
    static constexpr int kErrorBadProxyPort = 110;   // ours: no port a connection can use
    static constexpr int kErrorProxyClosed = 102;    // QNetworkReply::ProxyConnectionClosedError
    static constexpr int kErrorHostNotAllowed = 190; // ours: ConnectionPolicy refused the host

    explicit HTTPSocket(QObject *parent = nullptr);
    ~HTTPSocket() override;

    // Proxy host, empty for a direct connection; port 0 means the default, 80.
    QString HTTPProxyAddress;
    int HTTPProxyPort = 0;

    // Sets a header for this and every later request, replacing one of the same name; an
    // empty value removes it.
    void SetRequestHeader(const QString &name, const QString &value);
    QByteArray requestHeader(const QByteArray &name) const;

    // Starts a GET and returns at once; a request still running is dropped first, silently.
    void Get(const QString &url);
    // Drops the running request: none of its signals comes any more.
    void abort();
    bool isRunning() const { return !m_reply.isNull() || m_pendingError; }

    // Limits of a reply: its body's size, the whole request's duration, and the time from the
    // request going out to the end of the reply's head. Qt 6.4 reads a head of any size (its
    // network thread grows it in memory as fast as it arrives) and offers no limit of its own,
    // so the head's time is what bounds it; a request given up then has its connection shut
    // down under Qt, which would otherwise read on for as long as the server sends.
    static constexpr qint64 kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultMaxMilliseconds = 30000;
    static constexpr int kDefaultMaxHeadMilliseconds = 10000;
    void setLimits(qint64 maxBytes, int maxMilliseconds,
                   int maxHeadMilliseconds = kDefaultMaxHeadMilliseconds);

signals:
    void Connected();
    void ReceiveProgress(qint64 received, qint64 total, const QByteArray &piece);
    void PageReceived(const QString &url, int status, const HttpHeaders &headers,
                      const QByteArray &content);
    void Error(int code);

private:
    void failLater(int code);
    void onReadyRead();
    void onFinished();
    void fail(int code);
    void dropReply();
    void watchTunnel(quint16 proxyPort, bool byAddress);
    QSet<quint64> freshSockets() const;
    bool anotherConnecting() const;
    void claimConnection(bool sent);
    void endConnections();

    // Owned; see the destructor.
    QNetworkAccessManager *m_manager;
    bool m_managerUsed = false;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QTimer m_headDeadline;
    QTimer m_tunnelWatch;
    HttpHeaders m_headers;
    QString m_url;
    QByteArray m_body;
    qint64 m_announced = -1;
    bool m_connectedSent = false;
    bool m_pendingError = false;
    quint64 m_generation = 0; // which Get a queued error belongs to
    qint64 m_maxBytes = kDefaultMaxBytes;
    int m_maxMilliseconds = kDefaultMaxMilliseconds;
    int m_maxHeadMilliseconds = kDefaultMaxHeadMilliseconds;

    // The connections of the running request's manager, as socket inodes: the peer it goes to
    // (the proxy when one is set; a null address when it is a name), the sockets to that peer
    // this process held before the request, and those known to be this manager's.
    QHostAddress m_peerAddress;
    quint16 m_peerPort = 0;
    QSet<quint64> m_socketsBefore;
    QSet<quint64> m_ownSockets;
    bool m_connectionKnown = false;
};

// Which hosts a request may connect to: the proxy when one is set, else the URL's host. Any,
// unless a test installed a policy of its own.
class ConnectionPolicy : public Seam<ConnectionPolicy>
{
public:
    virtual ~ConnectionPolicy() = default;
    virtual bool allows(const QString &host);
};

template <> ConnectionPolicy &Seam<ConnectionPolicy>::standard();
