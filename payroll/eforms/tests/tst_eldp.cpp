/*
 * Exercises eldp(), which turns one employee's year into a windows-1250 XML record, and
 * mzdy_eldp(), which reads the year's assessment base and sickness days from the payroll database.
 * The tests of eldp() start from vstup(), change the fields that matter to them and look for exact
 * fragments of the output, in several cases followed by a check against the XSD. Results arrive as
 * io::Result, so success has to be established before the data is read and failure before the
 * error is. The last test fills real tables and stops at the totals, without building a record.
 */
#include "eform_testing.h"

#include "payroll/eforms/eldp.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/codepage.h"

#include <map>

namespace {

using namespace payroll::eforms;

// Base input that the cases vary. Each call builds a new value, so a change made for one row of a
// table does not reach the next. The monthly bases are not filled here; a test that depends on
// them sets them itself.
VstupEldp vstup()
{
    VstupEldp v;
    v.pracovnik = et::zkusebni();
    // An end inside the year closes the insured period. 1.1. to 15.10.2025 gives the 288 days
    // expected below, so another date here changes the expected values of several tests.
    v.pracovnik.setValue(QStringLiteral("pomer_do"), QDate(2025, 10, 15));
    v.firma = et::firma();
    v.nastaveni = et::nastaveni();
    v.rok = 2025;
    v.typ = 1;
    v.platnost = QDate(2025, 10, 15);
    // The fraction shows that the base is cut and not rounded: 123456.75 is expected as "123456",
    // where rounding would give 123457.
    v.mzdy = {123456.75, 0};
    // Hour, minute and second of one digit each, so that the expected 090503 in the file name
    // proves the padding with zeros.
    v.kdy = QDateTime(QDate(2025, 12, 16), QTime(9, 5, 3));
    return v;
}

// Decodes by the code page so that Czech letters compare as text. It dereferences the result
// without a check, so call it after the success has been asserted.
QString text(const io::Result<Podani> &p)
{
    return io::fromCp1250(p->data);
}

TEST(Eldp, TheRecordOfTheYearInCodePage1250IsValidAgainstTheSchema)
{
    const io::Result<Podani> p = eldp(vstup());
    ASSERT_TRUE(p) << p.error().toStdString();
    // Compared on the raw bytes: the declared encoding, the CRLF line ends, the indents and the
    // order of the attributes are all part of what is expected.
    EXPECT_TRUE(p->data.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<RELDP version=\"2009.1\" "
                                   "xmlns=\"http://schemas.cssz.cz/ELDP09\">\r\n  <eldp09 sqnr=\"1\" yer=\"2025\" typ=\"01\" "
                                   "dre=\"2025-10-15\" tco=\"\" dep=\"181\" nam=\"\">\r\n    <client bno=\"8001011227\">\r\n"));
    // The literal is split after \xD8 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter is an "e". Joined, the two parts would be read as one escape
    // that is too large for a char.
    EXPECT_TRUE(p->data.contains("<birth dat=\"1980-01-01\" nam=\"\xD8" "eh\xE1" "kov\xE1\" cit=\"Most\"/>"));
    EXPECT_TRUE(et::platiSchema(p->data, QStringLiteral("eldp09/ELDP09.xsd")));
    const QString t = text(p);
    // The card starts on 1.3.2024, but the row covers the part inside the year: from 1.1. to the
    // card's end on 15.10. The days are 31+28+31+30+31+30+31+31+30+15 = 288.
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n    <items coun=\"1\" sdex=\"\" sinc=\"123456\" sdar=\"\">\r\n       <t1 row=\"1\" "
                                          "cod=\"1++\" sre=\"N\" fro=\"2025-01-01\" to=\"2025-10-15\" din=\"288\" m1=\"\"")));
    EXPECT_TRUE(t.contains(QStringLiteral(" m13=\"\" inc=\"123456\" dex=\"\" dar=\"\"/>\r\n    </items>\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("<adr cit=\"Liberec\" str=\"Dlouhá\" num=\"12\" pos=\"Liberec\" pnu=\"46001\" cnt=\"CZ\"/>")));
    // No actual start: the employer's start is the card's, no creation date.
    EXPECT_TRUE(t.contains(QStringLiteral("<comp nam=\"Kovo &amp; syn s.r.o.\" id=\"12345679\" vs=\"1234567890\" cre=\"\" "
                                          "fro=\"2024-03-01\"/>\r\n  </eldp09>\r\n</RELDP>\r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</RELDP>\r\n")));
    EXPECT_EQ(p->druh, QStringLiteral("ELDP"));
    EXPECT_EQ(p->typ, 1);
    EXPECT_EQ(p->platnost, QDate(2025, 10, 15));
    // The name is made of the kind, the moment as yymmdd_hhmmss, the employee's name and the card
    // number. It carries no extension at this point.
    EXPECT_EQ(p->soubor, QStringLiteral("ELDP_251216_090503_Zkušební Jana_12"));
}

