/*
 * Checks the logic behind the movement and card browsers without opening a window: typed limits
 * become limit records and restriction texts, fills copy matching rows into work tables, and
 * removals undo rows in the source tables. The fixture's helpers run a whole fill on a table of
 * their own and return a short summary, so a case reads as limits in, rows out. Cases that need a
 * database use the fixture; the others call the functions on plain values. The closing tests cover
 * a card's month-by-month states and the fixed-width lines built from them.
 */
#include "livestock/browse/browse_data.h"

#include "framework/base/numbers.h"
#include "livestock/data/tests/movementfixture.h"

#include <gtest/gtest.h>

using namespace livestock::prohlizeni;

namespace {

class Prohlizeni : public zvp::Zvirata {
protected:
    // Movement numbers handed to the item fill. Gain rows carry 30, which is why a limit of 30 to
    // 30 finds just the gain further down.
    livestock::RidZvir rid;
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        rid.pohyb_prirustku = 30;
        rid.pohyb_povyseni = 31;
    }
    // The document number also goes into the write stamp, padded to nine digits: document 7 gives
    // 2601000000007, so rows with different documents get different stamps.
    void skupinovy(int mesic, int doklad, int pohyb = 1)
    {
        zvirata.exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Doklad, mesic_zuctovani, Ksp, "
                                    "Datum_Zapisu) VALUES (101, 1, :po, :d, :m, 5, :z)"),
                     {{QStringLiteral("po"), pohyb}, {QStringLiteral("d"), doklad}, {QStringLiteral("m"), mesic},
                      {QStringLiteral("z"), QStringLiteral("2601%1").arg(doklad, 9, 10, QLatin1Char('0'))}});
    }
    // Rows of the movement table as "kind/source/month", in the order of writing.
    QStringList pohyby(const MezePohybu &m)
    {
        db::WorkTable p(zvirata, QStringLiteral("P"), polePohybu(), indexyPohybu());
        // Group rows go in before item rows, and Pocitadlo follows the writing, so a group row
        // heads the expected lists.
        EXPECT_TRUE(Nacti_pohyby_hromadne(zvirata, p.name(), m, {}));
        EXPECT_TRUE(Nacti_pohyby_polozkove(zvirata, p.name(), m, c, rid, {}));
        QStringList r;
        for (const db::Record &z : zvirata.select(QStringLiteral("SELECT typ, rec_puv, mesic_zuctovani FROM ")
                                                  + p.name() + QStringLiteral(" ORDER BY Pocitadlo")))
            r << QStringLiteral("%1/%2/%3").arg(z.value(0).toInt()).arg(z.value(1).toLongLong()).arg(z.value(2).toInt());
        return r;
    }
    QList<double> karty(const MezeKaret &m)
    {
        db::WorkTable k(zvirata, QStringLiteral("K"), poleKaret(), indexyKaret());
        EXPECT_TRUE(Nacti_inventarni_karty(zvirata, k.name(), m, {}));
        QList<double> r;
        for (const db::Record &z : zvirata.select(QStringLiteral("SELECT Inv_cislo FROM ") + k.name()
                                                  + QStringLiteral(" ORDER BY Pocitadlo")))
            r << z.value(0).toDouble();
        return r;
    }
    // Finds leftover work tables by their first letter. Pohyby, Predpis and Kateg are skipped
    // because they share those letters; another permanent table starting with P or K would have to
    // be excluded here too.
    QStringList pracovniTabulky()
    {
        QStringList t;
        for (const QString &n : zvirata.tables())
            if (n.startsWith(QLatin1Char('P')) && n != QLatin1String("Pohyby") && n != QLatin1String("Predpis"))
                t << n;
            else if (n.startsWith(QLatin1Char('K')) && n != QLatin1String("Kateg"))
                t << n;
        return t;
    }
};

