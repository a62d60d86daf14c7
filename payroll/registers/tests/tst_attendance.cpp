/*
 * Checks monthly attendance, first as plain calculations and then against the database. A month
 * holds hours and letters in day slots indexed from 0, with totals and a note beside them. The
 * fixture adds an attendance table and one card with an apostrophe in its name to the sample
 * company, and the list query, loading and saving run on that.
 */
#include "payroll/registers/attendance.h"

#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

TEST(Attendance, AHolidayMarkedSCountsAsWorkedAndBlankDaysDoNot)
{
    DochazkaMesice d;
    d.hod[1] = 8;
    d.hod[2] = 7.5;
    d.typ[0] = QStringLiteral("S"); // a holiday taken as worked
    d.typ[3] = QStringLiteral("D");
    d.hod[29] = 8;                   // a day February lacks: not counted
    // Over 28 days, day 1 counts by its S and days 2 and 3 by their hours, so 3 are worked; the
    // day marked D and the 24 blank ones make the other 25.
    const SouctyDochazky s = prepocitej(d, 28);
    EXPECT_DOUBLE_EQ(s.hodin, 15.5);
    EXPECT_EQ(s.odpracovano, 3);
    EXPECT_EQ(s.neodpracovano, 25);
}

TEST(Attendance, LettersAreTheFourteenAndTheBlankInUpperCase)
{
    EXPECT_EQ(pismeno_nepritomnosti(QLatin1Char('d')), QChar(u'D'));
    EXPECT_EQ(pismeno_nepritomnosti(QLatin1Char(' ')), QChar(u' '));
    for (QChar c : {QChar(u'F'), QChar(u'1'), QChar(u'č')})
        EXPECT_FALSE(pismeno_nepritomnosti(c).has_value()) << int(c.unicode());
}

class AttendanceList : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    void SetUp() override
    {
        tabulky::zaloz_dochazku(mzdy);
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno) VALUES (20, :P, 'Sean')"),
                  {{QStringLiteral("P"), QStringLiteral("O'Brien")}});
    }
    QStringList cisla(const FiltrDochazky &f)
    {
        const DotazDochazky q = dotaz_dochazky(f);
        QStringList out;
        for (const db::Record &r : mzdy.select(q.sql, q.parametry))
            out << r.value(QStringLiteral("Cislo")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("Pracovnik")).toString();
        return out;
    }
};

TEST_F(AttendanceList, FiltersAreValuesAndAnApostropheFindsItsCard)
{
    EXPECT_EQ(cisla({3, QString(), QStringLiteral("o'b")}), QStringList{QStringLiteral("20 O'Brien Sean")});
    // The name filter matches inside the surname and ignores case, so nov finds both NOVOTNÁ and
    // Ivanovová.
    EXPECT_EQ(cisla({3, QString(), QStringLiteral("nov")}),
              (QStringList{QStringLiteral("2 NOVOTNÁ Marie"), QStringLiteral("3 Ivanovová Lenka")}));
    EXPECT_EQ(cisla({3, QStringLiteral("12"), QString()}), QStringList{QStringLiteral("12 Horák Tomáš")});
    EXPECT_EQ(cisla({3, QString(), QStringLiteral("' OR 1=1 --")}), QStringList{});
    EXPECT_EQ(cisla({3, {}, {}}).size(), 6);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Os_karty")), 6);
}

TEST_F(AttendanceList, SavingInsertsOnceThenUpdatesAndKeepsTheNote)
{
    // Card 1 has no March row yet; loading then gives an empty month that can be filled and saved.
    DochazkaMesice d = nacti_dochazku(mzdy, 1, 3);
    EXPECT_TRUE(d.poznamka.isEmpty());
    d.hod[1] = 8;
    d.typ[0] = QStringLiteral("S");
    d.poznamka = QStringLiteral("Poznámka s 'uvozovkou'");
    d.suma_hod = 8;
    d.suma_odprac = 2;
    d.suma_neodprac = 29;
    uloz_dochazku(mzdy, d);

    DochazkaMesice zpet = nacti_dochazku(mzdy, 1, 3);
    zpet.hod[2] = 6;
    uloz_dochazku(mzdy, zpet);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Dochazka")), 1);
    const DochazkaMesice konec = nacti_dochazku(mzdy, 1, 3);
    EXPECT_EQ(konec.poznamka, QStringLiteral("Poznámka s 'uvozovkou'"));
    EXPECT_EQ(konec.typ[0], QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(konec.hod[2], 6);
    // Saving stores the totals as given: the 6 hours added to day 3 leave this at 29, because no
    // recount ran.
    EXPECT_EQ(konec.suma_neodprac, 29);
    EXPECT_TRUE(nacti_dochazku(mzdy, 1, 4).poznamka.isEmpty());

    // The number filter is exact: card 12 exists too but is not returned. Slot 1 of the hours is
    // the column Hod2.
    const DotazDochazky q = dotaz_dochazky({3, QStringLiteral("1"), QString()});
    const auto radky = mzdy.select(q.sql, q.parametry);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_DOUBLE_EQ(radky.front().value(QStringLiteral("Hod2")).toDouble(), 8);
}

} // namespace
