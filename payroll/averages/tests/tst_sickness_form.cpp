/*
 * Drives the sickness averages window without showing it, then checks two printed reports by their
 * text. The fixture opens a 2026 company, collects the text of message boxes and answers them with
 * Yes, so a question leads on into the calculation. The first test works through one window in
 * sequence: ticked columns, filter and month carry over from step to step, and the results left in
 * posledni feed the report at the end. The second test fills its request and result by hand and
 * calculates nothing.
 */
#include "payroll/averages/filter_box.h"
#include "payroll/averages/sickness_form.h"
#include "payroll/averages/vacation_form.h"
#include "payroll/app/company_opening.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class SicknessForm : public ::testing::Test {
protected:
    pt::Firma26 firma;
    payroll::StavMezd stav;
    db::Database mzdy{firma.mzdy()};
    QStringList zpravy;

    void SetUp() override
    {
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        // Set after firmaVeSlozce, because that assignment replaces the whole company record, the
        // year included.
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(5);
        ASSERT_TRUE(stav.rid_mzdy.nacti(payroll::souborRidiciMzdy(firma.mzdy())));
        stav.rid_mzdy.setModul(0, 1);
        // The second value is the number of columns the window lists, hence the count of 2
        // expected below.
        stav.rid_mzdy.setModul(1, 2);
        stav.rid_mzdy.setModul(3, 0);
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            zpravy << r.text;
            return QMessageBox::Yes;
        });
    }
    // The answerer captures this fixture, so it has to be gone before the fixture is destroyed.
    void TearDown() override { ui::setBoxAnswerer({}); }
};

TEST_F(SicknessForm, PeriodChecksStoringAndBreakdown)
{
    for (int m = 1; m <= 4; ++m) {
        payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
        payroll::RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = 1;
        r.Modul = 1;
        r.Sloupec = 1;
        r.Hodnota = 12000;
        payroll::pripojRadek(mzdy, m, r);
    }
    payroll::TForm109 okno;
    okno.priprav(stav);
    EXPECT_EQ(okno.mesic->value(), 5);
    // The period is the twelve months before the chosen one: for May 2026 that is May to December
    // 2025 and January to April 2026.
    EXPECT_EQ(okno.mesiceLoni->text(), QStringLiteral("Měsíce: 5, 6, 7, 8, 9, 10, 11, 12"));
    EXPECT_EQ(okno.mesiceLetos->text(), QStringLiteral("Měsíce: 1, 2, 3, 4"));
    EXPECT_EQ(okno.nadpis->text(), QStringLiteral("VÝPOČET  PRŮMĚRŮ  NA  NEMOC  pro  měsíc  květen 2026"));
    ASSERT_EQ(okno.sloupceLetos->count(), 2);
    // The tick is shown as three characters at position 28 of the item text, so a change of the
    // line's layout moves it.
    EXPECT_EQ(okno.sloupceLetos->item(0)->text().mid(28, 3), QStringLiteral("ANO"));
    EXPECT_TRUE(okno.zapsat->isChecked());

    // Both columns start ticked; a double click flips the tick, so this leaves none chosen.
    for (int i = 0; i < 2; ++i)
        emit okno.sloupceLetos->itemDoubleClicked(okno.sloupceLetos->item(i));
    EXPECT_FALSE(okno.pocitej(false));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Nevybrali jste žádný sloupec pro rok 2026.")});
    // January needs no column of the payroll year.
    okno.mesic->setValue(1);
    EXPECT_EQ(okno.mesiceLetos->text(), QStringLiteral("Měsíce: "));
    zpravy.clear();
    okno.filtr->cisloDo->setText(QStringLiteral("2"));
    EXPECT_TRUE(okno.pocitej(false));
    ASSERT_EQ(zpravy.size(), 1); // last year's months are missing, and the answer goes on
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("V roce 2025 neexistuje měsíc 1\n")));
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("\nPokračovat?")));
    EXPECT_TRUE(okno.posledni.empty());

    emit okno.sloupceLetos->itemDoubleClicked(okno.sloupceLetos->item(0));
    // Back to May with column 1 ticked again; the upper employee number 2 typed earlier still
    // applies.
    okno.mesic->setValue(5);
    zpravy.clear();
    EXPECT_TRUE(okno.pocitej(true));
    ASSERT_EQ(okno.posledni.size(), 1u);
    // 48 000 over January to April 2026 (120 days); last year's months count nothing without a number.
    EXPECT_DOUBLE_EQ(okno.posledni[0].denni, 400);
    // The month is part of the card's column name: an average for month 5 goes to Prum_nemoc_5.
    EXPECT_DOUBLE_EQ(mzdy.scalar(QStringLiteral("SELECT Prum_nemoc_5 FROM Os_karty WHERE Cislo = 1")).toDouble(), 400);

    // The report gets its own request, which has to agree with the window's settings because
    // posledni was calculated from those. The breakdown divides a month's amount by its calendar
    // days, as in 12000.00 / 31.00.
    payroll::ZadaniPrumeruNaNemoc z;
    z.mesic = 5;
    z.sloupceLetos = {1};
    z.zapsat = true;
    const QString texty = payroll::sestava_prumeru_na_nemoc(stav.firma, z, okno.posledni, false, true)->layout().allText();
    for (const char *t : {"PRŮMĚR  NA  NEMOC  pro  květen 2026", "BEZ  OMEZENÍ", "\"ZÁKLAD\"  obsahuje sloupce: rok 2026:  01",
                          "R O Z P I S", "květen 2025", "12000.00 / 31.00", "1 / ...", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << t << "\n" << texty.toStdString();
}

TEST_F(SicknessForm, VacationReportTitleAndColumns)
{
    payroll::ZadaniPrumeruNaDovolenou z;
    z.od = 4;
    z.do_ = 6;
    // Given as 3, 1 and expected in print as "01  03", in ascending order.
    z.sloupce = {3, 1};
    z.ctvrtletiKZapisu = 2;
    z.filtr.cisloOd = 5;
    // Index 2 is printed as V3, the label counting from one.
    z.filtr.volitelna[2] = 7;
    // The empty middle line is left out of the print, and the two others are joined by "**".
    z.pomernaCast = {QStringLiteral("12 05 01/12 A"), QString(), QStringLiteral("11 05 01/12 B")};
    payroll::PrumerNaDovolenou p;
    // Number 1 lies below the filter's lower bound of 5 and is still expected in print: the report
    // words the filter but does not apply it to the rows it is handed.
    p.cislo = 1;
    p.prijmeni = QStringLiteral("Dvořák");
    p.jmeno = QStringLiteral("Jan");
    p.zaklad = 36000;
    p.pomernaCast = 1000;
    p.celkem = 37000;
    p.denni = 2055.56;
    const QString texty = payroll::sestava_prumeru_na_dovolenou(stav.firma, z, {p}, false)->layout().allText();
    for (const char *t : {"PRŮMĚR  NA  DOVOLENOU  -  duben  až  červen 2026", "OMEZENÍ: pracovníci  5  -  999999   V3: 7",
                          "\"ZÁKLAD\"  obsahuje sloupce:  01  03", "POMĚRNÁ  ČÁST: 12 05 01/12 A  **  11 05 01/12 B",
                          "Dvořák  Jan", "2055.56", "Z", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << t << "\n" << texty.toStdString();
}

} // namespace
