#pragma once
// ONZ: the notice of an employment's start, end or change for the current employee (ONZ2022,
// version 1.2), with only the values held: an optional element without a value is left out.
#include "framework/base/company_context.h"
#include "payroll/eforms/eform_output.h"

namespace payroll::eforms {

// The kinds in the window's order; the action code is the number the item starts with.
const QStringList &typyOnz();
int kod_akce_onz(const QString &polozka);
bool onz_s_datem(int akce); // codes 3 to 10 take the picker's date

struct VstupOnz {
    db::Record pracovnik;
    framework::FiremniUdaje firma;
    NastaveniCssz nastaveni;
    int akce = 1;
    QDate platnost;     // "Platnost ke dni"
    QString kodZp;      // Kod_zp of the employee's insurer
    QDateTime kdy;      // the moment of "Vytvořit"
};

io::Result<Podani> onz(const VstupOnz &v);

} // namespace payroll::eforms
