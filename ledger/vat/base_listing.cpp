/*
 * Spreads journal rows, which hold up to three VAT groups side by side, into a work table with one
 * row per used group. podkladyDef fixes the layout; podklady_dph creates the table, reads the
 * period's rows and inserts inside one transaction, committed before the table is handed to the
 * caller.
 */
#include "ledger/vat/base_listing.h"

#include "ledger/registers/lookup_lists.h"
#include "platform/db/definitions.h"

namespace ledger::vat {

db::TableDef podkladyDef()
{
    return {QStringLiteral("TEMP"),
            {db::autoinc("POCITADLO"), db::smallint("DPH_KOD"), db::alpha("DPH_KOD_POPIS", 150), db::integer("DOKLAD"),
             db::amount("DPH_ZAKLAD"), db::amount("DPH_KCS"), db::date("DATUM_ZDANITELNEHO_PLNENI"),
             db::alpha("DPH_DOKLAD", 60), db::alpha("KH_SEKCE", 4), db::alpha("DIC", 15), db::date("DATUM_ZUCTOVANI"),
             db::smallint("MESIC_ZUCTOVANI"), db::smallint("ROK_ZUCTOVANI")},
            {db::primaryIndex({QStringLiteral("POCITADLO")}), db::index("By1", "DPH_KOD;DOKLAD;POCITADLO"),
             db::index("By2", "DOKLAD;POCITADLO")}};
}

std::unique_ptr<db::WorkTable> podklady_dph(db::Database &ucet, int rok, int od, int do_)
{
    const db::TableDef def = podkladyDef();
    auto prac = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction tx(ucet);
    // Columns 8 to 16 must stay three triples of code, base and tax, because the loop below
    // computes their positions. The date condition drops rows holding the zero date.
    db::Query q = ucet.query(QStringLiteral(
        "SELECT Doklad, Datum_Zdanitelneho_plneni, DPH_Doklad, KH_SEKCE, Dic, Datum_Zuctovani, Mesic_zuctovani, "
        "Rok_zuctovani, DPH5_kod, DPH5_zaklad, DPH5_Kcs, DPH10_kod, DPH10_zaklad, DPH10_kcs, DPH22_kod, "
        "DPH22_zaklad, DPH22_Kcs FROM Uctovano WHERE Rok_zuctovani = ? AND Mesic_zuctovani >= ? "
        "AND Mesic_zuctovani <= ? AND Datum_Zdanitelneho_plneni > '1899-12-30' ORDER BY Pocitadlo"));
    q.bind(1, rok).bind(2, od).bind(3, do_);
    // POCITADLO is left out, so the database numbers the rows in the order of insertion.
    db::Query ins = ucet.query(QStringLiteral(
        "INSERT INTO \"%1\" (DPH_KOD, DPH_KOD_POPIS, DOKLAD, DPH_ZAKLAD, DPH_KCS, DATUM_ZDANITELNEHO_PLNENI, "
        "DPH_DOKLAD, KH_SEKCE, DIC, DATUM_ZUCTOVANI, MESIC_ZUCTOVANI, ROK_ZUCTOVANI) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(prac->name()));
    while (q.next()) {
        // For s = 1 the triple is read from columns 11, 12 and 13, the DPH10 group. A code of zero
        // or less adds no row, so one journal row gives none to three.
        for (int s = 0; s < 3; ++s) {
            const int kod = int(q.integer(8 + 3 * s));
            if (kod <= 0)
                continue;
            ins.bind(1, kod).bind(2, popis_kodu_dph(kod)).bind(3, q.integer(0)).bind(4, q.number(9 + 3 * s));
            ins.bind(5, q.number(10 + 3 * s)).bindDate(6, q.date(1)).bind(7, q.text(2)).bind(8, q.text(3));
            ins.bind(9, q.text(4)).bindDate(10, q.date(5)).bind(11, q.integer(6)).bind(12, q.integer(7));
            ins.exec();
        }
    }
    tx.commit();
    return prac;
}

} // namespace ledger::vat
