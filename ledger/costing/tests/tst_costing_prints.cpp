/*
 * Tests the costing reports by laying them out and searching the printed items for texts and
 * colours, without comparing images. The path is the same for each report: journal rows, the work
 * table filled by nacti(), a run that returns a Beh, and a print function that turns it into a
 * document. The item listing is also written to PDF and read back as text. The last test drives
 * the costing window itself over a company folder of its own.
 */
#include "framework/testing/boxes.h"
#include "ledger/costing/costing_form.h"
#include "ledger/costing/costing_prints.h"
#include "ledger/costing/formula_costing.h"
#include "ledger/costing/tests/kalkulace_fixture.h"
#include "ledger/journal/control.h"
#include "platform/report/render.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::costing;

namespace {

// The folder is left unset, since the prints need just the heading data; the window test fills it
// in.
framework::Firma firma()
{
    framework::Firma f;
    f.nazev = QStringLiteral("FIRMA24");
    f.rok = 2024;
    f.udaje.Adr1 = QStringLiteral("Pila Horní Dolní s.r.o.");
    return f;
}

// The printed items with the given text, blanks runs counting as one.
std::vector<report::PageItem> polozky(const report::Document &d, const QString &text)
{
    std::vector<report::PageItem> v;
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.kind == report::ItemKind::Text && i.text.simplified() == text)
                v.push_back(i);
    return v;
}

// Gives the colour of the first match. A text that is not printed gives an invalid colour, which
// equals no real one, so the comparison fails.
QColor barva(const report::Document &d, const QString &text)
{
    const auto v = polozky(d, text);
    return v.empty() ? QColor() : v.front().color;
}

class Tisky : public costing_test::Kalkulace {
public:
    // Inside the class this name means the fixture's method that adds the March rows, not the
    // function below that returns the print options.
    Tisky() { brezen(); }
    report::Document sumarni(const VolbyKalkulace &v, const Nazvy &n = {})
    {
        // The work table is filled again on each call, so rows a test added since the last print
        // are included.
        nacti();
        const Beh b = zpracuj_sumarni(db(), ka->name(), v);
        return tiskSumarni(db(), b, v, firma(), n)->layout();
    }
};

VolbyKalkulace brezen()
{
    VolbyKalkulace v;
    // Both ends of the period are March, the month of the example rows.
    v.od = v.do_ = 3;
    return v;
}

TEST(TiskKalkulace, SummaryShowsProfitOrLossInTheColoursOfItsGroups)
{
    Tisky t;
    // Costs of 50 against revenue of 50: the result of 0 is printed as a loss in red, so a profit
    // has to be greater than zero.
    t.radek(3, 501, 1, 3, 103, 50, 0).radek(3, 601, 0, 3, 103, 0, 50); // a group that breaks even
    const report::Document d = t.sumarni(brezen());
    // Performance 101: 1500 - 1000 - 250 = 250.
    EXPECT_EQ(barva(d, QStringLiteral("ZISK 250.00 Kč")), QColor(Qt::black));
    EXPECT_EQ(barva(d, QStringLiteral("ZTRÁTA 400.00 Kč")), QColor(Qt::red));
    EXPECT_EQ(barva(d, QStringLiteral("ZTRÁTA 0.00 Kč")), QColor(Qt::red));
    // 250 - 400 + 0 = -150 over the three performances.
    EXPECT_EQ(barva(d, QStringLiteral("ZTRÁTA 150.00 Kč")), QColor(Qt::red)) << "the grand total";
    // Names: centre 100 in blue, the grand total in green, an unknown performance by its text.
    const auto vsechna = polozky(d, QStringLiteral("SUMÁŘ ZA VŠECHNA STŘEDISKA"));
    // One line for each of the performances 101, 102 and 103, and one in the grand total.
    ASSERT_EQ(vsechna.size(), 4u);
    EXPECT_EQ(vsechna[0].color, QColor(Qt::blue));
    EXPECT_EQ(vsechna.back().color, QColor(Qt::darkGreen));
    EXPECT_EQ(barva(d, QStringLiteral("SUMÁŘ ZA VŠECHNY VÝKONY")), QColor(Qt::darkGreen));
    EXPECT_FALSE(polozky(d, QStringLiteral("NEZNÁMÝ VÝKON")).empty());
    EXPECT_FALSE(polozky(d, QStringLiteral("<<< konec tisku >>>")).empty());
    EXPECT_FALSE(polozky(d, QStringLiteral("za období 3 / 2024 (jen běžný rok)")).empty());
}

