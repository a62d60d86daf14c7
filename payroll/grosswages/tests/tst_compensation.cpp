/*
 * Checks the wage compensation for sickness, quarantine, care and maternity from the settings to
 * the database. The start date selects rates and day bands, the calendars turn the bands into
 * minutes, and the reduced hourly average times the band's rate gives the amount. The later tests
 * take the same values as form texts, check them, and write a wage row together with its
 * compensation record. Expected amounts rest on the legislation template and on the fixture
 * company's cards.
 */
#include "payroll/grosswages/compensation.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include "framework/testing/fixture.h"

#include "platform/io/clock.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The start date alone picks the rates. A failed read fails the test but still returns default
// rates, so the caller runs on.
SazbyNahrady sazby(const QDate &od)
{
    const io::Result<SazbyNahrady> s =
        sazby_nahrady(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), od);
    EXPECT_TRUE(bool(s)) << s.error().toStdString();
    return s ? *s : SazbyNahrady{};
}

// Takes the waiting days and the last employer day from the bands of the same start date, so the
// expected funds follow the legislation template too.
FondyNahrady fondy(const Kalendar &akt, const Kalendar &min, QDate od, QDate do_)
{
    const PasmaNahrady p = pasma_nahrady(od, sazby(od));
    return fondy_z_kalendare(akt, min, od, do_, p.cekaciDny, p.posledniDen);
}

} // namespace

TEST(Compensation, KindOfAColumnLaterSettingWins)
{
    // Column 4 is set for both quarantine and care and must come out as care, kind 2. Column 7 is
    // set nowhere and has no kind, which is different from kind 0, sickness.
    NastaveniFirmy n;
    n.NahradaNemocSloupec = 3;
    n.NahradaKarantenaSloupec = 4;
    n.NahradaOCRSloupec = 4;
    n.NahradaPPMSloupec = 6;
    EXPECT_EQ(druh_nahrady(3, n), 0);
    EXPECT_EQ(druh_nahrady(4, n), 2);
    EXPECT_EQ(druh_nahrady(6, n), 3);
    EXPECT_EQ(druh_nahrady(7, n), std::nullopt);
}

// The periods come from the legislation table's row of the start year.
TEST(Compensation, BandsByTheStartDateBothEndsIncluded)
{
    struct Pripad {
        QDate od;
        int cekaci, posledni;
        bool fondA;
        QString b;
    };
    // The pairs straddle two changes: the last employer day drops from 21 to 14 with 1.1.2014, and
    // the three waiting days end with 1.7.2019, in the middle of a year. Without waiting days band
    // A is off and band B starts at day 1. The year 3000 gives no employer period, shown as
    // dashes.
    const Pripad pripady[] = {
        {QDate(2010, 5, 1), 3, 21, true, QStringLiteral("4-21")},
        {QDate(2013, 12, 31), 3, 21, true, QStringLiteral("4-21")},
        {QDate(2014, 1, 1), 3, 14, true, QStringLiteral("4-14")},
        {QDate(2017, 2, 1), 3, 14, true, QStringLiteral("4-14")},
        {QDate(2019, 6, 30), 3, 14, true, QStringLiteral("4-14")},
        {QDate(2019, 7, 1), 0, 14, false, QStringLiteral("1-14")},
        {QDate(3000, 1, 1), 0, 0, false, QStringLiteral("---")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.od.toString().toStdString());
        const PasmaNahrady b = pasma_nahrady(p.od, sazby(p.od));
        EXPECT_EQ(b.cekaciDny, p.cekaci);
        EXPECT_EQ(b.posledniDen, p.posledni);
        EXPECT_EQ(b.fondA, p.fondA);
        EXPECT_EQ(b.b, p.b);
    }
    // The last band starts the day after the employer's last one: 21 gives 22, 14 gives 15.
    const PasmaNahrady s13 = pasma_nahrady(QDate(2013, 1, 2), sazby(QDate(2013, 1, 2)));
    EXPECT_EQ(s13.a, QStringLiteral("1-3"));
    EXPECT_EQ(s13.c, QStringLiteral("22 a více"));
    EXPECT_EQ(pasma_nahrady(QDate(2026, 3, 2), sazby(QDate(2026, 3, 2))).c, QStringLiteral("15 a více"));
}

