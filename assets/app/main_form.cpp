/*
 * Builds the button window and holds the one StavMajetku that the program's windows share. Opening
 * a company fills the state, bezFirmy empties it, registered windows receive it by reference, and
 * FormClose writes its control record back. The transfer of small assets is the one action handled
 * here directly, behind its password dialog.
 */
#include "assets/app/main_form.h"

#include "assets/app/password_form.h"
#include "assets/app/small_asset_transfer.h"
#include "framework/base/globals.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/journal/company_folders.h"
#include "platform/ui/modal.h"

#include <QAction>

namespace assets {

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : OknoAgendy({QStringLiteral("ma"), QStringLiteral("Zorvat Majetek"), ledger::nacti_firmy}, parent)
{
    QHBoxLayout *horni = horniPanel(QStringLiteral("Panel2"));
    nadpis(horni, QStringLiteral("Majetek"));
    volbaFirmy(horni, QStringLiteral("Button1"));

    using T = TForm1;
    // Only the last entry names a method; the other action names are the keys under which windows
    // are registered.
    sloupceAkci<T>(3, {
        {"Dlouhodobý majetek",
         {{"Aktualizace", "acDmAktualizace", SFirmou},
          {"Zúčtování", "acDmZuctovani", SFirmou},
          {"Tisk", "acDmTisk", SFirmou}}},
        {"Drobný dlouhodobý majetek",
         {{"Místnosti", "acDdmMistnosti", SFirmou},
          {"Osoby a skupiny", "acDdmOsobySkupiny", SFirmou},
          {"Aktualizace", "acDdmAktualizace", SFirmou},
          {"Tisk", "acDdmTisk", SFirmou},
          {"Výběry", "acDdmVybery", SFirmou}}},
        {"Různé",
         {{"Inventurní soupis a místní seznam", "acInventurniSoupis", SFirmou},
          {"Roční převod", "acRocniPrevody", SFirmou},
          {"Převod HIM do DHIM", "acPrevodHim2Dhim", SFirmou, &T::acPrevodHim2DhimExecute}}},
    });
    konec(true);
    tlacitkoZmenit([this] { Button1Click(); });
    resize(800, 560);

    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class and m_stav would not exist.
    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

void TForm1::FormClose()
{
    framework::guarded([this] {
        const io::Status s = uloz_ridici_soubor(m_stav);
        // A failed write is only reported; nothing here holds the window open.
        if (!s)
            ui::error(s.error());
    });
}

void TForm1::bezFirmy()
{
    m_stav = {};
    zadnaFirma();
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    // The pointer to member names the result field that holds the state. The prefix assets:: is
    // needed, as the bare name would find this method itself.
    return otevriFirmu(m_stav, &VysledekOtevreni::majetek,
                       [&] { return assets::zaloz_soubory(firma, framework::prubehSCekanim()); });
}

void TForm1::oknoAkce(QAction *action)
{
    if (const OtevriOknoMajetku okno = oknoMajetku(action->objectName()))
        framework::guarded([&] { okno(this, m_stav); });
    else
        OknoAgendy::oknoAkce(action);
}

void TForm1::Button1Click()
{
    // The offer is filled first because it needs the name of the company that bezFirmy then
    // clears.
    nabidniFirmy(nabidkaFirem(), m_stav.firma.nazev);
    bezFirmy();
}

void TForm1::acPrevodHim2DhimExecute()
{
    const QString soubor = souborHeslaPrevodu(framework::DirAplikace());
    // Read before the dialog opens, because it decides between one field and two and between
    // storing and checking.
    const bool nove = !hesloPrevoduNastaveno(soubor);
    TFHeslo dialog(nove, this);
    const bool zadano = ui::execDialog(dialog) == QDialog::Accepted;
    // Cancelling a new password ends silently, while cancelling the request for an existing one is
    // answered like a wrong password.
    if (nove) {
        if (!zadano)
            return;
        const QString chyba = chybaNovehoHesla(dialog.heslo(), dialog.znovu());
        if (!chyba.isEmpty()) {
            ui::error(chyba);
            return;
        }
        // The password is stored before the transfer runs, so it stays set even if the transfer
        // then fails.
        if (!ulozHesloPrevodu(soubor, dialog.heslo())) {
            ui::error(QStringLiteral("Heslo nelze uložit."));
            return;
        }
    } else if (!zadano || !overHesloPrevodu(soubor, dialog.heslo())) {
        ui::error(QStringLiteral("Chybné heslo"));
        return;
    }
    prevod_him_do_dhim(m_stav.dir_inv_maj);
    ui::information(QStringLiteral("Hotovo"));
}

} // namespace assets
