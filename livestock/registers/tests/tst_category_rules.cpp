/*
 * Tests the category rules against a small known set of movements and stables. Each test starts
 * from a form that passes, changes a few fields and compares the complete list of messages, so an
 * extra, lacking or reordered message fails as well. Two tests depart from this: the structure
 * checks take bare texts, and the group test starts from an almost empty form. Codes that a test
 * needs beyond the basic set are added through the fixture, which refreshes the code lists.
 */
#include "livestock/registers/category_rules.h"

#include "registersfixture.h"

using namespace livestock;

namespace {

class PravidlaKategorii : public zvr::Registry {
protected:
    void SetUp() override
    {
        zvr::Registry::SetUp();
        pohyb(1);
        pohyb(2);
        pohyb(3);
        // Stable 4 is left out on purpose, so that the range 03-05 has a gap to report.
        for (int s : {1, 3, 5})
            staj(s);
    }
    // A form without errors: movements 01, 02 and 03 and stable 01 all exist. The original number
    // -1 marks it as a new category.
    ZadaniKategorie zadani(const QString &cislo = QStringLiteral("110"))
    {
        ZadaniKategorie z;
        z.cislo = cislo;
        z.puvodni = QStringLiteral("-1");
        z.nazev = QStringLiteral("telata");
        z.su = QStringLiteral("124");
        z.au = QStringLiteral("1");
        z.vykon = QStringLiteral("10");
        z.evidence = 1;
        z.A = QStringLiteral("01,02,03");
        z.C = QStringLiteral("01");
        return z;
    }
};

// Each wrong text yields exactly one message, and positions count from 1. In A the numbers have
// two digits, so valid lengths are 2, 5, 8 and so on, and 01,2 with its four characters fails on
// length before any character is examined. B works the same with three digits. In D, the semicolon
// of 01:10,02-05;20 is the twelfth character of the whole text, not of its item.
TEST_F(PravidlaKategorii, StructureOfTheFourTexts)
{
    struct Pripad {
        char pismeno;
        const char *text;
        QStringList chyby;
    } pripady[] = {
        {'A', "01,02,03", {}},
        {'A', "01,2", {QStringLiteral("A: zadání nemá správnou délku.")}},
        {'A', "01;02", {QStringLiteral("A: na posici 3 musí být oddělovač.")}},
        {'A', "0x,02", {QStringLiteral("A: na posici 2 musí být číslice.")}},
        {'B', "206,105", {}},
        {'B', "20,105", {QStringLiteral("B: zadání nemá správnou délku.")}},
        {'C', "01,03-05", {}},
        {'C', "01,03+05", {QStringLiteral("C: na posici 6 musí být pomlčka.")}},
        {'C', "0a", {QStringLiteral("C: na posici 2 musí být číslice.")}},
        {'C', "01-02-03", {QStringLiteral("C: chybná struktura na posici 1")}},
        {'D', "01:10,02-05:20", {}},
        {'D', "01-10", {QStringLiteral("D: na posici 3 musí být dvojtečka.")}},
        {'D', "01:1x", {QStringLiteral("D: na posici 5 musí být číslice.")}},
        {'D', "01:10,02-05;20", {QStringLiteral("D: na posici 12 musí být dvojtečka.")}},
        {'D', "0110", {QStringLiteral("D: chybná struktura na posici 1")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text);
        const QString t = QString::fromLatin1(p.text);
        // Any letter other than A, B or C goes to the check of D.
        const QStringList chyby = p.pismeno == 'A'   ? struktura_A(t)
                                  : p.pismeno == 'B' ? struktura_B(t)
                                  : p.pismeno == 'C' ? struktura_C(t)
                                                     : struktura_D(t);
        EXPECT_EQ(chyby, p.chyby);
    }
}

// The items of 01,03-05,7 start at positions 1 and 4, and the final 7 is dropped because it stands
// alone. Ranges expand with both ends included, so 03-05 gives 3, 4 and 5, while the reversed
// 05-03 gives nothing.
TEST_F(PravidlaKategorii, ItemsSkipALoneCharacterAfterTheLastComma)
{
    const auto p = polozky_textu(QStringLiteral("01,03-05,7"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].pozice, 4);
    EXPECT_EQ(p[1].text, QStringLiteral("03-05"));
    EXPECT_EQ(staje_textu(QStringLiteral("01,03-05")), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(staje_textu(QStringLiteral("05-03")), std::vector<int>{});
}

TEST_F(PravidlaKategorii, ErrorListOfTheTexts)
{
    ZadaniKategorie z = zadani();
    EXPECT_EQ(Hledej_chyby(z, c), QStringList());

    // A structural error is followed by a summary line for the same text, and no movement is
    // reported as undefined.
    z.A = QStringLiteral("01,2");
    EXPECT_EQ(Hledej_chyby(z, c),
              (QStringList{QStringLiteral("A: zadání nemá správnou délku."), QStringLiteral("A: nepovolená sktruktura pohybů.")}));
    z.A = QStringLiteral("01;02");
    EXPECT_EQ(Hledej_chyby(z, c), (QStringList{QStringLiteral("A: na posici 3 musí být oddělovač."),
                                               QStringLiteral("A: nepovolená sktruktura pohybů.")}));
    // The structure is right here, so the numbers are looked up, and the message shows 9 without
    // its leading zero.
    z.A = QStringLiteral("01,09");
    EXPECT_EQ(Hledej_chyby(z, c), QStringList{QStringLiteral("A: pohyb 9 není definovaný.")});

    z = zadani();
    // Of the range only 4 is reported, as 3 and 5 exist. Once stable 4 is added, the same text
    // passes.
    z.C = QStringLiteral("01,03-05");
    EXPECT_EQ(Hledej_chyby(z, c), QStringList{QStringLiteral("C: stáj 4 není definovaná.")});
    staj(4);
    EXPECT_EQ(Hledej_chyby(z, c), QStringList());

    z.D = QStringLiteral("01-10");
    EXPECT_EQ(Hledej_chyby(z, c), (QStringList{QStringLiteral("D: na posici 3 musí být dvojtečka."),
                                               QStringLiteral("D: nepovolená sktruktura \"středisko-stáj\".")}));
}

// The hundreds digit decides the group. For category 205, the defined 206 raises nothing. 300 is a
// group number, lies in another group and is undefined: three messages. 105 lies in another group
// and is undefined: two. 205 is the category itself and not yet stored: two more, seven in all.
TEST_F(PravidlaKategorii, TransfersMustStayInTheGroup)
{
    pridej(kategorie(206));
    ZadaniKategorie z = zadani(QStringLiteral("205"));
    z.B = QStringLiteral("206,300,105,205");
    EXPECT_EQ(Hledej_chyby(z, c), (QStringList{
                                      QStringLiteral("B: převáděná kategorie určuje skupinu."),
                                      QStringLiteral("B: převáděná kategorie patří jiné skupině."),
                                      QStringLiteral("B: kategorie 300 není definovaná."),
                                      QStringLiteral("B: převáděná kategorie patří jiné skupině."),
                                      QStringLiteral("B: kategorie 105 není definovaná."),
                                      QStringLiteral("B: převáděná kategorie je shodná s výchozí."),
                                      QStringLiteral("B: kategorie 205 není definovaná."),
                                  }));
}

// The limits are inclusive: group 1 accepts 20 but not 20,01, and group 2 accepts 11 but not 11,5.
// Zero is refused, while 10 in group 2 shows that a rate below the limit will do. The decimal
// separator is a comma.
TEST_F(PravidlaKategorii, TaxGroupAndPercentage)
{
    struct Pripad {
        const char *skupina, *procento;
        bool chybna;
    } pripady[] = {{"1", "20", false}, {"1", "20,01", true}, {"2", "11", false}, {"2", "11,5", true},
                   {"1", "0", true},   {"2", "10", false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.skupina) + " " + p.procento);
        ZadaniKategorie z = zadani();
        // Evidence 3 brings the asset fields into the check. The accounting ones are filled in
        // validly, so only the tax pair can fail.
        z.evidence = 3;
        z.ucetni_skupina = QStringLiteral("1");
        z.ucetni_odpisova_skupina = QStringLiteral("1");
        z.ucetni_procento = QStringLiteral("20");
        z.danova_skupina = QString::fromLatin1(p.skupina);
        z.danove_procento = QString::fromLatin1(p.procento);
        // One error takes two entries here, because the message is split over two lines of the
        // list.
        const QStringList ocekavane = p.chybna ? QStringList{QStringLiteral("Chybná kombinace"),
                                                             QStringLiteral("   \"daňová skupina - daňové procento\".")}
                                               : QStringList();
        EXPECT_EQ(Hledej_chyby(z, c), ocekavane);
    }
}

// Six errors make seven entries, as the one about giving both a percentage and a year is split in
// two. Tax group 3 is reported as such, without the message about a wrong combination with the
// percentage.
TEST_F(PravidlaKategorii, AssetFieldsBothOrNeither)
{
    ZadaniKategorie z = zadani();
    z.evidence = 3;
    z.danova_skupina = QStringLiteral("3");
    z.ktery_rok = QStringLiteral("2");
    z.danove_procento = QStringLiteral("10");
    EXPECT_EQ(Hledej_chyby(z, c), (QStringList{
                                      QStringLiteral("Nezadali jste účetní skupinu."),
                                      QStringLiteral("Nezadali jste účetní odpisovou skupinu."),
                                      QStringLiteral("Nezadali jste % účetních odpisů."),
                                      QStringLiteral("Daňová skupina musí mít hodnotu 1 nebo 2."),
                                      QStringLiteral("Nelze zadávat současně \"% daňových"),
                                      QStringLiteral("     odpisů\" a \"který rok\"."),
                                      QStringLiteral("\"Který rok\" musí mít hodnotu 1."),
                                  }));
}

// With panel off the empty accounts and texts are not reported. The form is built from scratch
// rather than by zadani, so these fields really are empty.
TEST_F(PravidlaKategorii, GroupNeedsOnlyItsName)
{
    ZadaniKategorie z;
    z.cislo = QStringLiteral("300");
    z.panel = false;
    EXPECT_EQ(Hledej_chyby(z, c), QStringList{QStringLiteral("Nezadali jste kategorii slovy.")});
}

// Follows one group through its life: 310 is refused until 300 exists, and 300 can be deleted only
// while no category such as 310 belongs to it.
TEST_F(PravidlaKategorii, SaveNeedsTheGroupAndDeleteAnEmptyGroup)
{
    ZadaniKategorie z = zadani(QStringLiteral("310"));
    EXPECT_EQ(zkontroluj_ulozeni_kategorie(z, c).zprava,
              QStringLiteral("Kategorii číslo 310 nelze zapsat, protože není definovaná skupina 300."));
    pridej(kategorie(300));
    EXPECT_FALSE(zkontroluj_ulozeni_kategorie(z, c));
    EXPECT_EQ(brani_smazani_kategorie(300, c), QString());
    pridej(kategorie(310));
    EXPECT_EQ(zkontroluj_ulozeni_kategorie(z, c).zprava, QStringLiteral("Kategorie číslo 310 již v souboru existuje."));
    // With its own number as the original, 310 no longer counts as a duplicate of itself.
    z.puvodni = QStringLiteral("310");
    EXPECT_FALSE(zkontroluj_ulozeni_kategorie(z, c));
    EXPECT_EQ(brani_smazani_kategorie(300, c),
              QStringLiteral("Skupinu 300 nelze vypustit, neboť obsahuje konkrétní kategorie."));
    EXPECT_EQ(brani_smazani_kategorie(310, c), QString());
}

TEST_F(PravidlaKategorii, ListingsOfTheTexts)
{
    // Fills the gap in 03-05, so the listing has a row for each of the four stables and no error.
    staj(4);
    const RadkyTextu s = radky_staji(QStringLiteral("01,03-05"), c);
    ASSERT_EQ(s.radky.size(), 4);
    EXPECT_FALSE(s.chyba);
    QStringList cisla;
    for (const QString &r : s.radky)
        cisla << r.left(2);
    EXPECT_EQ(cisla, (QStringList{"01", "03", "04", "05"}));
    EXPECT_TRUE(s.radky[0].startsWith(QStringLiteral("01 - stáj 1")));
    // The last item, 123, fits neither form of a D item: it gets no row but sets the error flag,
    // while the two good items are still listed. A range stays one row here, unlike in the stable
    // listing.
    const RadkyTextu d = radky_stredisek(QStringLiteral("01:10,02-05:20,123"));
    EXPECT_EQ(d.radky, (QStringList{QStringLiteral("stáj 01 ---> středisko 10"), QStringLiteral("stáj 02 až 05 ---> středisko 20")}));
    EXPECT_TRUE(d.chyba);
}

} // namespace
