// A company made by the service program opens in the payroll ready for its first month: the
// structure with enterable columns, the insurers, the year's calendars and law, the prescriptions.
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "payroll/app/company_opening.h"
#include "payroll/app/new_payroll_folder.h"
#include "payroll/columns/column_model.h"
#include "payroll/legislation/settings.h"
#include "platform/db/db.h"
#include "service/company/new_company.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Makes the company Pila26 under the program name Firma and then switches the tree to Wagix8, so
// each test begins with a payroll folder that the payroll has not opened yet.
class NovaFirmaMzdy : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Firma"));
        // zalozFirmu() returns the folder of the company. With /Mzdy added it is the path through
        // which the tests open the payroll database directly.
        mzdy = service::zalozFirmu({QStringLiteral("Pila Lhota s.r.o."), {}, QStringLiteral("Lhota 123 45"),
                                    QStringLiteral("12345679"), QStringLiteral("CZ12345679"), QStringLiteral("Pila26")},
                                   tree.dataRoot())
            + QStringLiteral("/Mzdy");
        tree.startAs(QStringLiteral("Wagix8"));
    }
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    QString mzdy;
};

TEST_F(NovaFirmaMzdy, OpensWithTheDeliveredStructureInsurersAndCalendars)
{
    // Opened as PILA26 although the folder was made as Pila26, so the case of the name must not
    // matter.
    const payroll::VysledekOtevreni v = payroll::zaloz_soubory(QStringLiteral("PILA26"));
    // The test stops here on failure, as the checks below read the payroll data of the result.
    ASSERT_EQ(v.stav, payroll::Otevreni::Otevreno) << v.zprava.toStdString();
    EXPECT_TRUE(v.zprava.isEmpty()) << v.zprava.toStdString();
    EXPECT_TRUE(v.informace.isEmpty()) << v.informace.join(QLatin1Char('|')).toStdString();

    const payroll::sloupce::Meze m = payroll::sloupce::meze(v.mzdy.rid_mzdy);
    EXPECT_TRUE(payroll::sloupce::uplna_kontrola(m).isEmpty()) << payroll::sloupce::uplna_kontrola(m).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(v.mzdy.rid_mzdy.stalyPlatSl(), payroll::dodane::Plat);
    EXPECT_EQ(v.mzdy.rid_mzdy.procSoc(0), 7.1);
    db::Database d(mzdy);
    // One row per column of the bounds, each gross-wage column with an entry heading and a variant.
    const std::vector<payroll::sloupce::RadekRidici> radky = payroll::sloupce::cti_ridici(d);
    // The count is settled before the loop, which runs over the rows it was given and could not
    // notice that the last ones are missing.
    ASSERT_EQ(radky.size(), std::size_t(payroll::dodane::KVyplate));
    for (int i = 0; i < int(radky.size()); ++i) {
        SCOPED_TRACE(radky[i].text.toStdString());
        // Columns are numbered from 1 without gaps in the order read, so index 0 holds column 1.
        EXPECT_EQ(radky[i].Sloupec, i + 1);
        EXPECT_TRUE(v.mzdy.rid_mzdy.sloupecVModulu(radky[i].Sloupec, radky[i].Modul));
        if (radky[i].Modul == 1) {
            EXPECT_FALSE(radky[i].nadpis[0].isEmpty());
            EXPECT_GT(radky[i].var_vyp, 0);
            // With the inputs 100 and 2, variant 5 is expected to give 200, which is 100 times 2,
            // and the other variants met here 100.
            EXPECT_EQ(payroll::sloupce::vypocet(radky[i].var_vyp, 100, 2, 0, 0), radky[i].var_vyp == 5 ? 200 : 100);
        }
    }
    EXPECT_EQ(d.select(QStringLiteral("SELECT Cislo, Kod_zp FROM Zdr_poj WHERE Kod_zp = '111'")).size(), 1u);
    EXPECT_EQ(d.rowCount(QStringLiteral("Zdr_poj")), 7);
    EXPECT_EQ(d.rowCount(QStringLiteral("Rpd")), 2);
    // The two rows start with 2026, which agrees with the 26 at the end of the folder name.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT MIN(Rok) FROM Rpd")).toInt(), 2026);
    EXPECT_GT(d.rowCount(QStringLiteral("Uctuj_hr")), 0);
    EXPECT_GT(d.rowCount(QStringLiteral("Uctuj_ci")), 0);
    EXPECT_EQ(payroll::cti_nastaveni_firmy(mzdy).NahradaNemocSloupec, payroll::dodane::NahradaNemoc);
    EXPECT_EQ(v.mzdy.legislativa.proc_soc, 7.1);
}

TEST_F(NovaFirmaMzdy, InsurersComeOnceAndAFolderWithItsRecordIsLeftAlone)
{
    db::Database d(mzdy);
    // One insurer left is enough: the delivery returns false and adds nothing to the table.
    d.exec(QStringLiteral("DELETE FROM Zdr_poj WHERE Cislo > 1"));
    EXPECT_FALSE(payroll::dodej_pojistovny(d));
    EXPECT_EQ(d.rowCount(QStringLiteral("Zdr_poj")), 1);
    d.exec(QStringLiteral("DELETE FROM Ridici"));
    // Emptying Ridici does not make the folder count as new. The preparation returns false and the
    // table stays without rows.
    EXPECT_FALSE(payroll::priprav_novou_slozku_mezd(mzdy, 2026, {}, QStringLiteral("C")));
    EXPECT_EQ(d.rowCount(QStringLiteral("Ridici")), 0);
    // A register emptied by hand stays empty at the next opening; a register the opening makes is filled.
    d.dropTable(QStringLiteral("Zdr_poj"));
    ASSERT_EQ(payroll::zaloz_soubory(QStringLiteral("PILA26")).stav, payroll::Otevreni::Otevreno);
    // Counted through the handle opened at the start of the test, so what the opening wrote must
    // be visible to a connection that stayed open.
    EXPECT_EQ(d.rowCount(QStringLiteral("Zdr_poj")), 7);
    d.exec(QStringLiteral("DELETE FROM Zdr_poj"));
    ASSERT_EQ(payroll::zaloz_soubory(QStringLiteral("PILA26")).stav, payroll::Otevreni::Otevreno);
    // What decides is whether the table exists, not how many rows it has: the dropped table came
    // back with 7 rows, the emptied one stays at 0.
    EXPECT_EQ(d.rowCount(QStringLiteral("Zdr_poj")), 0);
}

} // namespace
