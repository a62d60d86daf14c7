#include "framework/base/globals.h"
#include "framework/tables/maintenance.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(SmazDleMasky, CountsOnlyMatchingFilesOfTheFolder)
{
    QTemporaryDir dir;
    for (const char *n : {"protokol_1.txt", "PROTOKOL_2.TXT", "jiny.txt"})
        touch(dir.filePath(QLatin1String(n)));
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    touch(dir.filePath(QStringLiteral("sub/protokol_3.txt")));

    EXPECT_EQ(framework::smaz_dle_masky(dir.path(), QStringLiteral("protokol_*.txt")), 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("jiny.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sub/protokol_3.txt"))));
    EXPECT_EQ(framework::smaz_dle_masky(dir.filePath(QStringLiteral("neni")), QStringLiteral("*.*")), 0);
}

TEST(SmazIndexy, RemovesOldIndexFilesOnly)
{
    QTemporaryDir dir;
    for (const char *n : {"Him.db", "Him.px", "Him.X02", "Him.yg0", "Him.val", "Him.xg0", "Him.x1", "Him.txt"})
        touch(dir.filePath(QLatin1String(n)));
    framework::smaz_indexy(dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("Him.db"), QStringLiteral("Him.txt"), QStringLiteral("Him.x1")}));
}

class Tabulky : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Ucet"));
        framework::nastavAktivniFirmu(tree.company());
        io::Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    }
    void TearDown() override { io::Clock::reset(); }

    db::Database adresy()
    {
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        d.createTable(
            {QStringLiteral("Adresy"), {db::autoinc("Pocitadlo"), db::alpha("Nazev", 40), db::integer("Ico")}, {}});
        for (const auto &[nazev, ico] : std::vector<std::pair<QString, int>>{
                 {QStringLiteral("O'Brien s.r.o."), 7}, {QStringLiteral("OBrien"), 12}, {QStringLiteral("Brien"), 3}})
            d.exec(QStringLiteral("INSERT INTO Adresy (Nazev, Ico) VALUES (:n, :i)"),
                   {{QStringLiteral("n"), nazev}, {QStringLiteral("i"), ico}});
        return d;
    }

    zt::CompanyTree tree;
    zt::Boxes boxes;
};

TEST_F(Tabulky, ExistenceTestsBindTheirValues)
{
    adresy();
    const QString U = QStringLiteral("Ucet");
    struct Case {
        const char *table;
        const char *field;
        QVariant value; // a text or a number
        bool found;
    };
    const std::vector<Case> cases{
        {"Adresy.db", "Nazev", QStringLiteral("O'Brien s.r.o."), true},
        {"Adresy", "Nazev", QStringLiteral("O'Brien"), false},
        {"Adresy", "Nazev", QString(), false},
        {"Adresy", "Ico", 12, true},
        {"Adresy", "Ico", 13, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << "." << c.field << " " << c.value.toString().toStdString());
        const auto r = c.value.typeId() == QMetaType::QString
            ? framework::existuje_text(U, QLatin1String(c.table), QLatin1String(c.field), c.value.toString())
            : framework::existuje_cislo(U, QLatin1String(c.table), QLatin1String(c.field), c.value.toLongLong());
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(*r, c.found);
    }
    // A table that cannot be read never says the value is free.
    const auto chybi = framework::existuje_cislo(U, QStringLiteral("Chybi"), QStringLiteral("Ico"), 12);
    ASSERT_FALSE(chybi.ok());
    EXPECT_EQ(chybi.error(), QStringLiteral("Tabulku Chybi nelze přečíst."));
    EXPECT_FALSE(framework::existuje_text(U, QStringLiteral("Adresy"), QStringLiteral("Chybi"), QStringLiteral("x")).ok());
    {
        QFile damaged(tree.agenda(QStringLiteral("Mzdy")) + QLatin1Char('/') + db::Database::fileName());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(4096, 'x'));
    }
    EXPECT_FALSE(framework::existuje_cislo(QStringLiteral("Mzdy"), QStringLiteral("Adresy"), QStringLiteral("Ico"), 12).ok());
    EXPECT_EQ(framework::nejvetsi_hodnota(U, QStringLiteral("Adresy"), QStringLiteral("Ico")), 12);
    EXPECT_THROW(framework::nejvetsi_hodnota(U, QStringLiteral("Adresy"), QStringLiteral("Ico; DROP TABLE Adresy")),
                 db::Error);
}

TEST_F(Tabulky, ReindexLogsEachOutcome)
{
    adresy();
    const QString folder = tree.agenda(QStringLiteral("Ucet"));
    const QString log = tree.outputs() + QStringLiteral("/reindex.log");
    framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_Nazev"), log, 2, QStringLiteral("Nazev;Pocitadlo"));
    framework::ReindexujSeZapisem(folder, QStringLiteral("Chybi"), QStringLiteral("Index1"), log, 1, QStringLiteral("Pocitadlo"));
    framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_X"), log, 3, QStringLiteral("Ico"));
    framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_Y"), QString(), 2, QStringLiteral("Ico"));

    const QString head = QStringLiteral("2024-05-06 07:08:09 | ");
    auto line = [&](const char *table, const char *index, const char *outcome) {
        return head + QString::fromLatin1(table).leftJustified(30) + QStringLiteral(" | ")
               + QString::fromLatin1(index).leftJustified(30) + QStringLiteral(" | ") + QString::fromUtf8(outcome)
               + QStringLiteral("\r\n");
    };
    EXPECT_EQ(io::fromCp1250(zt::readFile(log)),
              line("Adresy", "By_Nazev", "OK") + line("Chybi", "Index1", "CHYBA: DB soubor nenalezen")
                  + line("Adresy", "By_X", "CHYBA: Neznámý typ indexu"));
    db::Database d(folder);
    EXPECT_TRUE(d.indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Nazev")));
    EXPECT_TRUE(d.indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Y")));
}

TEST_F(Tabulky, AddIndexSkipsMissingTableAndReportsFailure)
{
    adresy();
    const QString folder = tree.agenda(QStringLiteral("Ucet"));
    EXPECT_TRUE(framework::pridej_index(folder, QStringLiteral("Chybi"), QStringLiteral("By_A"), 2, QStringLiteral("A")).ok());
    EXPECT_TRUE(framework::pridej_index(folder, QStringLiteral("Adresy"), QStringLiteral("By_Ico"), 2, QStringLiteral("Ico")).ok());
    EXPECT_TRUE(db::Database(folder).indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Ico")));
    const io::Status st =
        framework::pridej_index(folder, QStringLiteral("Adresy"), QStringLiteral("By_Neni"), 2, QStringLiteral("Neni;Pocitadlo"));
    EXPECT_FALSE(st.ok());
    EXPECT_TRUE(st.error().startsWith(QStringLiteral("Vytvoření indexu tabulky Adresy neproběhlo správně.\r\n")))
        << st.error().toStdString();
    // The logic shows nothing; the caller shows the message.
    EXPECT_TRUE(boxes.texts().isEmpty());
}

} // namespace
