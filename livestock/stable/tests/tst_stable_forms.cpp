/*
 * Drives the windows of the cattle register, the pig register and the document list through their
 * own widgets, and reads the outcome from message boxes, preview pages and settings files.
 * StajoveOkno supplies a temporary company and the `stav` that FormShow hands to a window, so rows
 * and changes to `stav` come before that call. Where printing is tested a TFUsrPrev is created
 * first; the windows are not given it, yet their pages arrive there. Inner scopes end a window
 * before its saved settings are read back.
 */
#include "framework/preview/preview_window.h"
#include "framework/preview/template_reports.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/stable/document_list_form.h"
#include "livestock/stable/stable_forms.h"
#include "platform/io/inifile.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QRegularExpression>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace livestock;

namespace {

class StajoveOkno : public testing::Test {
protected:
    zt::CompanyTree tree;
    QTemporaryDir program;
    StavZvirat stav;
    // Held by pointer because the folder is known only after startAs() has run in SetUp.
    std::unique_ptr<db::Database> z;
    framework::CtrlProbe ctrl;

    void SetUp() override
    {
        tree.startAs(QStringLiteral("Zvirata"));
        // setCtrlProbe returns the probe it replaces, and TearDown puts that one back. The fixed
        // answer keeps a Ctrl key held on the machine from changing a test.
        ctrl = framework::setCtrlProbe([] { return false; });
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        stav.firma.udaje.Adr1 = QStringLiteral("Statek Lhota");
        stav.firma.udaje.Adr3 = QStringLiteral("Lhota 1");
        stav.rid_zvir = RidZvir::vychozi();
        stav.rid_zvir.skot_kategorie_od = QStringLiteral("100");
        stav.rid_zvir.skot_kategorie_do = QStringLiteral("199");
        stav.rid_zvir.pohyb_prirustku = 45;
        z = std::make_unique<db::Database>(stav.dir_zvirata);
        tabulky::zaloz_chybejici_tabulky(*z);
    }
    void TearDown() override { framework::setCtrlProbe(ctrl); }

    // Kept out of SetUp so that a test can also run with no stables. Only stable 2 carries a pig
    // mark, and the two categories differ in Jaka_cena: 110 is priced by the piece, 120 by weight.
    // The code lists in `stav` are loaded last because they have to see the new rows.
    void staje()
    {
        z->exec(QStringLiteral("INSERT INTO Staje (Staj, Nazev, Cislo_UE, Cislo_UE_prasata) VALUES "
                               "(1, 'Kravín', 1234567890, ''), (2, 'Porodna', 2222222201, 'AB1')"));
        z->exec(QStringLiteral("INSERT INTO Kateg (Cislo, Nazev, je_UE, Jaka_cena) VALUES (110, 'Telata', 1, 1), "
                               "(120, 'Prasnice', 1, 2)"));
        stav.ciselniky.nacti(*z);
    }
};

} // namespace

TEST_F(StajoveOkno, CattleWithoutStablesCannotPreview)
{
    zt::Boxes boxy;
    TForm61 okno(nullptr, program.path());
    okno.FormShow(stav);
    EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Není založena žádná stáj")});
    EXPECT_FALSE(okno.acNahled->isEnabled());
    EXPECT_EQ(okno.scStaje->count(), 0);
}

TEST_F(StajoveOkno, CattlePreviewOfTheFirstStableKeepsTheSettings)
{
    staje();
    // The animal in stable 2 is there to be left out: its number must not appear on the page
    // printed for stable 1.
    z->exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Datum_zarazeni, odkud, kam) VALUES "
                           "(110, 1, 100000123, '2024-01-10', 1234567805, 0), (110, 2, 100000999, '2024-01-10', 0, 0)"));
    zt::Boxes boxy;
    framework::TFUsrPrev nahled;
    {
        TForm61 okno(nullptr, program.path());
        okno.FormShow(stav);
        // With no settings file yet no stable is remembered, so the first entry is selected. The
        // number is padded to two places with a blank.
        EXPECT_EQ(okno.scStaje->currentText(), QStringLiteral(" 1 Kravín"));
        okno.scPohlaviJalovice->setText(QStringLiteral("123,456"));
        okno.RadioGroup1->button(1)->setChecked(true);
        okno.acNahled->trigger();
        EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join('|').toStdString();
        const QStringList t = nahled.document().texts(0);
        EXPECT_TRUE(t.contains(QStringLiteral("Tisknuto pro stáj: 1234567890 - Kravín"))) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Statek Lhota")));
        // The inventory number is printed padded with zeros to twelve digits. Its last three, 123,
        // occur in the heifer codes typed above, which gives the J below.
        EXPECT_TRUE(t.contains(QStringLiteral("000100000123")));
        EXPECT_TRUE(t.contains(QStringLiteral("J")));
        EXPECT_TRUE(t.contains(QStringLiteral("---")));
        EXPECT_FALSE(t.contains(QStringLiteral("000100000999")));
        // The page was printed for stable 1, but the choice moves to stable 2 before closing. The
        // file must then hold 2: what counts is the last choice, not the last print.
        okno.scStaje->setCurrentIndex(1);
        okno.reject();
    }
    const stajove::NastaveniSkotu n = stajove::cti_nastaveni_skotu(program.path());
    EXPECT_EQ(n.CisloStaje, 2);
    EXPECT_EQ(n.PohlaviJalovice, QStringLiteral("123,456"));

    // An empty bound of the registry's interval stops with its message.
    stav.rid_zvir.skot_kategorie_do.clear();
    // Opened over the same program folder, this window takes stable 2 from the file, hence index
    // 1. The upper bound was emptied before FormShow, and the message must also say in which
    // window the interval is set.
    TForm61 okno(nullptr, program.path());
    okno.FormShow(stav);
    EXPECT_EQ(okno.scStaje->currentIndex(), 1);
    okno.acNahled->trigger();
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("Nezadali jste horní interval pro kategorii zvířat.")));
    EXPECT_TRUE(boxy.last().contains(QStringLiteral("v okně \"ÚE skotu\""))) << boxy.last().toStdString();
}

