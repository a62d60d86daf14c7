#pragma once
// HTTP server on 127.0.0.1 for tests: canned answers by path, served from the test's own event loop.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace nettest {

class HttpServer : public QObject {
    Q_OBJECT
public:
    HttpServer();
    ~HttpServer() override;

    quint16 port() const;
    QUrl url(const QString &path = QStringLiteral("/")) const;

    void serve(const QString &path, const QByteArray &body, int status = 200);
    void redirect(const QString &path, const QString &target);
    void remove(const QString &path);
    // Accepts the request and never answers (for time-outs).
    void hang(const QString &path);
    int hits(const QString &path) const { return m_hits.value(path); }
    // The last request to the path as it came: request line, headers and body.
    QByteArray lastRequest(const QString &path) const { return m_requests.value(path); }

    // A port where nothing listens (bound once and released).
    static quint16 closedPort();

private:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray location;
        bool hang = false;
    };
    void onConnection();
    void onReadyRead(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Answer> m_answers;
    QHash<QString, int> m_hits;
    QHash<QString, QByteArray> m_requests;
};

} // namespace nettest
