/*
 * Follows the correction of one journal row from the stored record to the form and back.
 * nacti_opravu turns a UcetniZaznam into the texts of an Oprava, Hledej_chyby lists what is wrong
 * with them against the chart and registers in KontextOpravy, sestav_zaznam builds the record
 * again, and uloz_opravu writes it by its Pocitadlo. uloz_opravu repeats the month check, because
 * a month can be closed while the editor is open. dopln_adresu fills in the address from the
 * partner number. Most fault cases start from one valid row and change a few fields.
 */
#include "ledger/browse/record_editor.h"
#include "ledger/posting/document_writer.h"
#include "slozka.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// A register line: account or performance, ten centre fields ("" for unset) and STOD/STDO.
QString strediska(std::initializer_list<const char *> pole, const char *od = "..", const char *do_ = "..")
{
    QString s;
    for (const char *p : pole)
        s += QString::fromLatin1(p);
    // Ten fields of two characters make 20, so unset ones are filled with "..". The two range
    // fields bring the result to 24: {"03", "07"} gives 0307, eight pairs of dots and "....".
    while (s.size() < 20)
        s += QStringLiteral("..");
    return s + QString::fromLatin1(od) + QString::fromLatin1(do_);
}

KontextOpravy kontext()
{
    KontextOpravy k;
    k.rok = 2024;
    RidUcet rid = bt::ridUcet();
    // March is the closed month that the "closed month typed" case relies on; the valid row is in
    // April.
    rid.uzavreno[3] = true;
    k.tridy = TridyUctu(rid);
    // A line begins with three digits of account and three of subaccount. The 221 lines differ in
    // how they allow a centre: 221001 lists 03 and 07, 221002 has only the range 05-09, and 221003
    // lists 01 and 02 without a range. Centre 7 therefore passes on the first two and is refused
    // on the third.
    k.seznamy.osnova = {
        QStringLiteral("211000") + strediska({"00"}) + QStringLiteral("Pokladna"),
        QStringLiteral("221001") + strediska({"03", "07"}) + QStringLiteral("Banka 1"),
        QStringLiteral("221002") + strediska({}, "05", "09") + QStringLiteral("Banka 2"),
        QStringLiteral("221003") + strediska({"01", "02"}) + QStringLiteral("Banka 3"),
        QStringLiteral("311005") + strediska({"00"}) + QStringLiteral("Odběratelé"),
        QStringLiteral("501000") + strediska({"00"}) + QStringLiteral("Materiál"),
    };
    k.seznamy.vykony = {QStringLiteral("001") + strediska({"00"})};
    // The unit is registered with eight digits, while the form holds a short number such as "124",
    // which has to be refused as unknown.
    k.seznamy.kalk = {QStringLiteral("00000123")};
    // One rate for each VAT line of the form; the messages quote them, so a fault on the first
    // line reads "(21%)" and on the second "(12%)".
    k.sazby = {21, 12, 0};
    return k;
}

// A row that passes: document 41 of April, 100 on the cash account.
Oprava dobra()
{
    // Fields hold text as typed in the form, with a decimal comma. "0" and "0,00" stand for
    // nothing entered, and dates of the VAT panel stay empty, which is valid as long as the panel
    // has no code.
    Oprava o;
    o.doklad = QStringLiteral("41");
    o.mesic = QStringLiteral("4");
    o.su = QStringLiteral("211");
    o.au = QStringLiteral("0");
    o.st = QStringLiteral("0");
    o.vykon = QStringLiteral("0");
    o.kalk = QStringLiteral("0");
    o.md = QStringLiteral("100,00");
    o.dal = QStringLiteral("0,00");
    o.cfa = QStringLiteral("0");
    o.dodOdb = QStringLiteral("0");
    for (auto &d : o.dan)
        d = QStringLiteral("0,00");
    for (auto &z : o.zaklad)
        z = QStringLiteral("0,00");
    o.datum = QDate(2024, 4, 15);
    return o;
}

using Uprava = std::function<void(Oprava &)>;