TEST(TiskKalkulace, SyntheticFooterOnlyAfterTwoLinesAndNamesBySyntheticAccount)
{
    Tisky t;
    // A second analytical account under 501 on performance 101 and centre 1, so that this group
    // has two lines to add up. Performance 102 keeps one line and gets no footer.
    t.radek(3, 501, 2, 1, 101, 5, 0);
    QTemporaryDir sablony;
    {
        // The inner block closes the chart database before the names are read from the same
        // folder.
        db::Database vzor(sablony.path());
        vzor.createTable({QStringLiteral("uc_vzor_hos"),
                          {{QStringLiteral("Su"), db::FieldType::Short, 0, false},
                           {QStringLiteral("Nazev"), db::FieldType::Alpha, 40, false}},
                          {}});
        vzor.exec(QStringLiteral("INSERT INTO uc_vzor_hos (Su, Nazev) VALUES (501, 'Spotřeba materiálu')"));
    }
    const Nazvy n = Nazvy::nacti(t.db(), sablony.path(), 1);
    VolbyKalkulace v = brezen();
    const report::Document podleAu = t.sumarni(v, n);
    EXPECT_EQ(polozky(podleAu, QStringLiteral("501:")).size(), 3u) << "101/1, 101 over all centres and the grand total; not 102/2";
    EXPECT_FALSE(polozky(podleAu, QStringLiteral("/002")).empty());
    EXPECT_FALSE(polozky(podleAu, QStringLiteral("NEZNÁMÝ ÚČET")).empty());

    // By synthetic accounts the lines of 501 merge into one, so both the footer and the analytical
    // numbers disappear, and the name comes from the chart's entry for 501.
    v.jenSu = true;
    const report::Document jenSu = t.sumarni(v, n);
    EXPECT_TRUE(polozky(jenSu, QStringLiteral("501:")).empty());
    EXPECT_TRUE(polozky(jenSu, QStringLiteral("/001")).empty());
    EXPECT_FALSE(polozky(jenSu, QStringLiteral("Spotřeba materiálu")).empty());
}

TEST(TiskKalkulace, FormulaReportPrintsTheCostPerNaturalUnitWithTheChosenDecimals)
{
    costing_test::Kalkulace k;
    k.brezen().vzorec1();
    // Comes after the rows are added, because the work table is a copy of the journal.
    k.nacti();
    const std::vector<RadekVzorce> vzorce = nactiVzorce(k.db());
    const QStringList radky = Napln_listbox_4(vzorce);
    // The cost per unit is 1000 / 10. The chosen decimals change this figure alone: the amounts
    // below keep two places in both rounds.
    for (auto [desetin, cena] : {std::pair{2, "100.00"}, {3, "100.000"}}) {
        SCOPED_TRACE(desetin);
        VolbyKalkulace v = brezen();
        v.desetin = desetin;
        // The run and the print are given the same list of formula lines.
        const Beh b = zpracuj_udaje_pro_kalkulacni_vzorec(k.db(), k.ka->name(), v, k.rid, Napln_listbox_3(vzorce), radky);
        const report::Document d = tiskVzorcu(k.db(), b, v, firma(), {}, radky)->layout();
        EXPECT_FALSE(polozky(d, QString::fromLatin1(cena)).empty());
        EXPECT_FALSE(polozky(d, QStringLiteral("1000.00")).empty());
        EXPECT_FALSE(polozky(d, QStringLiteral("1500.00")).empty());
        EXPECT_FALSE(polozky(d, QStringLiteral("Tržby")).empty());
        // No names are passed in, so the performance is printed as unknown together with its
        // number.
        EXPECT_FALSE(polozky(d, QStringLiteral("NEZNÁMÝ VÝKON 101")).empty());
        EXPECT_EQ(barva(d, QStringLiteral("SUMÁŘ ZA VŠECHNY VÝKONY")), QColor(Qt::darkGreen));
    }
}

