/*
 * Checks how stored movements, animals and prescriptions become posting lines, before anything
 * reaches the journal. Most tests fill a Zuctovani folder, call spocitej_podklady() for March 2024
 * and compare the lines or the error texts; the others call the category list and the prescription
 * check directly. Lines are told apart by block: 1 group movements, 2 entries, 3 retirements, 4
 * depreciation, 5 weight gains, 6 value increases. The calculation reads the tables when called,
 * so rows must be stored first.
 */
#include "postingfixture.h"

#include "livestock/posting/posting_lines.h"

using namespace livestock::zuctovani;

namespace {

// The two flags switch depreciation and weight gains from sums per category and stable to one line
// per animal. Movements 20 and 21 are the numbers under which the prescriptions for weight gains
// and value increases are looked up, so a test's prescriptions must use the same ones.
Volby brezen(bool odpisyPolozkove = false, bool prirustkyPolozkove = false)
{
    Volby v;
    v.mesic = 3;
    v.rok = 2024;
    v.odpisyPolozkove = odpisyPolozkove;
    v.prirustkyPolozkove = prirustkyPolozkove;
    v.pohyb_prirustku = 20;
    v.pohyb_povyseni = 21;
    return v;
}

// Puts the eight account numbers in one vector, so that a failed comparison prints the whole row
// at once.
std::vector<int> ucty(const RadekZuctovani &r) { return {r.U1, r.U2, r.U3, r.U4, r.U5, r.U6, r.U7, r.U8}; }

} // namespace

TEST(LivestockPostingLines, GroupIssuePostsPositiveWithResolvedAccounts)
{
    zp::Zuctovani f;
    // Stored negative as an issue; the line is expected with pieces, weight and value turned
    // positive, because the direction is already given by the debit and credit accounts.
    f.hromadny(120, 7, 60, -3, -150, -4500);
    f.hromadny(120, 7, 60, -1, -40, -900, 4); // another month
    const Podklady p = spocitej_podklady(f.dirZvirata, brezen());
    EXPECT_TRUE(p.chyby.isEmpty()) << p.chyby.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.radky.size(), 1u);
    const RadekZuctovani &r = p.radky[0];
    EXPECT_EQ(r.Ucetni_blok, 1);
    EXPECT_EQ(r.Kusy, 3);
    EXPECT_DOUBLE_EQ(r.Kg, 150);
    EXPECT_DOUBLE_EQ(r.Kcs, 4500);
    EXPECT_DOUBLE_EQ(r.Cena, 30);
    // Debit performance 307 is 300 plus stable 7, from marker -2; centre 20 comes from the range
    // 06-09. The credit side is all -1 and takes account 124/1, the stable's centre and
    // performance 50 from the category.
    EXPECT_EQ(ucty(r), (std::vector<int>{501, 0, 20, 307, 124, 1, 20, 50}));
    EXPECT_DOUBLE_EQ(r.NJ1, 3);
    EXPECT_DOUBLE_EQ(r.NJ2, 150);
    // The sort key reads as category 120, movement 60, then month and day 0312.
    EXPECT_EQ(r.jak_tridit, QStringLiteral("120600312"));
    // The line is in the work table the basis print reads; the table goes with the run.
    EXPECT_EQ(p.zvirata->rowCount(p.tabulka->name()), 1);
    QString dalsiTabulka;
    {
        // A second run while the first result is still alive must get a table of its own. The
        // first run's connection can see it too, so it is a table of the shared folder and needs a
        // distinct name.
        const Podklady dalsi = spocitej_podklady(f.dirZvirata, brezen());
        dalsiTabulka = dalsi.tabulka->name();
        EXPECT_NE(dalsiTabulka, p.tabulka->name());
        EXPECT_TRUE(p.zvirata->tableExists(dalsiTabulka));
    }
    // The second result went out of scope above and took its table with it.
    EXPECT_FALSE(p.zvirata->tableExists(dalsiTabulka));
}

