// Tables: definitions, typed values, names, Czech text, transactions and work tables.
#include "platform/db/db.h"
#include "platform/db/sql.h"
#include "platform/db/tests/journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Exercises db::Database and the classes around it against real database files in temporary
// folders. Each test that needs a database opens its own, creates the journal or the small Lide
// table, changes it through SQL, a cursor or a structure call, and reads it back to check values,
// names, order or errors. No rows pass from one test to another. The temporary folder is declared
// ahead of the databases inside it, so that C++ destroys them first and the folder is removed
// after they are closed.
struct Folder {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    // Creates the subfolder if needed and returns its full path, since db::Database throws for a
    // folder that does not exist.
    QString sub(const QString &name) const
    {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }
};

// Lide has one field of each type the value tests need. The tests count on the width of 30 for
// Jmeno, on six fields and on By_Jmeno being the one index. Pocitadlo as second key field gives
// equal names a fixed order in that index.
db::TableDef people()
{
    db::IndexDef byName;
    byName.name = QStringLiteral("By_Jmeno");
    byName.fields = {QStringLiteral("Jmeno"), QStringLiteral("Pocitadlo")};
    return db::TableDef{QStringLiteral("Lide"),
                        {{QStringLiteral("Pocitadlo"), db::FieldType::AutoInc, 0, false},
                         {QStringLiteral("Jmeno"), db::FieldType::Alpha, 30, false},
                         {QStringLiteral("Narozen"), db::FieldType::Date, 0, false},
                         {QStringLiteral("Plat"), db::FieldType::Money, 0, false},
                         {QStringLiteral("Aktivni"), db::FieldType::Logical, 0, false},
                         {QStringLiteral("Pocet"), db::FieldType::Short, 0, false}},
                        {byName}};
}

// The map keys must match the parameter names in the INSERT of insertJournal; renaming one means
// renaming the other.
QVariantMap journalRow(int year, int month, int batch, int doc, double amount, const QString &text)
{
    return {{"Rok_zuctovani", year}, {"Mesic_zuctovani", month}, {"Davka", batch},
            {"Doklad", doc},         {"Kcs", amount},            {"Text", text}};
}

// Journal fields outside this list stay NULL, and Pocitadlo is left for the table to number.
void insertJournal(db::Database &d, const QVariantMap &row)
{
    d.exec(QStringLiteral("INSERT INTO Uctovano(Rok_zuctovani, Mesic_zuctovani, Davka, Doklad, Kcs, Text) "
                          "VALUES(:Rok_zuctovani, :Mesic_zuctovani, :Davka, :Doklad, :Kcs, :Text)"),
           row);
}

