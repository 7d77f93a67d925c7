// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// An asynchronous HTTP GET client for the program's two request windows, on libcurl, driven
// from the GUI thread's event loop (a notifier for each of its sockets and one timer while a
// request runs; nothing at all while none runs). Get() returns at once; the request then
// reports only through the signals:
//   Connected        once, when its connection stands (through the proxy's tunnel, with TLS
//                    done), just before the request goes out;
//   ReceiveProgress  for each piece of body: bytes so far, the Content-Length announced (0 when
//                    none) and the piece;
//   PageReceived     once, with the URL, the HTTP status, the reply's headers and the whole
//                    body, for every reply that came back with a status (404 and 302 included:
//                    redirects are not followed);
//   Error            instead of PageReceived, with one of the codes below, when no whole reply
//                    came: no connection, a broken transfer, fewer bytes than the reply
//                    announced, too large a head or body, or too long a wait; a CONNECT
//                    the proxy refuses ends at the end of its answer's head, its body unread.
// A request that ends, however, has its connection closed before its last signal; none is
// kept for a later request.
//
// The proxy is always the one set here: none when HTTPProxyAddress is empty, whatever the
// environment says. A "Proxy-Authorization" header goes to the proxy only: on the proxied
// request for http and on the CONNECT for https; without a proxy it is never sent.
class HTTPSocket : public QObject
{
    Q_OBJECT

public:
    // The codes of Error. The numbers are those the program has always shown; the new ones are
    // chosen apart from them.
    static constexpr int kErrorConnectionRefused = 1;
    static constexpr int kErrorCutOff = 2; // broken transfer, body short of its length
    static constexpr int kErrorHostNotFound = 3;
    static constexpr int kErrorTimeout = 4;          // the whole request, or the head, too slow
    static constexpr int kErrorTls = 6;              // any other failure of the TLS handshake
    static constexpr int kErrorUnknownIssuer = 61;   // certificate of an issuer not trusted here
    static constexpr int kErrorCertificateDate = 62; // certificate expired or not yet valid
    static constexpr int kErrorWrongHostName = 63;   // certificate for another host
    static constexpr int kErrorLibrary = 98;         // libcurl not loaded, or it refused an option
    static constexpr int kErrorNetwork = 99;         // anything else on the way
    static constexpr int kErrorProxyRefused = 101;   // refused the connection or the tunnel
    static constexpr int kErrorProxyClosed = 102;    // closed before it answered the CONNECT
    static constexpr int kErrorProxyNotFound = 103;
    static constexpr int kErrorProxyAuthentication = 105; // the CONNECT answered 407, 401
    static constexpr int kErrorBadProxyPort = 110;        // no port a connection can use
    static constexpr int kErrorHostNotAllowed = 190;      // ConnectionPolicy refused the host
    static constexpr int kErrorHeadTooLarge = 298;
    static constexpr int kErrorTooLarge = 299; // the body
    static constexpr int kErrorUnsupportedUrl = 301;
    static constexpr int kErrorProtocol = 399; // a reply that is not HTTP

    explicit HTTPSocket(QObject *parent = nullptr);
    ~HTTPSocket() override;

    // Proxy host, empty for a direct connection; port 0 means the default, 80.
    QString HTTPProxyAddress;
    int HTTPProxyPort = 0;

    // Sets a header for this and every later request, replacing one of the same name; an
    // empty value removes it. A name or value with a line break or NUL is not sent. Every
    // request starts with "Accept-Encoding: identity", "Cache-Control: no-cache" and
    // "Pragma: no-cache", and carries "User-Agent: Mozilla/5.0", on the CONNECT too.
    void SetRequestHeader(const QString &name, const QString &value);

    // What the last Error(kErrorLibrary) lacked: the option libcurl refused, by name
    // ("CURLOPT_TIMEOUT_MS"); empty when libcurl itself could not be loaded, for the reason
    // libraryLoadError() gives.
    QByteArray refusedOption() const { return m_refusedOption; }
    static QString libraryLoadError();

    // Starts a GET and returns at once; a request still running is dropped first, silently.
    void Get(const QString &url);
    // Drops the running request and closes its connection: none of its signals comes any more.
    void abort();

    // Limits of a reply: its body's size, the whole request's duration, the time from the
    // request going out (for https: from the start, the TLS handshake and any CONNECT
    // included) to the end of the reply's head, and the head's size: every head line of the reply,
    // the proxy's answer to a CONNECT included. libcurl itself refuses a single head line longer
    // than 100 KiB (16 KiB in a proxy's answer to a CONNECT) before it reaches the count; that
    // ends the request with the same code.
    static constexpr qint64 kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultMaxMilliseconds = 30000;
    static constexpr int kDefaultMaxHeadMilliseconds = 10000;
    static constexpr qint64 kDefaultMaxHeadBytes = 64 * 1024;
    void setLimits(qint64 maxBytes, int maxMilliseconds,
                   int maxHeadMilliseconds = kDefaultMaxHeadMilliseconds,
                   qint64 maxHeadBytes = kDefaultMaxHeadBytes);

    // One request's libcurl handles and state, in the source file only.
    struct Transfer;

signals:
    void Connected();
    void ReceiveProgress(qint64 received, qint64 total, const QByteArray &piece);
    void PageReceived(const QString &url, int status, const HttpHeaders &headers,
                      const QByteArray &content);
    void Error(int code);

private:
    void failLater(int code);
    void start(std::unique_ptr<Transfer> transfer);
    void onSocket(qintptr socket, int direction);
    void onCurlTimer();
    void onHeadTimer();
    // Reports what the last turn of libcurl left, ending the request when it ended.
    void report();
    void finish(int curlResult);
    void fail(int code);
    void dropTransfer();

    std::unique_ptr<Transfer> m_transfer;
    HttpHeaders m_headers;
    bool m_pendingError = false;
    quint64 m_generation = 0; // which Get a queued error or a report belongs to
    qint64 m_maxBytes = kDefaultMaxBytes;
    int m_maxMilliseconds = kDefaultMaxMilliseconds;
    int m_maxHeadMilliseconds = kDefaultMaxHeadMilliseconds;
    qint64 m_maxHeadBytes = kDefaultMaxHeadBytes;
    QByteArray m_refusedOption;
};

// Where a request may go: the name it looks up first (the proxy's when one is set, else the
// URL's host), then each address as a connection to it is about to be made. Anywhere, unless a
// test installed a policy of its own.
class ConnectionPolicy : public Seam<ConnectionPolicy>
{
public:
    virtual ~ConnectionPolicy() = default;
    virtual bool mayLookUp(const QString &name);
    virtual bool allows(const QString &host);
};

template <> ConnectionPolicy &Seam<ConnectionPolicy>::standard();

// The certificates that TLS connections are verified against: the system's, unless a test
// installed its own (PEM), which are then the only ones trusted.
class TrustedCertificates : public Seam<TrustedCertificates>
{
public:
    virtual ~TrustedCertificates() = default;
    virtual QByteArray pem() const;
};

template <> TrustedCertificates &Seam<TrustedCertificates>::standard();
