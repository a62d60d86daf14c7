/*
 * Checks how the month of entry is chosen and what is loaded once it is accepted. The last used
 * month is found in the tables and decides which warning or refusal a typed month gets. Accepting
 * a month then sums the rows into running states by category and stable, and collects the numbers
 * of the animals still held. Later changes are added to these states directly, which the last test
 * checks without a database.
 */
#include "livestock/data/month_states.h"
#include "livestock/data/tests/movementfixture.h"

using namespace livestock;

namespace {

using MesicZadavani = zvp::Zvirata;

TEST_F(MesicZadavani, LastMonthTakesTheLaterOfGroupRowAndRetirement)
{
    kategorie(110, 1);
    kategorie(120, 2);
    // The group row belongs to month 3 and the animal arrived in month 2 and left in month 5, so
    // the latest of the three, 5, must win.
    hromadny(110, 1, 5, 0, 5000, 3);
    zvire(120, 1, 1001, {{QStringLiteral("mesic_zuctovani_zar"), 2}, {QStringLiteral("mesic_zuctovani_vyr"), 5}});
    const int posledni = hledej_posledni_mesic(zvirata);
    EXPECT_EQ(posledni, 5);
    EXPECT_EQ(text_naposledy(posledni, 2024), QStringLiteral("květen 2024"));

    struct Pripad {
        const char *text;
        bool platny;
        const char *upozorneni;
        BarvaUpozorneni barva;
    };
    // Measured against the last month 5: an earlier month is closed, 5 itself is fine, 6 is the
    // next one and 8 leaves a gap. A leading blank is accepted. Text that is no month from 1 to 12
    // gets neither wording nor colour.
    for (const Pripad &p : std::initializer_list<Pripad>{
             {"4", true, "Uzavřený měsíc", BarvaUpozorneni::Cervena},
             {"5", true, "V pořádku", BarvaUpozorneni::Namornicka},
             {" 6", true, "Nový měsíc", BarvaUpozorneni::Zelena},
             {"8", true, "Není dodržena posloupnost měsíců", BarvaUpozorneni::Fuchsiova},
             {"", false, "", BarvaUpozorneni::Zadna},
             {"0", false, "", BarvaUpozorneni::Zadna},
             {"13", false, "", BarvaUpozorneni::Zadna},
             {"x", false, "", BarvaUpozorneni::Zadna}}) {
        SCOPED_TRACE(p.text);
        const UpozorneniMesice u = upozorneni_mesice(QString::fromUtf8(p.text), posledni);
        EXPECT_EQ(u.platny, p.platny);
        EXPECT_EQ(u.text, QString::fromUtf8(p.upozorneni));
        EXPECT_EQ(u.barva, p.barva);
    }
    EXPECT_EQ(odmitnuti_mesice(4, posledni, 2024),
              QStringLiteral("Můžete  zadávat  data  pouze  pro  období  květen až  prosinec 2024."));
    EXPECT_EQ(odmitnuti_mesice(5, posledni, 2024), QString());
    // A gap is only warned about: month 8 is not refused, whereas the closed month 4 is. An empty
    // text means accepted.
    EXPECT_EQ(odmitnuti_mesice(8, posledni, 2024), QString());
}

TEST_F(MesicZadavani, MonthlyValuesCountWhenTheyRoundToNonZero)
{
    kategorie(120, 2);
    struct Pripad {
        const char *sloupec;
        double hodnota;
        int posledni;
    };
    // The month comes from the column's suffix, and the amount counts only if it rounds to
    // something other than zero. Halves go to the even number: 0.5 becomes 0 and is ignored, 1.5
    // becomes 2 and counts. Negative amounts count in the same way.
    for (const Pripad &p : std::initializer_list<Pripad>{
             {"Koruny_4", 0.40, 0}, {"Koruny_4", 0.60, 4}, {"Koruny_4", -0.6, 4}, {"kcs_7", 0.5, 0}, {"kcs_7", 1.5, 7}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.sloupec)).arg(p.hodnota).toStdString());
        // The row of the previous case would still supply its month, so the table is emptied
        // first.
        zvirata.emptyTable(QStringLiteral("Zvi_pol"));
        zvire(120, 1, 1, {{QString::fromLatin1(p.sloupec), p.hodnota}});
        EXPECT_EQ(hledej_posledni_mesic(zvirata), p.posledni);
    }
}

TEST_F(MesicZadavani, NoDataAcceptsEveryMonth)
{
    // Month 0 stands for "no data", which makes any first month a new one instead of a gap.
    EXPECT_EQ(hledej_posledni_mesic(zvirata), 0);
    EXPECT_EQ(text_naposledy(0, 2024), QStringLiteral("<<< nejsou zadané žádné údaje >>>"));
    EXPECT_EQ(upozorneni_mesice(QStringLiteral("1"), 0).text, QStringLiteral("Nový měsíc"));
    EXPECT_EQ(odmitnuti_mesice(1, 0, 2024), QString());
}