// The box number is 1 for the lower month, 2 for the upper and 0 when nothing is wrong. An empty
// box takes its default, so empty to 13 fails in box 2, while 13 to 14 is reported at box 1, the
// first one out of range. 5 to 3 is within range and fails on order alone.
TEST(MezeProhlizeni, MonthCheckPicksMessageAndBox)
{
    const QString interval = QStringLiteral("Měsíc musí být v intervalu 1 až 12.");
    const QString poradi = QStringLiteral("Účetní období Od nemůže být větší než účetní období Do.");
    struct Pripad {
        const char *od, *po;
        QString zprava;
        int box;
    } pripady[] = {{"", "", {}, 0}, {"5", "3", poradi, 1}, {"0", "", interval, 1}, {"13", "14", interval, 1},
                   {"", "13", interval, 2}, {"3", "3", {}, 0}};
    for (const Pripad &p : pripady) {
        BoxyPohybu b;
        b.mesicOd = QString::fromLatin1(p.od);
        b.mesicDo = QString::fromLatin1(p.po);
        const ChybaMesice ch = Proved_kontrolu_pro_pohyby(Nastav_meze_pro_pohyby(b));
        EXPECT_EQ(ch.zprava, p.zprava) << p.od << "-" << p.po;
        EXPECT_EQ(ch.box, p.box) << p.od << "-" << p.po;
    }
}

// Boxes left empty add nothing to the text. A half-filled number range shows the default for its
// other end: month 2 alone becomes 2 - 12 and documents up to 500 become 1 - 500.
TEST(MezeProhlizeni, RestrictionTexts)
{
    EXPECT_EQ(Omezeni_pro_pohyby(Nastav_meze_pro_pohyby({})), QStringLiteral("bez omezení"));
    EXPECT_EQ(Omezeni_pro_karty(Nastav_meze_pro_karty({})), QStringLiteral("bez omezení"));
    BoxyPohybu b;
    b.mesicOd = QStringLiteral(" 2");
    b.datumOd = QStringLiteral("1.3.2026");
    b.dokladDo = QStringLiteral("500");
    EXPECT_EQ(Omezeni_pro_pohyby(Nastav_meze_pro_pohyby(b)),
              QStringLiteral("OMEZENÍ:  období: 2 - 12,  od 1.3.2026,  doklad: 1 - 500"));
    BoxyKaret k;
    k.mesic = QStringLiteral("6");
    k.pohybZar = QStringLiteral("10");
    k.invDo = QStringLiteral("123456789012");
    EXPECT_EQ(Omezeni_pro_karty(Nastav_meze_pro_karty(k)),
              QStringLiteral("OMEZENÍ: období: 6,  pohyb zař.: 10,  inv. číslo: 0 - 123456789012"));
}

// Kinds in the expected lists are 1 for a group row, 2 for an entry, 3 for a retirement, 4 for a
// gain and 5 for a value increase.
TEST_F(Prohlizeni, MovementTableTakesTheRowsTheLimitsAllow)
{
    kategorie(101, 1);
    kategorie(201, 2);
    kategorie(301, 3, false, 1, 20);
    skupinovy(3, 7);  // 1
    skupinovy(3, 0);  // 2: document 0
    skupinovy(0, 5, 0); // 3: opening balance
    // This animal yields an entry in 2, a gain in 4 and a retirement in 6. Month 5 is left out
    // because 3 kg and the correction of -3 cancel; month 4 stays because 50 Kč came with its 0
    // kg. The 20 kg of month 2 count in the entry, not as a gain.
    zvire(201, 1, 11, {{QStringLiteral("mesic_zuctovani_zar"), 2}, {QStringLiteral("Doklad_zar"), 4},
                       {QStringLiteral("Pohyb_zar"), 10}, {QStringLiteral("kg_0"), 100},
                       {QStringLiteral("kg_2"), 20}, {QStringLiteral("kg_4"), 0}, {QStringLiteral("Koruny_4"), 50},
                       {QStringLiteral("Doklad_4"), 8}, {QStringLiteral("kg_5"), 3}, {QStringLiteral("kg_kor_5"), -3},
                       {QStringLiteral("Doklad_5"), 9}, {QStringLiteral("mesic_zuctovani_vyr"), 6},
                       {QStringLiteral("Doklad_vyr"), 12}, {QStringLiteral("Pohyb_vyr"), 60}});
    // A source counter above the 16-bit range must still link back to its animal.
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (Pocitadlo, Kategorie, Staj, Inv_cislo, mesic_zuctovani_zar, "
                                "Doklad_zar, Pohyb_zar, kcs_0, kcs_7, Doklad_7) VALUES (40000, 301, 1, 12, 1, 3, 10, "
                                "1000, 250, 0)"));
    // Even without limits the group rows with document 0 and with month 0 are missing, while the
    // increase of month 7 is listed although its document is 0.
    EXPECT_EQ(pohyby(Nastav_meze_pro_pohyby({})),
              (QStringList{"1/1/3", "2/1/2", "3/1/6", "4/1/4", "2/40000/1", "5/40000/7"}));
    // The lambda ends the table's scope and returns its name, so the check after it can see that
    // the table was dropped. Without the group fill, row 0 is the entry, row 2 the gain and row 4
    // the increase.
    const QString jmeno = [&] {
        db::WorkTable p(zvirata, QStringLiteral("P"), polePohybu(), indexyPohybu());
        Nacti_pohyby_polozkove(zvirata, p.name(), Nastav_meze_pro_pohyby({}), c, rid, {});
        const std::vector<db::Record> r = zvirata.select(
            QStringLiteral("SELECT Kgp, Kcs_neHim, Kcs_Him, Ksp FROM ") + p.name() + QStringLiteral(" ORDER BY Pocitadlo"));
        EXPECT_DOUBLE_EQ(r[0].value(0).toDouble(), 120); // entry valued at its month
        EXPECT_DOUBLE_EQ(r[2].value(1).toDouble(), 50);  // gain of 0 kg listed for its Kč
        EXPECT_DOUBLE_EQ(r[4].value(2).toDouble(), 250);
        EXPECT_EQ(r[0].value(3).toInt(), 1);
        return p.name();
    }();
    EXPECT_FALSE(zvirata.tableExists(jmeno));

    // The group row has document 7 and the gain 8, so both stay; the retirement drops out with 12
    // and the entries with 4 and 3. The increase stays too: its document 0 is not held against the
    // document limit.
    BoxyPohybu b;
    b.dokladOd = QStringLiteral("5");
    b.dokladDo = QStringLiteral("10");
    b.mesicOd = QStringLiteral("3");
    EXPECT_EQ(pohyby(Nastav_meze_pro_pohyby(b)), (QStringList{"1/1/3", "4/1/4", "5/40000/7"}));
    b = {};
    b.pohybOd = b.pohybDo = QStringLiteral("30");
    EXPECT_EQ(pohyby(Nastav_meze_pro_pohyby(b)), (QStringList{"4/1/4"}));
    EXPECT_TRUE(pracovniTabulky().isEmpty()) << pracovniTabulky().join(QLatin1Char(',')).toStdString();
}

