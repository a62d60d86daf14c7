#pragma once
// A data tree the invoicing program can open: the inventory's company (company data, the ledger's
// journal, performances and addresses) plus the chart, the texts and a control record with
// customers account 311 and VAT account 343.
#include "inventory/app/tests/inventoryfixture.h"
#include "ledger/journal/registers.h"

namespace ft {

inline void ucetnictvi(const QString &ucetFolder, qint16 odberatele = 311, qint16 dph = 343)
{
    it::ucetnictvi(ucetFolder);
    db::Database d(ucetFolder);
    ledger::zaloz_osnovu(d);
    ledger::Zaloz_texty(d);
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucetFolder).value();
    rid.vybrane_ucty[2] = odberatele;
    rid.ucet_dph = dph;
    (void)ledger::zapis_ridici_soubor(ucetFolder, rid);
}

inline void firma(const QString &companyDir, const QString &adr1 = QStringLiteral("Fakturační s.r.o."))
{
    it::firma(companyDir, adr1);
    ucetnictvi(companyDir + QStringLiteral("/Ucet"));
}

// FIRMA24 ready to open.
inline void spustitelna(const zt::CompanyTree &tree)
{
    firma(tree.companyDir());
}

} // namespace ft
