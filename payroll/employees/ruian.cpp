/*
 * Looks up an address in the RUIAN register with two HTTP requests and compares the answer with an
 * employee's card. NajdiAdresuRuian first sends the address as text and takes the matched address
 * and its coordinates from the first candidate, then asks with those coordinates for the address
 * place, which supplies the house numbers and the postal code. Street and town are cut out of the
 * matched text by rozdelAdresu. The functions at the end turn the result into card fields, compare
 * them and build the question for the user.
 */
#include "payroll/employees/ruian.h"

#include "framework/base/globals.h"
#include "platform/net/httpclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QtDebug>

#include <cmath>

namespace payroll {

namespace {

const QString cestaKandidatu = QStringLiteral("/arcgis/rest/services/RUIAN/MapServer/exts/GeocodeSOE/findAddressCandidates");
const QString cestaMista = QStringLiteral("/arcgis/rest/services/RUIAN/MapServer/1/query");

// The request paths begin with "/", so a trailing one on the base address would double it.
QString bezLomitka(QString s)
{
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

// Accepts a configured address only if it parses strictly, uses https and names a host; otherwise
// the default stays in force and the log says so.
QString https(const QString &hodnota, const QString &vychozi)
{
    const QUrl u(hodnota.trimmed(), QUrl::StrictMode);
    if (u.isValid() && u.scheme() == QStringLiteral("https") && !u.host().isEmpty())
        return bezLomitka(hodnota);
    qWarning().noquote() << "RUIAN: not an https address in Zorvat.ini, default kept:" << hodnota;
    return vychozi;
}

QString parametry(const std::initializer_list<std::pair<const char *, QString>> &polozky)
{
    QStringList casti;
    // Values are percent-encoded, so an address cannot break the query apart: "A & B" goes out as
    // "A%20%26%20B". Keys are written as they are and must be plain constants.
    for (const auto &[klic, hodnota] : polozky)
        casti << QString::fromLatin1(klic) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(hodnota));
    return casti.join(QLatin1Char('&'));
}

// Ignores the case of the key. A missing member comes back as Undefined, which text turns into an
// empty string, so callers can chain the two without a test.
QJsonValue clen(const QJsonObject &o, const QString &jmeno)
{
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        if (it.key().compare(jmeno, Qt::CaseInsensitive) == 0)
            return it.value();
    return QJsonValue(QJsonValue::Undefined);
}

QString text(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Whole numbers are printed without a fraction or exponent, 11000 as "11000". The limit
        // lies below 2^53, up to which a double holds whole numbers exactly; other values get the
        // shortest digits that read back the same.
        if (d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'f', QLocale::FloatingPointShortest);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

QJsonObject prvni(const QJsonObject &odpoved, const QString &pole, bool &nalezeno)
{
    const QJsonValue v = clen(odpoved, pole);
    // The flag separates a missing or empty array from a first element that is not an object; the
    // latter gives an empty object with nalezeno true.
    nalezeno = v.isArray() && !v.toArray().isEmpty();
    return nalezeno ? v.toArray().first().toObject() : QJsonObject();
}

// One GET: the JSON object of a 200 answer (null when the body is not one), or the step's message.
struct Odpoved {
    bool ok = false;
    QJsonObject objekt;
    // Kept apart from ok, because a 200 answer may carry a body that is not an object;
    // NajdiAdresuRuian then sets neither a message nor Found for that step.
    bool jeObjekt = false;
    QString chyba;
};

Odpoved ziskej(const QUrl &url, const RuianNastaveni &n, int krok)
{
    Odpoved o;
    net::HttpClient http(n.responseMs, n.connectMs);
    const io::Result<QByteArray> telo = http.get(url);
    // Status 0 means that no HTTP answer arrived, so the message carries the transport error; for
    // other failures it carries the step number and the status.
    if (http.status() == 0) {
        qWarning().noquote() << "RUIAN" << url.toString() << telo.error();
        o.chyba = QStringLiteral("Nelze se spojit se serverem: ") + telo.error();
        return o;
    }
    if (http.status() != 200 || !telo) {
        qWarning().noquote() << "RUIAN" << url.toString() << "status" << http.status();
        o.chyba = QStringLiteral("Chyba serveru při KROKU %1: %2").arg(krok).arg(http.status());
        return o;
    }
    o.ok = true;
    const QJsonDocument d = QJsonDocument::fromJson(telo.value());
    o.jeObjekt = d.isObject();
    o.objekt = d.object();
    return o;
}

// Splits at the last comma: "Dlouhá 12, Staré Město, 11000 Praha 1" gives the end "11000 Praha 1"
// and the head "Dlouhá 12". The street is the head without its last word, "Dlouhá", and the town
// is the end without leading digits and blanks, "Praha 1". Without a comma both fields stay
// untouched.
void rozdelAdresu(TRuianAddress &r)
{
    const QString fa = r.FormatovanaAdresa;
    const int posledni = fa.lastIndexOf(QLatin1Char(','));
    if (fa.isEmpty() || posledni < 0)
        return;
    const QString konec = fa.mid(posledni + 1).trimmed();
    QString hlava = fa.left(posledni).trimmed();
    if (hlava.contains(QLatin1Char(',')))
        hlava = hlava.left(hlava.indexOf(QLatin1Char(','))).trimmed();
    const int mezera = hlava.lastIndexOf(QLatin1Char(' '));
    r.Ulice = mezera < 0 ? hlava : hlava.left(mezera).trimmed();
    int i = 0;
    while (i < konec.size() && (konec.at(i) == QLatin1Char(' ') || konec.at(i).isDigit()))
        ++i;
    r.Obec = konec.mid(i).trimmed();
}

} // namespace

// Only the two addresses can be changed in the ini file; the timeouts keep the defaults of
// RuianNastaveni.
RuianNastaveni ruianNastaveni()
{
    RuianNastaveni n;
    const QString ini = framework::zorvatIni();
    const QString mzdy = QStringLiteral("Mzdy");
    n.geocoder = https(framework::cti_ini_text(ini, mzdy, QStringLiteral("RuianGeocoder"), n.geocoder), n.geocoder);
    n.web = https(framework::cti_ini_text(ini, mzdy, QStringLiteral("RuianWeb"), n.web), n.web);
    return n;
}

// The coordinates are requested in system 5514, the same one ruianAdresniMisto declares as input,
// so they can be sent back without conversion; change both together.
QUrl ruianKandidati(const RuianNastaveni &n, const QString &adresa)
{
    return QUrl(bezLomitka(n.geocoder) + cestaKandidatu + QLatin1Char('?')
                    + parametry({{"f", QStringLiteral("json")},
                             {"outFields", QStringLiteral("*")},
                             {"outSR", QStringLiteral("5514")},
                             {"SingleLine", adresa}}),
                QUrl::StrictMode);
}

// Searches within 15 metres of the point. The coordinates are joined by a comma, so their decimals
// must use a point.
QUrl ruianAdresniMisto(const RuianNastaveni &n, const QString &x, const QString &y)
{
    return QUrl(bezLomitka(n.geocoder) + cestaMista + QLatin1Char('?')
                    + parametry({{"f", QStringLiteral("json")},
                             {"outFields", QStringLiteral("*")},
                             {"returnGeometry", QStringLiteral("false")},
                             {"geometryType", QStringLiteral("esriGeometryPoint")},
                             {"inSR", QStringLiteral("5514")},
                             {"spatialRel", QStringLiteral("esriSpatialRelIntersects")},
                             {"distance", QStringLiteral("15")},
                             {"units", QStringLiteral("esriSRUnit_Meter")},
                             {"geometry", x + QLatin1Char(',') + y}}),
                QUrl::StrictMode);
}

QUrl ruianStranka(const RuianNastaveni &n)
{
    return QUrl(bezLomitka(n.web) + QStringLiteral("/vdp/ruian/overeniadresy?atfill="));
}

TRuianAddress NajdiAdresuRuian(const QString &adresa, const RuianNastaveni &n)
{
    TRuianAddress r;
    try {
        // These stay empty unless the first step supplies a location, and the second request is
        // sent only when both are filled.
        QString x, y;
        const Odpoved k1 = ziskej(ruianKandidati(n, adresa), n, 1);
        if (!k1.ok) {
            r.ErrorMsg = k1.chyba;
        } else if (k1.jeObjekt) {
            bool nalezeno = false;
            const QJsonObject kandidat = prvni(k1.objekt, QStringLiteral("candidates"), nalezeno);
            if (!nalezeno) {
                r.ErrorMsg = QStringLiteral("V Geocoderu nebyla nalezena žádná shoda.");
            } else {
                const QJsonValue atributy = clen(kandidat, QStringLiteral("attributes"));
                if (atributy.isObject())
                    r.FormatovanaAdresa = text(clen(atributy.toObject(), QStringLiteral("Match_addr")));
                const QJsonValue poloha = clen(kandidat, QStringLiteral("location"));
                if (poloha.isObject()) {
                    x = text(clen(poloha.toObject(), QStringLiteral("x")));
                    y = text(clen(poloha.toObject(), QStringLiteral("y")));
                }
            }
        }

        if (r.ErrorMsg.isEmpty() && !x.isEmpty() && !y.isEmpty()) {
            // A decimal comma would be read as the separator between x and y.
            x.replace(QLatin1Char(','), QLatin1Char('.'));
            y.replace(QLatin1Char(','), QLatin1Char('.'));
            const Odpoved k2 = ziskej(ruianAdresniMisto(n, x, y), n, 2);
            if (!k2.ok) {
                r.ErrorMsg = k2.chyba;
            } else if (k2.jeObjekt) {
                bool nalezeno = false;
                const QJsonObject misto = prvni(k2.objekt, QStringLiteral("features"), nalezeno);
                if (!nalezeno) {
                    r.ErrorMsg = QStringLiteral("Chyba v Kroku 2: Adresní místo na daných souřadnicích se nepropojilo s detaily.");
                } else {
                    // Set only here, so a match in the first step alone does not count as found.
                    r.Found = true;
                    const QJsonObject a = clen(misto, QStringLiteral("attributes")).toObject();
                    r.AdresniMistoId = text(clen(a, QStringLiteral("kod")));
                    r.CisloDomovni = text(clen(a, QStringLiteral("cislodomovni")));
                    r.CisloOrientacni = text(clen(a, QStringLiteral("cisloorientacni")));
                    r.Psc = text(clen(a, QStringLiteral("psc")));
                }
            }
        }
        // Runs after a failed second step too, so street and town may be filled while ErrorMsg is
        // set; callers must look at Found.
        rozdelAdresu(r);
    } catch (const std::exception &e) {
        r.Found = false;
        r.ErrorMsg = QStringLiteral("Nelze se spojit se serverem: ") + QString::fromLocal8Bit(e.what());
    }
    return r;
}

QString text_adresy(const AdresaKarty &a)
{
    return QStringList{a.ulice, a.obec, a.psc, a.posta}.join(QLatin1Char(' '));
}

AdresaKarty adresa_z_registru(const TRuianAddress &r)
{
    AdresaKarty a;
    // The numbers are joined by a slash: "Dlouhá 12/4", or "Dlouhá 12" without the second one. The
    // town also serves as the post office below.
    a.ulice = (r.Ulice.isEmpty() ? r.CastObce : r.Ulice) + QLatin1Char(' ') + r.CisloDomovni;
    if (!r.CisloOrientacni.isEmpty())
        a.ulice += QLatin1Char('/') + r.CisloOrientacni;
    a.obec = r.Obec;
    a.psc = r.Psc;
    a.posta = r.Obec;
    return a;
}

// All four fields must agree; outer blanks are ignored, but a difference in letter case counts as
// a mismatch.
bool adresa_souhlasi(const AdresaKarty &k, const AdresaKarty &r)
{
    return k.ulice.trimmed() == r.ulice.trimmed() && k.obec.trimmed() == r.obec.trimmed()
        && k.psc.trimmed() == r.psc.trimmed() && k.posta.trimmed() == r.posta.trimmed();
}

// The post office is not shown, though adresa_souhlasi compares it; in an address from
// adresa_z_registru it equals the town.
QString otazka_prevzeti(const AdresaKarty &r)
{
    const QString cara(35, QLatin1Char('-'));
    return QStringLiteral("Adresa nalezena, ale liší se od zadaných údajů.\nChcete přenést tyto správné údaje do polí?\n")
        + cara + QStringLiteral("\nUlice a ČP:\t") + r.ulice + QStringLiteral("\nObec:\t\t") + r.obec
        + QStringLiteral("\nPSČ:\t\t") + r.psc + QLatin1Char('\n') + cara;
}

} // namespace payroll