// The fill has to return false once its callback refuses. Two rows are needed, because the
// callback agrees as long as the row number is below 2.
TEST_F(Prohlizeni, StoppedFillReportsIt)
{
    kategorie(101, 1);
    skupinovy(3, 7);
    skupinovy(3, 8);
    db::WorkTable p(zvirata, QStringLiteral("P"), polePohybu(), indexyPohybu());
    EXPECT_FALSE(Nacti_pohyby_hromadne(zvirata, p.name(), {}, [](int radek, int) { return radek < 2; }));
}

// A card counts as held from its entry up to, but not including, its retirement. Entry in 6 and
// retirement in 7 pass the limit 6, retirement in 6 does not. Days work alike: 1.6.2026 is the
// entry day and passes, 15.7.2026 is the retirement day and fails.
TEST(KartyProhlizeni, CardConditions)
{
    const QDate zar(2026, 6, 1), vyr(2026, 7, 15);
    auto karta = [&](int mz, int mv) {
        KartaZvirete k;
        k.Kategorie = 201;
        k.Inv_cislo = 123456789012.0;
        k.mesic_zar = mz;
        k.mesic_vyr = mv;
        k.Datum_zarazeni = zar;
        k.Datum_vyrazeni = vyr;
        k.Pohyb_zar = 10;
        return k;
    };
    auto meze = [](QString mesic, QString den, QString pohybZar = {}) {
        BoxyKaret b;
        b.mesic = mesic;
        b.den = den;
        b.pohybZar = pohybZar;
        return Nastav_meze_pro_karty(b);
    };
    struct Pripad {
        KartaZvirete k;
        MezeKaret m;
        bool chci;
        const char *co;
    } pripady[] = {
        {karta(6, 7), meze({}, {}), true, "no limit, twelve-digit number"},
        {karta(6, 7), meze("6", {}), true, "held at the end of 6"},
        {karta(6, 6), meze("6", {}), false, "retired in 6"},
        {karta(7, 0), meze("6", {}), false, "entered later"},
        {karta(6, 7), meze({}, "15.7.2026"), false, "retired that day"},
        {karta(6, 7), meze({}, "1.6.2026"), true, "entered that day"},
        {karta(6, 7), meze({}, {}, "11"), false, "other entry movement"},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(chci_inventarni_kartu(p.k, p.m), p.chci) << p.co;
}

TEST_F(Prohlizeni, CardTableCopiesTheAnimal)
{
    kategorie(201, 2);
    zvire(201, 3, 123456789012.0, {{QStringLiteral("Text_zar"), QStringLiteral("jalovice")},
                                   {QStringLiteral("Radek3"), QStringLiteral("řádek")},
                                   {QStringLiteral("Koruny_12"), 77}});
    db::WorkTable k(zvirata, QStringLiteral("K"), poleKaret(), indexyKaret());
    ASSERT_TRUE(Nacti_inventarni_karty(zvirata, k.name(), Nastav_meze_pro_karty({}), {}));
    const std::vector<db::Record> r = zvirata.select(
        QStringLiteral("SELECT rec_puv, Staj, Inv_cislo, Text_zar, radek3, Koruny_12, Datum_narozeni FROM ") + k.name());
    // Ends the test if the fill wrote nothing, as r[0] would then read past the end.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toLongLong(), 1);
    EXPECT_EQ(r[0].value(1).toInt(), 3);
    EXPECT_DOUBLE_EQ(r[0].value(2).toDouble(), 123456789012.0);
    EXPECT_EQ(r[0].value(3).toString(), QStringLiteral("jalovice"));
    EXPECT_EQ(r[0].value(4).toString(), QStringLiteral("řádek"));
    EXPECT_DOUBLE_EQ(r[0].value(5).toDouble(), 77);
    EXPECT_TRUE(r[0].value(6).isNull());
    // karty makes its table while k still exists, so two work tables with the same prefix must get
    // different names.
    EXPECT_EQ(karty(Nastav_meze_pro_karty({})), (QList<double>{123456789012.0}));
}

// The arguments say whether the rows stand unsorted, whether a limit was typed, and which movement
// the current row has. Each broken condition adds its own sentence, set apart by an empty line, so
// the user sees the reasons together.
TEST(VypousteniProhlizeni, GuardAndQuestions)
{
    EXPECT_EQ(vypousteni_povoleno(true, false, 99), QString());
    EXPECT_EQ(vypousteni_povoleno(true, false, 49), QStringLiteral("U převodu (přesunu) musíte vypouštět od věty 99 (98)."));
    EXPECT_EQ(vypousteni_povoleno(false, true, 48),
              QStringLiteral("Věty lze vypouštět jen pokud je soubor ve stavu \"netříděno\".\n\n"
                             "Věty lze vypouštět jen pokud není v zadání pro výběr žádné omezení.\n\n"
                             "U převodu (přesunu) musíte vypouštět od věty 99 (98)."));
    BoxyPohybu b;
    EXPECT_TRUE(b.prazdne());
    b.mesicOd = QStringLiteral("1"); // the default, still a limit typed
    EXPECT_FALSE(b.prazdne());
    // Czech needs three forms: 1 leaves the number out, 2 and 4 take "položky", 5 takes
    // "posledních" and "položek". 11 catches a choice made by the last digit.
    const std::pair<int, const char *> otazky[] = {
        {1, "Opravdu chcete vypustit poslední položku?"},
        {2, "Opravdu chcete vypustit poslední 2 položky?"},
        {4, "Opravdu chcete vypustit poslední 4 položky?"},
        {5, "Opravdu chcete vypustit posledních 5 položek?"},
        {11, "Opravdu chcete vypustit posledních 11 položek?"}};
    for (const auto &[n, text] : otazky)
        EXPECT_EQ(otazka_vypusteni(n), QString::fromUtf8(text));
    EXPECT_EQ(hlaseni_smazano(1), QStringLiteral("Bylo smazáno posledních 1 položek."));
}

// An item names the kind, the source row and the month. A gain loses its month columns, an
// increase its kcs column and a retirement its own fields, while a group row is deleted whole.
TEST_F(Prohlizeni, RemovalUndoesEachKind)
{
    kategorie(101, 1);
    kategorie(201, 2);
    kategorie(301, 3, false, 1, 20);
    skupinovy(3, 7);
    const qint64 majetek = zvire(301, 1, 1, {{QStringLiteral("kcs_0"), 12000}, {QStringLiteral("mesic_zuctovani_vyr"), 4},
                                             {QStringLiteral("Pohyb_vyr"), 60}, {QStringLiteral("Doklad_vyr"), 5},
                                             {QStringLiteral("Datum_vyrazeni"), QDate(2026, 4, 20)},
                                             {QStringLiteral("Text_vyr"), QStringLiteral("prodej")},
                                             {QStringLiteral("Datum_hlaseni_UE_vyr"), QStringLiteral("200426")},
                                             {QStringLiteral("odpis_1"), 200}, {QStringLiteral("odpis_4"), 200},
                                             {QStringLiteral("odpis_5"), 0}, {QStringLiteral("kcs_6"), 300}});
    const qint64 polozka = zvire(201, 1, 2, {{QStringLiteral("kg_5"), 30}, {QStringLiteral("Koruny_5"), 900},
                                             {QStringLiteral("Doklad_5"), 6}});
    QStringList zpravy;
    vypustit_polozky(zvirata, c,
                     {{4, polozka, 5}, {5, majetek, 6}, {3, majetek, 4}, {1, 1, 3}},
                     [&](const QString &z) { zpravy << z; });
    EXPECT_TRUE(zpravy.isEmpty());
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_hrom")), 0);
    EXPECT_TRUE(pole(QStringLiteral("Zvi_pol"), polozka, QStringLiteral("kg_5")).isNull());
    EXPECT_TRUE(pole(QStringLiteral("Zvi_pol"), polozka, QStringLiteral("Doklad_5")).isNull());
    EXPECT_TRUE(pole(QStringLiteral("Zvi_pol"), majetek, QStringLiteral("kcs_6")).isNull());
    for (const char *f : {"Datum_vyrazeni", "Pohyb_vyr", "Doklad_vyr", "mesic_zuctovani_vyr", "Text_vyr"})
        EXPECT_TRUE(pole(QStringLiteral("Zvi_pol"), majetek, QString::fromLatin1(f)).isNull()) << f;
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), majetek, QStringLiteral("Datum_hlaseni_UE_vyr")).toString(),
              QStringLiteral("200426"));
    // Lifting the retirement has to refill the months after it: odpis_5 was 0 before. 200 a month
    // makes 2400 a year, a fifth of the opening 12000.
    for (int m = 1; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(pole(QStringLiteral("Zvi_pol"), majetek, QStringLiteral("odpis_%1").arg(m)).toDouble(), 200) << m;

    // The same rows again: the group row and the entry are gone.
    vypustit_polozky(zvirata, c, {{2, 99, 0}, {1, 1, 3}}, [&](const QString &z) { zpravy << z; });
    // The text comes twice: a missing row is reported through the callback and neither throws nor
    // keeps the next item from being tried.
    EXPECT_EQ(zpravy, QStringList(2, QStringLiteral("Závažná chyba při výmazu věty 2 - nepokračujte.")));
}

