#pragma once
// The payroll's year transfer into the next year's company folder: the continuing employees'
// cards with their holidays and new credits, their children and fixed items, the control record,
// the registers and the new year's legal values. Widget-free; a run that fails takes back every
// table and file it made in the target, so a repaired run is not refused.
#include "payroll/bankorders/bank_control.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/legislation.h"
#include "payroll/services/context.h"
#include "payroll/services/file_copy.h"
#include "platform/io/result.h"

#include <QString>

#include <functional>
#include <vector>

namespace payroll::prevod {

// A range of employee numbers; empty bounds count as 1 and 999999, and 1 to 999999 is unset.
struct Rozsah {
    int od = 1, do_ = 999999;
    bool nastaven() const { return !(od == 1 && do_ == 999999); }
    bool obsahuje(int cislo) const { return cislo >= od && cislo <= do_; }
};

// The employment end as "d.m.yyyy": blank, or a year after the payroll year, continues.
bool pracovni_pomer_pokracuje(const QString &konec, int rok);
// Continues and lies outside the exclusions, or lies in the always-transferred range.
bool budeme_prevadet(int cislo, const QString &konec, int rok, const Rozsah &nepr, const Rozsah &vzdy);

// The form's texts as typed.
struct Zadani {
    QString cil;
    QString poplatnik, student, castecna, plna, ztpp, maxVzSoc, maxVzZdr, bonus, minMzda;
    QString nepOd, nepDo, vzdyOd, vzdyDo;
};

// The form checked: every number whole, the target a company folder in the data root.
struct Hodnoty {
    QString cil; // the next year's company folder
    int poplatnik = 0, student = 0, castecna = 0, plna = 0, ztpp = 0;
    int maxVzSoc = 0, maxVzZdr = 0, bonus = 0, minMzda = 0;
    Rozsah nepr, vzdy;
};

// The form on showing: the next year's folder, the next year's row for the basic credit, the
// assessment-base maxima and the minimum wage, the open year's values for the rest.
Zadani vychozi_zadani(const QString &cil, const Legislativa &letos, const Legislativa &pristi);
// "Údaj <popisek> musí být celé číslo." for the first value that is not; nothing is written before.
io::Result<Hodnoty> over_zadani(const Zadani &z, const QString &dataRoot);

// One line of the list of transferred employees.
struct Prevadeny {
    int cislo = 0;
    double hodiny = 0, dny = 0; // holiday taken in the year (modules 72 and 71)
    QString text() const;       // "000012 120,00"
};

// The protocol's fixed lines.
enum Radek { Seznam = 0, Dovolena, Karty, Deti, Fixni, Ostatni, Prazdny, Verdikt };

struct Prubeh {
    std::function<void(int radek, const QString &text)> protokol;
    PrubehKopirovani kopie;
    // After each of the eight steps (1..8); tests throw here to fail the run.
    std::function<void(int krok)> poKroku;
    // The bank key store whose entry the next year's folder takes over.
    QString souborKlicu = souborKlicuBanky();
};

struct Vysledek {
    std::vector<Prevadeny> prevedeni;
};

// The refusals before anything is written: no payslip table, the ledger not transferred, the
// transfer already made.
io::Status lze_prevest(const QString &dirMzdy, const QString &cil);

// The eight steps. `zakladniSlevaLetos` is the open year's basic credit of the legislation table:
// cards carrying it get the form's new one. The next year's limit for withholding comes from
// `pristi`.
io::Result<Vysledek> rocni_prevod(const KontextMezd &kontext, const VetaRidiciMzdy &rid, const Hodnoty &h,
                                  int zakladniSlevaLetos, const Legislativa &pristi, const Prubeh &prubeh = {});

} // namespace payroll::prevod
