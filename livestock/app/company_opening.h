#pragma once
// Opening a company in the livestock program and the main window's other logic: the control
// record, the ledger check, the missing tables, the data upgrade and the code lists; the movement
// entry gate, the opening-state guard, the settings, the user rights, the posting preparation and
// the registry hand-offs. The main form shows the results.
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"
#include "ledger/journal/control.h"
#include "livestock/data/code_lists.h"
#include "livestock/data/control_record.h"

#include <QString>
#include <QStringList>

#include <array>

namespace livestock {

// What the main form keeps of the open company, read by every livestock window.
struct StavZvirat {
    framework::Firma firma;  // rok: rok_zvirat; hlavicka: popis_firmy
    QString dir_ucet;        // the local ledger folder
    QString dir_zvirata;     // this program's folder
    QString dir_ucetnictvi;  // the ledger folder the livestock posts into
    RidZvir rid_zvir;
    ledger::RidUcet rid_ucet; // read by the posting preparation
    Ciselniky ciselniky;

    bool maFirmu() const { return firma.otevrena(); }
    bool ucetnictviJinde() const; // the posting folder is not the local Ucet
};

enum class Otevreni {
    Otevreno,        // the state holds the company
    ChybiUcetnictvi, // ledger files are missing: the program ends after the message
    UkoncitProgram,  // the data are newer than this program
};

struct VysledekOtevreni {
    Otevreni stav = Otevreni::Otevreno;
    QString zprava;       // for the caller to show (missing files, the upgrade's message)
    StavZvirat zvirata;   // when Otevreno
    QStringList zalozene; // livestock tables created now
};

// Opens the company named under Firma/zv. A name that breaks the company-folder rules, a missing
// company folder or company data, or an unreadable control file throws db::Error with a Czech
// message before anything of the company is used; the caller then stays without a company.
VysledekOtevreni zaloz_soubory(const QString &firma, const framework::PrubehAktualizace &prubeh = {});

// Rewrites rid_zvir.idx from the state; nothing while no company is open.
io::Status uloz_ridici_soubor(const StavZvirat &stav);

// Movement entry needs both posting kinds: the refusal, or empty.
QString chyba_zadavani_pohybu(const RidZvir &rid);

// Opening states may be entered while the table's last row carries no posting month (an empty
// table passes): Zvi_hrom for group records, Zvi_pol for item records.
io::Status pocatecni_stavy_povoleny(const QString &dirZvirata, bool hromadna);

// The settings window's three fields as typed.
struct Nastaveni {
    QString pohyb_prirustku, pohyb_povyseni, disk_ucetnictvi;
};
// The first empty field's message and its position (0, 1, 2); an empty message when all are filled.
struct ChybaNastaveni {
    QString zprava;
    int pole = -1;
};
ChybaNastaveni zkontroluj_nastaveni(const Nastaveni &n);
// Takes the checked fields (a kind that is no number is 0), rewrites rid_zvir.idx whole and
// recomputes the posting folder.
io::Status uloz_nastaveni(StavZvirat &stav, const Nastaveni &n);

// The restriction list of Zorvat.ini: section Omezeni, key Prihlasen + "Zvirata".
QString seznam_omezeni(const QString &zorvatIni);
// An action is disabled when the list holds its name followed by "#".
bool akce_zakazana(const QString &seznam, const QString &akce);

// Before the monthly posting: a ledger kept elsewhere is checked and its rid_ucet.idx copied
// over the local one; then the local one is read into the state. Gives the posting window's line,
// or the message to show, the window then not being shown.
io::Result<QString> priprav_zuctovani(StavZvirat &stav);

// Hlaseni_o_souboru_UE_skot: whether the cattle registry's work table UE_skot is in the folder.
bool Hlaseni_o_souboru_UE_skot(const QString &dirZvirata);

// Fields of the cattle registry window kept in the control record.
struct PoleUESkotu {
    QString kategorie_od, kategorie_do, pohyb_narozeni_1, pohyb_narozeni_2;
};
PoleUESkotu pole_ue_skotu(const RidZvir &rid);
// Back into the record (cut to 3, 3, 2 and 2 characters), which is rewritten.
io::Status uloz_ue_skotu(StavZvirat &stav, const PoleUESkotu &p);

// Fields of the pig registry window kept in the control record.
struct PoleUEPrasat {
    QString kategorie_od, kategorie_do, kategorie_prasnic;
    std::array<QString, 5> pohyby;
    QString cesta;
};
PoleUEPrasat pole_ue_prasat(const RidZvir &rid);
// Back into the record (cut to 3, 3, 3, 2 × 5 and 30 characters), which is rewritten.
io::Status uloz_ue_prasat(StavZvirat &stav, const PoleUEPrasat &p);

} // namespace livestock
