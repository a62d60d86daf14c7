#pragma once
// The month's pay computation without its window: every employee to be paid gets the payslip
// rows of all modules in Listin<mm>, computed from the month's gross wages, the fixed items, the
// card, the children, the calendars, the blocked values and the law of the payroll year. The
// table is written in one transaction: an interruption or an error leaves the month without it.
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/legislation.h"
#include "payroll/legislation/settings.h"
#include "payroll/services/context.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace payroll {

struct VstupVypoctu {
    KontextMezd kontext;
    VetaRidiciMzdy ridici;
    Legislativa legislativa;
    NejdeDoPojisteni nejde{};
    bool zaporneDovoleny = false; // "---" in the name of the net-pay column
};

// The five sums of the result panel and the employer's two levies computed from them.
// The employer's health is the sum of each employee's share (health_premium.h), as the levies read it.
struct SouhrnVypoctu {
    double hrube = 0, davky = 0, naturalni = 0, socialniZaklady = 0, zdravotniZaklady = 0;
    double socialniOrganizace = 0, zdravotniOrganizace = 0;
};

struct VysledekVypoctu {
    bool prerusen = false;
    QStringList chyby;
    QStringList zaporne; // employee numbers, 6 digits
    SouhrnVypoctu souhrn;
    // With errors and negative pay: the negative payslips were moved to Zaporna.
    bool zapornaVytvorena = false;
    // The month's payslip table holds the run's rows.
    bool listinaZapsana = false;
};

// What the caller answers during a run.
struct RizeniVypoctu {
    // Yes/No with Yes as default: "Přiznáme mu tyto slevy na dani?"; without it the credits are granted.
    std::function<bool(const QString &otazka)> dotaz;
    // After each employee: pass 'A' or 'B', the employee number, the position in the walk and the
    // employee count. Returns false to stop the run ("Přerušit").
    std::function<bool(QChar pruchod, int cislo, int pozice, int pocet)> prubeh;
};

// The credit question for an employee whose employment does not cover the whole month.
QString otazka_slev(int cislo, const QString &prijmeni, const QString &jmeno, const QString &seznamSlev);

// Runs the computation of the working month into Listin<mm> (created when missing, emptied first).
// Zaporna is dropped at the start; with errors the negative payslips are moved there when there
// are any, and the month keeps no payslip table.
VysledekVypoctu proved_vypocet_vyplat(db::Database &mzdy, const VstupVypoctu &vstup, const RizeniVypoctu &rizeni);

// After the window closes: a run whose errors are not only negative pay leaves neither the
// month's payslip table nor Zaporna.
void po_zavreni_vypoctu(db::Database &mzdy, int mesic, const VysledekVypoctu &v);

// "---" in the name of the first net-pay column allows negative pay for the whole run.
bool povoleny_zaporne_vyplaty(db::Database &mzdy);

} // namespace payroll
