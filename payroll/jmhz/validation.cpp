#include "payroll/jmhz/validation.h"

#include "framework/base/globals.h"
#include "platform/net/httpclient.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>

namespace payroll::jmhz {

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString oddelovac = QStringLiteral("-------------------");

QString chybaZpracovani(const QString &zprava)
{
    return QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: ") + zprava;
}

const Uzel *dite(const Uzel &u, const QString &jmeno)
{
    for (const Uzel &d : u.deti)
        if (d.jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}
} // namespace

QByteArray pozadavekValidace(const QString &regzec, const QString &guid, const QDateTime &cas)
{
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
        if (e.jmeno.compare(QStringLiteral("employee"), Qt::CaseInsensitive) != 0 || e.atribut(QStringLiteral("sqnr")) != sqnr)
            continue;
        const Uzel *client = NajdiUzel(e, QStringLiteral("client"));
        if (!client)
            return {};
        const Uzel *name = NajdiUzel(*client, QStringLiteral("name"));
        QString jmeno;
        if (name)
            jmeno = (name->atribut(QStringLiteral("fir")) + QLatin1Char(' ') + name->atribut(QStringLiteral("sur"))).trimmed();
        const QString rc = client->atribut(QStringLiteral("bno"));
        if (!rc.trimmed().isEmpty())
            jmeno += QStringLiteral(" (RČ: ") + rc + QLatin1Char(')');
        return jmeno;
    }
    return {};
}

Verdikt verdiktOdpovedi(const QByteArray &odpoved, const QString &regzec)
{
    const QString text = QString::fromUtf8(odpoved);
    const io::Result<Uzel> dok = nactiXml(text);
    const Uzel *vysledek = dok ? NajdiUzel(*dok, QStringLiteral("ValidujPodaniOdpoved")) : nullptr;
    if (!vysledek)
        return {QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. Zkontrolujte SOAP Fault.") + CRLF + text + CRLF, false};
    const Uzel *kod = dite(*vysledek, QStringLiteral("VysledekKod"));
    if (!kod || kod->text.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0)
        return {QString(), true};
    QString v = QStringLiteral("Výsledek validace: ") + kod->text + CRLF;
    if (kod->text.compare(QStringLiteral("CHYBA"), Qt::CaseInsensitive) == 0) {
        const io::Result<Uzel> odeslany = nactiXml(regzec);
        v += oddelovac + CRLF;
        for (const Uzel &chyba : vysledek->deti) {
            if (chyba.jmeno.compare(QStringLiteral("Chyba"), Qt::CaseInsensitive) != 0)
                continue;
            const Uzel *popis = dite(chyba, QStringLiteral("Popis"));
            v += (popis ? popis->text : QString()) + CRLF;
            if (const Uzel *id = dite(chyba, QStringLiteral("FormularIdentifikace")); id && odeslany) {
                const QString jmeno = JmenoZamestnancePodleSqnr(*odeslany, id->text);
                if (!jmeno.isEmpty())
                    v += QStringLiteral("Zaměstnanec: ") + jmeno + CRLF;
            }
            v += oddelovac + CRLF;
        }
    }
    return {v, true};
}

QString hostValidace()
{
    return framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QString())
        .trimmed();
}

SpojeniValidace spojeniValidace()
{
    SpojeniValidace s;
    QString host = hostValidace();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (!host.isEmpty() && !host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("https://"));
    // the document carries personal data: only over a checked TLS connection
    if (QUrl(host).scheme() == QStringLiteral("https"))
        s.adresa = QUrl(host + QStringLiteral("/ePodaniValidace.svc"));
    s.posli = [](const QUrl &adresa, const QByteArray &pozadavek) -> io::Result<QByteArray> {
        if (adresa.isEmpty())
            return io::Result<QByteArray>::failure(QStringLiteral("Adresa validační služby ČSSZ (HTTPS) není nastavena."));
        net::HttpClient klient(30000, 30000);
        return klient.post(adresa, pozadavek,
                           {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8")},
                            {QByteArrayLiteral("SOAPAction"), QByteArrayLiteral("\"ePodaniValidace\"")}});
    };
    s.guid = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    s.cas = [] { return QDateTime::currentDateTime(); };
    return s;
}

Verdikt OdesliValidaci(const SpojeniValidace &s, const QString &regzec)
{
    const io::Result<QByteArray> odpoved = s.posli(s.adresa, pozadavekValidace(regzec, s.guid(), s.cas()));
    if (!odpoved)
        return {chybaZpracovani(odpoved.error()), false};
    return verdiktOdpovedi(*odpoved, regzec);
}

Verdikt ValidujSoubor(const SpojeniValidace &s, const QString &soubor)
{
    QFile f(soubor);
    if (!QFileInfo::exists(soubor))
        return {QStringLiteral("CHYBA: Soubor nenalezen na cestě: ") + soubor, false};
    if (!f.open(QIODevice::ReadOnly))
        return {chybaZpracovani(f.errorString()), false};
    const QString text = QString::fromUtf8(f.readAll());
    const io::Result<Uzel> dok = nactiXml(text);
    if (!dok)
        return {chybaZpracovani(dok.error()), false};
    const Uzel *regzec = NajdiUzel(*dok, QStringLiteral("REGZEC"));
    if (!regzec)
        return {QStringLiteral("CHYBA: V souboru nebyl nalezen element <REGZEC>! Ujistěte se, že jde o validní XML e-Podání."), false};
    return OdesliValidaci(s, text.mid(regzec->zacatek, regzec->konec - regzec->zacatek));
}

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
