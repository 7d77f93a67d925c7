// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "http_socket.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QLibrary>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <sys/socket.h>

#include <map>
#include <type_traits>
#include <utility>

namespace {

const QByteArray kProxyAuthorization = QByteArrayLiteral("Proxy-Authorization");

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// libcurl, with the TLS and protocol libraries it brings, is loaded at the first request and
// not at every start: most sessions send none, and loading them costs a start a sixth of its
// instructions and some 6 MiB. Its functions are reached through this table only, each by
// libcurl's own name without the "curl_"; the table never changes once loaded.
struct CurlLibrary
{
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_option_by_id) easy_option_by_id = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_setopt) multi_setopt = nullptr;
    decltype(&::curl_multi_socket_action) multi_socket_action = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// The options of one request's set-up. An option libcurl refuses (one an older libcurl does not
// know, a value out of its range) must not leave the request running without it: the first
// one refused is kept, by name, and the request is not sent.
class RequestOptions
{
public:
    RequestOptions(const CurlLibrary &curl, CURLM *multi, CURL *easy)
        : m_curl(curl), m_multi(multi), m_easy(easy)
    {
    }

    template <typename Value> void easy(CURLoption option, Value value)
    {
        if (m_curl.easy_setopt(m_easy, option, value) != CURLE_OK && m_refused.isEmpty()) {
            const curl_easyoption *known = m_curl.easy_option_by_id(option);
            m_refused = known ? QByteArray("CURLOPT_") + known->name
                              : "CURLOPT number " + QByteArray::number(int(option));
        }
    }
    // Every libcurl that has the multi socket interface knows its four options: a number is
    // name enough for a refusal.
    template <typename Value> void multi(CURLMoption option, Value value)
    {
        if (m_curl.multi_setopt(m_multi, option, value) != CURLM_OK && m_refused.isEmpty())
            m_refused = "CURLMOPT number " + QByteArray::number(int(option));
    }
    QByteArray firstRefused() const { return m_refused; }

private:
    const CurlLibrary &m_curl;
    CURLM *m_multi;
    CURL *m_easy;
    QByteArray m_refused;
};

QString &libraryFault()
{
    static QString fault;
    return fault;
}

// The loaded library, initialised; nullptr when it cannot be had (the request then fails).
const CurlLibrary *curlLibrary()
{
    static const CurlLibrary *const loaded = []() -> const CurlLibrary * {
        static CurlLibrary lib;
        // Never unloaded: it stays until the program ends. By its full name, so that what a
        // failure tells is why that file did not load (an empty file: "file too short"), not
        // why some other name tried after it does not exist.
        QLibrary library(QStringLiteral("libcurl.so.4"));
        if (!library.load()) {
            libraryFault() = library.errorString();
            return nullptr;
        }
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        const bool whole = resolve(lib.global_init, "curl_global_init") &&
                           resolve(lib.easy_cleanup, "curl_easy_cleanup") &&
                           resolve(lib.easy_getinfo, "curl_easy_getinfo") &&
                           resolve(lib.easy_init, "curl_easy_init") &&
                           resolve(lib.easy_option_by_id, "curl_easy_option_by_id") &&
                           resolve(lib.easy_setopt, "curl_easy_setopt") &&
                           resolve(lib.multi_add_handle, "curl_multi_add_handle") &&
                           resolve(lib.multi_cleanup, "curl_multi_cleanup") &&
                           resolve(lib.multi_info_read, "curl_multi_info_read") &&
                           resolve(lib.multi_init, "curl_multi_init") &&
                           resolve(lib.multi_remove_handle, "curl_multi_remove_handle") &&
                           resolve(lib.multi_setopt, "curl_multi_setopt") &&
                           resolve(lib.multi_socket_action, "curl_multi_socket_action") &&
                           resolve(lib.slist_append, "curl_slist_append") &&
                           resolve(lib.slist_free_all, "curl_slist_free_all");
        if (!whole) {
            libraryFault() = library.errorString();
            return nullptr;
        }
        if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            libraryFault() = QStringLiteral("curl_global_init failed");
            return nullptr;
        }
        return &lib;
    }();
    return loaded;
}

// The library of a request that runs, which had it loaded before it started.
const CurlLibrary &curl()
{
    return *curlLibrary();
}