TEST_F(Prohlizeni, FailedRemovalChangesNothing)
{
    kategorie(101, 1);
    kategorie(201, 2);
    skupinovy(3, 7);
    const qint64 zvire1 = zvire(201, 1, 2, {{QStringLiteral("kg_5"), 30}});
    // A month the row has no columns for makes the third step fail after two have run.
    EXPECT_THROW(vypustit_polozky(zvirata, c, {{4, zvire1, 5}, {1, 1, 3}, {4, zvire1, 13}}, {}), db::Error);
    // The items share one transaction, so the deleted group row and the cleared gain must both be
    // back.
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_hrom")), 1);
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), zvire1, QStringLiteral("kg_5")).toInt(), 30);
}

// Two holding rules run side by side. Weight and Koruny count from the entry month to the month
// before retirement, here 4 to 8; the asset value and its accumulated depreciation include the
// month of retirement.
TEST(ProhlizeniKaret, HoldingPeriodOfTheRunningStates)
{
    MesiceKarty k;
    k.Kg_0 = 100;
    k.Koruny_0 = 1000;
    k.Kcs_0 = 5000;
    k.odpis.fill(10);
    k.odpis[0] = 0;
    // Item animal entered in 4, retired in 9.
    k.mesic_zar = 4;
    k.mesic_vyr = 9;
    k.Pohyb_zar = 10;
    StavyKarty s = Spocitej_hodnoty(k);
    for (int m = 1; m <= 12; ++m) {
        const bool drzen = m >= 4 && m < 9;
        EXPECT_EQ(s.kg[size_t(m)], drzen ? 100 : 0) << m;
        EXPECT_EQ(s.koruny[size_t(m)], drzen ? 1000 : 0) << m;
    }
    // An asset entered in 4 under movement 10 shows from 5, the month after; under 48 or 49 it
    // shows from 4 already. Retirement in 9 still leaves 9 filled.
    struct Pripad {
        int pohyb, vyr, prvni, posledni;
    } pripady[] = {{10, 0, 5, 12}, {49, 0, 4, 12}, {48, 0, 4, 12}, {10, 9, 5, 9}};
    for (const Pripad &p : pripady) {
        k.Pohyb_zar = p.pohyb;
        k.mesic_vyr = p.vyr;
        s = Spocitej_hodnoty(k);
        for (int m = 1; m <= 12; ++m) {
            const bool drzen = m >= p.prvni && m <= p.posledni;
            EXPECT_EQ(s.him[size_t(m)], drzen ? 5000 : 0) << p.pohyb << " " << m;
            // The sum runs from January even when the asset shows later: under movement 10 the
            // first value, in month 5, is 50.
            EXPECT_EQ(s.opravky[size_t(m)], drzen ? 10.0 * m : 0) << p.pohyb << " " << m;
        }
    }
}

