/*
 * Prints the two statements and the definition list from the report templates and checks what
 * comes out. Postings are calculated into rows; the rows, options and company details are bound to
 * a template, and the prepared document is then read as text, as PDF or as a spreadsheet. One test
 * posts amounts whose totals round apart and follows the warning through those three outputs until
 * a correction removes it.
 */
#include "ledger/statements/statement_print.h"

#include "ledger/statements/statement_definitions.h"

#include "framework/preview/page_exports.h"
#include "framework/testing/xlsx_cells.h"
#include "ledger/statements/tests/golden_pdf.h"
#include "ledger/statements/tests/statement_fixture.h"
#include "platform/report/template.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

// The same options go to the calculation and to the print, so amounts and headings agree. The
// order is fixed: load the template, bind the data, then prepare. EXPECT does not stop the
// function, so a failed calculation falls back to no rows and a failed prepare to an empty
// document.
report::Document vytiskni(const framework::Firma &firma, Vykaz vykaz, const VolbyVykazu &volby)
{
    const auto radky = spocitejFirmu(firma, volby);
    EXPECT_TRUE(radky.ok());
    report::TemplateReport r;
    const io::Status s = r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/%1.fr3").arg(nazevSablony(vykaz))));
    EXPECT_TRUE(s.ok()) << s.error().toStdString();
    const TextyFirmy texty{QStringLiteral("společnost s ručením omezeným"), QStringLiteral("Pilařská výroba"),
                           QStringLiteral("603 123 456"), QDate(2025, 3, 28)};
    pripravTiskVykazu(r, vykaz, radky.ok() ? radky.value() : std::vector<RadekHodnot>{}, volby, texty, firma);
    auto doc = r.prepare();
    EXPECT_TRUE(doc.ok()) << doc.error().toStdString();
    return doc.ok() ? doc.value() : report::Document{};
}

class TiskVykazu : public statements_test::Firma {
protected:
    // The books these postings give: 100 000 on 221 and 50 000 on 311 make 150 000 of assets; 100
    // 000 on 411, 30 000 on 321 and a result of 50 000 - 30 000 = 20 000 make the same on the
    // other side.
    TiskVykazu()
    {
        zauctuj(1, 221, 411, 100000);
        zauctuj(2, 311, 602, 50000);
        zauctuj(3, 501, 321, 30000);
        firma.udaje.Adr1 = QStringLiteral("Pila Horní Dolní s.r.o.");
        firma.udaje.Adr3 = QStringLiteral("Dolní 5, 543 21 Horní");
        firma.udaje.ICO = QStringLiteral("12345678");
    }

    report::Document dokument(Vykaz vykaz, const VolbyVykazu &volby = {}) { return vytiskni(firma, vykaz, volby); }
};

// The y of the first item on the first page whose text holds `text`.
double poloha(const report::Document &d, const QString &text)
{
    if (!d.pages.empty())
        for (const report::PageItem &i : d.pages.front().items)
            if (i.text.contains(text))
                return i.rect.top();
    // The -1 alone could pass for a place above other items in an EXPECT_LT, so a missing text has
    // to be recorded as a failure here.
    ADD_FAILURE() << "no item " << text.toStdString();
    return -1;
}

} // namespace

TEST_F(TiskVykazu, BalanceSheetPdfEqualsItsGoldenFile)
{
    statements_test::porovnejSeZlatym(statements_test::pdfText(dokument(Vykaz::Rozvaha)), QStringLiteral("rozvaha.txt"));
}

TEST_F(TiskVykazu, ProfitAndLossPdfEqualsItsGoldenFile)
{
    statements_test::porovnejSeZlatym(statements_test::pdfText(dokument(Vykaz::VykazZiskuAZtrat)), QStringLiteral("vykaz_zisku_a_ztrat.txt"));
}

// The spreadsheet copy of the preview: the total line without a designation keeps its amounts in
// their columns, and they are numbers.
TEST_F(TiskVykazu, BalanceSheetSpreadsheetKeepsItsColumns)
{
    VolbyVykazu v;
    v.tisice = false;
    v.zkraceny = true;
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("rozvaha.xlsx"));
    ASSERT_TRUE(framework::zapisXlsx(dokument(Vykaz::Rozvaha, v), soubor).ok());
    const std::vector<std::vector<std::string>> radky = zt::xlsxRadky(soubor);
    // The title row has a single cell, so the size is checked before r[1] is read. The row is
    // returned by copy, as the fallback is a temporary.
    auto radek = [&](const std::string &text) {
        for (const auto &r : radky)
            if (r.size() > 1 && r[1] == text)
                return r;
        ADD_FAILURE() << "no line " << text;
        return std::vector<std::string>{};
    };
    using R = std::vector<std::string>;
    // The third column holds the title's "Předmět podnikání", which begins where no column does.
    ASSERT_FALSE(radky.empty());
    EXPECT_EQ(radky[0], (R{"ROZVAHA"}));
    EXPECT_EQ(radek("Text"), (R{"Označení", "Text", "", "Řádek", "Brutto", "Korekce", "Netto", "Minulé"}));
    // Numbers read back with a leading "=", labels without. An empty Korekce is kept as a blank
    // cell and not a 0, and the row ends at Netto, one cell short of the heading.
    EXPECT_EQ(radek("AKTIVA CELKEM"), (R{"", "AKTIVA CELKEM", "", "=1", "=150000", "", "=150000"}));
    EXPECT_EQ(radek("Peněžní prostředky"), (R{"C.IV.", "Peněžní prostředky", "", "=71", "=100000", "", "=100000"}));
    EXPECT_EQ(radek("PASIVA CELKEM"), (R{"", "PASIVA CELKEM", "", "=78", "=150000", "", "=150000"}));
}

