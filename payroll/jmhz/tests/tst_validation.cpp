/*
 * Drives the REGZEC validation client end to end: building the SOAP request, posting it to a local
 * HTTP server, turning the reply into a verdict, and refusing files or addresses before anything
 * is sent. The Validace fixture takes the real connection from spojeniValidace() and swaps its
 * address, GUID and clock, so the production sending function and its address check still run. The
 * AdresaValidace test starts from the configured host instead and uses the connection as built.
 * Server hit counts and the last raw request show what actually went over the wire, while the
 * exact texts matter because the dialog decides on saving by counting their lines.
 */
#include "payroll/jmhz/validation.h"

#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"
#include "platform/io/limits.h"
#include "platform/net/testing/testserver.h"
#include "xml_check.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll::jmhz;

namespace {

// The three employees differ on purpose: 1 and 2 have both name parts and a number, while 3 has a
// surname alone and no bno, which exercises the trimming and the omitted number in
// JmenoZamestnancePodleSqnr.
const QString regzec = QStringLiteral(
    "<REGZEC xmlns=\"http://schemas.cssz.cz/REGZEC/2025\" version=\"1.2\">\n"
    "  <employees>\n"
    "    <employee sqnr=\"1\"><client bno=\"8001010006\"><name sur=\"Dvořák\" fir=\"Jan\"/></client></employee>\n"
    "    <employee sqnr=\"2\"><client bno=\"8555150010\"><name sur=\"Novotná\" fir=\"Marie\"/></client></employee>\n"
    "    <employee sqnr=\"3\"><client><name sur=\"Ivanovová\"/></client></employee>\n"
    "  </employees>\n"
    "</REGZEC>");

// Wraps a result code and ready-made Chyba elements in a SOAP reply. The errors sit beside
// VysledekKod, directly under ValidujPodaniOdpoved, because verdikt() walks just the direct
// children of that element.
QByteArray odpoved(const char *kod, const char *chyby = "")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                      "<s:Body><ValidujPodaniOdpoved xmlns=\"urn:cz:isvs:cssz:schemas:ePodaniValidace:v1\"><VysledekKod>") +
           kod + "</VysledekKod>" + chyby + "</ValidujPodaniOdpoved></s:Body></s:Envelope>";
}