TEST(Tables, JournalIsCreatedWithItsFieldsAndIndexesAndReadsBackTyped)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(dbtest::journal());

    // Looked up in lower case and with an extension, yet it must find the table created as
    // Uctovano.
    const db::TableDef def = d.tableDef(QStringLiteral("uctovano.db"));
    const db::TableDef want = dbtest::journal();
    // Stops the test on a wrong count, because the loop below indexes def.fields by the positions
    // of the wanted definition.
    ASSERT_EQ(def.fields.size(), 47u);
    // Compares position by position, so a changed field order fails as well as a changed name,
    // type or size.
    for (size_t i = 0; i < want.fields.size(); ++i) {
        SCOPED_TRACE(want.fields[i].name.toStdString());
        EXPECT_EQ(def.fields[i].name, want.fields[i].name);
        EXPECT_EQ(def.fields[i].type, want.fields[i].type);
        EXPECT_EQ(def.fields[i].size, want.fields[i].size);
    }
    // Also guards the subscripts below, which reach up to indexes[10].
    ASSERT_EQ(def.indexes.size(), 11u);
    EXPECT_EQ(def.indexes[0].name, QStringLiteral("Index1"));
    EXPECT_TRUE(def.indexes[0].primary);
    EXPECT_EQ(def.indexes[10].name, QStringLiteral("By_Tr10"));
    EXPECT_EQ(def.indexes[4].fields.join(';'), QStringLiteral("Su;Au;St;Rok_zuctovani;Mesic_zuctovani;Doklad;Pocitadlo"));
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 0);

    // Whole seconds only, so the comparison after reading back does not depend on how milliseconds
    // are stored.
    const QDateTime written(QDate(2024, 3, 5), QTime(14, 30, 15));
    d.exec(QStringLiteral("INSERT INTO Uctovano(Mesic_zuctovani, Rok_zuctovani, Datum_Zuctovani, Kcs_MD, Text, "
                          "Datum_Zapisu, KH_POMER) VALUES(:m, :r, :d, :kcs, :Text, :z, :p)"),
           {{"m", 3}, {"r", 2024}, {"d", QDate(2024, 3, 5)}, {"kcs", 1234.5}, {"Text", "nákup"}, {"z", written},
            {"p", true}});
    db::Query q = d.query(QStringLiteral("SELECT * FROM UCTOVANO"));
    ASSERT_TRUE(q.next());
    // The INSERT gave no Pocitadlo; the first row of a new table gets 1.
    EXPECT_EQ(q.value("Pocitadlo"), QVariant(1));
    // Checks the type itself and not just the value, since the row must come back typed by the
    // table definition.
    EXPECT_EQ(q.value("Mesic_zuctovani").typeId(), QMetaType::Int);
    EXPECT_EQ(q.value("Datum_Zuctovani"), QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(q.value("Datum_Zapisu"), QVariant(written));
    EXPECT_EQ(q.value("Kcs_MD"), QVariant(1234.5));
    EXPECT_EQ(q.value("Text"), QVariant(QStringLiteral("nákup")));
    EXPECT_EQ(q.value("KH_POMER"), QVariant(true));
    EXPECT_EQ(q.value("KH_44ZDPH"), QVariant(false)) << "NULL logical reads false";
    EXPECT_FALSE(q.value("Datum_splatnosti").isValid()) << "NULL date stays NULL";
    EXPECT_FALSE(q.value("Kcs_Dal").isValid()) << "NULL amount is not 0";
    // One row went in, so the second step must report the end.
    EXPECT_FALSE(q.next());

    // Date comparisons work on the stored form.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM Uctovano WHERE Datum_Zuctovani >= :od"),
                       {{"od", QDate(2024, 3, 1)}}),
              QVariant(1));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM Uctovano WHERE Datum_splatnosti IS NULL")), QVariant(1));
}

TEST(Tables, AlphaValuesAreCutAndNullStaysDistinct)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(people());
    // The literal has exactly 40 characters but more bytes in UTF-8, as many letters are accented.
    // The cut at 30 must therefore count characters, otherwise the stored text would be shorter.
    const QString forty = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy!!").left(40);
    ASSERT_EQ(forty.size(), 40);
    // Each case gives an input and the form it must be stored in. The third one fixes the order of
    // the steps: 29 letters, two blanks and an x make 32 characters, the cut to 30 leaves 29
    // letters and one blank, and only then is that blank dropped. Dropping blanks before the cut
    // would leave it in place.
    struct Case {
        const char *name;
        QVariant in;
        QVariant stored;
    } cases[] = {
        {"40 characters into alpha 30", forty, forty.left(30)},
        {"trailing blanks", QStringLiteral("Novák   "), QStringLiteral("Novák")},
        {"cut then blanks dropped", QStringLiteral("a").repeated(29) + QStringLiteral("  x"), QStringLiteral("a").repeated(29)},
        {"empty text", QString(""), QString("")},
        {"NULL", QVariant(), QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from no rows, so that the two writes below make exactly two.
        d.emptyTable(QStringLiteral("Lide"));
        // through a named parameter of an INSERT
        d.exec(QStringLiteral("INSERT INTO Lide(Jmeno) VALUES(:Jmeno)"), {{"Jmeno", c.in}});
        // and through a cursor
        db::Cursor cur(d, QStringLiteral("lide"));
        cur.append();
        cur.setValue(QStringLiteral("JMENO"), c.in);
        // The cursor already shows the stored form before post, not the text as it was handed in.
        EXPECT_EQ(cur.value(QStringLiteral("Jmeno")), c.stored);
        cur.post();
        // Asks the database itself whether the field is NULL, so empty text and NULL are told
        // apart in the file and not only in the value returned.
        const auto rows = d.select(QStringLiteral("SELECT Jmeno, Jmeno IS NULL AS nul FROM Lide ORDER BY Pocitadlo"));
        // One row came from the INSERT and one from the cursor; both must hold the same.
        ASSERT_EQ(rows.size(), 2u);
        for (const db::Record &r : rows) {
            EXPECT_EQ(r.value("Jmeno"), c.stored);
            EXPECT_EQ(r.value("nul").toBool(), !c.stored.isValid());
        }
    }
}

