#pragma once
// Opening a company-year in the payroll: the folders and the payroll context, the control records,
// the check of the ledger's files, the missing tables, the work calendars and the data upgrade.
// The main form shows what the opening returns.
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"
#include "ledger/journal/control.h"
#include "payroll/control/aux_control_file.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/legislation.h"
#include "payroll/legislation/settings.h"
#include "payroll/services/context.h"
#include "payroll/services/lookups.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace payroll {

// What the main form keeps of the open company; payroll windows read it.
struct StavMezd {
    framework::Firma firma;  // rok: rok_mezd; hlavicka: popis_firmy
    KontextMezd kontext;     // dir_mzdy, dir_faktury, dir_ucet, dir_mzdy_minuly_rok, aktivni_mesic
    QString dir_ucetnictvi;  // the ledger folder the payroll posts into
    VetaRidiciMzdy rid_mzdy;
    RidPom rid_pom;          // read before the monthly runs, written after them
    ledger::RidUcet rid_ucet;
    int prvni_nezuctovany_mesic = 1;
    int mesic_mezd = 1;      // the month selector
    SeznamyMezd seznamy;     // the column names
    Legislativa legislativa; // the year's law with the company's settings over it
    NejdeDoPojisteni nejde_do_pojisteni{};
    QString popis_zuctovani; // the posting windows' line on where the ledger is kept

    bool maFirmu() const { return firma.otevrena(); }
    QString dir_mzdy() const { return kontext.mzdy; }
    QString dir_ucet() const { return kontext.ucet; }
};

// The selector's month for a first unposted month: at most 12.
int mesic_volice(int prvniNezuctovany);

// The ledger's files missing in a ledger folder, in the message's order: RID_UCET.IDX,
// UCTOVANO.DB and, in the local folder, VYKONY.DB and ADRESY.DB.
QStringList chybejici_soubory_uctu(const QString &ucetFolder, bool mistni = true);
// "Ve složce "…" (the local folder) or "V adresáři "…" (the posting folder) nebyly nalezeny
// soubory pro účetnictví:", the list, "Ve zpracování nelze pokračovat."
QString zprava_chybi_ucetnictvi(const QString &slozka, const QStringList &chybejici, bool mistni = true);

enum class Otevreni {
    Otevreno,          // every step ran
    RokPred2009,       // the program ends after the message; nothing was created
    BezRidicihoSouboru,// rid_mzdy.idx is still missing after the structure window: the opening stopped
    ChybiUcetnictvi,   // ledger files are missing: the opening stopped, the company stays selected
    ChybaSloupcu,      // the column names could not be read: the company is forgotten
    UkoncitProgram,    // the data are newer than this program
};

struct VysledekOtevreni {
    Otevreni stav = Otevreni::Otevreno;
    QString zprava;          // an error for the caller to show (year, ledger files, upgrade)
    QStringList informace;   // information boxes, in order
    StavMezd mzdy;           // the company while it stays selected
    QStringList zalozene;    // payroll tables created now
};

struct PrubehOtevreni {
    framework::PrubehAktualizace aktualizace;
    // rid_mzdy.idx is missing: the payslip-structure window, which writes it when saved.
    std::function<void(StavMezd &stav)> struktura;
};

// Opens the company named under Firma/mz. A name that breaks the company-folder rules, a missing
// company folder or company data, or an unreadable control file throws db::Error with a Czech
// message before any table is created; the caller then stays without a company.
VysledekOtevreni zaloz_soubory(const QString &firma, const PrubehOtevreni &prubeh = {});

// Before the payroll or machine posting: a ledger kept on another drive must hold its files there,
// and its rid_ucet.idx replaces the local one; then the local one is read into the state and
// popis_zuctovani set. A failure is the message to show; the posting window is then not shown.
io::Status priprav_zuctovani(StavMezd &stav, bool mechanizace);

// The messages of the opening's rate and student-credit checks for the year; `zakon` is the year's row.
QStringList kontrola_sazeb(int rok, const VetaRidiciMzdy &rid, const QString &dirMzdy, const Legislativa &zakon);

// A new company's control record: the defaults with the insurance rates of the year's row.
VetaRidiciMzdy nova_ridici_veta(const QString &disk, const Legislativa &zakon);

} // namespace payroll
