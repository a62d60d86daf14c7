/*
 * Checks the building blocks that turn an e-form into a saved file: its name, the write to disk
 * with its log row, the settings it draws on, short dates, the field checks and the XML text.
 * Plain tests call one function over a table of cases, with a trace naming the failing row. The
 * tests on the fixture work against a company folder and its payroll database, saving one prepared
 * submission and then reading back the result, the folder and the log. Refusals are compared by
 * their message, since that is what the caller gets instead of a value.
 */
#include "eform_testing.h"

#include "payroll/eforms/eform_output.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/inifile.h"

#include <QFile>

namespace {

using namespace payroll::eforms;

// Day, hour, minute and second have different values, and the time parts are single digits, so a
// swapped part or a lost leading zero shows in the name: 9:05:03 must read 090503.
const QDateTime kKdy(QDate(2025, 12, 16), QTime(9, 5, 3));

TEST(EformOutput, FileNameCarriesTheMomentAndKeepsTheNamesToWhatAFileNameHolds)
{
    // Forbidden characters are dropped, not replaced: "A/B" becomes "AB", and "..\..\x:y*" loses
    // its backslashes, colon and asterisk but keeps its four dots, giving "....xy". Accented
    // letters, blanks and the ampersand stay.
    struct Pripad {
        const char *prijmeni, *jmeno, *ocekavano;
    } pripady[] = {
        {"Zkušební", "Jana", "HZUPN_251216_090503_Zkušební Jana_12"},
        {"A/B", "Jana", "HZUPN_251216_090503_AB Jana_12"},
        {"..\\..\\x:y*", "J?\"<>|", "HZUPN_251216_090503_....xy J_12"},
        {"Kovář & syn", "Jan", "HZUPN_251216_090503_Kovář & syn Jan_12"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.prijmeni);
        // The prefix brings its own underscore; the moment, the two names and the employee number
        // are joined behind it.
        EXPECT_EQ(nazev_souboru(QStringLiteral("HZUPN_"), kKdy, QString::fromUtf8(p.prijmeni), QString::fromUtf8(p.jmeno), 12),
                  QString::fromUtf8(p.ocekavano));
    }
}

// Each test gets its own company and an open payroll database, so the log holds only what that
// test wrote.
class Ulozeni : public ::testing::Test {
protected:
    pt::Firma26 firma;
    // Opened from the folder that firma supplies, so firma has to stay declared above it: members
    // are built in declaration order.
    db::Database mzdy{firma.mzdy()};