TEST(Tables, WrongValuesNameTableAndFieldAndWriteNothing)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(people());
    // Each value cannot be converted to its field's type: a word for a date, an amount or a
    // logical, a number too large for a Short, and digits followed by a letter, which must not be
    // read as 12.
    struct Case {
        const char *field;
        QVariant value;
    } cases[] = {
        {"Narozen", QStringLiteral("zítra")},
        {"Plat", QStringLiteral("hodně")},
        {"Pocet", 40000},
        {"Pocet", QStringLiteral("12a")},
        {"Aktivni", QStringLiteral("možná")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        try {
            // Both %1 marks become the field name, so the parameter is called like its field, as
            // in VALUES('x', :Narozen). The error can then be checked for that name.
            d.exec(QStringLiteral("INSERT INTO Lide(Jmeno, %1) VALUES('x', :%1)").arg(field), {{field, c.value}});
            // Reached only when the INSERT did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().contains(field)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Lide"))) << e.message().toStdString();
        }
        db::Cursor cur(d, QStringLiteral("Lide"));
        cur.append();
        // The cursor refuses the value when it is set, before any post.
        EXPECT_THROW(cur.setValue(field, c.value), db::Error);
        // Gives up the appended row, which was never posted.
        cur.cancel();
    }
    // Checked once after the loop: no INSERT and no cancelled append may have left a row.
    EXPECT_EQ(d.rowCount(QStringLiteral("Lide")), 0);

    // Accepted forms of the same types.
    d.exec(QStringLiteral("INSERT INTO Lide(Narozen, Plat, Pocet, Aktivni) VALUES(:Narozen, :Plat, :Pocet, :Aktivni)"),
           {{"Narozen", "5.3.2024"}, {"Plat", "1 234,50"}, {"Pocet", "12"}, {"Aktivni", 1}});
    // The accepted texts follow Czech habits: 5.3.2024 is day first and gives 5 March, and 1
    // 234,50 has a blank between thousands and a decimal comma and gives 1234.5. The number 1 is
    // taken as true for a logical.
    const db::Record r = d.select(QStringLiteral("SELECT * FROM Lide")).at(0);
    EXPECT_EQ(r.value("Narozen"), QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(r.value("Plat"), QVariant(1234.5));
    EXPECT_EQ(r.value("Pocet"), QVariant(12));
    EXPECT_EQ(r.value("Aktivni"), QVariant(true));
}

// Looking into a folder without tables creates no database file there; the first table does,
// also inside an open transaction and with another folder already attached.
TEST(Tables, OnlyCreatingATableCreatesTheFolderDatabase)
{
    Folder f;
    const QString prazdna = f.sub(QStringLiteral("prazdna")), jina = f.sub(QStringLiteral("jina"));
    // Only the path is built here; the checks below use it to see whether the file has appeared.
    const QString soubor = QDir(prazdna).filePath(db::Database::fileName());
    {
        // The inner scope closes this connection before the next one attaches the folder.
        db::Database j(jina);
        j.createTable(people());
        j.exec(QStringLiteral("INSERT INTO Lide(Jmeno) VALUES('Jana')"));
    }
    {
        // The folder exists but has no database file, and opening it must succeed without making
        // one. The calls up to the existsIn check must leave it that way.
        db::Database d(prazdna);
        EXPECT_FALSE(d.tableExists(QStringLiteral("Lide")));
        EXPECT_TRUE(d.tables().isEmpty());
        EXPECT_FALSE(d.lastWritten().isValid());
        // SQL that needs no table works before there is a file.
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT 1 + 1")).toInt(), 2);
        // Dropping a missing table is no error and must not create the file either, while counting
        // its rows throws.
        d.dropTable(QStringLiteral("Lide"));
        EXPECT_THROW(d.rowCount(QStringLiteral("Lide")), db::Error);
        // Attached before the folder's own file exists; the alias must still work after
        // createTable makes that file, as the INSERT from jina.Lide shows.
        d.attach(QStringLiteral("jina"), jina);
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM jina.Lide")).toInt(), 1);
        EXPECT_FALSE(QFile::exists(soubor));
        EXPECT_FALSE(db::Database::existsIn(prazdna));

        // The transaction begins while there is no file yet, so creating the file must not lose
        // the open transaction.
        db::Transaction t(d);
        d.createTable(people());
        EXPECT_TRUE(QFile::exists(soubor));
        d.exec(QStringLiteral("INSERT INTO Lide(Jmeno) SELECT Jmeno FROM jina.Lide"));
        t.commit();
    }
    // A new connection after the first has closed shows that the table and the copied row were
    // really committed.
    db::Database znovu(prazdna);
    EXPECT_EQ(znovu.rowCount(QStringLiteral("Lide")), 1);

    // A statement that writes creates the file as well; one rolled back leaves no table behind.
    const QString dalsi = f.sub(QStringLiteral("dalsi"));
    {
        db::Database d(dalsi);
        {
            // Goes out of scope without commit, which rolls back the CREATE TABLE. The file made
            // for it remains, as the check after the block shows.
            db::Transaction t(d);
            d.exec(QStringLiteral("CREATE TABLE Pokus(a INTEGER)"));
        }
        EXPECT_FALSE(d.tableExists(QStringLiteral("Pokus")));
    }
    EXPECT_TRUE(db::Database::existsIn(dalsi));

    // A table another connection creates meanwhile is seen by one that looked first.
    const QString sdilena = f.sub(QStringLiteral("sdilena"));
    // Opened and queried while the folder is still empty, so a remembered answer that there is no
    // table would show up below.
    db::Database prvni(sdilena);
    EXPECT_FALSE(prvni.tableExists(QStringLiteral("Lide")));
    // The other connection is opened and closed inside its own thread, and join waits for it, so
    // the table is complete before prvni looks again.
    std::thread([&] { db::Database(sdilena).createTable(people()); }).join();
    EXPECT_TRUE(prvni.tableExists(QStringLiteral("Lide")));
    EXPECT_EQ(prvni.rowCount(QStringLiteral("Lide")), 0);
}

TEST(Tables, MissingThingsGiveCzechErrors)
{
    Folder f;
    // A missing folder is an error at once, unlike an existing folder without a database.
    EXPECT_THROW(db::Database(f.path() + QStringLiteral("/nikde")), db::Error);

    const QString bad = f.sub(QStringLiteral("Spatna"));
    {
        // The block closes the file before the database is opened, so the 4096 bytes are on disk
        // by then.
        QFile garbage(QDir(bad).filePath(db::Database::fileName()));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
    }
    // Opening and the first look at the tables share one try, so the test does not care which of
    // them notices the bad file. The message must name it.
    try {
        db::Database d(bad);
        d.tables();
        ADD_FAILURE() << "garbage file opened";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tables.sqlite"))) << e.message().toStdString();
    }

    // The bad file lies in a subfolder, which must not count as a database of the parent folder.
    EXPECT_FALSE(db::Database::existsIn(f.path()));
    db::Database d(f.path());
    d.createTable(people());
    EXPECT_TRUE(db::Database::existsIn(f.path()));
    // Runs fn and returns the message of the db::Error it throws, checking on the way that what()
    // is the same text in UTF-8. If nothing is thrown it returns "no error", which has neither Nic
    // nor Vek in it, so the contains checks below fail as they should. Other exception types pass
    // through.
    const auto messageOf = [&](const std::function<void()> &fn) {
        try {
            fn();
        } catch (const db::Error &e) {
            EXPECT_STREQ(e.what(), e.message().toUtf8().constData());
            return e.message();
        }
        return QStringLiteral("no error");
    };
    EXPECT_TRUE(messageOf([&] { d.select(QStringLiteral("SELECT * FROM Nic")); }).contains(QStringLiteral("Nic")));
    EXPECT_TRUE(messageOf([&] { db::Cursor c(d, QStringLiteral("Nic")); }).contains(QStringLiteral("Nic")));
    EXPECT_TRUE(messageOf([&] { d.select(QStringLiteral("SELECT Vek FROM Lide")); }).contains(QStringLiteral("Vek")));
    EXPECT_TRUE(messageOf([&] { db::Cursor c(d, QStringLiteral("Lide")); c.value(QStringLiteral("Vek")); })
                    .contains(QStringLiteral("Vek")));
    // Two statements in one text are refused as a whole; the next check shows that the second one
    // did not run.
    EXPECT_NE(messageOf([&] { d.query(QStringLiteral("SELECT 1; DROP TABLE Lide")); }), QStringLiteral("no error"));
    EXPECT_TRUE(d.tableExists(QStringLiteral("Lide")));
    EXPECT_NE(messageOf([&] { d.createTable(people()); }), QStringLiteral("no error")) << "exists already";
}

TEST(Tables, NamesIgnoreCaseAndExtension)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(dbtest::journal());
    // Each spelling must lead to the same table, and the definition and the cursor must give back
    // the name as it was created, not as it was asked for.
    for (const char *name : {"Uctovano", "UCTOVANO.DB", "uctovano", "Uctovano.db"}) {
        SCOPED_TRACE(name);
        const QString n = QString::fromLatin1(name);
        EXPECT_TRUE(d.tableExists(n));
        EXPECT_EQ(d.tableDef(n).name, QStringLiteral("Uctovano"));
        EXPECT_TRUE(d.indexExists(n, QStringLiteral("by_tr1")));
        db::Cursor c(d, n, QStringLiteral("BY_TR3"));
        EXPECT_EQ(c.table(), QStringLiteral("Uctovano"));
    }
    EXPECT_EQ(d.tables(), QStringList{QStringLiteral("Uctovano")});
    // Field lookup ignores case too and returns the name from the definition.
    EXPECT_EQ(d.tableDef(QStringLiteral("uctovano")).field(QStringLiteral("kcs_md"))->name, QStringLiteral("Kcs_MD"));

    // The indexes go along with the table under its new name, which the check for By_Tr10
    // confirms.
    d.renameTable(QStringLiteral("UCTOVANO.DB"), QStringLiteral("Uct2023"));
    EXPECT_FALSE(d.tableExists(QStringLiteral("uctovano")));
    EXPECT_TRUE(d.indexExists(QStringLiteral("uct2023"), QStringLiteral("By_Tr10")));
    d.createTable(dbtest::journal()); // the old name is free again, indexes included
    EXPECT_EQ(d.tables(), (QStringList{QStringLiteral("Uct2023"), QStringLiteral("Uctovano")}));
    // The dropped table is given in another case and with an extension, so dropping follows the
    // same name rules.
    d.dropTable(QStringLiteral("UCT2023.db"));
    d.dropTable(QStringLiteral("Nic")); // no error for a missing table
    EXPECT_EQ(d.tables(), QStringList{QStringLiteral("Uctovano")});
}

