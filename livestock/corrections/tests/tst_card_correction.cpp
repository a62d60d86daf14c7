/*
 * Checks the tax and accounting corrections of an animal's card without any window: the boxes are
 * turned into values, the yearly amounts and monthly plan are computed, the refusals are compared
 * word for word, and the result is saved. The saving tests run over a real database with a work
 * table of cards, whose rec_puv leads to the animal's row in Zvi_pol. A save has to write both
 * rows alike, or change neither when the animal is missing. The accounting fixture inherits the
 * tax one and so shares its card table.
 */
#include "livestock/corrections/card_correction.h"

#include "livestock/browse/browse_data.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"

using namespace livestock;
using namespace livestock::opravy;

namespace {

// Box order is price, increase, accumulated amount, group, percentage, year of depreciation, year
// of the increase. The straight line takes the percentage from price plus increase, (8000 + 2000)
// × 20 % = 2000, and is capped by what remains: 10000 − 9000 leaves 1000, not 2000. Group 2 in its
// first year gives 10000 / 5 = 2000. With an increase year the remaining value counts even in year
// 1: 2 × 3000 / 3 = 2000. Group 7 gives 0 although a percentage is typed. The result goes up to
// whole crowns, 333.30 to 334.
TEST(DanoveUdajeKarty, YearlyTaxAmountByTheBoxes)
{
    const struct {
        const char *pripad;
        DanoveBoxy b;
        double rocni;
    } pripady[] = {
        {"straight line", {"10000", "", "", "", "20", "", ""}, 2000},
        {"straight line, residual", {"10000", "", "9000", "", "20", "", ""}, 1000},
        {"straight line on the increased price", {"8000", "2000", "", "", "20", "", ""}, 2000},
        {"accelerated first year", {"10000", "", "", "2", "", "1", ""}, 2000},
        {"accelerated later year", {"9000", "", "6000", "1", "", "3", ""}, 3000},
        {"past the period divides by 2", {"9000", "", "6000", "1", "", "5", ""}, 3000},
        {"increased price past the period", {"9000", "", "6000", "1", "", "5", "2024"}, 3000},
        {"increased price first year", {"9000", "", "6000", "1", "", "1", "2024"}, 2000},
        {"accelerated replaces the percentage", {"10000", "", "", "2", "20", "1", ""}, 2000},
        {"group without coefficients", {"10000", "", "", "7", "20", "2", ""}, 0},
        {"no price", {"", "", "", "1", "20", "1", ""}, 0},
        {"rounded up", {"1000", "", "", "", "33.33", "", ""}, 334},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(rocni_danovy_odpis(danove_z_boxu(p.b)), p.rocni) << p.pripad;
}

// The limit itself is allowed: an accumulated amount equal to the price passes, and one hundredth
// above it is refused. An empty text means that the check passed.
TEST(DanoveUdajeKarty, AccumulatedAbovePriceRefused)
{
    DanoveUdaje u;
    u.Vstupni_cena_danova_11 = 10000;
    u.Opravky_danove_11 = 10000;
    EXPECT_TRUE(kontrola_danovych(u).isEmpty());
    u.Opravky_danove_11 = 10000.01;
    EXPECT_EQ(kontrola_danovych(u), QStringLiteral("Vstupní cena daňová je nižší než daňové oprávky - nepřípustné."));
}

// Adds a work table of cards, built from the browser's own field and index lists, to the animal
// database. It is created after the base SetUp, because it needs the open database.
class UlozeniDanovych : public zvp::Zvirata {
protected:
    std::unique_ptr<db::WorkTable> karty;
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        karty = std::make_unique<db::WorkTable>(zvirata, QStringLiteral("K"), prohlizeni::poleKaret(),
                                                prohlizeni::indexyKaret());
    }
    // Writes a card row with price 500 and group 1 that points to animal `rec`, and returns its
    // counter. MAX finds the new row because the test inserts cards one at a time. `rec` is not
    // checked here, so a test can pass the number of an animal that does not exist.
    qint64 karta(qint64 rec)
    {
        zvirata.exec(QStringLiteral("INSERT INTO ") + karty->name()
                         + QStringLiteral(" (rec_puv, Vstupni_cena_danova_11, Danova_skupina) VALUES (:r, 500, 1)"),
                     {{QStringLiteral("r"), rec}});
        return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + karty->name()).toLongLong();
    }
};

