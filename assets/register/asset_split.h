#pragma once
// An asset split into two: the first part keeps the row, the second is appended; values go in the
// ratio of the first part's entry price to the undivided one.
#include "assets/tables/asset_record.h"
#include "platform/io/result.h"

#include <functional>
#include <utility>

namespace assets {

// One amount in the ratio r: the first part to the haléř (halves to the even haléř), the second
// the rest, so the two always add up to x.
std::pair<double, double> Rozdelit_polozku(double x, double r);

struct ZadaniRozdeleni {
    QString invPrvni, invDruha;
    Udaj cenaPrvni, opravkyPrvni;  // as typed: the first part's entry price and accumulated depreciation
    bool cenaZmenena = false;      // the price box was changed; until then the second part gets 0
    bool opravkyZmeneny = false;
};

// The two parts, or the refusal of an undivided entry price of 0.
io::Result<std::pair<Majetek, Majetek>> rozdel(const Majetek &puvodni, const ZadaniRozdeleni &z);

// Appends the second part and rewrites the first in one transaction. `poPripojeni` runs between
// the two (tests make it fail); a failure leaves the table as it was.
void zapisRozdeleni(db::Database &invMaj, std::pair<Majetek, Majetek> &casti,
                    const std::function<void()> &poPripojeni = {});

} // namespace assets
