// The inventory program over a March 2024 for the browser and document scripts: a receipt of
// kind 12 (document 12), a sales issue of kind 60 in two lines (document 41) and a transfer
// (document 5); invoicing range 1 is 60 to 69.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/data/control_record.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/movements/register.h"

namespace {

// Inserts one line at a fixed 2.5 a piece, so an issue's negative quantity gives a negative total:
// -2 becomes -5. The stock state is a constant 10 pieces worth 25 and is not carried from line to
// line.
void pohyb(db::Database &zasoby, qint32 doklad, int druh, const char *nomenklatura, double mno, double cenaBezDph = 0,
           double dph = 0)
{
    inventory::Pohyb p;
    p.ucetni_obdobi = 3;
    p.pohyb = druh;
    p.datum = QDate(2024, 3, 5);
    p.sklad = 1;
    p.mat_sk = 1;
    p.Nomenklatura = QString::fromLatin1(nomenklatura);
    p.Nazev = QStringLiteral("Šroub ") + p.Nomenklatura;
    p.MJ = QStringLiteral("ks");
    p.doklad = doklad;
    p.mnozstvi = mno;
    p.cena = 2.5;
    p.celkem_Kc = mno * 2.5;
    p.stav_mno = 10;
    p.stav_Kc = 25;
    p.prodejni_cena_bez_DPH = cenaBezDph;
    p.procento_DPH = dph;
    inventory::pohyby().insert(zasoby, p);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    it::firma(firma);
    it::ucetnictvi(firma + QStringLiteral("/Ucet"));
    const QString slozka = firma + QStringLiteral("/Zasoby");
    QDir().mkpath(slozka);
    inventory::RidZas rid = inventory::RidZas::vychozi();
    // Both bounds belong to the range, which makes kind 60 a sale. The record is written to the
    // folder because the main form is not handed it.
    rid.fakturace[0] = 60;
    rid.fakturace[1] = 69;
    (void)inventory::zapis_ridici_soubor_pro_zasoby(slozka, rid);
    db::Database zasoby(slozka);
    inventory::zaloz_chybejici_tabulky(zasoby);
    pohyb(zasoby, 12, 12, "AB1", 4);
    pohyb(zasoby, 41, 60, "AB1", -2, 100, 21);
    pohyb(zasoby, 41, 60, "CD2", -1, 50, 12);
    // A transfer is a pair of lines under one number: 99 takes a piece from AB1 and 49 adds it to
    // AB2.
    pohyb(zasoby, 5, 99, "AB1", -1);
    pohyb(zasoby, 5, 49, "AB2", 1);
    auto *hlavni = new inventory::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The constant exists for its side effect: it registers the windows while the program starts, and
// ahead of the registrar below, since objects in one source file are initialised in order.
const bool zaregistrovano = [] {
    inventory::registerMovementWindows();
    return true;
}();
const scenario::Registrar program("zasoby", "Zasoby", [] { return spust(); });

} // namespace
