/*
 * Tests the scenario runner by feeding it short scripts and comparing the outcome, mostly down to
 * the exact failure text. Most tests drive the demo form or the fixture's folders, and each builds
 * its own runner, so messages, rows and files of one do not reach another. The expected reports
 * fix the format of script name, line number, the line itself and an indented reason, so rewording
 * a message in the runner means changing it here too. The last test checks the splitting of a line
 * into words without a runner.
 */
#include "framework/scenario/registry.h"
#include "framework/scenario/runner.h"

#include "framework/testing/fixture.h"
#include "platform/db/db.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A script that must fail and the report it must give. Both hold UTF-8 bytes, so the script is
// converted with fromUtf8 and the report compared as a std::string.
struct FailCase {
    const char *script;
    const char *report; // the whole failure text
};

TEST(ScenarioRunner, FailingLineIsReportedWithWhatWasSeen)
{
    const FailCase cases[] = {
        {"start demo\n\ntype edCastka \"12,5\"\nkey Tab\nexpect text edCastka \"12,5\"\n",
         "fail.scn:5: expect text edCastka \"12,5\"\n  saw \"12,50\" in edCastka (framework::TklEdit)"},
        {"start demo\nclick Button9\n", "fail.scn:2: click Button9\n  no widget Button9 in FormDemo (demo::TFormDemo)"},
        {"start demo\nclick Button1\n", "fail.scn:2: click Button1\n  unanswered question \"Opravdu smazat?\""},
        {"start demo\nexpect message \"Smazáno.\"\n", "fail.scn:2: expect message \"Smazáno.\"\n  saw no message"},
        {"start demo\nanswer yes\nclick Button1\nexpect message \"Hotovo.\"\n",
         "fail.scn:4: expect message \"Hotovo.\"\n  saw \"Opravdu smazat?\", \"Smazáno.\""},
        {"start demo\nexpect rows grPolozky 3\n", "fail.scn:2: expect rows grPolozky 3\n  saw 2 rows in grPolozky (ui::DataGrid)"},
        {"start demo\nexpect cell grPolozky 1 2 \"Služby\"\n",
         "fail.scn:2: expect cell grPolozky 1 2 \"Služby\"\n  saw \"Materiál\""},
        {"start demo\npick cbMesic \"duben\"\n",
         "fail.scn:2: pick cbMesic \"duben\"\n  no item \"duben\"; items: \"leden\", \"únor\", \"březen\""},
        {"start demo\nclick Button2\ntype edPoznamka \"x\"\n",
         "fail.scn:3: type edPoznamka \"x\"\n  the script ended while the window \"Detail\" was open"},
        {"start demo\nclick Button2\nexpect caption \"Ukázka\"\nclick btnOK\n",
         "fail.scn:3: expect caption \"Ukázka\"\n  saw caption \"Detail\" of FormDetail (QDialog)"},
        {"start ucetnictvi\n", "fail.scn:1: start ucetnictvi\n  no program registered as \"ucetnictvi\""},
        {"start demo\nstiskni Button1\n", "fail.scn:2: stiskni Button1\n  unknown command \"stiskni\""},
        {"start demo\ntype \"abc\n", "fail.scn:2: type \"abc\n  unclosed quotes"},
        {"start demo\npick pcStranky \"Třetí\"\n",
         "fail.scn:2: pick pcStranky \"Třetí\"\n  no tab \"Třetí\"; tabs: \"První\", \"Druhá\""},
        {"start demo\npick pcStranky \"Druhá\"\nexpect text pcStranky \"První\"\n",
         "fail.scn:3: expect text pcStranky \"První\"\n  saw \"&Druhá\" in pcStranky (QTabWidget)"},
        {"start demo\nclick Button2\ntype FormDemo/edCastka \"1\"\n",
         "fail.scn:3: type FormDemo/edCastka \"1\"\n  edCastka (framework::TklEdit) takes no input while the modal window "
         "\"Detail\" is open"},
        {"start demo\nclick Button2\nclick FormDemo/Button1\n",
         "fail.scn:3: click FormDemo/Button1\n  Button1 (QPushButton) takes no input while the modal window \"Detail\" is open"},
        {"start demo\nexpect contains lbPoznamka \"x\"\n", "fail.scn:2: expect contains lbPoznamka \"x\"\n  saw \"\" in lbPoznamka (QLabel)"},
    };
    // A new runner for each case, as the scripts press buttons, delete rows and leave messages
    // behind.
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.script);
        scenario::Runner runner;
        // "fail.scn" is not a file on disk, only the name put at the head of the report.
        EXPECT_FALSE(runner.run(QString::fromUtf8(c.script), "fail.scn"));
        EXPECT_EQ(runner.failure().toStdString(), c.report);
    }
}

