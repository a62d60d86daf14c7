/*
 * Finds the issued invoices still open at the end of a chosen month and spreads each one's
 * payments over its rows. odsouhlas turns the options into two predicates for rozdel_platby, which
 * walks the same rows twice: first to total the invoiced and paid amounts per invoice, then to
 * write a line per invoice row with its unpaid remainder. The second pass needs finished totals,
 * since a payment may come later in the query than the row it settles.
 */
#include "ledger/saldokonto/confirmation.h"

#include "ledger/saldokonto/subledger_run.h"
#include "platform/db/definitions.h"

#include <cmath>
#include <map>
#include <tuple>

namespace ledger::saldokonto {

namespace {

// Sums are rounded to two decimals after each addition, so binary remainders such as 0.1 + 0.2 =
// 0.30000000000000004 do not build up and upset the comparisons in rozdel_platby.
double naHalire(double c)
{
    return std::round(c * 100) / 100;
}

struct Soucty {
    double fakturovano = 0, zaplaceno = 0, prideleno = 0;
};

} // namespace

QString souborTextu(const QString &ucetFolder)
{
    return cesta_textu(ucetFolder, QStringLiteral("Ods_pohl.idx"));
}

io::Result<TextyDopisu> cti_texty_dopisu(const QString &ucetFolder)
{
    return cti_texty(ucetFolder, QStringLiteral("Ods_pohl.idx"), prazdneTexty());
}

io::Status zapis_texty_dopisu(const QString &ucetFolder, const TextyDopisu &texty)
{
    return zapis_texty(ucetFolder, QStringLiteral("Ods_pohl.idx"), texty);
}

// The pair {311, -1} leaves out 311 with every AU, {311, 2} only 311/2, and {311, 0} only the rows
// whose AU is 0.
bool ucet_vyloucit(const UcetniZaznam &z, const Vyjimky &vyjimky)
{
    for (const auto &[su, au] : vyjimky)
        if (su != 0 && z.Su == su && (au == -1 || z.Au == au))
            return true;
    return false;
}

db::TableDef odsouhlaseniDef()
{
    db::TableDef t;
    t.name = QStringLiteral("OZ");
    t.fields = {db::autoinc("Pocitadlo"), db::integer("Dod_odb"),       db::amount("Cfa"),
                db::date("Datum_vystaveni"), db::date("Datum_splatnosti"), db::amount("Fakturovano"),
                db::amount("Zbyva"),        db::integer("Su"),            db::integer("Au"),
                db::alpha("A1", 30),        db::alpha("A2", 30),          db::alpha("A3", 30),
                db::alpha("A4", 30)};
    // Pocitadlo grows with the inserts, so rows of one customer with the same issue date keep the
    // query order.
    t.indexes = {db::index1(), db::index("By_Tr1", "Dod_odb;Datum_vystaveni;Pocitadlo")};
    return t;
}

std::unique_ptr<db::WorkTable> odsouhlas(db::Database &ucet, const std::vector<UcetniZaznam> &radky, const RidUcet &rid,
                                         const VolbyOdsouhlaseni &v, const std::function<void(const QString &)> &chybi)
{
    // Rows of earlier years count whatever their month. With month 6, a payment posted in month 7
    // of the chosen year is ignored, so its invoice can still show as open.
    const auto vRozsahu = [&](const UcetniZaznam &z) {
        return z.Dod_odb >= v.odberatelOd && z.Dod_odb <= v.odberatelDo
            && (z.Rok_zuctovani < v.rok || (z.Rok_zuctovani == v.rok && z.Mesic_zuctovani <= v.mesic));
    };
    return rozdel_platby(ucet, radky, rid, odsouhlaseniDef(), vRozsahu,
                         [&](const UcetniZaznam &z) { return !ucet_vyloucit(z, v.vyjimky); }, chybi);
}

std::unique_ptr<db::WorkTable> rozdel_platby(db::Database &ucet, const std::vector<UcetniZaznam> &radky, const RidUcet &rid,
                                             const db::TableDef &def, const Podminka &vRozsahu, const Podminka &tisknout,
                                             const std::function<void(const QString &)> &chybi)
{
    using Klic = std::tuple<int, int, int, double>;
    // trunc drops the decimals of Cfa, so 1205.1 and 1205.2 on the same account and customer are
    // one invoice.
    const auto klic = [](const UcetniZaznam &z) { return Klic{z.Su, z.Au, z.Dod_odb, std::trunc(z.Cfa)}; };
    std::map<Klic, Soucty> faktury;
    for (const UcetniZaznam &z : radky) {
        if (!vRozsahu(z) || rid.fa_prijata(z.Su))
            continue;
        const Hodnoty h = vypocitej_hodnoty_pro_saldo(z, rid);
        Soucty &s = faktury[klic(z)];
        s.fakturovano = naHalire(s.fakturovano + h.fakturovano);
        s.zaplaceno = naHalire(s.zaplaceno + h.zaplaceno);
    }
    auto oz = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction t(ucet);
    db::Query vloz = ucet.query(QStringLiteral("INSERT INTO %1 (Dod_odb, Cfa, Datum_vystaveni, Datum_splatnosti, Fakturovano, "
                                               "Zbyva, Su, Au, A1, A2, A3, A4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                    .arg(oz->name()));
    for (const UcetniZaznam &z : radky) {
        if (!vRozsahu(z) || !tisknout(z) || rid.fa_prijata(z.Su))
            continue;
        const Hodnoty h = vypocitej_hodnoty_pro_saldo(z, rid);
        if (h.FaPl != QLatin1String("FA"))
            continue;
        const auto it = faktury.find(klic(z));
        if (it == faktury.end() && chybi)
            chybi(QStringLiteral("Sem by počítač nikdy neměl dojít."));
        Soucty zadna;
        Soucty &s = it == faktury.end() ? zadna : it->second;
        // Paid and overpaid invoices get no line, while a real difference of 0.01 lies above the
        // 0.001 limit and counts as open.
        if (s.fakturovano - s.zaplaceno < 0.001)
            continue;
        // Each row takes the smaller of its own amount and what is left of the payments. With rows
        // of 600 and 500 and 700 paid, the first takes 600 and has 0 left to pay, the second takes
        // 100 and has 400 left.
        const double k_dispozici = naHalire(s.zaplaceno - s.prideleno);
        const double x = h.fakturovano <= k_dispozici ? h.fakturovano : k_dispozici;
        s.prideleno = naHalire(s.prideleno + x);
        vloz.bindInteger(1, z.Dod_odb).bindNumber(2, z.Cfa).bindDate(3, z.Datum_vystaveni).bindDate(4, z.Datum_splatnosti)
            .bindNumber(5, h.fakturovano).bindNumber(6, naHalire(h.fakturovano - x)).bindInteger(7, z.Su)
            .bindInteger(8, z.Au).bindText(9, z.A1).bindText(10, z.A2).bindText(11, z.A3).bindText(12, z.A4);
        vloz.exec();
    }
    t.commit();
    return oz;
}

} // namespace ledger::saldokonto