TEST(LivestockPostingLines, MarkersResolveAgainstTheCategory)
{
    SeznamKategorii k;
    // Category, account, analytic account, performance and the stable-to-centre text. Category 13
    // covers only stables 1 to 5, so that a lookup for stable 7 can fail.
    k.pridej({120, 124, 1, 50, QStringLiteral("01-05:10,06-09:20")});
    k.pridej({12, 124, 2, 51, QStringLiteral("07:30")});
    k.pridej({13, 124, 3, 52, QStringLiteral("01-05:10")});
    struct Pripad {
        const char *nazev;
        int kategorie, hodnota, staj, vysledek;
        QString chyba;
    };
    QStringList chyby;
    // Markers -2 and -3 add the stable number to 300 and 700, so stable 4 gives 304 and 704. Zero
    // is an ordinary value and passes unchanged. A failed lookup returns 0 and appends one
    // message, so the result alone doesn't tell it from a real zero.
    const std::vector<Pripad> vykony{
        {"-2 adds 300", 120, -2, 4, 304, {}},
        {"-3 adds 700", 120, -3, 4, 704, {}},
        {"-1 takes the category's", 120, -1, 4, 50, {}},
        {"a value as it is", 120, 0, 4, 0, {}},
        {"missing category", 999, -1, 4, 0, QStringLiteral("Nelze dohledat výkon pro kategorii 999.")},
    };
    for (const Pripad &c : vykony) {
        SCOPED_TRACE(c.nazev);
        // Lookups append to the list, so it is emptied for every case; otherwise a message from an
        // earlier case would be counted again.
        chyby.clear();
        EXPECT_EQ(k.Upraveny_vykon(c.kategorie, c.hodnota, c.staj, chyby), c.vysledek);
        EXPECT_EQ(chyby, c.chyba.isEmpty() ? QStringList{} : QStringList{c.chyba});
    }
    // A range includes its upper bound, and an entry may name a single stable, as "07:30" does. An
    // explicit centre is returned without consulting the text: category 13 with centre 4 passes
    // although stable 7 is not covered. Messages pad the category to three digits, 13 to 013, but
    // not the stable.
    const std::vector<Pripad> strediska{
        {"second range", 120, -1, 7, 20, {}},
        {"bound of the first range", 120, -1, 5, 10, {}},
        {"single stable", 12, -1, 7, 30, {}},
        {"a value as it is", 13, 4, 7, 4, {}},
        {"no entry covers", 13, -1, 7, 0, QStringLiteral("Kategorie 013 nemá definované středisko pro stáj 7.")},
        {"missing category", 5, -1, 7, 0, QStringLiteral("Nelze dohledat středisko pro kategorii 005.")},
    };
    for (const Pripad &c : strediska) {
        SCOPED_TRACE(c.nazev);
        chyby.clear();
        EXPECT_EQ(k.Upravene_stredisko(c.kategorie, c.hodnota, c.staj, chyby), c.vysledek);
        EXPECT_EQ(chyby, c.chyba.isEmpty() ? QStringList{} : QStringList{c.chyba});
    }
    chyby.clear();
    // The first call succeeds and adds no message, so the single text expected below belongs to
    // category 700.
    EXPECT_EQ(k.Upraveny_ucet(120, -1, SeznamKategorii::Pozice::AU, chyby), 1);
    EXPECT_EQ(k.Upraveny_ucet(700, -1, SeznamKategorii::Pozice::SU, chyby), 0);
    EXPECT_EQ(chyby, QStringList{"Nelze dohledat účet pro kategorii 700."});
}

TEST(LivestockPostingLines, RunStopsWithTheLinesOfItsStep)
{
    zp::Zuctovani f;
    // Stable 7 against a category whose text covers stables 1 to 5 only; no prescription for 61.
    f.kategorie(130, 124, 2, 50, QStringLiteral("01-05:10"));
    // U3 and U7 are both -1, so the centre of stable 7 is looked up once for each side and the
    // same message is expected twice.
    f.predpis(130, 60, {501, 0, -1, -2, -1, -1, -1, -1}, true);
    f.hromadny(130, 7, 60, -1, -10, -100);
    f.hromadny(120, 2, 61, -1, -10, -100);
    // This depreciation has no prescription either, but its message must be absent from the first
    // list: errors in the group movements end the run before the animals are read.
    f.zvire({{"Kategorie", 120}, {"Staj", 2}, {"Inv_cislo", 5}, {"odpis_3", 10.0}});
    const Podklady p = spocitej_podklady(f.dirZvirata, brezen());
    // Two centres of the 130 line, then the missing prescription; the item blocks never ran.
    EXPECT_EQ(p.chyby, (QStringList{"Kategorie 130 nemá definované středisko pro stáj 7.",
                                    "Kategorie 130 nemá definované středisko pro stáj 7.",
                                    "kat. 120, pohyb 61 :  nebyl nalezen účetní předpis"}));
    // With the group movements gone the first step has no errors, and the run gets as far as the
    // depreciation of the animal.
    db::Database z(f.dirZvirata);
    z.exec(QStringLiteral("DELETE FROM Zvi_hrom"));
    const Podklady q = spocitej_podklady(f.dirZvirata, brezen());
    EXPECT_EQ(q.chyby, QStringList{"kat. 120:  nebyl nalezen účetní předpis pro měsíční odpis"});
}

