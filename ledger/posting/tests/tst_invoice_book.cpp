/*
 * Exercises the ledger's dealings with the received invoice books: checking the entry fields,
 * prefilling them from a document, writing the entry, and taking a booked invoice over into a
 * document. The journal is reached through u.db(), while the numbered Kniha tables sit in a
 * database of their own in the Faktury subfolder. An entry goes through priprav_zapis_knihy and
 * then zapis_doklad_a_knihu, which writes the journal before the book. Since one write can succeed
 * without the other, the write tests look at the rows on both sides.
 */
#include "framework/testing/fixture.h"
#include "invoicing/data/received_invoice_book.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/document_writer.h"
#include "ledger/posting/invoice_book.h"
#include "pomoc.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Google Test builds this object anew for each TEST_F, so u and faktury are set up again every
// time.
class Kniha : public ::testing::Test {
protected:
    // Makes the folder but puts no book in it. The missing-book checks rely on that; a test that
    // needs a book calls zaloz_knihu_faktur first.
    void SetUp() override
    {
        QDir(u.cesta()).mkdir(QStringLiteral("Faktury"));
        faktury = u.cesta() + QStringLiteral("/Faktury");
    }
    // Opens the database of the invoice folder, as opposed to the journal in u.db(). The folder
    // from SetUp must already exist.
    db::Database fa() { return db::Database(faktury); }
    // Returns raw records, so that a test can tell null from zero. Sorting by Pocitadlo gives the
    // rows a fixed order, which lets the tests address them by position.
    std::vector<db::Record> radkyKnihy(int n)
    {
        db::Database f = fa();
        return f.select(QStringLiteral("SELECT * FROM Kniha%1 ORDER BY Pocitadlo").arg(n));
    }
    // A set of fields that passes the full check for accounting year 2024. Tests change single
    // fields of it, so a reported error can be traced to the changed field. Amounts are text with
    // a decimal comma, as typed.
    PoleKnihy pole()
    {
        PoleKnihy p;
        p.kniha = QStringLiteral("1");
        p.poradi = QStringLiteral("8");
        p.rok = QStringLiteral("2024");
        p.cislo = QStringLiteral("240117");
        p.doruceno = QDate(2024, 3, 15);
        p.splatno = QDate(2024, 3, 25);
        p.castka = QStringLiteral("1210,50");
        p.zaCo = QStringLiteral("Řezivo");
        p.dodavatel = QStringLiteral("12");
        p.adresa = {QStringLiteral("Pila Dolní"), QStringLiteral("Lesní 5"), QStringLiteral("Dolní"), QString()};
        p.ucet = QStringLiteral("123456");
        p.kodBanky = QStringLiteral("2010");
        p.vs = p.cislo;
        p.ks = QStringLiteral("0");
        p.su = QStringLiteral("321");
        p.au = QStringLiteral("0");
        p.st = QString();
        return p;
    }
    // A received invoice on a general document: 1210,50 from 501 to 321.
    Doklad dokladSFakturou()
    {
        // Month 3 and document number 41 are the values later expected in Mesic_zuctovani and
        // Ucetni_doklad, so they must agree with the arguments given to priprav_zapis_knihy.
        Doklad d = pomoc::doklad(3, 41);
        // The values go in by column: the amount first, the debit account second, the credit
        // account sixth, the text tenth and the invoice number eleventh.
        pomoc::radek(d.radky, 1, {"1210,50", "501", "", "", "", "321", "", "", "", "Řezivo", "240117"});
        return d;
    }
    pomoc::UcetniSlozka u;
    QString faktury;
};

TEST_F(Kniha, SequenceNumberFromTheLastRowAndNothingForAMissingBook)
{
    // The folder exists but holds no book yet, and the answer is an empty optional, not an error
    // or number 1.
    EXPECT_FALSE(najdi_poradove_cislo(faktury, 1).has_value());
    db::Database f = fa();
    invoicing::zaloz_knihu_faktur(f, 1);
    auto p = najdi_poradove_cislo(faktury, 1);
    ASSERT_TRUE(p.has_value());
    // A book without rows proposes number 1, but has no earlier row to take a year from, hence 0.
    EXPECT_EQ(p->poradi, 1);
    EXPECT_EQ(p->rok, 0);
    // A new book's year 0 is refused until the year is typed.
    PoleKnihy pk = pole();
    pk.poradi = QString::number(p->poradi);
    pk.rok = QString::number(p->rok);
    EXPECT_EQ(proved_uplnou_kontrolu(pk, 2024), QStringList{QStringLiteral("Chybně zadaný rok.")});
    invoicing::ZaznamKnihy z;
    z.Por_cislo = 7;
    z.Rok = 2023;
    invoicing::pripoj(f, 1, z);
    // The number goes up by one from the last row while the year is carried over unchanged: 7/2023
    // proposes 8/2023.
    p = najdi_poradove_cislo(faktury, 1);
    EXPECT_EQ(p->poradi, 8);
    EXPECT_EQ(p->rok, 2023);
}