TEST(TiskKalkulace, UnitReportNamesMissingUnits)
{
    costing_test::Kalkulace k;
    k.brezen();
    k.nacti();
    ledger::zaloz_kalkulacni_jednotky(k.db());
    // Just unit 7 is named; the March rows without a unit carry 0, which has no entry.
    k.db().exec(QStringLiteral("INSERT INTO Kalk_jed (Cislo, Text) VALUES (7, 'Pšenice')"));
    const Beh b = zpracuj_jednotky(k.db(), k.ka->name(), brezen());
    const report::Document d = tiskJednotek(k.db(), b, brezen(), firma(), Nazvy::nacti(k.db(), {}, 1))->layout();
    EXPECT_FALSE(polozky(d, QStringLiteral("Pšenice")).empty());
    EXPECT_FALSE(polozky(d, QStringLiteral("NEZNÁMÁ KALKULAČNÍ JEDNOTKA")).empty()) << "the rows without a unit";
    EXPECT_FALSE(polozky(d, QStringLiteral("za období 3 / 2024")).empty());
}

TEST(TiskKalkulace, ItemListingAsPdfText)
{
    costing_test::Kalkulace k;
    k.brezen();
    k.nacti();
    const Beh b = zpracuj_polozkove(k.db(), k.ka->name(), brezen());
    const report::Document d = tiskPolozkovy(k.db(), b, brezen(), firma(), {})->layout();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rozpis.pdf"));
    ASSERT_TRUE(report::writePdf(d, pdf).ok());
    QProcess p;
    // Needs the pdftotext program on the machine. The dash sends the text to standard output, and
    // -layout keeps the columns in place.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program cannot be started, so the test stops here instead of searching
    // an empty text.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The text extraction closes up the double blanks of the captions; the page model keeps them.
    EXPECT_TRUE(text.contains(QStringLiteral("Součet za účet 501 / 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Součet za výkon 101")));
    EXPECT_TRUE(text.contains(QStringLiteral("SÚ 501 celkem :")));
    QStringList texty;
    // Gathers the texts of all pages, so the checks below do not depend on where a page breaks.
    for (int s = 0; s < d.pageCount(); ++s)
        texty << d.texts(s);
    EXPECT_TRUE(texty.contains(QStringLiteral("Součet  za  účet  501 / 1")));
    EXPECT_TRUE(texty.contains(QStringLiteral("101: neznámý  výkon")));
}

TEST(KalkulaceOkno, OpensOverTheJournalAndRefusesBadMonths)
{
    // Collects the texts of message boxes, so that the refused month can be checked at the end.
    zt::Boxes boxes;
    QTemporaryDir koren;
    framework::Firma f = firma();
    f.slozka = koren.path();
    QDir().mkpath(f.ucet());
    {
        // Serves for its account ranges, which are written to the company's control file below;
        // its own journal stays empty.
        costing_test::Kalkulace zdroj; // the same rows in the company's own folder
        db::Database ucet(f.ucet());
        ledger::zaloz_ucetni_pripady(ucet);
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Su = 501;
        // Account 501 falls in the cost range 500-599, so the window loads exactly this one row.
        z.Kcs_MD = 10;
        ledger::pripoj(ucet, z);
        ASSERT_TRUE(ledger::zapis_ridici_soubor(f.ucet(), zdroj.rid).ok());
    }
    ledger::TForm38 okno;
    ASSERT_TRUE(okno.otevri(f));
    EXPECT_EQ(okno.pocet_vet_kalkulace(), 1);
    EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("Label21"))->text(), QStringLiteral("Režie dosud NEBYLY rozpuštěny"));
    // Month 13 is out of range: the choice comes back empty and one message is shown.
    okno.findChild<QLineEdit *>(QStringLiteral("Edit18"))->setText(QStringLiteral("13"));
    EXPECT_FALSE(okno.dosad_volbu());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Měsíc do musí být celé číslo 1 až 12.")});
    auto *zrusit = okno.findChild<QPushButton *>(QStringLiteral("Button3"));
    okno.findChild<QLineEdit *>(QStringLiteral("scVykony"))->setText(QStringLiteral("101"));
    // isHidden() looks at the button's own state, so the check does not depend on the window being
    // on screen.
    EXPECT_FALSE(zrusit->isHidden());
    // Cancelling hides the button and also puts the closing month back from 13 to 12, so the
    // choice below is accepted.
    okno.Button3Click();
    EXPECT_TRUE(zrusit->isHidden());
    EXPECT_EQ(okno.dosad_volbu()->do_, 12);
    // The name is taken before closing, because zavri() drops the work table and the last line
    // checks that it is gone.
    const QString ka = okno.tabulkaKA();
    okno.zavri();
    EXPECT_FALSE(db::Database(f.ucet()).tableExists(ka));
}

} // namespace
