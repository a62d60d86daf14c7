/*
 * Drives the year print forms through the employee list and checks what reaches the preview. A
 * test writes payslip rows into the month tables, opens the list, selects an employee and lets
 * vVystupech trigger the print action, whose dialog is replaced by a callback working on the named
 * form. The printed page is then read back as joined text with texty(), while message box texts
 * gather in boxy. The clock, the box answerer and the dialog runner are global, so the fixture
 * sets them for each test and resets them afterwards.
 */
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_groups_window.h"
#include "framework/store/value_store.h"
#include "payroll/app/company_opening.h"
#include "payroll/employees/list_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "payroll/yearprints/year_prints_forms.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class RocniVystupy : public ::testing::Test {
protected:
    RocniVystupy()
    {
        // The clock stands in March 2026 while the payroll year set below is 2025, so the prints
        // concern the year before today's date.
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext();
        stav.firma.rok = 2025;
        stav.legislativa.proc_soc2 = 24.8;
        stav.legislativa.sleva_na_dite_1 = 1267;
        stav.legislativa.sleva_na_dite_2 = 1860;
        stav.legislativa.sleva_na_dite_3 = 2320;
        stav.legislativa.SlevaNaDani_Mesicni_ZTPP = 1345;
        framework::globals().data_ini = QDir(firma.tree().companyDir()).filePath(QStringLiteral("Data.ini"));
        // Answers each box with OK at once and keeps its text, so no test waits for a user. The
        // lambda holds this fixture's address, which is why the destructor must remove it.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return QMessageBox::Ok;
        });
        // Drops the payslip tables of all twelve months, so a test starts with none and sees only
        // the rows it adds through radek().
        db::Database mzdy(firma.mzdy());
        for (int m = 1; m <= 12; ++m)
            mzdy.exec(QStringLiteral("DROP TABLE IF EXISTS ") + listina(m));
    }
    ~RocniVystupy() override
    {
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Runs co on the form named okno from inside the list's print action. The runner stands in for
    // showing a dialog: for FSkupiny it looks the form up and calls co, and it answers Rejected to
    // every dialog. It captures the parameters by reference, so it has to be removed before this
    // method returns.
    void vVystupech(TForm6 &seznam, const char *okno, const std::function<void(QWidget &)> &co)
    {
        ui::setDialogRunner([&](QDialog &d) {
            if (d.objectName() == QStringLiteral("FSkupiny")) {
                QWidget *f = framework::printForm(QString::fromLatin1(okno));
                EXPECT_NE(f, nullptr) << okno;
                if (f)
                    co(*f);
            }
            return int(QDialog::Rejected);
        });
        seznam.acTiskni->trigger();
        ui::setDialogRunner({});
    }
    // Adds one payslip row over its own short-lived connection. The table creation is called every
    // time, so tests may add several rows to one month in any order.
    void radek(int mesic, int cislo, int modul, double hodnota, const QString &poznamka = {})
    {
        db::Database mzdy(firma.mzdy());
        zaloz_vyplatni_listinu(mzdy, mesic, 1);
        RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, mesic, r);
    }
    // Reads the first page only, and gives an empty string when nothing was previewed. The bar
    // between items lets a test match a label with its neighbouring value, as in "|3. Sražená
    // daň|1200|", and not just a part of a longer number.
    QString texty() const { return nahled.document().pageCount() ? nahled.document().texts(0).join(QLatin1Char('|')) : QString(); }

    // Declared first, so it is built before the other members and destroyed after them.
    pt::Firma26 firma;
    StavMezd stav;
    QStringList boxy;
    framework::TFUsrPrev nahled;
};

} // namespace

