/*
 * Checks the asset tools on tables of a company tree that the fixture supplies: the monthly
 * depreciation text file, the clearing of the tax fields and the joining of another folder's
 * register. Rows are written as maps of field names to values, and the tools then read or change
 * them through the same open database. Where a run must leave a table alone, the whole table is
 * dumped to a string before and after and the two dumps are compared.
 */
#include "service/assets/asset_tools.h"

#include "assets/tables/tables.h"
#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace service;

namespace {

class Majetek : public ::testing::Test {
protected:
    void SetUp() override { assets::tabulky::zaloz_chybejici_tabulky(invMaj); }

    // A complete Him row from which the tests change single fields. Its numbers fit together: 12.5
    // % of 120000 is 15000 a year, or 1250 in each of the twelve monthly fields, on top of 30000
    // in Opravky_ucetni_11.
    static QVariantMap traktor()
    {
        QVariantMap m = {{"Inv_cislo", "A12"},          {"Nazev", "Traktor"},          {"Ucetni_skupina", 2},
                         {"Odpisova_skupina", 3},       {"Mesic_zarazeni", 7},         {"Rok_zarazeni", 2024},
                         {"Vstupni_cena_ucetni_11", 120000}, {"Ucetni_procento", 12.5}, {"Opravky_ucetni_11", 30000}};
        for (int i = 1; i <= 12; ++i)
            m.insert(QStringLiteral("odpis%1").arg(i), 1250);
        return m;
    }
    // Builds the column list and the named placeholders from the same map. keys() gives the same
    // sorted order both times, so each column meets its own value. Table and field names go into
    // the SQL as text; only the values are bound.
    static void vloz(db::Database &d, const QString &tabulka, const QVariantMap &m)
    {
        QStringList znacky;
        for (const QString &k : m.keys())
            znacky << QLatin1Char(':') + k;
        d.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabulka, m.keys().join(QLatin1Char(',')), znacky.join(QLatin1Char(','))), m);
    }
    // Dumps a table in counter order, so that equal contents give equal strings. A null is written
    // as <null>, which keeps it apart from an empty text: "<null>|" against "|".
    QString vypis(db::Database &d, const QString &tabulka)
    {
        QString s;
        for (const db::Record &r : d.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(tabulka))) {
            for (const QVariant &v : r.values())
                s += v.isNull() ? QStringLiteral("<null>|") : v.toString() + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
        return s;
    }

    // tree must stay declared before invMaj: members are initialised in the order of declaration,
    // and the database takes its folder from tree.
    zt::CompanyTree tree;
    db::Database invMaj{tree.agenda(QStringLiteral("Inv_maj"))};
};