TEST_F(TiskVykazu, OptionsReachTheDataSetAndTheVariables)
{
    VolbyVykazu v;
    // Month 3 becomes the closing day 31.3.2024, and tisice = false gives "(v Kč)" with 100 000 in
    // full. Account 353 has no posting, yet its line is expected in print.
    v.mesic = 3;
    v.zkraceny = true;
    v.nuly = true;
    v.kontrolniUcty = true;
    v.tisice = false;
    const QString text = dokument(Vykaz::Rozvaha, v).allText();
    for (const char *t : {"ke dni 31.3.2024 (v Kč)", "ve zkráceném rozsahu pro malou účetní jednotku",
                          "Pohledávky za upsaný základní kapitál  (353)", "100 000", "Peněžní prostředky"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << text.toStdString();
    }
    // The abridged statement leaves out the detailed lines.
    EXPECT_FALSE(text.contains(QStringLiteral("Peněžní prostředky na účtech")));
    EXPECT_FALSE(dokument(Vykaz::Rozvaha).allText().contains(QStringLiteral("(353)")));
}

TEST_F(TiskVykazu, DefinitionPrintShowsTheListedRowsAsTheWindowDoes)
{
    db::Database u(firma.ucet());
    // Set before the select below, which supplies the -1 expected in the text; the row is the one
    // with account 353.
    u.exec(QStringLiteral("UPDATE VykazyH SET Kor = -1 WHERE Sekce = 'A' AND Radek = 2"));
    report::TemplateReport r;
    ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/uc_vykazy_definice.fr3"))).ok());
    pripravTiskDefinic(r, u.select(dotazDefinic(true, false)), QStringLiteral("Rozvaha"));
    const auto doc = r.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    const QString text = doc.value().allText();
    for (const char *t : {"Rozvaha", "AKTIVA CELKEM", "automatický součet řádků", "Pohledávky za upsaný základní kapitál",
                          "353", "-1", "ANO", "PASIVA CELKEM"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Provozní výsledek")));
}

// 575 380 Kč on both sides print 576 beside 575: the preview, the PDF and the spreadsheet say it
// above the statement, and the lines stay as rounded; the typed correction takes the warning away.
using TiskRozdilu = statements_test::Firma;

TEST_F(TiskRozdilu, TotalsApartAreSaidAboveTheStatementUntilCorrected)
{
    zauctuj(1, 211, 411, 287690);
    zauctuj(1, 221, 411, 287690);
    const QString rozdil = QStringLiteral("AKTIVA CELKEM 576, PASIVA CELKEM 575: rozdíl 1 (běžné období)");

    const report::Document d = vytiskni(firma, Vykaz::Rozvaha, {});
    // The top coordinate grows down the page, so the smaller one is higher.
    EXPECT_LT(poloha(d, rozdil), poloha(d, QStringLiteral("Označení")));
    EXPECT_TRUE(d.allText().contains(QStringLiteral("„Korekce zaokrouhlení u sestavy zaokrouhlené na tisíce Kč“")));
    const QString pdf = statements_test::pdfText(d);
    ASSERT_TRUE(pdf.contains(rozdil)) << pdf.toStdString();
    EXPECT_LT(pdf.indexOf(rozdil), pdf.indexOf(QStringLiteral("Označení")));

    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("rozvaha.xlsx"));
    ASSERT_TRUE(framework::zapisXlsx(d, soubor).ok());
    // -1 means not found, and the < 0 tests keep the first hit should a later row repeat the text.
    int radekRozdilu = -1, radekHlavicky = -1, i = 0;
    for (const auto &r : zt::xlsxRadky(soubor)) {
        for (const std::string &c : r) {
            if (radekRozdilu < 0 && QString::fromStdString(c).contains(rozdil))
                radekRozdilu = i;
            if (radekHlavicky < 0 && c == "Označení")
                radekHlavicky = i;
        }
        ++i;
    }
    // Needed beside the next check: a warning that was not found would leave -1, which is less
    // than the number of a heading row that was.
    EXPECT_GE(radekRozdilu, 0);
    EXPECT_LT(radekRozdilu, radekHlavicky);

    // The profit and loss of this company agrees with A.V. and says nothing.
    EXPECT_FALSE(vytiskni(firma, Vykaz::VykazZiskuAZtrat, {}).allText().contains(QStringLiteral("POZOR")));
    db::Database u(firma.ucet());
    u.exec(QStringLiteral("UPDATE VykazyH SET Kor = 1 WHERE Sekce = 'P' AND Radek = 81"));
    EXPECT_FALSE(vytiskni(firma, Vykaz::Rozvaha, {}).allText().contains(QStringLiteral("POZOR")));
}