// Loads the card, replaces all the values and reads both rows back column by column, so a column
// left out of either UPDATE shows up under its table's name.
TEST_F(UlozeniDanovych, AnimalRowAndCardRowTakeTheSameValues)
{
    const qint64 rec = zvire(301, 1, 1234567890123.0, {{QStringLiteral("Vstupni_cena_danova_11"), 500}});
    const qint64 r = karta(rec);
    qint64 puv = 0;
    // The values are read from the card row; the counter of the animal's own row comes back
    // through the last argument.
    DanoveUdaje u = nacti_danove(zvirata, karty->name(), r, &puv);
    EXPECT_EQ(puv, rec);
    // Amounts are shown with a decimal comma and two places, while a zero percentage is shown as
    // an empty box.
    EXPECT_EQ(boxy_z_danovych(u).vstupni, QStringLiteral("500,00"));
    EXPECT_TRUE(boxy_z_danovych(u).procento.isEmpty());
    u = danove_z_boxu({"10000", "100", "9000", "2", "20", "3", "2025"});
    // The yearly amount has no box, so it is computed into the struct before the save. The
    // remaining value is 10000 + 100 − 9000 = 1100, and the typed increase year selects the
    // divisor for an increased price: 2200 / 3 = 733.33, rounded up to 734.
    u.Rocni_danovy_odpis = rocni_danovy_odpis(u);
    ASSERT_TRUE(uloz_danove(zvirata, karty->name(), r, u));
    for (const auto &[tabulka, p] : {std::pair{QStringLiteral("Zvi_pol"), rec}, std::pair{karty->name(), r}}) {
        const DanoveUdaje z = [&] {
            DanoveUdaje v;
            v.Vstupni_cena_danova_11 = pole(tabulka, p, QStringLiteral("Vstupni_cena_danova_11")).toDouble();
            v.Povyseni = pole(tabulka, p, QStringLiteral("Povyseni")).toDouble();
            v.Opravky_danove_11 = pole(tabulka, p, QStringLiteral("Opravky_danove_11")).toDouble();
            v.Danova_skupina = pole(tabulka, p, QStringLiteral("Danova_skupina")).toInt();
            v.Danove_procento = pole(tabulka, p, QStringLiteral("Danove_procento")).toDouble();
            v.Ktery_rok = pole(tabulka, p, QStringLiteral("Ktery_rok")).toInt();
            v.Rok_zvyseni_vstupni_ceny = pole(tabulka, p, QStringLiteral("Rok_zvyseni_vstupni_ceny")).toInt();
            v.Rocni_danovy_odpis = pole(tabulka, p, QStringLiteral("Rocni_danovy_odpis")).toDouble();
            return v;
        }();
        EXPECT_EQ(z.Vstupni_cena_danova_11, 10000) << tabulka.toStdString();
        EXPECT_EQ(z.Povyseni, 100) << tabulka.toStdString();
        EXPECT_EQ(z.Opravky_danove_11, 9000) << tabulka.toStdString();
        EXPECT_EQ(z.Danova_skupina, 2) << tabulka.toStdString();
        EXPECT_EQ(z.Danove_procento, 20) << tabulka.toStdString();
        EXPECT_EQ(z.Ktery_rok, 3) << tabulka.toStdString();
        EXPECT_EQ(z.Rok_zvyseni_vstupni_ceny, 2025) << tabulka.toStdString();
        EXPECT_EQ(z.Rocni_danovy_odpis, 734) /* 2 × 1100 / (5 − 3 + 1), rounded up */ << tabulka.toStdString();
    }
    // The save must leave other columns alone; a thirteen-digit inventory number would also reveal
    // a passage through a narrower number type.
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), rec, QStringLiteral("Inv_cislo")).toDouble(), 1234567890123.0);
}

