/*
 * Tests the VPDPP report against a real payroll database holding one wage list, February. The
 * fixture fills that table, vstup() describes a report for one woman and druhy() adds a man who
 * differs in the fields the report treats specially. The tests pass these to vpdpp(), compare the
 * XML, file name or refusal, and hand accepted reports to uloz_podani() to see the file and the
 * log rows. The last test covers the month and income helpers without a database.
 */
#include "eform_testing.h"

#include "payroll/eforms/vpdpp.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

namespace {

using namespace payroll::eforms;

// The members depend on their order: mzdy opens the database that firma has prepared, and C++
// initialises members as they are declared, so firma must stay first.
class Vpdpp : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};

    void SetUp() override
    {
        // Only the table for month 2 is created, which is what lets another month be refused as
        // having no wage list.
        mzdy.createTable(payroll::listinDef(2));
        // Employee 12 has two amounts under module 6, which must add up to 2500.25 + 0.25 =
        // 2500.5, and 99 under module 7, which must stay out of the sum. Employee 13 has a single
        // 4000.
        for (const auto &[cislo, modul, hodnota] :
             {std::tuple{12, 6, 2000.25}, std::tuple{12, 6, 500.25}, std::tuple{12, 7, 99.0}, std::tuple{13, 6, 4000.0}})
            mzdy.exec(QStringLiteral("INSERT INTO Listin02 (Mesic, Cislo_pracovnika, Modul, Hodnota) VALUES (2, :c, :o, :h)"),
                      {{QStringLiteral("c"), cislo}, {QStringLiteral("o"), modul}, {QStringLiteral("h"), hodnota}});
    }
    // Starts from the same record as the first employee, so whatever is not set here, such as the
    // birth date, is shared by both.
    static db::Record druhy()
    {
        db::Record r = et::zkusebni();
        r.setValue(QStringLiteral("Cislo"), 13);
        r.setValue(QStringLiteral("Prijmeni"), QStringLiteral("Nový"));
        r.setValue(QStringLiteral("Jmeno"), QStringLiteral("Petr"));
        r.setValue(QStringLiteral("rc"), QStringLiteral("7001011226"));
        r.setValue(QStringLiteral("CSSZ102"), QStringLiteral("M"));
        r.setValue(QStringLiteral("CSSZ105"), QStringLiteral("SK"));
        r.setValue(QStringLiteral("Cislo_zdrav_poj"), 7);
        // A null start of employment makes the report leave the zamestnaniOd element out.
        r.setValue(QStringLiteral("pomer_od"), QVariant());
        return r;
    }
    VstupVpdpp vstup()
    {
        VstupVpdpp v;
        db::Record zena = et::zkusebni();
        // The sex field is emptied on the next line, so the report has to derive it from this
        // number: month digits 55 are 05 plus 50, which marks a woman born in May.
        zena.setValue(QStringLiteral("rc"), QStringLiteral("8555051230"));
        zena.setValue(QStringLiteral("CSSZ102"), QString());
        zena.setValue(QStringLiteral("Cislo_zdrav_poj"), 1);
        v.pracovnici = {zena};
        v.firma = et::firma();
        v.nastaveni = et::nastaveni();
        v.vyrobce = {QStringLiteral("Zorvat"), QStringLiteral("1.0")};
        v.akce = 2;
        v.mesic = 2;
        v.rok = 2026;
        v.kdy = QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30));
        return v;
    }
};

TEST_F(Vpdpp, TwoMarkedEmployeesAreOneFileOfTwoRecordsLoggedEach)
{
    VstupVpdpp v = vstup();
    // The flag, not the number of records, selects the common file name checked below.
    v.oznacene = true;
    v.pracovnici.push_back(druhy());
    const io::Result<Podani> p = vpdpp(mzdy, v);
    ASSERT_TRUE(p) << p.error().toStdString();
    const QString t = QString::fromUtf8(p->data.mid(3));
    EXPECT_TRUE(t.startsWith(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<podaniVpdpp xmlns=\"http://schemas.cssz.cz/VPDPP/2024\" "
        "partialAccept=\"A\">\r\n<VENDOR productName=\"Zorvat\" productVersion=\"1.0\" />\r\n<SENDER ISDSreport=\"3\" />\r\n"
        "<formularVpdpp poradoveCislo=\"1\">\r\n<hlavicka>\r\n  <obdobiMesic>02</obdobiMesic>\r\n  <obdobiRok>2026</obdobiRok>\r\n"
        "  <kodOssz>181</kodOssz>\r\n</hlavicka>\r\n<zamestnavatel>\r\n  <nazev>Kovo &amp; syn s.r.o.</nazev>\r\n")));
    // Shows three derived values at once: Z from the birth number, 111 from insurer number 1, and
    // 2500,5 as the sum of the two module 6 amounts.
    EXPECT_TRUE(t.contains(QStringLiteral("  <pohlavi>Z</pohlavi>\r\n  <kodZdravotniPojistovny>111</kodZdravotniPojistovny>\r\n"
                                          "  <statniObcanstvi></statniObcanstvi>\r\n</zamestnanec>\r\n<vykazPrijmu>\r\n"
                                          "  <akce>2</akce>\r\n  <zamestnaniOd>2024-03-01</zamestnaniOd>\r\n"
                                          "  <kodDpp>1</kodDpp>\r\n  <prijmyZuctovane>2500,5</prijmyZuctovane>\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("<formularVpdpp poradoveCislo=\"2\">")));
    // The second has no start of employment: none written; his income is whole.
    EXPECT_TRUE(t.contains(QStringLiteral("  <akce>2</akce>\r\n  <kodDpp>1</kodDpp>\r\n  <prijmyZuctovane>4000</prijmyZuctovane>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<kodZdravotniPojistovny>201</kodZdravotniPojistovny>\r\n"
                                          "  <statniObcanstvi>SK</statniObcanstvi>\r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</formularVpdpp>\r\n</podaniVpdpp>\r\n")));
    EXPECT_EQ(p->soubor, QStringLiteral("VPDPP_více_záznamů"));

    ASSERT_TRUE(uloz_podani(*p, firma.tree().outputs(), mzdy));
    const auto log = et::radkyLogu(mzdy);
    // Stops the test here if the count is wrong, because the next lines index both rows.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 12);
    EXPECT_EQ(log[1].value(QStringLiteral("Cislo_pracovnika")).toInt(), 13);
    // Both rows carry the same file name, kind and date, since they describe one file; the
    // employee number checked above tells them apart.
    for (const db::Record &r : log) {
        EXPECT_EQ(r.value(QStringLiteral("Soubor")).toString(), QStringLiteral("VPDPP_více_záznamů"));
        EXPECT_EQ(r.value(QStringLiteral("Druh_podani")).toString(), QStringLiteral("VPDPP"));
        EXPECT_EQ(r.value(QStringLiteral("Typ_podani")).toInt(), 0);
        EXPECT_EQ(r.value(QStringLiteral("Platnost_ke_dni")).toDate(), QDate(2026, 3, 15));
    }
}

