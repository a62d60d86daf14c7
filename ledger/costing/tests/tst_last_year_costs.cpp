/*
 * Tests how last year's journal is turned into the Min_rok table of the current year. The fixture
 * prepares both year folders and the control files; a test then posts rows with loniRadek(),
 * builds with sestav() and compares the table through obsah(). Performances that last year
 * belonged to the next-year interval are moved into this year's interval and summed per account,
 * centre and performance. The failure cases start from a table that is already filled, since a
 * build that stops must leave it as it was.
 */
#include "ledger/costing/last_year_costs.h"
#include "ledger/costing/tests/rezie_fixture.h"
#include "ledger/journal/registers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger;
using namespace ledger::costing;

namespace {

// This year's Ucet folder with Rid_NV.idx (this year 100-199, next year 200-299) and last year's journal.
class MinulyRok : public ::testing::Test {
protected:
    void SetUp() override
    {
        letos = QDir(koren.path()).filePath(QStringLiteral("FIRMA24/Ucet"));
        loni = QDir(koren.path()).filePath(QStringLiteral("FIRMA23/Ucet"));
        QDir().mkpath(letos);
        QDir().mkpath(loni);
        ucet = std::make_unique<db::Database>(letos);
        loniDb = std::make_unique<db::Database>(loni);
        zaloz_ucetni_pripady(*loniDb);
        RidUcet rid;
        rid.naklady_od = 500;
        rid.naklady_do = 599;
        rid.vynosy_od = 600;
        rid.vynosy_do = 699;
        ASSERT_TRUE(zapis_ridici_soubor(letos, rid));
        nastavVykony({QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("200"), QStringLiteral("299")});
    }
    // Starts from the default control record, so just the performance intervals differ. The
    // ASSERTs leave this helper alone on failure; the calling test goes on.
    void nastavVykony(const std::array<QString, 4> &vykony)
    {
        RidNv nv = RidNv::vychozi();
        nv.vykony = vykony;
        ASSERT_TRUE(zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(letos));
        ASSERT_TRUE(zapis_ridici_soubor_pro_nedokoncenou_vyrobu(letos, nv));
    }
    void loniRadek(int su, int au, int st, int vykon, double md, double dal = 0, int mesic = 5)
    {
        costing_test::zapis(*loniDb, mesic, su, st, vykon, md, dal, 2023);
        // The shared zapis() is not given a subaccount, so it is set afterwards on the row with
        // the highest Pocitadlo. Nothing may be inserted between the two steps.
        loniDb->exec(QStringLiteral("UPDATE Uctovano SET Au = :au WHERE Pocitadlo = (SELECT MAX(Pocitadlo) FROM Uctovano)"),
                     {{QStringLiteral(":au"), au}});
    }
    // The lambda is the answer to the question whether existing data may be replaced.
    Sestaveni sestav(bool prepsat = true) { return sestav_min_rok(*ucet, letos, loni, [prepsat] { return prepsat; }); }
    QStringList obsah()
    {
        QStringList l;
        // Sorted by Pocitadlo, so the comparison covers the order in which the rows were numbered
        // as well as their content.
        for (const db::Record &r : ucet->select(QStringLiteral("SELECT U1, U2, U3, U4, Kcs_Md, Kcs_Dal FROM Min_rok ORDER BY Pocitadlo")))
            l << QStringLiteral("%1/%2 st%3 v%4 %5 %6")
                     .arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt()).arg(r.value(3).toInt())
                     .arg(r.value(4).toDouble(), 0, 'f', 2).arg(r.value(5).toDouble(), 0, 'f', 2);
        return l;
    }

    // Declared before the databases and so destroyed after them; the folder is removed once they
    // are gone.
    QTemporaryDir koren;
    QString letos, loni;
    std::unique_ptr<db::Database> ucet, loniDb;
};

} // namespace

TEST_F(MinulyRok, CarriesNextYearsPerformancesShiftedAndSummed)
{
    loniRadek(501, 1, 3, 205, 1000.00);
    loniRadek(501, 1, 3, 205, 0, 200.00, 0); // the opening state counts too
    loniRadek(501, 1, 3, 150, 500.00);       // this year's performance of last year: not carried
    loniRadek(311, 0, 3, 205, 70.00);        // neither cost nor revenue
    loniRadek(601, 2, 1, 299, 0, 30.00);
    const Sestaveni s = sestav();
    EXPECT_EQ(s.stav, VysledekSestaveni::Hotovo);
    // The shift is 100 - 200 = -100, so 205 becomes 105 and the upper end 299 becomes 199. The
    // debit and credit postings for 501/1 end up in one row.
    EXPECT_EQ(obsah(), (QStringList{QStringLiteral("501/1 st3 v105 1000.00 200.00"), QStringLiteral("601/2 st1 v199 0.00 30.00")}));
}

