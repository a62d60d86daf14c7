/*
 * Maps three register tables to their structs and creates them. Each field list is the single
 * source for the table definition, and for the prescriptions also for reading the rows, so a
 * column is added in one place. Creation leaves an existing table alone, except that the
 * prescriptions can be replaced on request. The prescriptions are loaded in written order, which
 * the search in prescription.cpp depends on.
 */
#include "inventory/data/inventory_registers.h"

namespace inventory {

const db::Fields<MaterialovaSkupina> &skupiny()
{
    using namespace db;
    using S = MaterialovaSkupina;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const Fields<S> f(QStringLiteral("Skupiny"), {
        field(autoinc("Pocitadlo"), &S::Pocitadlo),
        field(smallint("Skupina"), &S::Skupina),
        field(alpha("Nazev", 30), &S::Nazev),
        field(amount("proc_dph"), &S::proc_dph),
        field(amount("proc_skl_A"), &S::proc_skl_A),
        field(amount("proc_skl_B"), &S::proc_skl_B),
        field(amount("proc_skl_C"), &S::proc_skl_C),
    });
    return f;
}

const db::Fields<DruhPohybu> &druhyPohybu()
{
    using namespace db;
    static const Fields<DruhPohybu> f(QStringLiteral("druh_poh"), {
        field(autoinc("Pocitadlo"), &DruhPohybu::Pocitadlo),
        field(smallint("pohyb"), &DruhPohybu::pohyb),
        field(alpha("Nazev", 30), &DruhPohybu::Nazev),
    });
    return f;
}

const db::Fields<UcetniPredpis> &predpisy()
{
    using namespace db;
    static const Fields<UcetniPredpis> f(QStringLiteral("Pred_zas"), {
        field(autoinc("Pocitadlo"), &UcetniPredpis::Pocitadlo),
        field(smallint("mat_sk"), &UcetniPredpis::mat_sk),
        field(smallint("druh_poh"), &UcetniPredpis::druh_poh),
        field(alpha("predpis", 9), &UcetniPredpis::predpis),
    });
    return f;
}

db::TableDef skupinyDef()
{
    // Pocitadlo closes the key, so groups that share a number still come in a fixed order, by
    // their counter.
    return skupiny().tableDef({db::index1(), db::index("By_skupina", "Skupina;Pocitadlo")});
}

db::TableDef druhyPohybuDef()
{
    return druhyPohybu().tableDef({db::index1(), db::index("By_pohyb", "pohyb;Pocitadlo")});
}

db::TableDef predpisyDef()
{
    return predpisy().tableDef();
}

namespace {
// Looks only at the table's name: an existing table keeps its rows and its columns, even where
// they differ from def.
bool zalozChybejici(db::Database &zasoby, const db::TableDef &def)
{
    if (zasoby.tableExists(def.name))
        return false;
    zasoby.createTable(def);
    return true;
}
} // namespace

bool zaloz_materialove_skupiny(db::Database &zasoby)
{
    return zalozChybejici(zasoby, skupinyDef());
}

bool zaloz_druhy_pohybu(db::Database &zasoby)
{
    return zalozChybejici(zasoby, druhyPohybuDef());
}

bool zaloz_ucetni_predpisy(db::Database &zasoby, bool nahradit)
{
    // Replacing discards the stored rows, so the caller has to write the full set again
    // afterwards. If the table is missing, nahradit makes no difference and the creation below
    // applies; both ways return true.
    if (nahradit && zasoby.tableExists(predpisyDef().name)) {
        zasoby.createTable(predpisyDef(), true);
        return true;
    }
    return zalozChybejici(zasoby, predpisyDef());
}

// Loads the whole table at once for hledej_predpis. That search takes the first usable row, so the
// ordering here decides which of several rows for the same group and kind wins.
std::vector<UcetniPredpis> nacti_predpisy(db::Database &zasoby)
{
    // The counter grows with every row written, so it is the order of writing.
    return predpisy().select(zasoby, QStringLiteral("SELECT * FROM Pred_zas ORDER BY Pocitadlo"));
}

} // namespace inventory
