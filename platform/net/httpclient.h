#pragma once
// Small synchronous HTTP(S) client for the update check: one request at a time on the GUI thread.
#include "platform/io/result.h"

#include <QByteArray>
#include <QUrl>

class QNetworkAccessManager;

namespace net {

class HttpClient {
public:
    explicit HttpClient(int timeoutMs = 15000);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // The body of a successful (2xx) answer, redirects followed; otherwise a Czech message.
    io::Result<QByteArray> get(const QUrl &url);
    // Writes the body into `filePath` (created or replaced only once the whole body arrived).
    io::Status download(const QUrl &url, const QString &filePath);

    int timeoutMs() const { return m_timeoutMs; }
    // HTTP status of the last answer; 0 when none came.
    int status() const { return m_status; }

private:
    QNetworkAccessManager *m_manager;
    int m_timeoutMs;
    int m_status = 0;
};

} // namespace net
