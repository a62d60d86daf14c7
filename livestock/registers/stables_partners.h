#pragma once
// Stables and the suppliers and customers: the dialogs' checks and the bound writes.
#include "livestock/data/code_lists.h"
#include "livestock/registers/movement_kinds.h"

#include <vector>

namespace livestock {

// The stable dialog as typed; puvodni "-1" when adding. Fields: 0 number, 1 name, 2 registry number.
struct ZadaniStaje {
    QString cislo{}, puvodni{}, nazev{}, cislo_ue{}, tetovani{};
};
ChybaPole zkontroluj_staj(const ZadaniStaje &z, const Ciselniky &c);
io::Status uloz_staj(db::Database &zvirata, qint64 pocitadlo, const ZadaniStaje &z);
io::Status smaz_staj(db::Database &zvirata, qint64 pocitadlo);

// Partners ordered by number; a non-empty filter keeps names holding it in any letter case.
struct DotazSql {
    QString sql;
    QVariantMap parametry;
};
DotazSql dotaz_partneru(const QString &filtr);
std::vector<DodavatelOdberatel> nacti_partnery(db::Database &zvirata, const QString &filtr);
// The dialog's error line (0 number, 1 name), or empty.
ChybaPole zkontroluj_partnera(const QString &cislo, const QString &nazev);
// Insert (pocitadlo 0) or update by counter; a number another partner holds is refused.
io::Result<qint64> uloz_partnera(db::Database &zvirata, qint64 pocitadlo, double cislo, const QString &nazev);
io::Status smaz_partnera(db::Database &zvirata, qint64 pocitadlo);
// The row the list stands on after deleting row `index`: the one before it, or the new first.
qint64 radek_po_smazani(const std::vector<DodavatelOdberatel> &radky, int index);

} // namespace livestock
