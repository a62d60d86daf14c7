/*
 * Checks the fixed tables, the invoice books and the input rules of the invoicing registers.
 * Tables are made in a real database inside a temporary directory, and their layout is printed as
 * text and compared with golden files, so a changed field shows up as a text difference. The
 * parser of book numbers and the value check of the grids run through lists of cases without
 * reading a stored table.
 */
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/data/received_invoice_book.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {
QString golden(const char *name)
{
    return QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("invoicing/data/tests/") + QLatin1String(name))));
}
} // namespace

// Payroll and the inventory read these two tables: their layout is fixed to the last detail.
TEST(RegistryFaktur, LayoutsAndAnExistingTableKept)
{
    QTemporaryDir dir;
    // Declared after dir, so the database is destroyed before the directory is deleted under it.
    db::Database faktury(dir.path());
    EXPECT_TRUE(zaloz_bankovni_ucty(faktury));
    EXPECT_TRUE(zaloz_odberni_mista(faktury));
    EXPECT_EQ(ledger::vypisSchema(faktury), golden("registry_schema.txt"));

    // Place 2 goes in before place 1, so the order of entry differs from the key order; the first
    // record under By_tr1 is Sídlo only if the index sorts by the number.
    OdberneMisto m;
    m.Odberatel = 12;
    m.Odb_misto = 2;
    m.Slovy = QStringLiteral("Sklad Vyškov");
    odberneMista().insert(faktury, m);
    m.Odb_misto = 1;
    m.Slovy = QStringLiteral("Sídlo");
    odberneMista().insert(faktury, m);
    // A second call returns false, and the row read afterwards shows that the filled table was not
    // replaced.
    EXPECT_FALSE(zaloz_odberni_mista(faktury));
    EXPECT_FALSE(zaloz_bankovni_ucty(faktury));
    db::Cursor c(faktury, QStringLiteral("Odb_mist"), QStringLiteral("By_tr1"));
    c.first();
    EXPECT_EQ(odberneMista().read(c.record()).Slovy, QStringLiteral("Sídlo")) << "places of a customer by their number";
}

// Book 12 has the 35 fields of every book and no index; numbers outside 1..99 make no table.
TEST(RegistryFaktur, BookNumberCheckedBeforeATableIsMade)
{
    QTemporaryDir dir;
    db::Database faktury(dir.path());
    EXPECT_TRUE(zaloz_knihu_faktur(faktury, 12));
    EXPECT_EQ(ledger::vypisTabulku(faktury.tableDef(QStringLiteral("Kniha12"))), golden("kniha12_schema.txt"));
    for (int n : {0, 100, -1}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(zaloz_knihu_faktur(faktury, n), db::Error);
    }
    EXPECT_EQ(faktury.tables(), QStringList{QStringLiteral("Kniha12")});

    const struct {
        const char *text;
        std::optional<int> n;
    } cases[] = {{"1", 1}, {"12", 12}, {"99", 99}, {"07", 7}, {"0", std::nullopt}, {"00", std::nullopt},
                 {"", std::nullopt}, {"100", std::nullopt}, {"-1", std::nullopt}, {"1a", std::nullopt}, {" 3 ", 3}};
    // Leading zeros and outer spaces are accepted, so "07" gives 7, while a number out of range or
    // a stray letter gives nullopt, not an exception.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cislo_knihy(QString::fromLatin1(c.text)), c.n);
    }
}

TEST(RegistryFaktur, EntryLimitsOfTheGrids)
{
    const struct {
        const char *tabulka, *pole, *hodnota;
        bool prijata;
    } cases[] = {
        {"Odb_mist", "Odberatel", "1", true},      {"Odb_mist", "Odberatel", "99999", true},
        {"Odb_mist", "Odberatel", "0", false},     {"Odb_mist", "Odberatel", "100000", false},
        {"Odb_mist", "Odberatel", "", false},      {"Odb_mist", "Odberatel", "12a", false},
        {"odb_mist", "odb_misto", "0", true},      {"Odb_mist", "Odb_misto", "999", true},
        {"Odb_mist", "Odb_misto", "1000", false},  {"Odb_mist", "Odb_misto", "-1", false},
        {"Odb_mist", "Slovy", "123456789012345678901234567890", true},
        {"Odb_mist", "Slovy", "1234567890123456789012345678901", false},
        {"Banka", "Kod_banky", "0800", true},      {"Banka", "Kod_banky", "10000", false},
        {"Banka", "Kod_Statu", "CZE", true},       {"Banka", "Kod_Statu", "CZECH", false},
        {"Banka", "Pocitadlo", "anything", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tabulka) + "." + c.pole + "=" + c.hodnota);
        // An empty message means the value is accepted. For Slovy 30 characters pass and 31 do
        // not, and the lower-case row shows that names match regardless of letter case.
        EXPECT_EQ(chyba_hodnoty(QString::fromLatin1(c.tabulka), QString::fromLatin1(c.pole), QString::fromLatin1(c.hodnota)).isEmpty(),
                  c.prijata);
    }
}
