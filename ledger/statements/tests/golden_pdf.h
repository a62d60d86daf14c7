#pragma once
// Prints compared as text: the page model written as PDF, read back with pdftotext, against a
// golden file of this folder (ZORVAT_WRITE_GOLDEN=1 writes it anew).
#include "framework/testing/fixture.h"
#include "platform/report/render.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace statements_test {

inline QString pdfText(const report::Document &doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vykaz.pdf"));
    EXPECT_TRUE(report::writePdf(doc, pdf).ok());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline void porovnejSeZlatym(const QString &text, const QString &golden)
{
    const QString cesta = zt::sourcePath(QStringLiteral("ledger/statements/tests/golden/") + golden);
    if (qEnvironmentVariableIsSet("ZORVAT_WRITE_GOLDEN")) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    EXPECT_EQ(text.toStdString(), QString::fromUtf8(zt::readFile(cesta)).toStdString());
}

} // namespace statements_test
