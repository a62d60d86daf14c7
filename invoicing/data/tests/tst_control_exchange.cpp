/*
 * Tests the way from a control record to the values of a settings form and back. Each round trip
 * starts from default settings, changes the form's values as a user would and looks at what the
 * record holds afterwards: texts cut to their field size, options kept or overwritten, and fields
 * the form does not show left alone. The two invoice forms treat a list without a choice
 * differently, so their expectations must not be merged.
 */
#include "invoicing/data/control_exchange.h"

#include <gtest/gtest.h>

using namespace invoicing;

// The issued-invoice form's boxes back into the record: texts cut to their fields, a list without
// a choice keeps its byte, an empty payment method is stored empty.
TEST(VymenaFormy5, BoxesGoBackCutAndUnchosenOptionsKeepTheirBytes)
{
    RidFaZ r = RidFaZ::vychozi();
    // A value other than the default 1, so that a kept option can be told from one reset to its
    // default.
    r.zaokrouhlit = 3;
    r.zpusob_uhrady = QStringLiteral("Hotovost");
    r.predpis(1, 1) = QStringLiteral("311");
    r.cislo_dokladu = QStringLiteral("41");
    UdajeFormy5 u = Dame_ridici_udaje_do_Form5(r);
    EXPECT_EQ(u.volby, (std::array<int, 6>{1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(u.zpusob_uhrady, QStringLiteral("Hotovost"));

    // Fourteen digits are cut to the field's twelve, and "145" to two characters, "14".
    u.cislo_faktury = QStringLiteral("12345678901234");
    u.splatnost_dni = QStringLiteral("145");
    u.texty_paty[2] = QString(80, QLatin1Char('x'));
    u.zpusob_uhrady.clear();
    u.typ_faktury = 4;
    // The order is struktura_cisla, po_vystaveni_uctovat, po_vystaveni_archivovat, texty_po_tisku,
    // vynosy_uctovat, zaokrouhlit. The 3 and the 2 are taken over; the zeros mean no choice, so
    // posting stays 1 and rounding stays 3.
    u.volby = {3, 0, 2, 0, 0, 0};
    u.kde_je_ucetnictvi = QStringLiteral("D");
    vratime_ridici_udaje_z_form5(r, u);
    EXPECT_EQ(r.cislo_faktury, QStringLiteral("123456789012"));
    EXPECT_EQ(r.splatnost_dni, QStringLiteral("14"));
    EXPECT_EQ(r.texty_paty[2].size(), 70);
    EXPECT_EQ(r.zpusob_uhrady, QString());
    EXPECT_EQ(r.typ_faktury, 4);
    EXPECT_EQ(r.struktura_cisla, 3);
    EXPECT_EQ(r.po_vystaveni_uctovat, 1);
    EXPECT_EQ(r.po_vystaveni_archivovat, 2);
    EXPECT_EQ(r.zaokrouhlit, 3);
    EXPECT_EQ(r.kde_je_ucetnictvi, QStringLiteral("D"));
    EXPECT_EQ(r.cislo_dokladu, QStringLiteral("41")) << "the posting's own";
    EXPECT_EQ(r.predpis(1, 1), QStringLiteral("311"));
    // Filling the form again must show the cleared payment method as empty, not put some default
    // text in its place.
    EXPECT_EQ(Dame_ridici_udaje_do_Form5(r).zpusob_uhrady, QString());
}

TEST(VymenaFormy5, OptionBytesOutsideTheListsSelectNothing)
{
    RidFaZ r = RidFaZ::vychozi();
    r.struktura_cisla = 0;
    // The 7 comes out as 0, no choice, while the 2 set below is a valid option and passes
    // unchanged.
    r.texty_po_tisku = 7;
    r.vynosy_uctovat = 2;
    const UdajeFormy5 u = Dame_ridici_udaje_do_Form5(r);
    EXPECT_EQ(u.volby[0], 0);
    EXPECT_EQ(u.volby[3], 0);
    EXPECT_EQ(u.volby[4], 2);
}

TEST(VymenaFormy5, HeaderByInvoiceKind)
{
    // Kinds 1, 4 and 5 have the header with the date, 2, 3 and 6 the one without it. The numbers
    // just outside, 0 and 7, must leave the header as it is.
    const struct {
        int typ;
        ZahlaviFaktury z;
    } cases[] = {{1, ZahlaviFaktury::SDatemPlneni},     {4, ZahlaviFaktury::SDatemPlneni},
                 {5, ZahlaviFaktury::SDatemPlneni},     {2, ZahlaviFaktury::BezDatumuPlneni},
                 {3, ZahlaviFaktury::BezDatumuPlneni},  {6, ZahlaviFaktury::BezDatumuPlneni},
                 {0, ZahlaviFaktury::BezZmeny},         {7, ZahlaviFaktury::BezZmeny}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typ);
        EXPECT_EQ(Nastav_zahlavi_ve_form5(c.typ), c.z);
    }
}

// Check boxes store 1 when checked and 2 when not; lists without a choice store 0.
TEST(VymenaFormy15, CheckBoxesAndListsRoundTrip)
{
    RidFaS r = RidFaS::vychozi();
    r.po_vystaveni_archivovat = 2;
    r.doklad_dph = 2;
    UdajeFormy15 u = Dame_ridici_udaje_do_Form15(r);
    EXPECT_TRUE(u.uctovat);
    EXPECT_FALSE(u.archivovat);
    EXPECT_EQ(u.doklad_dph, 2);

    u.uctovat = false;
    u.archivovat = true;
    // Unlike the issued-invoice form, this one lets the zero overwrite the 1 held by the record.
    u.struktura_cisla = 0;
    // The text has 15 characters and the field 14, so the final x is lost; the group "1234" below
    // is cut to three.
    u.ucty_trzeb[0] = QStringLiteral("604/001-01 001x");
    u.skupiny_trzeb[3] = QStringLiteral("1234");
    vratime_ridici_udaje_z_form15(r, u);
    EXPECT_EQ(r.po_vystaveni_uctovat, 2);
    EXPECT_EQ(r.po_vystaveni_archivovat, 1);
    EXPECT_EQ(r.struktura_cisla, 0);
    EXPECT_EQ(r.ucty_trzeb[0], QStringLiteral("604/001-01 001"));
    EXPECT_EQ(r.skupiny_trzeb[3], QStringLiteral("123"));
    EXPECT_EQ(r.cislo_dokladu, QStringLiteral("0"));
}

TEST(VymenaFormy23, BookBoxesAndYearLine)
{
    RidKni k = RidKni::zeZaznamu(RidKni{}.doZaznamu());
    // The array counts from 0, so these are books 1 and 9, the two ends of the range.
    k.knihy_v_prikazu[0] = k.knihy_v_prikazu[8] = true;
    const UdajeFormy23 u = Nastav_hodnoty_na_form23(k, 2024);
    EXPECT_TRUE(u.knihy[0]);
    EXPECT_FALSE(u.knihy[1]);
    EXPECT_TRUE(u.knihy[8]);
    EXPECT_EQ(u.rok, QStringLiteral("týkající se roku 2024."));
}
