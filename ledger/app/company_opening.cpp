/*
 * Opens a company's books and builds the StavUcetnictvi that the main form works with.
 * zaloz_soubory runs its steps in a fixed order: it checks and reads the company first, then
 * creates what is missing, upgrades the data and loads the VAT rates. Failures it detects are
 * thrown as db::Error, while a missing model chart or a demand to end the program comes back in
 * the result. The active company in the framework's globals is shared state, set early here and
 * emptied by zavri_firmu.
 */
#include "ledger/app/company_opening.h"

#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/upgrade/data_upgrade.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/schema.h"
#include "ledger/journal/setup.h"
#include "ledger/upgrade/company_upgrade.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QFileInfo>

#include <optional>

namespace ledger {

namespace {
// The year's statement definitions from the templates folder, never over an existing table.
void kopirujVykazy(db::Database &ucet, int rok)
{
    const QString vykazy = QStringLiteral("VykazyH");
    const QString sablona = QStringLiteral("VykazyH_%1").arg(rok);
    const QString sablony = framework::globals().DirSablony;
    // For year 2024 the source is VykazyH_2024 and the copy is named VykazyH. Without a template
    // for the year the company stays without the table.
    if (ucet.tableExists(vykazy) || !maTabulku(sablony, sablona))
        return;
    db::Database zdroj(io::resolvePath(sablony));
    zdroj.copyTable(sablona, ucet, vykazy);
}

// Never returns, so callers may read the value right after testing the result.
[[noreturn]] void chyba(const QString &zprava)
{
    throw db::Error(zprava);
}
} // namespace

void StavUcetnictvi::nactiSazby(framework::Hodnoty &hodnoty)
{
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, firma.rok);
    sazba_dph1 = sazby.dphs1;
    sazba_dph2 = sazby.dphs2;
    sazba_dph3 = sazby.dphs3;
}

bool je_cizi_mena(const QString &nazev)
{
    return nazev.left(2).toUpper() == QLatin1String("CM");
}

QString cas_souboru(const QDateTime &cas)
{
    // Joined from pieces, because h and d in hod. would be taken as hour and day in a format
    // string. 5 March 2024, 9:07 gives 5.3.2024 v 9.07 hod.
    return cas.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" v ") + cas.toString(QStringLiteral("H.mm"))
        + QStringLiteral(" hod.");
}

QStringList chybejici_vzorove_osnovy(const QString &dirSablony)
{
    QStringList chybi;
    for (const QString &t : {QStringLiteral("uc_vzor_hos"), QStringLiteral("uc_vzor_pri")})
        if (!maTabulku(dirSablony, t))
            chybi << io::joinPath(dirSablony, t + QStringLiteral(".DB"));
    return chybi;
}

QString zprava_chybi_osnova(const QString &soubor)
{
    return QStringLiteral("Nelze najít soubor ") + soubor + QStringLiteral("\nSoubor se založí volbou v subsystému OBSLUŽNÉ.\n\n")
        + QStringLiteral("Bez tohoto souboru nelze pokračovat.");
}

void presun_nastaveni_do_hodnot(const QString &ucetFolder)
{
    const QString soubor = io::resolvePath(io::joinPath(ucetFolder, QStringLiteral("Nastaveni.ini")));
    if (!QFileInfo::exists(soubor))
        return;
    io::IniFile ini(soubor);
    framework::Hodnoty hodnoty(ucetFolder);
    const struct {
        const char *sekce, *klic, *nazev;
    } presuny[] = {{"Firma", "Telefon", "fir_telefon_ucetni"},
                   {"Firma", "PravniForma", "fir_pravni_forma"},
                   {"Firma", "PredmetPodnikani", "fir_predmet_podnikani"},
                   {"Konfigurace", "dan3", "dphs3"}};
    for (const auto &p : presuny) {
        const QString sekce = QString::fromLatin1(p.sekce);
        const QString klic = QString::fromLatin1(p.klic);
        // A key moved earlier is gone from the file, so a later run cannot overwrite a newer value
        // in the store.
        if (!ini.valueExists(sekce, klic))
            continue;
        // Written before the key is deleted: if the write throws, the old value is still in the
        // file.
        hodnoty.zapis(QString::fromLatin1(p.nazev), ini.readString(sekce, klic));
        ini.deleteKey(sekce, klic);
    }
}

