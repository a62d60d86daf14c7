// The livestock main window with the stable registers and the document list, over FIRMA24: stables
// 1 "Kravín" and 2 "Výkrm", calves of category 110 in both (one of stable 2 sold), the cattle
// interval 100 to 199, and group movements of March under documents 5, 6, 7, 9 and 12.
// "zvirata_bez_intervalu": the same herd before the cattle registry's interval was saved, with the
// registry's window beside the registers.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"
#include "livestock/registry/cattle_form.h"
#include "livestock/stable/document_list_form.h"
#include "livestock/stable/stable_forms.h"

namespace {

// Fills the company's database: missing tables first, then stables, categories and movement kinds,
// then the animals and group rows that refer to them by number. With `intervalSkotu` false the
// control record is still written, but its cattle bounds stay as vychozi() gives them.
void data(const QString &firma, bool intervalSkotu)
{
    const QString slozka = firma + QStringLiteral("/Zvirata");
    db::Database zvirata(slozka);
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    zvirata.exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE, Cislo_UE_prasata) VALUES "
                                "(1, 'Kravín', 1234567890, ''), (2, 'Výkrm', 2222222201, '')"));
    zvirata.exec(QStringLiteral("INSERT INTO Kateg (Cislo, Nazev, je_UE, Jaka_cena, Jaka_evidence) VALUES "
                                "(110, 'Telata', 1, 1, 2)"));
    zvirata.exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (1, 'Nákup', 11)"));
    // Stable 1 has one animal still in the herd. Stable 2 has one still there and one retired on
    // 20 March, so the choice between present and retired animals has something to separate.
    zvirata.exec(QStringLiteral(
        "INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Datum_zarazeni, Datum_narozeni, odkud, kam, Datum_vyrazeni) "
        "VALUES (110, 1, 100000123, '2024-01-10', NULL, 1234567805, 0, NULL), "
        "(110, 2, 200000456, '2024-02-01', '2024-02-01', 100000123, 0, NULL), "
        "(110, 2, 200000789, '2024-01-15', NULL, 1234567890, 0, '2024-03-20')"));
    // Document 40 is posted to month 4, so a list for month 3 has a row to leave out. The missing
    // numbers after 7 and 9 break the runs into 5-7, 9 and 12.
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Doklad, Datum_pohybu, Ksp, Kgp, Kcsp, Text, "
                                "mesic_zuctovani) VALUES (110, 1, 1, 5, '2024-03-03', 2, 100, 3000, 'Nákup', 3), "
                                "(110, 1, 1, 6, '2024-03-04', 1, 50, 900, '', 3), (110, 1, 1, 7, '2024-03-05', 1, 50, 900, '', 3), "
                                "(110, 1, 1, 9, '2024-03-06', 1, 50, 900, '', 3), (110, 1, 1, 12, '2024-03-07', 1, 50, 900, '', 3), "
                                "(110, 1, 1, 40, '2024-04-01', 1, 50, 900, '', 4)"));
    livestock::RidZvir rid = livestock::RidZvir::vychozi();
    rid.pohyb_prirustku = 45;
    rid.pohyb_povyseni = 46;
    if (intervalSkotu) {
        rid.skot_kategorie_od = QStringLiteral("100");
        rid.skot_kategorie_do = QStringLiteral("199");
    }
    livestock::zapis_ridici_soubor_pro_zvirata(slozka, rid);
}

// The tables are filled and the windows registered before the main window is made, so it starts
// over a finished herd. The preview takes the main window as its parent and is not returned; the
// caller gets the main window alone.
QWidget *spust(bool intervalSkotu)
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma, intervalSkotu);
    livestock::registrujStajoveRegistry();
    livestock::registrujSeznamDokladu();
    livestock::registrujUESkotu();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The lambda puts the work off until the scenario is started. This object is built during static
// initialization, when the data root read by spust() need not be set yet.
const scenario::Registrar stableProgram("zvirata", "Zvirata", [] { return spust(true); });
const scenario::Registrar newHerdProgram("zvirata_bez_intervalu", "Zvirata", [] { return spust(false); });

} // namespace
