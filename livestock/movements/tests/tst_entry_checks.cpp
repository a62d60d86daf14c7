/*
 * Checks the findings and computed values that Proved_kontrolu_a_vypocty returns for a panel. The
 * test gives it field texts, a category row, a month, a stable and the animal numbers in use; back
 * come the findings in a fixed order, texts for labels, field permissions and, for panel 27, the
 * move table. No document is saved here: the database just supplies the categories behind c. The
 * expected lists are compared whole, so both wording and order of the findings count.
 */
#include "livestock/movements/entry_checks.h"
#include "livestock/movements/tests/entryfixture.h"

using namespace livestock;

namespace {

class Kontroly : public zve::Zadavani {
protected:
    CislaVPouziti cisla;
    // Runs the check as the screen would, for month 3 and stable 1 unless told otherwise. The
    // numbers added to cisla by a test count as already in use.
    VysledekKontroly over(int panel, const VstupKontroly &v, const QString &rk, int mesic = 3, int stajCislo = 1)
    {
        KontextKontroly k{c, cisla, rk, mesic, stajCislo};
        return Proved_kontrolu_a_vypocty(panel, v, k);
    }
    static VstupKontroly pole(std::initializer_list<std::pair<const char *, const char *>> p)
    {
        VstupKontroly v;
        for (const auto &[n, t] : p)
            v.pole.insert(QString::fromLatin1(n), QString::fromUtf8(t));
        return v;
    }
};

TEST_F(Kontroly, GroupMovementTotalRoundsHalvesToEven)
{
    struct Pripad {
        bool za_kus;
        const char *kusy, *kg, *cena;
        double kc;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves: one goes down to 0.12, the
    // other up to 0.38. Priced by piece, 3 x 10 ignores the 99 kg; priced by weight, 12 x 2,5
    // ignores the pieces. A text that is no number counts as 0.
    const std::vector<Pripad> pripady{
        {true, "1", "", "0,125", 0.12}, {true, "1", "", "0,375", 0.38}, {true, "3", "99", "10", 30},
        {false, "3", "12", "2,5", 30},  {true, "x", "", "10", 0},       {false, "", "", "", 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.cena);
        EXPECT_DOUBLE_EQ(kc_pohybu(p.za_kus, QString::fromLatin1(p.kusy), QString::fromLatin1(p.kg),
                                   QString::fromUtf8(p.cena)),
                         p.kc);
    }
}

TEST_F(Kontroly, GroupPanelListsFindingsInOrderUntilTheLastFieldIsFilled)
{
    zve::NovaKategorie n;
    n.ue = true;
    const QString rk = kat(n);
    VstupKontroly v = pole({{"Edit1", ""}, {"Edit2", ""}, {"Edit3", ""}, {"Edit4", ""}, {"Edit5", ""}, {"Edit7", ""}});
    // A disabled field is not asked for: Edit4 is as empty as the others, yet the findings below
    // do not mention it.
    v.zakazana.insert(QStringLiteral("Edit4"));
    VysledekKontroly r = over(11, v, rk);
    EXPECT_EQ(r.chyby, (QStringList{"Nezadali jste datum.", "Zadejte číslo dokladu.", "Zadejte kusy.",
                                    "Zadejte cenu.", "Zadejte \"odkud-kam\"."}));
    EXPECT_FALSE(r.zobrazit_ulozeni());

    struct Datum {
        const char *text;
        bool pozde;
    };
    // The limit is the end of the accounted month: 31.3.2024 passes and 1.4.2024 does not. An
    // earlier date, even of another year, is no finding here. The finding for a late date takes
    // two lines of the list.
    for (const Datum &d : {Datum{"15.3.2023", false}, Datum{"31.3.2024", false}, Datum{"1.4.2024", true},
                           Datum{"1.13.2024", false}}) {
        SCOPED_TRACE(d.text);
        v = pole({{"Edit1", d.text}, {"Edit2", "12"}, {"Edit3", "1"}, {"Edit5", "0,375"}, {"Edit7", "CZ1"}});
        v.zakazana.insert(QStringLiteral("Edit4"));
        r = over(11, v, rk);
        EXPECT_EQ(r.chyby, d.pozde ? QStringList({"Datum větší než", "   účtovaný měsíc"}) : QStringList());
        // 1 piece at 0,375 comes to 0.38. The amount is shown even when the date is refused.
        EXPECT_EQ(r.texty.value(QStringLiteral("Label13")), QStringLiteral("0.38"));
    }
    EXPECT_TRUE(r.zobrazit_ulozeni());
    EXPECT_DOUBLE_EQ(r.kc_pohybu, 0.38);

    // The same entry against a category without ue: the filled Edit7, required before, is now
    // itself the finding.
    zve::NovaKategorie bezUE;
    bezUE.cislo = 120;
    v.pole[QStringLiteral("Edit1")] = QStringLiteral("1.3.2024");
    EXPECT_EQ(over(11, v, kat(bezUE)).chyby, QStringList{"Nezadávat \"odkud-kam\"."});
}

TEST_F(Kontroly, NewAnimalGrid)
{
    zve::NovaKategorie n;
    n.evidence = 2;
    const QString rk = kat(n);
    cisla.pridej(1007);
    // Builds the panel's input from short rows. Grid rows count from 1, hence r + 1, and column 0
    // is passed over. Columns left out of an initializer are null pointers, which fromUtf8 turns
    // into empty strings.
    auto grid = [](std::vector<std::array<const char *, 7>> radky) {
        VstupKontroly v = pole({{"Edit41", "1.3.2024"}, {"Edit42", "5"}});
        for (size_t r = 0; r < radky.size(); ++r)
            for (int s = 1; s <= 6; ++s)
                v.mrizka[r + 1][s] = QString::fromUtf8(radky[r][s]);
        return v;
    };
    struct Pripad {
        const char *nazev;
        std::vector<std::array<const char *, 7>> radky;
        QStringList chyby;
    };
    const QString opak = QStringLiteral("Opakování IČ 1005.");
    // Repeats are reported per pair of rows, so a number given twice yields one finding and given
    // three times yields three. A row with nothing but breed details raises no finding, while a
    // value without a number does. One row can also give two findings, as with the forbidden
    // kilograms.
    const std::vector<Pripad> pripady{
        {"prázdná", {}, {"Zadejte údaje o zvířatech."}},
        {"jen plemeno", {{"", "", "", "", "", "H", "12"}}, {}},
        {"dvakrát", {{"", "1005", "", "100"}, {"", "1005", "", "200"}}, {opak}},
        {"třikrát", {{"", "1005", "", "1"}, {"", "1005", "", "1"}, {"", "1005", "", "1"}}, {opak, opak, opak}},
        {"v užívání", {{"", "1007", "", "1"}}, {"IČ 1007 již existuje."}},
        {"kila u kusové", {{"", "1001", "50", "1"}, {"", "", "", "1"}}, {"ř. 1: nelze zadávat kg.", "ř. 1: chyba zadání.", "ř. 2: chyba zadání."}},
        {"vložený text", {{"", "abc", "", "1"}}, {"ř. 1: chyba zadání."}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(over(21, grid(p.radky), rk).chyby, p.chyby);
    }
    const VysledekKontroly r = over(21, grid({{"", "1001", "", "1000,5"}, {"", "1002", "", "2000"}}), rk);
    EXPECT_TRUE(r.chyby.isEmpty());
    EXPECT_EQ(r.texty.value(QStringLiteral("Label74")), QStringLiteral("2"));
    // 1000,5 + 2000, shown with a decimal comma.
    EXPECT_EQ(r.texty.value(QStringLiteral("Label77")), QStringLiteral("3000,5"));
}

TEST_F(Kontroly, TransfersAndMemoNumbers)
{
    zve::NovaKategorie cil;
    cil.cislo = 130;
    cil.cena = 2;
    cil.evidence = 2;
    // Permits stable 3 alone, while the check runs for stable 1, which gives the two-line finding
    // about the stable.
    cil.staje = QStringLiteral("03");
    kat(cil);
    zve::NovaKategorie n;
    n.evidence = 3;
    n.prevody = QStringLiteral("130");
    const QString rk = kat(n);

    // Label127 holds the number of chosen animals. Two of them together with a filled Edit83 lead
    // to the finding that one piece at most can be transferred.
    VstupKontroly v = pole({{"Edit81", "1.3.2024"}, {"Edit82", "7"}, {"Label127", "2"},
                            {"ComboBox5", "130 - kategorie 130"}, {"Edit83", "50"}});
    VysledekKontroly r = over(25, v, rk);
    EXPECT_EQ(r.chyby, (QStringList{"Převádět můžete jen jeden kus.", "Kategorie 130 nemá", "   povolenou stáj 1."}));
    EXPECT_TRUE(r.povoleni.value(QStringLiteral("Edit83")));

    // A group category moving to the item category: the memo's numbers are checked line by line.
    zve::NovaKategorie skupinova;
    skupinova.cislo = 140;
    skupinova.cena = 2;
    cisla.pridej(2002);
    v = pole({{"Edit21", "1.3.2024"}, {"Edit22", "7"}, {"Edit23", "3"}, {"Edit24", "90"}, {"Edit25", "10"},
              {"ComboBox1", "130 - kategorie 130"}, {"ComboBox2", "03 - stáj"}});
    v.memo = QStringList{"2001", "x", "2001", "2002"};
    r = over(13, v, kat(skupinova));
    EXPECT_EQ(r.chyby, (QStringList{"ř. 2: chyba zadání.", "Opakování IČ 2001.", "IČ 2002 již existuje."}));
    // The category is priced by weight, so 90 kg x 10; the 3 pieces play no part, and the findings
    // do not hold the amount back.
    EXPECT_DOUBLE_EQ(r.kc_pohybu, 900);
}

// Lines of the move panels: number, kilograms, value, mark, counter.
QString radek(double inv, double kg, bool ano, int pocitadlo)
{
    // The fields have fixed widths of 12, 8 and 12 characters, then three spaces, three for the
    // mark and 11 for the counter. An unmarked row has three blanks in place of ANO, so the
    // counter stays in the same position.
    return QString::number(inv).rightJustified(12) + QString::number(kg).rightJustified(8)
        + QStringLiteral("100,00").rightJustified(12) + QStringLiteral("   ") + (ano ? QStringLiteral("ANO") : QStringLiteral("   "))
        + QString::number(pocitadlo).rightJustified(11);
}

TEST_F(Kontroly, MoveTableAndItsFindings)
{
    zve::NovaKategorie n;
    n.evidence = 2;
    // A range that includes stable 2, the target in ComboBox7; otherwise the stable would add a
    // finding of its own.
    n.staje = QStringLiteral("01-02");
    const QString rk = kat(n);
    VstupKontroly v = pole({{"Edit171", "1.3.2024"}, {"Edit172", "7"}, {"ComboBox7", "02 - stáj"}, {"Edit173", "210"}});
    v.seznam = {radek(1, 100, true, 1), radek(2, 100, false, 2), radek(3, 100, true, 3), radek(4, 100, false, 4)};
    VysledekKontroly r = over(27, v, rk);
    EXPECT_TRUE(r.chyby.isEmpty()) << r.chyby.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(r.tabulka);
    const auto &T = r.tabulka->T;
    // Row 1 is the marked animals: 2 of them, 200 kg, 210 entered, a difference of 10, 5 per
    // animal and a value of 200. Row 2 is the rest, which drops from 200 to 190 kg, or -5 per
    // animal.
    EXPECT_EQ((std::array<double, 6>{T[1][1], T[1][2], T[1][3], T[1][4], T[1][5], T[1][6]}),
              (std::array<double, 6>{2, 200, 210, 10, 5, 200}));
    EXPECT_EQ((std::array<double, 5>{T[2][1], T[2][2], T[2][3], T[2][4], T[2][5]}),
              (std::array<double, 5>{2, 200, 190, -10, -5}));

    struct Pripad {
        const char *nazev;
        QStringList seznam;
        const char *kg;
        QStringList chyby;
    };
    // With all animals marked nobody is left to take the opposite correction, so kilograms may not
    // be entered. Otherwise the limit is the weight of the whole list, 100 + 100 = 200 kg, which
    // 250 exceeds.
    const std::vector<Pripad> pripady{
        {"nikdo", {radek(1, 100, false, 1)}, "", {"Zadejte zvíře."}},
        {"všichni", {radek(1, 100, true, 1), radek(2, 100, true, 2)}, "150",
         {"Přesouváme všechna zvířata", "  nelze zadávat kg."}},
        {"víc než je", {radek(1, 100, true, 1), radek(2, 100, false, 2)}, "250", {"Přesunout můžete", "   max.200 kg."}},
        {"vložený text", {radek(1, 100, true, 1), radek(2, 100, false, 2)}, "1x", {"'1x' není platné celé číslo."}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Only the list and the kilograms change between cases; date, document number and target
        // stable stay valid, so they add no findings.
        v.seznam = p.seznam;
        v.pole[QStringLiteral("Edit173")] = QString::fromLatin1(p.kg);
        EXPECT_EQ(over(27, v, rk).chyby, p.chyby);
    }
}

} // namespace
