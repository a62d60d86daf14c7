/*
 * Asks the ARES register about one company and turns the answer into lines of an address.
 * ZjistiAres sends the request built by aresAdresa and picks the values out of the JSON with
 * json_text. vychoziVolby then proposes which values to take, and prevezmiAres writes the chosen
 * ones into RadkyAdresy. The functions keep no state between calls.
 */
#include "ledger/adresar/ares_lookup.h"

#include "framework/base/globals.h"
#include "platform/net/httpclient.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QtDebug>

#include <cmath>

namespace ledger {

namespace {

bool prazdne(const QString &s)
{
    return s.trimmed().isEmpty();
}

// Lets the callers add their own slash: a base ending in "/rest" and one ending in "/rest//" give
// the same address.
QString bezLomitka(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

// timeoutMs is not read from the ini file and keeps its default of 15000.
AresNastaveni aresNastaveni()
{
    AresNastaveni n;
    const QString ini = framework::zorvatIni();
    n.rest = framework::cti_ini_text(ini, QStringLiteral("Ares"), QStringLiteral("rest"), n.rest);
    n.web = framework::cti_ini_text(ini, QStringLiteral("Ares"), QStringLiteral("web"), n.web);
    return n;
}

QUrl aresAdresa(const AresNastaveni &n, const QString &ico)
{
    // Encoding keeps typed text inside one segment: "12/3" becomes "12%2F3" and adds no path
    // level.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(ico.trimmed()));
    return QUrl(bezLomitka(n.rest) + QStringLiteral("/ekonomicke-subjekty/") + segment, QUrl::StrictMode);
}

QUrl aresStranka(const AresNastaveni &n, const QString &ico)
{
    const QString t = ico.trimmed();
    if (t.isEmpty())
        return QUrl(bezLomitka(n.web) + QStringLiteral("/ekonomicke-subjekty"));
    return QUrl(bezLomitka(n.web) + QStringLiteral("/ekonomicke-subjekty/?ico=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(t)),
                QUrl::StrictMode);
}

// Walks down one object per part. For "sidlo.psc" and {"sidlo":{"psc":18000}} it steps from the
// root to sidlo, then to the number, and gives "18000". A missing key yields an undefined value,
// which fails at the next step or in the switch.
bool json_text(const QJsonObject &o, const QString &path, QString &out)
{
    out.clear();
    const QStringList parts = path.split(QLatin1Char('.'));
    QJsonValue v = o;
    for (const QString &p : parts) {
        if (!v.isObject())
            return false;
        v = v.toObject().value(p);
    }
    switch (v.type()) {
    case QJsonValue::String:
        out = v.toString();
        return true;
    case QJsonValue::Double: {
        // The bound of 9.0e15 lies below 2^53, so the whole number is exact and the cast to qint64
        // cannot overflow.
        const double d = v.toDouble();
        // Whole numbers (postcodes, house numbers) as plain digits, never "18000.0" or "1.8e+04".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            out = QString::number(qint64(d));
        else
            out = QString::number(d, 'f', QLocale::FloatingPointShortest);
        return true;
    }
    case QJsonValue::Bool:
        out = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    default:
        return false;
    }
}

bool ZjistiAres(const QString &ico, AresUdaje &out, const AresNastaveni &n)
{
    // Cleared before the first return, so a failed lookup cannot leave the previous company's
    // values behind.
    out = {};
    if (ico.trimmed().isEmpty())
        return false;
    const QUrl url = aresAdresa(n, ico);
    net::HttpClient http(n.timeoutMs);
    const io::Result<QByteArray> body = http.get(url);
    if (!body || http.status() != 200) {
        qWarning().noquote() << "ARES" << url.toString() << "status" << http.status() << body.error();
        return false;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(body.value(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "ARES" << url.toString() << "answer is not a JSON object:" << err.errorString();
        return false;
    }
    const QJsonObject o = doc.object();
    // A value missing from the answer only leaves its field empty; the lookup still counts as
    // successful.
    json_text(o, QStringLiteral("dic"), out.dic);
    json_text(o, QStringLiteral("obchodniJmeno"), out.nazev);
    json_text(o, QStringLiteral("sidlo.nazevUlice"), out.ulice);
    json_text(o, QStringLiteral("sidlo.cisloDomovni"), out.cp);
    json_text(o, QStringLiteral("sidlo.cisloOrientacni"), out.co);
    json_text(o, QStringLiteral("sidlo.nazevObce"), out.obec);
    json_text(o, QStringLiteral("sidlo.nazevCastiObce"), out.castobce);
    json_text(o, QStringLiteral("sidlo.psc"), out.psc);
    return true;
}

AresVolby vychoziVolby(const AresUdaje &a)
{
    AresVolby v;
    v.nazev = !prazdne(a.nazev);
    v.ulice = !prazdne(a.ulice);
    v.cp = !prazdne(a.cp);
    v.co = !prazdne(a.co);
    v.obec = !prazdne(a.obec);
    // With town and part both "Brno", taking the part would make the line "Brno, Brno".
    v.castObce = !prazdne(a.castobce) && a.castobce != a.obec;
    v.psc = !prazdne(a.psc);
    v.dic = !prazdne(a.dic);
    return v;
}

void prevezmiAres(const AresUdaje &a, const AresVolby &v, RadkyAdresy &r)
{
    // A name of 70 characters gives 30 and 30 and loses the last 10. A short name empties radek2,
    // so no old second line stays behind it.
    if (v.nazev) {
        // Two lines of 30 characters; the rest of a longer name is cut.
        r.radek1 = a.nazev.left(30);
        r.radek2 = a.nazev.mid(30, 30);
    }
    // With all boxes ticked, "Dlouhá", "12" and "3" give "Dlouhá 12/3". A village without streets
    // uses its part or town instead: "Lhota" and "7" give "Lhota 7".
    if (v.ulice || v.cp || v.co) {
        QString s;
        if (!a.ulice.isEmpty())
            s = a.ulice;
        else if (v.castObce && !prazdne(a.castobce))
            s = a.castobce;
        else if (v.obec && !prazdne(a.obec))
            s = a.obec;
        // Trimming removes the leading space when there is no name before the number.
        if (v.cp && !prazdne(a.cp))
            s = (s + QLatin1Char(' ') + a.cp).trimmed();
        if (v.co && !prazdne(a.co))
            s = s.isEmpty() ? a.co : s + QLatin1Char('/') + a.co;
        r.radek3 = s;
    }
    if (v.obec) {
        r.radek4 = a.obec;
        if (v.castObce && !prazdne(a.castobce))
            r.radek4 += QStringLiteral(", ") + a.castobce;
    }
    // Five digits without a space are expected: "18000" becomes "180 00".
    if (v.psc)
        r.psc = a.psc.left(3) + QLatin1Char(' ') + a.psc.mid(3, 2);
    if (v.dic)
        r.dic = a.dic;
}

} // namespace ledger
