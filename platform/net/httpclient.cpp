/*
 * Runs one HTTP request at a time and makes it synchronous for the caller by running a local event
 * loop until the reply finishes. The public calls go through fetch and differ in where the body
 * goes: get and post collect it in memory, postForAnswer also lets error statuses through, and
 * download streams it into a file that replaces the target at the end. fetch enforces the size
 * limit and the timeouts by aborting the reply, and keeps flags so that the message fits the
 * cause.
 */
#include "platform/net/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QtDebug>

namespace net {

namespace {

const QString kTooBig = QStringLiteral("Stahovaný soubor je větší, než nastavení dovoluje.");

// Before the headers arrive there is no status; toInt then gives 0, which counts as no success.
bool success(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

HttpClient::HttpClient(int timeoutMs, int connectTimeoutMs)
    : m_manager(new QNetworkAccessManager), m_timeoutMs(timeoutMs), m_connectTimeoutMs(connectTimeoutMs)
{
}

HttpClient::~HttpClient()
{
    delete m_manager;
}

io::Status HttpClient::fetch(const QUrl &url, qint64 maxBytes, const std::function<bool(const QByteArray &)> &take,
                             const QByteArray *body, const Headers &headers, bool anyStatus)
{
    const char *method = body ? "HTTP POST" : "HTTP GET";
    // Reset before the address is checked, so that a refused address does not leave the status of
    // the previous request.
    m_status = 0;
    if (!url.isValid() || url.isRelative())
        return io::Status::failure(QStringLiteral("Neplatná adresa serveru."));

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = body ? m_manager->post(request, *body) : m_manager->get(request);

    qint64 received = 0;
    bool tooBig = false;
    bool stopped = false; // by `take`
    // The body goes on as it arrives; error pages (unless asked for) and redirects are no part of it.
    auto wanted = [&] {
        // Takes 200 to 299 and everything from 400 up; what is left out is 1xx, 3xx and a status
        // not yet known, which reads as 0.
        if (anyStatus) {
            const int st = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            return st >= 200 && (st < 300 || st >= 400);
        }
        return success(reply) && reply->error() == QNetworkReply::NoError;
    };
    // Reads the waiting bytes even when they are not wanted, so that they are dropped and not
    // taken later. The sum is tested before `take` is called, so `take` gets at most maxBytes in
    // all; a body of exactly maxBytes passes.
    auto drain = [&] {
        const QByteArray chunk = reply->readAll();
        if (tooBig || stopped || !wanted())
            return;
        received += chunk.size();
        if (received > maxBytes) {
            // Set before abort, whose signals can run the other handlers before it returns.
            tooBig = true;
            reply->abort();
        } else if (!chunk.isEmpty() && !take(chunk)) {
            stopped = true;
            reply->abort();
        }
    };

    // User input waits: the request is synchronous for the user, as a blocking call would be.
    QEventLoop loop;
    QTimer guard; // a server that stops sending: restarted by every piece that arrives
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A declared length over the limit ends the request before the body is taken. A server may
    // leave the header out, so drain counts the bytes as well.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (wanted() && length.isValid() && length.toLongLong() > maxBytes) {
            tooBig = true;
            reply->abort();
        }
    });
    // `loop` is the context object, so this connection ends with the call, while the reply lives
    // on until its deferred deletion.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        guard.start(m_timeoutMs + 1000);
        drain();
    });
    // One second longer than the transfer timeout set on the request, so Qt's own check normally
    // acts first: 15000 ms against 16000 ms with the defaults.
    guard.start(m_timeoutMs + 1000);
    // Until the request is out, only the connection's own bound runs.
    QTimer connecting;
    connecting.setSingleShot(true);
    // This timer stops when the request has been sent or when headers arrive, whichever is first;
    // from then on the other timeouts apply.
    if (m_connectTimeoutMs > 0) {
        QObject::connect(&connecting, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::requestSent, &connecting, &QTimer::stop);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &connecting, &QTimer::stop);
        connecting.start(m_connectTimeoutMs);
    }
    // For a reply that has already finished, the loop would wait for a signal that is past.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Picks up bytes that no readyRead handler has read by the time the reply finished.
    drain();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_status = status;
    const QNetworkReply::NetworkError err = reply->error();
    const QString detail = reply->errorString();
    reply->deleteLater();

    // The two flags are tested before the error code, because an aborted reply reports
    // OperationCanceledError, which further down is told to the user as a timeout.
    if (tooBig) {
        qWarning().noquote() << method << url.toString(QUrl::RemoveUserInfo) << "refused: larger than" << maxBytes << "bytes";
        return io::Status::failure(kTooBig);
    }
    if (stopped)
        return io::Status::failure(QStringLiteral("Stažený soubor nelze uložit."));
    if (err == QNetworkReply::NoError && status >= 200 && status < 300)
        return {};
    // the server answered with an error status and its body was read to the end
    if (anyStatus && status >= 400 && err != QNetworkReply::OperationCanceledError && err != QNetworkReply::TimeoutError)
        return {};

    qWarning().noquote() << method << url.toString(QUrl::RemoveUserInfo) << "failed:" << status << detail;
    // Qt reports such a status as a network error too, so the status is tested first and the user
    // gets its number.
    if (status >= 400)
        return io::Status::failure(QStringLiteral("Server vrátil chybu %1.").arg(status));
    switch (err) {
    // The timers in this function end a request through abort, so their timeouts arrive as
    // OperationCanceledError.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return io::Status::failure(QStringLiteral("Server neodpověděl včas."));
    case QNetworkReply::HostNotFoundError:
        return io::Status::failure(QStringLiteral("Server nebyl nalezen."));
    case QNetworkReply::SslHandshakeFailedError:
        return io::Status::failure(QStringLiteral("Zabezpečené spojení se serverem se nezdařilo."));
    default:
        return io::Status::failure(QStringLiteral("Spojení se serverem se nezdařilo."));
    }
}

