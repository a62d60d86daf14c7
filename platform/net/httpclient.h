#pragma once
// Small synchronous HTTP(S) client for the update check and the authority's validation service:
// one request at a time on the GUI thread.
#include "platform/io/result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace net {

class HttpClient {
public:
    // `timeoutMs` bounds the wait for each piece of the answer; the connection (with its TLS
    // handshake) has its own bound, `connectTimeoutMs`, which 0 leaves to the first.
    explicit HttpClient(int timeoutMs = 15000, int connectTimeoutMs = 0);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    static constexpr qint64 kMaxGet = 16LL * 1024 * 1024;
    static constexpr qint64 kMaxDownload = 512LL * 1024 * 1024;

    // The body of a successful (2xx) answer, redirects followed; otherwise a Czech message.
    io::Result<QByteArray> get(const QUrl &url, qint64 maxBytes = kMaxGet);
    // Streams the body into `filePath`, which is created or replaced only once the whole body
    // arrived; a body over `maxBytes` is refused.
    io::Status download(const QUrl &url, const QString &filePath, qint64 maxBytes = kMaxDownload);
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // Sends `body` with the given headers; the body of a successful (2xx) answer, otherwise a
    // Czech message.
    io::Result<QByteArray> post(const QUrl &url, const QByteArray &body, const Headers &headers, qint64 maxBytes = kMaxGet);
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    // As post(), but any HTTP answer is a value (a SOAP fault comes with status 500); a Czech
    // message only when no answer came.
    io::Result<Answer> postForAnswer(const QUrl &url, const QByteArray &body, const Headers &headers,
                                     qint64 maxBytes = kMaxGet);

    int timeoutMs() const { return m_timeoutMs; }
    int connectTimeoutMs() const { return m_connectTimeoutMs; }
    // HTTP status of the last answer; 0 when none came.
    int status() const { return m_status; }

private:
    // Runs one request to its end; `take` gets the body of a 2xx answer (of any answer with
    // `anyStatus`) piece by piece. A `body` makes it a POST.
    io::Status fetch(const QUrl &url, qint64 maxBytes, const std::function<bool(const QByteArray &)> &take,
                     const QByteArray *body = nullptr, const Headers &headers = {}, bool anyStatus = false);

    QNetworkAccessManager *m_manager;
    int m_timeoutMs;
    int m_connectTimeoutMs;
    int m_status = 0;
};

} // namespace net
