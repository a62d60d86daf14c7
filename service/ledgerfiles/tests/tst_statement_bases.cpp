/*
 * Checks the creation of the two statement tables, rovy_h_p with 180 rows and rovy_pri with 318,
 * by calling service::zalozZakladyVykazu and by clicking the form's buttons. Golden dumps hold the
 * full content, while numbering, counts and chosen rows are checked by query. The remaining tests
 * compare dumps from before and after a refused question or a failed write, to show that an
 * existing table stays as it was.
 */
#include "dump.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "golden.h"
#include "ledger/journal/registers.h"
#include "service/ledgerfiles/statement_bases.h"
#include "service/ledgerfiles/statement_bases_form.h"
#include "service/ledgerfiles/statement_rows.h"

#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using service::DruhZakladu;

class ZakladyVykazu : public ::testing::Test {
protected:
    void SetUp() override { tree.startAs(QStringLiteral("Firma")); }
    QString ucetDir() const { return tree.agenda(QStringLiteral("Ucet")); }
    void klikni(const char *tlacitko)
    {
        // Button2 leads to rovy_pri and Button3 to rovy_h_p, as the tests below rely on.
        service::TForm4 form;
        form.nastavUcet(ucetDir());
        form.findChild<QPushButton *>(QString::fromLatin1(tlacitko))->click();
    }
    zt::CompanyTree tree;
};

TEST_F(ZakladyVykazu, BothFilesAsTheGoldenDumps)
{
    struct Pripad {
        DruhZakladu druh;
        const char *soubor;
        int radku;
        QMap<QString, int> sekce;
    };
    // The section counts add up to the row counts: 119 + 61 = 180 and 202 + 62 + 54 = 318.
    const Pripad pripady[] = {
        {DruhZakladu::Hospodarska, "rovy_h_p.txt", 180, {{QStringLiteral("ROZVAHA"), 119}, {QStringLiteral("VÝSLEDOVKA"), 61}}},
        {DruhZakladu::Prispevkova, "rovy_pri.txt", 318,
         {{QStringLiteral("ROZVAHA"), 202}, {QStringLiteral("VÝSLEDOVKA"), 62}, {QStringLiteral("PŘÍLOHA"), 54}}},
    };
    db::Database ucet(ucetDir());
    int sParametrem = 0;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.soubor);
        ASSERT_TRUE(service::zalozZakladyVykazu(ucet, p.druh));
        const QString tabulka = service::tabulkaZakladu(p.druh);
        lft::porovnejSeVzorem(lft::vypis(ucet, tabulka), QString::fromLatin1(p.soubor));
        EXPECT_EQ(ucet.rowCount(tabulka), p.radku);
        // Rows 1 upward without gaps in each section, sections in the order written.
        QMap<QString, int> posledni;
        // posledni holds the last row number seen per section. A section not met before reads as
        // 0, so its first row has to be 1 and each next one higher by 1. After the loop the last
        // numbers equal the section sizes, for example 119 for ROZVAHA in rovy_h_p, which is why
        // the map can be compared with sekce.
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT jaky_vykaz, Radek FROM %1 ORDER BY Pocitadlo").arg(tabulka))) {
            const QString s = r.value(0).toString();
            EXPECT_EQ(r.value(1).toInt(), posledni.value(s) + 1) << qPrintable(s);
            posledni[s] = r.value(1).toInt();
        }
        EXPECT_EQ(posledni, p.sekce);
        sParametrem += ucet.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Parametr <> ''").arg(tabulka)).toInt();
        EXPECT_EQ(ucet.tables(), QStringList{tabulka}) << "no work table is left";
        // The table is dropped so that the next turn's table list again holds a single name.
        ucet.dropTable(tabulka);
    }
    EXPECT_EQ(sParametrem, 371);
}