// With secist the gain and its correction are added, 5 and -2 giving 3; without it they stand
// apart as 5/-2. A zero correction is left out, a positive one gets its sign, and two zeros give
// dots.
TEST(ProhlizeniKaret, GainCellsAndWarning)
{
    struct Pripad {
        double g, c;
        bool secist;
        const char *kg, *kc;
    } pripady[] = {{5, -2, true, "3", "3"},  {5, -2, false, "5/-2", "5/-2"}, {0, 3, true, "3", "3"},
                   {0, 3, false, "0/+3", "0/+3"}, {7, 0, false, "7", "7"},  {0, 0, false, "...", "..."}};
    for (const Pripad &p : pripady) {
        EXPECT_EQ(Zobrazit_kilogramy(p.g, p.c, p.secist), QString::fromLatin1(p.kg).rightJustified(14)) << p.kg;
        EXPECT_EQ(Zobrazit_koruny(p.g, p.c, p.secist), QString::fromLatin1(p.kc).rightJustified(15)) << p.kc;
    }
    const Varovani v = varovani_cen(10000, 9500);
    EXPECT_TRUE(v.zobrazit);
    EXPECT_TRUE(v.rozdil.endsWith(QStringLiteral("500.00")) || v.rozdil.endsWith(QStringLiteral("500,00")))
        << v.rozdil.toStdString();
    // A difference of 0.0005 is within the tolerance and raises no warning.
    EXPECT_FALSE(varovani_cen(10000, 10000.0005).zobrazit);
}

