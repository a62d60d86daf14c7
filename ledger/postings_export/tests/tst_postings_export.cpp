/*
 * Checks the export from single fields up to the bytes of a complete file. The fixture fills a
 * journal in a temporary folder with a few rows chosen to hit the edge cases, and zadani supplies
 * a request for March to December 2024. The tests then compare the written file with a stored one,
 * refuse oversized values and take the settings through the ini file and back.
 */
#include "ledger/postings_export/postings_export.h"

#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::postings_export;

namespace {

struct Radek {
    int rok, mesic;
    qint32 doklad;
    int den, su, au;
    double md, dal;
};

class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table has to exist before rows can be appended. Document 12 occurs in March and in
        // April, which shows that a new month opens a new header. The February row lies before the
        // requested months and must stay out with or without opening states.
        ledger::zaloz_ucetni_pripady(ucet);
        for (const Radek &r : {Radek{2024, 3, 12, 5, 311, 1, 1234.5, 0}, Radek{2024, 3, 12, 5, 602, 0, 0, 1234.5},
                               Radek{2024, 4, 12, 2, 221, 0, 0, -7}, Radek{2024, 3, 11, 1, 211, 0, 100, 0},
                               Radek{2024, 0, 1, 1, 211, 0, 5000, 0}, Radek{2023, 12, 90, 31, 311, 15, 300, 0},
                               Radek{2024, 2, 3, 9, 311, 0, 1, 0}})
            pripoj(r);
    }
    void pripoj(const Radek &r)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = r.rok;
        z.Mesic_zuctovani = r.mesic;
        z.Doklad = r.doklad;
        // Month 0 has no calendar date, so such a row is dated in January.
        z.Datum_Zuctovani = QDate(r.rok, r.mesic == 0 ? 1 : r.mesic, r.den);
        z.Su = r.su;
        z.Au = r.au;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        ledger::pripoj(ucet, z);
    }
    ZadaniExportu zadani(bool ps = true)
    {
        ZadaniExportu z;
        z.icoZpracovatele = QStringLiteral("12345");
        z.icoUctujici = QStringLiteral("678");
        z.identifikator = 4;
        z.mesicOd = 3;
        z.mesicDo = 12;
        z.pocatecniStavy = ps;
        return z;
    }
    // Declared before the database, which takes its path; destruction runs in reverse, so the
    // database goes before its folder.
    QTemporaryDir dir;
    db::Database ucet{dir.path()};
};

TEST_F(Export, AmountFieldsAndNames)
{
    EXPECT_EQ(castka56(1234.5).toStdString(), "000000000000123450 ");
    EXPECT_EQ(castka56(-7).toStdString(), "000000000000000700-");
    EXPECT_EQ(castka56(0).toStdString(), "000000000000000000 ");
    // Less than half a hundredth rounds to zero, and zero must not carry a minus.
    EXPECT_EQ(castka56(-0.001).toStdString(), "000000000000000000 ");
    const QDateTime cas(QDate(2024, 3, 15), QTime(14, 25, 1));
    EXPECT_EQ(nazev_souboru(cas).toStdString(), "56Gg_20240315_142501.txt");
    EXPECT_EQ(predmet_zpravy(3, 2024, cas, QStringLiteral("12345")).toStdString(), "WinUCR21 03/2024 15.3.2024 14:25:01 00012345");
    EXPECT_EQ(predmet_zpravy(0, 2024, QDateTime(QDate(2024, 1, 2), QTime(9, 5, 7)), QStringLiteral("1")).toStdString(),
              "WinUCR21 01/2024 2.1.2024 9:05:07 00000001");
}