TEST_F(ZakladyVykazu, RowsTheStatementsLeanOn)
{
    db::Database ucet(ucetDir());
    ASSERT_TRUE(service::zalozZakladyVykazu(ucet, DruhZakladu::Hospodarska));
    ASSERT_TRUE(service::zalozZakladyVykazu(ucet, DruhZakladu::Prispevkova));
    struct Pripad {
        const char *tabulka;
        const char *vykaz;
        int radek;
        const char *oznaceni;
        const char *text;
        const char *parametr;
    };
    // Texts are compared to the character, leading and inner blanks included, so a trimmed or
    // realigned text fails. An empty string here matches both an empty field and NULL, as
    // toString() gives an empty text for both.
    const Pripad pripady[] = {
        {"rovy_h_p", "ROZVAHA", 1, "", "AKTIVA CELKEM                      (ř.02+03+31+62)", ""},
        {"rovy_h_p", "ROZVAHA", 5, "B.  I.   1.", "Zřizovací výdaje", "011,k071"},
        {"rovy_h_p", "ROZVAHA", 36, "         4.", "Zvířata", "124,k195"},
        {"rovy_h_p", "VÝSLEDOVKA", 52, "     **", "Výsledek hospodaření za běžnou činnost (ř.30+48-49", ""},
        {"rovy_pri", "ROZVAHA", 48, "", "Zvířata                                      (124)", "124"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(p.tabulka), QString::fromUtf8(p.vykaz)).arg(p.radek).toStdString());
        const std::vector<db::Record> r = ucet.select(
            QStringLiteral("SELECT Oznaceni, Text, Parametr FROM %1 WHERE jaky_vykaz = :v AND Radek = :r").arg(QString::fromLatin1(p.tabulka)),
            {{QStringLiteral("v"), QString::fromUtf8(p.vykaz)}, {QStringLiteral("r"), p.radek}});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].value(0).toString(), QString::fromUtf8(p.oznaceni));
        EXPECT_EQ(r[0].value(1).toString(), QString::fromUtf8(p.text));
        EXPECT_EQ(r[0].value(2).toString(), QString::fromUtf8(p.parametr));
    }
    // The bracket of the subsidised row 48 stays in column 50.
    EXPECT_EQ(QString::fromUtf8(service::radkyRozvahaPrispevkova()[47].text).size(), 50);
}

TEST_F(ZakladyVykazu, NoToTheQuestionLeavesTheFileAndSaysNothing)
{
    db::Database ucet(ucetDir());
    ucet.createTable(ledger::rovyDef(QStringLiteral("rovy_pri")));
    // A row of the user's own, so that an overwrite cannot pass unnoticed in the dump.
    ucet.exec(QStringLiteral("INSERT INTO rovy_pri (jaky_vykaz, Radek, Text) VALUES ('ROZVAHA', 1, 'vlastní řádek')"));
    const QString pred = lft::vypis(ucet, QStringLiteral("rovy_pri"));
    {
        zt::Boxes boxes;
        boxes.no();
        klikni("Button2");
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Soubor \"ROVY_PRI.DB\" již existuje.\n\nPřemazat?")});
        EXPECT_EQ(lft::vypis(ucet, QStringLiteral("rovy_pri")), pred);
    }
    zt::Boxes boxes;
    boxes.yes();
    klikni("Button2");
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubor byl řádně založen."));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("rovy_pri")), 318);
    // The business file did not exist: no question.
    boxes.clear();
    klikni("Button3");
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Soubor byl řádně založen.")});
    EXPECT_EQ(ucet.rowCount(QStringLiteral("rovy_h_p")), 180);
}

TEST_F(ZakladyVykazu, FailureHalfWayLeavesTheOldFileOrNone)
{
    db::Database ucet(ucetDir());
    // Throws when called with 100, a number below the 180 rows of rovy_h_p.
    auto chyba = [](int n) {
        if (n == 100)
            throw db::Error(QStringLiteral("Zápis se nepodařil."));
    };
    io::Status s = service::zalozZakladyVykazu(ucet, DruhZakladu::Hospodarska, chyba);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error(), QStringLiteral("Soubor \"ROVY_H_P.DB\" nebyl založen, dosavadní stav zůstal beze změny.\n\nZápis se nepodařil."));
    // With no earlier file there is nothing to go back to, so neither the table nor a work table
    // may remain.
    EXPECT_TRUE(ucet.tables().isEmpty());

    ASSERT_TRUE(service::zalozZakladyVykazu(ucet, DruhZakladu::Hospodarska));
    // Radek = 2 occurs once in ROZVAHA and once in VÝSLEDOVKA, so two rows are changed, and a
    // re-creation would undo both.
    ucet.exec(QStringLiteral("UPDATE rovy_h_p SET Parametr = '999' WHERE Radek = 2"));
    const QString pred = lft::vypis(ucet, QStringLiteral("rovy_h_p"));
    EXPECT_FALSE(service::zalozZakladyVykazu(ucet, DruhZakladu::Hospodarska, chyba));
    EXPECT_EQ(lft::vypis(ucet, QStringLiteral("rovy_h_p")), pred);
    EXPECT_EQ(ucet.tables(), QStringList{QStringLiteral("rovy_h_p")});
}

} // namespace
