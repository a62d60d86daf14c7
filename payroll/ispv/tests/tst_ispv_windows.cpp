/*
 * Drives the prescription windows, the code-list viewer and the survey actions of the employee
 * list without a user. The fixture opens a test company and catches message boxes and opened
 * addresses in lists, and each test installs a dialog runner that plays the user: it fills the
 * fields of the modal window and returns Accepted or Rejected. The runner must be set before the
 * action is triggered. The results are then read from the INI files, the XML, or the lists boxy
 * and otevreno.
 */
#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/forms/tklmemo.h"
#include "framework/testing/fixture.h"
#include "framework/ui/shell.h"
#include "payroll/app/company_opening.h"
#include "payroll/employees/list_form.h"
#include "payroll/ispv/ispv_windows.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The hooks installed by the constructor are shared by the process and write into members of this
// object. The destructor therefore takes them down before those members go, and gives back the
// opener that was there before.
class IspvOknaTest : public ::testing::Test {
protected:
    IspvOknaTest()
    {
        // The day decides the name of the exported file, ISPV_2026-03-15.xml.
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext();
        stav.firma.rok = 2026;
        // Every box is answered with OK and its text kept, so tests can check both the wording and
        // the number of messages.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return QMessageBox::Ok;
        });
        // Returning true reports the address as opened although no browser starts.
        predchozi = framework::nastavOtevirac([this](const QUrl &u) {
            otevreno << u.toString();
            return true;
        });
    }
    ~IspvOknaTest() override
    {
        framework::nastavOtevirac(predchozi);
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Stands the list on the employee of that number.
    void naPracovnika(TForm6 &seznam, int cislo)
    {
        // aktualni() speaks only for the current row, so each row is made current until the number
        // matches. If none does, the test is marked failed but continues on the last row.
        for (int r = 0; r < seznam.DBGrid1->model()->rowCount(); ++r) {
            seznam.DBGrid1->setCurrentRow(r);
            if (seznam.aktualni().value(QStringLiteral("Cislo")).toInt() == cislo)
                return;
        }
        ADD_FAILURE() << "no employee " << cislo;
    }
    QString ind() const { return QDir(firma.mzdy()).filePath(QStringLiteral("Ispv_ind.ini")); }

    pt::Firma26 firma;
    StavMezd stav;
    QStringList boxy, otevreno;
    framework::Otevirac predchozi;
};

} // namespace

// Two rounds with the same employee: the first replaces his row 12 with rows 3 and 4, the second
// empties everything, which removes his section and with it the note in the list.
TEST_F(IspvOknaTest, OwnPrescriptionSavedAsTypedAndAllEmptyLeavesTheSurvey)
{
    // Written before the list opens, so employee 7 already has his own prescription and the note
    // is visible at the start.
    io::IniFile(ind()).writeString(QStringLiteral("CISLO_7"), QStringLiteral("RADEK_12"), QStringLiteral("Účetní"));
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.show();
    // A tab widget hides the pages that are not current, and isVisibleTo() would be false for a
    // label on a hidden page.
    seznam.PageControl1->setCurrentWidget(seznam.lbIspvPoznamka->parentWidget());
    naPracovnika(seznam, 7);
    EXPECT_TRUE(seznam.lbIspvPoznamka->isVisibleTo(&seznam));
    EXPECT_EQ(seznam.acIspvPracovnik->text(), QStringLiteral("Předpis pro pracovníka číslo 7"));

    QStringList nahled;
    ui::setDialogRunner([&](QDialog &d) {
        // The cast is to a reference, so a different window throws instead of going unnoticed.
        // Fields count from 0: scPole[11] is row 12.
        auto &f = dynamic_cast<TForm193 &>(d);
        EXPECT_EQ(f.scPole[11]->text(), QStringLiteral("Účetní"));
        f.scPole[2]->setText(QStringLiteral(" @ispv_roknar(#pr)"));
        f.scPole[3]->setText(QStringLiteral("@neznama()"));
        f.scPole[11]->clear();
        // The preview works from the texts in the fields, before anything is saved. Its labels are
        // copied out here, while the window is certain to exist.
        f.acTestExecute();
        for (const QLabel *l : f.scTest)
            nahled << l->text();
        return int(QDialog::Accepted);
    });
    seznam.acIspvPracovnik->trigger();
    // The leading space keeps the text from being taken as a function: #pr is replaced, and the
    // rest is shown as typed.
    EXPECT_EQ(nahled.value(2), QStringLiteral(" @ispv_roknar(7)"));
    // An unknown function leaves the preview empty and raises no box, and it does not prevent
    // saving: RADEK_4 is among the keys below.
    EXPECT_EQ(nahled.value(3), QString());
    io::IniFile f(ind());
    EXPECT_EQ(f.keys(QStringLiteral("CISLO_7")), (QStringList{QStringLiteral("RADEK_3"), QStringLiteral("RADEK_4")}));

    ui::setDialogRunner([&](QDialog &d) {
        auto &f = dynamic_cast<TForm193 &>(d);
        for (framework::TklEdit *e : f.scPole)
            e->clear();
        return int(QDialog::Accepted);
    });
    seznam.acIspvPracovnik->trigger();
    EXPECT_FALSE(f.sectionExists(QStringLiteral("CISLO_7")));
    EXPECT_FALSE(seznam.lbIspvPoznamka->isVisibleTo(&seznam));
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(u'|').toStdString();
}

