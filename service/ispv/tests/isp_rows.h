/*
 * Puts a known result table into a payroll database and supplies employer data to match, so that
 * batch writing can be exercised without a survey run. Values that matter individually are listed
 * per employee, and the remaining numeric columns are computed from employee and column number,
 * which makes a value in the wrong column easy to recognise. The two functions are independent:
 * the first writes to the database, the second only returns a value that the caller has to store.
 */
#pragma once
// Two employees of the result table, both gone by the year's end, every field filled, and the
// employer data of the golden batch.
#include "payroll/tables/tables.h"
#include "platform/db/db.h"
#include "service/ispv/employer.h"

#include <QVariantMap>

namespace ispv_test {

// The year parameter changes only U4 of employee 3, so a caller can spoil one value and leave the
// rest of the table intact.
inline void naplnIsp(db::Database &mzdy, int rokNarozeniZeleneho = 1975)
{
    mzdy.createTable(payroll::tabulky::isp(), true);
    struct Zamestnanec {
        int cislo;
        QVariantMap pole;
    };
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    // The AA columns are given as text, with a decimal comma where needed ("12,5"), while decimals
    // of the U columns are plain numbers.
    const Zamestnanec lide[] = {
        {3, {{"Jmeno", s("Zelený Karel")}, {"U4", rokNarozeniZeleneho}, {"U5", 1}, {"U6", s("M")}, {"U7", s("SK")},
             {"U9", 2320}, {"U10", 1}, {"U11", 1}, {"U12", 37.5}, {"U13", 10.33}, {"U15", 2.005}, {"U16", 0},
             {"U17", 12.5}, {"U18", 8}, {"U19", 1}, {"U20", 1}, {"U45", -150}, {"U53", 187.125}, {"U57", 5},
             {"U59", 366}, {"U61", s("CZ0201")}, {"AA0750", s("0")}, {"AA0085", s("2")}, {"AA0568", s("20241231")},
             {"AA1598", s("500")}, {"AA1597", s("0")}, {"AA1596", s("0")}, {"AA1595", s("0")}, {"AA1587", s("0")},
             {"AA1586", s("32000")}, {"AA0745", s("0")}, {"AA1591", s("1")}, {"AA1592", s("0")}, {"AA1593", s("0")},
             {"AA1594", s("1")}, {"AA0749", s("0")}, {"AA0603", s("0")}, {"AA0744", s("16")}}},
        {7, {{"Jmeno", s("Adámková Eva")}, {"U4", 1980}, {"U5", 2}, {"U6", s("K")}, {"U7", s("CZ")}, {"U9", 512},
             {"U10", 0}, {"U11", 1}, {"U12", 40}, {"U13", 4.92}, {"U15", 1012.5}, {"U16", 10}, {"U17", 80.25},
             {"U18", 40}, {"U19", 0.5}, {"U20", 2}, {"U53", 245.678}, {"U57", 4}, {"U59", 182}, {"U61", s("CZ0100")},
             {"AA0750", s("1234")}, {"AA0085", s("0")}, {"AA0568", s("20240630")}, {"AA1598", s("0")},
             {"AA1597", s("0")}, {"AA1596", s("0")}, {"AA1595", s("0")}, {"AA1587", s("12,5")}, {"AA1586", s("0")},
             {"AA0745", s("3,75")}, {"AA1591", s("0")}, {"AA1592", s("0")}, {"AA1593", s("0")}, {"AA1594", s("0")},
             {"AA0749", s("0")}, {"AA0603", s("150")}, {"AA0744", s("12,5")}}},
    };
    for (const Zamestnanec &z : lide) {
        QVariantMap p = z.pole;
        p.insert(QStringLiteral("U3"), z.cislo);
        // From here on come the values both employees have in common.
        p.insert(QStringLiteral("U1"), 12);
        p.insert(QStringLiteral("U2"), 0);
        p.insert(QStringLiteral("U8"), QStringLiteral("ZS01"));
        p.insert(QStringLiteral("U14"), 0.5);
        // The rest of the whole numbers: the employee's number and the field's.
        for (int u = 21; u <= 60; ++u)
            if (u != 53 && u != 57 && u != 59 && !p.contains(QStringLiteral("U%1").arg(u)))
                p.insert(QStringLiteral("U%1").arg(u), z.cislo * 100 + u);
        const QStringList pole = p.keys();
        // The same key list is joined twice, so each column meets the placeholder of its own name:
        // "U3, U4" goes with ":U3, :U4".
        mzdy.exec(QStringLiteral("INSERT INTO ISP (%1) VALUES (:%2)").arg(pole.join(QStringLiteral(", ")), pole.join(QStringLiteral(", :"))), p);
    }
}

// The list starts with an empty entry, so "112" stands at index 1. The ampersand in one of the
// names has to be escaped in XML, and several values contain Czech letters.
inline service::ispv::UdajeZamestnavatele zamestnavatel()
{
    service::ispv::UdajeZamestnavatele u;
    u.radky = QStringList{QString(), QStringLiteral("112"), QStringLiteral("ab12"), QStringLiteral("25"),
                          QStringLiteral("9000000"), QStringLiteral("12,3456"), QStringLiteral("27"),
                          QStringLiteral("9100000"), QStringLiteral("100000"), QStringLiteral("Novák & syn"),
                          QStringLiteral("Jana Dvořáková"), QStringLiteral("602123456"), QStringLiteral("mzdy@novak.cz"),
                          QStringLiteral("5 podniková kolektivní smlouva")};
    u.datumSberu = QStringLiteral("20250315");
    return u;
}

} // namespace ispv_test
