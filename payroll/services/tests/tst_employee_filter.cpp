#include "payroll/services/employee_filter.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

QList<int> cisla(db::Database &mzdy, const QString &text, int poradi)
{
    const payroll::DotazKaret d = payroll::Filtruj_osobni_karty(text, poradi);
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

} // namespace
