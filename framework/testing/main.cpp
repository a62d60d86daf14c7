// Test entry: a QApplication on the offscreen platform and an answerer that fails on unasked questions.
#include "framework/schema/schema_check.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    // Writers called without a program root check their files against the delivered schemas.
    framework::nastavVychoziSlozkuSchemat(zt::sourcePath(QStringLiteral("templates/Sablony/schemata")));
    zt::Boxes strict; // a test installs its own Boxes to answer questions
    return RUN_ALL_TESTS();
}
