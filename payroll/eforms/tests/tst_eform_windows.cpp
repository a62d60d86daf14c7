/*
 * Drives the e-form windows as a clerk would: set the source, show the window, fill its fields,
 * trigger the create action. Each test then compares three traces of that action: the last message
 * box, the files in the output folder and the rows of the submission log. The fixture fixes the
 * clock and supplies the employee through a callback, so file names and default dates are known in
 * advance. A derived fixture adds what the report over several employees needs. Several tests hide
 * and show a window again to see what a new showing resets and what it keeps.
 */
#include "eform_testing.h"

#include "framework/base/globals.h"
#include "payroll/eforms/eform_windows.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "framework/testing/boxes.h"
#include "framework/forms/tkledit.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using namespace payroll;

// Holds what the windows read: the company on disk, the recorded message boxes, one employee
// record and the source handed to nastav(). A test that wants other employee data changes
// pracovnik before the create action.
class Okna : public ::testing::Test {
protected:
    pt::Firma26 firma;
    zt::Boxes boxy;
    db::Record pracovnik;
    ZdrojVystupu z;

    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        // This moment appears in file names as 260315_102030 and supplies the default dates of the
        // windows, so the tests can compare whole names and dates.
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30)));
        io::IniFile ini(firma.mzdy() + QStringLiteral("/Nastaveni.ini"));
        ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres"), QStringLiteral("181"));
        ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), QStringLiteral("1234567890"));
        db::Database mzdy(firma.mzdy());
        pracovnik = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo = 1")).at(0);
        // Changed in the record held in memory only; no statement writes it back to the table.
        pracovnik.setValue(QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("1"));
        z.mzdy = firma.mzdy();
        z.rok = 2026;
        z.slozkaFirmy = firma.tree().companyDir();
        z.udaje = et::firma();
        // Hands out pracovnik as it stands at the time of the call, so a value a test sets after
        // SetUp still reaches the window.
        z.aktualni = [this] { return pracovnik; };
    }
    // The fixed clock is global, so it is released here and does not carry over into later tests.
    void TearDown() override { io::Clock::reset(); }

    // Opens the database anew at each call, so it reads the rows as they stand after the window's
    // action.
    std::vector<db::Record> log()
    {
        db::Database mzdy(firma.mzdy());
        return et::radkyLogu(mzdy);
    }
    QStringList soubory() const { return et::soubory(framework::globals().DirVystupy); }
};

TEST_F(Okna, HzupnNamesTheBuildAndTheFolder)
{
    TForm178 f;
    f.nastav(z);
    f.show();
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Uloženo do složky ") + framework::globals().DirVystupy + QLatin1Char('.'));
    ASSERT_EQ(soubory(), QStringList{QStringLiteral("HZUPN_260315_102030_Dvořák Jan_1.xml")});
    const QByteArray data = zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0));
    // The expected name and version are taken from the program itself, so the comparison follows
    // the build and needs no change with a new version.
    const eforms::Vyrobce v = eforms::vyrobceProgramu();
    // Checked apart because the comparison below would also succeed with an empty version on both
    // sides.
    EXPECT_FALSE(v.verze.isEmpty());
    EXPECT_TRUE(data.contains((QStringLiteral("<VENDOR productName=\"") + v.produkt + QStringLiteral("\" productVersion=\"")
                               + v.verze + QStringLiteral("\"></VENDOR>")).toUtf8()));
    EXPECT_TRUE(data.contains("<datumVystaveni>2026-03-15</datumVystaveni>"));
    EXPECT_EQ(log().size(), 1u);
}

// A log row that cannot be written leaves no file behind it, and the clerk reads which.
TEST_F(Okna, AFailedLogRowLeavesNoFileAndSaysSo)
{
    {
        // The block closes this connection before the window does its work. The trigger stays in
        // the database and aborts every insert into epodani, which makes the log step fail while
        // the folder remains writable.
        db::Database mzdy(firma.mzdy());
        mzdy.exec(QStringLiteral("CREATE TRIGGER zadny_zaznam BEFORE INSERT ON epodani BEGIN SELECT RAISE(ABORT, 'plno'); END"));
    }
    TForm178 f;
    f.nastav(z);
    f.show();
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Údaje se nepodařilo uložit: záznam o podání nelze zapsat do přehledu podání. Soubor ")
                               + QDir::toNativeSeparators(framework::globals().DirVystupy
                                                          + QStringLiteral("/HZUPN_260315_102030_Dvořák Jan_1.xml"))
                               + QStringLiteral(" nebyl vytvořen."));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_TRUE(log().empty());
}

