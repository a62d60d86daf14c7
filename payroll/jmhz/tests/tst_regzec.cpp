/*
 * Checks how a registration document comes about: the duty table read from CSV, the category
 * derived from action and employment, the dialog's checks, and the XML itself. The document tests
 * share a fixture that fills a company's database and passes it on through z, together with a
 * small attribute register and a test copy of the duties. They store a submission with podani,
 * build it with GenerujXml or sestavRegzec, and then look at the findings or parse the XML back
 * and walk it with najdi. Schema and golden comparisons depend on xmllint being available.
 */
#include "payroll/jmhz/regzec.h"
#include "payroll/jmhz/xml_tree.h"

#include "payroll/services/employee_values.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "framework/testing/xmllint.h"
#include "xml_check.h"

#include <QFile>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace payroll::jmhz;

namespace {

// Headers and codes are trimmed, freed of quotes and matched without regard to case. The size of 3
// counts PP and P for 10057 and N for 10009: the blank cell is not stored and reads as "/", X and
// Y have no header above them, and the line of spaces is skipped.
TEST(Povinnosti, TheFileGivesACodePerAttributeAndCategory)
{
    const Povinnosti p = NactiPovinnostiZTextu(QStringLiteral("\"Atribut\"; a1-ost ;A3-OST\r\n"
                                                              "10057;pp;\"P\";X;Y\r\n"
                                                              "   \r\n"
                                                              " 10009 ; ;n\r\n"));
    EXPECT_EQ(ZjistiPovinnost(p, QStringLiteral("10057"), QStringLiteral("A1-OST")), QStringLiteral("PP"));
    EXPECT_EQ(ZjistiPovinnost(p, QStringLiteral("10057"), QStringLiteral("a3-ost")), QStringLiteral("P"));
    EXPECT_EQ(ZjistiPovinnost(p, QStringLiteral("10009"), QStringLiteral("A1-OST")), QStringLiteral("/")); // empty cell
    EXPECT_EQ(ZjistiPovinnost(p, QStringLiteral("10009"), QStringLiteral("A3-OST")), QStringLiteral("N"));
    EXPECT_EQ(ZjistiPovinnost(p, QStringLiteral("10009"), QString()), QStringLiteral("/"));
    EXPECT_EQ(p.size(), 3); // cells beyond the header are ignored
    // Quotes protect a semicolon, a doubled quote stands for one, and the closing semicolon opens
    // a last, empty field, which makes four.
    EXPECT_EQ(poleCsv(QStringLiteral("a;\"b;c\";\"d\"\"e\";")), (QStringList{"a", "b;c", "d\"e", ""}));
    // A file that cannot be read must come back as an error, not as an empty table that would
    // demand nothing.
    EXPECT_FALSE(NactiPovinnosti(QStringLiteral("/nonexistent/mz_jmhz_povinnosti_atributu.csv")));
}

TEST(Povinnosti, TheDeliveredFileRequiresWhatIdentifiesAnEmployeeWithoutIkMpsv)
{
    // This reads the duty file from the templates, not the golden copy used by the fixture below,
    // so a careless edit of the template fails here.
    const io::Result<Povinnosti> p = NactiPovinnosti(souborPovinnosti(zt::sourcePath(QStringLiteral("templates/Sablony"))));
    ASSERT_TRUE(p) << p.error().toStdString();
    const char *kategorie[] = {"A1-OST", "A1-SPEC", "A1-10", "A2-OST", "A3-SPEC", "A4-10", "A5", "A8"};
    // surname, first name, birth date, start, kind of activity; IK MPSV and the employment's id
    // come only after the registration; the birth number is not in the scenarios
    const std::pair<const char *, const char *> povinnosti[] = {
        {"10053", "P"}, {"10054", "P"}, {"10056", "P"}, {"10223", "P"}, {"10239", "P"},
        {"10051", "N"}, {"10228", "N"}, {"10057", "N"},
    };
    for (const char *k : kategorie)
        for (const auto &[atribut, kod] : povinnosti) {
            // Eight categories times eight attributes give 64 checks on one line; the trace tells
            // which pair failed.
            SCOPED_TRACE(std::string(k) + " " + atribut);
            EXPECT_EQ(ZjistiPovinnost(*p, QLatin1String(atribut), QLatin1String(k)), QLatin1String(kod));
        }
}

// Action 6 ignores the employment and gives plain A6, while actions 1 to 4 get a suffix. The
// detail can decide it: for kind 5, detail 2 gives A4-SPEC and x gives A4-OST, yet kind 15 with
// the same detail 2 stays A1-OST. " m " counts as M, and actions 0 and 9 have no category.
TEST(Kategorie, FromTheActionAndTheKindOfEmployment)
{
    struct Pripad {
        int akce;
        const char *rel, *detail, *kategorie;
    } pripady[] = {
        {6, "1", "2", "A6"}, {1, "10", "1", "A1-10"}, {2, " m ", "", "A2-SPEC"}, {3, "12", "x", "A3-SPEC"},
        {4, "5", "2", "A4-SPEC"}, {4, "5", "x", "A4-OST"}, {1, "", "", "A1-OST"}, {1, "15", "2", "A1-OST"},
        {9, "1", "1", ""}, {0, "1", "1", ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.kategorie);
        EXPECT_EQ(KategorieZamestnance(p.akce, QLatin1String(p.rel), QLatin1String(p.detail)), QLatin1String(p.kategorie));
    }
    // The two rules are not mirror images. For SK the citizen's rule gives N, but for CZ the
    // foreigner's rule gives "/", as it does when no country is known.
    EXPECT_EQ(PravidloObcanCZ(QStringLiteral(" cz ")), QStringLiteral("P"));
    EXPECT_EQ(PravidloObcanCZ(QStringLiteral("SK")), QStringLiteral("N"));
    EXPECT_EQ(PravidloCizinec(QStringLiteral("SK")), QStringLiteral("P"));
    EXPECT_EQ(PravidloCizinec(QStringLiteral("cz")), QStringLiteral("/"));
    EXPECT_EQ(PravidloCizinec(QString()), QStringLiteral("/"));
}

// Both faults are reported together, so the check does not stop at the first. 1.4.2026 is the
// earliest date allowed, and it enters the file name without leading zeros.
TEST(Podani, TheDialogChecksActionAndDate)
{
    EXPECT_EQ(kontrolaPodani(QString(), QDate(2026, 3, 31)),
              (QStringList{QStringLiteral("Akce musí být vybrána."), QStringLiteral("Platno od musí být >= 1.4.2026.")}));
    EXPECT_TRUE(kontrolaPodani(QStringLiteral("1"), QDate(2026, 4, 1)).isEmpty());
    EXPECT_EQ(nazevSouboruRegzec(QStringLiteral("/v"), 1, QDate(2026, 4, 1)), QStringLiteral("/v/REGZEC_A1_1.4.2026.xml"));
}

// A submission of FIRMA26: Dvořák (1), a complete Czech employee, and Novotná (2) from Slovakia.
class Registrace : public ::testing::Test {
protected:
    // firma has to stay above mzdy: members are initialised in the order of declaration, and mzdy
    // is opened from firma.
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    RegistrAtributu registr;
    Povinnosti povinnosti;
    // z holds plain pointers to the three members above, which live as long as the fixture, so a
    // change a test makes in the database is seen by the next build.
    ZdrojRegzec z;

