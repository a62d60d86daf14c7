/*
 * Checks the rules of the selection on values held in memory, without a form or tables. Typed
 * texts in a Zadani go through nastav_meze, and the resulting bounds decide in chci_tu_vetu
 * whether a movement is taken. The same Zadani also feeds the check of the sort fields, the
 * printed descriptions and the values of the sum levels, so the texts on paper can be compared
 * with what was typed.
 */
#include "inventory/movement_print/movement_print_selection.h"
#include "printfixture.h"

#include <gtest/gtest.h>

using namespace inventory::tisk_pohybu;

namespace {

// The text is day, month, year, filled with zeros on the right to eight digits before it is turned
// around. So 3103 becomes 31030000, which is year 0, month 3, day 31 and reads as 331, and a lone
// 1 becomes day 10.
TEST(VyberPohybu, TypedDatesAreReadAsYearMonthDayAfterPadding)
{
    const struct {
        const char *text;
        qint64 cislo;
    } pripady[] = {{"01032024", 20240301}, {"31032024", 20240331}, {"3103", 331}, {"0103", 301}, {"1", 10}, {"", 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(datum_cislem(QString::fromLatin1(p.text)), p.cislo);
    }
    // The overload for real dates gives numbers on the same scale, so a movement's date compares
    // directly with typed bounds.
    EXPECT_EQ(datum_cislem(QDate(2024, 3, 5)), 20240305);
}

TEST(VyberPohybu, EachFilterRowTakesOrRejects)
{
    // One movement serves all cases, and a field not set here, such as the customer, keeps its
    // default; that is why a customer range from 1 up rejects it.
    inventory::Pohyb p = mp::pohyb("AB-12", 3, 60, -2, -50);
    p.Nazev = QStringLiteral("Žlutý šroub");
    p.datum = QDate(2024, 3, 15);
    p.dod_list = 1234.5;
    p.ind_2 = 77;
    const struct {
        Radek radek;
        // A null do_ marks the text filters, where only the first half of the row is filled.
        const char *od, *do_;
        bool bere;
    } pripady[] = {
        {Mesic, "3", "3", true},
        {Mesic, "4", "", false},
        {Datum, "01032024", "31032024", true},
        {Datum, "", "3103", false}, // year 0: nothing of 2024 is below it
        {Datum, "16032024", "", false},
        {Nomenklatura, "AB", nullptr, true},
        {Nomenklatura, "ab", nullptr, false}, // letter case counts
        {Nomenklatura, "B-", nullptr, false}, // from the left only
        {Nazev, "ŽLUT", nullptr, true},        // anywhere, case ignored
        {Nazev, "šroub", nullptr, true},
        {Nazev, "matice", nullptr, false},
        {Ind2, "77", "77", true},
        {Ind2, "78", "", false},
        {DodaciList, "1234", "1235", true},
        {DodaciList, "1235", "", false},
        {Odberatel, "1", "", false},
        {Druh, "", "50", false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(QStringLiteral("row %1 %2-%3").arg(c.radek + 1).arg(QString::fromUtf8(c.od), QString::fromUtf8(c.do_)).toStdString());
        // A new Zadani for each case leaves the other rows blank, so the outcome depends on the
        // one row under test.
        Zadani z;
        z.meze[c.radek][0] = QString::fromUtf8(c.od);
        if (c.do_)
            z.meze[c.radek][1] = QString::fromUtf8(c.do_);
        EXPECT_EQ(chci_tu_vetu(p, nastav_meze(z)), c.bere);
    }
}

// The upper bound is the first argument, then the lower one, then the value. With 10 and 20 the
// value 9.998 lies 0.002 outside and is refused. Equal bounds have nothing strictly between them,
// so there only the tolerance can accept a value.
TEST(VyberPohybu, DeliveryNoteWithinAThousandthOfABoundOrStrictlyBetween)
{
    EXPECT_TRUE(udaj_souhlasi(20, 10, 10.0005));
    EXPECT_TRUE(udaj_souhlasi(20, 10, 19.9995));
    EXPECT_TRUE(udaj_souhlasi(20, 10, 15));
    EXPECT_FALSE(udaj_souhlasi(20, 10, 9.998));
    EXPECT_FALSE(udaj_souhlasi(20, 10, 20.002));
    // Equal bounds take only their own value.
    EXPECT_TRUE(udaj_souhlasi(5, 5, 5));
    EXPECT_FALSE(udaj_souhlasi(5, 5, 6));
}

TEST(VyberPohybu, SortFieldsAreComparedAsTexts)
{
    const struct {
        const char *a, *b, *c;
        // A null message stands for an accepted combination. Blank fields do not count as equal to
        // each other, and 1 and 01 differ as texts although both mean key 1.
        const char *zprava;
    } pripady[] = {
        {"1", "1", "", "V políčku 1 a 2 je zadaná stejná položka\npro třídění - nepřípustné."},
        {"5", "", "5", "V políčku 1 a 3 je zadaná stejná položka\npro třídění - nepřípustné."},
        {"", "6", "6", "V políčku 2 a 3 je zadaná stejná položka\npro třídění - nepřípustné."},
        {"1", "01", "", nullptr},
        {"", "", "", nullptr},
        {"1", "5", "6", nullptr},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1|%2|%3").arg(QString::fromLatin1(p.a), QString::fromLatin1(p.b), QString::fromLatin1(p.c)).toStdString());
        Zadani z;
        z.trideni = {QString::fromLatin1(p.a), QString::fromLatin1(p.b), QString::fromLatin1(p.c)};
        const io::Status s = proved_kontrolu_zadani(z);
        EXPECT_EQ(s.ok(), p.zprava == nullptr);
        if (p.zprava) {
            EXPECT_EQ(s.error(), QString::fromUtf8(p.zprava));
        }
    }
    // Here the text is read as a number, unlike in the check above, so 01 finds the month field. A
    // number outside the keys gives an empty text.
    EXPECT_EQ(jak_tridit(QStringLiteral("01")), QStringLiteral("ucetni_obdobi;"));
    EXPECT_EQ(jak_tridit(QStringLiteral("17")), QString());
}

TEST(VyberPohybu, Descriptions)
{
    Zadani z;
    z.trideni = {QString(), QString(), QString()};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("NETŘÍDĚNO"));
    EXPECT_EQ(jake_jsou_tu_soucty(z), QStringLiteral("BEZ  SOUČTŮ"));
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("BEZ  OMEZENÍ"));

    z.trideni = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6")};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  úč.období  -  mat.skupina  -  nomenklatura"));
    // The blank middle level keeps its place between the separators, so the position still tells
    // which level a name belongs to.
    z.soucty = {QStringLiteral("15"), QString(), QStringLiteral("10")};
    EXPECT_EQ(jake_jsou_tu_soucty(z), QStringLiteral("SOUČTY  ZA:  dodací list  -    -  IND 1"));

    z.meze[Mesic] = {QStringLiteral("3"), QStringLiteral("3")};
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)), QStringLiteral("OMEZENÍ:  úč.období 3 až 3"));
    // Blank halves take the defaults; numbers lose their leading zeros, dates read as yyyymmdd.
    z.meze[Mesic] = {QStringLiteral("03"), QString()};
    z.meze[Datum] = {QStringLiteral("01032024"), QString()};
    z.meze[Nomenklatura][0] = QStringLiteral("AB");
    z.meze[DodaciList] = {QString(), QStringLiteral("12")};
    // Restrictions follow in the order of their key numbers, 1, 2, 6 and 15, with commas between
    // them. The nomenclature shows just its typed beginning, as it has no upper half.
    EXPECT_EQ(jake_bylo_omezeni(z, nastav_meze(z)),
              QStringLiteral("OMEZENÍ:  úč.období 3 až 12,  datum 20240301 až 99999999,  nom. AB,  dod.list 0 až 12"));
}