void cti_konfiguracni_soubor(StavUcetnictvi &stav)
{
    db::Database ucet(stav.slozkaUcet());
    const io::Result<FiremniUdaje> udaje = ctiFiremniUdaje(ucet);
    if (!udaje)
        chyba(udaje.error());
    // Refreshes firma and, below, the shared company name; the control record, rates and
    // foreign-currency marks in stav stay as they were.
    framework::sestav(stav.firma, udaje.value());
    framework::globals().nazev_firmy = udaje->Adr1;
}

VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh)
{
    VysledekOtevreni v;
    // Tested before the name becomes part of a path or reaches the globals.
    if (!platny_nazev_firmy(firma))
        chyba(QStringLiteral("Název firmy „%1“ není platný název složky firmy.").arg(firma));
    framework::Globals &g = framework::globals();
    // From here on the globals name this company, and they go on doing so if a later step throws.
    framework::nastavAktivniFirmu(firma);
    if (!QFileInfo(g.DirAktivniFirma).isDir())
        chyba(QStringLiteral("Složka firmy %1 nebyla nalezena.").arg(firma));

    StavUcetnictvi s;
    s.firma = framework::firmaVeSlozce(g.DirDataRoot, firma);
    const QString ucetDir = s.slozkaUcet();

    prevezmiStarouFirmu(s.firma.slozka);
    // Opened first, so that the check and the opening below share one connection and one read
    // of the schema.
    std::optional<db::Database> otevrena;
    if (db::Database::existsIn(io::resolvePath(ucetDir)))
        otevrena.emplace(io::resolvePath(ucetDir));
    if (!maTabulku(ucetDir, tabulkaSetup()))
        chyba(QStringLiteral("Ve složce firmy %1 chybí údaje o firmě (Ucet\\Setup.db).").arg(firma));
    db::Database ucet(ucetDir);
    const io::Result<FiremniUdaje> udaje = ctiFiremniUdaje(ucet);
    if (!udaje)
        chyba(udaje.error());
    framework::sestav(s.firma, udaje.value());
    s.cizi_mena = je_cizi_mena(firma);
    if (s.cizi_mena && ucet.tableExists(QStringLiteral("Uctovano")))
        s.popis_ciziho_souboru =
            QStringLiteral("soubor byl vytvořen ") + cas_souboru(ucet.lastWritten(QStringLiteral("Uctovano")));

    // Held open while the model charts and the statements are looked up in it.
    std::optional<db::Database> sablony;
    if (db::Database::existsIn(io::resolvePath(g.DirSablony)))
        sablony.emplace(io::resolvePath(g.DirSablony));
    v.chybejici = chybejici_vzorove_osnovy(g.DirSablony);
    if (!v.chybejici.isEmpty()) {
        // Leaves before the steps below create or upgrade tables; ucetnictvi stays empty.
        v.stav = Otevreni::ChybiOsnova;
        return v;
    }

    const io::Result<RidUcet> rid = cti_ridici_soubor(ucetDir);
    if (!rid)
        chyba(rid.error());
    s.rid_ucet = rid.value();

    framework::Hodnoty hodnoty(ucetDir);
    hodnoty.zaloz();
    zalozChybejiciTabulky(ucet);
    kopirujVykazy(ucet, s.firma.rok);
    // The templates are no longer needed, so their connection is closed before the upgrade starts.
    sablony.reset();

    const framework::VysledekAktualizace aktualizace = aktualizujDataFirmy(prubeh);
    // Stored before the early return, so the caller gets the message also when the program has to
    // end.
    v.hlaseni = aktualizace.zprava;
    if (aktualizace.stav == framework::StavAktualizace::UkoncitProgram) {
        v.stav = Otevreni::UkoncitProgram;
        return v;
    }
    // Has to come before nactiSazby: it can bring dphs3 over from the old dan3 key, and the rates
    // are then read from the store.
    presun_nastaveni_do_hodnot(ucetDir);

    s.nactiSazby(hodnoty);
    framework::globals().nazev_firmy = udaje->Adr1;
    v.ucetnictvi = std::move(s);
    return v;
}

void zavri_firmu()
{
    framework::nastavAktivniFirmu(QString());
}

} // namespace ledger