// The fixture's own prescription 120/60 is in the table as well and must yield no message, which
// shows that its markers -1 and -2 are accepted where they stand.
TEST(LivestockPostingLines, PrescriptionRangeCheck)
{
    zp::Zuctovani f;
    f.predpis(0, 60, {501, 0, -1, -2, -1, -1, -1, -1}, true);
    // Values just outside the limits: movement 100, centre 100, account 1000, performance marker
    // -4. Marker -2 is valid for a performance but not for an account or analytic account. The
    // zeros on the credit side pass.
    f.predpis(121, 100, {-2, -2, 100, -4, 1000, 0, 0, 0}, false);
    // The accepted extremes, expected to give no message: movement -1, performance marker -3,
    // analytic account 999, centre 99, performance 999.
    f.predpis(122, -1, {-1, -1, -1, -3, 0, 999, 99, 999}, false);
    db::Database z(f.dirZvirata);
    EXPECT_EQ(kontrola_predpisu(z), (QStringList{
                                        "kat. 0, pohyb 60 :  nepřípustné číslo kategorie",
                                        "kat. 121, pohyb 100 :  nepřípustné číslo pohybu",
                                        "kat. 121, pohyb 100 :  nepřípustný SU na straně MD",
                                        "kat. 121, pohyb 100 :  nepřípustný AU na straně MD",
                                        "kat. 121, pohyb 100 :  nepřípustné středisko na straně MD",
                                        "kat. 121, pohyb 100 :  nepřípustný výkon na straně MD",
                                        "kat. 121, pohyb 100 :  nepřípustný SU na straně DAL",
                                    }));
}

