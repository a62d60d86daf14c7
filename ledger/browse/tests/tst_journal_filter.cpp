/*
 * Checks the filter that copies matching journal rows into a work table. The entries of
 * ZadaniFiltru pass through nastav_meze, which turns them into bounds, and zpracuj_podklady walks
 * the cursor with those bounds and returns a VysledekFiltru. That result holds the work table, the
 * printed description of the restriction and the row count. The table lives as long as the result,
 * so it has to be read before the result goes out of scope. An interrupted run returns no result.
 */
#include "ledger/browse/journal_filter.h"
#include "slozka.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

class Filtr : public ::testing::Test {
protected:
    Filtr() : kurzor(u.db(), tabulkaUctovano(), QStringLiteral("Index1")) {}

    // Adds a debit row, by default in 2024, the year that vyber passes as current. The shared
    // cursor is refreshed after the insert, so the next filter run walks the rows as they now
    // stand.
    qint64 pridej(int mesic, int su, int au, double kcs, const QString &text = {}, int rok = 2024)
    {
        UcetniZaznam z = bt::radek(mesic, su, kcs, 0, text);
        z.Au = au;
        z.Rok_zuctovani = rok;
        const qint64 id = u.pridej(z);
        kurzor.refresh();
        return id;
    }
    // Pocitadlo of the selected rows in the work table's order.
    std::vector<qint64> vyber(const ZadaniFiltru &z, QString *omezeniText = nullptr)
    {
        std::optional<VysledekFiltru> v = zpracuj_podklady(u.db(), kurzor, nastav_meze(z), 2024);
        EXPECT_TRUE(v.has_value());
        // EXPECT_TRUE does not end the function, so this return keeps an empty optional from being
        // dereferenced below. ASSERT_TRUE cannot be used in a function that returns a value.
        if (!v)
            return {};
        if (omezeniText)
            *omezeniText = v->omezeni;
        std::vector<qint64> p;
        // Pocitadlo_hlavni gives the order in which rows were copied. The query runs while v is
        // alive, because the table disappears with it.
        for (const db::Record &r : u.db().select(QStringLiteral("SELECT Pocitadlo FROM %1 ORDER BY Pocitadlo_hlavni")
                                                     .arg(v->tabulka->name())))
            p.push_back(r.value(0).toLongLong());
        return p;
    }

    // Must stay declared before kurzor: members are initialised in declaration order, and the
    // cursor opens on u.db().
    bt::Slozka u;
    db::Cursor kurzor;
};

TEST_F(Filtr, EmptyEntriesSelectTheCurrentYearWithoutRestriction)
{
    const qint64 a = pridej(1, 311, 0, 10);
    pridej(0, 311, 0, 10);
    pridej(4, 311, 0, 10, {}, 2023);
    const qint64 b = pridej(12, 501, 7, 0);
    QString o;
    // With nothing entered, the month 0 row and the 2023 row still drop out, while December with a
    // zero amount stays.
    EXPECT_EQ(vyber({}, &o), (std::vector<qint64>{a, b}));
    EXPECT_EQ(o, QStringLiteral("BEZ  OMEZENÍ"));
    EXPECT_EQ(titulek_vyberu(false), QStringLiteral("VÝBĚR  Z  POLOŽEK  (běžný  rok)"));
    EXPECT_EQ(titulek_vyberu(true), QStringLiteral("VÝBĚR  Z  POLOŽEK  (běžný  rok  +  stav k 1.1.)"));
}

TEST_F(Filtr, AccountBoundsTakeSuAndAuDefaultsSeparately)
{
    pridej(1, 310, 999, 1);
    const qint64 a = pridej(1, 311, 0, 1);
    const qint64 b = pridej(1, 311, 999, 1);
    pridej(1, 312, 0, 1);
    ZadaniFiltru z;
    // Only the main account is given on both sides, so the subaccounts default to 000 and 999. The
    // neighbours 310/999 and 312/000 lie just outside those bounds.
    z.od[ix(Kriterium::Ucet)] = QStringLiteral("311");
    z.do_[ix(Kriterium::Ucet)] = QStringLiteral("311");
    QString o;
    EXPECT_EQ(vyber(z, &o), (std::vector<qint64>{a, b}));
    EXPECT_EQ(o, QStringLiteral("OMEZENÍ: účet: 311/000 - 311/999   "));
    // Raises only the lower subaccount; 311/000 falls out and the upper bound remains 999.
    z.auOd = QStringLiteral("5");
    EXPECT_EQ(vyber(z, &o), (std::vector<qint64>{b}));
    EXPECT_EQ(o, QStringLiteral("OMEZENÍ: účet: 311/005 - 311/999   "));
}

