/*
 * Drives the employer's windows as a user would, by typing, clicking and triggering actions, and
 * then looks at what reached the ini file, the output folder or the database. The settings window
 * and the registration window work on the same ini file, so what the first one saves decides
 * whether the second may generate its document. The attributes window works on the templates
 * database. Questions and messages are answered and read through zt::Boxes, and a last test ties
 * the windows to their help pages.
 */
#include "payroll/jmhz/attributes_form.h"
#include "payroll/jmhz/employer_forms.h"
#include "payroll/jmhz/id_import_form.h"
#include "payroll/jmhz/registration_forms.h"
#include "payroll/jmhz/validation_form.h"

#include "framework/base/globals.h"
#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"
#include "xml_check.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Prepares a company whose ini file holds the three office codes only. The windows therefore open
// with the default e-mail and without the symbol, which are two faults to begin with.
class OknaZamestnavatele : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    QString ini;
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Wagix8"));
        ini = jmhz::dataIni(tree.companyDir());
        io::IniFile f(ini);
        f.writeString(QStringLiteral("jmhz"), QStringLiteral("a004"), QStringLiteral("12345"));
        f.writeString(QStringLiteral("jmhz"), QStringLiteral("a411"), QStringLiteral("2001"));
        f.writeString(QStringLiteral("jmhz"), QStringLiteral("a412"), QStringLiteral("2101"));
    }
    // Gives the text of the messages, or nothing when their field is hidden. Qt reports a child as
    // visible only once its window is shown, so show() has to come before this is used.
    static QString memo(const PoleZamestnavatele *p) { return p->memChyby->isVisible() ? p->memChyby->toPlainText() : QString(); }
};

TEST_F(OknaZamestnavatele, SettingsTypedByKeyboardEnableSavingOnlyWhenTheyPass)
{
    TNastaveniZamestnavatele okno;
    okno.zobraz(ini);
    okno.show();
    QPushButton *ulozit = okno.findChild<QPushButton *>(QStringLiteral("btUlozit"));
    ASSERT_NE(ulozit, nullptr);
    // the default e-mail "@" and the missing symbol
    EXPECT_EQ(memo(okno.pole), QStringLiteral("Email není platný.\nVS musí obsahovat přesně 10 číslic."));
    EXPECT_FALSE(ulozit->isEnabled());

    okno.pole->edA137->setFocus();
    // The default "@" is selected so that typing replaces it.
    okno.pole->edA137->selectAll();
    QTest::keyClicks(okno.pole->edA137, QStringLiteral("mzdy@firma.cz"));
    // Ten characters are typed, but only nine digits stay, which is one too few.
    QTest::keyClicks(okno.pole->edA221, QStringLiteral("12a3456789")); // the letter is filtered out
    EXPECT_EQ(okno.pole->edA221->text(), QStringLiteral("123456789"));
    EXPECT_EQ(memo(okno.pole), QStringLiteral("VS musí obsahovat přesně 10 číslic."));
    EXPECT_FALSE(ulozit->isEnabled());
    // The tenth digit completes the symbol, and the check runs on each change without leaving the
    // field.
    QTest::keyClicks(okno.pole->edA221, QStringLiteral("0"));
    EXPECT_EQ(memo(okno.pole), QString());
    EXPECT_TRUE(ulozit->isEnabled()); // an empty payer number passes
    // Four digits beginning with 5 break both rules of the payer number.
    QTest::keyClicks(okno.pole->edA123, QStringLiteral("5123"));
    EXPECT_EQ(memo(okno.pole), QStringLiteral("VCP musí mít přesně 9 číslic.\nVCP musí začínat číslicí 6."));
    EXPECT_FALSE(ulozit->isEnabled());
    // The payer number may be empty, so clearing it makes saving possible again.
    okno.pole->edA123->clear();
    okno.pole->cbA211->click();
    QTest::mouseClick(ulozit, Qt::LeftButton);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    // Opened only after the window has saved, to read what is really in the file.
    const io::IniFile f(ini);
    EXPECT_EQ(f.readString(QStringLiteral("jmhz"), QStringLiteral("a221"), {}), QStringLiteral("1234567890"));
    EXPECT_EQ(f.readString(QStringLiteral("jmhz"), QStringLiteral("a137"), {}), QStringLiteral("mzdy@firma.cz"));
    EXPECT_TRUE(f.readBool(QStringLiteral("jmhz"), QStringLiteral("a211"), false));

    // Storno writes nothing
    okno.zobraz(ini);
    QTest::keyClicks(okno.pole->edA137, QStringLiteral("x"));
    okno.acStorno->trigger();
    // The typed letter is lost and the file keeps the address saved before.
    EXPECT_EQ(jmhz::nactiNastaveni(ini).a137, QStringLiteral("mzdy@firma.cz"));
}

