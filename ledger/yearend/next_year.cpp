/*
 * Prepares the next year's folder beside the open one and fills in what it lacks.
 * zaloz_slozky_noveho_roku() has to come first, since the other steps write into the Ucet folder
 * it creates. Vymaz_ukoncenou_sklizen() belongs after kopiruj_soubory(), which is what brings
 * Rid_NV.idx over; run earlier, it may find no file and do nothing. The copying steps leave
 * existing tables and files alone, so repeating them after a failure or an interruption adds only
 * what is still missing.
 */
#include "ledger/yearend/next_year.h"

#include "framework/base/calendar.h"
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/binrecord.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ledger::yearend {

namespace {

QString ucetSlozky(const QString &slozka)
{
    return io::resolvePath(io::joinPath(slozka, framework::nazevAgendy(framework::Agenda::Ucet)));
}

// A file of the folder found ignoring case; a missing one gets the given spelling.
QString souborVeSlozce(const QString &slozka, const QString &nazev)
{
    return io::resolvePath(io::joinPath(slozka, nazev));
}

// Copies one file between two folders: the source is found ignoring case, the target gets exactly
// cilovyNazev. The target folder must exist and must not hold the file yet, because
// QFile::rename() does not overwrite; callers test that beforehand.
bool kopirujSoubor(const QString &stara, const QString &nova, const QString &nazev, const QString &cilovyNazev)
{
    const QString zdroj = souborVeSlozce(stara, nazev);
    const QString cil = QDir(nova).filePath(cilovyNazev);
    // QFile::copy() refuses an existing target, so a .part left by an interrupted run would block
    // every later attempt.
    QFile::remove(cil + QStringLiteral(".part"));
    // Copied under another name first, so a broken copy never passes for a carried file.
    if (!QFile::copy(zdroj, cil + QStringLiteral(".part")))
        return false;
    if (!QFile::rename(cil + QStringLiteral(".part"), cil)) {
        QFile::remove(cil + QStringLiteral(".part"));
        return false;
    }
    return true;
}

// The compile-time form of PrenasenaPolozka. kopiruj_soubory() converts the names with
// fromLatin1(), so they have to stay within Latin-1.
struct Polozka {
    const char *nazev; // table name or file name
    bool tabulka;
    const char *cil;   // the file's name in the next year, when spelt otherwise
};

// The order here is the order of copying and of the progress calls. Zapocet.idx arrives as
// zapocet.idx; the test for a missing file ignores case, so a second run still recognises it.
const Polozka kPrenasene[] = {
    {"Osnova", true, nullptr},     {"Vykony", true, nullptr},       {"Stredisk", true, nullptr},
    {"Texty", true, nullptr},      {"Souvztaz", true, nullptr},     {"Adresy", true, nullptr},
    {"Rid-DPH", true, nullptr},    {"Rid_rez1.idx", false, nullptr}, {"Rid_rez2.idx", false, nullptr},
    {"Rid_NV.idx", false, nullptr}, {"Rovy_h_z", true, nullptr},    {"Rovy_h_p", true, nullptr},
    {"Rovy_pri", true, nullptr},   {"Vzorec", true, nullptr},       {"Kalk_jed", true, nullptr},
    {"Zapocet.idx", false, "zapocet.idx"}, {"Ods_pohl.idx", false, nullptr}, {"Upominky.idx", false, nullptr},
    {"Cash_Flo", true, nullptr},   {"Muzo.txt", false, nullptr},    {"Gordic.txt", false, nullptr},
    {"Fenix.txt", false, nullptr}, {"Rid_G_soft.idx", false, nullptr},
};

} // namespace

QString slozkaDalsihoRoku(const QString &slozkaFirmy)
{
    // cleanPath() drops a trailing slash, with which fileName() would be empty and there would be
    // no year to raise. The result is a sibling of the given folder.
    const QFileInfo fi(QDir::cleanPath(slozkaFirmy));
    return io::resolvePath(fi.dir().filePath(framework::dalsi_rok_slozky(fi.fileName())));
}

// Needs both a database in the next Ucet folder and the setup table in it, so a bare folder tree
// does not count. A database error also answers false and does not reach the caller.
bool dalsiRokZalozen(const QString &slozkaFirmy)
{
    const QString ucet = ucetSlozky(slozkaDalsihoRoku(slozkaFirmy));
    if (!db::Database::existsIn(ucet))
        return false;
    try {
        return db::Database(ucet).tableExists(tabulkaSetup());
    } catch (const db::Error &) {
        return false;
    }
}

io::Status zaloz_slozky_noveho_roku(const QString &slozkaFirmy)
{
    const QString nova = slozkaDalsihoRoku(slozkaFirmy);
    const QString nazev = QFileInfo(nova).fileName();
    QStringList chyby;
    for (const QString &agenda : framework::agendoveSlozky()) {
        const QString cesta = io::resolvePath(io::joinPath(nova, agenda));
        if (!QDir().mkpath(cesta))
            chyby << QStringLiteral("Nelze založit složku %1\\%2.").arg(nazev, agenda);
    }
    // Stops before any copying when a folder is missing, since the databases and files below have
    // nowhere to go; the message lists each folder that failed.
    if (!chyby.isEmpty())
        return io::Status::failure(chyby.join(QLatin1Char('\n')));

    const QString ucetStary = ucetSlozky(slozkaFirmy);
    const QString ucetNovy = ucetSlozky(nova);
    try {
        db::Database stary(ucetStary);
        db::Database novy(ucetNovy);
        for (const QString &tabulka : {tabulkaSetup(), QStringLiteral("Hodnoty")}) {
            // A table the old year does not have is skipped without an error, just like one the
            // new year already holds.
            if (!stary.tableExists(tabulka) || novy.tableExists(tabulka))
                continue;
            // The inner try covers a single table, so Hodnoty is still attempted after Setup
            // fails. The outer one catches databases that cannot be opened, and the ini files
            // below are tried even then.
            try {
                stary.copyTable(tabulka, novy);
            } catch (const db::Error &e) {
                qWarning("%s not copied: %s", qPrintable(tabulka), qPrintable(e.detail()));
                chyby << QStringLiteral("Tabulku %1 nelze zkopírovat do nového roku: %2").arg(tabulka, e.message());
            }
        }
    } catch (const db::Error &e) {
        qWarning("next year's company data: %s", qPrintable(e.detail()));
        chyby << e.message();
    }
    for (const QString &soubor : {QStringLiteral("Firma.ini"), QStringLiteral("Nastaveni.ini")}) {
        if (!io::existsNoCase(souborVeSlozce(ucetStary, soubor)) || io::existsNoCase(souborVeSlozce(ucetNovy, soubor)))
            continue;
        if (!kopirujSoubor(ucetStary, ucetNovy, soubor, soubor))
            chyby << QStringLiteral("Soubor %1 nelze zkopírovat do nového roku.").arg(soubor);
    }
    if (!chyby.isEmpty())
        return io::Status::failure(chyby.join(QLatin1Char('\n')));
    return {};
}

io::Status Preved_ridici_soubor(const QString &ucetStary, const QString &ucetNovy, const SazbyRoku &sazby)
{
    // An existing control record is kept whole, including its rates and closed months.
    if (io::existsNoCase(cestaRidicihoSouboru(ucetNovy, RidUcet::soubor())))
        return {};
    io::Result<RidUcet> r = cti_ridici_soubor(ucetStary);
    if (!r)
        return io::Status::failure(r.error());
    RidUcet rid = r.value();
    // The two rates are tested separately: an open year 2009 with 19 and 9 gives 20 and 10, while
    // one with 19 and another reduced rate changes only the first field.
    if (sazby.rok >= 2009 && sazby.rok <= 2012) {
        if (sazby.zakladni == 19)
            rid.sazby_rid[0] = 20.0;
        if (sazby.snizena == 9)
            rid.sazby_rid[1] = 10.0;
    }
    // Must follow the block above, because 2012 meets both conditions and has to end with 21 and
    // 15. From 2012 on, the rates passed in are not consulted.
    if (sazby.rok >= 2012) {
        rid.sazby_rid[0] = 21.0;
        rid.sazby_rid[1] = 15.0;
    }
    // The record was read from the old year, so its closed flags are all cleared before index 0,
    // the opening state, is set.
    rid.uzavreno.fill(false);
    rid.uzavreno[0] = true;
    return zapis_ridici_soubor(ucetNovy, rid);
}

VysledekKopie kopiruj_soubory(const QString &ucetStary, const QString &ucetNovy, const PrubehKopie &prubeh)
{
    std::vector<PrenasenaPolozka> polozky;
    for (const Polozka &p : kPrenasene)
        polozky.push_back({QString::fromLatin1(p.nazev), p.tabulka, p.cil ? QString::fromLatin1(p.cil) : QString()});
    return kopiruj_chybejici(ucetStary, ucetNovy, polozky, prubeh);
}

// Works in two passes: it first lists the missing items, then copies them, so the progress calls
// know the real total. Both databases are opened even if the list holds only files, and a failure
// there ends the run with that single message.
VysledekKopie kopiruj_chybejici(const QString &stara, const QString &nova, const std::vector<PrenasenaPolozka> &polozky,
                                const PrubehKopie &prubeh)
{
    VysledekKopie v;
    std::unique_ptr<db::Database> stary, novy;
    try {
        stary = std::make_unique<db::Database>(stara);
        novy = std::make_unique<db::Database>(nova);
    } catch (const db::Error &e) {
        qWarning("carried files: %s", qPrintable(e.detail()));
        v.chyby << e.message();
        return v;
    }
    // Holds pointers into polozky, which therefore must not change until the copying is done.
    std::vector<const PrenasenaPolozka *> seznam;
    for (const PrenasenaPolozka &p : polozky) {
        const bool chybi = p.tabulka ? stary->tableExists(p.nazev) && !novy->tableExists(p.nazev)
                                     : io::existsNoCase(souborVeSlozce(stara, p.nazev))
                                           && !io::existsNoCase(souborVeSlozce(nova, p.nazev));
        if (chybi)
            seznam.push_back(&p);
    }
    const int celkem = int(seznam.size());
    for (int i = 0; i < celkem; ++i) {
        const PrenasenaPolozka &p = *seznam[size_t(i)];
        // The first argument counts items already handled, including failed ones. On false the
        // items copied so far stay, and the next run lists only the rest.
        if (prubeh && !prubeh(i, celkem, p.nazev)) {
            v.preruseno = true;
            return v;
        }
        if (p.tabulka) {
            try {
                stary->copyTable(p.nazev, *novy);
            } catch (const db::Error &e) {
                qWarning("%s not carried: %s", qPrintable(p.nazev), qPrintable(e.detail()));
                v.chyby << QStringLiteral("Tabulku %1 nelze zkopírovat: %2").arg(p.nazev, e.message());
                // A failed item is recorded and the next one still gets its turn, so one bad table
                // does not hold back the others.
                continue;
            }
        } else if (!kopirujSoubor(stara, nova, p.nazev, p.cil.isEmpty() ? p.nazev : p.cil)) {
            v.chyby << QStringLiteral("Soubor %1 nelze zkopírovat.").arg(p.nazev);
            continue;
        }
        v.zkopirovano << p.nazev;
    }
    // The closing call reports everything handled and its answer is ignored. With nothing missing
    // it is the only call and passes 0 of 0, so a callback must not divide by the total.
    if (prubeh)
        prubeh(celkem, celkem, QString());
    return v;
}

io::Status Vymaz_ukoncenou_sklizen(const QString &ucetNovy)
{
    const QString cesta = cestaRidicihoSouboru(ucetNovy, RidNv::soubor());
    // A next year without this file has no marks to clear, which counts as success.
    if (!io::existsNoCase(cesta))
        return {};
    io::Result<io::BinRecord> r = io::BinRecord::load(cesta, RidNv::kVelikost);
    if (!r)
        return io::Status::failure(r.error());
    // Counted from zero, this covers bytes 145 to 544. Replacing 400 bytes by 400 keeps the fields
    // behind them at their offsets.
    constexpr int kOd = 145, kDelka = 400;
    QByteArray b = r.value().bytes();
    b.replace(kOd, kDelka, QByteArray(kDelka, '\0'));
    r.value().setBytes(b);
    return r.value().save(cesta);
}

} // namespace ledger::yearend
