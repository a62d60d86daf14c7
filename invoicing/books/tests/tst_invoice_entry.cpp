/*
 * Checks how a received invoice is entered: new and copied forms, the full check, payment dates,
 * duplicate symbols, supplier addresses and the save. A form travels as a PoleFaktury whose
 * numbers and dates are texts; uloz_fakturu turns it into a row of Kniha1 and pole_z_radku brings
 * a row back as texts. Pocitadlo ties the form to its row: 0 means a new row, another value the
 * row to change. Tests that need a book make their own bt::Kniha and count on it starting empty.
 */
#include "bookfixture.h"
#include "invoicing/books/invoice_entry.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// A form that passes the full check for 2024. Tests change single fields of it, so a message can
// come only from the changed field.
PoleFaktury uplna()
{
    PoleFaktury p;
    p.poradi = QStringLiteral("1");
    p.rok = QStringLiteral("2024");
    p.cfa = QStringLiteral("240017");
    p.castka = QStringLiteral("1000");
    p.adresa[0] = QStringLiteral("Dřevo a.s.");
    p.ucet = QStringLiteral("19-2000145399");
    p.kodBanky = QStringLiteral("800");
    p.vs = QStringLiteral("240017");
    p.ks = QStringLiteral("308");
    return p;
}

} // namespace

TEST(FakturaPrijata, PrazdnaKnihaDavaRokNulaKteryKontrolaOdmitne)
{
    bt::Kniha k;
    PoleFaktury p = nova_faktura(k.faktury, 1);
    EXPECT_EQ(p.poradi, QStringLiteral("1"));
    EXPECT_EQ(p.rok, QStringLiteral("0"));
    // Looks for the year message alone, because the other fields of a new invoice may add messages
    // of their own.
    EXPECT_TRUE(proved_uplnou_kontrolu(p, 2025).contains(QStringLiteral("(1) Chybně zadaný rok.")));
}

TEST(FakturaPrijata, KontrolaVPoradiFormulare)
{
    PoleFaktury p;
    // Payments 1, 3 and 4 are wrong in different ways: a day February lacks, a date without an
    // amount, and an amount, even 0, without a date. Payment 2 stays empty and gives no message.
    p.platby[0] = {QStringLiteral("31.2.2024"), QStringLiteral("10")};
    p.platby[2] = {QStringLiteral("1.3.2024"), {}};
    p.platby[3] = {{}, QStringLiteral("0")};
    // The order is part of the expectation: required fields first, then payments by number. A
    // payment error takes two entries, the message and an indented line whose number is the array
    // index plus one.
    EXPECT_EQ(proved_uplnou_kontrolu(p, 2024),
              (QStringList{QStringLiteral("(1) Není zadané pořadové číslo."), QStringLiteral("(1) Není zadaný rok."),
                           QStringLiteral("(1) Není zadané číslo faktury."),
                           QStringLiteral("(1) Není zadaná fakturovaná částka."), QStringLiteral("(1) Není zadaná adresa."),
                           QStringLiteral("(1) Není zadaný bankovní účet."), QStringLiteral("(1) Není zadaný kód banky."),
                           QStringLiteral("(1) Není zadaný variabilní symbol."),
                           QStringLiteral("(1) Není zadaný konstantní symbol."), QStringLiteral("(2) Chybně zadané datum"),
                           QStringLiteral("       u úhrady č.1."), QStringLiteral("(2) Chybná kombinace \"datum-Kč\""),
                           QStringLiteral("       u úhrady č.3."), QStringLiteral("(2) Chybná kombinace \"datum-Kč\""),
                           QStringLiteral("       u úhrady č.4.")}));
    EXPECT_TRUE(proved_uplnou_kontrolu(uplna(), 2024).isEmpty());
}

TEST(FakturaPrijata, RokFakturyADatumPlatby)
{
    struct Pripad {
        const char *text;
        bool dobre;
    };
    // With 2024 passed in, a payment may fall in 2025 but not in 2026 or 1992. Commas may replace
    // the dots and leading zeros are allowed; an empty text is accepted, a two-digit year is not.
    const Pripad data[] = {{"31.2.2024", false}, {"29.2.2024", true}, {"29.2.2023", false}, {"1.5.2025", true},
                           {"1.5.2026", false},  {"1,5,2025", true},  {"", true},           {"31.12.1992", false},
                           {"1.13.2024", false}, {"a.5.2024", false}, {"1.5.24", false},    {"01.05.2024", true}};
    for (const Pripad &d : data) {
        SCOPED_TRACE(d.text);
        EXPECT_EQ(dobre_datum(QString::fromUtf8(d.text), 2024), d.dobre);
    }
    // The invoice's own year is held tighter than a payment's: 2025 is refused against 2024 here,
    // while the payment of 1.5.2025 below passes.
    PoleFaktury p = uplna();
    p.rok = QStringLiteral("2025");
    EXPECT_EQ(proved_uplnou_kontrolu(p, 2024), QStringList{QStringLiteral("(1) Chybně zadaný rok.")});
    p.rok = QStringLiteral("1992");
    EXPECT_EQ(proved_uplnou_kontrolu(p, 2024), QStringList{QStringLiteral("(1) Chybně zadaný rok.")});
    p.rok = QStringLiteral("2024");
    // An amount of 0 counts as filled in, so together with the date it gives no combination error.
    p.platby[0] = {QStringLiteral("1.5.2025"), QStringLiteral("0")};
    EXPECT_TRUE(proved_uplnou_kontrolu(p, 2024).isEmpty());
}