// The card points to animal 4711, which was never written. The save answers false, and the card
// keeps its price of 500 and zero percentage, so no half of the correction stays behind.
TEST_F(UlozeniDanovych, MissingAnimalChangesNothing)
{
    const qint64 r = karta(4711);
    DanoveUdaje u = danove_z_boxu({"10000", "", "", "", "20", "", ""});
    EXPECT_FALSE(uloz_danove(zvirata, karty->name(), r, u));
    EXPECT_EQ(pole(karty->name(), r, QStringLiteral("Vstupni_cena_danova_11")).toDouble(), 500);
    EXPECT_EQ(pole(karty->name(), r, QStringLiteral("Danove_procento")).toDouble(), 0);
}

} // namespace

namespace {

// Builds a valid set of boxes that a test then spoils one by one. In `zar` and `vyr` the first
// four places are date, movement kind, document and posting month; place 5 of `zar` is the origin.
// An empty `mesicVyr` leaves all the retirement boxes empty, which means an animal not retired.
UcetniBoxy ucetni(const char *mesicZar, const char *mesicVyr, const char *procento, const char *vstupni)
{
    UcetniBoxy b;
    b.zar = {QStringLiteral("1.3.2026"), QStringLiteral("10"), QStringLiteral("1"), QString::fromUtf8(mesicZar),
             QString(), QString()};
    if (*mesicVyr)
        b.vyr = {QStringLiteral("1.10.2026"), QStringLiteral("60"), QStringLiteral("2"),
                 QString::fromUtf8(mesicVyr), QString(), QString()};
    b.inv = QStringLiteral("1");
    b.ucetniSkupina = b.odpisovaSkupina = QStringLiteral("1");
    b.procento = QString::fromUtf8(procento);
    b.vstupni = QString::fromUtf8(vstupni);
    return b;
}

// One month is 12000 × 20 % / 12 = 200. The plan starts the month after entry and ends the month
// before retirement: entry in March gives April to December, 9 × 200 = 1800, and retirement in
// October leaves April to September, 1200. Element 0 holds the yearly sum, elements 1 to 12 the
// months.
TEST(UcetniUdajeKarty, MonthlyPlanBoundedByTheRetirementMonth)
{
    const struct {
        const char *pripad, *zar, *vyr;
        double rocni;
        int od, do_;
        double mesicne;
    } pripady[] = {
        {"not retired", "3", "", 1800, 4, 12, 200},
        {"retired in October", "3", "10", 1200, 4, 9, 200},
        {"retired in the entry month", "3", "3", 0, 0, -1, 0},
    };
    for (const auto &p : pripady) {
        const std::array<double, 13> a = ucetni_plan(ucetni(p.zar, p.vyr, "20", "12000"));
        EXPECT_DOUBLE_EQ(a[0], p.rocni) << p.pripad;
        for (int m = 1; m <= 12; ++m)
            EXPECT_DOUBLE_EQ(a[size_t(m)], m >= p.od && m <= p.do_ ? p.mesicne : 0) << p.pripad << " month " << m;
    }
}

class UlozeniUcetnich : public UlozeniDanovych {};

// All failures are collected in a fixed order, not just the first. Kind 33 yields two lines, being
// outside 51-99 and also unknown, while kind 60 at the entry is known and yields the range line
// only.
TEST_F(UlozeniUcetnich, CheckLinesInOrder)
{
    pohyb(10, 0);
    pohyb(60, 0);
    EXPECT_TRUE(kontrola_ucetnich(ucetni("3", "10", "20", "12000"), true, c).isEmpty());
    UcetniBoxy b = ucetni("3", "14", "", "");
    b.zar[1].clear();
    b.vyr[1] = QStringLiteral("33");
    b.inv.clear();
    EXPECT_EQ(kontrola_ucetnich(b, true, c),
              (QStringList{QStringLiteral("Zařazení: údaj 1 až 4 musí být vždy nebo nikdy."),
                           QStringLiteral("Vyřazení: pohyb není v intervalu 51-99."),
                           QStringLiteral("Vyřazení: pohyb neexistuje."),
                           QStringLiteral("Zařazení: Měsíc vyřazení musí být 1-12."),
                           QStringLiteral("Nezadali jste inventární číslo."),
                           QStringLiteral("Nezadali jste procento účetních odpisů."),
                           QStringLiteral("Nezadali jste vstupní cenu účetní k 1.1.")}));
    // With the flag false, the same empty price box is reported as a missing value in Kč instead
    // of a missing price at 1.1. Entry in month 5 against retirement in month 4 breaks the order
    // of months.
    b = ucetni("5", "4", "20", "");
    b.zar[1] = QStringLiteral("60");
    EXPECT_EQ(kontrola_ucetnich(b, false, c),
              (QStringList{QStringLiteral("Zařazení: pohyb není v intervalu 1-49."),
                           QStringLiteral("Měsíc zařazení je větší než měsíc vyřazení."),
                           QStringLiteral("Nezadali jste hodnotu v Kč.")}));
    b = ucetni("3", "", "20", "12000");
    b.opravky = QStringLiteral("12000,01");
    EXPECT_EQ(kontrola_opravek(b), QStringLiteral("Vstupní cena účetní je nižší než účetní oprávky - nepřípustné."));
    b.opravky = QStringLiteral("12000");
    EXPECT_TRUE(kontrola_opravek(b).isEmpty());
}

// The origin is 123 in both rows at first. Clearing its box must store NULL, not zero and not the
// old number, whereas an empty accumulated amount is stored as 0 and the untouched retirement kind
// stays NULL. The April amount of 200 comes from the plan handed to the save.
TEST_F(UlozeniUcetnich, SavedIntoBothRowsAnEmptyOriginEmptiesIt)
{
    kategorie(301, 3, true, 1, 20);
    const qint64 rec = zvire(301, 1, 5, {{QStringLiteral("Odkud"), 123}, {QStringLiteral("mesic_zuctovani_zar"), 3}});
    zvirata.exec(QStringLiteral("INSERT INTO ") + karty->name()
                     + QStringLiteral(" (rec_puv, Kategorie, Staj, Inv_cislo, odkud, mesic_zuctovani_zar, Pohyb_zar, "
                                      "Doklad_zar, Datum_zarazeni, kcs_0, Ucetni_procento, Ucetni_skupina, "
                                      "Odpisova_skupina) VALUES (:r, 301, 1, 5, 123, 3, 10, 1, :d, 12000, 20, 1, 1)"),
                 {{QStringLiteral("r"), rec}, {QStringLiteral("d"), QDate(2026, 3, 1)}});
    const qint64 r = zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + karty->name()).toLongLong();
    UcetniKarta k = nacti_ucetni(zvirata, c, karty->name(), r);
    EXPECT_TRUE(k.him);
    EXPECT_EQ(k.b.zar[5], QStringLiteral("123"));
    EXPECT_EQ(k.b.zar[0], QStringLiteral("1.3.2026"));
    EXPECT_TRUE(k.b.opravky.isEmpty());
    k.b.zar[5].clear();
    const std::array<double, 13> plan = ucetni_plan(k.b);
    ASSERT_TRUE(uloz_ucetni(zvirata, karty->name(), r, k.b, true, plan));
    for (const auto &[tabulka, p] : {std::pair{QStringLiteral("Zvi_pol"), rec}, std::pair{karty->name(), r}}) {
        EXPECT_TRUE(pole(tabulka, p, QStringLiteral("Odkud")).isNull()) << tabulka.toStdString();
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("mesic_zuctovani_zar")).toInt(), 3) << tabulka.toStdString();
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("odpis_4")).toDouble(), 200) << tabulka.toStdString();
        EXPECT_EQ(pole(tabulka, p, QStringLiteral("opravky_0")).toDouble(), 0) << tabulka.toStdString();
        EXPECT_TRUE(pole(tabulka, p, QStringLiteral("Pohyb_vyr")).isNull()) << tabulka.toStdString();
    }
    // The new card refers to an animal that does not exist, so the save fails.
    EXPECT_FALSE(uloz_ucetni(zvirata, karty->name(), karta(4711), k.b, true, plan));
}

} // namespace
