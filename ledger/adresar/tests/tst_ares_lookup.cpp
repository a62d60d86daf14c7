/*
 * Checks the ARES lookup against a local HTTP server that replays recorded answers, and the
 * functions around it: addresses, settings, JSON values as text and the taking over into address
 * lines. Lookup tests use the Ares fixture: they serve an answer under kCesta, call ZjistiAres
 * with the fixture's settings and check the resulting AresUdaje. The tests of taking over work on
 * hand-made AresUdaje values, where vychoziVolby proposes the check boxes and prevezmiAres writes
 * the checked parts into RadkyAdresy.
 */
#include "ledger/adresar/ares_lookup.h"

#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "platform/net/testing/testserver.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Has to agree with the root set in nastaveni() plus the collection name that the lookup appends.
// If they drift apart, requests miss the served answers and the hit counts stay at zero.
const QString kCesta = QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/");

QByteArray zaznam(const QString &soubor)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("ledger/adresar/tests/ares/") + soubor));
}

// A new fixture object is built for each test, so served answers and hit counts of one test cannot
// reach another.
class Ares : public ::testing::Test {
protected:
    AresNastaveni nastaveni(int timeoutMs = 3000) const
    {
        AresNastaveni n;
        n.rest = server.url(QStringLiteral("/ekonomicke-subjekty-v-be/rest")).toString();
        n.timeoutMs = timeoutMs;
        return n;
    }
    nettest::HttpServer server;
};

} // namespace

TEST_F(Ares, AsksForTheIcoAndReadsTheRecordedAnswer)
{
    server.serve(kCesta + QStringLiteral("25596641"), zaznam(QStringLiteral("25596641.json")));
    AresUdaje u;
    // The recorded answer has no street. An old value left here shows whether the lookup replaces
    // the whole structure or only the fields it finds.
    u.ulice = QStringLiteral("stará hodnota");
    // The blanks around the number must be trimmed before the address is built, or the hit count
    // of the plain path below would be zero.
    ASSERT_TRUE(ZjistiAres(QStringLiteral(" 25596641 "), u, nastaveni()));
    EXPECT_EQ(server.hits(kCesta + QStringLiteral("25596641")), 1);
    AresUdaje cekane;
    cekane.nazev = QStringLiteral("Stavební družstvo Libeň a synové spol. s r.o.");
    cekane.dic = QStringLiteral("CZ25596641");
    cekane.castobce = QStringLiteral("Libeň");
    cekane.obec = QStringLiteral("Praha");
    cekane.cp = QStringLiteral("1234");
    cekane.psc = QStringLiteral("18000");
    EXPECT_EQ(u, cekane); // no street, no orientation number: both cleared, not kept
    // Counted in UTF-16 units, so an accented letter counts as one. UTF-8 bytes read as Latin-1
    // would give more than 45.
    EXPECT_EQ(u.nazev.size(), 45);

    server.serve(kCesta + QStringLiteral("10000020"), zaznam(QStringLiteral("10000020.json")));
    ASSERT_TRUE(ZjistiAres(QStringLiteral("10000020"), u, nastaveni()));
    EXPECT_EQ(u.ulice, QStringLiteral("Nádražní"));
    EXPECT_EQ(u.cp, QStringLiteral("12"));
    EXPECT_EQ(u.co, QStringLiteral("3"));
    EXPECT_EQ(u.psc, QStringLiteral("28002"));
}

TEST_F(Ares, EveryFailureGivesFalseAndEmptyValues)
{
    server.serve(kCesta + QStringLiteral("25596641"), zaznam(QStringLiteral("chyba_404.json")), 404);
    server.serve(kCesta + QStringLiteral("10000020"), "[]");
    server.serve(kCesta + QStringLiteral("12345679"), "{\"obchodniJmeno\": \"Ne");
    // This and the next answer carry a body that is accepted with status 200, so only the status
    // can make them fail. 203 lies in the success range and still has to be refused.
    server.serve(kCesta + QStringLiteral("00006947"), zaznam(QStringLiteral("25596641.json")), 500);
    server.serve(kCesta + QStringLiteral("00000019"), zaznam(QStringLiteral("25596641.json")), 203);
    server.hang(kCesta + QStringLiteral("00000001"));
    AresNastaveni zavreny = nastaveni();
    // No server listens here, so this case covers a refused connection, unlike the hanging path,
    // where the request is taken but the answer never comes.
    zavreny.rest = QStringLiteral("http://127.0.0.1:%1/ekonomicke-subjekty-v-be/rest").arg(nettest::HttpServer::closedPort());
    struct Pripad {
        const char *popis;
        QString ico;
        AresNastaveni n;
    } pripady[] = {
        {"404 with a Chyba body", QStringLiteral("25596641"), nastaveni()},
        {"an array, not an object", QStringLiteral("10000020"), nastaveni()},
        {"broken JSON", QStringLiteral("12345679"), nastaveni()},
        {"status 500 with an object", QStringLiteral("00006947"), nastaveni()},
        {"status 203 with an object", QStringLiteral("00000019"), nastaveni()},
        {"a server that never answers", QStringLiteral("00000001"), nastaveni(300)},
        {"a closed port", QStringLiteral("25596641"), zavreny},
        {"an empty IČO", QStringLiteral("  "), nastaveni()},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        AresUdaje u;
        // Filled beforehand, so the comparison below proves that a failure clears the result and
        // does not just leave it alone.
        u.nazev = QStringLiteral("z minula");
        EXPECT_FALSE(ZjistiAres(p.ico, u, p.n));
        EXPECT_EQ(u, AresUdaje{});
    }
}

