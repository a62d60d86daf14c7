/*
 * Checks the yearly work calendars: how the basic ones are computed, how calendars are stored and
 * deleted, what a save demands, and how the delivered template text is read. A calendar keeps a
 * time text for each day, indexed by month and day from 0, while the month totals take months from
 * 1. The computed calendar also serves as the yardstick for the template, so a change in the
 * holiday rules shows up in both places.
 */
#include "payroll/registers/calendars.h"

#include "framework/testing/fixture.h"
#include "payroll/tables/registers.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

class Kalendare : public ::testing::Test {
protected:
    // Declared before the database, which is opened from a path this tree supplies and is closed
    // before the tree is destroyed.
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    void SetUp() override { mzdy.createTable(tabulky::rpd()); }
};

TEST(BasicCalendars, HolidaysAndWeekendsHoldZeroAndTotalsFollowTheWorkingDays)
{
    const Kalendar k8 = zakladni_kalendar(2026, QStringLiteral("8:00"));
    EXPECT_EQ(k8.nazev, QStringLiteral("Základní 8:00 hodin"));
    EXPECT_EQ(k8.typ, 0);
    EXPECT_EQ(k8.fondy[0][0], QStringLiteral("0:00"));  // 1 January
    EXPECT_EQ(k8.fondy[0][1], QStringLiteral("8:00"));  // Friday 2 January
    EXPECT_EQ(k8.fondy[0][2], QStringLiteral("0:00"));  // Saturday
    EXPECT_EQ(k8.fondy[4][0], QStringLiteral("0:00"));  // Friday 1 May
    EXPECT_EQ(k8.fondy[4][7], QStringLiteral("0:00"));  // Friday 8 May
    EXPECT_EQ(k8.fondy[1][28], QStringLiteral("0:00")); // 29 February 2026 does not exist
    EXPECT_EQ(hodiny_minuty(k8.minuty_mesice(1)), QStringLiteral("168:00"));
    // May 2026 has 21 weekdays; the holidays on Fridays 1 and 8 May leave 19 days of 8 hours,
    // which is 152:00.
    EXPECT_EQ(hodiny_minuty(k8.minuty_mesice(5)), QStringLiteral("152:00"));
    // Both yearly totals rest on 250 working days: 250 times 8 hours is 2000, and 250 times 7.5 is
    // 1875.
    EXPECT_EQ(hodiny_minuty(k8.minuty_roku()), QStringLiteral("2000:00"));
    EXPECT_EQ(hodiny_minuty(zakladni_kalendar(2026, QStringLiteral("7:30")).minuty_roku()), QStringLiteral("1875:00"));
    EXPECT_EQ(zakladni_kalendar(2028, QStringLiteral("8:00")).fondy[1][28], QStringLiteral("8:00")); // Tuesday 29.2.2028
}

TEST_F(Kalendare, BasicCalendarsAreAddedOnEveryUseAndReadBackAsStored)
{
    pridej_zakladni_kalendare(mzdy, 2026);
    pridej_zakladni_kalendare(mzdy, 2026);
    const auto vse = vsechny_kalendare(mzdy);
    ASSERT_EQ(vse.size(), 4u);
    const Kalendar &k = vse.front();
    EXPECT_EQ(k.rok, 2026);
    EXPECT_EQ(k.typ, 0);
    // The first row may be either basic calendar; both yearly totals, 2000:00 and 1875:00, are
    // whole hours.
    EXPECT_EQ(k.minuty_roku() % 60, 0);
    const QString fond1 = mzdy.scalar(QStringLiteral("SELECT Fond1 FROM Rpd WHERE Pocitadlo = :P"),
                                      {{QStringLiteral("P"), k.pocitadlo}}).toString();
    // A month is one text of 31 parts joined by semicolons, whatever its length.
    EXPECT_EQ(fond1.split(QLatin1Char(';')).size(), 31);
    EXPECT_EQ(nacti_kalendar(mzdy, k.pocitadlo).value().fondy, k.fondy);
}