    // The ids are plain digits, while the values may hold letters such as á and so have to be read
    // as UTF-8.
    void hodnota(int cislo, const char *id, const char *h) { payroll::UlozHodnotu(mzdy, cislo, QLatin1String(id), QString::fromUtf8(h)); }
    void SetUp() override
    {
        using namespace payroll::tabulky;
        // This fixture does not open the company the way the window tests do, so it adds the
        // tables it needs if they are missing.
        for (const db::TableDef &t : {karty(), regzec(), pod_zam()})
            zalozChybejici(mzdy, t);
        // Each row gives the attribute's number, the name used in findings, the column of Os_karty
        // it is read from, and its korekce. The names are what the user gets to see: "Rodné číslo"
        // comes back in the text of a finding below.
        const std::tuple<const char *, const char *, const char *, int> zKarty[] = {
            {"10057", "Rodné číslo", "rc", 2}, {"10053", "Příjmení", "prijmeni", 0}, {"10054", "Jméno", "jmeno", 0},
            {"10056", "Datum narození", "narozen", 1}};
        for (const auto &[cislo, nazev, parametry, korekce] : zKarty) {
            Atribut a;
            a.atribut = QLatin1String(cislo);
            a.nazev = QString::fromUtf8(nazev);
            a.funkce = 1;
            a.parametry = QLatin1String(parametry);
            a.korekce = korekce;
            registr.pridej(a);
        }
        // A duty table of its own keeps the golden document independent of edits to the delivered
        // template.
        povinnosti = NactiPovinnostiZTextu(QString::fromUtf8(zt::readFile(zt::sourcePath(
            QStringLiteral("payroll/jmhz/tests/golden/povinnosti.csv")))));
        z.mzdy = &mzdy;
        z.registr = &registr;
        z.povinnosti = &povinnosti;
        z.zamestnavatel.a004 = QStringLiteral("123");
        z.zamestnavatel.a221 = QStringLiteral("1234567890");
        z.zamestnavatel.a137 = QStringLiteral("mzdy@firma.cz");
        z.nazevFirmy = QStringLiteral("FIRMA26 s.r.o.");
        z.jmennyProstor = jmennyProstor(QStringLiteral("http://schemas.cssz.cz/"), QStringLiteral("/REGZEC/2025"));
        z.produkt = QStringLiteral("Zorvat");
        z.verze = QStringLiteral("372");
        // Today's date is fixed, like the product and version above, so that the document does not
        // change with the day the test runs.
        z.dnes = QDate(2026, 4, 2);

        // Employee 3 gets no values on purpose: the test of a missing address relies on that.
        for (int c : {1, 2}) {
            hodnota(c, "10239", "1");
            hodnota(c, "10502", "1");
            hodnota(c, "10227", "2020-01-01");
            hodnota(c, "10234", "25120");
        }
        hodnota(1, "10051", "1000000001");
        hodnota(1, "10067", "CZ");
        hodnota(1, "10077", "Lipová");
        hodnota(1, "10078", "12");
        hodnota(1, "10082", "46001");
        hodnota(1, "10080", "Liberec");
        hodnota(1, "10083", "CZ");
        hodnota(1, "10228", "1");
        hodnota(1, "10248", "K");
        // the Slovak employee: no Czech birth number, an address abroad and one here, documents
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '' WHERE Cislo = 2"));
        hodnota(2, "10051", "1000000090");
        hodnota(2, "10067", "SK");
        hodnota(2, "10077", "Hlavná");
        hodnota(2, "10078", "5");
        hodnota(2, "10082", "81101");
        hodnota(2, "10080", "Bratislava");
        hodnota(2, "10083", "SK");
        hodnota(2, "10513", "Husova");
        hodnota(2, "10514", "3");
        hodnota(2, "10516", "Liberec");
        hodnota(2, "10517", "46007");
        hodnota(2, "10068", "SK");
        hodnota(2, "10069", "P");
        hodnota(2, "10070", "AB123456");
        hodnota(2, "10071", "MV SR");
        hodnota(2, "10072", "SK");
        hodnota(2, "10526", "Liberec");
        hodnota(2, "10228", "2");
        hodnota(2, "10414", "TRUE");
        hodnota(2, "10248", "K");
    }
    // Stores the submission and its employees and returns the id the builders need. The action is
    // not checked on the way, which lets a test store the unknown action 9.
    int podani(int akce, const QList<int> &cisla)
    {
        const int id = pridejPodani(mzdy, akce, QDate(2026, 4, 1));
        pridejZamestnance(mzdy, id, cisla);
        return id;
    }
    // Goes down one level per name and gives up with null at the first name not found. Among
    // siblings of the same name the last one wins, so with two employees the path employees,
    // employee leads to the second. The result points into u, which has to outlive it.
    static const Uzel *najdi(const Uzel &u, std::initializer_list<const char *> cesta)
    {
        const Uzel *x = &u;
        for (const char *j : cesta) {
            const Uzel *dalsi = nullptr;
            for (const Uzel &d : x->deti)
                if (d.jmeno == QLatin1String(j))
                    dalsi = &d;
            if (!dalsi)
                return nullptr;
            x = dalsi;
        }
        return x;
    }
};

TEST_F(Registrace, ACzechAndASlovakEmployeeGiveTheGoldenValidDocument)
{
    const int id = podani(1, {1, 2});
    const io::Result<VysledekRegzec> v = GenerujXml(z, id, firma.mzdy());
    ASSERT_TRUE(v) << v.error().toStdString();
    // No findings although employee 2 has a blank birth number: for someone from SK it is not
    // demanded. The next test blanks it for the Czech employee, and there it is reported.
    EXPECT_EQ(v->chyby.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(jt::chybySchematu(v->xml, QStringLiteral("regzec/REGZEC25.xsd")), QString());
    const QByteArray ocekavany = jt::golden(QStringLiteral("regzec_a1.xml"));
    ASSERT_FALSE(ocekavany.isEmpty());
    // On a difference the document just built is left in /tmp, to be compared with the golden one.
    // The comparison uses the canonical form, so the golden file need not match byte for byte.
    if (jt::kanonicky(v->xml) != jt::kanonicky(ocekavany)) {
        QFile f(QStringLiteral("/tmp/regzec_a1.xml"));
        f.open(QIODevice::WriteOnly);
        f.write(v->xml);
    }
    EXPECT_EQ(jt::kanonicky(v->xml), jt::kanonicky(ocekavany));
    // GenerujXml also writes the document to a temporary file, and that has to hold the same bytes
    // as the result.
    EXPECT_EQ(zt::readFile(souborRegzecTemp(firma.mzdy())), v->xml);
    const io::Result<Uzel> d = nactiXml(QString::fromUtf8(v->xml));
    ASSERT_TRUE(d);
    const Uzel *employees = najdi(*d, {"employees"});
    ASSERT_NE(employees, nullptr);
    ASSERT_EQ(employees->deti.size(), 2u);
    EXPECT_EQ(employees->deti[0].atribut(QStringLiteral("sqnr")), QStringLiteral("1"));
    EXPECT_EQ(employees->deti[1].atribut(QStringLiteral("sqnr")), QStringLiteral("2"));
    // the Slovak employee's blank birth number is simply left out
    const Uzel *client2 = najdi(employees->deti[1], {"client"});
    ASSERT_NE(client2, nullptr);
    EXPECT_FALSE(client2->maAtribut(QStringLiteral("bno")));
}

TEST_F(Registrace, ACzechEmployeeWithoutBirthNumberIsReported)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '' WHERE Cislo = 1"));
    const VysledekRegzec v = sestavRegzec(z, podani(1, {1}));
    // The text is put together from the employee's number, the name in the register, and the
    // element and attribute in the XML, so a change to any of them shows here.
    EXPECT_EQ(v.chyby, QStringList{QStringLiteral("Pracovník č. 1 - chybí údaj \"Rodné číslo\", označení v XML: <client>.bno.")});
}

TEST_F(Registrace, ActionThreeWritesTheDefaultTaxResidence)
{
    const VysledekRegzec v = sestavRegzec(z, podani(3, {1}));
    const io::Result<Uzel> d = nactiXml(QString::fromUtf8(v.xml));
    ASSERT_TRUE(d);
    // No value in the fixture holds 2026-01-01: the submission is valid from 1.4.2026 and today is
    // 2.4.2026. The date therefore comes from the builder.
    const Uzel *t = najdi(*d, {"employees", "employee", "client", "taxidrezid"});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->atribut(QStringLiteral("stat")), QStringLiteral("CZ"));
    EXPECT_EQ(t->atribut(QStringLiteral("statchang")), QStringLiteral("2026-01-01"));
}

