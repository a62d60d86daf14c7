/*
 * Tests what comes after a build: the statement print, the manual correction dialog, the full
 * check window and the exports of the results screen. The print tests get their lines from
 * vystup(), lay them out and search the page items for texts, positions and fonts. The export
 * tests use Vysledky, which keeps the database, the work table, the statement and the screen
 * together. The screen consults the control record and existing files at the time of an export, so
 * a test can change them after the screen is set up.
 */
#include "framework/testing/boxes.h"
#include "ledger/journal/control.h"
#include "ledger/legacy_statements/full_check_form.h"
#include "ledger/legacy_statements/results_form.h"
#include "ledger/legacy_statements/statement_print.h"
#include "ledger/legacy_statements/workbook_output.h"
#include "platform/report/pagemodel.h"
#include "service/ledgerfiles/statement_bases.h"

#include "legacy_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ledger::legacy;
using legacy_test::Firma;

namespace {

// The built lines of a kind from the delivered table, all values zero.
std::vector<RadekVystupu> vystup(const framework::Firma &firma, Tabulka druh)
{
    db::Database u(firma.ucet());
    // The base table must exist before nactiRadky reads it from the same database.
    EXPECT_TRUE(service::zalozZakladyVykazu(u, druh == Tabulka::Hospodarska ? service::DruhZakladu::Hospodarska
                                                                             : service::DruhZakladu::Prispevkova)
                    .ok());
    return sestavRadky(nactiRadky(u, druh), druh, Hodnoty{}, {2024, QStringLiteral("12"), QStringLiteral("1"), Zaokrouhleni::Ne});
}

// Returns the first text item, in page order, that starts with the given characters; leading
// blanks count. The pointer goes into the document, which must outlive it. Without a hit strana is
// left untouched, so a caller sets it to -1 beforehand.
const report::PageItem *text(const report::Document &d, const QString &zacatek, int *strana = nullptr)
{
    for (int p = 0; p < d.pageCount(); ++p)
        for (const report::PageItem &i : d.pages[size_t(p)].items)
            if (i.kind == report::ItemKind::Text && i.text.startsWith(zacatek)) {
                if (strana)
                    *strana = p;
                return &i;
            }
    return nullptr;
}

using Tisk = Firma;

} // namespace

TEST_F(Tisk, BusinessPartsOnTheirPagesWithSizesAndSignatureBlocks)
{
    const auto radky = vystup(firma, Tabulka::Hospodarska);
    const report::Document d = TForm63(radky, Tabulka::Hospodarska)->layout();
    int strana = -1;
    // The 47 blanks are how the title is centred on its line, so they belong to the text searched
    // for.
    const report::PageItem *titul = text(d, QString(47, QLatin1Char(' ')) + QStringLiteral("ROZVAHA V PLNÉM ROZSAHU"), &strana);
    ASSERT_NE(titul, nullptr);
    EXPECT_EQ(strana, 0);
    EXPECT_EQ(titul->font.size, 6);
    EXPECT_EQ(titul->font.family, QStringLiteral("DejaVu Sans Mono"));
    // Line heights are given in pixels at 96 per inch, and the page model holds millimetres: 16 *
    // 25.4 / 96 is about 4.23 mm.
    EXPECT_NEAR(titul->rect.height(), 16 * 25.4 / 96, 1e-9);
    const report::PageItem *strana2 = text(d, QStringLiteral("strana 2"), &strana);
    ASSERT_NE(strana2, nullptr);
    EXPECT_GT(strana, 0);
    // This line is taller, 23 pixels or about 6.09 mm.
    EXPECT_NEAR(strana2->rect.height(), 23 * 25.4 / 96, 1e-9);
    const report::PageItem *vykaz = text(d, QString(34, QLatin1Char(' ')) + QStringLiteral("VÝKAZ ZISKU A ZTRÁTY"));
    ASSERT_NE(vykaz, nullptr);
    EXPECT_EQ(vykaz->font.size, 8);
    // The business block under "R 4" and "V 2" only; never the subsidised one.
    EXPECT_EQ(d.allText().count(QStringLiteral("Sestaveno dne:")), 2);
    EXPECT_EQ(d.allText().count(QStringLiteral("Okamžik sestavení:")), 0);
}

