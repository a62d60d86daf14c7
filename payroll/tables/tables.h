#pragma once
// Layouts of the payroll tables that the shared data upgrade creates in the payroll folder.
#include "platform/db/db.h"

namespace payroll::tabulky {

// Creates the table when the folder lacks it and returns true when it did; an existing table
// is never altered.
bool zalozChybejici(db::Database &d, const db::TableDef &t);

// Created by the upgrade's first step.
db::TableDef karty();
db::TableDef regzec();   // as it stands after the second step
db::TableDef pod_zam();
db::TableDef zam_atr();

// The earnings-statistics fields of the employee card and of its ISPV table.
std::vector<db::FieldDef> statistika();
// ISP: one row per employee of an earnings-statistics run (service program).
db::TableDef isp();

// Stroje: machines whose work payroll posts at a rate per unit; payroll's table set-up creates it.
db::TableDef stroje();

// Monthly employer report, created and altered by the upgrade scripts.
db::TableDef podani();
db::TableDef pomery();
db::TableDef souhrny();
db::TableDef pdeti();
db::TableDef peldp();
db::TableDef atributy2();
db::TableDef vyzivuje();
db::TableDef pvyzivuje();

} // namespace payroll::tabulky
