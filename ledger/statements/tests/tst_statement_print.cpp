#include "ledger/statements/statement_print.h"

#include "ledger/statements/statement_definitions.h"

#include "ledger/statements/tests/golden_pdf.h"
#include "ledger/statements/tests/statement_fixture.h"
#include "platform/report/template.h"

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

class TiskVykazu : public statements_test::Firma {
protected:
    TiskVykazu()
    {
        zauctuj(1, 221, 411, 100000);
        zauctuj(2, 311, 602, 50000);
        zauctuj(3, 501, 321, 30000);
        firma.udaje.Adr1 = QStringLiteral("Pila Horní Dolní s.r.o.");
        firma.udaje.Adr3 = QStringLiteral("Dolní 5, 543 21 Horní");
        firma.udaje.ICO = QStringLiteral("12345678");
    }

    report::Document dokument(Vykaz vykaz, const VolbyVykazu &volby = {})
    {
        const auto radky = spocitejFirmu(firma, volby);
        EXPECT_TRUE(radky.ok());
        report::TemplateReport r;
        const io::Status s = r.loadFromFile(
            zt::sourcePath(QStringLiteral("templates/Sablony/%1.fr3").arg(nazevSablony(vykaz))));
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        const TextyFirmy texty{QStringLiteral("společnost s ručením omezeným"), QStringLiteral("Pilařská výroba"),
                               QStringLiteral("603 123 456"), QDate(2025, 3, 28)};
        pripravTiskVykazu(r, vykaz, radky.ok() ? radky.value() : std::vector<RadekHodnot>{}, volby, texty, firma);
        auto doc = r.prepare();
        EXPECT_TRUE(doc.ok()) << doc.error().toStdString();
        return doc.ok() ? doc.value() : report::Document{};
    }
};

} // namespace

TEST_F(TiskVykazu, BalanceSheetPdfEqualsItsGoldenFile)
{
    statements_test::porovnejSeZlatym(statements_test::pdfText(dokument(Vykaz::Rozvaha)), QStringLiteral("rozvaha.txt"));
}

TEST_F(TiskVykazu, ProfitAndLossPdfEqualsItsGoldenFile)
{
    statements_test::porovnejSeZlatym(statements_test::pdfText(dokument(Vykaz::VykazZiskuAZtrat)), QStringLiteral("vykaz_zisku_a_ztrat.txt"));
}

TEST_F(TiskVykazu, OptionsReachTheDataSetAndTheVariables)
{
    VolbyVykazu v;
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
