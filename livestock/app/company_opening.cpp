/*
 * Opens a livestock company and keeps its control record, posting folder and code lists together
 * in StavZvirat. Opening fills that state step by step and hands it over only when the ledger
 * files are present and the data suit this program. The later functions take the state or its
 * record: settings and registry fields are changed in a copy, written to disk, and put into the
 * state only after the write succeeds. The posting folder is derived from the record, so it is
 * recomputed whenever the drive in it changes.
 */
#include "livestock/app/company_opening.h"

#include "framework/base/drives.h"
#include "framework/base/globals.h"
#include "ledger/journal/ledger_files.h"
#include "ledger/journal/setup.h"
#include "ledger/upgrade/company_upgrade.h"
#include "livestock/data/tables.h"
#include "platform/db/db.h"

#include <optional>

namespace livestock {

namespace {
// Being noreturn, it tells the compiler that control does not come back, so a result tested just
// before may be used after the call.
[[noreturn]] void chyba(const QString &zprava)
{
    throw db::Error(zprava);
}

QString dir_ucetnictvi(const RidZvir &rid, const QString &firma)
{
    return framework::ucetnictvi_na_jednotce(rid.disk_ucetnictvi, firma);
}

// Surrounding spaces are ignored and anything that is not a whole int gives 0: " 12 " gives 12,
// "12a" and "" give 0. Zero is also what chyba_zadavani_pohybu takes as a missing kind.
int cislo(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}
} // namespace

bool StavZvirat::ucetnictviJinde() const
{
    return framework::jina_slozka(dir_ucetnictvi, dir_ucet);
}

// The order matters. The control record is read first because it names the ledger drive, and the
// local ledger is checked before any livestock table is created, so a company without its ledger
// files is refused with no new tables. The code lists are read last, after the upgrade.
VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh)
{
    VysledekOtevreni v;
    StavZvirat &s = v.zvirata;
    s.firma = ledger::otevriFirmuAgendy(framework::globals().DirDataRoot, firma, framework::Agenda::Zvirata);
    s.dir_ucet = s.firma.ucet();
    s.dir_zvirata = s.firma.agenda(framework::Agenda::Zvirata);

    const io::Result<RidZvir> rid = cti_ridici_soubor_pro_zvirata(s.dir_zvirata);
    if (!rid)
        chyba(rid.error());
    s.rid_zvir = rid.value();
    s.dir_ucetnictvi = dir_ucetnictvi(s.rid_zvir, s.firma.nazev);

    const QStringList chybi = ledger::chybejici_soubory_uctu(s.dir_ucet, true);
    if (!chybi.isEmpty()) {
        v.stav = Otevreni::ChybiUcetnictvi;
        v.zprava = ledger::zprava_chybi_ucetnictvi(s.dir_ucet, chybi);
        // Empties the half-filled state so the caller cannot mistake it for an open company; the
        // message stays in v. The reference s points into this same object.
        v.zvirata = {};
        return v;
    }

    // Opened with the missing tables and kept for the upgrade and the code lists.
    std::optional<db::Database> zvirata;
    // The optional lets the callback open the database at the moment otevriDataAgendy chooses,
    // while the connection outlives the callback for reading the code lists.
    const framework::VysledekAktualizace aktualizace = ledger::otevriDataAgendy(
        s.firma, [&] {
            zvirata.emplace(s.dir_zvirata);
            v.zalozene = tabulky::zaloz_chybejici_tabulky(*zvirata);
        },
        prubeh);
    v.zprava = aktualizace.zprava;
    if (aktualizace.stav == framework::StavAktualizace::UkoncitProgram) {
        v.stav = Otevreni::UkoncitProgram;
        v.zvirata = {};
        return v;
    }
    // Covers the case where the callback was not run, since the code lists need an open database
    // either way.
    if (!zvirata)
        zvirata.emplace(s.dir_zvirata);
    s.ciselniky.nacti(*zvirata);
    return v;
}

