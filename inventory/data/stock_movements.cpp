/*
 * Defines the table of stock movements and creates it when missing. The field list ties each
 * column to a member of Pohyb, and the table definition is derived from it, with ten indexes added
 * for the orders in which movements can be read. Nothing here writes or reads movements; callers
 * do that through the field list.
 */
#include "inventory/data/stock_movements.h"

namespace inventory {

QString tabulkaPohyby()
{
    return QStringLiteral("Pohyby");
}

const db::Fields<Pohyb> &pohyby()
{
    using namespace db;
    // A movement holds its own copy of the item's name and unit, so a card rewritten later in
    // cenik does not alter movements already stored. The delivery note and invoice numbers are
    // kept as doubles, which hold whole numbers exactly well beyond the 32-bit range of doklad.
    static const Fields<Pohyb> f(tabulkaPohyby(), {
        field(autoinc("Pocitadlo"), &Pohyb::Pocitadlo),
        field(smallint("ucetni_obdobi"), &Pohyb::ucetni_obdobi),
        field(smallint("pohyb"), &Pohyb::pohyb),
        field(date("datum"), &Pohyb::datum),
        field(smallint("sklad"), &Pohyb::sklad),
        field(smallint("mat_sk"), &Pohyb::mat_sk),
        field(alpha("Nomenklatura", 15), &Pohyb::Nomenklatura),
        field(alpha("Nazev", 30), &Pohyb::Nazev),
        field(alpha("MJ", 8), &Pohyb::MJ),
        field(integer("doklad"), &Pohyb::doklad),
        field(amount("mnozstvi"), &Pohyb::mnozstvi),
        field(amount("cena"), &Pohyb::cena),
        field(amount("celkem_Kc"), &Pohyb::celkem_Kc),
        field(smallint("Stredisko"), &Pohyb::Stredisko),
        field(smallint("Vykon"), &Pohyb::Vykon),
        field(alpha("Text", 30), &Pohyb::Text),
        field(amount("stav_mno"), &Pohyb::stav_mno),
        field(amount("stav_Kc"), &Pohyb::stav_Kc),
        field(integer("ind_1"), &Pohyb::ind_1),
        field(integer("ind_2"), &Pohyb::ind_2),
        field(integer("ind_3"), &Pohyb::ind_3),
        field(integer("ind_4"), &Pohyb::ind_4),
        field(amount("dod_list"), &Pohyb::dod_list),
        field(integer("odberatel"), &Pohyb::odberatel),
        field(smallint("odb_misto"), &Pohyb::odb_misto),
        field(alpha("adr1", 30), &Pohyb::adr1),
        field(alpha("adr2", 30), &Pohyb::adr2),
        field(alpha("adr3", 30), &Pohyb::adr3),
        field(alpha("adr4", 30), &Pohyb::adr4),
        field(amount("prodejni_cena_bez_DPH"), &Pohyb::prodejni_cena_bez_DPH),
        field(amount("procento_DPH"), &Pohyb::procento_DPH),
        field(amount("cis_fa"), &Pohyb::cis_fa),
        field(integer("polozka_ucetnictvi"), &Pohyb::polozka_ucetnictvi),
    });
    return f;
}

db::TableDef pohybyDef()
{
    // An index helps a query that fixes its leading columns, so the same columns recur in
    // different orders. For one item of one store over all periods By_tr3 fits, whereas By_tr1
    // needs the period first; By_tr4 groups an item's movements by kind before period, By_tr5 the
    // other way round. Each By_tr key ends in Pocitadlo, so movements equal in the other columns
    // come in the order of their counter.
    return pohyby().tableDef({
        db::index1(),
        db::index("By_tr1", "Ucetni_obdobi;Sklad;Nomenklatura;Pohyb;Vykon;Pocitadlo"),
        db::index("By_tr2", "Ucetni_obdobi;Nomenklatura;Pohyb;Vykon;Pocitadlo"),
        db::index("By_tr3", "Sklad;Nomenklatura;Ucetni_obdobi;Pohyb;Vykon;Pocitadlo"),
        db::index("By_tr4", "Nomenklatura;Pohyb;Ucetni_obdobi;Pocitadlo"),
        db::index("By_tr5", "Nomenklatura;Ucetni_obdobi;Pohyb;Pocitadlo"),
        db::index("By_tr6", "Vykon;Ucetni_obdobi;Nomenklatura;Sklad;Pocitadlo"),
        db::index("By_tr7", "Nomenklatura;Datum;Pocitadlo"),
        db::index("By_tr8", "Odberatel;Ucetni_obdobi;Nomenklatura;Pohyb;Pocitadlo"),
        db::index("By_tr9", "Ucetni_obdobi;Mat_sk;Pohyb;Pocitadlo"),
        db::index("By_tr10", "Mat_sk;Pohyb;Nomenklatura;Pocitadlo"),
    });
}

bool zaloz_pohyby(db::Database &zasoby)
{
    // Only the name is checked, so an existing table is neither emptied nor brought to the current
    // columns and indexes.
    if (zasoby.tableExists(tabulkaPohyby()))
        return false;
    zasoby.createTable(pohybyDef());
    // Tells the caller that the table is new and holds no movements yet.
    return true;
}

} // namespace inventory
