/*
 * Exercises index rebuilding, file deletion and the existence queries against real files and
 * databases in throwaway folders. The plain tests at the top cover deletion by mask; the rest
 * share a fixture that makes a temporary company tree active and freezes the clock, so that log
 * lines can be compared as exact text. Results are checked by opening the database again or
 * reading the log back, not just by the returned status. Many index tests start from the table
 * that adresy() creates, which has no indexes.
 */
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

// The table's indexes as the catalogue holds them, in order.
QStringList indexy(const QString &folder, const QString &table)
{
    QStringList out;
    // An entry reads like "Index1 (ID) primary unique", so comparing two such lists shows a change
    // of name, fields, order or either flag.
    for (const db::IndexDef &i : db::Database(folder).tableDef(table).indexes)
        out << QStringLiteral("%1 (%2)%3%4").arg(i.name, i.fields.join(QLatin1Char(';')),
                                                 i.primary ? QStringLiteral(" primary") : QString(),
                                                 i.unique ? QStringLiteral(" unique") : QString());
    return out;
}

// An ASSERT macro needs a function returning void, and on failure it leaves this helper, not the
// calling test.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(SmazDleMasky, CountsOnlyMatchingFilesOfTheFolder)
{
    QTemporaryDir dir;
    // The upper-case name checks that the mask ignores case, and jiny.txt that it still filters.
    for (const char *n : {"protokol_1.txt", "PROTOKOL_2.TXT", "jiny.txt"})
        touch(dir.filePath(QLatin1String(n)));
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    // Matches by name but lies one level down, so it must survive: the deletion does not descend.
    touch(dir.filePath(QStringLiteral("sub/protokol_3.txt")));

    // The two are protokol_1.txt and PROTOKOL_2.TXT.
    EXPECT_EQ(framework::smaz_dle_masky(dir.path(), QStringLiteral("protokol_*.txt")), 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("jiny.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sub/protokol_3.txt"))));
    // A missing folder gives 0; -1 is kept for one that exists but cannot be listed.
    EXPECT_EQ(framework::smaz_dle_masky(dir.filePath(QStringLiteral("neni")), QStringLiteral("*.*")), 0);
}

TEST(SmazIndexy, RemovesOldIndexFilesOnly)
{
    QTemporaryDir dir;
    for (const char *n : {"Him.db", "Him.px", "Him.X02", "Him.yg0", "Him.val", "Him.xg0", "Him.x1", "Him.txt"})
        touch(dir.filePath(QLatin1String(n)));
    framework::smaz_indexy(dir.path());
    // QDir sorts by name by default, which fixes the order of the expected list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("Him.db"), QStringLiteral("Him.txt"), QStringLiteral("Him.x1")}));
}