TEST(HledejChyby, FaultsInTheirOrderAndWording)
{
    const KontextOpravy k = kontext();
    // The whole list is compared, so wording, order and the absence of further messages all count.
    // Checking goes on after a fault: account 343 is reported as missing from the chart and also
    // for its missing invoice number. Empty text, a blank and "000" are read as zero, which lets
    // the 0/0/0/0 row skip the account checks.
    const struct {
        const char *pripad;
        Uprava uprava;
        QStringList chyby;
    } pripady[] = {
        {"valid row", [](Oprava &) {}, {}},
        {"0/0/0/0 skips the account block",
         [](Oprava &o) { o.su = QStringLiteral("0"); o.au = QStringLiteral(""); o.st = QStringLiteral(" "); o.vykon = QStringLiteral("000"); },
         {}},
        {"311 AU 5 is 311005",
         [](Oprava &o) {
             // Subaccount "5" has to be padded to 005 to find 311005. This account also demands an
             // invoice number and an address, for which one filled line out of four is enough.
             o.su = QStringLiteral("311");
             o.au = QStringLiteral("5");
             o.cfa = QStringLiteral("2024001");
             o.adresa[2] = QStringLiteral("Dolní");
         },
         {}},
        {"311 AU 6 is not in the chart",
         [](Oprava &o) {
             // The invoice number and an address line are supplied so that the unknown account
             // remains the single fault.
             o.su = QStringLiteral("311");
             o.au = QStringLiteral("6");
             o.cfa = QStringLiteral("2024001");
             o.adresa[0] = QStringLiteral("Odběratel");
         },
         {"Účet není v osnově."}},
        {"centre 7 among the ten fields", [](Oprava &o) { o.su = QStringLiteral("221"); o.au = QStringLiteral("1"); o.st = QStringLiteral("7"); }, {}},
        {"centre 7 inside the range 05-09", [](Oprava &o) { o.su = QStringLiteral("221"); o.au = QStringLiteral("2"); o.st = QStringLiteral("7"); }, {}},
        {"centre 7 without range, not among the fields",
         [](Oprava &o) { o.su = QStringLiteral("221"); o.au = QStringLiteral("3"); o.st = QStringLiteral("7"); },
         {"Účet nemá povolené středisko."}},
        {"cost account without performance", [](Oprava &o) { o.su = QStringLiteral("501"); }, {"Výkon není povolen."}},
        {"cost account with performance 1", [](Oprava &o) { o.su = QStringLiteral("501"); o.vykon = QStringLiteral("1"); }, {}},
        {"performance and unit on a plain account",
         [](Oprava &o) { o.vykon = QStringLiteral("1"); o.kalk = QStringLiteral("123"); },
         {"Účet nesmí mít zadaný výkon.", "Účet nesmí mít zadanou kalkulační jednotku."}},
        {"unknown calculation unit",
         [](Oprava &o) { o.su = QStringLiteral("501"); o.vykon = QStringLiteral("1"); o.kalk = QStringLiteral("124"); },
         {"Nepovolená kalkulační jednotka."}},
        {"debit and credit", [](Oprava &o) { o.dal = QStringLiteral("5,00"); }, {"Koruny nemohou být MD i Dal."}},
        {"no document", [](Oprava &o) { o.doklad = QStringLiteral("00"); }, {"Není zadané číslo dokladu."}},
        {"subledger account without invoice and address",
         [](Oprava &o) { o.su = QStringLiteral("311"); o.au = QStringLiteral("5"); },
         {"Není zadané číslo faktury.", "Nezadali jste adresu pro saldokonto."}},
        {"VAT account without invoice",
         [](Oprava &o) { o.su = QStringLiteral("343"); o.au = QStringLiteral("0"); },
         {"Účet není v osnově.", "Není zadané číslo faktury."}},
        {"code 25, base without tax",
         [](Oprava &o) {
             // A base without tax is accepted for code 25. The next case has the same figures
             // under code 1 and is a fault.
             o.kod[0] = QStringLiteral("25");
             o.zaklad[0] = QStringLiteral("1000,00");
             o.dphDoklad = QStringLiteral("FV1");
             o.duzp = QStringLiteral("1.5.2024");
         },
         {}},
        {"code 1, base without tax",
         [](Oprava &o) {
             o.kod[0] = QStringLiteral("1");
             o.zaklad[0] = QStringLiteral("1000,00");
             o.dphDoklad = QStringLiteral("FV1");
             o.duzp = QStringLiteral("1.5.2024");
         },
         {"Chybná data na panelu DPH (21%)"}},
        {"tax without code on the second line",
         [](Oprava &o) { o.dan[1] = QStringLiteral("12,00"); },
         {"Chybná data na panelu DPH (12%)"}},
        {"code 0 with the tax document and no DUZP",
         [](Oprava &o) { o.kod[0] = QStringLiteral("0"); o.dphDoklad = QStringLiteral("FV1"); },
         {"Není vyplněno datum zd. plnění.", "Chybný kód DPH (21%)", "Není zadáné datum zdanitelného plnění."}},
        {"a code without the tax document",
         [](Oprava &o) {
             // The third VAT line has its code, tax and date, which leaves the tax document as the
             // one thing missing.
             o.kod[2] = QStringLiteral("35");
             o.dan[2] = QStringLiteral("1,00");
             o.duzp = QStringLiteral("1.5.2024");
         },
         {"Není zadán doklad na panelu DPH."}},
        {"month 13", [](Oprava &o) { o.mesic = QStringLiteral("13"); }, {"Takový měsíc neexistuje !!!"}},
        {"closed month typed", [](Oprava &o) { o.mesic = QStringLiteral("3"); }, {"POZOR: měsíc 3 je již uzavřený !!!"}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.pripad);
        // A fresh valid row for each case keeps one case's changes out of the next.
        Oprava o = dobra();
        p.uprava(o);
        EXPECT_EQ(Hledej_chyby(o, 2024, k), p.chyby);
    }
}

