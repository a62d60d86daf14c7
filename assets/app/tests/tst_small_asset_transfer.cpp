/*
 * Tests the conversion that moves assets from Him to Dhim, and the password file that belongs to
 * it. The fixture creates a company tree with an Inv_maj database; each conversion test fills the
 * tables through its own connection, hands the conversion only the path and reads the outcome back
 * from the tables. One test follows sorting and residual prices row by row, and one forces an
 * error part way and compares table hashes. The password test needs no tables, only a file below
 * the tree's program root.
 */
#include "assets/app/small_asset_transfer.h"

#include "assets/tables/tables.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using namespace assets;

namespace {

// Every row of Him and Dhim, so a hash shows any change.
QByteArray otisk(db::Database &d)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const char *t : {"Him", "Dhim"}) {
        // Without a fixed order SQL may return the same rows differently, and the hash would
        // change with no change in the data.
        db::Query q = d.query(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(QLatin1String(t)));
        while (q.next()) {
            const db::Record r = q.record();
            // The separator keeps neighbouring values apart: 1, 23 and 12, 3 would otherwise feed
            // the same bytes to the hash.
            for (const QVariant &v : r.values())
                h.addData(v.toString().toUtf8() + '|');
        }
        h.addData("#");
    }
    return h.result().toHex();
}

class PrevodHim : public ::testing::Test {
protected:
    // tree must stay above d: members are initialised in this order, and d opens the path that
    // invMaj() takes from tree.
    zt::CompanyTree tree;
    QString invMaj() const { return tree.agenda(QStringLiteral("Inv_maj")); }
    db::Database d{invMaj()};
    void SetUp() override { tabulky::zaloz_chybejici_tabulky(d); }

    // Department 7, room 12 and month 3 of 2021 are the values the first test expects to find
    // again in Dhim. The name is longer than 30 characters on purpose, so that its shortening
    // shows.
    void majetek(const char *cislo, int skupina, double cena, double opravky = 0)
    {
        d.query(QStringLiteral("INSERT INTO Him (Inv_cislo, Nazev, Ucetni_skupina, Vstupni_cena_ucetni_11, "
                               "Opravky_ucetni_11, Stredisko, Mistnost, Mesic_zarazeni, Rok_zarazeni) "
                               "VALUES (?, ?, ?, ?, ?, 7, 12, 3, 2021)"))
            .bindText(1, QString::fromLatin1(cislo))
            .bindText(2, QStringLiteral("Majetek s velmi dlouhým názvem číslo ") + QString::fromLatin1(cislo))
            .bindInteger(3, skupina)
            .bindNumber(4, cena)
            .bindNumber(5, opravky)
            .exec();
    }
    // Table and column names cannot be bound as parameters, so they go into the text and only the
    // asset number is bound. No matching row gives an invalid QVariant, which tells a test that
    // the asset is gone.
    QVariant pole(const char *tabulka, const char *sloupec, const char *klic, const char *cislo)
    {
        db::Query q = d.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(QLatin1String(sloupec), QLatin1String(tabulka), QLatin1String(klic)));
        q.bindText(1, QString::fromLatin1(cislo));
        return q.next() ? q.value(0) : QVariant();
    }
};

TEST_F(PrevodHim, MovesRegroupsAndPricesTheResidualValue)
{
    // The rows sit at the edges of the rules: 40000 moves and 40000.01 stays, while D24 stays for
    // its group although it costs only 5000.
    majetek("A40000", 22, 40000);
    majetek("B40000.01", 22, 40000.01);
    majetek("C1000", 23, 1000);
    majetek("D24", 24, 5000);
    majetek("E3001", 25, 10000, 3001);
    majetek("F3000", 25, 10000, 3000);
    majetek("G30", 30, 10000, 3001);
    d.query(QStringLiteral("INSERT INTO Dhim (Cislo, Cena, Skupina) VALUES ('STARY', 1500, 5)")).exec();

    const VysledekPrevodu v = prevod_him_do_dhim(invMaj());
    EXPECT_EQ(v.presunuto, 2);
    // Three regrouped against two moved, because STARY, already in Dhim with group 5, is regrouped
    // as well.
    EXPECT_EQ(v.preskupeno, 3);

    db::Query q = d.query(QStringLiteral("SELECT Cislo, Skupina, Cena, Celkem, Kusy, Osoba, Stred, Mistnost, Mes_zar, "
                                         "Rok_zar, Nazev FROM Dhim ORDER BY Pocitadlo"));
    // Rows come in the order of Pocitadlo, so STARY, inserted before the conversion, is first. The
    // price of 1000 ends in group 902, those of 1500 and 40000 in group 28.
    const struct {
        const char *cislo;
        int skupina;
        double cena;
    } dhim[] = {{"STARY", 28, 1500}, {"A40000", 28, 40000}, {"C1000", 902, 1000}};
    for (const auto &c : dhim) {
        SCOPED_TRACE(c.cislo);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(0), QString::fromLatin1(c.cislo));
        EXPECT_EQ(q.integer(1), c.skupina);
        EXPECT_EQ(q.number(2), c.cena);
        // STARY was inserted with three columns only, so the copied ones are checked just on moved
        // assets.
        if (QLatin1String(c.cislo) != QLatin1String("STARY")) {
            EXPECT_EQ(q.number(3), c.cena);
            EXPECT_EQ(q.integer(4), 1);
            EXPECT_EQ(q.integer(5), 0);
            EXPECT_EQ(q.integer(6), 7);
            EXPECT_EQ(q.integer(7), 12);
            EXPECT_EQ(q.integer(8), 3);
            EXPECT_EQ(q.integer(9), 2021);
            EXPECT_EQ(q.text(10).size(), 30);
        }
    }
    EXPECT_FALSE(q.next());

    // The expected values equal 5 % of price less depreciation, rounded up to a whole number: D24
    // gives 5000 * 0.05 = 250, E3001 gives 6999 * 0.05 = 349.95 and so 350, F3000 gives exactly
    // 350.
    const struct {
        const char *cislo;
        QVariant zbytek; // null: not in the register or not a group from 21 to 29
    } him[] = {{"A40000", QVariant()}, {"C1000", QVariant()}, {"B40000.01", 2001.0}, // 2000.0005 rounded up
               {"D24", 250.0},        {"E3001", 350.0},      {"F3000", 350.0}};
    for (const auto &c : him) {
        SCOPED_TRACE(c.cislo);
        const QVariant z = pole("Him", "zbytkova_hodnota", "Inv_cislo", c.cislo);
        if (c.zbytek.isNull())
            EXPECT_FALSE(z.isValid());
        else
            EXPECT_DOUBLE_EQ(z.toDouble(), c.zbytek.toDouble());
    }
    // Same price and depreciation as E3001; only group 30 keeps the residual value empty.
    EXPECT_TRUE(pole("Him", "zbytkova_hodnota", "Inv_cislo", "G30").isNull());
}

