/*
 * Reads typed values out of a database row by column name, for the forms and their messages. All
 * the readers go through one lookup that turns an unknown column into a null value, so they yield
 * empty text, a null date, 0 or false.
 */
#include "payroll/eforms/record_values.h"

namespace payroll::eforms {

namespace {
QVariant hodnota(const db::Record &r, const char *pole)
{
    const int i = r.indexOf(QLatin1String(pole));
    return i < 0 ? QVariant() : r.value(i);
}
} // namespace

QString text(const db::Record &r, const char *pole)
{
    return hodnota(r, pole).toString();
}

QDate datum(const db::Record &r, const char *pole)
{
    const QDate d = hodnota(r, pole).toDate();
    // The limit itself is excluded: 1 January 1900 also counts as no date.
    return d.isValid() && d > QDate(1900, 1, 1) ? d : QDate();
}

int cislo(const db::Record &r, const char *pole)
{
    return hodnota(r, pole).toInt();
}

bool ano(const db::Record &r, const char *pole)
{
    return hodnota(r, pole).toBool();
}

QString kdo(const db::Record &p)
{
    return QStringLiteral(" (pracovník č. ") + QString::number(cislo(p, "Cislo")) + QLatin1Char(')');
}

QString zamestnance(const db::Record &p)
{
    return QStringLiteral(" zaměstnance ") + text(p, "Prijmeni").trimmed() + QLatin1Char(' ') + text(p, "Jmeno").trimmed()
           + kdo(p);
}

} // namespace payroll::eforms
