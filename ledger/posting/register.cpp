#include "ledger/posting/register.h"

#include "framework/ui/guard.h"
#include "ledger/app/stav.h"
#include "ledger/app/windows.h"
#include "ledger/posting/tform10.h"
#include "ledger/posting/tform16.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

KontextUctovani kontextZeStavu()
{
    const StavUcetnictvi &s = stav();
    KontextUctovani k;
    k.ucetFolder = s.slozkaUcet();
    k.rok = s.ucetni_rok;
    k.hlavicka = s.hlavicka_firmy;
    k.sazby = {s.sazba_dph1, s.sazba_dph2, s.sazba_dph3};
    k.seznamy.osnova = s.ListBox1;
    k.seznamy.vykony = s.ListBox2;
    k.seznamy.texty = s.ListBoxTexty;
    k.seznamy.kalk = s.ListBox4;
    if (k.seznamy.osnova.isEmpty()) {
        db::Database ucet(k.ucetFolder);
        k.seznamy = nactiSeznamy(ucet);
    }
    return k;
}

void mesicniUctovani(QWidget *parent)
{
    framework::guarded([&] {
        const KontextUctovani k = kontextZeStavu();
        db::Database ucet(k.ucetFolder);
        TForm16 rekapitulace(k.ucetFolder, k.rok, k.hlavicka, parent);
        rekapitulace.nacti(rekapitulaceMesicu(ucet, k.rok, [] { return stav().preruseno; }), stav().rid_ucet);
        if (stav().preruseno || ui::execDialog(rekapitulace) != QDialog::Accepted)
            return;
        // Created once and kept, so the chosen month and options stay for the next opening.
        // Another company or year gets a fresh form.
        static QPointer<TForm10> formular;
        static QString firma;
        if (!formular || formular->parentWidget() != parent || firma != k.ucetFolder) {
            delete formular;
            formular = new TForm10(k, parent);
            firma = k.ucetFolder;
        }
        ui::execDialog(*formular);
    });
}

} // namespace

void registerPostingWindows()
{
    registerWindow(QStringLiteral("acMesicniUctovani"), mesicniUctovani);
}

} // namespace ledger