TEST_F(Tisk, SubsidisedFixedLinesFollowTheContentLine)
{
    const auto radky = vystup(firma, Tabulka::Prispevkova);
    const report::Document d = TForm63(radky, Tabulka::Prispevkova)->layout();
    QStringList texty;
    for (int p = 0; p < d.pageCount(); ++p)
        texty << d.texts(p);
    // The whole line is compared, padding included, because the columns of the printed form depend
    // on it.
    const qsizetype i = texty.indexOf(QStringLiteral("            | majetek převzatý k privatizaci               (064)|204 |              |"));
    // Covers a text that was not found (-1) and also protects the reads at i - 2 and i - 1 below.
    ASSERT_GT(i, 1);
    // The expected order is the content line numbered 41, the fixed line with item 6., the line
    // found above, and a dashed rule three entries further on.
    EXPECT_TRUE(texty.at(i - 2).contains(QStringLiteral("| 41 |"))) << texty.at(i - 2).toStdString();
    EXPECT_TRUE(texty.at(i - 1).startsWith(QStringLiteral("         6. | Majetek převzatý k privatizaci")));
    EXPECT_TRUE(texty.at(i + 3).startsWith(QLatin1Char('-')));
    EXPECT_EQ(d.allText().count(QStringLiteral("Okamžik sestavení:")), 3);
    EXPECT_EQ(d.allText().count(QStringLiteral("Sestaveno dne:")), 0);
    EXPECT_EQ(pismoCasti(Tabulka::Prispevkova, QStringLiteral("R 2")).roztec, 13);
    EXPECT_EQ(pismoCasti(Tabulka::Hospodarska, QStringLiteral("P 1")).roztec, 0);
}

