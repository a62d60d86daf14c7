/*
 * Drives the registration window and its modal dialogs against a prepared company, a local HTTP
 * server and scripted message boxes. A handler for a dialog is queued first and the window action
 * executed next; the handler runs while that call is still in progress, and the tables, the
 * database and the output folder are checked after it returns. The fixture supplies the company,
 * the attribute list, the employer settings and the employees' values. Some tests spoil one of
 * these before opening the window, to reach a finding or a refusal.
 */
#include "payroll/jmhz/registration_forms.h"
#include "payroll/jmhz/validation_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/app/company_opening.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/services/employee_values.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/net/testing/testserver.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The parts are joined without escaping, so chyby must already be whole XML elements. They land
// right behind VysledekKod, inside the answer element.
QByteArray odpoved(const char *kod, const char *chyby = "")
{
    return QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                      "<ValidujPodaniOdpoved><VysledekKod>") +
           kod + "</VysledekKod>" + chyby + "</ValidujPodaniOdpoved></s:Body></s:Envelope>";
}

// firma is declared first and so destroyed last, after the server and the boxes. A test that needs
// another starting state changes the database, the settings or the templates before it calls
// zobraz.
class OknoRegistrace : public ::testing::Test {
protected:
    pt::Firma26 firma;
    StavMezd stav;
    zt::Boxes boxes;
    nettest::HttpServer server;
    // Opening the company comes before the settings because its result, kept in stav, gives the
    // folder they are stored in. A failed ASSERT here makes gtest skip the test body, so no test
    // runs on a half prepared company; TearDown still runs.
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
        ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
        stav = v.mzdy;
        db::Database sablony(framework::globals().DirSablony);
        // The attributes come from the template in the source tree, not from a copy kept for the
        // tests, so editing that CSV can change the outcome here.
        ASSERT_TRUE(jmhz::nahrajAtributy(sablony, QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("templates/jmhz/atributy.csv"))))));
        // the office the employees' records go to: without it the schema refuses the file
        jmhz::NastaveniZamestnavatele n = jmhz::nactiNastaveni(jmhz::dataIni(stav.firma.slozka));
        // Only three fields are changed on top of what was read, so the others are written back as
        // they were. a004 ends up in the dep attribute of employee, as the test that clears it
        // shows.
        n.a004 = QStringLiteral("181");
        n.a221 = QStringLiteral("1234567890");
        n.a137 = QStringLiteral("mzdy@firma.cz");
        ASSERT_TRUE(jmhz::zapisNastaveni(jmhz::dataIni(stav.firma.slozka), n));
        db::Database mzdy(firma.mzdy());
        // the Czech employees' values; the delivered duties want only what is there
        for (int c : {1, 2}) {
            UlozHodnotu(mzdy, c, QStringLiteral("10067"), QStringLiteral("CZ"));
            UlozHodnotu(mzdy, c, QStringLiteral("10239"), QStringLiteral("1"));
            // the address and the employment the schema requires of a start
            for (const auto &[id, h] : {std::pair{"10077", "Lipová"}, {"10078", "12"}, {"10082", "46001"}, {"10080", "Liberec"},
                                        {"10083", "CZ"}, {"10502", "1"}, {"10227", "2020-01-01"}, {"10234", "25120"},
                                        {"10228", "1"}, {"10248", "K"}})
                UlozHodnotu(mzdy, c, QLatin1String(id), QString::fromUtf8(h));
        }
    }
    // The active company is set through a global call and would otherwise carry over into the next
    // test.
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    QString vystupy() const { return framework::globals().DirVystupy; }
};

