/*
 * Checks how a report is filled from the personnel tables, copied into a corrective one, and found
 * by a filter. The fixture creates three employees with children and a supporting person, and the
 * tests work with March 2025. A header must be founded first; pridejPomery then adds the month's
 * relations and the rows below them under the header's key. Results are read mostly with plain
 * SQL, so that the links between tables are tested and not just the values.
 */
#include "framework/testing/fixture.h"
#include "payroll/employer_report/report_register.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;
const QString S(const char *s) { return QString::fromUtf8(s); }

// Employee 1 is the full case, 2 differs in who settles the tax, and 3 left before the reported
// month. The tests rely on these numbers as relation numbers.
class Register : public ::testing::Test {
protected:
    zt::CompanyTree tree{S("FIRMA26")};
    db::Database mzdy{tree.agenda(S("Mzdy"))};

    void SetUp() override
    {
        rt::zalozTabulky(mzdy);
        for (const db::TableDef &d : {payroll::osobniKarty().tableDef(), t::deti(), t::vyzivuje()})
            mzdy.createTable(d);
        // A primary with two children and a supporting person, B paid elsewhere, C gone in February.
        payroll::OsobniKarta a = pt::osoba(1), b = pt::osoba(2), c = pt::osoba(3);
        a.pomer_od = b.pomer_od = c.pomer_od = QDate(2020, 1, 1);
        // This value makes the relation come out with A495 equal to 0, and so without a summary
        // row.
        b.Kdo_plati_dan = 3;
        // The last day is 28 February 2025, so the relation does not reach into March and must be
        // left out, children included.
        c.pomer_do = QDate(2025, 2, 28);
        for (const auto &k : {a, b, c})
            payroll::osobniKarty().insert(mzdy, k);
        // Orders 1 and 5 go to employee 1 and order 0 to employee 3, as the conditional in the
        // parameters decides.
        for (int poradi : {1, 5, 0})
            mzdy.exec(S("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, Poradi, rc) VALUES (:c, 'Malý', 'Jan', :p, '1')"),
                      {{S("c"), poradi ? 1 : 3}, {S("p"), poradi}});
        mzdy.exec(S("INSERT INTO Vyzivuje (ID, CisloPracovnika, Jmeno, Prijmeni, MesiceVyzivovani) "
                    "VALUES ('{V}', 1, 'Eva', 'Malá', '1-12')"));
    }

    QString novy() { return h::zalozRadnePodani(mzdy, 3, 2025, QDateTime(QDate(2025, 4, 2), QTime(8, 0))); }
    qint64 pocet(const QString &t) { return mzdy.rowCount(t); }
    // Returns the first column of each row as text, in the order of the query. Queries that expect
    // several rows therefore need ORDER BY to compare reliably.
    QStringList sloupec(const QString &sql, const QVariantMap &p = {})
    {
        QStringList r;
        for (const db::Record &z : mzdy.select(sql, p))
            r << z.value(0).toString();
        return r;
    }
};

TEST_F(Register, ANewReportTakesTheMonthsRelationsWithTheirRows)
{
    const QString id = novy();
    auto konec = h::pridejPomery(mzdy, id, 3, 2025);
    ASSERT_TRUE(konec.ok()) << konec.error().toStdString();
    EXPECT_EQ(sloupec(S("SELECT RelCislo || ':' || A495 || ':' || A016 FROM Pomery ORDER BY RelCislo")),
              (QStringList{S("1:1:R"), S("2:0:R")}));
    // Order 1 stays 1 and order 5 is reported as 3. The child with order 0 belongs to employee 3
    // and is missing here.
    EXPECT_EQ(sloupec(S("SELECT A440 FROM PDeti ORDER BY A440")), (QStringList{S("1"), S("3")}));
    EXPECT_EQ(sloupec(S("SELECT p.RelCislo FROM PVyzivuje v JOIN Pomery p ON p.ID = v.IDPomery")), QStringList{S("1")});
    EXPECT_EQ(sloupec(S("SELECT A445 FROM PVyzivuje")), QStringList{S("1-12")});
    // Both relations get a pension record, but only the one with A495 set gets a summary.
    EXPECT_EQ(sloupec(S("SELECT p.RelCislo FROM Souhrny s JOIN Pomery p ON p.ID = s.IDPomery")), QStringList{S("1")});
    EXPECT_EQ(pocet(h::PEldp), 2);
    EXPECT_EQ(sloupec(S("SELECT COUNT(*) FROM PEldp WHERE IDPodani = :p"), {{S("p"), id}}), QStringList{S("2")});
}

TEST_F(Register, AChildOrderZeroIsKeptForTheWritersCheck)
{
    // Without an end date employee 3 is employed in March too, so the child with order 0 comes
    // into the report. The zero is kept as it is and not raised to 1.
    mzdy.exec(S("UPDATE Os_karty SET pomer_do = NULL WHERE Cislo = 3"));
    ASSERT_TRUE(h::pridejPomery(mzdy, novy(), 3, 2025).ok());
    EXPECT_EQ(sloupec(S("SELECT A440 FROM PDeti ORDER BY A440")), (QStringList{S("0"), S("1"), S("3")}));
}

