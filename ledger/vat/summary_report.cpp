/*
 * Builds the EU summary report from journal postings. The caller parses the row list, runs one of
 * the two statements with the values from parametry_sh, and passes the sums as RadekSh items to
 * vytvor_sh, which composes the document and has it written. Both statements share one join, so
 * the document list and the totals cover the same postings. The same row vector must go to the
 * statement and to its parameters.
 */
#include "ledger/vat/summary_report.h"

#include <QRegularExpression>

#include <cmath>

namespace ledger::vat {

namespace {
// Gives one placeholder per row, ":r0, :r1" for two rows. The names must match the keys that
// parametry_sh inserts.
QString parametryRadku(const std::vector<int> &radky)
{
    QStringList p;
    for (size_t i = 0; i < radky.size(); ++i)
        p << QStringLiteral(":r%1").arg(i);
    return p.join(QStringLiteral(", "));
}

// An empty AU needs its own test: it contains no non-digit, so it would pass the GLOB, and its
// CAST is 0. A pattern such as 1** fails the GLOB, while "001" compares as 1. The trailing space
// separates the clause each caller appends.
QString spojeni(const std::vector<int> &radky)
{
    return QStringLiteral(
               "FROM \"rid-dph\" r JOIN Uctovano u ON u.Su = r.SU AND trim(r.AU) <> '' "
               "AND trim(r.AU) NOT GLOB '*[^0-9]*' AND u.Au = CAST(trim(r.AU) AS INTEGER) "
               "WHERE r.radek IN (%1) AND u.Rok_zuctovani = :rok AND u.Mesic_zuctovani >= :od "
               "AND u.Mesic_zuctovani <= :do ")
        .arg(parametryRadku(radky));
}
} // namespace

std::optional<std::vector<int>> radky_sh(const QString &text)
{
    static const QRegularExpression cislo(QStringLiteral("^[0-9]{1,4}$"));
    std::vector<int> v;
    for (const QString &c : text.split(u',')) {
        const QString s = c.trimmed();
        // Empty text splits into one empty part and fails here, as does a trailing comma, so a
        // returned list has at least one row.
        if (!cislo.match(s).hasMatch())
            return std::nullopt;
        v.push_back(s.toInt());
    }
    return v;
}

QString sql_dokladu_sh(const std::vector<int> &radky)
{
    return QStringLiteral("SELECT r.radek AS radek, r.SU AS su, r.AU AS au, u.Mesic_zuctovani, u.Rok_zuctovani, "
                          "u.Kcs, u.Text, u.Dic, u.Davka, u.Datum_Zuctovani, u.Doklad, u.Puvod, u.Pocitadlo ")
        + spojeni(radky) + QStringLiteral("ORDER BY r.radek, u.Dic, u.Pocitadlo");
}

// TOTAL returns a floating-point number even when every Kcs in the group is NULL, where SUM would
// give NULL.
QString sql_souhrnu_sh(const std::vector<int> &radky)
{
    return QStringLiteral("SELECT r.radek AS radek, COUNT(*) AS Pocet, TOTAL(u.Kcs) AS Soucet, u.Dic AS Dic ")
        + spojeni(radky) + QStringLiteral("GROUP BY r.radek, u.Dic ORDER BY r.radek, u.Dic");
}

QVariantMap parametry_sh(const std::vector<int> &radky, int rok, int od, int do_)
{
    QVariantMap p{{QStringLiteral(":rok"), rok}, {QStringLiteral(":od"), od}, {QStringLiteral(":do"), do_}};
    for (size_t i = 0; i < radky.size(); ++i)
        p.insert(QStringLiteral(":r%1").arg(i), radky[i]);
    return p;
}

qint64 hodnota_sh(double soucet)
{
    // Rounding to hundredths first removes floating-point noise that would otherwise push a whole
    // amount up by one crown. Then 0.01 becomes 1 and (1 + 99) / 100 is 1, while 1500.00 gives
    // 150099 / 100 = 1500. Negative sums drop the fraction, which is also rounding up.
    const qint64 h = std::llround(soucet * 100);
    return h >= 0 ? (h + 99) / 100 : -((-h) / 100);
}

int druh_plneni(int radek)
{
    switch (radek) {
    case 21: return 3;
    case 31: return 2;
    default: return 0;
    }
}

// Puts the sentences in the order VetaD, VetaP, then one VetaR for each row kept.
Pisemnost dphshv(const std::vector<RadekSh> &radky, const ZadaniSh &z, const Podatel &p)
{
    Pisemnost x;
    x.formular = QStringLiteral("DPHSHV");
    x.verzePis = QStringLiteral("02.01");
    Prvek d{QStringLiteral("VetaD"), {}, {}};
    d.a("k_uladis", QStringLiteral("DPH"), text(3, true))
        .a("dokument", QStringLiteral("SHV"), text(3, true))
        .a("rok", QString::number(z.rok), cislo(4, 0, true))
        .a("shvies_forma", z.nasledne ? QStringLiteral("N") : QStringLiteral("R"), text(1, true))
        .a("d_poddp", datum_podani(z.dnes), datum())
        .a("mesic", mesic_obdobi(z.polozka), cislo(2))
        .a("ctvrt", ctvrtleti_obdobi(z.polozka), cislo(1));
    x.vety.push_back(d);
    // The filer is copied because `p` is const and the town goes out in capitals.
    Podatel velka = p;
    velka.naz_obce = p.naz_obce.toUpper();
    x.vety.push_back(veta_p(velka, {"c_ufo", "c_pracufo", "dic", "typ_ds", "zkrobchjm", "naz_obce", "ulice", "c_pop",
                                    "c_orient", "psc", "opr_prijmeni", "opr_jmeno", "opr_postaveni", "sest_prijmeni",
                                    "sest_jmeno", "sest_telef", "stat", "jmeno", "prijmeni"}));
    // Counts the rows written, not the rows read: for rows 20, 30, 21 the numbers are 1 and 2,
    // without a gap.
    int poradi = 0;
    for (const RadekSh &r : radky) {
        if (r.radek == 30)
            continue;
        Prvek v{QStringLiteral("VetaR"), {}, QStringLiteral("řádek %1, DIČ %2").arg(r.radek).arg(r.dic)};
        v.a("por_c_stran", QStringLiteral("1"), cislo(4))
            .a("c_rad", QString::number(++poradi), cislo(2))
            .a("k_stat", r.dic.left(2), text(2))
            .a("c_vat", r.dic.mid(2), text(12))
            .a("k_pln_eu", QString::number(druh_plneni(r.radek)), cislo(1))
            .a("pln_pocet", QString::number(r.pocet), cislo(6))
            .a("pln_hodnota", QString::number(hodnota_sh(r.soucet)), cislo(14));
        x.vety.push_back(v);
    }
    return x;
}

// The result of zapis_pisemnost, path or failure, goes back to the caller unchanged.
io::Result<QString> vytvor_sh(const std::vector<RadekSh> &radky, const ZadaniSh &z, const Podatel &p,
                              const QString &vystupy)
{
    const QString soubor = QStringLiteral("SH_%1_%2.xml").arg(polozky_obdobi().value(z.polozka)).arg(z.rok);
    return zapis_pisemnost(vystupy, soubor, dphshv(radky, z, p));
}

} // namespace ledger::vat
