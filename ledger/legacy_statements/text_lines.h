#pragma once
// The legacy statements as fixed-width text lines, one row of the results work table per printed
// line: title blocks, column headers, page lines, the statement lines and their separators.
#include "ledger/legacy_statements/parameters.h"
#include "ledger/legacy_statements/values.h"

#include <memory>
#include <vector>

namespace ledger::legacy {

struct RadekVystupu {
    QString Jaky_vykaz; // page code "R 1" ... "V 2", "P 2"
    int radek = 0;      // the statement line being written
    bool je_to_cislo = false;
    QString Text;
    bool operator==(const RadekVystupu &) const = default;
};

// What the title blocks show.
struct ZahlaviVystupu {
    int rok = 0;
    QString mesic; // as typed
    QString ico;
    Zaokrouhleni zaokrouhleni = Zaokrouhleni::Ne;
};

// An amount in 13 characters: blanks when it is at most 0.001, decimals by the rounding choice.
QString udaj(double x, Zaokrouhleni z);
// "(v tisících Kč)" and its kin, centred in `sirka` characters.
QString v_jakych_hodnotach(Zaokrouhleni z, int sirka);
// The page code of a statement line.
QString kodStranky(QChar pismeno, Tabulka druh, int radek);

// Both statements (and the subsidised annex) from the rows of the parameter table, in table order.
std::vector<RadekVystupu> sestavRadky(const std::vector<RadekParametru> &radky, Tabulka druh, const Hodnoty &h,
                                      const ZahlaviVystupu &zahlavi);

// The results work table "VY" + a number in the Ucet folder, dropped with the returned object
// (which uses `ucet`: keep it alive as long).
std::unique_ptr<db::WorkTable> zaloz_databazi_pro_vykaz(db::Database &ucet, Tabulka druh);
void zapisRadky(db::Database &ucet, const QString &tabulka, const std::vector<RadekVystupu> &radky);
std::vector<RadekVystupu> nactiRadkyVystupu(db::Database &ucet, const QString &tabulka);

} // namespace ledger::legacy
