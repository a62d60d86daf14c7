/*
 * Builds the SELECT over one month's raw table together with its bound values; only the table name
 * is written into the SQL text. A worker or module of zero or less adds no condition. Each
 * placeholder and its key in the parameter map are added under the same test, so a change to one
 * needs the other.
 */
#include "payroll/prints/pay_browse.h"

#include "payroll/tables/month_tables.h"

#include <QStringList>

namespace payroll::tisky {

DotazProhlizeni dotaz_prohlizeni(SurovaTabulka t, const FiltrProhlizeni &f)
{
    DotazProhlizeni d;
    d.tabulka = t == SurovaTabulka::Hrube ? hrube(f.mesic) : t == SurovaTabulka::Listin ? listina(f.mesic) : blok(f.mesic);
    // The table name is already set at this point and sql is still empty.
    if (t == SurovaTabulka::Blok && f.modul > 0)
        return d;
    QStringList podminky;
    if (f.pracovnik > 0) {
        podminky << QStringLiteral("(CISLO_PRACOVNIKA = :pracovnik)");
        d.params.insert(QStringLiteral("pracovnik"), f.pracovnik);
    }
    if (f.modul > 0) {
        podminky << QStringLiteral("(MODUL = :modul)");
        d.params.insert(QStringLiteral("modul"), f.modul);
    }
    // The block table has no month of its own.
    d.sql = t == SurovaTabulka::Blok ? QStringLiteral("SELECT *, :mesic AS MESIC FROM %1 ").arg(d.tabulka)
                                     : QStringLiteral("SELECT * FROM %1 ").arg(d.tabulka);
    if (t == SurovaTabulka::Blok)
        d.params.insert(QStringLiteral("mesic"), f.mesic);
    if (!podminky.isEmpty())
        d.sql += QStringLiteral("WHERE ") + podminky.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    d.sql += t == SurovaTabulka::Blok ? QStringLiteral("ORDER BY CISLO_PRACOVNIKA")
                                      : QStringLiteral("ORDER BY CISLO_PRACOVNIKA, MODUL, SLOUPEC");
    return d;
}

} // namespace payroll::tisky
