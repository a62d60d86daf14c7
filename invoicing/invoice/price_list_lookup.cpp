/*
 * Supports the hand-over of a price-list item into an invoice row. One step turns the typed
 * stock-write fields into a list of complaints, another reads the item by its counter, and the
 * last builds the stock link and fills the row. Nothing here keeps state. The hand-over uses the
 * prices of the item it is given, so the item must be read again beforehand if the current ones
 * are wanted.
 */
#include "invoicing/invoice/price_list_lookup.h"

#include "framework/tables/performance_list.h"
#include "framework/base/numbers.h"
#include "inventory/movements/document.h"

#include <cmath>

namespace invoicing {

QStringList proved_uplnou_kontrolu(const SkladovaIndikace &s, const QStringList &vykony)
{
    QStringList z;
    if (text_na_int(s.pohyb) == 0)
        z << QStringLiteral("Není zadaný druh pohybu.");
    if (text_na_int(s.prodejka) == 0)
        z << QStringLiteral("Není zadané číslo prodejky.");
    // The cost centre is checked against the limits in the performance's row, so it is looked at
    // only when that row was found. At most three messages result.
    const QString radek = framework::najdi_vykon(vykony, text_na_int(s.vykon));
    if (radek.isEmpty())
        z << QStringLiteral("Výkon není povolen.");
    else if (!inventory::stredisko_souhlasi(radek, text_na_int(s.stredisko)))
        z << QStringLiteral("Nepovolené středisko pro daný výkon.");
    return z;
}

bool uroven_nastavena(const inventory::PolozkaCeniku &p, int uroven)
{
    auto nad = [](double a, double b, double c) {
        return std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001;
    };
    switch (uroven) {
    case 1: return nad(p.prodejni_cena_bez_DPH_A, p.DPH_A, p.prodejni_cena_s_DPH_A);
    case 2: return nad(p.prodejni_cena_bez_DPH_B, p.DPH_B, p.prodejni_cena_s_DPH_B);
    case 3: return nad(p.prodejni_cena_bez_DPH_C, p.DPH_C, p.prodejni_cena_s_DPH_C);
    default: return false;
    }
}

io::Result<inventory::PolozkaCeniku> polozka_ceniku(db::Database &zasoby, qint64 pocitadlo)
{
    const auto radky = inventory::cenik().select(
        zasoby, QStringLiteral("SELECT * FROM cenik WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}});
    if (radky.empty())
        return io::Result<inventory::PolozkaCeniku>::failure(
            QStringLiteral("Položka už v ceníku není, do faktury se nic nepřevzalo."));
    return radky.front();
}

io::Status dosad_cenu(const inventory::PolozkaCeniku &p, int uroven, RezimCen rezim, SkladovaIndikace s,
                      RadekPolozky &radek)
{
    // s is a copy, so the caller keeps its own counter. The link is built before the first write
    // because it is the one step that can fail.
    s.pocitadlo = p.Pocitadlo;
    const io::Result<QString> indikace = skladova_indikace(s);
    if (!indikace)
        return io::Status::failure(indikace.error());
    radek.sloupec(10) = *indikace;
    if (std::fabs(p.proc_DPH) > 0.01)
        radek.sloupec(7) = framework::desetinny_text(p.proc_DPH);
    const bool s_dph = rezim == RezimCen::VcetneDph;
    const double ceny[3] = {s_dph ? p.prodejni_cena_s_DPH_A : p.prodejni_cena_bez_DPH_A,
                            s_dph ? p.prodejni_cena_s_DPH_B : p.prodejni_cena_bez_DPH_B,
                            s_dph ? p.prodejni_cena_s_DPH_C : p.prodejni_cena_bez_DPH_C};
    // Levels count from 1 and the array from 0: level 2 with VcetneDph takes
    // prodejni_cena_s_DPH_B.
    if (uroven >= 1 && uroven <= 3)
        radek.sloupec(4) = framework::desetinny_text(ceny[uroven - 1]);
    radek.sloupec(1) = p.Nazev;
    radek.sloupec(2) = p.MJ.left(4);
    return {};
}

} // namespace invoicing
