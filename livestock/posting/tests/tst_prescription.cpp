/*
 * Tests the table of posting prescriptions, which gives a debit and a credit account for a
 * category and movement. The fixture opens a livestock database in a temporary company tree, and
 * its helpers write rows straight into the tables, so a test decides exactly what the functions
 * under test will read. The tests follow a prescription through its uses: saving from the form's
 * texts, copying to another category, checking against the allowed movements, and turning into
 * print lines. Movement -1 stands for the monthly depreciation throughout.
 */
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/posting/prescription.h"

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::predpis;

namespace {

// The tree must stay declared before the database: z is opened in a directory of the tree, and
// since members are destroyed in reverse order, it is also closed before the tree goes away.
struct Predpis : ::testing::Test {
    zt::CompanyTree tree;
    db::Database z{tree.agenda(QStringLiteral("Zvirata"))};

    void SetUp() override { tabulky::zaloz_chybejici_tabulky(z); }

    // U1 to U4 take the debit account and U5 to U8 the credit account. The helper stores zeros as
    // zeros, unlike uloz, which leaves empty boxes null.
    void radek(int kat, int pohyb, std::array<int, 8> u = {501, 1, 0, 0, 124, 1, 0, 0}, int hodnota = 0, bool nj = false)
    {
        PredpisZvirat p;
        p.Kategorie = kat;
        p.Pohyb = pohyb;
        p.U1 = u[0], p.U2 = u[1], p.U3 = u[2], p.U4 = u[3], p.U5 = u[4], p.U6 = u[5], p.U7 = u[6], p.U8 = u[7];
        p.Jaka_hodnota = hodnota;
        p.NJ = nj;
        predpisy().insert(z, p);
    }
    void kategorie(int cislo, const QString &pohyby, int evidence)
    {
        Kategorie k;
        k.Cislo = cislo;
        k.Nazev = QStringLiteral("kategorie %1").arg(cislo);
        k.povolene_pohyby = pohyby;
        k.Jaka_evidence = evidence;
        // The namespace must be written out, because the fixture's own kategorie hides the table
        // function of the same name.
        livestock::kategorie().insert(z, k);
    }
    // COUNT returns a row even for a category with no prescriptions, so the result of next() needs
    // no test.
    int pocet(int kat)
    {
        db::Query q(z, QStringLiteral("SELECT COUNT(*) FROM Predpis WHERE Kategorie = :k"));
        q.bind(QStringLiteral(":k"), kat);
        q.next();
        return int(q.integer(0));
    }
};

} // namespace

TEST(LivestockPrescription, AccountTextsAndListColumns)
{
    // A negative number is written with three blanks before it, except in the third part, which
    // stays unpadded. A zero becomes dots, but in the last part it leaves nothing, so the text
    // then ends with the three separating blanks.
    const struct {
        std::array<int, 4> u;
        const char *text;
    } pripady[] = {
        {{501, 1, 0, 0}, "501 / 001 - ...   "},
        {{501, 0, 20, 307}, "501 / ... - 20   307"},
        {{-1, 0, -1, -2}, "   -1 / ... - -1      -2"},
        {{124, -1, -3, 5}, "124 /    -1 - -3   005"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(Zobrazit_ucet(p.u[0], p.u[1], p.u[2], p.u[3]), QString::fromUtf8(p.text));
    }
    EXPECT_EQ(hodnota_slovy(0), QString());
    EXPECT_EQ(hodnota_slovy(1), QStringLiteral("POŘ."));
    EXPECT_EQ(hodnota_slovy(2), QStringLiteral("ZŮST"));
    // The printed word ends with a full stop, the one in the list does not.
    EXPECT_EQ(jaka_hodnota_tisk(2), QStringLiteral("ZŮST."));
    EXPECT_EQ(nat_jed(true), QStringLiteral("ANO"));
    // The leading blank makes it as wide as ANO.
    EXPECT_EQ(nat_jed(false), QStringLiteral(" NE"));
}

TEST_F(Predpis, RecordKeepsEmptyBoxesEmptyAndRewritesItsRow)
{
    // The entry holds the texts of the boxes: category, movement, eight account parts, then the
    // kind of value and the flag for natural units.
    ZadaniPredpisu zadani{QStringLiteral("120"), QStringLiteral("-1"), {QStringLiteral("551"), QString(), QStringLiteral("-1"), QString(),
                                                                        QStringLiteral("-1"), QStringLiteral("-1"), QString(), QString()},
                          2, true};
    // Key 0 adds a new row, and the result carries its key, which the later rewrite and deletion
    // use.
    const io::Result<qint64> r = uloz(z, 0, zadani);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    db::Query q(z, QStringLiteral("SELECT Kategorie, Pohyb, U1, U2, U3, Jaka_hodnota, NJ FROM Predpis"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 120);
    EXPECT_EQ(q.integer(1), -1);
    EXPECT_EQ(q.integer(2), 551);
    // An empty box is stored as null, not as 0, while the "-1" in the next box is kept as a
    // number.
    EXPECT_TRUE(q.isNull(3));
    EXPECT_EQ(q.integer(4), -1);
    EXPECT_EQ(q.integer(5), 2);
    EXPECT_EQ(q.integer(6), 1);

    zadani.U[0] = QStringLiteral("552");
    zadani.NJ = false;
    // With an existing key the same row is rewritten, so the table must still hold just one.
    ASSERT_TRUE(uloz(z, r.value(), zadani).ok());
    const std::vector<PredpisZvirat> radky = vsechnyRadky(z, predpisy());
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].U1, 552);
    EXPECT_FALSE(radky[0].NJ);
    ASSERT_TRUE(smaz(z, r.value()).ok());
    EXPECT_TRUE(vsechnyRadky(z, predpisy()).empty());
}

