// The control statement DPHKH1: sections grouped and summed from the journal, amounts with two
// decimals, the golden file and the schema.
#include "ledger/vat/control_statement.h"
#include "ledger/vat/tests/vat_fixture.h"
#include "ledger/vat/tests/xml_schema.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::vat;

namespace {

// One journal row in short form. z1 to z3 are bases and d1 to d3 taxes, where 1 goes to the DPH22
// fields, 2 to DPH5 and 3 to DPH10. The trailing members have defaults, so most cases can leave
// them out.
struct Kh {
    const char *sekce, *dic, *doklad;
    int den; // of March; 0 no supply date
    double z1, z2, z3, d1, d2, d3;
    int predmet = 0, rezim = 0;
    bool pomer = false, p44 = false;
    int mesic = 3;
};

class KontrolniHlaseni : public ::testing::Test {
protected:
    // Googletest creates a new fixture object for each test, so every test starts with its own
    // journal.
    vat_test::Denik denik;

    void pridej(const Kh &k)
    {
        ledger::UcetniZaznam z = vat_test::Denik::radek(k.mesic, 1);
        z.KH_SEKCE = QLatin1String(k.sekce);
        z.Dic = QLatin1String(k.dic);
        z.DPH_Doklad = QString::fromUtf8(k.doklad);
        // The month of the row comes from mesic, apart from the supply date, so a row with den 0
        // still belongs to its month while its date is null.
        z.Datum_Zdanitelneho_plneni = k.den ? QDate(2024, k.mesic, k.den) : QDate();
        z.DPH22_zaklad = k.z1;
        z.DPH5_zaklad = k.z2;
        z.DPH10_zaklad = k.z3;
        z.DPH22_Kcs = k.d1;
        z.DPH5_Kcs = k.d2;
        z.DPH10_kcs = k.d3;
        z.KH_PREDMET = k.predmet;
        z.KH_REZIM = k.rezim;
        z.KH_POMER = k.pomer;
        z.KH_44ZDPH = k.p44;
        z.Text = QStringLiteral("KH %1").arg(QLatin1String(k.sekce));
        denik.pridej(z);
    }

    // Fourteen rows, each there for a rule: equal documents to be summed, one that differs in
    // regime alone, amounts with a half at the third decimal, characters that need escaping, a row
    // of April and one without a section. The test of a missing supply date counts on this number,
    // as its own row becomes journal row 15.
    void brezen()
    {
        const Kh radky[] = {
            {"A.1.", "CZ11111111", "FV1", 5, 100, 0, 0, 0, 0, 0, 4},
            {"A.1.", "CZ11111111", "FV1", 5, 0, 50, 0, 0, 0, 0, 4},
            {"A.2.", "DE123456789", "EU-7", 6, 1000, 0, 0, 210, 0, 0},
            {"A.3.", "CZ99999999", "X", 7, 1, 0, 0, 0, 0, 0},
            {"A.4.", "CZ12345678", "A&B", 10, 20000, 0, 0, 4200, 0, 0},
            {"A.4.", "CZ12345678", "A&B", 10, 10000.5, 0.125, 0, 2100.11, 0.375, 0},
            {"A.4.", "CZ12345678", "A&B", 10, 5000, 0, 0, 1050, 0, 0, 0, 1},
            {"A.5.", "", "", 11, 1234.5, 0, 0, 259.245, 0, 0},
            {"A.5.", "", "", 12, 1000000, 0, 0, 210000, 0, 0},
            {"B.1.", "CZ22222222", "PF9", 13, 500, 0, 0, 105, 0, 0, 1},
            {"B.2.", "CZ33333333", "DD-\"1\"", 14, 15000, 0, 0, 3150, 0, 0, 0, 0, true, true},
            {"B.3.", "", "", 15, 0, 0.375, 0, 0, 0.045, 0},
            {"A.4.", "CZ12345678", "duben", 10, 1, 0, 0, 1, 0, 0, 0, 0, false, false, 4},
            {"", "CZ12345678", "bez sekce", 10, 1, 0, 0, 1, 0, 0},
        };
        for (const Kh &k : radky)
            pridej(k);
    }

    // Items count from zero: 2 is March, 12 to 15 are the quarters. The day of filing is fixed, so
    // the golden file does not depend on the clock.
    ZadaniKh zadani(int polozka = 2) const
    {
        ZadaniKh z;
        z.rok = 2024;
        z.polozka = polozka;
        z.dnes = QDate(2024, 4, 15);
        return z;
    }

    // typ_ds 1 is a legal person, 0 a natural one, and the difference decides whether a quarter
    // may be filed. The quotes and the ampersand in the company name force escaping in the header.
    static Podatel podatel(int typ_ds = 1)
    {
        ledger::NastaveniParametru n;
        n.typ_ds = typ_ds;
        n.c_ufo = 10;
        n.c_pracufo = QStringLiteral("3002");
        n.sest_prijmeni = QStringLiteral("Malá");
        n.sest_jmeno = QStringLiteral("Eva");
        n.sest_telef = QStringLiteral("777 123 456");
        n.email = QStringLiteral("pila@example.cz");
        n.id_dats = QStringLiteral("abc1234");
        return ledger::vat::podatel(n, {QStringLiteral("Pila \"U Lesa\" & syn s.r.o."), QStringLiteral("Dlouhá 154/3"),
                                        QStringLiteral("602 00 Brno"), QStringLiteral("12345678"),
                                        QStringLiteral("CZ12345678")});
    }

