/*
 * Checks the one-time moves of older payroll settings and the checks made before "Nastavení mezd"
 * is saved. The move tests work on temporary folders: they run a move, read the result back,
 * change the data and run the move again to show that the second run alters nothing. The check
 * test starts from valid input, spoils it case by case and compares the messages, their order and
 * the field they lead to.
 */
#include "payroll/legislation/settings.h"

#include "framework/store/value_store.h"
#include "platform/io/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

TEST(NastaveniMezd, ExcludedColumnsMoveOnceFromTheControlRecord)
{
    QTemporaryDir dir;
    VetaRidiciMzdy rid = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    // The record counts from one and the table from zero, so the 22 set at (2, 5) is expected at
    // [1][4].
    rid.setNejdeDoPoj(1, 1, 14);
    rid.setNejdeDoPoj(2, 5, 22);
    rid.setNejdeDoPoj(3, 2, 9);
    prenes_nejde_do_pojisteni(dir.path(), rid);
    // The braces set the other 21 cells to zero, so the comparison also shows that nothing else
    // was filled.
    NejdeDoPojisteni ocekavano{};
    ocekavano[0][0] = 14;
    ocekavano[1][4] = 22;
    ocekavano[2][1] = 9;
    EXPECT_EQ(cti_nejde_do_pojisteni(dir.path()), ocekavano);
    EXPECT_TRUE(io::IniFile(dir.path() + QStringLiteral("/Nastaveni.ini"))
                    .readBool(QStringLiteral("Nejde_do_pojisteni"), QStringLiteral("preneseno_z_vr"), false));

    // The record changes later, and the settings window changed the table: nothing moves again.
    rid.setNejdeDoPoj(1, 1, 15);
    // The 14 at [0][0] stays in the expected table while the record now holds 15; a second copy
    // would show there.
    ocekavano[0][6] = 33;
    zapis_nejde_do_pojisteni(dir.path(), ocekavano);
    prenes_nejde_do_pojisteni(dir.path(), rid);
    EXPECT_EQ(cti_nejde_do_pojisteni(dir.path()), ocekavano);
}

TEST(NastaveniMezd, AccountantMovesIntoTheValueStore)
{
    QTemporaryDir mzdy, ucet;
    QFile f(mzdy.path() + QStringLiteral("/Nastaveni.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The accented letters are given as UTF-8 bytes, so the content of the file does not depend on
    // how this source is encoded.
    f.write("[mzdova_ucetni]\nvyhotovil=Jana Nov\xc3\xa1\xc3\xa1\ntelefon=485 123 456\n");
    // Closing writes out the buffer; the move opens the file by itself and could otherwise find it
    // empty.
    f.close();
    framework::Hodnoty(ucet.path()).zaloz();
    prenes_mzdovou_ucetni(mzdy.path(), ucet.path());
    framework::Hodnoty h(ucet.path());
    EXPECT_EQ(h.cti(QStringLiteral("mzdova_ucetni_jmeno"), {}), QStringLiteral("Jana Nováá"));
    EXPECT_EQ(h.cti(QStringLiteral("mzdova_ucetni_telefon"), {}), QStringLiteral("485 123 456"));
    // Opened only after the move, so it shows the file as the move left it.
    const io::IniFile ini(mzdy.path() + QStringLiteral("/Nastaveni.ini"));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("mzdova_ucetni"), QStringLiteral("vyhotovil")));
    // A second run leaves the store alone.
    h.zapis(QStringLiteral("mzdova_ucetni_jmeno"), QStringLiteral("Petr"));
    // The value written just before differs from the moved one, so a second copy could not go
    // unnoticed.
    prenes_mzdovou_ucetni(mzdy.path(), ucet.path());
    EXPECT_EQ(h.cti(QStringLiteral("mzdova_ucetni_jmeno"), {}), QStringLiteral("Petr"));
}