TEST_F(Majetek, DepreciationFileLinesByMonth)
{
    vloz(invMaj, "Him", traktor());
    QVariantMap vyrazeny = traktor();
    vyrazeny["Inv_cislo"] = "B1";
    vyrazeny["Nazev"] = "Žací lišta";
    vyrazeny["Mesic_zarazeni"] = 1;
    vyrazeny["Mesic_vyrazeni"] = 5;
    vloz(invMaj, "Him", vyrazeny);
    // Without number, month, year or price the row still gets a line: the missing number prints as
    // 0, the missing date as 12/1991, and the percentage 0.0005 as 0.
    vloz(invMaj, "Him", {{"Nazev", "Bez čísla"}, {"Ucetni_procento", 0.0005}});

    const QString soubor = QDir(tree.outputs()).filePath(QStringLiteral("dm.TXT"));
    // Every call writes to the same path, so the comparisons also need the previous contents to be
    // replaced. The checks are EXPECT because ASSERT cannot be used in a lambda that returns a
    // value.
    auto obsah = [&](int m) {
        const io::Status s = zapisTextovySouborDm(invMaj, m, 2024, soubor);
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // In inventory-number order: the empty number first.
    EXPECT_EQ(obsah(12), QByteArray("0;Bez čísla;0;0;12/1991;0;0;0;0;0;\r\n"
                                    "A12;Traktor;2;3;7/2024;120000;12,5;15000;45000;75000;\r\n")
                             .replace("Bez čísla", io::toCp1250(QStringLiteral("Bez čísla"))));
    // In month 4 A12 is not yet in use, while B1 has four months: 4 x 1250 = 5000, 30000 + 5000 =
    // 35000, 120000 - 35000 = 85000. The file is in code page 1250, so the accented names of the
    // literal are swapped for their converted bytes.
    EXPECT_EQ(obsah(4), QByteArray("0;Bez čísla;0;0;12/1991;0;0;0;0;0;\r\n"
                                   "B1;Žací lišta;2;3;1/2024;120000;12,5;5000;35000;85000;\r\n")
                            .replace("Bez čísla", io::toCp1250(QStringLiteral("Bez čísla")))
                            .replace("Žací lišta", io::toCp1250(QStringLiteral("Žací lišta"))));
    // The month of disposal already has no line, so month 4 is the last for B1; the month of
    // putting into use does have one, so A12 starts with month 7.
    EXPECT_FALSE(obsah(5).contains("B1;"));
    EXPECT_FALSE(obsah(6).contains("A12;"));
    EXPECT_TRUE(obsah(7).contains("A12;"));

    const db::Record r = invMaj.select(QStringLiteral("SELECT * FROM Him WHERE Inv_cislo = 'A12'")).front();
    // Eleven months: 11 x 1250 = 13750, 30000 + 13750 = 43750 and 120000 - 43750 = 76250. The line
    // comes without the line end that the file has.
    EXPECT_EQ(radekDm(r, 11, 2024), QStringLiteral("A12;Traktor;2;3;7/2024;120000;12,5;13750;43750;76250;"));
}

TEST_F(Majetek, DepreciationFileNamesAndNumbers)
{
    // The extension may be in either case and a path may precede the name, but something must
    // stand before the extension.
    const std::vector<std::pair<QString, bool>> jmena = {{"a.TXT", true}, {"x.txt", true}, {".TXT", false},
                                                         {"dm.CSV", false}, {"C:\\ROK01\\SOUBOR.TXT", true}};
    for (const auto &[j, ok] : jmena) {
        SCOPED_TRACE(j.toStdString());
        EXPECT_EQ(platnyNazevTxt(j), ok);
    }
    EXPECT_EQ(zapisTextovySouborDm(invMaj, 12, 2024, QStringLiteral("dm.CSV")).error(), QStringLiteral("Chybné jméno souboru."));
    EXPECT_EQ(zapisTextovySouborDm(invMaj, 12, 2024, QDir(tree.outputs()).filePath(QStringLiteral("nic/dm.TXT"))).error(),
              QStringLiteral("Zadaná cesta pro uložení souboru neexistuje."));

    // Decimal comma, no grouping of thousands and no exponent, even for 1e20 or 0.00001. Negative
    // zero loses its sign, and the binary remainder of 0.1 + 0.2 does not show.
    const std::vector<std::pair<double, QString>> cisla = {
        {12345.5, "12345,5"}, {0, "0"}, {-0.0, "0"}, {1e20, "100000000000000000000"}, {0.1 + 0.2, "0,3"},
        {-75000, "-75000"}, {1234567.891, "1234567,891"}, {0.00001, "0,00001"}};
    for (const auto &[x, text] : cisla) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(cisloDm(x), text);
    }
}

TEST_F(Majetek, ClearingEmptiesTheEightTaxFieldsOfEveryAsset)
{
    // The tax fields are filled first, as the null checks would otherwise pass without any
    // clearing. Two rows show that the clearing goes beyond the first one.
    QVariantMap m = traktor();
    for (const QString &p : danovaPole())
        m.insert(p, 3);
    vloz(invMaj, "Him", m);
    vloz(invMaj, "Him", m);
    ASSERT_TRUE(zrusDanoveHodnoty(invMaj).ok());
    for (const db::Record &r : invMaj.select(QStringLiteral("SELECT * FROM Him"))) {
        for (const QString &p : danovaPole())
            EXPECT_TRUE(r.value(p).isNull()) << p.toStdString();
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Opravky_ucetni_11")).toDouble(), 30000);
    }
}

