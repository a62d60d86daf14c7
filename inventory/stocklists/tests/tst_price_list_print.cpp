/*
 * Checks the price-list print's logic without its window: which items are selected, how input is
 * checked, how a past state is rebuilt from movements, how values are summed by account, and what
 * the headings say. Cases mostly sit in tables run by a loop, with SCOPED_TRACE naming the failing
 * one. Tests that need data use a fresh fixture database, and those creating work tables also
 * check that none is left behind.
 */
#include "framework/forms/tests/printing.h"
#include "inventory/stocklists/price_list_print.h"
#include "stocklistsfixture.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory::tisk_ceniku;
using inventory::PolozkaCeniku;

// Makes an item in memory only. Value is independent of quantity and price, which lets cases such
// as quantity 3 at price 5 with value 0 exist.
PolozkaCeniku polozka(double mnozstvi, double cena, double kc, const char *nom = "AB1", const char *nazev = "Šroub M8",
                      int sklad = 1, int skupina = 1)
{
    PolozkaCeniku p;
    p.sklad = sklad;
    p.mat_sk = skupina;
    p.Nomenklatura = QString::fromUtf8(nom);
    p.Nazev = QString::fromUtf8(nazev);
    p.mnozstvi = mnozstvi;
    p.cena_skladova = cena;
    p.Kcs_celkem = kc;
    return p;
}

TEST(PriceListPrint, SelectionFollowsBoundsAndChoices)
{
    struct Pripad {
        const char *nazev;
        std::function<void(Zadani &)> zadej;
        PolozkaCeniku p;
        bool vybrana;
    };
    const auto nic = [](Zadani &) {};
    // The expectations pin down some less obvious rules. With no price typed, the lower limit lies
    // above 0.009 and no higher than 0.01, so free items need a typed 0. Zero and non-zero states
    // go by the value and not the quantity, and 0.0005 counts as zero. Value ranges have a small
    // tolerance at both ends: for 5 to 10, 4.9995 and 10.0009 pass while 4.998 fails. Code is a
    // case-sensitive prefix, name a fragment in any case.
    const std::vector<Pripad> pripady = {
        {"no restriction, price 0.01", nic, polozka(1, 0.01, 0.01), true},
        {"no restriction, price 0.009 stays out", nic, polozka(1, 0.009, 0.01), false},
        {"no restriction, price 0 stays out", nic, polozka(3, 0, 0), false},
        {"a typed lower price bound of 0 lets price 0 in", [](Zadani &z) { z.cena[0] = QStringLiteral("0"); }, polozka(3, 0, 0), true},
        {"only zero states keep quantity 3 with value 0", [](Zadani &z) { z.stavy = Stavy::Nulove; }, polozka(3, 5, 0), true},
        {"only zero states drop value 5", [](Zadani &z) { z.stavy = Stavy::Nulove; }, polozka(1, 5, 5), false},
        {"only non-zero states drop value 0.0005", [](Zadani &z) { z.stavy = Stavy::Nenulove; }, polozka(1, 5, 0.0005), false},
        {"only non-zero states keep quantity 0 with value 2", [](Zadani &z) { z.stavy = Stavy::Nenulove; }, polozka(0, 5, 2), true},
        {"value 4.9995 passes 5 to 10",
         [](Zadani &z) { z.celkem = {QStringLiteral("5"), QStringLiteral("10")}; }, polozka(1, 4.9995, 4.9995), true},
        {"value 4.998 fails 5 to 10",
         [](Zadani &z) { z.celkem = {QStringLiteral("5"), QStringLiteral("10")}; }, polozka(1, 4.998, 4.998), false},
        {"value 10.0009 passes 5 to 10",
         [](Zadani &z) { z.celkem = {QStringLiteral("5"), QStringLiteral("10")}; }, polozka(1, 10.0009, 10.0009), true},
        {"quantity range with a sign", [](Zadani &z) { z.mnozstvi = {QStringLiteral("-5"), QStringLiteral("-1")}; },
         polozka(-2, 5, -10), true},
        {"store outside its range", [](Zadani &z) { z.sklad = {QStringLiteral("2"), QString()}; }, polozka(1, 5, 5), false},
        {"group within a one-sided range", [](Zadani &z) { z.skupina = {QString(), QStringLiteral("1")}; }, polozka(1, 5, 5), true},
        {"code prefix", [](Zadani &z) { z.nomenklatura = QStringLiteral("AB"); }, polozka(1, 5, 5), true},
        {"code prefix is case-sensitive", [](Zadani &z) { z.nomenklatura = QStringLiteral("ab"); }, polozka(1, 5, 5), false},
        {"code must begin with the text", [](Zadani &z) { z.nomenklatura = QStringLiteral("B1"); }, polozka(1, 5, 5), false},
        {"name fragment ignores case", [](Zadani &z) { z.nazev = QStringLiteral("ŠROUB"); }, polozka(1, 5, 5), true},
        {"name fragment anywhere", [](Zadani &z) { z.nazev = QStringLiteral("m8"); }, polozka(1, 5, 5), true},
        {"name fragment missing", [](Zadani &z) { z.nazev = QStringLiteral("matice"); }, polozka(1, 5, 5), false},
    };
    st::Sklad s;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        Zadani z;
        p.zadej(z);
        // An empty reconstruction means the current state, so the item's own numbers are judged
        // and the fixture's tables can stay empty.
        StavPolozky stav(*s.zasoby, {});
        Hodnoty h;
        EXPECT_EQ(chci_tu_vetu(p.p, nastav_meze(z), z, stav, h), p.vybrana);
    }
}