TEST(HledejChyby, DuzpForms)
{
    const KontextOpravy k = kontext();
    // Points and commas both separate the parts, and leading zeros are allowed. The year needs
    // exactly four digits, and the day must exist: 31 April and 29 February 2023 are refused.
    const struct {
        const char *duzp;
        bool spravne;
    } pripady[] = {
        {"1.5.2024", true}, {"29,2,2024", true}, {"01.05.2024", true}, {"31.12.2024", true},
        {"31.4.2024", false}, {"29.2.2023", false}, {"1.5.24", false}, {"1a.5.2024", false},
        {"1.x.2024", false}, {"0.5.2024", false}, {"1.13.2024", false}, {"1.5.20245", false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.duzp);
        Oprava o = dobra();
        // A code, tax and a document are filled in so that the date is required and is the only
        // thing that can be wrong.
        o.kod[0] = QStringLiteral("1");
        o.dan[0] = QStringLiteral("21,00");
        o.dphDoklad = QStringLiteral("FV1");
        o.duzp = QString::fromUtf8(p.duzp);
        const QStringList ocekavane = p.spravne ? QStringList() : QStringList{QStringLiteral("Chyba u data zdanitelného plnění.")};
        EXPECT_EQ(Hledej_chyby(o, 2024, k), ocekavane);
    }
    EXPECT_EQ(spravna_struktura_data(QStringLiteral("29,2,2024")), QDate(2024, 2, 29));
    EXPECT_EQ(spravna_struktura_data(QStringLiteral("1.5.2024")), QDate(2024, 5, 1));
}