// The default prescription belongs to nobody, so its preview borrows the employee on whom the list
// stands.
TEST_F(IspvOknaTest, DefaultPrescriptionPreviewsTheCurrentEmployeeAndStornoSavesNothing)
{
    const QString sum = QDir(firma.mzdy()).filePath(QStringLiteral("Ispv_sum.ini"));
    io::IniFile(sum).writeString(QStringLiteral("CISLO_0"), QStringLiteral("RADEK_2"), QStringLiteral("#pr/#OB"));
    TForm6 seznam;
    seznam.otevri(stav);
    // The second entry is the second half-year, which the window shows in its label.
    seznam.cbUzavrenePololeti->setCurrentIndex(1);
    naPracovnika(seznam, 7);
    QString nahled, pololeti;
    ui::setDialogRunner([&](QDialog &d) {
        auto &f = dynamic_cast<TForm193 &>(d);
        f.acTestExecute();
        nahled = f.scTest[1]->text();
        pololeti = f.lbIspvPololeti->text();
        // Typed and then refused: the section must still hold RADEK_2 alone.
        f.scPole[5]->setText(QStringLiteral("x"));
        return int(QDialog::Rejected);
    });
    seznam.acIspvVsichni->trigger();
    // "#pr/#OB" does not start with @, so only the placeholders are replaced. The period is 1:12
    // even though the second half-year is chosen.
    EXPECT_EQ(nahled, QStringLiteral("7/1:12"));
    EXPECT_EQ(pololeti, QStringLiteral("2. pololetí"));
    EXPECT_EQ(io::IniFile(sum).keys(QStringLiteral("CISLO_0")), QStringList{QStringLiteral("RADEK_2")});

    ui::setDialogRunner([&](QDialog &d) {
        auto &f = dynamic_cast<TForm194 &>(d);
        f.scPole[6]->setText(QStringLiteral("@neco(#ob)"));
        f.acTestExecute();
        return int(QDialog::Accepted);
    });
    seznam.acIspvSubjekt->trigger();
    // The seventh field is stored as RADEK_7 with #ob unreplaced; the replacement made for the
    // preview does not reach the file.
    EXPECT_EQ(io::IniFile(sum).readString(QStringLiteral("MI"), QStringLiteral("RADEK_7")), QStringLiteral("@neco(#ob)"));
}

