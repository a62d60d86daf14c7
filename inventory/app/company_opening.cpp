/*
 * Opens a company for the inventory program and fills StavZasob with its folders, control records
 * and VAT rates. zaloz_soubory first checks that the ledger files exist, then makes the company
 * active, creates missing tables and upgrades the data. Unreadable control files throw db::Error,
 * while a missing ledger or data from a newer program come back as a state with a message.
 * priprav_zuctovani is a later step that works on the filled StavZasob.
 */
#include "inventory/app/company_opening.h"

#include "framework/base/drives.h"
#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "inventory/data/tables.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/ledger_files.h"
#include "ledger/journal/setup.h"
#include "ledger/upgrade/company_upgrade.h"
#include "platform/db/db.h"
#include "platform/io/binrecord.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFileInfo>

namespace inventory {

namespace {
[[noreturn]] void chyba(const QString &zprava)
{
    throw db::Error(zprava);
}
} // namespace

bool StavZasob::ucetnictviJinde() const
{
    return framework::jina_slozka(dir_ucetnictvi, dir_ucet);
}

VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh)
{
    VysledekOtevreni v;
    // s refers into v, so resetting v.zasoby on an early return clears everything filled through
    // s.
    StavZasob &s = v.zasoby;
    s.firma = ledger::otevriFirmuAgendy(framework::globals().DirDataRoot, firma, framework::Agenda::Zasoby);
    s.dir_ucet = s.firma.ucet();
    s.dir_faktury = s.firma.agenda(framework::Agenda::Faktury);
    s.dir_zasoby = s.firma.agenda(framework::Agenda::Zasoby);

    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(s.dir_zasoby);
    if (!rid)
        chyba(rid.error());
    s.rid_zas = rid.value();
    s.dir_ucetnictvi = dir_ucetnictvi(s.rid_zas, s.firma.nazev);

    // Checked before the ledger's control record is read and before the globals change, so a
    // company without a ledger doesn't become the active one.
    const QStringList chybi = chybejici_soubory_uctu(s.dir_ucet, true);
    if (!chybi.isEmpty()) {
        v.stav = Otevreni::ChybiUcetnictvi;
        // The message needs dir_ucet, so it is built before the reset on the next line.
        v.zprava = zprava_chybi_ucetnictvi(s.dir_ucet, chybi);
        v.zasoby = {};
        return v;
    }
    const io::Result<ledger::RidUcet> ridUcet = ledger::cti_ridici_soubor(s.dir_ucet);
    if (!ridUcet)
        chyba(ridUcet.error());
    s.rid_ucet = ridUcet.value();

    // The data upgrade needs the company in the globals, as every program's opening sets it.
    framework::nastavAktivniFirmu(s.firma.nazev);
    framework::globals().nazev_firmy = s.firma.udaje.Adr1;
    framework::Hodnoty hodnoty(s.dir_ucet);
    hodnoty.zaloz();
    {
        // The inner block closes this database before the upgrade starts.
        db::Database zasoby(s.dir_zasoby);
        v.zalozene = zaloz_chybejici_tabulky(zasoby);
    }

    const framework::VysledekAktualizace aktualizace = ledger::aktualizujDataFirmy(prubeh);
    // Kept for every outcome. Only UkoncitProgram ends the opening; with any other state it goes
    // on and the caller finds the text in zprava.
    v.zprava = aktualizace.zprava;
    if (aktualizace.stav == framework::StavAktualizace::UkoncitProgram) {
        v.stav = Otevreni::UkoncitProgram;
        v.zasoby = {};
        return v;
    }

    // Read after the upgrade, for the company's own year.
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, s.firma.rok);
    s.sazba_dph1 = sazby.dphs1;
    s.sazba_dph2 = sazby.dphs2;
    s.sazba_dph3 = sazby.dphs3;
    return v;
}

io::Result<QString> priprav_zuctovani(StavZasob &stav)
{
    const auto p = ledger::priprav_ucetnictvi_pro_zuctovani(stav.dir_ucet, stav.dir_ucetnictvi);
    if (!p)
        return io::Result<QString>::failure(p.error());
    // The control record is replaced only when the accounting lies in another folder; otherwise
    // the one read at opening stays.
    if (stav.ucetnictviJinde())
        stav.rid_ucet = p->rid_ucet;
    return p->informace;
}

} // namespace inventory