TEST(Compensation, FundsFromTheCalendars)
{
    const Kalendar k26 = zakladni_kalendar(2026, QStringLiteral("8:00"));
    const Kalendar k25 = zakladni_kalendar(2025, QStringLiteral("8:00"));
    const Kalendar k15 = zakladni_kalendar(2015, QStringLiteral("8:00"));
    const Kalendar zadny;
    // The calendars are held by reference, so they must be declared before the table and outlive
    // it.
    struct Pripad {
        const char *co;
        const Kalendar &akt, &min;
        QDate od, do_;
        FondyNahrady ocekavane;
    };
    // Expected values are the minutes of bands A, B and C, then calendar and working days. For 2
    // to 31 March 2026 the 14 days end on Sunday 15 March: ten shifts of 8 hours make 80 hours,
    // the remaining twelve make 96. In 2015 the same ten shifts split into three waiting and seven
    // paid.
    const Pripad pripady[] = {
        {"March 2026: employer's 14 days, then social security", k26, zadny, QDate(2026, 3, 2), QDate(2026, 3, 31),
         {0, 80 * 60, 96 * 60, 30, 22}},
        {"2015: three waiting shifts first", k15, zadny, QDate(2015, 3, 2), QDate(2015, 3, 31),
         {24 * 60, 56 * 60, 96 * 60, 30, 22}},
        // 22.12. counts the 14 employer days; January's are 1.1., a holiday compensated as the shift it
        // replaces (Labour Code § 192(1)), and 2.1.
        {"December start sums only January", k26, k25, QDate(2025, 12, 22), QDate(2026, 1, 31),
         {0, 16 * 60, 160 * 60, 31, 22}},
        // Sickness 6.7.-10.7.2026 from Monday 6.7., a holiday at 0:00: five shifts, all compensated.
        {"holiday inside the employer's days", k26, zadny, QDate(2026, 7, 6), QDate(2026, 7, 10),
         {0, 40 * 60, 0, 5, 5}},
        {"no calendar: days counted, no hours", zadny, zadny, QDate(2026, 3, 2), QDate(2026, 3, 10), {0, 0, 0, 9, 0}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.co);
        const FondyNahrady f = fondy(p.akt, p.min, p.od, p.do_);
        EXPECT_EQ(f.a, p.ocekavane.a);
        EXPECT_EQ(f.b, p.ocekavane.b);
        EXPECT_EQ(f.c, p.ocekavane.c);
        EXPECT_EQ(f.kalendarnich, p.ocekavane.kalendarnich);
        EXPECT_EQ(f.pracovnich, p.ocekavane.pracovnich);
    }
    // Hours run past 24 and past two digits without wrapping. Minutes above 59 make the whole text
    // invalid, which reads as 0 and not as 2:15.
    EXPECT_EQ(fond_text(0), QStringLiteral("0:00"));
    EXPECT_EQ(fond_text(6000), QStringLiteral("100:00"));
    EXPECT_EQ(fond_minuty(QStringLiteral("100:30")), 6030);
    EXPECT_EQ(fond_minuty(QStringLiteral("1:75")), 0);
}

TEST(Compensation, ReducedAverageEachPartRoundedUp)
{
    const SazbyNahrady s = sazby(QDate(2026, 3, 2));
    EXPECT_DOUBLE_EQ(s.l3, 856.98);
    EXPECT_DOUBLE_EQ(s.sazba, 60);
    // The average stops counting at the third limit, so 856.98 and 900 give the same 471.41. Zero
    // and negative averages give 0.
    const std::pair<double, double> pripady[] = {{300, 265.75}, {500, 364.32}, {900, 471.41},
                                                 {856.98, 471.41}, {0, 0}, {-5, 0}};
    for (const auto &[prumer, redukovany] : pripady) {
        SCOPED_TRACE(prumer);
        EXPECT_DOUBLE_EQ(spocitej_redukovany_vydelek(prumer, s), redukovany);
    }
    // Any remainder past the second decimal rounds up, but an amount already exact must not gain a
    // haléř.
    EXPECT_DOUBLE_EQ(nahoru_na_setiny(12.3401), 12.35);
    EXPECT_DOUBLE_EQ(nahoru_na_setiny(12.34), 12.34);
}

