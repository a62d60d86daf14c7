// Logs beside a database that are not its own. A backup extracted by hand over a company with an
// outside zip tool, beside the log a killed or still open writer left: the next open reads the
// backup, never the old log; a killed writer's own log beside its unchanged file is still read.
// An archive that brings a log: received with it read in, or refused, never swapped in unread.
#include "service/consolidation/exchange.h"

#include "company_writer.h"
#include "exchange_testing.h"
#include "framework/testing/fixture.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <ctime>

using namespace service;
using namespace exchange_testing;

namespace {

class Obnova : public ::testing::Test {
protected:
    Obnova() : tree(QStringLiteral("FIRMA26"))
    {
        ucet = tree.agenda(QStringLiteral("Ucet"));
        db::Database d(ucet);
        d.createTable({QStringLiteral("Doklady"),
                       {{QStringLiteral("Cislo"), db::FieldType::Long, 0}, {QStringLiteral("Text"), db::FieldType::Memo, 0}},
                       {{QStringLiteral("By_Text"), {QStringLiteral("Text")}}}});
        for (int i = 0; i < 5; ++i)
            d.exec(QStringLiteral("INSERT INTO Doklady (Cislo, Text) VALUES (:c, 'záloha')"), {{QStringLiteral("c"), -i}});
        db::setNoticeObserver([this](const QString &t) { zpravy << t; });
    }
    ~Obnova() override { db::setNoticeObserver({}); }

    // The backup: the company's ledger packed as the suite packs it, without side files.
    QString zaloha()
    {
        Moduly m;
        m.uc = true;
        const QString zip = QDir(tree.home()).filePath(QStringLiteral("zaloha.zip"));
        EXPECT_TRUE(zabalFirmu(tree.dataRoot(), QStringLiteral("FIRMA26"), m, zip));
        // Made the day before: the extraction puts that time on the files.
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(zip).constData(), 0, &err);
        EXPECT_TRUE(z);
        for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i)
            zip_file_set_mtime(z, zip_uint64_t(i), std::time(nullptr) - 86400, 0);
        EXPECT_EQ(z ? zip_close(z) : -1, 0);
        return zip;
    }
    void rozbal(const QStringList &nastroj, const QString &zip)
    {
        QProcess p;
        p.start(nastroj.first(), nastroj.mid(1) + QStringList{zip});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    QString log() const { return QDir(ucet).filePath(QStringLiteral("tables.sqlite-wal")); }
    QString odlozeny() const { return log() + QStringLiteral(".predchozi"); }

    static QString kontrola(db::Database &d)
    {
        const std::vector<db::Record> r = d.select(QStringLiteral("PRAGMA integrity_check"));
        return r.empty() ? QString() : r.front().values().value(0).toString();
    }

    zt::CompanyTree tree;
    QString ucet;
    QStringList zpravy;
};