TEST_F(Vpdpp, OneEmployeesFileIsNamedByTheSurnameKeptInTheOutputsFolder)
{
    VstupVpdpp v = vstup();
    v.pracovnici = {druhy()};
    // The slash cannot stand in a file name, so it is dropped there, while the XML keeps the
    // surname as entered.
    v.pracovnici[0].setValue(QStringLiteral("Prijmeni"), QStringLiteral("Nový/Starý"));
    v.nastaveni.email = QStringLiteral("mzdy@firma.cz");
    const io::Result<Podani> p = vpdpp(mzdy, v);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->soubor, QStringLiteral("VPDPP_13_NovýStarý"));
    EXPECT_TRUE(p->data.contains("<SENDER EmailNotifikace=\"mzdy@firma.cz\" ISDSreport=\"3\" />"));
    EXPECT_TRUE(p->data.contains("  <prijmeni>Nový/Starý</prijmeni>"));
    ASSERT_TRUE(uloz_podani(*p, firma.tree().outputs(), mzdy));
    // Comparing the whole folder listing also shows that nothing else was written beside the
    // report.
    EXPECT_EQ(et::soubory(firma.tree().outputs()), QStringList{QStringLiteral("VPDPP_13_NovýStarý.xml")});
}

// The rows cover the refusals in the order vpdpp() makes them: no employees, no wage list, then
// faults found in the records.
TEST_F(Vpdpp, NothingIsWrittenWithoutTheMonthAnEmployeeOrABirthDate)
{
    struct Pripad {
        const char *nazev;
        std::function<void(VstupVpdpp &)> zmena;
        const char *zprava;
    } pripady[] = {
        {"month", [](VstupVpdpp &v) { v.mesic = 3; }, "Výplatní listina za měsíc březen 2026 nebyla nalezena."},
        {"none marked", [](VstupVpdpp &v) { v.oznacene = true; v.pracovnici.clear(); }, "Není označen žádný pracovník."},
        {"birth date",
         [](VstupVpdpp &v) {
             // The faulty record is added second, so a message naming number 13 proves that the
             // check goes past the first employee.
             v.pracovnici.push_back(druhy());
             v.pracovnici.back().setValue(QStringLiteral("narozen"), QVariant());
         },
         "Není vyplněno: Datum narození (pracovník č. 13)."},
        {"birth number of seven digits",
         [](VstupVpdpp &v) {
             v.pracovnici.push_back(druhy());
             // The slash is removed before counting, so the message quotes 7001011 with its seven
             // digits.
             v.pracovnici.back().setValue(QStringLiteral("rc"), QStringLiteral("700101/1"));
         },
         "Rodné číslo (zamestnanec/rodneCislo) zaměstnance Nový Petr (pracovník č. 13) \"7001011\" musí mít 9 nebo 10 číslic."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupVpdpp v = vstup();
        c.zmena(v);
        const io::Result<Podani> p = vpdpp(mzdy, v);
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error(), QString::fromUtf8(c.zprava));
    }
}

TEST(VpdppHodnoty, TheMonthOfferedAndTheIncomeAsWritten)
{
    // January has no earlier month in its own year and stays 1; the other dates step back by one.
    EXPECT_EQ(mesic_vpdpp(QDate(2026, 1, 20)), 1);
    EXPECT_EQ(mesic_vpdpp(QDate(2026, 3, 1)), 2);
    EXPECT_EQ(mesic_vpdpp(QDate(2026, 12, 31)), 11);
    EXPECT_EQ(prijem_vpdpp(2500.5), QStringLiteral("2500,5"));
    EXPECT_EQ(prijem_vpdpp(4000), QStringLiteral("4000"));
    EXPECT_EQ(prijem_vpdpp(0), QStringLiteral("0"));
    // Rounded to two places, so 1234.567 ends in 57 and not in a cut 56.
    EXPECT_EQ(prijem_vpdpp(1234.567), QStringLiteral("1234,57"));
    EXPECT_EQ(prijem_vpdpp(12345678.1), QStringLiteral("12345678,1"));
}

} // namespace
