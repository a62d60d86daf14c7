/*
 * Follows chosen invoices on their way to the bank: Nacti_faktury_do_listboxu merges them into
 * text lines of fixed width, rozloz_platbu and zadani_platby take these lines apart again, and
 * zapis_soubor_banky writes the bank's file from them. The lines are the only carrier between the
 * steps, so widths, order and cutting are checked to the character. Other tests cover the field
 * checks that come before a file or a printed order, where the first fault found decides the
 * message, and the texts and dates used afterwards.
 */
#include "framework/base/numbers.h"
#include "framework/forms/tests/printing.h"
#include "invoicing/bankorders/payment_files.h"
#include "invoicing/bankorders/payment_list.h"
#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Invoices made here share account, bank code and constant symbol, so they merge unless `vs`
// differs or a test changes a field.
PolozkaPrikazu faktura(int poradi, double kolik, const char *vs = "12345")
{
    PolozkaPrikazu p;
    p.Rok = 2025;
    p.Por_cislo = poradi;
    p.Kolik_zaplatime = kolik;
    p.Adr1 = QStringLiteral("Dodavatel s.r.o.");
    p.Za_co = QStringLiteral("material");
    p.Ucet = QStringLiteral("123-4567890");
    p.Kod_banky = 800;
    p.Variabilni = QString::fromLatin1(vs);
    p.Konstantni = 308;
    return p;
}

} // namespace

// Invoices to one account with the same symbols become one payment that keeps the first one's
// book position and text; another symbol is another payment.
TEST(SeznamPlateb, MergesByAccountAndSymbols)
{
    // 1200 + 300 = 1500 under position 17, the first of the three; the invoice with nothing to pay
    // adds nothing.
    const QStringList jedna = Nacti_faktury_do_listboxu({faktura(17, 1200), faktura(18, 300), faktura(19, 0)});
    ASSERT_EQ(jedna.size(), 1);
    // Bank code, account and symbols stand first, so sorting the plain text already orders the
    // list by account.
    EXPECT_EQ(jedna[0], QStringLiteral("0800123-4567890         12345     0308                  1500,002025000017"
                                       "Dodavatel s.r.o. - material                "));
    // The lines are read back by position, which works only while each has exactly this length.
    EXPECT_EQ(jedna[0].size(), kDelkaPlatby);

    const QStringList dve = Nacti_faktury_do_listboxu({faktura(17, 1200), faktura(18, 300, "99")});
    ASSERT_EQ(dve.size(), 2);
    EXPECT_TRUE(dve[1].contains(QStringLiteral("99        0308"))) << "ordered by the key's character codes: 12345 before 99";
    EXPECT_DOUBLE_EQ(Celkova_platba(dve), 1500);

    // Long texts are cut to their fields, the payee parts to 20 characters each.
    PolozkaPrikazu dlouha = faktura(1, 5);
    // 20 characters of each text are kept: "Velmi dlouhý název d" and "Řezivo a stavební ma",
    // joined by " - ".
    dlouha.Adr1 = QStringLiteral("Velmi dlouhý název dodavatele");
    dlouha.Za_co = QStringLiteral("Řezivo a stavební materiál");
    const PlatbaPrikazu p = rozloz_platbu(Nacti_faktury_do_listboxu({dlouha}).at(0));
    EXPECT_EQ(p.komu_zaco.trimmed(), QStringLiteral("Velmi dlouhý název d - Řezivo a stavební ma"));
    // Year and six digits of the invoice number, so the text sorts in book order within a year and
    // across years.
    EXPECT_EQ(p.por_cis, QStringLiteral("2025000001"));
    EXPECT_DOUBLE_EQ(p.castka, 5);
}

// Each sort keeps equal texts in the order they had.
TEST(SeznamPlateb, SortsByAccountAmountOrBookPosition)
{
    // The three differ in bank code or variable symbol, which keeps them from merging. a and c
    // have the same amount, to show what happens to equals.
    PolozkaPrikazu a = faktura(3, 1500), b = faktura(1, 900, "2"), c = faktura(2, 1500, "3");
    a.Kod_banky = 100;
    QStringList s = Nacti_faktury_do_listboxu({a, b, c}); // by key: a (0100), b, c
    // Reads the last digit of each position, so "312" stands for the order a, b, c.
    const auto poradi = [&] {
        QString v;
        for (const QString &r : s)
            v += QString::number(rozloz_platbu(r).por_cis.right(1).toInt());
        return v;
    };
    EXPECT_EQ(poradi(), QStringLiteral("312"));
    // Mode 1 sorts by amount: b with 900 comes first, then a before c as they stood.
    Tridime_listBox9(s, 1);
    EXPECT_EQ(poradi(), QStringLiteral("132")) << "900,00 before 1500,00, equal amounts stay";
    // Mode 2 sorts by book position.
    Tridime_listBox9(s, 2);
    EXPECT_EQ(poradi(), QStringLiteral("123"));
    // Mode 0 goes back to the account order, whatever sort came before.
    Tridime_listBox9(s, 0);
    EXPECT_EQ(poradi(), QStringLiteral("312"));
}

