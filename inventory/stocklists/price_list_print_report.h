#pragma once
// The three layouts of the price-list print over their work tables.
#include "framework/base/company_context.h"
#include "inventory/stocklists/price_list_print.h"
#include "platform/report/report.h"

#include <memory>

namespace inventory::tisk_ceniku {

enum class Druh { Polozkovy, Sumarizovany, Ucetni };

struct Sestava {
    Druh druh = Druh::Polozkovy;
    framework::Firma firma;
    Zadani zadani;
    Meze meze;
    Rekonstrukce rekonstrukce;
    std::vector<QString> ucty; // of the item print's account column
};

// The report over the work table's rows, read in the order of its sort index.
std::unique_ptr<report::Report> sestava_ceniku(db::Database &zasoby, const QString &tabulka, const Sestava &s);

} // namespace inventory::tisk_ceniku