TEST_F(StajoveOkno, CattleWithoutItsTemplateSaysWhichFile)
{
    staje();
    const QString sablona = tree.templates() + QStringLiteral("/zv_Stájový registr skotu.fr3");
    // Asserted because a wrong path would leave the template in place, and the test would then be
    // looking at an ordinary print.
    ASSERT_TRUE(QFile::remove(sablona));
    zt::Boxes boxy;
    framework::TFUsrPrev nahled;
    TForm61 okno(nullptr, program.path());
    okno.FormShow(stav);
    okno.acNahled->trigger();
    // Stops the test unless exactly one message came, so last() below is that message and no
    // second one hides behind it.
    ASSERT_EQ(boxy.texts().size(), 1);
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("Soubor se sestavou \"")));
    EXPECT_TRUE(boxy.last().endsWith(QStringLiteral("zv_Stájový registr skotu.fr3\" neexistuje.")));
    EXPECT_EQ(nahled.document().pageCount(), 0);
}

TEST_F(StajoveOkno, PigPrintNeedsBothDatesAndAMark)
{
    staje();
    // This row has no date and a from/to number of 0. The 0 is what the page shows as 00000000.
    z->exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Ksp, odkud_kam) VALUES (120, 2, 0, 10, 0)"));
    zt::Boxes boxy;
    framework::TFUsrPrev nahled;
    {
        TForm72 okno(nullptr, program.path());
        okno.FormShow(stav);
        EXPECT_EQ(okno.scTetovaciZnaky->count(), 1);
        // The pig list pads the stable with a zero, not with a blank as the cattle choice does,
        // and shows the first 8 characters of 2222222201.
        EXPECT_EQ(okno.scStaje->toPlainText(), QStringLiteral("02 Porodna (stáj ÚE 22222222)"));
        EXPECT_FALSE(okno.acTisk->isEnabled());
        // One date alone must leave printing disabled; the second one enables it, as the only mark
        // is already selected.
        okno.scDatumOd->setText(QStringLiteral("1.3.2024"));
        EXPECT_FALSE(okno.acTisk->isEnabled());
        okno.scDatumDo->setText(QStringLiteral("31.3.2024"));
        ASSERT_TRUE(okno.acTisk->isEnabled());
        okno.acTisk->trigger();
        EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join('|').toStdString();
        const QStringList t = nahled.document().texts(0);
        EXPECT_TRUE(t.contains(QStringLiteral("Statek Lhota"))) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("29")));
        EXPECT_TRUE(t.contains(QStringLiteral("00000000")));
        // The register's work table has to be gone once the print is done, even though the window
        // is still open.
        for (const QString &tab : z->tables())
            EXPECT_FALSE(tab.startsWith(QStringLiteral("SRP_"))) << tab.toStdString();
    }
    QDate od, do_;
    stajove::cti_obdobi_prasat(program.path(), od, do_);
    EXPECT_EQ(od, QDate(2024, 3, 1));
    EXPECT_EQ(do_, QDate(2024, 3, 31));

    // No stable carries a mark: nothing to print.
    z->exec(QStringLiteral("UPDATE Staje SET Cislo_UE_prasata = ''"));
    // The new window gets its period from the saved file, so the dates are present and the missing
    // mark alone keeps printing disabled.
    TForm72 prazdne(nullptr, program.path());
    prazdne.FormShow(stav);
    EXPECT_EQ(prazdne.scDatumOd->text(), QStringLiteral("1.3.2024"));
    EXPECT_FALSE(prazdne.acTisk->isEnabled());
}

TEST_F(StajoveOkno, MissingStablesAreTheMessageOfTheMarkChoice)
{
    staje();
    zt::Boxes boxy;
    TForm72 okno(nullptr, program.path());
    okno.FormShow(stav);
    ASSERT_EQ(okno.scTetovaciZnaky->count(), 1);
    // Deselecting first matters: a combo box signals a change only when the index differs, so
    // setting 0 while 0 is current would not read the stables again.
    okno.scTetovaciZnaky->setCurrentIndex(-1);
    // The table is dropped while the window is open, so the failure happens in the handler of the
    // choice. It must end as a message with the stable text left empty.
    z->dropTable(QStringLiteral("Staje"));
    okno.scTetovaciZnaky->setCurrentIndex(0);
    EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Příkaz nad tabulkou Staje se nepodařil.")});
    EXPECT_TRUE(okno.scStaje->toPlainText().isEmpty());
}