// Fixture for tests that need an active company; each test gets its own tree, so tables and logs
// do not carry over.
class Tabulky : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Ucet"));
        // slozkaAgendy builds its paths from the active company, so without this step the queries
        // would not look into the temporary tree.
        framework::nastavAktivniFirmu(tree.company());
        // Every log line starts with the time; fixing it yields the constant "2024-05-06
        // 07:08:09".
        io::Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    }
    // The fixed time is static state and would otherwise leak into later tests.
    void TearDown() override { io::Clock::reset(); }

    // Creates the table, so call it once per test. Tests that ignore the returned handle just need
    // the rows on disk.
    db::Database adresy()
    {
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        d.createTable(
            {QStringLiteral("Adresy"), {db::autoinc("Pocitadlo"), db::alpha("Nazev", 40), db::integer("Ico")}, {}});
        // The names differ by an apostrophe or a prefix, which exposes faulty quoting or partial
        // matching. The highest Ico, 12, sits in the middle row, so a maximum cannot be confused
        // with the last value.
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
    // "Adresy.db" shows that a file name is accepted for the table. "O'Brien" is just the start of
    // a stored name and must not match, and the empty text is false without a query.
    const std::vector<Case> cases{
        {"Adresy.db", "Nazev", QStringLiteral("O'Brien s.r.o."), true},
        {"Adresy", "Nazev", QStringLiteral("O'Brien"), false},
        {"Adresy", "Nazev", QString(), false},
        {"Adresy", "Ico", 12, true},
        {"Adresy", "Ico", 13, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << "." << c.field << " " << c.value.toString().toStdString());
        // The type of the variant chooses the function: a QString goes to the text test, the int
        // values to the number test.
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
    // An unknown field in an existing table is a failure too, not "not found".
    EXPECT_FALSE(framework::existuje_text(U, QStringLiteral("Adresy"), QStringLiteral("Chybi"), QStringLiteral("x")).ok());
    {
        // The inner block closes the file, and so writes its buffer out, before the next query
        // opens the same database.
        QFile damaged(tree.agenda(QStringLiteral("Mzdy")) + QLatin1Char('/') + db::Database::fileName());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 bytes of x replace the content, so the file exists but cannot be read as a
        // database.
        damaged.write(QByteArray(4096, 'x'));
    }
    EXPECT_FALSE(framework::existuje_cislo(QStringLiteral("Mzdy"), QStringLiteral("Adresy"), QStringLiteral("Ico"), 12).ok());
    // The rows hold 7, 12 and 3.
    EXPECT_EQ(framework::nejvetsi_hodnota(U, QStringLiteral("Adresy"), QStringLiteral("Ico")), 12);
    // The semicolon and blanks fail the name check, so the exception comes before any SQL is run.
    // This function throws where the existence tests return a failure.
    EXPECT_THROW(framework::nejvetsi_hodnota(U, QStringLiteral("Adresy"), QStringLiteral("Ico; DROP TABLE Adresy")),
                 db::Error);
}

TEST_F(Tabulky, ReindexLogsEachOutcome)
{
    adresy();
    const QString folder = tree.agenda(QStringLiteral("Ucet"));
    const QString log = tree.outputs() + QStringLiteral("/reindex.log");
    // Four calls for four outcomes: built, table missing, kind unknown, and built without a log.
    framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_Nazev"), log, 2, QStringLiteral("Nazev;Pocitadlo"));
    framework::ReindexujSeZapisem(folder, QStringLiteral("Chybi"), QStringLiteral("Index1"), log, 1, QStringLiteral("Pocitadlo"));
    framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_X"), log, 3, QStringLiteral("Ico"));
    framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_Y"), QString(), 2, QStringLiteral("Ico"));

    const QString head = QStringLiteral("2024-05-06 07:08:09 | ");
    // Rebuilds a line with the production column widths. The outcome is decoded as UTF-8 because
    // it contains Czech letters; the names are plain ASCII.
    auto line = [&](const char *table, const char *index, const char *outcome) {
        return head + QString::fromLatin1(table).leftJustified(30) + QStringLiteral(" | ")
               + QString::fromLatin1(index).leftJustified(30) + QStringLiteral(" | ") + QString::fromUtf8(outcome)
               + QStringLiteral("\r\n");
    };
    // Three lines for four calls, in call order: the call with an empty log name leaves no trace
    // here.
    EXPECT_EQ(io::fromCp1250(zt::readFile(log)),
              line("Adresy", "By_Nazev", "OK") + line("Chybi", "Index1", "CHYBA: DB soubor nenalezen")
                  + line("Adresy", "By_X", "CHYBA: Neznámý typ indexu"));
    db::Database d(folder);
    EXPECT_TRUE(d.indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Nazev")));
    // By_Y came from the unlogged call, so an empty log name must not stop the build.
    EXPECT_TRUE(d.indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Y")));
}

TEST_F(Tabulky, AddIndexSkipsMissingTableAndReportsFailure)
{
    adresy();
    const QString folder = tree.agenda(QStringLiteral("Ucet"));
    // A missing table counts as success, unlike the failure expected further down for a missing
    // field.
    EXPECT_TRUE(framework::pridej_index(folder, QStringLiteral("Chybi"), QStringLiteral("By_A"), 2, QStringLiteral("A")).ok());
    EXPECT_TRUE(framework::pridej_index(folder, QStringLiteral("Adresy"), QStringLiteral("By_Ico"), 2, QStringLiteral("Ico")).ok());
    EXPECT_TRUE(db::Database(folder).indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Ico")));
    // Adresy has no field Neni, so the build throws and the exception comes back as a status.
    const io::Status st =
        framework::pridej_index(folder, QStringLiteral("Adresy"), QStringLiteral("By_Neni"), 2, QStringLiteral("Neni;Pocitadlo"));
    EXPECT_FALSE(st.ok());
    // Just the fixed opening is compared, because the database's own message follows it.
    EXPECT_TRUE(st.error().startsWith(QStringLiteral("Vytvoření indexu tabulky Adresy neproběhlo správně.\r\n")))
        << st.error().toStdString();
    // The logic shows nothing; the caller shows the message.
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Tabulky, RefusedRebuildKeepsTheOldIndex)
{
    db::Database d = adresy();
    // This is the index that both refused rebuilds below must leave unchanged.
    d.addIndex(QStringLiteral("Adresy"), db::index("By_Ico", "Ico"));
    // Ico 12 already belongs to OBrien, so this row creates the duplicate that a unique index
    // cannot accept.
    d.exec(QStringLiteral("INSERT INTO Adresy (Nazev, Ico) VALUES ('Dvojka', 12)"));
    const QString folder = tree.agenda(QStringLiteral("Ucet"));
    const QString log = tree.outputs() + QStringLiteral("/reindex.log");
    struct Case {
        const char *index;
        int kind;
        const char *fields;
        const char *outcome; // start of the logged outcome
    };
    // The first case fails on an unknown field, the second on the data itself.
    const std::vector<Case> cases{
        {"By_Ico", 2, "Ico;Neni", "CHYBA: Index By_Ico: tabulka Adresy nemá pole Neni."},
        // Two rows share Ico 12: a unique primary on it is refused.
        {"Index1", 1, "Ico", "CHYBA: "},
    };
    // Taken before the rebuilds as the reference; the size check makes sure that there is
    // something to lose.
    const QStringList pred = indexy(folder, QStringLiteral("Adresy"));
    ASSERT_EQ(pred.size(), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        // Starting without a log leaves one line per case, which the fixed offset below relies on.
        QFile::remove(log);
        // The status is ok although the build fails: the refusal is reported through the log line.
        ASSERT_TRUE(framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QLatin1String(c.index), log, c.kind,
                                                  QLatin1String(c.fields))
                        .ok());
        const QString radek = io::fromCp1250(zt::readFile(log));
        // The outcome starts after 19 characters of time, two names padded to 30 and three
        // separators of 3: 19 + 60 + 9 = 88.
        EXPECT_TRUE(radek.mid(88).startsWith(QString::fromUtf8(c.outcome))) << radek.toStdString();
        EXPECT_EQ(indexy(folder, QStringLiteral("Adresy")), pred);
    }
}

TEST_F(Tabulky, PrimaryDefinitionRebuildsTheStoredPrimary)
{
    const QString folder = tree.agenda(QStringLiteral("Mzdy"));
    db::Database d(folder);
    // Each table starts with one primary and one secondary index, which is why the final count
    // must still be two.
    d.createTable({QStringLiteral("Podani"), {db::alpha("ID", 38), db::alpha("IDPodani", 38)},
                   {db::primaryIndex({QStringLiteral("ID")}), db::index("By_IDPodani", "IDPodani")}});
    d.createTable({QStringLiteral("Osnova"), {db::autoinc("Pocitadlo"), db::smallint("Su")},
                   {db::index1(), db::index("By_Su", "Su;Pocitadlo")}});
    struct Case {
        const char *table;
        const char *name;
        const char *fields;
        const char *primary; // the stored primary afterwards
    };
    // None of the given names is the stored Index1, so each case checks that the stored name wins.
    // The third also moves the primary to other fields and has blanks around them to trim; it
    // works on the table as the second case left it.
    const std::vector<Case> cases{
        {"Podani", "ByID", "ID", "Index1 (ID)"},
        {"Osnova", "Pocitadlo", "Pocitadlo", "Index1 (Pocitadlo)"},
        {"Osnova", "Index9", " Su ; Pocitadlo ", "Index1 (Su;Pocitadlo)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(framework::ReindexujSeZapisem(folder, QLatin1String(c.table), QLatin1String(c.name), QString(), 1,
                                                  QLatin1String(c.fields))
                        .ok());
        const db::TableDef t = db::Database(folder).tableDef(QLatin1String(c.table));
        // Collects every primary found, so comparing with a one-element list also proves that no
        // second primary appeared.
        QStringList primarni;
        for (const db::IndexDef &i : t.indexes)
            if (i.primary)
                primarni << i.name + QStringLiteral(" (") + i.fields.join(QLatin1Char(';')) + QLatin1Char(')');
        EXPECT_EQ(primarni, QStringList{QLatin1String(c.primary)});
        // A rebuild that added an index instead of replacing one would make this three.
        EXPECT_EQ(t.indexes.size(), 2u);
    }
}

TEST_F(Tabulky, ReindexLogTakesLongNamesWholeAndRefusesAnUnwritableLog)
{
    adresy();
    const QString folder = tree.agenda(QStringLiteral("Ucet"));
    const QString log = tree.outputs() + QStringLiteral("/reindex.log");
    // One character longer than the padded column, so cutting the name would show at once.
    const QString dlouhy = QStringLiteral("Tabulka_s_nazvem_o_31_znacich_X");
    ASSERT_EQ(dlouhy.size(), 31);
    ASSERT_TRUE(framework::ReindexujSeZapisem(folder, dlouhy, QStringLiteral("Index1"), log, 1, QStringLiteral("Pocitadlo")).ok());
    // "Index1" has 6 characters, so 24 blanks fill its column of 30, while the 31-character table
    // name gets no padding.
    EXPECT_EQ(io::fromCp1250(zt::readFile(log)),
              QStringLiteral("2024-05-06 07:08:09 | ") + dlouhy + QStringLiteral(" | Index1") + QString(24, QLatin1Char(' '))
                  + QStringLiteral(" | CHYBA: DB soubor nenalezen\r\n"));

    // A log in a missing folder: the index is not touched and the caller hears why.
    const QString nelze = tree.outputs() + QStringLiteral("/neni/reindex.log");
    const io::Status st = framework::ReindexujSeZapisem(folder, QStringLiteral("Adresy"), QStringLiteral("By_Ico"), nelze, 2,
                                                        QStringLiteral("Ico"));
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), QStringLiteral("Protokol %1 nelze zapsat.").arg(nelze));
    // The fields are valid and the table exists, so By_Ico would have been built had the call gone
    // past the log.
    EXPECT_FALSE(db::Database(folder).indexExists(QStringLiteral("Adresy"), QStringLiteral("By_Ico")));
}

} // namespace