TEST(PriceListPrint, ChecksStopAtTheFirstFailure)
{
    struct Pripad {
        std::array<QString, 3> trideni;
        bool polozkovy;
        QString zprava;
        int pole;
    };
    const QString stejne = QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\r\npro třídění - nepřípustné.");
    // Blank sort fields never count as equal to each other; all three blank is an error only for
    // the itemised print. Pairs are compared in the order 1-2, 1-3, 2-3, so three equal fields
    // report 1 and 2. The message counts fields from 1 while pole counts from 0 and names the
    // pair's first: equal fields 2 and 3 give pole 1.
    const std::vector<Pripad> pripady = {
        {{}, true, QStringLiteral("U této volby musíte zadat třídící hledisko."), 0},
        {{}, false, {}, 0},
        {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}, true, stejne.arg(1).arg(2), 0},
        {{QStringLiteral("3"), QString(), QStringLiteral("3")}, false, stejne.arg(1).arg(3), 0},
        {{QString(), QStringLiteral("2"), QStringLiteral("2")}, true, stejne.arg(2).arg(3), 1},
        {{QStringLiteral("1"), QStringLiteral("01"), QString()}, true, {}, 0}, // compared as texts
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, true, {}, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE((p.trideni[0] + u'|' + p.trideni[1] + u'|' + p.trideni[2]).toStdString());
        Zadani z;
        z.trideni = p.trideni;
        const std::optional<ChybaZadani> ch = proved_kontrolu(z, p.polozkovy);
        // No error is compared as an empty message, so one check covers both a missing and an
        // unexpected error.
        EXPECT_EQ(ch ? ch->zprava : QString(), p.zprava);
        if (ch) {
            EXPECT_EQ(ch->pole, p.pole);
        }
    }
}

