/*
 * Checks how the bank control record and the bank keys are kept apart on disk. The record is
 * written into a temporary payroll folder as an 888-byte file, compared by raw offsets and read
 * back. Keys that an older file still holds must pass into a separate store before the file is
 * rewritten without them, so the tests plant such files with plain writes and then look at both
 * places.
 */
#include "payroll/bankorders/bank_control.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;
namespace B = pole_banky;

namespace {

// A file that can't be opened gives empty bytes, so a missing file fails the comparison with its
// expected content instead of stopping the test.
QByteArray obsah(const QString &soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(RidiciSouborBanky, MissingFileReadsEmptyAndSavesTheGoldenRecord)
{
    QTemporaryDir dir;
    // A missing file is no error: the reader answers with a default record, bank type 1 and empty
    // levy rows.
    const auto veta = cti_ridici_soubor_pro_banku(dir.path());
    ASSERT_TRUE(veta.ok());
    EXPECT_FALSE(QFileInfo::exists(souborRidiciBanky(dir.path()))) << "reading writes nothing";
    EXPECT_EQ(veta->typBanky(), 1);
    EXPECT_EQ(veta->odvod(1), RadekOdvodu{});
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(dir.path(), veta.value(), dir.filePath(QStringLiteral("klice.json"))).ok());
    // The byte at offset 887 holds the bank type; the 887 bytes before it stay zero in a default
    // record.
    QByteArray zlaty(888, '\0');
    zlaty[887] = 1;
    EXPECT_EQ(obsah(souborRidiciBanky(dir.path())), zlaty);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("klice.json")))) << "no key, no store";
}

TEST(RidiciSouborBanky, FieldsSitAtTheirOffsetsAndAreCut)
{
    QTemporaryDir dir;
    VetaRidiciBanka v;
    v.setOdvod(2, {QStringLiteral("19-123457"), QStringLiteral("0710"), QStringLiteral("1234567890123"),
                   QStringLiteral("1148"), QStringLiteral("ss")});
    v.setText(B::tisk_banka, QStringLiteral("Česká národní banka"));
    v.setText(B::dis_sazba_jine, QStringLiteral("1,50"));
    v.setTypBanky(21);
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(dir.path(), v, dir.filePath(QStringLiteral("klice.json"))).ok());
    const QByteArray b = obsah(souborRidiciBanky(dir.path()));
    ASSERT_EQ(b.size(), 888);
    // Texts sit in fixed slots behind a length byte, column by column for four rows: accounts of
    // 21 bytes from 0, codes of 5 from 4 x 21 = 84, variable symbols of 11 from 84 + 4 x 5 = 104.
    // Row 2 is therefore one slot further in each column. The literals are split because a hex
    // escape would swallow the digits that follow it.
    EXPECT_EQ(b.mid(21, 10), QByteArray("\x09" "19-123457"));
    EXPECT_EQ(b.mid(84 + 5, 5), QByteArray("\x04" "0710"));
    EXPECT_EQ(b.mid(104 + 11, 11), QByteArray("\x0a" "1234567890")) << "a symbol is cut to 10";
    EXPECT_EQ(quint8(b[238]), 19);
    EXPECT_EQ(b.mid(239, 1), QByteArray("\xc8")) << "code page 1250";
    EXPECT_EQ(b.mid(881, 5), QByteArray("\x04" "1,50"));
    EXPECT_EQ(quint8(b[887]), 21);

    const auto zpet = cti_ridici_soubor_pro_banku(dir.path());
    ASSERT_TRUE(zpet.ok());
    EXPECT_EQ(zpet->odvod(2).variabilni, QStringLiteral("1234567890"));
    EXPECT_EQ(zpet->text(B::tisk_banka), QStringLiteral("Česká národní banka"));
    EXPECT_EQ(zpet->typBanky(), 21);
}

TEST(RidiciSouborBanky, ShortFileFails)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("rid_bank.idx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 100 bytes are less than the 888 of a record; unlike a missing file, that is a failure.
    f.write(QByteArray(100, '\0'));
    f.close();
    EXPECT_FALSE(cti_ridici_soubor_pro_banku(dir.path()).ok());
}

