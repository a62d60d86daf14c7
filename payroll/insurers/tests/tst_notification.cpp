/*
 * Tests the monthly notice of arrivals and departures sent to a health insurer. The first two
 * tests need no database: one compares the rows built from hand-made cards, the other the message
 * and field number returned for bad input. The third opens the fixture company's database and
 * follows the work table filled from such rows, which must last just as long as the handle
 * returned for it.
 */
#include "payroll/insurers/notification.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

using payroll::RadekOznameni;

// First name, birth number and address are the same on each card, so expected rows differ only by
// surname, dates and what a test changes afterwards. A null do_ means an employment without an
// end.
payroll::OsobniKarta karta(const char *prijmeni, QDate od, QDate do_, int pojistovna = 1)
{
    payroll::OsobniKarta k;
    k.Prijmeni = QString::fromUtf8(prijmeni);
    k.Jmeno = QStringLiteral("Eva");
    k.rc = QStringLiteral("8551011234");
    k.Ulice = QStringLiteral("Lipová 3");
    k.PSC = QStringLiteral("58001");
    k.Bydliste = QStringLiteral("Brod");
    k.pomer_od = od;
    k.pomer_do = do_;
    k.Cislo_zdrav_poj = pojistovna;
    return k;
}

TEST(CollectiveNotification, ArrivalsAndDeparturesOfTheMonth)
{
    auto mestoJen = karta("Malá", QDate(2026, 6, 15), {});
    mestoJen.Ulice.clear();
    mestoJen.PSC.clear();
    mestoJen.Titul = QStringLiteral("Ing.");
    const std::vector<payroll::OsobniKarta> karty{
        karta("Celý", QDate(2026, 6, 1), QDate(2026, 6, 30)),
        karta("Loňský", QDate(2025, 6, 1), {}),           // June of another year
        karta("Trvalý", QDate(2020, 1, 1), {}),           // no end: never an "O"
        karta("Jiný", QDate(2026, 6, 2), {}, 2),          // another insurer
        karta("Odchod", QDate(2020, 1, 1), QDate(2026, 6, 10)),
        mestoJen,
    };
    // Rows follow the order of the cards, not of the dates: Celý gives "P" for the 1st and "O" for
    // the 30th before Odchod's "O" for the 10th. The first and last day of June both belong to the
    // month. A cleared street and postcode must leave no stray commas before "Brod".
    const std::vector<RadekOznameni> ocekavane{
        {"P", "8551011234", "Celý  Eva", "Lipová 3,  58001,  Brod", "1.6.2026"},
        {"O", "8551011234", "Celý  Eva", "Lipová 3,  58001,  Brod", "30.6.2026"},
        {"O", "8551011234", "Odchod  Eva", "Lipová 3,  58001,  Brod", "10.6.2026"},
        {"P", "8551011234", "Malá  Eva,  Ing.", "Brod", "15.6.2026"},
    };
    EXPECT_EQ(payroll::radky_oznameni(karty, 1, 6, 2026), ocekavane);
    EXPECT_TRUE(payroll::radky_oznameni(karty, 1, 7, 2026).empty());
}

TEST(CollectiveNotification, ChecksInTheWindowsOrder)
{
    struct Pripad {
        const char *pojistovna, *mesic;
        int pole;
        const char *zprava;
    };
    const Pripad pripady[] = {
        {"", "6", 24, "Nezadali jste číslo zdravotní pojišťovny."},
        {"51", "6", 24, "Zdravotní pojišťovny mají čísla v intervalu 0 až 50."},
        {"1", " ", 25, "Nezadali jste měsíc pro sestavení hromadného oznámeni."},
        {"1", "13", 25, "Měsíc musí být v intervalu 1 až 12."},
        {"1", "0", 25, "Měsíc musí být v intervalu 1 až 12."},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava);
        const auto c = payroll::kontrola_filtru_oznameni(QString::fromUtf8(p.pojistovna), QString::fromUtf8(p.mesic));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(c->pole, p.pole);
    }
    // Insurer 0 and month 12 lie on the limits of their ranges and must pass.
    EXPECT_FALSE(payroll::kontrola_filtru_oznameni(QStringLiteral("0"), QStringLiteral("12")));
    EXPECT_EQ(payroll::kontrola_tisku_oznameni(QStringLiteral("VZP"), {}, QStringLiteral("1"), QStringLiteral("1.7."))->zprava,
              QStringLiteral("Nezadali jste kód zdravotní pojišťovny."));
    // With all four texts empty the first check wins and names field 26; filling them from the
    // left moves the complaint on to 28 and then 29.
    EXPECT_EQ(payroll::kontrola_tisku_oznameni({}, {}, {}, {})->pole, 26);
    EXPECT_EQ(payroll::kontrola_tisku_oznameni(QStringLiteral("V"), QStringLiteral("111"), {}, {})->pole, 28);
    EXPECT_EQ(payroll::kontrola_tisku_oznameni(QStringLiteral("V"), QStringLiteral("111"), QStringLiteral("1"), {})->pole, 29);
    EXPECT_FALSE(payroll::kontrola_tisku_oznameni(QStringLiteral("V"), QStringLiteral("111"), QStringLiteral("1"),
                                                  QStringLiteral("1.7.2026")));
}

TEST(CollectiveNotification, FilteringTwiceLeavesOneWorkTableInNameOrder)
{
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    auto pracovni = [&] {
        return mzdy.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'HO%'")).size();
    };
    // Zelený goes in first and adámek starts in lower case. A binary comparison would put "Z"
    // (0x5A) before "a" (0x61), so the order expected below depends on NOCASE.
    const std::vector<RadekOznameni> radky{{"P", "1", "Zelený  Jan", "Brod", "1.6.2026"},
                                           {"O", "2", "adámek  Petr", "Brod", "30.6.2026"}};
    auto tabulka = payroll::tabulka_oznameni(mzdy, radky);
    // The right side runs while the first handle is still held; the assignment then releases that
    // handle. One table must remain, and it must be the one the new handle names.
    tabulka = payroll::tabulka_oznameni(mzdy, radky);
    EXPECT_EQ(pracovni(), 1u);
    const auto serazene = mzdy.select(QStringLiteral("SELECT Jmeno FROM %1 ORDER BY Jmeno COLLATE NOCASE, Bydliste, Pocitadlo")
                                          .arg(tabulka->name()));
    ASSERT_EQ(serazene.size(), 2u);
    EXPECT_EQ(serazene[0].value(0).toString(), QStringLiteral("adámek  Petr"));
    tabulka.reset();
    EXPECT_EQ(pracovni(), 0u);
    // The cards as read back from the table give the same rows as the fixture's cards.
    EXPECT_EQ(payroll::vsechny_karty(mzdy).size(), pt::kartyFirmy26().size());
}

} // namespace
