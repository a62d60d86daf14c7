/*
 * Opens a company-year for the payroll and prepares its state for posting. zaloz_soubory fills one
 * result step by step and returns early with a state code when a step cannot go on, while
 * unreadable inputs are thrown as db::Error. Control records are read first, since later folders,
 * rates and checks depend on them; tables are made next and the data upgrade comes near the end.
 * priprav_zuctovani works later on the state that the opening left.
 */
#include "payroll/app/company_opening.h"

#include "framework/base/drives.h"
#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"
#include "ledger/upgrade/company_upgrade.h"
#include "payroll/app/new_payroll_folder.h"
#include "payroll/services/file_copy.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"
#include "platform/io/binrecord.h"
#include "platform/io/paths.h"

#include <QFileInfo>

#include <cmath>
#include <optional>

namespace payroll {

namespace {
[[noreturn]] void chyba(const QString &zprava)
{
    throw db::Error(zprava);
}

QString sLomitkem(const QString &slozka)
{
    return slozka.endsWith(QLatin1Char('/')) ? slozka : slozka + QLatin1Char('/');
}

// When Rpd is missing the templates' calendars come with it; without any there, an empty table.
void zalozKalendare(db::Database &mzdy, const QString &dirMzdy, QStringList &zalozene)
{
    if (mzdy.tableExists(tabulky::rpd().name))
        return;
    const QString sablony = framework::globals().DirSablony;
    bool preruseno = false;
    // The copy's outcome is not read from preruseno. The second tableExists below decides, so an
    // empty table is made whenever no calendar arrived.
    if (!sablony.isEmpty() && ledger::maTabulku(sablony, tabulky::rpd().name))
        kopiruj_soubory({io::joinPath(sablony, QStringLiteral("Rpd.*"))}, dirMzdy, {}, preruseno);
    if (!mzdy.tableExists(tabulky::rpd().name))
        mzdy.createTable(tabulky::rpd());
    zalozene << tabulky::rpd().name;
}

// Clears both the stored entry and the active company, so that a company whose opening failed is
// not picked up again from either.
void zapomenFirmu()
{
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), QString());
    framework::nastavAktivniFirmu(QString());
}
} // namespace

// For example, 13 gives 12 and 0 gives 1.
int mesic_volice(int prvniNezuctovany)
{
    return std::clamp(prvniNezuctovany, 1, 12);
}

QStringList chybejici_soubory_uctu(const QString &ucetFolder, bool mistni)
{
    QStringList chybi;
    if (!QFileInfo::exists(ledger::cestaRidicihoSouboru(ucetFolder, ledger::RidUcet::soubor())))
        chybi << QStringLiteral("RID_UCET.IDX");
    QStringList tabulky{QStringLiteral("Uctovano")};
    // The posting folder is asked only for Uctovano, as the other two are needed just in the local
    // ledger.
    if (mistni)
        tabulky << QStringLiteral("Vykony") << QStringLiteral("Adresy");
    for (const QString &t : ledger::chybejiciTabulky(ucetFolder, tabulky))
        chybi << t.toUpper() + QStringLiteral(".DB");
    return chybi;
}

QString zprava_chybi_ucetnictvi(const QString &slozka, const QStringList &chybejici, bool mistni)
{
    QString seznam;
    for (const QString &s : chybejici)
        seznam += QStringLiteral("\r\n- \"") + s + QLatin1Char('"');
    return (mistni ? QStringLiteral("Ve složce \"") : QStringLiteral("V adresáři \"")) + sLomitkem(slozka)
        + QStringLiteral("\" nebyly nalezeny soubory pro účetnictví:") + seznam
        + QStringLiteral("\r\n\r\nVe zpracování nelze pokračovat.");
}

