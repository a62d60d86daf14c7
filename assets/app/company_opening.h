#pragma once
// Opening a company in the fixed-asset program: folders and company data, the control record, the
// check that the ledger's files are there, the performance list, the missing tables and the data
// upgrade. The main form shows the results.
#include "assets/tables/control_record.h"
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace assets {

// What the main form keeps of the open company, read by every window of the program.
struct StavMajetku {
    framework::Firma firma;  // rok: rok_majetku; hlavicka: popis_firmy
    QString dir_ucet;        // the local ledger folder
    QString dir_inv_maj;     // this program's folder
    QString dir_ucetnictvi;  // the ledger folder the assets post into
    RidHim rid_him;
    QStringList vykony;      // the performance list

    bool maFirmu() const { return firma.otevrena(); }
};

// The ledger's files missing in the local ledger folder, in the message's order: RID_UCET.IDX,
// UCTOVANO.DB, VYKONY.DB.
QStringList chybejici_soubory_uctu(const QString &ucetFolder);
// "V adresáři "…" nebyly nalezeny soubory pro účetnictví:", one line per missing file, then
// "Ve zpracování nelze pokračovat." after an empty line.
QString zprava_chybi_ucetnictvi(const QString &slozka, const QStringList &chybejici);

enum class Otevreni {
    Otevreno,        // the state holds the company
    ChybiUcetnictvi, // ledger files are missing: the program ends after the message
    UkoncitProgram,  // the data are newer than this program
};

struct VysledekOtevreni {
    Otevreni stav = Otevreni::Otevreno;
    QString zprava;           // for the caller to show (missing files, the upgrade's message)
    StavMajetku majetek;      // when Otevreno
    QStringList zalozene;     // asset tables created now
};

// Opens the company named under Firma/ma. A name that breaks the company-folder rules, a missing
// company folder or company data, or an unreadable control file throws db::Error with a Czech
// message before anything of the company is used; the caller then stays without a company.
VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh = {});

// Windows that work on the program's state (its control record among it) plug into the main form by
// the action's name; the main form opens them with its state, other windows by the company alone.
using OtevriOknoMajetku = std::function<void(QWidget *parent, StavMajetku &stav)>;
void registrujOknoMajetku(const QString &akce, OtevriOknoMajetku otevri);
OtevriOknoMajetku oknoMajetku(const QString &akce); // empty when none

// Rewrites rid_HIM.idx from the state; nothing while no company is open.
io::Status uloz_ridici_soubor(const StavMajetku &stav);

} // namespace assets
