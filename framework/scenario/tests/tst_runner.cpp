#include "framework/scenario/runner.h"

#include "framework/testing/fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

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
    };
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.script);
        scenario::Runner runner;
        EXPECT_FALSE(runner.run(QString::fromUtf8(c.script), "fail.scn"));
        EXPECT_EQ(runner.failure().toStdString(), c.report);
    }
}

TEST(ScenarioRunner, GoldenMismatchShowsWhereTheBytesDiffer)
{
    scenario::Runner runner;
    const QString dir = zt::sourcePath("framework/scenario/tests");
    EXPECT_FALSE(runner.run("today 20.3.2024\nstart demo\ntype edDatum \"6\"\nkey Tab\naction acZapis\n"
                            "expect file $OUTPUTS/demo.txt golden demo.golden\n",
                            "golden.scn", dir));
    EXPECT_EQ(runner.failure().toStdString(),
              ("golden.scn:6: expect file $OUTPUTS/demo.txt golden demo.golden\n  " + runner.tree().outputs() +
               "/demo.txt differs from the golden file at byte 0: saw 36 2e 33 2e 32 30 32 34 3b 3b 6c 65 64 65 6e 0d, "
               "golden 35 2e 33 2e 32 30 32 34 3b 31 32 2c 35 30 3b 62 (sizes 17 and 24)")
                  .toStdString());
}

TEST(ScenarioRunner, RunsTheDemoScriptFromItsFile)
{
    scenario::Runner runner;
    EXPECT_TRUE(runner.runFile(zt::sourcePath("framework/scenario/tests/demo.scn"))) << runner.failure().toStdString();
}

TEST(ScenarioRunner, SplitsWordsAndQuotedTexts)
{
    bool ok = false;
    EXPECT_EQ(scenario::splitLine("  pick cbMesic \"březen 2024\"  ", &ok),
              (QStringList{"pick", "cbMesic", "březen 2024"}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(scenario::splitLine(R"(expect text ed "a \"b\" \\ c" "")"),
              (QStringList{"expect", "text", "ed", R"(a "b" \ c)", ""}));
    scenario::splitLine("type \"abc", &ok);
    EXPECT_FALSE(ok);
}

} // namespace
