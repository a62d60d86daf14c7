/*
 * Prepares the lists for paying wages in cash. Both receipt lists read the selected rows and pass
 * them through pridej, which keeps the total equal to the rows shown. The count of notes and coins
 * breaks up each payment by itself and adds the pieces to its group and to the grand total.
 */
#include "payroll/prints/cash_lists.h"

#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"

#include <QHash>

#include <cmath>

namespace payroll::tisky {

namespace {

void pridej(ListinaPrevzeti &l, int cislo, const QString &prijmeni, const QString &jmeno, double castka)
{
    // Zero amounts leave no row, but negative ones stay and lower the total.
    if (std::abs(castka) <= 0.001)
        return;
    l.radky.push_back({cislo, prijmeni, jmeno, castka});
    l.celkem += castka;
}

} // namespace

ListinaPrevzeti seznam_zaloh(db::Database &mzdy, const Meze &meze, Trideni trideni, int sloupecZalohy)
{
    QHash<int, double> zalohy;
    {
        db::Query f(mzdy, QStringLiteral("select Cislo_pracovnika, Kcs from Fixni where Sloupec=:s order by Pocitadlo"));
        f.bind(QStringLiteral(":s"), sloupecZalohy);
        // insert replaces an earlier value of the same employee, so the order by Pocitadlo makes
        // the last row win.
        while (f.next())
            zalohy.insert(int(f.integer(0)), double(f.integer(1)));
    }
    const Podminka p = podminka_vyberu(meze, QStringLiteral("cislo"));
    const QString poradi = trideni == Trideni::Abecedne ? QStringLiteral(" order by Prijmeni,Jmeno,Cislo,Pocitadlo")
                                                        : QStringLiteral(" order by Cislo,Pocitadlo");
    db::Query q(mzdy, QStringLiteral("select Cislo,Prijmeni,Jmeno from Os_karty where ") + p.sql + poradi);
    q.bindAll(p.params);
    ListinaPrevzeti l;
    while (q.next()) {
        const int c = int(q.integer(0));
        pridej(l, c, q.text(1), q.text(2), zalohy.value(c, 0));
    }
    return l;
}

ListinaPrevzeti seznam_k_vyplate(db::Database &mzdy, int mesic, const Meze &meze, Trideni trideni)
{
    const Podminka p = podminka_vyberu(meze);
    db::Query q(mzdy, QStringLiteral("select Cislo_pracovnika,Prijmeni,Jmeno,Hodnota from %1 where %2 and (modul=14)")
                          .arg(listina(mesic), p.sql) +
                          razeni(trideni, QStringLiteral("Pocitadlo")));
    q.bindAll(p.params);
    ListinaPrevzeti l;
    while (q.next())
        pridej(l, int(q.integer(0)), q.text(1), q.text(2), q.number(3));
    return l;
}

Kusy rozloz_castku(double castka, const NastaveniVycetky &n)
{
    Kusy k{};
    qint64 zbytek = qint64(zaokrouhleni::na_desetiny(castka, 0));
    for (size_t i = 0; i < HodnotyPlatidel.size(); ++i) {
        const int v = HodnotyPlatidel[i];
        while (zbytek >= v) {
            // break leaves only this note and goes on with the next smaller one. With a limit of
            // 20000, 23000 gives one 5000; the remaining 18000 is below the limit and becomes nine
            // 2000 notes.
            if ((v == 5000 && zbytek < n.limit5000) || (v == 2000 && n.bez2000))
                break;
            ++k[i];
            zbytek -= v;
        }
    }
    return k;
}

Vycetka vycetka_platidel(db::Database &mzdy, int mesic, const Meze &meze, const NastaveniVycetky &n)
{
    const Podminka p = podminka_vyberu(meze);
    // Outside 1 to 10 the column name in `pole` never reaches the SQL.
    const bool skupiny = n.hledisko >= 1 && n.hledisko <= 10;
    const QString pole = QStringLiteral("Volit_%1").arg(n.hledisko);
    db::Query q(mzdy, QStringLiteral("select Hodnota%1 from %2 where %3 and (modul=14)%4")
                          .arg(skupiny ? QStringLiteral(",") + pole : QString(), listina(mesic), p.sql,
                               skupiny ? QStringLiteral(" order by ") + pole : QString()));
    q.bindAll(p.params);
    Vycetka v;
    v.souhrn = skupiny;
    std::optional<qint64> hodnota;
    while (q.next()) {
        const qint64 h = skupiny ? q.integer(1) : 0;
        // A new group starts whenever the value changes, which works only because the query is
        // sorted by it. Without rows there is no group at all.
        if (v.skupiny.empty() || (skupiny && hodnota != h)) {
            v.skupiny.push_back({skupiny ? n.nazevHlediska + QStringLiteral("  ") + QString::number(h)
                                         : QStringLiteral("sumář"),
                                 {}});
            hodnota = h;
        }
        // Broken up row by row, so everyone can be paid exactly: two payments of 500 need two 500
        // notes, not one 1000.
        const Kusy k = rozloz_castku(q.number(0), n);
        for (size_t i = 0; i < k.size(); ++i) {
            v.skupiny.back().kusy[i] += k[i];
            v.celkem[i] += k[i];
        }
    }
    return v;
}

io::Result<int> hledisko_vycetky(const QString &text)
{
    const QString t = text.trimmed();
    // Blank text means no grouping, whereas a typed "0" is refused below.
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 1 || n > 10)
        return io::Result<int>::failure(
            QStringLiteral("Pokud zadáváte volitelné hledisko, pak musí být v intervalu \"1\" až \"10\"."));
    return n;
}

} // namespace payroll::tisky
