#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_groups_window.h"
#include "framework/testing/fixture.h"
#include "payroll/app/company_opening.h"
#include "payroll/employees/employee_outputs.h"
#include "payroll/employees/list_form.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class VystupyTest : public ::testing::Test {
protected:
    VystupyTest()
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext();
        stav.firma.rok = 2026;
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return QMessageBox::Ok;
        });
    }
    ~VystupyTest() override
    {
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Opens the outputs hub of the list and runs `co` on the named output window.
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

    pt::Firma26 firma;
    StavMezd stav;
    QStringList boxy;
    framework::TFUsrPrev nahled;
};

} // namespace

TEST_F(VystupyTest, NameListAndSignatureSheetPrintWhatTheListShows)
{
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.scJmeno->setText(QStringLiteral("nov"));
    seznam.ComboBox1->setCurrentIndex(1); // by surname
    seznam.acFiltr->trigger();
    ASSERT_EQ(seznam.DBGrid1->rowCount(), 2);

    vVystupech(seznam, "Form183", [](QWidget &f) { f.findChild<QPushButton *>(QStringLiteral("btNahled"))->click(); });
    QString texty = nahled.document().texts(0).join(QLatin1Char('|'));
    EXPECT_TRUE(texty.contains(QStringLiteral("NOVOTNÁ"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Ivanovová")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Dvořák")));
    EXPECT_LT(texty.indexOf(QStringLiteral("Ivanovová")), texty.indexOf(QStringLiteral("NOVOTNÁ")))
        << "the list's order: " << texty.toStdString();

    vVystupech(seznam, "Form184", [](QWidget &f) {
        auto &p = static_cast<TForm184 &>(f);
        p.edText->setText(QStringLiteral("Školení BOZP 'jaro'"));
        p.btNahled->click();
    });
    texty = nahled.document().texts(0).join(QLatin1Char('|'));
    EXPECT_TRUE(texty.contains(QStringLiteral("Podpisová listina"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Školení BOZP 'jaro'")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Rok: 2026")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Horák")));
}

TEST_F(VystupyTest, FreeNumbersAndTheCardPrint)
{
    TForm6 seznam;
    seznam.otevri(stav);
    vVystupech(seznam, "fmz001", [](QWidget &f) {
        auto &v = static_cast<Tfmz001 &>(f);
        v.btNahled->click();
        EXPECT_EQ(v.mmCisla->toPlainText(), QStringLiteral("4 až 6\n8 až 11"));
        EXPECT_EQ(v.lbCelkem->text(), QStringLiteral("Celkem 7 volných čísel."));
    });
    seznam.DBGrid1->setCurrentRow(1);
    vVystupech(seznam, "Form179", [](QWidget &f) { static_cast<TForm179 &>(f).btNahled->click(); });
    const QString texty = nahled.document().texts(0).join(QLatin1Char('|'));
    EXPECT_TRUE(texty.contains(QStringLiteral("NOVOTNÁ"))) << texty.toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("Dvořák")));
}

TEST_F(VystupyTest, ExportOfTheFilteredListMatchesTheFile)
{
    {
        db::Database mzdy(firma.mzdy());
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET klice = 'a\"b' WHERE Cislo = 2"));
    }
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.scJmeno->setText(QStringLiteral("nov"));
    seznam.acFiltr->trigger();
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Seznam pracovníků.csv"));
    vVystupech(seznam, "Form181", [&](QWidget &f) { EXPECT_TRUE(static_cast<TForm181 &>(f).exportuj(soubor, false)); });
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_EQ(obsah, io::toCp1250(QStringLiteral("X;Číslo;Příjmení;Jméno;Rozl. klíče;Narozen\r\n"
                                                 ";2;\"NOVOTNÁ\";\"Marie\";\"a\"\"b\";15.5.1985\r\n"
                                                 ";3;\"Ivanovová\";\"Lenka\";;20.6.2003\r\n")))
        << io::fromCp1250(obsah).toStdString();
    ASSERT_FALSE(boxy.isEmpty());
    EXPECT_EQ(boxy.last(), QStringLiteral("Export seznamu pracovníků proběhl v pořádku."));
}