// Columns are read by character position, so a changed width shifts whatever stands behind it.
// Index 0 is the opening state, and after it the index is the month.
TEST(ProhlizeniKaret, MonthListsKeepTheirColumns)
{
    MesiceKarty k;
    k.Kcs_0 = 12000;
    k.Kg_0 = 250;
    k.Koruny_0 = 5000;
    k.odpis[3] = 200;
    k.kg[3] = 5;
    k.kg_kor[3] = -2;
    k.doklad[3] = 17;
    const StavyKarty s = Spocitej_hodnoty(k);
    const QStringList him = radky_HIM(k, s, 2026);
    ASSERT_EQ(him.size(), 13);
    EXPECT_TRUE(him[0].startsWith(QStringLiteral("    stav k 1.1. : ")));
    EXPECT_EQ(him[3].left(18), QStringLiteral("     březen 2026: "));
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(him[i].size(), 11 + 1 + 4 + 2 + 15 + 14 + 15 + 15) << i;
    EXPECT_EQ(him[3].mid(18 + 15, 14).trimmed(), QStringLiteral("200.00"));
    const QStringList ne = radky_neHIM(k, s, 2026, false);
    ASSERT_EQ(ne.size(), 13);
    // The opening line's states stand under the months' states.
    for (const QString &r : ne)
        EXPECT_EQ(r.size(), 16 + 37 + 15 + 15) << r.toStdString();
    // After 16 characters of heading come the document in 8, the weight in 14 and the amount in
    // 15, which make up the 37 counted above.
    EXPECT_EQ(ne[3].mid(16, 8), QStringLiteral("      17"));
    EXPECT_EQ(ne[3].mid(24, 14), QStringLiteral("          5/-2"));
    // The weight state is 250 + 5 - 2 = 253: the correction counts in it even when the cell shows
    // the two numbers apart.
    EXPECT_EQ(ne[3].right(30), framework::cislo_na_text(15, 2, 253) + framework::cislo_na_text(15, 2, 5000));
}

} // namespace