TEST(SestavZaznam, DatesVatAndAmountByTheRowsKind)
{
    const KontextOpravy k = kontext();
    UcetniZaznam puvodni = bt::radek(4, 211, 100, 0);
    // The form texts do not replace this number; it must come through from the original record,
    // since uloz_opravu finds the row by it.
    puvodni.Pocitadlo = 7;
    puvodni.Datum_vystaveni = QDate(2024, 4, 1);
    puvodni.Datum_splatnosti = QDate(2024, 4, 30);
    puvodni.KH_PREDMET = 7; // matches no item
    puvodni.KH_REZIM = 1;

    // No VAT code: the typed DUZP and tax document are dropped; not an invoice: no issue and due dates.
    Oprava o = nacti_opravu(puvodni, k.tridy);
    // The stored code 7 is not in the list, so nothing is picked. An empty choice means "keep the
    // old value", and the 7 is still there after sestav_zaznam.
    EXPECT_FALSE(o.predmet.has_value());
    EXPECT_EQ(o.rezim, 1);
    // For a row that is not an invoice the form shows the posting date instead of the stored issue
    // date.
    EXPECT_EQ(o.vystaveni, puvodni.Datum_Zuctovani);
    o.duzp = QStringLiteral("1.5.2024");
    o.dphDoklad = QStringLiteral("FV1");
    o.md = QStringLiteral("0");
    o.dal = QStringLiteral("55,5");
    o.text = QStringLiteral("Opraveno");
    io::Result<UcetniZaznam> z = sestav_zaznam(puvodni, o, k.tridy);
    // Has to be an ASSERT: the lines below read the record through z, which is possible only when
    // the result is good.
    ASSERT_TRUE(z.ok());
    EXPECT_EQ(z->Pocitadlo, 7);
    EXPECT_FALSE(z->Datum_Zdanitelneho_plneni.isValid());
    EXPECT_EQ(z->DPH_Doklad, QString());
    EXPECT_FALSE(z->Datum_vystaveni.isValid());
    EXPECT_FALSE(z->Datum_splatnosti.isValid());
    // Kcs is taken from the side that is filled: debit 0 and credit 55,5 give 55.5.
    EXPECT_EQ(z->Kcs, 55.5);
    EXPECT_EQ(z->Kcs_MD, 0);
    EXPECT_EQ(z->KH_PREDMET, 7); // kept unless the user picks an item
    EXPECT_EQ(z->Text, QStringLiteral("Opraveno"));

    // A customer invoice with VAT: the pickers' dates, DUZP with commas, the picked subject code.
    o = nacti_opravu(puvodni, k.tridy);
    // Account 311 makes the row an invoice, so the issue and due dates from the pickers are kept
    // this time.
    o.su = QStringLiteral("311");
    o.vystaveni = QDate(2024, 4, 2);
    o.splatnost = QDate(2024, 4, 16);
    o.kod[0] = QStringLiteral("1");
    o.dan[0] = QStringLiteral("21");
    o.zaklad[0] = QStringLiteral("100");
    o.dphDoklad = QStringLiteral("FV1");
    o.duzp = QStringLiteral("29,2,2024");
    o.datumPD = QStringLiteral("3.4.2024");
    o.predmet = 19;
    z = sestav_zaznam(puvodni, o, k.tridy);
    ASSERT_TRUE(z.ok());
    EXPECT_EQ(z->Datum_Zdanitelneho_plneni, QDate(2024, 2, 29));
    EXPECT_EQ(z->DPH_Doklad, QStringLiteral("FV1"));
    EXPECT_EQ(z->Datum_vystaveni, QDate(2024, 4, 2));
    EXPECT_EQ(z->Datum_splatnosti, QDate(2024, 4, 16));
    EXPECT_EQ(z->DATUM_PD, QDate(2024, 4, 3));
    // Index 0 of the form's VAT arrays corresponds to the DPH22 fields of the record.
    EXPECT_EQ(z->DPH22_kod, 1);
    EXPECT_EQ(z->DPH22_zaklad, 100);
    EXPECT_EQ(z->KH_PREDMET, 19);
    // The form was loaded again from the original, so the debit of 100 is back in place of the
    // earlier 55.5.
    EXPECT_EQ(z->Kcs, 100);

    // A date without its year cannot be converted, and the failure is returned to the caller
    // instead of storing an empty date.
    o.datumPD = QStringLiteral("3.4.");
    EXPECT_FALSE(sestav_zaznam(puvodni, o, k.tridy).ok());
}

