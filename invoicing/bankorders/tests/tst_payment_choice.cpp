/*
 * Checks the rules for choosing and recording payments on the functions themselves, without
 * windows. Plain tests cover the amount accepted for one invoice, the payment slots of one row,
 * the checks of the bulk form and the suggested file name. The database tests follow the path of a
 * run: invoices are put in the books, Nacti_data_pro_prikazy loads a book into the work table,
 * marking sets the amount to pay there, and zapis_platby carries the marked amounts back into the
 * books. The work table has to be loaded before anything can be marked in it.
 */
#include "invoicing/bankorders/payment_choice.h"
#include "ordersfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {
// The bulk dialog with only the named boxes filled.
HromadneOznaceni boxy(std::initializer_list<std::pair<QString HromadneOznaceni::*, const char *>> pole)
{
    HromadneOznaceni h;
    // `clen` points to a member of the struct, so a case names just the boxes it fills; the others
    // stay empty and set no limit.
    for (const auto &[clen, text] : pole)
        h.*clen = QString::fromUtf8(text);
    return h;
}
using H = HromadneOznaceni;
} // namespace

TEST(VyberRucne, OnlyUpToWhatRemains)
{
    // An empty text takes all that remains, and the exact remainder is still accepted; one
    // hundredth more is refused.
    const struct {
        const char *text;
        double zbyva;
        double castka; // -1: refused
    } pripady[] = {{"", 1000, 1000}, {"300", 1000, 300}, {"1000,00", 1000, 1000}, {"1000,01", 1000, -1},
                   {"999,5", 999.5, 999.5}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        const io::Result<double> r = castka_k_vyberu(QString::fromLatin1(c.text), c.zbyva);
        if (c.castka < 0) {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error(), QStringLiteral("Chybné zadání: u faktury zbývá uhradit jen 1000,00 Kč."));
        } else {
            ASSERT_TRUE(r.ok());
            EXPECT_DOUBLE_EQ(r.value(), c.castka);
        }
    }
    // The number is right-aligned in 12 characters and the amount in 15, with two decimals and a
    // comma.
    EXPECT_EQ(radek_vyberu(240017, 1234.5), QStringLiteral("      240017        1234,50"));
}

TEST(ZapisPlatby, SlotsOfOneRow)
{
    // All five slots are taken, with 100 to 500, so a new payment finds no free one.
    ZaznamKnihy pet;
    pet.Fakturovano = 2000;
    pet.Za_co = QStringLiteral("Řezivo");
    const char *data[] = {"1.1.2025", "2.2.2025", "3.3.2025", "4.3.2025", "5.3.2025"};
    for (int i = 0; i < 5; ++i)
        pet.platby[size_t(i)] = {QString::fromLatin1(data[i]), 100.0 * (i + 1)};
    ZaznamKnihy z = pet;
    // The two oldest payments merge to make room: 100 + 200 = 300 under the later date 2.2., the
    // others move up one slot and the new payment takes the last. -1 means that no earlier run is
    // being replaced.
    zapis_platbu(z, QStringLiteral("10.04.2025"), 100, -1);
    EXPECT_DOUBLE_EQ(z.platby[0].kcs, 300);
    EXPECT_EQ(z.platby[0].datum, QStringLiteral("2.2.2025"));
    EXPECT_EQ(z.platby[1].datum, QStringLiteral("3.3.2025"));
    EXPECT_EQ(z.platby[3].datum, QStringLiteral("5.3.2025"));
    EXPECT_EQ(z.platby[4].datum, QStringLiteral("10.04.2025"));
    EXPECT_DOUBLE_EQ(z.platby[4].kcs, 100);
    // The text is padded to 30 characters so that the asterisks, which mark the merged payments,
    // stand at its end.
    EXPECT_EQ(z.Za_co.size(), 30);
    EXPECT_TRUE(z.Za_co.startsWith(QStringLiteral("Řezivo ")));
    EXPECT_TRUE(z.Za_co.endsWith(QStringLiteral("***")));
    // The slots now hold 300 + 300 + 400 + 500 + 100 = 1600 of the 2000.
    EXPECT_DOUBLE_EQ(z.Zbyva, 400);

    // A run taken up again on 15.3.: the same amount replaces that day's payment, another is added.
    ZaznamKnihy zaplacena;
    // Paying 500 again matches the stored payment and takes its slot, leaving 0. Paying 400 does
    // not match, goes into the next slot and gives 500 - 900 = -400; the remainder may go below
    // zero.
    zaplacena.Fakturovano = 500;
    zaplacena.platby[0] = {QStringLiteral("15.3.2025"), 500};
    const struct {
        double kcs;
        double zbyva;
        int novy;       // the slot of the new payment
        QString slot1;  // what slot 1 holds afterwards
    } pripady[] = {{500, 0, 0, QStringLiteral("20.03.2025")}, {400, -400, 1, QStringLiteral("15.3.2025")}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kcs);
        ZaznamKnihy r = zaplacena;
        // The earlier run's day is passed as a number, year first, while the slot holds the text
        // "15.3.2025"; the match has to work across the two forms.
        zapis_platbu(r, QStringLiteral("20.03.2025"), c.kcs, 20250315);
        EXPECT_EQ(r.platby[0].datum, c.slot1);
        EXPECT_EQ(r.platby[size_t(c.novy)].datum, QStringLiteral("20.03.2025"));
        EXPECT_DOUBLE_EQ(r.platby[size_t(c.novy)].kcs, c.kcs);
        EXPECT_DOUBLE_EQ(r.Zbyva, c.zbyva);
    }
    // An empty slot and a zero amount agree in value, but without a date there is no payment to
    // replace.
    EXPECT_FALSE(platba_je_shodna(QString(), 0, 0, 20250315));
}

