/*
 * Checks that a Him row survives writing and reading: a record is stored, read back through nacti,
 * changed, written by both write functions and read again. The Pocitadlo that the first write puts
 * into the record ties the later writes to that row.
 */
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT_TRUE because the ASSERT macros cannot stand in a function that returns a value.
assets::Majetek nacti(db::Database &invMaj, qint64 pocitadlo)
{
    db::Query q = invMaj.query(QStringLiteral("SELECT * FROM Him WHERE Pocitadlo=?1"));
    q.bindInteger(1, pocitadlo);
    EXPECT_TRUE(q.next());
    return assets::majetekZeZaznamu(q.record());
}

TEST(AssetRecord, EmptyFieldsStayApartFromZeroAndWritesFindTheirRow)
{
    zt::CompanyTree tree;
    db::Database invMaj(tree.agenda(QStringLiteral("Inv_maj")));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);

    assets::Majetek m;
    m.Inv_cislo = QStringLiteral("A1");
    m.Mesic_vyrazeni = 0;
    m.vst[3] = 1234.56;
    m.radek[2] = QStringLiteral("Druhý řádek");
    assets::zapisMajetek(invMaj, m);
    ASSERT_GT(m.Pocitadlo, 0);

    assets::Majetek r = nacti(invMaj, m.Pocitadlo);
    EXPECT_EQ(r.Mesic_vyrazeni, 0.0);
    EXPECT_FALSE(r.Kod_vyrazeni);
    EXPECT_EQ(r.vst[3], 1234.56);
    EXPECT_FALSE(r.vst[4]);
    EXPECT_EQ(r.radek[2], QStringLiteral("Druhý řádek"));

    // r carries the number of the stored row, so both writes must change that row; the row count
    // of 1 below shows that none was added.
    r.odpis[5] = 10;
    r.Rocni_danovy_odpis = 120;
    assets::zapisOdpisy(invMaj, r);
    r.Nazev = QStringLiteral("Lis");
    assets::zapisMajetek(invMaj, r);
    const assets::Majetek z = nacti(invMaj, m.Pocitadlo);
    EXPECT_EQ(z.Nazev, QStringLiteral("Lis"));
    EXPECT_EQ(z.odpis[5], 10.0);
    EXPECT_EQ(invMaj.rowCount(QStringLiteral("Him")), 1);

    invMaj.query(QStringLiteral("DELETE FROM Him")).exec();
    // r still has its number but the row is gone: both writes must throw, not insert it again.
    EXPECT_THROW(assets::zapisMajetek(invMaj, r), db::Error);
    EXPECT_THROW(assets::zapisOdpisy(invMaj, r), db::Error);
}

} // namespace
