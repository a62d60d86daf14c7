/*
 * Exercises the pension-fund window's file output from the filled boxes to the file on disk. The
 * fixture sets the window up from a record and completes the boxes, so the unchanged form passes
 * the checks and a test has to spoil one entry to get a refusal. The outcome is read from the
 * recorded message box and from the temporary output folder.
 */
#include "payroll/pensions/pension_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "framework/testing/boxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PensionForm : public ::testing::Test {
protected:
    pt::Firma26 firma;
    zt::Boxes boxes;
    QTemporaryDir vystupy;
    payroll::TForm89 okno;

    void SetUp() override
    {
        db::Database mzdy{firma.mzdy()};
        payroll::zaloz_vyplatni_listinu(mzdy, 12, 1);
        payroll::VetaPenzijniFond z;
        z.ico = QStringLiteral("12345678");
        z.kod = QStringLiteral("77");
        z.nazev = QStringLiteral("Pila");
        z.ks = QStringLiteral("0558");
        z.vs = QStringLiteral("1");
        z.ss = QStringLiteral("2");
        z.soubor = QStringLiteral("pf.txt");
        z.vsOrganizace = QStringLiteral("99");
        okno.nastav({firma.mzdy(), vystupy.path(), 2025, 12, 207, 1003, {}}, z);
        okno.Edit4->setText(QStringLiteral("52"));
        okno.Edit5->setText(QStringLiteral("61858374"));
        okno.Edit6->setText(QStringLiteral("Fond"));
    }
};

TEST_F(PensionForm, APathLongerThanTheRecordKeepsIsRefused)
{
    okno.Edit10->setMaxLength(100); // as if typed past the box's own limit, e.g. pasted
    // 31 characters is one more than the message allows. The limit has to be raised first because
    // setText cuts text to maxLength, and the check in Button2Click would then not be reached.
    okno.Edit10->setText(QString(31, u'a'));
    okno.Button2Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Cesta a jméno výstupního souboru mohou mít nejvýše 30 znaků."));
    EXPECT_TRUE(QDir(vystupy.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(okno.Edit10->maxLength(), 100);
    // A fresh window shows the limit it gets by default, since the one under test was widened
    // above.
    payroll::TForm89 nove;
    EXPECT_EQ(nove.Edit10->maxLength(), payroll::VetaPenzijniFond::DelkaCesty);
}

TEST_F(PensionForm, CreatesTheFileInTheOutputsFolderAndKeepsTheRememberedEntries)
{
    okno.Button2Click();
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Textový soubor dle Vašeho zadání byl řádně vytvořen:")))
        << boxes.last().toStdString();
    QFile f(QDir(vystupy.path()).filePath(QStringLiteral("pf.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The window was set up for month 12 of 2025, so the expected 202601 also covers the roll into
    // the next year.
    EXPECT_TRUE(f.readAll().endsWith(";202601;1;0\r\n"));
    okno.Edit8->setText(QStringLiteral("55"));
    const auto z = okno.zapamatovane();
    EXPECT_EQ(z.vs, QStringLiteral("55"));
    EXPECT_EQ(z.vsOrganizace, QStringLiteral("99")); // the print tab's entries pass through
}

TEST_F(PensionForm, ChecksStopAtTheFirstEmptyBox)
{
    // The other boxes stay filled, so the message can come from this one alone, and a refusal must
    // leave no file behind.
    okno.Edit3->clear();
    okno.Button2Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste jméno zaměstnavatele."));
    EXPECT_TRUE(QDir(vystupy.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
