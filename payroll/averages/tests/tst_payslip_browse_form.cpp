/*
 * Tests the window that browses one month's payslip rows, without showing it. A dialog runner set
 * by the test receives the window, copies its title, heading and grid rows and closes it; a box
 * answerer collects the messages. One month has data and another has no listing, so both outcomes
 * are seen.
 */
#include "payroll/averages/payslip_browse_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class PayslipBrowse : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};

    void radek(int mesic, int cislo, int modul, int sloupec, double hodnota)
    {
        payroll::zaloz_vyplatni_listinu(mzdy, mesic, 1);
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        payroll::pripojRadek(mzdy, mesic, r);
    }
    // Both hooks outlast a test, and the lambdas hold references to its local variables, so they
    // must be cleared before the next test.
    void TearDown() override
    {
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
    }
};

TEST_F(PayslipBrowse, MonthRowsInEmployeeModuleColumnOrder)
{
    // Inserted out of order on purpose. Sorted by employee, module and column, the amounts read
    // 250 (1/1/2), 200 (1/1/7), 100 (1/61/0) and 300 (3/1/2).
    radek(5, 3, 1, 2, 300);
    radek(5, 1, 61, 0, 100);
    radek(5, 1, 1, 7, 200);
    radek(5, 1, 1, 2, 250);

    QStringList zpravy;
    ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        zpravy << r.text;
        return QMessageBox::Ok;
    });
    std::vector<std::pair<int, double>> radky;
    QString titulek, nadpis;
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<payroll::TForm66 &>(d);
        titulek = okno.windowTitle();
        nadpis = okno.findChild<QLabel *>(QStringLiteral("lbNadpis"))->text();
        for (int i = 0; i < okno.grid()->rowCount(); ++i)
            radky.emplace_back(okno.grid()->value(i, QStringLiteral("Cislo_pracovnika")).toInt(),
                               okno.grid()->value(i, QStringLiteral("Hodnota")).toDouble());
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(payroll::prohlizej_vyplatni_listinu(nullptr, firma.mzdy(), 5, 2026, QStringLiteral("FIRMA 26 | 2026")));
    EXPECT_EQ(titulek, QStringLiteral("FIRMA 26 | 2026"));
    EXPECT_EQ(nadpis, QStringLiteral("Prohlížíme výplatní listiny - květen 2026"));
    const std::vector<std::pair<int, double>> cekane{{1, 250}, {1, 200}, {1, 100}, {3, 300}};
    EXPECT_EQ(radky, cekane);
    EXPECT_TRUE(zpravy.isEmpty());

    // Cleared so that an empty list proves no window opened for June.
    radky.clear();
    EXPECT_FALSE(payroll::prohlizej_vyplatni_listinu(nullptr, firma.mzdy(), 6, 2026, QString()));
    EXPECT_TRUE(radky.empty());
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Výplatní listina za červen 2026 neexistuje.")});
}

} // namespace
