/*
 * Turns the filter of the attribute register into a SELECT with its parameters, checks an edited
 * attribute and writes or deletes it. The query and the checks do not touch the database; the two
 * writing functions do. Saving does not run the checks itself, so a caller has to look at the
 * result of kontrolaAtributu first.
 */
#include "payroll/jmhz/attribute_register.h"

#include "framework/base/input_checks.h"

namespace payroll::jmhz {

std::pair<QString, QVariantMap> dotazAtributu(const FiltrAtributu &f)
{
    QStringList podminky;
    QVariantMap p;
    if (!f.atribut.isEmpty()) {
        podminky << QStringLiteral("UPPER(Atribut) LIKE :atribut");
        // Both sides are in upper case, so "ab" becomes %AB% and matches anywhere in the column. A
        // typed % or _ still acts as a wildcard, unlike in the condition on Informace.
        p.insert(QStringLiteral("atribut"), QLatin1Char('%') + f.atribut.toUpper() + QLatin1Char('%'));
    }
    if (!f.informace.isEmpty()) {
        // exactly as typed: case and wildcard characters count
        podminky << QStringLiteral("instr(Informace, :informace) > 0");
        p.insert(QStringLiteral("informace"), f.informace);
    }
    if (!f.nazev.isEmpty()) {
        podminky << QStringLiteral("UPPER(Nazev) LIKE :nazev");
        p.insert(QStringLiteral("nazev"), QLatin1Char('%') + f.nazev.toUpper() + QLatin1Char('%'));
    }
    if (f.ciselniky)
        podminky << QStringLiteral("Ciselnik IS NOT NULL AND Ciselnik <> ''");
    // Zero is a value to search for, so only a negative number drops the condition.
    if (f.funkce >= 0) {
        podminky << QStringLiteral("Funkce = :funkce");
        p.insert(QStringLiteral("funkce"), f.funkce);
    }
    QString sql = QStringLiteral("SELECT * FROM atributy");
    if (!podminky.isEmpty())
        sql += QStringLiteral(" WHERE ") + podminky.join(QStringLiteral(" AND "));
    // A column name cannot be a parameter, so the order is picked from fixed texts. Netrideno
    // leaves the order to the database.
    switch (f.trideni) {
    case Trideni::Id: sql += QStringLiteral(" ORDER BY Atribut"); break;
    case Trideni::Nazev: sql += QStringLiteral(" ORDER BY Nazev"); break;
    case Trideni::Funkce: sql += QStringLiteral(" ORDER BY Funkce DESC"); break;
    case Trideni::Netrideno: break;
    }
    return {sql, p};
}

// Gathers the messages instead of stopping at the first; an empty list means the attribute may be
// saved. Spaces alone count as unfilled.
QStringList kontrolaAtributu(const Atribut &a)
{
    QStringList chyby;
    if (a.atribut.trimmed().isEmpty())
        chyby << QStringLiteral("Atribut musí být vyplněn.");
    if (a.nazev.trimmed().isEmpty())
        chyby << QStringLiteral("Název musí být vyplněn.");
    return chyby;
}

QString ulozAtribut(db::Database &sablony, const Atribut &a)
{
    const QString id = a.id.isEmpty() ? framework::nove_guid_registru() : a.id;
    const QVariantMap p{{QStringLiteral("ID"), id},          {QStringLiteral("Atribut"), a.atribut},
                        {QStringLiteral("Nazev"), a.nazev},  {QStringLiteral("Funkce"), a.funkce},
                        {QStringLiteral("Parametry"), a.parametry}, {QStringLiteral("Korekce"), a.korekce},
                        {QStringLiteral("Ciselnik"), a.ciselnik},   {QStringLiteral("Informace"), a.informace},
                        {QStringLiteral("Pokyny"), a.pokyny}};
    // Decided by a.id, since id is already filled by now. An UPDATE whose ID is not in the table
    // changes no row, yet the ID is returned all the same.
    if (a.id.isEmpty())
        sablony.exec(QStringLiteral("INSERT INTO atributy (ID, Atribut, Nazev, Funkce, Parametry, Korekce, Ciselnik, Informace, Pokyny) "
                                    "VALUES (:ID, :Atribut, :Nazev, :Funkce, :Parametry, :Korekce, :Ciselnik, :Informace, :Pokyny)"),
                     p);
    else
        sablony.exec(QStringLiteral("UPDATE atributy SET Atribut = :Atribut, Nazev = :Nazev, Funkce = :Funkce, Parametry = :Parametry, "
                                    "Korekce = :Korekce, Ciselnik = :Ciselnik, Informace = :Informace, Pokyny = :Pokyny WHERE ID = :ID"),
                     p);
    return id;
}

void smazAtribut(db::Database &sablony, const QString &id)
{
    sablony.exec(QStringLiteral("DELETE FROM atributy WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
}

} // namespace payroll::jmhz
