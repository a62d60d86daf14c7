/*
 * Exercises io::IniFile on real files in temporary folders: lookup in any case, typed reads,
 * locking between programs, the size limit and rereading after changes. Many checks compare the
 * raw bytes on disk as well as the values read, since a rewrite must keep the order and spelling
 * of what it does not change. Contention comes from separate processes running the ini_writer
 * helper, or from a lock file held by the test itself.
 */
#include "platform/io/inifile.h"
#include "platform/io/limits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike to the callers.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(IniFile, ProfileSemantics)
{
    QTemporaryDir dir;
    io::IniFile ini(dir.filePath(QStringLiteral("Zorvat.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("data"), QStringLiteral("root"), QStringLiteral("def")), QStringLiteral("def"));

    ASSERT_TRUE(ini.writeString(QStringLiteral("DATA"), QStringLiteral("Root"), QStringLiteral("x")));
    // Written as DATA/Root and found as data/root: the case of section and key does not matter.
    EXPECT_EQ(ini.readString(QStringLiteral("data"), QStringLiteral("root"), {}), QStringLiteral("x"));

    ini.writeString(QStringLiteral("data"), QStringLiteral("empty"), QString());
    // A key with an empty value is present, so the default is not used.
    EXPECT_EQ(ini.readString(QStringLiteral("data"), QStringLiteral("empty"), QStringLiteral("def")), QString());

    ini.writeString(QStringLiteral("Firma"), QStringLiteral("uc"), QStringLiteral("FIRMA24"));
    ini.writeString(QStringLiteral("data"), QStringLiteral("root"), QStringLiteral("y"));
    // Existing keys keep their place and spelling; sections keep their order.
    EXPECT_EQ(read(ini.path()), QByteArray("[DATA]\nRoot=y\nempty=\n[Firma]\nuc=FIRMA24\n"));
}

TEST(IniFile, NumbersAndBooleans)
{
    QTemporaryDir dir;
    io::IniFile ini(dir.filePath(QStringLiteral("a.ini")));
    ini.writeString(QStringLiteral("s"), QStringLiteral("bad"), QStringLiteral("abc"));
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("n"), -12);
    ini.writeBool(QStringLiteral("s"), QStringLiteral("b"), true);
    ini.writeString(QStringLiteral("s"), QStringLiteral("two"), QStringLiteral("2"));
    // Text that is no number gives the default, here 7, not 0.
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("bad"), 7), 7);
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("N"), 0), -12);
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("b"), false));
    // A number other than 1 counts as true as well.
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("two"), false));
    EXPECT_FALSE(ini.readBool(QStringLiteral("s"), QStringLiteral("missing"), false));
    // The four keys written above; asking for "missing" has not added one.
    EXPECT_EQ(ini.keys(QStringLiteral("s")).size(), 4);
    ini.deleteKey(QStringLiteral("s"), QStringLiteral("BAD"));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("s"), QStringLiteral("bad")));
}

TEST(IniFile, ReadsHandWrittenCp1250)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split after \xC8 because the "ec" that follows would be read as more hex
    // digits of the escape.
    f.write("[Firma]\r\nnazev=\xC8" "ech\r\n"); // "Čech" in code page 1250
    // Closing puts the bytes on disk before the ini object opens the same path.
    f.close();
    EXPECT_EQ(io::IniFile(path).readString(QStringLiteral("firma"), QStringLiteral("NAZEV")), QStringLiteral("Čech"));
}

// Each writer adds its own 300 keys to the same section. Without a lock around the reading and
// rewriting, one program would put back a file lacking the key the other had just added.
TEST(IniFile, TwoProgramsWritingAtOnceLoseNoKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zorvat.ini"));
    const int perProgram = 300;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const char *prefix : {"a", "b"}) {
        auto p = std::make_unique<QProcess>();
        // Lets the helper's error output show in the test's own output.
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QStringLiteral(INI_WRITER), {path, QString::fromLatin1(prefix), QString::number(perProgram)});
        ASSERT_TRUE(p->waitForStarted());
        programs.push_back(std::move(p));
    }
    for (auto &p : programs) {
        ASSERT_TRUE(p->waitForFinished(120000));
        // The helper ends with 1 at its first failed write, which tells a refused write from a key
        // that was reported written and then lost.
        EXPECT_EQ(p->exitCode(), 0) << "a writer was told a write failed";
    }
    const io::IniFile ini(path);
    // 600 keys from both writers; the loop below checks that each also has its own value.
    EXPECT_EQ(ini.keys(QStringLiteral("Klice")).size(), 2 * perProgram);
    for (const char *prefix : {"a", "b"})
        for (int i = 0; i < perProgram; ++i)
            ASSERT_EQ(ini.readInteger(QStringLiteral("Klice"), QString::fromLatin1(prefix) + QString::number(i), -1), i)
                << prefix << i;
    // The last writer must leave no lock file behind.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

