/*
 * Checks the export of the payroll tables that are kept in one source table per month and gathered
 * into one target table. The helpers of the fixture each create a month's table and append one
 * row, so a test can lay months out in whatever order it needs before it calls spust. The tests
 * look at the order of months, at repeated runs, at the conversion of dates typed as text and at
 * what remains after a run that fails.
 */
#include "export_fixture.h"

#include "service/export/payroll_tables.h"

#include "payroll/tables/month_tables.h"
#include "payroll/tables/tables.h"

namespace {

using exporttest::ExportFixture;
using exporttest::vloz;
using namespace service::exportdat;

class PayrollExport : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        mzdy = std::make_unique<db::Database>(strom.agenda(QStringLiteral("Mzdy")));
    }

    // Can be called again for the same month: the expected rows 30 and 31 for month 3 need the
    // first one to survive the second call. dan_dif is ten times the month, so a row shows which
    // table it came from.
    void blok(int mesic, int pracovnik)
    {
        payroll::zaloz_soubor_pro_blokovani(*mzdy, mesic);
        vloz(*mzdy, payroll::blok(mesic), {{QStringLiteral("Cislo_pracovnika"), pracovnik}, {QStringLiteral("dan_dif"), mesic * 10}});
    }

    // datum is text with a day and a month but no year, as it stands in the source.
    void hrube(int mesic, int pracovnik, const QString &datum)
    {
        payroll::zaloz_hrube_mzdy(*mzdy, mesic);
        payroll::RadekHrubych r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = pracovnik;
        r.Prijmeni = QStringLiteral("Dvořák");
        r.Datum = datum;
        r.Kc_cel = 1500.5;
        r.Text = QStringLiteral("přesčas");
        r.Volit_10 = 7;
        payroll::pripojRadek(*mzdy, mesic, r);
    }

    void listina(int mesic, int pracovnik)
    {
        payroll::zaloz_vyplatni_listinu(*mzdy, mesic, 1);
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = pracovnik;
        r.Co_je_to = QStringLiteral("Čistá mzda");
        r.Hodnota = 20000.25;
        r.Volit_1 = 3;
        payroll::pripojRadek(*mzdy, mesic, r);
    }

    std::unique_ptr<db::Database> mzdy;
};