TEST_F(PrevodHim, AFailureAfterTheDeleteLeavesBothTablesAsTheyWere)
{
    majetek("A40000", 22, 40000);
    majetek("E3001", 25, 10000, 3001);
    d.query(QStringLiteral("INSERT INTO Dhim (Cislo, Cena) VALUES ('STARY', 1500)")).exec();
    const QByteArray pred = otisk(d);
    // The regrouping of Dhim, which runs after the delete from Him, fails.
    d.query(QStringLiteral("CREATE TRIGGER selhani BEFORE UPDATE ON Dhim BEGIN SELECT RAISE(ABORT, 'selhání'); END")).exec();

    // In SQLite RAISE(ABORT) undoes just the failing statement and leaves an open transaction
    // open, so the rows deleted from Him return only if the conversion rolls back itself.
    EXPECT_THROW(prevod_him_do_dhim(invMaj()), db::Error);
    EXPECT_EQ(otisk(d), pred);
    EXPECT_EQ(d.rowCount(QStringLiteral("Him")), 2);
    EXPECT_EQ(d.rowCount(QStringLiteral("Dhim")), 1);
}

TEST(HesloPrevodu, StoredAsASaltedHashForTheOwnerOnly)
{
    zt::CompanyTree tree;
    const QString soubor = souborHeslaPrevodu(tree.programRoot() + QStringLiteral("/Inv_maj"));
    // With nothing stored yet, even the empty password must be refused.
    EXPECT_FALSE(hesloPrevoduNastaveno(soubor));
    EXPECT_FALSE(overHesloPrevodu(soubor, QString()));

    // ok means that no error text comes back for the pair of new password and its repetition.
    const struct {
        const char *heslo, *znovu;
        bool ok;
    } nova[] = {{"tajne", "tajne", false}, {"tajne1", "tajne2", false}, {"tajné1", "tajné1", true}};
    for (const auto &c : nova) {
        SCOPED_TRACE(c.heslo);
        EXPECT_EQ(chybaNovehoHesla(QString::fromUtf8(c.heslo), QString::fromUtf8(c.znovu)).isEmpty(), c.ok);
    }

    ASSERT_TRUE(ulozHesloPrevodu(soubor, QStringLiteral("tajné1")));
    EXPECT_TRUE(hesloPrevoduNastaveno(soubor));
    EXPECT_FALSE(zt::readFile(soubor).contains(QStringLiteral("tajné1").toUtf8()));
    EXPECT_EQ(QFile::permissions(soubor) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // Near misses must fail: a lost accent, other case, a trailing space and empty text.
    for (const char *zkouska : {"tajné1", "tajne1", "TAJNÉ1", "tajné1 ", ""})
        EXPECT_EQ(overHesloPrevodu(soubor, QString::fromUtf8(zkouska)), QLatin1String(zkouska) == QLatin1String("tajné1"))
            << zkouska;

    // The same text stored twice gives two different records (a fresh salt).
    const QString prvni = io::IniFile(soubor).readString(QStringLiteral("Majetek"), QStringLiteral("HesloPrevodu"));
    ASSERT_TRUE(ulozHesloPrevodu(soubor, QStringLiteral("tajné1")));
    EXPECT_NE(io::IniFile(soubor).readString(QStringLiteral("Majetek"), QStringLiteral("HesloPrevodu")), prvni);
}

} // namespace