TEST(IniFile, WriteBlockedByAnotherProgramFailsInTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.ini"));
    io::IniFile ini(path);
    ASSERT_TRUE(ini.writeString(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), QStringLiteral("5")));
    const QByteArray before = read(path);

    // Stands in for the other program by holding the lock file that io::IniFile uses, named after
    // the ini file with ".lock" added.
    QLockFile other(path + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    // The timeout is shared by all ini objects of the process, so it is saved here and put back
    // for the tests that follow.
    const int saved = io::IniFile::lockTimeoutMs();
    io::IniFile::setLockTimeoutMs(300);
    QElapsedTimer t;
    t.start();
    const io::Status st = ini.writeString(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), QStringLiteral("6"));
    const qint64 ms = t.elapsed();
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.error(), QStringLiteral("Soubor nastavení Data.ini je zamčen jiným programem, změnu nelze uložit."));
    // The wait is set to 300 ms; the wide margin is for a busy machine, yet still shows that the
    // call does not hang.
    EXPECT_LT(ms, 3000);
    // Deleting rewrites the file too, so it needs the same lock and fails in the same way.
    EXPECT_FALSE(ini.deleteKey(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE")).ok());
    io::IniFile::setLockTimeoutMs(saved);
    // Neither refused change may have touched a byte.
    EXPECT_EQ(read(path), before);

    other.unlock();
    // The same object can write again once the lock is free: a refusal leaves nothing behind in
    // it.
    EXPECT_TRUE(ini.writeString(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), QStringLiteral("6")).ok());
    EXPECT_EQ(ini.readInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), 0), 6);
}

// Up to the text-file limit a file reads as ever; beyond it, its keys read as missing and a write
// is refused, so the file is not replaced by the one key.
TEST(IniFile, AFileBeyondTheTextLimitIsNotTakenNorOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.ini"));
    const QByteArray head = "[Update]\nVerzeDatBDE=7\n[Vypln]\n";
    // 0 makes a file of exactly the limit, 1 a file one byte longer.
    for (const int navic : {0, 1}) {
        SCOPED_TRACE(navic);
        // The 2 stands for the ';' and the line end around the filler, so the sizes add up to the
        // limit plus `navic`. The filler is a comment line and adds no key or section.
        QByteArray bytes = head + ';' + QByteArray(int(io::kMaxTextFile) - head.size() - 2 + navic, 'x') + '\n';
        ASSERT_EQ(bytes.size(), io::kMaxTextFile + navic);
        {
            // The inner block closes the file, so all 16 MB are written out before the ini object
            // reads them.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        io::IniFile ini(path);
        if (navic == 0) {
            EXPECT_TRUE(ini.unreadableReason().isEmpty());
            EXPECT_EQ(ini.readInteger(QStringLiteral("update"), QStringLiteral("verzedatbde"), -1), 7);
            EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Update"), QStringLiteral("Vypln")}));
            continue;
        }
        // The wording of io::tooLargeReason, with 16 MB worked out from kMaxTextFile.
        EXPECT_EQ(ini.unreadableReason(), QStringLiteral("je větší než 16 MB"));
        // The key is there in the file, but a file beyond the limit is treated as having none, so
        // the default comes back.
        EXPECT_EQ(ini.readInteger(QStringLiteral("update"), QStringLiteral("verzedatbde"), -1), -1);
        EXPECT_TRUE(ini.sections().isEmpty());
        const io::Status st = ini.writeString(QStringLiteral("Update"), QStringLiteral("Jiny"), QStringLiteral("1"));
        ASSERT_FALSE(st.ok());
        EXPECT_EQ(st.error(), QStringLiteral("Soubor nastavení Data.ini je větší než 16 MB, změnu nelze uložit."));
        // Compared whole: writing from the empty contents just seen would have left only the new
        // key.
        EXPECT_EQ(read(path), bytes);
    }
}

// A write that would carry the file past the limit is refused as the next one would be: the file
// and every key of it stay readable. One that reaches the limit exactly is written.
TEST(IniFile, AWriteThatWouldPassTheTextLimitIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.ini"));
    const QByteArray head = "[Update]\nVerzeDatBDE=7\n[Vypln]\n";
    // Ends exactly 100 bytes short of the limit, which is the room the two writes below compete
    // for.
    const QByteArray bytes = head + ';' + QByteArray(int(io::kMaxTextFile) - head.size() - 2 - 100, 'x') + '\n';
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    io::IniFile ini(path);
    // "Klic=" and a line end beside the value: 6 bytes more than the value.
    const io::Status over = ini.writeString(QStringLiteral("Vypln"), QStringLiteral("Klic"), QString(95, QLatin1Char('v')));
    // 95 characters and 6 bytes around them make 101, one more than the room left.
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), QStringLiteral("Soubor nastavení Data.ini je větší než 16 MB, změnu nelze uložit."));
    EXPECT_EQ(read(path), bytes);
    // Read through the object that was refused, so the failed write has not spoiled what it holds.
    EXPECT_EQ(ini.readInteger(QStringLiteral("update"), QStringLiteral("verzedatbde"), -1), 7);
    // 94 and 6 make exactly 100, which fills the file to the limit and is still allowed.
    ASSERT_TRUE(ini.writeString(QStringLiteral("Vypln"), QStringLiteral("Klic"), QString(94, QLatin1Char('v'))).ok());
    EXPECT_EQ(QFileInfo(path).size(), io::kMaxTextFile);
    // A new object has nothing kept from before, so this shows that the full file itself is
    // readable.
    EXPECT_EQ(io::IniFile(path).readInteger(QStringLiteral("update"), QStringLiteral("verzedatbde"), -1), 7);
}

