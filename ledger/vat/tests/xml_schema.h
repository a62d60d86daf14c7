#pragma once
// Validates a written filing against the authority's schema with xmllint.
#include "framework/testing/fixture.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace vat_test {

inline QString schema(const char *xsd)
{
    return zt::sourceDir() + QStringLiteral("/../shared/schemas/epo/") + QLatin1String(xsd);
}

inline ::testing::AssertionResult platiSchema(const QString &soubor, const char *xsd)
{
    if (!QFileInfo::exists(schema(xsd)))
        return ::testing::AssertionFailure() << "schema missing: " << schema(xsd).toStdString();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema(xsd), soubor});
    if (!p.waitForFinished(60000))
        return ::testing::AssertionFailure() << "xmllint did not run";
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << soubor.toStdString() << ":\n"
                                         << p.readAllStandardError().toStdString();
}

} // namespace vat_test
