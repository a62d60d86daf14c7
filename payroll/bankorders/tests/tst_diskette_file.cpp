// The Česká spořitelna diskette and its cover sheet against golden files typed from the layout,
// and read back by field positions.
#include "payroll/bankorders/diskette_file.h"

#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

ZadaniDiskety zadani()
{
    ZadaniDiskety z;
    z.sberny_ucet = QStringLiteral("1234567890");
    z.cislo_organizace = QStringLiteral("123");
    z.jmeno_organizace = QStringLiteral("MZDY HORNI LHOTA");
    z.poradi = QStringLiteral("3");
    z.vytvoreno = QStringLiteral("050326");
    z.zaplaceno = QStringLiteral("100326");
    z.sazba_cs = 1.0;
    z.sazba_jine = 1.5;
    return z;
}

// Two items into Česká spořitelna (the second with no variable symbol), one elsewhere, and one
// of zero that is not written.
SeznamPlateb polozky()
{
    SeznamPlateb s;
    s.polozky() = {Platba::z(QStringLiteral("123457-1234567899"), QStringLiteral("0800"), QStringLiteral("1234"),
                             QStringLiteral("0558"), QString(), 1500.00),
                   Platba::z(QStringLiteral("19-123457"), QStringLiteral("0800"), QString(), QStringLiteral("0138"),
                             QStringLiteral("777"), 1502.00),
                   Platba::z(QStringLiteral("1234567899"), QStringLiteral("0100"), QStringLiteral("3"),
                             QStringLiteral("0000"), QStringLiteral("99"), 250.00),
                   Platba::z(QStringLiteral("1234567899"), QStringLiteral("0100"), QStringLiteral("4"),
                             QStringLiteral("0000"), QString(), 0.0)};
    return s;
}

QByteArray zapis(const framework::PlatebniSoubor &s, const QString &slozka)
{
    const auto cesta = framework::zapis_platebni_soubor(slozka, s);
    EXPECT_TRUE(cesta);
    return cesta ? zt::readFile(cesta.value()) : QByteArray();
}

QByteArray zlaty(const char *jmeno)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("payroll/bankorders/tests/data/") + QString::fromUtf8(jmeno)));
}

} // namespace

TEST(DisketaSporitelny, FileAndCoverSheetEqualTheGoldenFilesAndReadBack)
{
    const auto d = disketa_pro_sporitelnu(zadani(), polozky());
    ASSERT_TRUE(d) << d.error().toStdString();
    EXPECT_EQ(d.value().soubor.jmeno, QStringLiteral("12345678.90A"));
    QTemporaryDir dir;
    const QByteArray data = zapis(d.value().soubor, dir.path());
    EXPECT_EQ(data, zlaty("12345678.90A"));
    EXPECT_EQ(zapis(d.value().pruvodka, dir.path()), zlaty("pruvodka.txt"));
    EXPECT_EQ(d.value().pocet_cs, 2);
    EXPECT_EQ(d.value().pocet_jine, 1);
    EXPECT_DOUBLE_EQ(d.value().poplatek_cs, 2.0);
    EXPECT_DOUBLE_EQ(d.value().poplatek_jine, 1.5);

    // Read back: amounts at 6-18 in whole Kč, bank at 30-33, account at 34-49; the closing line
    // carries the count and the sum of exactly those amounts.
    QStringList r = io::fromCp1250(data).split(QStringLiteral("\r\n"));
    ASSERT_EQ(r.takeLast(), QString());
    EXPECT_EQ(r.first().size(), 43);
    EXPECT_EQ(r.first().mid(4, 16), QStringLiteral("0000001234567890"));
    qint64 soucet = 0;
    QStringList banky, ucty;
    for (const QString &l : r)
        if (l.startsWith(QStringLiteral("BZ:"))) {
            EXPECT_EQ(l.size(), 63);
            EXPECT_EQ(l.mid(18, 2), QStringLiteral("00"));
            soucet += l.mid(5, 13).toLongLong();
            banky << l.mid(29, 4);
            ucty << l.mid(33, 16);
        }
    EXPECT_EQ(banky, (QStringList{QStringLiteral("0800"), QStringLiteral("0800"), QStringLiteral("0100")}));
    EXPECT_EQ(ucty, (QStringList{QStringLiteral("1234571234567899"), QStringLiteral("0000190000123457"),
                                 QStringLiteral("0000001234567899")}));
    EXPECT_EQ(soucet, 1500 + 1502 + 250);
    const QString kz = r.last();
    EXPECT_EQ(kz.size(), 47);
    EXPECT_EQ(kz.mid(3, 7).toInt(), 3);
    EXPECT_EQ(kz.mid(10, 13).toLongLong(), soucet);
}

TEST(DisketaSporitelny, AmountsTheFileCannotCarryAreRefused)
{
    // Haléře the line cannot carry are refused, never rounded: 999 999,99 would become a million.
    for (const double castka : {0.004, -1.0, 1e12, 999999.99, 1500.50, 0.50}) {
        SeznamPlateb s = polozky();
        s.polozky()[2].castka = castka;
        const auto d = disketa_pro_sporitelnu(zadani(), s);
        ASSERT_FALSE(d) << castka;
        EXPECT_TRUE(d.error().startsWith(QStringLiteral("Částku "))) << d.error().toStdString();
    }
}
