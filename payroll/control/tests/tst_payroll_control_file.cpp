#include "payroll/control/payroll_control_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VetaRidiciMzdy, DefaultsSitAtTheirOffsets)
{
    const payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("c"));
    const QByteArray b = v.zaznam().bytes();
    ASSERT_EQ(b.size(), 676);
    EXPECT_EQ(v.modul(0), 1);
    for (int i = 1; i < 18; ++i)
        EXPECT_EQ(v.modul(i), 0);
    // "nezadáno 1" as length byte + code page 1250 at offset 24, the fifth name at 108.
    EXPECT_EQ(b.mid(24, 11), QByteArray("\x0a" "nezad\xe1no 1"));
    EXPECT_EQ(v.osOhText(5), QStringLiteral("nezadáno 5"));
    EXPECT_EQ(v.zaznam().f64(156), 6.5);
    EXPECT_EQ(v.zaznam().f64(164), 25.0);
    EXPECT_EQ(v.zaznam().f64(172), 4.5);
    EXPECT_EQ(v.zaznam().f64(180), 9.0);
    EXPECT_EQ(v.zaznam().i32(188), 1);
    EXPECT_EQ(v.zaznam().i32(192), 999999);
    EXPECT_TRUE(v.zaznam().boolean(220));
    EXPECT_EQ(v.volitText(10), QStringLiteral("nezadáno"));
    EXPECT_EQ(QByteArray(b.constData() + 502, 4), QByteArray("\x01\x00\x01\x01", 4));
    EXPECT_EQ(v.datumZuctovani(12), QString());
    EXPECT_EQ(v.kdeJeUcetnictvi(), QStringLiteral("C"));
}

TEST(VetaRidiciMzdy, SaveAndLoadKeepEveryByte)
{
    QTemporaryDir dir;
    const QString path = payroll::souborRidiciMzdy(dir.path());
    payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("D"));
    v.zaznam().setU8(130, 0x5a); // an unused byte stays as it was
    v.setOsOhText(3, QStringLiteral("Prémie za kvalitu a dlouhý název"));
    ASSERT_TRUE(v.uloz(path));
    EXPECT_EQ(QFile(path).size(), 676);

    payroll::VetaRidiciMzdy w;
    ASSERT_TRUE(w.nacti(path));
    EXPECT_EQ(w.zaznam().bytes(), v.zaznam().bytes());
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
    f.write(QByteArray(675, '\0'));
    f.close();
    const io::Status s = v.nacti(path);
    EXPECT_FALSE(s);
    EXPECT_FALSE(s.error().isEmpty());
    EXPECT_EQ(v.osOhText(1), QStringLiteral("nezadáno 1"));
}

} // namespace