class Oznaceni : public ::testing::Test {
protected:
    ot::Knihy k;
    std::unique_ptr<db::WorkTable> pr;
    void SetUp() override
    {
        k.radek(1, 5, 2024, 7000);
        k.radek(1, 10, 2025, 3000);
        // The last argument is the value that dodOd and dodDo are compared with: from 50 up, only
        // this row is marked.
        k.radek(1, 12, 2025, 9000, {}, false, {}, 0, 77);
        pr = zaloz_pracovni_tabulku(k.faktury);
        MinulaPlatba m;
        Nacti_data_pro_prikazy(k.faktury, 1, pr->name(), {}, m);
    }
    // Amounts come back in the order in which SetUp added the rows; the expected vectors below
    // rely on that.
    std::vector<double> kolik()
    {
        std::vector<double> v;
        for (const PolozkaPrikazu &p : nacti_polozky(k.faktury, pr->name()))
            v.push_back(p.Kolik_zaplatime);
        return v;
    }
};

TEST_F(Oznaceni, RangesMarkTheirRows)
{
    // With a limit of 5000 the rows of 7000, 3000 and 9000 get 5000, 3000 and 5000, never more
    // than remains. Without one, a row in range is marked in full. Both ends of a range belong to
    // it, as 3000 and 7000 show.
    const struct {
        HromadneOznaceni h;
        std::vector<double> kolik;
    } pripady[] = {
        {boxy({{&H::uhradit, "5000"}}), {5000, 3000, 5000}},
        {boxy({{&H::porOd, "10"}}), {0, 3000, 9000}},
        {boxy({{&H::zbOd, "3000"}, {&H::zbDo, "7000"}}), {7000, 3000, 0}},
        {boxy({{&H::dodOd, "50"}}), {0, 0, 9000}},
        {boxy({{&H::splOd, "010125"}}), {0, 0, 0}}, // no due dates in these rows
    };
    int i = 0;
    for (const auto &c : pripady) {
        SCOPED_TRACE(i++);
        // Marks stay in the work table from one case to the next, so they are cleared before each.
        zrus_vse(k.faktury, pr->name());
        ASSERT_FALSE(je_neco_zadane(c.h).has_value());
        Proved_hromadne_oznaceni_polozek(k.faktury, pr->name(), c.h, 2025);
        EXPECT_EQ(kolik(), c.kolik);
    }
    // The last case marks no row, so there is nothing to count.
    const Vybrane v = Spocitej_vybrane_polozky(k.faktury, pr->name());
    EXPECT_EQ(v.pocet, 0);
}

TEST(OznaceniKontrola, RefusedBeforeAnythingIsMarked)
{
    // A limit does not excuse a bad amount: -100 is refused although porOd is filled. Due dates
    // need six digits, so "0101" without a year fails like 31 February.
    const struct {
        HromadneOznaceni h;
        const char *chyba;
    } pripady[] = {
        {boxy({}), "Nezadali jste žádné omezení."},
        {boxy({{&H::splOd, "310225"}}), "Datum splatnosti nemá správnou strukturu."},
        {boxy({{&H::splDo, "0101"}}), "Datum splatnosti nemá správnou strukturu."},
        {boxy({{&H::uhradit, "5x"}}), "Částka v poli \"Uhradit\" není platné číslo."},
        {boxy({{&H::porOd, "1"}, {&H::uhradit, "-100"}}), "Částka v poli \"Uhradit\" nesmí být záporná."},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.chyba);
        // A returned value means refusal and carries the text to show; an empty one means that
        // marking may start.
        const auto e = je_neco_zadane(c.h);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->text, QString::fromUtf8(c.chyba));
    }
}

