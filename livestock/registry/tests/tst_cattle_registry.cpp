/*
 * Tests the cattle registry without its windows: the input check, the choice of movements, the
 * final file with its archive, the cancellation and the target folder. Nacti_pohyby_polozkove
 * copies chosen movements into the work table and stamps them in Zvi_pol, and those stamps keep a
 * movement from being reported twice. Vytvor_finalni_soubor turns the work table into the file,
 * and Zrus_hlaseni clears the stamps of a given day. The fixture fixes the clock at 10 March 2024,
 * so a fresh stamp reads 10.03. and any other value was there before.
 */
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/registry/cattle_registry.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>

#include <thread>

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::registr;

namespace {



// tree is declared before z, so the database closes before the folder it lives in is removed.
class CattleRegistry : public testing::Test {
protected:
    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        z = std::make_unique<db::Database>(tree.agenda(QStringLiteral("Zvirata")));
        tabulky::zaloz_chybejici_tabulky(*z);
        z->exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (1, 'narozeni', 1), (8, 'prodej', 8)"));
        z->exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE) VALUES (1, 'kravin', 1234567890)"));
        // Loaded after the inserts, since the lists have to contain the kinds and the stable added
        // above.
        ciselniky.nacti(*z);
    }
    void TearDown() override { io::Clock::reset(); }

    // One call makes one animal with an entry and, when pohyb_vyr is given, a retirement.
    // razitko_zar and razitko_vyr preset the report stamps; left empty, the movement counts as not
    // yet reported.
    void pridej(int kategorie, int staj, double inv, int pohyb_zar, int mesic_zar, QDate zarazeni, double odkud,
                QString razitko_zar = {}, int pohyb_vyr = 0, int mesic_vyr = 0, QDate vyrazeni = {}, double kam = 0,
                QString razitko_vyr = {})
    {
        db::Query q(*z, QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Pohyb_zar, mesic_zuctovani_zar, "
                                       "Datum_zarazeni, odkud, Datum_hlaseni_UE_zar, Datum_Zapisu_zar, Pohyb_vyr, "
                                       "mesic_zuctovani_vyr, Datum_vyrazeni, kam, Datum_hlaseni_UE_vyr, Datum_Zapisu_vyr) "
                                       "VALUES (:k, :s, :i, :pz, :mz, :dz, :o, :rz, :zz, :pv, :mv, :dv, :kam, :rv, :zv)"));
        q.bind(QStringLiteral("k"), kategorie).bind(QStringLiteral("s"), staj).bind(QStringLiteral("i"), inv);
        q.bind(QStringLiteral("pz"), pohyb_zar).bind(QStringLiteral("mz"), mesic_zar);
        q.bind(QStringLiteral("dz"), zarazeni).bind(QStringLiteral("o"), odkud);
        q.bind(QStringLiteral("rz"), razitko_zar).bind(QStringLiteral("zz"), QStringLiteral("240305120000001"));
        q.bind(QStringLiteral("pv"), pohyb_vyr).bind(QStringLiteral("mv"), mesic_vyr);
        q.bind(QStringLiteral("dv"), vyrazeni).bind(QStringLiteral("kam"), kam);
        q.bind(QStringLiteral("rv"), razitko_vyr).bind(QStringLiteral("zv"), QStringLiteral("240320120000002"));
        q.exec();
    }

    // Runs the real input check instead of filling the structure by hand, so the tests use a
    // selection such as the window would produce: categories 100 to 199, birth kinds 1 and 2, the
    // whole month.
    VyberUESkotu vyber(int mesic = 3)
    {
        VyberUESkotu v;
        const ChybaZadani ch = Proved_kontrolu_zadani({QString::number(mesic), {}, {}, QStringLiteral("100"),
                                                       QStringLiteral("199"), QStringLiteral("1"), QStringLiteral("2")},
                                                      2024, v);
        EXPECT_EQ(ch.pole, 0) << ch.zprava.toStdString();
        return v;
    }

    // One text per animal in insertion order, entry stamp before the bar and retirement stamp
    // after it; "|" alone means that neither movement is reported.
    QStringList razitka()
    {
        QStringList r;
        for (const db::Record &x : z->select(QStringLiteral("SELECT Datum_hlaseni_UE_zar, Datum_hlaseni_UE_vyr FROM Zvi_pol "
                                                            "ORDER BY Pocitadlo")))
            r << x.value(0).toString() + QLatin1Char('|') + x.value(1).toString();
        return r;
    }

    zt::CompanyTree tree;
    std::unique_ptr<db::Database> z;
    Ciselniky ciselniky;
};


} // namespace

