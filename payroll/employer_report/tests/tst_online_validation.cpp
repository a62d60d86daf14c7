/*
 * Runs the online validation of a report file end to end: h::ValidujSoubor reads the file, posts
 * its person forms one after another to a local HTTP server and turns the answers into the text
 * shown to the user. A test writes a file into the company tree, tells the server what to answer,
 * runs the validation, then compares zobrazeni(), vPoradku and the server's hit count. The answer
 * has to be set before the call, since the requests are made inside it; a test that needs another
 * answer midway swaps it in the progress callback.
 */
#include "framework/testing/fixture.h"
#include "payroll/employer_report/online_validation.h"
#include "platform/io/inifile.h"
#include "platform/net/testing/testserver.h"
#include "report_fixture.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;
using payroll::jmhz::SpojeniValidace;

// The server answers and counts hits by this path, so the fixture's address and the one built from
// the setting both have to lead to it.
const QString cesta = QStringLiteral("/ePodaniValidace.svc");
const QString vPoradku = QStringLiteral("Online validace základního schematu proběhla v pořádku.");
// Stands after the result line and again after each error, so two errors give three separators. A
// result that lists no errors has none.
const QString sep = QStringLiteral("-------------------\r\n");

// Both arguments go in unescaped, so chyby has to be whole Chyba elements; they land right after
// the result code.
QByteArray odpoved(const char *kod, const char *chyby = "")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                      "<s:Body><ValidujPodaniOdpoved xmlns=\"urn:cz:isvs:cssz:schemas:ePodaniValidace:v1\"><VysledekKod>") +
           kod + "</VysledekKod>" + chyby + "</ValidujPodaniOdpoved></s:Body></s:Envelope>";
}

// The person form inside a request as it was sent.
QString formularZPozadavku(const QByteArray &pozadavek)
{
    const QString t = QString::fromUtf8(pozadavek);
    // 19 is the length of the closing PozadavekCas tag with its prefix and brackets, so od is the
    // first character after it. With that tag at 400, od is 419, and a closing ValidujPodani tag
    // at 900 gives 481 characters. Neither tag is checked for, so the request has to hold both.
    const qsizetype od = t.indexOf(QStringLiteral("</urn:PozadavekCas>")) + 19;
    return t.mid(od, t.indexOf(QStringLiteral("</urn:ValidujPodani>")) - od);
}

// A new fixture is built for each test, so hit counts start at 0 and changes to s do not carry
// over.
class OnlineValidace : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    nettest::HttpServer server;
    SpojeniValidace s = payroll::jmhz::spojeniValidace();
    // The second form has no third value, and its record line is then expected without the
    // bracketed IK MPSV. The ids are in upper case so that an error naming one in lower case can
    // show that case is ignored.
    const std::vector<rt::Formular> dva{{QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001"), QStringLiteral("123456"),
                                          QStringLiteral("1234567890")},
                                         {QStringLiteral("A1B2C3D4-0000-4000-8000-000000000002"), QStringLiteral("654321"), QString()}};
    QString soubor;

    void SetUp() override
    {
        s.adresa = server.url(cesta);
        // The identifier and the time would differ from run to run, and the golden comparison
        // needs the same bytes every time.
        s.guid = [] { return QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"); };
        s.cas = [] { return QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9, 42)); };
        soubor = rt::zapisSoubor(tree.home(), rt::xmlPodani({dva[0]}));
    }
};

