#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/registry/pig_registry.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::registr;

namespace {

class PigRegistry : public testing::Test {
protected:
    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        z = std::make_unique<db::Database>(tree.agenda(QStringLiteral("Zvirata")));
        tabulky::zaloz_chybejici_tabulky(*z);
        z->exec(QStringLiteral("INSERT INTO Pohyby (Cislo, Nazev, Cislo_UE) VALUES (10, 'nakup', 10), (60, 'prodej', 40)"));
        // Stables 1 and 2 are one holding; only the first carries the pig mark.
        z->exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE, Cislo_UE_prasata) VALUES "
                               "(1, 'a', 1234567801, 'ABCD'), (2, 'b', 1234567802, ''), (3, 'c', 8765432100, '../x')"));
        ciselniky.nacti(*z);
        cil = tree.outputs();
        QDir().mkpath(cil);
        // The folder field holds 30 characters: the outputs are reached as a drive.
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("P"), cil);
        tree.startAs(QStringLiteral("Zvirata"));
    }
    void TearDown() override { io::Clock::reset(); }

    void skupina(int staj, int pohyb, QVariant mesic, int ksp, double odkud)
    {
        db::Query q(*z, QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, mesic_zuctovani, Ksp, odkud_kam) "
                                       "VALUES (200, :s, :p, :m, :k, :o)"));
        q.bind(QStringLiteral("s"), staj).bind(QStringLiteral("p"), pohyb).bind(QStringLiteral("m"), mesic);
        q.bind(QStringLiteral("k"), ksp).bind(QStringLiteral("o"), odkud);
        q.exec();
    }
    void zvire(int kategorie, int staj, int pohybZar, int mesicZar, double odkud, int pohybVyr, int mesicVyr, double kam)
    {
        db::Query q(*z, QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Pohyb_zar, mesic_zuctovani_zar, odkud, "
                                       "Pohyb_vyr, mesic_zuctovani_vyr, kam) VALUES (:k, :s, :pz, :mz, :o, :pv, :mv, :kam)"));
        q.bind(QStringLiteral("k"), kategorie).bind(QStringLiteral("s"), staj);
        q.bind(QStringLiteral("pz"), pohybZar).bind(QStringLiteral("mz"), mesicZar).bind(QStringLiteral("o"), odkud);
        q.bind(QStringLiteral("pv"), pohybVyr).bind(QStringLiteral("mv"), mesicVyr).bind(QStringLiteral("kam"), kam);
        q.exec();
    }
    VyberUEPrasat vyber(const char *od, const char *po, const char *vzdy = "")
    {
        VyberUEPrasat v;
        const ChybaZadani ch = Proved_kontrolu_zadani({QString::fromLatin1(od), QString::fromLatin1(po), QStringLiteral("200"),
                                                       QStringLiteral("299"), QStringLiteral("250"),
                                                       {QString::fromLatin1(vzdy), {}, {}, {}, {}}, QStringLiteral("p:\\")},
                                                      2024, v);
        EXPECT_EQ(ch.pole, 0) << ch.zprava.toStdString();
        return v;
    }
    QByteArray soubor(const QString &jmeno)
    {
        QFile f(QDir(cil).filePath(jmeno));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }

    zt::CompanyTree tree;
    std::unique_ptr<db::Database> z;
    Ciselniky ciselniky;
    QString cil;
};

} // namespace

TEST_F(PigRegistry, GoldenFileOfAHoldingFromHerdRecords)
{
    skupina(1, 10, QVariant(), 120, 0);
    skupina(1, 10, 3, 10, 87654321);
    skupina(1, 60, 3, -30, 11223344);
    const VysledekUEPrasat r = Vytvor_textovy_soubor(*z, vyber("3", "3"), ciselniky, io::Clock::today());
    ASSERT_TRUE(r.chyba.isEmpty()) << r.chyba.toStdString();
    const QByteArray ocekavano("12345678000320241000010876543210000012000130\r\n"
                               "12345678000320244000030112233440000013000100\r\n"
                               "12345678000320240900000000000000000000000000\r\n");
    EXPECT_EQ(soubor(QStringLiteral("ABCD0324.txt")), ocekavano);
    QFile archiv(io::joinPath(z->folder(), QStringLiteral("UE_PRAS/100324/ABCD0324.txt")));
    ASSERT_TRUE(archiv.open(QIODevice::ReadOnly));
    EXPECT_EQ(archiv.readAll(), ocekavano);
    EXPECT_EQ(r.otazka, QStringLiteral("Textový soubor byl řádně vytvořen.\r\nSoubory byly řádně archivovány.\r\n\r\n"
                                       "Požadujete vytisknout hlášení?\r\n"));
}

TEST_F(PigRegistry, TwoStablesOneFileSowsEveryMonth)
{
    zvire(250, 1, 0, 0, 0, 60, 3, 0);     // a sow of the opening state, sold in month 3 (always reported)
    zvire(250, 2, 10, 2, 555, 0, 0, 0);   // a sow bought in month 2 into the holding's second stable
    const VysledekUEPrasat r = Vytvor_textovy_soubor(*z, vyber("1", "3", "60"), ciselniky, io::Clock::today());
    ASSERT_TRUE(r.chyba.isEmpty()) << r.chyba.toStdString();
    ASSERT_EQ(r.soubory.size(), 1u);
    EXPECT_EQ(soubor(QStringLiteral("ABCD0324.txt")), QByteArray("12345678000120240900000000000000000000000001\r\n"
                                                                 "12345678000220241000001555000000000000100002\r\n"
                                                                 "12345678000220240900000000000000000000000002\r\n"
                                                                 "12345678000320244000001000000000000000200001\r\n"
                                                                 "12345678000320240900000000000000000000000001\r\n"));
}