TEST(Tables, CzechOrderAndCase)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(people());
    // Inserted in an order that is not the sorted one, so a missing ORDER BY or index would show.
    for (const char *n : {"Chalupa", "Hora", "Dvořák", "Čáp", "Cech", "žluťoučký kůň"})
        d.exec(QStringLiteral("INSERT INTO Lide(Jmeno) VALUES(:n)"), {{"n", QString::fromUtf8(n)}});

    QStringList order;
    for (const db::Record &r : d.select(QStringLiteral("SELECT Jmeno FROM Lide WHERE Jmeno <> :z ORDER BY Jmeno"),
                                        {{"z", QStringLiteral("žluťoučký kůň")}}))
        order << r.value(0).toString();
    // In Czech, Č is a letter of its own after C, and Ch is one letter after H, so Chalupa comes
    // after Hora.
    EXPECT_EQ(order.join(", "), QStringLiteral("Cech, Čáp, Dvořák, Hora, Chalupa"));

    // Walking By_Jmeno must give the same order as ORDER BY, so the index has to be built with the
    // same comparison.
    db::Cursor c(d, QStringLiteral("Lide"), QStringLiteral("By_Jmeno"));
    QStringList viaIndex;
    for (c.first(); !c.eof(); c.next())
        viaIndex << c.value(QStringLiteral("Jmeno")).toString();
    EXPECT_EQ(viaIndex.join(", "), QStringLiteral("Cech, Čáp, Dvořák, Hora, Chalupa, žluťoučký kůň"));

    // LIKE must ignore case for accented letters as well, so ŽLUŤ% finds žluťoučký. It must keep
    // accents apart, so žlut% with a plain t finds nothing. The underscore stands for one
    // character, and _áp matches Čáp although Č takes two bytes in UTF-8.
    struct Case {
        const char *sql;
        QString param;
        QVariant expect;
    } cases[] = {
        {"SELECT count(*) FROM Lide WHERE UPPER(Jmeno) LIKE :p", QStringLiteral("%ŽLUŤOUČKÝ%"), 1},
        {"SELECT count(*) FROM Lide WHERE Jmeno LIKE :p", QStringLiteral("ŽLUŤ%"), 1},
        {"SELECT count(*) FROM Lide WHERE Jmeno LIKE :p", QStringLiteral("_áp"), 1},
        {"SELECT count(*) FROM Lide WHERE Jmeno LIKE :p", QStringLiteral("žlut%"), 0},
        {"SELECT UPPER(:p)", QStringLiteral("žluťoučký"), QStringLiteral("ŽLUŤOUČKÝ")},
        {"SELECT LOWER(:p)", QStringLiteral("ŽLUŤOUČKÝ"), QStringLiteral("žluťoučký")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.sql);
        EXPECT_EQ(d.scalar(QString::fromLatin1(k.sql), {{"p", k.param}}), k.expect);
    }
    // The C++ comparison follows the same rules as the sorting in SQL: ch after h, and no
    // difference between upper and lower case.
    EXPECT_LT(db::compareCzech(QStringLiteral("hora"), QStringLiteral("Chalupa")), 0);
    EXPECT_EQ(db::compareCzech(QStringLiteral("čáp"), QStringLiteral("ČÁP")), 0);
    EXPECT_EQ(db::upperCzech(QStringLiteral("ďábel")), QStringLiteral("ĎÁBEL"));
}

