/*
 * Checks the journal search, which moves a cursor to a row matching the entered parameters. hledej
 * returns whether it found a row; on success the cursor stands on it, and after a failed search it
 * stays where it was. A test usually keeps one cursor through several searches, so the position
 * left by one is the starting point of the next. Expected rows are given by Pocitadlo, which
 * counts from 1 in the order of insertion.
 */
#include "ledger/browse/journal_search.h"
#include "slozka.h"

#include <gtest/gtest.h>

using namespace ledger;
using Odkud = ParametryHledani::Odkud;
using Obdobi = ParametryHledani::Obdobi;

namespace {

class Hledani : public ::testing::Test {
protected:
    qint64 pridej(int mesic, double kcs, const QString &text = {}, int rok = 2024)
    {
        UcetniZaznam z = bt::radek(mesic, 311, kcs, 0, text);
        z.Rok_zuctovani = rok;
        return u.pridej(z);
    }
    // The Pocitadlo the cursor stands on after a search, or 0 when it found nothing.
    qint64 najdi(const ParametryHledani &p)
    {
        // Zero can stand for "not found" because the counters start at 1.
        return hledej(u.db(), kurzor(), p, 2024) ? kurzor().value(QStringLiteral("Pocitadlo")).toLongLong() : 0;
    }
    db::Cursor &kurzor()
    {
        // The cursor is opened on first use, so a test can add its rows beforehand. Later calls
        // return the same object with its position and index.
        if (!m_kurzor)
            m_kurzor = std::make_unique<db::Cursor>(u.db(), tabulkaUctovano(), QStringLiteral("Index1"));
        return *m_kurzor;
    }
    qint64 naRadku() { return kurzor().value(QStringLiteral("Pocitadlo")).toLongLong(); }

