// The posting dialog's rules: the invoice's pre-filling, the problem list, the normalisation,
// the text proposal and the clearing.
#include "postingfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Both column bounds are included and count from 1 like the grid, so radek(m, 1, 1, 11) gives
// eleven cells.
QStringList radek(const MrizkaUctovani &m, int r, int od, int po)
{
    QStringList l;
    for (int s = od; s <= po; ++s)
        l << m.at(r, s);
    return l;
}

// The dialog as the invoice of 1000 + 21 % leaves it, with March and section A.4. chosen.
UctovaniFaktury vyplnena(const pf::Firma &f)
{
    UctovaniFaktury u;
    // Fills in what the invoice and the template can give. The month, date, year and section set
    // after it are what the checks still need, and the normalisation comes last so that it sees
    // the finished rows.
    uctujeme_fakturu(u, pf::faktura1000(), pf::predpis(), f.stav.rid_ucet);
    u.mesic = 3;
    u.datum = QDate(2024, 3, 15);
    u.rok = 2024;
    u.panel.sekce = QStringLiteral("A.4.");
    uprav_zadani(u.mrizka, f.registry.tridy);
    return u;
}

// The control sums are computed anew from the grid on each call, so an amount changed by a test
// case takes part in the balance check.
QStringList chyby(const UctovaniFaktury &u, const pf::Firma &f)
{
    return Hledej_chyby(u, Spocitej_kontrolni_cisla(u.mrizka), f.registry, {21, 12, 0});
}

} // namespace

// Checks the pre-filling before any normalisation. Column 1 is the amount, 2 the debit account, 6
// the credit account, 9 the credit performance, 10 the text and 11 the invoice number.
TEST(PostingGrid, InvoiceFillsTheLinesTheTemplateAndThePanel)
{
    pf::Firma f;
    UctovaniFaktury u;
    uctujeme_fakturu(u, pf::faktura1000(), pf::predpis(), f.stav.rid_ucet);
    const MrizkaUctovani &m = u.mrizka;
    // The whole 1210 goes to the debit of 311; rows 2 and 6 set 210 and 1000 against it on the
    // credit side, so the sums agree.
    EXPECT_EQ(radek(m, 1, 1, 11), (QStringList{"1210", "311", "", "", "", "", "", "", "", "Odběratel a.s.", "240017"}));
    EXPECT_EQ(radek(m, 2, 1, 7), (QStringList{"210", "", "", "", "", "343", "21"}));
    // A rate the invoice does not use still gets a written "0" in the grid, whereas the panel
    // leaves its fields blank.
    EXPECT_EQ(radek(m, 3, 1, 1), QStringList{"0"});
    EXPECT_EQ(radek(m, 4, 6, 11), (QStringList{"343", "0", "", "", "", "240017"}));
    EXPECT_EQ(radek(m, 5, 1, 2), (QStringList{"0", "548"}));
    EXPECT_EQ(m.at(5, 10), QStringLiteral("zaokr.rozdíl - fa 240017"));
    EXPECT_EQ(radek(m, 6, 1, 9), (QStringList{"1000", "", "", "", "", "604", "", "", "1"}));
    EXPECT_EQ(u.doklad, QStringLiteral("4711"));
    // The VAT document is the invoice number here, while the accounting document is 4711. The
    // second half of the test switches the choice and expects 4711 in both.
    EXPECT_EQ(u.panel.doklad, QStringLiteral("240017"));
    // The three places follow the rates 21, 12 and 0 %; only the first has a code, a tax and a
    // base.
    EXPECT_EQ(u.panel.kod, (std::array<QString, 3>{"1", "", ""}));
    EXPECT_EQ(u.panel.dan, (std::array<QString, 3>{"210", "", ""}));
    EXPECT_EQ(u.panel.zaklad, (std::array<QString, 3>{"1000", "", ""}));
    EXPECT_EQ(u.panel.duzp, QDate(2024, 3, 15));
    EXPECT_EQ(u.panel.datumPD, QDate(2024, 3, 15));
    EXPECT_EQ(u.panel.predmet, QStringLiteral("00 Žádné z uvedených"));
    EXPECT_EQ(u.panel.rezim, QStringLiteral("0 - běžné plnění"));
    // The section is left for the user to choose, which is why the dialog opens with that problem
    // in its list.
    EXPECT_TRUE(u.panel.sekce.isEmpty());

    // The accounting document number as VAT document, by the ledger's choice.
    ledger::RidUcet rid = f.stav.rid_ucet;
    rid.dph_doklad_z_ucetniho = 1;
    UctovaniFaktury d;
    uctujeme_fakturu(d, pf::faktura1000(), pf::predpis(), rid);
    EXPECT_EQ(d.panel.doklad, QStringLiteral("4711"));
}