// A file read once and kept: what another object or program writes since is read all the same,
// and a file that goes reads as missing.
TEST(IniFile, AKeptReadSeesEveryLaterChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zorvat.ini"));
    // Made before the file exists, so the reader must also notice the file appearing.
    const io::IniFile ctenar(path);
    io::IniFile pisar(path);
    EXPECT_EQ(ctenar.readInteger(QStringLiteral("a"), QStringLiteral("n"), -1), -1);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(pisar.writeInteger(QStringLiteral("A"), QStringLiteral("N"), i));
        // Read straight after each write. The values 0 to 9 leave the file the same length, so a
        // reader that watched only the size would miss them.
        ASSERT_EQ(ctenar.readInteger(QStringLiteral("a"), QStringLiteral("n"), -1), i);
    }
    QProcess other;
    // The same again with a change from outside this process, where no shared memory could pass
    // the news on.
    other.start(QStringLiteral(INI_WRITER), {path, QStringLiteral("b"), QStringLiteral("3")});
    ASSERT_TRUE(other.waitForFinished(60000));
    // The keys come back in the order they were written.
    EXPECT_EQ(ctenar.keys(QStringLiteral("Klice")), (QStringList{QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("b2")}));
    // Copies share what they read.
    const io::IniFile kopie = ctenar;
    EXPECT_EQ(kopie.readInteger(QStringLiteral("Klice"), QStringLiteral("b2"), -1), 2);
    ASSERT_TRUE(QFile::remove(path));
    // Both the copy and the original must drop what they kept once the file is gone.
    EXPECT_FALSE(kopie.sectionExists(QStringLiteral("A")));
    EXPECT_FALSE(ctenar.valueExists(QStringLiteral("Klice"), QStringLiteral("b0")));
}

} // namespace

TEST(IniFile, ReadAllAndReplaceKeysInOneRewrite)
{
    QTemporaryDir dir;
    io::IniFile ini(dir.filePath(QStringLiteral("Ispv.ini")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("RADEK_1"), QStringLiteral("x")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("Jiny"), QStringLiteral("j")));
    // In small letters on purpose: the replacement below must take it by the prefix "RADEK_" all
    // the same.
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("radek_3"), QStringLiteral("z")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("B"), QStringLiteral("RADEK_1"), QStringLiteral("b")));

    const io::IniFile::Contents c = ini.readAll();
    // The sections and keys of Contents are stored in small letters, so direct lookups must use
    // them; section "A" is found as "a".
    EXPECT_EQ(c.value(QStringLiteral("a")).value(QStringLiteral("radek_3")), QStringLiteral("z"));
    EXPECT_EQ(c.value(QStringLiteral("b")).size(), 1);
    // Looked up as the single reads take the names: in any case; a missing section or key is no value.
    EXPECT_EQ(io::IniFile::value(c, QStringLiteral("A"), QStringLiteral("Radek_3")), QStringLiteral("z"));
    EXPECT_EQ(io::IniFile::value(c, QStringLiteral("B"), QStringLiteral("radek_3")), std::nullopt);
    EXPECT_EQ(io::IniFile::value(c, QStringLiteral("C"), QStringLiteral("RADEK_1")), std::nullopt);

    // Drops RADEK_1 and radek_3 from section A and adds RADEK_2 after the keys that stay. Jiny
    // lies outside the prefix, and RADEK_1 of section B outside the section, so both remain.
    ASSERT_TRUE(ini.replaceKeys(QStringLiteral("a"), QStringLiteral("RADEK_"),
                                {{QStringLiteral("RADEK_2"), QStringLiteral(" y")}}));
    // The space before y reaches the disk as given in this first rewrite.
    EXPECT_EQ(read(ini.path()), QByteArray("[A]\nJiny=j\nRADEK_2= y\n[B]\nRADEK_1=b\n"));

    // A section left without keys goes; one never there is not made for nothing. Values read
    // back trimmed, as every rewrite keeps them.
    ASSERT_TRUE(ini.replaceKeys(QStringLiteral("B"), QStringLiteral("RADEK_"), {}));
    ASSERT_TRUE(ini.replaceKeys(QStringLiteral("C"), QStringLiteral("RADEK_"), {}));
    // Emptying B rewrote the file, and " y" was read back trimmed on the way. No [C] appears, as
    // there was nothing to put in it.
    EXPECT_EQ(read(ini.path()), QByteArray("[A]\nJiny=j\nRADEK_2=y\n"));
    // Reading a file that does not exist gives empty contents, not a failure.
    const io::IniFile::Contents empty = io::IniFile(dir.filePath(QStringLiteral("none.ini"))).readAll();
    EXPECT_TRUE(empty.isEmpty());
}
