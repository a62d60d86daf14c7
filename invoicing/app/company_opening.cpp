/*
 * Turns a company name into a filled StavFaktur and gives the main form the checks and texts that
 * go with it. zaloz_soubory resolves the folders, stops when ledger files are missing and reads
 * the three control files; only then does it set the global company, create tables, run the
 * upgrade and load the VAT rates. The other functions work on that state or on one folder: they
 * write the control records back, repoint the ledger folder, or read lists and counts. Failures
 * come back as db::Error, as a stav value with zprava, or as an io::Status.
 */
#include "invoicing/app/company_opening.h"

#include "framework/base/drives.h"
#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "invoicing/data/invoicing_registers.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "ledger/posting/account_classes.h"
#include "ledger/upgrade/company_upgrade.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QDir>

#include <algorithm>

namespace invoicing {

namespace {
[[noreturn]] void chyba(const QString &zprava)
{
    // Leaves the opening by exception, so the value() calls that follow a failed check are not
    // reached.
    throw db::Error(zprava);
}

const QString &textUcetnictvi()
{
    // Shared by both ledger checks; the leading space is needed because zprava() appends it
    // straight after the closing quote of the folder.
    static const QString t = QStringLiteral(" nebyly nalezeny soubory pro účetnictví:");
    return t;
}

// Files first, then tables, each in the order given; upper-case names as the message lists them.
ChybejiciSoubory testuj(const QString &slozka, const QString &co, const QStringList &soubory, const QStringList &tabulky)
{
    ChybejiciSoubory ch{slozka, co, {}};
    // Files are matched without regard to case, so RID_ZAS.IDX satisfies rid_zas.idx on a
    // case-sensitive disk too.
    for (const QString &s : soubory)
        if (!io::existsNoCase(io::joinPath(slozka, s)))
            ch.soubory << s.toUpper();
    for (const QString &t : ledger::chybejiciTabulky(slozka, tabulky))
        ch.soubory << t.toUpper() + QStringLiteral(".DB");
    return ch;
}

void nactiSazby(StavFaktur &s, framework::Hodnoty &hodnoty)
{
    // The rates depend on the year, so s.firma must be filled before this is called.
    const framework::SazbyDph sazby = framework::nacti_sazby_dph(hodnoty, s.firma.rok);
    s.sazba_dph1 = sazby.dphs1;
    s.sazba_dph2 = sazby.dphs2;
    s.sazba_dph3 = sazby.dphs3;
}
} // namespace

QString ChybejiciSoubory::zprava() const
{
    // Each name starts with a line feed and the heading ends with one, which gives the empty line
    // above the list.
    QString seznam;
    for (const QString &s : soubory)
        seznam += QStringLiteral("\n- \"") + s + QLatin1Char('"');
    return QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(slozka) + QLatin1Char('"') + co + QLatin1Char('\n')
        + seznam + QStringLiteral("\n\nVe zpracování nelze pokračovat.");
}

ChybejiciSoubory testuj_ucetnictvi(const QString &dirUcet)
{
    return testuj(dirUcet, textUcetnictvi(), {ledger::RidUcet::soubor()},
                  {ledger::tabulkaUctovano(), QStringLiteral("osnova"), QStringLiteral("vykony"), QStringLiteral("texty"),
                   QStringLiteral("Adresy")});
}

ChybejiciSoubory testuj_ucetnictvi_v_hlavnim_pocitaci(const QString &dirUcetnictvi)
{
    return testuj(dirUcetnictvi, textUcetnictvi(), {ledger::RidUcet::soubor()}, {ledger::tabulkaUctovano()});
}

ChybejiciSoubory testuj_zasoby(const QString &dirZasoby)
{
    return testuj(dirZasoby, QStringLiteral(" nebyly nalezeny soubory pro zásoby:"), {QStringLiteral("rid_zas.idx")},
                  {QStringLiteral("pohyby")});
}

VysledekOtevreni zaloz_soubory(const QString &firma, const Dotaz &dotaz, const framework::PrubehAktualizace &prubeh)
{
    VysledekOtevreni v;
    // A reference into the result: whatever is set through s is already in v when it is returned.
    StavFaktur &s = v.faktury;
    s.firma = ledger::otevriFirmuAgendy(framework::globals().DirDataRoot, firma, framework::Agenda::Faktury);
    s.dir_ucet = s.firma.ucet();
    s.dir_loga = s.dir_ucet;
    s.dir_faktury = s.firma.agenda(framework::Agenda::Faktury);
    s.dir_zasoby = s.firma.agenda(framework::Agenda::Zasoby);

    const ChybejiciSoubory chybi = testuj_ucetnictvi(s.dir_ucet);
    if (chybi.konec()) {
        v.stav = Otevreni::ChybiUcetnictvi;
        v.zprava = chybi.zprava();
        // The folders are filled in by now; clearing them with the rest makes maFirmu() false for
        // the caller.
        v.faktury = {};
        return v;
    }
    const io::Result<ledger::RidUcet> ridUcet = ledger::cti_ridici_soubor(s.dir_ucet);
    if (!ridUcet)
        chyba(ridUcet.error());
    s.rid_ucet = ridUcet.value();
    // Both control files are read before anything of the company is used, so an unreadable one
    // leaves no company half open.
    const io::Result<RidFaZ> ridZ = cti_ridici_soubor_pro_faktury_za_zbozi(s.dir_faktury);
    if (!ridZ)
        chyba(ridZ.error());
    s.rid_fa_z = ridZ.value();
    const io::Result<RidFaS> ridS = cti_ridici_soubor_pro_skladove_faktury(s.dir_faktury);
    if (!ridS)
        chyba(ridS.error());
    s.rid_fa_s = ridS.value();

    // The data upgrade needs the company in the globals, as every program's opening sets it.
    framework::nastavAktivniFirmu(s.firma.nazev);
    framework::globals().nazev_firmy = s.firma.udaje.Adr1;
    // The VAT rates are kept in the ledger folder, not in the invoicing one.
    framework::Hodnoty hodnoty(s.dir_ucet);
    hodnoty.zaloz();
    // Kept open for the rest of the opening, which looks into the folder again.
    db::Database faktury(s.dir_faktury);
    // True means the table was made just now, so zalozene stays empty when a company is opened
    // again.
    if (zaloz_bankovni_ucty(faktury))
        v.zalozene << bankaDef().name;
    if (zaloz_odberni_mista(faktury))
        v.zalozene << odbMistDef().name;
    framework::dmUpdate().zaloz_fnespol(s.dir_faktury);

    const framework::VysledekAktualizace aktualizace = ledger::aktualizujDataFirmy(prubeh);
    // Passed on after a successful upgrade as well, so a filled zprava is no sign of failure; stav
    // decides.
    v.zprava = aktualizace.zprava;
    if (aktualizace.stav == framework::StavAktualizace::UkoncitProgram) {
        v.stav = Otevreni::UkoncitProgram;
        v.faktury = {};
        return v;
    }

    nactiSazby(s, hodnoty);
    // Without a callback the stored rates stand unchecked. A true result means they have to be
    // read again: a stored 20 for 2024 becomes 21 once the user agrees.
    if (dotaz && framework::kontroluj_sazby_dph(hodnoty, s.firma.rok, dotaz))
        nactiSazby(s, hodnoty);
    // Must follow the rate check, or the template would keep a rate the user has just had
    // corrected. The change stays in memory until uloz_ridici_soubory.
    uprav_predpis_uctovani(s.rid_fa_z, s.rid_ucet, {s.sazba_dph1, s.sazba_dph2, s.sazba_dph3});
    nastav_ucetnictvi(s, s.rid_fa_z.kde_je_ucetnictvi);
    return v;
}

io::Status uloz_ridici_soubory(const StavFaktur &stav)
{
    // No company means no folder to write to; this counts as success, so the form shows no error.
    if (!stav.maFirmu())
        return {};
    const io::Status z = zapis_ridici_soubor_pro_faktury_za_zbozi(stav.dir_faktury, stav.rid_fa_z);
    if (!z)
        return z;
    return zapis_ridici_soubor_pro_skladove_faktury(stav.dir_faktury, stav.rid_fa_s);
}

QString nastav_ucetnictvi(StavFaktur &stav, const QString &kde_je_ucetnictvi)
{
    // Only the posting folder moves; dir_ucet goes on naming the local ledger.
    stav.dir_ucetnictvi = dir_ucetnictvi(kde_je_ucetnictvi, stav.firma.nazev);
    return popis_pocitace(kde_je_ucetnictvi, stav.dir_ucet, stav.dir_ucetnictvi);
}

io::Status prepis_ridici_soubor_pro_ucetnictvi(StavFaktur &stav)
{
    if (!framework::jina_slozka(stav.dir_ucetnictvi, stav.dir_ucet))
        return io::Status::failure(QStringLiteral("Účetnictví se vede na tomto počítači."));
    const auto cesta = [](const QString &slozka) { return ledger::cestaRidicihoSouboru(slozka, ledger::RidUcet::soubor()); };
    const io::Result<io::BinRecord> r = io::BinRecord::load(cesta(stav.dir_ucetnictvi), ledger::RidUcet::kVelikost);
    if (!r)
        return io::Status::failure(r.error());
    // The state is replaced only after the local file is written, so a failed save leaves rid_ucet
    // as it was.
    if (const io::Status s = r->save(cesta(stav.dir_ucet)); !s)
        return s;
    stav.rid_ucet = ledger::RidUcet::zeZaznamu(r.value());
    return {};
}

SeznamyFaktur nacti_seznamy(const QString &dirUcet)
{
    db::Database ucet(dirUcet);
    const ledger::Seznamy l = ledger::nactiSeznamy(ucet);
    // The chart is then sorted on its first six characters alone: 604000 comes before 604001, and
    // rows with equal keys keep the order they were loaded in.
    SeznamyFaktur s{l.osnova, l.vykony, l.texty, {}};
    // The chart in the order of its By_Ucet index: synthetic, analytic account, then as written.
    std::stable_sort(s.osnova.begin(), s.osnova.end(), [](const QString &a, const QString &b) { return a.left(6) < b.left(6); });
    // Both limits are exclusive, so 0 and 999999 drop out, and 12 is listed as "000012".
    if (ucet.tableExists(QStringLiteral("Kalk_jed")))
        for (const db::Record &r : ucet.select(QStringLiteral(
                 "SELECT Cislo FROM Kalk_jed WHERE Cislo > 0 AND Cislo < 999999 ORDER BY Cislo, Pocitadlo")))
            s.kalk << ledger::doplnNulami(r.value(0).toLongLong(), 6);
    return s;
}

QString kolik_polozek_ceka_na_zuctovani(const QString &dirFaktury)
{
    // The missing table, not a zero count, is what tells that everything has been transferred.
    if (!ledger::maTabulku(dirFaktury, ledger::tabulkaUctovano()))
        return QStringLiteral("Všechny faktury byly převedeny do účetnictví.");
    const qint64 pocet = db::Database(dirFaktury).rowCount(ledger::tabulkaUctovano());
    return QStringLiteral("Nepřevedených řádků faktur do účetnictví: ") + QString::number(pocet);
}

QString chybi_denik_pro_uroky(const QString &dirUcetnictvi)
{
    if (ledger::maTabulku(dirUcetnictvi, ledger::tabulkaUctovano()))
        return {};
    return QStringLiteral("Soubor \"") + QDir::toNativeSeparators(io::joinPath(dirUcetnictvi, QStringLiteral("Uctovano.db")))
        + QStringLiteral("\" nebyl nalezen - nelze pokračovat.");
}

} // namespace invoicing