// A rounding of -0,01 on an invoice whose template has no account on row 5 yet (a new company's
// first rounding) is proposed on the debit of 548; an account in the template stays.
TEST(PostingGrid, RoundingRowIsProposedWithItsAccount)
{
    pf::Firma f;
    FakturaKUctovani fa = pf::faktura1000();
    // The sign turns on the way to the grid: a stored difference of 0.01 is expected as "-0,01" in
    // row 5.
    fa.zaokrouhlovaci_rozdil = 0.01L;
    RidFaZ bez = pf::predpis();
    // Column 1 of the template is the debit account, shown in grid column 2. The template has to
    // lack it, or the proposal of 548 could not be told from the template's own 548.
    bez.predpis(5, 1).clear();
    UctovaniFaktury u;
    uctujeme_fakturu(u, fa, bez, f.stav.rid_ucet);
    EXPECT_EQ(radek(u.mrizka, 5, 1, 6), (QStringList{"-0,01", "548", "", "", "", ""}));
    RidFaZ jiny = pf::predpis();
    jiny.predpis(5, 1).clear();
    // An account on the credit side alone is enough to stop the proposal, so the debit cell stays
    // blank.
    jiny.predpis(5, 5) = QStringLiteral("648");
    UctovaniFaktury v;
    uctujeme_fakturu(v, fa, jiny, f.stav.rid_ucet);
    EXPECT_EQ(radek(v.mrizka, 5, 1, 6), (QStringList{"-0,01", "", "", "", "", "648"}));
    UctovaniFaktury bezRozdilu;
    uctujeme_fakturu(bezRozdilu, pf::faktura1000(), bez, f.stav.rid_ucet);
    // Without a difference no account is proposed; the row shows "0" and nothing beside it.
    EXPECT_EQ(radek(bezRozdilu.mrizka, 5, 1, 2), (QStringList{"0", ""}));
}

// Shows how rows from 6 on are shared out: advances come before revenue, items are packed without
// gaps, and what does not fit is summed in the last row.
TEST(PostingGrid, AdvancesAndItemisedRevenue)
{
    pf::Firma f;
    {
        SCOPED_TRACE("one advance: row 6 keeps the template's accounts, revenue from row 7");
        FakturaKUctovani fa = pf::faktura1000();
        fa.zalohy[0].sloupec(1) = QStringLiteral("230099");
        fa.zalohy[0].sloupec(5) = QStringLiteral("500,5");
        fa.zalohy_celkem = 500.5L;
        // 1210 less the advance of 500,5. Row 1 is nevertheless expected to show the full 1210,
        // because the advance has a row of its own.
        fa.k_uhrade = 709.5L;
        UctovaniFaktury u;
        uctujeme_fakturu(u, fa, pf::predpis(), f.stav.rid_ucet);
        EXPECT_EQ(radek(u.mrizka, 1, 1, 1), QStringList{"1210"});
        // The advance brings its amount, text and number; account 604 and performance 1 are those
        // the template holds for row 6, whatever is written into it.
        EXPECT_EQ(radek(u.mrizka, 6, 1, 11),
                  (QStringList{"500,5", "", "", "", "", "604", "", "", "1", "záloha", "230099"}));
        EXPECT_EQ(u.mrizka.at(7, 1), QStringLiteral("1000"));
    }
    {
        SCOPED_TRACE("itemised, 20 items: rows 6-19 take items 1-14, row 20 the sum of 15-20");
        FakturaKUctovani fa = pf::faktura1000();
        fa.polozkove = true;
        for (int i = 0; i < kRadkuPolozek; ++i) {
            // Each item is worth its own number, so an amount in the grid tells which item it came
            // from: row 19 shows 14, five less than its row.
            fa.polozky[size_t(i)].sloupec(5) = QString::number(i + 1);
            fa.polozky[size_t(i)].sloupec(6) = i == 0 ? QStringLiteral("0,5") : QString(); // half off item 1
        }
        UctovaniFaktury u;
        uctujeme_fakturu(u, fa, pf::predpis(), f.stav.rid_ucet);
        // Item 1 is worth 1 and the 0,5 in column 6 halves it, so the discounted amount is what
        // gets posted.
        EXPECT_EQ(u.mrizka.at(6, 1), QStringLiteral("0,5"));
        EXPECT_EQ(u.mrizka.at(19, 1), QStringLiteral("14"));
        EXPECT_EQ(u.mrizka.at(20, 1), QStringLiteral("105")); // 15 + ... + 20
    }
    {
        SCOPED_TRACE("itemised with VAT included: the lines without VAT as written");
        FakturaKUctovani fa = pf::faktura1000();
        fa.polozkove = true;
        fa.rezim = RezimCen::VcetneDph;
        fa.polozky = {};
        // Only the third item is filled. It lands in row 6 and row 7 stays blank, so empty items
        // take up no rows. Column 9 is used instead of column 5 because the prices include VAT.
        fa.polozky[2].sloupec(9) = QStringLiteral("826,45");
        UctovaniFaktury u;
        uctujeme_fakturu(u, fa, pf::predpis(), f.stav.rid_ucet);
        EXPECT_EQ(u.mrizka.at(6, 1), QStringLiteral("826,45"));
        EXPECT_EQ(u.mrizka.at(7, 1), QString());
    }
}

