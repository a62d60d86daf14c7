// The livestock main window with the browsing, the corrections and the month deletion registered,
// over FIRMA24 holding three group rows of calves written in February, March and April.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/browse/browse_forms.h"
#include "livestock/corrections/correction_forms.h"
#include "livestock/corrections/month_deletion_form.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"

namespace {

// Fills the company's Zvirata folder in dependency order: the missing tables, then category 110
// and kinds 1 and 2, then the group rows that refer to them, and last the control record, which is
// written through the folder path rather than the open database.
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
    for (int cislo : {1, 2}) {
        livestock::DruhPohybu p;
        p.Cislo = cislo;
        p.Nazev = QStringLiteral("Příjem %1").arg(cislo);
        livestock::pohyby().insert(zvirata, p);
    }
    // Every value follows the month, so a row can be told apart on the screen. For April: document
    // 14, Ksp 4, Kcsp 4000, posting month 4 and a write stamp ending in 4, which keeps the stamps
    // rising from row to row.
    for (int mesic : {2, 3, 4}) {
        livestock::HromadnyPohyb h;
        h.Kategorie = 110;
        h.Staj = 1;
        h.Pohyb = 1;
        h.Doklad = 10 + mesic;
        h.Datum_pohybu = QDate(2026, mesic, 15);
        h.Ksp = mesic;
        h.Kcsp = 1000 * mesic;
        h.mesic_zuctovani = mesic;
        h.Datum_Zapisu = QStringLiteral("26060109000000%1").arg(mesic);
        livestock::zvirataHromadna().insert(zvirata, h);
    }
    livestock::RidZvir rid = livestock::RidZvir::vychozi();
    rid.pohyb_prirustku = 21;
    rid.pohyb_povyseni = 22;
    livestock::zapis_ridici_soubor_pro_zvirata(slozka, rid);
}

// The data are written before the main window is built, so the window starts over complete tables.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujProhlizeni();
    livestock::registrujOpravy();
    livestock::registrujSmazaniMesice();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Constructed during static initialisation; the lambda delays spust until the scenario is started.
const scenario::Registrar opravyProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
