#include "platform/net/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QtDebug>

namespace net {

HttpClient::HttpClient(int timeoutMs)
    : m_manager(new QNetworkAccessManager), m_timeoutMs(timeoutMs)
{
}

HttpClient::~HttpClient()
{
    delete m_manager;
}

io::Result<QByteArray> HttpClient::get(const QUrl &url)
{
    m_status = 0;
    if (!url.isValid() || url.isRelative())
        return io::Result<QByteArray>::failure(QStringLiteral("Neplatná adresa serveru."));

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_manager->get(request);

    // User input waits: the request is synchronous for the user, as a blocking call would be.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard.start(m_timeoutMs + 1000);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_status = status;
    const QNetworkReply::NetworkError err = reply->error();
    const QByteArray body = reply->readAll();
    const QString detail = reply->errorString();
    reply->deleteLater();

    if (err == QNetworkReply::NoError && status >= 200 && status < 300)
        return body;

    qWarning().noquote() << "HTTP GET" << url.toString(QUrl::RemoveUserInfo) << "failed:" << status << detail;
    if (status >= 400)
        return io::Result<QByteArray>::failure(QStringLiteral("Server vrátil chybu %1.").arg(status));
    switch (err) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return io::Result<QByteArray>::failure(QStringLiteral("Server neodpověděl včas."));
    case QNetworkReply::HostNotFoundError:
        return io::Result<QByteArray>::failure(QStringLiteral("Server nebyl nalezen."));
    case QNetworkReply::SslHandshakeFailedError:
        return io::Result<QByteArray>::failure(QStringLiteral("Zabezpečené spojení se serverem se nezdařilo."));
    default:
        return io::Result<QByteArray>::failure(QStringLiteral("Spojení se serverem se nezdařilo."));
    }
}

io::Status HttpClient::download(const QUrl &url, const QString &filePath)
{
    const auto body = get(url);
    if (!body)
        return io::Status::failure(body.error());
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(*body) != body->size() || !file.commit()) {
        qWarning().noquote() << "cannot write" << filePath << file.errorString();
        return io::Status::failure(QStringLiteral("Stažený soubor nelze uložit."));
    }
    return {};
}

} // namespace net
