#pragma once
// Opening a company in the inventory: folders and company data, the control record, the check that
// the ledger's files are there, the missing tables, the data upgrade and the VAT rates; the
// performance list and the ledger's place for the monthly posting. The main form shows the results.
#include "framework/base/company_context.h"
#include "framework/tables/performance_list.h"
#include "framework/upgrade/data_upgrade.h"
#include "inventory/data/control_record.h"
#include "ledger/journal/control.h"
#include "ledger/journal/ledger_files.h"

#include <QString>
#include <QStringList>

namespace inventory {

// What the main form keeps of the open company, read by every inventory window.
struct StavZasob {
    framework::Firma firma;
    QString dir_zasoby, dir_faktury, dir_ucet;
    QString dir_ucetnictvi;          // the ledger folder the stock posts into
    RidZas rid_zas;
    ledger::RidUcet rid_ucet;
    double sazba_dph1 = 0, sazba_dph2 = 0, sazba_dph3 = 0;
    QStringList vykony;              // the performance list; empty until first needed

    bool maFirmu() const { return firma.otevrena(); }
    bool ucetnictviJinde() const;    // the posting folder is not the local Ucet
};

using ledger::chybejici_soubory_uctu;
using ledger::zprava_chybi_ucetnictvi;

enum class Otevreni {
    Otevreno,        // the state holds the company
    ChybiUcetnictvi, // ledger files are missing: the program ends after the message
    UkoncitProgram,  // the data are newer than this program
};

struct VysledekOtevreni {
    Otevreni stav = Otevreni::Otevreno;
    QString zprava;           // for the caller to show (missing files, the upgrade's message)
    StavZasob zasoby;         // when Otevreno
    QStringList zalozene;     // inventory tables created now
};

// Opens the company named under Firma/za. A name that breaks the company-folder rules, a missing
// company folder or company data, or an unreadable control file throws db::Error with a Czech
// message before anything of the company is used; the caller then stays without a company.
VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh = {});

using framework::nacti_vykony;
using framework::radek_vykonu;

// Before the monthly posting: for a ledger kept elsewhere, its files are checked and its
// rid_ucet.idx copied over the local one (and read into the state); the posting form's line.
// A failure is the message to show; the posting form is then not shown.
io::Result<QString> priprav_zuctovani(StavZasob &stav);

} // namespace inventory