TEST_F(Okna, NempriWithAnActualStartThatIsNoDateWritesNothing)
{
    // Six digits that read as 31 February 1999: the form is right, but there is no such day.
    pracovnik.setValue(QStringLiteral("CSSZ114"), QStringLiteral("310299"));
    TForm182 f;
    f.nastav(z);
    f.show();
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Hodnota 310299 není platné datum"));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_TRUE(log().empty());
}

TEST_F(Okna, Nempri25AsksTheClaimsAnswersAfreshForEachShowing)
{
    TForm171 f;
    f.nastav(z);
    f.show();
    EXPECT_EQ(f.druhDavky(), QStringLiteral("NEM - nemocenské"));
    // Finds an answer button by its object name, built from "sc", the question's name and "Ano" or
    // "Ne". The visibility check makes sure the question is really offered for the current
    // benefit. A failed ASSERT leaves only this lambda, not the test.
    const auto odpovez = [&f](const char *prvek, bool ano) {
        auto *b = f.findChild<QRadioButton *>(QStringLiteral("sc") + QLatin1String(prvek) + (ano ? QStringLiteral("Ano") : QStringLiteral("Ne")));
        ASSERT_TRUE(b) << prvek;
        EXPECT_TRUE(b->isVisible()) << prvek;
        b->click();
    };
    // Answers no to each question of the chosen benefit except insolvency, so the refusal below
    // can name just that one.
    for (const eforms::Otazka &o : eforms::otazky(f.druhDavky()))
        if (QLatin1String(o.prvek) != QLatin1String("insolvence"))
            odpovez(o.prvek, false);
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Není vyplněno: Insolvence."));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_TRUE(log().empty());

    // Still the same showing: the answers given before the refusal are kept, and adding the
    // missing one is enough.
    odpovez("insolvence", true);
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor uložen do slozky: ") + framework::globals().DirVystupy);
    ASSERT_EQ(soubory().size(), 1);
    // The finished file must also satisfy the schema, beyond carrying the expected values.
    EXPECT_TRUE(et::platiSchema(zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0)),
                                QStringLiteral("nempri25-1.0/NEMPRI25.xsd")));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].value(QStringLiteral("Druh_podani")).toString(), QStringLiteral("NEMPRI25"));

    // Paternity of employee 1 asks its date and reason and offers his children, the youngest first.
    f.hide();
    f.show();
    // The number is the button's id in its group; the text checked next shows which benefit it
    // selects.
    f.scDruhDavky->button(3)->click();
    EXPECT_EQ(f.druhDavky(), QStringLiteral("OPP - otcovská"));
    EXPECT_TRUE(f.edOdeDne->isVisible());
    EXPECT_FALSE(f.findChild<QWidget *>(QStringLiteral("pnexekuce"))->isVisible());
    ASSERT_EQ(f.cbDite->count(), 2);
    EXPECT_EQ(f.cbDite->itemText(0), QStringLiteral("Bára Dvořáková"));
    // Only one question is answered in this showing, so the window has to stop at another one that
    // is still open.
    odpovez("planovaneSmeny", false);
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Není vyplněno: Pracoval v den vzniku sociální události."));
}

TEST_F(Okna, EldpTakesTheChosenTypeAndDate)
{
    TForm186 f;
    f.nastav(z);
    f.show();
    EXPECT_EQ(f.scTypPodani->checkedId(), 0);
    EXPECT_EQ(f.scPlatnostKeDni->date(), QDate(2026, 3, 15));
    // The id in the button group is not the code that is written: button 7 stands for type 92,
    // which both the log and the file must carry.
    f.scTypPodani->button(7)->click();
    // Differs from the clock's 15 March, so the file and the log show the picked date and not the
    // default.
    f.scPlatnostKeDni->setDate(QDate(2026, 2, 28));
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor uložen do složky ") + framework::globals().DirVystupy);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].value(QStringLiteral("Typ_podani")).toInt(), 92);
    EXPECT_EQ(log()[0].value(QStringLiteral("Platnost_ke_dni")).toDate(), QDate(2026, 2, 28));
    // The log check above stands first; the file name is then taken from the folder, which is
    // expected to hold the one file.
    const QByteArray data = zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0));
    EXPECT_TRUE(data.contains("typ=\"92\" dre=\"2026-02-28\""));
    EXPECT_TRUE(et::platiSchema(data, QStringLiteral("eldp09/ELDP09.xsd")));
    // Every showing starts from the first type again.
    f.hide();
    f.show();
    EXPECT_EQ(f.scTypPodani->checkedId(), 0);
}

