/*
 * Pins down the byte layout of the payroll control record and the rules for changing it on disk.
 * The tests cover defaults at fixed offsets, an exact round trip, refusal of a missing or short
 * file, and two writers whose changes must both survive. Those that touch the disk each work in
 * their own temporary folder.
 */
#include "payroll/control/payroll_control_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VetaRidiciMzdy, DefaultsSitAtTheirOffsets)
{
    // The drive is passed in lower case and expected back as "C" in the last check, so vychozi has
    // to convert it.
    const payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("c"));
    const QByteArray b = v.zaznam().bytes();
    ASSERT_EQ(b.size(), 676);
    EXPECT_EQ(v.modul(0), 1);
    for (int i = 1; i < 18; ++i)
        EXPECT_EQ(v.modul(i), 0);
    // "nezadáno 1" as length byte + code page 1250 at offset 24, the fifth name at 108.
    EXPECT_EQ(b.mid(24, 11), QByteArray("\x0a" "nezad\xe1no 1"));
    EXPECT_EQ(v.osOhText(5), QStringLiteral("nezadáno 5"));
    // The rates are pairs of 8-byte doubles, the employee's first: social insurance at 156 and
    // 164, health insurance at 172 and 180.
    EXPECT_EQ(v.zaznam().f64(156), 6.5);
    EXPECT_EQ(v.zaznam().f64(164), 25.0);
    EXPECT_EQ(v.zaznam().f64(172), 4.5);
    EXPECT_EQ(v.zaznam().f64(180), 9.0);
    EXPECT_EQ(v.zaznam().i32(188), 1);
    EXPECT_EQ(v.zaznam().i32(192), 999999);
    EXPECT_TRUE(v.zaznam().boolean(220));
    EXPECT_EQ(v.volitText(10), QStringLiteral("nezadáno"));
    // The explicit length is needed because the second byte is zero, and a QByteArray built from
    // the bare literal would end there.
    EXPECT_EQ(QByteArray(b.constData() + 502, 4), QByteArray("\x01\x00\x01\x01", 4));
    EXPECT_EQ(v.datumZuctovani(12), QString());
    EXPECT_EQ(v.kdeJeUcetnictvi(), QStringLiteral("C"));
}

TEST(VetaRidiciMzdy, SaveAndLoadKeepEveryByte)
{
    QTemporaryDir dir;
    const QString path = payroll::souborRidiciMzdy(dir.path());
    payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("D"));
    // The five names of 21 bytes each fill offsets 24 to 128 and the next field starts at 132, so
    // 130 belongs to no field.
    v.zaznam().setU8(130, 0x5a); // an unused byte stays as it was
    v.setOsOhText(3, QStringLiteral("Prémie za kvalitu a dlouhý název"));
    ASSERT_TRUE(v.uloz(path));
    EXPECT_EQ(QFile(path).size(), 676);

    payroll::VetaRidiciMzdy w;
    ASSERT_TRUE(w.nacti(path));
    EXPECT_EQ(w.zaznam().bytes(), v.zaznam().bytes());
    // A string[20] keeps the first 20 characters, here including the space after "a".
    EXPECT_EQ(w.osOhText(3), QStringLiteral("Prémie za kvalitu a "));
}

TEST(VetaRidiciMzdy, ShortOrMissingFileFailsAndKeepsTheCopy)
{
    QTemporaryDir dir;
    const QString path = payroll::souborRidiciMzdy(dir.path());
    payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    EXPECT_FALSE(v.nacti(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte short of the full record, the closest case that must still be refused.
    f.write(QByteArray(675, '\0'));
    f.close();
    const io::Status s = v.nacti(path);
    EXPECT_FALSE(s);
    EXPECT_FALSE(s.error().isEmpty());
    // The failed reads must leave the previous content of the object alone, so the default name is
    // still there.
    EXPECT_EQ(v.osOhText(1), QStringLiteral("nezadáno 1"));
}

} // namespace

namespace {

TEST(VetaRidiciMzdy, AWriterKeepsThePostingDateAnotherProcessWroteMeanwhile)
{
    QTemporaryDir dir;
    const payroll::VetaRidiciMzdy novy = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    // The settings window read the record before the posting ran.
    const auto zapsano = payroll::zmen_ridici_soubor_mzdy(dir.path(), novy, [](payroll::VetaRidiciMzdy &) {});
    ASSERT_TRUE(zapsano);
    payroll::VetaRidiciMzdy vOkne = zapsano.value();

    ASSERT_TRUE(payroll::zmen_ridici_soubor_mzdy(dir.path(), novy, [](payroll::VetaRidiciMzdy &v) {
        v.setDatumZuctovani(3, QStringLiteral("10.4.2026"));
    }));
    // This copy predates the March posting. Writing it back whole would erase that date, so the
    // callback below takes just the edited name from it.
    vOkne.setOsOhText(2, QStringLiteral("Prémie"));
    const auto ulozeno = payroll::zmen_ridici_soubor_mzdy(dir.path(), novy, [&](payroll::VetaRidiciMzdy &v) {
        v.setOsOhText(2, vOkne.osOhText(2));
    });
    ASSERT_TRUE(ulozeno);
    payroll::VetaRidiciMzdy naDisku;
    ASSERT_TRUE(naDisku.nacti(payroll::souborRidiciMzdy(dir.path())));
    EXPECT_EQ(naDisku.datumZuctovani(3), QStringLiteral("10.4.2026"));
    EXPECT_EQ(naDisku.osOhText(2), QStringLiteral("Prémie"));
    EXPECT_EQ(naDisku.zaznam().bytes(), ulozeno->zaznam().bytes());
    // The highest posted month counts, not the first gap: January and February are blank, yet
    // March alone gives 4.
    EXPECT_EQ(payroll::prvni_nezuctovany_mesic(naDisku), 4);
}

TEST(VetaRidiciMzdy, AShortFileIsNotOverwritten)
{
    QTemporaryDir dir;
    QFile f(payroll::souborRidiciMzdy(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kratky");
    f.close();
    // Counts the callback's runs. The change must not be applied when the existing file cannot be
    // read, and novy may stand in for a missing file but not for a damaged one.
    int zmen = 0;
    EXPECT_FALSE(payroll::zmen_ridici_soubor_mzdy(dir.path(), payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C")),
                                                  [&](payroll::VetaRidiciMzdy &) { ++zmen; }));
    EXPECT_EQ(zmen, 0);
    EXPECT_EQ(QFileInfo(f).size(), 6);
}

} // namespace