TEST_F(OknaZamestnavatele, TheSupplementaryRegistrationIsWrittenIntoTheOutputs)
{
    zt::Boxes boxes;
    TRegzelDopl okno;
    EXPECT_EQ(framework::helpFile(&okno), QStringLiteral("mz_jmhz_doregistrace_zamestnavatele"));
    okno.zobraz(ini, tree.outputs());
    // The symbol is missing in the ini file, so no document may be generated.
    EXPECT_FALSE(okno.acGenerovat->isEnabled());
    // The settings are only shown in this window; they are edited in the other one.
    EXPECT_FALSE(okno.pole->edA221->isEnabled());

    jmhz::NastaveniZamestnavatele n = jmhz::nactiNastaveni(ini);
    n.a221 = QStringLiteral("1234567890");
    n.a137.clear();
    ASSERT_TRUE(jmhz::zapisNastaveni(ini, n));
    // The window reads the file when it is shown, so it has to be shown again to take in the
    // change.
    okno.zobraz(ini, tree.outputs());
    ASSERT_TRUE(okno.acGenerovat->isEnabled());
    okno.acGenerovat->trigger();
    // The message shows the folder with the separators of the platform, so the expected text is
    // converted too.
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubor uložen ve složce ") + QDir::toNativeSeparators(tree.outputs()) + QLatin1Char('.'));
    const QByteArray xml = zt::readFile(tree.outputs() + QStringLiteral("/regzel_dopl.xml"));
    EXPECT_EQ(jt::chybySchematu(xml, QStringLiteral("regzeldopl/REGZELDOPL25.xsd")), QString());
    // Cut from the code 12345 that the fixture wrote.
    EXPECT_TRUE(xml.contains("<kodPracovisteCSSZ>123</kodPracovisteCSSZ>"));
    EXPECT_TRUE(xml.contains("xmlns=\"http://schemas.cssz.cz/REGZELDOPL/2025\""));
}

