// The inventory program for the year-end scripts: FIRMA24 with three items and a movement,
// FIRMA25 whose ledger the annual transfer has made, and the folder "flesk" (under the data root,
// the working folder of the run) holding a branch computer's export of 2 items and 4 movements.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventory/yearend/exchange.h"
#include "inventory/yearend/register.h"
#include "yearendfixture.h"

namespace {
QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    const QString firma = koren + QStringLiteral("/FIRMA24");
    it::firma(firma);
    it::ucetnictvi(firma + QStringLiteral("/Ucet"));
    const QString zasoby = yt::zasoby(firma);
    yt::polozky(zasoby, {yt::polozka(QStringLiteral("Matka"), 5), yt::polozka(QStringLiteral("Šroub"), 0),
                         yt::polozka(QStringLiteral("Podložka"), 2)});
    yt::pohyby(zasoby, 1);
    it::firma(koren + QStringLiteral("/FIRMA25"));
    const QString pobocka = koren + QStringLiteral("/pobocka");
    yt::zasoby(pobocka);
    const QString zp = pobocka + QStringLiteral("/Zasoby");
    yt::polozky(zp, {yt::polozka(QStringLiteral("Klíč"), 1), yt::polozka(QStringLiteral("Hřebík"), 9)});
    yt::pohyby(zp, 4);
    QDir().mkpath(koren + QStringLiteral("/flesk"));
    (void)inventory::dohrani::exportuj(zp, koren + QStringLiteral("/flesk"));
    QDir::setCurrent(koren);
    inventory::registerYearEndWindows();
    auto *hlavni = new inventory::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar yearEndProgram("zasoby_rok", "Zasoby", [] { return spust(); });
} // namespace