TEST(Tables, FailedTransactionLeavesNoRow)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(dbtest::journal());
    try {
        // The exception leaves this scope before any commit, and the destructor then rolls back
        // both rows.
        db::Transaction t(d);
        insertJournal(d, journalRow(2024, 3, 1, 10, 100, QStringLiteral("první")));
        insertJournal(d, journalRow(2024, 3, 1, 10, 100, QStringLiteral("druhý")));
        throw std::runtime_error("failure after the first rows");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 0);

    // A bad value in the second row rolls the first back too.
    EXPECT_THROW(
        {
            db::Transaction t(d);
            insertJournal(d, journalRow(2024, 3, 1, 10, 100, QStringLiteral("první")));
            insertJournal(d, journalRow(2024, 99999, 1, 10, 100, QStringLiteral("druhý")));
            t.commit();
        },
        db::Error);
    // The month 99999 is refused, so the commit after it is not reached.
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 0);

    // A nested scope rolls back alone; the outer one commits.
    {
        db::Transaction outer(d);
        insertJournal(d, journalRow(2024, 3, 1, 10, 100, QStringLiteral("zůstane")));
        {
            // Ends without commit while the outer transaction is still open, so only the row
            // inserted inside it is undone.
            db::Transaction inner(d);
            insertJournal(d, journalRow(2024, 3, 1, 11, 5, QStringLiteral("zmizí")));
        }
        outer.commit();
    }
    // Joins the texts of the remaining rows; had the inner row survived, zmizí would be in the
    // result as well.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT group_concat(Text) FROM Uctovano")), QVariant(QStringLiteral("zůstane")));
}

