#pragma once
// What the basic employee documents take from an employee card: the name and address lines
// and the salary lines of the salary assessment. Window-free.
#include <QString>

#include <array>
#include <vector>

namespace service {

// "pan / paní": surname, a space, first name and ", " + the title when it is not blank.
QString jmenoDoDokumentu(const QString &prijmeni, const QString &jmeno, const QString &titul);

// "trvalé bydliště": the street; ", " before the postcode after a street, a space before it
// otherwise; a space and the town.
QString adresaDoDokumentu(const QString &ulice, const QString &psc, const QString &bydliste);

// Names of the five personal evaluations of the payroll control record.
using NazvyHodnoceni = std::array<QString, 5>;

struct RadekVymeru {
    QString nazev;
    QString castka; // width 10, 2 decimals, " Kč"
};

// The fixed salary and then each personal evaluation above 0.
std::vector<RadekVymeru> radkyPlatovehoVymeru(long long stalyPlat, const std::array<long long, 5> &osOh,
                                               const NazvyHodnoceni &nazvy);

// A typed comma in a date or number field becomes a full stop.
QString carkaNaTecku(const QString &text);

} // namespace service