TEST_F(PigRegistry, FailedArchiveSaysSoInTheQuestion)
{
    skupina(1, 10, 3, 10, 87654321);
    // A file where the archive folder should be.
    QFile blok(io::joinPath(z->folder(), QStringLiteral("UE_PRAS")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    const VysledekUEPrasat r = Vytvor_textovy_soubor(*z, vyber("3", "3"), ciselniky, io::Clock::today());
    EXPECT_FALSE(r.archivovano);
    EXPECT_EQ(r.otazka, QStringLiteral("Textový soubor byl řádně vytvořen.\r\nSoubory se nepodařilo archivovat.\r\n\r\n"
                                       "Požadujete vytisknout hlášení?\r\n"));
    EXPECT_EQ(soubor(QStringLiteral("ABCD0324.txt")).size(), 2 * 46);
}

TEST_F(PigRegistry, KeysAndRecordsOfTheCountList)
{
    // Opening state only: one closing record of month "00"; an unknown stable is holding 99999999.
    SeznamPoctu s;
    s.pridej(klic_UE_prasat(8765432100, 0, DruhRadku::Pocatek, 0, 0), 7);
    s.pridej(klic_UE_prasat(9999999999.0, 3, DruhRadku::Pohyb, 10, 5), 2);
    s.pridej(klic_UE_prasat(9999999999.0, 3, DruhRadku::Pohyb, 10, 5), 3);
    EXPECT_EQ(klic_UE_prasat(1234567801, 3, DruhRadku::Pohyb, 5, 0), QStringLiteral("123456780320500000000"));
    const HlaseniUEPrasat h = sestav_hlaseni(s, *z, 3, 2024);
    ASSERT_EQ(h.soubory.size(), 2u);
    EXPECT_EQ(h.soubory[0].vety, std::vector<QByteArray>{"87654321000020240900000000000000000000000000"});
    EXPECT_EQ(h.soubory[1].vety[0], QByteArray("99999999000320241000005500000000000000000005"));
    // Neither has a mark (one holds a name that is not a plain mark): named by month and year only.
    EXPECT_EQ(h.soubory[0].jmeno, QStringLiteral("0324.txt"));
    EXPECT_EQ(h.bezZnacky.size(), 2);
    EXPECT_TRUE(h.bezZnacky[0].startsWith(QStringLiteral("Nebyla nalezena stáj ÚE prasata: ")));
}

TEST_F(PigRegistry, RunsThatWriteNothing)
{
    struct Skupina {
        int staj, pohyb, ksp;
        double odkud;
    };
    const struct {
        const char *proc;
        std::vector<Skupina> skupiny;
        const char *zprava;
    } pripady[] = {
        {"empty count list", {}, "Za zadané období není co hlásit."},
        // A sale without a state before it would go below 0.
        {"state below 0", {{1, 60, -5, 11223344}}, "Stav hospodářství 12345678 v měsíci 03 nelze zapsat do hlášení."},
        // The second holding's count does not fit five digits: the first holding's file is not written either.
        {"count above 99999", {{1, 10, 10, 87654321}, {3, 10, 100000, 11223344}},
         "Stav hospodářství 87654321 v měsíci 03 nelze zapsat do hlášení."},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.proc);
        z->exec(QStringLiteral("DELETE FROM Zvi_hrom"));
        for (const Skupina &s : p.skupiny)
            skupina(s.staj, s.pohyb, 3, s.ksp, s.odkud);
        EXPECT_EQ(Vytvor_textovy_soubor(*z, vyber("3", "3"), ciselniky, io::Clock::today()).chyba,
                  QString::fromUtf8(p.zprava));
        EXPECT_EQ(QDir(cil).entryList(QDir::Files), QStringList());
    }
}

TEST(PigRegistryInput, ChecksInOrderWithTheirFocus)
{
    zt::CompanyTree tree;
    const QString cil = QStringLiteral("/");
    const QString dlouha = QString(31, QLatin1Char('x'));
    const struct {
        ZadaniUEPrasat z;
        const char *zprava;
        int pole;
    } pripady[] = {
        {{"3", "2", "200", "299", "250", {}, cil}, "Interval pro zpracování je chybně zadaný.", 1},
        {{"1", "2", "", "299", "250", {}, cil}, "Nezadali jste dolní interval pro kategorii zvířat.", 3},
        {{"1", "2", "200", "", "250", {}, cil}, "Nezadali jste horní interval pro kategorii zvířat.", 4},
        {{"1", "2", "300", "299", "250", {}, cil}, "Nestandardní zadání intervalu u kategorie.", 3},
        {{"1", "2", "200", "299", "", {}, cil}, "Nezadali jste číslo kategorie pro prasnice.", 5},
        {{"1", "2", "200", "299", "300", {}, cil}, "Prasnice nejsou v intervalu pro sledování v ÚE.", 5},
        {{"1", "2", "200", "299", "250", {}, "  "}, "Není zadaná cesta pro uložení textového souboru.", 6},
        {{"1", "2", "200", "299", "250", {}, dlouha}, "Cesta je delší než 30 znaků.", 6},
        {{"1", "2", "200", "299", "250", {}, "/nikde"}, "Adresář \"/nikde\" neexistuje.", 6},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zprava);
        VyberUEPrasat v;
        const ChybaZadani ch = Proved_kontrolu_zadani(p.z, 2024, v);
        EXPECT_EQ(ch.zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(ch.pole, p.pole);
    }
}
