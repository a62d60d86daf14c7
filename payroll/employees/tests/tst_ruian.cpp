/*
 * Tests the two-step address lookup against a local HTTP server, then the address helpers and the
 * reading of the settings. The lookup first asks for candidates by address text, then for the
 * address point at the coordinates of the candidate. RuianTest points the geocoder address at its
 * server, and a test registers the answers before it calls NajdiAdresuRuian. The remaining tests
 * need no server: they compare, compose and print addresses, and check which addresses
 * ruianNastaveni takes from the ini file.
 */
#include "framework/base/globals.h"
#include "payroll/employees/ruian.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/net/testing/testserver.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Gives the request target as path, question mark and query, both fully encoded, because the
// answers are registered and the hits counted under this text.
QString cil(const QUrl &u)
{
    return u.path(QUrl::FullyEncoded) + QLatin1Char('?') + u.query(QUrl::FullyEncoded);
}

const QString adresa = QStringLiteral("Na Příkopě 123/4 Praha 1 11000 Praha");

class RuianTest : public ::testing::Test {
protected:
    RuianTest()
    {
        n.geocoder = server.url(QString()).toString();
        n.connectMs = 2000;
        n.responseMs = 5000;
    }
    // The key comes from the same URL builder the lookup is tested with, so a changed query format
    // would not fail here; the literal query in OnlyHttpsHostsAreTakenFromSettings pins it.
    void kandidat(const QByteArray &odpoved, int status = 200)
    {
        server.serve(cil(ruianKandidati(n, adresa)), odpoved, status);
    }
    // The coordinates are text here but JSON numbers in jedenKandidat. The second request matches
    // only if -1043210.5 is written back exactly so, without rounding, an exponent or added zeros.
    void misto(const QByteArray &odpoved, int status = 200)
    {
        server.serve(cil(ruianAdresniMisto(n, QStringLiteral("-742123.45"), QStringLiteral("-1043210.5"))), odpoved, status);
    }

    nettest::HttpServer server;
    RuianNastaveni n;
};

// The key case is mixed, X beside y, so the lookup must find keys whatever their case.
const QByteArray jedenKandidat = R"({"candidates":[{"location":{"X":-742123.45,"y":-1043210.5},
    "attributes":{"match_addr":"Na Příkopě 123/4, Nové Město, 11000 Praha 1"}}]})";

} // namespace

// The second answer holds no street or town: "Na Příkopě" and "Praha 1" have to be found
// elsewhere, as in match_addr. House number 123 and orientation number "4" then join into "123/4",
// whether they came as a JSON number or as a string.
TEST_F(RuianTest, FoundPointGivesTheStreetWithBothNumbers)
{
    kandidat(jedenKandidat);
    misto(R"({"features":[{"attributes":{"KOD":21720738,"CisloDomovni":123,"cisloorientacni":"4","psc":11000}}]})");
    const TRuianAddress r = NajdiAdresuRuian(adresa, n);
    ASSERT_TRUE(r.Found) << r.ErrorMsg.toStdString();
    EXPECT_EQ(r.ErrorMsg, QString());
    EXPECT_EQ(r.AdresniMistoId, QStringLiteral("21720738"));
    EXPECT_EQ(r.Ulice, QStringLiteral("Na Příkopě"));
    EXPECT_EQ(r.Obec, QStringLiteral("Praha 1"));
    EXPECT_EQ(r.Psc, QStringLiteral("11000"));
    const AdresaKarty a = adresa_z_registru(r);
    EXPECT_EQ(a.ulice, QStringLiteral("Na Příkopě 123/4"));
    EXPECT_EQ(a.posta, QStringLiteral("Praha 1"));
}

TEST_F(RuianTest, FailuresComeBackAsTheStepsMessages)
{
    struct Pripad {
        const char *nazev;
        QByteArray kandidati;
        int statusKandidatu;
        QByteArray mista;
        int statusMist;
        QString chyba;
        bool druhyDotaz;
    } const pripady[] = {
        {"no candidates", R"({"candidates":[]})", 200, "{}", 200,
         QStringLiteral("V Geocoderu nebyla nalezena žádná shoda."), false},
        {"server error", "oops", 500, "{}", 200, QStringLiteral("Chyba serveru při KROKU 1: 500"), false},
        {"not json", "<html>", 200, "{}", 200, QString(), false},
        {"no point", jedenKandidat, 200, R"({"features":[]})", 200,
         QStringLiteral("Chyba v Kroku 2: Adresní místo na daných souřadnicích se nepropojilo s detaily."), true},
        {"point error", jedenKandidat, 200, "x", 404, QStringLiteral("Chyba serveru při KROKU 2: 404"), true},
    };
    // Each case gets its own server, so hits counts the requests of that case alone; both URLs are
    // rebuilt from nn because the base address differs.
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        nettest::HttpServer s;
        RuianNastaveni nn = n;
        nn.geocoder = s.url(QString()).toString();
        const QString druhy = cil(ruianAdresniMisto(nn, QStringLiteral("-742123.45"), QStringLiteral("-1043210.5")));
        s.serve(cil(ruianKandidati(nn, adresa)), p.kandidati, p.statusKandidatu);
        // Registered even where druhyDotaz is false, so that zero hits prove the lookup stopped
        // after step one.
        s.serve(druhy, p.mista, p.statusMist);
        const TRuianAddress r = NajdiAdresuRuian(adresa, nn);
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.ErrorMsg, p.chyba);
        EXPECT_EQ(s.hits(druhy), p.druhyDotaz ? 1 : 0);
    }
}