// A host name or address as the settings give it: nothing that a URL would read as more than
// a host (a user, a path, a port, a scheme).
bool plainHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    for (const QChar c : host) {
        if (c.unicode() >= 0x80)
            continue; // an international name
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-') &&
            c != QLatin1Char('_'))
            return false;
    }
    return true;
}

bool safeHeaderText(const QByteArray &text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

} // namespace

// One request: libcurl's handles and what its callbacks leave for the next report. It lives
// from Get to the end of the request; its end closes the connection.
struct HTTPSocket::Transfer
{
    explicit Transfer(HTTPSocket *owner) : owner(owner)
    {
        curlTimer.setSingleShot(true);
        QObject::connect(&curlTimer, &QTimer::timeout, owner, [owner] { owner->onCurlTimer(); });
        headTimer.setSingleShot(true);
        QObject::connect(&headTimer, &QTimer::timeout, owner, [owner] { owner->onHeadTimer(); });
        errorText[0] = '\0';
    }

    ~Transfer()
    {
        if (multi && easy)
            curl().multi_remove_handle(multi, easy);
        if (easy)
            curl().easy_cleanup(easy);
        if (multi)
            curl().multi_cleanup(multi);
        curl().slist_free_all(headerList);
        curl().slist_free_all(proxyHeaderList);
        for (auto &[socket, watch] : watches) {
            retire(watch.read);
            retire(watch.write);
        }
    }

    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    // A notifier may be the one whose signal led here: it goes once that has returned.
    static void retire(QSocketNotifier *notifier)
    {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }

    void watch(curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            const auto found = watches.find(socket);
            if (found != watches.end()) {
                retire(found->second.read);
                retire(found->second.write);
                watches.erase(found);
            }
            return;
        }
        Watch &w = watches[socket];
        want(w.read, socket, QSocketNotifier::Read, CURL_CSELECT_IN, what & CURL_POLL_IN);
        want(w.write, socket, QSocketNotifier::Write, CURL_CSELECT_OUT, what & CURL_POLL_OUT);
    }

    // The head's time: a timer for the event loop, and its deadline for the progress callback.
    void startHeadTimer(int milliseconds)
    {
        headTimer.start(milliseconds);
        headDeadline.setRemainingTime(milliseconds);
    }

    void want(QSocketNotifier *&notifier, curl_socket_t socket, QSocketNotifier::Type type,
              int direction, bool on)
    {
        if (!notifier && !on)
            return;
        if (!notifier) {
            notifier = new QSocketNotifier(qintptr(socket), type);
            HTTPSocket *client = owner;
            QObject::connect(notifier, &QSocketNotifier::activated, owner,
                             [client, socket, direction] { client->onSocket(socket, direction); });
        }
        notifier->setEnabled(on);
    }

    HTTPSocket *owner;
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *headerList = nullptr;
    curl_slist *proxyHeaderList = nullptr;
    std::map<curl_socket_t, Watch> watches;
    QTimer curlTimer;
    QTimer headTimer;
    QDeadlineTimer deadline{QDeadlineTimer::Forever};     // the whole request's
    QDeadlineTimer headDeadline{QDeadlineTimer::Forever}; // the head's, once it runs
    char errorText[CURL_ERROR_SIZE];

    QString url;
    bool viaProxy = false;
    bool tunnel = false;        // https through the proxy: a CONNECT first
    bool headFromStart = false; // https: the head's time counts the handshake too
    qint64 maxBytes = 0;
    qint64 maxHeadBytes = 0;

    // Left by the callbacks.
    bool refusedByPolicy = false;
    int endedBy = 0; // a limit that a callback ended the transfer for
    bool requestSent = false;
    bool connectedReported = false;
    bool headEnded = false;
    qint64 headBytes = 0;
    int status = 0;
    int connectStatus = 0;     // the proxy's answer to the CONNECT
    bool connectEnded = false; // that answer's head was whole
    qint64 announced = -1;
    HttpHeaders replyHeaders;
    QByteArray body;
    QByteArray piece; // body since the last report
};

namespace {

int statusOf(const QByteArray &line)
{
    // "HTTP/1.1 200 OK"
    const QList<QByteArray> parts = line.simplified().split(' ');
    bool ok = false;
    const int status = parts.value(1).toInt(&ok);
    return ok ? status : 0;
}

} // namespace

