/*
 * Loads small hand-made herds into a fresh database and compares the cattle and pig registers, and
 * the helpers behind their dialogs and headings, with results worked out by hand. The database
 * tests start from a Stado, which holds the code lists, then insert Zvi_pol or Zvi_hrom rows and
 * call the register function on the same connection. Expected names, event codes and holding
 * numbers come from those code lists, so a change to the shared rows shifts results in several
 * tests. The settings and sex tests need no herd. Both register tests end by checking that no work
 * tables remain.
 */
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/stable/stable_registers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::stajove;

namespace {

// The tree must stay declared before the database: members are built in declaration order and z
// opens a folder that tree supplies. They are destroyed in reverse, so the database closes before
// the tree goes.
struct Stado {
    zt::CompanyTree tree;
    db::Database z{tree.agenda(QStringLiteral("Zvirata"))};
    Stado()
    {
        tabulky::zaloz_chybejici_tabulky(z);
        // The ten-digit numbers are a holding of eight digits followed by a stable of two, so
        // 1234567890 is holding 12345678, stable 90. Stables 2 and 3 carry marks that differ only
        // in case, stable 1 has none and stable 4 has a different one; the pig tests depend on all
        // three cases.
        z.exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE, Cislo_UE_prasata) VALUES "
                              "(1, 'Kravín', 1234567890, ''), (2, 'Porodna', 2222222201, 'ab1'), "
                              "(3, 'Výkrm', 3333333302, 'AB1'), (4, 'Jinde', 4444444401, 'CD2')"));
        // The second party exists but has an empty name, which the cattle test needs for its
        // "nenalezeno" case.
        z.exec(QStringLiteral("INSERT INTO Dod_odb (Dod_odb, Nazev) VALUES (5555555501, 'Odběratel'), (6666666601, '')"));
        // Category 130 has je_UE 0, which is what keeps its 50 animals out of the pig register.
        z.exec(QStringLiteral("INSERT INTO Kateg (Cislo, Nazev, je_UE) VALUES (110, 'Telata', 1), (120, 'Prasnice', 1), "
                              "(130, 'Selata', 0)"));
        // Cislo_UE is the event code the pig register prints: movement 1 gives 11, movement 2
        // gives 12 and movement 51 gives 31.
        z.exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (1, 'Nákup', 11), (2, 'Narození', 12), "
                              "(51, 'Prodej', 31)"));
    }
};

} // namespace

// The end of the animal's number is looked up as plain text in both lists. A number ending in 123
// is found in "123,456" and gives J, but also inside "1234", and the bulls' list then overrides
// the heifers' and gives B. A number ending in 789 is in neither list and gives "-".
TEST(LivestockStableRegisters, SexIsASubstringTestWithTheBullsLast)
{
    const struct {
        const char *cislo, *jalovice, *byci, *pohlavi;
    } pripady[] = {
        {"987654123", "123,456", "", "J"},
        {"987654123", "123,456", "1234", "B"},
        {"987654123", "", "456, 123", "B"},
        {"987654789", "123,456", "1234", "-"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.byci);
        EXPECT_EQ(pohlavi_skotu(QString::fromLatin1(p.cislo), QString::fromLatin1(p.jalovice),
                                QString::fromLatin1(p.byci)),
                  QString::fromLatin1(p.pohlavi));
    }
}