TEST_F(OnlineValidace, TheRequestIsTheGoldenOneLineAndItsFormStandsOnItsOwn)
{
    server.serve(cesta, odpoved("ok"));
    const h::VysledekValidace v = h::ValidujSoubor(s, soubor);
    EXPECT_TRUE(v.vPoradku);
    EXPECT_EQ(v.zobrazeni(), vPoradku);

    const QByteArray prislo = server.lastRequest(cesta);
    EXPECT_TRUE(prislo.startsWith("POST /ePodaniValidace.svc "));
    EXPECT_TRUE(prislo.toLower().contains("\r\ncontent-type: text/xml; charset=utf-8\r\n"));
    EXPECT_TRUE(prislo.contains("\r\nSOAPAction: \"ePodaniValidace\"\r\n"));
    // The first empty line ends the HTTP headers; 4 skips its CR LF CR LF.
    const QByteArray telo = prislo.mid(prislo.indexOf("\r\n\r\n") + 4);
    // Only the golden file is trimmed, for the line end an editor leaves there. Stray blanks
    // around the sent body still fail the comparison.
    EXPECT_EQ(telo, zt::readFile(zt::sourcePath(QStringLiteral("payroll/employer_report/tests/golden/validace_podani.xml"))).trimmed());
    EXPECT_FALSE(telo.contains('\n'));

    // Cut out of the envelope, the form has only the namespace declarations it carries itself. A
    // prefix declared just on an outer element would be unbound here and make the reader report an
    // error.
    QXmlStreamReader r(formularZPozadavku(telo));
    QStringList prvky;
    // atEnd() also turns true after an error, so a broken form ends the loop and shows up in
    // hasError() below.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement)
            prvky << r.namespaceUri().toString() + QLatin1Char(' ') + r.name().toString();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    // An assertion, not an expectation, because the lines below index the list.
    ASSERT_GE(prvky.size(), 5);
    EXPECT_EQ(prvky[0], QStringLiteral("http://schemas.cssz.cz/JMHZ/podani/1.0 formularOsoby"));
    EXPECT_EQ(prvky[3], QStringLiteral("http://schemas.cssz.cz/JMHZ/form/1.0 bezPriznaku"));
}

