/*
 * Turns a company key into a filled StavMajetku, or into a result that says why the program must
 * end. The folders and the control record come first, then the check of the ledger's files, and
 * only then the global company, the tables and the data upgrade. A bad key or control record
 * leaves as an exception, the other two endings as a value with an emptied state. A separate
 * registry maps action names to functions that open windows on that state.
 */
#include "assets/app/company_opening.h"

#include "assets/tables/tables.h"
#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "framework/tables/performance_list.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/control.h"
#include "ledger/journal/setup.h"
#include "ledger/upgrade/company_upgrade.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QHash>
#include <QDir>
#include <QFileInfo>

namespace assets {

namespace {
[[noreturn]] void chyba(const QString &zprava)
{
    throw db::Error(zprava);
}
} // namespace

QStringList chybejici_soubory_uctu(const QString &ucetFolder)
{
    QStringList chybi;
    if (!QFileInfo::exists(ledger::cestaRidicihoSouboru(ucetFolder, ledger::RidUcet::soubor())))
        chybi << QStringLiteral("RID_UCET.IDX");
    for (const QString &t : ledger::chybejiciTabulky(ucetFolder, {QStringLiteral("Uctovano"), QStringLiteral("Vykony")}))
        chybi << t.toUpper() + QStringLiteral(".DB");
    return chybi;
}

QString zprava_chybi_ucetnictvi(const QString &slozka, const QStringList &chybejici)
{
    QStringList radky;
    for (const QString &s : chybejici)
        radky << QStringLiteral("- \"") + s + QLatin1Char('"');
    // Both values go into one arg call, so a "%2" inside a folder name is not taken for a place
    // marker.
    return QStringLiteral("V adresáři \"%1\" nebyly nalezeny soubory pro účetnictví:\n%2\n\nVe zpracování nelze pokračovat.")
        .arg(QDir::toNativeSeparators(slozka), radky.join(QLatin1Char('\n')));
}

VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh)
{
    VysledekOtevreni v;
    StavMajetku &s = v.majetek;
    s.firma = ledger::otevriFirmuAgendy(framework::globals().DirDataRoot, firma, framework::Agenda::Majetek);
    s.dir_ucet = s.firma.ucet();
    s.dir_inv_maj = s.firma.agenda(framework::Agenda::Majetek);

    const io::Result<RidHim> rid = precti_ridici_soubor_pro_HIM(s.dir_inv_maj);
    if (!rid)
        chyba(rid.error());
    s.rid_him = rid.value();
    // The control record can send postings to another drive, so this folder may differ from
    // dir_ucet.
    s.dir_ucetnictvi = dir_ucetnictvi(s.rid_him, s.firma.nazev);

    const QStringList chybi = chybejici_soubory_uctu(s.dir_ucet);
    if (!chybi.isEmpty()) {
        v.stav = Otevreni::ChybiUcetnictvi;
        v.zprava = zprava_chybi_ucetnictvi(s.dir_ucet, chybi);
        // Dropping what was filled so far makes maFirmu() false, and a later save then does
        // nothing.
        v.majetek = {};
        return v;
    }
    s.vykony = framework::nacti_vykony(s.dir_ucet);

    // The data upgrade needs the company in the globals, as every program's opening sets it.
    framework::nastavAktivniFirmu(s.firma.nazev);
    framework::globals().nazev_firmy = s.firma.udaje.Adr1;
    framework::Hodnoty(s.dir_ucet).zaloz();
    {
        // The block destroys this database object before the upgrade below works on the same
        // company.
        db::Database invMaj(s.dir_inv_maj);
        v.zalozene = tabulky::zaloz_chybejici_tabulky(invMaj);
    }

    const framework::VysledekAktualizace aktualizace = ledger::aktualizujDataFirmy(prubeh);
    v.zprava = aktualizace.zprava;
    if (aktualizace.stav == framework::StavAktualizace::UkoncitProgram) {
        v.stav = Otevreni::UkoncitProgram;
        v.majetek = {};
    }
    return v;
}

io::Status uloz_ridici_soubor(const StavMajetku &stav)
{
    // An emptied state has no folder; without this check its default record would go to an empty
    // path.
    if (!stav.maFirmu())
        return {};
    return zapis_ridici_soubor_pro_HIM(stav.dir_inv_maj, stav.rid_him);
}

namespace {
// A static inside the function is built on first use, so a registration is possible even during
// static initialisation.
QHash<QString, OtevriOknoMajetku> &oknaMajetku()
{
    static QHash<QString, OtevriOknoMajetku> okna;
    return okna;
}
} // namespace

void registrujOknoMajetku(const QString &akce, OtevriOknoMajetku otevri)
{
    // A second registration under the same name replaces the first.
    oknaMajetku().insert(akce, std::move(otevri));
}

OtevriOknoMajetku oknoMajetku(const QString &akce)
{
    return oknaMajetku().value(akce);
}

} // namespace assets