TEST_F(Ares, TheIcoIsOneEncodedPathSegment)
{
    const AresNastaveni n = nastaveni();
    EXPECT_EQ(aresAdresa(n, QStringLiteral("25596641")).path(), kCesta + QStringLiteral("25596641"));
    // Slash, question mark and hash must be escaped to stay inside the last segment. Unescaped,
    // ../ would climb out of the collection and ?a=b#c/d would become a query and a fragment.
    const QUrl zla = aresAdresa(n, QStringLiteral("../1?a=b#c/d"));
    EXPECT_EQ(zla.path(QUrl::FullyEncoded), kCesta + QStringLiteral("..%2F1%3Fa%3Db%23c%2Fd"));
    EXPECT_FALSE(zla.hasQuery());
    EXPECT_FALSE(zla.hasFragment());

    AresUdaje u;
    EXPECT_FALSE(ZjistiAres(QStringLiteral("1/2"), u, n));
    // The request is sent even for a malformed number, but under the escaped path, for which no
    // answer was served.
    EXPECT_EQ(server.hits(kCesta + QStringLiteral("1%2F2")), 1);

    AresNastaveni web;
    web.web = QStringLiteral("https://rejstrik.example/");
    EXPECT_EQ(aresStranka(web, QStringLiteral(" 25596641 ")).toString(),
              QStringLiteral("https://rejstrik.example/ekonomicke-subjekty/?ico=25596641"));
    EXPECT_EQ(aresStranka(web, QString()).toString(), QStringLiteral("https://rejstrik.example/ekonomicke-subjekty"));
}

TEST(AresNastaveni, DefaultsAndTheSettingOfZorvatIni)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Ucet"));
    EXPECT_EQ(aresNastaveni().rest, QStringLiteral("https://ares.gov.cz/ekonomicke-subjekty-v-be/rest"));
    EXPECT_EQ(aresNastaveni().web, QStringLiteral("https://ares.gov.cz"));
    // Written after earlier calls of aresNastaveni(), so the check below also shows that the
    // setting is read anew and not kept from the first call.
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Ares"), QStringLiteral("rest"),
                              QStringLiteral("http://127.0.0.1:1/rest"));
    EXPECT_EQ(aresNastaveni().rest, QStringLiteral("http://127.0.0.1:1/rest"));
}

TEST(JsonText, NumbersArePlainDecimalText)
{
    const QJsonObject o = QJsonDocument::fromJson(R"({"psc": 18000, "velke": 1e5, "desetinne": 1.5, "nic": null,
        "sidlo": {"cisloDomovni": 1234, "nazevObce": "Praha"}, "pole": [1], "ano": true})").object();
    // Dots step into nested objects. Paths that end on an object, an array or null, that are
    // missing, or that go on past a number give false and empty text. The value 1e5 must come out
    // as 100000, without an exponent.
    const struct {
        const char *cesta;
        bool ok;
        const char *text;
    } pripady[] = {
        {"psc", true, "18000"},           {"velke", true, "100000"},        {"desetinne", true, "1.5"},
        {"sidlo.cisloDomovni", true, "1234"}, {"sidlo.nazevObce", true, "Praha"}, {"ano", true, "true"},
        {"nic", false, ""},               {"pole", false, ""},              {"sidlo", false, ""},
        {"chybi", false, ""},             {"sidlo.chybi", false, ""},       {"psc.dale", false, ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.cesta);
        QString t = QStringLiteral("x");
        EXPECT_EQ(json_text(o, QString::fromLatin1(p.cesta), t), p.ok);
        EXPECT_EQ(t, QString::fromUtf8(p.text));
    }
}

