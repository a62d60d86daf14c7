#pragma once
// Validates a written filing against the authority's schema with xmllint.
#include "framework/testing/fixture.h"

#include <QFile>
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

namespace vat_test {

// The written file's bytes against the golden file beside the tests; ZORVAT_UPDATE_GOLDEN=1
// rewrites the golden file instead (review the difference before committing it).
inline ::testing::AssertionResult jakoZlaty(const QString &soubor, const QString &zlaty)
{
    const QString cesta = zt::sourcePath(QStringLiteral("ledger/vat/tests/golden/") + zlaty);
    const QByteArray data = zt::readFile(soubor);
    if (qEnvironmentVariableIsSet("ZORVAT_UPDATE_GOLDEN")) {
        QFile f(cesta);
        if (f.open(QIODevice::WriteOnly))
            f.write(data);
    }
    if (data == zt::readFile(cesta))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << soubor.toStdString() << " differs from " << cesta.toStdString() << ":\n"
                                         << data.toStdString();
}

} // namespace vat_test
