#pragma once
// OZUSPOJ: the employer's notice of intent to claim the premium discount for the current
// employee, with the office, variable symbol and contact kept in keys of its own.
#include "framework/base/company_context.h"
#include "payroll/eforms/eform_output.h"

namespace payroll::eforms {

// Nastaveni.ini [CSSZ] "Kod", "VS", "Jmeno", "Prijmeni", "Telefon", "Email" ("@" when missing).
struct KontaktOzuspoj {
    QString kod, vs, jmeno, prijmeni, telefon, email;
};
KontaktOzuspoj nacti_kontakt_ozuspoj(const QString &dirMzdy);
io::Status uloz_kontakt_ozuspoj(const QString &dirMzdy, const KontaktOzuspoj &k);

struct VstupOzuspoj {
    db::Record pracovnik;
    framework::FiremniUdaje firma;
    KontaktOzuspoj kontakt;
    Vyrobce vyrobce;
    QDate od;           // "Uplatňovat ode dne"
    QDateTime kdy;      // the moment of "Vytvořit"
};

io::Result<Podani> ozuspoj(const VstupOzuspoj &v);

} // namespace payroll::eforms