TEST_F(Predpis, BulkCopy)
{
    radek(110, 10, {501, 1, 0, 0, 124, 1, 0, 0});
    radek(110, 60, {501, 1, 10, 5, 124, 1, 20, 0}, 1, true);
    radek(110, -1, {551, 0, 10, 0, -1, -1, -1, 0}, 2);
    // A row of another category, which must not get into the copies from 110.
    radek(130, 10);

    // The arguments are the target, the source and the movement; an empty movement copies the
    // source's rows for all movements.
    VysledekKopie v = hromadne_pridej(z, QStringLiteral("120"), QStringLiteral("110"), QString());
    EXPECT_EQ(v.pridano, 3);
    EXPECT_EQ(v.zprava, QStringLiteral("Soubor dle Vašich požadavků byl rozšířen.\n\nPočet přidaných vět do souboru: 3."));
    EXPECT_EQ(pocet(120), 3);
    {
        // The copied 0 is empty, the rest as it was.
        db::Query q(z, QStringLiteral("SELECT Pohyb, U3, U7, Jaka_hodnota, NJ, U5 FROM Predpis WHERE Kategorie = 120 ORDER BY Pohyb"));
        // Ordered by movement, the copies come as -1, 10 and 60.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.integer(0), -1);
        EXPECT_EQ(q.integer(1), 10);
        EXPECT_EQ(q.integer(3), 2);
        EXPECT_EQ(q.integer(5), -1);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.integer(0), 10);
        EXPECT_TRUE(q.isNull(1));
        EXPECT_TRUE(q.isNull(2));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.integer(0), 60);
        EXPECT_EQ(q.integer(2), 20);
        EXPECT_EQ(q.integer(3), 1);
        EXPECT_EQ(q.integer(4), 1);
    }
    // Again: the same rows a second time.
    EXPECT_EQ(hromadne_pridej(z, QStringLiteral("120"), QStringLiteral("110"), QString()).pridano, 3);
    EXPECT_EQ(pocet(120), 6);
    // One movement only, into the source category itself.
    EXPECT_EQ(hromadne_pridej(z, QStringLiteral("110"), QStringLiteral("110"), QStringLiteral("60")).pridano, 1);
    // Three original rows and one copy: copying a category into itself does not pick up the row it
    // has just added.
    EXPECT_EQ(pocet(110), 4);

    // A refused copy adds nothing and names the box to return to. The source box gets the focus
    // only when it is blank itself; a source without matching rows sends the user to the target.
    // The message mentions the movement only if one was entered.
    const struct {
        const char *cil, *zdroj, *pohyb, *zprava;
        VysledekKopie::Pole fokus;
    } chyby[] = {
        {"110", "110", "99", "Pro kategorii 110, pohyb 99 není ve stávajícím souboru žádný účetní předpis.",
         VysledekKopie::Pole::Cil},
        {"120", "140", "", "Pro kategorii 140 není ve stávajícím souboru žádný účetní předpis.", VysledekKopie::Pole::Cil},
        {"", "110", "", "Nezadali jste číslo přidávané kategorie.", VysledekKopie::Pole::Cil},
        {"120", "", "10", "Nezadali jste číslo kategorie, odkud brát účty.", VysledekKopie::Pole::Zdroj},
    };
    for (const auto &c : chyby) {
        SCOPED_TRACE(c.zprava);
        v = hromadne_pridej(z, QString::fromLatin1(c.cil), QString::fromLatin1(c.zdroj), QString::fromLatin1(c.pohyb));
        EXPECT_EQ(v.pridano, 0);
        EXPECT_EQ(v.zprava, QString::fromUtf8(c.zprava));
        EXPECT_EQ(v.fokus, c.fokus);
    }
    // Six rows in 120, four in 110 and one in 130; the refused copies left no trace.
    EXPECT_EQ(vsechnyRadky(z, predpisy()).size(), 11u);
}

