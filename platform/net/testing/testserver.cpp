/*
 * Answers HTTP requests on the loopback address from a table of canned answers keyed by path. Each
 * new connection has its signals hooked up, and the bytes it sends gather on the socket until head
 * and body are both in. The path is then counted, its answer looked up and written, and the
 * connection closed. The lookup happens per request, so a test can change an answer between two
 * calls. All of it needs a running event loop in the server's thread.
 */
#include "platform/net/testing/testserver.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace nettest {

HttpServer::HttpServer()
    : m_server(new QTcpServer(this))
{
    // Port 0 makes the system pick a free port, which port() and url() then report.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &HttpServer::onConnection);
}

HttpServer::~HttpServer() = default;

quint16 HttpServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void HttpServer::serve(const QString &path, const QByteArray &body, int status)
{
    m_answers.insert(path, Answer{status, body, {}, false});
}

void HttpServer::redirect(const QString &path, const QString &target)
{
    m_answers.insert(path, Answer{302, {}, target.toUtf8(), false});
}

void HttpServer::hang(const QString &path)
{
    Answer a;
    a.hang = true;
    m_answers.insert(path, a);
}

void HttpServer::remove(const QString &path)
{
    m_answers.remove(path);
}

quint16 HttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before close(), since a server that no longer listens reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void HttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpServer::onReadyRead(QTcpSocket *socket)
{
    // TCP may deliver a request in pieces, so the part read so far is kept as a property of its
    // own socket.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    // a POST is answered once its whole body is in
    qsizetype length = 0;
    for (const QByteArray &h : request.left(headEnd).split('\n'))
        if (h.toLower().startsWith("content-length:"))
            length = h.mid(15).trimmed().toLongLong();
    // The blank line takes 4 bytes: with headEnd 50 and a length of 10, the request is whole at 64
    // bytes. Without the header the length stays 0.
    if (request.size() < headEnd + 4 + length)
        return;
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = line.size() > 1 ? QString::fromUtf8(line.at(1)) : QString();
    // Counted before the hang check, so hanging and unknown paths show up in hits() too.
    m_hits[path] += 1;
    m_requests[path] = request;

    Answer a = m_answers.value(path, Answer{404, QByteArrayLiteral("not found"), {}, false});
    if (a.hang)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
    if (!a.location.isEmpty())
        out += "Location: " + a.location + "\r\n";
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
    socket->write(out);
    // Closes once the pending bytes are written, so a long body is not cut.
    socket->disconnectFromHost();
}

} // namespace nettest