TEST_F(Obnova, ABackupExtractedOverAKilledWritersLogIsReadAsItWas)
{
    const QString zip = zaloha();
    const QString firma = tree.companyDir();
    const struct {
        const char *nazev;
        QStringList nastroj;
    } nastroje[] = {
        {"unzip -o", {QStringLiteral("unzip"), QStringLiteral("-o"), QStringLiteral("-q"), QStringLiteral("-d"), firma}},
        {"7z x", {QStringLiteral("7z"), QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-aoa"), QStringLiteral("-bso0"), QStringLiteral("-o") + firma}},
    };
    for (const auto &n : nastroje) {
        SCOPED_TRACE(n.nazev);
        zpravy.clear();
        QFile::remove(odlozeny());
        {
            // Long enough that its log was checkpointed into the file a few times.
            Pisar pisar(ucet);
            ASSERT_TRUE(pisar.zapsal(1500));
            pisar.zabij();
        }
        ASSERT_GT(QFileInfo(log()).size(), 0);
        const QByteArray stary = zt::readFile(log());
        rozbal(n.nastroj, zip);
        db::Database d(ucet);
        EXPECT_EQ(d.rowCount(QStringLiteral("Doklady")), 5);
        EXPECT_EQ(kontrola(d), QStringLiteral("ok"));
        EXPECT_EQ(zt::readFile(odlozeny()), stary);
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_TRUE(zpravy[0].contains(QDir::toNativeSeparators(QFileInfo(ucet).canonicalFilePath()))) << zpravy[0].toStdString();
        EXPECT_TRUE(zpravy[0].contains(QStringLiteral("tables.sqlite-wal.predchozi")));
    }
}

TEST_F(Obnova, ABackupExtractedUnderAnOpenWriterIsReadAsItWas)
{
    const QString zip = zaloha();
    Pisar pisar(ucet);
    // Its log is checkpointed about when it stops: a pass may run while the backup comes in.
    ASSERT_TRUE(pisar.zapsal(100));
    EXPECT_GE(pisar.zastav(), 100);
    rozbal({QStringLiteral("unzip"), QStringLiteral("-o"), QStringLiteral("-q"), QStringLiteral("-d"), tree.companyDir()}, zip);
    // Its closing copies nothing of its log into the file that is no longer its own.
    pisar.skonci();
    EXPECT_TRUE(pisar.chyba().isEmpty()) << pisar.chyba().toStdString();
    db::Database d(ucet);
    EXPECT_EQ(d.rowCount(QStringLiteral("Doklady")), 5);
    EXPECT_EQ(kontrola(d), QStringLiteral("ok"));
    EXPECT_TRUE(QFileInfo::exists(odlozeny()));
    EXPECT_EQ(zpravy.size(), 1);
}

TEST_F(Obnova, AKilledWritersOwnLogBesideItsFileIsStillRead)
{
    int zapsano = 0;
    {
        Pisar pisar(ucet);
        ASSERT_TRUE(pisar.zapsal(1500));
        pisar.zabij();
        zapsano = 1500;
    }
    ASSERT_GT(QFileInfo(log()).size(), 0);
    // The folder copied whole as it lies, its record of the file with it: the copy's log is its own too.
    QTemporaryDir kopie;
    for (const QFileInfo &f : QDir(ucet).entryInfoList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(kopie.path()).filePath(f.fileName())));
    ASSERT_TRUE(QFileInfo::exists(QDir(kopie.path()).filePath(QStringLiteral("tables.sqlite-id"))));
    for (const QString &slozka : {kopie.path(), ucet}) {
        SCOPED_TRACE(slozka.toStdString());
        db::Database d(slozka);
        // What it reported saved, and perhaps a few it had not told yet.
        EXPECT_GE(d.rowCount(QStringLiteral("Doklady")), 5 + zapsano);
        EXPECT_EQ(kontrola(d), QStringLiteral("ok"));
        EXPECT_FALSE(QFileInfo::exists(QDir(slozka).filePath(QStringLiteral("tables.sqlite-wal.predchozi"))));
    }
    EXPECT_TRUE(zpravy.isEmpty());
}

// The files a writer killed in the middle of its work left: the database, its log and the log's index.
std::map<QByteArray, QByteArray> poPadu(const QString &slozka, int *zapsano)
{
    {
        Pisar pisar(slozka);
        EXPECT_TRUE(pisar.zapsal(300));
        pisar.zabij();
        *zapsano = 300;
    }
    std::map<QByteArray, QByteArray> v;
    for (const char *s : {"tables.sqlite", "tables.sqlite-wal", "tables.sqlite-shm"})
        v[QByteArray("Ucet/") + s] = zt::readFile(QDir(slozka).filePath(QString::fromLatin1(s)));
    EXPECT_GT(v["Ucet/tables.sqlite-wal"].size(), 0);
    return v;
}

TEST(PrijemProtokolu, AnArchivesLogIsReadWithItsDatabaseOrTheArchiveIsRefused)
{
    zt::CompanyTree tree(QStringLiteral("FIRMA13"));
    const QString firma = QFileInfo(tree.companyDir()).canonicalFilePath();
    {
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        d.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}},
                       {{QStringLiteral("By_Text"), {QStringLiteral("Text")}}}});
        d.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES ('stará firma')"));
    }
    QTemporaryDir jinde;
    int zapsano = 0;
    const std::map<QByteArray, QByteArray> padla = poPadu(jinde.path(), &zapsano);
    const QString zip = QDir(tree.home()).filePath(QStringLiteral("firma13.zip"));

    // A company zipped by hand after a crash, its log with it: received whole.
    zapisZip(zip, padla);
    const QString nova = QDir(tree.dataRoot()).filePath(QStringLiteral("PADLA13"));
    const io::Status s = rozbalArchiv(zip, nova);
    ASSERT_TRUE(s) << s.error().toStdString();
    {
        const QString ucet = QDir(nova).filePath(QStringLiteral("Ucet"));
        EXPECT_EQ(QDir(ucet).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tables.sqlite")});
        db::Database d(ucet);
        EXPECT_GE(d.rowCount(QStringLiteral("Doklady")), zapsano);
        EXPECT_EQ(d.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Another database's log beside a good one, or a log without its database: the company keeps
    // its data, or what it receives is whole.
    const struct {
        const char *nazev;
        std::map<QByteArray, QByteArray> vstupy;
    } cizi[] = {
        {"a foreign log", {{"Ucet/tables.sqlite", zt::readFile(QDir(tree.agenda(QStringLiteral("Ucet"))).filePath(QStringLiteral("tables.sqlite")))},
                           {"Ucet/tables.sqlite-wal", padla.at("Ucet/tables.sqlite-wal")}}},
        {"a log without its database", {{"Ucet/tables.sqlite-wal", padla.at("Ucet/tables.sqlite-wal")}}},
    };
    for (const auto &c : cizi) {
        SCOPED_TRACE(c.nazev);
        zapisZip(zip, c.vstupy);
        const QStringList pred = otisk(firma);
        const io::Status r = rozbalArchiv(zip, tree.companyDir());
        if (!r) {
            EXPECT_TRUE(r.error().contains(QStringLiteral("ve složce Ucet"))) << r.error().toStdString();
            EXPECT_EQ(otisk(firma), pred);
            continue;
        }
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        EXPECT_EQ(d.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
    EXPECT_EQ(rozbalArchiv(zip, tree.companyDir()).error(),
              QStringLiteral("Archiv firma13.zip nelze přijmout: soubor tables.sqlite-wal ve složce Ucet je bez souboru "
                             "tables.sqlite. Firma ve složce %1 zůstala beze změny.")
                  .arg(QDir::toNativeSeparators(firma)));
}

} // namespace