TEST(FakturaPrijata, DuplicitniVariabilniJenUStejnehoDodavatele)
{
    bt::Kniha k;
    // The apostrophe would end a quoted SQL literal, so the lookup works only when the symbol
    // reaches the query as a value. The row belongs to supplier 12, which is why the same symbol
    // under 13 is no duplicate.
    const qint64 prvni = k.radek(1, 2024, 100, 100, false, QStringLiteral("5'; DROP"), 12);
    PoleFaktury p = uplna();
    p.vs = QStringLiteral("5'; DROP");
    p.dodavatel = QStringLiteral("13");
    EXPECT_FALSE(je_duplicitni_variabilni(k.faktury, 1, p));
    p.dodavatel = QStringLiteral("12");
    EXPECT_TRUE(je_duplicitni_variabilni(k.faktury, 1, p));
    // The row itself is no duplicate of itself.
    p.Pocitadlo = prvni;
    EXPECT_FALSE(je_duplicitni_variabilni(k.faktury, 1, p));
    // A duplicate does not block the save.
    p.Pocitadlo = 0;
    EXPECT_TRUE(uloz_fakturu(k.faktury, 1, p, 2024).ok());
    EXPECT_EQ(k.faktury.rowCount(QStringLiteral("Kniha1")), 2);
}

TEST(FakturaPrijata, DodavatelPodleCislaNechaUcetVyberHoPrepise)
{
    // Declared before the database, so the database object is destroyed first and the temporary
    // folder is removed after it.
    QTemporaryDir dir;
    db::Database ucet(dir.path());
    bt::dodavatel12(ucet);

    PoleFaktury p = uplna();
    p.dodavatel = QStringLiteral("12");
    // Filling in by number replaces the address lines but leaves an account that is already
    // entered, with its bank code.
    dosad_adresu_podle_cisla(p, hledej_adresu(ucet, 12));
    EXPECT_EQ(p.adresa[0], QStringLiteral("Pila Horní s.r.o."));
    EXPECT_EQ(p.adresa[3], QStringLiteral("Horní Bečva"));
    EXPECT_EQ(p.ucet, QStringLiteral("19-2000145399"));
    EXPECT_EQ(p.kodBanky, QStringLiteral("800"));

    // Picking the address explicitly does replace the account and bank code.
    dosad_vybranou_adresu(p, *hledej_adresu(ucet, 12));
    EXPECT_EQ(p.ucet, QStringLiteral("1234567"));
    // Bank code 0100 keeps its leading zero.
    EXPECT_EQ(p.kodBanky, QStringLiteral("0100"));

    // An empty account is the condition for the lookup by number to fill it in again.
    p.ucet.clear();
    dosad_adresu_podle_cisla(p, hledej_adresu(ucet, 12));
    EXPECT_EQ(p.ucet, QStringLiteral("1234567"));

    // When the number finds no address, the old supplier's lines, account and bank code are
    // emptied, so they cannot stay beside the new number.
    dosad_adresu_podle_cisla(p, hledej_adresu(ucet, 99));
    EXPECT_TRUE(p.adresa[0].isEmpty());
    EXPECT_TRUE(p.ucet.isEmpty());
    EXPECT_TRUE(p.kodBanky.isEmpty());
}

// The supplier of an invoice: the own entry -1 when there is one, else the company data.
TEST(FakturaPrijata, VlastniAdresaZAdresareNeboZUdajuFirmy)
{
    QTemporaryDir dir;
    db::Database ucet(dir.path());
    const framework::FiremniUdaje firma{QStringLiteral("Pila Lhota s.r.o."), QStringLiteral("Hlavní 1"),
                                        QStringLiteral("Lhota 123 45"), QStringLiteral("12345679"),
                                        QStringLiteral("CZ12345679")};
    // Looked up before an own entry is added, so the five values have to come from the company
    // data.
    const ledger::Adresa zFirmy = vlastni_adresa(ucet, firma);
    EXPECT_EQ(std::tuple(zFirmy.Radek1, zFirmy.Radek2, zFirmy.Radek3, zFirmy.Ico, zFirmy.Dic),
              std::tuple(firma.Adr1, firma.Adr2, firma.Adr3, firma.ICO, firma.DIC));
    bt::dodavatel12(ucet);
    ledger::Adresa vlastni;
    vlastni.Cislo = -1;
    vlastni.Radek1 = QStringLiteral("Pila Lhota, provozovna");
    vlastni.Ico = QStringLiteral("87654321");
    ledger::pridej(ucet, vlastni);
    EXPECT_EQ(vlastni_adresa(ucet, firma).Radek1, QStringLiteral("Pila Lhota, provozovna"));
    EXPECT_EQ(vlastni_adresa(ucet, firma).Ico, QStringLiteral("87654321"));
}

