#pragma once
// The full check of a parameter table: each row's syntax, accounts counted twice, bracketed and
// plus-minus accounts without their partners, and how the table and the chart cover each other.
#include "ledger/legacy_statements/parameters.h"

#include <array>
#include <functional>

namespace ledger::legacy {

// One account item of a parameter row: the 25-character entry of the work list.
struct PolozkaKontroly {
    QString ucet;    // normalized account, 10 characters
    QString polozka; // the item as written, 10 characters
    QChar pismeno;
    int radek = 0;
    bool oznacena = false; // an account of the chart matched it

    QString text() const;
    bool priloha() const { return pismeno == QLatin1Char('P'); }
};

PolozkaKontroly polozkaKontroly(const QString &polozka, QChar pismeno, int radek);
// Position by position over ten characters, "*" matching anything.
bool shodaPoPozicich(const QString &a, const QString &b);

struct VysledekKontroly {
    static const std::array<QString, 6> &nadpisy();
    std::array<QStringList, 6> seznamy; // "BEZ  CHYBY" lists included
    std::vector<PolozkaKontroly> polozky;
};

// Lines of a check without findings: two empty lines and then "BEZ  CHYBY" after 28 blanks.
QStringList bezChyby();

// The six checks in order; `nalez` hears of every finding (check index, line) as it is made.
VysledekKontroly uplnaKontrola(const std::vector<RadekParametru> &radky, Tabulka tabulka,
                               const std::vector<std::pair<int, int>> &osnova,
                               const std::function<void(int kontrola, const QString &radek)> &nalez = {});
// The chart's accounts (Su, Au) in the order of its index by_ucet.
std::vector<std::pair<int, int>> nactiOsnovu(db::Database &ucet);

// "Tisk rozdílů": the plain lines of the findings.
QStringList radkyRozdilu(const VysledekKontroly &v);

} // namespace ledger::legacy
