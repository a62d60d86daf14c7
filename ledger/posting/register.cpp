#include "ledger/posting/register.h"

#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/control.h"
#include "ledger/posting/monthly_recap_form.h"
#include "ledger/posting/posting_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// Lists and rates are read from the company's folder at every opening.
KontextUctovani kontextFirmy(const framework::Firma &firma)
{
    KontextUctovani k;
    k.ucetFolder = firma.ucet();
    k.rok = firma.rok;
    k.hlavicka = firma.hlavicka;
    k.firma = firma;
    db::Database ucet(k.ucetFolder);
    k.seznamy = nactiSeznamy(ucet);
    framework::Hodnoty hodnoty(k.ucetFolder);
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, k.rok);
    k.sazby = {sazby.dphs1, sazby.dphs2, sazby.dphs3};
    return k;
}

void mesicniUctovani(QWidget *parent, const framework::Firma &firma)
{
    framework::guarded([&] {
        const KontextUctovani k = kontextFirmy(firma);
        const io::Result<RidUcet> rid = cti_ridici_soubor(k.ucetFolder);
        if (!rid)
            throw db::Error(rid.error());
        db::Database ucet(k.ucetFolder);
        TForm16 rekapitulace(k.ucetFolder, k.rok, firma.udaje, parent);
        rekapitulace.nacti(rekapitulaceMesicu(ucet, k.rok), rid.value());
        if (ui::execDialog(rekapitulace) != QDialog::Accepted)
            return;
        // Created once and kept, so the chosen month and options stay for the next opening.
        // Another company or year gets a fresh form.
        static QPointer<TForm10> formular;
        static QString slozka;
        if (!formular || formular->parentWidget() != parent || slozka != k.ucetFolder) {
            delete formular;
            formular = new TForm10(k, parent);
            slozka = k.ucetFolder;
        } else {
            formular->nastavKontext(k); // the registers may have changed since the last opening
        }
        ui::execDialog(*formular);
    });
}

} // namespace

void registerPostingWindows()
{
    framework::registerWindow(QStringLiteral("acMesicniUctovani"), mesicniUctovani);
}

} // namespace ledger
