#pragma once
// The next year's company folder that the annual transfer prepares around its new journal:
// the folder tree with the company data, the control record, the carried registers and files,
// and the cleared harvest marks. Widget-free, so the other agendas' year transfers use it too.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ledger::yearend {

// dataRoot/<the folder's name with its two-digit year raised by one>, found ignoring case.
QString slozkaDalsihoRoku(const QString &slozkaFirmy);

// True when the ledger's transfer made the next year: its Ucet folder holds the company data.
// The payroll, asset and livestock transfers refuse to run before.
bool dalsiRokZalozen(const QString &slozkaFirmy);

// The folder and its six agenda folders (existing ones keep their content); the company data
// Setup, the name/value store Hodnoty, Firma.ini and Nastaveni.ini are copied only when the
// next year lacks them, so its own edits stay. Every failure is reported.
io::Status zaloz_slozky_noveho_roku(const QString &slozkaFirmy);

// Rates of the open year the control record's VAT fields follow.
struct SazbyRoku {
    int rok = 0;
    double zakladni = 0;  // sazba_dph1
    double snizena = 0;   // sazba_dph2
};

// The next year's rid_ucet.idx, only when it has none: the open year's record with the opening
// state closed, the months open and the VAT-rate fields of the year's rules.
io::Status Preved_ridici_soubor(const QString &ucetStary, const QString &ucetNovy, const SazbyRoku &sazby);

// Asked before each carried item (done so far, count, its name); false interrupts the copy.
using PrubehKopie = std::function<bool(int hotovo, int celkem, const QString &nazev)>;

struct VysledekKopie {
    bool preruseno = false;  // the user stopped it
    QStringList chyby;       // one line per item that failed
    QStringList zkopirovano; // names of what was carried
    bool uspech() const { return !preruseno && chyby.isEmpty(); }
};

// Registers and settings files the next year lacks, in the listed order: a table when the open
// year's database holds it and the next year's does not, a file likewise.
VysledekKopie kopiruj_soubory(const QString &ucetStary, const QString &ucetNovy, const PrubehKopie &prubeh = {});

// One item an agenda carries into the next year: a table of the folder's database, or a file
// (named `cil` there when spelt otherwise).
struct PrenasenaPolozka {
    QString nazev;
    bool tabulka = true;
    QString cil;
};
// The items the next folder lacks, copied in the listed order; each agenda's year transfer names its own.
VysledekKopie kopiruj_chybejici(const QString &stara, const QString &nova, const std::vector<PrenasenaPolozka> &polozky,
                                const PrubehKopie &prubeh = {});

// Zeroes the 400 bytes of finished-harvest marks of the next year's Rid_NV.idx, when it has one.
io::Status Vymaz_ukoncenou_sklizen(const QString &ucetNovy);

} // namespace ledger::yearend
