/*
 * The employee filter is checked by running the SQL it returns against real tables and comparing
 * the employee numbers that come back, so selection and sorting are tested at once. One test takes
 * the employees of the sample company, the other fills a table of its own with surnames that hold
 * digits and wildcard characters. Both walk a table of cases through a single helper.
 */
#include "payroll/services/employee_filter.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Numbers stay in the order the query returned them, and QList compares element by element, so a
// wrong sort fails a case just like a wrong selection.
QList<int> cisla(db::Database &mzdy, const QString &text, int poradi,
               payroll::CisloVeFiltru jak = payroll::CisloVeFiltru::MistoJmena)
{
    const payroll::DotazKaret d = payroll::Filtruj_osobni_karty(text, poradi, jak);
    QList<int> out;
    for (const db::Record &r : mzdy.select(d.sql, d.params))
        out << r.value(QStringLiteral("Cislo")).toInt();
    return out;
}

TEST(EmployeeFilter, NumberTextAndOrders)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    struct Pripad {
        const char *text;
        int poradi;
        QList<int> cisla;
    };
    // Order 0 sorts by number. A text of digits must equal the whole number: "123" finds nobody
    // although 12 exists. A blank text filters nothing out.
    const Pripad pripady[] = {
        {"", 0, {1, 2, 3, 7, 12}},
        {"  ", 0, {1, 2, 3, 7, 12}},
        {"12", 0, {12}},
        {"123", 0, {}},
        {"nov", 0, {2, 3}},      // "NOVOTNÁ" and "Ivanovová"
        {"NOV", 1, {3, 2}},
        {"ř", 0, {1}},           // Czech upper case: "Ř" of DVOŘÁK
        {"toMÁŠ", 0, {12}},
        {"' OR 1=1 --", 0, {}},
        {"", 1, {1, 12, 3, 7, 2}},
        {"", 2, {7, 1, 3, 2, 12}},
        {"", 3, {12, 7, 1, 2, 3}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << "'" << p.text << "' order " << p.poradi);
        EXPECT_EQ(cisla(mzdy, QString::fromUtf8(p.text), p.poradi), p.cisla);
    }
}

TEST(EmployeeFilter, NumberBesideNamesAndWildcardsAsTyped)
{
    QTemporaryDir dir;
    db::Database mzdy(dir.path());
    mzdy.createTable(payroll::tabulky::os_karty());
    const std::pair<int, const char *> karty[] = {{12, "Novák"}, {5, "Dům12"}, {8, "Pro%cento"}, {9, "A_b"}, {3, "Abc"}};
    for (const auto &[cislo, prijmeni] : karty)
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno) VALUES (:c, :p, 'Eva')"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("p"), QString::fromUtf8(prijmeni)}});
    using payroll::CisloVeFiltru;
    struct Pripad {
        const char *text;
        CisloVeFiltru jak;
        QList<int> cisla;
    };
    // "12" beside names finds number 12 and also 5, whose surname is "Dům12". If "%" worked as a
    // wildcard it would return all five rows, and "a_" would also return 3, "Abc".
    const Pripad pripady[] = {
        {"12", CisloVeFiltru::TakeJmena, {5, 12}},
        {"12", CisloVeFiltru::MistoJmena, {12}},
        {" 3 ", CisloVeFiltru::TakeJmena, {3}},
        {"%", CisloVeFiltru::TakeJmena, {8}},
        {"%", CisloVeFiltru::MistoJmena, {8}},
        {"_", CisloVeFiltru::TakeJmena, {9}},
        {"a_", CisloVeFiltru::TakeJmena, {9}},
        {"nov", CisloVeFiltru::TakeJmena, {12}},
        {"", CisloVeFiltru::TakeJmena, {3, 5, 8, 9, 12}},
        {"1' OR '1'='1", CisloVeFiltru::TakeJmena, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << "'" << p.text << "' " << int(p.jak));
        EXPECT_EQ(cisla(mzdy, QString::fromUtf8(p.text), 0, p.jak), p.cisla);
    }
}

} // namespace
