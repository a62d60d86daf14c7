#include "livestock/corrections/card_correction.h"

#include "livestock/browse/browse_data.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"

using namespace livestock;
using namespace livestock::opravy;

namespace {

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

TEST(DanoveUdajeKarty, AccumulatedAbovePriceRefused)
{
    DanoveUdaje u;
    u.Vstupni_cena_danova_11 = 10000;
    u.Opravky_danove_11 = 10000;
    EXPECT_TRUE(kontrola_danovych(u).isEmpty());
    u.Opravky_danove_11 = 10000.01;
    EXPECT_EQ(kontrola_danovych(u), QStringLiteral("Vstupní cena daňová je nižší než daňové oprávky - nepřípustné."));
}

class UlozeniDanovych : public zvp::Zvirata {
protected:
    std::unique_ptr<db::WorkTable> karty;
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        karty = std::make_unique<db::WorkTable>(zvirata, QStringLiteral("K"), prohlizeni::poleKaret(),
                                                prohlizeni::indexyKaret());
    }
    qint64 karta(qint64 rec)
    {
        zvirata.exec(QStringLiteral("INSERT INTO ") + karty->name()
                         + QStringLiteral(" (rec_puv, Vstupni_cena_danova_11, Danova_skupina) VALUES (:r, 500, 1)"),
                     {{QStringLiteral("r"), rec}});
        return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM ") + karty->name()).toLongLong();
    }
};

TEST_F(UlozeniDanovych, AnimalRowAndCardRowTakeTheSameValues)
{
    const qint64 rec = zvire(301, 1, 1234567890123.0, {{QStringLiteral("Vstupni_cena_danova_11"), 500}});
    const qint64 r = karta(rec);
    qint64 puv = 0;
    DanoveUdaje u = nacti_danove(zvirata, karty->name(), r, &puv);
    EXPECT_EQ(puv, rec);
    EXPECT_EQ(boxy_z_danovych(u).vstupni, QStringLiteral("500,00"));
    EXPECT_TRUE(boxy_z_danovych(u).procento.isEmpty());
    u = danove_z_boxu({"10000", "100", "9000", "2", "20", "3", "2025"});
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
    EXPECT_EQ(pole(QStringLiteral("Zvi_pol"), rec, QStringLiteral("Inv_cislo")).toDouble(), 1234567890123.0);
}

TEST_F(UlozeniDanovych, MissingAnimalChangesNothing)
{
    const qint64 r = karta(4711);
    DanoveUdaje u = danove_z_boxu({"10000", "", "", "", "20", "", ""});
    EXPECT_FALSE(uloz_danove(zvirata, karty->name(), r, u));
    EXPECT_EQ(pole(karty->name(), r, QStringLiteral("Vstupni_cena_danova_11")).toDouble(), 500);
    EXPECT_EQ(pole(karty->name(), r, QStringLiteral("Danove_procento")).toDouble(), 0);
}

} // namespace