// The remote files are checked and the record loaded before the local one is overwritten, so a
// failure up to then leaves the local record as it was.
io::Status priprav_zuctovani(StavMezd &stav, bool mechanizace)
{
    if (framework::jina_slozka(stav.dir_ucetnictvi, stav.dir_ucet())) {
        const QStringList chybi = chybejici_soubory_uctu(stav.dir_ucetnictvi, false);
        if (!chybi.isEmpty())
            return io::Status::failure(zprava_chybi_ucetnictvi(stav.dir_ucetnictvi, chybi, false));
        const io::Result<io::BinRecord> r = io::BinRecord::load(
            ledger::cestaRidicihoSouboru(stav.dir_ucetnictvi, ledger::RidUcet::soubor()), ledger::RidUcet::kVelikost);
        if (!r)
            return io::Status::failure(r.error());
        const io::Status zapsano = r->save(ledger::cestaRidicihoSouboru(stav.dir_ucet(), ledger::RidUcet::soubor()));
        if (!zapsano)
            return zapsano;
        // sLomitkem guarantees a final slash and chopped(1) takes it off again, so "d:/data" and
        // "d:/data/" both end up as "D:/DATA".
        stav.popis_zuctovani = QStringLiteral("Účetní soubory se zapisují na ")
            + sLomitkem(stav.dir_ucetnictvi).toUpper().chopped(1) + QLatin1Char('.');
    } else {
        stav.popis_zuctovani = mechanizace ? QStringLiteral("Účetnictví se vede na tomto pocítači.")
                                           : QStringLiteral("Účetnictví se vede na tomto počítači.");
    }
    // Read back from the local folder in both branches, so the state matches the file just saved
    // there.
    const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(stav.dir_ucet());
    if (!rid)
        return io::Status::failure(rid.error());
    stav.rid_ucet = rid.value();
    return {};
}

// Slot 0 takes proc_soc, the same value kontrola_sazeb compares it with, so a new record passes
// that check for the same year's row.
VetaRidiciMzdy nova_ridici_veta(const QString &disk, const Legislativa &zakon)
{
    VetaRidiciMzdy v = VetaRidiciMzdy::vychozi(disk);
    v.setProcSoc(0, zakon.proc_soc);
    v.setProcSoc(1, zakon.proc_soc2);
    v.setProcZdrav(0, zakon.proc_zdrav);
    v.setProcZdrav(1, zakon.proc_zdrav2);
    return v;
}

QStringList kontrola_sazeb(int rok, const VetaRidiciMzdy &rid, const QString &dirMzdy, const Legislativa &zakon)
{
    QStringList zpravy;
    if (rok <= 2023)
        return zpravy;
    // Compared in whole tenths, so binary rounding of a rate such as 7.1 raises no false message:
    // 7.1 counts as 71 and 6.5 as 65.
    if (std::round(rid.procSoc(0) * 10) != std::round(zakon.proc_soc * 10))
        zpravy << QStringLiteral("Zkontrolujte nastavení nemocenského pojištění zaměstnanců.\rOd roku 2024 by mělo být 7,1 % (=6,5+0,6).");
    db::Database mzdy(dirMzdy);
    const QString karty = QStringLiteral("Os_karty");
    // One matching card is enough, hence LIMIT 1. Without the table there is nothing to check.
    if (mzdy.tableExists(karty)
        && !mzdy.select(QStringLiteral("SELECT 1 FROM Os_karty WHERE Odp_ostatni <> 0 LIMIT 1")).empty())
        zpravy << QStringLiteral("Zkontrolujte nastavení slevy na studenta.\rOd roku 2024 by měla být 0 Kč");
    return zpravy;
}

