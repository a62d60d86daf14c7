/*
 * Tests the price-list browser, its CSV export, its printed report and the item picker against a
 * test company's database. The fixture prepares a company and its tables for each test, and
 * dvePolozky() adds two items where a test needs rows. Messages are read back through zt::Boxes,
 * which each test creates before the action that shows them. The expected texts are exact, so
 * changed wording, column order or number format in the windows shows up here.
 */
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "inventory/data/price_list.h"
#include "inventory/data/tables.h"
#include "inventory/pricelist/browser_form.h"
#include "inventory/pricelist/filter_panel.h"
#include "platform/io/codepage.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/template_reports.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Members are destroyed in reverse order, so the database closes before the company tree it lies
// in goes away.
class Prohlizeni : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Firma firma;
    // Optional because it can be opened only after SetUp() has started the tree.
    std::optional<db::Database> zasoby;

    void SetUp() override
    {
        tree.startAs(QStringLiteral("Zasoby"));
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        zasoby.emplace(tree.agenda(QStringLiteral("Zasoby")));
        zaloz_chybejici_tabulky(*zasoby);
    }
    // The amounts of the first item agree with each other: 12.5 × 10 = 125 in stock, 10 plus 100 %
    // is 20, 21 % VAT on it is 4.2, together 24.2. Its name holds quotes to exercise the CSV
    // quoting; the second item has no receipt, which gives empty date fields.
    void dvePolozky()
    {
        PolozkaCeniku a;
        a.sklad = 1;
        a.mat_sk = 2;
        a.Nomenklatura = QStringLiteral("AB1");
        a.Nazev = QStringLiteral("Šroub \"M6\"");
        a.MJ = QStringLiteral("ks");
        a.mnozstvi = 12.5;
        a.cena_skladova = 10;
        a.Kcs_celkem = 125;
        a.proc_DPH = 21;
        a.proc_skl_prir_A = 100;
        a.skladova_prirazka_A = 10;
        a.prodejni_cena_bez_DPH_A = 20;
        a.DPH_A = 4.2;
        a.prodejni_cena_s_DPH_A = 24.2;
        a.posl_prijem_datum = QDate(2024, 3, 5);
        a.posl_prijem_doklad = 17;
        a.posl_prijem_pohyb = 12;
        PolozkaCeniku b;
        b.sklad = 1;
        b.mat_sk = 2;
        b.Nomenklatura = QStringLiteral("AB2");
        b.Nazev = QStringLiteral("Matice");
        b.MJ = QStringLiteral("ks");
        b.mnozstvi = 3;
        b.cena_skladova = 0.5;
        b.Kcs_celkem = 1.5;
        cenik().insert(*zasoby, b); // inserted first: the list's order is its own
        cenik().insert(*zasoby, a);
    }
    // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. A file that
    // did not open therefore gives empty bytes and a failed test, not an early end.
    QByteArray exportuj(TForm9 &f)
    {
        const QString soubor = tree.home() + QStringLiteral("/Cenik.csv");
        f.acExportCSVExecute(soubor, false);
        QFile file(soubor);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

// Fields of a CSV line, quotes honoured and doubled quotes read as one.
QStringList pole(const QString &radek)
{
    QStringList out;
    QString p;
    bool vUvozovkach = false;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        const QChar c = radek[i];
        if (vUvozovkach) {
            // The doubled quote has to be tested before the closing one, or the first of the pair
            // would end the field. "Šroub ""M6""";ks gives the two fields Šroub "M6" and ks.
            if (c == u'"' && i + 1 < radek.size() && radek[i + 1] == u'"') {
                p += c;
                ++i;
            } else if (c == u'"') {
                vUvozovkach = false;
            } else {
                p += c;
            }
        } else if (c == u'"') {
            vUvozovkach = true;
        } else if (c == u';') {
            out << p;
            p.clear();
        } else {
            p += c;
        }
    }
    // The last field has no separator after it, so a line with 29 separators gives 30 fields,
    // empty ones included.
    out << p;
    return out;
}

} // namespace

