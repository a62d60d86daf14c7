/*
 * Runs net::HttpClient against a local HttpServer and checks the bodies, statuses, error texts and
 * files that come out. Each test fills the server's table first, then makes its calls and
 * compares. The server answers from the event loop of the same thread, so a call has to keep that
 * loop running while it waits. Error texts are compared word for word, so rewording one in the
 * client means changing it here as well.
 */
#include "platform/net/httpclient.h"
#include "platform/net/testing/testserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(HttpClient, AnswersAndFailures)
{
    nettest::HttpServer server;
    // The leading space and the line end must come back untouched, which shows that the client
    // does not trim bodies.
    server.serve(QStringLiteral("/ok.txt"), QByteArrayLiteral(" 373\r\n"));
    server.serve(QStringLiteral("/chyba"), QByteArrayLiteral("oops"), 500);
    // The target is a full URL, and the client has to follow it: the case below expects the body
    // of /ok.txt rather than an error 302.
    server.redirect(QStringLiteral("/jinam"), server.url(QStringLiteral("/ok.txt")).toString());
    server.hang(QStringLiteral("/visi"));

    struct Case {
        QUrl url;
        bool ok;
        QByteArray body;
        QString error;
    };
    // The port is picked while the server already holds its own, so the two cannot be the same.
    const QUrl closed(QStringLiteral("http://127.0.0.1:%1/x").arg(nettest::HttpServer::closedPort()));
    const std::vector<Case> cases{
        {server.url(QStringLiteral("/ok.txt")), true, " 373\r\n", {}},
        {server.url(QStringLiteral("/jinam")), true, " 373\r\n", {}},
        {server.url(QStringLiteral("/nic")), false, {}, QStringLiteral("Server vrátil chybu 404.")},
        {server.url(QStringLiteral("/chyba")), false, {}, QStringLiteral("Server vrátil chybu 500.")},
        {server.url(QStringLiteral("/visi")), false, {}, QStringLiteral("Server neodpověděl včas.")},
        {closed, false, {}, QStringLiteral("Spojení se serverem se nezdařilo.")},
        {QUrl(QStringLiteral("soubory/z7verze.txt")), false, {}, QStringLiteral("Neplatná adresa serveru.")},
    };
    // One client runs all the cases in order, so a failed or timed-out request must not spoil the
    // next one.
    net::HttpClient client(300);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        const auto r = client.get(c.url);
        // Asserted rather than expected, because the value is read below and a failed result has
        // none to give.
        ASSERT_EQ(r.ok(), c.ok) << r.error().toStdString();
        if (c.ok)
            EXPECT_EQ(*r, c.body);
        else
            EXPECT_EQ(r.error(), c.error);
    }
}

TEST(HttpClient, PostSendsBodyAndHeaders)
{
    nettest::HttpServer server;
    server.serve(QStringLiteral("/sluzba"), QByteArrayLiteral("<ok/>"));
    server.serve(QStringLiteral("/chyba"), QByteArrayLiteral("fault"), 500);
    net::HttpClient client(2000);
    // The accented letters take two bytes each in UTF-8: 31 characters become 38 bytes. A length
    // counted in characters would be too short.
    const QByteArray body = QStringLiteral("<dotaz>příliš žluťoučký</dotaz>").toUtf8();
    const io::Result<QByteArray> a =
        client.post(server.url(QStringLiteral("/sluzba")), body, {{"Content-Type", "text/xml"}, {"SOAPAction", "\"akce\""}});
    ASSERT_TRUE(a) << a.error().toStdString();
    EXPECT_EQ(*a, QByteArrayLiteral("<ok/>"));
    const QByteArray request = server.lastRequest(QStringLiteral("/sluzba"));
    EXPECT_TRUE(request.startsWith("POST /sluzba HTTP/1.1\r\n"));
    // The server keeps the request as it came, so this also checks the spelling of the header name
    // and that the quotes survive.
    EXPECT_TRUE(request.contains("\r\nSOAPAction: \"akce\"\r\n"));
    EXPECT_TRUE(request.endsWith("\r\n\r\n" + body));
    // An error status turns post() into a failure without the body, yet status() still tells which
    // one it was.
    const io::Result<QByteArray> e = client.post(server.url(QStringLiteral("/chyba")), body, {{"Content-Type", "text/xml"}});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error(), QStringLiteral("Server vrátil chybu 500."));
    EXPECT_EQ(client.status(), 500);
}