TEST(NastaveniMezd, ChecksOfTheSaveInOrder)
{
    // The first and last column of a module sit in neighbouring slots of the record: 0 and 1 for
    // module 1, 12 and 13 for module 10.
    VetaRidiciMzdy rid = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    // Module 1 spans 1-20, module 3 30-35, module 5 40-45, module 10 60-70.
    for (const auto &[i, b] : {std::pair{0, 1}, {1, 20}, {3, 30}, {4, 35}, {6, 40}, {7, 45}, {12, 60}, {13, 70}})
        rid.setModul(i, b);
    // Each call builds fresh valid input, so a change made by one case cannot reach the next. The
    // evaluation, pension and excluded columns stay empty, which the checks accept.
    const auto dobre = [] {
        VstupNastaveni v;
        v.stalyPlat = QStringLiteral("1");
        v.procSoc = QStringLiteral("7,1");
        v.procSoc2 = QStringLiteral("24,8");
        v.procZdrav = QStringLiteral("4,5");
        v.procZdrav2 = QStringLiteral("9");
        v.legislativni = {{QStringLiteral("Minimální mzda"), QStringLiteral("22400")},
                          {QStringLiteral("Sazba OČR"), QStringLiteral("60")}};
        return v;
    };
    // zpravy lists every message in order, warnings included; pole is the field of the last
    // finding only.
    struct Pripad {
        const char *popis;
        std::function<void(VstupNastaveni &)> zmena;
        QStringList zpravy;
        QString pole;
    };
    // Some cases break two things to prove the order. The empty minimum wage comes with a wrong
    // salary column that must go unreported, because the first check already stops. The empty
    // employer rate only warns, so the empty health rate after it is reported as well. In the last
    // case column 31 lies in module 3 (30-35): it is refused in the tax list [2][4], named
    // nejde_3_5 counting from one, yet accepted in the social insurance list.
    const Pripad pripady[] = {
        {"all good", [](VstupNastaveni &) {}, {}, {}},
        {"empty minimum wage", [](VstupNastaveni &v) { v.legislativni[0].second.clear(); v.stalyPlat = "30"; },
         {"Údaj Minimální mzda musí být číslo."}, "Minimální mzda"},
        {"letters", [](VstupNastaveni &v) { v.legislativni[1].second = "6x"; }, {"Údaj Sazba OČR musí být číslo."}, "Sazba OČR"},
        {"salary column 30", [](VstupNastaveni &v) { v.stalyPlat = "30"; },
         {"Sloupec pro stálý plat neodpovídá modulu č. 1."}, "Edit1"},
        {"evaluation 3", [](VstupNastaveni &v) { v.osOh[2] = "21"; }, {"Sloupec pro OSOH 3 neodpovídá modulu č. 1."}, "Edit6"},
        {"employer rate empty goes on", [](VstupNastaveni &v) { v.procSoc2.clear(); v.procZdrav.clear(); },
         {"Nezadali jste aktuální procento sociálního pojištění placené zaměstnavatelem.",
          "Nezadali jste procento pro zdravotní pojištění u pracovníka."}, "Edit15"},
        {"only the benefit column", [](VstupNastaveni &v) { v.pfDavky = "41"; },
         {"U platby pro penzijní fond musíte zadat obě hodnoty nebo žádnou."}, "scPenzijni33"},
        {"deduction outside module 10", [](VstupNastaveni &v) { v.pfDavky = "41"; v.pfSrazky = "71"; },
         {"Sloupec v oblasti srážek neodpovídá modulu 10."}, "scPenzijni33"},
        {"in-kind wage out of tax", [](VstupNastaveni &v) { v.nejde[2][4] = "31"; v.nejde[0][0] = "31"; },
         {"Sloupec pro naturální mzdu nemůže být vyloučen z daně."}, "nejde_3_5"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        VstupNastaveni v = dobre();
        p.zmena(v);
        const std::vector<NalezNastaveni> n = kontrola_nastaveni(v, rid);
        QStringList zpravy;
        for (const NalezNastaveni &x : n)
            zpravy << x.zprava;
        EXPECT_EQ(zpravy, p.zpravy);
        if (!n.empty()) {
            // The checks end at the first finding that stops the save, so such a finding can only
            // be the last one.
            EXPECT_TRUE(n.back().zastavi);
            EXPECT_EQ(n.back().pole, p.pole);
        }
    }
    // The page is compared with its leading and trailing blanks, which belong to the name.
    VstupNastaveni v = dobre();
    v.stalyPlat = QStringLiteral("30");
    EXPECT_EQ(kontrola_nastaveni(v, rid).front().stranka, QStringLiteral("  Základní parametry  "));
}

} // namespace
