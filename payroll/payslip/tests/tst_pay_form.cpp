/*
 * Drives the pay computation window over a company on disk, both through the opener registered
 * under acVypocetVyplat and directly on a TForm21. The fixture fixes the clock, fills stav with
 * settings and law, and answers message boxes through a hook; a second hook takes the place of
 * running the dialog, so a test can click and inspect it without blocking. Results are read from
 * the window and from the month's payslip table. The hooks and the clock are shared by the
 * process, so the fixture's destructor restores them.
 */
#include "framework/testing/fixture.h"
#include "payroll/app/windows.h"
#include "payroll/payslip/pay_form.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class VypocetFormTest : public ::testing::Test {
protected:
    VypocetFormTest() : mzdy(firma.mzdy())
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1);
        stav.rid_mzdy.zaznam().setU8(veta_ridici_mzdy::staly_plat_sl, 1);
        stav.rid_mzdy.setProcSoc(0, 7.1);
        stav.legislativa = radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026)->hodnoty;
        zaloz_hrube_mzdy(mzdy, 3);
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            // The question beginning "U pracovníků" is agreed to in both modes; the other boxes
            // follow prepocitat, read when the box comes up, so a test can switch from No to Yes
            // between two openings.
            const bool ano = r.text.startsWith(QStringLiteral("U pracovníků")) || prepocitat;
            return ano ? QMessageBox::Yes : QMessageBox::No;
        });
        registrujVypocetVyplat();
    }
    ~VypocetFormTest() override
    {
        // The answerer holds this, so it must be gone before the fixture is.
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }

    // Declared before mzdy, whose initialiser asks it for the folder; members are built in this
    // order.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    QStringList boxy;
    bool prepocitat = false;
};

} // namespace

TEST_F(VypocetFormTest, OpakovanyVypocetAZpracovani)
{
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    RadekListiny stary;
    stary.Cislo_pracovnika = 1;
    stary.Modul = 14;
    // A value of 1 marks the old payslip; the last check expects a different amount after the new
    // run.
    stary.Hodnota = 1;
    pripojRadek(mzdy, 3, stary);
    const OtevriOknoMezd otevri = oknoMezd(QStringLiteral("acVypocetVyplat"));
    ASSERT_TRUE(otevri);
    bool ukazano = false;
    TForm21 *okno = nullptr;
    ui::setDialogRunner([&](QDialog &d) {
        ukazano = true;
        okno = qobject_cast<TForm21 *>(&d);
        if (okno) {
            EXPECT_TRUE(okno->Button2->isEnabled());
            EXPECT_FALSE(okno->Panel2->isVisibleTo(okno));
            // March 2026 begins on a Sunday and has 31 days: 31 less 5 Sundays and 4 Saturdays
            // leaves 22.
            EXPECT_EQ(okno->lbDny->text(), QStringLiteral("22"));
            okno->Button2->click();
        }
        // Returned as if the user had closed the window, after the click has run the computation.
        return int(QDialog::Rejected);
    });
    QWidget rodic;

    // "No" to the repeated computation keeps the month's payslips.
    otevri(&rodic, stav);
    EXPECT_FALSE(ukazano);
    ASSERT_EQ(boxy.size(), 2);
    EXPECT_EQ(boxy[1], QStringLiteral("V měsíci 3 byly výplaty již zpracovány.\r\nZrušit původní výplaty a provést nový výpočet?"));
    EXPECT_EQ(mzdy.rowCount(listina(3)), 1);

    // "Yes" and "Zpracuj výplaty": the run replaces them and shows the totals.
    prepocitat = true;
    otevri(&rodic, stav);
    ASSERT_TRUE(okno);
    EXPECT_TRUE(okno->vysledek().chyby.isEmpty()) << okno->vysledek().chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(okno->Panel2->isVisibleTo(okno));
    EXPECT_FALSE(okno->lbHrube->text().isEmpty());
    EXPECT_TRUE(okno->lbSocialni->text().endsWith(QStringLiteral(" Kč")));
    EXPECT_TRUE(mzdy.tableExists(listina(3)));
    // One row, not two: the run replaced the old payslip rather than adding to it.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Listin03 WHERE Modul = 14 AND Cislo_pracovnika = 1")).toInt(), 1);
    EXPECT_NE(mzdy.scalar(QStringLiteral("SELECT Hodnota FROM Listin03 WHERE Modul = 14 AND Cislo_pracovnika = 1")).toDouble(), 1);
}

