// The fixed-asset program with its print centre, over FIRMA24 holding three assets in two centres.
#include "assets/app/main_form.h"
#include "assets/app/tests/assetsfixture.h"
#include "assets/prints/print_centre_form.h"
#include "assets/search/tests/search_fixture.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
// Prepares the company FIRMA24 under the data root and returns the main window over it. The folder
// is made before the database is opened on it, and the missing tables are created before assets
// are written.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    mt::firma24(firma);
    QDir().mkpath(firma + QStringLiteral("/Inv_maj"));
    db::Database invMaj(firma + QStringLiteral("/Inv_maj"));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    const struct {
        const char *inv;
        double cena;
        int stredisko;
    } aktiva[] = {{"1", 10000, 1}, {"2", 5000, 2}, {"3", 20000, 1}};
    for (const auto &a : aktiva) {
        assets::Majetek m = st::majetek(QString::fromLatin1(a.inv), 2024, a.cena, 0, 1, 2020);
        m.Stredisko = a.stredisko;
        assets::zapisMajetek(invMaj, m);
    }
    assets::registrujTiskoveVystupy();
    auto *hlavni = new assets::TForm1(framework::DirAplikace());
    // The preview window is handed hlavni as its parent; no pointer to it is kept here.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The lambda delays spust until the scenario is started, so registering it at program start writes
// no data.
const scenario::Registrar assetsProgram("majetek", "Inv_maj", [] { return spust(); });
} // namespace