TEST_F(Registrace, AnEmployeeWithoutAddressLosesTheWholeElement)
{
    const VysledekRegzec v = sestavRegzec(z, podani(1, {3}));
    const io::Result<Uzel> d = nactiXml(QString::fromUtf8(v.xml));
    ASSERT_TRUE(d);
    const Uzel *client = najdi(*d, {"employees", "employee", "client"});
    ASSERT_NE(client, nullptr);
    // The element has to be absent altogether, not present and empty, while name from the card
    // stays. Findings are left unchecked here.
    EXPECT_EQ(najdi(*client, {"adr"}), nullptr);
    EXPECT_NE(najdi(*client, {"name"}), nullptr);
}

// Action 9 has no category, so no duty applies and nothing is reported as missing. What remains is
// the frame of employee, with its attributes and children compared in order, and a client without
// content.
TEST_F(Registrace, AnUnknownActionWritesOnlyTheFixedParts)
{
    const VysledekRegzec v = sestavRegzec(z, podani(9, {1}));
    EXPECT_EQ(v.chyby, QStringList());
    const io::Result<Uzel> d = nactiXml(QString::fromUtf8(v.xml));
    ASSERT_TRUE(d);
    const Uzel *e = najdi(*d, {"employees", "employee"});
    ASSERT_NE(e, nullptr);
    QStringList atributy, deti;
    for (const auto &a : e->atributy)
        atributy << a.first;
    for (const Uzel &u : e->deti)
        deti << u.jmeno;
    EXPECT_EQ(atributy, (QStringList{"sqnr", "dep", "act", "dat"}));
    EXPECT_EQ(deti, (QStringList{"client", "comp", "forinreg"}));
    EXPECT_TRUE(e->deti[0].prazdny());
}

