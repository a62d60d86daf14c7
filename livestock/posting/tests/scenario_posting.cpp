// The livestock main window with the monthly posting registered, over FIRMA24: costs 500-599 in
// the ledger, category 120 (124/001, performance 50, stables 6-9 on centre 20) and the prescription
// of its issue 60, a herd issue of March on stable 7 (3 pieces, 150 kg, 4 500 Kč) and a receipt of
// May without a prescription.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/control.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/tables.h"
#include "livestock/posting/posting_form.h"

namespace {

void data(const QString &firma)
{
    const QString ucet = firma + QStringLiteral("/Ucet");
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    (void)ledger::zapis_ridici_soubor(ucet, rid);

    db::Database zvirata(firma + QStringLiteral("/Zvirata"));
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    livestock::Kategorie k;
    k.Cislo = 120;
    k.Nazev = QStringLiteral("Jalovice");
    k.SU = 124;
    k.AU = 1;
    k.Vykon = 50;
    k.Jaka_cena = 1;
    k.Jaka_evidence = 1;
    k.prevody_staj_stredisko = QStringLiteral("01-05:10,06-09:20");
    livestock::kategorie().insert(zvirata, k);
    livestock::PredpisZvirat p;
    p.Kategorie = 120;
    p.Pohyb = 60;
    p.U1 = 501, p.U2 = 0, p.U3 = -1, p.U4 = -2, p.U5 = -1, p.U6 = -1, p.U7 = -1, p.U8 = -1;
    p.NJ = true;
    livestock::predpisy().insert(zvirata, p);
    livestock::HromadnyPohyb h;
    h.Kategorie = 120;
    h.Staj = 7;
    h.Pohyb = 60;
    h.Doklad = 15;
    h.Datum_pohybu = QDate(2024, 3, 12);
    h.Ksp = -3;
    h.Kgp = -150;
    h.Cenap = 30;
    h.Kcsp = -4500;
    h.mesic_zuctovani = 3;
    livestock::zvirataHromadna().insert(zvirata, h);
    // May: a receipt of a kind the prescription does not know.
    h.Pohyb = 1;
    h.Ksp = 2;
    h.Kgp = 100;
    h.Kcsp = 3000;
    h.Datum_pohybu = QDate(2024, 5, 6);
    h.mesic_zuctovani = 5;
    livestock::zvirataHromadna().insert(zvirata, h);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujZuctovaniZvirat();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar postingProgram("zvirata", "Zvirata", [] { return spust(); });

} // namespace