TEST_F(Kniha, ChecksInTheWindowsOrder)
{
    // Each case lists the typed fields and the full list of messages in order. The check collects
    // all errors instead of stopping at the first. A "0" as item number or bank code counts as not
    // entered, but book "0" is out of range. The last case shows that 9 is still a valid book,
    // that 2023 is refused when the accounting year is 2024, and that a variable symbol "x" draws
    // no message.
    const struct {
        const char *kniha, *poradi, *rok, *ucet, *kod, *vs;
        QStringList ocekavano;
    } pripady[] = {
        {"1", "8", "2024", "123456", "2010", "240117", {}},
        {"0", "8", "2024", "123456", "2010", "240117", {QStringLiteral("Pořadové číslo knihy musí být v intervalu 1 až 9.")}},
        {"", "0", "", "", "0", "",
         {QStringLiteral("Není zadané pořadové číslo knihy."), QStringLiteral("Není zadané pořadové číslo položky."),
          QStringLiteral("Není zadaný rok."), QStringLiteral("Není zadaný bankovní účet."),
          QStringLiteral("Není zadaný kód banky."), QStringLiteral("Není zadaný variabilní symbol.")}},
        {"9", "", "2023", "1", "", "x",
         {QStringLiteral("Není zadané pořadové číslo položky."), QStringLiteral("Chybně zadaný rok."),
          QStringLiteral("Není zadaný kód banky.")}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kniha);
        // Starts from fresh valid fields in each round, so nothing carries over from the previous
        // case.
        PoleKnihy p = pole();
        p.kniha = QString::fromLatin1(c.kniha);
        p.poradi = QString::fromLatin1(c.poradi);
        p.rok = QString::fromLatin1(c.rok);
        p.ucet = QString::fromLatin1(c.ucet);
        p.kodBanky = QString::fromLatin1(c.kod);
        p.vs = QString::fromLatin1(c.vs);
        EXPECT_EQ(proved_uplnou_kontrolu(p, 2024), c.ocekavano);
    }
}

TEST_F(Kniha, PrefillFromTheSupplierLineOfAGeneralDocument)
{
    TridyUctu tridy(pomoc::ridUcet());
    Doklad d = dokladSFakturou();
    pomoc::radek(d.radky, 2, {"50", "501", "", "", "", "211"});
    d.radky(3, sl::Castka) = QStringLiteral("70");
    d.radky(3, sl::DalSu) = QStringLiteral("321");
    std::swap(d.radky(1, sl::DalSu), d.radky(2, sl::DalSu)); // line 2 credits the supplier now
    d.radky(2, sl::Cfa) = QStringLiteral("99");
    d.radky(2, sl::DalAu) = QStringLiteral("4");
    d.hlavicka.partner = QStringLiteral("12");
    d.hlavicka.splatno = QDate(2024, 3, 25);
    ASSERT_EQ(radekProKnihu(d, tridy), 2);
    const PoleKnihy p = predvyplneniKnihy(d, 2, QStringLiteral("123456"), 0);
    EXPECT_EQ(p.cislo, QStringLiteral("99"));
    EXPECT_EQ(p.vs, QStringLiteral("99"));
    EXPECT_EQ(p.castka, QStringLiteral("50"));
    EXPECT_EQ(p.zaCo, QStringLiteral("Řezivo"));
    EXPECT_EQ(p.doruceno, QDate(2024, 3, 15));
    EXPECT_EQ(p.splatno, QDate(2024, 3, 25));
    EXPECT_EQ(p.kodBanky, QString());
    EXPECT_EQ(p.ks, QStringLiteral("0"));
    EXPECT_EQ(p.su + u'/' + p.au, QStringLiteral("321/4"));
}

