#pragma once
// "povolené kategorie" (TForm11): every group and category with its accounts, price unit, kind of
// records and the lines of its four rule texts.
#include "framework/base/company_context.h"
#include "livestock/data/code_lists.h"
#include "platform/report/report.h"

#include <memory>

namespace livestock {

// One printed line: a group's name, a category's heading, or one line of its texts.
struct RadekTiskuKategorii {
    QString skupina, cislo, nazev, ucty, cena, evidence, text;
};
std::vector<RadekTiskuKategorii> radkyTiskuKategorii(db::Database &zvirata, const Ciselniky &c);

class TForm11 {
public:
    TForm11(const framework::FiremniUdaje &firma, int rok);
    ~TForm11();
    void nactiData(db::Database &zvirata, const Ciselniky &c);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    std::unique_ptr<report::ListSource> m_zdroj;
};

} // namespace livestock