// Each row breaks one rule and names the message and the number of the box expected to get the
// focus. The boxes come in the order month, day from, day to, category from, category to and the
// two birth kinds.
TEST(CattleRegistryInput, ChecksInOrderWithTheirFocus)
{
    const struct {
        ZadaniUESkotu z;
        const char *zprava;
        int pole;
    } pripady[] = {
        {{"2", "30", "", "1", "2", "1", "2"}, "Chybné zadání \"DNY OD\".", 2},
        {{"2", "", "30", "1", "2", "1", "2"}, "Chybné zadání \"DNY DO\".", 3},
        {{"3", "10", "5", "1", "2", "1", "2"}, "Nestandardní zadání intervalu u dní.", 2},
        {{"3", "", "", "", "2", "1", "2"}, "Nezadali jste dolní interval pro kategorii zvířat.", 4},
        {{"3", "", "", "1", " ", "1", "2"}, "Nezadali jste horní interval pro kategorii zvířat.", 5},
        {{"3", "", "", "5", "2", "1", "2"}, "Nestandardní zadání intervalu u kategorie.", 4},
        {{"3", "", "", "1", "2", "", "2"}, "Nezadali jste číslo pohybu pro narození zvířete.", 6},
        {{"3", "", "", "1", "2", "1", ""}, "Nezadali jste číslo pohybu pro narození zvířete.", 7},
        {{"2", "", "29", "1", "2", "1", "2"}, "", 0}, // 2024 is a leap year
    };
    // A fresh selection for each row, so that no value carries over from the case before.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zprava);
        VyberUESkotu v;
        const ChybaZadani ch = Proved_kontrolu_zadani(p.z, 2024, v);
        EXPECT_EQ(ch.zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(ch.pole, p.pole);
    }
    VyberUESkotu v;
    Proved_kontrolu_zadani({"2", "", "", "1", "2", "1", "2"}, 2024, v);
    // Empty day boxes stand for the whole month, so February 2024 gives 1 to 29.
    EXPECT_EQ(v.denOd, 1);
    EXPECT_EQ(v.denDo, 29);
}

TEST_F(CattleRegistry, SelectionStampsAndGoldenFile)
{
    // The calf born on 5.3. and sold on 20.3.: two rows, both stamps.
    pridej(110, 1, 123456789, 1, 3, QDate(2024, 3, 5), 987654321, {}, 8, 3, QDate(2024, 3, 20), 1122334455);
    // Entry and retirement of one animal are two movements, each with its own row and stamp.
    EXPECT_EQ(Nacti_pohyby_polozkove(*z, vyber(), ciselniky, {}), 2);
    EXPECT_EQ(razitka(), QStringList{QStringLiteral("10.03.|10.03.")});
    EXPECT_TRUE(z->tableExists(QStringLiteral("UE_skot")));
    // The birth line has 54 characters because of its closing 1; the sale line has 53, with zeros
    // in place of the second CZ.
    EXPECT_EQ(obsah_UEskot(*z, io::Clock::today()),
              QByteArray("1123456789001CZ000123456789240305CZ0009876543212403101\r\n"
                         "1123456789008CZ00012345678924032000001122334455240310\r\n"));
    // Stamped movements are not taken again.
    EXPECT_EQ(Nacti_pohyby_polozkove(*z, vyber(), ciselniky, {}), 0);
}