TEST(ScenarioRunner, GoldenMismatchShowsWhereTheBytesDiffer)
{
    scenario::Runner runner;
    const QString dir = zt::sourcePath("framework/scenario/tests");
    // dir is the base folder in which demo.golden is looked up. With the date set to 20.3.2024,
    // the typed 6 becomes 6.3.2024. The amount stays empty and the month is the first item, so the
    // file holds 6.3.2024;;leden and CR LF, 17 bytes in all.
    EXPECT_FALSE(runner.run("today 20.3.2024\nstart demo\ntype edDatum \"6\"\nkey Tab\naction acZapis\n"
                            "expect file $OUTPUTS/demo.txt golden demo.golden\n",
                            "golden.scn", dir));
    // The files differ in their first character, 6 (hex 36) against 5 (hex 35), hence byte 0. The
    // dump stops after 16 bytes, so the final 0a of the 17 is not shown.
    EXPECT_EQ(runner.failure().toStdString(),
              ("golden.scn:6: expect file $OUTPUTS/demo.txt golden demo.golden\n  " + runner.tree().outputs() +
               "/demo.txt differs from the golden file at byte 0: saw 36 2e 33 2e 32 30 32 34 3b 3b 6c 65 64 65 6e 0d, "
               "golden 35 2e 33 2e 32 30 32 34 3b 31 32 2c 35 30 3b 62 (sizes 17 and 24)")
                  .toStdString());
}

TEST(ScenarioRunner, RunsTheDemoScriptFromItsFile)
{
    // The failure text is streamed into the assertion, so a broken script shows its line in the
    // test log.
    scenario::Runner runner;
    EXPECT_TRUE(runner.runFile(zt::sourcePath("framework/scenario/tests/demo.scn"))) << runner.failure().toStdString();
}

TEST(ScenarioRunner, FindsButtonsByCaptionAndPicksTabs)
{
    scenario::Runner runner;
    // Smazat and Zapsat are captions, not object names: the first belongs to Button1, the second
    // to the action. No row is chosen in the grid, so the form deletes the first one and a single
    // row is left.
    EXPECT_TRUE(runner.run("start demo\nanswer yes\nclick Smazat\nexpect message \"Smazáno.\"\nexpect rows grPolozky 1\n"
                           "pick pcStranky \"Druhá\"\nexpect text pcStranky \"&Druhá\"\n"
                           "click FormDemo/Zapsat\nexpect message \"Zapsáno.\"\n"))
        << runner.failure().toStdString();
}

TEST(ScenarioRunner, LineBreakInTypedTextIsTheEnterKey)
{
    scenario::Runner runner;
    // The script holds a backslash and an n inside the quotes, which the runner turns into a line
    // break and types as Enter. That alone finishes the edit: the amount reads 12,50 without a
    // Tab.
    EXPECT_TRUE(runner.run("start demo\ntype edCastka \"12,5\\n\"\nexpect text edCastka \"12,50\"\n"))
        << runner.failure().toStdString();
}

