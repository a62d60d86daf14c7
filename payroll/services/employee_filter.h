#pragma once
// The statement of the employee overview: a number finds that employee, any other text the
// cards whose surname or first name holds it (Czech upper case, "%" and "_" as typed); four orders.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace payroll {

struct DotazKaret {
    QString sql;
    QVariantMap params;
};

// What a whole number typed into the filter finds: only the card of that number, or that card
// besides the cards whose names hold the digits.
enum class CisloVeFiltru { MistoJmena, TakeJmena };

// The orders as the overview offers them: "Číslo", "Příjmení, Jméno", "Jméno, Příjmení", "Datum narození".
const QStringList &poradiKaret();
DotazKaret Filtruj_osobni_karty(const QString &text, int poradi,
                                CisloVeFiltru cislo = CisloVeFiltru::MistoJmena);

} // namespace payroll
