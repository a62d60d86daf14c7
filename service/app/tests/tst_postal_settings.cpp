/*
 * Checks the postal fee at the edges of its bands, the reading and saving of tariffs, and the
 * table name made from a file number.
 */
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"
#include "service/app/postal_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Postovne, FeesWithDefaultTariffs)
{
    struct Pripad {
        double kcs;
        int podminka;
        bool dodejka;
        double poplatek;
    };
    // Each limit appears with an amount just above it. The last cases add the surcharges: 20000
    // with condition 2 and a receipt is 53 + 5 + 6 = 64.
    const Pripad pripady[] = {
        {0, 0, false, 0},     {0, 3, true, 0},        {0.0009, 1, true, 0},  {0.01, 0, false, 43},
        {5000, 0, false, 43}, {5000.01, 0, false, 53}, {50000, 0, false, 53}, {50000.01, 0, false, 60},
        {60000, 0, false, 60}, {60001, 0, false, 67},  {70000, 0, false, 67}, {70000.5, 0, false, 74},
        {20000, 2, true, 64}, {100, 1, false, 61},    {100, 3, false, 61},   {100, 0, true, 49},
    };
    // A default-built struct, so the expected fees depend on the tariffs in the header and change
    // with them.
    const service::PostovniSazby sazby;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kcs << " podminka " << p.podminka << " dodejka " << p.dodejka);
        EXPECT_DOUBLE_EQ(service::koruny_postovneho(sazby, p.kcs, p.podminka, p.dodejka), p.poplatek);
    }
}

TEST(Postovne, TariffsComeFromTheSettingsFile)
{
    zt::CompanyTree tree;
    io::IniFile ini(tree.zorvatIni());
    // Written in small letters on purpose: section and key must be found whatever their case.
    ini.writeString(QStringLiteral("ceska_posta"), QStringLiteral("do5000"), QStringLiteral("50"));
    ini.writeString(QStringLiteral("Ceska_posta"), QStringLiteral("ZaNavyseni"), QStringLiteral("x"));
    service::PostovniSazby s = service::cti_nastaveni_posty(tree.zorvatIni());
    EXPECT_EQ(s.Do5000, 50);
    EXPECT_EQ(s.ZaNavyseni, 7); // not a number: the default
    EXPECT_EQ(s.Do50000, 53);
    EXPECT_EQ(s.CisloSouboru, 1);
    EXPECT_DOUBLE_EQ(service::koruny_postovneho(s, 1000, 0, false), 50);

    s.CisloSouboru = 12;
    service::uloz_nastaveni_posty(tree.zorvatIni(), s);
    // Seven keys, not eight: saving must reuse the key "do5000" instead of adding "Do5000" beside
    // it.
    EXPECT_EQ(ini.keys(QStringLiteral("Ceska_posta")).size(), 7);
    // Saving replaces the unusable "x" with the default that was read in its place.
    EXPECT_EQ(ini.readString(QStringLiteral("Ceska_posta"), QStringLiteral("ZaNavyseni")), QStringLiteral("7"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Ceska_posta"), QStringLiteral("CisloSouboru"), 0), 12);
}

TEST(Postovne, MoneyOrderTableName)
{
    // Short numbers are padded with zeros, and a six-digit one fills the width exactly.
    EXPECT_EQ(service::nazevSlozenky(12), QStringLiteral("SL000012"));
    EXPECT_EQ(service::nazevSlozenky(999999), QStringLiteral("SL999999"));
}

} // namespace