io::Status uloz_ridici_soubor(const StavZvirat &stav)
{
    if (!stav.maFirmu())
        return {};
    return zapis_ridici_soubor_pro_zvirata(stav.dir_zvirata, stav.rid_zvir);
}

QString chyba_zadavani_pohybu(const RidZvir &rid)
{
    // The fields by the captions of "Nastavení", so a new company finds what to fill in.
    QStringList chybi;
    // Both fields are tested before returning, so one message names everything missing. With kinds
    // 0 and 12 it lists only the first.
    if (rid.pohyb_prirustku == 0)
        chybi << QStringLiteral("- \"Číslo pohybu pro účtování přírustku\"");
    if (rid.pohyb_povyseni == 0)
        chybi << QStringLiteral("- \"Číslo pohybu pro účtování povýšené hodnoty\"");
    if (chybi.isEmpty())
        return {};
    return QStringLiteral("Nezadali jste údaje v parametrech - nelze zadávat pohyby běžného měsíce.\r\n\r\n"
                          "V okně \"Nastavení\" chybí:\r\n")
        + chybi.join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n\r\nZadejte tam čísla pohybů založených v okně \"Druhy pohybů\".");
}

io::Status pocatecni_stavy_povoleny(const QString &dirZvirata, bool hromadna)
{
    db::Database zvirata(dirZvirata);
    const QString tabulka = hromadna ? zvirataHromadna().table() : tabulky::zvi_pol().name;
    // The two tables name the posting month differently, so table and column must be chosen by the
    // same flag.
    const QString mesic = hromadna ? QStringLiteral("mesic_zuctovani") : QStringLiteral("mesic_zuctovani_zar");
    // Only the row with the highest Pocitadlo is read. If its month is 4 the entry is refused; if
    // it is 0, or there is no row, the entry is allowed.
    db::Query q = zvirata.query(QStringLiteral("SELECT ") + mesic + QStringLiteral(" FROM ") + tabulka
                                + QStringLiteral(" ORDER BY Pocitadlo DESC LIMIT 1"));
    if (q.next() && q.integer(0) != 0)
        return io::Status::failure(QStringLiteral("Soubor \"ZVIRATA.DB\" již obsahuje položky běžného účtování.\n\n"
                                                  "Počáteční stavy proto nelze pořizovat."));
    return {};
}

