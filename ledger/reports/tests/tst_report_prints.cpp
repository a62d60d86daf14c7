/*
 * Lays out the report templates and the movements print on a small journal and compares the texts
 * on the pages. A test loads its data with the ledger functions, fills a template in the callback
 * given to sablona or builds the print directly, and reads the document through texty or, as a
 * PDF, through textPdf. Tisky holds the journal and the fixed clock that the tests share. Expected
 * amounts follow from the nine entries in SetUp, so a change there moves the sums in several
 * tests.
 */
#include "ledger/reports/account_movements_print.h"
#include "ledger/reports/template_data.h"

#include "framework/testing/fixture.h"
#include "ledger/books/tests/denik.h"
#include "ledger/registers/tests/oknafixture.h"
#include "platform/io/clock.h"
#include "platform/report/render.h"
#include "platform/report/template.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace ledger::reports;

namespace {

// The items of udaje are used by position: name, street, town, then the values printed after IČ
// and DIČ.
framework::Firma firmaTisku()
{
    framework::Firma f;
    f.nazev = QStringLiteral("FIRMA24");
    f.rok = 2024;
    f.udaje = {QStringLiteral("Zelená farma s.r.o."), QStringLiteral("Polní 3"), QStringLiteral("Kostelec 123 45"),
               QStringLiteral("12345678"), QStringLiteral("CZ12345678")};
    return f;
}

// Every text of the document, page after page, without the blanks around it.
QStringList texty(const report::Document &doc)
{
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList strana = doc.texts(p);
        std::transform(strana.cbegin(), strana.cend(), std::back_inserter(t), [](const QString &s) { return s.trimmed(); });
    }
    return t;
}

// One joined string makes a failed comparison show both page texts in readable form.
std::string radky(const QStringList &t)
{
    return t.join(QStringLiteral(" | ")).toStdString();
}

class Tisky : public OknaTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last. With the clock fixed, whatever the
        // prints take from it does not depend on the day of the run.
        OknaTest::SetUp();
        io::Clock::setFixed(QDateTime(QDate(2024, 4, 10), QTime(12, 0)));
        d.ucet(211, 0, QStringLiteral("AKT"), QStringLiteral("Pokladna"))
            .ucet(311, 1, QStringLiteral("AKT"), QStringLiteral("Odběratelé A"))
            .ucet(311, 2, QStringLiteral("AKT"), QStringLiteral("Odběratelé B"))
            .ucet(602, 0, QStringLiteral("PAS"), QStringLiteral("Tržby"));
        // The arguments are month, account, analytic account, a fourth number left at 0, debit,
        // credit and document. Document 5 credits 999/5, which the chart above does not have, to
        // bring out the list of missing accounts.
        d.radek(0, 211, 0, 0, 1000, 0, 1)
            .radek(1, 211, 0, 0, 500, 0, 2)
            .radek(1, 602, 0, 0, 0, 500, 2)
            .radek(2, 311, 1, 0, 1210, 0, 3)
            .radek(2, 602, 0, 0, 0, 1210, 3)
            .radek(3, 211, 0, 0, 1210, 0, 4)
            .radek(3, 311, 1, 0, 0, 1210, 4)
            .radek(2, 311, 2, 0, 300, 0, 5)
            .radek(2, 999, 5, 0, 0, 300, 5);
    }
    void TearDown() override
    {
        // Without the reset the fixed time would stay in force for later tests in the same
        // process.
        io::Clock::reset();
        OknaTest::TearDown();
    }
    books_test::Denik d;
};

