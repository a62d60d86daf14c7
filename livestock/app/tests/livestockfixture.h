#pragma once
// A data tree the livestock program can open: the inventory's fixture (company data and the
// ledger's rid_ucet.idx, Uctovano, Vykony and Adresy in Ucet, the data version current), under a
// livestock company name, and the company chosen for the livestock program.
#include "inventory/app/tests/inventoryfixture.h"

namespace zv {

inline const QString &nazevFirmy()
{
    static const QString n = QStringLiteral("ZD Zvířata a.s.");
    return n;
}

inline void firma(const QString &companyDir, bool adresy = true)
{
    it::firma(companyDir, nazevFirmy());
    it::ucetnictvi(companyDir + QStringLiteral("/Ucet"), true, adresy);
}

inline void zvolFirmu(const zt::CompanyTree &tree, const QString &firma)
{
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("zv"), firma);
}

} // namespace zv
