/*
 * Drives the yearly payroll dialogs without showing them, by filling their fields and calling
 * their slots, and checks the fields, the tables and the printed text. The fixture prepares a 2026
 * company and a StavMezd, which each dialog takes through priprav(). The settlement tests follow a
 * correction from the edit field into Rocni2026 and back; the transfer tests go from the default
 * values through a refused click to a finished run.
 */
#include "payroll/yearend/tax_settlement_form.h"
#include "payroll/yearend/transfer_form.h"

#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"
#include "payroll/app/company_opening.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/template.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Reads the values from the template table in the source tree. If the row cannot be read, a
// default record is returned and the expected amounts fail, rather than the helper itself.
Legislativa rok2026()
{
    const auto r = radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
    return r ? r->hodnoty : Legislativa{};
}

// May be called repeatedly for one month, as the tests do: the month's table is ensured first and
// then the row is added.
void radek(db::Database &d, int mesic, int cislo, int modul, double hodnota)
{
    zaloz_vyplatni_listinu(d, mesic, 1);
    RadekListiny r;
    r.Mesic = mesic;
    r.Cislo_pracovnika = cislo;
    r.Modul = modul;
    r.Hodnota = hodnota;
    pripojRadek(d, mesic, r);
}

class Okna : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    StavMezd stav;

    // The control record rid_mzdy is not loaded here; a test that runs the transfer has to load it
    // itself.
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext(3);
        stav.legislativa = rok2026();
    }
};

TEST_F(Okna, SettlementShowsTheFormRowsAndStoresCorrections)
{
    radek(mzdy, 1, 1, 2, 250000);
    radek(mzdy, 1, 1, 3, 1050);
    TFMZ_118 okno;
    ASSERT_TRUE(okno.priprav(stav, rok2026()));
    EXPECT_EQ(okno.grid->rowCount(), 4);
    // The two payslip rows add up to 250000 + 1050 = 251050. Row 10 shows this cut to 251000, and
    // 15 % of that gives the 37650 of row 11.
    EXPECT_EQ(okno.zjisteno.at(1)->text(), QStringLiteral("251050"));
    EXPECT_EQ(okno.celkem.at(10)->text(), QStringLiteral("251000"));
    EXPECT_EQ(okno.celkem.at(11)->text(), QStringLiteral("37650"));
    EXPECT_EQ(okno.celkem.at(19)->text(), QStringLiteral("+37650"));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rocni2026")), 1);

    // Setting text from code does not emit editingFinished, so the test emits it to set off the
    // storing and the recalculation.
    okno.korekce.at(4)->setText(QStringLiteral("1050"));
    emit okno.korekce.at(4)->editingFinished();
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT korekce_4 FROM Rocni2026")).toInt(), 1050);
    // The correction lowers the base, 251050 - 1050 = 250000, but only in the total column; the
    // found value stays at 251000.
    EXPECT_EQ(okno.celkem.at(10)->text(), QStringLiteral("250000"));
    EXPECT_EQ(okno.zjisteno.at(10)->text(), QStringLiteral("251000"));
    okno.korekce.at(5)->clear();
    emit okno.korekce.at(5)->editingFinished();
    EXPECT_EQ(okno.korekce.at(5)->text(), QStringLiteral("0"));

    // Moving to another employee creates that one's row.
    okno.grid->setCurrentCell(1, 0);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rocni2026")), 2);
    EXPECT_EQ(okno.celkem.at(1)->text(), QStringLiteral("0"));
    // Going back reloads the first employee's row, which proves that the correction came from the
    // table and not from the field left on screen.
    okno.grid->setCurrentCell(0, 0);
    EXPECT_EQ(okno.korekce.at(4)->text(), QStringLiteral("1050"));

    okno.edOd->setText(QStringLiteral("2"));
    okno.edDo->setText(QStringLiteral("3"));
    okno.vypis();
    EXPECT_EQ(okno.grid->rowCount(), 2);
    okno.vsichni();
    EXPECT_EQ(okno.grid->rowCount(), 4);
}

TEST_F(Okna, SettlementWithoutEmployeesIsNotShown)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Rocni_zuctovani = 0"));
    TFMZ_118 okno;
    EXPECT_FALSE(okno.priprav(stav, rok2026()));
}

