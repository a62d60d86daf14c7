/*
 * Drives the machine posting window with nobody at the screen and checks both what it prints and
 * what reaches the ledger. The fixture prepares a month with one machine and one row of hours,
 * then installs handlers that fill in the form and answer its question. The test opens the window
 * twice on the same data, answering No and then Yes, so the answer alone accounts for the rows
 * written.
 */
#include "framework/testing/fixture.h"
#include "payroll/app/windows.h"
#include "payroll/posting/machine_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class MechanizaceFormTest : public ::testing::Test {
protected:
    MechanizaceFormTest() : mzdy(firma.mzdy()), ucet(firma.ucet())
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        stav.dir_ucetnictvi = firma.ucet();
        zaloz_hrube_mzdy(mzdy, 3);
        zaloz_vyplatni_listinu(mzdy, 3, 0);
        mzdy.exec(QStringLiteral("DELETE FROM Stroje"));
        mzdy.exec(QStringLiteral("INSERT INTO Stroje (Stroj, Su, Au, St, Vykon, Sazba) VALUES (100, 622, 1, 4, 7, 350)"));
        RadekHrubych h;
        h.Mesic = 3;
        h.Cislo_pracovnika = 1;
        h.Sloupec = 1;
        h.Stroj = 100;
        h.Stredisko = 1;
        h.Vykon = 2;
        h.Hod_od = 3;
        pripojRadek(mzdy, 3, h);
        // The lambda reads ano when the question is asked, so the test can switch from No to Yes
        // between openings without installing a new answerer.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return ano ? QMessageBox::Yes : QMessageBox::No;
        });
        // Takes the place of the modal loop: the form is filled in and its button clicked before
        // the runner returns. Other dialogs are just reported as accepted.
        ui::setDialogRunner([this](QDialog &d) {
            if (auto *okno = qobject_cast<TForm63 *>(&d)) {
                m_okno = okno;
                okno->Edit1->setText(QStringLiteral("3"));
                okno->Edit2->setText(QStringLiteral("12"));
                okno->Button2->click();
            }
            return int(QDialog::Accepted);
        });
        registrujZuctovaniMechanizace();
    }
    ~MechanizaceFormTest() override
    {
        // Both handlers capture this, so they must be replaced before the fixture goes, or a later
        // test could call into a destroyed object.
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }

    // Declared ahead of mzdy and ucet, which are initialised from it: members are built in
    // declaration order and destroyed in reverse.
    pt::Firma26 firma;
    db::Database mzdy;
    db::Database ucet;
    StavMezd stav;
    QStringList boxy;
    bool ano = false;
    TForm63 *m_okno = nullptr;
};

} // namespace

TEST_F(MechanizaceFormTest, OtazkaRozhodujeOZapisu)
{
    const OtevriOknoMezd otevri = oknoMezd(QStringLiteral("acZuctovaniMechanizace"));
    ASSERT_TRUE(otevri);
    QWidget rodic;
    otevri(&rodic, stav);
    ASSERT_TRUE(m_okno);
    ASSERT_EQ(boxy, QStringList{QStringLiteral("Mají se položky podle předchozí sestavy zúčtovat v účetnictví?")});
    ASSERT_TRUE(m_okno->sestava());
    const QString sestava = m_okno->sestava()->layout().allText();
    EXPECT_TRUE(sestava.contains(QStringLiteral("522/001-01 002"))) << sestava.toStdString();
    EXPECT_TRUE(sestava.contains(QStringLiteral("<<<  konec tisku  >>>")));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 0); // "Ne"

    ano = true;
    otevri(&rodic, stav);
    // One debit and one credit row, each for 3 hours at 350, the 1050,00 looked for in the
    // document below.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 2);
    ASSERT_TRUE(m_okno->doklad());
    const QString doklad = m_okno->doklad()->layout().allText();
    for (const char *t : {"ÚČETNÍ  DOKLAD  -  zúčtování mechanizace  -  březen 2026", "natur.jed. 1", "dávka  1", "1050,00"})
        EXPECT_TRUE(doklad.contains(QString::fromUtf8(t))) << t << "\n" << doklad.toStdString();
    EXPECT_FALSE(doklad.contains(QStringLiteral("nákladové  mzdy")));
}