TEST(SeznamPlateb, FileChecksInOrder)
{
    QTemporaryDir dir;
    // Filled for all the banks at once, so that a case fails only through the fields it changes.
    PoleSouboru ok;
    ok.datum_zaplaceni = QStringLiteral("150325");
    ok.jmeno_organizace = QStringLiteral("Firma");
    ok.ucet = QStringLiteral("19-123457");
    ok.slozka = dir.path();
    ok.kb_poradi = ok.kb_pobocka = ok.kb_stanice = ok.kb_klient = QStringLiteral("1");
    // 29 February without a year: valid with the 2024 passed in the loop, refused with 2025 at the
    // end of the test.
    ok.csob_vytvoreno = QStringLiteral("2902");
    ok.wv_jmeno = ok.wv_od = ok.wv_do = ok.wv_pevny = ok.wv_tajny = QStringLiteral("1");
    // Where a case spoils two fields, the expected text shows which is checked first: without name
    // and account, the name is reported. A null text means that the check passes, as when ČSOB
    // ignores an empty kb_klient; the Pole beside it is then not used.
    const struct {
        int banka;
        std::function<void(PoleSouboru &)> zmena;
        const char *text;
        Pole pole;
    } pripady[] = {
        {Moneta, [](PoleSouboru &p) { p.datum_zaplaceni.clear(); }, "Nezadali jste datum zaplacení.", Pole::DatumZaplaceni},
        {Moneta, [](PoleSouboru &p) { p.datum_zaplaceni = QStringLiteral("310225"); },
         "Datum zaplacení nemá správnou strukturu (\"DDMMRR\").", Pole::DatumZaplaceni},
        {Moneta, [](PoleSouboru &p) { p.jmeno_organizace.clear(); p.ucet.clear(); }, "Nezadali jste jméno organizace.", Pole::JmenoOrganizace},
        {Sberbank, [](PoleSouboru &p) { p.ucet.clear(); p.slozka.clear(); }, "Nezadali jste číslo účtu, odkud se bude platit.", Pole::Ucet},
        {Sporitelna, [](PoleSouboru &p) { p.slozka.clear(); }, "Nezadali jste, kam uložit výsledný textový soubor.", Pole::Slozka},
        {KomercniBanka, [](PoleSouboru &p) { p.kb_stanice.clear(); p.kb_klient.clear(); }, "Nezadali jste číslo stanice.", Pole::KbStanice},
        {KomercniBanka, [](PoleSouboru &p) { p.kb_poradi.clear(); p.slozka.clear(); }, "Nezadali jste, kam uložit výsledný textový soubor.", Pole::Slozka},
        {Csob, [](PoleSouboru &p) { p.csob_vytvoreno.clear(); }, "Nezadali jste datum vytvoření souboru.", Pole::CsobVytvoreno},
        {Csob, [](PoleSouboru &p) { p.csob_vytvoreno = QStringLiteral("3004"); p.kb_klient.clear(); }, nullptr, Pole::Ucet},
        {Waldviertler, [](PoleSouboru &p) { p.wv_tajny.clear(); p.slozka.clear(); }, "Nezadali jste kód tajnou část.", Pole::WvTajny},
        {Waldviertler, [](PoleSouboru &p) { p.wv_od.clear(); }, "Nezadali jste začátek pro interval vlastních souborů.", Pole::WvOd},
        {Raiffeisen, [](PoleSouboru &p) { p.wv_jmeno.clear(); p.csob_vytvoreno.clear(); }, nullptr, Pole::Ucet},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text ? c.text : "passes");
        PoleSouboru p = ok;
        c.zmena(p);
        const auto chyba = Kontrola_pro_textovy_soubor(c.banka, p, 2024);
        if (!c.text) {
            EXPECT_FALSE(chyba);
            continue;
        }
        ASSERT_TRUE(chyba);
        EXPECT_EQ(chyba->text, QString::fromUtf8(c.text));
        // The field comes back with the text, so a caller knows which box the message is about.
        EXPECT_EQ(chyba->pole, c.pole);
    }
    PoleSouboru unor = ok;
    EXPECT_TRUE(Kontrola_pro_textovy_soubor(Csob, unor, 2025)) << "29 February of a common year";
}

