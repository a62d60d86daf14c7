#include "ledger/saldokonto/due_recap.h"

#include <cmath>

namespace ledger::saldokonto {

int sloupec_rekapitulace(const QDate &splatnost, int m, int y)
{
    if (!splatnost.isValid() || splatnost.year() > y || (splatnost.year() == y && splatnost.month() > m))
        return 2;
    const int c = 1 + (y * 12 + m) - (splatnost.year() * 12 + splatnost.month());
    if (c <= 3)
        return c + 2;
    if (c <= 6)
        return 6;
    if (c <= 12)
        return 7;
    if (c > 36)
        return 12;
    return 8 + (c - 13) / 6;
}

int ucetRekapitulace(const RidUcet &rid, int radek)
{
    return radek < 10 ? rid.ucty_odberatelu[size_t(radek)] : rid.ucty_dodavatelu[size_t(radek - 10)];
}

bool Rekapitulace::pridej(const RidUcet &rid, int su, double zustatek, const QDate &splatnost, int m, int y)
{
    for (int r = 0; r < kRadku; ++r) {
        if (su == 0 || ucetRekapitulace(rid, r) != su)
            continue;
        m_castky[size_t(r)][0] += zustatek;
        m_castky[size_t(r)][size_t(sloupec_rekapitulace(splatnost, m, y) - 1)] += zustatek;
        return true;
    }
    return false;
}

bool Rekapitulace::tiskne(int radek) const
{
    for (double c : m_castky[size_t(radek)])
        if (std::fabs(c) > 0.001)
            return true;
    return false;
}

} // namespace ledger::saldokonto