TEST(SestavZaznam, LoadingShowsTheStoredRow)
{
    const KontextOpravy k = kontext();
    UcetniZaznam z = bt::radek(4, 311, 1210, 0);
    z.Au = 5;
    z.Datum_vystaveni = QDate(2024, 4, 2);
    // A stored date before 1900 means no date and has to appear as empty text in the form.
    z.Datum_Zdanitelneho_plneni = QDate(1899, 12, 30);
    // Index 1 of the form's arrays is the DPH5 line. Index 0 stays empty, because a stored code 0
    // is shown as no code.
    z.DPH5_kod = 2;
    z.KH_PREDMET = 19;
    const Oprava o = nacti_opravu(z, k.tridy);
    // Amounts are loaded with a decimal comma and two places, the form in which they are also
    // typed.
    EXPECT_EQ(o.md, QStringLiteral("1210,00"));
    EXPECT_EQ(o.kod[0], QString()); // rows without VAT store 0
    EXPECT_EQ(o.kod[1], QStringLiteral("2"));
    EXPECT_EQ(o.duzp, QString());
    EXPECT_EQ(o.vystaveni, QDate(2024, 4, 2)); // an invoice row keeps its own dates
    EXPECT_EQ(o.predmet, 19);
}

TEST(UlozOpravu, OneRowByItsCounter)
{
    bt::Slozka u;
    u.pridej(bt::radek(4, 211, 100, 0, QStringLiteral("Vklad")));
    // Shares its text with the row before it, so an update that matched on anything looser than
    // the counter could reach the wrong row.
    const qint64 druhy = u.pridej(bt::radek(4, 221, 0, 100, QStringLiteral("Vklad")));
    u.pridej(bt::radek(5, 211, 20, 0, QStringLiteral("Jiný")));
    const std::vector<UcetniZaznam> pred = u.radky();

    UcetniZaznam z = pred[1];
    z.Text = QStringLiteral("Opraveno");
    // Both fields are set because the record stores the amount once by side and once as Kcs, and
    // this test bypasses sestav_zaznam, which would fill them together.
    z.Kcs_Dal = z.Kcs = 150;
    ASSERT_TRUE(uloz_opravu(u.db(), u.cesta(), 2024, z).ok());
    const std::vector<UcetniZaznam> po = u.radky();
    ASSERT_EQ(po.size(), 3u);
    EXPECT_EQ(po[1].Pocitadlo, druhy);
    EXPECT_EQ(po[1].Text, QStringLiteral("Opraveno"));
    EXPECT_EQ(po[1].Kcs_Dal, 150);
    EXPECT_EQ(po[1].Puvod, pred[1].Puvod);
    // Comparing all values of the neighbouring rows shows that the update touched one row only.
    EXPECT_EQ(po[0].hodnoty(), pred[0].hodnoty());
    EXPECT_EQ(po[2].hodnoty(), pred[2].hodnoty());
}

TEST(UlozOpravu, RefusesClosedMonthsAndMissingRows)
{
    bt::Slozka u;
    u.pridej(bt::radek(4, 211, 100, 0, QStringLiteral("Vklad")));
    const UcetniZaznam puvodni = u.radky().front();
    UcetniZaznam z = puvodni;
    z.Text = QStringLiteral("Opraveno");

    UcetniZaznam doBrezna = z;
    // The stored row is in April, which is open; the month being written is the one that gets
    // checked.
    doBrezna.Mesic_zuctovani = 3;
    u.uzavri(3);
    io::Status s = uloz_opravu(u.db(), u.cesta(), 2024, doBrezna);
    EXPECT_EQ(s.error(), hlaskaUzavrenoZapis());

    UcetniZaznam trinacty = z;
    trinacty.Mesic_zuctovani = 13;
    // A month that does not exist is refused here with the same text that Hledej_chyby uses.
    EXPECT_EQ(uloz_opravu(u.db(), u.cesta(), 2024, trinacty).error(), QStringLiteral("Takový měsíc neexistuje !!!"));

    // April closed while the editor was open.
    u.uzavri(4);
    // The same record could have been edited while April was open. The state at the moment of
    // saving decides, so an earlier check in the editor is not enough.
    s = uloz_opravu(u.db(), u.cesta(), 2024, z);
    EXPECT_EQ(s.error(), hlaskaUzavrenoZapis());
    // After three refusals the stored row still equals the original in every value.
    EXPECT_EQ(u.radky().front().hodnoty(), puvodni.hodnoty());

    UcetniZaznam chybi = z;
    chybi.Pocitadlo = 99;
    EXPECT_FALSE(uloz_opravu(u.db(), u.cesta(), 2024, chybi).ok());
    // A refused save adds no row for the unknown counter either.
    EXPECT_EQ(u.radky().size(), 1u);
}