TEST(Tables, WorkTableIsDroppedAfterAnException)
{
    Folder f;
    db::Database d(f.path());
    // Declared outside the try because the work table is gone when its name is checked afterwards.
    QString name;
    try {
        db::WorkTable w(d, QStringLiteral("HK"), {{QStringLiteral("Su"), db::FieldType::Short, 0, false}});
        name = w.name();
        EXPECT_TRUE(name.startsWith(QStringLiteral("HK")));
        EXPECT_TRUE(d.tableExists(name));
        // The name is generated, hence the quotes around it in the SQL.
        d.exec(QStringLiteral("INSERT INTO \"%1\"(Su) VALUES(311)").arg(name));
        throw std::runtime_error("interrupted run");
    } catch (const std::runtime_error &) {
    }
    // The exception destroyed w on its way out, and that dropped the table.
    EXPECT_FALSE(d.tableExists(name));

    // Fresh names: never an existing table.
    db::WorkTable a(d, QStringLiteral("OP"), {{QStringLiteral("X"), db::FieldType::Long, 0, false}});
    // The first table still exists at this point, so the same prefix must lead to another name.
    db::WorkTable b(d, QStringLiteral("OP"), {{QStringLiteral("X"), db::FieldType::Long, 0, false}});
    EXPECT_NE(a.name(), b.name());
}

