#pragma once
// The pension fund's monthly contribution file: a summary record "S", then one "Z" (employer) or
// "U" (employee) record per payslip row of the fund, in code page 1250 with CR LF.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace payroll {

// The window's file entries as typed (Edit1 to Edit10).
struct ZadaniSouboruPf {
    QString ico, kod, nazev;              // employer
    QString cisloFondu, icoFondu, nazevFondu;
    QString ks, vs, ss;
    QString soubor;                       // at most 30 characters, as the control record keeps it
};

struct ChybaZadaniPf {
    QString zprava;
    int pole = 0; // 1 to 10: the box to focus
};

// The checks in the window's order; the first failure.
std::optional<ChybaZadaniPf> kontrola_souboru_pf(const ZadaniSouboruPf &z);

// A name without a folder goes into the outputs folder.
QString cesta_souboru_pf(const QString &soubor, const QString &dirVystupy);

QString castka_pf(double castka);       // "1250.00"
QString obdobi_platby_pf(int rok, int mesic); // yyyymm of the month after
QString jen_cislice(const QString &text);

struct SouborPf {
    QByteArray data;
    int pocetZ = 0, pocetU = 0;
    double sumaZ = 0, sumaU = 0;
    QStringList chyby; // a missing or doubled indication row, per record
};

// The file's bytes from the run month's payslip rows; sloupecDavky and sloupecSrazky are the
// employer contribution's module-5 and module-10 columns.
SouborPf sestav_soubor_pf(db::Database &mzdy, int rok, int mesic, int sloupecDavky, int sloupecSrazky,
                          const ZadaniSouboruPf &z);

// Writes through a temporary file, so a failure keeps an older file; the path written.
io::Result<QString> zapis_soubor_pf(const SouborPf &s, const QString &soubor, const QString &dirVystupy);

// "Textový soubor dle Vašeho zadání byl řádně vytvořen:" with the counts and sums.
QString zprava_souboru_pf(const SouborPf &s);

} // namespace payroll