TEST_F(MesicZadavani, StatesSumGroupRowsOfEveryMonthAndAnimalsUpToTheMonth)
{
    kategorie(100, 1);
    kategorie(110, 1);
    kategorie(120, 2, false, 2);
    kategorie(130, 3, false, 1, 20);
    hromadny(110, 2, 10, 0, 10000, 0, 0);
    hromadny(110, 2, -3, 0, -3000, 2, 51);
    // This group row belongs to month 9 but still enters the March state: group rows are summed
    // whatever their month, animals only up to the accepted one.
    hromadny(110, 1, 4, 0, 2000, 9);
    zvire(120, 1, 1001, {{QStringLiteral("kg_0"), 100}, {QStringLiteral("koruny_0"), 3000},
                         {QStringLiteral("kg_2"), 20}, {QStringLiteral("Koruny_2"), 400},
                         {QStringLiteral("kg_kor_3"), -5}, {QStringLiteral("Koruny_kor_3"), -50},
                         {QStringLiteral("kg_5"), 30}, {QStringLiteral("Koruny_5"), 600}});
    zvire(120, 1, 1002, {{QStringLiteral("koruny_0"), 1000}, {QStringLiteral("mesic_zuctovani_vyr"), 2}});
    zvire(130, 1, 2001, {{QStringLiteral("kcs_0"), 10000}, {QStringLiteral("opravky_0"), 1000},
                         {QStringLiteral("kcs_3"), 500}, {QStringLiteral("odpis_1"), 167},
                         {QStringLiteral("odpis_3"), 167}, {QStringLiteral("odpis_4"), 167},
                         {QStringLiteral("Koruny_1"), 999}});

    const PrijatyMesic p = prijmi_mesic(zvirata, c, 3, 2024);
    // Stable 2 holds 10 − 3 = 7 pieces worth 7000. Animal 1001 has 100 + 20 − 5 = 115 kg and 3000
    // + 400 − 50 = 3350; its May gain is left out, and 1002 left in February. The asset has 10000
    // + 500 and depreciation of 1000 + 167 + 167 = 1334; its Koruny_1 is ignored.
    const std::vector<StavKategorie> cekane{{110, 1, 4, 0, 2000, 0},
                                            {110, 2, 7, 0, 7000, 0},
                                            {120, 1, 1, 115, 3350, 0},
                                            {130, 1, 1, 0, 10500, 1334}};
    EXPECT_EQ(p.stavy.radky(), cekane);
    EXPECT_EQ(BeziciStavy::radek(p.stavy.radky()[2]),
              QStringLiteral("12001     1      115,00     3350,00        0,00"));
    EXPECT_EQ(p.cisla.radky(), (QStringList{QStringLiteral("        1001"), QStringLiteral("        2001")}));
    // Numbers are held as doubles and matched with a small tolerance, not bit by bit.
    EXPECT_TRUE(p.cisla.obsahuje(2001.0005));
    EXPECT_FALSE(p.cisla.obsahuje(1002));
    EXPECT_EQ(p.skupiny.size(), 1);
    EXPECT_TRUE(p.skupiny.value(0).startsWith(QStringLiteral("100 - kategorie 100")));
    EXPECT_EQ(p.titulek, QStringLiteral("ZADÁVÁME  POHYBY  -  březen 2024"));
}

TEST(BeziciStavyZvirat, AChangeAddsToItsLineOrAppendsOne)
{
    BeziciStavy s;
    // The arguments after category and stable run depreciation, value, weight, pieces, the reverse
    // of the fields in StavKategorie. The third call therefore turns the first line into 3 pieces,
    // 55 kg, 1300 and 10.
    s.Nacti_data_do_ListBoxu(110, 1, 0, 1000, 50, 2);
    s.Nacti_data_do_ListBoxu(120, 1, 0, 500, 0, 1);
    s.Nacti_data_do_ListBoxu(110, 1, 10, 300, 5, 1);
    s.Nacti_data_do_ListBoxu(110, 3, 0, 200, 0, 1);
    // A new combination is appended at the end, so 110 in stable 3 stands after 120; the lines are
    // not sorted again.
    const std::vector<StavKategorie> cekane{{110, 1, 3, 55, 1300, 10}, {120, 1, 1, 0, 500, 0}, {110, 3, 1, 0, 200, 0}};
    EXPECT_EQ(s.radky(), cekane);
    EXPECT_EQ(s.stav(110, 1), cekane[0]);
    // Asking for a combination that is not there gives zeros under the requested key.
    EXPECT_EQ(s.stav(999, 1), (StavKategorie{999, 1}));
}

} // namespace