TEST_F(Okna, OnzTakesThePickersDateFromCodeThreeOnAndTheInsurersCode)
{
    pracovnik.setValue(QStringLiteral("CSSZ101"), QStringLiteral("CZ"));
    TForm185 f;
    f.nastav(z);
    f.show();
    EXPECT_EQ(f.scTypPodani->checkedId(), 0);
    EXPECT_FALSE(f.scPlatnostKeDni->isEnabled());
    // Button 4 carries action code 6, and choosing it switches the date picker on; with the first
    // button it is off.
    f.scTypPodani->button(4)->click();
    EXPECT_EQ(f.akce(), 6);
    EXPECT_TRUE(f.scPlatnostKeDni->isEnabled());
    f.scPlatnostKeDni->setDate(QDate(2025, 3, 1));
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor uložen do složky ") + framework::globals().DirVystupy);
    ASSERT_EQ(soubory(), QStringList{QStringLiteral("ONZ_260315_102030_Dvořák Jan_1.xml")});
    const QByteArray data = zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0));
    // Two dates from two sources: "fro" is the one picked, "dat" is the day of the fixed clock.
    EXPECT_TRUE(data.contains("act=\"6\" fro=\"2025-03-01\" dat=\"2026-03-15\""));
    EXPECT_TRUE(data.contains("<insh cnr=\"111\" />"));
    EXPECT_TRUE(et::platiSchema(data, QStringLiteral("onz2022/ONZ2022_20230616.xsd")));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].value(QStringLiteral("Typ_podani")).toInt(), 6);
    EXPECT_EQ(log()[0].value(QStringLiteral("Platnost_ke_dni")).toDate(), QDate(2025, 3, 1));

    // Every showing starts from the first kind, the date off; a refusal writes nothing.
    f.hide();
    f.show();
    EXPECT_EQ(f.scTypPodani->checkedId(), 0);
    EXPECT_FALSE(f.scPlatnostKeDni->isEnabled());
    // Empties a setting while the window is open; the next create action must notice it, so the
    // settings cannot come from the earlier save.
    io::IniFile(firma.mzdy() + QStringLiteral("/Nastaveni.ini")).writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), QString());
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Není vyplněno: Variabilní symbol (Nastavení mezd, záložka „ČSSZ“, pole „Variabilní symbol“)."));
    // Both counts stay at the one file and one row of the accepted submission above.
    EXPECT_EQ(soubory().size(), 1);
    EXPECT_EQ(log().size(), 1u);
}

// Set up as the payroll guide says, through "Nastavení zaměstnavatele" only: the first ONZ offers
// its settings from there; refused, it names the setting and where to fill it.
TEST_F(Okna, EmptySettingsAreOfferedFromTheEmployerSettingsAndNamedWhereTheyAre)
{
    // Undoes the two values SetUp filled in, so the window finds the office code and the variable
    // symbol empty.
    io::IniFile ini(firma.mzdy() + QStringLiteral("/Nastaveni.ini"));
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres"), QString());
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), QString());
    jmhz::NastaveniZamestnavatele zam;
    // These two are what the window offers: a004 as the office code and a221 as the variable
    // symbol.
    zam.a004 = QStringLiteral("181");
    zam.a221 = QStringLiteral("2748162500");
    zam.a137 = QStringLiteral("mzdy@firma.cz");
    ASSERT_TRUE(jmhz::zapisNastaveni(jmhz::dataIni(z.slozkaFirmy), zam));
    pracovnik.setValue(QStringLiteral("CSSZ101"), QStringLiteral("CZ"));

    TForm185 f;
    f.nastav(z);
    f.show();
    // Sets the answer for the question that comes up during the action; it must be set before the
    // trigger, because the box appears inside it.
    boxy.no();
    f.acVytvorit->trigger();
    // Two boxes in order: the offer with both values, then, after the no, the refusal for the
    // first empty setting.
    ASSERT_EQ(boxy.texts().size(), 2);
    EXPECT_TRUE(boxy.texts().at(0).contains(QStringLiteral("kód OSSZ 181, variabilní symbol 2748162500")));
    EXPECT_EQ(boxy.last(), QStringLiteral("Není vyplněno: Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu "
                                          "(org. jednotky)“)."));
    EXPECT_TRUE(soubory().isEmpty());

    // The no left the settings empty, so the same action asks again and this time goes through.
    boxy.yes();
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor uložen do složky ") + framework::globals().DirVystupy);
    ASSERT_EQ(soubory().size(), 1);
    const QByteArray data = zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0));
    EXPECT_TRUE(data.contains("dep=\"181\""));
    EXPECT_TRUE(data.contains("<comp vs=\"2748162500\""));
    // Read back from the settings, not from the window: accepting the offer stores the values as
    // well as using them for this file.
    const eforms::NastaveniCssz n = eforms::nacti_nastaveni_cssz(z.mzdy, z.slozkaFirmy);
    EXPECT_EQ(n.okres, QStringLiteral("181"));
    EXPECT_EQ(n.vs, QStringLiteral("2748162500"));
    // Filled once, nothing is asked again.
    boxy.clear();
    f.acVytvorit->trigger();
    // The one box is the message about the saved file; a repeated offer would make it two.
    EXPECT_EQ(boxy.texts().size(), 1);
}

