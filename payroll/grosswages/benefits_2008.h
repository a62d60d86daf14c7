#pragma once
// Social-benefit rows of the rules until 2008 (module 4): the day bands of a sickness or care
// period, the reduced daily base, the Kč per day and the row's fixed-position text. No entry page
// creates such rows any more; their readers and corrections keep to these rules.
#include "payroll/grosswages/gross_browse.h"
#include "payroll/legislation/legislation.h"

#include <QString>

namespace payroll {

// The inputs of one period: "ddmm" texts of the payroll year (the end may lie in January after a
// December start), whether the whole period is paid or only its days in the working month.
struct ZadaniDavky2008 {
    bool osetrovani = false; // care of a family member instead of sickness
    QString od, do_;
    bool celaDoba = true;
    double denniPrumer = 0;
    bool osamela = false; // a single parent: care is paid for up to 16 days instead of 9
};

struct VypocetDavky2008 {
    PasmaDavek pasma;
    int zaklad = 0;       // reduced daily base
    double castka = 0;    // to pay
    int kalendarnich = 0; // the band days
    int pracovnich = 0;   // Monday to Friday of the working month inside the period
};

// Whole crowns, by the two reduction limits.
int redukovany_denni_zaklad_2008(double prumer, int r1, int r2);
// Nothing when a date is no valid ddmm of the payroll year.
std::optional<VypocetDavky2008> Proved_vypocet_nemocenskych_davek(const ZadaniDavky2008 &z, int mesic, int rokMezd,
                                                                  const Legislativa &l);

// "N"/"O", the document number in 4, both ddmm, the daily average in 9 with a decimal comma, then
// the bands as the correction reads them.
QString text_davky_2008(bool osetrovani, const QString &doklad, const QString &od, const QString &do_, double prumer,
                        const PasmaDavek &p);
// "P", the document number in 4 and the calendar days in 3.
QString text_materske_2008(const QString &doklad, int dny);

} // namespace payroll