// The written row: unpaid, already posted, AU and centre empty for "0", the payments untouched.
TEST_F(Kniha, EntryWrittenAfterTheJournal)
{
    db::Database f = fa();
    invoicing::zaloz_knihu_faktur(f, 1);
    // Prepares the entry without writing it; the row appears in the book only through
    // zapis_doklad_a_knihu below.
    const io::Result<ZapisKnihy> z = priprav_zapis_knihy(faktury, pole(), 3, 41);
    ASSERT_TRUE(z.ok()) << z.error().toStdString();
    ZapisDokladu zapis(u.db(), u.cesta(), {21, 12, 0});
    // The braces hold the invoice folder, the new entry to append and the picked row to mark. Here
    // the last is empty, as nothing was picked.
    const auto v = zapis_doklad_a_knihu(zapis, dokladSFakturou(), {faktury, *z, {}});
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    EXPECT_TRUE(v->chybaKnihy.isEmpty());
    // The single document line, 501 against 321, makes two journal rows.
    EXPECT_EQ(u.radky().size(), 2u);
    const auto r = radkyKnihy(1);
    ASSERT_EQ(r.size(), 1u);
    const invoicing::ZaznamKnihy k = invoicing::precti(r[0]);
    EXPECT_EQ(k.Por_cislo, 8);
    EXPECT_EQ(k.Rok, 2024);
    EXPECT_DOUBLE_EQ(k.Cfa, 240117);
    // The text "1210,50" has become the number 1210.5, and the whole of it is still to be paid.
    EXPECT_DOUBLE_EQ(k.Fakturovano, 1210.5);
    EXPECT_DOUBLE_EQ(k.Zbyva, 1210.5);
    EXPECT_EQ(k.Mesic_zuctovani, 3);
    EXPECT_EQ(k.Ucetni_doklad, 41);
    EXPECT_EQ(k.Dodavatel, 12);
    EXPECT_EQ(k.Kod_banky, 2010);
    EXPECT_EQ(k.SU, 321);
    // pole() gives au as "0" and st as an empty string, and both must be stored as null. Comparing
    // with 0 would not show the difference, so the raw record is read.
    EXPECT_TRUE(r[0].value(QStringLiteral("AU")).isNull());
    EXPECT_TRUE(r[0].value(QStringLiteral("st")).isNull());
    // The amount check accepts null as well as 0, because an empty QVariant converts to 0.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(r[0].value(QStringLiteral("Zapl%1_datum").arg(i)).toString().isEmpty());
        EXPECT_EQ(r[0].value(QStringLiteral("Zapl%1_Kcs").arg(i)).toDouble(), 0);
    }
}

TEST_F(Kniha, MissingBookNamedWithTheUpperCasedFolder)
{
    PoleKnihy p = pole();
    p.kniha = QStringLiteral("3");
    // The folder exists but book 3 does not, so the preparation already fails and no document
    // would be written for it. The message shows both the table file and the folder in upper case.
    const io::Result<ZapisKnihy> z = priprav_zapis_knihy(faktury, p, 3, 41);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.error(), QStringLiteral("Soubor \"KNIHA3.DB\" v adresáři \"") + faktury.toUpper()
                             + QStringLiteral("\" nebyl nalezen."));
    EXPECT_FALSE(db::Database::existsIn(faktury)) << "looking for the book creates no database";
}

// Journal first: a failing journal leaves the book alone; a failing book after the commit keeps
// the document and says so.
TEST_F(Kniha, JournalFirstThenTheBook)
{
    db::Database f = fa();
    invoicing::zaloz_knihu_faktur(f, 1);
    // The same prepared entry serves both attempts below, which works because the first one leaves
    // neither journal rows nor a book row behind.
    const ZapisKnihy z = *priprav_zapis_knihy(faktury, pole(), 3, 41);
    {
        ZapisDokladu zapis(u.db(), u.cesta(), {21, 12, 0});
        // The hook is called with a running number while the rows are written. Throwing at 2
        // breaks the journal midway, and the empty journal afterwards shows that no part of the
        // document stays.
        zapis.setPoRadku([](int n) {
            if (n == 2)
                throw db::Error(QStringLiteral("disk plný"));
        });
        EXPECT_FALSE(zapis_doklad_a_knihu(zapis, dokladSFakturou(), {faktury, z, {}}).ok());
        EXPECT_TRUE(u.radky().empty());
        EXPECT_TRUE(radkyKnihy(1).empty());
    }
    ZapisDokladu zapis(u.db(), u.cesta(), {21, 12, 0});
    // The last argument is a hook for the book step; its exception stands for a locked table. The
    // result is still ok because the document is in the journal, and the text of the exception is
    // passed on in chybaKnihy behind the book number.
    const auto v = zapis_doklad_a_knihu(zapis, dokladSFakturou(), {faktury, z, {}},
                                        [] { throw db::Error(QStringLiteral("Tabulku Kniha1 používá jiný program.")); });
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v->chybaKnihy, QStringLiteral("Doklad byl zapsán do účetnictví, zápis do knihy faktur č. 1 se však "
                                            "nezdařil: Tabulku Kniha1 používá jiný program."));
    EXPECT_EQ(u.radky().size(), 2u);
    EXPECT_TRUE(radkyKnihy(1).empty());
}