TEST(LivestockStableRegisters, CattleRowsOfOneStable)
{
    Stado s;
    // A calf of the farm, a bought animal from a known stable, one from an unknown holding that
    // was sold, one from nowhere; an animal of another stable and one outside the interval.
    s.z.exec(QStringLiteral(
        "INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Datum_zarazeni, Datum_narozeni, odkud, kam, KodZemeOdkud, "
        "Plemeno, Datum_vyrazeni, StatniRegOtce) VALUES "
        "(110, 1, 100000123, '2024-03-05', '2024-03-05', 200000456, 0, '', 'C', NULL, 'HB 77'), "
        "(110, 1, 100000456, '2024-01-10', NULL, 1234567890, 5555555501, 'SK', 'H', '2024-06-01', ''), "
        "(110, 1, 100000789, '2024-02-01', NULL, 1234567805, 7777777702, '', 'H', '2024-05-01', ''), "
        "(110, 1, 100000999, NULL, NULL, 0, 6666666601, '', '', NULL, ''), "
        "(110, 2, 100000111, '2024-01-01', NULL, 0, 0, '', '', NULL, ''), "
        "(200, 1, 100000222, '2024-01-01', NULL, 0, 0, '', '', NULL, '')"));
    // The interval 100 to 199 admits category 110 and drops 200. The ending 456 is put in both
    // lists on purpose of the check: the bought animal must come out as B.
    ParametrySkotu p;
    p.staj = 1;
    p.kategorieOd = 100;
    p.kategorieDo = 199;
    p.jalovice = QStringLiteral("123,456");
    p.byci = QStringLiteral("456");
    const std::vector<db::Record> r = registr_skotu(s.z, p);
    // Of the six inserted rows, one falls out by its stable and one by its category. The size is
    // asserted so that the indexing below cannot run past the end.
    ASSERT_EQ(r.size(), 4u);
    // Entry date first, an animal without one before all.
    EXPECT_EQ(r[0].value(QStringLiteral("IdentCislo")).toString(), QStringLiteral("000100000999"));
    EXPECT_EQ(r[1].value(QStringLiteral("IdentCislo")).toString(), QStringLiteral("000100000456"));

    // The source 1234567890 equals the full number of stable 1, so the note is that stable's name,
    // while the buyer's name comes from Dod_odb. The stored country SK is kept; the destination
    // country was not inserted and comes out as CZ.
    const db::Record &nakup = r[1];
    EXPECT_EQ(nakup.value(QStringLiteral("RegCisloOdkud")).toString(), QStringLiteral("12345678"));
    EXPECT_EQ(nakup.value(QStringLiteral("StajOdkud")).toString(), QStringLiteral("90"));
    EXPECT_EQ(nakup.value(QStringLiteral("PoznOdkud")).toString(), QStringLiteral("Kravín"));
    EXPECT_EQ(nakup.value(QStringLiteral("PoznKam")).toString(), QStringLiteral("Odběratel"));
    EXPECT_EQ(nakup.value(QStringLiteral("KodZemeOdkud")).toString(), QStringLiteral("SK"));
    EXPECT_EQ(nakup.value(QStringLiteral("KodZemeKam")).toString(), QStringLiteral("CZ"));
    EXPECT_EQ(nakup.value(QStringLiteral("Pohlavi")).toString(), QStringLiteral("B"));

    // 1234567805 has the same holding as stable 1 but ends in 05. The name is looked up by all ten
    // digits, so the split parts are filled while the note is "---".
    const db::Record &neznamy = r[2];
    EXPECT_EQ(neznamy.value(QStringLiteral("RegCisloOdkud")).toString(), QStringLiteral("12345678"));
    EXPECT_EQ(neznamy.value(QStringLiteral("StajOdkud")).toString(), QStringLiteral("05"));
    EXPECT_EQ(neznamy.value(QStringLiteral("PoznOdkud")).toString(), QStringLiteral("---"));
    EXPECT_EQ(neznamy.value(QStringLiteral("RegCisloKam")).toString(), QStringLiteral("77777777"));
    EXPECT_EQ(neznamy.value(QStringLiteral("StajKam")).toString(), QStringLiteral("02"));
    EXPECT_EQ(neznamy.value(QStringLiteral("Pohlavi")).toString(), QStringLiteral("-"));

    // This animal was born on the day it entered, and its odkud of nine digits is the mother's
    // tag, not a holding. It therefore appears under ZnamkaMatky and both source columns stay
    // empty. A kam of 0 gives "--" as the destination stable.
    const db::Record &tele = r[3];
    EXPECT_EQ(tele.value(QStringLiteral("PoznOdkud")).toString(), QStringLiteral("vlastní chov"));
    EXPECT_EQ(tele.value(QStringLiteral("ZnamkaMatky")).toString(), QStringLiteral("200000456"));
    EXPECT_TRUE(tele.value(QStringLiteral("RegCisloOdkud")).toString().isEmpty());
    EXPECT_TRUE(tele.value(QStringLiteral("StajOdkud")).toString().isEmpty());
    EXPECT_EQ(tele.value(QStringLiteral("StajKam")).toString(), QStringLiteral("--"));
    EXPECT_EQ(tele.value(QStringLiteral("Pohlavi")).toString(), QStringLiteral("J"));
    EXPECT_EQ(tele.value(QStringLiteral("StatniRegOtce")).toString(), QStringLiteral("HB 77"));
    EXPECT_EQ(tele.value(QStringLiteral("ID")).toString().size(), 32);

    // A source of 0 gives "--" for the stable and empty text for the rest. The destination
    // 6666666601 is in Dod_odb, but its empty name counts as not found.
    const db::Record &odnikud = r[0];
    EXPECT_EQ(odnikud.value(QStringLiteral("StajOdkud")).toString(), QStringLiteral("--"));
    EXPECT_TRUE(odnikud.value(QStringLiteral("RegCisloOdkud")).toString().isEmpty());
    EXPECT_TRUE(odnikud.value(QStringLiteral("PoznOdkud")).toString().isEmpty());
    EXPECT_EQ(odnikud.value(QStringLiteral("PoznKam")).toString(), QStringLiteral("nenalezeno"));

    // The selection of records and the other order; no work table is left behind.
    p.vyber = VyberZaznamu::JenVeStavu;
    // Without a retirement date there remain 100000123 and 100000999. By entry date the undated
    // 999 would lead; by inventory number 123 does, which proves the order was switched.
    p.trideni = TrideniSkotu::InventarniCislo;
    const std::vector<db::Record> veStavu = registr_skotu(s.z, p);
    ASSERT_EQ(veStavu.size(), 2u);
    EXPECT_EQ(veStavu[0].value(QStringLiteral("IdentCislo")).toString(), QStringLiteral("000100000123"));
    // The two animals with a retirement date remain, so the two selections together make up the
    // four rows of the full register.
    p.vyber = VyberZaznamu::JenVyrazene;
    EXPECT_EQ(registr_skotu(s.z, p).size(), 2u);
    for (const QString &t : s.z.tables())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Temp_"), Qt::CaseInsensitive)) << t.toStdString();
}