TEST_F(RocniVystupy, CertificatesNeedPayslipsAndPrintTheirValues)
{
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.DBGrid1->setCurrentRow(1); // NOVOTNÁ, number 2
    // No month table exists yet, so the form must refuse with a message and leave the preview
    // empty.
    vVystupech(seznam, "Form146", [](QWidget &f) { EXPECT_FALSE(static_cast<TForm146 &>(f).nahled()); });
    ASSERT_EQ(boxy.value(0), QStringLiteral("Neexistují zatím žádné zpracované mzdy"));
    EXPECT_EQ(nahled.document().pageCount(), 0) << "no preview";

    framework::Hodnoty(firma.ucet()).zaloz();
    // The apostrophe checks that such a name survives both storing and printing.
    framework::Hodnoty(firma.ucet()).zapis(QStringLiteral("mzdova_ucetni_jmeno"), QStringLiteral("Jana O'Hara"));
    // January's tax is marked as advance and February's as withholding. Form146 must therefore
    // show 20000 and 1500 with month 1 alone, and Form147 must show 8000 and 1200. The 10001 in
    // module 61 must not appear as the tax base, which stays 8000.
    radek(1, 2, 2, 20000);
    radek(1, 2, 9, 1500, QStringLiteral("zálohová"));
    radek(2, 2, 2, 8000);
    radek(2, 2, 61, 10001);
    radek(2, 2, 9, 1200, QStringLiteral("srážková"));
    radek(1, 1, 2, 99999); // another employee
    vVystupech(seznam, "Form146", [](QWidget &f) {
        auto &p = static_cast<TForm146 &>(f);
        p.show();
        EXPECT_EQ(p.scVyhotovil->text(), QStringLiteral("Jana O'Hara"));
        p.scTelefon->setText(QStringLiteral("485 111 222"));
        EXPECT_TRUE(p.nahled());
        p.hide();
    });
    QString t = texty();
    for (const char *c : {"|Úhrn zúčtovaných příjmů|20000  Kč|", "|Příjmy zúčtované v měsících|1|", "|Úhrn sražených záloh na daň|1500  Kč|",
                          "Vyhotovil: Jana O'Hara", "Poplatník:  Marie NOVOTNÁ", "|Úhrn vyplacených daňových bonusů|0  Kč|"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    // The phone number typed into the form must have been written to the store by now.
    EXPECT_EQ(framework::Hodnoty(firma.ucet()).cti(QStringLiteral("mzdova_ucetni_telefon"), {}), QStringLiteral("485 111 222"));

    vVystupech(seznam, "Form147", [](QWidget &f) { EXPECT_TRUE(static_cast<TForm147 &>(f).nahled()); });
    t = texty();
    for (const char *c : {"|1. Úhrn zúčtovaných příjmů|8000|", "|2. Základ daně|8000|", "|3. Sražená daň|1200|",
                          "|Pojistné placené zaměstnavatelem|0|", "Daňový rezident ČR: X"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
}

// A filter that lists nobody leaves no current employee: the certificates and the summary of one
// employee's ledgers say so and show nothing, instead of every employee's sums under no name.
TEST_F(RocniVystupy, NoCurrentEmployeeIsToldAndNothingPrints)
{
    radek(1, 1, 2, 20000);
    radek(1, 1, 9, 3000, QStringLiteral("zálohová"));
    radek(1, 2, 2, 8000);
    radek(1, 2, 9, 1200, QStringLiteral("zálohová"));
    TForm6 seznam;
    seznam.otevri(stav);
    // Filtering by a mark nobody carries empties the list, which is the state under test; the
    // assertion below confirms it.
    seznam.scfZnacka->setChecked(true); // none is marked
    seznam.acFiltr->trigger();
    ASSERT_EQ(seznam.DBGrid1->rowCount(), 0);
    for (const char *okno : {"Form146", "Form147", "FMZ_117"}) {
        SCOPED_TRACE(okno);
        // Texts pile up over the loop, and the comparison below demands exactly one message for
        // each form.
        boxy.clear();
        vVystupech(seznam, okno, [](QWidget &f) { EXPECT_FALSE(static_cast<VystupRoku &>(f).nahled()); });
        EXPECT_EQ(boxy, QStringList{QStringLiteral("V seznamu pracovníků není vybrán žádný pracovník.")});
        EXPECT_EQ(nahled.document().pageCount(), 0) << "no preview";
    }
    // "Všechny záznamy" needs no current employee.
    vVystupech(seznam, "FMZ_117", [](QWidget &f) {
        auto &s = static_cast<TFMZ_117 &>(f);
        s.cbVse->setChecked(true);
        EXPECT_TRUE(s.nahled());
        s.cbVse->setChecked(false);
    });
    // 20000 of employee 1 and 8000 of employee 2 add up to 28 000 in January's row.
    EXPECT_TRUE(texty().contains(QStringLiteral("|1|28 000|"))) << "both employees in January\n" << texty().toStdString();
}

TEST_F(RocniVystupy, DeclarationAndSettlementRequest)
{
    {
        db::Database mzdy(firma.mzdy());
        // The birth number is stored with a dash and expected without it on Form200. The doubled
        // apostrophe is SQL's way of writing one. The 1345 equals the monthly ZTP/P credit set in
        // the fixture, and the declaration is expected to mark that credit with X.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '805101-1234', Prijmeni = 'O''Brien', Odp_invalidita = 1345 WHERE Cislo = 1"));
        // A child of rank 4 is expected to print as "3.".
        mzdy.exec(QStringLiteral("UPDATE Deti SET Datum_narozeni = '2008-03-15', Poradi = 4 WHERE Jmeno = 'Adam'"));
    }
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.DBGrid1->setCurrentRow(0);
    ASSERT_EQ(seznam.aktualni().value(QStringLiteral("Cislo")).toInt(), 1);
    vVystupech(seznam, "Form198", [](QWidget &f) {
        auto &p = static_cast<TForm198 &>(f);
        // A widget reports itself visible only when its window is shown, so the form is shown
        // before the group box is checked.
        p.show();
        EXPECT_FALSE(p.GroupBox1->isVisible());
        p.scJinyPoplatnik->setChecked(true);
        EXPECT_TRUE(p.GroupBox1->isVisible());
        // The name is typed while the other taxpayer is on, then the option is switched off. The
        // text left behind must not print, so the line for the other taxpayer is expected blank
        // and "Eva" absent.
        p.scJmeno->setText(QStringLiteral("Eva"));
        p.scJinyPoplatnik->setChecked(false);
        EXPECT_TRUE(p.nahled());
    });
    QString t = texty();
    for (const char *c : {"|Adam|Dvořák|1401010006|3.|X|", "|Bára|Dvořáková|1755050000|2.||", "Děti vyživuje i jiný poplatník: ano   ne X",
                          "Jiný poplatník:  , rodné číslo ", "|Sleva na držitele průkazu ZTP/P|X|", "O'Brien"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Eva")));

    vVystupech(seznam, "Form200", [](QWidget &f) { EXPECT_TRUE(static_cast<TForm200 &>(f).nahled()); });
    t = texty();
    for (const char *c : {"Rodné číslo: 8051011234", "Příjmení: O'Brien", "za zdaňovací období 2025"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
}

TEST_F(RocniVystupy, LedgerSummaryAndCompensations)
{
    // March is withheld and April is advance tax. With the advance type preselected, April shows
    // 12 000 and March keeps its row with 0.
    radek(3, 2, 2, 10000);
    radek(3, 2, 9, 100, QStringLiteral("srážková"));
    radek(4, 2, 2, 12000);
    radek(4, 2, 9, 1800, QStringLiteral("zálohová"));
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.DBGrid1->setCurrentRow(1);
    vVystupech(seznam, "FMZ_117", [](QWidget &f) {
        auto &p = static_cast<TFMZ_117 &>(f);
        EXPECT_TRUE(p.rbZalohova->isChecked());
        EXPECT_TRUE(p.nahled());
    });
    QString t = texty();
    EXPECT_TRUE(t.contains(QStringLiteral("Pracovník: NOVOTNÁ Marie 2"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Typ daně: Zálohová")));
    EXPECT_TRUE(t.contains(QStringLiteral("|4|12 000|"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("|3|0|"))) << "withheld in March";

    {
        db::Database mzdy(firma.mzdy());
        // Inserted out of order on purpose of the check below: the print must give 700, 900, 500,
        // that is employee 1 by month and then employee 2.
        for (const auto &[cislo, mesic, od, castka] : {std::tuple{1, 2, "2025-02-03", 900.0}, std::tuple{2, 1, "2025-01-10", 500.0},
                                                      std::tuple{1, 1, "2025-01-20", 700.0}})
            mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Trvani_od, Celkova_nahrada) VALUES (:c, :m, :o, :k)"),
                      {{QStringLiteral("c"), cislo}, {QStringLiteral("m"), mesic}, {QStringLiteral("o"), QDate::fromString(QString::fromLatin1(od), Qt::ISODate)},
                       {QStringLiteral("k"), castka}});
    }
    vVystupech(seznam, "Form123", [&](QWidget &f) {
        auto &p = static_cast<TForm123 &>(f);
        p.show();
        EXPECT_FALSE(p.cbSamostatne->isVisible());
        p.cbVse->setChecked(true);
        EXPECT_TRUE(p.cbSamostatne->isVisible());
        p.cbSamostatne->setChecked(true);
        // Switching off all employees must both hide the separate-pages box and clear it, so a
        // hidden choice cannot stay in force.
        p.cbVse->setChecked(false);
        EXPECT_FALSE(p.cbSamostatne->isVisible());
        EXPECT_FALSE(p.cbSamostatne->isChecked());

        // No month lies from 5 to 3. The preview still succeeds, but without any employee total.
        p.scMesicOd->setText(QStringLiteral("5"));
        p.scMesicDo->setText(QStringLiteral("3"));
        p.cbVse->setChecked(true);
        EXPECT_TRUE(p.nahled());
        EXPECT_FALSE(texty().contains(QStringLiteral("Celkem za pracovníka"))) << "nothing selected";

        // Empty bounds set no limit here, so January and February both print, with the two
        // employees on one page.
        p.scMesicOd->clear();
        p.scMesicDo->clear();
        EXPECT_TRUE(p.nahled());
        EXPECT_EQ(nahled.document().pageCount(), 1);
        t = texty();
        EXPECT_LT(t.indexOf(QStringLiteral("700,00")), t.indexOf(QStringLiteral("900,00"))) << t.toStdString();
        EXPECT_LT(t.indexOf(QStringLiteral("900,00")), t.indexOf(QStringLiteral("500,00")));

        p.cbSamostatne->setChecked(true);
        EXPECT_TRUE(p.nahled());
        ASSERT_EQ(nahled.document().pageCount(), 2) << "each employee on a page";
        // Pages count from 0, so this is the second employee's page, which must repeat the title.
        EXPECT_TRUE(nahled.document().texts(1).contains(QStringLiteral("PŘEHLED NÁHRAD ZA PRACOVNÍ NESCHOPNOST")));
        EXPECT_TRUE(nahled.document().texts(1).contains(QStringLiteral("500,00")));

        // Back to the current employee, number 2 in row 1 of the list, whose only compensation is
        // 500.
        p.cbVse->setChecked(false);
        EXPECT_TRUE(p.nahled());
        t = texty();
        EXPECT_TRUE(t.contains(QStringLiteral("500,00"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("700,00"))) << "only the current employee";
    });
}