// Both windows must reach the viewer through their own actions, and only an https address may
// reach the opener.
TEST_F(IspvOknaTest, CodeListsFromBothWindowsAndAddressesOnlyHttps)
{
    // A list of its own in a templates folder of the test's.
    QTemporaryDir sablony;
    const QString puvodni = framework::globals().DirSablony;
    // The templates folder is a global setting, so the former value is kept and put back after the
    // last code list.
    framework::globals().DirSablony = sablony.path();
    QFile lau(QDir(sablony.path()).filePath(QStringLiteral("ISPV_LAU1.txt")));
    ASSERT_TRUE(lau.open(QIODevice::WriteOnly));
    // The literal is split because C is a hexadecimal digit: written in one piece, "\xBFC" would
    // be read as a single escape.
    lau.write("\xEF\xBB\xBF" "CZ0100 Praha\n");
    lau.close();
    QFile kkov(QDir(sablony.path()).filePath(QStringLiteral("ISPV_KKOV.txt")));
    ASSERT_TRUE(kkov.open(QIODevice::WriteOnly));
    // No byte-order mark here, so the bytes must be read as code page 1250, where EC, E1 and ED
    // are ě, á and í.
    kkov.write("A Bez vzd\xECl\xE1n\xED\n");
    kkov.close();
    QStringList texty;
    ui::setDialogRunner([&](QDialog &d) {
        // Title and content are joined, so one comparison proves that the right list opened under
        // the right caption.
        if (auto *v = dynamic_cast<TForm195 *>(&d))
            texty << d.windowTitle() + QLatin1Char(':') + v->scCiselnik->toPlainText().trimmed();
        return int(QDialog::Rejected);
    });
    TForm193 zam;
    TForm194 mi;
    zam.findChild<QAction *>(QStringLiteral("acCiselnikLau1"))->trigger();
    mi.findChild<QAction *>(QStringLiteral("acCiselnikLau1"))->trigger();
    zam.findChild<QAction *>(QStringLiteral("acCiselnikKkov"))->trigger();
    EXPECT_EQ(texty, (QStringList{QStringLiteral("LAU1 - Název:CZ0100 Praha"), QStringLiteral("LAU1 - Název:CZ0100 Praha"),
                                  QStringLiteral("KKOV - Vzdělání:A Bez vzdělání")}));

    // With the file gone the viewer is not shown; a box names the file instead.
    lau.remove();
    zam.findChild<QAction *>(QStringLiteral("acCiselnikLau1"))->trigger();
    framework::globals().DirSablony = puvodni;
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Soubor ISPV_LAU1.txt nebyl nalezen ve složce šablon.")});

    const QString ini = framework::zorvatIni();
    // The empty address and the http one each add a box and open nothing, which with the missing
    // file makes three.
    for (const char *adresa : {"", "http://ispv.example/pruvodce"}) {
        io::IniFile(ini).writeString(QStringLiteral("Mzdy"), QStringLiteral("PortalIspv"), QString::fromUtf8(adresa));
        otevri_adresu_ispv(QStringLiteral("PortalIspv"));
    }
    EXPECT_TRUE(otevreno.isEmpty());
    EXPECT_EQ(boxy.size(), 3);
    io::IniFile(ini).writeString(QStringLiteral("Mzdy"), QStringLiteral("RegistrOboru"), QStringLiteral("https://obory.example/"));
    // This action opens the address stored under RegistrOboru rather than a file of the templates
    // folder.
    zam.findChild<QAction *>(QStringLiteral("acCiselnikOborvzd"))->trigger();
    EXPECT_EQ(otevreno, QStringList{QStringLiteral("https://obory.example/")});
}

// Employees 7 and 2 have their own prescriptions and 3 has none, so the unfiltered list gives two
// records, and the list must still stand on employee 3 afterwards.
TEST_F(IspvOknaTest, TheListWritesItsFilteredEmployeesAndKeepsItsRow)
{
    io::IniFile(ind()).writeString(QStringLiteral("CISLO_7"), QStringLiteral("RADEK_12"), QStringLiteral("Účetní"));
    io::IniFile(ind()).writeString(QStringLiteral("CISLO_2"), QStringLiteral("RADEK_12"), QStringLiteral("Mistrová"));
    TForm6 seznam;
    seznam.otevri(stav);
    naPracovnika(seznam, 3);
    seznam.acIspvXml->trigger();
    EXPECT_EQ(seznam.aktualni().value(QStringLiteral("Cislo")).toInt(), 3);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Soubor byl uložen do složky "))) << boxy[0].toStdString();
    QFile f(QDir(framework::globals().DirVystupy).filePath(QStringLiteral("ISPV_2026-03-15.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_EQ(data.count("<zamestnanec>"), 2);
    // The letter e is written as \x65 because a plain e would be read as another digit of the
    // escape \xE8.
    EXPECT_TRUE(data.contains("<nazpoz>\xDA\xE8\x65tn\xED</nazpoz>"));

    // The list filtered to employee 2: his record alone.
    seznam.scCislo->setText(QStringLiteral("2"));
    seznam.acFiltr->trigger();
    ASSERT_EQ(seznam.DBGrid1->model()->rowCount(), 1);
    seznam.acIspvXml->trigger();
    // Closed and opened again, so that the content written by the second export is read from its
    // start.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray jeden = f.readAll();
    EXPECT_EQ(jeden.count("<zamestnanec>"), 1);
    EXPECT_TRUE(jeden.contains("Mistrov\xE1"));
}
