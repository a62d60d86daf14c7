/*
 * Checks what the journal browse offers, shows and permits: the list of sort orders, the wording
 * of dates, logicals and record counts, and the rule for whether a row may be corrected. Sorting
 * and counting use rows in a bt::Slozka database, where a db::Cursor opened on the index of a
 * chosen label has to deliver them in the promised order. The display and permission checks work
 * on plain values without a database.
 */
#include "framework/base/numbers.h"
#include "ledger/browse/journal_browse.h"
#include "slozka.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

QString indexPoradi(const QString &text)
{
    // Translates the label of a sort order into its index name. An unknown label gives an empty
    // name.
    for (const PoradiProhlizeni &p : poradiProhlizeni())
        if (p.text == text)
            return p.index;
    return {};
}

TEST(Poradi, ElevenItemsFirstIsThePrimaryIndex)
{
    ASSERT_EQ(poradiProhlizeni().size(), 11u);
    EXPECT_EQ(poradiProhlizeni().front().text, QStringLiteral("netřídit"));
    EXPECT_EQ(poradiProhlizeni().front().index, QStringLiteral("Index1"));
    EXPECT_EQ(poradiProhlizeni().back().index, QStringLiteral("By_Tr10"));
    // Items 4 and 5 swap the index numbers.
    EXPECT_EQ(poradiProhlizeni()[4].index, QStringLiteral("By_Tr5"));
    EXPECT_EQ(poradiProhlizeni()[5].index, QStringLiteral("By_Tr4"));
    // Every item names an index the journal has.
    const db::TableDef def = uctovanoDef();
    for (const PoradiProhlizeni &p : poradiProhlizeni())
        EXPECT_NE(def.index(p.index), nullptr) << p.index.toStdString();
}

TEST(Poradi, OrdersTheJournalByTheChosenIndex)
{
    bt::Slozka u;
    // Amounts are the same in these rows, so the order has to come from account, centre, year,
    // month and document number.
    auto z = [](int su, int au, int st, int rok, int mesic, int doklad) {
        UcetniZaznam r = bt::radek(mesic, su, 1, 0);
        r.Au = au;
        r.St = st;
        r.Rok_zuctovani = rok;
        r.Doklad = doklad;
        return r;
    };
    u.pridej(z(501, 0, 1, 2024, 3, 5));
    u.pridej(z(211, 0, 0, 2024, 4, 1));
    u.pridej(z(501, 0, 1, 2024, 2, 9));
    u.pridej(z(211, 0, 0, 2024, 4, 0));
    u.pridej(z(311, 2, 0, 2023, 12, 3));
    // Pocitadlo follows the order of insertion, 1 to 5. In the first case 4 comes before 2 because
    // document 0 sorts before 1 within 211 in April. In the second case row 5 leads although its
    // month is 12, because its year is 2023; rows 2 and 4 tie on the named fields and come out by
    // Pocitadlo.
    const struct {
        const char *poradi;
        std::vector<qint64> pocitadla;
    } pripady[] = {
        {"SU-AU-stř-měs-dokl", {4, 2, 5, 3, 1}},
        {"měs-SU-AU-stř-výk", {5, 3, 1, 2, 4}},
        {"netřídit", {1, 2, 3, 4, 5}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.poradi);
        db::Cursor c(u.db(), tabulkaUctovano(), indexPoradi(QString::fromUtf8(p.poradi)));
        std::vector<qint64> poradi;
        for (c.first(); !c.eof(); c.next())
            poradi.push_back(c.value(QStringLiteral("Pocitadlo")).toLongLong());
        EXPECT_EQ(poradi, p.pocitadla);
    }
}

TEST(Zobrazeni, DatesBefore1900AreEmptyLogicalsAnoNe)
{
    EXPECT_EQ(textData(QDate()), QString());
    EXPECT_EQ(textData(QDate(1899, 12, 30)), QString());
    // The limit runs between this day and the next one, 1.1.1900, which is the first to be shown.
    // Days and months print without leading zeros.
    EXPECT_EQ(textData(QDate(1899, 12, 31)), QString());
    EXPECT_EQ(textData(QDate(1900, 1, 1)), QStringLiteral("1.1.1900"));
    EXPECT_EQ(textData(QDate(2024, 3, 5)), QStringLiteral("5.3.2024"));
    EXPECT_EQ(textBunky(QVariant(QDate(1899, 12, 30))), QString());
    // A date with time is blanked by its date part, so midnight does not appear alone.
    EXPECT_EQ(textBunky(QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0)))), QString());
    EXPECT_EQ(textBunky(QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 1, 2)))), QStringLiteral("5.3.2024 10:01:02"));
    EXPECT_EQ(textBunky(QVariant(true)), QStringLiteral("Ano"));
    EXPECT_EQ(textBunky(QVariant(false)), QStringLiteral("Ne"));
}

TEST(Zobrazeni, CountWithTheThousandsSeparator)
{
    // The expected texts take the separator from the same function instead of fixing a character.
    // Groups of three are counted from the right: 1234567 becomes 1, 234, 567, and 999 gets none.
    const QString m = framework::oddelovac_tisicu();
    EXPECT_EQ(textPoctuZaznamu(0), QStringLiteral("0 záznamů"));
    EXPECT_EQ(textPoctuZaznamu(999), QStringLiteral("999 záznamů"));
    EXPECT_EQ(textPoctuZaznamu(1234), QStringLiteral("1") + m + QStringLiteral("234 záznamů"));
    EXPECT_EQ(textPoctuZaznamu(1234567), QStringLiteral("1") + m + QStringLiteral("234") + m + QStringLiteral("567 záznamů"));

    bt::Slozka u;
    EXPECT_EQ(pocet_zaznamu(u.db()), 0);
    u.pridej(bt::radek(3, 211, 1, 0));
    u.pridej(bt::radek(3, 221, 0, 1));
    EXPECT_EQ(pocet_zaznamu(u.db()), 2);
}

TEST(OpravaPovolena, OpenYearByMonthEverythingElseByTheOpeningState)
{
    RidUcet rid;
    rid.uzavreno[3] = true;
    // The copy is taken before flag 0 is set. It therefore has March closed but the opening state
    // open, while rid has both closed.
    RidUcet otevrenyStav = rid;
    rid.uzavreno[0] = true;
    const struct {
        int mesic, rok;
        const RidUcet *rid;
        bool povolena;
    } pripady[] = {
        {3, 2024, &rid, false},           // closed month of the open year
        {5, 2024, &rid, true},            // open month
        {0, 2024, &rid, false},           // opening state closed
        {0, 2024, &otevrenyStav, true},
        {5, 2023, &rid, false},           // another year: the opening state, not May
        {3, 2023, &otevrenyStav, true},   // another year: March's flag does not count
        {0, 0, &rid, false},              // the empty row of an empty journal
        {0, 0, &otevrenyStav, true},
        {13, 2024, &otevrenyStav, false}, // no such month
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(p.mesic).arg(p.rok).toStdString());
        // The open year is 2024 throughout. Month 5 of 2023 is refused with rid because flag 0
        // decides there, although flag 5 is clear.
        EXPECT_EQ(oprava_povolena(p.mesic, p.rok, 2024, *p.rid), p.povolena);
    }
}

} // namespace
