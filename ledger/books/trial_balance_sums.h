#pragma once
// The trial balance's sums: rows are added up by cost centre, analytic and synthetic account,
// and each group's end asks for its line, which may be left out. The print's bands call this.
#include "ledger/books/account_sides.h"

#include <QString>

#include <array>
#include <optional>

namespace ledger::books {

struct ParametryPredvahy {
    int rok = 0;
    int od = 1;          // first month
    int do_ = 1;         // last month
    int ucet = 1;        // lowest synthetic account
    int ucet_do = 999;   // highest synthetic account
    bool siroka = false;      // wide layout: opening at 1 January and the turnover from January
    bool strediskova = false; // by cost centre (variants 3, 4) or the whole company (5, 6)
    int prvni() const { return rok * 100 + od; }
    int posledni() const { return rok * 100 + do_; }
};

// One printed line: the opening and closing states already placed, the turnovers raw.
struct RadekSestavy {
    int su = 0;
    int au = 0;
    int st = 0;
    Par pocatek;
    Par obrat;
    Par obratOdLedna; // wide only
    Par konec;
    QString nazev;    // wide: the account's name in lower case where the line shows one
};

class SoucetPredvahy {
public:
    // Class table columns: narrow opening, turnover, closing (six values); wide opening,
    // turnover, turnover from January, closing (eight values).
    using Trida = std::array<long double, 8>;

    SoucetPredvahy(const Osnova &osnova, const ParametryPredvahy &p);

    // chci_tu_vetu and the sums of an accepted row; false when the row is left out.
    bool pridej(int rok, int mesic, int su, int au, int st, double md, double dal);

    // Ends of the groups, innermost first; nullopt when the line is not printed.
    std::optional<RadekSestavy> radekStrediska(int st);
    std::optional<RadekSestavy> radekAnalytiky();
    std::optional<RadekSestavy> radekSyntetiky();

    // Grand total: level 0's opening, turnovers and the grand closing state.
    RadekSestavy celkem() const;
    const std::array<Trida, 10> &tridy() const { return m_tridy; }
    int sloupcuTridy() const { return m_p.siroka ? 8 : 6; }

private:
    struct Uroven {
        Par pocatek, obrat, odLedna;
        int radku = 0;
        void vynuluj() { pocatek.vynuluj(); obrat.vynuluj(); odLedna.vynuluj(); }
        bool nenulova(bool siroka) const
        {
            return pocatek.nenulovy() || obrat.nenulovy() || (siroka && odLedna.nenulovy());
        }
    };
    QString nazev(int su, int au) const;

    const Osnova &m_osnova;
    ParametryPredvahy m_p;
    std::array<Uroven, 4> m_u{};
    Par m_konecCelkem;
    int m_tistenoStredisek = 0;
    int m_su = 0, m_au = 0;
    std::array<Trida, 10> m_tridy{};
};

} // namespace ledger::books