namespace curlcallbacks {

size_t header(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<HTTPSocket::Transfer *>(user);
    const size_t length = size * count;
    t->headBytes += qint64(length);
    if (t->headBytes > t->maxHeadBytes) {
        t->endedBy = HTTPSocket::kErrorHeadTooLarge;
        return 0;
    }
    const QByteArray line(data, qsizetype(length));
    if (line.startsWith("HTTP/")) {
        t->status = statusOf(line);
        if (!t->requestSent)
            t->connectStatus = t->status;
        t->replyHeaders.clear();
        t->announced = -1;
        return length;
    }
    if (!t->requestSent) {
        // The proxy's answer to the CONNECT.
        if (line != "\r\n" && line != "\n")
            return length;
        t->connectEnded = true;
        if (t->connectStatus / 100 == 2)
            return length;
        // A refusal ends at its head: libcurl would read the body of a 407 itself, to its end,
        // inside one call that holds the event loop for as long as the proxy goes on sending.
        t->endedBy = t->connectStatus == 407 || t->connectStatus == 401
                         ? HTTPSocket::kErrorProxyAuthentication
                         : HTTPSocket::kErrorProxyRefused;
        return 0;
    }
    if (line == "\r\n" || line == "\n") {
        if (t->status < 100 || t->status >= 200)
            t->headEnded = true;
        return length;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) {
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        t->replyHeaders.append({name, value});
        if (sameName(name, "Content-Length")) {
            bool ok = false;
            const qint64 announced = value.toLongLong(&ok);
            t->announced = ok && announced >= 0 ? announced : -1;
        }
    }
    return length;
}

size_t body(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<HTTPSocket::Transfer *>(user);
    const size_t length = size * count;
    if (t->body.size() + qint64(length) > t->maxBytes) {
        t->endedBy = HTTPSocket::kErrorTooLarge;
        return 0;
    }
    t->body.append(data, qsizetype(length));
    t->piece.append(data, qsizetype(length));
    return length;
}

// libcurl checks its time limit between its steps only, and a step may go on reading what it
// never hands over for as long as it comes (it did for the body of a proxy's 407): the limits
// hold inside a step too, where libcurl reports its progress.
int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *t = static_cast<HTTPSocket::Transfer *>(user);
    if (!t->deadline.hasExpired() && (t->headEnded || !t->headDeadline.hasExpired()))
        return 0;
    t->endedBy = HTTPSocket::kErrorTimeout;
    return 1;
}

int beforeRequest(void *user, char *, char *, int, int)
{
    static_cast<HTTPSocket::Transfer *>(user)->requestSent = true;
    return CURL_PREREQFUNC_OK;
}