TEST_F(Registrace, SubmissionsKeepTheirOwnIdsAndLoseTheirEmployeesWithThem)
{
    const int a = podani(1, {1, 2});
    const int b = podani(2, {1});
    EXPECT_NE(a, b);
    EXPECT_EQ(mzdy.select(QStringLiteral("SELECT akce FROM regzec WHERE pocitadlo = :p"), {{QStringLiteral("p"), b}})
                  .front().value(0).toInt(), 2);
    EXPECT_EQ(pridejZamestnance(mzdy, a, {1, 3}), 1); // 1 is there already
    // At this point a holds employees 1, 2 and 3 and b holds 1, four rows in all. Deleting a must
    // take exactly its three and leave b's row, although employee 1 was in both.
    smazPodani(mzdy, a);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("regzec")), 1);
    EXPECT_EQ(mzdy.select(QStringLiteral("SELECT cislo FROM pod_zam")).size(), 1u);
    // The same call sets the mark and takes it off again, so calling it twice restores the state.
    zmenStavPodani(mzdy, b);
    EXPECT_TRUE(mzdy.select(QStringLiteral("SELECT oznaceno FROM regzec")).front().value(0).toBool());
    zmenStavPodani(mzdy, b);
    EXPECT_FALSE(mzdy.select(QStringLiteral("SELECT oznaceno FROM regzec")).front().value(0).toBool());
}