TEST(Tables, CopyMoveSnapshotAndLastWritten)
{
    Folder f;
    db::Database ucet(f.sub(QStringLiteral("Ucet")));
    db::Database loni(f.sub(QStringLiteral("Loni")));
    ucet.createTable(dbtest::journal());
    insertJournal(ucet, journalRow(2024, 1, 1, 1, 10.5, QStringLiteral("a")));
    insertJournal(ucet, journalRow(2024, 1, 1, 2, 20, QStringLiteral("b")));

    // Taken before the copy: a folder without tables has no time of last writing, so the value is
    // invalid.
    const QDateTime before = loni.lastWritten();
    // Takes the rows, the 11 indexes and the Pocitadlo values along; the join below matches rows
    // by Pocitadlo.
    ucet.copyTable(QStringLiteral("uctovano.db"), loni);
    EXPECT_EQ(loni.rowCount(QStringLiteral("Uctovano")), 2);
    EXPECT_EQ(loni.tableDef(QStringLiteral("Uctovano")).indexes.size(), 11u);
    EXPECT_TRUE(loni.lastWritten(QStringLiteral("Uctovano")).isValid());
    EXPECT_FALSE(before.isValid());

    // A join across folders through an attached alias.
    ucet.attach(QStringLiteral("loni"), loni.folder());
    // Each row meets its own copy: (10.5 + 10.5) + (20 + 20) = 61.
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT sum(a.Kcs + b.Kcs) FROM Uctovano a JOIN loni.Uctovano b "
                                         "ON a.Pocitadlo = b.Pocitadlo")),
              QVariant(61.0));
    ucet.detach(QStringLiteral("loni"));
    // An alias set this way can be used in SQL without a call to attach.
    ucet.setAlias(QStringLiteral("predchozi"), loni.folder());
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT Text FROM predchozi.Uctovano WHERE Doklad = 2")), QVariant("b"));

    // The target still holds its own Uctovano from the copy above, so the moved table arrives
    // under another name.
    ucet.moveTable(QStringLiteral("Uctovano"), loni, QStringLiteral("Archiv"));
    EXPECT_FALSE(ucet.tableExists(QStringLiteral("Uctovano")));
    EXPECT_EQ(loni.rowCount(QStringLiteral("archiv")), 2);

    const QString copy = f.path() + QStringLiteral("/kopie.sqlite");
    // Written while the database is open; the copy must be a complete file that can be opened by
    // itself.
    loni.snapshotTo(copy);
    const QString restored = f.sub(QStringLiteral("Obnova"));
    // Put in place under the expected file name before any connection opens the folder.
    // QFile::copy does not overwrite, so the folder has to be new.
    ASSERT_TRUE(QFile::copy(copy, QDir(restored).filePath(db::Database::fileName())));
    db::Database back(restored);
    EXPECT_EQ(back.rowCount(QStringLiteral("Archiv")), 2);
    // Field sizes come back from the copied file, the only thing in that folder.
    EXPECT_EQ(back.tableDef(QStringLiteral("Archiv")).field(QStringLiteral("Text"))->size, 30);
}