class Validace : public ::testing::Test {
protected:
    nettest::HttpServer server;
    SpojeniValidace s = spojeniValidace();
    void SetUp() override
    {
        // Runs after spojeniValidace() has filled the member, so these three values replace the
        // configured ones. The posli function stays untouched, and plain HTTP gets through it
        // because the server is on this computer.
        s.adresa = server.url(QStringLiteral("/ePodaniValidace.svc"));
        s.guid = [] { return QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"); };
        // Fixed so that the request can be compared byte for byte; it is written as
        // 2026-04-01T09:15:02.117, milliseconds included.
        s.cas = [] { return QDateTime(QDate(2026, 4, 1), QTime(9, 15, 2, 117)); };
    }
};

TEST_F(Validace, TheRequestIsTheGoldenOneLineWithItsSoapAction)
{
    const QByteArray pozadavek = pozadavekValidace(regzec, s.guid(), s.cas());
    // The golden file may end with a line break, the request has none, hence the trimming of one
    // side only.
    EXPECT_EQ(pozadavek, jt::golden(QStringLiteral("validace_pozadavek.xml")).trimmed());
    EXPECT_FALSE(pozadavek.startsWith("\xEF\xBB\xBF"));
    server.serve(QStringLiteral("/ePodaniValidace.svc"), odpoved("OK"));
    const Verdikt v = OdesliValidaci(s, regzec);
    EXPECT_TRUE(v.odpoved);
    EXPECT_EQ(v.text, QString());
    const QByteArray prislo = server.lastRequest(QStringLiteral("/ePodaniValidace.svc"));
    EXPECT_TRUE(prislo.startsWith("POST /ePodaniValidace.svc "));
    // The quotes belong to the header's value. The line breaks on both sides make sure that a
    // whole header line is matched and not a part of another one.
    EXPECT_TRUE(prislo.contains("\r\nSOAPAction: \"ePodaniValidace\"\r\n"));
    EXPECT_TRUE(prislo.toLower().contains("\r\ncontent-type: text/xml; charset=utf-8\r\n"));
    // The body must follow the blank line unchanged, with nothing after it, so the bytes sent
    // equal the bytes built above.
    EXPECT_TRUE(prislo.endsWith("\r\n\r\n" + pozadavek));
}

TEST_F(Validace, VerdictsOfTheAuthority)
{
    // One error for each way of naming an employee: 2 gives name and number, 3 gives the surname
    // without a leading space or brackets, and 9 matches no employee, so its block has the
    // description alone.
    const QByteArray chyby = "<Chyba><Popis>Chybný rok.</Popis><FormularIdentifikace>2</FormularIdentifikace></Chyba>"
                             "<Chyba><Popis>Chybí ulice.</Popis><FormularIdentifikace>3</FormularIdentifikace></Chyba>"
                             "<Chyba><Popis>Obecná chyba.</Popis><FormularIdentifikace>9</FormularIdentifikace></Chyba>";
    const QString sep = QStringLiteral("-------------------\r\n");
    // A separator follows the heading and then every error, so three errors give four separators.
    EXPECT_EQ(verdiktOdpovedi(odpoved("CHYBA", chyby), regzec).text,
              QStringLiteral("Výsledek validace: CHYBA\r\n") + sep + QStringLiteral("Chybný rok.\r\nZaměstnanec: Marie Novotná (RČ: 8555150010)\r\n") +
                  sep + QStringLiteral("Chybí ulice.\r\nZaměstnanec: Ivanovová\r\n") + sep + QStringLiteral("Obecná chyba.\r\n") + sep);
    EXPECT_EQ(verdiktOdpovedi(odpoved("ok"), regzec).text, QString());
    // A code other than OK or CHYBA still counts as an answer, but yields the heading line without
    // separators or error blocks.
    const Verdikt x = verdiktOdpovedi(odpoved("X"), regzec);
    EXPECT_TRUE(x.odpoved);
    EXPECT_EQ(x.text, QStringLiteral("Výsledek validace: X\r\n"));
    EXPECT_EQ(pocetRadku(x.text), 1);
    // A fault is well-formed XML, so parsing succeeds and it is the absent ValidujPodaniOdpoved
    // that leads to the fault line with the raw reply.
    const Verdikt fault = verdiktOdpovedi("<Envelope><Body><Fault>bad</Fault></Body></Envelope>", regzec);
    EXPECT_FALSE(fault.odpoved);
    EXPECT_TRUE(fault.text.startsWith(QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. Zkontrolujte SOAP Fault.\r\n<Envelope>")));
    EXPECT_FALSE(verdiktOdpovedi("not xml", regzec).odpoved);
    // an answer without its result code passes nothing
    const QByteArray bezKodu = "<Envelope><Body><ValidujPodaniOdpoved/></Body></Envelope>";
    const Verdikt nic = verdiktOdpovedi(bezKodu, regzec);
    EXPECT_FALSE(nic.odpoved);
    EXPECT_EQ(nic.text, QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. Zkontrolujte SOAP Fault.\r\n") +
                            QString::fromUtf8(bezKodu) + QStringLiteral("\r\n"));
}

TEST_F(Validace, NoAnswerFromTheAuthorityMeansTheTestDidNotRun)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("REGZEC_TEMP.XML"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + regzec.toUtf8() + "\n");
    f.close();

    // With nobody listening, posli itself fails and there is no reply to read; the transport's
    // message then has to fit on one line after the prefix.
    s.adresa = QUrl(QStringLiteral("http://127.0.0.1:%1/ePodaniValidace.svc").arg(nettest::HttpServer::closedPort()));
    Verdikt v = ValidujSoubor(s, soubor);
    EXPECT_FALSE(v.odpoved);
    EXPECT_TRUE(v.text.startsWith(QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: "))) << v.text.toStdString();
    EXPECT_EQ(pocetRadku(v.text), 1);

    s.adresa = server.url(QStringLiteral("/ePodaniValidace.svc"));
    // The server does answer here, but with a body that is not XML. verdikt() then reports the
    // HTTP status, and the test still counts as not run.
    server.serve(QStringLiteral("/ePodaniValidace.svc"), "busy", 500);
    EXPECT_FALSE(ValidujSoubor(s, soubor).odpoved);

    // the REGZEC element travels as it stands in the file
    server.serve(QStringLiteral("/ePodaniValidace.svc"), odpoved("CHYBA", "<Chyba><Popis>P</Popis><FormularIdentifikace>1</FormularIdentifikace></Chyba>"));
    v = ValidujSoubor(s, soubor);
    EXPECT_TRUE(v.odpoved);
    EXPECT_TRUE(v.text.contains(QStringLiteral("Zaměstnanec: Jan Dvořák (RČ: 8001010006)")));
    EXPECT_GT(pocetRadku(v.text), 1);
    // The file's XML declaration and its final line break must be gone, since a second declaration
    // inside the envelope would make the request malformed.
    EXPECT_TRUE(server.lastRequest(QStringLiteral("/ePodaniValidace.svc")).endsWith("</urn:PozadavekCas>" + regzec.toUtf8() +
                                                                                     "</urn:ValidujPodani></soapenv:Body></soapenv:Envelope>"));

    EXPECT_EQ(ValidujSoubor(s, dir.filePath(QStringLiteral("none.xml"))).text,
              QStringLiteral("CHYBA: Soubor nenalezen na cestě: ") + dir.filePath(QStringLiteral("none.xml")));
    // Opening for writing alone truncates the file, so the earlier document is replaced and no
    // REGZEC element remains.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><jiny/>");
    f.close();
    EXPECT_EQ(ValidujSoubor(s, soubor).text,
              QStringLiteral("CHYBA: V souboru nebyl nalezen element <REGZEC>! Ujistěte se, že jde o validní XML e-Podání."));
}

} // namespace

namespace {

// Follows the setting from absent, through a bare host and a refused scheme, to a local server.
// spojeniValidace() reads the setting at every call, so each written value needs a newly built
// connection to take effect.
TEST(AdresaValidace, TheConfiguredHostIsReachedOnlyOverHttps)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Wagix8"));
    io::IniFile ini(tree.zorvatIni());
    EXPECT_TRUE(spojeniValidace().adresa.isEmpty()); // nothing delivered
    // An empty address is not caught when the connection is built but when it is used: posli
    // refuses it, and the refusal comes back as a verdict that was not answered.
    const Verdikt v = OdesliValidaci(spojeniValidace(), QStringLiteral("<REGZEC/>"));
    EXPECT_FALSE(v.odpoved);
    EXPECT_EQ(v.text, QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: Adresa validační služby ČSSZ (HTTPS) není nastavena."));
    ini.writeString(QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QStringLiteral("validace.example/"));
    EXPECT_EQ(spojeniValidace().adresa, QUrl(QStringLiteral("https://validace.example/ePodaniValidace.svc")));
    // An explicit scheme is kept as written, and plain HTTP to another host leaves the address
    // empty, just as if nothing were set.
    ini.writeString(QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QStringLiteral("http://validace.example"));
    EXPECT_TRUE(spojeniValidace().adresa.isEmpty());

    // plain HTTP reaches only this computer; another host is refused before anything is sent
    nettest::HttpServer server;
    server.serve(QStringLiteral("/ePodaniValidace.svc"), "<ValidujPodaniOdpoved><VysledekKod>OK</VysledekKod></ValidujPodaniOdpoved>");
    ini.writeString(QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"),
                    QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    SpojeniValidace s = spojeniValidace();
    EXPECT_EQ(s.adresa, server.url(QStringLiteral("/ePodaniValidace.svc")));
    EXPECT_TRUE(OdesliValidaci(s, QStringLiteral("<REGZEC/>")).odpoved);
    EXPECT_EQ(server.hits(QStringLiteral("/ePodaniValidace.svc")), 1);
    // Setting the address by hand skips the check in spojeniValidace(), so this proves that posli
    // checks again. The hit count below staying at 1 shows that the refusal came before any
    // traffic.
    s.adresa = QUrl(QStringLiteral("http://validace.example:%1/ePodaniValidace.svc").arg(server.port()));
    EXPECT_EQ(OdesliValidaci(s, QStringLiteral("<REGZEC/>")).text,
              QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: Validační službu ČSSZ lze volat jen přes HTTPS."));
    EXPECT_EQ(server.hits(QStringLiteral("/ePodaniValidace.svc")), 1);
    // the request identifier of a real exchange: upper case, no braces
    const QString guid = s.guid();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(guid).hasMatch())
        << guid.toStdString();
}

// The document travels in one request: a file beyond the outside files' limit, or naming more
// employees than the schema allows, is refused with the limit named and nothing is sent.
TEST_F(Validace, AFileBeyondTheLimitsIsRefusedBeforeAnythingIsSent)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("REGZEC_TEMP.XML"));
    const QString cesta = QStringLiteral("/ePodaniValidace.svc");
    server.serve(cesta, odpoved("OK"));
    // Builds a document with the given number of empty employees at REGZEC/employees/employee, the
    // depth at which they are counted. The filler goes after the employees but inside REGZEC, so
    // it enlarges the file without changing the count.
    const auto dokument = [](int zamestnancu, const QByteArray &vypln = {}) {
        QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<REGZEC xmlns=\"http://schemas.cssz.cz/REGZEC/2025\"><employees>";
        for (int i = 1; i <= zamestnancu; ++i)
            x += "<employee sqnr=\"" + QByteArray::number(i) + "\"/>";
        return x + "</employees>" + vypln + "</REGZEC>\n";
    };
    // Both refusals come before the document that passes, so the server must still show no hits
    // after each of them. 1,501 and 1,500 sit on either side of the employee limit; the comment's
    // filler alone equals the size limit, so its markup pushes the file over.
    const struct {
        const char *nazev;
        QByteArray obsah;
        QString text; // empty: sent and passed
    } pripady[] = {
        {"1,501 employees", dokument(1501),
         QStringLiteral("CHYBA: Soubor obsahuje víc než 1500 zaměstnanců, registrace jich podle schématu smí mít nejvýš 1500. "
                        "Nic nebylo odesláno.")},
        {"beyond 16 MB", dokument(1, "<!--" + QByteArray(int(io::kMaxTextFile), ' ') + "-->"),
         QStringLiteral("CHYBA: ") + io::tooLargeMessage(soubor, io::kMaxTextFile)},
        {"1,500 employees", dokument(1500), {}},
    };
    // Hits add up over the whole loop, so the expected number is carried along rather than reset
    // for each case.
    int poslano = 0;
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.obsah);
        f.close();
        const Verdikt v = ValidujSoubor(s, soubor);
        EXPECT_EQ(v.text.toStdString(), p.text.toStdString());
        EXPECT_EQ(v.odpoved, p.text.isEmpty());
        if (p.text.isEmpty())
            ++poslano;
        EXPECT_EQ(server.hits(cesta), poslano);
    }
}

} // namespace