// A letter the code page has is written as its one byte, ř as F8. A letter outside it becomes a
// decimal reference, so the Cyrillic О, U+041E, is expected as &#1054;. Both forms have to pass
// the schema in the same file.
TEST(Eldp, CzechLettersAreBytesOfTheCodePageAndOthersCharacterReferences)
{
    VstupEldp v = vstup();
    v.pracovnik.setValue(QStringLiteral("Misto_narozeni"), QStringLiteral("Přerov"));
    v.pracovnik.setValue(QStringLiteral("Jmeno"), QStringLiteral("Ольга"));
    const io::Result<Podani> p = eldp(v);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->data.contains("cit=\"P\xF8" "erov\"/>"));
    EXPECT_TRUE(p->data.contains("fir=\"&#1054;&#1083;&#1100;&#1075;&#1072;\""));
    EXPECT_TRUE(et::platiSchema(p->data, QStringLiteral("eldp09/ELDP09.xsd")));
}

// The type is written with two digits, so 1 becomes 01, and zero sickness days leave dex empty.
// With an actual start, cre holds the day of writing, 2025-12-16, and fro the start itself. The
// years 79 and 80 are read as 1979 and 1980, while 25 is read as 2025.
TEST(Eldp, TypeSicknessAndTheEmployersStartFollowTheirRules)
{
    struct Pripad {
        int typ;
        // Actual start as ddmmyy text, stored in CSSZ114. Empty means that the card's own start is
        // used.
        const char *skutecny;
        int dny;
        const char *hledano;
    } pripady[] = {
        {92, "", 0, "typ=\"92\""},
        {1, "", 0, "typ=\"01\""},
        {1, "", 14, "dex=\"14\""},
        {1, "010379", 0, "cre=\"2025-12-16\" fro=\"1979-03-01\"/>"},
        {1, "010380", 0, "cre=\"2025-12-16\" fro=\"1980-03-01\"/>"},
        {1, "150625", 0, "fro=\"2025-06-15\"/>"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.hledano);
        VstupEldp v = vstup();
        v.typ = c.typ;
        v.mzdy.dnyNemoci = c.dny;
        v.pracovnik.setValue(QStringLiteral("CSSZ114"), QString::fromLatin1(c.skutecny));
        const io::Result<Podani> p = eldp(v);
        // An ASSERT ends the whole test and not just this pass of the loop, so the rows after a
        // failing one are not tried. The trace names the row that stopped it.
        ASSERT_TRUE(p) << p.error().toStdString();
        EXPECT_TRUE(text(p).contains(QLatin1String(c.hledano)));
        EXPECT_EQ(p->typ, c.typ);
        EXPECT_TRUE(et::platiSchema(p->data, QStringLiteral("eldp09/ELDP09.xsd")));
    }
}

// In these rows the code is the kind followed by two plus signs, except that Jake_socialni 5 puts
// a D in the second place: kind 1 gives 1D+. An empty kind is written as 1. The post office keeps
// all its words here, while the ONZ notice takes the first one.
TEST(Eldp, ThePeriodsCodeFollowsTheKindAndTheWholePostOfficeIsWritten)
{
    const struct {
        const char *druh;
        int jakeSocialni;
        const char *kod;
    } pripady[] = {
        {"1", 1, "1++"}, {"2", 1, "2++"}, {"T", 3, "T++"}, {"A", 1, "A++"}, {"ZA", 3, "ZA++"}, {"1", 5, "1D+"}, {"", 1, "1++"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kod);
        VstupEldp v = vstup();
        v.pracovnik.setValue(QStringLiteral("Cssz_druh_cinnosti"), QString::fromLatin1(c.druh));
        v.pracovnik.setValue(QStringLiteral("Jake_socialni"), c.jakeSocialni);
        v.pracovnik.setValue(QStringLiteral("Posta"), QStringLiteral("Frýdlant v Čechách"));
        const io::Result<Podani> p = eldp(v);
        ASSERT_TRUE(p) << p.error().toStdString();
        // The quotes around the code matter: without them A++ would also be found inside ZA++.
        EXPECT_TRUE(text(p).contains(QStringLiteral("<t1 row=\"1\" cod=\"%1\" ").arg(QLatin1String(c.kod))));
        EXPECT_TRUE(text(p).contains(QStringLiteral(" pos=\"Frýdlant v Čechách\" ")));
        EXPECT_TRUE(et::platiSchema(p->data, QStringLiteral("eldp09/ELDP09.xsd")));
    }
}

