/*
 * Tests browsing and correcting a month's gross wage rows. Rows are put into the March table of a
 * fixture company, then filtered, deleted, copied to other employees or summed through the
 * functions under test, and the table is read back. Corrections are checked against the accounting
 * lists of performances and centres, and the benefit bands are taken out of a row's text and put
 * back.
 */
#include "payroll/grosswages/gross_browse.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The March table must exist before any row is added, and the performances must be loaded before a
// correction is checked, as the lists decide which centre goes with which performance.
class ProhlizeniTest : public ::testing::Test {
protected:
    ProhlizeniTest() : mzdy(firma.mzdy())
    {
        zaloz_hrube_mzdy(mzdy, 3);
        db::Database ucet(firma.ucet());
        seznamy.Nacti_vykony(ucet);
    }
    // Adds one March row and returns its key. The hours are fixed so that sums and copies can be
    // checked: 8 in Hod_od, and in Hod_vedl a trace of 0.0005 that the copy test expects back as
    // 0.
    qint64 radek(int cislo, int modul, int sloupec, double kc, int stredisko = 0)
    {
        RadekHrubych r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Sloupec_slovy = QStringLiteral("x");
        r.Kc_cel = kc;
        r.Kc1 = kc;
        r.Hod_od = 8;
        r.Hod_vedl = 0.0005;
        r.Stredisko = stredisko;
        r.Datum = QStringLiteral("07.03.");
        return pripojRadek(mzdy, 3, r);
    }
    std::vector<db::Record> vsechny() { return mzdy.select(QStringLiteral("SELECT * FROM Hrube03 ORDER BY Pocitadlo")); }
    pt::Firma26 firma;
    db::Database mzdy;
    SeznamyMezd seznamy;
};

} // namespace

TEST_F(ProhlizeniTest, FilterBindsNumbersAndOrders)
{
    // The amounts serve as row names: 100 is employee 7 in column 2, 200 is employee 1 in column
    // 3, 300 is employee 1 in column 2.
    radek(7, 1, 2, 100);
    radek(1, 1, 3, 200);
    radek(1, 1, 2, 300);
    const auto kc = [&](const DotazHrubych &d) {
        QList<int> out;
        for (const db::Record &r : mzdy.select(d.sql, d.params))
            out << r.value(QStringLiteral("Kc_cel")).toInt();
        return out;
    };
    EXPECT_EQ(kc(Filtruj_vety({}, {}, 0, 3)), (QList<int>{100, 200, 300}));
    // Within employee 1, order 2 puts column 2 before column 3, against the order of entry. In the
    // next check order 3 puts employee 1 before employee 7.
    EXPECT_EQ(kc(Filtruj_vety(QStringLiteral("1"), {}, 2, 3)), (QList<int>{300, 200}));
    EXPECT_EQ(kc(Filtruj_vety({}, QStringLiteral("2"), 3, 3)), (QList<int>{300, 100}));
    EXPECT_EQ(kc(Filtruj_vety(QStringLiteral("1"), QStringLiteral("3"), 0, 3)), QList<int>{200});
    // Text that is no number filters nothing and never reaches the statement.
    EXPECT_EQ(kc(Filtruj_vety(QStringLiteral("1 OR 1=1"), {}, 0, 3)).size(), 3);
    EXPECT_EQ(poradiProhlizeni().size(), 9);
}

TEST_F(ProhlizeniTest, DeletingACompensationTakesItsRecordOfTheWorkingMonthOnly)
{
    const qint64 id = radek(1, 5, 1, 12756);
    const qint64 jiny = radek(2, 5, 1, 500);
    // The second record carries the key of a March row but belongs to February. Each month has its
    // own wage table, so a key alone does not identify a record; the month has to match as well.
    for (const auto &[hrube, mesic] : {std::pair{id, 3}, std::pair{jiny, 2}})
        mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Id_hrube, Mesic, Cislo_pracovnika) VALUES (:H, :M, 1)"),
                  {{QStringLiteral("H"), hrube}, {QStringLiteral("M"), mesic}});
    smaz_vetu_hrubych(mzdy, 3, id);
    smaz_vetu_hrubych(mzdy, 3, jiny);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Hrube03")), 0);
    const auto n = mzdy.select(QStringLiteral("SELECT Mesic FROM Nahrady"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].value(0).toInt(), 2);
}