TEST_F(Filtr, AmountsWithinTheToleranceOfTheBounds)
{
    std::vector<qint64> ano;
    // The outer two amounts miss the bounds 100 and 200 by 0.0005 and are still selected. The rows
    // added below miss them by 0.002 and 0.01 and are not.
    for (double k : {99.9995, 100.0, 150.0, 200.0005})
        ano.push_back(pridej(1, 311, 0, k));
    pridej(1, 311, 0, 200.002);
    pridej(1, 311, 0, 99.99);
    ZadaniFiltru z;
    z.od[ix(Kriterium::Castka)] = QStringLiteral("100");
    z.do_[ix(Kriterium::Castka)] = QStringLiteral("200");
    QString o;
    EXPECT_EQ(vyber(z, &o), ano);
    EXPECT_EQ(o, QStringLiteral("OMEZENÍ: Kčs: 100.00-200.00   "));
    // An entry without a number is no bound.
    z.od[ix(Kriterium::Castka)] = QStringLiteral("-");
    z.do_[ix(Kriterium::Castka)] = QStringLiteral(",");
    EXPECT_EQ(vyber(z, &o).size(), 6u);
    EXPECT_EQ(o, QStringLiteral("BEZ  OMEZENÍ"));
}

TEST_F(Filtr, OpeningStateAddsMonthZeroAndOtherYearsWhateverTheMonths)
{
    const qint64 stav = pridej(0, 311, 0, 1);
    const qint64 loni = pridej(7, 311, 0, 1, {}, 2023);
    const qint64 brezen = pridej(3, 311, 0, 1);
    pridej(4, 311, 0, 1);
    ZadaniFiltru z;
    z.od[ix(Kriterium::Mesic)] = QStringLiteral("3");
    z.do_[ix(Kriterium::Mesic)] = QStringLiteral("3");
    QString o;
    EXPECT_EQ(vyber(z, &o), (std::vector<qint64>{brezen}));
    EXPECT_EQ(o, QStringLiteral("OMEZENÍ: měs: 3-3   "));
    // The opening state brings in month 0 of 2024 and July 2023 although the month bounds are 3-3.
    // April 2024 stays out, so the bounds still hold for the current year.
    z.stavK11 = true;
    EXPECT_EQ(vyber(z), (std::vector<qint64>{stav, loni, brezen}));
}

TEST_F(Filtr, TextSideAndInvoiceRules)
{
    const qint64 faktura = pridej(1, 311, 0, 5, QStringLiteral("Faktura 7"));
    const qint64 ucet = pridej(1, 311, 0, 5, QStringLiteral("ÚČET banky"));
    // The debit of 0.0005 is small enough to count as none: this row is selected as credit only
    // and is missing from the debit only choice.
    UcetniZaznam dal = bt::radek(1, 321, 0.0005, 5, QStringLiteral("faktura došlá"));
    const qint64 naDal = u.pridej(dal);
    // The row went in through u.pridej, which bypasses the fixture's own refresh.
    kurzor.refresh();
    ZadaniFiltru z;
    z.text = QStringLiteral("faktura");
    QString o;
    EXPECT_EQ(vyber(z, &o), (std::vector<qint64>{faktura, naDal}));
    EXPECT_EQ(o, QStringLiteral("OMEZENÍ:   Filtr: faktura"));
    // Lower case "účet" finds "ÚČET banky", so accented letters are folded too. The search in
    // tst_journal_search.cpp folds only A to Z.
    z.text = QStringLiteral("účet");
    EXPECT_EQ(vyber(z), (std::vector<qint64>{ucet}));
    z.text.clear();
    z.strana = StranaUctu::JenMd;
    EXPECT_EQ(vyber(z, &o), (std::vector<qint64>{faktura, ucet}));
    EXPECT_EQ(o, QStringLiteral("OMEZENÍ: jen MÁ DÁTI   "));
    z.strana = StranaUctu::JenDal;
    EXPECT_EQ(vyber(z), (std::vector<qint64>{naDal}));
    // Cfa 0 lies in the default invoice range.
    z.strana = StranaUctu::MdIDal;
    z.od[ix(Kriterium::Cfa)] = QStringLiteral("1");
    EXPECT_TRUE(vyber(z).empty());
}

