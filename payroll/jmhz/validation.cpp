/*
 * Sends a REGZEC document to the validation service and turns the outcome into a Verdikt.
 * ValidujSoubor reads a file, locates the REGZEC element and passes that slice to OdesliValidaci,
 * which builds the SOAP request, posts it through the connection's posli function and hands the
 * reply to verdikt(). Failures on the way do not throw here but become a verdict with odpoved
 * false and a text for the user. The connection is a plain struct of functions, so its address
 * check is made both when it is built and again at each sending.
 */
#include "payroll/jmhz/validation.h"

#include "framework/base/globals.h"
#include "framework/base/input_checks.h"
#include "platform/io/clock.h"
#include "platform/io/limits.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QXmlStreamReader>

#include <algorithm>

#include <memory>

namespace payroll::jmhz {

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString oddelovac = QStringLiteral("-------------------");

// Looks at direct children only and ignores case. The pointer leads into the given node, so it is
// valid only as long as that tree lives.
const Uzel *dite(const Uzel &u, const QString &jmeno)
{
    for (const Uzel &d : u.deti)
        if (d.jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}
} // namespace

QString chybaZpracovani(const QString &zprava)
{
    return QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: ") + zprava;
}

QByteArray pozadavekValidace(const QString &regzec, const QString &guid, const QDateTime &cas)
{
    // The three values go through a single arg() call, which replaces all places in one pass; with
    // chained calls, a "%2" inside the document would be taken for a place to fill. The document
    // is not escaped, so it must be a well-formed element without an XML declaration.
    const QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                     "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                     "xmlns:urn=\"urn:cz:isvs:cssz:schemas:ePodaniValidace:v1\">"
                                     "<soapenv:Body><urn:ValidujPodani><urn:PozadavekId>%1</urn:PozadavekId>"
                                     "<urn:PozadavekCas>%2</urn:PozadavekCas>%3</urn:ValidujPodani></soapenv:Body>"
                                     "</soapenv:Envelope>")
                          .arg(guid, cas.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")), regzec);
    return t.toUtf8();
}

QString JmenoZamestnancePodleSqnr(const Uzel &dokument, const QString &sqnr)
{
    const Uzel *employees = NajdiUzel(dokument, QStringLiteral("employees"));
    if (!employees)
        return {};
    for (const Uzel &e : employees->deti) {
        // The element name is compared without case but sqnr exactly as text, so "02" does not
        // find "2". The first match decides, even when it then has no client and the result is
        // empty.
        if (e.jmeno.compare(QStringLiteral("employee"), Qt::CaseInsensitive) != 0 || e.atribut(QStringLiteral("sqnr")) != sqnr)
            continue;
        const Uzel *client = NajdiUzel(e, QStringLiteral("client"));
        if (!client)
            return {};
        const Uzel *name = NajdiUzel(*client, QStringLiteral("name"));
        QString jmeno;
        // Trimming removes the space left by a missing part: no fir and sur "Ivanovová" gives
        // "Ivanovová".
        if (name)
            jmeno = (name->atribut(QStringLiteral("fir")) + QLatin1Char(' ') + name->atribut(QStringLiteral("sur"))).trimmed();
        const QString rc = client->atribut(QStringLiteral("bno"));
        if (!rc.trimmed().isEmpty())
            jmeno += QStringLiteral(" (RČ: ") + rc + QLatin1Char(')');
        return jmeno;
    }
    return {};
}

// Decides in this order: a body that is not XML, a reply without a result code, OK, and any other
// code. The first two return odpoved false; the others count as answers, so a caller must look at
// the text to tell a pass from a rejection.
Verdikt verdikt(const net::HttpClient::Answer &odpoved, const QString &odeslano, const PravidlaVerdiktu &p)
{
    const QString text = QString::fromUtf8(odpoved.body);
    const io::Result<Uzel> dok = nactiXml(text);
    if (!dok) {
        // For a status of 0 or 200 to 299 the parser's error is the useful message; otherwise the
        // status explains the unreadable body better, as in "Server vrátil chybu 500.".
        const bool uspech = odpoved.status == 0 || (odpoved.status >= 200 && odpoved.status < 300);
        return {chybaZpracovani(uspech ? dok.error() : QStringLiteral("Server vrátil chybu %1.").arg(odpoved.status)), false};
    }
    const Uzel *vysledek = NajdiUzel(*dok, QStringLiteral("ValidujPodaniOdpoved"));
    const Uzel *kod = vysledek ? NajdiUzel(*vysledek, QStringLiteral("VysledekKod")) : nullptr;
    if (!kod)
        return {p.radekChyby + CRLF + text + CRLF, false};
    if (kod->text.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0)
        return {QString(), true};
    QString v = QStringLiteral("Výsledek validace: ") + kod->text + CRLF;
    if (kod->text.compare(QStringLiteral("CHYBA"), Qt::CaseInsensitive) == 0) {
        // The sent document is parsed again only to name the records. If that fails, the errors
        // are still listed, just without names.
        const io::Result<Uzel> odeslany = nactiXml(odeslano);
        v += oddelovac + CRLF;
        for (const Uzel &chyba : vysledek->deti) {
            if (chyba.jmeno.compare(QStringLiteral("Chyba"), Qt::CaseInsensitive) != 0)
                continue;
            if (const Uzel *popis = dite(chyba, QStringLiteral("Popis")))
                v += popis->text + CRLF;
            // An identifier that is absent or matches no record drops only the naming line; the
            // description above and the separator below stay.
            if (const Uzel *id = dite(chyba, QStringLiteral("FormularIdentifikace")); id && odeslany && p.zaznam) {
                const QString zaznam = p.zaznam(*odeslany, id->text);
                if (!zaznam.isEmpty())
                    v += p.predponaZaznamu + zaznam + CRLF;
            }
            v += oddelovac + CRLF;
        }
    }
    return {v, true};
}

namespace {
PravidlaVerdiktu pravidlaRegistrace()
{
    return {QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. Zkontrolujte SOAP Fault."),
            QStringLiteral("Zaměstnanec: "), JmenoZamestnancePodleSqnr};
}
} // namespace

Verdikt verdiktOdpovedi(const QByteArray &odpoved, const QString &regzec)
{
    // There is no HTTP exchange here, so 200 stands in for the status and an unreadable body is
    // reported with the parser's error.
    return verdikt({200, odpoved}, regzec, pravidlaRegistrace());
}

QString hostValidace()
{
    return framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QString())
        .trimmed();
}

