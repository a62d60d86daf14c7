/*
 * Tests the window that assigns modules and columns to attributes, with the assignments in the
 * company's database and the attribute texts in a separate template folder. One test opens the
 * window twice to see that the rows are created once and later changes survive. The other goes
 * through cancelling the picker, editing, saving and closing. Answers to dialogs and message boxes
 * are queued before the action that raises them.
 */
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "payroll/employer_report/mapping_window.h"
#include "payroll/jmhz/attributes.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;
const QString S(const char *s) { return QString::fromUtf8(s); }

class Mapovani : public ::testing::Test {
protected:
    // Members are initialised in the order declared: the folder comes from firma and the database
    // opens in that folder, so these three must keep their order.
    pt::Firma26 firma;
    QString dirMzdy = firma.mzdy();
    db::Database mzdy{dirMzdy};
    QTemporaryDir sablony;
    zt::Boxes boxes;
    zt::Dialogs dialogy;

    void SetUp() override
    {
        mzdy.createTable(payroll::tabulky::atributy2(), true);
        db::Database s(sablony.path());
        s.createTable(payroll::jmhz::atributy());
        // Only 10289 gets a description, and it is the attribute in the grid's first row, so the
        // texts the window shows can be traced to this insert.
        s.exec(S("INSERT INTO atributy (ID, Atribut, Nazev, Informace, Pokyny) "
                 "VALUES ('{A}', '10289', 'Příjem ze základního pracovněprávního vztahu', 'Vysvětlení', 'Pokyn')"));
    }
    int pocet() { return mzdy.scalar(S("SELECT COUNT(*) FROM Atributy2")).toInt(); }
};

TEST_F(Mapovani, TheFirstOpeningMakesTheElementsOnceAndKeepsChangedModules)
{
    {
        // The inner block destroys this window before the table is changed, so the second opening
        // starts from the stored rows alone.
        h::TNastaveniMH okno;
        okno.otevri(dirMzdy, sablony.path());
        EXPECT_EQ(pocet(), 29);
        EXPECT_EQ(okno.DBGrid1->rowCount(), 29);
        EXPECT_EQ(okno.DBGrid1->value(0, S("Atribut")).toString(), S("10289"));
        EXPECT_EQ(okno.DBGrid1->value(0, S("Nazev")).toString(), S("Příjem ze základního pracovněprávního vztahu"));
        EXPECT_EQ(okno.mmInformace->toPlainText(), S("Vysvětlení"));
        EXPECT_EQ(okno.edPokyny->text(), S("Pokyn"));
    }
    // Joins the modules in attribute order into one string: 10289 has 5, 10328 has 1, 10351 has 10
    // and 10476 has 1.
    EXPECT_EQ(mzdy.scalar(S("SELECT GROUP_CONCAT(Modul) FROM (SELECT Modul FROM Atributy2 WHERE Atribut IN "
                            "('10289', '10328', '10351', '10476') ORDER BY Atribut)"))
                  .toString(),
              S("5,1,10,1"));
    // 7 differs from the initial 5, so a second opening that rewrote the row would be noticed; the
    // unchanged count rules out duplicates.
    mzdy.exec(S("UPDATE Atributy2 SET Modul = 7 WHERE Atribut = '10289'"));
    h::TNastaveniMH znovu;
    znovu.otevri(dirMzdy, sablony.path());
    EXPECT_EQ(pocet(), 29);
    EXPECT_EQ(mzdy.scalar(S("SELECT Modul FROM Atributy2 WHERE Atribut = '10289'")).toInt(), 7);
}

TEST_F(Mapovani, CancellingThePickerKeepsTextAndFlagAndEscAsksToSave)
{
    h::TNastaveniMH okno;
    okno.otevri(dirMzdy, sablony.path());
    okno.show();
    EXPECT_FALSE(okno.zmeneno);
    EXPECT_FALSE(okno.btUlozit->isVisible());
    dialogy.then(S("FVybratModulySloupce"), [](QDialog &) { return int(QDialog::Rejected); });
    okno.btHledat->click();
    // Shows that the picker really opened; otherwise the unchanged text below would prove nothing.
    EXPECT_TRUE(dialogy.done());
    EXPECT_EQ(okno.edSloupce->text(), QString());
    EXPECT_FALSE(okno.zmeneno);

    okno.edSloupce->setText(S("12,14"));
    EXPECT_TRUE(okno.zmeneno);
    EXPECT_TRUE(okno.btUlozit->isVisible());
    // Cancels again with an edit pending: the flag must stay set, where the first cancel had to
    // leave it unset.
    dialogy.then(S("FVybratModulySloupce"), [](QDialog &) { return int(QDialog::Rejected); });
    okno.btHledat->click();
    EXPECT_EQ(okno.edSloupce->text(), S("12,14"));
    EXPECT_TRUE(okno.zmeneno);

    // A single yes, for the single question expected. Saving clears the flag but leaves the window
    // open.
    boxes.yes();
    okno.acZpet->trigger();
    EXPECT_EQ(boxes.last(), S("Záznam jste změnili. Chcete tyto změny uložit?"));
    EXPECT_EQ(mzdy.scalar(S("SELECT Sloupce FROM Atributy2 WHERE Atribut = '10289'")).toString(), S("12,14"));
    EXPECT_FALSE(okno.zmeneno);
    EXPECT_TRUE(okno.isVisible());
    // With nothing left to save, the same action now closes the window.
    okno.acZpet->trigger();
    EXPECT_FALSE(okno.isVisible());
}

} // namespace