TEST(LivestockStableRegisters, StableChoiceCaptionAndInterval)
{
    Stado s;
    const std::vector<StajVyberu> staje = staje_k_vyberu(s.z);
    ASSERT_EQ(staje.size(), 4u);
    // The stable number is padded with a space to two places, and staj_z_polozky has to read it
    // back from that same text.
    EXPECT_EQ(staje[0].polozka(), QStringLiteral(" 1 Kravín"));
    // The result is an index into the list, not a stable number: stable 3 sits at index 2. An
    // unknown number falls back to the first entry, and an empty list gives -1.
    EXPECT_EQ(vybrana_staj(staje, -1), 0);
    EXPECT_EQ(vybrana_staj(staje, 9), 0);
    EXPECT_EQ(vybrana_staj(staje, 3), 2);
    EXPECT_EQ(vybrana_staj({}, 3), -1);
    EXPECT_EQ(staj_z_polozky(QStringLiteral(" 3 Výkrm")), 3);
    EXPECT_EQ(tisknuto_pro_staj(staje, 1), QStringLiteral("Tisknuto pro stáj: 1234567890 - Kravín"));
    EXPECT_EQ(tisknuto_pro_staj(staje, 9), QStringLiteral("Tisknuto pro stáj: nenalezena"));

    RidZvir rid = RidZvir::vychozi();
    int od = 0, do_ = 0;
    QString chyba;
    // Blanks count as not entered. The lower bound is tested with the upper one filled and the
    // reverse, so each message is traced to its own field.
    rid.skot_kategorie_od = QStringLiteral("   ");
    rid.skot_kategorie_do = QStringLiteral("199");
    EXPECT_FALSE(meze_kategorii_skotu(rid, od, do_, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Nezadali jste dolní interval pro kategorii zvířat.\r\n\r\n") + kde_je_interval_skotu());
    rid.skot_kategorie_od = QStringLiteral("100");
    rid.skot_kategorie_do = QString();
    EXPECT_FALSE(meze_kategorii_skotu(rid, od, do_, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Nezadali jste horní interval pro kategorii zvířat.\r\n\r\n") + kde_je_interval_skotu());
    rid.skot_kategorie_do = QStringLiteral("199");
    ASSERT_TRUE(meze_kategorii_skotu(rid, od, do_, chyba));
    EXPECT_EQ(od, 100);
    EXPECT_EQ(do_, 199);
}

TEST(LivestockStableRegisters, SettingsLiveInTheProgramFolder)
{
    QTemporaryDir program;
    const QString slozka = program.path();
    // With nothing saved yet the stable is -1, a value that vybrana_staj turns into the first
    // entry of the list.
    EXPECT_EQ(cti_nastaveni_skotu(slozka).CisloStaje, -1);
    zapis_nastaveni_skotu(slozka, {QStringLiteral("123,456"), QStringLiteral("789"), QStringLiteral("2,3"), 4});
    const NastaveniSkotu n = cti_nastaveni_skotu(slozka);
    EXPECT_EQ(n.PohlaviJalovice, QStringLiteral("123,456"));
    EXPECT_EQ(n.PohlaviByk, QStringLiteral("789"));
    EXPECT_EQ(n.Prichovky, QStringLiteral("2,3"));
    EXPECT_EQ(n.CisloStaje, 4);
    // The pigs' period goes to the same folder as the cattle settings, and both dates must come
    // back unchanged.
    zapis_obdobi_prasat(slozka, QDate(2024, 2, 1), QDate(2024, 2, 29));
    QDate od, do_;
    cti_obdobi_prasat(slozka, od, do_);
    EXPECT_EQ(od, QDate(2024, 2, 1));
    EXPECT_EQ(do_, QDate(2024, 2, 29));
}

TEST(LivestockStableRegisters, PigMarkListsItsStablesAndTexts)
{
    Stado s;
    // The list of marks keeps "ab1" and "AB1" apart and leaves out the empty mark of stable 1. The
    // lookup below ignores case, so "Ab1" finds both stables.
    EXPECT_EQ(tetovaci_znaky(s.z), (QStringList{QStringLiteral("ab1"), QStringLiteral("AB1"), QStringLiteral("CD2")}));
    const std::vector<StajVyberu> st = staje_znaku(s.z, QStringLiteral("Ab1"));
    ASSERT_EQ(st.size(), 2u);
    // Only the first eight digits of each stable's number are printed: 2222222201 becomes
    // 22222222. The report variable ends each number with a line break, the last one too.
    EXPECT_EQ(text_staji(st), QStringLiteral("02 Porodna (stáj ÚE 22222222)\n03 Výkrm (stáj ÚE 33333333)"));
    EXPECT_EQ(promenna_staje(st), QStringLiteral("22222222\r\n33333333\r\n"));
    EXPECT_EQ(adresa_hospodarstvi(QStringLiteral("Ulice 1"), QStringLiteral("Obec")),
              QStringLiteral("Ulice 1\r\nObec\r\n"));
    // An empty street gives no blank line in the address.
    EXPECT_EQ(adresa_hospodarstvi(QString(), QStringLiteral("Obec")), QStringLiteral("Obec\r\n"));
    // Zero and null both give eight zeros. A ten-digit number loses its last two digits, even when
    // it arrives as a double.
    EXPECT_EQ(odkud_kam(0), QStringLiteral("00000000"));
    EXPECT_EQ(odkud_kam(QVariant()), QStringLiteral("00000000"));
    EXPECT_EQ(odkud_kam(1234567805.0), QStringLiteral("12345678"));
}

TEST(LivestockStableRegisters, PigRegisterRunsOverTheMarksStables)
{
    Stado s;
    // Both limits matter here: the purchase of 7 on 2 April lies past the end and must not appear,
    // and what happened before 1 March goes into the opening rows. Stable 4 has the mark CD2, so
    // its 99 animals stay out.
    const QDate od(2024, 3, 1), do_(2024, 3, 31);
    // Stable 2: an opening group of 10, a purchase of 3 and a sale of 2 in March; category 130 is
    // not reported and stays out. Stable 3: two animals present, one bought and one sold in March.
    s.z.exec(QStringLiteral(
        "INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Datum_pohybu, Ksp, odkud_kam) VALUES "
        "(120, 2, 0, NULL, 10, 0), (120, 2, 1, '2024-03-04', 3, 1234567805), (120, 2, 51, '2024-03-10', -2, 5555555501), "
        "(130, 2, 1, '2024-03-04', 50, 0), (120, 2, 1, '2024-04-02', 7, 0), (120, 4, 0, NULL, 99, 0)"));
    // Animals 1 and 2 are present on 1 March, giving an opening count of 2. Animal 3 enters on 15
    // March and animal 2 leaves on the 20th. Animal 4 left on 1 February, so it is neither counted
    // at the opening nor listed as a movement.
    s.z.exec(QStringLiteral(
        "INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Datum_zarazeni, Pohyb_zar, odkud, Datum_vyrazeni, Pohyb_vyr, kam) "
        "VALUES (120, 3, 1, NULL, 0, 0, NULL, 0, 0), (120, 3, 2, '2024-01-05', 1, 0, '2024-03-20', 51, 6666666601), "
        "(120, 3, 3, '2024-03-15', 2, 0, NULL, 0, 0), (120, 3, 4, '2023-12-01', 1, 0, '2024-02-01', 51, 0)"));
    const std::vector<db::Record> r = registr_prasat(s.z, QStringLiteral("AB1"), od, do_);
    // In typ, H marks rows from the group records and P rows from single animals; 0 is the
    // opening, + an entry and - a departure.
    struct Cekany {
        const char *typ;
        int staj;
        QDate datum;
        const char *kod;
        int pocet;
        const char *odkudKam;
        int stav;
    };
    // The final state runs on across both stables: 10 + 3 - 2 = 11 for stable 2, then 11 + 2 + 1 -
    // 1 = 13 after stable 3. A departure has a negative count, so the state is a plain running
    // sum.
    const Cekany cekane[] = {
        {"H0", 2, od, "29", 10, "00000000", 10},
        {"H+", 2, QDate(2024, 3, 4), "11", 3, "12345678", 13},
        {"H-", 2, QDate(2024, 3, 10), "31", -2, "55555555", 11},
        {"P0", 3, od, "29", 2, "00000000", 13},
        {"P+", 3, QDate(2024, 3, 15), "12", 1, "00000000", 14},
        {"P-", 3, QDate(2024, 3, 20), "31", -1, "66666666", 13},
    };
    ASSERT_EQ(r.size(), std::size(cekane));
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        const Cekany &c = cekane[i];
        EXPECT_EQ(r[i].value(QStringLiteral("SYS_TYP")).toString(), QString::fromLatin1(c.typ));
        EXPECT_EQ(r[i].value(QStringLiteral("STAJ")).toInt(), c.staj);
        EXPECT_EQ(r[i].value(QStringLiteral("DATUM")).toDate(), c.datum);
        EXPECT_EQ(r[i].value(QStringLiteral("KOD_UDALOSTI")).toString(), QString::fromLatin1(c.kod));
        EXPECT_EQ(r[i].value(QStringLiteral("POCET")).toInt(), c.pocet);
        EXPECT_EQ(r[i].value(QStringLiteral("ODKUD_KAM")).toString(), QString::fromLatin1(c.odkudKam));
        EXPECT_EQ(r[i].value(QStringLiteral("KOD_ZEME")).toString(), QStringLiteral("CZE"));
        EXPECT_EQ(r[i].value(QStringLiteral("KONECNY_STAV")).toInt(), c.stav);
    }

    // A period without movements: the opening rows only, dated its first day.
    const QDate leden(2024, 5, 1);
    // All movements lie before May, so each of the two stables gives just its opening row. The
    // mark is written in lower case here and still finds both.
    const std::vector<db::Record> klid = registr_prasat(s.z, QStringLiteral("ab1"), leden, QDate(2024, 5, 31));
    ASSERT_EQ(klid.size(), 2u);
    for (const db::Record &row : klid) {
        EXPECT_TRUE(row.value(QStringLiteral("SYS_TYP")).toString().endsWith(QLatin1Char('0')));
        EXPECT_EQ(row.value(QStringLiteral("DATUM")).toDate(), leden);
        EXPECT_EQ(row.value(QStringLiteral("KOD_UDALOSTI")).toString(), QStringLiteral("29"));
    }

    // A failure after the selections leaves no table behind.
    EXPECT_THROW(registr_prasat(s.z, QStringLiteral("AB1"), od, do_, [] { throw db::Error(QStringLiteral("chyba")); }),
                 db::Error);
    for (const QString &t : s.z.tables())
        EXPECT_FALSE(t.startsWith(QStringLiteral("SRP_"), Qt::CaseInsensitive)) << t.toStdString();
}