TEST(DoplnAdresu, FromTheFirstEntryWithTheNumber)
{
    bt::Slozka u;
    // Apart from number and first line the entries are the same, so the first line tells which one
    // was taken.
    auto adresa = [&](int cislo, const char *r1) {
        u.db().exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek2, Radek3, Radek4) VALUES (:c, :r1, 'Ulice', 'Město', '123 45')"),
                    {{QStringLiteral(":c"), cislo}, {QStringLiteral(":r1"), QString::fromUtf8(r1)}});
    };
    adresa(122, "Jiná");
    adresa(123, "Partner");
    // A second entry with the same number, to show that the earlier one wins.
    adresa(123, "Druhý záznam");

    Oprava o = dobra();
    o.dodOdb = QStringLiteral("123");
    EXPECT_TRUE(dopln_adresu(u.db(), o));
    // The outer parentheses are needed: the preprocessor does not treat angle brackets as grouping
    // and would split the macro's arguments at the comma in std::array<QString, 4>.
    EXPECT_EQ(o.adresa, (std::array<QString, 4>{QStringLiteral("Partner"), QStringLiteral("Ulice"), QStringLiteral("Město"),
                                                QStringLiteral("123 45")}));

    // Cases in which nothing may be filled in. One line already typed is enough to block the whole
    // address, even though number 123 exists, so the user's text is not mixed with the stored one.
    const struct {
        const char *pripad;
        const char *cislo;
        const char *radek2;
    } nic[] = {{"an address line filled", "123", "Vlastní"}, {"number 0", "0", ""}, {"no number", " ", ""},
               {"no such entry", "124", ""}};
    for (const auto &p : nic) {
        SCOPED_TRACE(p.pripad);
        Oprava jina = dobra();
        jina.dodOdb = QString::fromUtf8(p.cislo);
        jina.adresa[1] = QString::fromUtf8(p.radek2);
        // Taken after the second line was set, so the comparison also covers the typed "Vlastní".
        const std::array<QString, 4> pred = jina.adresa;
        EXPECT_FALSE(dopln_adresu(u.db(), jina));
        EXPECT_EQ(jina.adresa, pred);
    }
}

} // namespace

namespace {

TEST(PredmetyOpravy, FifteenItemsAsTheEditorListsThem)
{
    const QStringList p = predmetyOpravy();
    // An ASSERT, because the fixed positions read below must exist.
    ASSERT_EQ(p.size(), 15);
    EXPECT_EQ(p.front(), QStringLiteral("00 Žádné z uvedených"));
    // Positions and codes are different things: position 10 carries code 16 and position 13 code
    // 19. Oprava::predmet holds the code, as the 19 in the SestavZaznam tests shows, so a list
    // position cannot be stored directly.
    EXPECT_EQ(p[10], QStringLiteral("16 Přenosná zařízení pro automatizované zpracování dat"));
    EXPECT_EQ(p[13], QStringLiteral("19 Elektřina"));
    EXPECT_EQ(p.back(), QStringLiteral("20 Plyn (prodej obchodníkům)"));
}

} // namespace
