/*
 * Runs the price list's filter, display helpers and hub window against a real database in a
 * temporary company tree. The fixture inserts items through one connection, and the window tests
 * then open TForm6 on the same company, so rows must exist before otevri() loads the grid. Helper
 * tests need no database and check pure functions: quantity text, calculation display, button
 * states and the red row rule. Window tests drive the public buttons and edits, and answer message
 * boxes in advance through zt::Boxes.
 */
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "inventory/data/tables.h"
#include "inventory/pricelist/hub.h"
#include "inventory/pricelist/hub_form.h"
#include "inventory/pricelist/price_list_filter.h"
#include "platform/ui/datagrid.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Fixture for the tests that need a cenik table; each test gets its own tree and connection, so
// rows never leak from one test to the next.
class Cenik : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Firma firma;
    // Optional because the path is known only in SetUp. Declared after tree, so it is destroyed
    // first and the connection closes before the tree goes away.
    std::optional<db::Database> zasoby;

    void SetUp() override
    {
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        zasoby.emplace(tree.agenda(QStringLiteral("Zasoby")));
        // Must come before the first polozka(), which inserts into the cenik table.
        zaloz_chybejici_tabulky(*zasoby);
    }
    // Inserts one item and returns its key, which the window tests compare with Pocitadlo. The
    // defaults give zero quantity and value, the state in which an item may be deleted.
    qint64 polozka(const QString &nomenklatura, const QString &nazev, double mnozstvi = 0, double kc = 0,
                   int sklad = 1, int skupina = 1)
    {
        PolozkaCeniku p;
        p.sklad = sklad;
        p.mat_sk = skupina;
        p.Nomenklatura = nomenklatura;
        p.Nazev = nazev;
        p.mnozstvi = mnozstvi;
        p.Kcs_celkem = kc;
        return cenik().insert(*zasoby, p);
    }
    // Runs the SQL and bound parameters from dotaz_ceniku() for real and returns the nomenclatures
    // in result order, so a test checks both the selection and the sort.
    QStringList nomenklatury(const FiltrCeniku &f)
    {
        const DotazCeniku d = dotaz_ceniku(f);
        QStringList out;
        for (const PolozkaCeniku &p : cenik().select(*zasoby, d.sql, d.params))
            out << p.Nomenklatura;
        return out;
    }
};

FiltrCeniku zobraz(Zobrazit z)
{
    FiltrCeniku f;
    f.zobrazit = z;
    return f;
}

} // namespace

