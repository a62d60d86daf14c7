/*
 * Prints through the buttons and actions of the print centre and checks the texts of the resulting
 * documents. The fixture's preview handler lays each report out into tisky, so those tests need no
 * preview window. obsahujeRadu looks for neighbouring texts in placement order, which ties an
 * amount to its label and row. The template lists are tested apart from the fixture, with a real
 * preview window over a company tree.
 */
#include "prints_fixture.h"

#include "assets/prints/inventory_card.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/template_reports.h"
#include "framework/testing/fixture.h"

#include <QAction>
#include <QRadioButton>

using namespace assets;
using pt78::obsahujeRadu;
using pt78::texty;

namespace {

using Sestavy = pt78::Tisky;

// All three assets are retired, in January, June and August, and the last was also entered in
// 2024. That gives category 3 twice and category 4 once, and leaves categories 1 and 2 empty.
TEST_F(Sestavy, TaxListTakesThePriceAtRetirementAndMarksTheCategories)
{
    Majetek leden = st::majetek(QStringLiteral("leden"), 2024, 12000, 0, 1, 2020, 1);
    // Differs from the 12000 of the other prices, so the list shows which field a January
    // retirement reads.
    leden.Vstupni_cena_ucetni_11 = 9000;
    zapisMajetek(invMaj, leden);
    Majetek cerven = st::majetek(QStringLiteral("cerven"), 2024, 12000, 0, 1, 2020, 6);
    // The price after May, which a retirement in June has to take.
    cerven.vst[5] = 11000;
    zapisMajetek(invMaj, cerven);
    Majetek letos = st::majetek(QStringLiteral("letos"), 2024, 700, 0, 2, 2024, 8);
    zapisMajetek(invMaj, letos);
    okno->Button7Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty(tisky[0]);
    // The run starts with the retirement month, followed by the label, the yearly rate, the entry
    // price, annual and accumulated depreciation as dots for zero, and the remaining value.
    EXPECT_TRUE(obsahujeRadu(t, {"1", "hodnoty účetní:", "12.00", "9000.00", "...", "...", "9000.00"})) << t.join('|').toStdString();
    EXPECT_TRUE(obsahujeRadu(t, {"6", "hodnoty účetní:", "12.00", "11000.00"}));
    EXPECT_TRUE(t.contains(QStringLiteral("NEBYL  A  NENÍ")));
    // count compares whole texts, so "NEBYL  A  NENÍ" is not counted although it contains these
    // words.
    EXPECT_EQ(t.count(QStringLiteral("BYL  A  NENÍ")), 2);
    // No asset of the first category: a count of 0 and dots in its values.
    EXPECT_TRUE(obsahujeRadu(t, {"byly  a  jsou", "počet  položek:  0", "hodnoty účetní:", "...", "...", "...", "..."}));
    EXPECT_TRUE(t.contains(QStringLiteral("( tříděno daňovou skupinou )")));
}

TEST_F(Sestavy, PlanByDepreciationGroupsInTheirOrder)
{
    // Written out of order and with 1 repeated, so that sorted lines and a summed group can come
    // only from the index and the grouping.
    const int skupiny[] = {3, 1, 2, 1};
    int i = 0;
    for (int s : skupiny) {
        Majetek m = st::majetek(QString::number(++i), 2024, 1200, 0, 1, 2020);
        m.Odpisova_skupina = s;
        m.Rocni_danovy_odpis = 100;
        zapisMajetek(invMaj, m);
    }
    okno->RadioButton8->setChecked(true);
    okno->Button8Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty(tisky[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("podle účetních odpisových skupin")));
    // Group 1 holds two assets: 24.00 a month, 288.00 a year, 200.00 tax, 88.00 difference.
    QStringList radek1 = {"1"};
    for (int k = 0; k < 12; ++k)
        radek1 << QStringLiteral("24.00");
    radek1 << "288.00" << "200.00" << "88.00";
    EXPECT_TRUE(obsahujeRadu(t, radek1)) << t.join('|').toStdString();
    EXPECT_LT(t.indexOf(QStringLiteral("1")), t.indexOf(QStringLiteral("2")));
    EXPECT_LT(t.indexOf(QStringLiteral("2")), t.indexOf(QStringLiteral("3")));
    // Four assets at 12.00 a month make 48.00 in the first month of the summary line.
    EXPECT_TRUE(obsahujeRadu(t, {"Celkem", "48.00"}));
}

TEST_F(Sestavy, InventoryCardsOfTheYear)
{
    // A price of 1200 at 1 % a month gives 12 a month and 144 a year; with 100 accumulated at the
    // start the card ends at 244.
    Majetek m = st::majetek(QStringLiteral("77"), 2024, 1200, 100, 1, 2020);
    m.radek[1] = QStringLiteral("Předáno dílně");
    m.Danove_procento = 0;
    // The three groups get different numbers so that a card printing one in place of another would
    // fail.
    m.Ucetni_skupina = 7;
    m.Odpisova_skupina = 1;
    m.Danova_skupina = 2;
    zapisMajetek(invMaj, m);
    okno->BitBtn1Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty(tisky[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("INVENTÁRNÍ  KARTA  DLOUHODOBÉHO  MAJETKU")));
    EXPECT_TRUE(t.contains(QStringLiteral("77  -  Soustruh SV 18")));
    EXPECT_TRUE(obsahujeRadu(t, {"k 1.1.2024", "k 31.12.2024", "vstupní cena:", "1200.00", "1200.00", "oprávky:", "100.00", "244.00"}))
        << t.join('|').toStdString();
    EXPECT_TRUE(obsahujeRadu(t, {"CELKEM:", "144.00"}));
    // The header's tax group is the one of the tax block, not the accounting depreciation group.
    EXPECT_TRUE(obsahujeRadu(t, {"účetní skupina:", "7", "daňová skupina:", "2", "místnost:"})) << t.join('|').toStdString();
    EXPECT_TRUE(obsahujeRadu(t, {"oprávky daňové k 1.1.:", "100.00", "daňová skupina:", "2"})) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Předáno dílně")));
    // An amount this close to zero prints as two dots on the card, not as a number.
    EXPECT_EQ(castkaInventarniKarty(0.0009), QStringLiteral(".."));
    // The work table must be gone once the card is printed; the check looks for any table starting
    // with U or I.
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

} // namespace

namespace {

// The two template lists from the program root's Sablony, over a company of the fixture tree.
TEST(SoupisyMajetku, TemplatesListEnteredAndRetiredAssets)
{
    // Number 9 is written after 10 and must still be listed first: compared as texts, "10" would
    // precede "9". The third asset was entered in 2020 and retired in March 2024, so it belongs to
    // the retired list alone.
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Inv_maj"));
    const QString firma = st::slozka(tree.dataRoot(), QStringLiteral("FIRMA24"));
    db::Database invMaj(firma + QStringLiteral("/Inv_maj"));
    Majetek novy = st::majetek(QStringLiteral("10"), 2024, 100, 0, 4, 2024);
    novy.Nazev = QStringLiteral("Lis");
    zapisMajetek(invMaj, novy);
    Majetek starsi = st::majetek(QStringLiteral("9"), 2024, 100, 0, 4, 2024);
    starsi.Nazev = QStringLiteral("Vrtačka");
    zapisMajetek(invMaj, starsi);
    Majetek vyrazeny = st::majetek(QStringLiteral("5"), 2024, 100, 0, 1, 2020, 3);
    vyrazeny.Nazev = QStringLiteral("Pila");
    zapisMajetek(invMaj, vyrazeny);

    std::vector<report::Document> tisky;
    // Makes the Ctrl key read as not pressed, whatever the keyboard does during the test. The
    // former probe is put back below.
    const auto ctrl = framework::setCtrlProbe([] { return false; });
    StavMajetku stav;
    stav.firma.nazev = QStringLiteral("FIRMA24");
    stav.firma.rok = 2024;
    stav.firma.udaje = {QStringLiteral("ZD Podhůří a.s."), {}, {}, QStringLiteral("87654321"), {}};
    stav.dir_inv_maj = firma + QStringLiteral("/Inv_maj");
    zt::Boxes boxy;
    {
        // The preview window has to exist before the actions are triggered. Both lists are shown
        // in it, so its document is taken after each trigger.
        framework::TFUsrPrev nahled;
        TForm7 okno;
        okno.nastavStav(stav);
        okno.acSoupisZarazenych->trigger();
        tisky.push_back(nahled.document());
        okno.acSoupisVyrazenych->trigger();
        tisky.push_back(nahled.document());
    }
    framework::setCtrlProbe(ctrl);
    // Checked first, because a recorded message box would explain why a list is missing.
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join('|').toStdString();
    ASSERT_EQ(tisky.size(), 2u);
    const QStringList zarazene = texty(tisky[0]);
    EXPECT_TRUE(zarazene.contains(QStringLiteral("ZD Podhůří a.s.")));
    EXPECT_TRUE(zarazene.contains(QStringLiteral("Rok: 2024")));
    EXPECT_LT(zarazene.indexOf(QStringLiteral("Vrtačka")), zarazene.indexOf(QStringLiteral("Lis")));
    EXPECT_FALSE(zarazene.contains(QStringLiteral("Pila")));
    const QStringList vyrazene = texty(tisky[1]);
    EXPECT_TRUE(vyrazene.contains(QStringLiteral("Pila")));
    EXPECT_FALSE(vyrazene.contains(QStringLiteral("Lis")));
}

} // namespace