TEST_F(Okna, OzuspojKeepsItsOwnKeysAndWritesNoAddressForAnAt)
{
    TForm139 f;
    f.nastav(z);
    f.show();
    EXPECT_EQ(f.scEmail->text(), QStringLiteral("@"));
    // SetUp did store an office code under cssz_okres, yet this field is empty: the window does
    // not fill it from there.
    EXPECT_TRUE(f.scKod->text().isEmpty());
    f.scKod->setText(QStringLiteral("181"));
    // Nine digits, one short of the ten required.
    f.scVS->setText(QStringLiteral("123456789"));
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Variabilní symbol \"123456789\" musí mít 10 číslic."));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_TRUE(log().empty());

    f.scVS->setText(QStringLiteral("1234567890"));
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor byl uložen do složky ") + framework::globals().DirVystupy);
    ASSERT_EQ(soubory(), QStringList{QStringLiteral("OZUSPOJ23_260315_102030_Dvořák Jan_1.xml")});
    const QByteArray data = zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0));
    // The "@" stands for no address, so the element is present but empty.
    EXPECT_TRUE(data.contains("<email></email>"));
    EXPECT_TRUE(data.contains("<datumOd>2026-03-15</datumOd>"));
    EXPECT_TRUE(et::platiSchema(data, QStringLiteral("ozuspoj-1.2/OZUSPOJ23.xsd")));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].value(QStringLiteral("Typ_podani")).toInt(), 3);
    EXPECT_EQ(log()[0].value(QStringLiteral("Druh_podani")).toString(), QStringLiteral("OZUSPOJ23"));

    // The contact typed is offered again at the next showing.
    f.scJmeno->setText(QStringLiteral("Petr"));
    f.scTelefon->setText(QStringLiteral("485 123 456"));
    f.scEmail->setText(QStringLiteral("mzdy@firma.cz"));
    f.acVytvorit->trigger();
    // The name and the e-mail are emptied while the window is hidden, so what they show afterwards
    // was put back by the showing and is not left over in the fields. The telephone and the
    // variable symbol are not cleared.
    f.hide();
    f.scJmeno->clear();
    f.scEmail->clear();
    f.show();
    EXPECT_EQ(f.scJmeno->text(), QStringLiteral("Petr"));
    EXPECT_EQ(f.scTelefon->text(), QStringLiteral("485 123 456"));
    EXPECT_EQ(f.scEmail->text(), QStringLiteral("mzdy@firma.cz"));
    EXPECT_EQ(f.scVS->text(), QStringLiteral("1234567890"));
}

// Adds what the VPDPP window needs on top of the common setup: a payroll table for February, the
// activity code in the employee table and the query that gives the employees their order.
class OknoVpdpp : public Okna {
protected:
    void SetUp() override
    {
        Okna::SetUp();
        db::Database mzdy(firma.mzdy());
        // The window offers February when the clock says March, so that month's table has to
        // exist; it is created only if the company does not bring one.
        if (!mzdy.tableExists(QStringLiteral("Listin02")))
            mzdy.createTable(payroll::listinDef(2));
        // Written to the table itself, unlike the change to pracovnik in the base fixture, because
        // the query below reads the employees from the database.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET Cssz_druh_cinnosti = 'A'"));
        z.dotaz = [] { return DotazPracovniku{QStringLiteral("SELECT * FROM Os_karty ORDER BY Prijmeni"), {}}; };
    }
};

