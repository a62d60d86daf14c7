// The livestock main window with the herd reports registered, over FIRMA24: ten calves of the
// opening balance in stable 1, a receipt of two dated in a year still to come, and a heifer kept by
// the item that enters in March.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/tables.h"
#include "livestock/herd/diary_form.h"
#include "livestock/herd/feeding_days_form.h"

namespace {

void data(const QString &firma)
{
    db::Database zvirata(firma + QStringLiteral("/Zvirata"));
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    livestock::Kategorie k;
    k.Cislo = 110;
    k.Nazev = QStringLiteral("Telata");
    k.Jaka_cena = 1;
    k.Jaka_evidence = 1;
    livestock::kategorie().insert(zvirata, k);
    livestock::HromadnyPohyb h;
    h.Kategorie = 110;
    h.Staj = 1;
    h.Ksp = 10;
    livestock::zvirataHromadna().insert(zvirata, h);
    h.Pohyb = 1;
    h.Ksp = 2;
    h.Datum_pohybu = QDate(2099, 3, 5);
    h.mesic_zuctovani = 3;
    livestock::zvirataHromadna().insert(zvirata, h);
    k.Cislo = 120;
    k.Nazev = QStringLiteral("Jalovice");
    k.Jaka_evidence = 2;
    livestock::kategorie().insert(zvirata, k);
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, mesic_zuctovani_zar, Pohyb_zar, "
                                "Datum_zarazeni, kg_0, koruny_0) VALUES (120, 1, 1001, 3, 1, '2024-03-04', 250, 9000)"));
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujKrmneDny();
    livestock::registrujDenikZvirat();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar herdProgram("zvirata", "Zvirata", [] { return spust(); });

} // namespace