TEST(PriceListPrint, ReconstructedButtonsNeedExactlyOneOfMonthAndDay)
{
    // The month must be 1 to 12, while the day only has to be filled in: "x" enables the buttons.
    // Both filled or both blank disables them.
    const std::tuple<const char *, const char *, bool> pripady[] = {
        {"", "", false},  {"1", "", true},   {"12", "", true},        {"13", "", false},
        {"0", "", false}, {"", "x", true},   {"3", "31.1.2024", false}, {" ", " ", false},
    };
    for (const auto &[mesic, den, povoleno] : pripady) {
        SCOPED_TRACE(std::string(mesic) + "|" + den);
        EXPECT_EQ(rekonstrukce_povolena(QString::fromLatin1(mesic), QString::fromLatin1(den)), povoleno);
    }
    Zadani z;
    // Whether the day is a real date is decided here, later than the button check: 31 February and
    // plain words give no reconstruction.
    z.den = QStringLiteral("31.2.2024");
    EXPECT_FALSE(rekonstrukce(z));
    z.den = QStringLiteral("dnes");
    EXPECT_FALSE(rekonstrukce(z));
    z.den = QStringLiteral("31.1.2024");
    // Has to be an ASSERT, because the lines below take the optional's value.
    ASSERT_TRUE(rekonstrukce(z));
    EXPECT_EQ(rekonstrukce(z).value().den, QDate(2024, 1, 31));
    EXPECT_EQ(jaka_rekonstrukce(rekonstrukce(z).value(), 2024), QStringLiteral("rekonstrukce k 31.1.2024"));
    // The day is cleared before the month is set, since the two exclude each other.
    z.den.clear();
    z.mesic = QStringLiteral("1");
    EXPECT_EQ(jaka_rekonstrukce(rekonstrukce(z).value(), 2024), QStringLiteral("rekonstrukce ke konci účetního období 1/2024"));
    EXPECT_EQ(jaka_rekonstrukce({}, 2024), QString());
}