TEST(Compensation, LimitsByTheStartYearFromTheLegislationTable)
{
    const SazbyNahrady s15 = sazby(QDate(2015, 3, 2));
    EXPECT_DOUBLE_EQ(s15.l1, 155.40);
    EXPECT_DOUBLE_EQ(s15.sazba, 60);
    EXPECT_TRUE(s15.varovani.isEmpty());
    // Years before the oldest row share its limits, silently.
    const SazbyNahrady s10 = sazby(QDate(2010, 3, 2));
    EXPECT_DOUBLE_EQ(s10.l2, 226.63);
    EXPECT_TRUE(s10.varovani.isEmpty());
    // A year past the table pays by the nearest row instead of nothing, and says so.
    const SazbyNahrady s30 = sazby(QDate(2030, 3, 2));
    EXPECT_DOUBLE_EQ(s30.l3, 856.98);
    // The warning has to open with the missing-year message, name the section to be added and end
    // with the name of the file, because the user is sent there to complete it.
    EXPECT_TRUE(s30.varovani.startsWith(zprava_chybi_rok(2030))) << s30.varovani.toStdString();
    EXPECT_TRUE(s30.varovani.contains(QStringLiteral("[2030]"))) << s30.varovani.toStdString();
    EXPECT_TRUE(s30.varovani.endsWith(QStringLiteral("mz_legislativa.ini."))) << s30.varovani.toStdString();
}

TEST(Compensation, CompensationsByKind)
{
    const SazbyNahrady s = sazby(QDate(2026, 3, 2));
    const double redukovany = spocitej_redukovany_vydelek(300, s);
    // 60 % of the reduced 265.75 is 159.45 an hour, and 4800 minutes are 80 hours, so the band
    // pays 80 × 159.45 = 12756.
    const double hodB = hodinova_nahrada(redukovany, sazba_pasma_B(0, s));
    EXPECT_DOUBLE_EQ(hodB, 159.45);
    const double b = nahrada_pasma(80 * 60, hodB);
    EXPECT_DOUBLE_EQ(b, 12756.00);
    EXPECT_DOUBLE_EQ(celkova_nahrada(0, b), 12756.00);
    // Waiting shifts: quarantine pays them, sickness does not; care and maternity pay nothing.
    const double rates[][2] = {{0, 60}, {60, 60}, {0, 0}, {0, 0}};
    // The row index is the kind number that druh_nahrady returns, so renumbering the kinds would
    // mix up the rates.
    for (int druh = 0; druh < 4; ++druh) {
        SCOPED_TRACE(druh);
        EXPECT_DOUBLE_EQ(sazba_pasma_A(druh, s), rates[druh][0]);
        EXPECT_DOUBLE_EQ(sazba_pasma_B(druh, s), rates[druh][1]);
    }
}

TEST(Compensation, CheckListsEveryFailure)
{
    ZadaniNahrady z;
    z.doklad = QStringLiteral("A123");
    z.od = QStringLiteral("2.3.2026");
    z.do_ = QStringLiteral("31.3.2026");
    z.kalendarnich = QStringLiteral("30");
    EXPECT_TRUE(Udelej_kontrolu_nahrady(z, 3, 2026).isEmpty());

    // The end may not pass the last day of the working month; the message names that day.
    ZadaniNahrady pozde = z;
    pozde.do_ = QStringLiteral("1.4.2026");
    EXPECT_EQ(Udelej_kontrolu_nahrady(pozde, 3, 2026),
              QStringList{QStringLiteral("Údaj <Trvání do> musí být do 31.3.2026.")});

    // Failures are collected, not stopped at the first one, and a count of 0 is treated as not
    // filled in. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    ZadaniNahrady prazdne = z;
    prazdne.doklad.clear();
    prazdne.kalendarnich = QStringLiteral("0");
    EXPECT_EQ(Udelej_kontrolu_nahrady(prazdne, 3, 2026),
              (QStringList{QStringLiteral("Údaj <Číslo dokladu> musí být vyplněn."),
                           QStringLiteral("Údaj <Kalendářních dnů> musí být vyplněn.")}));

    // A start before 2009 is refused. With the end empty, only its absence is reported; the
    // comparison of the two dates adds no third message.
    ZadaniNahrady obracene = z;
    obracene.od = QStringLiteral("31.12.2008");
    obracene.do_ = QString();
    EXPECT_EQ(Udelej_kontrolu_nahrady(obracene, 3, 2026),
              (QStringList{QStringLiteral("Údaj <Trvání od> musí být od 1.1.2009 výše."),
                           QStringLiteral("Údaj <Trvání do> musí být vyplněn.")}));
    obracene.od = QStringLiteral("10.3.2026");
    obracene.do_ = QStringLiteral("9.3.2026");
    EXPECT_EQ(Udelej_kontrolu_nahrady(obracene, 3, 2026),
              QStringList{QStringLiteral("<Trvání do> musí být větší nebo roven než <Trvání od>.")});
}

