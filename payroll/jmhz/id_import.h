#pragma once
// The authority's CSV list of the employer's employees: each employment's ID and the personal
// identifier OIČ, matched to the cards by birth number and activity kind.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <vector>

namespace payroll::jmhz {

struct RadekIdentifikace {
    int cislo = 0;
    QString zamestnanec;  // "Příjmení Jméno"
    QString rc;
    QString druh;         // cssz_druh_cinnosti
    QString idZamestnani; // 10228
    QString oic;          // 10051
};

// The cards in the list's order (surname, first name, activity kind), with their stored values.
std::vector<RadekIdentifikace> nactiIdentifikace(db::Database &mzdy);
// A byte-order mark names the encoding, else code page 1250.
io::Result<QString> nactiTextCsv(const QString &soubor);
// Fills the rows that lines of the list match; returns how many lines matched.
int priradIdentifikace(std::vector<RadekIdentifikace> &radky, const QString &csv);
// Non-blank values only, in one transaction.
void ulozIdentifikace(db::Database &mzdy, const std::vector<RadekIdentifikace> &radky);

} // namespace payroll::jmhz