// A new submission is valid from the program's date, the one a scenario or a test fixes.
TEST_F(OknoRegistrace, ANewSubmissionIsValidFromTheProgramsDate)
{
    // A leap day in the past cannot come from the real clock. The clock is set back before the
    // check, so the date must have been taken while nacti ran.
    io::Clock::setFixed(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    db::Database mzdy(firma.mzdy());
    TPodaniRegzecDetail detail;
    detail.nacti(mzdy, Rezim::emAdd, -1);
    io::Clock::reset();
    EXPECT_EQ(detail.edPlatno->text(), QStringLiteral("29.2.2024"));
}

// One window carries a submission from creation to deletion, so each stage needs the one before
// it. The document is generated four times: once answered with CHYBA, twice with X and once with
// no server to reach, which leaves exactly two saved files.
TEST_F(OknoRegistrace, ASubmissionIsAddedFilledGeneratedTestedAndSaved)
{
    TPodaniRegzec okno;
    ASSERT_TRUE(okno.zobraz(stav.firma));
    EXPECT_FALSE(okno.acUpravit->isEnabled());
    EXPECT_TRUE(okno.acPridat->isEnabled());

    zt::Dialogs dialogy;
    // The handler stands in for the user and its return value becomes the dialog's outcome.
    // Returning result() passes on what the save action itself set, so the row appears only if
    // saving really closed the dialog as accepted.
    dialogy.then(QStringLiteral("PodaniRegzecDetail"), [](QDialog &d) {
        auto &detail = static_cast<TPodaniRegzecDetail &>(d);
        detail.edAkce->setText(QStringLiteral("1"));
        detail.edPlatno->setText(QStringLiteral("31.3.2026"));
        // The check runs as the text changes, without any button. 31.3.2026 is one day short and
        // blocks saving; 1.4.2026 passes, because the limit itself is allowed.
        EXPECT_EQ(detail.memChyby->toPlainText(), QStringLiteral("Platno od musí být >= 1.4.2026."));
        EXPECT_FALSE(detail.acUlozit->isEnabled());
        detail.edPlatno->setText(QStringLiteral("1.4.2026"));
        EXPECT_TRUE(detail.acUlozit->isEnabled());
        detail.acUlozit->trigger();
        return detail.result();
    });
    okno.acPridatExecute();
    ASSERT_EQ(okno.mdPodani->rowCount(), 1);
    const int id = okno.aktualniPodani();
    EXPECT_GT(id, 0);
    EXPECT_TRUE(okno.mdPodani->data(okno.mdPodani->index(0, 1)).toString().startsWith(
        QStringLiteral("1 - Registrace zaměstnance - Nástup do zaměstnání")));
    EXPECT_EQ(okno.mdPodani->data(okno.mdPodani->index(0, 3)).toString(), QStringLiteral("..."));
    EXPECT_FALSE(okno.acVygenerovat->isEnabled()); // no employee yet

    dialogy.then(QStringLiteral("VyberZamestnancu"), [](QDialog &d) {
        auto &v = static_cast<TVyberZamestnancu &>(d);
        // Marks are toggled by row, so the row is looked up by employee number instead of relying
        // on the table's order. A second toggle on the same row would take the mark off again.
        v.prepniZnacku(v.model->rowOf(QStringLiteral("cislo"), 1));
        v.prepniZnacku(v.model->rowOf(QStringLiteral("cislo"), 2));
        return int(QDialog::Accepted);
    });
    okno.acPridatZamExecute();
    EXPECT_EQ(okno.mdZamestnanci->rowCount(), 2);
    ASSERT_TRUE(okno.acVygenerovat->isEnabled());

    TValidaceXml *validace = okno.validace();
    jmhz::SpojeniValidace s = jmhz::spojeniValidace();
    s.adresa = server.url(QStringLiteral("/ePodaniValidace.svc"));
    // Only the address differs from the default connection. It has to be set before generating,
    // because the test is started inside the dialog.
    validace->nastavSpojeni(s);
    server.serve(QStringLiteral("/ePodaniValidace.svc"),
                 odpoved("CHYBA", "<Chyba><Popis>Chybný údaj.</Popis><FormularIdentifikace>2</FormularIdentifikace></Chyba>"));
    dialogy.then(QStringLiteral("ValidaceXml"), [](QDialog &d) {
        auto &v = static_cast<TValidaceXml &>(d);
        // The online page comes up only when the offline check found nothing, so a failure here
        // prints the offline findings.
        EXPECT_EQ(v.stranky->currentWidget(), v.tsOnline) << v.memOffline->toPlainText().toStdString();
        EXPECT_TRUE(v.memXml->toPlainText().contains(QStringLiteral("<employee sqnr=\"2\"")));
        EXPECT_TRUE(v.acUlozitXml->isEnabled());
        v.acSpustitTest->trigger();
        EXPECT_FALSE(v.acSpustitTest->isEnabled());
        // The answer identifies the form only by the number 2. The dialog has to trace it back to
        // the second employee of the document and print the name and birth number.
        EXPECT_TRUE(v.memOnline->toPlainText().contains(QStringLiteral("Zaměstnanec: Marie NOVOTNÁ (RČ: 8555150010)")))
            << v.memOnline->toPlainText().toStdString();
        // A rejected document cannot be saved at all, unlike one that could not be tested, which
        // is still offered for saving further down.
        EXPECT_FALSE(v.acUlozitXml->isEnabled());
        return int(QDialog::Rejected);
    });
    const QDateTime vygenerovano(QDate(2026, 4, 2), QTime(10, 15));
    io::Clock::setFixed(vygenerovano); // the generation is stamped with the program's moment
    okno.acVygenerovatExecute();
    io::Clock::reset();
    EXPECT_TRUE(dialogy.done());
    db::Database mzdy(firma.mzdy());
    // The dialog ended as rejected, yet the XML is already in the submission's row: generating
    // stores it, whatever is decided about the output file. No WHERE is needed, as the table holds
    // a single submission.
    EXPECT_TRUE(mzdy.select(QStringLiteral("SELECT SouborXml FROM regzec")).front().value(0).toByteArray().contains("<REGZEC"));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT vygenerovano FROM regzec")).toDateTime(), vygenerovano);

    // an answer "X" allows saving; saving twice keeps both files
    server.serve(QStringLiteral("/ePodaniValidace.svc"), odpoved("X"));
    for (int i = 0; i < 2; ++i) {
        dialogy.then(QStringLiteral("ValidaceXml"), [](QDialog &d) {
            auto &v = static_cast<TValidaceXml &>(d);
            v.acSpustitTest->trigger();
            EXPECT_EQ(v.memOnline->toPlainText(), QStringLiteral("Výsledek validace: X\n")); // the memo keeps one line break
            EXPECT_TRUE(v.acUlozitXml->isEnabled());
            v.acUlozitXml->trigger();
            return v.result();
        });
        okno.acVygenerovatExecute();
    }
    // Action 1 and the date 1.4.2026 make the name. The second round finds it taken and adds (1)
    // instead of overwriting.
    EXPECT_TRUE(QFile::exists(vystupy() + QStringLiteral("/REGZEC_A1_1.4.2026.xml")));
    EXPECT_TRUE(QFile::exists(vystupy() + QStringLiteral("/REGZEC_A1_1.4.2026(1).xml")));
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubor byl uložen do složky ") + QDir::toNativeSeparators(vystupy()) + QLatin1Char('.'));

    // a refused connection leaves the document untested: saving asks first
    s.adresa = QUrl(QStringLiteral("http://127.0.0.1:%1/ePodaniValidace.svc").arg(nettest::HttpServer::closedPort()));
    // The pointer obtained before the first generation still serves, so the new address replaces
    // the test server's for the next run. Nothing listens on a closed port.
    validace->nastavSpojeni(s);
    dialogy.then(QStringLiteral("ValidaceXml"), [](QDialog &d) {
        auto &v = static_cast<TValidaceXml &>(d);
        v.acSpustitTest->trigger();
        EXPECT_TRUE(v.memOnline->toPlainText().startsWith(QStringLiteral("CHYBA PŘI ZPRACOVÁNÍ SOUBORU: ")));
        EXPECT_TRUE(v.acUlozitXml->isEnabled());
        v.acUlozitXml->trigger();
        return v.result();
    });
    // The answer is prepared ahead, because the question is asked inside the dialog handler while
    // the action is running.
    boxes.no();
    okno.acVygenerovatExecute();
    EXPECT_TRUE(boxes.saw(QStringLiteral("Neproběhl online test údajů ČSSZ.\rRiskujete, že vám bude podání vráceno s chybami.\r\r"
                                         "Opravdu chcete nezkontrolovaný soubor uložit?")));
    // With the plain name and (1) already in use, a file saved by mistake would have got (2).
    EXPECT_FALSE(QFile::exists(vystupy() + QStringLiteral("/REGZEC_A1_1.4.2026(2).xml")));

    // marking closes the submission for changes; deleting takes its employees along
    boxes.yes();
    okno.acZmenitStavExecute();
    EXPECT_FALSE(okno.acVygenerovat->isEnabled());
    EXPECT_FALSE(okno.acSmazat->isEnabled());
    boxes.yes();
    // The second call takes the mark off again; the deletion below needs an open submission, and
    // each of the three steps asks for its own confirmation.
    okno.acZmenitStavExecute();
    boxes.yes();
    okno.acSmazatExecute();
    EXPECT_EQ(okno.mdPodani->rowCount(), 0);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("pod_zam")), 0);
}

