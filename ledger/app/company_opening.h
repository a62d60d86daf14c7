#pragma once
// Opening a company in the ledger: folder name rules, the company list, and the whole opening
// sequence up to the VAT rates. Questions and pictures are left to the main form.
#include "framework/upgrade/data_upgrade.h"
#include "ledger/journal/company_folders.h"
#include "ledger/app/ledger_state.h"
#include "ledger/journal/company_folders.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ledger {

bool je_cizi_mena(const QString &nazev);      // begins with "CM", any case
// "d.M.yyyy v h.mm hod." of a file time.
QString cas_souboru(const QDateTime &cas);

// The model charts missing from the templates folder, as full file paths.
QStringList chybejici_vzorove_osnovy(const QString &dirSablony);
QString zprava_chybi_osnova(const QString &soubor);

// Moves the settings of older versions from Ucet/Nastaveni.ini into the name/value store.
void presun_nastaveni_do_hodnot(const QString &ucetFolder);

enum class Otevreni {
    Otevreno,        // the state holds the company
    ChybiOsnova,     // a model chart is missing: the program ends, nothing was upgraded
    UkoncitProgram,  // the data are newer than this program
};

struct VysledekOtevreni {
    Otevreni stav = Otevreni::Otevreno;
    QStringList chybejici;   // model charts
    StavUcetnictvi ucetnictvi; // the opened company, when stav is Otevreno
    QString hlaseni;         // the data upgrade's message for the caller to show
};

// Opens the company (and sets it in the framework's globals for the data upgrade): paths and company data, model
// charts, control file, name/value store, missing tables, the year's statement definitions,
// data upgrade, old settings, VAT rates. Throws db::Error (or std::runtime_error) with a Czech
// message; the caller then closes the company (zavri_firmu) so nothing stays half open.
VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh = {});

// No company in the framework's globals.
void zavri_firmu();

// Reads the company data again and rebuilds the header (after the identity dialog).
void cti_konfiguracni_soubor(StavUcetnictvi &stav);

} // namespace ledger