    // Builds the same submission at every call, so a test can call it again to get the expected
    // values. The submission type is not set here, and the log is expected to show it as 0.
    Podani podani() const
    {
        Podani p;
        p.cislo = 12;
        p.soubor = QStringLiteral("HZUPN_251216_090503_Zkušební Jana_12");
        p.data = "<a/>";
        p.druh = QStringLiteral("HZUPN");
        p.platnost = kKdy.date();
        p.odeslano = kKdy;
        return p;
    }
};

TEST_F(Ulozeni, WritesTheFileThenItsLogRowWithTheWholeName)
{
    const io::Result<QString> r = uloz_podani(podani(), firma.tree().outputs(), mzdy);
    ASSERT_TRUE(r) << r.error().toStdString();
    // The returned path is the folder, the name from the submission and an added ".xml"; the log
    // row below keeps the name without folder or extension.
    EXPECT_EQ(*r, firma.tree().outputs() + QStringLiteral("/HZUPN_251216_090503_Zkušební Jana_12.xml"));
    EXPECT_EQ(zt::readFile(*r), QByteArray("<a/>"));
    const auto log = et::radkyLogu(mzdy);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value(QStringLiteral("Soubor")).toString(), podani().soubor);
    EXPECT_EQ(log[0].value(QStringLiteral("Druh_podani")).toString(), QStringLiteral("HZUPN"));
    EXPECT_EQ(log[0].value(QStringLiteral("Typ_podani")).toInt(), 0);
    EXPECT_EQ(log[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 12);
    EXPECT_EQ(log[0].value(QStringLiteral("Odeslano")).toDateTime(), kKdy);
    EXPECT_EQ(log[0].value(QStringLiteral("Platnost_ke_dni")).toDate(), kKdy.date());
}

TEST_F(Ulozeni, AnUnwritableFolderGivesAMessageAndLeavesNoFileAndNoRow)
{
    // A file where the folder should be: nothing can be created inside (root ignores permissions).
    const QString slozka = firma.tree().outputs() + QStringLiteral("/vystupy");
    QFile zabrano(slozka);
    ASSERT_TRUE(zabrano.open(QIODevice::WriteOnly));
    zabrano.close();
    const io::Result<QString> r = uloz_podani(podani(), slozka, mzdy);
    ASSERT_FALSE(r);
    // Only the start and the end of the message are compared; what stands between them is left
    // open.
    EXPECT_TRUE(r.error().startsWith(QStringLiteral("Soubor "))) << r.error().toStdString();
    EXPECT_TRUE(r.error().endsWith(QStringLiteral(" nelze zapsat."))) << r.error().toStdString();
    // The one entry left is the blocking file itself, so the failed save added nothing beside it.
    EXPECT_EQ(et::soubory(firma.tree().outputs()), QStringList{QStringLiteral("vystupy")});
    EXPECT_TRUE(et::radkyLogu(mzdy).empty());
}

TEST_F(Ulozeni, SettingsComeFromThePayrollFolderAndTheEmployerSettings)
{
    // Read before anything is filled in: the office code and the variable symbol come back empty,
    // not as an error.
    NastaveniCssz n = nacti_nastaveni_cssz(firma.mzdy(), firma.tree().companyDir());
    EXPECT_EQ(n.okres, QString());
    EXPECT_EQ(n.vs, QString());
    EXPECT_EQ(email_notifikace(n), QString()); // "@" by default: none

    io::IniFile ini(firma.mzdy() + QStringLiteral("/Nastaveni.ini"));
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres"), QStringLiteral("181"));
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), QStringLiteral("1234567890"));
    // The key of the payroll settings is not where the e-mail lives.
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("EmailNotifikace"), QStringLiteral("stara@firma.cz"));
    // The notification address is taken from the employer settings in the company folder, a
    // different store from the payroll Nastaveni.ini written above.
    payroll::jmhz::NastaveniZamestnavatele z;
    z.a137 = QStringLiteral("mzdy@firma.cz");
    ASSERT_TRUE(payroll::jmhz::zapisNastaveni(payroll::jmhz::dataIni(firma.tree().companyDir()), z));

    // The settings are a snapshot taken at the call, so they are read again after the writes.
    n = nacti_nastaveni_cssz(firma.mzdy(), firma.tree().companyDir());
    EXPECT_EQ(n.okres, QStringLiteral("181"));
    EXPECT_EQ(n.vs, QStringLiteral("1234567890"));
    EXPECT_EQ(email_notifikace(n), QStringLiteral("mzdy@firma.cz"));
}

// The reference year 2026 is passed in, so the results do not depend on the day the test runs.
// Under Okno50_49 the year 76 gives 1976 and 75 gives 2075; under Do30 the year 30 gives 2030 and
// 31 gives 1931. A day outside its month, a letter among the digits and a text of five characters
// are all refused.
TEST(EformOutput, SixDigitDatesReadTheirCenturyByTheRuleAndRefuseWhatIsNoDate)
{
    struct Pripad {
        const char *text;
        Stoleti stoleti;
        QDate ocekavano; // null: refused
    } pripady[] = {
        {"150625", Stoleti::Okno50_49, QDate(2025, 6, 15)},
        {"010176", Stoleti::Okno50_49, QDate(1976, 1, 1)},  // 50 years back from 2026
        {"010175", Stoleti::Okno50_49, QDate(2075, 1, 1)},  // 49 ahead
        {"010379", Stoleti::Do30, QDate(1979, 3, 1)},
        {"010380", Stoleti::Do30, QDate(1980, 3, 1)},
        {"010130", Stoleti::Do30, QDate(2030, 1, 1)},
        {"010131", Stoleti::Do30, QDate(1931, 1, 1)},
        {"310299", Stoleti::Okno50_49, QDate()},
        {"3102a9", Stoleti::Do30, QDate()},
        {"01031", Stoleti::Do30, QDate()},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text);
        const io::Result<QDate> d = datum_ddmmrr(QString::fromLatin1(p.text), p.stoleti, 2026);
        // A default QDate is not valid, and that marks the rows where a refusal with its message
        // is expected.
        if (p.ocekavano.isValid()) {
            ASSERT_TRUE(d);
            EXPECT_EQ(*d, p.ocekavano);
        } else {
            ASSERT_FALSE(d);
            EXPECT_EQ(d.error(), QStringLiteral("Hodnota ") + QString::fromLatin1(p.text) + QStringLiteral(" není platné datum"));
        }
    }
}