// An error comes back as a failed result and a stop as a successful one with the value Preruseno.
// In both cases the header founded beforehand must be gone as well.
TEST_F(Register, AddingThatFailsOrIsStoppedLeavesNoHeader)
{
    struct Pripad {
        const char *nazev;
        bool selze;
    };
    for (const Pripad &p : {Pripad{"failure", true}, Pripad{"Přerušit", false}}) {
        SCOPED_TRACE(p.nazev);
        const QString id = novy();
        // The first callback decides whether to go on: true continues and false stops. The second
        // one throws at number 2, so in the failure case the work breaks off in the middle.
        auto konec = h::pridejPomery(
            mzdy, id, 3, 2025, [&](int) { return p.selze; },
            [&](int cislo) {
                if (p.selze && cislo == 2)
                    throw db::Error(S("porucha"));
            });
        EXPECT_EQ(konec.ok(), !p.selze);
        if (konec.ok()) {
            EXPECT_EQ(*konec, h::KonecPridani::Preruseno);
        }
        for (const QString &t : {h::Podani, h::Pomery, h::Souhrny, h::PDeti, h::PEldp, h::PVyzivuje})
            EXPECT_EQ(pocet(t), 0) << t.toStdString();
    }
}

// Follows a corrective report from its copy through rejecting a relation and taking the rejection
// back.
TEST_F(Register, TheCorrectiveCopyAndItsRejectedRelations)
{
    const QString zdroj = novy();
    ASSERT_TRUE(h::pridejPomery(mzdy, zdroj, 3, 2025).ok());
    h::upravRadek(mzdy, h::Podani, zdroj, {{S("StavPodani"), true}});
    const QString id = h::opravnePodani(mzdy, zdroj, QDateTime(QDate(2025, 5, 1), QTime(9, 0)));
    const db::Record a = *h::radekPodleId(mzdy, h::Podani, zdroj), b = *h::radekPodleId(mzdy, h::Podani, id);
    EXPECT_EQ(b.value(S("A001")), a.value(S("A001")));
    EXPECT_EQ(b.value(S("IDPodani")).toString(), zdroj);
    EXPECT_EQ(b.value(S("A007")).toString(), S("O"));
    EXPECT_FALSE(b.value(S("StavPodani")).toBool());
    for (const QString &t : {h::Pomery, h::Souhrny, h::PDeti, h::PEldp, h::PVyzivuje}) {
        SCOPED_TRACE(t.toStdString());
        // As many distinct keys as rows means that copied rows got keys of their own.
        EXPECT_EQ(sloupec(S("SELECT COUNT(DISTINCT ID) FROM ") + t), QStringList{QString::number(pocet(t))});
        // The copy must hold exactly half of each table, that is, as many rows as the source. The
        // factor 2 works because the database contains just these two reports.
        EXPECT_EQ(mzdy.scalar(S("SELECT COUNT(*) FROM ") + t + S(" WHERE IDPodani = :p"), {{S("p"), id}}).toInt() * 2,
                  pocet(t));
    }
    EXPECT_EQ(sloupec(S("SELECT DISTINCT A016 FROM Pomery WHERE IDPodani = :p"), {{S("p"), id}}), QStringList{S("O")});
    // The join requires the child and its relation to be in the same report. Copied children still
    // pointing at the source's relations would give 0 instead of 2.
    EXPECT_EQ(mzdy.scalar(S("SELECT COUNT(*) FROM PDeti d JOIN Pomery p ON p.ID = d.IDPomery WHERE d.IDPodani = :p AND p.IDPodani = :p"),
                          {{S("p"), id}}).toInt(), 2);

    const QString puvodni = sloupec(S("SELECT A012 FROM Pomery WHERE RelCislo = 2 AND IDPodani = :p"), {{S("p"), zdroj}}).value(0);
    // Rejecting turns A016 back to R and gives the relation a new A012. Undoing it restores O and
    // the A012 found in the source report.
    h::zamitniPomery(mzdy, id, {2});
    const QStringList zamitnuty = sloupec(S("SELECT A016 || A012 FROM Pomery WHERE RelCislo = 2 AND IDPodani = :p"), {{S("p"), id}});
    // The query joins A016, a single letter, with A012. The first character is thus the action and
    // the rest is the identifier.
    EXPECT_TRUE(zamitnuty.value(0).startsWith(S("R")));
    EXPECT_NE(zamitnuty.value(0).mid(1), puvodni);
    h::vratNaOpravne(mzdy, id, {2});
    EXPECT_EQ(sloupec(S("SELECT A016 || A012 FROM Pomery WHERE RelCislo = 2 AND IDPodani = :p"), {{S("p"), id}}),
              QStringList{S("O") + puvodni});
    // With the source relation renumbered to 9, number 2 has no counterpart there. The undo then
    // writes a fixed text in place of the identifier.
    mzdy.exec(S("UPDATE Pomery SET RelCislo = 9 WHERE RelCislo = 2 AND IDPodani = :p"), {{S("p"), zdroj}});
    h::vratNaOpravne(mzdy, id, {2});
    EXPECT_EQ(sloupec(S("SELECT A012 FROM Pomery WHERE RelCislo = 2 AND IDPodani = :p"), {{S("p"), id}}),
              QStringList{S("nezjištěno")});
}

// The text must be matched literally: ab finds 00AB regardless of case, an empty filter finds the
// report, and a percent sign or a quote is an ordinary character that matches nothing here.
TEST_F(Register, TheGuidFilterIsAValueNotSql)
{
    const QString id = novy();
    h::upravRadek(mzdy, h::Podani, id, {{S("A001"), S("{00AB0000-0000-0000-0000-000000000000}")}});
    struct Pripad {
        const char *filtr;
        size_t pocet;
    };
    for (const Pripad &p : {Pripad{"ab", 1}, Pripad{"", 1}, Pripad{"cd", 0}, Pripad{"x' OR '1'='1", 0}, Pripad{"%", 0}}) {
        SCOPED_TRACE(p.filtr);
        QVariantMap parametry;
        EXPECT_EQ(mzdy.select(h::dotazPodani(S(p.filtr), parametry), parametry).size(), p.pocet);
    }
}

} // namespace