TEST_F(Kniha, PickHandsTheRowIntoTheDocument)
{
    RidUcet rid = pomoc::ridUcet();
    // The picked row sets no SU of its own, so the 321 expected on the credit side comes from this
    // selected account.
    rid.vybrane_ucty[3] = 321;
    VyberKnihy v;
    v.vybrano = true;
    v.kniha = 2;
    v.radek.Por_cislo = 8;
    v.radek.Cfa = 240117;
    v.radek.Fakturovano = 1210.5;
    v.radek.Dodavatel = 12;
    v.radek.Adr1 = QStringLiteral("Pila Dolní");
    v.radek.Ucet = QStringLiteral("123456");
    v.radek.Kod_banky = 2010;
    v.radek.Datum_doruceni = QDate(2024, 3, 1);
    v.radek.Datum_splatnosti = QDate(2024, 3, 11);
    v.dic = QStringLiteral("CZ12345678");

    Doklad d = pomoc::doklad();
    pomoc::radek(d.radky, 1, {"100", "211", "", "", "", "221"});
    d.radky(2, sl::Text) = QStringLiteral(" "); // a blank counts as empty
    dosad_z_knihy(d, v, rid);
    EXPECT_EQ(d.radky(2, sl::Castka), QStringLiteral("1210,50"));
    EXPECT_EQ(d.radky(2, sl::DalSu), QStringLiteral("321"));
    EXPECT_EQ(d.radky(2, sl::Text), QStringLiteral("Pila Dolní"));
    // With poradove left at its default the line gets the sequence number 8, not the supplier's
    // number 240117.
    EXPECT_EQ(d.radky(2, sl::Cfa), QStringLiteral("8"));
    EXPECT_EQ(d.hlavicka.partner, QStringLiteral("12"));
    EXPECT_EQ(d.panel.dic, QStringLiteral("CZ12345678"));
    EXPECT_EQ(d.panel.banka, QStringLiteral("123456/2010"));
    // The issue date of the document is filled from the delivery date of the book row.
    EXPECT_EQ(d.hlavicka.vystaveno, QDate(2024, 3, 1));
    EXPECT_EQ(d.hlavicka.splatno, QDate(2024, 3, 11));

    // "skutečné", no supplier number, every line but the last in use: the last line is taken.
    v.poradove = false;
    // Zeros mean "not given": the partner "44" set below must be cleared, and the bank account is
    // shown without a slash and code.
    v.radek.Dodavatel = 0;
    v.radek.Kod_banky = 0;
    Doklad plny = pomoc::doklad();
    plny.hlavicka.partner = QStringLiteral("44");
    for (int i = 1; i < kRadkuDokladu; ++i)
        plny.radky(i, sl::Nj2) = QStringLiteral("1");
    // This amount makes the last line used as well, so the test also shows that its old content is
    // overwritten.
    plny.radky(kRadkuDokladu, sl::Castka) = QStringLiteral("5");
    dosad_z_knihy(plny, v, rid);
    EXPECT_EQ(plny.radky(kRadkuDokladu, sl::Cfa), QStringLiteral("240117"));
    EXPECT_EQ(plny.radky(kRadkuDokladu, sl::Castka), QStringLiteral("1210,50"));
    EXPECT_TRUE(plny.hlavicka.partner.isEmpty());
    EXPECT_EQ(plny.panel.banka, QStringLiteral("123456"));

    // For a received invoice the number, amount and account go to the invoice panel. The local
    // name hides the fixture's fa() for the rest of the test.
    Doklad fa = pomoc::doklad();
    fa.hlavicka.druh = DruhDokladu::Prijata;
    dosad_z_knihy(fa, v, rid);
    EXPECT_EQ(fa.faktura.cislo, QStringLiteral("240117"));
    EXPECT_EQ(fa.faktura.castka, QStringLiteral("1210,50"));
    EXPECT_EQ(fa.faktura.su, QStringLiteral("321"));
}