TEST(EformOutput, LocalChecksNameTheValueAndItsRequiredForm)
{
    // Each row runs one check, or two in the last row, and gives the exact message expected; an
    // empty message means the value passes. The office code is tried at its upper limit 999 and
    // with a leading zero, where "099" is refused although it has three digits.
    struct Pripad {
        const char *nazev;
        std::function<void(Kontrola &)> kontrola;
        const char *zprava; // empty: passes
    } pripady[] = {
        {"office missing", [](Kontrola &k) { k.okres({}); }, "Není vyplněno: Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“)."},
        {"office short", [](Kontrola &k) { k.okres(QStringLiteral("12")); }, "Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“) \"12\" musí být číslo od 100 do 999."},
        {"office zero led", [](Kontrola &k) { k.okres(QStringLiteral("099")); }, "Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“) \"099\" musí být číslo od 100 do 999."},
        {"office", [](Kontrola &k) { k.okres(QStringLiteral("999")); }, ""},
        {"birth number short", [](Kontrola &k) { k.rodne_cislo(QStringLiteral("80010112"), true); },
         "Rodné číslo \"80010112\" musí mít 9 nebo 10 číslic."},
        {"birth number none", [](Kontrola &k) { k.rodne_cislo({}, true); }, "Není vyplněno: Rodné číslo."},
        {"birth number optional", [](Kontrola &k) { k.rodne_cislo({}, false); }, ""},
        {"code zero", [](Kontrola &k) { k.kod(QStringLiteral("0"), {}, QStringLiteral("Druh činnosti")); },
         "Druh činnosti \"0\" není kód z číselníku."},
        {"code unknown",
         [](Kontrola &k) { k.kod(QStringLiteral("Z"), {QStringLiteral("1"), QStringLiteral("A")}, QStringLiteral("Druh činnosti")); },
         "Druh činnosti \"Z\" není kód z číselníku."},
        {"e-mail none", [](Kontrola &k) { k.email({QStringLiteral("@"), {}, {}}); }, ""},
        {"e-mail blank", [](Kontrola &k) { k.email({}); }, ""},
        {"e-mail bad", [](Kontrola &k) { k.email({QStringLiteral("mzdy@firma"), {}, {}}); },
         "E-mail pro notifikace \"mzdy@firma\" není platná e-mailová adresa."},
        {"first finding stays",
         [](Kontrola &k) {
             // Both checks fail here, yet only the message of the first one is kept.
             k.okres({});
             k.rodne_cislo({}, true);
         },
         "Není vyplněno: Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“)."},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new object for each row, because a finding once made stays and would hide the result
        // of later rows.
        Kontrola k;
        p.kontrola(k);
        EXPECT_EQ(k.zprava(), QString::fromUtf8(p.zprava));
        // The first character of an empty C string is its terminating zero, so ok() is expected
        // exactly where no message is.
        EXPECT_EQ(k.ok(), *p.zprava == 0);
    }
}

TEST(EformOutput, ValuesAreEscapedAndLinesEndWithCrLf)
{
    RadkyXml x;
    // Plus binds tighter than the stream operator, so the three pieces of the second element are
    // joined first and go in as one line. The blank before the attribute name comes from atr().
    x << prvek("a", QStringLiteral("A & B <c> \"d\"")) << QStringLiteral("<b") + atr("x", QStringLiteral("1\"2&")) + QStringLiteral("/>");
    // Each streamed piece closes with its own CR LF, the last one included. The quotation mark is
    // escaped in element text as well as in the attribute.
    EXPECT_EQ(x.text(), QStringLiteral("<a>A &amp; B &lt;c&gt; &quot;d&quot;</a>\r\n<b x=\"1&quot;2&amp;\"/>\r\n"));
}

} // namespace