TEST(Tables, StructureChanges)
{
    Folder f;
    db::Database d(f.path());
    d.createTable(people());
    d.exec(QStringLiteral("INSERT INTO Lide(Jmeno, Pocet) VALUES('Hora', 3)"));
    // A row is already there, so the field is added to a table with data. The count goes from 6 to
    // 7, and back to 6 when Pocet is dropped below.
    d.addField(QStringLiteral("lide"), {QStringLiteral("Poznamka"), db::FieldType::Memo, 0, false});
    d.addIndex(QStringLiteral("Lide"), db::IndexDef{QStringLiteral("By_Pocet"), {QStringLiteral("Pocet")}});
    EXPECT_TRUE(d.indexExists(QStringLiteral("Lide"), QStringLiteral("by_pocet")));
    d.addIndex(QStringLiteral("Lide"), db::IndexDef{QStringLiteral("By_Pocet"), {QStringLiteral("Pocet")}}); // again
    d.rebuild(QStringLiteral("Lide"));
    // By_Jmeno and By_Pocet: adding By_Pocet a second time neither fails nor doubles it, and the
    // rebuild keeps both.
    EXPECT_EQ(d.tableDef(QStringLiteral("Lide")).indexes.size(), 2u);
    // Dropping a field also drops the index built on it.
    d.dropField(QStringLiteral("Lide"), QStringLiteral("pocet"));
    EXPECT_FALSE(d.indexExists(QStringLiteral("Lide"), QStringLiteral("By_Pocet")));
    const db::TableDef def = d.tableDef(QStringLiteral("Lide"));
    EXPECT_EQ(def.fields.size(), 6u);
    // The added field stays last after another one is removed.
    EXPECT_EQ(def.fields.back().name, QStringLiteral("Poznamka"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Jmeno FROM Lide")), QVariant("Hora"));
    d.dropIndex(QStringLiteral("Lide"), QStringLiteral("By_Jmeno"));
    EXPECT_TRUE(d.tableDef(QStringLiteral("Lide")).indexes.empty());

    // A unique index refuses a second equal key, with the table named.
    db::IndexDef unique{QStringLiteral("Index1"), {QStringLiteral("Jmeno")}, true, true};
    // Can be added because the table holds a single row at this moment.
    d.addIndex(QStringLiteral("Lide"), unique);
    try {
        // The same Jmeno as the existing row, so the new index must refuse it.
        d.exec(QStringLiteral("INSERT INTO Lide(Jmeno) VALUES('Hora')"));
        ADD_FAILURE();
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Lide"))) << e.message().toStdString();
    }
}

TEST(Tables, DelphiDateSerials)
{
    // Serials count days, with 1 for 31 December 1899, and 0 stands for no date. A fraction is the
    // time of day: 45292.75 is 18:00 on 1 January 2024, and the conversion drops it.
    struct Case {
        double serial;
        QDate date;
    } cases[] = {{0, QDate()}, {1, QDate(1899, 12, 31)}, {45292, QDate(2024, 1, 1)}, {45292.75, QDate(2024, 1, 1)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(db::fromDelphiDate(c.serial), c.date);
        // Only whole serials convert back to themselves; 45292.75 would return as 45292.
        if (c.serial == std::floor(c.serial)) {
            EXPECT_EQ(db::toDelphiDate(c.date), c.serial);
        }
    }
}

} // namespace

namespace {

TEST(Tables, BuiltStatementsBindWhatUsersTyped)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(people());
    // Holds both kinds of quotes, a semicolon and a comment mark. It is exactly 30 characters
    // long, the width of Jmeno; a longer text would be stored cut and the comparison below would
    // not find it.
    const QString typed = QStringLiteral("O'Brien\"); DROP TABLE Lide; --");
    d.exec(QStringLiteral("INSERT INTO Lide(Jmeno, Pocet) VALUES(:Jmeno, 1)"), {{"Jmeno", typed}});
    d.exec(QStringLiteral("INSERT INTO Lide(Jmeno, Pocet) VALUES('Hora', 2)"));

    db::Sql s(QStringLiteral("SELECT count(*) FROM"));
    // Names, values and numbers each go in through their own call. AND binds tighter than OR, so
    // the row matches either by the whole first part or by Plat < 0.5. Plat is NULL in both rows,
    // which makes that comparison NULL, and only the typed row counts.
    s.name(QStringLiteral("lide.db")).add(QStringLiteral("WHERE")).name(QStringLiteral("Jmeno")).add(QStringLiteral("="))
        .value(typed).add(QStringLiteral("AND Pocet IN")).values({1, 2}).add(QStringLiteral("AND Plat IS NULL OR Plat <"))
        .number(0.5);
    EXPECT_EQ(s.scalar(d), QVariant(1));
    // The typed text is bound as a parameter and does not appear in the statement.
    EXPECT_FALSE(s.text().contains(QStringLiteral("O'Brien")));
    // An empty list still gives a valid statement, one that matches no row.
    EXPECT_EQ(db::Sql(QStringLiteral("SELECT count(*) FROM Lide WHERE Pocet IN")).values({}).scalar(d), QVariant(0));
    // NaN cannot be written as an SQL number, so it is refused while the text is being built.
    EXPECT_THROW(db::Sql().number(std::nan("")), db::Error);
    // Both rows are still there, so the typed text was stored as data and not run.
    EXPECT_EQ(d.rowCount(QStringLiteral("Lide")), 2);
}

} // namespace
