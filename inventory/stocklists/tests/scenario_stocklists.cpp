// The inventory program for the stock-list scripts: group 1 with its stock account 112 and group
// 2 without one; A1 received in January and February and issued in March, B1 unchanged.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/pricelist/register.h"
#include "inventory/stocklists/register.h"

namespace {

// Adds one movement of item A1 in store 1, group 1. The state after it is stored as given and not
// computed, so calls have to carry the running totals themselves. The quantity must not be 0, as
// the price is the value divided by it; an issue of -2 for -20 still gives a price of 10.
void pohyb(db::Database &zasoby, int den, int mesic, int druh, double mno, double kc, double stavMno, double stavKc)
{
    inventory::Pohyb p;
    p.ucetni_obdobi = mesic;
    p.pohyb = druh;
    p.datum = QDate(2024, mesic, den);
    p.sklad = 1;
    p.mat_sk = 1;
    p.Nomenklatura = QStringLiteral("A1");
    p.Nazev = QStringLiteral("Šroub");
    p.MJ = QStringLiteral("ks");
    p.doklad = mesic;
    p.mnozstvi = mno;
    p.celkem_Kc = kc;
    p.cena = kc / mno;
    p.stav_mno = stavMno;
    p.stav_Kc = stavKc;
    inventory::pohyby().insert(zasoby, p);
}

// The value is always quantity times price, so A1 with 10 at 10 is worth 100.
void polozka(db::Database &zasoby, int skupina, const char *nom, const char *nazev, double mno, double cena)
{
    inventory::PolozkaCeniku p;
    p.sklad = 1;
    p.mat_sk = skupina;
    p.Nomenklatura = QString::fromUtf8(nom);
    p.Nazev = QString::fromUtf8(nazev);
    p.MJ = QStringLiteral("ks");
    p.mnozstvi = mno;
    p.cena_skladova = cena;
    p.Kcs_celkem = mno * cena;
    inventory::cenik().insert(zasoby, p);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    it::firma(firma);
    it::ucetnictvi(firma + QStringLiteral("/Ucet"));
    QDir().mkpath(firma + QStringLiteral("/Zasoby"));
    db::Database zasoby(firma + QStringLiteral("/Zasoby"));
    // The tables have to exist before the inserts below.
    inventory::zaloz_chybejici_tabulky(zasoby);
    inventory::MaterialovaSkupina s;
    s.Skupina = 1;
    s.Nazev = QStringLiteral("Spojovací materiál");
    inventory::skupiny().insert(zasoby, s);
    inventory::predpisy().insert(zasoby, {0, 1, 0, QStringLiteral("112")});
    polozka(zasoby, 1, "A1", "Šroub", 10, 10);
    polozka(zasoby, 2, "B1", "Matice", 5, 5);
    // The states run 8, 8 + 4 = 12, 12 - 2 = 10 pieces and 80, 120, 100 Kč. The last one equals
    // A1's price-list row above; change one and the other must follow.
    pohyb(zasoby, 10, 1, 10, 8, 80, 8, 80);
    pohyb(zasoby, 5, 2, 10, 4, 40, 12, 120);
    pohyb(zasoby, 5, 3, 60, -2, -20, 10, 100);
    auto *hlavni = new inventory::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The variable only gives the registration a place to run during static initialisation. Standing
// above the Registrar, it is initialised first, since objects of one source file are initialised
// in order of definition.
const bool zaregistrovano = [] {
    inventory::registerPriceListWindows();
    inventory::registerStockListWindows();
    return true;
}();
const scenario::Registrar program("zasoby", "Zasoby", [] { return spust(); });

} // namespace