TEST_F(StajoveOkno, DocumentListPrintsRefusesAndShowsRuns)
{
    staje();
    // Documents 5 and 6 have the same weight and value but categories 110 and 120, so only the way
    // of pricing sets them apart.
    z->exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Doklad, Datum_pohybu, Ksp, Kgp, Kcsp, Text, "
                           "mesic_zuctovani) VALUES (110, 1, 1, 5, '2024-03-03', 2, 100, 3000, 'Nákup', 3), "
                           "(120, 2, 1, 6, '2024-03-04', 2, 100, 3000, '', 3), (110, 1, 1, 7, '2024-03-05', 1, 50, 900, '', 3), "
                           "(110, 1, 1, 9, '2024-03-06', 1, 50, 900, '', 3), (110, 1, 1, 12, '2024-03-07', 1, 50, 900, '', 3)"));
    zt::Boxes boxy;
    zt::Dialogs okna;
    framework::TFUsrPrev nahled;
    TForm57 okno;
    okno.FormShow(stav);
    // The window has to be shown for the last check to mean something: isVisible() is false for a
    // button of a window that was never shown.
    okno.show();
    EXPECT_FALSE(okno.Button3->isEnabled());
    QTest::keyClicks(okno.Edit1, QStringLiteral("3"));
    ASSERT_TRUE(okno.Button3->isEnabled());

    // From 9 to 5 is the reversed interval. It is refused before printing, so the preview stays
    // without pages.
    QTest::keyClicks(okno.Edit2, QStringLiteral("9"));
    QTest::keyClicks(okno.Edit3, QStringLiteral("5"));
    okno.Button3->click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nestandardní zadání intervalu pro čísla dokladů."));
    EXPECT_EQ(nahled.document().pageCount(), 0);

    // setText replaces the content, whereas typed keys would be added to the 9 and 5 already
    // there.
    okno.Edit2->setText(QStringLiteral("5"));
    okno.Edit3->setText(QStringLiteral("9"));
    okno.Button3->click();
    // The designed page as the preview records it, before fitting it to the chosen paper.
    const io::IniFile navrh(nahled.reportIni());
    EXPECT_EQ(navrh.readInteger(QStringLiteral("Factory"), QStringLiteral("Width"), 0), 290);
    EXPECT_EQ(navrh.readInteger(QStringLiteral("Factory"), QStringLiteral("Length"), 0), 297);
    QStringList t = nahled.document().texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("omezeni: doklad 5 až 9"))) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("doklad číslo 7")));
    EXPECT_FALSE(t.contains(QStringLiteral("doklad číslo 12")));
    // Per piece: "cena" is the value itself; per kilogram: value by weight.
    EXPECT_EQ(t.count(QStringLiteral(" 3000,00")), 3);
    // Document 6 is priced by weight, 3000 / 100 = 30. It therefore shows 3000 once, as its value,
    // and document 5 shows it twice, as value and price, which makes the three counted above.
    // Amounts are padded with blanks to eight characters.
    EXPECT_TRUE(t.contains(QStringLiteral("   30,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>")));

    // "Přerušit" while the rows are read: nothing is printed, no work table stays.
    okno.Edit2->clear();
    okno.Edit3->clear();
    // click() on Button3 does not return until the run ends, so the stop is queued beforehand. It
    // can arrive in time only because the run lets events through while it reads. The earlier
    // interval still standing in the preview shows that the stopped run printed nothing over it.
    QTimer::singleShot(0, okno.Button2, [&okno] { okno.Button2->click(); });
    okno.Button3->click();
    EXPECT_TRUE(nahled.document().texts(0).contains(QStringLiteral("omezeni: doklad 5 až 9")));
    for (const QString &tab : z->tables())
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^Do[0-9]")).match(tab).hasMatch()) << tab.toStdString();

    // The answer is set up before Button4 is clicked, because the click does not return while the
    // dialog is open. The cast inside relies on the dialog being the TForm59 named here.
    okna.then(QStringLiteral("TForm59"), [](QDialog &d) {
        auto &f = static_cast<TForm59 &>(d);
        QStringList radky;
        for (int i = 0; i < f.ListBox1->count(); ++i)
            radky << f.ListBox1->item(i)->text();
        EXPECT_EQ(radky, (QStringList{QStringLiteral("5-7"), QStringLiteral("9"), QStringLiteral("12")}));
        EXPECT_FALSE(f.lbObdobi->text().isEmpty());
        return int(QDialog::Rejected);
    });
    okno.Button4->click();
    // Without this check a dialog that never opened would pass unnoticed, as the expectations
    // inside the handler would not have run.
    EXPECT_TRUE(okna.done());
    // After the run the window is back at rest: the runs can be asked for again and the stop
    // button is hidden.
    EXPECT_TRUE(okno.Button4->isEnabled());
    EXPECT_FALSE(okno.Button2->isVisible());
}