// Month and group are widened to two digits, so as texts 03 comes before 12, while the date stays
// unpadded and the delivery note uses a decimal comma. A blank or unknown key gives an empty
// value.
TEST(VyberPohybu, SumLevelKeyValues)
{
    inventory::Pohyb p = mp::pohyb("AB-12", 3, 60, -2, -50, 4);
    p.datum = QDate(2024, 3, 5);
    p.Vykon = 7;
    p.ind_2 = 123;
    p.dod_list = 12.5;
    Zadani z;
    z.meze[Nazev][0] = QStringLiteral("šroub");
    const struct {
        const char *klic;
        const char *hodnota;
    } pripady[] = {{"1", "03"}, {"2", "5.3.2024"}, {"3", "60"}, {"5", "04"}, {"6", "AB-12"}, {"7", "Šroub AB-12"},
                   {"9", "7"},  {"11", "123"},     {"15", "12,5"}, {"", ""},  {"17", ""},   {"0", ""}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.klic);
        EXPECT_EQ(hodnota_pro_soucet(QString::fromLatin1(c.klic), p, z), QString::fromUtf8(c.hodnota));
    }
    // With this switch the name level takes the typed part in place of the movement's own name, so
    // differently named items found by the same part share one sum value.
    z.zadanaCast = true;
    EXPECT_EQ(hodnota_pro_soucet(QStringLiteral("7"), p, z), QStringLiteral("šroub"));
}

TEST(VyberPohybu, PeriodLineAndNoteCaption)
{
    // Equal months give a single period, 1 to 12 counts as no restriction, and other ranges name
    // both ends in two digits.
    EXPECT_EQ(obdobi_prehledu(3, 3, 2024), QStringLiteral("za účetní období 03/2024"));
    EXPECT_EQ(obdobi_prehledu(1, 12, 2024), QStringLiteral("(účetní období bez omezení)"));
    EXPECT_EQ(obdobi_prehledu(2, 5, 2024), QStringLiteral("za účetní období 02 až 05 / 2024"));

    const std::array<QString, 4> indikace{QStringLiteral("Parcela"), QStringLiteral("Zakázka"), QString(),
                                          QStringLiteral("Velmi dlouhé jméno ind")};
    // Keys 10 to 13 pick the indication at the key number less 10, so 11 takes the second name.
    // Names are cut to 15 characters, and a key outside that range, like 8, has a caption of its
    // own.
    EXPECT_EQ(popis_vydejky(QStringLiteral("11"), indikace), QStringLiteral("součet za Zakázka"));
    EXPECT_EQ(popis_vydejky(QStringLiteral("13"), indikace), QStringLiteral("součet za Velmi dlouhé jm"));
    EXPECT_EQ(popis_vydejky(QStringLiteral("8"), indikace), QStringLiteral("Součet za středisko:"));
}

} // namespace
