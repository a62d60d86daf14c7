/*
 * Exercises the table browser's functions and its result model without opening the window. The
 * first two tests compare text and field classes with tables of expected values. The others each
 * build their own company tree and work on a database, a folder or the password file in it. The
 * last two need a live connection: one feeds typed statements to the guard in front of SQLite, the
 * other stops a running query through a callback and then reuses the same model and connection.
 */
#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "service/tablebrowser/result_model.h"
#include "service/tablebrowser/table_browser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The three functions belong together: one builds the whole-table statement, one decides whether a
// text yields rows, and one reads the table name back from a statement. The quoted names appear in
// both directions, so quoting and unquoting must stay exact inverses.
TEST(ProhlizecTabulek, GeneratedStatementAndTheSelectRule)
{
    EXPECT_EQ(service::prikazTabulky(QStringLiteral("Osnova")), QStringLiteral("SELECT * FROM \"Osnova\""));
    EXPECT_EQ(service::prikazTabulky(QStringLiteral("a\"b")), QStringLiteral("SELECT * FROM \"a\"\"b\""));
    // The word select counts in any letter case and needs no blank after it, but it must begin at
    // the first character. A leading blank or a WITH clause makes the text a command, even where
    // SQLite would return rows.
    const std::pair<const char *, bool> vysledky[] = {
        {"select count(*) from osnova", true}, {"SELECT 1", true}, {"Select*from x", true},
        {" select 1", false}, {"update osnova set au = 1", false}, {"with x as (select 1) select * from x", false},
    };
    for (const auto &[text, ano] : vysledky) {
        SCOPED_TRACE(text);
        EXPECT_EQ(service::jeVysledek(QString::fromLatin1(text)), ano);
    }
    // An empty expected name means that the text is not a plain whole-table select: a column list,
    // a WHERE clause or a leading blank is enough for that. Otherwise the name keeps its typed
    // letter case, loses its quotes and a closing semicolon, and has doubled quotes halved, so
    // "a""b" gives a"b.
    const std::pair<const char *, const char *> tabulky[] = {
        {"SELECT * FROM \"Osnova\"", "Osnova"}, {"select * from osnova;", "osnova"}, {"SELECT * FROM \"a\"\"b\"", "a\"b"},
        {"select Su from osnova", ""},          {"select * from osnova where su = 1", ""}, {" select * from x", ""},
    };
    for (const auto &[text, tabulka] : tabulky) {
        SCOPED_TRACE(text);
        EXPECT_EQ(service::tabulkaPrikazu(QString::fromLatin1(text)), QString::fromLatin1(tabulka));
    }
}

TEST(ProhlizecTabulek, StructureLinesAndFieldClasses)
{
    db::TableDef def{QStringLiteral("Osnova"),
                     {{QStringLiteral("Pocitadlo"), db::FieldType::AutoInc, 0, false},
                      {QStringLiteral("Nazev"), db::FieldType::Alpha, 40, false},
                      {QStringLiteral("Kcs"), db::FieldType::Money, 0, false}},
                     {}};
    const QString t = QStringLiteral("\t");
    // Columns are padded to 25, 15, 5 and 5 characters and joined by tabs; TAutoIncField has 13
    // letters and so gets two blanks. The heading shows the folder and table in capitals although
    // they are passed as Ucet and Osnova. A size is non-zero just for the Alpha field.
    const QStringList cekane{
        QStringLiteral("ZORVAT 7 (UCET) - OSNOVA.DB"),
        QString(),
        QStringLiteral("Name                     ") + t + QStringLiteral("Type           ") + t + QStringLiteral("Size ") + t + QStringLiteral("Prec "),
        QString(61, QLatin1Char('-')),
        QStringLiteral("Pocitadlo                ") + t + QStringLiteral("TAutoIncField  ") + t + QStringLiteral("0    ") + t + QStringLiteral("0    "),
        QStringLiteral("Nazev                    ") + t + QStringLiteral("TStringField   ") + t + QStringLiteral("40   ") + t + QStringLiteral("0    "),
        QStringLiteral("Kcs                      ") + t + QStringLiteral("TCurrencyField ") + t + QStringLiteral("0    ") + t + QStringLiteral("0    "),
    };
    // Splitting keeps empty parts, so a line break after the last field would add an element and
    // fail the comparison.
    EXPECT_EQ(service::struktura(def, QStringLiteral("Ucet")).split(QLatin1Char('\n')), cekane);

    const std::pair<db::FieldType, const char *> tridy[] = {
        {db::FieldType::Alpha, "TStringField"},   {db::FieldType::Short, "TSmallintField"},
        {db::FieldType::Long, "TIntegerField"},   {db::FieldType::AutoInc, "TAutoIncField"},
        {db::FieldType::Number, "TFloatField"},   {db::FieldType::Money, "TCurrencyField"},
        {db::FieldType::Date, "TDateField"},      {db::FieldType::Time, "TTimeField"},
        {db::FieldType::Timestamp, "TDateTimeField"}, {db::FieldType::Logical, "TBooleanField"},
        {db::FieldType::Memo, "TMemoField"},      {db::FieldType::Blob, "TBlobField"},
    };
    for (const auto &[typ, trida] : tridy)
        EXPECT_EQ(service::tridaPole(typ), QString::fromLatin1(trida));
}