// Holds one finished March sickness case as the texts a form would carry, matching the figures
// computed above: 80 hours at 159.45 make 12756. Each test changes just the fields it needs. The
// month's wage table is created here because the writes go into it.
class ZapisNahradyTest : public ::testing::Test {
protected:
    ZapisNahradyTest() : mzdy(firma.mzdy())
    {
        s.Modul = 5;
        s.Sloupec = 3;
        s.text = QStringLiteral("nemoc");
        k.cislo = 1;
        k.prijmeni = QStringLiteral("Dvořák");
        k.jmeno = QStringLiteral("Jan");
        k.volit[0] = 7;
        z.doklad = QStringLiteral("A123");
        z.od = QStringLiteral("2.3.2026");
        z.do_ = QStringLiteral("31.3.2026");
        z.fondA = QStringLiteral("0:00");
        z.fondB = QStringLiteral("80:00");
        z.fondC = QStringLiteral("96:00");
        z.prumer = QStringLiteral("300.00");
        z.redukovany = QStringLiteral("265.75");
        z.hodA = QStringLiteral("0.00");
        z.hodB = QStringLiteral("159.45");
        z.nahradaA = QStringLiteral("0.00");
        z.nahradaB = QStringLiteral("12756.00");
        z.celkem = QStringLiteral("12756.00");
        z.kalendarnich = QStringLiteral("30");
        z.pracovnich = QStringLiteral("22");
        zaloz_hrube_mzdy(mzdy, 3);
    }
    // Must stay declared before the database, which is opened from its path and has to be closed
    // before the company is torn down.
    pt::Firma26 firma;
    db::Database mzdy;
    sloupce::RadekRidici s;
    KartaZadani k;
    ZadaniNahrady z;
};

TEST_F(ZapisNahradyTest, RowAndRecordWrittenTogether)
{
    // The returned number is the wage row's key, and the record points back to it through
    // Id_hrube. The row takes the total, the 22 working days and the hours of all three funds, 0 +
    // 80 + 96 = 176, while the record keeps the 30 calendar days as excluded days.
    const qint64 id = zapis_vetu_nahrady(mzdy, 3, radek_nahrady(s, z, k, 3), zaznam_nahrady(0, z, k, 3, 2026));
    const auto h = mzdy.select(QStringLiteral("SELECT * FROM Hrube03"));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].value(QStringLiteral("Pocitadlo")).toLongLong(), id);
    EXPECT_EQ(h[0].value(QStringLiteral("Modul")).toInt(), 5);
    EXPECT_EQ(h[0].value(QStringLiteral("Sloupec")).toInt(), 3);
    EXPECT_EQ(h[0].value(QStringLiteral("Sloupec_slovy")).toString(), QStringLiteral("nemoc"));
    EXPECT_DOUBLE_EQ(h[0].value(QStringLiteral("Kc_cel")).toDouble(), 12756);
    EXPECT_DOUBLE_EQ(h[0].value(QStringLiteral("Dny_neod")).toDouble(), 22);
    EXPECT_DOUBLE_EQ(h[0].value(QStringLiteral("Hod_neod")).toDouble(), 176);
    EXPECT_EQ(h[0].value(QStringLiteral("Volit_1")).toInt(), 7);
    EXPECT_EQ(h[0].value(QStringLiteral("Stredisko")).toInt(), 0);

    const auto n = mzdy.select(QStringLiteral("SELECT * FROM Nahrady"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].value(QStringLiteral("Id_hrube")).toLongLong(), id);
    EXPECT_EQ(n[0].value(QStringLiteral("Typ_nahrady")).toInt(), 0);
    EXPECT_EQ(n[0].value(QStringLiteral("Cislo_dokladu")).toString(), QStringLiteral("A123"));
    EXPECT_EQ(n[0].value(QStringLiteral("Fond_B")).toString(), QStringLiteral("80:00"));
    EXPECT_DOUBLE_EQ(n[0].value(QStringLiteral("Red_hod_vydelek")).toDouble(), 265.75);
    EXPECT_DOUBLE_EQ(n[0].value(QStringLiteral("Celkova_nahrada")).toDouble(), 12756);
    EXPECT_EQ(n[0].value(QStringLiteral("Vyloucene_dny")).toInt(), 30);
    EXPECT_EQ(n[0].value(QStringLiteral("Trvani_od")).toDate(), QDate(2026, 3, 2));
}

// The record's stamps are the suite's clock, as every other date the payroll writes.
TEST_F(ZapisNahradyTest, StampsComeFromTheClock)
{
    const QDateTime kdy(QDate(2026, 4, 2), QTime(8, 15, 30));
    io::Clock::setFixed(kdy);
    zapis_vetu_nahrady(mzdy, 3, radek_nahrady(s, z, k, 3), zaznam_nahrady(0, z, k, 3, 2026));
    // Reset before the assertions: a failing ASSERT leaves the test at once and would hand the
    // frozen clock to the tests that follow.
    io::Clock::reset();
    const auto n = mzdy.select(QStringLiteral("SELECT Vytvoreno, Zmeneno FROM Nahrady"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].value(QStringLiteral("Vytvoreno")).toDateTime(), kdy);
    EXPECT_EQ(n[0].value(QStringLiteral("Zmeneno")).toDateTime(), kdy);
}