TEST_F(RuianTest, RefusedConnectionIsNotFound)
{
    n.geocoder = QStringLiteral("http://127.0.0.1:%1").arg(nettest::HttpServer::closedPort());
    const TRuianAddress r = NajdiAdresuRuian(adresa, n);
    EXPECT_FALSE(r.Found);
    EXPECT_TRUE(r.ErrorMsg.startsWith(QStringLiteral("Nelze se spojit se serverem: "))) << r.ErrorMsg.toStdString();
}

// Blanks around a field do not spoil the match, while "praha 1" against "Praha 1" does.
TEST(RuianPorovnani, SurroundingBlanksMatterNotLetterCaseDoes)
{
    const AdresaKarty registr{QStringLiteral("Na Příkopě 123/4"), QStringLiteral("Praha 1"), QStringLiteral("11000"),
                              QStringLiteral("Praha 1")};
    AdresaKarty karta{QStringLiteral(" Na Příkopě 123/4  "), QStringLiteral("Praha 1 "), QStringLiteral(" 11000"),
                      QStringLiteral("Praha 1")};
    EXPECT_TRUE(adresa_souhlasi(karta, registr));
    karta.obec = QStringLiteral("praha 1");
    EXPECT_FALSE(adresa_souhlasi(karta, registr));
    // text_adresy joins the fields with one space and trims nothing: two trailing blanks of the
    // street plus the separator give three.
    EXPECT_EQ(text_adresy(karta), QStringLiteral(" Na Příkopě 123/4   praha 1  11000 Praha 1"));

    TRuianAddress bezOrientacniho;
    bezOrientacniho.Ulice = QStringLiteral("Lipová");
    bezOrientacniho.CisloDomovni = QStringLiteral("12");
    EXPECT_EQ(adresa_z_registru(bezOrientacniho).ulice, QStringLiteral("Lipová 12"));
    const QString otazka = otazka_prevzeti(registr);
    EXPECT_TRUE(otazka.contains(QStringLiteral("\nUlice a ČP:\tNa Příkopě 123/4\nObec:\t\tPraha 1\nPSČ:\t\t11000\n")));
    EXPECT_TRUE(otazka.endsWith(QString(35, QLatin1Char('-'))));
}

TEST(RuianNastaveniTest, OnlyHttpsHostsAreTakenFromSettings)
{
    pt::Firma26 firma;
    firma.tree().startAs(QStringLiteral("Wagix8"));
    const QString ini = framework::zorvatIni();
    // Makes sure the writes below land in the ini file of the test's own tree.
    ASSERT_EQ(ini, firma.tree().zorvatIni());
    framework::zapis_ini_text(ini, QStringLiteral("Mzdy"), QStringLiteral("RuianGeocoder"), QStringLiteral("http://geo.example"));
    framework::zapis_ini_text(ini, QStringLiteral("Mzdy"), QStringLiteral("RuianWeb"), QStringLiteral("https://vdp.example/"));
    const RuianNastaveni n = ruianNastaveni();
    // The http address is refused and the built-in default stays, while the https one is taken
    // without its final slash.
    EXPECT_EQ(n.geocoder, RuianNastaveni().geocoder);
    EXPECT_EQ(n.web, QStringLiteral("https://vdp.example"));
    EXPECT_EQ(ruianStranka(n).toString(), QStringLiteral("https://vdp.example/vdp/ruian/overeniadresy?atfill="));
    // The ampersand must become %26, otherwise it would end the SingleLine value and start a new
    // parameter.
    EXPECT_EQ(ruianKandidati(n, QStringLiteral("A & B")).query(QUrl::FullyEncoded),
              QStringLiteral("f=json&outFields=%2A&outSR=5514&SingleLine=A%20%26%20B"));
}