TEST_F(Tisky, TrialBalanceByAccountsPagesAndPdf)
{
    ParametryObratovky p;
    p.rok = 2024;
    p.mesicOd = 2;
    p.mesicDo = 3;
    // Months 2 and 3 give the turnovers, months 0 and 1 the opening. For 211 that is 1000 + 500 =
    // 1500, plus 1210 from document 4, so 2710 at the end.
    Obratovka o = nacti_predvahu(d.db(), p);
    dokonci_predvahu(o.radky, p);
    // The lambda's own p hides the outer one, while o is captured by reference, so the later call
    // prints the reloaded lines.
    auto doc = [&](const ParametryObratovky &p) {
        return sablona("Uc_DynObr_Predvaha", [&](report::TemplateReport &r) {
            pripravPredvahu(r, o.radky, p, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("000"), QStringLiteral("999")},
                            o.chyby, firmaTisku());
        });
    };
    const report::Document a = doc(p);
    // The total credit is 2420, not 2720: the 300 on 999/5 has no line and shows in the list of
    // missing accounts alone. The closing total agrees: 1000 + 2720 - 2420 = 1300.
    EXPECT_EQ(radky(texty(a)), radky(QStringList{
        // The page header's items come first in a page's texts, then the title's.
        "SU", "AU", "Název", "Počáteční stav", "Obrat MD", "Obrat DAL", "Konečný stav",
        "Zelená farma s.r.o.", "Polní 3", "Kostelec 123 45", "Rok: 2024", "OBRATOVÁ PŘEDVAHA", "Měsíc: 2 - 3",
        "Syntetické účty: 000 - 999",
        "211", "000", "Pokladna", "1 500,00", "1 210,00", "0,00", "2 710,00",
        "Součet za účet 211", "1 500,00", "1 210,00", "0,00", "2 710,00",
        "311", "001", "Odběratelé A", "0,00", "1 210,00", "1 210,00", "0,00",
        "311", "002", "Odběratelé B", "0,00", "300,00", "0,00", "300,00",
        "Součet za účet 311", "0,00", "1 510,00", "1 210,00", "300,00",
        "602", "000", "Tržby", "-500,00", "0,00", "1 210,00", "-1 710,00",
        "Součet za účet 602", "-500,00", "0,00", "1 210,00", "-1 710,00",
        "Celkem", "1 000,00", "2 720,00", "2 420,00", "1 300,00",
        "Účty, které chybí v účtovém rozvrhu:\n\n SU    AU\n=========\n999   5",
        "Strana 1 z 1"}));
    const QString pdf = textPdf(a);
    for (const char *t : {"OBRATOVÁ PŘEDVAHA", "Odběratelé B", "Součet za účet 311", "999   5", "Strana 1 z 1"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();

    // The synthetic breakdown leaves GroupFooter1 out; thousands print as whole numbers.
    p.cleneni = Cleneni::Synteticke;
    p.naTisice = true;
    // The lines have to be loaded again, since dokonci_predvahu changed them in place and the
    // breakdown is decided while loading.
    o = nacti_predvahu(d.db(), p);
    dokonci_predvahu(o.radky, p);
    const QStringList s = texty(doc(p));
    EXPECT_FALSE(s.join(QLatin1Char('|')).contains(QStringLiteral("Součet za účet")));
    EXPECT_TRUE(s.contains(QStringLiteral("3"))) << s.join(QLatin1Char('|')).toStdString(); // 211: 2 710 -> 3
}

TEST_F(Tisky, MovementsAndTurnoversTemplates)
{
    // The months in v go to the heading, while the rows depend on the months given to the loading
    // function. The turnovers below are therefore read for 1 to 12 and headed 1 - 3.
    const PromenneObratu v{QStringLiteral("1"), QStringLiteral("3"), true};
    const report::Document pohyby = sablona("uc_pohyby_na_uctu", [&](report::TemplateReport &r) {
        pripravPohyby(r, pohybyNaUctu(d.db(), 2024, 211, 0, 1, 3, true, Trideni::Datum), v, firmaTisku());
    });
    const QStringList t = texty(pohyby);
    for (const char *s : {"Pohyby na účtu 211 / 0", "Zelená farma s.r.o.", "IČ 12345678   DIČ CZ12345678", "FIRMA24",
                          "Měsíc 1 - 3", "Včetně počátečních stavů (měsíc 0)", "Měsíc 0", "Součet za měsíc 1",
                          "Součet za účet 211 / 0", "2 710,00", "Strana 1 z 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textPdf(pohyby).contains(QStringLiteral("Součet za účet 211 / 0")));

    const report::Document obraty = sablona("uc_obraty_na_uctu", [&](report::TemplateReport &r) {
        pripravObraty(r, obratyNaUctu(d.db(), 2024, 211, 0, 1, 12), v, firmaTisku());
    });
    // Month 2 has no line because 211 has no entry in it. The total debit 1710 is 500 + 1210; the
    // opening 1000 is a state, not a turnover.
    EXPECT_EQ(radky(texty(obraty)), radky(QStringList{
        "Měsíc", "Stav na začátku", "Obrat MD", "Obrat DAL", "Stav na konci",
        "Obraty a zůstatky účtu 211 / 0", "Zelená farma s.r.o.", "Polní 3", "Kostelec 123 45",
        "IČ 12345678   DIČ CZ12345678", "FIRMA24", "Měsíc 1 - 3",
        "1", "1 000,00", "500,00", "0,00", "1 500,00",
        "3", "1 500,00", "1 210,00", "0,00", "2 710,00",
        "Celkem", "1 710,00", "0,00", "Strana 1 z 1"}));
    EXPECT_TRUE(textPdf(obraty).contains(QStringLiteral("Obraty a zůstatky účtu 211 / 0")));
}

TEST_F(Tisky, AccountingJournalGroupsWithSubtotalsOnlyWhenAsked)
{
    // The order 1, by document, is given here and again to pripravDenik, so that the groups match
    // the way the rows are sorted.
    const auto denik = sestav_dotaz(d.db(), 2024, {QStringLiteral("2"), QStringLiteral("2"), {}, {}, {}, {}, 1});
    ASSERT_TRUE(denik.ok());
    auto doc = [&](bool seskupovat) {
        return sablona("uc_ucetni_denik", [&](report::TemplateReport &r) { pripravDenik(r, denik.value(), 1, seskupovat, firmaTisku()); });
    };
    const report::Document s = doc(true);
    const QStringList t = texty(s);
    // 1 510,00 is the grand total of either side: 1210 from document 3 and 300 from document 5.
    for (const char *x : {"ÚČETNÍ DENÍK", "FIRMA24   Rok: 2024", "Měsíc 2-2", "Doklad 3", "Mezisoučet Doklad 3",
                          "Mezisoučet Doklad 5", "1 510,00", "Strana 1 z 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.count(QStringLiteral("1 210,00")), 4); // two rows and the subtotal of document 3
    EXPECT_TRUE(textPdf(s).contains(QStringLiteral("Mezisoučet Doklad 3")));
    const QString bez = texty(doc(false)).join(QLatin1Char('|'));
    EXPECT_FALSE(bez.contains(QStringLiteral("Mezisoučet")));
    EXPECT_TRUE(bez.contains(QStringLiteral("Celkem")));
}

TEST_F(Tisky, MovementsPrintRunsTheBalanceRuleByMonth)
{
    // April adds 100 debit and 3000 credit, so March's closing 2710 becomes 2710 + 100 - 3000 =
    // -190, which shows the balance being carried from month to month.
    d.radek(4, 211, 0, 0, 100, 0, 6).radek(4, 211, 0, 0, 0, 3000, 7);
    VyberPohybu v{2024, 211, 0, 3, 4, false, Trideni::Doklad};
    // The heading takes the account and the months as texts, which keeps 000 as typed; the
    // selection v holds them as numbers.
    TForm104 tisk(d.slozka(), firmaTisku(), v, nadpisPohybu(QStringLiteral("211"), QStringLiteral("000"), QStringLiteral("3"), QStringLiteral("4")),
                  pohybyUctu(d.db(), v));
    const report::Document doc = tisk.report().layout();
    const QStringList t = texty(doc);
    for (const char *x : {"POHYB  NA  ÚČTĚ  211 / 000  za  období  3  až  4", "Rok: 2024",
                          "v rámci měsíce tříděno číslem dokladu", "211 / 0 : Pokladna", "březen 2024",
                          "Stav k 1.3.2024", "1500.00", "Obraty za měsíc březen 2024 :", "1210.00",
                          "Zůstatek k 31.3.2024 :", "2710.00", "Stav k 1.4.2024", "Zůstatek k 30.4.2024 :",
                          "-190.00", "<<<  konec tisku  >>>", "Konec stránky: 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textPdf(doc).contains(QStringLiteral("Stav k 1.4.2024")));
}

} // namespace