// Tests only for blank text, in the order of the window's fields, and stops at the first. The
// number returned with the message is the field's position.
ChybaNastaveni zkontroluj_nastaveni(const Nastaveni &n)
{
    if (n.pohyb_prirustku.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste pohyb pro účtování přírůstku."), 0};
    if (n.pohyb_povyseni.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste pohyb pro účtování povýšení hodnoty"), 1};
    if (n.disk_ucetnictvi.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste šachtu, kde je vedeno účetnictví."), 2};
    return {};
}

io::Status uloz_nastaveni(StavZvirat &stav, const Nastaveni &n)
{
    // Works on a copy, so a failed write leaves the record and the posting folder in the state as
    // they were.
    RidZvir rid = stav.rid_zvir;
    rid.pohyb_prirustku = qint16(cislo(n.pohyb_prirustku));
    rid.pohyb_povyseni = qint16(cislo(n.pohyb_povyseni));
    // Keeps just the drive letter: " d:" becomes "D".
    rid.disk_ucetnictvi = n.disk_ucetnictvi.trimmed().left(1).toUpper();
    const io::Status s = zapis_ridici_soubor_pro_zvirata(stav.dir_zvirata, rid);
    if (!s)
        return s;
    stav.rid_zvir = rid;
    stav.dir_ucetnictvi = dir_ucetnictvi(rid, stav.firma.nazev);
    return {};
}

QString seznam_omezeni(const QString &zorvatIni)
{
    const QString omezeni = QStringLiteral("Omezeni");
    // The value stored under Prihlasen forms the second key: for "sklad" the list is read from
    // "skladZvirata". With an empty value the key is plain "Zvirata".
    const QString uzivatel = framework::cti_ini_text(zorvatIni, omezeni, QStringLiteral("Prihlasen"), {});
    return framework::cti_ini_text(zorvatIni, omezeni, uzivatel + QStringLiteral("Zvirata"), {});
}

bool akce_zakazana(const QString &seznam, const QString &akce)
{
    // The "#" marks the end of a name, so "Tisk" is not found in "TiskVse#". Letter case matters.
    return seznam.contains(akce + QLatin1Char('#'));
}

io::Result<QString> priprav_zuctovani(StavZvirat &stav)
{
    const auto p = ledger::priprav_ucetnictvi_pro_zuctovani(stav.dir_ucet, stav.dir_ucetnictvi);
    if (!p)
        return io::Result<QString>::failure(p.error());
    // Set only on success; after an error the state keeps the ledger record it had.
    stav.rid_ucet = p->rid_ucet;
    return p->informace;
}

bool Hlaseni_o_souboru_UE_skot(const QString &dirZvirata)
{
    // The first test guards the second: where the folder has no database, none is opened just to
    // look for the table.
    return db::Database::existsIn(dirZvirata) && db::Database(dirZvirata).tableExists(QStringLiteral("UE_skot"));
}

PoleUESkotu pole_ue_skotu(const RidZvir &rid)
{
    // Filled by position, so the order here must follow the fields of PoleUESkotu.
    return {rid.skot_kategorie_od, rid.skot_kategorie_do, rid.skot_pohyb_narozeni_1, rid.skot_pohyb_narozeni_2};
}

io::Status uloz_ue_skotu(StavZvirat &stav, const PoleUESkotu &p)
{
    RidZvir rid = stav.rid_zvir;
    rid.skot_kategorie_od = p.kategorie_od.left(3);
    rid.skot_kategorie_do = p.kategorie_do.left(3);
    rid.skot_pohyb_narozeni_1 = p.pohyb_narozeni_1.left(2);
    rid.skot_pohyb_narozeni_2 = p.pohyb_narozeni_2.left(2);
    const io::Status s = zapis_ridici_soubor_pro_zvirata(stav.dir_zvirata, rid);
    // The state takes the shortened values only once they are on disk, so the window and the file
    // do not drift apart.
    if (s)
        stav.rid_zvir = rid;
    return s;
}

PoleUEPrasat pole_ue_prasat(const RidZvir &rid)
{
    return {rid.prasata_kategorie_od,
            rid.prasata_kategorie_do,
            rid.prasata_kategorie_prasnic,
            {rid.prasata_pohyb_1, rid.prasata_pohyb_2, rid.prasata_pohyb_3, rid.prasata_pohyb_4, rid.prasata_pohyb_5},
            rid.prasata_cesta};
}

io::Status uloz_ue_prasat(StavZvirat &stav, const PoleUEPrasat &p)
{
    RidZvir rid = stav.rid_zvir;
    rid.prasata_kategorie_od = p.kategorie_od.left(3);
    rid.prasata_kategorie_do = p.kategorie_do.left(3);
    rid.prasata_kategorie_prasnic = p.kategorie_prasnic.left(3);
    // Pairs the five separate record fields with the array by position, in the same order as
    // pole_ue_prasat. The list must have as many entries as p.pohyby, or the loop would index past
    // its end.
    QString *pohyby[] = {&rid.prasata_pohyb_1, &rid.prasata_pohyb_2, &rid.prasata_pohyb_3, &rid.prasata_pohyb_4,
                         &rid.prasata_pohyb_5};
    for (std::size_t i = 0; i < p.pohyby.size(); ++i)
        *pohyby[i] = p.pohyby[i].left(2);
    rid.prasata_cesta = p.cesta.left(30);
    const io::Status s = zapis_ridici_soubor_pro_zvirata(stav.dir_zvirata, rid);
    if (s)
        stav.rid_zvir = rid;
    return s;
}

} // namespace livestock
