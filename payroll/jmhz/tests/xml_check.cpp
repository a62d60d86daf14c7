#include "xml_check.h"

#include "framework/testing/fixture.h"

#include <QProcess>
#include <QTemporaryDir>

namespace jt {

namespace {
QByteArray xmllint(const QStringList &argumenty, const QByteArray &xml, QString *chyby)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(soubor);
    f.open(QIODevice::WriteOnly);
    f.write(xml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), argumenty + QStringList{soubor});
    p.waitForFinished(30000);
    if (chyby)
        *chyby = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
                     ? QString()
                     : QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" (kód %1)").arg(p.exitCode());
    return p.readAllStandardOutput();
}
} // namespace

QString chybySchematu(const QByteArray &xml, const QString &schema)
{
    QString chyby;
    xmllint({QStringLiteral("--noout"), QStringLiteral("--schema"),
             zt::sourcePath(QStringLiteral("payroll/jmhz/tests/schemas/") + schema)},
            xml, &chyby);
    return chyby;
}

QByteArray kanonicky(const QByteArray &xml)
{
    return xmllint({QStringLiteral("--c14n")}, xml, nullptr);
}

QByteArray golden(const QString &nazev)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("payroll/jmhz/tests/golden/") + nazev));
}

} // namespace jt
