#pragma once
// What a new company's payroll folder is given, so that its first month can be entered, computed,
// paid and posted without a setting typed first: the payslip structure with named, enterable
// columns, the year's law with the compensation columns, the health insurers, the posting
// prescriptions and every table the payroll windows read.
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/legislation.h"
#include "platform/db/db.h"

#include <QString>

namespace payroll {

// The delivered columns; the README names them.
namespace dodane {
constexpr int Plat = 1, Hodinova = 2, Dovolena = 3, Odmena = 4, HrubaCelkem = 5, NahradaNemoc = 6, Prijem = 7,
              Socialni = 8, Zdravotni = 9, Dan = 10, Srazky = 11, SrazkyCelkem = 12, Zaloha = 13, KVyplate = 14;
}

// The control record of the delivered structure with the year's insurance rates.
VetaRidiciMzdy dodana_ridici_veta(const QString &disk, const Legislativa &zakon);

// The health insurers of the register (numbers 1 to 7 with their official codes), appended when the
// table holds no row; Kod_zp is added when the table lacks it. True when it wrote them.
bool dodej_pojistovny(db::Database &mzdy);

// The monthly report's element mapping of the delivered columns (pay for work, tariff pay, bonuses,
// holiday pay, the income of a month outside insurance), for the elements that have no row.
void dodej_mapovani(db::Database &mzdy);

// Makes a payroll folder without rid_mzdy.idx ready: the control record, Ridici with the delivered
// columns, Nastaveni.ini with the year's law and the compensation columns, the insurers, the
// prescriptions, the element mapping of the monthly report, the basic work calendars of the year
// and the opening's tables. A folder that has the record is left alone (false).
bool priprav_novou_slozku_mezd(const QString &dirMzdy, int rok, const Legislativa &zakon, const QString &disk);

} // namespace payroll