TEST_F(ProhlizeniTest, CopyToANumberRange)
{
    const qint64 id = radek(7, 1, 2, 150.5);
    // The source employee is skipped, so a range holding only number 7 copies nothing.
    EXPECT_EQ(opakuj_vety(mzdy, 3, id, QStringLiteral("7"), QStringLiteral("7"), true), 0);
    // An empty lower bound is open, giving employees 1, 2 and 3. The false flag copies the row
    // without its amounts: Kc_cel becomes 0 while hours and date stay. The name comes from the
    // target's card.
    EXPECT_EQ(opakuj_vety(mzdy, 3, id, {}, QStringLiteral("3"), false), 3);
    auto r = vsechny();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].value(QStringLiteral("Cislo_pracovnika")).toInt(), 1);
    EXPECT_EQ(r[1].value(QStringLiteral("Prijmeni")).toString(), QStringLiteral("Dvořák"));
    EXPECT_DOUBLE_EQ(r[1].value(QStringLiteral("Kc_cel")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(r[1].value(QStringLiteral("Hod_od")).toDouble(), 8);
    EXPECT_DOUBLE_EQ(r[1].value(QStringLiteral("Hod_vedl")).toDouble(), 0);
    EXPECT_EQ(r[1].value(QStringLiteral("Stredisko")).toInt(), 0);
    EXPECT_EQ(r[1].value(QStringLiteral("Datum")).toString(), QStringLiteral("07.03."));
    // An empty upper bound is open too, and from 10 up there is only employee 12. The true flag
    // carries the amounts over.
    EXPECT_EQ(opakuj_vety(mzdy, 3, id, QStringLiteral("10"), {}, true), 1);
    r = vsechny();
    EXPECT_EQ(r.back().value(QStringLiteral("Cislo_pracovnika")).toInt(), 12);
    EXPECT_DOUBLE_EQ(r.back().value(QStringLiteral("Kc_cel")).toDouble(), 150.5);
    EXPECT_DOUBLE_EQ(r.back().value(QStringLiteral("Kc1")).toDouble(), 150.5);
}

TEST_F(ProhlizeniTest, CorrectionChecksInOrder)
{
    struct Pripad {
        OpravaHrubych o;
        QString zprava, pole;
    };
    // Only the first failure is returned, together with the field it belongs to: the first case
    // also has a bad date and no centre, yet reports the number alone. An empty date passes. The
    // fifth and sixth cases differ in one flag, which moves the same message from the centre to
    // the performance.
    const Pripad pripady[] = {
        {{QStringLiteral("0"), QStringLiteral("3002"), {}, {}, true, true}, QStringLiteral("Nezadali jste číslo pracovníka."), QStringLiteral("cislo")},
        {{QStringLiteral("1"), QStringLiteral("3002"), {}, {}, true, true}, QStringLiteral("Chybně zadané datum."), QStringLiteral("datum")},
        {{QStringLiteral("1"), QStringLiteral("0703"), {}, {}, true, true}, QStringLiteral("Není zadané středisko."), QStringLiteral("stredisko")},
        {{QStringLiteral("1"), {}, QStringLiteral("1"), QStringLiteral("9"), true, true}, QStringLiteral("Výkon není povolen."), QStringLiteral("vykon")},
        {{QStringLiteral("1"), {}, QStringLiteral("3"), QStringLiteral("1"), true, true}, QStringLiteral("Výkon nemá povolené středisko."), QStringLiteral("stredisko")},
        {{QStringLiteral("1"), {}, QStringLiteral("3"), QStringLiteral("1"), false, true}, QStringLiteral("Výkon nemá povolené středisko."), QStringLiteral("vykon")},
        {{QStringLiteral("1"), QStringLiteral("0703"), QStringLiteral("7"), QStringLiteral("2"), true, true}, {}, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava.toStdString());
        const std::optional<ChybaOpravy> ch = Udelej_kontrolu_opravy(p.o, 2026, seznamy);
        EXPECT_EQ(ch ? ch->zprava : QString(), p.zprava);
        EXPECT_EQ(ch ? ch->pole : QString(), p.pole);
    }
    EXPECT_EQ(datum_na_ddmm(QStringLiteral("07.03.")), QStringLiteral("0703"));
    EXPECT_EQ(ddmm_na_datum(QStringLiteral("0703")), QStringLiteral("07.03."));
    EXPECT_EQ(ddmm_na_datum(QString()), QString());
}

TEST(GrossBrowse, BandsRebuildKeepingTheHead)
{
    const QString hlava = QStringLiteral("N  12010315030000512,50");
    // The head is cut to 22 characters because the bands start there. They are not stored in plain
    // sequence: days 1, days 2, rate 1, rate 2, then days 3 with rate 3 and days 4 with rate 4,
    // three digits for days and six for a rate.
    const QString text = hlava.left(22) + QStringLiteral("003027000100000200005000300006000400");
    const std::optional<PasmaDavek> p = pasma_z_textu(text);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->dny, (std::array<int, 4>{3, 27, 5, 6}));
    EXPECT_EQ(p->kcZaDen, (std::array<int, 4>{100, 200, 300, 400}));
    PasmaDavek z = *p;
    z.dny[1] = 2;
    z.kcZaDen[3] = 45;
    // Only the two edited places may differ: 027 becomes 002 and 000400 becomes 000045, with the
    // zero padding kept.
    const QString novy = text_s_pasmy(text, z);
    EXPECT_EQ(novy.left(22), text.left(22));
    EXPECT_EQ(novy.mid(22), QStringLiteral("003002000100000200005000300006000045"));
    // A row without the layout (a quarantine contribution has no text) offers no bands.
    EXPECT_FALSE(pasma_z_textu(QString()));
    EXPECT_FALSE(pasma_z_textu(QStringLiteral("P  12030")));
}

TEST_F(ProhlizeniTest, SumsByEmployeeAndColumn)
{
    radek(1, 1, 2, 100);
    radek(1, 1, 2, 50);
    radek(1, 1, 3, 10);
    radek(2, 1, 2, 1);
    const auto pocet = [&](int stranka) { return mzdy.select(sql_sum(stranka, 3)).size(); };
    // Four rows hold three different pairs of employee and column, two employees and two columns,
    // so a page has three or two lines depending on its grouping.
    EXPECT_EQ(pocet(0), 3u);
    EXPECT_EQ(pocet(1), 2u);
    EXPECT_EQ(pocet(2), 3u);
    EXPECT_EQ(pocet(3), 2u);
    const auto r = mzdy.select(sql_sum(0, 3));
    EXPECT_EQ(r[0].count(), 8);
    // The two rows of employee 1 in column 2 merge: 100 + 50 crowns and 8 + 8 hours.
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Kc_cel")).toDouble(), 150);
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Hod_od")).toDouble(), 16);
}