// A blank birth number for employee 1 and a duty file that demands attribute 10057 in category
// A1-OST give one sure finding. The online tab must then be hidden, not merely left in the
// background.
TEST_F(OknoRegistrace, WithFindingsOnlyTheOfflinePageShows)
{
    db::Database mzdy(firma.mzdy());
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '' WHERE Cislo = 1"));
    QFile f(framework::globals().DirSablony + QStringLiteral("/mz_jmhz_povinnosti_atributu.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Atribut;A1-OST\n10057;PP\n");
    // Closing writes out the buffer. It has to happen before zobraz, which reads the duty file
    // while opening the window.
    f.close();
    const int id = jmhz::pridejPodani(mzdy, 1, QDate(2026, 4, 1));
    jmhz::pridejZamestnance(mzdy, id, {1});
    TPodaniRegzec okno;
    ASSERT_TRUE(okno.zobraz(stav.firma));
    // Generating works on the current row, so the submission made directly in the database has to
    // be selected first.
    okno.jdiNaPodani(id);
    zt::Dialogs dialogy;
    dialogy.then(QStringLiteral("ValidaceXml"), [](QDialog &d) {
        auto &v = static_cast<TValidaceXml &>(d);
        EXPECT_EQ(v.stranky->currentWidget(), v.tsOffline);
        EXPECT_FALSE(v.stranky->isTabVisible(v.stranky->indexOf(v.tsOnline)));
        EXPECT_TRUE(v.memOffline->toPlainText().startsWith(QStringLiteral("Pracovník č. 1 - chybí údaj")));
        return int(QDialog::Rejected);
    });
    okno.acVygenerovatExecute();
    EXPECT_TRUE(dialogy.done());
}

// What the schema refuses is a finding of the offline page, and such a file is not saved.
TEST_F(OknoRegistrace, AFileTheSchemaRefusesIsShownAndNotSaved)
{
    // An empty a004 gives an empty dep attribute, which the schema does not accept.
    jmhz::NastaveniZamestnavatele n = jmhz::nactiNastaveni(jmhz::dataIni(stav.firma.slozka));
    n.a004.clear();
    ASSERT_TRUE(jmhz::zapisNastaveni(jmhz::dataIni(stav.firma.slozka), n));
    db::Database mzdy(firma.mzdy());
    const int id = jmhz::pridejPodani(mzdy, 1, QDate(2026, 4, 1));
    jmhz::pridejZamestnance(mzdy, id, {1});
    TPodaniRegzec okno;
    ASSERT_TRUE(okno.zobraz(stav.firma));
    okno.jdiNaPodani(id);
    zt::Dialogs dialogy;
    dialogy.then(QStringLiteral("ValidaceXml"), [](QDialog &d) {
        auto &v = static_cast<TValidaceXml &>(d);
        EXPECT_EQ(v.stranky->currentWidget(), v.tsOffline);
        EXPECT_TRUE(v.memOffline->toPlainText().contains(
            QStringLiteral("Soubor neodpovídá schématu REGZEC25.xsd: atribut „dep“ prvku „employee“ s prázdnou")))
            << v.memOffline->toPlainText().toStdString();
        // The user agrees to save, but the schema's refusal outweighs the answer: the box names
        // the attribute and the file, and nothing is written. The handler returns Rejected itself,
        // as no successful save closes the dialog.
        v.acUlozitXml->trigger();
        return int(QDialog::Rejected);
    });
    boxes.yes(); // saving untested is asked first
    okno.acVygenerovatExecute();
    EXPECT_TRUE(dialogy.done());
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("atribut „dep“ prvku „employee“"))) << boxes.last().toStdString();
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("REGZEC_A1_1.4.2026.xml nebyl uložen.")));
    EXPECT_TRUE(QDir(vystupy()).entryList({QStringLiteral("REGZEC_*")}, QDir::Files).isEmpty());
}