TEST(FakturaPrijata, UlozeniSpocitaZbyvaAOpravaSmazanehoSeOdmitne)
{
    bt::Kniha k;
    PoleFaktury p = uplna();
    // Decimal comma and point are both read, and a date with commas is stored with dots. The
    // payments add up to 999.99 of 1000.
    p.platby[0] = {QStringLiteral("1.3.2024"), QStringLiteral("333,33")};
    p.platby[1] = {QStringLiteral("2.3.2024"), QStringLiteral("333.33")};
    p.platby[2] = {QStringLiteral("3,3,2024"), QStringLiteral("333,33")};
    const io::Result<qint64> id = uloz_fakturu(k.faktury, 1, p, 2024);
    ASSERT_TRUE(id.ok()) << id.error().toStdString();
    const auto r = k.faktury.select(QStringLiteral("SELECT * FROM Kniha1"));
    ASSERT_EQ(r.size(), 1u);
    // A plain double difference of 1000 and 999.99 is off by about 1e-14, more than this
    // comparison tolerates, so the stored remainder has to be a rounded 0.01.
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Zbyva")).toDouble(), 0.01);
    EXPECT_EQ(r[0].value(QStringLiteral("Zapl3_datum")).toString(), QStringLiteral("3.3.2024"));
    EXPECT_TRUE(r[0].value(QStringLiteral("Zapl4_Kcs")).isNull());
    EXPECT_TRUE(r[0].value(QStringLiteral("Mesic_zuctovani")).isNull());

    // Read back as texts, changed and saved again: the same row.
    PoleFaktury o = pole_z_radku(r[0]);
    EXPECT_EQ(o.castka, QStringLiteral("1000"));
    EXPECT_EQ(o.platby[0].castka, QStringLiteral("333,33"));
    // One heller more makes 333.33 + 333.33 + 333.34 = 1000, so the remainder must become exactly
    // 0.
    o.platby[2].castka = QStringLiteral("333,34");
    ASSERT_TRUE(uloz_fakturu(k.faktury, 1, o, 2024).ok());
    EXPECT_EQ(k.faktury.scalar(QStringLiteral("SELECT Zbyva FROM Kniha1")).toDouble(), 0.0);
    EXPECT_EQ(k.faktury.rowCount(QStringLiteral("Kniha1")), 1);

    // The form still carries the Pocitadlo of the deleted row. Saving must fail and must not
    // insert the invoice again as a new row.
    k.faktury.exec(QStringLiteral("DELETE FROM Kniha1"));
    const io::Result<qint64> znovu = uloz_fakturu(k.faktury, 1, o, 2024);
    EXPECT_FALSE(znovu.ok());
    EXPECT_EQ(znovu.error(), QStringLiteral("Záznam byl pravděpodobně již smazán."));
    EXPECT_EQ(k.faktury.rowCount(QStringLiteral("Kniha1")), 0);
}

TEST(FakturaPrijata, KopieBezPlatebAZauctovani)
{
    bt::Kniha k;
    PoleFaktury p = uplna();
    p.dodavatel = QStringLiteral("12");
    p.platby[0] = {QStringLiteral("1.3.2024"), QStringLiteral("100")};
    p.mesic = QStringLiteral("3");
    p.blok = true;
    // Differs from the 2024 passed to the save, so the copy shows that it takes its year from the
    // source row.
    p.rok = QStringLiteral("2023");
    ASSERT_TRUE(uloz_fakturu(k.faktury, 1, p, 2024).ok());
    const auto r = k.faktury.select(QStringLiteral("SELECT * FROM Kniha1"));
    // The copy is a new form, with Pocitadlo 0 and the next number, 2 after 1. Supplier and symbol
    // are carried over; payments, month and the block flag are not.
    const PoleFaktury c = kopie_faktury(k.faktury, 1, r[0]);
    EXPECT_EQ(c.Pocitadlo, 0);
    EXPECT_EQ(c.poradi, QStringLiteral("2"));
    EXPECT_EQ(c.rok, QStringLiteral("2023"));
    EXPECT_EQ(c.dodavatel, QStringLiteral("12"));
    EXPECT_EQ(c.vs, QStringLiteral("240017"));
    EXPECT_TRUE(c.platby[0].datum.isEmpty());
    EXPECT_TRUE(c.platby[0].castka.isEmpty());
    EXPECT_TRUE(c.mesic.isEmpty());
    EXPECT_FALSE(c.blok);
}