TEST_F(Prohlizeni, ExportEqualsTheGoldenFileAndReadsBack)
{
    dvePolozky();
    zt::Boxes boxes;
    TForm9 f;
    f.otevri(firma);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ceník a skladové karty - ") + firma.hlavicka);
    ASSERT_EQ(f.grid()->rowCount(), 2);
    // The second row is made current so that the check after the export can show that the current
    // row ends up on the first.
    f.grid()->setCurrentRow(1);
    const QByteArray zapsano = exportuj(f);
    EXPECT_EQ(boxes.last(), QStringLiteral("Export do tabulkového kalkulátoru proběhl úspěšně."));
    EXPECT_EQ(f.grid()->currentRow(), 0);
    QFile golden(QStringLiteral(ZORVAT_PRICELIST_TESTS) + QStringLiteral("/golden/Cenik.csv"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(zapsano, golden.readAll());

    // The file ends with a line break, whose empty remainder is skipped; what is left is the title
    // line and two items.
    const QStringList radky = io::fromCp1250(zapsano).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3);
    for (const QString &r : radky)
        EXPECT_EQ(pole(r).size(), 30) << r.toStdString();
    // AB1 comes first although it was inserted second, which shows that the export follows the
    // list's order.
    const QStringList prvni = pole(radky[1]);
    EXPECT_EQ(prvni[3], QStringLiteral("Šroub \"M6\""));
    EXPECT_EQ(prvni[5], QStringLiteral("12,5"));
    EXPECT_EQ(prvni[24], QStringLiteral("5.3.2024"));
    EXPECT_EQ(prvni[27], QString());
    EXPECT_EQ(pole(radky[2])[24], QString());
}

TEST_F(Prohlizeni, AnEmptyListExportsItsTitleLineAndOffersNoCard)
{
    zt::Boxes boxes;
    TForm9 f;
    f.otevri(firma);
    f.show();
    EXPECT_FALSE(f.acSkladovaKarta->isEnabled());
    // With no rows the export still writes one line, the titles, closed by the file's only line
    // break.
    const QByteArray zapsano = exportuj(f);
    EXPECT_EQ(zapsano.count("\r\n"), 1);
    EXPECT_TRUE(zapsano.startsWith(io::toCp1250(QStringLiteral("Sklad;Mat. skupina;Nomenklatura;Název;"))));
    EXPECT_TRUE(zapsano.endsWith(io::toCp1250(QStringLiteral("Posl. výdej: pohyb\r\n"))));
}

TEST_F(Prohlizeni, PrintTakesTheFilteredListAndAMissingTemplateIsSaid)
{
    dvePolozky();
    PolozkaCeniku zaporna;
    zaporna.Nomenklatura = QStringLiteral("Z9");
    zaporna.mnozstvi = -1;
    cenik().insert(*zasoby, zaporna);
    report::TemplateReport r;
    ASSERT_TRUE(r.loadFromFile(sablona_ceniku()));
    FiltrCeniku f;
    // Only Z9, with quantity -1, passes this filter; both items of dvePolozky() have positive
    // amounts.
    f.zobrazit = Zobrazit::Zaporne;
    const DotazCeniku d = dotaz_ceniku(f);
    db::Query q = zasoby->query(d.sql);
    q.bindAll(d.params);
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("frxDBDataset1"), zdroj);
    const io::Result<report::Document> dokument = r.prepare();
    ASSERT_TRUE(dokument) << dokument.error().toStdString();
    const QString text = dokument->allText();
    EXPECT_TRUE(text.contains(QStringLiteral("Z9")));
    EXPECT_FALSE(text.contains(QStringLiteral("AB1")));

    // Removed only now, because the first half of the test had to load the same template.
    ASSERT_TRUE(QFile::remove(sablona_ceniku()));
    zt::Boxes boxes;
    TForm9 okno;
    okno.otevri(firma);
    okno.show();
    okno.acTiskCeniku->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubor se sestavou \"") + sablona_ceniku() + QStringLiteral("\" neexistuje."));
}

TEST_F(Prohlizeni, PrintTakesTheListTheGridShowsNotTheBoxesAsTheyStand)
{
    dvePolozky();
    // Fixes Ctrl as not pressed, so the outcome does not depend on the keyboard during the run.
    // The previous probe is kept and put back after printing.
    const auto ctrl = framework::setCtrlProbe([] { return false; });
    zt::Boxes boxes;
    framework::TFUsrPrev nahled;
    TForm9 okno;
    okno.otevri(firma);
    okno.show();
    okno.filtr().edNomenklatura->setText(QStringLiteral("AB2"));
    okno.filtr().btFiltrovat->click();
    ASSERT_EQ(okno.model()->rowCount(), 1);
    // The box and the list now disagree: the grid still holds the one row AB2. A print that read
    // the box again would contain AB1.
    okno.filtr().edNomenklatura->setText(QStringLiteral("AB1")); // typed, not yet filtered
    okno.acTiskCeniku->trigger();
    framework::setCtrlProbe(ctrl);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
    const QString text = nahled.document().allText();
    EXPECT_TRUE(text.contains(QStringLiteral("AB2"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("AB1")));
}

TEST_F(Prohlizeni, PickerHandsTheChosenItemsKeyAsText)
{
    dvePolozky();
    TForm35 f;
    DotazCeniku d;
    d.sql = QStringLiteral("SELECT * FROM cenik WHERE nomenklatura = :n");
    d.params.insert(QStringLiteral("n"), QStringLiteral("AB2"));
    f.otevri(firma, d);
    ASSERT_TRUE(f.acVybrat->isEnabled());
    f.acVybrat->trigger();
    ASSERT_TRUE(f.vybrana().has_value());
    EXPECT_EQ(f.vybrana()->sklad, QStringLiteral("1"));
    EXPECT_EQ(f.vybrana()->mat_sk, QStringLiteral("2"));
    EXPECT_EQ(f.vybrana()->nomenklatura, QStringLiteral("AB2"));
    // Opens the same picker again with a query that finds nothing: the earlier choice must be
    // forgotten, not handed out a second time.
    d.params.insert(QStringLiteral("n"), QStringLiteral("nic"));
    f.otevri(firma, d);
    EXPECT_FALSE(f.acVybrat->isEnabled());
    EXPECT_FALSE(f.vybrana().has_value());
}