TEST_F(Kalendare, UserCalendarKeepsNoKindAndANameIsCutToThirty)
{
    Kalendar k = novy_kalendar(2026);
    k.nazev = QString(45, QLatin1Char('x'));
    k.fondy[0][4] = QStringLiteral("6:00");
    k.pocitadlo = uloz_kalendar(mzdy, k);
    const Kalendar zpet = nacti_kalendar(mzdy, k.pocitadlo).value();
    // A calendar made by the user has no kind at all, which differs from the 0 of a basic one, so
    // the empty value must survive storing.
    EXPECT_FALSE(zpet.typ.has_value());
    EXPECT_EQ(zpet.nazev, QString(30, QLatin1Char('x')));
    EXPECT_EQ(zpet.minuty_mesice(1), 360);

    k.rok = 2027;
    k.fondy[0][4] = QStringLiteral("0:00");
    // With its key set, the calendar is updated in place: the same key comes back and the table
    // still has one row.
    EXPECT_EQ(uloz_kalendar(mzdy, k), k.pocitadlo);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rpd")), 1);
    EXPECT_EQ(nacti_kalendar(mzdy, k.pocitadlo).value().rok, 2027);
    EXPECT_EQ(nacti_kalendar(mzdy, k.pocitadlo).value().minuty_roku(), 0);
}

TEST_F(Kalendare, OldCalendarsGoBelowThePreviousYear)
{
    for (int rok : {2023, 2024, 2025, 2026, 2027})
        uloz_kalendar(mzdy, zakladni_kalendar(rok, QStringLiteral("8:00")));
    // The limit is the year before the one given: for 2026, the years 2023 and 2024 go and 2025
    // stays. The result is the number of deleted rows.
    EXPECT_EQ(smaz_stare_kalendare(mzdy, 2026), 2);
    QStringList roky;
    for (const Kalendar &k : vsechny_kalendare(mzdy))
        roky << QString::number(k.rok);
    EXPECT_EQ(roky, (QStringList{"2025", "2026", "2027"}));
}

TEST(CalendarCheck, NameFirstThenYear)
{
    // With both missing, the name is the one reported. A year of blanks counts as missing, and an
    // empty text means that the check passed.
    EXPECT_EQ(kontrola_kalendare(QString(), QString()),
              QStringLiteral("Údaj <Název> musí být vyplněn.\n\nOpravte chyby a zkuste údaje uložit znovu."));
    EXPECT_EQ(kontrola_kalendare(QStringLiteral("Směna"), QStringLiteral(" ")),
              QStringLiteral("Údaj <Rok> musí být vyplněn.\n\nOpravte chyby a zkuste údaje uložit znovu."));
    EXPECT_TRUE(kontrola_kalendare(QStringLiteral("Směna"), QStringLiteral("2026")).isEmpty());
}

} // namespace

namespace {

TEST(ModelCalendars, TheDeliveredTextHoldsTheBasicCalendarsOfItsYearsAndReadsBack)
{
    const QString text = QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("templates/kalendare/Rpd.txt"))));
    const auto vzory = payroll::rozeber_vzory(text);
    ASSERT_TRUE(vzory.ok()) << vzory.error().toStdString();
    ASSERT_EQ(vzory.value().size(), 6u);
    int i = 0;
    for (int rok : {2025, 2026, 2027}) {
        for (const char *fond : {"8:00", "7:30"}) {
            SCOPED_TRACE(rok);
            // The template lists its calendars by year and, within a year, 8:00 before 7:30; the
            // running index relies on that order.
            const payroll::Kalendar &vzor = vzory.value()[std::size_t(i++)];
            const payroll::Kalendar k = payroll::zakladni_kalendar(rok, QString::fromLatin1(fond));
            EXPECT_EQ(vzor.nazev, k.nazev);
            EXPECT_EQ(vzor.typ, 0);
            // The holidays are computed for any year, so every delivered year matches.
            EXPECT_EQ(vzor.fondy, k.fondy);
        }
    }
    // Writing the parsed calendars must give the delivered text back exactly, line ends included.
    EXPECT_EQ(payroll::vypis_vzory(vzory.value()).toStdString(), text.toStdString());
    // A heading followed by a single month with one day is refused, not padded with zeros.
    EXPECT_FALSE(payroll::rozeber_vzory(QStringLiteral("2026;0;Krátký\n8:00\n")).ok());
}

} // namespace
