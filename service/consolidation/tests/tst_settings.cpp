/*
 * Saves consolidation settings to an INI file and reads them back, checking what returns and what
 * the raw bytes on disk hold. Both tests share a fixture that gives each its own temporary folder,
 * so neither sees the other's file. The password ties the calls together: saving and reading take
 * the same key path, and a password found in clear text is still accepted but flagged until the
 * next save.
 */
#include "service/consolidation/settings.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace service;

namespace {

class Nastaveni : public ::testing::Test {
protected:
    // Declared first because the two paths below are built from it during initialization. Neither
    // subfolder exists at the start.
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("Plus/Zorvat.ini"));
    QString klic = dir.filePath(QStringLiteral("cfg/klic"));
};

TEST_F(Nastaveni, RoundTripKeepsEveryValueAndNoClearPassword)
{
    NastaveniKonsolidace n;
    n.aktivni_zalozka = 2;
    n.Docasna_slozka = QStringLiteral("/tmp/docasna");
    n.Ftp_hostitel = QStringLiteral("ftp.example");
    n.Ftp_uzivatel = QStringLiteral("pobocka");
    n.Ftp_heslo = QStringLiteral("Přísně tajné");
    n.Odeslat_Data = QStringLiteral("FIRMA13");
    n.Odeslat_Uc = n.Odeslat_Zv = true;
    n.Sumarizovana_Cesta = QStringLiteral("/data/SUM13");
    n.Sumarizovana_Adr1 = QStringLiteral("Souhrn");
    n.Sumarizovana_IC = QStringLiteral("12345678");
    n.zipy = {QStringLiteral("a.zip"), QStringLiteral("b.zip")};
    n.data = {QStringLiteral("/data/A13")};
    n.firmy = {QStringLiteral("/data/M13"), QStringLiteral("/data/P13"), QStringLiteral("/data/Q13")};
    ASSERT_TRUE(ulozNastaveniKonsolidace(ini, n, klic));
    // Fewer lines the second time: the sections are written anew.
    n.firmy.removeLast();
    // Three companies were saved before and two now, so a leftover firma_2 would bring the removed
    // one back on reading.
    ASSERT_TRUE(ulozNastaveniKonsolidace(ini, n, klic));

    const QByteArray obsah = zt::readFile(ini);
    // Searches for the unaccented part of the password, so the check doesn't depend on how the
    // accented letters are encoded.
    EXPECT_FALSE(obsah.contains("tajn")) << obsah.constData();
    EXPECT_FALSE(obsah.contains("firma_2"));
    const NastaveniKonsolidace r = ctiNastaveniKonsolidace(ini, QStringLiteral("/data"), klic);
    EXPECT_EQ(r.Ftp_heslo, n.Ftp_heslo);
    EXPECT_FALSE(r.hesloZastarale);
    EXPECT_EQ(r.aktivni_zalozka, 2);
    EXPECT_EQ(r.Docasna_slozka, n.Docasna_slozka);
    EXPECT_EQ(r.Odeslat_Data, n.Odeslat_Data);
    // Odeslat_Mz was never set, which shows that the flags are not mixed up.
    EXPECT_TRUE(r.Odeslat_Uc && r.Odeslat_Zv && !r.Odeslat_Mz);
    EXPECT_EQ(r.Sumarizovana_Adr1, n.Sumarizovana_Adr1);
    EXPECT_EQ(r.Sumarizovana_IC, n.Sumarizovana_IC);
    EXPECT_EQ(r.zipy, n.zipy);
    EXPECT_EQ(r.data, n.data);
    EXPECT_EQ(r.firmy, n.firmy);
}

TEST_F(Nastaveni, DefaultsOldClearPasswordAndLinesInFileOrder)
{
    // No file exists yet, so these are defaults; the summary folder comes from the data root
    // passed in, /data giving /data/SUM13.
    const NastaveniKonsolidace prazdne = ctiNastaveniKonsolidace(ini, QStringLiteral("/data"), klic);
    EXPECT_EQ(prazdne.Sumarizovana_Cesta, QStringLiteral("/data/SUM13"));
    EXPECT_EQ(prazdne.Docasna_slozka, QDir(QDir::homePath()).filePath(QStringLiteral("Temp")));

    // QFile creates no missing folders when it opens a file.
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Konsolidace]\nFtp_heslo=stare\n[Konsolidace_firmy]\nfirma_1=/data/B13\nfirma_0=/data/A13\n");
    f.close();
    NastaveniKonsolidace n = ctiNastaveniKonsolidace(ini, QStringLiteral("/data"), klic);
    EXPECT_EQ(n.Ftp_heslo, QStringLiteral("stare"));
    EXPECT_TRUE(n.hesloZastarale);
    // firma_1 stands before firma_0 in the file, so B13 comes first: position decides, not the
    // number in the key.
    EXPECT_EQ(n.firmy, (QStringList{QStringLiteral("/data/B13"), QStringLiteral("/data/A13")}));
    ASSERT_TRUE(ulozNastaveniKonsolidace(ini, n, klic));
    EXPECT_FALSE(zt::readFile(ini).contains("stare")) << "written back protected";
    EXPECT_EQ(ctiNastaveniKonsolidace(ini, QStringLiteral("/data"), klic).Ftp_heslo, QStringLiteral("stare"));
}

} // namespace