// Here an answer with any status is a success, and a failure means that no answer came at all.
// That lets a caller read the fault text sent along with a 500.
TEST(HttpClient, PostForAnswerKeepsTheBodyOfAnyStatus)
{
    nettest::HttpServer server;
    server.serve(QStringLiteral("/sluzba"), QByteArrayLiteral("<ok/>"));
    server.serve(QStringLiteral("/chyba"), QByteArrayLiteral("<Fault/>"), 500);
    // An empty body must not be taken for a missing answer.
    server.serve(QStringLiteral("/prazdna"), QByteArray(), 503);
    server.hang(QStringLiteral("/visi"));
    struct Case {
        QUrl url;
        bool ok;
        int status;
        QByteArray body;
        QString error;
    };
    const QUrl closed(QStringLiteral("http://127.0.0.1:%1/x").arg(nettest::HttpServer::closedPort()));
    const std::vector<Case> cases{
        {server.url(QStringLiteral("/sluzba")), true, 200, "<ok/>", {}},
        {server.url(QStringLiteral("/chyba")), true, 500, "<Fault/>", {}},
        {server.url(QStringLiteral("/prazdna")), true, 503, {}, {}},
        {server.url(QStringLiteral("/nic")), true, 404, "not found", {}},
        {server.url(QStringLiteral("/visi")), false, 0, {}, QStringLiteral("Server neodpověděl včas.")},
        {closed, false, 0, {}, QStringLiteral("Spojení se serverem se nezdařilo.")},
    };
    net::HttpClient client(300);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        const auto r = client.postForAnswer(c.url, "<dotaz/>", {{"Content-Type", "text/xml"}});
        ASSERT_EQ(r.ok(), c.ok) << r.error().toStdString();
        // A failed call has no status or body to compare, so the 0 in those rows is not looked at.
        if (c.ok) {
            EXPECT_EQ(r->status, c.status);
            EXPECT_EQ(r->body, c.body);
        } else {
            EXPECT_EQ(r.error(), c.error);
        }
    }
}

TEST(HttpClient, DownloadLeavesOldFileOnFailure)
{
    nettest::HttpServer server;
    server.serve(QStringLiteral("/setup.exe"), QByteArray(100000, 'x'));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("setup.exe"));
    net::HttpClient client(2000);

    ASSERT_TRUE(client.download(server.url(QStringLiteral("/setup.exe")), target).ok());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(100000, 'x'));
    // Closed so that an open handle cannot be what keeps the old file in place during the next
    // download.
    f.close();

    // From here on the path answers 404 with the 9 bytes "not found", which must not replace the
    // 100000 bytes already on disk.
    server.remove(QStringLiteral("/setup.exe"));
    const auto failed = client.download(server.url(QStringLiteral("/setup.exe")), target);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(QFileInfo(target).size(), 100000);
}

TEST(HttpClient, BodiesOverTheLimitAreRefusedAndNothingIsWritten)
{
    nettest::HttpServer server;
    server.serve(QStringLiteral("/velky.exe"), QByteArray(300000, 'v'));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("velky.exe"));
    net::HttpClient client(2000);

    const auto st = client.download(server.url(QStringLiteral("/velky.exe")), target, 100000);
    EXPECT_EQ(st.error(), QStringLiteral("Stahovaný soubor je větší, než nastavení dovoluje."));
    // The whole directory is checked, not just the target, so a partial file left under another
    // name fails the test too.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // get() takes a limit as well and reports it with the same text as download().
    EXPECT_EQ(client.get(server.url(QStringLiteral("/velky.exe")), 1000).error(),
              QStringLiteral("Stahovaný soubor je větší, než nastavení dovoluje."));

    // At the limit exactly: kept whole.
    ASSERT_TRUE(client.download(server.url(QStringLiteral("/velky.exe")), target, 300000).ok());
    EXPECT_EQ(QFileInfo(target).size(), 300000);
}

} // namespace
