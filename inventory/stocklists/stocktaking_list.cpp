/*
 * Turns the typed selection into a parameterised price-list query and supplies the texts the count
 * sheet prints around its rows. The form's texts become a Vyber, and the query is built from that
 * alone; the sort flag also picks the matching heading line, so order and heading agree.
 */
#include "inventory/stocklists/stocktaking_list.h"

#include "inventory/data/inventory_registers.h"

namespace inventory::inventurni_soupis {

Vyber vyber(const QString &sklad, const std::array<QString, 10> &skupiny, bool podleNazvu)
{
    Vyber v;
    v.podleNazvu = podleNazvu;
    // A blank store leaves -1, meaning all; a typed 0 selects store 0.
    if (!sklad.trimmed().isEmpty())
        v.sklad = sklad.trimmed().toInt();
    // An empty slot matches nothing; the filled ones are taken as they stand.
    for (const QString &s : skupiny)
        if (!s.trimmed().isEmpty())
            v.skupiny.push_back(s.trimmed().toInt());
    return v;
}

Dotaz dotaz_soupisu(const Vyber &v)
{
    Dotaz d;
    d.sql = QStringLiteral("SELECT Pocitadlo, sklad, mat_sk, Nomenklatura, Nazev, MJ, mnozstvi, cena_skladova, Kcs_celkem "
                           "FROM cenik WHERE (mnozstvi > 0.001 OR mnozstvi < -0.001)");
    if (v.sklad >= 0) {
        d.sql += QStringLiteral(" AND sklad = :sklad");
        d.params.insert(QStringLiteral("sklad"), v.sklad);
    }
    // Guards against an empty IN (), which SQL rejects. Groups 3 and 7 give "IN (:s0,:s1)" with
    // both values bound by name.
    if (!v.skupiny.empty()) {
        QStringList znacky;
        for (size_t i = 0; i < v.skupiny.size(); ++i) {
            const QString n = QStringLiteral("s%1").arg(i);
            znacky << QLatin1Char(':') + n;
            d.params.insert(n, v.skupiny[i]);
        }
        d.sql += QStringLiteral(" AND mat_sk IN (") + znacky.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Store and group must lead the order, since the report breaks on them; Pocitadlo settles
    // equal names or codes.
    d.sql += v.podleNazvu ? QStringLiteral(" ORDER BY sklad, mat_sk, Nazev, Pocitadlo")
                          : QStringLiteral(" ORDER BY sklad, mat_sk, Nomenklatura, Pocitadlo");
    return d;
}

QString radek_trideni(bool podleNazvu)
{
    return podleNazvu ? QStringLiteral("tříděno:  sklad - materiálová skupina - název")
                      : QStringLiteral("tříděno:  sklad - materiálová skupina - nomenklatura");
}

QString zprava_chybi_misto()
{
    return QStringLiteral("Nezadali jste údaj \"V Praze dne ...\"");
}

std::map<int, QString> nazvy_skupin(db::Database &zasoby)
{
    std::map<int, QString> nazvy;
    // emplace leaves an existing key alone, so a repeated group keeps its lowest Pocitadlo row's
    // name.
    for (const MaterialovaSkupina &s :
         skupiny().select(zasoby, QStringLiteral("SELECT * FROM Skupiny ORDER BY Skupina, Pocitadlo")))
        nazvy.emplace(s.Skupina, s.Nazev);
    return nazvy;
}

QString zahlavi_skupiny(int skupina, const std::map<int, QString> &nazvy)
{
    // A group without a name still gets a heading, with its number and a note that it is unknown.
    const auto it = nazvy.find(skupina);
    return QStringLiteral("MATERIÁLOVÁ  SKUPINA  ") + QString::number(skupina)
           + (it != nazvy.end() ? QStringLiteral(" :    ") + it->second : QStringLiteral(" :  neznámá materiálová skupina"));
}

} // namespace inventory::inventurni_soupis
