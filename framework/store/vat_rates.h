#pragma once
// VAT rates of the company against the rates the law sets for its accounting year.
#include <QString>

#include <functional>

namespace framework {

class Hodnoty;

struct SazbyDph {
    double dphs1 = 0; // basic rate, percent
    double dphs2 = 0; // first reduced
    double dphs3 = 0; // second reduced
    bool operator==(const SazbyDph &) const = default;
};

// Legal rates of the year; 0, 0, 0 outside 1993..3000.
SazbyDph zakonne_sazby_dph(int rok);

// The rates as stored; a missing or unreadable value takes the legal rate of the year,
// so a damaged store never stops a company from opening.
SazbyDph nacti_sazby_dph(framework::Hodnoty &hodnoty, int rok);

// True when the stored rates are the year's legal ones (a missing value is the legal one,
// as when the rates are loaded; an unreadable one never agrees).
bool sazby_odpovidaji(framework::Hodnoty &hodnoty, int rok);

// Writes the legal rates with two decimals ("21,00").
void zapis_zakonne_sazby(framework::Hodnoty &hodnoty, int rok);

// A typed rate: a number 0..100 with the decimal comma; false for anything else.
bool platna_sazba(const QString &text);

// Compares the stored rates with the legal ones and, when they differ and `zeptejSe` agrees
// (the form asks the user), stores the legal ones. True when it changed the store.
bool kontroluj_sazby_dph(framework::Hodnoty &hodnoty, int rok,
                         const std::function<bool(const QString &otazka)> &zeptejSe);

} // namespace framework
