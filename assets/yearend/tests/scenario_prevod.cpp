// The fixed-asset program over FIRMA24 with one held and one retired asset, and FIRMA25 whose
// ledger the annual transfer has made.
#include "../../app/tests/assetsfixture.h"
#include "assets/app/main_form.h"
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"
#include "assets/yearend/transfer_form.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
// Prepares both years on disk before the main window is made. FIRMA25 gets only a ledger folder,
// so the transfer finds a next year but no Him or Dhim there yet.
QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    mt::firma24(koren + QStringLiteral("/FIRMA24"));
    QDir().mkpath(koren + QStringLiteral("/FIRMA24/Inv_maj"));
    db::Database im(koren + QStringLiteral("/FIRMA24/Inv_maj"));
    assets::tabulky::zaloz_chybejici_tabulky(im);
    // Both assets cost 100000 in every month at an accounting rate of 20. Number 2 is retired in
    // month 4, so the transfer has to drop it and carry over number 1 alone.
    for (const char *cislo : {"1", "2"}) {
        assets::Majetek m;
        m.Inv_cislo = QString::fromLatin1(cislo);
        m.Rok_zarazeni = 2020;
        m.Mesic_zarazeni = 1;
        m.Ucetni_procento = 20;
        for (int k = 1; k <= 12; ++k)
            m.vst[size_t(k)] = 100000;
        if (QLatin1String(cislo) == QLatin1String("2"))
            m.Mesic_vyrazeni = 4;
        assets::zapisMajetek(im, m);
    }
    QDir().mkpath(koren + QStringLiteral("/FIRMA25/Ucet"));
    db::Database ucet(koren + QStringLiteral("/FIRMA25/Ucet"));
    ledger::zaloz_firmu(ucet);
    assets::registerYearTransferWindows();
    auto *hlavni = new assets::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The object registers the scenario as the program starts; the folders and windows are made only
// when the lambda is called.
const scenario::Registrar assetsProgram("majetek", "Inv_maj", [] { return spust(); });
} // namespace