TEST(KliceBanky, KeysNeverReachTheFileAndAnOldValueMovesToTheStore)
{
    QTemporaryDir dir;
    const QString mzdy = dir.filePath(QStringLiteral("Mzdy"));
    QDir().mkpath(mzdy);
    const QString uloziste = dir.filePath(QStringLiteral("config/Zorvat/klice.json"));

    // An older file still holding the fixed ČSOB key.
    VetaRidiciBanka stara;
    stara.setText(B::csob_klic_pevny, QStringLiteral("123456"));
    QFile f(souborRidiciBanky(mzdy));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written past the normal writer, which would move the key to the store and leave none here.
    f.write(stara.zaznam().bytes());
    f.close();

    const auto veta = cti_ridici_soubor_pro_banku(mzdy);
    ASSERT_TRUE(veta.ok());
    const auto ulozene = cti_klice_banky(uloziste, mzdy);
    ASSERT_TRUE(ulozene.ok());
    // The store is still empty, so the key shown comes from the record.
    KliceBanky klice = klice_k_zobrazeni(ulozene.value(), veta.value());
    EXPECT_EQ(klice.csobPevny, QStringLiteral("123456"));
    klice.wvTajny = QStringLiteral("654321");

    ASSERT_TRUE(uloz_klice_banky(uloziste, mzdy, klice).ok());
    // The record in veta still carries 123456 from the old file; the writer must leave it out of
    // the new one.
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(mzdy, veta.value(), uloziste).ok());

    const QByteArray soubor = obsah(souborRidiciBanky(mzdy));
    EXPECT_FALSE(soubor.contains("123456"));
    EXPECT_FALSE(soubor.contains("654321"));
    // The store must give the group and others no right to read or write.
    EXPECT_EQ(QFileInfo(uloziste).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                                  QFileDevice::WriteOther),
              QFileDevice::Permissions());

    const auto znovu = cti_ridici_soubor_pro_banku(mzdy);
    const auto zUloziste = cti_klice_banky(uloziste, mzdy);
    ASSERT_TRUE(zUloziste.ok());
    EXPECT_EQ(klice_k_zobrazeni(zUloziste.value(), znovu.value()), klice);
    // Another company's folder has keys of its own.
    EXPECT_EQ(cti_klice_banky(uloziste, dir.path()).value(), KliceBanky{});
}

TEST(KliceBanky, TheWriterMovesAnOldFilesKeysIntoTheStoreBeforeClearingThem)
{
    QTemporaryDir dir;
    const QString mzdy = dir.filePath(QStringLiteral("Mzdy"));
    QDir().mkpath(mzdy);
    const QString uloziste = dir.filePath(QStringLiteral("config/klice.json"));
    ASSERT_TRUE(uloz_klice_banky(uloziste, mzdy, {{}, QStringLiteral("999000"), QStringLiteral("555000"), QStringLiteral("444000")}).ok());

    VetaRidiciBanka stara;
    stara.setText(B::csob_klic_pevny, QStringLiteral("123456"));
    stara.setText(B::wv_kod_pevny, QStringLiteral("111222"));
    stara.setText(B::tisk_banka, QStringLiteral("KB"));
    // The store holds nothing, 999000, 555000, 444000 and the record 123456, nothing, 111222,
    // nothing. Merged part by part that gives 123456, 999000, 111222, 444000, so 555000 is
    // replaced.
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(mzdy, stara, uloziste).ok());

    // The file's parts take the store's place; a part the file holds empty keeps the store's.
    EXPECT_EQ(cti_klice_banky(uloziste, mzdy).value(),
              (KliceBanky{QStringLiteral("123456"), QStringLiteral("999000"), QStringLiteral("111222"), QStringLiteral("444000")}));
    const auto zpet = cti_ridici_soubor_pro_banku(mzdy);
    ASSERT_TRUE(zpet.ok());
    EXPECT_EQ(zpet->klice(), KliceBanky{});
    EXPECT_EQ(zpet->text(B::tisk_banka), QStringLiteral("KB"));
    const QByteArray soubor = obsah(souborRidiciBanky(mzdy));
    EXPECT_FALSE(soubor.contains("123456"));
    EXPECT_FALSE(soubor.contains("111222"));
}

TEST(KliceBanky, AStoreThatCannotBeWrittenLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    VetaRidiciBanka stara;
    stara.setText(B::csob_klic_pevny, QStringLiteral("123456"));
    QFile f(souborRidiciBanky(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stara.zaznam().bytes());
    f.close();
    // The store's folder is taken by a plain file.
    QFile prekazka(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();

    // The keys must reach the store before the file is cleared. When the store fails, the writer
    // returns an error and the key survives in the untouched file.
    EXPECT_FALSE(zapis_ridici_soubor_pro_banku(dir.path(), stara, dir.filePath(QStringLiteral("config/klice.json"))).ok());
    EXPECT_EQ(obsah(souborRidiciBanky(dir.path())), stara.zaznam().bytes());
}
