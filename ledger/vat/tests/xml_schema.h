#pragma once
// Validates a written filing with xmllint against the authority's schema the program carries.
#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vat_test {

inline QString schema(const char *xsd)
{
    return zt::sourcePath(QStringLiteral("templates/Sablony/schemata/epo/") + QLatin1String(xsd));
}

inline ::testing::AssertionResult platiSchema(const QString &soubor, const char *xsd)
{
    if (!QFileInfo::exists(schema(xsd)))
        return ::testing::AssertionFailure() << "schema missing: " << schema(xsd).toStdString();
    return zt::xmllintPrijal({QStringLiteral("--noout"), QStringLiteral("--schema"), schema(xsd), soubor});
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