// A tiny negative amount rounds to zero but keeps its sign, which would print as "-0". The values
// cover a negative zero, -1e-12 and the binary remainder of 0.1 + 0.2, beside a real negative that
// must keep its minus.
TEST(PostingGrid, AmountsNeverReadMinusZero)
{
    const std::vector<std::pair<long double, QString>> pripady{
        {0, "0"}, {-0.0L, "0"}, {-1e-12L, "0"}, {1210, "1210"}, {0.1L + 0.2L, "0,3"}, {-12.5L, "-12,5"}};
    for (const auto &[x, text] : pripady) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(castka_do_mrizky(x), text);
    }
}

TEST(PostingGrid, TheFilledInvoicePassesAndEachFaultIsNamed)
{
    pf::Firma f;
    // The unchanged invoice has to pass first; otherwise a problem in the cases below could not be
    // put down to their own change.
    EXPECT_EQ(chyby(vyplnena(f), f), QStringList{});

    struct Pripad {
        const char *nazev;
        // Changes a dialog that is already filled and normalised. The normalisation does not run
        // again, so a value it would have cleared still reaches the checks.
        std::function<void(UctovaniFaktury &)> zmena;
        QStringList ocekavano;
    };
    const std::vector<Pripad> pripady{
        {"code 25 with a base only passes",
         [](UctovaniFaktury &u) { u.panel.kod[1] = "25"; u.panel.zaklad[1] = "300"; }, {}},
        {"code 1 with a tax only passes", [](UctovaniFaktury &u) { u.panel.zaklad[0].clear(); }, {}},
        {"code 1 with a base only", [](UctovaniFaktury &u) { u.panel.dan[0].clear(); },
         {"Chybná data na panelu DPH (21 %)"}},
        {"a code not allowed", [](UctovaniFaktury &u) { u.panel.kod[2] = "14"; u.panel.dan[2] = "5"; },
         {"Chybný kód DPH (0 %)"}},
        {"a haléř of difference", [](UctovaniFaktury &u) { u.mrizka.at(6, 1) = "1000,01"; },
         {"Nesouhlasí  podvojnost !!!"}},
        {"no section", [](UctovaniFaktury &u) { u.panel.sekce.clear(); }, {"Není vybrána sekce kontrolního hlášení."}},
        // Supplies the control statement does not take: the code with the base alone, no section.
        {"an EU service: code 21, the base alone, no section",
         [](UctovaniFaktury &u) { u.panel.kod = {"", "", "21"}; u.panel.dan = {}; u.panel.zaklad = {"", "", "1000"};
                                  // With the section cleared the EU service passes; the later case
                                  // with the same code and A.4. still chosen must be refused.
                                  u.panel.sekce.clear(); }, {}},
        {"an export: code 22 at the basic rate's line",
         [](UctovaniFaktury &u) { u.panel.kod[0] = "22"; u.panel.dan[0].clear(); u.panel.sekce.clear(); }, {}},
        {"an EU service with a section",
         [](UctovaniFaktury &u) { u.panel.kod = {"", "", "21"}; u.panel.dan = {}; u.panel.zaklad = {"", "", "1000"}; },
         {"Plnění s kódem DPH 21 do kontrolního hlášení nepatří: sekci nevybírejte."}},
        {"a domestic supply beside an EU service still needs its section",
         [](UctovaniFaktury &u) { u.panel.kod[2] = "21"; u.panel.zaklad[2] = "500"; u.panel.sekce.clear(); },
         {"Není vybrána sekce kontrolního hlášení."}},
        {"a base with no code is still faulty",
         [](UctovaniFaktury &u) { u.panel.zaklad[2] = "500"; }, {"Chybná data na panelu DPH (0 %)"}},
        // The month must hold the invoice's DUZP, in the ledger's words.
        {"a month without the DUZP", [](UctovaniFaktury &u) { u.mesic = 2; },
         {"Datum uskutečnění účetního případu 15.3.2024 neleží ve zvoleném měsíci 2/2024."}},
        {"the DUZP in another year", [](UctovaniFaktury &u) { u.datum = QDate(2023, 3, 15); },
         {"Datum uskutečnění účetního případu 15.3.2023 neleží ve zvoleném měsíci 3/2024."}},
        {"no document, no month",
         [](UctovaniFaktury &u) { u.doklad = "0"; u.mesic = 0; },
         {"Není  zadané  číslo  dokladu !!!", "Není  zadané  účetní  období !!!"}},
        {"codes without a VAT document", [](UctovaniFaktury &u) { u.panel.doklad.clear(); },
         {"Není zadán doklad na panelu DPH."}},
        {"an amount without an account",
         [](UctovaniFaktury &u) { u.mrizka.at(8, 1) = "5"; u.mrizka.at(9, 1) = "-5"; },
         {"ř.8: Jsou zadané koruny a není účet.", "ř.9: Jsou zadané koruny a není účet."}},
        {"accounts, centres, performances, invoice number, unit",
         [](UctovaniFaktury &u) {
             u.mrizka.at(1, 3) = "7";    // 311/007 is not in the chart
             u.mrizka.at(2, 1) = "210";  // unchanged
             u.mrizka.at(6, 8) = "9";    // performance 1 allows centres 0 to 5 only; 604 allows 0
             u.mrizka.at(6, 12) = "12";  // no calculation units
             u.mrizka.at(2, 11).clear(); // VAT line without its invoice number
             // The row has an account on both sides, so its amount of 1 adds equally to debit and
             // credit. The balance holds and only the unknown performance is reported.
             u.mrizka.at(10, 1) = "1";
             u.mrizka.at(10, 2) = "548";
             u.mrizka.at(10, 6) = "604";
             u.mrizka.at(10, 9) = "2";   // performance 2 does not exist
         },
         {"ř.1: Účet MÁ DÁTI není v osnově.", "ř.2: Není zadané číslo faktury.", "ř.6: Účet DAL nemá povolené středisko.",
          "ř.6: Výkon DAL nemá povolené středisko.", "ř.6: Nepovolená kalkulační jednotka.", "ř.10: Výkon DAL není povolen."}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case starts from a fresh dialog, so no change carries over into the next one.
        UctovaniFaktury u = vyplnena(f);
        p.zmena(u);
        QStringList ch = chyby(u, f);
        // The sums come first in the list; the table lists them last for reading.
        if (ch.removeOne(QStringLiteral("Nesouhlasí  podvojnost !!!")))
            ch << QStringLiteral("Nesouhlasí  podvojnost !!!");
        // The whole list is compared, so an additional problem fails the case just as a missing
        // one does.
        EXPECT_EQ(ch, p.ocekavano);
    }
}

// Each row leaves a different set of cells standing, which shows that the clearing depends on the
// accounts and, for the invoice number, also on the row.
TEST(PostingGrid, NormalisationClearsWhatTheAccountsDoNotNeed)
{
    pf::Firma f;
    MrizkaUctovani m;
    // Row 1: no debit SU (its AU goes), a credit account without a performance need.
    for (const auto &[s, t] : std::vector<std::pair<int, QString>>{{1, "10"}, {2, "0"}, {3, "5"}, {6, "548"}, {9, "3"},
                                                                    {11, "77"}, {12, "4"}})
        m.at(1, s) = t;
    // Row 5 keeps its invoice number whatever its accounts; row 7 keeps it beside the cash account.
    m.at(5, 2) = "548";
    // Row 1 has the same account 548 on its credit side and loses its number 77; the rounding row
    // is the exception that keeps its own.
    m.at(5, 11) = "240017";
    m.at(7, 2) = "211";
    m.at(7, 11) = "88";
    // Row 8: revenue needs a performance: column 9 and the unit stay.
    m.at(8, 6) = "604";
    m.at(8, 9) = "1";
    m.at(8, 12) = "12";
    uprav_zadani(m, f.registry.tridy);
    // The "0" in column 2 counts as no account, so it goes together with the 5 beside it. Only the
    // amount and the credit account 548 remain.
    EXPECT_EQ(radek(m, 1, 1, 12), (QStringList{"10", "", "", "", "", "548", "", "", "", "", "", ""}));
    EXPECT_EQ(m.at(5, 11), QStringLiteral("240017"));
    EXPECT_EQ(m.at(7, 11), QStringLiteral("88"));
    // Account 604 keeps performance 1 and unit 12, while account 548 in row 1 lost both.
    EXPECT_EQ(radek(m, 8, 9, 12), (QStringList{"1", "", "", "12"}));
}

// Three lookups on one row: an exact match, a fall back to the general key, and no match.
TEST(PostingGrid, TextProposalPrefersTheExactKey)
{
    ledger::Seznamy s;
    // The first 22 characters are the key: an account and eight further places for the debit, then
    // the same for the credit; the text follows. Stars match any value. The general entry stands
    // first, so taking the first match would give the wrong text.
    s.texty << QStringLiteral("311********604********Tržba obecně") << QStringLiteral("3110000000060400000001Tržba za zboží");
    MrizkaUctovani m;
    m.at(6, 2) = "311";
    m.at(6, 6) = "604";
    m.at(6, 9) = "1";
    EXPECT_EQ(dosad_text(m, 6, s), QStringLiteral("Tržba za zboží"));
    // Performance 2 no longer fits the key ending in 1, so the entry with stars answers.
    m.at(6, 9) = "2";
    EXPECT_EQ(dosad_text(m, 6, s), QStringLiteral("Tržba obecně"));
    // Neither key has 602 on the credit side, and the proposal is then an empty text.
    m.at(6, 6) = "602";
    EXPECT_EQ(dosad_text(m, 6, s), QString());
}

TEST(PostingGrid, ClearingKeepsTheTemplateUnlessAskedFromRowSeven)
{
    // Each cell is given the number of its row and column, 302 for row 3, column 2, so a wrongly
    // cleared or moved cell shows in the failed comparison.
    MrizkaUctovani m;
    for (int r = 1; r <= kRadkuUctovani; ++r)
        for (int s = 1; s <= kSloupcuUctovani; ++s)
            m.at(r, s) = QStringLiteral("%1").arg(r * 100 + s);
    // The copy is taken before either clearing, so both variants start from the same full grid.
    MrizkaUctovani bez = m;
    smazat_ucty(bez, false);
    // The amount and columns 12 to 14 go, while the accounts, the text and, in this row, column 11
    // stay. Row 4 below also loses column 11.
    EXPECT_EQ(radek(bez, 3, 1, 14), (QStringList{"", "302", "303", "304", "305", "306", "307", "308", "309", "310", "311",
                                                 "", "", ""}));
    EXPECT_EQ(radek(bez, 4, 10, 11), (QStringList{"410", ""}));
    smazat_ucty(m, true);
    // The flag must make no difference above row 7: row 6 keeps the same cells in both grids, and
    // everything from row 7 to row 20 is empty.
    EXPECT_EQ(radek(m, 6, 2, 10), radek(bez, 6, 2, 10));
    EXPECT_EQ(radek(m, 7, 1, 14), QStringList(14, QString()));
    EXPECT_EQ(radek(m, 20, 1, 14), QStringList(14, QString()));

    // A cell, the zalohova flag and the answer expected for them. Cell (1, 1) is asked with both
    // values of the flag and is blocked each time; (1, 2) and (2, 1) are asked only with the flag
    // set and are open.
    struct Pripad {
        int radek, sloupec;
        bool zalohova, blokovana;
    };
    for (const Pripad &p : std::vector<Pripad>{{1, 1, false, true}, {1, 3, false, false}, {1, 9, false, true},
                                               {1, 10, false, false}, {3, 7, false, true}, {3, 8, false, false},
                                               {4, 11, false, true}, {5, 1, false, false}, {1, 1, true, true},
                                               {1, 2, true, false}, {2, 1, true, false}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(p.radek).arg(p.sloupec).arg(p.zalohova).toStdString());
        EXPECT_EQ(bunka_blokovana(p.radek, p.sloupec, p.zalohova), p.blokovana);
    }
}
