#pragma once
// The payroll folder's register tables, one definition each for the company opening, the data
// upgrade and the year transfer. Creation never alters a table that already exists.
#include "platform/db/db.h"

#include <QStringList>

namespace payroll::tabulky {

db::TableDef os_karty(); // 155 fields, no index (employee_card.h)
db::TableDef ridici();
db::TableDef deti();
db::TableDef fixni();
db::TableDef zdr_poj();
db::TableDef uctuj_hr();
db::TableDef uctuj_ci();
db::TableDef nahrady();
db::TableDef epodani();
db::TableDef doch();
db::TableDef dochazka();
db::TableDef vstup_ex();
db::TableDef rpd(); // the work calendars, copied from the templates at opening
db::TableDef rocni(const QString &name = QStringLiteral("Rocni")); // never created by the opening

// Each creates its table when missing and returns true when it did.
bool zaloz_kartoteku(db::Database &cil);
bool zaloz_deti(db::Database &cil);
bool zaloz_fixni(db::Database &cil);
bool zaloz_ridici_databazi(db::Database &mzdy);
bool zaloz_zdravotni_pojistovny(db::Database &mzdy);
bool zaloz_stroje(db::Database &mzdy);
bool zaloz_predpis_pro_hrube_mzdy(db::Database &mzdy);
bool zaloz_predpis_pro_ciste_mzdy(db::Database &mzdy);
bool zaloz_nahrady(db::Database &mzdy);
bool zaloz_epodani(db::Database &mzdy);
bool zaloz_doch(db::Database &mzdy);
bool zaloz_dochazku(db::Database &mzdy);
bool zaloz_soubor_pro_externi_vstup(db::Database &mzdy);

// Ridici afresh, replacing the old one (the payslip-structure window).
void zaloz_ridici_databazi_znovu(db::Database &mzdy);

// The tables of the company opening that are missing, in the opening's order; their names.
QStringList zalozTabulkyOtevreni(db::Database &mzdy);

} // namespace payroll::tabulky
