#pragma once
// The work tables of the print centre: the item and summary lists' table "U…" and the inventory
// cards' table "I…", filled in one pass over Him with the assets the limits take.
#include "assets/prints/print_selection.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>
#include <memory>
#include <vector>

namespace assets::tisky {

enum class Vystup { Siroka, Uzka, Sumarni, Karty };

std::vector<db::FieldDef> poleVystupu(Vystup v);
// By_Tr1: the fields of the sort keys in their order, then Pocitadlo. The card table has no fields
// for the items 10 to 13, so those keys add nothing there.
db::IndexDef By_Tr1(const Zadani &z, Vystup v);

struct Naplneni {
    std::unique_ptr<db::WorkTable> tabulka;  // dropped with the object
    bool preruseno = false;
    int radku = 0;
};

// Called before each record with its number and the count; false stops the walk.
using Krok = std::function<bool(int cislo, int celkem)>;

// Creates and fills the work table of the open year `rok` in the Inv_maj database. A failure of the
// tables comes back as its message, and no table is left.
io::Result<Naplneni> naplnVystup(db::Database &invMaj, Vystup v, const Zadani &z, int rok, const Krok &krok = {});

// The query of the two template lists: every field of Him and `moje`, the inventory number as a
// whole number (0 for one that does not start with digits); the open year is bound as :rok.
QString dotazSoupisu(bool vyrazene);

} // namespace assets::tisky