TEST(LivestockPostingLines, ItemBlocksPerAnimalAndSummed)
{
    zp::Zuctovani f;
    f.kategorie(210, 22, 0, 60, QStringLiteral("01-09:30"), 3);
    // Debit comes wholly from the category, credit is fixed at 501/0 on centre 30 except for the
    // performance. Category 210 with stables 1 to 9 on centre 30 resolves it to 22/0/30/60 against
    // 501/0/30/60.
    const std::array<int, 8> ucet{-1, -1, -1, -1, 501, 0, 30, -1};
    f.predpis(210, 10, ucet, true);     // entry
    // The last argument, 2, selects the residual value, shown as "Z" in the line; the entry above
    // keeps the default 0 and is shown as "V".
    f.predpis(210, 70, ucet, true, 2);  // retirement at residual value
    f.predpis(210, -1, ucet, false);    // depreciation
    f.predpis(210, 20, ucet, true);     // weight gains
    f.predpis(210, 21, ucet, false);    // value increases
    // Entered and retired in March.
    f.zvire({{"Kategorie", 210}, {"Staj", 1}, {"Inv_cislo", 1001}, {"Pohyb_zar", 10}, {"Pohyb_vyr", 70},
             {"Datum_zarazeni", QDate(2024, 3, 2)}, {"Datum_vyrazeni", QDate(2024, 3, 28)},
             {"mesic_zuctovani_zar", 3}, {"mesic_zuctovani_vyr", 3}, {"kcs_0", 10000.0}, {"opravky_0", 1000.0},
             {"kg_0", 400}, {"odpis_3", 500.0}, {"kg_3", 20}, {"kg_kor_3", 5}, {"Koruny_3", 250.0}});
    // Kept since January, with a value increase; 0.5 Kč of depreciation.
    f.zvire({{"Kategorie", 210}, {"Staj", 2}, {"Inv_cislo", 1002}, {"mesic_zuctovani_zar", 1},
             {"kcs_3", 300.0}, {"odpis_3", 0.5}});
    // Retired in February: outside the herd, yet in the sums.
    f.zvire({{"Kategorie", 210}, {"Staj", 2}, {"Inv_cislo", 1003}, {"mesic_zuctovani_zar", 1},
             {"mesic_zuctovani_vyr", 2}, {"odpis_3", 0.1}, {"kcs_3", 50.0}});

    {
        SCOPED_TRACE("per animal");
        const Podklady p = spocitej_podklady(f.dirZvirata, brezen(true, true));
        ASSERT_TRUE(p.chyby.isEmpty()) << p.chyby.join(QLatin1Char('\n')).toStdString();
        std::vector<std::tuple<int, double, double, QString, double, double>> ziskano;
        for (const RadekZuctovani &r : p.radky)
            ziskano.emplace_back(r.Ucetni_blok, r.Inv_cislo, r.Kcs, r.jaka_cena, r.NJ1, r.NJ2);
        // Natural units follow the NJ flag of the prescription: entry and retirement carry 1 piece
        // and the weight, weight gains carry 20 + 5 = 25 kg without pieces, while depreciation and
        // value increases carry none. Animal 1003, retired in February, has no line here despite
        // its amounts in March.
        const std::vector<std::tuple<int, double, double, QString, double, double>> cekano{
            {2, 1001, 10000, "V", 1, 400},
            {3, 1001, 8500, "Z", 1, 425}, // 10 000 − 1 000 − 500; weight 400 + 20 + 5
            {4, 1001, 500, "", 0, 0},
            {4, 1002, 0.5, "", 0, 0},
            {5, 1001, 250, "", 0, 25},
            {6, 1002, 300, "", 0, 0},
        };
        EXPECT_EQ(ziskano, cekano);
        EXPECT_EQ(ucty(p.radky[0]), (std::vector<int>{22, 0, 30, 60, 501, 0, 30, 60}));
        EXPECT_EQ(p.radky[3].jak_tridit, QStringLiteral("210        1002"));
    }
    {
        SCOPED_TRACE("summed per category and stable");
        const Podklady p = spocitej_podklady(f.dirZvirata, brezen());
        ASSERT_TRUE(p.chyby.isEmpty()) << p.chyby.join(QLatin1Char('\n')).toStdString();
        // A summed line belongs to no single animal and carries a negative Inv_cislo: -1 for
        // depreciation, -999 for weight gains. The filter on it leaves the lines of individual
        // animals out of the comparison.
        std::vector<std::tuple<int, int, double, double, double>> souhrnne;
        for (const RadekZuctovani &r : p.radky)
            if (r.Inv_cislo < 0)
                souhrnne.emplace_back(r.Ucetni_blok, r.staj, r.Inv_cislo, r.Kcs, r.Kg);
        // Stable 2 sums 0.5 + 0.1 = 0.6 Kč and gives a line of 0.6.
        const std::vector<std::tuple<int, int, double, double, double>> cekano{
            {4, 1, -1, 500, 0}, {4, 2, -1, 0.6, 0}, {5, 1, -999, 250, 25}};
        EXPECT_EQ(souhrnne, cekano);
    }
    {
        SCOPED_TRACE("0.4 Kč summed gives no line");
        // Stable 2 now sums 0.4 + 0 = 0.4, where 0.6 gave a line before. Animal 1001 isn't
        // touched, so stable 1 keeps its depreciation of 500.
        db::Database(f.dirZvirata)
            .exec(QStringLiteral("UPDATE Zvi_pol SET odpis_3 = CASE Inv_cislo WHEN 1002 THEN 0.4 ELSE 0 END "
                                 "WHERE Inv_cislo IN (1002, 1003)"));
        const Podklady p = spocitej_podklady(f.dirZvirata, brezen());
        int odpisy = 0;
        // Adds 1 for each depreciation line of stable 2; the line of stable 1 must not count.
        for (const RadekZuctovani &r : p.radky)
            odpisy += r.Ucetni_blok == 4 && r.staj == 2;
        EXPECT_EQ(odpisy, 0);
    }
}
