#pragma once
// Golden dumps kept beside the tests, made once from the built-in tables and checked by hand.
#include "framework/testing/fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace lft {

inline void porovnejSeVzorem(const QString &skutecnost, const QString &soubor)
{
    const QString cesta = zt::sourcePath(QStringLiteral("service/ledgerfiles/tests/data/") + soubor);
    const QString vzor = QString::fromUtf8(zt::readFile(cesta));
    if (vzor != skutecnost) {
        // What the run wrote, for a look beside the golden file.
        QFile f(QDir::temp().filePath(soubor));
        if (f.open(QIODevice::WriteOnly))
            f.write(skutecnost.toUtf8());
    }
    EXPECT_EQ(skutecnost.toStdString(), vzor.toStdString()) << "actual written to " << qPrintable(QDir::temp().filePath(soubor));
}

} // namespace lft
