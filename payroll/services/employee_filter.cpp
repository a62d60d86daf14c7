/*
 * Builds the overview's SELECT from the filter text and the chosen order; typed text goes in as
 * bound parameters, and a blank filter selects every card.
 */
#include "payroll/services/employee_filter.h"

#include "platform/db/db.h"

namespace payroll {

const QStringList &poradiKaret()
{
    static const QStringList p{QStringLiteral("Číslo"), QStringLiteral("Příjmení, Jméno"),
                               QStringLiteral("Jméno, Příjmení"), QStringLiteral("Datum narození")};
    return p;
}

DotazKaret Filtruj_osobni_karty(const QString &text, int poradi, CisloVeFiltru jakCislo)
{
    DotazKaret d;
    d.sql = QStringLiteral("SELECT * FROM Os_karty");
    const QString hledej = text.trimmed();
    if (!hledej.isEmpty()) {
        bool jeCislo = false;
        // The whole text must be a number that fits an int; "12a" or a longer number is searched
        // as a name.
        const int n = hledej.toInt(&jeCislo);
        QStringList kde;
        if (jeCislo) {
            kde << QStringLiteral("Cislo = :cislo");
            d.params.insert(QStringLiteral("cislo"), n);
        }
        if (!jeCislo || jakCislo == CisloVeFiltru::TakeJmena) {
            // instr, not LIKE: a typed "%" or "_" is a character of the name.
            kde << QStringLiteral("instr(UPPER(Prijmeni), :text) > 0") << QStringLiteral("instr(UPPER(Jmeno), :text) > 0");
            // The names are compared in upper case, so the searched text must be too.
            d.params.insert(QStringLiteral("text"), db::upperCzech(hledej));
        }
        d.sql += QStringLiteral(" WHERE ") + kde.join(QStringLiteral(" OR "));
    }
    // Same sequence as poradiKaret, whose index selects the entry; Pocitadlo settles ties. An
    // index outside 0 to 3 sorts by number.
    static const char *const razeni[] = {
        " ORDER BY Cislo, Pocitadlo",
        " ORDER BY Prijmeni COLLATE CZECH_CI, Jmeno COLLATE CZECH_CI, Pocitadlo",
        " ORDER BY Jmeno COLLATE CZECH_CI, Prijmeni COLLATE CZECH_CI, Pocitadlo",
        " ORDER BY narozen, Pocitadlo",
    };
    d.sql += QLatin1String(razeni[poradi >= 0 && poradi < 4 ? poradi : 0]);
    return d;
}

} // namespace payroll
