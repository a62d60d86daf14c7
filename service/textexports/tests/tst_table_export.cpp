/*
 * Exports a small table to a delimited text file and compares the written bytes with literals.
 * Each test gets its own Lide table in a fresh temporary directory, which serves both as the
 * database folder and as the export folder. Rows go in through pridej, exportujTabulku writes the
 * file, and the returned path, interruption flag and message are checked beside the content.
 */
#include "service/textexports/table_export.h"

#include "framework/testing/fixture.h"
#include "platform/db/definitions.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace service;

namespace {

class ExportTabulky : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::TableDef def;
        def.name = QStringLiteral("Lide");
        def.fields = {db::autoinc("ID"), db::alpha("JMENO", 30), db::amount("CASTKA"), db::money("KC"), db::date("DNE"),
                      db::memo("POZN")};
        def.indexes = {db::primaryIndex({QStringLiteral("ID")})};
        d.createTable(def);
    }
    // Arguments left out reach the INSERT as null values, so a test names just the columns it
    // cares about.
    void pridej(const QString &jmeno, const QVariant &castka, const QVariant &kc = {}, const QVariant &dne = {},
                const QString &pozn = {})
    {
        d.exec(QStringLiteral("INSERT INTO Lide (JMENO, CASTKA, KC, DNE, POZN) VALUES (:j, :c, :k, :d, :p)"),
               {{QStringLiteral("j"), jmeno},
                {QStringLiteral("c"), castka},
                {QStringLiteral("k"), kc},
                {QStringLiteral("d"), dne},
                {QStringLiteral("p"), pozn}});
    }
    // dir stands before d because d opens in its path; on destruction the database closes first
    // and the directory is removed after it.
    QTemporaryDir dir;
    db::Database d{dir.path()};
    const QStringList jmenoCastka{QStringLiteral("JMENO"), QStringLiteral("CASTKA")};
};

TEST_F(ExportTabulky, QuotedNamesWithDoubledQuotesInCp1250)
{
    pridej(QStringLiteral("Novák"), 12.5);
    pridej(QStringLiteral("Dvořák \"Dědek\""), 3);
    // The table is asked for as "lide", yet the file must be Lide.csv: the name stored in the
    // database decides, not the caller's spelling.
    auto r = exportujTabulku(d, dir.path(), QStringLiteral("lide"), jmenoCastka, u'\t', true);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(r->cesta, QDir(dir.path()).filePath(QStringLiteral("Lide.csv")));
    // A separator follows the last column too. Texts are quoted with inner quotes doubled, while
    // the header and numbers stay bare. The literal is split after \xEC because the hex escape
    // would otherwise swallow the "de" of "dek".
    EXPECT_EQ(zt::readFile(r->cesta),
              QByteArray("JMENO\tCASTKA\t\r\n\"Nov\xE1k\"\t12,5\t\r\n\"Dvo\xF8\xE1k \"\"D\xEC" "dek\"\"\"\t3\t\r\n"));
    EXPECT_EQ(zpravaExportu(*r), QStringLiteral("Data byla exportována do souboru:\n") + QDir::toNativeSeparators(r->cesta));
}

TEST_F(ExportTabulky, SemicolonChosenOrderEditTextsAndTextsThatMustBeQuoted)
{
    pridej(QStringLiteral("a;b"), 1234567.25, 10, QDate(2024, 3, 5), QStringLiteral("dva\nřádky"));
    pridej(QStringLiteral("prostý"), QVariant(), QVariant(), QVariant(), QString());
    const QStringList poradi{QStringLiteral("DNE"), QStringLiteral("KC"), QStringLiteral("JMENO"), QStringLiteral("CASTKA"),
                             QStringLiteral("POZN")};
    // With false as the last argument, texts get quotes just where the content calls for them:
    // "a;b" holds the separator and the memo a line break, while prostý stays bare.
    auto r = exportujTabulku(d, dir.path(), QStringLiteral("Lide"), poradi, u';', false);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_TRUE(r->cesta.endsWith(QStringLiteral("/Lide.txt")));
    // Nulls leave empty places between separators, and the line break inside the memo stays a
    // plain \n although rows end in \r\n. The ř typed in the literal is two UTF-8 bytes, so
    // replace turns them into its single cp1250 byte.
    EXPECT_EQ(zt::readFile(r->cesta), QByteArray("DNE;KC;JMENO;CASTKA;POZN;\r\n"
                                                 "5.3.2024;10,00;\"a;b\";1234567,25;\"dva\nř\xE1" "dky\";\r\n"
                                                 ";;prost\xFD;;;\r\n")
                                          .replace("\xC5\x99", "\xF8"));
}

TEST_F(ExportTabulky, EmptyTableHeaderOnlyAndUnknownNamesRefused)
{
    auto r = exportujTabulku(d, dir.path(), QStringLiteral("Lide"), {QStringLiteral("JMENO")}, u'\t', true);
    ASSERT_TRUE(r);
    EXPECT_EQ(zt::readFile(r->cesta), QByteArray("JMENO\t\r\n"));
    // Both names carry SQL text. The export has to return an error for them, and the table must
    // still exist afterwards.
    EXPECT_FALSE(exportujTabulku(d, dir.path(), QStringLiteral("Lide; DROP TABLE Lide"), jmenoCastka, u'\t', true));
    EXPECT_FALSE(exportujTabulku(d, dir.path(), QStringLiteral("Lide"), {QStringLiteral("JMENO) FROM Lide --")}, u'\t', true));
    EXPECT_TRUE(d.tables().contains(QStringLiteral("Lide")));
}

TEST_F(ExportTabulky, InterruptionKeepsTheRowsWritten)
{
    for (int i = 0; i < 5; ++i)
        pridej(QStringLiteral("r%1").arg(i), i);
    // Returning false from the callback stops the export. Here rows 0 and 1 are written out of
    // five, and the result still counts as a success, with preruseno set and its own message.
    auto r = exportujTabulku(d, dir.path(), QStringLiteral("Lide"), {QStringLiteral("CASTKA")}, u';', false,
                             [](qint64 hotovo, qint64) { return hotovo < 2; });
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->preruseno);
    EXPECT_EQ(zt::readFile(r->cesta), QByteArray("CASTKA;\r\n0;\r\n1;\r\n"));
    EXPECT_EQ(zpravaExportu(*r), QStringLiteral("Export byl přerušen"));
}

} // namespace
