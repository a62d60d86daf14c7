// The inventory program over a March 2024 for the month-end scripts: prescriptions of group 1,
// a receipt and an issue of A1 in March, a ledger row of batch 4 in March, and in April a
// B1 whose issue was stored with a wrong running state.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/data/control_record.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/monthend/stock_posting_form.h"
#include "postingfixture.h"

namespace {

void pohyb(db::Database &zasoby, const char *nomenklatura, int obdobi, int den, int druh, double mno, double kc,
           double stavMno, double stavKc, int stredisko = 0)
{
    inventory::Pohyb p;
    p.ucetni_obdobi = obdobi;
    p.pohyb = druh;
    p.datum = QDate(2024, obdobi, den);
    p.sklad = 1;
    p.mat_sk = 1;
    p.Nomenklatura = QString::fromLatin1(nomenklatura);
    p.doklad = 7;
    p.mnozstvi = mno;
    p.celkem_Kc = kc;
    p.cena = mno != 0 ? kc / mno : 0;
    p.Stredisko = stredisko;
    p.stav_mno = stavMno;
    p.stav_Kc = stavKc;
    inventory::pohyby().insert(zasoby, p);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    const QString ucet = firma + QStringLiteral("/Ucet");
    it::firma(firma);
    it::ucetnictvi(ucet);
    (void)mt::ucetnictvi(ucet);
    QDir().mkpath(firma + QStringLiteral("/Zasoby"));
    db::Database zasoby(firma + QStringLiteral("/Zasoby"));
    inventory::zaloz_chybejici_tabulky(zasoby);
    // Asset and cost accounts tracked by cost centre.
    inventory::RidZas rid = inventory::RidZas::vychozi();
    rid.majetkove_ucty = rid.nakladove_ucty = 1;
    (void)inventory::zapis_ridici_soubor_pro_zasoby(firma + QStringLiteral("/Zasoby"), rid);
    for (const auto &[druh, text] : std::initializer_list<std::pair<int, const char *>>{{0, "112"}, {10, "131"}, {60, "501,1"}})
        inventory::predpisy().insert(zasoby, {0, 1, druh, QString::fromLatin1(text)});
    pohyb(zasoby, "A1", 3, 10, 10, 2, 100, 2, 100);
    pohyb(zasoby, "A1", 3, 10, 60, -1, -50, 1, 50, 3);
    pohyb(zasoby, "B1", 4, 2, 10, 10, 100, 10, 100);
    pohyb(zasoby, "B1", 4, 3, 60, -4, -40, 7, 60);
    auto *hlavni = new inventory::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const bool zaregistrovano = [] {
    inventory::registerMonthEndWindows();
    return true;
}();
const scenario::Registrar program("zasoby", "Zasoby", [] { return spust(); });

} // namespace