TEST(PriceListPrint, ReconstructionTakesLaterMovementsOut)
{
    st::Sklad s;
    // Now 10 units worth 100: a receipt of 4 in February, an issue of 2 in March, a receipt of 1
    // on the last day of January; movements of other items must not count.
    s.pohyb(1, 1, "A1", QDate(2024, 1, 31), 10, 1, 10, 8, 80);
    s.pohyb(1, 1, "A1", QDate(2024, 2, 5), 10, 4, 40, 12, 120);
    s.pohyb(1, 1, "A1", QDate(2024, 3, 5), 60, -2, -20, 10, 100);
    // Three movements that differ from A1 in just one part of the key: store, group, and the
    // letter case of the code. Were one of them counted, 50 pieces would be taken out and month 1
    // would end at 8 - 50 = -42.
    s.pohyb(2, 1, "A1", QDate(2024, 3, 5), 10, 50, 500, 50, 500);
    s.pohyb(1, 2, "A1", QDate(2024, 3, 5), 10, 50, 500, 50, 500);
    s.pohyb(1, 1, "a1", QDate(2024, 3, 5), 10, 50, 500, 50, 500);
    s.pohyb(1, 1, "B1", QDate(2024, 2, 5), 10, 4, 40, 4, 40);
    const PolozkaCeniku a = polozka(10, 10, 100, "A1");
    const PolozkaCeniku b = polozka(4, 10, 40, "B1");
    struct Pripad {
        const char *nazev;
        Rekonstrukce r;
        const PolozkaCeniku &p;
        double mnozstvi, cena, kc;
    };
    // The state is rebuilt backwards from today's 10 pieces worth 100. For month 1, February's 4
    // and March's -2 are taken out: 10 - 4 + 2 = 8 and 100 - 40 + 20 = 80. For month 2 only March
    // goes: 12 and 120. The day limit is inclusive: 31 January keeps that day's receipt, 30
    // January removes it as well and leaves 7 and 70. B1 drops to 4 - 4 = 0 pieces, where no price
    // can be worked out from the value, so the price-list one stays.
    const std::vector<Pripad> pripady = {
        {"current state", {}, a, 10, 10, 100},
        {"end of month 1", {1, {}, {}}, a, 8, 10, 80},
        {"end of month 2", {2, {}, {}}, a, 12, 10, 120},
        {"end of month 12 is the current state", {12, {}, {}}, a, 10, 10, 100},
        {"end of the day keeps its movements", {0, QDate(2024, 1, 31), {}}, a, 8, 10, 80},
        {"the day before takes them out", {0, QDate(2024, 1, 30), {}}, a, 7, 10, 70},
        {"quantity 0 keeps the current stock price", {1, {}, {}}, b, 0, 10, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        StavPolozky stav(*s.zasoby, p.r);
        const Hodnoty h = stav.hodnoty(p.p);
        EXPECT_DOUBLE_EQ(h.mnozstvi, p.mnozstvi);
        EXPECT_DOUBLE_EQ(h.cena, p.cena);
        EXPECT_DOUBLE_EQ(h.kc, p.kc);
    }
}

TEST(PriceListPrint, AccountsComeFromTheAssetRows)
{
    // The part after the slash is padded with zeros to three digits, a missing one becomes 000,
    // and surrounding blanks are dropped.
    const std::pair<const char *, const char *> tvary[] = {
        {"112", "112/000"}, {"112/1", "112/001"}, {"112/12", "112/012"}, {"112/123", "112/123"}, {" 132/5 ", "132/005"}};
    for (const auto &[predpis, ucet] : tvary)
        EXPECT_EQ(upraveny_ucet(QString::fromLatin1(predpis)), QString::fromLatin1(ucet));
    // Members are used here as row number, group, movement kind and account. The kind 10 row must
    // not reach the list, only kind 0 rows do.
    const std::vector<inventory::UcetniPredpis> p = {
        {0, 1, 10, QStringLiteral("131")}, {0, 1, 0, QStringLiteral("112/1")}, {0, 5, 0, QStringLiteral("132")},
        {0, 1, 0, QStringLiteral("999")}};
    const std::vector<QString> ucty = seznam_uctu(p);
    // Each entry is the group in two digits followed by the account: group 1 with 112/1 gives "01"
    // + "112/001". The order of the rows is kept, and group 1 appears twice; the lookup below
    // returns its first entry.
    EXPECT_EQ(ucty, (std::vector<QString>{QStringLiteral("01112/001"), QStringLiteral("05132/000"), QStringLiteral("01999/000")}));
    EXPECT_EQ(ucet_skupiny(ucty, 1), QStringLiteral("112/001"));
    EXPECT_EQ(ucet_skupiny(ucty, 5), QStringLiteral("132/000"));
    EXPECT_EQ(ucet_skupiny(ucty, 7), bez_uctu());
    // The question marks are escaped because two of them followed by a slash form a trigraph,
    // which older C++ standards read as a backslash.
    EXPECT_EQ(bez_uctu(), QStringLiteral("\?\?\?/\?\?\?"));
}

TEST(PriceListPrint, AccountingLinesFollowRunsOfGroups)
{
    st::Sklad s;
    // Groups 1 and 3 share 112/000 but are no neighbours; group 4 has no prescription; group 5's
    // items cancel out.
    s.predpis(1, 0, "112");
    s.predpis(2, 0, "132");
    s.predpis(3, 0, "112");
    s.predpis(5, 0, "139");
    // Items go in with group 3 first, so the expected lines show that the output follows the group
    // number and not the order of insertion. Group 1 has items in two stores, 10 + 5, which end up
    // in one line of 15.
    s.polozka(1, 3, "C", 1, 30, 30);
    s.polozka(1, 1, "A", 1, 10, 10);
    s.polozka(1, 2, "B", 1, 20, 20);
    s.polozka(2, 1, "A2", 1, 5, 5);
    s.polozka(1, 4, "D", 1, 7, 7);
    s.polozka(1, 5, "E", 1, 3, 3);
    s.polozka(1, 5, "F", 1, -3, -3);
    s.pohyb(1, 2, "B", QDate(2024, 6, 1), 10, 1, 20, 1, 20); // gone when rebuilt for month 5
    // For month 5 group 2's June receipt is taken out, 20 - 20 = 0, and its line disappears just
    // like group 5's 3 - 3. Groups 1 and 3 stay separate lines even when they become neighbours in
    // the result.
    for (const auto &[mesic, cekane] : std::vector<std::pair<int, QStringList>>{
             {0, {QStringLiteral("112/000 15"), QStringLiteral("132/000 20"), QStringLiteral("112/000 30"), bez_uctu() + QStringLiteral(" 7")}},
             {5, {QStringLiteral("112/000 15"), QStringLiteral("112/000 30"), bez_uctu() + QStringLiteral(" 7")}}}) {
        SCOPED_TRACE(mesic);
        // The work table belongs to t and goes at the end of each pass, which the check after the
        // loop depends on.
        auto t = napln_ucty(*s.zasoby, {mesic, {}, {}}, seznam_uctu(inventory::nacti_predpisy(*s.zasoby)));
        ASSERT_TRUE(t);
        QStringList radky;
        for (const db::Record &r : s.zasoby->select(QStringLiteral("SELECT ucet, Kcs FROM %1 ORDER BY Pocitadlo").arg(t->name())))
            radky << r.value(0).toString() + u' ' + QString::number(r.value(1).toDouble());
        EXPECT_EQ(radky, cekane);
    }
    EXPECT_EQ(s.pracovni(), QStringList());
}

TEST(PriceListPrint, WorkTableHoldsTheSelectedItemsAndGoesWhenStopped)
{
    st::Sklad s;
    // Three items, of which "Nula" is left out for its price of 0. B is in the higher store but
    // the lower group, so the order of the two others tells which sort key comes first.
    s.polozka(2, 1, "B", 2, 10, 20, "Matice");
    s.polozka(1, 1, "A", 1, 0, 0, "Nula");
    s.polozka(1, 7, "C", 3, 5, 15, "Podložka");
    Zadani z;
    // Sort codes 2 and 1 mean group, then store. Sum codes 1 and 5 fill the first and third sum
    // columns with the store as two digits and the quantity, while the blank second one stays
    // empty; hence "B 02 |2".
    z.trideni = {QStringLiteral("2"), QStringLiteral("1"), QString()};
    z.soucty = {QStringLiteral("1"), QString(), QStringLiteral("5")};
    auto t = napln_polozky(*s.zasoby, z, nastav_meze(z), {}, true);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->name().startsWith(QLatin1String("CP")));
    QStringList radky;
    db::Cursor c(*s.zasoby, t->name(), QStringLiteral("By_Tr1"));
    for (c.first(); !c.eof(); c.next())
        radky << c.value(QStringLiteral("Nomenklatura")).toString() + u' ' + c.value(QStringLiteral("Udaj_pro_soucet_1")).toString()
                     + u' ' + c.value(QStringLiteral("Udaj_pro_soucet_2")).toString() + u'|'
                     + c.value(QStringLiteral("Udaj_pro_soucet_3")).toString();
    EXPECT_EQ(radky, (QStringList{QStringLiteral("B 02 |2"), QStringLiteral("C 01 |3")}));
    // Drops the first work table, so that the last check speaks for the stopped run as well.
    t.reset();
    int volani = 0;
    // The callback allows the first call and refuses the second. The fill must then return nothing
    // and remove the table it had begun.
    EXPECT_FALSE(napln_polozky(*s.zasoby, z, nastav_meze(z), {}, false, [&](int, int) { return ++volani < 2; }));
    EXPECT_EQ(s.pracovni(), QStringList());
}

