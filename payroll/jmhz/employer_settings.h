#pragma once
// The employer's identifiers for the social security authority and the tax office, kept in
// section [jmhz] of the company's Data.ini and read by the registrations and the monthly report.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace payroll::jmhz {

struct NastaveniZamestnavatele {
    QString a004;                       // Kód OSSZ
    QString a221;                       // variable symbol
    QString a137 = QStringLiteral("@"); // e-mail for the answer
    QString a140;                       // data box
    QString a123;                       // payer's own number
    QString a411;                       // tax office
    QString a412;                       // its territorial workplace
    bool a212 = false;                  // integration social enterprise
    bool a210 = false;                  // employment agency
    bool a211 = false;                  // protected labour market
};

QString dataIni(const QString &slozkaFirmy);
NastaveniZamestnavatele nactiNastaveni(const QString &dataIni);
io::Status zapisNastaveni(const QString &dataIni, const NastaveniZamestnavatele &n);

// The messages in the order the windows list them; empty when the settings may be saved.
QStringList kontrolaNastaveni(const NastaveniZamestnavatele &n);

} // namespace payroll::jmhz
