// The livestock main window over FIRMA24 for saving documents: calves kept in groups, heifers kept as
// assets (bought in and passed on) and cows kept as items, all in stable 1; May is the month entered.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"
#include "livestock/movements/register.h"

namespace {

// Builds the livestock tables first, since the inserts need them, then the code lists, the opening
// animals and the control record.
void data(const QString &firma)
{
    const QString slozka = firma + QStringLiteral("/Zvirata");
    db::Database zvirata(slozka);
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    // One object serves all four categories, so fields carry over from one insert to the next: the
    // stable "01" and the price kind 1 set for 110 also hold for 120 and 130. A category added
    // here must reset what it should not inherit.
    livestock::Kategorie k;
    k.Cislo = 100;
    k.Nazev = QStringLiteral("Skot");
    livestock::kategorie().insert(zvirata, k);
    k.Cislo = 110;
    k.Nazev = QStringLiteral("Telata");
    k.Jaka_cena = 1;
    k.Jaka_evidence = 1;
    k.povolene_staje = QStringLiteral("01");
    k.povolene_pohyby = QStringLiteral("01");
    livestock::kategorie().insert(zvirata, k);
    k.Cislo = 120;
    k.Nazev = QStringLiteral("Jalovice");
    k.Jaka_evidence = 3;
    k.Ucetni_procento = 20;
    k.Danova_skupina = 1;
    k.Ktery_rok = 1;
    // Heifers may use movements 1 and 99, and their only permitted transfer target is category
    // 130.
    k.povolene_pohyby = QStringLiteral("01 99");
    k.povolene_prevody = QStringLiteral("130");
    livestock::kategorie().insert(zvirata, k);
    k.Cislo = 130;
    k.Nazev = QStringLiteral("Krávy");
    k.Jaka_evidence = 2;
    // Clears the asset values left from category 120 before the cows are stored.
    k.Ucetni_procento = 0;
    k.Danova_skupina = 0;
    k.Ktery_rok = 0;
    k.povolene_pohyby = QStringLiteral("01");
    k.povolene_prevody.clear();
    livestock::kategorie().insert(zvirata, k);
    for (int cislo : {1, 99}) {
        livestock::DruhPohybu p;
        p.Cislo = cislo;
        p.Nazev = cislo == 1 ? QStringLiteral("Nákup") : QStringLiteral("Převod minus");
        // Only the purchase asks for pieces and offers a price; for movement 99 both stay off.
        p.Kusy_zadavat = cislo == 1;
        p.predsazovat_cenu = cislo == 1 ? 1 : 0;
        livestock::pohyby().insert(zvirata, p);
    }
    livestock::Staj s;
    s.Staj = 1;
    s.Nazev = QStringLiteral("Kravín");
    livestock::staje().insert(zvirata, s);
    // Gives the calves an opening state booked in March: 5 pieces for 5000, or 1000 each.
    livestock::HromadnyPohyb h;
    h.Kategorie = 110;
    h.Staj = 1;
    h.Pohyb = 1;
    h.Ksp = 5;
    h.Kcsp = 5000;
    h.mesic_zuctovani = 3;
    livestock::zvirataHromadna().insert(zvirata, h);
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, mesic_zuctovani_zar, "
                                "mesic_zuctovani_vyr) VALUES (130, 1, 1001, 2, 5)"));
    // Starts from the default record and changes only the movement numbers for gain and value
    // increase.
    livestock::RidZvir rid = livestock::RidZvir::vychozi();
    rid.pohyb_prirustku = 21;
    rid.pohyb_povyseni = 22;
    livestock::zapis_ridici_soubor_pro_zvirata(slozka, rid);
}

// The company is set up before data() writes into its Zvirata subfolder, and the windows are
// registered before the main window is created.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujOknaPohybu();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The constructor of this static object enters the program in the registry before main() starts;
// the lambda runs only when the scenario is launched.
const scenario::Registrar documentsProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
