#pragma once
// What the posting-prescriptions window keeps beside its two tables: the four insurance
// prescriptions, the options and the ledger's drive in the control record, and the second-pillar
// accounts in Nastaveni.ini; the checks before they are stored, and the window's range labels.
#include "payroll/control/payroll_control_file.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace payroll::predpisy {

// As typed: Edit1..Edit16 (four prescriptions of debit SU, debit AU, credit SU, credit AU in the
// order social employee, social employer, health employee, health employer), the options, the
// drive text and SocPilir1..4.
struct Vstup {
    std::array<QString, 16> ucty;
    bool naklPodleSt = false, rozvahPodleSt = false, auDlePojistovny = false, srazkovaOddelene = false;
    QString sachta;
    std::array<QString, 4> pilir;
};

// The window's values from the control record and Nastaveni.ini.
Vstup nacti(const VetaRidiciMzdy &veta, const QString &dirMzdy);

// The first check that keeps the window open: its message and the control to focus; empty when none.
struct Nalez {
    QString zprava;
    QString pole;
};
Nalez kontrola(const Vstup &v);

// Stores the values into the control record (rewritten whole) and Nastaveni.ini; gives the record as written.
io::Result<VetaRidiciMzdy> uloz(const QString &dirMzdy, const VetaRidiciMzdy &veta, const Vstup &v);

// A value typed into a prescription grid: SU, AU and performance take three digits, a centre two;
// AU and centre of the net prescriptions may be -1 (the employee's own). Empty when allowed.
QString kontrola_bunky(const QString &pole, int hodnota, bool ciste);

// Label32 .. Label58 of the window, by object name.
std::vector<std::pair<QString, QString>> popisky_rozsahu(const VetaRidiciMzdy &veta);

// An account part for the print: dots of its width for 0, else leading zeros.
QString cast_uctu(int hodnota, int sirka);

} // namespace payroll::predpisy
