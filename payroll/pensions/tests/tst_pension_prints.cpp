// The monthly runs' pension hand-offs: the statement against the tax limits and the pension-fund
// window with its fund print.
#include "payroll/pensions/pension_form.h"

#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/prints/handoffs.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Runs the hand-offs without a screen: a preview handler stores each report's layout in tisky, and
// boxy records the messages. The clock, the preview handler and the registered hand-offs are
// shared beyond the fixture, so the destructor puts them back for the tests that follow.
class PenzijniVystupy : public ::testing::Test {
protected:
    PenzijniVystupy() : mzdy(firma.mzdy())
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 1, 7), QTime(12, 0)));
        stav.kontext = firma.kontext(12);
        stav.firma.rok = 2025;
        stav.firma.udaje.Adr1 = QStringLiteral("Pila s.r.o.");
        zaloz_vyplatni_listinu(mzdy, 12, 1);
        mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev) VALUES (52, 'Fond Jistota')"));
        registrujPenzijniFondy();
        // The lambda captures this, so the previous handler is kept and must be restored before
        // the fixture goes away.
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    ~PenzijniVystupy() override
    {
        report::Report::setPreviewHandler(puvodni);
        for (const char *o : {"TForm86", "TForm89"})
            registrujPredani(QString::fromLatin1(o), {});
        io::Clock::reset();
    }
    // The benefit and deduction columns are both 0 here: the control record names none.
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {}, int sloupec = 0)
    {
        // The surname is built from the number, so worker 3 prints as Novák3 and a test can look
        // for a worker by surname alone.
        RadekListiny r;
        r.Mesic = 12;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, 12, r);
    }

    pt::Firma26 firma;
    // Must stay declared after firma: members are initialised in declaration order and this one is
    // opened from firma.mzdy().
    db::Database mzdy;
    StavMezd stav;
    zt::Boxes boxy;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodni;
};

TEST_F(PenzijniVystupy, StatementLinesLimitsAndTotals)
{
    // Novák1 earns 20000, so 3 % is 600 and 5 % is 1000. Of the 700 contributed, 600 fits the
    // first limit, 100 exceeds it and nothing exceeds the second, which prints as dots. Novák2
    // earns 10000 with limits 300 and 500, so 800 splits into 300 and 500, with 300 above the
    // second limit. Fund 53 is not in the register and the note has no contract number, hence the
    // unknown fund and -1.
    radek(1, 2, 20000);
    radek(1, 5, 700, QStringLiteral("PF org: 52 - 123456"));
    radek(2, 2, 10000);
    radek(2, 5, 800, QStringLiteral("PF org: 53 - bez čísla"));
    radek(3, 2, 15000); // no contribution: no line
    PredaniChodu p;
    p.mesic = 12;
    p.nadpis = QStringLiteral("VYÚČTOVÁNÍ  PŘÍSPĚVKU  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ  -  prosinec 2025");
    p.procentoNaklady = QStringLiteral("3");
    p.procentoZdaneni = QStringLiteral("5");
    p.limity = {QStringLiteral("limit 3 %"), QStringLiteral("limit 5 %"), QStringLiteral("( nad 5 % )")};
    ASSERT_TRUE(predej(QStringLiteral("TForm86"), nullptr, stav, p));
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = tisky[0].texts(0);
    // Joining with a bar lets one expected string check the values, their order and that nothing
    // stands between them. The totals are 700 + 800 = 1500, 600 + 300 = 900 and 100 + 500 = 600.
    const QString vse = t.join(u'|');
    for (const char *s : {"VYÚČTOVÁNÍ  PŘÍSPĚVKU  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ  -  prosinec 2025", "limit 3 %", "( nad 5 % )",
                          "|Novák1|Jan|20000|600|700|600|100|1000|...   |123456|Fond Jistota|",
                          "|Novák2|Jan|10000|300|800|300|500|500|300|-1|neznámý fond|", "Celkem:|1500|900|600|",
                          "<<<  konec tisku  >>>"})
        EXPECT_TRUE(vse.contains(QString::fromUtf8(s))) << s << "\n" << vse.toStdString();
    EXPECT_FALSE(vse.contains(QStringLiteral("Novák3")));
}

TEST_F(PenzijniVystupy, FundWindowKeepsTheRecordAndPrintsOneFund)
{
    // The two contributions of worker 1 come from separate rows, told apart by note and column,
    // and must meet on one printed line: 500 + 700 = 1200.
    radek(1, 10, 500, QStringLiteral("PF pra: 52 - 1"), 14);
    radek(1, 10, 700, QStringLiteral("PF org: 52 - 1"), 0);
    // The number starts after 60 characters of the note. One row has a slash and the other has
    // not; the print shows 800101/1234 as 8001011234.
    radek(1, 89, 0, QString(60, u' ') + QStringLiteral("800101/1234"));
    // Worker 2 belongs to fund 53 and must be missing when the window prints fund 52.
    radek(2, 10, 300, QStringLiteral("PF pra: 53 - 2"), 14);
    radek(2, 89, 0, QString(60, u' ') + QStringLiteral("7001011111"));
    VetaPenzijniFond veta;
    veta.vsUcastnici = QStringLiteral("11");
    PredaniChodu p;
    p.mesic = 12;
    p.obdobi = QStringLiteral("za měsíc  prosinec 2025");
    // The hand-off holds a pointer to the local record: the window starts from it and its entries
    // are written back, so veta must outlive the predej call.
    p.fond = &veta;
    zt::Dialogs okna;
    // The script runs while predej has the window open. The first Button3Click finds Edit24 empty
    // and gives the message; the second, with 22 filled in, prints. That is why exactly one
    // message and one report are expected below.
    okna.then(QStringLiteral("Form89"), [](QDialog &d) {
        auto &o = static_cast<TForm89 &>(d);
        o.show();
        EXPECT_EQ(o.PageControl1->currentIndex(), 1);
        EXPECT_EQ(o.Edit23->text(), QStringLiteral("11"));
        o.Edit21->setText(QStringLiteral("52"));
        o.Edit22->setText(QStringLiteral("Fond Jistota"));
        o.Button3Click();
        o.Edit24->setText(QStringLiteral("22"));
        o.Button3Click();
        EXPECT_TRUE(o.Button3->isEnabled());
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(predej(QStringLiteral("TForm89"), nullptr, stav, p));
    EXPECT_TRUE(okna.done());
    EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Nezadali jste variabilní symbol pro příspěvek organizace.")});
    EXPECT_EQ(veta.vsOrganizace, QStringLiteral("22"));
    ASSERT_EQ(tisky.size(), 1u);
    const QString vse = tisky[0].texts(0).join(u'|');
    for (const char *s : {"PŘÍSPĚVKY  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ", "za měsíc  prosinec 2025", "Fond Jistota",
                          "8001011234|Novák1 Jan|500.00|700.00|1200.00", "var. symbol 11", "var. symbol 22"})
        EXPECT_TRUE(vse.contains(QString::fromUtf8(s))) << s << "\n" << vse.toStdString();
    EXPECT_FALSE(vse.contains(QStringLiteral("Novák2")));
    // No table named PF followed by a digit may be left in the payroll database after the print.
    // The size test comes before at(2), which needs a third character.
    for (const QString &t : mzdy.tables())
        EXPECT_FALSE(t.startsWith(QStringLiteral("PF"), Qt::CaseInsensitive) && t.size() > 2 && t.at(2).isDigit()) << t.toStdString();
}

} // namespace
