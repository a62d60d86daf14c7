#pragma once
// Pieces shared by the print centre's layouts: the company heading, the commission's signature
// lines, the page footer, the amount texts and the level sums the hooks keep.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <array>
#include <memory>

namespace assets::tisky {

// Company lines and "IČ" at the left, date, time and the year label at the right, the title between.
void hlavickaFirmy(report::Band &b, double sirka, const framework::FiremniUdaje &firma, const QString &nadpis,
                   const QString &rok);
// "Odpovědný pracovník: ...", "Inventarizační komise: ...", the two dates, "V ..." and "dne: ...".
void podpisyKomise(report::Band &b, double y, double sirka);
void konecStranky(report::Report &r, double sirka);

// An amount at a minimum width, or the placeholder within 0.001 of zero.
QString castka15(double v);  // "...   "
QString castka10(double v);  // "...  "
// A whole number, or the placeholder for 0.
QString celeNeboTecky(const QVariant &v, const QString &nula);
double cislo(const report::Context &c, const char *pole);

// Counts and sums of the levels 1..3 (subtotals, innermost first) and 4 (grand total).
template <size_t N>
struct Urovne {
    std::array<std::array<double, N>, 5> s{};
    std::array<int, 5> n{};
    void nuluj() { *this = {}; }
    void nuluj(int uroven) { s[size_t(uroven)] = {}; n[size_t(uroven)] = 0; }
    void pridej(const std::array<double, N> &v)
    {
        for (size_t l = 1; l <= 4; ++l) {
            ++n[l];
            for (size_t i = 0; i < N; ++i)
                s[l][i] += v[i];
        }
    }
};

// A layout over a work table or Him: built once, given its rows, handed to the preview window.
class Sestava {
public:
    virtual ~Sestava();
    // The rows of the table in the order of the index; the table may go afterwards.
    void nactiData(db::Database &invMaj, const QString &tabulka, const QString &index = QStringLiteral("By_Tr1"));
    report::Report &QuickRep1() { return *m_report; }
    void QuickRep1Preview() { m_report->preview(); }

protected:
    explicit Sestava(const QString &jmeno);
    std::unique_ptr<report::Report> m_report;
};

} // namespace assets::tisky