// The file the schema test read must have been checked: without xmllint the helpers say why.
TEST_F(Registrace, TheSchemaHelpersFailWhenTheValidatorCannotRun)
{
    const int id = podani(1, {1, 2});
    const io::Result<VysledekRegzec> v = GenerujXml(z, id, firma.mzdy());
    ASSERT_TRUE(v) << v.error().toStdString();
    // The document passes while xmllint is available, so the message expected afterwards can only
    // come from the validator not starting.
    ASSERT_EQ(jt::chybySchematu(v->xml, QStringLiteral("regzec/REGZEC25.xsd")), QString());
    // Lasts to the end of the test, so any check that needs xmllint has to stand above it.
    const zt::BezPath bezPath;
    EXPECT_TRUE(jt::chybySchematu(v->xml, QStringLiteral("regzec/REGZEC25.xsd")).contains(QStringLiteral("could not be started")));
    ::testing::TestPartResultArray selhani;
    {
        ::testing::ScopedFakeTestPartResultReporter zachyt(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                           &selhani);
        // kanonicky reports trouble as a gtest failure, not in its result. The reporter catches
        // that failure in selhani so that this test does not fail with it, and the braces end the
        // catching before the checks below, whose own failures must count.
        jt::kanonicky(v->xml);
    }
    // This has to be an ASSERT: without an entry, reading result 0 on the next line would be out
    // of range.
    ASSERT_EQ(selhani.size(), 1);
    EXPECT_NE(std::string(selhani.GetTestPartResult(0).message()).find("could not be started"), std::string::npos);
}

} // namespace
