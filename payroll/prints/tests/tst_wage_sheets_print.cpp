/*
 * Builds wage records in memory, hands them to the print functions and checks the laid-out pages,
 * so no database is involved. The helpers at the top fill records with fixed values, and polozky
 * fetches page items by their text so that positions can be compared. A check against a
 * QStringList needs a whole item to equal the text, whereas a check against the single string from
 * allText() accepts a match inside a longer one. The expected strings therefore depend on the
 * exact spacing and decimals of the printed cells.
 */
#include "payroll/prints/wage_sheets_print.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

ZahlaviListu zahlavi()
{
    ZahlaviListu z;
    z.firma = {QStringLiteral("Firma 26 s.r.o."), QStringLiteral("Lipová 1"), QStringLiteral("460 01 Liberec"),
               QStringLiteral("12345679"), {}};
    z.rok = 2026;
    return z;
}

// A personal record (kod 1) opens a worker's sheet. The first name is fixed, so two records with
// the same surname differ in their number alone, which is what the page break test relies on.
VetaListu osobni(int cislo, const QString &prijmeni)
{
    VetaListu v;
    v.kod = 1;
    v.cislo = cislo;
    v.prijmeni = prijmeni;
    v.jmeno = QStringLiteral("Jana");
    v.pohlavi = QStringLiteral("žena");
    v.rodinny_stav = QStringLiteral("vdaná");
    return v;
}

// One tax month (kod 2). The tax after relief ends in a half so that the rounding of the totals
// shows: the month prints 3430,5 and the total 3430.
VetaListu dan(int cislo, int mesic)
{
    VetaListu v;
    v.kod = 2;
    v.cislo = cislo;
    v.mesic = mesic;
    v.hruba = 30000;
    v.dilci_zaklad = 40000;
    v.poj_zam = 9200;
    v.zaokrouhlena = 40000;
    v.po_sleve = 3430.5;
    v.jaka_dan = QStringLiteral("zál.");
    return v;
}

// Pads but never cuts: a text longer than the width would push every following field of the
// fixed-width record out of place.
QString pevne(const QString &t, int sirka)
{
    return t.leftJustified(sirka, QLatin1Char(' '));
}

// The page items of one text.
std::vector<report::PageItem> polozky(const report::Document &d, const QString &text)
{
    std::vector<report::PageItem> out;
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.text == text)
                out.push_back(i);
    return out;
}

// True only if both texts occur exactly once in the whole document; a repeated text would leave it
// unclear which item to compare. Tops are compared with a tolerance because they are computed
// coordinates.
bool na_radku(const report::Document &d, const QString &a, const QString &b)
{
    const auto x = polozky(d, a), y = polozky(d, b);
    return x.size() == 1 && y.size() == 1 && std::abs(x[0].rect.top() - y[0].rect.top()) < 0.01;
}

} // namespace

