/*
 * Checks how stock movements are matched to a delivery note, summed, and handed into a line of the
 * document. Each fixture test starts with the same freshly written movements, whose numbers lie
 * close to the limits of the search and of the list. The hand-back works on a bare grid, and the
 * last test on a folder without any movements.
 */
#include "inventory/data/stock_movements.h"
#include "ledger/posting/delivery_notes.h"
#include "pomoc.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

class DodaciListy : public ::testing::Test {
protected:
    void SetUp() override
    {
        zasoby = std::make_unique<db::Database>(dir.path());
        inventory::zaloz_pohyby(*zasoby);
        // The rows are written out of order, so the sorted results below cannot come from the
        // order of insertion.
        for (const auto &[list, kc] : std::vector<std::pair<double, double>>{
                 {1234.02, 100.25}, {1234.0, 50}, {1234.06, 999}, {0.3, 7}, {0, 1}, {77, 10}, {77, 2.5}}) {
            inventory::Pohyb p;
            p.dod_list = list;
            p.celkem_Kc = kc;
            inventory::pohyby().insert(*zasoby, p);
        }
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Database> zasoby;
};

TEST_F(DodaciListy, NoteWithinFiveHundredths)
{
    const auto p = polozky_dodaciho_listu(*zasoby, 1234);
    // 1234 and 1234.02 belong to the note, while 1234.06 is 0.06 away and its 999 stays out of the
    // sum.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].dod_list, 1234.0);
    EXPECT_DOUBLE_EQ(p[1].dod_list, 1234.02);
    EXPECT_DOUBLE_EQ(soucet_dodaciho_listu(*zasoby, 1234), 150.25);
    EXPECT_TRUE(polozky_dodaciho_listu(*zasoby, 0.3).empty()) << "items start above 0.5";
    EXPECT_DOUBLE_EQ(soucet_dodaciho_listu(*zasoby, 5), 0);
}

TEST_F(DodaciListy, ListOfNotesAboveATenth)
{
    const auto s = seznam_dodacich_listu(*zasoby);
    // Seven rows give five notes: number 0 is left out and the two rows of 77 merge into one of 10
    // + 2.5 = 12.5.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_DOUBLE_EQ(s[0].Dodaci_list, 0.3);
    EXPECT_DOUBLE_EQ(s[4].Dodaci_list, 1234.06);
    EXPECT_EQ(s[1].Pocet_polozek, 2);
    EXPECT_DOUBLE_EQ(s[1].Soucet, 12.5);
}

TEST_F(DodaciListy, HandBackIntoTheFirstFreeLineOfTwenty)
{
    Mrizka r(kRadkuDokladu, 14);
    pomoc::radek(r, 1, {"100", "501", "", "", "", "321"});
    r(2, sl::DalSu) = QStringLiteral("321");
    r(3, sl::Text) = QStringLiteral("text stays");
    EXPECT_EQ(dosad_dodaci_list(r, 150.25, 111), 3);
    EXPECT_EQ(r(3, sl::Castka), QStringLiteral("150,25"));
    EXPECT_EQ(r(3, sl::MdSu), QStringLiteral("111"));
    EXPECT_EQ(r(3, sl::Text), QStringLiteral("text stays"));
    for (int i = 1; i <= 20; ++i)
        r(i, sl::MdSu) = QStringLiteral("501");
    const Mrizka pred = r;
    // With no free line the result is 0 and the grid must stay as it was.
    EXPECT_EQ(dosad_dodaci_list(r, 10, 111), 0);
    EXPECT_EQ(r, pred);
}

TEST(DodaciListyBezSouboru, MessageAndNoDatabaseCreated)
{
    QTemporaryDir dir;
    EXPECT_FALSE(maPohyby(dir.path()));
    // Asking for the table must not leave an empty database in the folder.
    EXPECT_FALSE(db::Database::existsIn(dir.path()));
    EXPECT_EQ(hlaskaChybiPohyby(QStringLiteral("/data/FIRMA24/Zasoby")),
              QStringLiteral("Soubor \"/data/FIRMA24/Zasoby/POHYBY.DB\" nebyl nalezen.\nDodací listy proto nelze vyhledat."));
}

} // namespace