// The picked row is marked with the written document's month and number, and only then.
TEST_F(Kniha, PickedRowMarkedWhenTheDocumentIsWritten)
{
    db::Database f = fa();
    invoicing::zaloz_knihu_faktur(f, 2);
    invoicing::ZaznamKnihy z;
    z.Por_cislo = 8;
    z.Fakturovano = 100;
    VyberKnihy v;
    v.kniha = 2;
    // pripoj returns the counter of the new row. Together with the book number it tells the write
    // which row to mark.
    v.radek.Pocitadlo = invoicing::pripoj(f, 2, z);
    FiltrKnihy filtr;
    // The default filter lists rows not yet posted, so the row is visible now and drops out of
    // this list once it has been marked.
    EXPECT_EQ(nacti_knihu(faktury, 2, filtr, 2024).size(), 1u);
    ZapisDokladu zapis(u.db(), u.cesta(), {21, 12, 0});
    // The entry slot is empty this time: the existing row is updated and no new one is appended.
    const auto r = zapis_doklad_a_knihu(zapis, dokladSFakturou(), {faktury, {}, v});
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->chybaKnihy.isEmpty());
    const invoicing::ZaznamKnihy k = invoicing::precti(radkyKnihy(2).at(0));
    EXPECT_EQ(k.Mesic_zuctovani, 3);
    EXPECT_EQ(k.Ucetni_doklad, 41);
    EXPECT_DOUBLE_EQ(k.Zbyva, 0) << "the ledger never writes what remains to pay";
    EXPECT_TRUE(nacti_knihu(faktury, 2, filtr, 2024).empty());
    filtr.zobrazit = Zauctovani::Zauctovane;
    EXPECT_EQ(nacti_knihu(faktury, 2, filtr, 2024).size(), 1u);
}

TEST_F(Kniha, BrowserFiltersAndSorts)
{
    db::Database f = fa();
    invoicing::zaloz_knihu_faktur(f, 1);
    const struct {
        int por, rok;
        double cfa, fakt;
        int dod;
    } radky[] = {{1, 2024, 500, 300.5, 7}, {2, 2024, 400, 100, 8}, {1, 2023, 600, 200, 7}};
    // Two rows share sequence number 1 in different years, and two share supplier 7, so that a
    // filter on one field alone can be told from one that also looks at the year.
    for (const auto &r : radky) {
        invoicing::ZaznamKnihy z;
        z.Por_cislo = r.por;
        z.Rok = r.rok;
        z.Cfa = r.cfa;
        z.Fakturovano = z.Zbyva = r.fakt;
        z.Dodavatel = r.dod;
        invoicing::pripoj(f, 1, z);
    }
    // Turns the result into a list of invoice numbers, so one comparison covers both which rows
    // were found and their order.
    auto cfa = [&](const FiltrKnihy &fl) {
        QStringList s;
        for (const auto &z : nacti_knihu(faktury, 1, fl, 2024))
            s << QString::number(z.Cfa);
        return s.join(u',');
    };
    FiltrKnihy fl;
    // The default order is by year and then sequence number: 1/2023, 1/2024, 2/2024.
    EXPECT_EQ(cfa(fl), QStringLiteral("600,500,400"));
    fl.tridit = TrideniKnihy::Fakturovano;
    // By invoiced amount the order is 100, 200, 300.5, which are the invoices 400, 600 and 500.
    EXPECT_EQ(cfa(fl), QStringLiteral("400,600,500"));
    fl.poradi = QStringLiteral("1");
    EXPECT_EQ(cfa(fl), QStringLiteral("500")) << "the sequence number of the accounting year only";
    // Resets the sort order together with the filters, since fl is carried from one check to the
    // next.
    fl = {};
    fl.castka = QStringLiteral("300,5");
    EXPECT_EQ(cfa(fl), QStringLiteral("500"));
    fl = {};
    fl.dodavatel = QStringLiteral("7");
    fl.tridit = TrideniKnihy::Cfa;
    EXPECT_EQ(cfa(fl), QStringLiteral("500,600"));
    // Added to supplier 7 from above; the filters narrow each other, so one of that supplier's two
    // invoices is left.
    fl.cfa = QStringLiteral("600");
    EXPECT_EQ(cfa(fl), QStringLiteral("600"));
    // Book 4 was never created, and the browser treats that as an empty list.
    EXPECT_TRUE(nacti_knihu(faktury, 4, {}, 2024).empty());
}

} // namespace