TEST_F(Predpis, CompletenessCheck)
{
    EXPECT_EQ(povolene_pohyby(QStringLiteral("10,60")), (std::vector<int>{10, 60}));
    EXPECT_EQ(povolene_pohyby(QStringLiteral("01,48,49")), (std::vector<int>{1, 48, 49}));
    EXPECT_TRUE(povolene_pohyby(QString()).empty());

    kategorie(100, QStringLiteral("10"), 0); // a group: allows nothing
    // Besides the movements 10 and 60, the check wants a depreciation row for this category, which
    // has evidence kind 3.
    kategorie(120, QStringLiteral("10,60"), 3);
    radek(120, 10);
    radek(120, 70);
    radek(100, 10);
    // Only the row 120/10 fits. Movement 60 and the depreciation of 120 are missing; 120/70 is not
    // allowed and 100/10 belongs to a group, so these two are superfluous.
    Uplnost u = kontrola_uplnosti(z);
    EXPECT_EQ(u.chybi, (QStringList{QStringLiteral("   kategorie 120, pohyb 60"), QStringLiteral("   kategorie 120, měsíční odpis")}));
    EXPECT_EQ(u.zbytecne, (QStringList{QStringLiteral("   kategorie 100, pohyb 10"), QStringLiteral("   kategorie 120, pohyb 70")}));
    // A list with findings passes through unchanged; an empty one becomes two blank lines and a
    // message that there are no errors.
    EXPECT_EQ(radky_seznamu(u.chybi), u.chybi);

    // Completed, with a second row of an allowed pair: nothing left on either side.
    z.exec(QStringLiteral("DELETE FROM Predpis WHERE Pohyb = 70 OR Kategorie = 100"));
    radek(120, 60);
    radek(120, 60);
    radek(120, -1);
    u = kontrola_uplnosti(z);
    EXPECT_TRUE(u.chybi.isEmpty());
    EXPECT_TRUE(u.zbytecne.isEmpty());
    EXPECT_EQ(radky_seznamu(u.chybi), (QStringList{QString(), QString(), QStringLiteral("             BEZ  CHYBY")}));
}

TEST_F(Predpis, PrintLinesInEitherOrder)
{
    DruhPohybu p;
    p.Cislo = 10;
    p.Nazev = QStringLiteral("Nákup");
    pohyby().insert(z, p);
    kategorie(120, QStringLiteral("10"), 3);
    kategorie(110, QStringLiteral("10"), 1);
    radek(120, -1, {551, 0, 0, 0, -1, -1, -1, 0}, 2, false);
    radek(120, 10, {501, 1, 0, 0, 124, 1, 0, 0}, 1, true);
    radek(110, 10);
    Ciselniky c;
    // Loaded after the inserts, because the remarks of the print lines take the names of
    // categories and movements from these lists.
    c.nacti(z);

    // By category, then movement: 110/10, 120/-1, 120/10, although the rows were inserted in
    // another order.
    std::vector<RadekTisku> r = radky_tisku(z, c, false);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Kategorie, 110);
    EXPECT_EQ(r[1].Pohyb, -1);
    EXPECT_EQ(r[1].md, QStringLiteral("551 / ... - ...   "));
    EXPECT_EQ(r[1].dal, QStringLiteral("   -1 /    -1 - -1   "));
    EXPECT_EQ(r[1].hodnota, QStringLiteral("ZŮST."));
    EXPECT_EQ(r[1].nj, QStringLiteral("NE"));
    // Movement -1 has no record in the movement list, so the remark uses a fixed text for it.
    EXPECT_EQ(r[1].poznamka, QStringLiteral("kategorie 120  -  měsíční odpis"));
    EXPECT_EQ(r[2].nj, QStringLiteral("ANO"));
    EXPECT_EQ(r[2].poznamka, QStringLiteral("kategorie 120  -  Nákup"));

    // By movement, then category: 120/-1, 110/10, 120/10.
    r = radky_tisku(z, c, true);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Pohyb, -1);
    EXPECT_EQ(r[1].Kategorie, 110);
    EXPECT_EQ(r[2].Kategorie, 120);
}