TEST_F(OknaZamestnavatele, AttributesAreFilteredAddedAndKeptUntilSavedOrDropped)
{
    zt::Boxes boxes;
    db::Database sablony(tree.templates());
    TAtributy okno;
    EXPECT_FALSE(okno.zobraz(tree.templates())); // nothing delivered
    ASSERT_TRUE(jmhz::nahrajAtributy(sablony, QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("templates/jmhz/atributy.csv"))))));
    ASSERT_TRUE(okno.zobraz(tree.templates()));
    // Kept to tell later whether the filter has been fully lifted.
    const int vsechny = okno.model->rowCount();
    QTest::keyClicks(okno.edFAtribut, QStringLiteral("1005"));  // 10051 ... 10059
    // The filter takes effect on Return, not while typing.
    QTest::keyClick(okno.edFAtribut, Qt::Key_Return);
    EXPECT_LT(okno.model->rowCount(), vsechny);
    // The fields show the first of the filtered rows.
    EXPECT_EQ(okno.edAtribut->text(), QStringLiteral("10051"));
    {
        report::TemplateReport r;
        // The data are handed over before the template is loaded, and the report is built last.
        okno.pripravNahled(r);
        ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/mz_datovy_model_atributu.fr3"))));
        const auto sestava = r.build();
        ASSERT_TRUE(sestava);
        const QStringList texty = (*sestava)->layout().texts(0);
        EXPECT_TRUE(texty.contains(QStringLiteral("10051")));
        EXPECT_FALSE(texty.contains(QStringLiteral("10091"))); // only the filtered rows
    }
    okno.btVse->click();
    EXPECT_EQ(okno.model->rowCount(), vsechny);
    EXPECT_EQ(okno.edAtribut->text(), QStringLiteral("10051")); // back on the row it stood on

    okno.acPridat->trigger();
    // A new record begins with a zero here, while the number and the name are left for the user
    // and reported as missing at once.
    EXPECT_EQ(okno.edFunkce->text(), QStringLiteral("0"));
    EXPECT_EQ(okno.memChyby->toPlainText(), QStringLiteral("Atribut musí být vyplněn.\nNázev musí být vyplněn."));
    EXPECT_FALSE(okno.acUlozit->isEnabled());
    // Another record can't be added until this one is saved or dropped.
    EXPECT_FALSE(okno.acPridat->isEnabled());
    QTest::keyClicks(okno.edAtribut, QStringLiteral("19999"));
    okno.edNazev->setText(QStringLiteral("Pohlaví"));
    ASSERT_TRUE(okno.acUlozit->isEnabled());
    okno.acUlozit->trigger();
    EXPECT_EQ(okno.edAtribut->text(), QStringLiteral("19999"));
    // The window stays on the saved record, which has received its braced identifier of 38
    // characters.
    EXPECT_EQ(okno.model->value(okno.grid->currentRow(), QStringLiteral("ID")).toString().size(), 38);

    // Zpět with a change asks only; No drops it and the window stays
    okno.edNazev->setText(QStringLiteral("Jiný"));
    // The answer is set beforehand, because the question opens while the action is still running.
    boxes.no();
    okno.acZpet->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Záznam jste změnili. Chcete tyto změny uložit?"));
    // Dropping the change brings back the name as it was last saved.
    EXPECT_EQ(okno.edNazev->text(), QStringLiteral("Pohlaví"));
    EXPECT_FALSE(okno.zmeneno);

    boxes.yes();
    okno.acSmazat->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat záznam?"));
    EXPECT_EQ(sablony.select(QStringLiteral("SELECT 1 FROM atributy WHERE Atribut = '19999'")).size(), 0u);
}

// F1 on each window of the employer's and the registration's settings opens a page of its own,
// delivered with the program and titled as the window.
TEST_F(OknaZamestnavatele, EachWindowNamesItsOwnHelpPage)
{
    TNastaveniZamestnavatele nastaveni;
    TIdZamImport identifikace;
    TPodaniRegzec registrace;
    TValidaceXml validace;
    // The registration and the validation of XML lead to the same page, which therefore has to
    // contain both titles.
    const std::pair<QDialog *, const char *> okna[] = {
        {&nastaveni, "mz_jmhz_nastaveni_zamestnavatele"},
        {&identifikace, "mz_jmhz_nacteni_identifikacnich_udaju"},
        {&registrace, "mz_jmhz_podani_registrace_zamestnance"},
        {&validace, "mz_jmhz_podani_registrace_zamestnance"},
    };
    for (const auto &[okno, stranka] : okna) {
        SCOPED_TRACE(stranka);
        EXPECT_EQ(framework::helpFile(okno), QLatin1String(stranka));
        QFile f(tree.programRoot() + QStringLiteral("/_napoveda/") + QLatin1String(stranka) + QStringLiteral(".html"));
        // Stops here if the page is missing, since there would be no text to search.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(okno->windowTitle())) << okno->windowTitle().toStdString();
    }
}

} // namespace