TEST_F(MinulyRok, OverlappingIntervalsAddTwiceAndEveryAdditionIsRounded)
{
    RidUcet rid = *cti_ridici_soubor(letos);
    // Accounts 500 to 509 now lie in both this interval and the cost interval 500 to 599, so they
    // are added twice: 10.00 becomes 20.00.
    rid.intervaly2 = {500, 509, 0, 0};
    ASSERT_TRUE(zapis_ridici_soubor(letos, rid));
    loniRadek(501, 0, 1, 210, 10.00);
    // Six additions of 0.004 would give 0.024 and show as 0.02. Each is rounded to 0.00 instead,
    // and the zero row is still written.
    for (int i = 0; i < 3; ++i)
        loniRadek(502, 0, 1, 210, 0.004);
    // Account 530 lies in one interval only. Two additions would make 0.008, shown as 0,01, if
    // rounding waited until the end. The key reads 530, 000, 01, 110: account, subaccount, centre
    // and shifted performance.
    SoucetMinulehoRoku jednou(rid, 200, 299, -100);
    jednou.pridej({530, 0, 1, 210, 0.004, 0});
    jednou.pridej({530, 0, 1, 210, 0.004, 0});
    EXPECT_EQ(jednou.seznam(), QStringList{QStringLiteral("53000001110") + QString(11, QLatin1Char(' ')) + QStringLiteral("0,00")
                                           + QString(11, QLatin1Char(' ')) + QStringLiteral("0,00")});
    ASSERT_EQ(sestav().stav, VysledekSestaveni::Hotovo);
    EXPECT_EQ(obsah(), (QStringList{QStringLiteral("501/0 st1 v110 20.00 0.00"), QStringLiteral("502/0 st1 v110 0.00 0.00")}));
}

TEST_F(MinulyRok, StopsBeforeTouchingTheTable)
{
    // A successful build comes first, so that the refusals below have a filled table to preserve.
    loniRadek(501, 1, 3, 205, 1000.00);
    ASSERT_EQ(sestav().stav, VysledekSestaveni::Hotovo);
    const QStringList predtim = obsah();
    ASSERT_EQ(predtim.size(), 1);

    EXPECT_EQ(sestav(false).stav, VysledekSestaveni::Odmitnuto);
    EXPECT_EQ(obsah(), predtim);

    // A start of "000" counts as an interval that was not entered.
    nastavVykony({QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("000"), QStringLiteral("299")});
    Sestaveni s = sestav();
    EXPECT_EQ(s.chyba, QStringLiteral("Soubor \"MIN_ROK\" nelze vytvořit,\nprotože není zadán interval výkonů běžného a "
                                      "příštího roku\nu nedokončené výroby v souboru \"RID_NV.IDX\"."));
    EXPECT_EQ(obsah(), predtim);
    // Puts valid intervals back, so that the next failure comes from the dropped journal and not
    // from the control file.
    nastavVykony({QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("200"), QStringLiteral("299")});

    loniDb->dropTable(QStringLiteral("Uctovano"));
    s = sestav();
    EXPECT_EQ(s.stav, VysledekSestaveni::Chyba);
    EXPECT_EQ(s.chyba, QStringLiteral("Soubor \"%1Uctovano.db\".\n\nNový soubor nelze vytvořit.")
                           .arg(QDir::toNativeSeparators(loni + QLatin1Char('/'))));
    EXPECT_EQ(obsah(), predtim) << "a missing journal leaves last year's data as they were";

    // The journal is still gone at this point, yet the message is about RID_NV.IDX, so the control
    // file is checked before the journal.
    QFile::remove(cestaRidicihoSouboru(letos, RidNv::soubor()));
    EXPECT_EQ(sestav().chyba, QStringLiteral("Soubor \"MIN_ROK\" nelze vytvořit automaticky,\n"
                                             "protože nebyl nalezen soubor \"RID_NV.IDX\"."));
    EXPECT_EQ(obsah(), predtim);
}
