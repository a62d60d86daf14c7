// The check of a database file before it takes a live folder's place, and the reading of the
// journal it came with.
#include "platform/db/engine.h"
#include "platform/db/file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList texty(const QString &slozka)
{
    QStringList v;
    db::Database d(slozka);
    for (const db::Record &r : d.select(QStringLiteral("SELECT Text FROM Adresy ORDER BY Text")))
        v << r.values().value(0).toString();
    return v;
}

// Addresses with a Czech text key, as the suite's tables keep them.
void zalozAdresy(const QString &slozka, int radku)
{
    db::Database d(slozka);
    d.createTable({QStringLiteral("Adresy"), {{QStringLiteral("Text"), db::FieldType::Alpha, 60}},
                   {{QStringLiteral("By_Text"), {QStringLiteral("Text")}}}});
    db::Transaction t(d);
    for (int i = 0; i < radku; ++i)
        d.exec(QStringLiteral("INSERT INTO Adresy (Text) VALUES (:t)"), {{QStringLiteral("t"), QStringLiteral("Čížek %1 chalupa").arg(i)}});
    t.commit();
}

TEST(FileCheck, ATextKeyInTheCzechOrderPassesAndADamagedPageDoesNot)
{
    QTemporaryDir dir;
    zalozAdresy(dir.path(), 2000);
    const QString soubor = QDir(dir.path()).filePath(db::Database::fileName());
    const QString snimek = dir.filePath(QStringLiteral("snimek.sqlite"));
    db::Database(dir.path()).snapshotTo(snimek);
    EXPECT_TRUE(db::checkDatabaseFile(snimek));
    QFile f(snimek);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 stran = f.size() / 4096;
    ASSERT_GT(stran, 4);
    f.seek(stran / 2 * 4096);
    f.write(QByteArray(4096, '\x55'));
    f.close();
    EXPECT_EQ(db::checkDatabaseFile(snimek).error(), QStringLiteral("je poškozený"));
    EXPECT_TRUE(QFileInfo::exists(soubor));
}

// A company copied in the middle of a transaction: the file half written, the journal of its old
// pages beside it. Reading the pair rolls the transaction back.
TEST(FileCheck, AHotJournalIsRolledBackBeforeTheCheck)
{
    QTemporaryDir zdroj, kopie;
    zalozAdresy(zdroj.path(), 3000);
    const QStringList pred = texty(zdroj.path());
    const QString soubor = QDir(zdroj.path()).filePath(db::Database::fileName());
    const QString cil = QDir(kopie.path()).filePath(db::Database::fileName());
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(soubor).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    db::registerCzech(h);
    // A small cache spills the changed pages into the file before the commit.
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=DELETE; PRAGMA cache_size=5; BEGIN; UPDATE Adresy SET Text = 'Ř' || Text",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::copy(soubor, cil));
    ASSERT_TRUE(QFile::copy(soubor + QStringLiteral("-journal"), cil + QStringLiteral("-journal")));
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    ASSERT_GT(QFileInfo(cil + QStringLiteral("-journal")).size(), 0);
    const auto bajty = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_NE(bajty(cil), bajty(soubor)) << "the changed pages reached the file";

    const io::Status s = db::readInLog(cil);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(cil + QStringLiteral("-journal")));
    EXPECT_TRUE(db::checkDatabaseFile(cil));
    EXPECT_EQ(texty(kopie.path()), pred);
}

} // namespace