TEST(SeznamPlateb, MessagesAndWriteBackDates)
{
    const QString tisic = QStringLiteral("1234,50");
    EXPECT_EQ(hlaska_po_souboru(Csob, 1234.5), QStringLiteral("Textový soubor pro ČSOB byl řádně vytvořen.\n\n"
                                                               "Celková suma odeslaných plateb činí ") + tisic + QStringLiteral(" Kč."));
    EXPECT_TRUE(hlaska_po_souboru(KomercniBanka, 0).startsWith(
        QStringLiteral("Textový soubor pro Komerční banku v systému \"MOJE BANKA - PROFIBANKA\"\nbyl řádně vytvořen.\n\n")));
    EXPECT_TRUE(hlaska_po_souboru(Waldviertler, 0).startsWith(QStringLiteral("Textový soubor pro banku WaldViertler")));
    // The two-digit year is read as 2025. Both conversions end in the same form with two-digit day
    // and month, which is how the date goes into the books.
    EXPECT_EQ(datum_zpet_ze_ddmmrr(QStringLiteral("150325")), QStringLiteral("15.03.2025"));
    EXPECT_EQ(datum_zpet_ze_splatnosti(QStringLiteral("5.3.2025")), QStringLiteral("05.03.2025"));
    EXPECT_EQ(nadpis_rozpisu(QStringLiteral("15.03.2025")),
              QStringLiteral("ROZPIS  POLOŽEK  BANKOVNÍHO  PŘÍKAZU  splatný  dne  15.03.2025"));
    // Without a date the whole due-date part of the heading is dropped.
    EXPECT_EQ(nadpis_rozpisu({}), QStringLiteral("ROZPIS  POLOŽEK  BANKOVNÍHO  PŘÍKAZU"));
    // Bank 1 prints the name and code passed in; 5 and 7 bring their own name and need the account
    // alone.
    EXPECT_EQ(radek_banky_rozpisu(1, QStringLiteral("19-123457"), QStringLiteral("0100"), QStringLiteral("KB")),
              QStringLiteral("KB  -  19-123457 / 0100"));
    EXPECT_EQ(radek_banky_rozpisu(5, QStringLiteral("7"), {}, {}), QStringLiteral("Moneta Money Bank - 7"));
    EXPECT_EQ(radek_banky_rozpisu(7, QStringLiteral("7"), {}, {}), QStringLiteral("Raiffeisenbank  -  7"));
}

TEST(SeznamPlateb, OrderPrintChecksInOrder)
{
    const PoleTisku ok{QStringLiteral("19-123457"), QStringLiteral("0100"), QStringLiteral("KB"), QStringLiteral("Praha"),
                       QStringLiteral("5.3.2025"), QStringLiteral("V Praze dne 1.3.2025")};
    // The complete form has to pass first, otherwise the cases below would prove nothing about the
    // field they change.
    EXPECT_FALSE(kontrola_pred_tiskem(ok));
    // The first case empties both the first and the last field and expects the account to be
    // named, so the checks run from the top of the form. A due date with slashes counts as filled
    // but is refused for its form.
    const struct {
        std::function<void(PoleTisku &)> zmena;
        const char *text;
        Pole pole;
    } pripady[] = {
        {[](PoleTisku &p) { p.ucet.clear(); p.v_dne.clear(); }, "Nezadali jste číslo účtu plátce.", Pole::Ucet},
        {[](PoleTisku &p) { p.kod_banky.clear(); }, "Nezadali jste kód banky plátce.", Pole::KodBanky},
        {[](PoleTisku &p) { p.banka.clear(); }, "Nezadali jste údaj \"bance\".", Pole::Banka},
        {[](PoleTisku &p) { p.pobocka.clear(); }, "Nezadali jste údaj \"pobočce\".", Pole::Pobocka},
        {[](PoleTisku &p) { p.splatnost.clear(); }, "Nezadali jste datum splatnosti.", Pole::Splatnost},
        {[](PoleTisku &p) { p.splatnost = QStringLiteral("5/3/2025"); },
         "Datum splatnosti nemá správnou strukturu (\"den.měsíc.rok\").", Pole::Splatnost},
        {[](PoleTisku &p) { p.v_dne.clear(); }, "Nezadali jste údaj \"V Praze dne ...\".", Pole::VDne},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        PoleTisku p = ok;
        c.zmena(p);
        const auto chyba = kontrola_pred_tiskem(p);
        ASSERT_TRUE(chyba);
        EXPECT_EQ(chyba->text, QString::fromUtf8(c.text));
        EXPECT_EQ(chyba->pole, c.pole);
    }
}