// Called when the connection is built and before every request, so an address changed in between
// is checked too.
io::Status adresaPovolena(const QUrl &adresa)
{
    if (adresa.isEmpty() || adresa.host().isEmpty())
        return io::Status::failure(QStringLiteral("Adresa validační služby ČSSZ (HTTPS) není nastavena."));
    const QString schema = adresa.scheme().toLower();
    if (schema == QStringLiteral("https"))
        return {};
    // A host name does not parse as an address and gives a null QHostAddress, so over plain HTTP
    // the one name accepted is localhost, beside loopback addresses such as 127.0.0.1. Nothing is
    // resolved here.
    const QHostAddress ip(adresa.host());
    if (schema == QStringLiteral("http") && (adresa.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
                                             (!ip.isNull() && ip.isLoopback())))
        return {};
    return io::Status::failure(QStringLiteral("Validační službu ČSSZ lze volat jen přes HTTPS."));
}

SpojeniValidace spojeniValidace()
{
    SpojeniValidace s;
    QString host = hostValidace();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (!host.isEmpty() && !host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("https://"));
    const QUrl adresa(host + QStringLiteral("/ePodaniValidace.svc"));
    // A refused or missing host leaves the address empty instead of failing here, so the
    // connection can always be built and the user hears of it when sending.
    if (!host.isEmpty() && adresaPovolena(adresa))
        s.adresa = adresa;
    s.posli = [](const QUrl &adresa, const QByteArray &pozadavek, int limitMs) -> io::Result<net::HttpClient::Answer> {
        // The address is a parameter and a public field of the struct, so the check made while
        // building does not cover it.
        if (const io::Status povoleno = adresaPovolena(adresa); !povoleno)
            return io::Result<net::HttpClient::Answer>::failure(povoleno.error());
        net::HttpClient klient(limitMs, limitMs);
        return klient.postForAnswer(adresa, pozadavek,
                                    {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8")},
                                     {QByteArrayLiteral("SOAPAction"), QByteArrayLiteral("\"ePodaniValidace\"")}});
    };
    // Skips the opening brace and takes the 36 characters after it, which leaves the closing brace
    // out.
    s.guid = [] { return framework::nove_guid_registru().mid(1, 36); };
    s.cas = [] { return io::Clock::now(); };
    return s;
}