// Every card starts with its mark set and employee 2 already belongs to the submission, so both
// leftover marks and duplicates would show.
TEST_F(OknoRegistrace, ThePickerStartsUnmarkedAndAddsEachEmployeeOnce)
{
    db::Database mzdy(firma.mzdy());
    mzdy.exec(QStringLiteral("UPDATE os_karty SET znacka = 1"));
    const int id = jmhz::pridejPodani(mzdy, 1, QDate(2026, 4, 1));
    jmhz::pridejZamestnance(mzdy, id, {2});
    TPodaniRegzec okno;
    ASSERT_TRUE(okno.zobraz(stav.firma));
    okno.jdiNaPodani(id);
    zt::Dialogs dialogy;
    dialogy.then(QStringLiteral("VyberZamestnancu"), [](QDialog &d) {
        auto &v = static_cast<TVyberZamestnancu &>(d);
        EXPECT_TRUE(v.oznaceni().isEmpty()); // marks left from before are cleared
        v.btVse->click();
        EXPECT_EQ(v.oznaceni().size(), v.model->rowCount());
        v.btNic->click();
        EXPECT_TRUE(v.oznaceni().isEmpty());
        v.btVse->click();
        return int(QDialog::Accepted);
    });
    okno.acPridatZamExecute();
    // Marking all brings the list to exactly one row per card. Employee 2 was there beforehand and
    // must still have a single row in pod_zam.
    EXPECT_EQ(okno.mdZamestnanci->rowCount(), int(mzdy.rowCount(QStringLiteral("Os_karty"))));
    EXPECT_EQ(mzdy.select(QStringLiteral("SELECT 1 FROM pod_zam WHERE cislo = 2")).size(), 1u);
}

// Opening reads the duty file, so a missing one makes zobraz return false with a message, before
// there is any window to work in.
TEST_F(OknoRegistrace, AnUnreadableDutyFileKeepsTheWindowClosed)
{
    QFile::remove(framework::globals().DirSablony + QStringLiteral("/mz_jmhz_povinnosti_atributu.csv"));
    TPodaniRegzec okno;
    EXPECT_FALSE(okno.zobraz(stav.firma));
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Nelze načíst soubor povinností atributů")));
}

} // namespace
