/*
 * Tests the numbering, naming, text copy and IBAN functions of the invoice archive. One sample
 * invoice runs through the copy tests: it is written and compared with a stored file, read back,
 * and read again with a broken line at the end. Invoices are compared by writing both to text, so
 * a field the writer leaves out needs a check of its own.
 */
#include "invoicing/invoice/invoice_archive.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// An inverse tax document with two advance rows, three item lines and a stock link that the
// copy must not keep.
ZadaniFaktury faktura42()
{
    // The stored file faktura_42.txt must match this invoice byte for byte, so a change to a
    // written value here needs the same change there.
    ZadaniFaktury z;
    z.druh = 1;
    z.inverzni = true;
    z.cislo = "42";
    z.odberatel = "1200";
    z.adresa = {"Dodavatel s.r.o.", "Dlouhá 5", ""};
    z.obec = "Brno";
    z.psc = "60200";
    z.ico = "87654321";
    z.dic = "CZ87654321";
    z.datum_plneni = QDate(2024, 3, 20);
    z.vystaveno = QDate(2024, 3, 20);
    z.splatno = QDate(2024, 3, 30);
    z.kod_banky = "0800";
    z.cislo_uctu = "19-2000145399";
    z.banka_slovy = "Česká spořitelna";
    z.ks = "0308";
    z.mena = "Kč";
    z.zpusob_uhrady = "Převodem";
    z.prijemce_zbozi = {"Sklad Žďár", "", "", ""};
    z.splatnost_dni = "10";
    z.texty_paty = {"Děkujeme za objednávku.", "", "Zapsáno v OR.", "", ""};
    z.zalohy[0].bunky = {"5", "21", "1000", "210", "1210,00"};
    z.zalohy[1].bunky = {"7", "", "500", "", "500,00"};
    z.polozky[0].bunky = {"Montáž", "hod", "2", "450", "900", "", "21", "189", "1089", ""};
    // 3 times 10,5 is 31,5; 21 % of it is 6,615, rounded to 6,62, which gives 38,12. The single
    // space in the second cell tests a blank unit.
    z.polozky[1].bunky = {"Šroub M8", " ", "3", "10,5", "31,5", "", "21", "6,62", "38,12",
                          "000017600000012300000000000000000000000000000"};
    // Rows 3 to 19 stay empty, so the copy has to keep the position of a row that follows a gap.
    z.polozky[19].sloupec(1) = "Poznámka";
    return z;
}

} // namespace

TEST(InvoiceArchive, NextNumberByStructure)
{
    struct Pripad { const char *cislo; int struktura; const char *dalsi; };
    // Structure 1 adds 1, structure 2 adds 100 and structure 3 adds 10000, so 12324 becomes 12424
    // and 12024 becomes 22024. Leading zeros are lost, and the last case needs more than 32 bits.
    const Pripad pripady[] = {
        {"12324", 2, "12424"}, {"12024", 3, "22024"}, {"0041", 1, "42"},
        {"9", 2, "109"},       {"2024", 3, "12024"},  {"999999999999", 1, "1000000000000"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.cislo);
        EXPECT_EQ(zvysime_cislo_faktury(p.cislo, p.struktura), QString::fromLatin1(p.dalsi));
    }
}

TEST(InvoiceArchive, NamesAndQuestions)
{
    // The number is right-aligned in 12 places after "FA", 14 characters in all. Leading zeros go
    // first, so 0042 and 42 share one name.
    EXPECT_EQ(jmeno_v_archivu("42"), "FA" + QString(10, ' ') + "42");
    EXPECT_EQ(jmeno_v_archivu("0042"), jmeno_v_archivu("42"));
    EXPECT_EQ(jmeno_v_archivu("123456789012"), "FA123456789012");
    EXPECT_EQ(dotaz_smazani(jmeno_v_archivu("123")), "Opravdu chcete vymazat v archivu fakturu číslo 123 ?");
    // A name in the form year-month-day hour-minute gets the question about a whole invoicing run
    // instead of a single invoice.
    EXPECT_EQ(dotaz_smazani("24-05-31 10-15"),
              "Opravdu chcete vymazat v archivu fakturaci ze dne 31.05.2024, 10 hod.15 min. ?");
    EXPECT_EQ(dotaz_datoveho_archivu("42"), "Faktura č. 42 již v datovém archivu existuje.\n\nPřepsat?\n");
}

TEST(InvoiceArchive, TextCopyIsTheGoldenFileAndReadsBackWithoutStockLinks)
{
    const QByteArray zlaty = zt::readFile(zt::sourcePath("invoicing/invoice/tests/data/faktura_42.txt"));
    ASSERT_FALSE(zlaty.isEmpty());
    EXPECT_EQ(zapis_fakturu_do_textoveho_souboru(faktura42()), zlaty);

    ZadaniFaktury zpet;
    // Row 6 starts with a link that the copy does not contain, so the loop below also shows that
    // reading empties old links.
    zpet.polozky[5].sloupec(10) = "000001600000012300000000000000000000000000000";
    ASSERT_TRUE(cti_data_z_textoveho_souboru(zlaty + "0101\r\n", zpet).ok()); // a 4-character line is skipped
    ZadaniFaktury cekane = faktura42();
    cekane.polozky[1].sloupec(2).clear(); // a blank cell is not written
    cekane.polozky[1].sloupec(10).clear();
    EXPECT_EQ(zapis_fakturu_do_textoveho_souboru(zpet), zapis_fakturu_do_textoveho_souboru(cekane));
    for (const RadekPolozky &r : zpet.polozky)
        EXPECT_TRUE(r.sloupec(10).isEmpty());
    EXPECT_TRUE(zpet.inverzni);
    EXPECT_EQ(zpet.splatno, QDate(2024, 3, 30));
}

TEST(InvoiceArchive, UnreadableCopyStopsWithMessageAndKeepsWhatWasRead)
{
    ZadaniFaktury z;
    EXPECT_FALSE(cti_data_z_textoveho_souboru("X\r\n", z).ok());
    const QByteArray dobra = zapis_fakturu_do_textoveho_souboru(faktura42());
    // The bad line follows a complete copy: reading fails there, yet the number and items read
    // before it remain in z.
    const io::Status s = cti_data_z_textoveho_souboru(dobra + "xx01Chyba\r\n", z);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(z.cislo, "42");
    EXPECT_EQ(z.polozky[0].sloupec(1), "Montáž");
}

TEST(InvoiceArchive, Iban)
{
    struct Pripad { const char *stat, *banka, *ucet, *iban; };
    // The bank code is padded to 4 digits, the prefix to 6 and the account to 10, then the digits
    // are grouped by four: 800 and 12-3456 give 0800 000012 0000003456. A missing prefix counts as
    // zeros and trailing spaces are dropped. Without the country part or the account the result is
    // empty.
    const Pripad pripady[] = {
        {"CZ12", "800", "12-3456", "CZ12 0800 0000 1200 0000 3456"},
        {"CZ12", "800", "12-345", "CZ12 0800 0000 1200 0000 0345"},
        {"CZ12", "0100", "2000145399  ", "CZ12 0100 0000 0020 0014 5399"},
        {"", "800", "12-3456", ""},
        {"CZ12", "800", "", ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.ucet);
        EXPECT_EQ(Vytvor_IBAN(p.stat, p.banka, p.ucet), QString::fromUtf8(p.iban));
    }
}