TEST_F(OnlineValidace, TheVerdictsOfTheService)
{
    const QByteArray fault = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                             "<faultstring>Chybný požadavek</faultstring></s:Fault></s:Body></s:Envelope>";
    // Well-formed and with the expected answer element, yet without a result code: it is expected
    // to be shown whole under the same heading as a fault.
    const QByteArray bezKodu = "<Envelope><Body><ValidujPodaniOdpoved><Chyba/></ValidujPodaniOdpoved></Body></Envelope>";
    struct Case {
        const char *nazev;
        QByteArray telo;
        int status;
        QString text;
        bool vPoradku;
    };
    const QString radekChyby = QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. SOAP Fault:\r\n");
    // The HTTP status decides only where the body is no help: the fault sent with 500 is shown
    // whole, while "busy" with 503 is reported by its number. Of the two errors, the first names
    // its form in lower case and still gets the record line; the second names an id that is not in
    // the file and gets none. A code other than ok fails even when no error comes with it.
    const std::vector<Case> cases{
        {"ok", odpoved("ok"), 200, vPoradku, true},
        {"two errors",
         odpoved("CHYBA", "<Chyba><Popis>Chybí údaj 10221.</Popis><FormularIdentifikace>a1b2c3d4-0000-4000-8000-000000000001"
                          "</FormularIdentifikace></Chyba><Chyba><Popis>Obecná chyba.</Popis>"
                          "<FormularIdentifikace>jiny</FormularIdentifikace></Chyba>"),
         200,
         QStringLiteral("Výsledek validace: CHYBA\r\n") + sep + QStringLiteral("Chybí údaj 10221.\r\n") +
             QStringLiteral("Záznam: ID PPV: 123456 (IK MPSV: 1234567890)\r\n") + sep + QStringLiteral("Obecná chyba.\r\n") + sep,
         false},
        {"another code", odpoved("X"), 200, QStringLiteral("Výsledek validace: X\r\n"), false},
        {"SOAP fault", fault, 500, radekChyby + QString::fromUtf8(fault) + QStringLiteral("\r\n"), false},
        {"no result code", bezKodu, 200, radekChyby + QString::fromUtf8(bezKodu) + QStringLiteral("\r\n"), false},
        {"not XML", "Service Unavailable", 200, QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: "), false},
        {"error status without an answer", "busy", 503,
         QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: Server vrátil chybu 503."), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nazev);
        server.serve(cesta, c.telo, c.status);
        const h::VysledekValidace v = h::ValidujSoubor(s, soubor);
        EXPECT_EQ(v.vPoradku, c.vPoradku);
        // The wording after the prefix is left open, so just the beginning is compared.
        if (QByteArray(c.nazev) == "not XML")
            EXPECT_TRUE(v.zobrazeni().startsWith(c.text)) << v.zobrazeni().toStdString();
        else
            EXPECT_EQ(v.zobrazeni().toStdString(), c.text.toStdString());
    }
}

TEST_F(OnlineValidace, EveryFormIsSentInTurn)
{
    soubor = rt::zapisSoubor(tree.home(), rt::xmlPodani(dva));
    const QByteArray chyba = odpoved("CHYBA", "<Chyba><Popis>Špatně.</Popis><FormularIdentifikace>"
                                              "A1B2C3D4-0000-4000-8000-000000000002</FormularIdentifikace></Chyba>");
    // Upper case here, lower case in the tests above: both count as success.
    server.serve(cesta, odpoved("OK"));
    QStringList prubeh, poslane;
    // The callback runs before form i is sent, counting from 1. At i == 2 the last request is
    // therefore still form 1, and the answer set there is the one form 2 gets.
    const h::VysledekValidace v = h::ValidujSoubor(s, soubor, [&](int i, int n) {
        prubeh << QStringLiteral("%1/%2").arg(i).arg(n);
        if (i == 2) {
            poslane << formularZPozadavku(server.lastRequest(cesta));
            server.serve(cesta, chyba);
        }
        return true;
    });
    // Form 2 has no later callback that could pick it up, so it is read once the call has
    // returned.
    poslane << formularZPozadavku(server.lastRequest(cesta));
    EXPECT_EQ(prubeh, (QStringList{QStringLiteral("1/2"), QStringLiteral("2/2")}));
    EXPECT_EQ(server.hits(cesta), 2);
    ASSERT_EQ(poslane.size(), 2);
    EXPECT_TRUE(poslane[0].contains(dva[0].id));
    EXPECT_TRUE(poslane[1].contains(dva[1].id));
    EXPECT_FALSE(poslane[1].contains(dva[0].id));
    // One refused form decides the whole result, although the first one passed.
    EXPECT_FALSE(v.vPoradku);
    EXPECT_EQ(v.zobrazeni(), QStringLiteral("Výsledek validace: CHYBA\r\n") + sep + QStringLiteral("Špatně.\r\nZáznam: ID PPV: 654321\r\n") + sep);

    // "Přerušit" after the first form: no second request and no success text
    server.serve(cesta, odpoved("OK"));
    // True before form 1 and false before form 2, so just one request is added. serve() changes
    // the answer but keeps the count, which therefore runs on: 2, then 3 here, then 5 after the
    // full run below.
    const h::VysledekValidace p = h::ValidujSoubor(s, soubor, [](int i, int) { return i < 2; });
    EXPECT_EQ(server.hits(cesta), 3);
    EXPECT_FALSE(p.vPoradku);
    EXPECT_EQ(p.zobrazeni(), QStringLiteral("Online kontrola byla přerušena."));

    const h::VysledekValidace ok = h::ValidujSoubor(s, soubor);
    EXPECT_EQ(server.hits(cesta), 5);
    EXPECT_EQ(ok.zobrazeni(), vPoradku);
}

TEST_F(OnlineValidace, NoAnswerAndRefusedAddresses)
{
    soubor = rt::zapisSoubor(tree.home(), rt::xmlPodani(dva));
    server.hang(cesta);
    // Keeps the wait short; the hanging server would otherwise hold the test for the default
    // limit.
    s.limitMs = 300;
    h::VysledekValidace v = h::ValidujSoubor(s, soubor);
    EXPECT_EQ(v.zobrazeni(), QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: Server neodpověděl včas."));
    EXPECT_EQ(server.hits(cesta), 1); // the second form waits no longer

    // the address comes from the setting: plain HTTP only to this computer
    tree.startAs(QStringLiteral("Wagix8"));
    server.serve(cesta, odpoved("OK"));
    io::IniFile ini(tree.zorvatIni());
    ini.writeString(QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    // Made only now because the address is taken from the setting at this point, so the ini entry
    // has to be written first. The entry holds just host and port, and the requests still arrive
    // at the service path.
    SpojeniValidace z = payroll::jmhz::spojeniValidace();
    EXPECT_EQ(h::ValidujSoubor(z, soubor).zobrazeni(), vPoradku);
    // One hit from the timeout and two from this run.
    EXPECT_EQ(server.hits(cesta), 3);
    // Same port but another host name: the refusal comes before any request, so the count stays at
    // 3.
    z.adresa = QUrl(QStringLiteral("http://validace.example:%1/ePodaniValidace.svc").arg(server.port()));
    EXPECT_EQ(h::ValidujSoubor(z, soubor).zobrazeni(),
              QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: Validační službu ČSSZ lze volat jen přes HTTPS."));
    EXPECT_EQ(server.hits(cesta), 3);

    EXPECT_EQ(h::ValidujSoubor(s, tree.home() + QStringLiteral("/nic.xml")).zobrazeni(),
              QStringLiteral("CHYBA: Soubor nenalezen na cestě: ") + tree.home() + QStringLiteral("/nic.xml"));
    // a file without person forms sends its root element
    server.serve(cesta, odpoved("OK"));
    // With no formularOsoby inside, the root counts as the one form. The XML declaration is left
    // out, as it may stand only at the very start of a document.
    soubor = rt::zapisSoubor(tree.home(), QStringLiteral("<?xml version=\"1.0\"?><a:jiny xmlns:a=\"urn:a\"><a:b x=\"1\"/></a:jiny>"));
    EXPECT_EQ(h::ValidujSoubor(s, soubor).zobrazeni(), vPoradku);
    EXPECT_EQ(formularZPozadavku(server.lastRequest(cesta)), QStringLiteral("<a:jiny xmlns:a=\"urn:a\"><a:b x=\"1\"/></a:jiny>"));
}

// Beyond the schema's count of person forms, or with a form longer than a form can be, the file
// is refused with the limit named before anything is sent.
TEST_F(OnlineValidace, AFileBeyondTheLimitsIsRefusedBeforeAnythingIsSent)
{
    // A success answer is ready, so a form sent by mistake would be seen both in the text and in
    // the hit count.
    server.serve(cesta, odpoved("OK"));
    const QString obal = QStringLiteral("<?xml version=\"1.0\"?><p:jmhz xmlns:p=\"urn:p\">%1</p:jmhz>");
    const QString formular = QStringLiteral("<p:formularOsoby><p:idFormulare>1</p:idFormulare></p:formularOsoby>");
    // In the second case the 1024 * 1024 letters are 1 MB by themselves and the tags push the form
    // over. It stands second, behind a short form, so a count of 0 hits shows that the sizes are
    // checked before the first form leaves. In the third case the root is measured as form 1.
    const struct {
        const char *nazev;
        QString xml;
        QString text;
    } pripady[] = {
        {"1,501 forms", obal.arg(formular.repeated(1501)),
         QStringLiteral("CHYBA: Soubor obsahuje víc než 1500 formulářů osob, hlášení jich podle schématu smí mít nejvýš "
                        "1500. Nic nebylo odesláno.")},
        {"a form beyond 1 MB",
         obal.arg(formular + QStringLiteral("<p:formularOsoby><p:x>") + QString(1024 * 1024, QLatin1Char('a'))
                  + QStringLiteral("</p:x></p:formularOsoby>")),
         QStringLiteral("CHYBA: Formulář osoby č. 2 je delší než 1 MB. Nic nebylo odesláno.")},
        {"a root beyond 1 MB without forms",
         QStringLiteral("<a>") + QString(1024 * 1024 + 1, QLatin1Char('a')) + QStringLiteral("</a>"),
         QStringLiteral("CHYBA: Formulář osoby č. 1 je delší než 1 MB. Nic nebylo odesláno.")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        soubor = rt::zapisSoubor(tree.home(), p.xml);
        const h::VysledekValidace v = h::ValidujSoubor(s, soubor);
        EXPECT_FALSE(v.vPoradku);
        EXPECT_EQ(v.zobrazeni().toStdString(), p.text.toStdString());
        EXPECT_EQ(server.hits(cesta), 0);
    }
    // 1,500 forms, the schema's most, are each sent
    soubor = rt::zapisSoubor(tree.home(), obal.arg(formular.repeated(1500)));
    EXPECT_EQ(h::ValidujSoubor(s, soubor).zobrazeni(), vPoradku);
    EXPECT_EQ(server.hits(cesta), 1500);
}

} // namespace
