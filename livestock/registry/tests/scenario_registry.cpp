// The livestock main window with both registry windows registered, over FIRMA24: movement kinds
// 1 birth, 8 sale (cattle), 10 purchase and 60 sale (pigs, registry code 40), stable 1 of
// holding 1234567890 with pig mark ABCD; one calf born on 5.3. and sold on 20.3., a herd of 120
// pigs with a purchase of 10 and a sale of 30 in month 3. The control record holds the cattle
// categories 100-199 with births 1 and 2, the pig categories 200-299 with sows 250 and the folder P:\.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"
#include "livestock/registry/cattle_form.h"
#include "livestock/registry/pig_form.h"

namespace {

void data(const QString &firma)
{
    db::Database z(firma + QStringLiteral("/Zvirata"));
    livestock::tabulky::zaloz_chybejici_tabulky(z);
    z.exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (1, 'Narození', 1), (8, 'Prodej', 8), "
                          "(10, 'Nákup', 10), (60, 'Prodej prasat', 40)"));
    z.exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE, Cislo_UE_prasata) VALUES (1, 'Kravín', 1234567890, 'ABCD')"));
    z.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Pohyb_zar, mesic_zuctovani_zar, Datum_zarazeni, "
                          "odkud, Datum_Zapisu_zar, Pohyb_vyr, mesic_zuctovani_vyr, Datum_vyrazeni, kam, Datum_Zapisu_vyr) "
                          "VALUES (110, 1, 123456789, 1, 3, '2024-03-05', 987654321, '240305120000001', 8, 3, '2024-03-20', "
                          "1122334455, '240320120000002')"));
    z.exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, mesic_zuctovani, Ksp, odkud_kam) VALUES "
                          "(200, 1, 10, NULL, 120, 0), (200, 1, 10, 3, 10, 87654321), (200, 1, 60, 3, -30, 11223344)"));
    livestock::RidZvir rid = livestock::RidZvir::vychozi();
    rid.pohyb_prirustku = 1;
    rid.pohyb_povyseni = 8;
    rid.skot_kategorie_od = QStringLiteral("100");
    rid.skot_kategorie_do = QStringLiteral("199");
    rid.skot_pohyb_narozeni_1 = QStringLiteral("1");
    rid.skot_pohyb_narozeni_2 = QStringLiteral("2");
    rid.prasata_kategorie_od = QStringLiteral("200");
    rid.prasata_kategorie_do = QStringLiteral("299");
    rid.prasata_kategorie_prasnic = QStringLiteral("250");
    rid.prasata_cesta = QStringLiteral("P:\\");
    (void)livestock::zapis_ridici_soubor_pro_zvirata(firma + QStringLiteral("/Zvirata"), rid);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujUESkotu();
    livestock::registrujUEPrasat();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar registryProgram("zvirata", "Zvirata", [] { return spust(); });

} // namespace
