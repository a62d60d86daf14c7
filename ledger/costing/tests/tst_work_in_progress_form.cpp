/*
 * Drives the window for posting unfinished production the way a user does, with key strokes,
 * fields and buttons found by object name, over a journal in a temporary company folder. Opening
 * creates the control file and fills the grids; month and document number then enable the posting
 * button, and a finished posting shows its lists and leaves a print table for the print. That
 * table lives until the window is closed. The remaining tests cover a closed month, after which
 * the window can be used again, and a missing journal, which closes it.
 */
#include "framework/testing/boxes.h"
#include "ledger/costing/tests/wip_fixture.h"
#include "ledger/costing/work_in_progress_form.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

class OknoNv : public ::testing::Test {
protected:
    void SetUp() override
    {
        ucet = QDir(firma.path()).filePath(QStringLiteral("Ucet"));
        QDir().mkpath(ucet);
        d = std::make_unique<db::Database>(ucet);
        wip_test::naplnDenik(*d);
        f.nazev = QStringLiteral("FIRMA24");
        // The form is given the company folder and works in its subfolder Ucet, so the journal is
        // prepared there.
        f.slozka = firma.path();
        f.rok = 2024;
        f.udaje = {QStringLiteral("Pila Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"),
                   QStringLiteral("12345678"), QString()};
        f.hlavicka = QStringLiteral("Pila  |  2024  |  FIRMA24");
    }
    template <typename T>
    T *w(const char *name)
    {
        return okno.findChild<T *>(QLatin1String(name));
    }
    QTemporaryDir firma;
    QString ucet;
    std::unique_ptr<db::Database> d;
    framework::Firma f;
    zt::Boxes boxes;
    // Declared last and so destroyed first, while the database and the folder its print table lies
    // in still exist.
    TForm56 okno;
};

TEST_F(OknoNv, OpeningMakesTheControlFileAndTheFieldsFollowTheirRules)
{
    ASSERT_TRUE(okno.otevri(f));
    EXPECT_TRUE(QFile::exists(QDir(ucet).filePath(QStringLiteral("Rid_NV.idx"))));
    auto *nv = w<QTableWidget>("StringGrid1");
    // The columns are synthetic and analytic from, then synthetic and analytic to; row 0 reads 500
    // up to 599/899.
    EXPECT_EQ(nv->item(0, 0)->text(), QStringLiteral("500"));
    EXPECT_EQ(nv->item(0, 3)->text(), QStringLiteral("899"));
    EXPECT_EQ(nv->item(5, 2)->text(), QStringLiteral("613"));
    EXPECT_TRUE(w<QRadioButton>("RadioButton2")->isChecked());
    // The window is not shown in this test, so isVisible would be false for each widget. isHidden
    // tells which ones were hidden on purpose.
    EXPECT_TRUE(w<QPushButton>("Button5")->isHidden());
    EXPECT_FALSE(w<QPushButton>("Button3")->isHidden());
    EXPECT_TRUE(w<QListWidget>("ListBox2")->isHidden());
    EXPECT_TRUE(w<QLabel>("Label3")->isHidden());

    // Enter walks the cells to the right, then to the next row, and from the last row to the first.
    nv->setCurrentCell(5, 0);
    // Letters are dropped and the field is full after three digits, so the 4 is lost as well.
    QTest::keyClicks(nv, QStringLiteral("6a1x34"));
    EXPECT_EQ(nv->item(5, 0)->text(), QStringLiteral("613"));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(nv, Qt::Key_Return);
    // Three steps to the right reach the last column of the last row, and the fourth wraps round
    // to the first cell.
    EXPECT_EQ(std::make_pair(nv->currentRow(), nv->currentColumn()), std::make_pair(0, 0));
    auto *sklizen = w<QTableWidget>("StringGrid2");
    sklizen->setCurrentCell(3, 9);
    QTest::keyClick(sklizen, Qt::Key_Return);
    EXPECT_EQ(std::make_pair(sklizen->currentRow(), sklizen->currentColumn()), std::make_pair(4, 0));

    struct Pripad {
        const char *mesic, *doklad;
        bool povoleno;
    };
    auto *mesic = w<QLineEdit>("Edit1");
    auto *doklad = w<QLineEdit>("Edit2");
    // Both fields have to be filled and the month has to lie between 1 and 12; 0 and 13 fit the
    // field but keep the button disabled.
    for (const Pripad &p : {Pripad{"", "77", false}, {"3", "", false}, {"13", "77", false}, {"0", "77", false},
                            {"3", "77", true}, {"12", "1", true}}) {
        SCOPED_TRACE(std::string(p.mesic) + "/" + p.doklad);
        mesic->setText(QString::fromLatin1(p.mesic));
        doklad->setText(QString::fromLatin1(p.doklad));
        EXPECT_EQ(w<QPushButton>("Button3")->isEnabled(), p.povoleno);
    }
    mesic->clear();
    QTest::keyClicks(mesic, QStringLiteral("1a23"));
    // The letter is refused, and the 3 no longer fits into two characters.
    EXPECT_EQ(mesic->text(), QStringLiteral("12"));

    w<QPushButton>("Button4")->click();
    EXPECT_EQ(okno.zadani().ukoncena_sklizen, (std::array<QString, 100>{}));
}

