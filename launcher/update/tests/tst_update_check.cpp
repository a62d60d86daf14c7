/*
 * Runs the launcher's update check and download against a test HTTP server. The check is asked as
 * release 372 and judged by its state, the download address and the news. The download tests serve
 * an installer with its signature under the same path plus .sig, then look at the result and at
 * what is left in a temporary folder. Settings come from nastaveni(), to which a test adds the key
 * and limit it needs.
 */
#include "launcher/update/update_check.h"
#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"
#include "platform/net/httpclient.h"
#include "platform/net/testing/signer.h"
#include "platform/net/testing/testserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using launcher::StavVerze;

// Sets the server alone. The paths keep their defaults, which is why the tests serve files under
// /soubory/, and the key stays empty until a test fills it in.
launcher::Instalace nastaveni(const nettest::HttpServer &server)
{
    launcher::Instalace s;
    s.server = server.url(QStringLiteral("/")).toString();
    return s;
}

TEST(Aktualizace, VersionAnswers)
{
    struct Case {
        const char *what;
        std::optional<QByteArray> verze; // nullopt: the server has no such file
        StavVerze stav;
        int nova;
    };
    // Blanks and line ends around the number are ignored, and an equal or lower one means up to
    // date. An empty answer and a missing file differ: the first is served without bytes and gives
    // Skryto, the second is not served and gives BezPripojeni.
    const std::vector<Case> cases{
        {"same release", QByteArray("372"), StavVerze::Aktualni, 0},
        {"older release", QByteArray("371\r\n"), StavVerze::Aktualni, 0},
        {"newer release with blanks", QByteArray("  373 \r\n"), StavVerze::Nova, 373},
        {"empty", QByteArray(""), StavVerze::Skryto, 0},
        {"not a number", QByteArray("<html>"), StavVerze::Skryto, 0},
        {"server error", std::nullopt, StavVerze::BezPripojeni, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        nettest::HttpServer server;
        if (c.verze)
            server.serve(QStringLiteral("/soubory/z7verze.txt"), *c.verze);
        // The news must be there even when it is empty, since a failed news request would turn
        // Nova into BezPripojeni. Empty news comes back as no value.
        server.serve(QStringLiteral("/soubory/z7info.txt"), QByteArray());
        net::HttpClient http(2000);
        const auto k = launcher::zjistiNovouVerzi(http, nastaveni(server), 372);
        EXPECT_EQ(k.stav, c.stav);
        EXPECT_EQ(k.nova, c.nova);
        if (c.stav == StavVerze::Nova)
            EXPECT_EQ(k.soubor_ke_stazeni, server.url(QStringLiteral("/soubory/setup_zorvat7_373.exe")));
        else
            EXPECT_TRUE(k.soubor_ke_stazeni.isEmpty());
        EXPECT_FALSE(k.novinky.has_value());
    }
}

TEST(Aktualizace, NewsInCp1250AndFailures)
{
    nettest::HttpServer server;
    server.serve(QStringLiteral("/soubory/z7verze.txt"), "373");
    const QString zprava = QStringLiteral("Nová verze: přiznání k DPH, žluťoučký kůň.");
    // The line ends on both sides must be gone from the result, which equals the bare text decoded
    // from CP1250.
    server.serve(QStringLiteral("/soubory/z7info.txt"), "\r\n" + io::toCp1250(zprava) + "\r\n");
    net::HttpClient http(2000);

    auto k = launcher::zjistiNovouVerzi(http, nastaveni(server), 372);
    EXPECT_EQ(k.stav, StavVerze::Nova);
    ASSERT_TRUE(k.novinky.has_value());
    EXPECT_EQ(*k.novinky, zprava);

    // A failed news request withdraws the offer.
    server.remove(QStringLiteral("/soubory/z7info.txt"));
    k = launcher::zjistiNovouVerzi(http, nastaveni(server), 372);
    EXPECT_EQ(k.stav, StavVerze::BezPripojeni);
    EXPECT_TRUE(k.soubor_ke_stazeni.isEmpty());
    EXPECT_FALSE(k.novinky.has_value());

    launcher::Instalace nikde;
    // A server that cannot be reached ends in the same state as one that answers with an error.
    nikde.server = QStringLiteral("http://127.0.0.1:%1").arg(nettest::HttpServer::closedPort());
    EXPECT_EQ(launcher::zjistiNovouVerzi(http, nikde, 372).stav, StavVerze::BezPripojeni);

    // No server configured: no request, no panel.
    EXPECT_EQ(launcher::zjistiNovouVerzi(http, launcher::Instalace{}, 372).stav, StavVerze::Skryto);
}

TEST(Aktualizace, DownloadIsKeptOnlyWithTheMakersSignature)
{
    const nettest::Signer maker;
    const nettest::Signer stranger;
    const QByteArray installer(20000, 'i');
    const QString path = QStringLiteral("/soubory/setup_zorvat7_373.exe");

    struct Case {
        const char *what;
        QByteArray signature;
        QByteArray key;
        bool ok;
    };
    // Each refused case breaks one thing: the signer, the key or the signed bytes. With no key
    // configured the download is refused, not accepted unchecked. Signatures are served as base64
    // text.
    const std::vector<Case> cases{
        {"signed by the maker", maker.sign(installer).toBase64(), maker.publicKey(), true},
        {"signed by someone else", stranger.sign(installer).toBase64(), maker.publicKey(), false},
        {"no key configured", maker.sign(installer).toBase64(), QByteArray(), false},
        {"signature of other bytes", maker.sign("x").toBase64(), maker.publicKey(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        nettest::HttpServer server;
        server.serve(path, installer);
        server.serve(path + QStringLiteral(".sig"), c.signature);
        launcher::Instalace s = nastaveni(server);
        s.klic = c.key;
        QTemporaryDir dir;
        net::HttpClient http(2000);
        const auto r = launcher::stahniAOver(http, s, server.url(path), dir.path());
        const QString file = dir.filePath(QStringLiteral("setup_zorvat7_373.exe"));
        EXPECT_EQ(r.ok(), c.ok);
        // A refused installer must be gone from the folder, not merely reported.
        EXPECT_EQ(QFileInfo::exists(file), c.ok);
        if (c.ok)
            EXPECT_EQ(*r, file);
        else
            EXPECT_EQ(r.error(), QStringLiteral("Stažený soubor nemá platný podpis výrobce, byl proto smazán."));
    }

    // Nothing is served this time, so the error speaks of the download and not of the signature,
    // and no partial file may remain.
    nettest::HttpServer server;
    launcher::Instalace s = nastaveni(server);
    s.klic = maker.publicKey();
    QTemporaryDir dir;
    net::HttpClient http(2000);
    const auto r = launcher::stahniAOver(http, s, server.url(path), dir.path());
    EXPECT_EQ(r.error(), QStringLiteral("Chyba při stahování aktualizace: Server vrátil chybu 404."));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(Aktualizace, DownloadNeverTouchesAFileItDidNotCreate)
{
    const nettest::Signer maker;
    const QByteArray installer(20000, 'i');
    const QByteArray vlastni("the user's own file of that name");
    const QString path = QStringLiteral("/soubory/setup_zorvat7_373.exe");

    struct Case {
        const char *what;
        std::optional<QByteArray> body; // nullopt: 404
        QByteArray signature;
        qint64 limit;
        QString error;
        QString kept; // name the verified installer gets
    };
    // The limit 1 << 20 is 1048576 bytes, well above the 20000 of the installer. In the third case
    // 10000 is too little, so size alone stops a correctly signed file.
    const std::vector<Case> cases{
        {"not on the server", std::nullopt, maker.sign(installer).toBase64(), 1 << 20,
         QStringLiteral("Chyba při stahování aktualizace: Server vrátil chybu 404."), {}},
        {"bad signature", installer, maker.sign("x").toBase64(), 1 << 20,
         QStringLiteral("Stažený soubor nemá platný podpis výrobce, byl proto smazán."), {}},
        {"larger than the setting", installer, maker.sign(installer).toBase64(), 10000,
         QStringLiteral("Chyba při stahování aktualizace: Stahovaný soubor je větší, než nastavení dovoluje."), {}},
        {"verified beside the user's file", installer, maker.sign(installer).toBase64(), 1 << 20, {},
         QStringLiteral("setup_zorvat7_373 (2).exe")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        nettest::HttpServer server;
        if (c.body)
            server.serve(path, *c.body);
        server.serve(path + QStringLiteral(".sig"), c.signature);
        launcher::Instalace s = nastaveni(server);
        s.klic = maker.publicKey();
        s.limitStazeni = c.limit;
        QTemporaryDir dir;
        // The user's file takes the very name the download would use, and it is there before the
        // download starts.
        const QString own = dir.filePath(QStringLiteral("setup_zorvat7_373.exe"));
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vlastni);
        f.close();

        net::HttpClient http(2000);
        const auto r = launcher::stahniAOver(http, s, server.url(path), dir.path());
        // Holds for failures and success alike, so it comes before the two outcomes part.
        EXPECT_EQ(zt::readFile(own), vlastni);
        QStringList expected{QStringLiteral("setup_zorvat7_373.exe")};
        if (c.kept.isEmpty()) {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error(), c.error);
        } else {
            ASSERT_TRUE(r.ok()) << r.error().toStdString();
            // The name already taken makes the verified installer get " (2)" before its ending.
            EXPECT_EQ(*r, dir.filePath(c.kept));
            EXPECT_EQ(zt::readFile(*r), installer);
            expected << c.kept;
        }
        // The blank in " (2)" sorts before the dot, so that name comes first, as in the listing by
        // name.
        expected.sort();
        // Hidden files are listed too, so a temporary file left under a dotted name would fail the
        // comparison.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
}

TEST(Aktualizace, DownloadLimitIsASettingWithADefault)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Instalace.ini"));
    // The ini does not exist yet, so the struct's default of 512 MB applies.
    EXPECT_EQ(launcher::nactiInstalaci(ini).limitStazeni, 512LL * 1024 * 1024);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Aktualizace]\nlimit_stazeni_mb=20\n");
    f.close();
    // 20 in the ini means megabytes: 20 * 1048576 = 20971520 bytes.
    EXPECT_EQ(launcher::nactiInstalaci(ini).limitStazeni, 20LL * 1024 * 1024);
}

} // namespace
