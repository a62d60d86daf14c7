/*
 * Checks that podklady_dph splits a journal row into one listing row per VAT code, in a temporary
 * table that lives as long as the returned object.
 */
#include "ledger/vat/base_listing.h"
#include "ledger/vat/tests/vat_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::vat;
using vat_test::Denik;

TEST(VatBaseListing, GroupsInOrderRowsWithoutSupplyDateLeftOut)
{
    Denik d;
    ledger::UcetniZaznam a = Denik::radek(2, 7);
    a.DPH22_kod = 1;
    a.DPH22_zaklad = 1000;
    a.DPH22_Kcs = 210;
    a.DPH5_kod = 2;
    a.DPH5_zaklad = 100;
    a.DPH5_Kcs = 12;
    a.DPH_Doklad = QStringLiteral("FV-7");
    a.Dic = QStringLiteral("CZ12345678");
    ledger::UcetniZaznam b = Denik::radek(2, 8);
    b.DPH10_kod = 330;
    b.DPH10_zaklad = 50;
    // Has a code but no supply date, so it must not appear; jinyMesic is left out because May lies
    // beyond months 1 to 3.
    ledger::UcetniZaznam bezData = Denik::radek(2, 9);
    bezData.DPH22_kod = 40;
    bezData.Datum_Zdanitelneho_plneni = QDate();
    ledger::UcetniZaznam jinyMesic = Denik::radek(5, 10);
    jinyMesic.DPH22_kod = 1;
    d.pridej(a).pridej(b).pridej(bezData).pridej(jinyMesic);

    QString nazev;
    {
        // prac owns the table. The name is kept outside the block so the table can be looked for
        // once prac is gone.
        const auto prac = podklady_dph(d.db(), 2024, 1, 3);
        nazev = prac->name();
        EXPECT_TRUE(nazev.startsWith(QLatin1String("TEMP")));
        db::Cursor c(d.db(), nazev);
        std::vector<std::pair<int, QString>> radky;
        for (c.first(); !c.eof(); c.next())
            radky.emplace_back(c.value(QStringLiteral("DPH_KOD")).toInt(), c.value(QStringLiteral("DIC")).toString());
        // Row a gives two entries, code 2 from DPH5 before code 1 from DPH22; row b gives 330 with
        // an empty DIČ.
        const std::vector<std::pair<int, QString>> cekane = {
            {2, QStringLiteral("CZ12345678")}, {1, QStringLiteral("CZ12345678")}, {330, QString()}};
        EXPECT_EQ(radky, cekane);
        c.first();
        EXPECT_EQ(c.value(QStringLiteral("DPH_KOD_POPIS")).toString(),
                  QStringLiteral("Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - první snížená sazba"));
        c.last();
        EXPECT_EQ(c.value(QStringLiteral("DPH_KOD_POPIS")).toString(), QStringLiteral("Neznámý kód DPH"));
        // By1 lists by code: 1, 2, 330.
        db::Cursor podleKodu(d.db(), nazev, QStringLiteral("By1"));
        podleKodu.first();
        EXPECT_EQ(podleKodu.value(QStringLiteral("DPH_KOD")).toInt(), 1);
    }
    // The cursors were declared after prac, so they closed before it dropped the table.
    EXPECT_FALSE(d.db().tableExists(nazev));
}
