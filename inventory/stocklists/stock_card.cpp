/*
 * Holds the parts of the stock card that need no window: the sort entries, the month range, the
 * query for the movements and the texts of the print. The form turns its fields into an Obdobi,
 * passes that to dotaz_karty and runs the resulting SQL with its parameters.
 */
#include "inventory/stocklists/stock_card.h"

#include "framework/base/calendar.h"

namespace inventory::skladova_karta {

// The position of each entry is the index into poradi in dotaz_karty, so both lists have to change
// together.
QStringList polozky_trideni()
{
    return {QStringLiteral("pořadové číslo"), QStringLiteral("dokladu"), QStringLiteral("datumu, pořadové číslo"),
            QStringLiteral("pohybu")};
}

Obdobi obdobi(const QString &od, const QString &do_)
{
    Obdobi o;
    if (!od.trimmed().isEmpty())
        o.od = od.trimmed().toInt();
    if (!do_.trimmed().isEmpty())
        o.do_ = do_.trimmed().toInt();
    return o;
}

DotazKarty dotaz_karty(const PolozkaCeniku &p, const Obdobi &o, int trideni)
{
    static const char *const poradi[] = {"Pocitadlo", "Doklad", "Datum, Pocitadlo", "Pohyb"};
    // An index outside 0 to 3, such as the -1 of a combo box with no selection, falls back to the
    // default order.
    const int i = trideni >= 0 && trideni < 4 ? trideni : kVychoziTrideni;
    // A column name cannot be a bound parameter, so the order is appended from the fixed list
    // while all values are bound. With od above do, say 5 and 3, BETWEEN matches no row.
    return {QStringLiteral("SELECT * FROM Pohyby WHERE Sklad = :sklad AND Mat_sk = :skupina AND Nomenklatura = :nom "
                           "AND ucetni_obdobi BETWEEN :od AND :do ORDER BY ")
                + QLatin1String(poradi[i]),
            {{QStringLiteral("sklad"), p.sklad},
             {QStringLiteral("skupina"), p.mat_sk},
             {QStringLiteral("nom"), p.Nomenklatura},
             {QStringLiteral("od"), o.od},
             {QStringLiteral("do"), o.do_}}};
}

QString radek_obdobi(const Obdobi &o, int rok)
{
    if (o.od == 1 && o.do_ == 12)
        return {};
    if (o.od == o.do_)
        return QStringLiteral("za  období  %1 / %2").arg(o.od).arg(rok);
    return QStringLiteral("za  období  %1  az  %2 / %3").arg(o.od).arg(o.do_).arg(rok);
}

QString mesic_roku(int mesic, int rok)
{
    return framework::nazev_mesice(mesic, 0) + QStringLiteral("  ") + QString::number(rok);
}

QString stav_k_zacatku(int mesic, int rok)
{
    return QStringLiteral("stav  k  1.%1.%2 :").arg(mesic).arg(rok);
}

QString stav_ke_konci(int mesic, int rok)
{
    return QStringLiteral("stav  k  %1.%2.%3 :").arg(framework::dni_v_mesici(mesic, rok)).arg(mesic).arg(rok);
}

} // namespace inventory::skladova_karta