TEST(PriceListPrint, HeadingTextsDescribeTheRun)
{
    Zadani z;
    // An untouched input sorts by store, has no sums and reports no restriction, although its
    // default price limit does keep free items out.
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  sklad"));
    EXPECT_EQ(jake_jsou_tu_soucty(z), QStringLiteral("BEZ  SOUČTŮ"));
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("BEZ  OMEZENÍ"));
    // A code that names no column counts as no sorting at all.
    z.trideni = {QString(), QStringLiteral("9"), QString()};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("NETŘÍDĚNO"));
    // A blank field in the middle is skipped without leaving a gap in the text, and sums are
    // listed in the order entered, 7 before 2.
    z.trideni = {QStringLiteral("2"), QString(), QStringLiteral("4")};
    z.soucty = {QStringLiteral("7"), QStringLiteral("2"), QString()};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  mat.skupina  -  název"));
    EXPECT_EQ(jake_jsou_tu_soucty(z), QStringLiteral("SOUČTY  ZA:  celkem Kč  -  mat.skupina"));
    // Of a one-sided range the open end is printed as its default limit: 0 below the store,
    // 999999999999,99 above the price. Ranges left wholly blank are not mentioned.
    z.sklad = {QString(), QStringLiteral("5")};
    z.nomenklatura = QStringLiteral("AB");
    z.cena = {QStringLiteral("1,5"), QString()};
    z.stavy = Stavy::Nulove;
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)),
              QStringLiteral("OMEZENÍ:  sklad 0 až 5,  nom. AB,  cena skl. 1,5 až 999999999999,99,  jen nulové"));
}

} // namespace
