/*
 * Stores received invoices in numbered books that share one field list and differ only in the
 * table name. The five payment slots have columns in that list but no mapped members, so reading
 * and appending carry them separately, by column name. The remainder is worked out from the
 * invoiced amount and those slots; appending does not compute it, so a caller sets Zbyva first.
 */
#include "invoicing/data/received_invoice_book.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace invoicing {

bool platne_cislo_knihy(int kniha)
{
    return kniha >= 1 && kniha <= kNejvyssiKniha;
}

std::optional<int> cislo_knihy(const QString &text)
{
    const QString t = text.trimmed();
    // Comparing with u'0' to u'9' refuses signs and digits of other scripts. "07" gives 7, "007"
    // is too long, and "00" passes here but fails the range check below.
    if (t.isEmpty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int n = t.toInt();
    if (!platne_cislo_knihy(n))
        return std::nullopt;
    return n;
}

QString tabulkaKnihy(int kniha)
{
    return QStringLiteral("Kniha") + QString::number(kniha);
}

const db::Fields<ZaznamKnihy> &kniha()
{
    using namespace db;
    static const Fields<ZaznamKnihy> f = [] {
        std::vector<Field<ZaznamKnihy>> p{
            field(autoinc("Pocitadlo"), &ZaznamKnihy::Pocitadlo),
            field(integer("Por_cislo"), &ZaznamKnihy::Por_cislo),
            field(smallint("Rok"), &ZaznamKnihy::Rok),
            field(amount("Cfa"), &ZaznamKnihy::Cfa),
            field(date("Datum_doruceni"), &ZaznamKnihy::Datum_doruceni),
            field(date("Datum_splatnosti"), &ZaznamKnihy::Datum_splatnosti),
            field(amount("Fakturovano"), &ZaznamKnihy::Fakturovano),
            field(alpha("Za_co", 30), &ZaznamKnihy::Za_co),
            field(integer("Dodavatel"), &ZaznamKnihy::Dodavatel),
            field(alpha("Adr1", 30), &ZaznamKnihy::Adr1),
            field(alpha("Adr2", 30), &ZaznamKnihy::Adr2),
            field(alpha("Adr3", 30), &ZaznamKnihy::Adr3),
            field(alpha("Adr4", 30), &ZaznamKnihy::Adr4),
            field(alpha("Ucet", 20), &ZaznamKnihy::Ucet),
            field(smallint("Kod_banky"), &ZaznamKnihy::Kod_banky),
            field(alpha("Variabilni", 10), &ZaznamKnihy::Variabilni),
            field(smallint("Konstantni"), &ZaznamKnihy::Konstantni),
            field(alpha("specificky", 10), &ZaznamKnihy::specificky),
        };
        // The payment slots are members of an array: one named field each.
        for (int i = 0; i < kPocetPlateb; ++i) {
            // i = 0 gives Zapl1_datum and Zapl1_Kcs. precti and pripoj build the same names again,
            // so the three places must change together.
            const QByteArray n = "Zapl" + QByteArray::number(i + 1);
            p.emplace_back(alpha(QByteArray(n + "_datum").constData(), 10));
            p.emplace_back(amount(QByteArray(n + "_Kcs").constData()));
        }
        p.push_back(field(amount("Zbyva"), &ZaznamKnihy::Zbyva));
        p.push_back(field(smallint("Mesic_zuctovani"), &ZaznamKnihy::Mesic_zuctovani));
        p.push_back(field(integer("Ucetni_doklad"), &ZaznamKnihy::Ucetni_doklad));
        p.push_back(field(smallint("SU"), &ZaznamKnihy::SU));
        p.push_back(field(smallint("AU"), &ZaznamKnihy::AU));
        p.push_back(field(smallint("st"), &ZaznamKnihy::st));
        p.push_back(field(logical("blok"), &ZaznamKnihy::blok));
        return Fields<ZaznamKnihy>(QStringLiteral("Kniha"), std::move(p));
    }();
    return f;
}

db::TableDef knihaDef(int n)
{
    db::TableDef t = kniha().tableDef();
    // The shared list carries the name "Kniha"; only this copy of the definition gets the numbered
    // name.
    t.name = tabulkaKnihy(n);
    return t;
}

bool zaloz_knihu_faktur(db::Database &faktury, int n)
{
    if (!platne_cislo_knihy(n))
        throw db::Error(QStringLiteral("Číslo knihy faktur musí být od 1 do %1.").arg(kNejvyssiKniha));
    if (faktury.tableExists(tabulkaKnihy(n)))
        return false;
    faktury.createTable(knihaDef(n));
    return true;
}

double zbyva(double fakturovano, const std::array<Platba, kPocetPlateb> &platby)
{
    double x = fakturovano;
    for (const Platba &p : platby)
        x -= p.kcs;
    // The 0.001 makes up for binary fractions before the cut. 100 minus 99.9 is 0.09999..., which
    // would be cut to 0.09; with the addition it is about 0.101 and gives 0.10. A negative x is
    // moved the other way, so overpayments behave alike.
    const double z = x > 0 ? std::trunc((x + 0.001) * 100) / 100 : std::trunc((x - 0.001) * 100) / 100;
    // An exact payment takes the negative branch: -0.001 * 100 is cut to -0, which equals 0 in the
    // comparison and is replaced.
    return z == 0 ? 0.0 : z; // -0 becomes 0
}

double zbyva(const ZaznamKnihy &z)
{
    return zbyva(z.Fakturovano, z.platby);
}

bool nezaplacena(double zbyva)
{
    // zbyva returns whole hundredths, so the smallest real remainder, 0.01, lies well above this
    // limit, and the absolute value lets overpaid rows count too.
    return std::fabs(zbyva) > 0.001;
}

ZaznamKnihy precti(const db::Record &r)
{
    ZaznamKnihy z = kniha().read(r);
    for (int i = 0; i < kPocetPlateb; ++i) {
        const QString n = QStringLiteral("Zapl") + QString::number(i + 1);
        // A query that did not select a payment column leaves that slot at its default, an empty
        // date or a zero amount.
        if (const int d = r.indexOf(n + QStringLiteral("_datum")); d >= 0)
            z.platby[size_t(i)].datum = r.value(d).toString();
        if (const int k = r.indexOf(n + QStringLiteral("_Kcs")); k >= 0)
            z.platby[size_t(i)].kcs = r.value(k).toDouble();
    }
    return z;
}

qint64 pripoj(db::Database &faktury, int n, const ZaznamKnihy &z)
{
    QVariantMap h = kniha().values(z);
    // This follows values(), which has already put the zero into the map; the null has to replace
    // it before the binding below.
    if (z.AU == 0)
        h[QStringLiteral("AU")] = QVariant();
    if (z.st == 0)
        h[QStringLiteral("st")] = QVariant();
    // The slots have no member in the field list, so they join the insert here; an unused one stays
    // empty as the editor leaves it.
    QStringList pole = kniha().written();
    for (int i = 0; i < kPocetPlateb; ++i) {
        const Platba &p = z.platby[size_t(i)];
        const QString d = QStringLiteral("Zapl%1_datum").arg(i + 1);
        const QString k = QStringLiteral("Zapl%1_Kcs").arg(i + 1);
        pole << d << k;
        h[d] = p.datum.isEmpty() ? QVariant() : QVariant(p.datum);
        // An amount without a date is still stored, with the date left null, and a dated payment
        // of zero is stored as 0. Only a slot with neither stays null.
        h[k] = p.datum.isEmpty() && p.kcs == 0 ? QVariant() : QVariant(p.kcs);
    }
    db::Query q = faktury.query(db::detail::insertSql(tabulkaKnihy(n), pole));
    // Values are bound by column name, so the map's alphabetical order need not match the column
    // order of the insert.
    for (auto it = h.cbegin(); it != h.cend(); ++it)
        q.bind(QLatin1Char(':') + it.key(), it.value());
    q.exec();
    return q.lastInsertId();
}

} // namespace invoicing
