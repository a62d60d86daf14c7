// The fixed-asset program with its rooms and stock-taking lists, over FIRMA24 with one asset
// in room 1 since 2022.
#include "../../app/tests/assetsfixture.h"
#include "assets/app/main_form.h"
#include "assets/inventura/inventory_form.h"
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
// Prepares the company folder, stores one asset and returns the main window. The tables have to
// exist before zapisMajetek can write the asset.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    mt::firma24(firma);
    QDir().mkpath(firma + QStringLiteral("/Inv_maj"));
    db::Database im(firma + QStringLiteral("/Inv_maj"));
    assets::tabulky::zaloz_chybejici_tabulky(im);
    assets::Majetek m;
    m.Inv_cislo = QStringLiteral("77");
    m.Nazev = QStringLiteral("Lis");
    m.Rok_zarazeni = 2022;
    m.Mesic_zarazeni = 5;
    m.Mistnost = 1;
    // With 500 a month from January, a list for June has 13000 written off and 37000 left of
    // 50000.
    m.Opravky_ucetni_11 = 10000;
    for (int k = 1; k <= 12; ++k) {
        m.vst[size_t(k)] = 50000;
        m.odpis[size_t(k)] = 500;
    }
    assets::zapisMajetek(im, m);
    assets::registerStocktakingWindows();
    auto *hlavni = new assets::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Registered during static initialisation; spust itself, which reads the data folder from the
// globals, runs only when the lambda is called.
const scenario::Registrar assetsProgram("majetek", "Inv_maj", [] { return spust(); });
} // namespace
