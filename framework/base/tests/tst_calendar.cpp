/*
 * Checks the calendar and birth number functions against fixed dates and texts, mostly through
 * tables of cases whose rows are named in a failure by SCOPED_TRACE. The expected values record
 * the edge rules: which bad input gives zero, an empty text or false, and which throws
 * ChybaPrevodu. One test fixes the shared clock and resets it at its end; another works on a real
 * file in a temporary directory.
 */
#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "platform/io/clock.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

using namespace framework;

namespace {

// Takes day, month, year, the order Czech dates are written in; QDate wants the year first.
QDate d(int den, int mesic, int rok)
{
    return QDate(rok, mesic, den);
}

TEST(Kalendar, MonthsAndDateTexts)
{
    EXPECT_EQ(dni_v_mesici(2, 2024), 29);
    EXPECT_EQ(dni_v_mesici(2, 1900), 29); // the four-year rule only
    EXPECT_EQ(dni_mesice(2, 1900), 28);
    EXPECT_EQ(dni_v_mesici(4, 2023), 30);
    // A month outside 1 to 12 has no days; it is not an error.
    EXPECT_EQ(dni_v_mesici(0, 2023), 0);
    EXPECT_EQ(dni_v_mesici(13, 2023), 0);
    // An unknown month still gives a text, and year 0 leaves the year out.
    EXPECT_EQ(nazev_mesice(13, 2024), QStringLiteral("??? 2024"));
    EXPECT_EQ(nazev_mesice(2, 0), QStringLiteral("únor"));
    EXPECT_EQ(nazev_mesice(7, 2021), QStringLiteral("červenec 2021"));

    // The number reads as year, month, day (2024, 03, 05), so such numbers sort in date order.
    EXPECT_EQ(datum_na_cislo(5, 3, 2024), 20240305);
    EXPECT_EQ(datum_textu_na_cislo(QStringLiteral("5.3.2024")), 20240305);
    EXPECT_THROW(datum_textu_na_cislo(QStringLiteral("5.x.2024")), ChybaPrevodu);

    // 29 February passes for 2024 and fails for 2023. Month 13, five characters and blanks are
    // merely invalid, whereas letters throw.
    EXPECT_TRUE(platne_datum_ddmmrr(QStringLiteral("290224")));
    EXPECT_FALSE(platne_datum_ddmmrr(QStringLiteral("290223")));
    EXPECT_FALSE(platne_datum_ddmmrr(QStringLiteral("011324")));
    EXPECT_FALSE(platne_datum_ddmmrr(QStringLiteral("01012")));
    EXPECT_FALSE(platne_datum_ddmmrr(QStringLiteral("      ")));
    EXPECT_THROW(platne_datum_ddmmrr(QStringLiteral("01ab24")), ChybaPrevodu);

    EXPECT_EQ(datum_iso(d(5, 3, 2024)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(datum_iso2(QDate()), QString());
    // 30 December 1899 is day zero of the OLE date count and is treated as no date.
    EXPECT_EQ(datum_iso2(d(30, 12, 1899)), QString());
    EXPECT_EQ(datum_iso2(d(1, 1, 2000)), QStringLiteral("2000-01-01"));
    // Two-digit years turn at 30: 30 is read as 2030, 31 as 1931.
    EXPECT_EQ(datum6_na_iso(QStringLiteral("150730")), QStringLiteral("2030-07-15"));
    EXPECT_EQ(datum6_na_iso(QStringLiteral("150731")), QStringLiteral("1931-07-15"));
    EXPECT_EQ(datum6_na_iso(QStringLiteral("   ")), QString());

    // Dates are compared, not texts: "5.3.2024" equals the upper bound "05.03.2024", which belongs
    // to the interval.
    EXPECT_TRUE(datum_v_intervalu(QStringLiteral("5.3.2024"), QStringLiteral("1.3.2024"), QStringLiteral("05.03.2024")));
    EXPECT_FALSE(datum_v_intervalu(QStringLiteral("6.3.2024"), QStringLiteral("1.3.2024"), QStringLiteral("5.3.2024")));
    // 31 February does not exist, so it is in no interval.
    EXPECT_FALSE(datum_v_intervalu(QStringLiteral("31.2.2024"), QStringLiteral("1.1.2024"), QStringLiteral("5.3.2024")));
    // 7 * 60 + 30 = 450; without a colon the text throws.
    EXPECT_EQ(cas_na_minuty(QStringLiteral("7:30")), 450);
    EXPECT_THROW(cas_na_minuty(QStringLiteral("7")), ChybaPrevodu);

    // The argument is a month. February lies in quarter 1, so the one before is 4; June lies in
    // quarter 2 and gives 1. Month 13 gives 0.
    EXPECT_EQ(predchozi_ctvrtleti(2), 4);
    EXPECT_EQ(predchozi_ctvrtleti(6), 1);
    EXPECT_EQ(predchozi_ctvrtleti(9), 2);
    EXPECT_EQ(predchozi_ctvrtleti(12), 3);
    EXPECT_EQ(predchozi_ctvrtleti(13), 0);
    EXPECT_EQ(nazev_modulu(9), QStringLiteral("daň"));
    EXPECT_EQ(nazev_modulu(15), QStringLiteral("neznámý modul"));
}

TEST(Kalendar, RangesOfDays)
{
    // Both end days count, and a reversed range has no days.
    EXPECT_EQ(pocet_dni(d(1, 3, 2024), d(31, 3, 2024)), 31);
    EXPECT_EQ(pocet_dni(d(2, 3, 2024), d(1, 3, 2024)), 0);
    // Only the shared days count: 1 to 10 February here, 20 to 29 February in the next case, which
    // comes to 10 because 2024 is a leap year.
    EXPECT_EQ(dni_intervalu_v_mesici(2, 2024, d(20, 1, 2024), d(10, 2, 2024)), 10);
    EXPECT_EQ(dni_intervalu_v_mesici(2, 2024, d(20, 2, 2024), d(10, 5, 2024)), 10);
    EXPECT_EQ(dni_intervalu_v_mesici(2, 2024, d(1, 3, 2024), d(10, 5, 2024)), 0);
    EXPECT_EQ(dni_intervalu_v_mesici(2, 2024, d(1, 1, 2024), d(31, 1, 2024)), 0);

    // An empty from or to date is open.
    EXPECT_TRUE(obdobi_v_mesici(0, 2024, 2, QDate(), d(1, 2, 2024)));
    // With 1 as the first argument the period must cover the whole month, and ending on 28
    // February misses the 29th. With 0 a single shared day is enough, as in the case before.
    EXPECT_FALSE(obdobi_v_mesici(1, 2024, 2, QDate(), d(28, 2, 2024)));
    EXPECT_TRUE(obdobi_v_mesici(1, 2024, 2, d(1, 2, 2024), QDate()));
    EXPECT_FALSE(obdobi_v_mesici(0, 2024, 2, d(1, 3, 2024), QDate()));

    EXPECT_DOUBLE_EQ(roky_mezi(d(1, 1, 2020), d(1, 1, 2023)), 3.0);
    EXPECT_DOUBLE_EQ(roky_mezi(d(1, 1, 2023), d(1, 1, 2020)), 3.0);
    // Three whole years lead to 1 January 2023, and 182 days remain to 2 July of a 365-day year.
    // In 2024 the same stretch has 183 days out of 366.
    EXPECT_DOUBLE_EQ(roky_mezi(d(1, 1, 2020), d(2, 7, 2023)), 3.0 + 182.0 / 365.0);
    EXPECT_DOUBLE_EQ(roky_mezi(d(1, 1, 2024), d(2, 7, 2024)), 183.0 / 366.0);
    // A day short of a whole year across a leap day stays below one year.
    EXPECT_LT(roky_mezi(d(16, 6, 2023), d(15, 6, 2024)), 1.0);

    // Age depends on today, so the clock is fixed at 15 June 2024. Someone born on 15 June 2006
    // turns 18 that day and counts; born on 15 June 1998, they turn 26 and no longer do, while one
    // day younger is still 25.
    io::Clock::setFixed(QDateTime(d(15, 6, 2024), QTime(12, 0)));
    EXPECT_TRUE(vek_18_25(d(15, 6, 2006)));
    EXPECT_FALSE(vek_18_25(d(16, 6, 2006)));
    EXPECT_TRUE(vek_18_25(d(16, 6, 1998)));
    EXPECT_FALSE(vek_18_25(d(15, 6, 1998)));
    EXPECT_FALSE(vek_18_25(QDate()));
    // The clock is shared by the whole test program, so it must not stay fixed for the tests that
    // follow.
    io::Clock::reset();
}

TEST(Kalendar, MonthRangeTexts)
{
    // Out-of-range months are pulled into the year: "14" means December and "0-2" starts in
    // January. A range whose end comes before its start keeps only its first month, so "6-3" is
    // June. Both "*" and the unreadable "x" give the whole year.
    struct { const char *text; QDate od, do_; } cases[] = {
        {"*", d(1, 1, 2024), d(31, 12, 2024)}, {"6-3", d(1, 6, 2024), d(30, 6, 2024)},
        {"14", d(1, 12, 2024), d(31, 12, 2024)}, {"3:5", d(1, 3, 2024), d(31, 5, 2024)},
        {"2", d(1, 2, 2024), d(29, 2, 2024)},   {"x", d(1, 1, 2024), d(31, 12, 2024)},
        {"0-2", d(1, 1, 2024), d(29, 2, 2024)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = obdobi_mesicu(QString::fromLatin1(c.text), 2024);
        EXPECT_EQ(r.first, c.od);
        EXPECT_EQ(r.second, c.do_);
    }
    // Unreadable text after the hyphen throws, though "x" alone does not.
    EXPECT_THROW(obdobi_mesicu(QStringLiteral("3-x"), 2024), ChybaPrevodu);
    // This function returns the numbers as typed, neither ordered nor limited to 1 to 12: "6-3"
    // stays 6 and 3, "0:14" stays 0 and 14.
    EXPECT_EQ(rozsah_mesicu(QStringLiteral("6-3")), std::make_pair(6, 3));
    EXPECT_EQ(rozsah_mesicu(QStringLiteral("0:14")), std::make_pair(0, 14));
    EXPECT_EQ(rozsah_mesicu(QStringLiteral("*")), std::make_pair(1, 12));
    EXPECT_EQ(rozsah_mesicu(QStringLiteral("5")), std::make_pair(5, 5));
    // Here a lone "x" throws, while obdobi_mesicu takes it as the whole year.
    EXPECT_THROW(rozsah_mesicu(QStringLiteral("x")), ChybaPrevodu);
}

TEST(Kalendar, FolderYears)
{
    // The last two characters are the year. Going from 10 back to 09 must keep the leading zero,
    // and a name without digits at its end throws.
    EXPECT_EQ(predchozi_rok_slozky(QStringLiteral("FIRMA24")), QStringLiteral("FIRMA23"));
    EXPECT_EQ(dalsi_rok_slozky(QStringLiteral("FIRMA09")), QStringLiteral("FIRMA10"));
    EXPECT_EQ(predchozi_rok_slozky(QStringLiteral("FIRMA10")), QStringLiteral("FIRMA09"));
    EXPECT_THROW(dalsi_rok_slozky(QStringLiteral("FIRMA")), ChybaPrevodu);
}

TEST(Kalendar, WorkingDaysAndHolidays)
{
    // 1 March 2021 is a Monday, so this is one full working week.
    EXPECT_EQ(pracovni_dny2(d(1, 3, 2021), d(5, 3, 2021)), 5);
    // Saturday to the Sunday of the next week, with five working days between.
    EXPECT_EQ(pracovni_dny2(d(6, 3, 2021), d(14, 3, 2021)), 5);
    // 366 days are 52 weeks plus a Monday and a Tuesday: 260 + 2 = 262. Holidays falling on
    // weekdays are therefore counted as well.
    EXPECT_EQ(pracovni_dny2(d(1, 1, 2024), d(31, 12, 2024)), 262);
    EXPECT_EQ(pracovni_dny2(d(5, 3, 2021), d(1, 3, 2021)), 0);

    // March 2021 has four full weeks and then Monday to Wednesday: 20 + 3 = 23. Empty dates set no
    // limit.
    EXPECT_EQ(pracovni_dny(3, 2021, QDate(), QDate()), 23);
    EXPECT_EQ(pracovni_dny(3, 2021, d(15, 3, 2021), QDate()), 13);
    // The start in January is cut to 1 March, which leaves two weeks.
    EXPECT_EQ(pracovni_dny(3, 2021, d(1, 1, 2021), d(12, 3, 2021)), 10);
    EXPECT_EQ(pracovni_dny(3, 2021, d(1, 1, 1900), d(1, 1, 1910)), 23); // not a real end date
    EXPECT_EQ(pracovni_dny(3, 2021, d(1, 4, 2021), QDate()), 0);
    EXPECT_EQ(pracovni_dny(13, 2021, QDate(), QDate()), 0);

    // Act 245/2000 § 1, 2: a holiday is one whatever weekday it falls on; Good Friday since 2016.
    struct { QDate den; bool svatek; } cases[] = {
        {d(3, 4, 2026), true},  {d(6, 4, 2026), true},   {d(10, 4, 2009), false}, {d(13, 4, 2009), true},
        {d(25, 3, 2016), true}, {d(1, 5, 2010), true},   {d(1, 5, 2021), true},   {d(28, 9, 2013), true},
        {d(27, 9, 2013), false}, {d(24, 12, 2012), true}, {d(1, 1, 2008), true},  {d(1, 1, 2027), true},
        {d(2, 1, 2024), false}, {d(17, 11, 2019), true}, {d(3, 4, 2015), false}, {d(1, 1, 2041), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.den.toString(QStringLiteral("d.M.yyyy")).toStdString());
        EXPECT_EQ(je_svatek(c.den), c.svatek);
    }
}

// Every holiday of 2024-2030 and nothing else, against the act's list with that year's Easter.
TEST(Kalendar, SvatkyLetPodleZakona)
{
    // Good Friday and Easter Monday move each year, so they are written out by hand and not taken
    // from the code under test.
    struct Rok { int rok; QDate patek, pondeli; };
    const Rok roky[] = {
        {2024, d(29, 3, 2024), d(1, 4, 2024)},  {2025, d(18, 4, 2025), d(21, 4, 2025)},
        {2026, d(3, 4, 2026), d(6, 4, 2026)},   {2027, d(26, 3, 2027), d(29, 3, 2027)},
        {2028, d(14, 4, 2028), d(17, 4, 2028)}, {2029, d(30, 3, 2029), d(2, 4, 2029)},
        {2030, d(19, 4, 2030), d(22, 4, 2030)},
    };
    for (const Rok &r : roky) {
        SCOPED_TRACE(r.rok);
        QList<QDate> zakon{r.patek, r.pondeli};
        // The eleven holidays with a fixed date. The first entry is spelled std::pair so that the
        // compiler can deduce the type of the others.
        for (const auto &[den, mesic] : {std::pair{1, 1}, {1, 5}, {8, 5}, {5, 7}, {6, 7}, {28, 9}, {28, 10}, {17, 11},
                                         {24, 12}, {25, 12}, {26, 12}})
            zakon << d(den, mesic, r.rok);
        // The Easter days were put in first, but the walk below collects dates in ascending order
        // and the list comparison depends on order.
        std::sort(zakon.begin(), zakon.end());
        QList<QDate> spocteno;
        // Every day of the year is asked, so a wrongly added holiday fails the test just as a
        // missing one does.
        for (QDate x = d(1, 1, r.rok); x.year() == r.rok; x = x.addDays(1))
            if (je_svatek(x))
                spocteno << x;
        EXPECT_EQ(spocteno, zakon);
    }
}

TEST(Kalendar, FileTimes)
{
    QDateTime t;
    // 1.1.2024 0:00:01 UTC is cut to the even second.
    ASSERT_TRUE(filetime_na_datum(133485408010000000LL, t));
    // The count is in 100-nanosecond ticks since 1601 in UTC. Comparing in UTC keeps the result
    // independent of the machine's time zone.
    EXPECT_EQ(t.toUTC(), QDateTime(d(1, 1, 2024), QTime(0, 0, 0), QTimeZone::utc()));
    EXPECT_FALSE(filetime_na_datum(-5, t));

    // A missing file gives the date 30 December 1899, the one datum_iso2 shows as empty.
    const CasSouboru nula = datum_souboru(2, QStringLiteral("/nonexistent/file.db"));
    EXPECT_EQ(nula.rok, 1899);
    EXPECT_EQ(nula.mesic, 12);
    EXPECT_EQ(nula.den, 30);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Protokol.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Day, month, hour and minute all differ, so two swapped fields would be noticed.
    const QDateTime cas(d(7, 2, 2023), QTime(9, 5));
    // setFileTime needs an open file. The time is set after the file has been created and closed,
    // and nothing is written afterwards that would move it again.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
    f.close();
    const CasSouboru c = datum_souboru(2, f.fileName());
    EXPECT_EQ(c.rok, 2023);
    EXPECT_EQ(c.mesic, 2);
    EXPECT_EQ(c.den, 7);
    EXPECT_EQ(c.hodina, 9);
    EXPECT_EQ(c.minuta, 5);
}

TEST(RodneCislo, Checks)
{
    // 736028/5163: 736028516 % 11 = 3.
    struct { const char *rc; bool platne; } cases[] = {
        {"736028/5163", true},   {"736028/5164", false}, {"7360285163", false}, {"736028 / 5163", true},
        {"800101/123", true},    {"800230/123", false},  {"045231/0000", false},
        {"abc/def", false},      {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rc);
        EXPECT_EQ(kontrola_rc(QString::fromLatin1(c.rc)), c.platne);
    }
    // First nine digits with remainder 10 ask for the check digit 0.
    int xyz = 0;
    // Raising the number by one raises the remainder by one, so a match turns up within eleven
    // tries. The serial is padded to three digits to keep the length right.
    while (QStringLiteral("010101%1").arg(xyz, 3, 10, QLatin1Char('0')).toLongLong() % 11 != 10)
        ++xyz;
    const QString zaklad = QStringLiteral("010101/%1").arg(xyz, 3, 10, QLatin1Char('0'));
    EXPECT_TRUE(kontrola_rc(zaklad + QLatin1Char('0')));
    EXPECT_FALSE(kontrola_rc(zaklad + QLatin1Char('1')));
}

// A valid number typed without its slash is told so; only a bad one is called invalid.
TEST(RodneCislo, WarningNamesAMissingSlash)
{
    // The suggested slash goes after the sixth digit for both nine and ten digits. 7360285164 has
    // no slash either but fails the check digit, so it gets the general message.
    const struct {
        const char *rc;
        const char *varovani;
    } cases[] = {
        {"736028/5163", ""},
        {"7360285163", "Rodné číslo zapište s lomítkem (736028/5163)."},
        {"800101123", "Rodné číslo zapište s lomítkem (800101/123)."},
        {"7360285164", "Neplatný formát českého RČ."},
        {"736028/5164", "Neplatný formát českého RČ."},
        {"", "Neplatný formát českého RČ."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rc);
        EXPECT_EQ(varovani_rc(QString::fromLatin1(c.rc)), QString::fromUtf8(c.varovani));
    }
}

TEST(RodneCislo, DateAndSex)
{
    // Women have 50 added to the month: 60 is October. An extra 20 is accepted as well, so 22 and
    // 72 both mean February. Nine digits with year 53 give 1953, ten digits with year 05 give
    // 2005. 542231 names 31 February, so there is no date, yet the sex can still be read from the
    // month.
    struct { const char *rc; QDate datum; int pohlavi; const char *mz; } cases[] = {
        {"736028/5163", d(28, 10, 1973), 2, "Ž"}, {"800101/123", d(1, 1, 1980), 1, "M"},
        {"532201/123", d(1, 2, 1953), 1, "M"},    {"055201/1234", d(1, 2, 2005), 2, "Ž"},
        {"047202/0000", d(2, 2, 2004), 2, "Ž"},   {"542231/1234", QDate(), 1, "M"},
        {"801301/1234", QDate(), 0, "0"},         {"8001", QDate(), 0, "0"},
        {"80xx01/1234", d(12, 1, 1980), 0, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rc);
        EXPECT_EQ(datum_z_rc(QString::fromLatin1(c.rc)), c.datum);
        EXPECT_EQ(pohlavi_z_rc(QString::fromLatin1(c.rc)), c.pohlavi);
        EXPECT_EQ(pohlavi_mz(QString::fromLatin1(c.rc)), QString::fromUtf8(c.mz));
    }
    EXPECT_EQ(bez_lomitka(QStringLiteral("736028/5163")), QStringLiteral("7360285163"));
    // A hyphen in the slash's place is dropped too, while a blank text comes back unchanged.
    EXPECT_EQ(bez_lomitka(QStringLiteral("736028-5163")), QStringLiteral("7360285163"));
    EXPECT_EQ(bez_lomitka(QStringLiteral("  ")), QStringLiteral("  "));
}

} // namespace