TEST_F(Cenik, FilterBindsEveryTypedValue)
{
    polozka(QStringLiteral("AB12"), QStringLiteral("Šroub"));
    polozka(QStringLiteral("ab-3"), QStringLiteral("Matice"), 0, 0, 2);
    polozka(QStringLiteral("XAB"), QStringLiteral("Xab"), 0, 0, 1, 7);
    polozka(QStringLiteral("A%B"), QStringLiteral("O'Neill čep"), 0, 0, 12);
    // Nomenclature matches from its start and the name anywhere, both ignoring case: "ab" as
    // nomenclature finds AB12 and ab-3 but not XAB, while as a name it finds "Xab". A typed
    // percent sign is literal, so "a%" finds just A%B. Warehouse and group are numbers with outer
    // blanks ignored; "1 OR 1=1" is no number and finds nothing. Blank fields do not restrict, and
    // the last case also shows the default order by warehouse as a number: 1, 1, 2, 12.
    const struct {
        FiltrCeniku filtr;
        QStringList ocekavane;
    } pripady[] = {
        {{{}, {}, QStringLiteral("ab"), {}}, {QStringLiteral("AB12"), QStringLiteral("ab-3")}},
        {{{}, {}, {}, QStringLiteral("ab")}, {QStringLiteral("XAB")}},
        {{{}, {}, QStringLiteral("a%"), {}}, {QStringLiteral("A%B")}},
        {{{}, {}, {}, QStringLiteral("o'neill Č")}, {QStringLiteral("A%B")}},
        {{QStringLiteral("12"), {}, {}, {}}, {QStringLiteral("A%B")}},
        {{QStringLiteral(" 1"), QStringLiteral("7"), {}, {}}, {QStringLiteral("XAB")}},
        {{QStringLiteral("1 OR 1=1"), {}, {}, {}}, {}},
        {{QStringLiteral("  "), QStringLiteral(" "), QStringLiteral("  "), {}}, {QStringLiteral("AB12"),
                                                                                 QStringLiteral("XAB"),
                                                                                 QStringLiteral("ab-3"),
                                                                                 QStringLiteral("A%B")}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE((c.filtr.sklad + "|" + c.filtr.ms + "|" + c.filtr.nomenklatura + "|" + c.filtr.nazev).toStdString());
        EXPECT_EQ(nomenklatury(c.filtr), c.ocekavane);
    }
}

TEST_F(Cenik, ShowConditionsAndSortsEndInTheCounter)
{
    // The values 0.004 and 0.002 would round to 0.00, yet they count as nonzero. Either quantity
    // or value decides: N2 with quantity 5 and value 0 is listed among the nonzero items and among
    // the zero ones.
    polozka(QStringLiteral("N1"), QStringLiteral("b"), 0, 0.004);
    polozka(QStringLiteral("N2"), QStringLiteral("a"), 5, 0);
    polozka(QStringLiteral("N3"), QStringLiteral("c"), -1, -10);
    polozka(QStringLiteral("N4"), QStringLiteral("a"), 2, 20);
    polozka(QStringLiteral("N5"), QStringLiteral("d"), 0, 0.002);
    EXPECT_EQ(nomenklatury(zobraz(Zobrazit::Nenulove)),
              (QStringList{QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4"),
                           QStringLiteral("N5")}));
    EXPECT_EQ(nomenklatury(zobraz(Zobrazit::Nulove)),
              (QStringList{QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N5")}));
    EXPECT_EQ(nomenklatury(zobraz(Zobrazit::Zaporne)), QStringList{QStringLiteral("N3")});
    FiltrCeniku podleNazvu;
    // Index 5 is the last of the six sorts and orders by name. N2 and N4 share the name "a", so
    // the counter decides and N2, inserted earlier, comes first.
    podleNazvu.trideni = 5;
    EXPECT_EQ(nomenklatury(podleNazvu), (QStringList{QStringLiteral("N2"), QStringLiteral("N4"), QStringLiteral("N1"),
                                                    QStringLiteral("N3"), QStringLiteral("N5")}));
    EXPECT_EQ(trideni_ceniku().size(), 6);
}

TEST(Hub, QuantityDropsItsTrailingZeros)
{
    // The text starts from three decimals, and left moves back by 8 for each zero dropped. 12.5
    // loses two zeros, so 16; a whole number loses three zeros and the point, so 3 * 8 + 4 = 28.
    // Zeros before the point stay, as in 10.
    const struct {
        double mnozstvi;
        const char *text;
        int posun;
    } pripady[] = {{12.5, "12.5", 16}, {12, "12", 28}, {12.345, "12.345", 0}, {3, "3", 28},
                   {3.1, "3.1", 16},   {3.12, "3.12", 8}, {10, "10", 28},    {-0.25, "-0.25", 8}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.mnozstvi);
        int left = 157;
        EXPECT_EQ(zobrazit_mnozstvi(c.mnozstvi, &left).trimmed(), QString::fromUtf8(c.text));
        EXPECT_EQ(left, 157 - c.posun);
    }
}

TEST(Hub, DisplayShowsUsedLevelsAndDotsForNothing)
{
    PolozkaCeniku p;
    p.MJ = QStringLiteral("ks");
    p.mnozstvi = 12.5;
    p.cena_skladova = 1234.5;
    p.Kcs_celkem = 15431.25;
    p.proc_DPH = 21;
    p.proc_skl_prir_A = 100;
    p.skladova_prirazka_A = 12.34;
    p.prodejni_cena_bez_DPH_A = 24.68;
    p.proc_skl_prir_B = 50; // a percent alone does not use the level
    p.posl_prijem_pohyb = 12;
    p.posl_prijem_doklad = 77;
    p.posl_prijem_datum = QDate(2024, 3, 5);
    // A document number without a date is not enough for the last issue: its three fields all show
    // dots.
    p.posl_vydej_doklad = 5;
    const Displej d = udaje_na_displeji(p);
    EXPECT_EQ(d.mnozstvi.trimmed(), QStringLiteral("12.5"));
    EXPECT_EQ(d.skladova_cena.trimmed(), QStringLiteral("1234.50 Kč"));
    EXPECT_EQ(d.prijem, (std::array<QString, 3>{QStringLiteral("5.3.2024"), QStringLiteral("77"), QStringLiteral("12")}));
    EXPECT_EQ(d.vydej, (std::array<QString, 3>{QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")}));
    // Rows of kalkulace are quantities and columns are levels A to C. The percent of B is shown
    // although the level is unused, but row 5 gives VAT just for A, the one level in use.
    EXPECT_EQ(d.kalkulace[0], (std::array<QString, 3>{QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("...")}));
    EXPECT_EQ(d.kalkulace[1][0], QStringLiteral("12,34"));
    EXPECT_EQ(d.kalkulace[5], (std::array<QString, 3>{QStringLiteral("21"), QStringLiteral("..."), QStringLiteral("...")}));
    // Levels are numbered from 1 here, while the kalkulace columns start at 0.
    EXPECT_TRUE(je_zadan_sloupec(p, 1));
    EXPECT_FALSE(je_zadan_sloupec(p, 2));
    p.proc_DPH = 0.001;
    EXPECT_EQ(udaje_na_displeji(p).kalkulace[5][0], QStringLiteral("..."));
}

TEST(Hub, DeletingNeedsQuantityAndValueExactlyZeroAndRedNeedsARoundedNegative)
{
    PolozkaCeniku p;
    EXPECT_TRUE(stav_tlacitek(&p).smazat);
    // Deletion compares the stored value, not the rounded one, so 0.004 blocks it while editing
    // stays allowed.
    p.Kcs_celkem = 0.004;
    EXPECT_FALSE(stav_tlacitek(&p).smazat);
    EXPECT_TRUE(stav_tlacitek(&p).upravit);
    // No current row: nullptr must be accepted and turns these three actions off.
    const StavTlacitek prazdny = stav_tlacitek(nullptr);
    EXPECT_FALSE(prazdny.upravit || prazdny.smazat || prazdny.porizeni);
    EXPECT_FALSE(cerveny_radek(-0.4));
    // The quantity is rounded to a whole number first: -0.5 becomes 0 and stays plain, -0.6
    // becomes -1 and turns red.
    EXPECT_FALSE(cerveny_radek(-0.5));
    EXPECT_TRUE(cerveny_radek(-0.6));
    EXPECT_TRUE(cerveny_radek(-1.5));
    EXPECT_FALSE(cerveny_radek(3));
}

TEST_F(Cenik, HubStandsOnTheFollowingItemAfterADeletion)
{
    zt::Boxes boxes;
    const qint64 a = polozka(QStringLiteral("A"), QStringLiteral("a"));
    polozka(QStringLiteral("B"), QStringLiteral("b"), 3, 30);
    const qint64 c = polozka(QStringLiteral("C"), QStringLiteral("c"));
    polozka(QStringLiteral("D"), QStringLiteral("d"), -0.6, 0);
    TForm6 f;
    f.otevri(firma);
    f.show();
    ui::DataGrid *g = f.grid();
    ASSERT_EQ(g->rowCount(), 4);
    g->setCurrentRow(1);
    // Item B has quantity 3 and value 30, so deletion is disabled for its row.
    EXPECT_FALSE(f.Button4->isEnabled());
    EXPECT_EQ(f.lbMnozstvi->text(), QStringLiteral("3"));
    g->setCurrentRow(0);
    ASSERT_TRUE(f.Button4->isEnabled());
    // The answer has to be set before the click, because the click opens the question and returns
    // after it is closed.
    boxes.no();
    f.Button4->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat položku ceníku?"));
    EXPECT_EQ(boxes.shown().back().defaultButton, QMessageBox::No);
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(f.aktualni()->Pocitadlo, a);
    boxes.yes();
    f.Button4->click();
    ASSERT_EQ(g->rowCount(), 3);
    // The cursor moves to the item that followed A, not just to any remaining row.
    EXPECT_EQ(f.aktualni()->Nomenklatura, QStringLiteral("B"));

    // The last one deleted: the one before it.
    f.edNomenklatura->setText(QStringLiteral("c"));
    f.Button8->click();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(f.aktualni()->Pocitadlo, c);
    boxes.yes();
    f.Button4->click();
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_FALSE(f.btEdit->isEnabled());
    EXPECT_FALSE(f.Button6->isEnabled());
    // Button2 stays enabled on an empty list because it opens the editor for a new item and needs
    // no row.
    EXPECT_TRUE(f.Button2->isEnabled());
    // Button5 drops the filter; B and D are the two items left of four.
    f.Button5->click();
    EXPECT_EQ(g->rowCount(), 2);
}

TEST_F(Cenik, EditorReturnsToAnUnfilteredListOnItsItem)
{
    zt::Boxes boxes;
    polozka(QStringLiteral("A"), QStringLiteral("a"));
    const qint64 b = polozka(QStringLiteral("B"), QStringLiteral("b"), 0, 0, 2);
    // Starts at -1 so that the expected key 0, meaning a new item, cannot be mistaken for a window
    // that was never opened.
    qint64 otevreno = -1;
    registerItemWindow(QStringLiteral("TForm7"), [&](QWidget *, const framework::Firma &, qint64 k) {
        otevreno = k;
        return std::optional<qint64>(b);
    });
    TForm6 f;
    f.otevri(firma);
    f.show();
    // Item b lies in warehouse 2 and is not negative, so these conditions would hide it; the hub
    // has to clear them before it can stand on the item the editor returns.
    f.edSklad->setText(QStringLiteral("1"));
    f.cbZobrazit->setCurrentIndex(int(Zobrazit::Zaporne));
    f.Button8->click();
    EXPECT_EQ(f.grid()->rowCount(), 0);
    f.Button2->click();
    EXPECT_EQ(otevreno, 0);
    EXPECT_EQ(f.edSklad->text(), QString());
    EXPECT_EQ(f.cbZobrazit->currentIndex(), int(Zobrazit::Vsechny));
    EXPECT_EQ(f.grid()->rowCount(), 2);
    EXPECT_EQ(f.aktualni()->Pocitadlo, b);
    // An empty function withdraws the window, after which the hub reports the function as
    // unavailable. It also drops the lambda, which refers to locals of this test.
    registerItemWindow(QStringLiteral("TForm7"), {});
    f.Button6->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Tato funkce zatím není k dispozici."));
}