TEST_F(PayrollExport, MonthTablesGoInMonthOrderAndARunRepeats)
{
    // Months are created out of order, 7 before 3 and 2 before 1, so the order seen in the target
    // cannot come from the order of creation.
    blok(7, 70);
    blok(3, 30);
    blok(3, 31);
    listina(2, 20);
    listina(1, 10);
    listina(1, 11);
    payroll::zaloz_hrube_mzdy(*mzdy, 5); // an empty month
    // "15.03." has the full form and becomes a date; "1.3." and an empty text do not and are
    // exported as null.
    hrube(4, 40, QStringLiteral("15.03."));
    hrube(4, 41, QStringLiteral("1.3."));
    hrube(4, 42, QString());
    mzdy->createTable(payroll::tabulky::stroje());
    vloz(*mzdy, QStringLiteral("Stroje"), {{QStringLiteral("Stroj"), 5}, {QStringLiteral("Su"), 518}, {QStringLiteral("Sazba"), 350.5}});

    QStringList postup;
    Hlaseni h;
    h.tabulka = [&](const QString &t) { postup << t; };
    const QStringList boxy{QStringLiteral("scBlok"), QStringLiteral("scHrube"), QStringLiteral("scListin"), QStringLiteral("scStroje")};
    // The second run must give the same counts, which shows that rows are replaced, not added
    // again. postup is cleared each time, so it ends up holding the steps of one run.
    for (int beh = 0; beh < 2; ++beh) {
        postup.clear();
        const io::Status s = spust(boxy, h);
        ASSERT_TRUE(s) << s.error().toStdString();
        EXPECT_EQ(pocet(QStringLiteral("blok")), 3);
        EXPECT_EQ(pocet(QStringLiteral("hrube")), 3);
        EXPECT_EQ(pocet(QStringLiteral("listin")), 3);
        EXPECT_EQ(pocet(QStringLiteral("stroje")), 1);
    }
    // Each monthly group reports its own name and then its months in ascending order. The empty
    // month 5 is reported too, although it adds no rows.
    EXPECT_EQ(postup, (QStringList{QStringLiteral("blok"), QStringLiteral("Blok03"), QStringLiteral("Blok07"), QStringLiteral("hrube"),
                                   QStringLiteral("Hrube04"), QStringLiteral("Hrube05"), QStringLiteral("Listin"),
                                   QStringLiteral("Listin01"), QStringLiteral("Listin02"), QStringLiteral("stroje")}));

    // Rows in insertion order: the months in order, each month's rows as written.
    std::vector<std::pair<int, int>> bloky;
    for (const auto &r : radky(QStringLiteral("select mesic, cislo_pracovnika from blok")))
        bloky.emplace_back(r[0].toInt(), r[1].toInt());
    EXPECT_EQ(bloky, (std::vector<std::pair<int, int>>{{3, 30}, {3, 31}, {7, 70}}));
    EXPECT_EQ(radky(QStringLiteral("select dan_dif from blok where mesic = 7"))[0][0].toInt(), 70);

    std::vector<int> listiny;
    for (const auto &r : radky(QStringLiteral("select cislo_pracovnika, mesic, co_je_to, hodnota, volit_1 from listin"))) {
        listiny.push_back(r[0].toInt());
        EXPECT_EQ(r[2].toString(), QStringLiteral("Čistá mzda"));
        EXPECT_DOUBLE_EQ(r[3].toDouble(), 20000.25);
        EXPECT_EQ(r[4].toInt(), 3);
    }
    // Rows of month 1 come first, although month 2 was written before them.
    EXPECT_EQ(listiny, (std::vector<int>{10, 11, 20}));

    const auto hr = radky(QStringLiteral("select cislo_pracovnika, datum, mesic, kc_cel, poznamka, volit_10, prijmeni from hrube "
                                         "order by cislo_pracovnika"));
    ASSERT_EQ(hr.size(), 3u);
    // The day and month come from the text even though the row lies in month 4; the year is not in
    // the text and has to come from the run.
    EXPECT_EQ(hr[0][1].toDate(), QDate(2023, 3, 15));
    EXPECT_TRUE(hr[1][1].isNull());
    EXPECT_TRUE(hr[2][1].isNull());
    EXPECT_EQ(hr[0].mid(2), (QVariantList{4, 1500.5, QStringLiteral("přesčas"), 7, QStringLiteral("Dvořák")}));

    const auto stroje = radky(QStringLiteral("select stroj, su, au, sazba from stroje"));
    ASSERT_EQ(stroje.size(), 1u);
    EXPECT_EQ(stroje[0][0].toInt(), 5);
    EXPECT_EQ(stroje[0][1].toInt(), 518);
    // Au was not set in the source row and arrives as 0.
    EXPECT_EQ(stroje[0][2].toInt(), 0);
    EXPECT_DOUBLE_EQ(stroje[0][3].toDouble(), 350.5);
}

TEST_F(PayrollExport, ANonDateEndsTheRunAndKeepsEarlierTables)
{
    blok(3, 30);
    hrube(1, 10, QStringLiteral("15.01."));
    // The text has the right form but names a day that does not exist, which is an error and not a
    // null.
    hrube(2, 20, QStringLiteral("31.02."));
    listina(1, 10);
    const io::Status s = spust({QStringLiteral("scBlok"), QStringLiteral("scHrube"), QStringLiteral("scListin")});
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error(), QStringLiteral("Neplatné datum v hrubých mzdách: 02, pracovník 20, 31.02."));
    EXPECT_EQ(pocet(QStringLiteral("blok")), 1);
    // The table is undone as a whole: the valid row of month 1 is gone too. blok was finished
    // earlier and stays, and listin was not reached.
    EXPECT_EQ(pocet(QStringLiteral("hrube")), 0);
    EXPECT_EQ(pocet(QStringLiteral("listin")), 0);
}

TEST(PayrollRules, GrossWageDates)
{
    EXPECT_EQ(datumHrubych(QStringLiteral("29.02."), 2024, 2, 1), QDate(2024, 2, 29));
    // Trailing spaces are dropped before the form is judged: "5.3." stays too short and gives no
    // value, while "01.12. " is accepted. Text of full length that is no real date throws, be it
    // 29 February outside a leap year or letters.
    EXPECT_EQ(datumHrubych(QStringLiteral("5.3.  "), 2023, 3, 1), std::nullopt);
    EXPECT_EQ(datumHrubych(QStringLiteral("01.12. "), 2023, 12, 1), QDate(2023, 12, 1));
    EXPECT_THROW(datumHrubych(QStringLiteral("29.02."), 2023, 2, 1), std::runtime_error);
    EXPECT_THROW(datumHrubych(QStringLiteral("ab.cd."), 2023, 2, 1), std::runtime_error);
}

} // namespace
