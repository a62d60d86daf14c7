/*
 * Sums the asset animals in Zvi_pol per category for one month. A single query reads the records
 * in category order; each becomes a Radek that pricti adds both to its category row and to the
 * grand total, so the two agree.
 */
#include "livestock/itemlists/recapitulation.h"

#include "livestock/data/code_lists.h"
#include "platform/db/db.h"

namespace livestock::rekapitulace {

void Radek::pricti(const Radek &r)
{
    odpis_mesice += r.odpis_mesice;
    cena += r.cena;
    opravky += r.opravky;
    odpis_roku += r.odpis_roku;
}

Rekapitulace pocitej_hodnoty(db::Database &zvirata, const Ciselniky &c, int mesic)
{
    QStringList pole{QStringLiteral("Kategorie"), QStringLiteral("mesic_zuctovani_vyr"), QStringLiteral("kcs_0"),
                     QStringLiteral("opravky_0")};
    for (int k = 1; k <= 12; ++k)
        pole << QStringLiteral("kcs_%1").arg(k) << QStringLiteral("odpis_%1").arg(k);
    const std::vector<db::Record> zaznamy = zvirata.select(
        QStringLiteral("SELECT ") + pole.join(QStringLiteral(", "))
            + QStringLiteral(" FROM Zvi_pol WHERE COALESCE(mesic_zuctovani_zar, 0) <= :m ORDER BY Kategorie, Pocitadlo"),
        {{QStringLiteral("m"), mesic}});
    Rekapitulace r;
    for (const db::Record &z : zaznamy) {
        const int kat = z.value(0).toInt();
        if (c.Jaka_je_evidence(kat) != 3)
            continue;
        // Sorting by Kategorie makes a comparison with the last row enough.
        if (r.kategorie.empty() || r.kategorie.back().kategorie != kat) {
            r.kategorie.emplace_back();
            r.kategorie.back().kategorie = kat;
            r.kategorie.back().kategorie_slovy = QString::number(kat) + QStringLiteral(" - ") + c.kategorie_slovy(kat).trimmed();
        }
        Radek h;
        h.cena = z.value(2).toDouble();
        // kcs_k sits in column 2 + 2k and odpis_k in 3 + 2k, so month 3 reads 8 and 9. mesic has
        // to be 1 to 12; 0 would take opravky_0 for the month's depreciation.
        for (int k = 1; k <= mesic; ++k) {
            h.cena += z.value(2 + 2 * k).toDouble();
            h.odpis_roku += z.value(3 + 2 * k).toDouble();
        }
        h.opravky = z.value(3).toDouble() + h.odpis_roku;
        h.odpis_mesice = z.value(3 + 2 * mesic).toDouble();
        // A retired animal adds only its depreciation since the start of the year.
        const int vyr = z.value(1).toInt();
        // Retirement in month 5 clears these for mesic 5 and later; mesic 4 still counts the
        // animal in full.
        if (vyr != 0 && vyr <= mesic)
            h.odpis_mesice = h.cena = h.opravky = 0;
        r.kategorie.back().pricti(h);
        r.celkem.pricti(h);
    }
    return r;
}

} // namespace livestock::rekapitulace