TEST_F(Export, GoldenFileWithOpeningStatesAndOneHeaderPerDocumentAndMonth)
{
    const QDateTime cas(QDate(2024, 3, 15), QTime(14, 25, 1));
    const io::Result<Export56> e = sestav_export(ucet, 2024, zadani(), cas.date());
    ASSERT_TRUE(e) << e.error().toStdString();
    // Neither a nor b exists yet, so this also covers the creation of nested folders.
    const io::Result<QString> cesta = zapis_soubor(*e, dir.filePath(QStringLiteral("a/b")), cas);
    ASSERT_TRUE(cesta) << cesta.error().toStdString();
    EXPECT_EQ(QFileInfo(*cesta).fileName().toStdString(), "56Gg_20240315_142501.txt");
    QFile f(*cesta), g(zt::sourcePath(QStringLiteral("ledger/postings_export/tests/56Gg_20240315_142501.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_EQ(obsah.toStdString(), g.readAll().toStdString());
    // The text ends with a line feed, so split yields an empty last piece; mid drops it.
    for (const QByteArray &r : obsah.split('\n').mid(0, obsah.count('\n'))) {
        ASSERT_TRUE(r.endsWith('\r'));
        const int delka = int(r.size()) - 1;
        // Items are 111 characters long, both kinds of header 64, without the line end.
        EXPECT_EQ(delka, r.startsWith("G/@") ? 111 : 64) << r.toStdString();
    }
    EXPECT_TRUE(obsah.endsWith("\r\n"));

    QStringList obraty;
    for (const Obrat &o : e->obraty)
        obraty << QStringLiteral("%1/%2 %3 %4").arg(o.su).arg(o.au).arg(o.md).arg(o.dal);
    // 211/0 joins the March row and the opening row: 100 + 5000 = 5100. 311/15 comes from 2023,
    // and 311/0 is missing because its only row is in February.
    EXPECT_EQ(obraty.join(QStringLiteral(" | ")).toStdString(),
              "211/0 5100 0 | 221/0 0 -7 | 311/1 1234.5 0 | 311/15 300 0 | 602/0 0 1234.5");

    // Without the opening states only the months asked for; no rows: the file header alone.
    const io::Result<Export56> bez = sestav_export(ucet, 2024, zadani(false), cas.date());
    ASSERT_TRUE(bez);
    // One file header, three document headers (March 11, March 12, April 12) and four items, as
    // March 12 has two rows.
    EXPECT_EQ(bez->radky.size(), 1 + 3 + 4);
    ZadaniExportu nic = zadani(false);
    nic.mesicOd = nic.mesicDo = 11;
    EXPECT_EQ(sestav_export(ucet, 2024, nic, cas.date())->radky.size(), 1);
}

TEST_F(Export, ValuesTooLongForTheirFieldsRefuseTheExport)
{
    // The document has ten digits and the account part five, each one more than its field holds.
    // The fixture added seven rows, so this is item 8 in the message.
    pripoj({2024, 5, 1234567890, 1, 311, 12345, 1, 0});
    ZadaniExportu z = zadani();
    z.icoUctujici = QStringLiteral("123456789");
    const io::Result<Export56> e = sestav_export(ucet, 2024, z, QDate(2024, 3, 15));
    ASSERT_FALSE(e);
    const QString t = e.error();
    EXPECT_TRUE(t.contains(QStringLiteral("IČO účtující organizace má víc než 8 znaků."))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("doklad 1234567890, účet 311/12345 (položka 8): číslo dokladu má víc než 9 číslic.")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("analytický účet má víc než 4 číslice."))) << t.toStdString();
    // Rows that fit must not be named in the message.
    EXPECT_FALSE(t.contains(QStringLiteral("doklad 12,"))) << t.toStdString();
}

TEST_F(Export, SettingsFallBackToTheCompanyNumberAndTheHomeFolder)
{
    const QString ini = dir.filePath(QStringLiteral("Zorvat.ini"));
    // The ini file does not exist yet, so the values are the fallbacks, and the company number
    // comes back without its spaces.
    NastaveniExportu n = cti_nastaveni(ini, QStringLiteral(" 4321 "));
    EXPECT_EQ(n.slozka, QDir::home().filePath(QStringLiteral("ZorvatExport")));
    EXPECT_EQ(n.icoZpracovatele.toStdString(), "4321");
    EXPECT_EQ(n.icoUctujici.toStdString(), "4321");
    EXPECT_TRUE(n.adresa.isEmpty());
    n.slozka = dir.filePath(QStringLiteral("ven"));
    n.icoUctujici = QStringLiteral("99");
    zapis_nastaveni(ini, n);
    // A different company number shows that stored values win over the fallback.
    const NastaveniExportu m = cti_nastaveni(ini, QStringLiteral("1"));
    EXPECT_EQ(m.slozka, n.slozka);
    EXPECT_EQ(m.icoZpracovatele.toStdString(), "4321");
    EXPECT_EQ(m.icoUctujici.toStdString(), "99");
    // The lower-case drive letter checks that the old default is recognised whatever its case.
    framework::zapis_ini_text(ini, QStringLiteral("Cesty"), QStringLiteral("Export"), QStringLiteral("c:\\ZorvatExport"));
    EXPECT_EQ(cti_nastaveni(ini, {}).slozka, vychozi_slozka());
}

} // namespace
