#pragma once
// The movement print's work tables in the Zasoby folder: "PP" (item print), "PS" (summary print)
// and "HV" (collective issue note) filled in one pass over Pohyby with the selected movements, and
// "PU" (accounting overview) with receipts and issues per stock account.
#include "inventory/data/control_record.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/movement_print/movement_print_selection.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>
#include <memory>
#include <vector>

namespace inventory::tisk_pohybu {

enum class Varianta { Polozkovy, Sumarni, HromadnaVydejka, Ucetni };

std::vector<db::FieldDef> poleTabulky(Varianta v);
// By_Tr1: the fields of the sort keys in their order, then Pocitadlo. Only the key numbers choose
// the fields, never the typed text.
db::IndexDef By_Tr1(const Zadani &z);

struct Naplneni {
    std::unique_ptr<db::WorkTable> tabulka; // dropped with the object
    bool preruseno = false;
    int radku = 0;
};

// Called before each movement with its number and the count; false stops the reading.
using Krok = std::function<bool(int cislo, int celkem)>;

// Creates and fills the work table of a variant (the collective issue note takes issues only,
// the accounting overview only the month rows). A failure of the tables comes back as its
// message, and no table is left.
io::Result<Naplneni> napln(db::Database &zasoby, Varianta v, const Zadani &z, const RidZas &rid, const Krok &krok = {});

// The accounting overview's accounts: one entry per stock-account prescription (kind 0) in the
// stored order, the group as two digits and the account as SSS/AAA.
QStringList nacti_ucty(db::Database &zasoby);
// The account of a material group in that list, "???/???" when none.
QString jaky_je_to_ucet(const QStringList &ucty, int skupina);

} // namespace inventory::tisk_pohybu