    bt::Slozka u;

private:
    // Declared after u so that it is destroyed first, while the database it reads is still open.
    std::unique_ptr<db::Cursor> m_kurzor;
};

TEST_F(Hledani, AmountsMatchWithinOneThousandth)
{
    // The rows are 0.002 above, 0.0004 above and 0.002 below 100. Searching for 100 therefore
    // skips the first and stops at the second, and 100,01 finds nothing because the nearest row is
    // 0.008 away. Comma and point are both accepted.
    pridej(1, 100.002);
    const qint64 blizko = pridej(1, 100.0004);
    pridej(1, 99.998);
    const struct {
        const char *castka;
        qint64 najde;
    } pripady[] = {{"100", blizko}, {"100,0004", blizko}, {"100.002", 1}, {"99,998", 3}, {"100,01", 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.castka);
        ParametryHledani h;
        h.kcs = QString::fromLatin1(p.castka);
        EXPECT_EQ(najdi(h), p.najde);
    }
}

TEST_F(Hledani, TextFoldsOnlyTheLettersAToZ)
{
    pridej(1, 1, QStringLiteral("Záloha"));
    const qint64 faktura = pridej(1, 1, QStringLiteral("FAKTURA 12"));
    const qint64 ucet = pridej(1, 1, QStringLiteral("převod ÚČET"));
    // The text may stand anywhere in the row: "Ura 1" is found inside "FAKTURA 12". "PřEVOD ÚČET"
    // matches "převod ÚČET" since P folds and the accented letters are typed as stored; with a
    // capital Ř it fails.
    const struct {
        const char *text;
        qint64 najde;
    } pripady[] = {
        {"faktura", faktura}, {"Ura 1", faktura}, {"převod účet", 0}, {"PŘEVOD ÚČET", 0},
        {"PřEVOD ÚČET", ucet}, {"ZáLOHA", 1}, {"zÁloha", 0}, {"zaloha", 0},
        // Blanks around the text count; blanks alone filter nothing.
        {" faktura", 0}, {"   ", 1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        ParametryHledani h;
        h.text = QString::fromUtf8(p.text);
        EXPECT_EQ(najdi(h), p.najde);
    }
}

TEST_F(Hledani, PeriodAndSideChoices)
{
    const qint64 stav = pridej(0, 50);
    const qint64 loni = pridej(5, 50, {}, 2023);
    const qint64 bezny = pridej(5, 50);
    UcetniZaznam dal = bt::radek(5, 321, 0, 50);
    const qint64 naDal = u.pridej(dal);
    // The current year covers months 1 to 12 of 2024, and the opening state covers month 0 and
    // other years. With both allowed, the month 0 row comes first. The opening state has no credit
    // row here, so that case expects 0.
    const struct {
        Obdobi obdobi;
        StranaUctu strana;
        qint64 najde;
    } pripady[] = {
        {Obdobi::BeznyRok, StranaUctu::MdIDal, bezny}, {Obdobi::StavK11, StranaUctu::MdIDal, stav},
        {Obdobi::Oboji, StranaUctu::MdIDal, stav},     {Obdobi::BeznyRok, StranaUctu::JenDal, naDal},
        {Obdobi::StavK11, StranaUctu::JenDal, 0},      {Obdobi::BeznyRok, StranaUctu::JenMd, bezny},
    };
    for (const auto &p : pripady) {
        // Puts both choices in one number, period times ten plus side, to identify the failing
        // case.
        SCOPED_TRACE(int(p.obdobi) * 10 + int(p.strana));
        ParametryHledani h;
        h.kcs = QStringLiteral("50");
        h.obdobi = p.obdobi;
        h.strana = p.strana;
        EXPECT_EQ(najdi(h), p.najde);
    }
    // Month 0 is never current-year, whatever the month asked for.
    ParametryHledani h;
    h.mesic = QStringLiteral("0");
    EXPECT_EQ(najdi(h), 0);
    h.obdobi = Obdobi::StavK11;
    h.mesic = QStringLiteral("5");
    // May 2023 belongs to the opening state as a row of another year, so the month entry picks it
    // out and passes over May 2024.
    EXPECT_EQ(najdi(h), loni);
}

TEST_F(Hledani, FromTheCursorFindsTheNextMatchAndStopsAtTheEnd)
{
    // Rows 1, 3 and 5 say "leden", rows 2 and 4 "únor".
    for (int i = 0; i < 5; ++i)
        pridej(1 + i % 2, 10, i % 2 ? QStringLiteral("únor") : QStringLiteral("leden"));
    ParametryHledani h;
    h.text = QStringLiteral("leden");
    h.odkud = Odkud::OdKurzoru;
    kurzor().first();
    // The search starts behind the current row: from row 1, which matches itself, it goes on to 3.
    EXPECT_EQ(najdi(h), 3);
    EXPECT_EQ(najdi(h), 5);
    // On the last row: nothing, and the cursor stays.
    EXPECT_EQ(najdi(h), 0);
    EXPECT_EQ(naRadku(), 5);
    // Past the end (as the browse leaves it after last()): nothing either.
    kurzor().moveTo(2);
    kurzor().last();
    h.text = QStringLiteral("únor");
    // Both "únor" rows lie before the cursor, and the search does not wrap around to them.
    // Starting from the beginning finds row 2.
    EXPECT_EQ(najdi(h), 0);
    EXPECT_EQ(naRadku(), 5);
    h.odkud = Odkud::OdZacatku;
    EXPECT_EQ(najdi(h), 2);
}

TEST_F(Hledani, WalksTheCursorsOrderAndReturnsToItsBookmark)
{
    pridej(3, 300, QStringLiteral("x"));
    pridej(1, 100, QStringLiteral("x"));
    pridej(2, 200, QStringLiteral("x"));
    kurzor().setIndex(QStringLiteral("By_Tr10"));
    kurzor().moveTo(3);
    ParametryHledani h;
    h.text = QStringLiteral("x");
    // Without a choice of starting point the search begins at the front of the cursor's order,
    // wherever the cursor stood. By_Tr10 puts row 2 first and row 3 next.
    EXPECT_EQ(najdi(h), 2);
    h.odkud = Odkud::OdKurzoru;
    EXPECT_EQ(najdi(h), 3);
    // Only the serial number given: that row wherever the cursor stood, or nothing.
    ParametryHledani p;
    p.poradi = QStringLiteral("1");
    EXPECT_EQ(najdi(p), 1);
    p.poradi = QStringLiteral("99");
    EXPECT_EQ(najdi(p), 0);
    EXPECT_EQ(naRadku(), 1);
}

TEST_F(Hledani, FindsARowAddedSinceTheCursorReadItsRows)
{
    pridej(1, 5, QStringLiteral("první"));
    kurzor().first();
    // Inserted after first() and without a refresh, so the search itself must pick the new row up.
    const qint64 nova = pridej(1, 5, QStringLiteral("nová"));
    ParametryHledani h;
    h.text = QStringLiteral("nová");
    EXPECT_EQ(najdi(h), nova);
    h.text = QStringLiteral("první");
    h.odkud = Odkud::OdKurzoru;
    // Nothing is found because the first row lies before the cursor.
    EXPECT_EQ(najdi(h), 0);
    EXPECT_EQ(naRadku(), nova);
}

TEST_F(Hledani, DecimalWithoutANumberCountsAsNotGiven)
{
    pridej(1, 7);
    for (const char *t : {"-", ",", " "}) {
        SCOPED_TRACE(t);
        ParametryHledani h;
        h.kcs = QString::fromLatin1(t);
        h.nj1 = QString::fromLatin1(t);
        // kontrola accepts a field that holds any text, even a blank, although it restricts
        // nothing, so the first row is found. Parameters with no entry at all are refused.
        EXPECT_TRUE(h.kontrola());
        EXPECT_EQ(najdi(h), 1);
    }
    EXPECT_FALSE(ParametryHledani().kontrola());
}

TEST_F(Hledani, WaitLabelHearsEveryThousandthRow)
{
    {
        db::Transaction tx(u.db());
        for (int i = 0; i < 2500; ++i)
            pridej(1, 1);
        tx.commit();
    }
    std::vector<int> tisice;
    ParametryHledani h;
    // No row has this amount, so the search passes all 2500 and reports after 1000 and 2000; the
    // remaining 500 give no call.
    h.kcs = QStringLiteral("2");
    EXPECT_FALSE(hledej(u.db(), kurzor(), h, 2024, [&](int t) { tisice.push_back(t); }));
    EXPECT_EQ(tisice, (std::vector<int>{1, 2}));
}

} // namespace