TEST_F(CattleRegistry, WhichMovementsAreSelected)
{
    // Unknown stable and kind give the registry's "unknown" numbers.
    pridej(110, 7, 1, 55, 3, QDate(2024, 3, 6), 11);
    // No from-number: never reported.
    pridej(110, 1, 2, 1, 3, QDate(2024, 3, 6), 0);
    // Retirement already stamped, entry still to report.
    pridej(110, 1, 3, 8, 3, QDate(2024, 3, 7), 44, {}, 8, 3, QDate(2024, 3, 8), 55, QStringLiteral("01.03."));
    // Outside the categories; wrong month.
    pridej(200, 1, 4, 8, 3, QDate(2024, 3, 7), 44);
    // Entered in month 4 while month 3 is selected, so it is left out without a question.
    pridej(110, 1, 5, 8, 4, QDate(2024, 4, 7), 44);
    // Dated in February, month 3: asked; the answer decides, the days do not.
    pridej(110, 1, 6, 8, 3, QDate(2024, 2, 28), 66);
    // Raises the second question, which the callback below answers with no.
    pridej(110, 1, 7, 8, 3, QDate(2024, 2, 27), 77);
    QStringList otazky;
    // Says yes to the first question only: animal 6 is taken and animal 7 is not.
    const int n = Nacti_pohyby_polozkove(*z, vyber(), ciselniky, [&](const QString &t) {
        otazky << t;
        return otazky.size() == 1;
    });
    // The three are animal 1 with unknown codes, the entry of animal 3, and animal 6 after the
    // yes.
    EXPECT_EQ(n, 3);
    ASSERT_EQ(otazky.size(), 2);
    EXPECT_EQ(otazky[0], QStringLiteral("V měsíci 3/2024 bylo zařazeno zvíře:\r\n\r\nkategorie: 110\r\npohyb: 8\r\n\r\n"
                                        "Položka má datum 28.2.2024\r\n\r\nMá být tato věta zařazena do Ústřední evidence?\r\n\r"));
    const auto rows = z->select(QStringLiteral("SELECT Inv_cislo, Pohyb_UE, Staj_UE FROM Ue_skot ORDER BY Pocitadlo"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value(0).toDouble(), 1);
    // Kind 55 and stable 7 are not in the code lists, which gives 99 and 9999999999 instead of
    // dropping the movement.
    EXPECT_EQ(rows[0].value(1).toInt(), 99);
    EXPECT_EQ(rows[0].value(2).toDouble(), 9999999999.0);
    EXPECT_EQ(rows[1].value(0).toDouble(), 3);
    EXPECT_EQ(rows[2].value(0).toDouble(), 6);
    // Animal 3 gets a new entry stamp while its older retirement stamp stays as it was.
    EXPECT_EQ(razitka()[2], QStringLiteral("10.03.|01.03."));
    // A movement that was passed over must not be stamped, or it could never be reported later.
    EXPECT_EQ(razitka()[1], QStringLiteral("|"));
    // Days outside D1..D2 drop a movement dated in its own month.
    VyberUESkotu v = vyber();
    v.denOd = 10;
    // With days from 10 on, 9 March is out and 10 March is in, so the lower limit belongs to the
    // range.
    EXPECT_FALSE(Zaradit_do_UE({110, 8, 3, QDate(2024, 3, 9), 5, {}}, false, v, {}));
    EXPECT_TRUE(Zaradit_do_UE({110, 8, 3, QDate(2024, 3, 10), 5, {}}, false, v, {}));
}

// The second run finds only the new animal, since the first is stamped, but it must add to the
// work table and not rebuild it; otherwise the first animal would be stamped and yet missing from
// the file.
TEST_F(CattleRegistry, SecondRunBeforeTheFileKeepsTheFirstRunsRows)
{
    pridej(110, 1, 1, 8, 3, QDate(2024, 3, 6), 11);
    EXPECT_EQ(Nacti_pohyby_polozkove(*z, vyber(), ciselniky, {}), 1);
    pridej(110, 1, 2, 8, 3, QDate(2024, 3, 7), 12);
    EXPECT_EQ(Nacti_pohyby_polozkove(*z, vyber(), ciselniky, {}), 1);
    EXPECT_EQ(z->rowCount(kUeSkot), 2);
}

// The callback runs in the middle of the first user's selection, which makes the overlap
// repeatable without any timing.
TEST_F(CattleRegistry, MovementsStampedByAnotherUserMeanwhileAreSkipped)
{
    // Entry in month 3, retirement in month 4; a February-dated entry whose question keeps the
    // first user waiting between the choice and the write.
    pridej(110, 1, 1, 8, 3, QDate(2024, 3, 6), 11, {}, 8, 4, QDate(2024, 4, 4), 12);
    pridej(110, 1, 2, 8, 3, QDate(2024, 2, 28), 21);
    const QString slozka = z->folder();
    // Starts at -1 so that the test fails if the question is never asked and the second user never
    // runs.
    int druhy = -1;
    const int prvni = Nacti_pohyby_polozkove(*z, vyber(3), ciselniky, [&](const QString &) {
        // The second user has a connection of its own: runs months 3 and 4 while the question waits.
        std::thread jiny([&] {
            db::Database z2(slozka);
            Ciselniky c2;
            c2.nacti(z2);
            druhy = Nacti_pohyby_polozkove(z2, vyber(3), c2, [](const QString &) { return true; })
                + Nacti_pohyby_polozkove(z2, vyber(4), c2, {});
        });
        // Waits for the second user to finish, so all three movements are stamped before the first
        // user goes on to write.
        jiny.join();
        // The answer is yes, so animal 2 is missing from the first run because of its stamp and
        // not because of a refusal.
        return true;
    });
    // Month 3 gives the second user the entries of animals 1 and 2, month 4 the retirement of
    // animal 1.
    EXPECT_EQ(druhy, 3);
    // Everything the first user had chosen is stamped by now, so the run adds no row and the table
    // keeps the second user's three.
    EXPECT_EQ(prvni, 0);
    const auto rows = z->select(QStringLiteral("SELECT Inv_cislo, Pohyb_zvirata FROM Ue_skot ORDER BY Pocitadlo"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value(0).toDouble(), 1);
    EXPECT_EQ(rows[1].value(0).toDouble(), 2);
    EXPECT_EQ(rows[2].value(0).toDouble(), 1);
    // The first user's write leaves the retirement's stamp as the second user set it.
    EXPECT_EQ(razitka(), (QStringList{QStringLiteral("10.03.|10.03."), QStringLiteral("10.03.|")}));
}

// Follows one report through to its cancellation. The order matters: the file is made from the
// work table, which is gone afterwards, while cancelling needs only the stamps in Zvi_pol.
TEST_F(CattleRegistry, FinalFileArchiveAndCancel)
{
    pridej(110, 1, 123456789, 1, 3, QDate(2024, 3, 5), 987654321, {}, 8, 3, QDate(2024, 3, 20), 1122334455);
    Nacti_pohyby_polozkove(*z, vyber(), ciselniky, {});
    const QString cil = tree.outputs();
    QDir().mkpath(cil);
    const CilovaSlozka s = cilova_slozka(cil + QStringLiteral("/"));
    ASSERT_TRUE(s.chyba.isEmpty());
    const VysledekSouboru r = Vytvor_finalni_soubor(*z, s.slozka, io::Clock::today());
    EXPECT_EQ(r.zprava, QStringLiteral("Soubor \"UESKOT.TXT\" byl řádně vytvořen a archivován."));
    QFile f(QDir(cil).filePath(QStringLiteral("UEskot.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    // A birth line of 54 characters, a sale line of 53 and two line ends of two bytes.
    EXPECT_EQ(obsah.size(), 54 + 53 + 4);
    const QString archiv = slozka_archivu(z->folder(), io::Clock::today());
    EXPECT_TRUE(archiv.endsWith(QStringLiteral("UE_SKOT/100324")));
    QFile a(QDir(archiv).filePath(QStringLiteral("UEskot.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), obsah);
    // The archive holds the work table as well as the text file, and only then does the table
    // disappear from the live database.
    EXPECT_EQ(db::Database(archiv).rowCount(kUeSkot), 2);
    EXPECT_FALSE(z->tableExists(kUeSkot));

    // Cancelling the day clears both stamps; a bad day is refused.
    const VysledekZruseni c = Zrus_hlaseni(*z, QStringLiteral("1003"), 2024);
    EXPECT_EQ(c.zprava, QStringLiteral("Hlášení pro ÚE ze dne 10.03. bylo zrušeno.\r\n\r\nPočet zrušených zápisů: 2."));
    EXPECT_EQ(razitka(), QStringList{QStringLiteral("|")});
    // 31 February, day 0 of month 13, a text that is too short, and letters in place of the day.
    for (const char *spatne : {"3102", "0013", "103", "ab03"}) {
        const VysledekZruseni x = Zrus_hlaseni(*z, QString::fromLatin1(spatne), 2024);
        EXPECT_TRUE(x.chyba) << spatne;
        EXPECT_EQ(x.zprava, QStringLiteral("Datum má chybnou strukturu."));
    }
}

// The target file is written but the archive is not, so the result reports the two separately and
// the rows stay in the work table.
TEST_F(CattleRegistry, FailedArchiveKeepsTheWorkTable)
{
    pridej(110, 1, 1, 8, 3, QDate(2024, 3, 6), 11);
    Nacti_pohyby_polozkove(*z, vyber(), ciselniky, {});
    // A file where the archive folder should be: nothing can be archived.
    QFile blok(io::joinPath(z->folder(), QStringLiteral("UE_SKOT")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    const QString cil = tree.outputs();
    QDir().mkpath(cil);
    const VysledekSouboru r = Vytvor_finalni_soubor(*z, cilova_slozka(cil).slozka, io::Clock::today());
    EXPECT_TRUE(r.zapsano);
    EXPECT_FALSE(r.archivovano);
    EXPECT_EQ(r.zprava, QStringLiteral("Soubor \"UESKOT.TXT\" byl vytvořen, ale nepodařilo se jej archivovat."));
    EXPECT_EQ(z->rowCount(kUeSkot), 1);
}

// Uses its own tree instead of the fixture, because the drive mapping has to be written to the ini
// file before the program is started.
TEST(CattleRegistryFolder, TargetFolderMessages)
{
    zt::CompanyTree tree;
    const QString druhy = tree.home() + QStringLiteral("/server/data");
    QDir().mkpath(druhy);
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    tree.startAs(QStringLiteral("Zvirata"));
    // Spaces alone count as no path, which has a different message from a folder that does not
    // exist.
    EXPECT_EQ(cilova_slozka(QStringLiteral("   ")).chyba, QStringLiteral("Není zadaná cesta pro uložení textového souboru."));
    EXPECT_EQ(cilova_slozka(QStringLiteral("/nikde/neni")).chyba, QStringLiteral("Adresář \"/nikde/neni\" neexistuje."));
    // A drive letter is the local data root; its trailing separator is not doubled.
    const CilovaSlozka a = cilova_slozka(QStringLiteral("a:\\"));
    EXPECT_TRUE(a.chyba.isEmpty()) << a.chyba.toStdString();
    EXPECT_EQ(a.slozka, tree.dataRoot());
    // D is mapped in the ini file, so it leads to that folder and not to the data root as the
    // unmapped letter above does.
    EXPECT_EQ(cilova_slozka(QStringLiteral("D:\\")).slozka, druhy);
    // A plain path is accepted too and comes back without its closing slash.
    EXPECT_EQ(cilova_slozka(druhy + QStringLiteral("/")).slozka, druhy);
}
