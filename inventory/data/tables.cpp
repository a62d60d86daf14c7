/*
 * Runs one creator per table in a fixed order and collects the names of the tables really created,
 * so a run over a complete folder returns an empty list.
 */
#include "inventory/data/tables.h"

#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"

namespace inventory {

QStringList zaloz_chybejici_tabulky(db::Database &zasoby)
{
    // The lambda is needed because zaloz_ucetni_predpisy takes a further argument, so its address
    // does not fit the one-parameter pointer.
    const struct {
        const char *nazev;
        bool (*zaloz)(db::Database &);
    } tabulky[] = {
        {"Skupiny", zaloz_materialove_skupiny},
        {"druh_poh", zaloz_druhy_pohybu},
        {"cenik", zaloz_cenik},
        {"Pohyby", zaloz_pohyby},
        {"Pred_zas", [](db::Database &d) { return zaloz_ucetni_predpisy(d); }},
    };
    QStringList zalozene;
    for (const auto &t : tabulky)
        if (t.zaloz(zasoby))
            zalozene << QString::fromLatin1(t.nazev);
    return zalozene;
}

} // namespace inventory
