#pragma once
// The working month's closed-month tests of the gross-wage entry and of the pay computation.
#include <QString>

namespace payroll {

enum class UcelMesice { HrubeMzdy, Vyplaty };

struct TestMesice {
    bool pokracovat = true;
    QString zprava; // the box to show; empty when none
};

// aktivni: the selector's month; prvniNezuctovany: the first month not posted; povoleno:
// Nastaveni.ini [System] VstupDoUzavrenychMesicu.
TestMesice test_aktivniho_mesice(UcelMesice ucel, int aktivni, int prvniNezuctovany, int rok, bool povoleno);

// Nastaveni.ini [System] VstupDoUzavrenychMesicu of the payroll folder (false when missing).
bool vstup_do_uzavrenych_mesicu(const QString &dirMzdy);

} // namespace payroll
