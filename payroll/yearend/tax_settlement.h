#pragma once
// The annual tax settlement of one employee: the year's payslip sums, the found column, the
// user's corrections stored per employee in Rocni<rok> and the totals printed on the form.
// Widget-free; the window and its prints only show what this computes.
#include "payroll/legislation/legislation.h"
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <vector>

namespace payroll::zuctovani {

constexpr int PocetRadku = 33;
// Index 1..33 as the corrections are numbered; index 0 is unused.
using Sloupec = std::array<qint64, PocetRadku + 1>;

// The year's payslip rows of one employee, summed.
struct SouctyListin {
    qint64 S2 = 0, S3 = 0;  // gross wages, wage in kind
    qint64 ZAL = 0, BON = 0; // advances withheld, bonuses paid (negative)
    qint64 X = 0;            // BON when the monthly bonus maximum lies below S2 + S3
    qint64 DZ = 0, P66 = 0, I1 = 0, I2 = 0, I3 = 0, ST = 0;
};

// A printed row of the form: its index, its number on the form and its caption.
struct RadekFormulare {
    int n;
    const char *cislo;
    const char *popis;
};
// The 33 rows in the form's order.
const std::vector<RadekFormulare> &radkyFormulare();

// "Rocni2026"
QString tabulkaRocni(int rok);
db::TableDef rocniDef(int rok);
// Creates the year's table when missing (true when it did), and adds Korekce_33 to a table of
// an older version.
bool zaloz_rocni(db::Database &mzdy, int rok);

// The yearly tax of a rounded base: the lower rate up to the yearly threshold, the higher one
// above it, rounded up to whole crowns as one total; 0 for a negative base.
qint64 dan_ze_zakladu(qint64 zaklad, const Legislativa &l);
// Integer division by 100 toward zero, times 100.
qint64 na_stovky(qint64 x);

SouctyListin secti_listiny(db::Database &mzdy, int cisloPracovnika, const Legislativa &l);
Sloupec zjisteno(const SouctyListin &s, const Legislativa &l);
Sloupec celkem(const Sloupec &z, const Sloupec &k, qint64 X, const Legislativa &l);

// The corrections of the employee's row; a missing row is appended with zeros.
Sloupec nacti_korekce(db::Database &mzdy, int rok, int pocitadlo);
// One correction written at once into the employee's row (appended when missing).
void uloz_korekci(db::Database &mzdy, int rok, int pocitadlo, int n, qint64 hodnota);

struct Vysledek {
    SouctyListin s;
    Sloupec z{}, k{}, c{};
};
Vysledek spocitej(db::Database &mzdy, int rok, int pocitadlo, int cisloPracovnika, const Legislativa &l);

// A computed column's text: index 3 always "0", index 19 positive with a "+".
QString zobraz(int n, qint64 hodnota);

// The employees with the settlement ticked, in number order, within a number range.
struct Pracovnik {
    int cislo = 0, pocitadlo = 0;
    QString cele_jmeno, psc, ulice, bydliste, titul, prijmeni, jmeno, rc;
};
std::vector<Pracovnik> pracovnici(db::Database &mzdy, int cisloOd = 1, int cisloDo = 99999);

// The form's name line: surname, first name and the title after them when there is one.
QString jmeno_prijmeni(const Pracovnik &p);
// Street, ", ", town.
QString adresa_bydliste(const Pracovnik &p);

} // namespace payroll::zuctovani