// With a zero base, Jake_socialni 2, 3 and 4 are refused, while 1 still gets its record, as for an
// employee sick all year. A base of 12000 is enough to give an agreement its record too.
TEST(Eldp, AYearWithoutPensionInsuranceHasNoRecord)
{
    const struct {
        const char *nazev;
        int jakeSocialni;
        double zaklad;
        bool zapsano;
    } pripady[] = {
        {"an agreement below the limit all year", 3, 0, false},
        {"a small-extent employment below the limit all year", 2, 0, false},
        {"a kind that never pays", 4, 0, false},
        {"an agreement above the limit in a month", 3, 12000, true},
        {"an employee sick all year", 1, 0, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupEldp v = vstup();
        v.pracovnik.setValue(QStringLiteral("Jake_socialni"), c.jakeSocialni);
        // Replaces the 123456.75 from vstup(). Left in place, the rows with a zero base would not
        // be tried at all.
        v.mzdy.zaklad = c.zaklad;
        const io::Result<Podani> p = eldp(v);
        EXPECT_EQ(bool(p), c.zapsano);
        if (!p) {
            EXPECT_EQ(p.error(), QStringLiteral("Pracovník nebyl v roce 2025 účasten důchodového pojištění (nemá vyměřovací "
                                                "základ), evidenční list důchodového pojištění se za tento rok nevyplňuje."));
        }
    }
}

// An agreement or a small-extent employment takes part in pension insurance only in the months its
// income reaches the limit: the days count only those months, and the months of the period outside
// insurance are marked; an employment keeps the whole period whatever a month's base.
TEST(Eldp, OnlyTheMonthsOfParticipationCountAndTheOthersAreMarked)
{
    // The days follow from the table. March and July give 31+31 = 62; from 15.3. March gives 17
    // and April 30, together 47; the year to 15.10. without February gives 288-28 = 260; and 15.3.
    // to 15.10. whole gives 215.
    struct Pripad {
        const char *nazev;
        int jakeSocialni;
        QDate od;                    // the card's start; the card ends on 15.10.2025
        std::map<int, double> zaklady; // month -> module 61
        const char *obdobi;          // fro, to and din as written
        const char *znacky;          // m1 .. m13: X a month without insurance, - an empty mark
    };
    // An X stands for a month inside the period and without a base. In the second row January and
    // February come before the start and November and December after the end, so they stay empty,
    // and the marks run from May to October.
    const Pripad pripady[] = {
        {"an agreement insured in March and July", 3, QDate(2024, 3, 1), {{3, 12000}, {7, 13000}},
         "fro=\"2025-01-01\" to=\"2025-10-15\" din=\"62\"", "XX-XXX-XXX---"},
        {"an agreement from 15.3. insured in March and April", 3, QDate(2025, 3, 15), {{3, 12000}, {4, 12500}},
         "fro=\"2025-03-15\" to=\"2025-10-15\" din=\"47\"", "----XXXXXX---"},
        {"a small-extent employment below its limit in February", 2, QDate(2024, 3, 1),
         {{1, 5000}, {3, 5000}, {4, 5000}, {5, 5000}, {6, 5000}, {7, 5000}, {8, 5000}, {9, 5000}, {10, 2500}},
         "fro=\"2025-01-01\" to=\"2025-10-15\" din=\"260\"", "-X-----------"},
        {"an employment with a month without a base", 1, QDate(2024, 3, 1), {{1, 30000}, {2, 30000}, {4, 30000}},
         "fro=\"2025-01-01\" to=\"2025-10-15\" din=\"288\"", "-------------"},
        {"an agreement whose base lies outside the period counts it whole", 3, QDate(2025, 3, 15), {{12, 12000}},
         "fro=\"2025-03-15\" to=\"2025-10-15\" din=\"215\"", "-------------"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupEldp v = vstup();
        v.pracovnik.setValue(QStringLiteral("Jake_socialni"), c.jakeSocialni);
        v.pracovnik.setValue(QStringLiteral("pomer_od"), c.od);
        // The total is cleared and rebuilt from the months, so that both agree. In the last row it
        // is 12000 although no month of the period has a base; a record is then still written and
        // the whole period counts.
        v.mzdy.zaklad = 0;
        for (const auto &[mesic, zaklad] : c.zaklady) {
            // The array starts with January at index 0, so month 3 goes to index 2.
            v.mzdy.zakladyMesicu[size_t(mesic - 1)] = zaklad;
            v.mzdy.zaklad += zaklad;
        }
        const io::Result<Podani> p = eldp(v);
        ASSERT_TRUE(p) << p.error().toStdString();
        QString cekam = QString::fromLatin1(c.obdobi);
        // The marks are appended to the period to make one unbroken string. A mark in the wrong
        // month, or attributes in another order, therefore fails the search.
        for (int m = 1; m <= 13; ++m)
            cekam += QStringLiteral(" m%1=\"%2\"").arg(m).arg(c.znacky[m - 1] == 'X' ? QStringLiteral("X") : QString());
        EXPECT_TRUE(text(p).contains(cekam)) << text(p).toStdString();
        EXPECT_TRUE(et::platiSchema(p->data, QStringLiteral("eldp09/ELDP09.xsd")));
    }
}

// The messages are compared whole, so they show the value as it was checked: the birth number
// 80/01 appears as 8001, without its slash. An actual start of four characters is refused here,
// while the NEMPRI claims fall back to the card's start when the length is not six.
TEST(Eldp, RequiredValuesAndAnActualStartThatIsNoDateAreRefused)
{
    struct Pripad {
        const char *nazev;
        std::function<void(VstupEldp &)> zmena;
        const char *zprava;
    } pripady[] = {
        {"variable symbol", [](VstupEldp &v) { v.nastaveni.vs.clear(); }, "Není vyplněno: Variabilní symbol (Nastavení mezd, záložka „ČSSZ“, pole „Variabilní symbol“)."},
        {"office", [](VstupEldp &v) { v.nastaveni.okres = QStringLiteral("18"); },
         "Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“) \"18\" musí být číslo od 100 do 999."},
        {"birth number", [](VstupEldp &v) { v.pracovnik.setValue(QStringLiteral("rc"), QStringLiteral("80/01")); },
         "Rodné číslo (client/bno) zaměstnance Zkušební Jana (pracovník č. 12) \"8001\" musí mít 9 nebo 10 číslic."},
        {"post code with a letter", [](VstupEldp &v) { v.pracovnik.setValue(QStringLiteral("Psc"), QStringLiteral("46A01")); },
         "PSČ (adr/pnu) zaměstnance Zkušební Jana (pracovník č. 12) \"46A01\" musí mít pět číslic."},
        {"start short", [](VstupEldp &v) { v.pracovnik.setValue(QStringLiteral("CSSZ114"), QStringLiteral("0103")); },
         "Hodnota 0103 není platné datum"},
        {"start no date", [](VstupEldp &v) { v.pracovnik.setValue(QStringLiteral("CSSZ114"), QStringLiteral("310299")); },
         "Hodnota 310299 není platné datum"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupEldp v = vstup();
        c.zmena(v);
        const io::Result<Podani> p = eldp(v);
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error(), QString::fromUtf8(c.zprava));
    }
}

// Reads the bases of employee 12 from the monthly lists and the sickness days from Nahrady, then
// compares both the total and the single months.
TEST(Eldp, ThePayrollGivesTheYearsBaseAndSicknessDays)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    // Just two months get a list here. February gets none and is expected as 0 below.
    for (const int mesic : {1, 12}) {
        mzdy.createTable(payroll::listinDef(mesic));
        // The month is padded to two digits, giving Listin01 and Listin12, which has to be the
        // name of the table created just above.
        const QString t = QStringLiteral("Listin%1").arg(mesic, 2, 10, QLatin1Char('0'));
        // One row of three may count. Module 7 of the same employee and module 61 of employee 1
        // are there to be left out. December is raised by 0.25 to tell the months apart: 61728.25
        // + 61728.5 = 123456.75.
        for (const auto &[cislo, modul, hodnota] : {std::tuple{12, 61, 61728.25}, std::tuple{12, 7, 4000.0}, std::tuple{1, 61, 999.0}})
            mzdy.exec(QStringLiteral("INSERT INTO %1 (Mesic, Cislo_pracovnika, Modul, Hodnota) VALUES (:m, :c, :o, :h)").arg(t),
                      {{QStringLiteral("m"), mesic}, {QStringLiteral("c"), cislo}, {QStringLiteral("o"), modul},
                       {QStringLiteral("h"), hodnota + (mesic == 12 ? 0.25 : 0)}});
    }
    mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Dnu_kalendarnich) VALUES (12, 3, 9)"));
    const MzdyEldp m = mzdy_eldp(mzdy, 12, 2026);
    EXPECT_DOUBLE_EQ(m.zaklad, 123456.75);
    EXPECT_EQ(m.dnyNemoci, 9);
    EXPECT_DOUBLE_EQ(m.zakladyMesicu[0], 61728.25);
    EXPECT_DOUBLE_EQ(m.zakladyMesicu[1], 0);
    EXPECT_DOUBLE_EQ(m.zakladyMesicu[11], 61728.5);
}

} // namespace
