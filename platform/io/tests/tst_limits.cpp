/*
 * Writes files of zero bytes, of exactly the limit and of one byte more, and checks that
 * readAllLimited returns the first two at full size and refuses the third with the Czech message
 * naming the file.
 */
#include "platform/io/limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Limits, FileUpToTheLimitIsReadBeyondItRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seznam.csv"));
    const qint64 limit = 3 * 1024 * 1024;
    struct Case {
        const char *name;
        qint64 size;
        bool read;
    } cases[] = {{"empty", 0, true}, {"at the limit", limit, true}, {"one byte over", limit + 1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This block closes the writer before the file is opened again, so its buffered bytes
            // are on disk by then.
            QFile w(path);
            ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
            w.write(QByteArray(c.size, 'x'));
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const io::Result<QByteArray> r = io::readAllLimited(f, limit);
        ASSERT_EQ(r.ok(), c.read);
        if (c.read)
            EXPECT_EQ(r->size(), c.size);
        else
            EXPECT_EQ(r.error(), QStringLiteral("Soubor %1 je větší než 3 MB, nenačítá se.").arg(QDir::toNativeSeparators(path)));
    }
}

} // namespace
