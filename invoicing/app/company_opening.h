#pragma once
// Opening a company in the invoicing program: folders and company data, the ledger's files, the
// missing invoicing tables, the data upgrade, the VAT rates and the control files; the checks of
// the inventory's and the posting ledger's files; the register lists of the posting dialog.
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"
#include "invoicing/data/control_records.h"
#include "ledger/journal/control.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace invoicing {

// The ledger's registers as the posting dialog and the price-list lookup test them by their
// leading characters.
struct SeznamyFaktur {
    QStringList osnova; // SSSAAA, st1..st10, stod, stdo in two characters each ("..": none), name
    QStringList vykony; // VVV and the same centre pairs
    QStringList texty;  // key padded with "*" to 22, then the text
    QStringList kalk;   // calculation units in six digits, 0 < Cislo < 999999
};

// What the main window keeps of the open company, read by every invoicing window.
struct StavFaktur {
    framework::Firma firma;  // rok: rok_faktur; hlavicka: popis_firmy
    QString dir_faktury, dir_ucet, dir_zasoby, dir_loga;
    QString dir_ucetnictvi;  // the ledger folder the invoices post into
    RidFaZ rid_fa_z;
    RidFaS rid_fa_s;
    ledger::RidUcet rid_ucet;
    // Before a company is open the program holds 21, 12 and 0.
    double sazba_dph1 = 21, sazba_dph2 = 12, sazba_dph3 = 0;
    SeznamyFaktur seznamy;

    bool maFirmu() const { return firma.otevrena(); }
};

// One missing-files check: the folder, the words after it and the missing files in upper case.
struct ChybejiciSoubory {
    QString slozka;
    QString co;          // " nebyly nalezeny soubory pro účetnictví:" ...
    QStringList soubory; // "OSNOVA.DB", ...
    bool konec() const { return !soubory.isEmpty(); }
    // "V adresáři "…" nebyly nalezeny soubory pro …:" with one line per file, then
    // "Ve zpracování nelze pokračovat." after an empty line.
    QString zprava() const;
};

// rid_ucet.idx, uctovano, osnova, vykony, texty, Adresy of the local ledger folder.
ChybejiciSoubory testuj_ucetnictvi(const QString &dirUcet);
// rid_ucet.idx and uctovano of the ledger folder the invoices post into.
ChybejiciSoubory testuj_ucetnictvi_v_hlavnim_pocitaci(const QString &dirUcetnictvi);
// rid_zas.idx and pohyby of the inventory folder.
ChybejiciSoubory testuj_zasoby(const QString &dirZasoby);

enum class Otevreni {
    Otevreno,        // the state holds the company
    ChybiUcetnictvi, // ledger files are missing: the program ends after the message
    UkoncitProgram,  // the data are newer than this program
};

struct VysledekOtevreni {
    Otevreni stav = Otevreni::Otevreno;
    QString zprava;          // for the caller to show (missing files, the upgrade's message)
    StavFaktur faktury;      // when Otevreno
    QStringList zalozene;    // invoicing tables created now
};

// The question of kontroluj_sazby_dph; the form asks the user.
using Dotaz = std::function<bool(const QString &otazka)>;

// Opens the company named under Firma/fa. A name that breaks the company-folder rules, a missing
// company folder or company data, or an unreadable control file throws db::Error with a Czech
// message before anything of the company is used; the caller then stays without a company.
// The template cells of rid_fa_z take the rates of the company being opened.
VysledekOtevreni zaloz_soubory(const QString &firma, const Dotaz &dotaz = {},
                               const framework::PrubehAktualizace &prubeh = {});

// Writes rid_fa_z.idx and rid_fa_s.idx from the state; nothing while no company is open.
io::Status uloz_ridici_soubory(const StavFaktur &stav);

// The ledger's place from a control record's drive: dir_ucetnictvi of the state and the line of
// lbPocitac.
QString nastav_ucetnictvi(StavFaktur &stav, const QString &kde_je_ucetnictvi);

// Before a transfer into a ledger kept on another drive: that ledger's rid_ucet.idx, byte for
// byte, over the local copy and into the state. A missing or unreadable file is the message; a
// ledger that is the local one is refused, so the local file is never copied over itself.
io::Status prepis_ridici_soubor_pro_ucetnictvi(StavFaktur &stav);

// The four register lists of the local ledger folder (a missing register gives an empty list).
SeznamyFaktur nacti_seznamy(const QString &dirUcet);

// lbPolozekNaPrevod: the rows of the provisional journal waiting for the transfer.
QString kolik_polozek_ceka_na_zuctovani(const QString &dirFaktury);

// The message when the posting ledger has no journal: "Soubor "…Uctovano.db" nebyl nalezen - nelze
// pokračovat."; empty when the journal is there.
QString chybi_denik_pro_uroky(const QString &dirUcetnictvi);

} // namespace invoicing
