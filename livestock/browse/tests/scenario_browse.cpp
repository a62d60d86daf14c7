// The livestock main window with the browsing registered, over FIRMA24 holding three group rows of
// calves written one after the other and one heifer kept by the item.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/browse/browse_forms.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"

namespace {

// Creates the tables before the inserts that need them. Category 110 is kept by group (evidence 1)
// and 120 by item (evidence 2), which gives the browser both kinds of detail; the reused k carries
// Jaka_cena 1 over to 120.
void data(const QString &firma)
{
    const QString slozka = firma + QStringLiteral("/Zvirata");
    db::Database zvirata(slozka);
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    livestock::Kategorie k;
    k.Cislo = 110;
    k.Nazev = QStringLiteral("Telata");
    k.Jaka_cena = 1;
    k.Jaka_evidence = 1;
    livestock::kategorie().insert(zvirata, k);
    k.Cislo = 120;
    k.Nazev = QStringLiteral("Jalovice");
    k.Jaka_evidence = 2;
    livestock::kategorie().insert(zvirata, k);
    // The numbers follow the month, so rows are easy to tell apart: month 3 has document 13, 3
    // pieces and 3000.
    for (int mesic : {2, 3, 4}) {
        livestock::HromadnyPohyb h;
        h.Kategorie = 110;
        h.Staj = 1;
        h.Pohyb = 1;
        h.Doklad = 10 + mesic;
        h.Ksp = mesic;
        h.Kcsp = 1000 * mesic;
        h.mesic_zuctovani = mesic;
        // The stamps differ in the last digit alone and rise with the month, which fixes the
        // writing order.
        h.Datum_Zapisu = QStringLiteral("26060109000000%1").arg(mesic);
        livestock::zvirataHromadna().insert(zvirata, h);
    }
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, mesic_zuctovani_zar, Doklad_zar, "
                                "Pohyb_zar, kg_0, Datum_Zapisu_zar) VALUES (120, 1, 1001, 1, 5, 1, 250, '260101090000001')"));
    // Starts from the defaults and replaces just the two movement codes.
    livestock::RidZvir rid = livestock::RidZvir::vychozi();
    rid.pohyb_prirustku = 21;
    rid.pohyb_povyseni = 22;
    livestock::zapis_ridici_soubor_pro_zvirata(slozka, rid);
}

// The data and the browsing registration are ready before the main window is built. The preview
// window is parented to it, so it is deleted with it.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujProhlizeni();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Registers at program start; the lambda builds the window only when the scenario is run.
const scenario::Registrar browseProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
