#include "invoicing/invoice/invoice_print.h"

#include "invoicing/invoice/invoice_check.h"

#include "platform/db/db.h"
#include "platform/report/report.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

TiskovaFaktura faktura()
{
    TiskovaFaktura t;
    t.sazby = {21, 12, 0};
    t.zaokrouhleni = Zaokrouhleni::Nezaokrouhlovat;
    ZadaniFaktury &z = t.z;
    z.cislo = "42";
    z.mena = "Kč";
    z.kod_statu = "CZ12";
    z.kod_banky = "800";
    z.cislo_uctu = "12-3456";
    z.polozky[0].bunky = {"Montáž", "hod", "2", "450", "900", "", "21", "189", "1089", ""};
    t.vlastni.Radek1 = "Fakturační s.r.o.";
    return t;
}

QString text(const TiskovaFaktura &t)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    report::Document doc;
    {
        TiskFaktury tisk(d, t);
        doc = tisk.report().layout();
        EXPECT_EQ(d.tables().size(), 1u); // the work table of the lines
    }
    EXPECT_TRUE(d.tables().isEmpty());
    return doc.allText();
}

} // namespace

TEST(InvoicePrint, PriceModeTotalsAndTaxSummary)
{
    TiskovaFaktura t = faktura();
    QString s = text(t);
    EXPECT_TRUE(s.contains("DAŇOVÝ DOKLAD  č. 42"));
    EXPECT_TRUE(s.contains("Součet:"));
    EXPECT_TRUE(s.contains("DPH celkem:"));
    EXPECT_TRUE(s.contains("FAKTUROVÁNO CELKEM"));
    EXPECT_FALSE(s.contains("CELKEM  K  ÚHRADĚ :"));
    EXPECT_TRUE(s.contains("DAŇOVÁ  SUMARIZACE"));
    EXPECT_TRUE(s.contains("IBAN: CZ12 0800 0000 1200 0000 3456"));

    t.rezim = RezimCen::VcetneDph;
    s = text(t);
    EXPECT_FALSE(s.contains("Součet:"));
    EXPECT_FALSE(s.contains("DPH celkem:"));
    EXPECT_TRUE(s.contains("včetně  DPH"));

    t = faktura();
    t.z.druh = int(DruhFaktury::Faktura);
    t.z.polozky[0].sloupec(7).clear();
    s = text(t);
    EXPECT_FALSE(s.contains("DAŇOVÁ  SUMARIZACE"));
    EXPECT_FALSE(s.contains("den uskutečnění zdanitelného plnění:"));
    EXPECT_TRUE(s.contains("datum splatnosti:"));

    t = faktura();
    t.z.inverzni = true;
    s = text(t);
    EXPECT_TRUE(s.contains("DAŇOVÝ DOKLAD  42"));
    EXPECT_FALSE(s.contains("CZ12 0800"));
}

TEST(InvoicePrint, RoundingAdvancesAndFooterLines)
{
    TiskovaFaktura t = faktura();
    t.zaokrouhleni = Zaokrouhleni::NaKorunyNahoru;
    t.z.polozky[0].bunky = {"Montáž", "", "", "", "1000,01", "", "", "", "", ""};
    QString s = text(t);
    EXPECT_TRUE(s.contains("Fakturováno s DPH celkem:"));
    EXPECT_TRUE(s.contains("Zaokrouhlovací rozdíl:"));
    EXPECT_TRUE(s.contains("0.99"));
    EXPECT_TRUE(s.contains("CELKEM  K  ÚHRADĚ :"));
    EXPECT_FALSE(s.contains("FAKTUROVÁNO CELKEM"));

    t = faktura();
    t.z.zalohy[0].bunky = {"5", "", "500", "", "500,00"};
    s = text(t);
    EXPECT_TRUE(s.contains("údaje o odečítané zálohové platbě:"));
    EXPECT_TRUE(s.contains("CELKEM  K  ÚHRADĚ :"));
    EXPECT_TRUE(s.contains("589.00"));

    t = faktura();
    t.z.texty_paty = {"První", "", "Třetí", "", ""};
    QTemporaryDir dir;
    db::Database d(dir.path());
    TiskFaktury tisk(d, t);
    const report::Document doc = tisk.report().layout();
    double y1 = -1, y3 = -1;
    for (const report::PageItem &i : doc.pages.back().items) {
        if (i.text == "První")
            y1 = i.rect.top();
        if (i.text == "Třetí")
            y3 = i.rect.top();
    }
    ASSERT_GE(y1, 0);
    EXPECT_NEAR(y3 - y1, 10, 0.01); // an empty band between
}
