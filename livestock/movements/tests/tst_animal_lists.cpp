/*
 * Checks the helpers behind the animal lists of the entry panels, working on rows in Zvi_pol. A
 * list row is one plain string holding the number, the values, the mark and the record counter,
 * and that string is what travels on: filled from the database, marked by oznac, then summed,
 * searched or turned into a weight correction. The correction test follows that path to the end
 * and reads the written columns back through the counter in the row. Memo numbering is checked on
 * bare string lists.
 */
#include "livestock/data/move_table.h"
#include "livestock/movements/animal_lists.h"
#include "livestock/movements/tests/entryfixture.h"

#include "framework/base/numbers.h"

using namespace livestock;

namespace {

class Seznamy : public zve::Zadavani {};

TEST_F(Seznamy, ListShowsTheStablesLiveAnimalsAndMarksCountAndSum)
{
    kategorie(120, 3);
    // Inserted as 1003, 1001, 1002, so finding 1002 at index 1 shows that the list is sorted by
    // number, not by insertion.
    zvire(120, 1, 1003, {{"kcs_0", 3000.0}});
    zvire(120, 1, 1001, {{"kcs_0", 1000.0}});
    // The shown value adds the change of month 2 to the opening one: 2000 + 0.5 gives 2000,50 in a
    // list for month 3.
    zvire(120, 1, 1002, {{"kcs_0", 2000.0}, {"kcs_2", 0.5}});
    zvire(120, 1, 1009, {{"kcs_0", 9.0}, {"mesic_zuctovani_vyr", 2}}); // retired
    zvire(120, 2, 1008, {{"kcs_0", 8.0}});                             // another stable
    QStringList radky = Napln_seznam_zvirat(zvirata, 22, 120, 1, 3, QLatin1Char('3'));
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[1], QStringLiteral("        1002     2000,50") + QString(5, ' ') + QStringLiteral("           3"));
    // 1002 was the third animal inserted, hence counter 3 although it is the second row.
    EXPECT_EQ(pocitadlo_radku(22, radky[1]), 3);
    EXPECT_EQ(titulek_seznamu(22, 1), QStringLiteral("Seznam zvířat na stáji č. 1"));
    EXPECT_EQ(titulek_seznamu(24, 1), QStringLiteral("Seznam zvířat na stáji číslo 1"));

    for (QString &r : radky)
        r = oznac(22, r, true);
    Vybrano v = spocitej_vybrane(22, radky);
    EXPECT_EQ(v.pocet, 3);
    // 1000 + 2000.50 + 3000; this text has a decimal point where the list row has a comma.
    EXPECT_EQ(framework::cislo_na_text(0, 2, v.hodnota), QStringLiteral("6000.50"));
    EXPECT_EQ(pocitadlo_radku(22, radky[1]), 3); // the mark does not touch the counter
    for (QString &r : radky)
        r = oznac(22, r, false);
    v = spocitej_vybrane(22, radky);
    EXPECT_EQ(v.pocet, 0);
    EXPECT_EQ(framework::cislo_na_text(0, 2, v.hodnota), QStringLiteral("0.00"));

    struct Hledani {
        const char *text;
        int radek;
    };
    // Holds 1001 and 1003, so 1003 is found at index 1, while an absent number and an empty text
    // both give -1.
    const QStringList dva{radky[0], radky[2]};
    for (const Hledani &h : {Hledani{"1005", -1}, Hledani{"1003", 1}, Hledani{"", -1}}) {
        SCOPED_TRACE(h.text);
        EXPECT_EQ(hledej_zvire(dva, QString::fromLatin1(h.text)), h.radek);
    }
    EXPECT_EQ(zprava_nenalezeno(QStringLiteral("1005")), QStringLiteral("Zvíře číslo 1005 v seznamu neexistuje."));
}

TEST_F(Seznamy, MemoNumbering)
{
    EXPECT_EQ(cisla_memo(3), (QStringList{"1", "2", "3"}));
    // Numbering continues from the line at index 1: 1000 stays, "x" and the empty line become 1001
    // and 1002, and the 7 before it is untouched.
    EXPECT_EQ(dopln_ciselnou_radu({"7", "1000", "x", ""}, 1), (QStringList{"7", "1000", "1001", "1002"}));
    // An index past the end leaves the list as it was.
    EXPECT_EQ(dopln_ciselnou_radu({"7"}, 3), QStringList{"7"});
}

TEST_F(Seznamy, MoveCorrectionGoesToEveryAnimalAndTheLastTakesTheRest)
{
    kategorie(120, 2);
    struct Pripad {
        const char *nazev;
        std::vector<bool> znacky;
        const char *kg;
        std::vector<double> korekce;
    };
    // What the marked animals gain, the others lose, so a case sums to zero. With three marked of
    // 100 kg and 310 entered, 10 kg are split as 3, 3 and the remaining 4, and the single unmarked
    // animal takes -10.
    const std::vector<Pripad> pripady{
        {"dva ze čtyř", {true, false, true, false}, "210", {5, -5, 5, -5}},
        {"tři s deseti", {true, true, true, false}, "310", {3, 3, 4, -10}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The cases reuse the numbers from 1000 up, so the animals of the previous case have to go
        // first.
        zvirata.exec("DELETE FROM Zvi_pol");
        for (size_t i = 0; i < p.znacky.size(); ++i)
            zvire(120, 1, 1000 + double(i), {{"kg_0", 100.0}});
        QStringList radky = Napln_seznam_zvirat(zvirata, 27, 120, 1, 3, QLatin1Char('2'));
        ASSERT_EQ(radky.size(), int(p.znacky.size()));
        for (size_t i = 0; i < p.znacky.size(); ++i)
            radky[int(i)] = oznac(27, radky[int(i)], p.znacky[i]);
        const TabulkaPresunu t = spocitej_tabulku_presunu(radky, QString::fromLatin1(p.kg));
        ASSERT_TRUE(uprav_tabulku_presunu(zvirata, radky, t, 3, 30, 27).ok());
        for (size_t i = 0; i < p.znacky.size(); ++i) {
            const qint64 pocitadlo = pocitadlo_radku(27, radky[int(i)]);
            EXPECT_DOUBLE_EQ(pole("Zvi_pol", pocitadlo, "kg_kor_3").toDouble(), p.korekce[i]) << i;
            // 30 is the price per kilogram passed to uprav_tabulku_presunu, so a correction of 5
            // kg is worth 150.
            EXPECT_DOUBLE_EQ(pole("Zvi_pol", pocitadlo, "koruny_kor_3").toDouble(), p.korekce[i] * 30) << i;
        }
    }
    // No inserted animal has the counter 999, so the write finds no record and has to report it in
    // the returned status.
    QStringList ztraceny{radek_zvirete(28, 1, 100, 0, 999)};
    const io::Status s = uprav_tabulku_presunu(zvirata, ztraceny, spocitej_tabulku_presunu(ztraceny, ""), 3, 30, 28);
    EXPECT_EQ(s.error(), QStringLiteral("Závažná chyba při zápisu korekce 16 - nepokračujte."));
}

} // namespace
