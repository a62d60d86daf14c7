/*
 * Checks the stored list of non-stock items on a real database in a temporary folder: adding,
 * filtering, editing and deleting, the amount as its dialog shows and reads it, and the line to
 * stand on after a change. The list comes sorted by text without regard to case, and the positions
 * count in that order.
 */
#include "invoicing/invoice/non_stock_items.h"

#include "framework/upgrade/data_upgrade.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

class NeskladovePolozky : public ::testing::Test {
protected:
    // Declared before the database, so the database is closed before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> faktury;
    void SetUp() override
    {
        // Creates the table's files first; the database is then opened on the same folder.
        framework::dmUpdate().zaloz_fnespol(dir.path());
        faktury = std::make_unique<db::Database>(dir.path());
    }
    qint64 pridej(const QString &text, double celkem = 0)
    {
        NeskladovaPolozka p;
        p.Text = text;
        p.CelkemBez = celkem;
        return pridej_neskladovou(*faktury, p);
    }
    QStringList texty(const QString &filtr)
    {
        QStringList t;
        for (const NeskladovaPolozka &p : seznam_neskladovych(*faktury, filtr))
            t << p.Text;
        return t;
    }
};

} // namespace

TEST_F(NeskladovePolozky, FilterIsBoundAndIgnoresCase)
{
    pridej("Oprava");
    pridej("Doprava 'rychlá'");
    pridej("montáž");
    pridej("");
    struct Pripad { QString filtr; QStringList texty; };
    // The quote is searched for as an ordinary character. A single blank is a filter too and is
    // not trimmed away: it finds the one text with a blank in it. An empty filter lists even the
    // item with an empty text.
    const Pripad pripady[] = {
        {"", {"", "Doprava 'rychlá'", "montáž", "Oprava"}},
        {"PRAVA", {"Doprava 'rychlá'", "Oprava"}},
        {"'rych", {"Doprava 'rychlá'"}},
        {" ", {"Doprava 'rychlá'"}},
        {"x", {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.filtr.toStdString());
        EXPECT_EQ(texty(p.filtr), p.texty);
    }
}

TEST_F(NeskladovePolozky, EditedAmountShownWithGroupingIsReadBackUnchanged)
{
    const qint64 id = pridej("Servis", 1000);
    NeskladovaPolozka p = seznam_neskladovych(*faktury, {}).front();
    // 1000 is shown with a thousands separator, so reading it back has to cope with that, or
    // saving an untouched item would fail or change its amount.
    const QString shown = castka_dialogu(p.CelkemBez);
    const auto back = castka_z_dialogu(shown);
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    p.CelkemBez = *back;
    p.Pocitadlo = id;
    uprav_neskladovou(*faktury, p);
    EXPECT_EQ(seznam_neskladovych(*faktury, {}).front().CelkemBez, 1000.0);
    EXPECT_EQ(*castka_z_dialogu("1 234 567,125"), 1234567.125);
    EXPECT_FALSE(castka_z_dialogu("12a").ok());
}

TEST_F(NeskladovePolozky, PositionAfterAddAndDelete)
{
    const qint64 b = pridej("B");
    pridej("a");
    pridej("A");
    pridej("C");
    auto s = seznam_neskladovych(*faktury, {});
    // "a" and "A" are equal in the sort, so either may come first; hence the comparison in upper
    // case.
    EXPECT_EQ(s[radek_textu(s, "A")].Text.toUpper(), "A");   // the first of that text, ignoring case
    EXPECT_EQ(radek_textu(s, "A"), 0);
    EXPECT_EQ(radek_textu(s, "a"), radek_textu(s, "A"));
    // The two items "a" and "A" stand before "B".
    EXPECT_EQ(radek_pocitadla(s, b), 2);
    // deleting the first line stands on the new first line, another on the line before it
    EXPECT_EQ(pocitadlo_po_smazani(s, 0), 0);
    // Except for the first line, the result is the key of the line before, which still exists
    // after the delete.
    EXPECT_EQ(pocitadlo_po_smazani(s, 3), s[2].Pocitadlo);
    smaz_neskladovou(*faktury, s[0].Pocitadlo);
    EXPECT_EQ(seznam_neskladovych(*faktury, {}).size(), 3u);
}