Verdikt OdesliValidaci(const SpojeniValidace &s, const QString &regzec)
{
    // Blocks until posli returns. All three functions must be set, since calling an empty
    // std::function throws.
    const io::Result<net::HttpClient::Answer> odpoved = s.posli(s.adresa, pozadavekValidace(regzec, s.guid(), s.cas()), s.limitMs);
    if (!odpoved)
        return {chybaZpracovani(odpoved.error()), false};
    return verdikt(*odpoved, regzec, pravidlaRegistrace());
}

namespace {

// Where the REGZEC element lies in the text and how many employees it names, read without a tree.
struct Registrace {
    // Offsets into the scanned text, -1 until found; konec is one past the closing ">", so konec -
    // od is the element's length.
    qint64 od = -1, konec = -1;
    int zamestnancu = 0;
    QString chyba;
};

Registrace najdiRegistraci(const QString &text)
{
    QXmlStreamReader r(text);
    Registrace g;
    // hloubka is the current depth and uroven the depth of REGZEC. With REGZEC at 1, its employees
    // are counted at 3, whatever the element between them is called; deeper elements of the same
    // name do not count.
    int hloubka = 0, uroven = 0;
    qint64 predchozi = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++hloubka;
            if (g.od < 0 && r.name().compare(u"REGZEC", Qt::CaseInsensitive) == 0) {
                // characterOffset() stands after the tag just read: the element starts at its "<"
                g.od = std::max(predchozi, qint64(text.lastIndexOf(QLatin1Char('<'), r.characterOffset() - 1)));
                uroven = hloubka;
            } else if (g.od >= 0 && g.konec < 0 && hloubka == uroven + 2
                       && r.name().compare(u"employee", Qt::CaseInsensitive) == 0) {
                ++g.zamestnancu;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            // The depth is compared before it is lowered, so a closing tag nested inside REGZEC
            // cannot be taken for its end.
            if (g.od >= 0 && g.konec < 0 && hloubka == uroven)
                g.konec = r.characterOffset();
            --hloubka;
        }
        predchozi = r.characterOffset();
    }
    // The loop reads on to the end of the text after REGZEC closes, so damage behind the element
    // also refuses the file.
    if (r.hasError())
        g.chyba = r.errorString();
    return g;
}

} // namespace

Verdikt ValidujSoubor(const SpojeniValidace &s, const QString &soubor)
{
    QFile f(soubor);
    // Asked before opening, so that a missing file gets its own message with the path and not the
    // system's error.
    if (!QFileInfo::exists(soubor))
        return {QStringLiteral("CHYBA: Soubor nenalezen na cestě: ") + soubor, false};
    if (!f.open(QIODevice::ReadOnly))
        return {chybaZpracovani(f.errorString()), false};
    // The document goes in one request, so it is read whole: only up to the outside files' limit.
    const io::Result<QByteArray> obsah = io::readAllLimited(f, io::kMaxTextFile);
    if (!obsah)
        return {QStringLiteral("CHYBA: ") + obsah.error(), false};
    // The offsets from najdiRegistraci count characters of this decoded string, so the element
    // must be cut from it and not from the raw bytes.
    const QString text = QString::fromUtf8(*obsah);
    const Registrace g = najdiRegistraci(text);
    if (!g.chyba.isEmpty())
        return {chybaZpracovani(g.chyba), false};
    if (g.od < 0 || g.konec < 0)
        return {QStringLiteral("CHYBA: V souboru nebyl nalezen element <REGZEC>! Ujistěte se, že jde o validní XML e-Podání."), false};
    // The limit itself passes: 1500 employees are sent, 1501 are refused.
    if (g.zamestnancu > kNejviceZamestnancu)
        return {QStringLiteral("CHYBA: Soubor obsahuje víc než %1 zaměstnanců, registrace jich podle schématu smí mít nejvýš %1. "
                               "Nic nebylo odesláno.")
                    .arg(kNejviceZamestnancu),
                false};
    return OdesliValidaci(s, text.mid(g.od, g.konec - g.od));
}

// Drops at most one final line break, then counts the "\n" left and adds one: "X\r\n" gives 1,
// "a\r\nb" gives 2 and an empty text 0.
int pocetRadku(const QString &text)
{
    QString t = text;
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t.isEmpty() ? 0 : int(t.count(QLatin1Char('\n'))) + 1;
}

} // namespace payroll::jmhz