TEST_F(VypocetFormTest, BezHrubychMezdNelze)
{
    // Without the gross-wage table of month 3 the opener stops at a box and creates no payslip
    // table.
    mzdy.dropTable(hrube(3));
    const OtevriOknoMezd otevri = oknoMezd(QStringLiteral("acVypocetVyplat"));
    QWidget rodic;
    otevri(&rodic, stav);
    ASSERT_EQ(boxy.size(), 2);
    EXPECT_EQ(boxy[1], QStringLiteral("Za měsíc březen %1 nejsou pořízeny hrubé mzdy.\r\n\r\nNelze zpracovat výplaty.\r\n"
                                      "Hrubé mzdy měsíce pořídíte v okně „Hrubé mzdy a náhrady“.")
                           .arg(stav.firma.rok));
    EXPECT_FALSE(mzdy.tableExists(listina(3)));
}

// With errors other than negative pay the window's closing leaves the month without payslips.
TEST_F(VypocetFormTest, ChybyPriZavreni)
{
    stav.rid_mzdy.setModul(2, 0); // no column for the gross total
    // The table exists before the run, so its absence at the end shows that it was removed.
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    TForm21 okno;
    okno.otevri(stav, false);
    okno.Button2Click();
    EXPECT_TRUE(okno.lbNelze->isVisibleTo(&okno));
    EXPECT_TRUE(okno.scChyby->count() > 0);
    EXPECT_EQ(okno.scChyby->item(0)->text(), QStringLiteral("Pracovník 1 : v parametrech není zadán"));
    EXPECT_EQ(okno.scChyby->item(1)->text(), QStringLiteral("     sloupec pro modul 2."));
    okno.reject();
    EXPECT_FALSE(mzdy.tableExists(listina(3)));
}

// Income Tax Act § 35ba, § 38k: the part-month credit question keeps its text and Enter grants.
TEST_F(VypocetFormTest, SlevyNeuplnehoMesiceVychoziAno)
{
    OsobniKarta k = pt::osoba(7);
    k.pomer_od = QDate(2026, 3, 10);
    k.Odp_poplatnik = 2570;
    k.Podepsal_prohlaseni = true;
    db::Inserter<OsobniKarta>(osobniKarty(), mzdy).insert(k);
    RadekHrubych h;
    h.Mesic = 3;
    h.Cislo_pracovnika = 7;
    h.Modul = 1;
    h.Sloupec = 2;
    h.Kc_cel = 30000;
    pripojRadek(mzdy, 3, h);
    std::vector<ui::BoxRequest> otazky;
    // Replaces the fixture's answerer: the default button is returned, as Enter would do, and the
    // request is kept for the checks.
    ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        otazky.push_back(r);
        return r.defaultButton;
    });
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    TForm21 okno;
    okno.otevri(stav, false);
    okno.Button2Click();
    ASSERT_EQ(otazky.size(), 1u);
    EXPECT_TRUE(otazky[0].text.contains(QStringLiteral("Přiznáme mu tyto slevy na dani?")));
    EXPECT_EQ(otazky[0].defaultButton, QMessageBox::Yes);
    // Module 66 holds the taxpayer's credit, granted in full although the employment covers 22 of
    // the 31 days.
    EXPECT_DOUBLE_EQ(mzdy.scalar(QStringLiteral("SELECT Hodnota FROM Listin03 WHERE Modul = 66 AND Cislo_pracovnika = 7")).toDouble(),
                     2570);
}