TEST(ProhlizecTabulek, FolderWithoutTablesListsNothingAndStaysSo)
{
    zt::CompanyTree tree;
    const QString mzdy = tree.agenda(QStringLiteral("Mzdy"));
    // Listing must not open a database in the folder, because that could leave a new tables.sqlite
    // behind; the next check looks for exactly that.
    EXPECT_TRUE(service::nacti_tabulky(mzdy).isEmpty());
    EXPECT_FALSE(QFile::exists(mzdy + QStringLiteral("/tables.sqlite")));
    // The folder is created in lower case but expected as UCET2, so the listing returns names in
    // capitals and in sorted order.
    QDir().mkpath(tree.companyDir() + QStringLiteral("/ucet2"));
    EXPECT_EQ(service::nacti_slozky(tree.companyDir()),
              QStringList({"FAKTURY", "INV_MAJ", "MZDY", "UCET", "UCET2", "ZASOBY", "ZVIRATA"}));
}

TEST(ProhlizecTabulek, PasswordIsAHashComparedWhole)
{
    zt::CompanyTree tree;
    const QString ini = service::souborHesla(tree.programRoot() + QStringLiteral("/Firma"));
    // Until a password is stored nothing may unlock, not even an empty answer.
    EXPECT_FALSE(service::hesloNastaveno(ini));
    EXPECT_FALSE(service::overHeslo(ini, QString()));
    EXPECT_FALSE(service::overHeslo(ini, QStringLiteral("cokoli")));
    service::ulozHeslo(ini, QStringLiteral("Tajné1"));
    EXPECT_TRUE(service::hesloNastaveno(ini));
    // The search stops before the accented letter, so it finds the plain password whichever
    // encoding the ini file uses.
    EXPECT_FALSE(zt::readFile(ini).contains("Tajn"));
    EXPECT_TRUE(service::overHeslo(ini, QStringLiteral("Tajné1")));
    // The wrong answers differ by letter case, by a last character left out, by one added, and by
    // being empty; a comparison of prefixes would let some of them through.
    for (const char *spatne : {"tajné1", "Tajné", "Tajné12", ""})
        EXPECT_FALSE(service::overHeslo(ini, QString::fromUtf8(spatne))) << spatne;
    // Storing an empty password must also retire the old one.
    service::ulozHeslo(ini, QString());
    EXPECT_FALSE(service::overHeslo(ini, QStringLiteral("Tajné1")));
}