TEST_F(Okna, PrintsCarryValuesAsData)
{
    // The apostrophe in the name and the title after it must reach the print unchanged, so a value
    // with a quote may not break the report.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Prijmeni = 'O''Brien', Titul = 'Ing.' WHERE Cislo = 1"));
    radek(mzdy, 1, 1, 2, 250000);
    radek(mzdy, 1, 1, 3, 1050);
    db::Database d(firma.mzdy());
    zuctovani::zaloz_rocni(d, 2026);
    const auto prac = zuctovani::pracovnici(d, 1, 2);

    report::TemplateReport tiskopis;
    pripravTiskopis(tiskopis, d, 2026, rok2026(), prac, QDate(2027, 2, 10));
    ASSERT_TRUE(tiskopis.loadFromFile(firma.tree().templates() + QStringLiteral("/mz_vypocet_dane_a_danoveho_zvyhodneni_rozsah.fr3")).ok());
    const auto dokument = tiskopis.prepare();
    ASSERT_TRUE(dokument.ok()) << dokument.error().toStdString();
    const QString text = dokument.value().allText();
    for (const char *t : {"O'Brien Jan Ing.", "Lipová 12, Liberec", "251050", "37650", "Provedl dne: 10.2.2027",
                          "NOVOTNÁ Marie", "období (kalendářní rok) 2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

    report::TemplateReport rekapitulace;
    pripravRekapitulaci(rekapitulace, d, 2026, rok2026(), prac);
    ASSERT_TRUE(rekapitulace.loadFromFile(firma.tree().templates() + QStringLiteral("/mz_rekapitulace_dane_a_danoveho_zvyhodneni.fr3")).ok());
    const auto r = rekapitulace.prepare();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The thousands separator is left open, since only the amount matters here.
    EXPECT_TRUE(r.value().allText().contains(QStringLiteral("37,650")) || r.value().allText().contains(QStringLiteral("37 650"))
                || r.value().allText().contains(QStringLiteral("37650")))
        << r.value().allText().toStdString();
}

TEST_F(Okna, TransferFormDefaultsFromTheNextYearsRow)
{
    firma.tree().addCompany(QStringLiteral("FIRMA27"));
    TFRocniPrevod okno;
    okno.priprav(stav);
    EXPECT_TRUE(okno.edSlozka->text().endsWith(QStringLiteral("FIRMA27"))) << okno.edSlozka->text().toStdString();
    // No row for 2027: the nearest one's values.
    EXPECT_EQ(okno.edPoplatnik->text(), QStringLiteral("2570"));
    EXPECT_EQ(okno.edMaxVzSoc->text(), QStringLiteral("2350416"));
    EXPECT_EQ(okno.edMinMzda->text(), QStringLiteral("22400"));
    EXPECT_TRUE(okno.edNeprevadetOd->text().isEmpty());
    // Tested with isHidden because the dialog is not shown, so isVisible would be false for every
    // field.
    EXPECT_TRUE(okno.edStudent->isHidden());
}

TEST_F(Okna, TransferChecksTheFormBeforeWriting)
{
    const QString cil = firma.tree().addCompany(QStringLiteral("FIRMA27"));
    db::Database ucet(cil + QStringLiteral("/Ucet"));
    // The Setup table and one payslip row meet both conditions of lze_prevest, so the first click
    // can fail only on the form's values.
    ledger::zaloz_firmu(ucet);
    radek(mzdy, 1, 1, 2, 30000);
    ASSERT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())).ok());
    TFRocniPrevod okno;
    okno.priprav(stav);
    okno.edMinMzda->clear();
    zt::Boxes boxy;
    // Each click starts with a question, so a yes is prepared before each one.
    boxy.yes();
    okno.btPrevedClick();
    EXPECT_EQ(boxy.last(), QStringLiteral("Údaj Minimální mzda musí být celé číslo."));
    // The refusal must come before the run starts, hence no file in the target's payroll folder.
    EXPECT_TRUE(QDir(cil + QStringLiteral("/Mzdy")).entryList(QDir::Files).isEmpty());

    okno.edMinMzda->setText(QStringLiteral("23000"));
    okno.edNeprevadetOd->setText(QStringLiteral("3"));
    boxy.yes();
    okno.btPrevedClick();
    EXPECT_EQ(boxy.last(), QStringLiteral("V novém roce nezapomeňte na kartě pracovníků\r\nprovést Přepočet nároku na dovolenou."));
    EXPECT_EQ(okno.lbProtokol->count(), 8);
    EXPECT_EQ(okno.lbProtokol->item(prevod::Verdikt)->text(), QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."));
    ASSERT_EQ(okno.lbPrevedeni->count(), 2); // 3 and up are left out
    // No payslip row here has module 71 or 72, so the hours taken are zero.
    EXPECT_EQ(okno.lbPrevedeni->item(1)->text(), QStringLiteral("000002 000,00"));
}

} // namespace