curl_socket_t openSocket(void *user, curlsocktype, curl_sockaddr *address)
{
    auto *t = static_cast<HTTPSocket::Transfer *>(user);
    const QHostAddress peer(reinterpret_cast<const sockaddr *>(&address->addr));
    if (!ConnectionPolicy::current().allows(peer.toString())) {
        t->refusedByPolicy = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

int socketChanged(CURL *, curl_socket_t socket, int what, void *user, void *)
{
    static_cast<HTTPSocket::Transfer *>(user)->watch(socket, what);
    return 0;
}

int timerChanged(CURLM *, long milliseconds, void *user)
{
    auto *t = static_cast<HTTPSocket::Transfer *>(user);
    if (milliseconds < 0)
        t->curlTimer.stop();
    else
        t->curlTimer.start(int(qMin<long>(milliseconds, 24L * 3600 * 1000)));
    return 0;
}

} // namespace curlcallbacks

HTTPSocket::HTTPSocket(QObject *parent) : QObject(parent)
{
    // The body as the server has it, not compressed (the files are checked byte for byte), and
    // never a cache's old copy.
    m_headers = {
        {"Accept-Encoding", "identity"}, {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
}

HTTPSocket::~HTTPSocket()
{
    dropTransfer();
}

void HTTPSocket::SetRequestHeader(const QString &name, const QString &value)
{
    const QByteArray key = name.toLatin1();
    m_headers.removeIf([&](const auto &header) { return sameName(header.first, key); });
    if (!value.isEmpty())
        m_headers.append({key, value.toLatin1()});
}

QString HTTPSocket::libraryLoadError()
{
    return libraryFault();
}

void HTTPSocket::setLimits(qint64 maxBytes, int maxMilliseconds, int maxHeadMilliseconds,
                           qint64 maxHeadBytes)
{
    m_maxBytes = maxBytes;
    m_maxMilliseconds = maxMilliseconds;
    m_maxHeadMilliseconds = maxHeadMilliseconds;
    m_maxHeadBytes = maxHeadBytes;
}

namespace {

// Why a request cannot go out as it stands, before any name is looked up; 0 when it can.
int refusalBeforeLookUp(const QString &proxyHost, int proxyPort, const QUrl &target)
{
    const bool viaProxy = !proxyHost.isEmpty();
    if (viaProxy && (proxyPort < 1 || proxyPort > 65535))
        return HTTPSocket::kErrorBadProxyPort;
    if (viaProxy && !plainHost(proxyHost))
        return HTTPSocket::kErrorProxyNotFound;
    if (!ConnectionPolicy::current().mayLookUp(viaProxy ? proxyHost : target.host()))
        return HTTPSocket::kErrorHostNotAllowed;
    return 0;
}

// A request's handles and what it is, none of its options set yet; nullptr when libcurl gave
// no handles.
std::unique_ptr<HTTPSocket::Transfer> newTransfer(HTTPSocket *owner, const QString &url,
                                                  const QUrl &target, bool viaProxy,
                                                  qint64 maxBytes, qint64 maxHeadBytes)
{
    auto t = std::make_unique<HTTPSocket::Transfer>(owner);
    t->multi = curl().multi_init();
    t->easy = curl().easy_init();
    if (!t->multi || !t->easy)
        return nullptr;
    t->url = url;
    t->viaProxy = viaProxy;
    t->tunnel =
        viaProxy && target.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0;
    t->headFromStart =
        t->tunnel || target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    t->maxBytes = maxBytes;
    t->maxHeadBytes = maxHeadBytes;
    return t;
}

// libcurl's sockets and timer, watched from the event loop.
void watchFromEventLoop(RequestOptions &options, HTTPSocket::Transfer &t)
{
    options.multi(CURLMOPT_SOCKETFUNCTION, curlcallbacks::socketChanged);
    options.multi(CURLMOPT_SOCKETDATA, &t);
    options.multi(CURLMOPT_TIMERFUNCTION, curlcallbacks::timerChanged);
    options.multi(CURLMOPT_TIMERDATA, &t);
}

// What every request is: one GET over HTTP/1.1 on a connection of its own, no redirect
// followed, the body as it came, within the whole request's time and the body's size.
void setTransferRules(RequestOptions &options, HTTPSocket::Transfer &t, const QUrl &target,
                      int maxMilliseconds, qint64 maxBytes)
{
    options.easy(CURLOPT_URL, target.toEncoded().constData());
    options.easy(CURLOPT_PROTOCOLS_STR, "http,https");
    options.easy(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    options.easy(CURLOPT_FOLLOWLOCATION, 0L);
    options.easy(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    options.easy(CURLOPT_NOSIGNAL, 1L);
    // A request given up during a name lookup does not wait for the lookup's end.
    options.easy(CURLOPT_QUICK_EXIT, 1L);
    // One connection a request, closed with it.
    options.easy(CURLOPT_FRESH_CONNECT, 1L);
    options.easy(CURLOPT_FORBID_REUSE, 1L);
    // The body byte for byte as it came, against its announced length.
    options.easy(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    options.easy(CURLOPT_ERRORBUFFER, t.errorText);
    options.easy(CURLOPT_TIMEOUT_MS, long(maxMilliseconds));
    options.easy(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
}

// The proxy set here or none: an empty one and an empty exception list keep libcurl from
// reading either from the environment.
void setProxy(RequestOptions &options, const QByteArray &proxy, int proxyPort)
{
    options.easy(CURLOPT_PROXY, proxy.constData());
    options.easy(CURLOPT_NOPROXY, "");
    if (!proxy.isEmpty()) {
        options.easy(CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        options.easy(CURLOPT_PROXYPORT, long(proxyPort));
    }
}

// The request's headers, and Proxy-Authorization on the hop to the proxy only: on the CONNECT
// for https, beside the request's own headers for a plain http request through it.
void setHeaders(RequestOptions &options, HTTPSocket::Transfer &t, const HttpHeaders &headers)
{
    options.easy(CURLOPT_HEADEROPT, long(CURLHEADER_SEPARATE));
    for (const auto &[name, value] : headers) {
        if (!safeHeaderText(name) || !safeHeaderText(value))
            continue;
        const QByteArray line = name + ": " + value;
        if (sameName(name, kProxyAuthorization)) {
            if (t.viaProxy)
                t.proxyHeaderList = curl().slist_append(t.proxyHeaderList, line.constData());
        } else {
            t.headerList = curl().slist_append(t.headerList, line.constData());
        }
    }
    // As a browser's request, which some front ends want before they answer: libcurl sends the
    // User-Agent on the CONNECT too.
    options.easy(CURLOPT_USERAGENT, "Mozilla/5.0");
    options.easy(CURLOPT_HTTPHEADER, t.headerList);
    options.easy(CURLOPT_PROXYHEADER, t.proxyHeaderList);
}

// TLS checked, peer and host name, against a test's certificates or the system's.
void setTrust(RequestOptions &options, CURL *easy)
{
    options.easy(CURLOPT_SSL_VERIFYPEER, 1L);
    options.easy(CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray trusted = TrustedCertificates::current().pem();
    if (!trusted.isEmpty()) {
        curl_blob blob{const_cast<char *>(trusted.constData()), size_t(trusted.size()),
                       CURL_BLOB_COPY};
        options.easy(CURLOPT_CAINFO_BLOB, &blob);
    } else if (char *folder = nullptr;
               curl().easy_getinfo(easy, CURLINFO_CAPATH, &folder) == CURLE_OK && folder &&
               *folder) {
        // The system's certificate folder alone, hashed by subject, and no bundle file: a
        // handshake reads only the few certificates its chain names, where the bundle, the
        // same certificates in one file, would be parsed whole on the window's thread at every
        // request.
        options.easy(CURLOPT_CAINFO, nullptr);
    }
}

// What libcurl hands over as it goes, kept in the transfer for the next report.
void setCallbacks(RequestOptions &options, HTTPSocket::Transfer &t)
{
    options.easy(CURLOPT_HEADERFUNCTION, curlcallbacks::header);
    options.easy(CURLOPT_HEADERDATA, &t);
    options.easy(CURLOPT_WRITEFUNCTION, curlcallbacks::body);
    options.easy(CURLOPT_WRITEDATA, &t);
    options.easy(CURLOPT_PREREQFUNCTION, curlcallbacks::beforeRequest);
    options.easy(CURLOPT_PREREQDATA, &t);
    options.easy(CURLOPT_OPENSOCKETFUNCTION, curlcallbacks::openSocket);
    options.easy(CURLOPT_OPENSOCKETDATA, &t);
    options.easy(CURLOPT_XFERINFOFUNCTION, curlcallbacks::progress);
    options.easy(CURLOPT_XFERINFODATA, &t);
    options.easy(CURLOPT_NOPROGRESS, 0L);
}

} // namespace

void HTTPSocket::Get(const QString &url)
{
    abort();
    const bool viaProxy = !HTTPProxyAddress.isEmpty();
    const int proxyPort = HTTPProxyPort == 0 ? 80 : HTTPProxyPort;
    const QUrl target(url);
    if (const int refusal = refusalBeforeLookUp(HTTPProxyAddress, proxyPort, target)) {
        failLater(refusal);
        return;
    }
    m_refusedOption.clear();
    if (!curlLibrary()) {
        failLater(kErrorLibrary);
        return;
    }
    std::unique_ptr<Transfer> t =
        newTransfer(this, url, target, viaProxy, m_maxBytes, m_maxHeadBytes);
    if (!t) {
        failLater(kErrorNetwork);
        return;
    }
    const QByteArray proxy = viaProxy ? "http://" + QUrl::toAce(HTTPProxyAddress) : QByteArray();
    if (viaProxy && proxy.size() <= 7) {
        failLater(kErrorProxyNotFound);
        return;
    }

    RequestOptions options(curl(), t->multi, t->easy);
    watchFromEventLoop(options, *t);
    setTransferRules(options, *t, target, m_maxMilliseconds, m_maxBytes);
    setProxy(options, proxy, proxyPort);
    setHeaders(options, *t, m_headers);
    setTrust(options, t->easy);
    setCallbacks(options, *t);
    m_refusedOption = options.firstRefused();
    if (!m_refusedOption.isEmpty()) {
        failLater(kErrorLibrary);
        return;
    }
    start(std::move(t));
}

// The CONNECT and the TLS handshake come before the request: for https the head's time runs
// from the start.
void HTTPSocket::start(std::unique_ptr<Transfer> transfer)
{
    transfer->deadline.setRemainingTime(m_maxMilliseconds);
    if (transfer->headFromStart)
        transfer->startHeadTimer(m_maxHeadMilliseconds);
    m_transfer = std::move(transfer);
    // Only arms the timer: the request starts in the event loop, after Get has returned.
    if (curl().multi_add_handle(m_transfer->multi, m_transfer->easy) != CURLM_OK) {
        dropTransfer();
        failLater(kErrorNetwork);
    }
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

void HTTPSocket::onSocket(qintptr socket, int direction)
{
    if (!m_transfer)
        return;
    int running = 0;
    curl().multi_socket_action(m_transfer->multi, curl_socket_t(socket), direction, &running);
    report();
}

void HTTPSocket::onCurlTimer()
{
    if (!m_transfer)
        return;
    int running = 0;
    curl().multi_socket_action(m_transfer->multi, CURL_SOCKET_TIMEOUT, 0, &running);
    report();
}

void HTTPSocket::onHeadTimer()
{
    if (m_transfer)
        fail(kErrorTimeout);
}

// Signals go out here, never from within libcurl, so that a handler may end or replace the
// request; after each, what follows belongs to the same request only if it still runs.
void HTTPSocket::report()
{
    const quint64 generation = m_generation;
    QPointer<HTTPSocket> alive(this);
    auto same = [&] { return alive && m_generation == generation && m_transfer; };
    if (!m_transfer)
        return;
    if (m_transfer->requestSent && !m_transfer->connectedReported) {
        m_transfer->connectedReported = true;
        if (!m_transfer->headFromStart && !m_transfer->headEnded)
            m_transfer->startHeadTimer(m_maxHeadMilliseconds);
        emit Connected();
        if (!same())
            return;
    }
    if (m_transfer->headEnded)
        m_transfer->headTimer.stop();
    if (!m_transfer->piece.isEmpty()) {
        QByteArray piece;
        piece.swap(m_transfer->piece);
        const qint64 announced = m_transfer->announced;
        emit ReceiveProgress(m_transfer->body.size(), announced > 0 ? announced : 0, piece);
        if (!same())
            return;
    }
    int left = 0;
    while (CURLMsg *message = curl().multi_info_read(m_transfer->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            finish(message->data.result);
            return;
        }
    }
}

namespace {

int certificateCode(long verifyResult, const char *errorText)
{
    switch (verifyResult) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_CERT_UNTRUSTED:
        return HTTPSocket::kErrorUnknownIssuer;
    case X509_V_ERR_CERT_NOT_YET_VALID:
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return HTTPSocket::kErrorCertificateDate;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return HTTPSocket::kErrorWrongHostName;
    default:
        // A chain that holds, for a name it does not cover: libcurl checks the name itself,
        // after the chain, and says so only in its message.
        if (QByteArray(errorText).contains("target host name"))
            return HTTPSocket::kErrorWrongHostName;
        return HTTPSocket::kErrorTls;
    }
}

// A tunnel whose request never went out, ended by what came, or did not come, from the proxy.
bool endedAtTheProxy(const HTTPSocket::Transfer &t, CURLcode result)
{
    return t.tunnel && !t.requestSent && (!t.connectEnded || t.connectStatus / 100 != 2) &&
           (result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING ||
            result == CURLE_SEND_ERROR);
}

// The proxy's part: its answer to the CONNECT, or none. libcurl tells a line too long for it
// only in its message.
int proxyAnswerCode(const HTTPSocket::Transfer &t)
{
    if (QByteArray(t.errorText).contains("too large"))
        return HTTPSocket::kErrorHeadTooLarge;
    if (t.connectStatus == 407 || t.connectStatus == 401)
        return HTTPSocket::kErrorProxyAuthentication;
    if (t.connectEnded)
        return HTTPSocket::kErrorProxyRefused;
    return HTTPSocket::kErrorProxyClosed;
}

// A connection that could not be made, or a name not found; 0 for any other failure.
int connectionCode(const HTTPSocket::Transfer &t, CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        return t.viaProxy ? HTTPSocket::kErrorProxyRefused : HTTPSocket::kErrorConnectionRefused;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HTTPSocket::kErrorProxyNotFound;
    case CURLE_COULDNT_RESOLVE_HOST:
        return HTTPSocket::kErrorHostNotFound;
    default:
        return 0;
    }
}

// A transfer too slow, broken off or too large; 0 for any other failure.
int transferCode(const HTTPSocket::Transfer &t, CURLcode result)
{
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
        return HTTPSocket::kErrorTimeout;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return HTTPSocket::kErrorCutOff;
    case CURLE_FILESIZE_EXCEEDED:
        return HTTPSocket::kErrorTooLarge;
    case CURLE_OUT_OF_MEMORY:
        // libcurl's own bound of one head line; past the head it is not ours to name.
        return t.headEnded ? HTTPSocket::kErrorNetwork : HTTPSocket::kErrorHeadTooLarge;
    default:
        return 0;
    }
}

// A TLS handshake that failed, the certificate's fault named where it was one; 0 for any other
// failure.
int tlsCode(const HTTPSocket::Transfer &t, CURLcode result)
{
    switch (result) {
    case CURLE_PEER_FAILED_VERIFICATION: {
        long verifyResult = X509_V_OK;
        curl().easy_getinfo(t.easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
        return certificateCode(verifyResult, t.errorText);
    }
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
        return HTTPSocket::kErrorTls;
    default:
        return 0;
    }
}

// An address this client does not speak to, or a reply that is not HTTP; 0 for any other
// failure.
int protocolCode(CURLcode result)
{
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HTTPSocket::kErrorUnsupportedUrl;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_PROXY:
        return HTTPSocket::kErrorProtocol;
    default:
        return 0;
    }
}

// The code of a request's end, 0 when a whole reply came with its status.
int endCode(const HTTPSocket::Transfer &t, CURLcode result, long status)
{
    if (t.endedBy)
        return t.endedBy;
    if (result == CURLE_OK) {
        if (t.announced >= 0 && t.body.size() < t.announced)
            return HTTPSocket::kErrorCutOff; // a framing that ended before the announced length
        return status <= 0 ? HTTPSocket::kErrorProtocol : 0;
    }
    if (t.refusedByPolicy)
        return HTTPSocket::kErrorHostNotAllowed;
    if (endedAtTheProxy(t, result))
        return proxyAnswerCode(t);
    if (const int code = connectionCode(t, result))
        return code;
    if (const int code = transferCode(t, result))
        return code;
    if (const int code = tlsCode(t, result))
        return code;
    if (const int code = protocolCode(result))
        return code;
    return HTTPSocket::kErrorNetwork;
}

} // namespace

void HTTPSocket::finish(int curlResult)
{
    long status = 0;
    curl().easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    if (const int code = endCode(*m_transfer, CURLcode(curlResult), status)) {
        fail(code);
        return;
    }
    const HttpHeaders headers = m_transfer->replyHeaders;
    const QByteArray body = m_transfer->body;
    const QString url = m_transfer->url;
    dropTransfer();
    emit PageReceived(url, int(status), headers, body);
}

void HTTPSocket::fail(int code)
{
    dropTransfer();
    emit Error(code);
}

void HTTPSocket::abort()
{
    ++m_generation;
    m_pendingError = false;
    dropTransfer();
}

void HTTPSocket::dropTransfer()
{
    // Taken out first: what its end sets off finds no request.
    std::unique_ptr<Transfer> ended = std::move(m_transfer);
    ended.reset();
}

bool ConnectionPolicy::mayLookUp(const QString &)
{
    return true;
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

QByteArray TrustedCertificates::pem() const
{
    return {};
}

template <> TrustedCertificates &Seam<TrustedCertificates>::standard()
{
    static TrustedCertificates system;
    return system;
}
