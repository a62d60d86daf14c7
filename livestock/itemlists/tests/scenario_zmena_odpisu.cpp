// The livestock main window with the depreciation conversions and the item lists registered, over
// FIRMA24 holding two animals of category 301 first entered in 03/2024 and 03/2023: value 10 000 at the start of the
// year, 4 000 depreciated, 20 % a year, 100 a month.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/tables.h"
#include "livestock/itemlists/conversion_forms.h"
#include "livestock/itemlists/item_list_form.h"

namespace {

void data(const QString &firma)
{
    db::Database z(firma + QStringLiteral("/Zvirata"));
    livestock::tabulky::zaloz_chybejici_tabulky(z);
    livestock::Kategorie k;
    k.Cislo = 301;
    k.Nazev = QStringLiteral("Krávy");
    k.Jaka_cena = 1;
    k.Jaka_evidence = 3;
    livestock::kategorie().insert(z, k);
    for (const char *rok : {"2024", "2023"})
        z.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Radek1, kcs_0, opravky_0, Ucetni_procento, "
                              "odpis_1, odpis_2, odpis_3, odpis_4, odpis_5, odpis_6, odpis_7, odpis_8, odpis_9, odpis_10, "
                              "odpis_11, odpis_12) VALUES (301, 1, :inv, :r, 10000, 4000, 20, 100, 100, 100, 100, 100, 100, "
                              "100, 100, 100, 100, 100, 100)"),
               {{QStringLiteral("inv"), QString::fromLatin1(rok).toInt()},
                {QStringLiteral("r"), QStringLiteral("Datum původního zařazení do stáda: 03/") + QString::fromLatin1(rok)}});
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujZmenyOdpisu();
    livestock::registrujPolozkoveSeznamy();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar zmenyOdpisuProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
