// The prints of the cash-flow statement and of the subsidised organisations' statements, read
// back from their PDF.
#include "ledger/statements/cash_flow.h"
#include "ledger/statements/cash_flow_print.h"
#include "ledger/statements/subsidised_balance.h"
#include "ledger/statements/subsidised_pnl.h"
#include "ledger/statements/subsidised_print.h"

#include "ledger/statements/tests/golden_pdf.h"
#include "ledger/statements/tests/subsidised_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"
#include "service/ledgerfiles/cash_flow.h"

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

class Tisky : public statements_test::Prispevkova {
protected:
    Tisky()
    {
        // The clock is shared by the whole process; fixing it keeps the current day and time out
        // of output that is compared with stored files.
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 30)));
        firma.udaje = {QStringLiteral("Základní škola 'U Lípy'"), QStringLiteral("příspěvková organizace"),
                       QStringLiteral("Lipová 5, 543 21 Horní"), QStringLiteral("12345678"), {}};
        // Calls to strana() write one side of an entry, so they come in pairs of equal debit and
        // credit. By the end of February 241 holds 38 000, 311 holds 30 000 and 22 less 82 is 72
        // 000, together 140 000; against them stand 401 with 50 000, 321 with 80 000 and a result
        // of 30 000 - 12 000 - 8 000 = 10 000.
        strana(0, 241, 50000, 0, 1);
        strana(0, 401, 0, 50000, 1);
        strana(1, 241, 0, 12000, 1);
        strana(1, 501, 12000, 0, 1);
        strana(2, 311, 30000, 0, 2);
        strana(2, 602, 0, 30000, 2);
        strana(2, 22, 80000, 0, 1);
        strana(2, 82, 0, 8000, 1);
        strana(2, 551, 8000, 0, 1);
        strana(2, 321, 0, 80000, 1);
    }
    // Without this the fixed time would carry over into tests that run later in the same process.
    ~Tisky() override { io::Clock::reset(); }

    // priprav is called between loading and preparing: the template must be there to receive data,
    // and prepare() works with what has been bound. It runs before this function returns, so
    // callers may capture locals by reference.
    report::Document sablona(const QString &nazev, const std::function<void(report::TemplateReport &)> &priprav)
    {
        report::TemplateReport r;
        const io::Status s = r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/%1.fr3").arg(nazev)));
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        priprav(r);
        auto doc = r.prepare();
        EXPECT_TRUE(doc.ok()) << doc.error().toStdString();
        return doc.ok() ? doc.value() : report::Document{};
    }

    report::Document rozvaha(const QString &strana)
    {
        const auto radky = spocitejRozvahuFirmy(firma, plus, QStringLiteral("2"), QStringLiteral("12"));
        EXPECT_TRUE(radky.ok());
        // The side chooses both the template and the rows bound to it; the "2" is the month for
        // the amounts and for the closing date alike.
        return sablona(sablonaRozvahy(strana), [&](report::TemplateReport &r) {
            pripravTiskRozvahy(r, radky.value(), strana, firma, keDniPrispevkove(firma.rok, QStringLiteral("2")));
        });
    }
};

} // namespace

TEST_F(Tisky, CashFlowPdfEqualsItsGoldenFile)
{
    db::Database u(firma.ucet());
    // The cash-flow rows must be created first: nactiCashFlow reads them back from this database.
    ASSERT_TRUE(service::zalozCashFlow(u).ok());
    const auto radky = nactiCashFlow(u);
    const auto vysledky = spocitejCashFlow(u, radky, firma.rok, 2);
    // Declared outside the block because both are used after the work table has gone.
    std::unique_ptr<TForm114> tisk;
    QString nazev;
    {
        db::WorkTable prace(u, QStringLiteral("C"), polePraceCF());
        nazev = prace.name();
        // The rows must be in the work table before the preview is made, as the preview is handed
        // just the table's name.
        zapisPraciCF(u, prace.name(), radkyTiskuCF(radky, vysledky));
        tisk = std::make_unique<TForm114>(u, prace.name(), firma.udaje, firma.rok, 2);
    }
    EXPECT_FALSE(u.tableExists(nazev)); // the work table went with the preview's data read
    // Laying out at this point shows that the preview no longer needs the work table.
    const report::Document doc = tisk->report().layout();
    EXPECT_EQ(doc.pageCount(), 2); // a page per side
    const QString text = doc.allText();
    for (const char *t : {"PŘEHLED  O  PENĚŽNÍCH  TOCÍCH", "stav k 29.02.2024", "Rok: 2024", "<<<  konec tisku  >>>",
                          "konec stránky: 2", "(součet řádků 4 až 15)"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << text.toStdString();
    }
    statements_test::porovnejSeZlatym(statements_test::pdfText(doc), QStringLiteral("cash_flow.txt"));
}

TEST_F(Tisky, SubsidisedBalanceSheetPdfsEqualTheirGoldenFiles)
{
    // Each side prints alone: the total of the other must be absent.
    const report::Document aktiva = rozvaha(QStringLiteral("A"));
    // The company's name is handed as a value: its apostrophes print as they are.
    EXPECT_TRUE(aktiva.allText().contains(QStringLiteral("Základní škola 'U Lípy'")));
    EXPECT_TRUE(aktiva.allText().contains(QStringLiteral("ke dni 29.2.2024")));
    EXPECT_FALSE(aktiva.allText().contains(QStringLiteral("PASIVA CELKEM")));
    statements_test::porovnejSeZlatym(statements_test::pdfText(aktiva), QStringLiteral("rozvaha_aktiva.txt"));
    const report::Document pasiva = rozvaha(QStringLiteral("P"));
    EXPECT_FALSE(pasiva.allText().contains(QStringLiteral("AKTIVA CELKEM")));
    statements_test::porovnejSeZlatym(statements_test::pdfText(pasiva), QStringLiteral("rozvaha_pasiva.txt"));
}

TEST_F(Tisky, SubsidisedProfitAndLossPdfEqualsItsGoldenFile)
{
    const auto radky = spocitejVykazFirmy(firma, plus, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12"));
    // ASSERT and not EXPECT, as the callback below reads radky.value().
    ASSERT_TRUE(radky.ok());
    const report::Document doc = sablona(QStringLiteral("uc_vykaz"), [&](report::TemplateReport &r) {
        pripravTiskVykazuPrispevkove(r, radky.value(), firma, keDniPrispevkove(firma.rok, QStringLiteral("2")));
    });
    statements_test::porovnejSeZlatym(statements_test::pdfText(doc), QStringLiteral("vykaz_prispevkove.txt"));
}