TEST(AresPrevzeti, TheFiveRulesOfTakingOver)
{
    AresUdaje liben;
    liben.nazev = QStringLiteral("Stavební družstvo Libeň a synové spol. s r.o.");
    liben.castobce = QStringLiteral("Libeň");
    liben.obec = QStringLiteral("Praha");
    liben.cp = QStringLiteral("1234");
    liben.psc = QStringLiteral("18000");
    liben.dic = QStringLiteral("CZ25596641");
    AresUdaje nadrazni;
    nadrazni.ulice = QStringLiteral("Nádražní");
    nadrazni.cp = QStringLiteral("12");
    nadrazni.co = QStringLiteral("3");
    nadrazni.obec = QStringLiteral("Kolín");
    AresUdaje dlouhy;
    // 65 characters: two lines of 30 take 60, and the five c's are dropped.
    dlouhy.nazev = QString(30, QLatin1Char('a')) + QString(30, QLatin1Char('b')) + QStringLiteral("ccccc");
    AresUdaje bezUlice = nadrazni;
    bezUlice.ulice.clear();
    AresUdaje jenCislo;
    jenCislo.co = QStringLiteral("7");
    AresUdaje kratky;
    kratky.nazev = QStringLiteral("ABC s.r.o.");

    const RadkyAdresy puvodni{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"),
                              QStringLiteral("r4"), QStringLiteral("psc"), QStringLiteral("dic")};
    AresVolby jenCo;
    jenCo.co = true;
    AresVolby jenUliceBezZaskrtnuti; // the street leads line 3 even with its own box unchecked
    jenUliceBezZaskrtnuti.cp = true;
    AresVolby jenNazev;
    jenNazev.nazev = true;
    AresVolby obecACp;
    obecACp.obec = true;
    obecACp.cp = true;
    const struct {
        const char *popis;
        AresUdaje a;
        AresVolby v;
        RadkyAdresy cekane;
    } pripady[] = {
        {"all boxes, no street", liben, vychoziVolby(liben),
         {QStringLiteral("Stavební družstvo Libeň a syno"), QStringLiteral("vé spol. s r.o."), QStringLiteral("Libeň 1234"),
          QStringLiteral("Praha, Libeň"), QStringLiteral("180 00"), QStringLiteral("CZ25596641")}},
        {"only the orientation number", nadrazni, jenCo,
         {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("Nádražní/3"), QStringLiteral("r4"),
          QStringLiteral("psc"), QStringLiteral("dic")}},
        {"house number, street box unchecked", nadrazni, jenUliceBezZaskrtnuti,
         {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("Nádražní 12"), QStringLiteral("r4"),
          QStringLiteral("psc"), QStringLiteral("dic")}},
        {"no street, town box and house number", bezUlice, obecACp,
         {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("Kolín 12"), QStringLiteral("Kolín"),
          QStringLiteral("psc"), QStringLiteral("dic")}},
        {"orientation number alone", jenCislo, jenCo,
         {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("7"), QStringLiteral("r4"), QStringLiteral("psc"),
          QStringLiteral("dic")}},
        {"a name over 60 characters is cut", dlouhy, jenNazev,
         {QString(30, QLatin1Char('a')), QString(30, QLatin1Char('b')), QStringLiteral("r3"), QStringLiteral("r4"),
          QStringLiteral("psc"), QStringLiteral("dic")}},
        {"a short name clears line 2", kratky, jenNazev,
         {QStringLiteral("ABC s.r.o."), QString(), QStringLiteral("r3"), QStringLiteral("r4"), QStringLiteral("psc"),
          QStringLiteral("dic")}},
        {"nothing checked changes nothing", liben, AresVolby{}, puvodni},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        RadkyAdresy r = puvodni;
        prevezmiAres(p.a, p.v, r);
        EXPECT_EQ(r, p.cekane);
    }
}

TEST(AresPrevzeti, PartOfTownIsProposedOnlyWhenItDiffersFromTheTown)
{
    AresUdaje a;
    a.obec = QStringLiteral("Kolín");
    a.castobce = QStringLiteral("Kolín");
    // A blank counts as empty, so the postcode box must stay unchecked.
    a.psc = QStringLiteral(" ");
    EXPECT_FALSE(vychoziVolby(a).castObce);
    EXPECT_FALSE(vychoziVolby(a).psc);
    a.castobce = QStringLiteral("kolín"); // compared with letter case
    EXPECT_TRUE(vychoziVolby(a).castObce);
    a.castobce = QStringLiteral("Kolín II");
    const AresVolby v = vychoziVolby(a);
    EXPECT_TRUE(v.obec && v.castObce);
    EXPECT_FALSE(v.nazev || v.ulice || v.cp || v.co || v.dic);
}