TEST_F(OknoNv, PostingShowsTheListsPrintsAndTheTableGoesWithTheWindow)
{
    ASSERT_TRUE(okno.otevri(f));
    // Comes after otevri, which fills the fields itself and would replace these parameters.
    okno.nastav(wip_test::parametry());
    w<QLineEdit>("Edit1")->setText(QStringLiteral("3"));
    w<QLineEdit>("Edit2")->setText(QStringLiteral("77"));
    okno.Button3Click();
    ASSERT_EQ(okno.vysledek().stav, costing::VysledekNv::Stav::Hotovo);
    EXPECT_EQ(w<QListWidget>("ListBox2")->count(), 2);
    EXPECT_FALSE(w<QListWidget>("ListBox3")->isHidden());
    // Performance 101 of centre 01 with its costs and the balance posted earlier, shown with a
    // minus. Together they give the 20000 that was just posted.
    EXPECT_EQ(w<QListWidget>("ListBox1")->item(0)->text(),
              QStringLiteral("101-01:       50000,00      -30000,00"));
    // The buttons change places, so the same window offers no second posting.
    EXPECT_TRUE(w<QPushButton>("Button3")->isHidden());
    EXPECT_FALSE(w<QPushButton>("Button5")->isHidden());
    // Kept now, because closing the window empties the name and the table could not be looked up
    // any more.
    const QString tabulka = okno.tiskovaTabulka();
    ASSERT_FALSE(tabulka.isEmpty());
    EXPECT_TRUE(d->tableExists(tabulka));

    std::unique_ptr<report::Document> tisk;
    const auto stary = report::Report::setPreviewHandler(
        [&](report::Report &r) { tisk = std::make_unique<report::Document>(r.layout()); });
    okno.TiskClick();
    // Put back before the assertion below, which may leave the test while the handler still refers
    // to the local tisk.
    report::Report::setPreviewHandler(stary);
    ASSERT_TRUE(tisk);
    QStringList texty;
    for (const QString &t : tisk->texts(0))
        texty << t.trimmed();
    for (const char *t : {"ZÚČTOVÁNÍ  NEDOKONČENÉ  VÝROBY  k  31.03.2024", "doklad č. 77", "účetní předpis", "má dáti",
                          "dal", "Celkem:           20000.00       20000.00", "Stav nedokončené výroby k 31.03.2024",
                          "<<<  konec tisku  >>>", "Pila Horní Dolní s.r.o."}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t)));
    }

    okno.reject();
    // Closing drops the table although the window object lives on; the fixture's own connection
    // sees it gone.
    EXPECT_FALSE(d->tableExists(tabulka));
    EXPECT_TRUE(okno.tiskovaTabulka().isEmpty());
}

TEST_F(OknoNv, ClosedMonthIsRefusedWithTheButtonsBack)
{
    RidUcet rid;
    rid.uzavreno[3] = true;
    // The month is closed in the control file before the window opens.
    ASSERT_TRUE(zapis_ridici_soubor(ucet, rid));
    ASSERT_TRUE(okno.otevri(f));
    w<QLineEdit>("Edit1")->setText(QStringLiteral("3"));
    w<QLineEdit>("Edit2")->setText(QStringLiteral("77"));
    okno.Button3Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
    // The refusal must undo what the click did to the buttons, so that another month can be
    // entered at once.
    EXPECT_FALSE(w<QPushButton>("Button2")->isHidden());
    EXPECT_TRUE(w<QPushButton>("Button3")->isEnabled());
    EXPECT_TRUE(okno.tiskovaTabulka().isEmpty());
}

TEST_F(OknoNv, MissingJournalIsTheMessageAndTheWindowCloses)
{
    ASSERT_TRUE(okno.otevri(f));
    okno.nastav(wip_test::parametry());
    w<QLineEdit>("Edit1")->setText(QStringLiteral("3"));
    w<QLineEdit>("Edit2")->setText(QStringLiteral("77"));
    // The journal disappears after the window has opened without trouble, so it is the posting
    // that runs into the error.
    d->dropTable(QStringLiteral("Uctovano"));
    // Without this the window would be invisible anyway, and the check that it closed would prove
    // nothing.
    okno.show();
    w<QPushButton>("Button3")->click();
    EXPECT_EQ(boxes.last(),
              QStringLiteral("Tabulka Uctovano neexistuje ve složce %1.").arg(QDir::toNativeSeparators(ucet)));
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Rejected);
    EXPECT_TRUE(okno.tiskovaTabulka().isEmpty());
}

} // namespace