io::Result<QByteArray> HttpClient::get(const QUrl &url, qint64 maxBytes)
{
    QByteArray body;
    // On failure the pieces collected so far are dropped, so the caller gets the whole body or a
    // message.
    const io::Status st = fetch(url, maxBytes, [&body](const QByteArray &chunk) {
        body += chunk;
        return true;
    });
    if (!st)
        return io::Result<QByteArray>::failure(st.error());
    return body;
}

io::Result<QByteArray> HttpClient::post(const QUrl &url, const QByteArray &body, const Headers &headers, qint64 maxBytes)
{
    QByteArray answer;
    const io::Status st = fetch(
        url, maxBytes,
        [&answer](const QByteArray &chunk) {
            answer += chunk;
            return true;
        },
        &body, headers);
    if (!st)
        return io::Result<QByteArray>::failure(st.error());
    return answer;
}

io::Result<HttpClient::Answer> HttpClient::postForAnswer(const QUrl &url, const QByteArray &body, const Headers &headers,
                                                        qint64 maxBytes)
{
    Answer answer;
    const io::Status st = fetch(
        url, maxBytes,
        [&answer](const QByteArray &chunk) {
            answer.body += chunk;
            return true;
        },
        &body, headers, true);
    if (!st)
        return io::Result<Answer>::failure(st.error());
    // Taken straight after fetch, since the next request resets it.
    answer.status = m_status;
    return answer;
}

io::Status HttpClient::download(const QUrl &url, const QString &filePath, qint64 maxBytes)
{
    // QSaveFile writes to a temporary file and puts it in place of the target only in commit, so a
    // failed download leaves an earlier file as it was.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "cannot write" << filePath << file.errorString();
        return io::Status::failure(QStringLiteral("Stažený soubor nelze uložit."));
    }
    const io::Status st = fetch(url, maxBytes, [&file](const QByteArray &chunk) {
        // A short write returns false, which makes fetch abort the reply.
        return file.write(chunk) == chunk.size();
    });
    if (!st) {
        file.cancelWriting();
        return st;
    }
    if (!file.commit()) {
        qWarning().noquote() << "cannot write" << filePath << file.errorString();
        return io::Status::failure(QStringLiteral("Stažený soubor nelze uložit."));
    }
    return {};
}

} // namespace net
