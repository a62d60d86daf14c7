/*
 * Checks how rounding to thousands pulls apart two pairs of totals that should agree: assets
 * against liabilities, and the result of the profit and loss against line A.V. of the balance
 * sheet. The fixture posts entries, the statements are calculated into rows, and those rows go to
 * the functions that list the differences or word a warning. A correction is stored in the
 * definition table, so the rows must be calculated again before it shows.
 */
#include "ledger/statements/statement_balance.h"

#include "ledger/statements/tests/statement_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

// Lines of the delivered model.
constexpr int kAktivaCelkem = 1, kPokladna = 72, kPasivaCelkem = 78, kVysledekBezny = 98, kSpotreba = 5,
              kVysledekObdobi = 55;

class Rozdily : public statements_test::Firma {
protected:
    // A failed calculation is recorded and yields no rows, so the lookups after it fail by name
    // and nothing reads the value of an error.
    std::vector<RadekHodnot> spocitej()
    {
        auto r = spocitejFirmu(firma, {});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? r.value() : std::vector<RadekHodnot>{};
    }
    // Line numbers are compared together with the section. A missing line is recorded as a
    // failure, so the 0 returned cannot pass for a real amount.
    double netto(const std::vector<RadekHodnot> &v, const char *sekce, int radek)
    {
        for (const RadekHodnot &h : v)
            if (h.Sekce == QLatin1String(sekce) && h.Radek == radek)
                return h.Netto;
        ADD_FAILURE() << "no line " << sekce << radek;
        return 0;
    }
    // Writes to the company's table and leaves rows already calculated as they were; call
    // spocitej() again to see the effect.
    void korekce(const char *sekce, int radek, int kor)
    {
        db::Database u(firma.ucet());
        u.exec(QStringLiteral("UPDATE VykazyH SET Kor = :k WHERE Sekce = :s AND Radek = :r"),
               {{QStringLiteral("k"), kor}, {QStringLiteral("s"), QString::fromLatin1(sekce)}, {QStringLiteral("r"), radek}});
    }
    // 575 380 Kč on both sides: two cash lines of 287 690 round up to 288 each, the capital down to 575.
    void stranyOJednu()
    {
        zauctuj(1, 211, 411, 287690);
        zauctuj(1, 221, 411, 287690);
    }
    // Eight cost lines of 1 400 Kč print 1 each; the loss of 11 200 Kč is 11 in A.V.
    void vysledekOTri()
    {
        for (int su : {504, 501, 511, 521, 524, 526, 551, 541})
            zauctuj(2, su, 321, 1400);
    }
};

} // namespace

TEST_F(Rozdily, SidesApartByOneAreReportedAndLeftAsTheyAre)
{
    stranyOJednu();
    const auto v = spocitej();
    EXPECT_EQ(netto(v, "A", kAktivaCelkem), 576);
    EXPECT_EQ(netto(v, "P", kPasivaCelkem), 575);
    const auto r = rozdilySouctu(v, Vykaz::Rozvaha);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].rozdil(), 1);
    EXPECT_FALSE(r[0].minule);
    EXPECT_EQ(textyRozdilu(r), QStringList{QStringLiteral("AKTIVA CELKEM 576, PASIVA CELKEM 575: rozdíl 1 (běžné období)")});
    const QString u = upozorneniNaRozdily(v, Vykaz::Rozvaha, true);
    EXPECT_TRUE(u.contains(QStringLiteral("rozdíl 1 (běžné období)"))) << u.toStdString();
    EXPECT_TRUE(u.contains(QStringLiteral("„Korekce zaokrouhlení u sestavy zaokrouhlené na tisíce Kč“")));
    EXPECT_TRUE(u.contains(QStringLiteral("„Nastavení a korekce“")));
    // The profit and loss has nothing to do with the sides; in crowns nothing is rounded.
    EXPECT_TRUE(rozdilySouctu(v, Vykaz::VykazZiskuAZtrat).empty());
    EXPECT_TRUE(upozorneniNaRozdily(v, Vykaz::Rozvaha, false).isEmpty());

    // One off the cash line makes 288 into 287, and the total follows: 287 + 288 = 575.
    korekce("A", kPokladna, -1);
    const auto opraveno = spocitej();
    EXPECT_EQ(netto(opraveno, "A", kAktivaCelkem), 575);
    EXPECT_TRUE(rozdilySouctu(opraveno, Vykaz::Rozvaha).empty());
    EXPECT_TRUE(upozorneniNaRozdily(opraveno, Vykaz::Rozvaha, true).isEmpty());
}

TEST_F(Rozdily, ResultApartFromAVIsReportedInBothStatements)
{
    vysledekOTri();
    const auto v = spocitej();
    EXPECT_EQ(netto(v, "Z", kVysledekObdobi), -8);
    EXPECT_EQ(netto(v, "P", kVysledekBezny), -11);
    EXPECT_EQ(netto(v, "A", kAktivaCelkem), netto(v, "P", kPasivaCelkem));
    for (const Vykaz vykaz : {Vykaz::Rozvaha, Vykaz::VykazZiskuAZtrat}) {
        const auto r = rozdilySouctu(v, vykaz);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].rozdil(), 3);
        EXPECT_EQ(textyRozdilu(r)[0].toStdString(),
                  "*** Výsledek hospodaření za účetní období (+/-) -8, A.V. Výsledek hospodaření běžného účetního "
                  "období (+/-) -11: rozdíl 3 (běžné období)");
    }
    // The accountant carries the 3 on a cost line.
    korekce("Z", kSpotreba, 3);
    const auto opraveno = spocitej();
    // The costs grow from 8 to 11, so the loss in section Z meets the -11 that A.V. had from the
    // unsplit 11 200 Kč.
    EXPECT_EQ(netto(opraveno, "Z", kVysledekObdobi), -11);
    EXPECT_TRUE(upozorneniNaRozdily(opraveno, Vykaz::Rozvaha, true).isEmpty());
    EXPECT_TRUE(upozorneniNaRozdily(opraveno, Vykaz::VykazZiskuAZtrat, true).isEmpty());
}

TEST_F(Rozdily, KontrolaNamesTheDifferenceAndTheEditor)
{
    vysledekOTri();
    // The company and month go in directly; the costs are posted in February, so month 12 takes
    // them in. The first text is the difference and the second says where to enter the correction.
    const QStringList k = kontrolaSouctu(firma, 12, Vykaz::VykazZiskuAZtrat);
    ASSERT_EQ(k.size(), 2);
    EXPECT_TRUE(k[0].endsWith(QStringLiteral("rozdíl 3 (běžné období)"))) << k[0].toStdString();
    EXPECT_EQ(k[1], kdeZadatKorekciVOkne());
    // Before the costs, in January, the statement balances.
    EXPECT_TRUE(kontrolaSouctu(firma, 1, Vykaz::VykazZiskuAZtrat).isEmpty());
}