TEST_F(ZapisNahradyTest, WideFundsAndCareKind)
{
    // A fund of three-digit hours must survive as text. A zero amount still writes the row with
    // its days and hours, here 80 + 120 = 200.
    z.fondC = QStringLiteral("120:00");
    z.celkem = QStringLiteral("0.00");
    zapis_vetu_nahrady(mzdy, 3, radek_nahrady(s, z, k, 3), zaznam_nahrady(2, z, k, 3, 2026));
    const auto n = mzdy.select(QStringLiteral("SELECT Fond_C, Typ_nahrady FROM Nahrady"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].value(QStringLiteral("Fond_C")).toString(), QStringLiteral("120:00"));
    const auto h = mzdy.select(QStringLiteral("SELECT Kc_cel, Dny_neod, Hod_neod FROM Hrube03"));
    EXPECT_DOUBLE_EQ(h[0].value(QStringLiteral("Kc_cel")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(h[0].value(QStringLiteral("Dny_neod")).toDouble(), 22);
    EXPECT_DOUBLE_EQ(h[0].value(QStringLiteral("Hod_neod")).toDouble(), 200);
}

TEST_F(ZapisNahradyTest, AFailingRecordLeavesNoRow)
{
    // The table is rebuilt with nothing but its key, so inserting the record fails. The wage row
    // must then go too; otherwise an amount would stay in the month without the record that
    // explains it.
    mzdy.dropTable(QStringLiteral("Nahrady"));
    mzdy.createTable(db::TableDef{QStringLiteral("Nahrady"), {db::autoinc("Pocitadlo")}, {}});
    EXPECT_ANY_THROW(
        zapis_vetu_nahrady(mzdy, 3, radek_nahrady(s, z, k, 3), zaznam_nahrady(0, z, k, 3, 2026)));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Hrube03")), 0);
}

TEST_F(ZapisNahradyTest, CalendarsAndAverageOfTheCard)
{
    mzdy.createTable(tabulky::rpd());
    pridej_zakladni_kalendare(mzdy, 2026);
    qint64 id26 = 0;
    for (const Kalendar &c : vsechny_kalendare(mzdy))
        if (c.nazev == QStringLiteral("Základní 8:00 hodin"))
            id26 = c.pocitadlo;
    // Zero means the calendar was not found by its name; going on would test a card with no
    // calendar.
    ASSERT_NE(id26, 0);
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Id_rpd = %1, Id_rpd_min = 0 WHERE Cislo = 1").arg(id26));
    // Last year's calendar is missing on this card, yet a March start raises no message, as it
    // needs only the current one. The December start below does ask for it.
    const KalendareNahrady k = kalendare_karty(mzdy, 1, QDate(2026, 3, 2), 2026);
    EXPECT_TRUE(k.zpravy.isEmpty());
    EXPECT_EQ(fondy(k.aktualni, k.minuly, QDate(2026, 3, 2), QDate(2026, 3, 31)).b, 80 * 60);
    EXPECT_EQ(kalendare_karty(mzdy, 1, QDate(2025, 12, 22), 2026).zpravy,
              QStringList{QStringLiteral("Nenalezen kalendář RPD minulého roku.")});
    // Card 2 is given no calendar in this test, so the current year's is reported missing.
    EXPECT_EQ(kalendare_karty(mzdy, 2, QDate(2026, 3, 2), 2026).zpravy,
              QStringList{QStringLiteral("Nenalezen kalendář RPD aktálního roku.")});
    // Last year's fourth quarter for a start in the previous year, else the start month's quarter.
    EXPECT_DOUBLE_EQ(dohledej_prumerny_vydelek(mzdy, 1, QDate(2025, 12, 22), 2026), 231.30);
    EXPECT_DOUBLE_EQ(dohledej_prumerny_vydelek(mzdy, 1, QDate(2026, 3, 2), 2026), 231.30);
    // The fixture has 231.30 for both earlier starts, so only this second-quarter start shows that
    // the quarter is really followed.
    EXPECT_DOUBLE_EQ(dohledej_prumerny_vydelek(mzdy, 1, QDate(2026, 4, 2), 2026), 240.55);
}