TEST(ProhlizecTabulek, TheLayerRefusesWhatWouldBypassItsCatalogue)
{
    zt::CompanyTree tree;
    db::Database d(tree.agenda(QStringLiteral("Ucet")));
    d.createTable(db::TableDef{QStringLiteral("Osnova"), {{QStringLiteral("Su"), db::FieldType::Short, 0, false}}, {}});
    // A program statement of the same text is cached: the guard must still see the person's.
    d.exec(QStringLiteral("DELETE FROM _zorvat_indexes WHERE 0"));
    const char *odmitnute[] = {
        "DROP TABLE Osnova", "CREATE TABLE x (a)", "ALTER TABLE Osnova ADD COLUMN b", "ATTACH DATABASE '/tmp/x' AS x",
        "DETACH DATABASE x", "PRAGMA journal_mode", "SELECT * FROM _zorvat_tables", "select name from sqlite_master",
        "DELETE FROM _zorvat_indexes WHERE 0", "BEGIN", "CREATE INDEX i ON Osnova(Su)", "VACUUM",
        " /* x */ vacuum INTO '/tmp/kopie.sqlite'", "REINDEX", "ANALYZE",
    };
    for (const char *sql : odmitnute) {
        SCOPED_TRACE(sql);
        try {
            db::Query::fromUser(d, QString::fromLatin1(sql));
            // Reached when nothing was thrown. The failure is not fatal, so the loop still tries
            // the remaining statements.
            ADD_FAILURE() << "not refused";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tento příkaz nelze v prohlížeči tabulek provést."));
        }
    }
    // A harmless first statement must not carry a second one along.
    EXPECT_THROW(db::Query::fromUser(d, QStringLiteral("SELECT 1; DELETE FROM Osnova")), db::Error);
    EXPECT_TRUE(d.tableExists(QStringLiteral("Osnova")));
    // Being accepted does not mean being read-only: updates and inserts pass the guard too, and
    // isReadOnly is what tells them from a select.
    EXPECT_TRUE(db::Query::fromUser(d, QStringLiteral("select count(*) from osnova")).isReadOnly());
    EXPECT_FALSE(db::Query::fromUser(d, QStringLiteral("update osnova set su = 1")).isReadOnly());
    EXPECT_FALSE(db::Query::fromUser(d, QStringLiteral("insert into osnova (su) values (1)")).isReadOnly());
}

// A typed query that would count for ever stops when the wait window says so; an ordinary one
// is read and counted whole while the same question is asked.
TEST(ProhlizecTabulek, ATypedQueryStopsWhenTheWaitWindowIsInterrupted)
{
    zt::CompanyTree tree;
    db::Database d(tree.agenda(QStringLiteral("Ucet")));
    d.createTable(db::TableDef{QStringLiteral("Osnova"), {{QStringLiteral("Su"), db::FieldType::Short, 0, false}}, {}});
    // Three rows are enough for the self-join below to give 3 x 3 = 9.
    for (int su : {211, 221, 311})
        d.exec(QStringLiteral("INSERT INTO Osnova(Su) VALUES(%1)").arg(su));
    service::VysledekModel model;

    int dotazu = 0;
    try {
        // The recursion has no end condition, so this call returns only because the callback
        // answers false. It answers true 49 times and false on the 50th.
        model.otevri(d, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n"),
                     [&] { return ++dotazu < 50; });
        ADD_FAILURE() << "not stopped";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dotaz byl přerušen."));
    }
    // Equality also proves that nothing asks again once the answer was false.
    EXPECT_EQ(dotazu, 50);
    EXPECT_EQ(model.rowCount(), 0);

    // The same model and connection must work after an interruption. Here the callback keeps
    // answering true, and the nine joined rows appear both in the count and in the model.
    model.otevri(d, QStringLiteral("SELECT a.Su FROM Osnova a, Osnova b ORDER BY a.Su"), [] { return true; });
    EXPECT_EQ(model.pocet(), 9);
    EXPECT_EQ(model.rowCount(), 9);
    // Past the scope the connection's statements run unasked.
    EXPECT_EQ(d.select(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                                      "SELECT count(*) FROM n"))
                  .front()
                  .value(0)
                  .toInt(),
              100000);
}

} // namespace
