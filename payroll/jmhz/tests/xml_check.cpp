/*
 * Runs xmllint over in-memory XML for the tests by writing it to a temporary file first, and loads
 * golden files from the source tree. Schema problems come back as text for the caller to assert
 * on, while a failed canonicalisation marks the running test as failed by itself.
 */
#include "xml_check.h"

#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"

#include <QTemporaryDir>

namespace jt {

namespace {
zt::Xmllint xmllint(const QStringList &argumenty, const QByteArray &xml)
{
    // The directory and its file vanish on return, so the result may carry xmllint's output but
    // nothing may refer to the path later.
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(soubor);
    f.open(QIODevice::WriteOnly);
    f.write(xml);
    f.close();
    return zt::xmllint(argumenty + QStringList{soubor});
}
} // namespace

QString chybySchematu(const QByteArray &xml, const QString &schema)
{
    const zt::Xmllint r = xmllint({QStringLiteral("--noout"), QStringLiteral("--schema"),
                                   zt::sourcePath(QStringLiteral("payroll/jmhz/tests/schemas/") + schema)},
                                  xml);
    if (!r.spusten)
        return r.duvod;
    return r.kod == 0 ? QString() : QString::fromUtf8(r.chyby) + QStringLiteral(" (kód %1)").arg(r.kod);
}

QByteArray kanonicky(const QByteArray &xml)
{
    const zt::Xmllint r = xmllint({QStringLiteral("--c14n")}, xml);
    // ADD_FAILURE does not stop the test; the caller still gets whatever output there was.
    if (!r.ok())
        ADD_FAILURE() << (r.spusten ? r.chyby.toStdString() : r.duvod.toStdString());
    return r.vystup;
}

QByteArray golden(const QString &nazev)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("payroll/jmhz/tests/golden/") + nazev));
}

} // namespace jt