TEST(MzdovyListTisk, FirstPageTaxChildrenBenefitsAndNote)
{
    std::vector<VetaListu> v{osobni(3, QStringLiteral("Černá")), dan(3, 3)};
    // April differs from March by a bonus in place of tax and by the other tax kind. Both keep a
    // gross wage of 30000, hence the total of 60000 expected below.
    VetaListu bonus = dan(3, 4);
    bonus.po_sleve = 0;
    bonus.bonus = 1000;
    bonus.jaka_dan = QStringLiteral("sráž.");
    v.push_back(bonus);
    VetaListu dite;
    dite.kod = 3;
    dite.cislo = 3;
    // Fixed positions: 30 characters of surname, 20 of first name, 30 of place, then the ten-digit
    // number, 90 in all. The record's database column holds 93.
    dite.dite_indikace = pevne(QStringLiteral("Černý"), 30) + pevne(QStringLiteral("Petr"), 20) + pevne(QStringLiteral("Liberec"), 30) +
                         QStringLiteral("1501011234");
    dite.dite_castky = mesicni_text({0, 0, 1200, -200, 0, 0, 0, 0, 0, 0, 0, 0});
    v.push_back(dite);
    VetaListu davka;
    davka.kod = 4;
    davka.cislo = 3;
    davka.mesic = 2;
    // Four days at 380 make 1520; the extra half proves that the amount prints with two decimals.
    davka.kc_davky = 1520.5;
    davka.dny_neod = 4;
    // Sickness: document 12, 2.2.-8.2., a daily average, 3 days at 0 and 4 at 380 Kč.
    davka.davka_text = QStringLiteral("N0012") + QStringLiteral("02020802") + QStringLiteral("   450,00") +
                       QStringLiteral("003004000000000380");
    v.push_back(davka);
    VetaListu pozn;
    pozn.kod = 5;
    pozn.cislo = 3;
    pozn.text_ml = QStringLiteral("Srážka exekuce\nod dubna");
    v.push_back(pozn);
    v.push_back(osobni(5, QStringLiteral("Černá")));

    const auto r = tisk_mzdoveho_listu_1(v, zahlavi());
    EXPECT_EQ(r->page().width, 360);
    EXPECT_EQ(r->page().length, 305);
    const report::Document d = r->layout();
    ASSERT_EQ(d.pageCount(), 2); // each employee on a page of his own
    const QStringList t = d.texts(0);
    for (const char *c : {"M Z D O V Ý   L I S T   1", "Černá  Jana", "žena", "vdaná", "DAŇOVÁ  REKAPITULACE", "Pojistné zam..ele",
                          "9200", "zál.", "sráž.", "3430,5", "1000", "DĚTI  UPLATŇOVANÉ  PŘI  VÝPOČTU  DAŇOVÉHO  ZVÝHODNĚNÍ",
                          "1.", "Černý Petr", "Liberec", "1501011234", "VYPLACENÉ  SOCIÁLNÍ  DÁVKY",
                          "Vyplacené  sociální  dávky  celkem:", "NEMOC:", "1520.50 Kč", "POZNÁMKA", "Srážka exekuce", "od dubna",
                          "Firma 26 s.r.o.", "Rok: 2026"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    EXPECT_TRUE(d.texts(1).contains(QStringLiteral("M Z D O V Ý   L I S T   1")));
    // Worker 5 has a personal record and nothing else, so his page carries the sheet's title
    // without a tax section.
    EXPECT_FALSE(d.texts(1).contains(QStringLiteral("DAŇOVÁ  REKAPITULACE")));
    // The totals: whole numbers, zeros as dots.
    EXPECT_TRUE(t.contains(QStringLiteral("60000")));
    EXPECT_TRUE(t.contains(QStringLiteral("3430"))); // 3430.5 to even
    EXPECT_TRUE(t.contains(QStringLiteral("...   "))); // April's tax after relief before ... and a zero relief
    // Both months of the child on its one line, the totals under them.
    EXPECT_EQ(polozky(d, QStringLiteral("1200")).size(), 2u);
    EXPECT_EQ(polozky(d, QStringLiteral("-200")).size(), 2u);
    EXPECT_NEAR(polozky(d, QStringLiteral("1200"))[0].rect.top(), polozky(d, QStringLiteral("-200"))[0].rect.top(), 0.01);
    // The benefit's line: its document, period and bands.
    EXPECT_TRUE(na_radku(d, QStringLiteral("02.02."), QStringLiteral("1520.50")));
    EXPECT_TRUE(t.contains(QStringLiteral("08.02.")));
}

TEST(MzdovyListTisk, SecondPageColumnsDecimalsAndPension)
{
    // Mod_sl joins module and column into one sort key: module 5, column 8 gives 508.
    const auto radek = [](int mesic, int modul, int sloupec, const char *nazev, double hodnota) {
        RadekListiny r;
        r.Cislo_pracovnika = 4;
        r.Prijmeni = QStringLiteral("Malý");
        r.Jmeno = QStringLiteral("Petr");
        r.Mesic = mesic;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Mod_sl = modul * 100 + sloupec;
        r.Co_je_to = QString::fromUtf8(nazev);
        r.Hodnota = hodnota;
        return r;
    };
    // Rows come sorted by Mod_sl and then by month, the order dotaz_mzdoveho_listu_2 asks for
    // within a worker. The first two add up to the expected 4500.
    const std::vector<RadekListiny> radky{
        radek(1, 1, 1, "osobní ohodnocení 1", 2000), radek(2, 1, 1, "osobní ohodnocení 1", 2500),
        radek(1, 2, 3, "hrubá mzda", 30000),         radek(1, 4, 6, "nemocenská", 0),
        radek(3, 5, 8, "penzijní připojištění", 500), radek(4, 5, 8, "penzijní připojištění", 500),
        radek(3, 10, 14, "srážka penze", 500),       radek(1, 51, 51, "odpracované dny", 21),
        radek(1, 90, 90, "hodiny", 7.5)};
    NastaveniListu2 n;
    // Columns 8 and 14 are declared as pension columns, so their own names must vanish from the
    // ordinary lines and their amounts move under the pension heading. The expected 1000 is not in
    // the input; it can only come from adding the 500s.
    n.penzePlnem = 8;
    n.penzeSrazkou = 14;
    n.ohodnoceni[0] = QStringLiteral("prémie za kvalitu");
    const auto r = tisk_mzdoveho_listu_2(radky, n, zahlavi());
    EXPECT_EQ(r->page().width, 350);
    const report::Document d = r->layout();
    const QStringList t = d.allText().split(QLatin1Char('\n'));
    for (const char *c : {"M Z D O V Ý   L I S T   2", "4  -  Malý  Petr", "sloupec výplatní listiny", "celkem", "prémie za kvalitu",
                          "4500", "30000", "21.00", "7.50", "nemocenská", "PENZIJNÍ  PŘIPOJIŠTĚNÍ", "PLACENÉ  ORGANIZACÍ", "1000"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(t.contains(QStringLiteral("penzijní připojištění")));
    EXPECT_FALSE(t.contains(QStringLiteral("srážka penze")));
    EXPECT_FALSE(t.contains(QStringLiteral("osobní ohodnocení 1")));
    // Compares whole items, so "21.00" does not count: days worked must print with decimals.
    EXPECT_FALSE(t.contains(QStringLiteral("21")));
    // The all-zero column still prints: thirteen dotted cells.
    const auto tecky = polozky(d, QStringLiteral("...  "));
    int naRadku = 0;
    const double y = polozky(d, QStringLiteral("nemocenská"))[0].rect.top();
    for (const auto &i : tecky)
        naRadku += std::abs(i.rect.top() - y) < 0.01;
    // Twelve months and the total.
    EXPECT_EQ(naRadku, 13);
}

TEST(SeznamyPracovnikuTisk, ListsHeadingsOptionsAndIntroduction)
{
    std::vector<KartaSeznamu> karty;
    // Sixty cards are enough to push the signature list past one page. Card 2 alone has a rate and
    // card 1 alone gets an end date, so each option has a single card to show up on.
    for (int i = 1; i <= 60; ++i) {
        KartaSeznamu k;
        k.cislo = i;
        k.prijmeni = QStringLiteral("Pracovník%1").arg(i);
        k.jmeno = QStringLiteral("Jan");
        k.sazba_ot = i == 2 ? 12.5 : 0;
        karty.push_back(k);
    }
    karty[0].pomer_do = QStringLiteral("31.5.2024");

    VolbySeznamu v;
    v.mesicUkonceni = true;
    const auto jmenny = tisk_seznamu(karty, v, zahlavi());
    EXPECT_EQ(jmenny->page().columns, 2);
    const QStringList j = jmenny->layout().texts(0);
    EXPECT_TRUE(j.contains(QStringLiteral("J M E N N Ý     S E Z N A M")));
    EXPECT_TRUE(j.contains(QStringLiteral("Pracovník1  Jan   *05*")));
    // With v.cislo not set, the worker's number must not appear as an item of its own.
    EXPECT_FALSE(j.contains(QStringLiteral("1")));

    // The same v serves all the lists below, so options set earlier stay in force until changed;
    // that is why nadpis is cleared before the rates list, which must show its built-in title.
    v.druh = Seznam::Podpisovy;
    v.uvod[2] = QStringLiteral("Potvrzuji převzetí výplatní pásky");
    v.nadpis = QStringLiteral("Školení BOZP");
    const report::Document p = tisk_seznamu(karty, v, zahlavi())->layout();
    ASSERT_GT(p.pageCount(), 1);
    for (int s = 0; s < p.pageCount(); ++s)
        EXPECT_TRUE(p.texts(s).contains(QStringLiteral("Potvrzuji převzetí výplatní pásky"))) << s;
    EXPECT_TRUE(p.texts(0).contains(QStringLiteral("Školení BOZP")));
    EXPECT_TRUE(p.texts(0).contains(QStringLiteral("p o d p i s")));

    v.druh = Seznam::OsobniData;
    const QString o = tisk_seznamu({karty[0]}, v, zahlavi())->layout().allText();
    EXPECT_TRUE(o.contains(QStringLiteral("pracovní poměr trval \"OD\" - \"DO\"")));
    EXPECT_TRUE(o.contains(QStringLiteral("<<<  konec tisku  >>>")));

    v.druh = Seznam::Sazby;
    v.nadpis.clear();
    // Here the search runs over one long string, so the rate must not appear even as part of
    // another text. Setting cislo afterwards brings it out.
    EXPECT_FALSE(tisk_seznamu(karty, v, zahlavi())->layout().allText().contains(QStringLiteral("12.50")));
    v.cislo = true;
    const QStringList s = tisk_seznamu(karty, v, zahlavi())->layout().allText().split(QLatin1Char('\n'));
    EXPECT_TRUE(s.contains(QStringLiteral("SAZBY  ZA  OSOBNÍ  TŘÍDU")));
    EXPECT_TRUE(s.contains(QStringLiteral("12.50")));
    EXPECT_TRUE(s.contains(QStringLiteral("Pracovník2  Jan")));
    EXPECT_FALSE(s.contains(QStringLiteral("Pracovník3  Jan"))); // no rate
}

TEST(ZapoctovyListTisk, SheetTextsAndThreeColumns)
{
    ZapoctovyList l;
    l.pracovnik.jmeno = QStringLiteral("Malá Eva");
    l.pracovnik.od = QStringLiteral("01.01.2020");
    l.pracovnik.do_ = QStringLiteral("31.03.2026");
    l.pracovnik.pojistovna = QStringLiteral("VZP");
    l.duvod = QStringLiteral("dohodou");
    // arg() replaces both %1 marks, so entry 1 reads "2026:  01.02.-01.02.    1". The texts differ
    // from one another, which lets x below find each entry by its text.
    for (int i = 1; i <= 7; ++i)
        l.neschopnosti << QStringLiteral("2026:  0%1.02.-0%1.02.    1").arg(i);
    const report::Document d = tisk_zapoctoveho_listu(l, zahlavi().firma)->layout();
    const QStringList t = d.allText().split(QLatin1Char('\n'));
    for (const char *c : {"ZÁPOČTOVÝ  LIST", "Malá Eva", "V naší organizaci byl(a) zaměstnán(a) od   01.01.2020   do   31.03.2026 .",
                          "Důvod skončení pracovního poměru:   dohodou", "Pracovník nemá změněnou pracovní schopnost.",
                          "Poslední zdravotní pojisťovna:  VZP", "1. Dle prohlášení nepobírá důchod",
                          "3. Není účastníkem podnikového spoření.", "Převzal dne a podpis"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(t.count(QStringLiteral(" rok    od - do   kal.dny")), 3);
    EXPECT_FALSE(t.contains(QStringLiteral(","))) << "no street and place: nothing to join";
    // Dealt in turn: 1, 4, 7 in the first column, 2, 5 in the second, 3, 6 in the third.
    const auto x = [&](int i) { return polozky(d, QStringLiteral("2026:  0%1.02.-0%1.02.    1").arg(i))[0].rect.left(); };
    EXPECT_DOUBLE_EQ(x(1), x(4));
    EXPECT_DOUBLE_EQ(x(4), x(7));
    EXPECT_DOUBLE_EQ(x(2), x(5));
    EXPECT_DOUBLE_EQ(x(3), x(6));
    EXPECT_LT(x(1), x(2));
    EXPECT_LT(x(2), x(3));
}