// The list lines reach the bank files field by field: the ČSOB item carries the list's account,
// amount, symbols and the payee text, and the file goes to the page's folder under its name.
// The Waldviertler file of an own account with a prefix and ten digits: the header's client number
// is the number without its prefix, the account line the whole account; a payee's bank code kept
// as -1 goes out as none, not "-001".
TEST(SeznamPlateb, WaldviertlerTakesEveryValidOwnAccount)
{
    ZadaniSouboru z;
    z.banka = Waldviertler;
    // Its own symbol 777 keeps this payment apart from the first, so the line with no bank code
    // really gets into the file.
    PolozkaPrikazu bezKodu = faktura(18, 200, "777");
    bezKodu.Kod_banky = -1;
    z.seznam = Nacti_faktury_do_listboxu({faktura(17, 1500), bezKodu});
    z.pole.datum_zaplaceni = QStringLiteral("100325");
    z.pole.jmeno_organizace = QStringLiteral("Firma");
    z.pole.ucet = QStringLiteral("43-1234567899");
    z.pole.wv_jmeno = QStringLiteral("wv");
    z.pole.wv_od = QStringLiteral("1");
    z.pole.wv_do = QStringLiteral("99");
    z.pole.wv_pevny = QStringLiteral("123");
    z.pole.wv_tajny = QStringLiteral("4567");
    // The time is given by hand, so the result does not depend on the clock.
    z.ted = QDateTime(QDate(2025, 3, 5), QTime(9, 5));
    QTemporaryDir dir;
    z.pole.slozka = dir.path();
    const io::Result<QString> cesta = zapis_soubor_banky(z);
    ASSERT_TRUE(cesta.ok()) << cesta.error().toStdString();
    // The file is in code page 1250 with CR LF line ends, so it is decoded before it is compared.
    const QStringList radky = io::fromCp1250(zt::readFile(*cesta)).split(QStringLiteral("\r\n"));
    // Has to be an ASSERT, because the lines below index into the list.
    ASSERT_GE(radky.size(), 5);
    EXPECT_EQ(radky[0].mid(30, 10), QStringLiteral("1234567899")) << radky[0].toStdString();
    // Prefix padded to 6 digits and number to 10: 43-1234567899 becomes 000043 and 1234567899.
    EXPECT_TRUE(radky[2].startsWith(QStringLiteral("2 0000431234567899 "))) << radky[2].toStdString();
    EXPECT_FALSE(radky.join(u'\n').contains(QStringLiteral("-001"))) << radky.join(u'\n').toStdString();
    // The constant symbol 308 goes out padded with zeros to 8 digits.
    EXPECT_TRUE(radky.join(u'\n').contains(QStringLiteral(" 00000308"))) << radky.join(u'\n').toStdString();
}

TEST(SeznamPlateb, ListLinesReachTheBankFiles)
{
    ZadaniSouboru z;
    z.banka = Csob;
    z.seznam = Nacti_faktury_do_listboxu({faktura(17, 1500)});
    z.pole.datum_zaplaceni = QStringLiteral("100325");
    z.pole.ucet = QStringLiteral("19-123457");
    z.pole.csob_vytvoreno = QStringLiteral("0503");
    z.pole.csob_np = true;
    z.ted = QDateTime(QDate(2025, 3, 5), QTime(9, 5));
    z.nazev_firmy = QStringLiteral("Firma s.r.o.");
    // Checked in two steps: first the data taken from the list lines, then the file built from
    // them.
    const framework::ZadaniPlatby v = zadani_platby(z);
    ASSERT_EQ(v.platby.size(), 1u);
    EXPECT_EQ(v.nazev_firmy, z.nazev_firmy);
    const io::Result<framework::PlatebniSoubor> csob = framework::soubor_CSOB(v);
    ASSERT_TRUE(csob.ok());
    // Account 123-4567890 padded to 6 and 10 digits, 1500,00 as 150000 hundredths in 12, the
    // variable symbol in 10, then bank code 0800 joined to constant symbol 0308. csob_np puts
    // "NP:" before the payee text.
    EXPECT_EQ(csob->radky.at(3), QStringLiteral("000123-0004567890 000000150000 0000012345 08000308 NP:Dodavatel s.r.o. - material"));

    QTemporaryDir dir;
    z.pole.slozka = dir.path();
    const io::Result<QString> cesta = zapis_soubor_banky(z);
    ASSERT_TRUE(cesta.ok()) << cesta.error().toStdString();
    // The name takes the day and month of csob_vytvoreno as typed.
    EXPECT_EQ(*cesta, dir.path() + QStringLiteral("/ČSOB_0503.kpc"));
}