TEST_F(Filtr, CopiesInTheCursorsOrderLeavingZeroFieldsEmpty)
{
    UcetniZaznam a = bt::radek(2, 311, 300, 0);
    a.Vykon = 0;
    // Together with Nj1 below this tests small values: 0.005 and 0.00005 are copied as NULL,
    // whereas Nj2 2.5 is kept. The tax document made of blanks becomes NULL, and Dic is expected
    // NULL in this row although it holds CZ1.
    a.Cfa = 0.005;
    a.Nj1 = 0.00005;
    a.Nj2 = 2.5;
    a.DPH_Doklad = QStringLiteral("   ");
    a.Dic = QStringLiteral("CZ1");
    u.pridej(a);
    UcetniZaznam b = bt::radek(1, 311, 100, 0);
    b.Vykon = 4;
    b.Cfa = 12345;
    b.DPH_Doklad = QStringLiteral("D1");
    u.pridej(b);
    // This order puts the row inserted second in front, so the copy has to follow the cursor and
    // not Pocitadlo.
    kurzor.setIndex(QStringLiteral("By_Tr10"));
    std::optional<VysledekFiltru> v = zpracuj_podklady(u.db(), kurzor, nastav_meze({}), 2024);
    ASSERT_TRUE(v.has_value());
    const std::vector<db::Record> r = u.db().select(
        QStringLiteral("SELECT Pocitadlo, Vykon, Cfa, Nj1, Nj2, DPH_Doklad, Dic FROM %1 ORDER BY Pocitadlo_hlavni")
            .arg(v->tabulka->name()));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value(0).toLongLong(), 2);
    EXPECT_EQ(r[0].value(1).toInt(), 4);
    EXPECT_EQ(r[0].value(2).toDouble(), 12345);
    EXPECT_EQ(r[0].value(5).toString(), QStringLiteral("D1"));
    for (int i : {1, 2, 3, 5, 6})
        EXPECT_TRUE(r[1].value(i).isNull()) << i;
    EXPECT_EQ(r[1].value(4).toDouble(), 2.5);
    // The work table has the journal's sort indexes.
    for (const char *i : {"By_Tr1", "By_Tr10"})
        EXPECT_TRUE(u.db().indexExists(v->tabulka->name(), QString::fromLatin1(i))) << i;
}

TEST_F(Filtr, InterruptLeavesNoWorkTable)
{
    {
        // One transaction groups the hundred inserts.
        db::Transaction tx(u.db());
        for (int i = 0; i < 100; ++i)
            pridej(1, 311, 0, i);
        tx.commit();
    }
    std::vector<int> kroky;
    const std::optional<VysledekFiltru> v =
        zpracuj_podklady(u.db(), kurzor, nastav_meze({}), 2024, [&](int cislo, int celkem) {
            // Progress is reported after every 25 rows. At 25 the callback returns true and the
            // run goes on; at 50 it returns false, so there is no third call and no result.
            kroky.push_back(cislo);
            EXPECT_EQ(celkem, 100);
            return cislo < 50;
        });
    EXPECT_FALSE(v.has_value());
    EXPECT_EQ(kroky, (std::vector<int>{25, 50}));
    EXPECT_TRUE(u.tabulky(QStringLiteral("F")).isEmpty()) << u.tabulky(QStringLiteral("F")).join(QLatin1Char(' ')).toStdString();
    // A finished run's table goes with its result.
    {
        std::optional<VysledekFiltru> w = zpracuj_podklady(u.db(), kurzor, nastav_meze({}), 2024);
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->radku, 100);
        EXPECT_EQ(u.tabulky(QStringLiteral("F")).size(), 1);
    }
    EXPECT_TRUE(u.tabulky(QStringLiteral("F")).isEmpty());
}

} // namespace