TEST(Rucni, WholeCrownsTakeACommaButNoDigitAfterIt)
{
    TForm62 f;
    f.show();
    // Two values leave the third field without a use, so it is hidden; the three values given
    // later bring it back.
    f.napln({12, -3}, desetinOpravy(Zaokrouhleni::Koruny));
    EXPECT_TRUE(f.Edit3->isHidden());
    EXPECT_EQ(f.texty(), (QStringList{QStringLiteral("12"), QStringLiteral("-3")}));
    f.Edit1->selectAll();
    // The selected text is replaced key by key: the minus is accepted at the start, the comma too,
    // but in whole crowns the 7 after it is dropped.
    QTest::keyClicks(f.Edit1, QStringLiteral("-5,7"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("-5,"));
    f.napln({1.5, 2, 3}, desetinOpravy(Zaokrouhleni::Tisice1));
    EXPECT_FALSE(f.Edit3->isHidden());
    f.Edit2->selectAll();
    // One decimal place is allowed here, so the 5 is dropped, and so is the minus, which does not
    // stand at the start.
    QTest::keyClicks(f.Edit2, QStringLiteral("4,25-"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("4,2"));
    zt::Boxes boxy;
    // A lone minus is a legal beginning while typing, so it has to be refused when the button is
    // pressed.
    f.Edit3->setText(QStringLiteral("-"));
    f.Button1Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("'-' není platné číslo."));
}

TEST_F(Tisk, FullCheckWindowFillsItsSixLists)
{
    // 501 covers 501/100, so the pair gives a finding in list 1 while the syntax stays correct.
    tabulka(Tabulka::Hospodarska, {{"ROZVAHA", 5, "501"}, {"ROZVAHA", 9, "501/100"}});
    TForm59 f;
    f.nastav(firma, Tabulka::Hospodarska);
    EXPECT_THROW(f.kontroluj(), db::Error); // no chart: the checks stop with the table's message
    db::Database u(firma.ucet());
    // With the chart created, even without accounts, the same window can run the checks again
    // after the exception.
    ledger::zaloz_osnovu(u);
    f.kontroluj();
    // A list without findings still has three rows; the text BEZ CHYBY stands in the last one.
    EXPECT_EQ(f.seznam(0)->count(), 3);
    EXPECT_EQ(f.seznam(0)->item(2)->text(), QString(28, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY"));
    EXPECT_EQ(f.seznam(1)->item(0)->text(), QStringLiteral("501        R  ř. 005"));
    // An empty chart: both items are missing from it.
    EXPECT_EQ(f.seznam(5)->count(), 2);
}

namespace {
// A results screen over a built statement of the kind (no lines needed for the outputs).
struct Vysledky {
    // The constructor follows a real run: fill the statement, create the work table, store its
    // name in the statement, then give the screen a pointer to vykaz. Because of that pointer the
    // object must stay where it was built.
    Vysledky(const framework::Firma &firma, Tabulka druh, Zaokrouhleni z) : u(firma.ucet())
    {
        vykaz.druh = druh;
        vykaz.zahlavi = {2024, QStringLiteral("2"), firma.udaje.ICO, z};
        vykaz.hodnoty.r(2, 1) = 1000;
        prace = zaloz_databazi_pro_vykaz(u, druh);
        vykaz.tabulka = prace->name();
        okno.nastav(firma, &vykaz);
    }
    db::Database u; // the work table keeps it
    SestavenyVykaz vykaz;
    // Declared after u and therefore destroyed before it, while the database is still open.
    std::unique_ptr<db::WorkTable> prace;
    // Last member, so it is destroyed first, while the statement it points to still exists.
    TForm61 okno;
};
} // namespace

TEST_F(Tisk, WorkbookRefusedInAClosedDecemberAndKeptOnNo)
{
    Vysledky v(firma, Tabulka::Hospodarska, Zaokrouhleni::Ne);
    zt::Boxes boxy;
    ledger::RidUcet rid;
    // The array is indexed by month number, so 12 is December. The statement itself is for month
    // 2; it is the closed December of its year that blocks the workbook.
    rid.uzavreno[12] = true;
    ledger::zapis_ridici_soubor(firma.ucet(), rid);
    v.okno.vystupSesit(true);
    EXPECT_EQ(boxy.last(), zpravaProsinec(2024));
    EXPECT_FALSE(QFile::exists(firma.ucet() + QStringLiteral("/ro_pl_24.xlsx")));

    rid.uzavreno[12] = false;
    ledger::zapis_ridici_soubor(firma.ucet(), rid);
    QFile stary(firma.ucet() + QStringLiteral("/ro_pl_24.xlsx"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("old workbook");
    stary.close();
    // Prepares the answer No to the question about overwriting, so it must come before the export.
    boxy.no();
    v.okno.vystupSesit(true);
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("POZOR: výkaz ve tvaru EXCEL již existuje.")));
    // After No the old content has to be unchanged, not merely a file of that name present.
    EXPECT_EQ(zt::readFile(stary.fileName()), QByteArray("old workbook"));
}

TEST_F(Tisk, RegionalFilesIntoThePickedFolderRemembered)
{
    Vysledky v(firma, Tabulka::Prispevkova, Zaokrouhleni::Ne);
    zt::Boxes boxy;
    const QString slozka = tree.outputs() + QStringLiteral("/kraj");
    QString nabidnuta;
    // Replaces the folder picker: it notes which folder was offered as the start and returns the
    // test's own.
    v.okno.vyberSlozky = [&](QWidget *, const QString &start) {
        nabidnuta = start;
        return slozka;
    };
    // This format requires thousands with two decimals, and the statement was built unrounded, so
    // it is refused and no start folder is recorded.
    v.okno.vystupKraj(true);
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor nelze nahrát, protože výkaz není sestavený v tisících na 2 des.místa."));
    EXPECT_TRUE(nabidnuta.isEmpty());
    v.okno.vystupKraj(false);
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("Soubor je nahraný ve složce ")));
    // The name comes from the company number in the statement header, which already has eight
    // digits.
    EXPECT_TRUE(QFile::exists(slozka + QStringLiteral("/12345678.10")));
    v.okno.vystupKraj(false);
    // The second export must offer the folder picked in the first one as its starting point.
    EXPECT_EQ(nabidnuta, slozka);
}