TEST_F(Majetek, JoiningAppendsByTheCopyRulesAndTwiceDoubles)
{
    const QString dilci = tree.addCompany(QStringLiteral("DILCI24")) + QStringLiteral("/Inv_maj");
    db::Database pridavany(dilci);
    assets::tabulky::zaloz_chybejici_tabulky(pridavany);
    QVariantMap m = traktor();
    // Values that test the copy rules: the 0 and the 0.0004 are to arrive as null, CZ_C and
    // zbytkova_hodnota are not to be taken over at all, and vst12 is to arrive unchanged.
    m.insert("Stredisko", 0);
    m.insert("Povyseni", 0.0004);
    m.insert("CZ_C", "X1");
    m.insert("zbytkova_hodnota", 5);
    m.insert("vst12", 99);
    vloz(pridavany, "Him", m);
    vloz(pridavany, "Him", {{"Inv_cislo", "A13"}});
    vloz(pridavany, "Dhim", {{"Cislo", "D1"}, {"Kusy", 2}, {"Stred", 0}, {"Osoba", 4}, {"Klice", "K"}});
    vloz(invMaj, "Him", {{"Inv_cislo", "VLASTNI"}});
    const QString zdroj = vypis(pridavany, "Him");

    // Joining does not look for numbers already present: each round appends both source rows
    // again, which with the own row makes 1 + 2 x 2 = 5.
    for (int kolo = 1; kolo <= 2; ++kolo) {
        const auto r = spojDilciSoubory(invMaj, DilciSoubor::Him, dilci);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(*r, 2);
    }
    EXPECT_EQ(invMaj.rowCount("Him"), 5);
    const UdajeSouboru u = udajeSouboru(invMaj, DilciSoubor::Him);
    EXPECT_EQ(u.jmeno, QStringLiteral("HIM.DB"));
    EXPECT_EQ(u.ulozen, QDir::cleanPath(invMaj.folder()));
    EXPECT_EQ(u.zaznamu, 5);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4} v \\d{1,2}\\.\\d\\d hod\\.$")).match(u.aktualizace).hasMatch())
        << u.aktualizace.toStdString();
    EXPECT_EQ(vypis(pridavany, "Him"), zdroj);
    const auto a12 = invMaj.select(QStringLiteral("SELECT * FROM Him WHERE Inv_cislo = 'A12' ORDER BY Pocitadlo"));
    ASSERT_EQ(a12.size(), 2u);
    const db::Record &r = a12.front();
    // The own row VLASTNI holds counter 1, so the first appended row gets 2; the source's counter
    // is not taken over.
    EXPECT_EQ(r.value("Pocitadlo").toInt(), 2);
    EXPECT_DOUBLE_EQ(r.value("Vstupni_cena_ucetni_11").toDouble(), 120000);
    EXPECT_DOUBLE_EQ(r.value("Opravky_ucetni_11").toDouble(), 30000);
    EXPECT_DOUBLE_EQ(r.value("vst12").toDouble(), 99);
    for (const char *prazdne : {"Stredisko", "Povyseni", "CZ_C", "zbytkova_hodnota", "maj_ucet_su"})
        EXPECT_TRUE(r.value(QLatin1String(prazdne)).isNull()) << prazdne;

    const auto d = spojDilciSoubory(invMaj, DilciSoubor::Dhim, dilci);
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    const db::Record dr = invMaj.select(QStringLiteral("SELECT * FROM Dhim")).front();
    EXPECT_EQ(dr.value("Cislo").toString(), QStringLiteral("D1"));
    EXPECT_EQ(dr.value("Osoba").toInt(), 4);
    EXPECT_TRUE(dr.value("Stred").isNull());
    EXPECT_TRUE(dr.value("Klice").isNull());
}

TEST_F(Majetek, AJoinThatFailsOrFindsNoFileAppendsNothing)
{
    const QString dilci = tree.addCompany(QStringLiteral("DILCI24")) + QStringLiteral("/Inv_maj");
    db::Database pridavany(dilci);
    assets::tabulky::zaloz_chybejici_tabulky(pridavany);
    for (int i = 0; i < 3; ++i)
        vloz(pridavany, "Him", traktor());
    vloz(invMaj, "Him", {{"Inv_cislo", "VLASTNI"}});
    const QString pred = vypis(invMaj, "Him");

    // Three rows are to be joined and the callback throws when it is given 2. The exception must
    // come back as a failed result with its text, and whatever was appended by then must be gone.
    const auto r = spojDilciSoubory(invMaj, DilciSoubor::Him, dilci, [](int n) {
        if (n == 2)
            throw db::Error(QStringLiteral("Tabulka je zamčena."));
    });
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Tabulka je zamčena."));
    EXPECT_EQ(vypis(invMaj, "Him"), pred);

    const QString prazdna = tree.addCompany(QStringLiteral("PRAZDNA24")) + QStringLiteral("/Ucet");
    const auto nenalezen = spojDilciSoubory(invMaj, DilciSoubor::Dhim, prazdna);
    ASSERT_FALSE(nenalezen.ok());
    EXPECT_EQ(nenalezen.error(), QStringLiteral("Soubor \"%1/DHIM.DB\" nebyl nalezen.").arg(prazdna));
    EXPECT_EQ(vypis(invMaj, "Him"), pred);

    EXPECT_EQ(upravCestu(QStringLiteral("A:\\")), QStringLiteral("A:"));
    EXPECT_EQ(upravCestu(QStringLiteral("A:\\X")), QStringLiteral("A:\\X"));
}

} // namespace
