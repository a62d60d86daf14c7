#pragma once
// FIRMA26: a company in the payroll year 2026 with ledger files, the payroll's register tables,
// a control record and a few employee cards. Later payroll tests compute their March 2026
// figures from exactly these cards.
#include "framework/testing/fixture.h"
#include "payroll/services/context.h"
#include "payroll/tables/employee_card.h"

#include <vector>

namespace pt {

// The cards as the fixture writes them, in number order.
const std::vector<payroll::OsobniKarta> &kartyFirmy26();

// A plain employee card for computation tests: "Pracovník<n>" Jan, employed since 1.1.2020,
// insurer 1, centre 1, performance 1 and the given monthly salary.
payroll::OsobniKarta osoba(int cislo, int plat = 0);

// Fills a company-year folder (its agenda folders exist) with the fixture's data.
void naplnFirmu26(const QString &companyDir);

// A company tree holding FIRMA26.
class Firma26 {
public:
    Firma26();
    zt::CompanyTree &tree() { return m_tree; }
    QString mzdy() const { return m_tree.agenda(QStringLiteral("Mzdy")); }
    QString ucet() const { return m_tree.agenda(QStringLiteral("Ucet")); }
    // The payroll context of FIRMA26 in a working month (March by default).
    payroll::KontextMezd kontext(int mesic = 3) const;

private:
    zt::CompanyTree m_tree;
};

} // namespace pt
