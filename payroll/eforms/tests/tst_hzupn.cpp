/*
 * Checks hzupn(), which builds the XML report, and uloz_podani(), which writes a built Podani to
 * the outputs folder and adds its row to the log. Data goes from vstup() through hzupn() to a
 * Podani and, in the tests with a database, on to a file. Bad input can be refused at two places:
 * by the builder, from the value of a field, and by the save, from the finished bytes.
 */
#include "eform_testing.h"

#include "payroll/eforms/hzupn.h"
#include "payroll/testing/payroll_fixture.h"

#include <QFile>

namespace {

using namespace payroll::eforms;

VstupHzupn vstup()
{
    VstupHzupn v;
    v.pracovnik = et::zkusebni();
    v.firma = et::firma();
    v.nastaveni = et::nastaveni();
    v.vyrobce = {QStringLiteral("Zorvat"), QStringLiteral("1.0")};
    // One day before kdy, so the two dates can be told apart: the log row is expected to carry the
    // 16th, the day of kdy.
    v.vystaveno = QDate(2025, 12, 15);
    v.kdy = QDateTime(QDate(2025, 12, 16), QTime(9, 5, 3));
    return v;
}

TEST(Hzupn, TheReportIsTheGoldenFileAndItsLogRow)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    const io::Result<Podani> p = hzupn(vstup());
    ASSERT_TRUE(p) << p.error().toStdString();
    const io::Result<QString> soubor = uloz_podani(*p, firma.tree().outputs(), mzdy);
    ASSERT_TRUE(soubor) << soubor.error().toStdString();
    EXPECT_EQ(QFileInfo(*soubor).fileName(), QStringLiteral("HZUPN_251216_090503_Zkušební Jana_12.xml"));

    const QString zlaty = zt::sourcePath(QStringLiteral("payroll/eforms/tests/golden/hzupn.xml"));
    // With the variable set, the golden file is replaced before it is compared, so the comparison
    // in such a run says nothing about the content.
    if (qEnvironmentVariableIsSet("ZORVAT_UPDATE_GOLDEN")) {
        // The file is closed when this block ends, and that has to happen before the golden file
        // is read back below.
        QFile f(zlaty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zt::readFile(*soubor));
    }
    EXPECT_EQ(zt::readFile(*soubor), zt::readFile(zlaty));

    const auto log = et::radkyLogu(mzdy);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value(QStringLiteral("Soubor")).toString(), QStringLiteral("HZUPN_251216_090503_Zkušební Jana_12"));
    EXPECT_EQ(log[0].value(QStringLiteral("Druh_podani")).toString(), QStringLiteral("HZUPN"));
    EXPECT_EQ(log[0].value(QStringLiteral("Typ_podani")).toInt(), 0);
    EXPECT_EQ(log[0].value(QStringLiteral("Platnost_ke_dni")).toDate(), QDate(2025, 12, 16));
}

// An empty address leaves the whole attribute out, a valid one is written, and an incomplete one
// such as "mzdy@" refuses the report instead of being dropped.
TEST(Hzupn, TheEmailIsWrittenOnlyWhenOneIsSetAndValid)
{
    VstupHzupn v = vstup();
    v.nastaveni.email = QStringLiteral("mzdy@firma.cz");
    io::Result<Podani> p = hzupn(v);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->data.contains("<SENDER EmailNotifikace=\"mzdy@firma.cz\" ISDSReport=\"3\"></SENDER>"));
    v.nastaveni.email.clear();
    p = hzupn(v);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->data.contains("<SENDER ISDSReport=\"3\"></SENDER>"));
    v.nastaveni.email = QStringLiteral("mzdy@");
    p = hzupn(v);
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error(), QStringLiteral("E-mail pro notifikace \"mzdy@\" není platná e-mailová adresa."));
}

// The slash in A/B would act as a folder separator in a path, so it is left out of the file name,
// which has AB. The element keeps the surname as it was typed.
TEST(Hzupn, EverySurnameKeepsTheFileInsideTheOutputsFolder)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    VstupHzupn v = vstup();
    v.pracovnik.setValue(QStringLiteral("Prijmeni"), QStringLiteral("A/B"));
    const io::Result<Podani> p = hzupn(v);
    ASSERT_TRUE(p);
    const io::Result<QString> soubor = uloz_podani(*p, firma.tree().outputs(), mzdy);
    ASSERT_TRUE(soubor);
    EXPECT_EQ(et::soubory(firma.tree().outputs()), QStringList{QStringLiteral("HZUPN_251216_090503_AB Jana_12.xml")});
    // The name in the file stays as typed.
    EXPECT_TRUE(zt::readFile(*soubor).contains("<prijmeni>A/B</prijmeni>"));
}

// A control character in a value makes a file that is no XML: refused by the writer with the
// element named, and by the save path should one slip through; nothing is written or logged.
TEST(Hzupn, AControlCharacterInAValueIsRefusedWithItsElementNamed)
{
    // The message shows a control character as "?" and gives its code, and a tab counts as one too
    // (code 9). The birth number row fails for its length: 800101/1 loses the slash and has seven
    // digits left.
    struct Pripad {
        const char *pole;
        QString hodnota;
        const char *zprava;
    } pripady[] = {
        {"Jmeno", QStringLiteral("Ja\x01na"), "Jméno (pojistenec/jmeno) (pracovník č. 12) \"Ja?na\" obsahuje řídicí znak (kód 1)."},
        {"Prijmeni", QStringLiteral("Zkušební\t"), "Příjmení (pojistenec/prijmeni) (pracovník č. 12) \"Zkušební?\" obsahuje řídicí znak (kód 9)."},
        {"Titul", QStringLiteral("Ing.\x1b"), "Titul (pojistenec/titul) (pracovník č. 12) \"Ing.?\" obsahuje řídicí znak (kód 27)."},
        {"rc", QStringLiteral("800101/1"),
         "Rodné číslo (pojistenec/rodCislo) zaměstnance Zkušební Jana (pracovník č. 12) \"8001011\" musí mít 9 nebo 10 číslic."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.pole);
        VstupHzupn v = vstup();
        v.pracovnik.setValue(QLatin1String(c.pole), c.hodnota);
        const io::Result<Podani> p = hzupn(v);
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error(), QString::fromUtf8(c.zprava));
    }

    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    io::Result<Podani> p = hzupn(vstup());
    ASSERT_TRUE(p);
    // The character is put into the finished data, past the checks of the builder, because that is
    // how the save path's own check is reached. If the replacement found nothing, the save would
    // succeed and the assertion below would fail.
    Podani s_ridicim = *p;
    s_ridicim.data.replace("<jmeno>Jana</jmeno>", "<jmeno>Ja\x02na</jmeno>");
    const io::Result<QString> r = uloz_podani(s_ridicim, firma.tree().outputs(), mzdy);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().contains(QStringLiteral("prvek „jmeno“ s hodnotou „Ja\\x02na“ obsahuje řídicí znak"))) << r.error().toStdString();
    EXPECT_TRUE(et::soubory(firma.tree().outputs()).isEmpty());
    EXPECT_TRUE(et::radkyLogu(mzdy).empty());
}

} // namespace
