#include "payroll/services/employee_filter.h"

#include "platform/db/db.h"

namespace payroll {

const QStringList &poradiKaret()
{
    static const QStringList p{QStringLiteral("Číslo"), QStringLiteral("Příjmení, Jméno"),
                               QStringLiteral("Jméno, Příjmení"), QStringLiteral("Datum narození")};
    return p;
}

DotazKaret Filtruj_osobni_karty(const QString &text, int poradi)
{
    DotazKaret d;
    d.sql = QStringLiteral("SELECT * FROM Os_karty");
    const QString hledej = text.trimmed();
    if (!hledej.isEmpty()) {
        bool cislo = false;
        const int n = hledej.toInt(&cislo);
        if (cislo) {
            d.sql += QStringLiteral(" WHERE Cislo = :cislo");
            d.params.insert(QStringLiteral("cislo"), n);
        } else {
            d.sql += QStringLiteral(" WHERE UPPER(Prijmeni) LIKE :vzor OR UPPER(Jmeno) LIKE :vzor");
            d.params.insert(QStringLiteral("vzor"), QLatin1Char('%') + db::upperCzech(hledej) + QLatin1Char('%'));
        }
    }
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
