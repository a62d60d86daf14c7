#pragma once
// The collective notification to one health insurer: every employee insured with it who came
// ("P") or left ("O") in a month, in a work table "HO" the window edits and prints.
#include "payroll/tables/employee_card.h"
#include "platform/db/db.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace payroll {

struct ChybaOznameni {
    QString zprava;
    int pole = 0; // 24 insurer, 25 month, 26 to 29 the print boxes
};

// A payer number is a digit string (the company's IČO and two digits): never parsed as a number.
bool cislo_platce(const QString &platce);
QString zprava_cisla_platce();

// The checks of "Filtrovat" (Edit24 insurer, Edit25 month), the first failure.
std::optional<ChybaOznameni> kontrola_filtru_oznameni(const QString &pojistovna, const QString &mesic);
// The checks of "Náhled": abbreviation, code, payer number, date of issue.
std::optional<ChybaOznameni> kontrola_tisku_oznameni(const QString &zkratka, const QString &kod,
                                                     const QString &platce, const QString &datum);

struct RadekOznameni {
    QString kod;       // "P" or "O"
    QString cislo;     // the birth number as stored
    QString jmeno;     // "surname  first name" and ",  title"
    QString bydliste;  // street, postcode, town, the non-empty ones joined by ",  "
    QString datum;     // d.m.yyyy
    bool operator==(const RadekOznameni &) const = default;
};

QString jmeno_oznameni(const OsobniKarta &k);
QString bydliste_oznameni(const OsobniKarta &k);

// In card order; a start and an end in the month give both rows.
std::vector<RadekOznameni> radky_oznameni(const std::vector<OsobniKarta> &karty, int pojistovna, int mesic, int rok);
std::vector<OsobniKarta> vsechny_karty(db::Database &mzdy);

// A fresh work table "HO" holding the rows; dropped with the returned object.
std::unique_ptr<db::WorkTable> tabulka_oznameni(db::Database &mzdy, const std::vector<RadekOznameni> &radky);
// The grid's and the print's order.
QString indexOznameni(); // "By_Jmeno"

} // namespace payroll
