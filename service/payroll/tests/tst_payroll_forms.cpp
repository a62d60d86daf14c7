/*
 * Runs the three payroll tool windows over a fixture company and checks what they ask, show, write
 * and keep. Message boxes are answered and recorded by zt::Boxes, so no test waits for a user.
 * Results are read back from the database or the control file, not just from the window. The last
 * test opens the windows through their registered action names with a replaced dialog runner.
 */
#include "service/payroll/payroll_forms.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/payroll/register.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace service;

namespace {

// The company and the payroll folder are derived from the tree, so the tree must stay declared
// first.
class Okna : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
    QString slozka = tree.agenda(QStringLiteral("Mzdy"));
    zt::Boxes boxes;

    QString soubor() const { return payroll::souborRidiciMzdy(slozka); }
    // A file that cannot be opened reads as an empty array.
    QByteArray obsah() const
    {
        QFile f(soubor());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void zapisRidici()
    {
        // Fills the record with a pattern in which neighbouring bytes differ: byte 2 is 11 and
        // byte 5 is 26. The values stay below 90, so they are positive whether char is signed or
        // not.
        QByteArray b(payroll::VetaRidiciMzdy::Velikost, '\0');
        for (int i = 0; i < b.size(); ++i)
            b[i] = char((i * 5 + 1) % 90);
        QFile f(soubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

TEST_F(Okna, BackFillAsksFirstAndNoChangesNothing)
{
    {
        db::Database mzdy(slozka);
        payroll::tabulky::zaloz_kartoteku(mzdy);
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno, Titul) VALUES (12, 'Novák', 'Jan', 'Ing.')"));
        payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
        payroll::RadekListiny l;
        l.Cislo_pracovnika = 12;
        l.Jmeno = QStringLiteral("staré");
        payroll::pripojRadek(mzdy, 3, l);
    }
    // Opens the database anew at each call, so it sees what the window has really stored.
    auto jmeno = [&] {
        db::Database mzdy(slozka);
        return mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Listin03")).toString();
    };
    TForm41 okno(firma);
    boxes.no();
    okno.Button1Click();
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Tato akce je nevratná. Opravdu chcete pokračovat?"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Důležité upozornění"));
    // No is the default, so a careless Enter does not start the irreversible run.
    EXPECT_EQ(boxes.shown()[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(jmeno(), QStringLiteral("staré"));

    // Forgets the boxes of the refused run, so the last one checked comes from the second run.
    boxes.clear();
    boxes.yes();
    okno.Button1Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Hotovo."));
    EXPECT_EQ(jmeno(), QStringLiteral("Jan, Ing."));
    // After success the button is disabled, and the same window cannot start the run again by a
    // click.
    EXPECT_FALSE(okno.findChild<QPushButton *>(QStringLiteral("Button1"))->isEnabled());
}

TEST_F(Okna, BankFillWithoutColumnSaysSoAndFocusesIt)
{
    TForm44 okno(firma);
    okno.show();
    // The account is filled and the column is not; the column is checked first, so its message
    // comes and its field gets the focus.
    okno.findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(QStringLiteral("123"));
    okno.BitBtn1Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste sloupec."));
    EXPECT_EQ(okno.focusWidget(), okno.findChild<QLineEdit *>(QStringLiteral("Edit3")));
}

TEST_F(Okna, StructureShowsTheColumnsRefusesAMinusAndStornoLeavesTheFile)
{
    zapisRidici();
    const QByteArray pred = obsah();
    {
        TForm81 okno(firma);
        EXPECT_EQ(okno.pole(2)->objectName(), QStringLiteral("m2"));
        EXPECT_EQ(okno.pole(2)->text(), QString::number(int(pred[2])));
        okno.pole(2)->clear();
        // The minus is refused and the digit after it is taken, which leaves "1".
        QTest::keyClicks(okno.pole(2), QStringLiteral("-1"));
        EXPECT_EQ(okno.pole(2)->text(), QStringLiteral("1"));
        okno.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    }
    EXPECT_EQ(obsah(), pred);
    {
        TForm81 okno(firma);
        okno.pole(2)->setText(QStringLiteral("7"));
        okno.Button1Click();
        EXPECT_EQ(okno.result(), QDialog::Accepted);
    }
    EXPECT_EQ(obsah()[2], char(7));
    // The module columns take the first eighteen bytes, so everything from byte 18 on must be as
    // before.
    EXPECT_EQ(obsah().mid(18), pred.mid(18));
    {
        TForm81 okno(firma);
        okno.pole(5)->clear();
        okno.Button1Click();
        // The message uses the field's name, not its index: index 5 is m4, because some modules
        // have more than one column.
        EXPECT_EQ(boxes.last(), QStringLiteral("Pole m4 neobsahuje číslo."));
    }
    EXPECT_EQ(obsah()[5], pred[5]);
}

TEST_F(Okna, StructureWithoutTheFileNamesItAndSavesNothing)
{
    QFile::remove(soubor());
    TForm81 okno(firma);
    // Lets pending events run before the message about the missing file is looked for.
    QCoreApplication::processEvents();
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("rid_mzdy.idx")));
    EXPECT_TRUE(okno.pole(0)->text().isEmpty());
    // Every field gets a number, so an empty field cannot be the reason why nothing is saved.
    for (int i = 0; i < PocetModulu; ++i)
        okno.pole(i)->setText(QStringLiteral("1"));
    okno.Button1Click();
    EXPECT_FALSE(QFile::exists(soubor()));
}

// The three tools are kept for the run: what was typed is there at the next opening, and the
// structure is read again, so a file changed meanwhile shows its new columns.
TEST_F(Okna, ToolsKeepTheirWindowAndWhatWasTyped)
{
    zapisRidici();
    registerPayrollTools([](QWidget *) { return NazvyHodnoceni{}; });
    // One parent serves all openings, because the registered windows are made anew when the parent
    // changes.
    QWidget hlavni;
    std::vector<QDialog *> shown;
    std::function<void(QDialog &)> inside;
    // Stands in for the modal loop: it notes the window's address, runs the step set in `inside`
    // and closes as rejected. It refers to local variables, so the earlier runner must be put back
    // before the test ends.
    const ui::DialogRunner prev = ui::setDialogRunner([&](QDialog &d) {
        shown.push_back(&d);
        if (inside)
            inside(d);
        return int(QDialog::Rejected);
    });
    auto open = [&](const char *akce) { framework::registeredWindow(QString::fromLatin1(akce))(&hlavni, firma); };

    inside = [](QDialog &d) { d.findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(QStringLiteral("123456")); };
    open("acDohraniUctu");
    inside = [](QDialog &d) { EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("Edit4"))->text(), "123456"); };
    open("acDohraniUctu");

    inside = nullptr;
    open("acRidiciMzdy");
    {
        QByteArray b = obsah();
        // Changes module column 2 from 11 to 9 between two openings, which a window showing its
        // old values would miss.
        b[2] = char(9);
        QFile f(soubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    inside = [](QDialog &d) { EXPECT_EQ(static_cast<TForm81 &>(d).pole(2)->text(), QStringLiteral("9")); };
    open("acRidiciMzdy");

    inside = nullptr;
    open("acVolitelnaHlediska");
    open("acVolitelnaHlediska");
    ui::setDialogRunner(prev);
    // Three tools opened twice each; entries 0 and 1, 2 and 3, 4 and 5 must be the same window.
    ASSERT_EQ(shown.size(), 6u);
    for (size_t i = 0; i < shown.size(); i += 2)
        EXPECT_EQ(shown[i], shown[i + 1]) << shown[i]->objectName().toStdString();
}

} // namespace
