// The inventory program over March and April 2024 for the movement print: receipts and issues of
// two material groups in March, one receipt in April.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/data/control_record.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/movement_print/movement_print_form.h"

namespace {

// The unit price is the total divided by the quantity, so mno must not be zero. An issue passes
// both as negatives and its price stays positive: -80 / -4 = 20.
void pohyb(db::Database &zasoby, const char *nomenklatura, int mesic, int skupina, int druh, double mno, double kc)
{
    inventory::Pohyb p;
    p.ucetni_obdobi = mesic;
    p.pohyb = druh;
    p.datum = QDate(2024, mesic, 12);
    p.sklad = 1;
    p.mat_sk = skupina;
    p.Nomenklatura = QString::fromLatin1(nomenklatura);
    p.Nazev = QStringLiteral("Šroub ") + p.Nomenklatura;
    p.MJ = QStringLiteral("ks");
    p.doklad = 3;
    p.mnozstvi = mno;
    p.celkem_Kc = kc;
    p.cena = kc / mno;
    inventory::pohyby().insert(zasoby, p);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    it::firma(firma);
    it::ucetnictvi(firma + QStringLiteral("/Ucet"));
    const QString slozka = firma + QStringLiteral("/Zasoby");
    QDir().mkpath(slozka);
    db::Database zasoby(slozka);
    inventory::zaloz_chybejici_tabulky(zasoby);
    // March ends with 10 - 4 = 6 pieces of A1 for 200 - 80 = 120 in group 1 and 3 pieces of B7 for
    // 45 in group 2; the April receipt gives a month filter something to leave out. The tables
    // must exist before these inserts.
    pohyb(zasoby, "A1", 3, 1, 10, 10, 200);
    pohyb(zasoby, "A1", 3, 1, 60, -4, -80);
    pohyb(zasoby, "B7", 3, 2, 10, 3, 45);
    pohyb(zasoby, "A1", 4, 1, 10, 100, 2000);
    auto *hlavni = new inventory::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Exists for its initializer, which registers the print window during static initialization.
// Namespace-scope objects here are initialized in their order, so this runs before the registrar
// below.
const bool zaregistrovano = [] {
    inventory::registerMovementPrintWindow();
    return true;
}();
const scenario::Registrar program("zasoby", "Zasoby", [] { return spust(); });

} // namespace