TEST_F(OknoVpdpp, TheMarkedEmployeesInTheListsOrderAreOneFile)
{
    // Marked in the order 2, 1 on purpose: the file and the log must follow the query's order by
    // surname and give 1, 2.
    z.oznaceni = [] { return std::vector<int>{2, 1}; };
    TForm175 f;
    f.nastav(z);
    f.show();
    EXPECT_EQ(f.acVytvorit->text(), QStringLiteral("Vytvoř"));
    // The month before the fixed clock's March.
    EXPECT_EQ(f.scMesicDpp->value(), 2);
    // Button 1 switches the range from the current employee to the marked ones.
    f.scRozsah->button(1)->click();
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor vytvořen do složky ") + framework::globals().DirVystupy + QLatin1Char('.'));
    ASSERT_EQ(soubory(), QStringList{QStringLiteral("VPDPP_více_záznamů.xml")});
    const QString t = QString::fromUtf8(zt::readFile(framework::globals().DirVystupy + QLatin1Char('/') + soubory().at(0)));
    // Dvořák before NOVOTNÁ, as the list orders them.
    EXPECT_LT(t.indexOf(QStringLiteral("<prijmeni>Dvořák</prijmeni>")), t.indexOf(QStringLiteral("<prijmeni>NOVOTNÁ</prijmeni>")));
    // Entry number 2 is there and number 3 is not, so the file holds two employees.
    EXPECT_TRUE(t.contains(QStringLiteral("<formularVpdpp poradoveCislo=\"2\">")));
    EXPECT_FALSE(t.contains(QStringLiteral("poradoveCislo=\"3\"")));
    ASSERT_EQ(log().size(), 2u);
    // The log gets one row for each employee although there is a single file, in the same order as
    // in the file.
    EXPECT_EQ(log()[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 1);
    EXPECT_EQ(log()[1].value(QStringLiteral("Cislo_pracovnika")).toInt(), 2);
}

// The file of one employee keeps its name from month to month: a month the writer refuses leaves no
// earlier report of that name standing to be sent for it.
TEST_F(OknoVpdpp, ARefusedMonthSetsTheEarlierFileOfItsNameAside)
{
    TForm175 f;
    f.nastav(z);
    f.show();
    // The range is left as it opens, which takes the current employee; the name is built from his
    // number and surname, with no date in it.
    f.acVytvorit->trigger();
    ASSERT_EQ(soubory(), QStringList{QStringLiteral("VPDPP_1_Dvořák.xml")}) << boxy.texts().join(QLatin1Char('|')).toStdString();
    const QString cesta = QDir(framework::globals().DirVystupy).filePath(soubory().at(0));
    // Kept to prove later that the set-aside file is February's report, byte for byte.
    const QByteArray unor = zt::readFile(cesta);

    // November has no payroll table, so the report is refused under the same file name.
    f.scMesicDpp->setValue(11);
    f.acVytvorit->trigger();
    // The placeholder stands twice in the text, and a single arg() call replaces both with the
    // path.
    EXPECT_EQ(boxy.last(), QStringLiteral("Výplatní listina za měsíc listopad 2026 nebyla nalezena.\nSoubor %1 nebyl uložen.\n"
                                          "Dřívější soubor téhož jména byl přesunut do %1.predchozi.")
                               .arg(QDir::toNativeSeparators(cesta)));
    // The earlier file is moved and not copied: under its own name nothing is left.
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("VPDPP_1_Dvořák.xml.predchozi")});
    EXPECT_EQ(zt::readFile(cesta + QStringLiteral(".predchozi")), unor);
    // The one row belongs to the February report made above.
    EXPECT_EQ(log().size(), 1u) << "the refused month logs nothing";
}

TEST_F(OknoVpdpp, NoMarkedEmployeeWritesNothingAndJanuaryOffersItself)
{
    TForm175 f;
    f.nastav(z);
    f.show();
    // No callback for marked employees is set in this test, so choosing that range finds nobody.
    f.scRozsah->button(1)->click();
    f.acVytvorit->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Není označen žádný pracovník."));
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_TRUE(log().empty());

    // Set before the second window is built, because the month is offered at construction.
    io::Clock::setFixed(QDateTime(QDate(2026, 1, 20), QTime(8, 0)));
    // Neither given a source nor shown. In January it offers January itself, where stepping back a
    // month as in March would lead into the previous year.
    TForm175 leden;
    EXPECT_EQ(leden.scMesicDpp->value(), 1);
}

} // namespace