VysledekOtevreni zaloz_soubory(const QString &firma, const PrubehOtevreni &prubeh)
{
    VysledekOtevreni v;
    // The year is known from the name alone, so an older year stops before any folder is touched.
    if (ledger::platny_nazev_firmy(firma) && framework::rok_firmy(firma) < 2009) {
        const int rok = framework::rok_firmy(firma);
        v.stav = Otevreni::RokPred2009;
        v.zprava = QStringLiteral("Tímto programem můžete zpracovávat mzdy od 1.1.2009.\r\nV subsystému ZORVAT plus "
                                  "přepněte odpovídající rok.\r\nData roku %1 tímto programem nelze spustit.")
                       .arg(rok);
        return v;
    }
    // A reference into the result: what is filled in here is returned, and the later v.mzdy = {}
    // empties it too.
    StavMezd &s = v.mzdy;
    s.firma = ledger::otevriFirmuAgendy(framework::globals().DirDataRoot, firma, framework::Agenda::Mzdy);
    // Month 1 is provisional; the real month is set once the control record has been read.
    s.kontext = kontextMezd(s.firma, 1);
    framework::nastavAktivniFirmu(s.firma.nazev);
    framework::globals().nazev_firmy = s.firma.udaje.Adr1;

    const io::Result<RadekLegislativy> zakon =
        radek_legislativy(souborLegislativy(framework::globals().DirSablony), s.firma.rok);
    if (!zakon)
        chyba(zakon.error());
    const QString ridici = souborRidiciMzdy(s.dir_mzdy());
    if (QFileInfo::exists(ridici)) {
        const io::Status st = s.rid_mzdy.nacti(ridici);
        if (!st)
            chyba(st.error());
        s.prvni_nezuctovany_mesic = prvni_nezuctovany_mesic(s.rid_mzdy);
        s.mesic_mezd = mesic_volice(s.prvni_nezuctovany_mesic);
    } else {
        // The new record exists only in memory until the structure window saves it. Both month
        // fields keep their default of 1.
        s.rid_mzdy = nova_ridici_veta(framework::mistni_jednotka(), zakon->hodnoty);
        if (prubeh.struktura)
            prubeh.struktura(s);
    }
    s.kontext.aktivniMesic = s.mesic_mezd;
    // The payroll folder's connection, held until its tables are made: the reads between share it
    // and its read of the schema.
    std::optional<db::Database> mzdyOtevrena;
    try {
        db::Database mzdy(s.dir_mzdy());
        mzdyOtevrena.emplace(mzdy);
        if (mzdy.tableExists(tabulky::ridici().name))
            s.seznamy.Nacti_sloupce_slovy(mzdy);
    } catch (const std::exception &e) {
        zapomenFirmu();
        v.stav = Otevreni::ChybaSloupcu;
        v.zprava = QString::fromUtf8(e.what());
        v.mzdy = {};
        return v;
    }
    // Needs rid_mzdy, which says where the ledger is kept, so it has to follow the loading or the
    // structure window.
    s.dir_ucetnictvi = framework::ucetnictvi_na_jednotce(s.rid_mzdy.kdeJeUcetnictvi(), s.firma.nazev);

    // Asked a second time because the structure window may have written the file since, or may
    // have been closed without saving.
    if (!QFileInfo::exists(ridici)) {
        v.stav = Otevreni::BezRidicihoSouboru;
        return v;
    }
    // Runs before cti_nejde_do_pojisteni below, so that the values read there already include what
    // was carried over.
    prenes_nejde_do_pojisteni(s.dir_mzdy(), s.rid_mzdy);
    const QStringList chybi = chybejici_soubory_uctu(s.dir_ucet());
    if (!chybi.isEmpty()) {
        v.stav = Otevreni::ChybiUcetnictvi;
        v.zprava = zprava_chybi_ucetnictvi(s.dir_ucet(), chybi);
        return v;
    }
    const io::Result<ledger::RidUcet> ridUcet = ledger::cti_ridici_soubor(s.dir_ucet());
    if (!ridUcet)
        chyba(ridUcet.error());
    s.rid_ucet = ridUcet.value();
    s.legislativa = cti_legislativu(s.dir_mzdy(), s.firma.rok, zakon->hodnoty, s.rid_mzdy.procSoc(1));
    s.nejde_do_pojisteni = cti_nejde_do_pojisteni(s.dir_mzdy());
    if (!zakon->presny)
        v.informace << zprava_chybi_rok(s.firma.rok, souborLegislativy(framework::globals().DirSablony));
    v.informace << kontrola_sazeb(s.firma.rok, s.rid_mzdy, s.dir_mzdy(), zakon->hodnoty);

    framework::Hodnoty(s.dir_ucet()).zaloz();
    {
        db::Database mzdy(s.dir_mzdy());
        v.zalozene = tabulky::zalozTabulkyOtevreni(mzdy);
        // Insurers are supplied only when the table was created just now; an existing table is
        // left as it is.
        if (v.zalozene.contains(tabulky::zdr_poj().name))
            dodej_pojistovny(mzdy);
        zalozKalendare(mzdy, s.dir_mzdy(), v.zalozene);
    }
    // The inner connection has ended with its block, and this releases the held one, so neither
    // stays open here during the upgrade.
    mzdyOtevrena.reset();
    const framework::VysledekAktualizace aktualizace = ledger::aktualizujDataFirmy(prubeh.aktualizace);
    // The upgrade's message is kept even when the opening succeeds, so a caller has to look at
    // zprava as well as stav.
    v.zprava = aktualizace.zprava;
    if (aktualizace.stav == framework::StavAktualizace::UkoncitProgram) {
        v.stav = Otevreni::UkoncitProgram;
        v.mzdy = {};
        return v;
    }
    prenes_mzdovou_ucetni(s.dir_mzdy(), s.dir_ucet());
    return v;
}

} // namespace payroll