// Files, settings of Zorvat.ini and table rows of the fixture, and what a failed check reports.
TEST(ScenarioRunner, ChecksFilesSettingsAndTables)
{
    // Fills the fixture before the script runs. The database object is local, so it is closed when
    // the lambda ends and the runner opens the folder by itself.
    const auto prepare = [](scenario::Runner &runner) {
        db::Database ucet(runner.tree().agenda(QStringLiteral("Ucet")));
        ucet.createTable({QStringLiteral("Setup"), {{QStringLiteral("ADR1"), db::FieldType::Alpha, 30}}, {}});
        ucet.exec(QStringLiteral("INSERT INTO Setup (ADR1) VALUES ('Lhota')"));
    };
    const QString setup = QStringLiteral("setting Firma uc \"FIRMA24\"\n");
    {
        scenario::Runner runner;
        prepare(runner);
        // Names are written here in another case than they were created: ucet for Ucet, firma UC
        // for Firma uc, adr1 for ADR1, and the table once with a .db ending. All of them must
        // still be found. The quotes keep the path with a blank as one word.
        EXPECT_TRUE(runner.run(setup + "expect exists $COMPANY/ucet\nexpect missing \"$COMPANY/Nic 24\"\n"
                                       "expect setting firma UC \"FIRMA24\"\nexpect unset Firma SP\n"
                                       "expect records $COMPANY/Ucet setup.db 1\nexpect field $COMPANY/Ucet Setup 1 adr1 \"Lhota\"\n"))
            << runner.failure().toStdString();
    }
    // The line is run after the setting line; the report is only the reason, without its heading.
    const struct {
        const char *line;
        const char *report; // %1 the company folder
    } cases[] = {
        {"expect exists $COMPANY/Nic", "no %1/Nic"},
        {"expect missing $COMPANY/Ucet", "%1/Ucet exists"},
        {"expect setting Firma uc \"X\"", "saw [Firma] uc=\"FIRMA24\""},
        {"expect unset Firma uc", "saw [Firma] uc=\"FIRMA24\""},
        {"expect setting Firma mz \"X\"", "no key mz in [Firma]"},
        {"expect records $COMPANY/Ucet Setup 2", "saw 1 records in Setup"},
        {"expect records $COMPANY/Ucet Osnova 1", "no table Osnova in %1/Ucet"},
        {"expect records $COMPANY/Mzdy Setup 1", "no tables in %1/Mzdy"},
        {"expect field $COMPANY/Ucet Setup 1 ADR1 \"X\"", "saw \"Lhota\""},
        {"expect field $COMPANY/Ucet Setup 2 ADR1 \"X\"", "Setup has 1 records"},
        {"expect field $COMPANY/Ucet Setup 1 ADR9 \"X\"", "no field ADR9 in Setup"},
        {"expect field $COMPANY/Ucet Setup 0 ADR1 \"X\"", "records count from 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        scenario::Runner runner;
        prepare(runner);
        EXPECT_FALSE(runner.run(setup + QString::fromUtf8(c.line), "t.scn"));
        // The heading is composed apart from the reason, whose own %1 is replaced by the company
        // folder. Reasons without a %1 stay as they are.
        EXPECT_EQ(runner.failure(), QStringLiteral("t.scn:2: %1\n  ").arg(QString::fromUtf8(c.line))
                                        + QString::fromUtf8(c.report).arg(runner.tree().companyDir()));
        // Looking at a folder without tables leaves it without them.
        EXPECT_FALSE(db::Database::existsIn(runner.tree().agenda(QStringLiteral("Mzdy"))));
    }
}

// The schema check reads the copy the program carries, so a clone needs nothing beside it.
TEST(ScenarioRunner, ChecksAFileAgainstTheSchemaTheProgramCarries)
{
    const QString xsd = zt::sourcePath(QStringLiteral("templates/Sablony/schemata/epo/dphdp3_epo2.xsd"));
    // ASSERT_TRUE needs a function returning void, which this lambda is. It leaves only the
    // lambda, so the test would go on and fail at the check that follows.
    const auto napis = [](scenario::Runner &runner, const QByteArray &obsah) {
        // QFile does not create folders, so the outputs folder is made first; mkpath also succeeds
        // when it is already there.
        QDir().mkpath(runner.tree().outputs());
        QFile f(runner.tree().outputs() + QStringLiteral("/dph.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    {
        scenario::Runner runner;
        // A golden file of the VAT tests serves as the valid document, so the schema and those
        // tests are held together.
        napis(runner, zt::readFile(zt::sourcePath(QStringLiteral("ledger/vat/tests/golden/DPH_15.4.2024.xml"))));
        EXPECT_TRUE(runner.run("expect file $OUTPUTS/dph.xml schema epo/dphdp3_epo2.xsd\n")) << runner.failure().toStdString();
    }
    {
        scenario::Runner runner;
        napis(runner, "<Pisemnost><DPHSHV/></Pisemnost>");
        EXPECT_FALSE(runner.run("expect file $OUTPUTS/dph.xml schema epo/dphdp3_epo2.xsd\n", "t.scn"));
        // Only the beginning of the reason is compared, because the text after it comes from
        // xmllint.
        EXPECT_TRUE(runner.failure().contains(QStringLiteral("does not pass ") + xsd)) << runner.failure().toStdString();
    }
    {
        scenario::Runner runner;
        // The file has to exist although its content does not matter: the runner looks for it
        // before it looks for the schema.
        napis(runner, "<Pisemnost/>");
        EXPECT_FALSE(runner.run("expect file $OUTPUTS/dph.xml schema epo/zadne.xsd\n", "t.scn"));
        EXPECT_TRUE(runner.failure().endsWith(
            QStringLiteral("no schema ") + zt::sourcePath(QStringLiteral("templates/Sablony/schemata/epo/zadne.xsd"))))
            << runner.failure().toStdString();
    }
}

TEST(ScenarioRunner, ShotSavesThePictureOfAWindow)
{
    scenario::Runner runner;
    // Without a window name the shot is of the current form; with one, of that window, here while
    // it is open. The obr folder is not made beforehand, so shot has to create it. The closing
    // click matters, since a script ending with the dialog open fails.
    EXPECT_TRUE(runner.run("start demo\nshot $OUTPUTS/obr/demo.png\nclick Button2\nshot FormDetail $OUTPUTS/detail.png\n"
                           "click btnOK\n"))
        << runner.failure().toStdString();
    // QImage is null both for a missing file and for one that is not a picture.
    for (const char *f : {"/obr/demo.png", "/detail.png"}) {
        const QImage img(runner.tree().outputs() + QLatin1String(f));
        EXPECT_FALSE(img.isNull()) << f;
    }
}

// A month repeated with other figures: an included script with its values, steps and figures the
// test registers, and what a failure inside an included script names.
TEST(ScenarioRunner, IncludesScriptsWithValuesAndRunsRegisteredSteps)
{
    // Static, so that the lambda registered below can reach it without a capture; it is cleared
    // before the run whose steps are compared.
    static QStringList done;
    // A step gives back an empty text for success or the reason of its failure. The argument
    // "chyba" makes it fail on purpose.
    static const scenario::StepRegistrar zapis("demo.zapis", [](const QStringList &a) {
        done << a.join(u' ');
        return a.value(0) == QLatin1String("chyba") ? QStringLiteral("nelze zapsat") : QString();
    });
    // Adds its first two arguments; a missing one, or one that is no number, counts as 0.
    static const scenario::FigureRegistrar soucet("demo.soucet", [](const QStringList &a) {
        return QString::number(a.value(0).toInt() + a.value(1).toInt());
    });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char *name, const char *text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("mesic.scn", "# one month\nrun demo.zapis ${M} \"${TEXT}\"\n${NAVIC}\nexpect value \"demo.soucet ${M} 1\" \"${DALSI}\"\n");
    // The odd spelling of the second command checks that commands are matched in any case.
    write("rok.scn", "include mesic.scn M=1 TEXT=leden DALSI=2 NAVIC=\nincludE ctvrtleti.scn Q=2\n");
    // Passes its own Q on as M, so the value goes through two levels: M is 2, and the figure 2 + 1
    // gives the expected 3.
    write("ctvrtleti.scn", "\ninclude mesic.scn M=${Q} TEXT=\"druhé čtvrtletí\" DALSI=3 NAVIC=\"run demo.zapis navíc\"\n");
    {
        done.clear();
        scenario::Runner runner;
        EXPECT_TRUE(runner.runFile(dir.filePath("rok.scn"))) << runner.failure().toStdString();
        // The quoted text arrives as one argument, and the step from NAVIC runs between the
        // month's own step and its check.
        EXPECT_EQ(done, (QStringList{"1 leden", "2 druhé čtvrtletí", "navíc"}));
    }
    // Expects 4 where 2 + 1 gives 3, so the failure happens one level down and must name
    // mesic.scn, not the script that included it.
    write("spatne.scn", "include mesic.scn M=2 TEXT=x DALSI=4 NAVIC=\n");
    // TEXT is left out on purpose. The report shows the line with M already filled in and the
    // unknown name still standing.
    write("bez.scn", "include mesic.scn M=2 DALSI=3 NAVIC=\n");
    const struct {
        const char *script;
        const char *report;
    } cases[] = {
        {"include spatne.scn\n", "mesic.scn:4: expect value \"demo.soucet 2 1\" \"4\"\n  saw \"3\""},
        {"include bez.scn\n", "mesic.scn:2: run demo.zapis 2 \"${TEXT}\"\n  no value for ${TEXT}"},
        {"include mesic.scn M=chyba TEXT=x DALSI=1 NAVIC=\n", "mesic.scn:2: run demo.zapis chyba \"x\"\n  nelze zapsat"},
        {"\ninclude nic.scn\n", "t.scn:2: include nic.scn\n  cannot read %1/nic.scn"},
        {"include mesic.scn M\n", "t.scn:1: include mesic.scn M\n  \"M\" is not NAME=value"},
        {"run demo.nic\n", "t.scn:1: run demo.nic\n  no step registered as \"demo.nic\""},
        {"expect equal \"demo.soucet 1 2\" \"demo.soucet 2 2\"\n",
         "t.scn:1: expect equal \"demo.soucet 1 2\" \"demo.soucet 2 2\"\n  saw \"3\" and \"4\""},
        {"expect value \"demo.nic\" \"1\"\n", "t.scn:1: expect value \"demo.nic\" \"1\"\n  no figure registered as \"demo.nic\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        scenario::Runner runner;
        // dir.path() is the base folder for the include lines; "t.scn" is again just a name for
        // the report.
        EXPECT_FALSE(runner.run(QString::fromUtf8(c.script), "t.scn", dir.path()));
        EXPECT_EQ(runner.failure(), QString::fromUtf8(c.report).arg(dir.path()));
    }
    scenario::Runner runner;
    // 1 + 2 and 2 + 1 both give 3, so two different calls compare as equal.
    EXPECT_TRUE(runner.run("expect equal \"demo.soucet 1 2\" \"demo.soucet 2 1\"\n", "t.scn", dir.path()))
        << runner.failure().toStdString();
}

// A date box and a spin box show their text as the user reads it.
TEST(ScenarioRunner, ReadsTheTextOfDateAndSpinBoxes)
{
    scenario::Runner runner;
    QWidget okno;
    // The script has no start command; it reaches this window by its object name, the part before
    // the slash.
    okno.setObjectName(QStringLiteral("Okno"));
    auto *datum = new QDateEdit(QDate(2027, 1, 15), &okno);
    datum->setObjectName(QStringLiteral("edDatum"));
    // Set explicitly, so the expected text does not depend on the locale of the machine.
    datum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    auto *mesic = new QSpinBox(&okno);
    mesic->setObjectName(QStringLiteral("scMesic"));
    mesic->setValue(7);
    okno.show();
    EXPECT_TRUE(runner.run("expect text Okno/edDatum \"15.1.2027\"\nexpect text Okno/scMesic \"7\"\n"))
        << runner.failure().toStdString();
    // The same runner is used a second time, and its report speaks of the new script and line
    // only.
    EXPECT_FALSE(runner.run("expect text Okno/scMesic \"8\"\n", "t.scn"));
    EXPECT_EQ(runner.failure().toStdString(), "t.scn:1: expect text Okno/scMesic \"8\"\n  saw \"7\" in scMesic (QSpinBox)");
}

TEST(ScenarioRunner, SplitsWordsAndQuotedTexts)
{
    bool ok = false;
    // Blanks around the line are dropped, while those inside quotes keep the text in one word.
    EXPECT_EQ(scenario::splitLine("  pick cbMesic \"březen 2024\"  ", &ok),
              (QStringList{"pick", "cbMesic", "březen 2024"}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(scenario::splitLine(R"(expect text ed "a \"b\" \\ c" "")"),
              (QStringList{"expect", "text", "ed", R"(a "b" \ c)", ""}));
    // \n becomes a line break only inside quotes; in a bare word the two characters stay as they
    // are.
    EXPECT_EQ(scenario::splitLine(R"(expect text scChyby "first\nsecond" a\nb)"),
              (QStringList{"expect", "text", "scChyby", "first\nsecond", R"(a\nb)"}));
    EXPECT_EQ(scenario::splitLine(R"(expect message "first\rsecond")"), (QStringList{"expect", "message", "first\rsecond"}));
    // An unclosed quote is told only through ok. The pointer may be left out, as the calls above
    // do.
    scenario::splitLine("type \"abc", &ok);
    EXPECT_FALSE(ok);
}

} // namespace