class Zaznam : public ::testing::Test {
protected:
    ot::Knihy k;
    qint64 r1 = 0, r2 = 0, r3 = 0;
    std::unique_ptr<db::WorkTable> pr;
    void SetUp() override
    {
        r1 = k.radek(1, 1, 2025, 1000);
        r2 = k.radek(2, 1, 2025, 500);
        r3 = k.radek(2, 2, 2025, 800);
        pr = zaloz_pracovni_tabulku(k.faktury);
        MinulaPlatba m;
        Nacti_data_pro_prikazy(k.faktury, 1, pr->name(), {}, m);
        // The second load adds to the first, so one work table holds the rows of both books.
        Nacti_data_pro_prikazy(k.faktury, 2, pr->name(), {}, m);
        // Book 1 is paid in part, 300 of 1000, and the rows of book 2 in full.
        for (const PolozkaPrikazu &p : nacti_polozky(k.faktury, pr->name()))
            nastav_kolik(k.faktury, pr->name(), p.Pocitadlo, p.Pck == 1 ? 300 : p.Zbyva);
    }
};

TEST_F(Zaznam, RecordsEveryChosenRowAndListsAVanishedOne)
{
    // Deleted after loading, so the work table still lists a row that its book no longer has.
    k.faktury.exec(QStringLiteral("DELETE FROM Kniha2 WHERE Pocitadlo = :p"), {{QStringLiteral("p"), r2}});
    const VysledekZapisu v = zapis_platby(k.faktury, pr->name(), QStringLiteral("By_tr1"), QStringLiteral("10.04.2025"), -1);
    EXPECT_EQ(v.zapsano, 2);
    // A row that cannot be found costs one line in the list of errors and does not stop the rest;
    // the other two are recorded.
    EXPECT_EQ(v.chyby, QStringList{QStringLiteral("CHYBA: nelze zapsat platbu v KNIZE č. 2, FA č. 1001, 500 Kč.")});
    const ZaznamKnihy a = k.cti(1, r1);
    EXPECT_DOUBLE_EQ(a.Zbyva, 700);
    EXPECT_EQ(a.platby[0].datum, QStringLiteral("10.04.2025"));
    EXPECT_DOUBLE_EQ(k.cti(2, r3).Zbyva, 0);
}

TEST_F(Zaznam, AFailedRecordingLeavesEveryBookAsItWas)
{
    // The callback gets the number of the step and throws at the second, which breaks the
    // recording midway. The error reaches the caller and the books show none of the work done
    // before it.
    EXPECT_THROW(zapis_platby(k.faktury, pr->name(), QStringLiteral("By_tr1"), QStringLiteral("10.04.2025"), -1,
                              [](int krok) {
                                  if (krok == 2)
                                      throw db::Error(QStringLiteral("Záznam je zamčený."));
                              }),
                 db::Error);
    EXPECT_DOUBLE_EQ(k.cti(1, r1).Zbyva, 1000);
    EXPECT_TRUE(k.cti(2, r2).platby[0].datum.isEmpty());
    // The bank file already exists when the recording fails, so the message names it and tells the
    // user not to send it.
    EXPECT_EQ(hlaskaNezaznamenano(QStringLiteral("/data/faktury.kpc")),
              QStringLiteral("Soubor /data/faktury.kpc byl vytvořen, platby však nebyly zaznamenány – soubor neodesílejte."));
}

TEST(SouborWaldviertler, TodaysDayAndMonthBeforeTheRestOfTheStoredName)
{
    const QDate dnes(2025, 4, 9);
    const struct {
        const char *ulozene;
        const char *nabidka;
    } pripady[] = {{"", "0904"}, {"abcd", "0904"}, {"0101plat.txt", "0904plat.txt"}, {"abcde", "0904e"}};
    // The first four characters give way to day and month and the rest is kept: "abcde" on 9 April
    // gives "0904" + "e". Names of up to four characters leave the date alone.
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.ulozene);
        EXPECT_EQ(uprav_WaldWiertler(QString::fromLatin1(c.ulozene), dnes), QString::fromLatin1(c.nabidka));
    }
}