    // Builds the document in memory, so the grouping can be checked without writing a file.
    QString text(int polozka = 2) { return text_pisemnosti(dphkh1(denik.db(), zadani(polozka), podatel())); }
};

// 0.125 and 0.375 are exact halves in binary. -2.505 has no exact binary form, yet it must round
// as its decimal digits say, to -2.51. Trailing zeros go, and a million must not turn into
// exponent form.
TEST(CastkaKh, TwoDecimalsHalvesAwayFromZeroShortestForm)
{
    const std::pair<double, const char *> pripady[] = {{1234.5, "1234.5"}, {1000000, "1000000"}, {0.125, "0.13"},
                                                       {0.375, "0.38"},    {0, "0"},               {-2.505, "-2.51"},
                                                       {10000.50, "10000.5"}};
    for (const auto &[castka, text] : pripady) {
        SCOPED_TRACE(text);
        EXPECT_EQ(castka_kh(castka), QLatin1String(text));
    }
}

TEST_F(KontrolniHlaseni, GoldenFileOfMarchAndItsSchema)
{
    brezen();
    QTemporaryDir dir;
    // The folder Vystupy does not exist yet, so the call has to create it too.
    const io::Result<QString> r = vytvor_kh(denik.db(), zadani(), podatel(), dir.filePath(QStringLiteral("Vystupy")));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(QFileInfo(r.value()).fileName(), QStringLiteral("KH_Březen_2024.xml"));
    EXPECT_TRUE(vat_test::jakoZlaty(r.value(), QStringLiteral("KH_Březen_2024.xml")));
    EXPECT_TRUE(vat_test::platiSchema(r.value(), "dphkh1_epo2.xsd"));
}

TEST_F(KontrolniHlaseni, GroupsSplitByRegimeAndSumOtherwise)
{
    brezen();
    const QString t = text();
    // Three A.4 rows of March share document, partner and date. The first two have regime 0 and
    // merge; the third has regime 1 and stays apart, hence two elements.
    EXPECT_EQ(t.count(QLatin1String("<VetaA4 ")), 2);
    // Sums of the two merged rows: 20000 + 10000.5 = 30000.5 and 4200 + 2100.11 = 6300.11. The
    // second rate comes from one row, rounded from 0.125 to 0.13 and from 0.375 to 0.38.
    EXPECT_TRUE(t.contains(QStringLiteral("<VetaA4 c_evid_dd=\"A&amp;B\" dan1=\"6300.11\" dan2=\"0.38\" dan3=\"0\" "
                                          "dic_odb=\"12345678\" dppd=\"10.3.2024\" kod_rezim_pl=\"0\" "
                                          "zakl_dane1=\"30000.5\" zakl_dane2=\"0.13\" zakl_dane3=\"0\" zdph_44=\"N\" />")));
    EXPECT_TRUE(t.contains(QStringLiteral("kod_rezim_pl=\"1\" zakl_dane1=\"5000\"")));
    // A.1 has a single base, so 100 at one rate and 50 at another give 150.
    EXPECT_TRUE(t.contains(QStringLiteral("<VetaA1 zakl_dane1=\"150\" c_evid_dd=\"FV1\" kod_pred_pl=\"4\" "
                                          "dic_odb=\"11111111\" duzp=\"5.3.2024\" />")));
    // For A.2 the DIČ is split into the state and the number: DE123456789 becomes DE and
    // 123456789.
    EXPECT_TRUE(t.contains(QStringLiteral(" dppd=\"6.3.2024\" k_stat=\"DE\" vatid_dod=\"123456789\" ")));
    // Section A.3 is not written even though the journal holds such a row, and neither its partner
    // nor the April document may get in by another way.
    EXPECT_FALSE(t.contains(QStringLiteral("VetaA3")));
    EXPECT_FALSE(t.contains(QStringLiteral("99999999")));
    EXPECT_FALSE(t.contains(QStringLiteral("duben")));
    EXPECT_FALSE(t.contains(QStringLiteral("id_dats")));
}

TEST_F(KontrolniHlaseni, TheListShowsEverySectionOfThePeriodAndA3Too)
{
    brezen();
    db::Query q = denik.db().query(sql_seznamu_kh());
    q.bindAll(parametry_kh(2024, 3, 3));
    QStringList sekce;
    while (q.next())
        sekce << q.value(QStringLiteral("KH_SEKCE")).toString();
    // The list does not group: of the fourteen rows the April one and the one without a section
    // drop out, and twelve remain, among them both rows of A.1 and the A.3 row that the XML omits.
    EXPECT_EQ(sekce, (QStringList{"A.1.", "A.1.", "A.2.", "A.3.", "A.4.", "A.4.", "A.4.", "A.5.", "A.5.", "B.1.",
                                  "B.2.", "B.3."}));
}

// Sections without rows are not filed; the totals line always is.
TEST_F(KontrolniHlaseni, AnEmptyQuarterWritesOnlyTheTotals)
{
    QTemporaryDir dir;
    // Item 13 is the second quarter. The filer has to be a natural person, since a quarter is
    // refused for a legal one.
    const io::Result<QString> r = vytvor_kh(denik.db(), zadani(13), podatel(0), dir.path()); // a natural person
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(QFileInfo(r.value()).fileName(), QStringLiteral("KH_2. čtvrtletí_2024.xml"));
    const QString t = QString::fromUtf8(zt::readFile(r.value()));
    EXPECT_TRUE(t.contains(QStringLiteral("<VetaD d_poddp=\"15.4.2024\" khdph_forma=\"B\" k_uladis=\"DPH\" rok=\"2024\" "
                                          "dokument=\"KH1\" ctvrt=\"2\" />\r\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("<VetaA5")));
    EXPECT_FALSE(t.contains(QStringLiteral("<VetaB3")));
    EXPECT_TRUE(t.contains(QStringLiteral("<VetaC pln_rez_pren=\"0\" ")));
    EXPECT_TRUE(vat_test::platiSchema(r.value(), "dphkh1_epo2.xsd"));
}

// The supplier's evidence number as typed on the VAT panel pairs B.2 with the supplier's A.4.
TEST_F(KontrolniHlaseni, AReceivedInvoiceCarriesTheSuppliersNumberAsTyped)
{
    // The document number has to come out unchanged, while the DIČ loses its CZ prefix and is
    // written as 25596641.
    pridej({"B.2.", "CZ25596641", "FV2026015", 14, 50000, 0, 0, 10500, 0, 0});
    QTemporaryDir dir;
    const io::Result<QString> r = vytvor_kh(denik.db(), zadani(), podatel(), dir.path());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(QString::fromUtf8(zt::readFile(r.value()))
                    .contains(QStringLiteral("<VetaB2 c_evid_dd=\"FV2026015\" dan1=\"10500\" dan2=\"0\" dan3=\"0\" "
                                             "dic_dod=\"25596641\" dppd=\"14.3.2024\" ")));
    EXPECT_TRUE(vat_test::platiSchema(r.value(), "dphkh1_epo2.xsd"));
}

// A legal person files every month; a quarter only for a natural person. Nothing is written.
TEST_F(KontrolniHlaseni, AQuarterOfALegalPersonIsRefused)
{
    // Items 0 to 11 are months, 12 to 15 quarters. 16 and -1 lie outside the list and are refused
    // whatever the person. The journal is empty, so an accepted case shows that a statement
    // without rows can still be written.
    struct Pripad {
        int polozka, typ_ds;
        bool ok;
    } pripady[] = {{2, 1, true}, {11, 1, true}, {12, 1, false}, {15, 1, false}, {12, 0, true}, {16, 0, false}, {-1, 0, false}};
    for (const Pripad &p : pripady) {
        // Joins both inputs into one number for the failure message: item 12 of a legal person
        // shows as 121.
        SCOPED_TRACE(p.polozka * 10 + p.typ_ds);
        QTemporaryDir dir;
        const io::Result<QString> r = vytvor_kh(denik.db(), zadani(p.polozka), podatel(p.typ_ds), dir.path());
        EXPECT_EQ(r.ok(), p.ok);
        if (!p.ok) {
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
            // A real quarter gets the message about legal persons; an item outside the list gets
            // the one about the period.
            EXPECT_EQ(r.error(), p.polozka >= 12 && p.polozka < 16
                                     ? QStringLiteral("Právnická osoba podává kontrolní hlášení za každý měsíc. "
                                                      "Čtvrtletí zvolte jen u fyzické osoby, která podává přiznání "
                                                      "čtvrtletně.")
                                     : QStringLiteral("Kontrolní hlášení se podává za jeden měsíc nebo za jedno čtvrtletí."));
        }
    }
}

TEST_F(KontrolniHlaseni, ARowWithoutSupplyDateIsListedWithItsJournalRowAndNothingIsWritten)
{
    brezen();
    // Day 0 leaves the supply date empty. One such row stops the whole file, though the fourteen
    // before it are valid.
    pridej({"A.4.", "CZ44444444", "bez DUZP", 0, 20000, 0, 0, 4200, 0, 0});
    QTemporaryDir dir;
    const io::Result<QString> r = vytvor_kh(denik.db(), zadani(), podatel(), dir.path());
    ASSERT_FALSE(r.ok());
    // The middle of the message holds the temporary path, so its start and end are compared
    // separately.
    EXPECT_TRUE(r.error().startsWith(QStringLiteral("XML soubor nelze vytvořit:\ndppd = \"\": údaj chybí (řádek deníku 15)\n"
                                                    "Soubor ")))
        << r.error().toStdString();
    EXPECT_TRUE(r.error().endsWith(QStringLiteral(" nebyl uložen."))) << r.error().toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
