// Runs the scenario scripts this executable was built with (or $ZORVAT_SCENARIO_SCRIPT), one test each.
#include "framework/scenario/runner.h"
#include "framework/testing/fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> scripts()
{
    const QByteArray env = qgetenv("ZORVAT_SCENARIO_SCRIPT");
    const QString list = env.isEmpty() ? QStringLiteral(ZORVAT_SCENARIO_SCRIPTS) : QString::fromLocal8Bit(env);
    std::vector<std::string> out;
    // Built-in scripts are named from the source tree, so that the object does not depend on the clone's folder.
    for (const QString &s : list.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        out.push_back((QDir::isAbsolutePath(s) ? s : zt::sourcePath(s)).toStdString());
    return out;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, Runs)
{
    scenario::Runner runner;
    if (!runner.runFile(QString::fromStdString(GetParam())))
        ADD_FAILURE() << runner.failure().toStdString();
}

std::string testName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name = QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(scripts()), testName);

} // namespace
