/*
 * Checks onz(), which builds the notice of a start or another event of an employment, and the
 * saving of that notice by uloz_podani(). Every case starts from the complete card in vstup(); the
 * tables then change card fields or settings and expect either an exact fragment of the XML or an
 * exact message. Values are refused first by the local checks in onz(), and uloz_podani() refuses
 * what is wrong in the finished data. The first test follows one notice all the way to its file
 * and its log row.
 */
#include "eform_testing.h"

#include "payroll/eforms/onz.h"
#include "payroll/testing/payroll_fixture.h"

#include <QFile>

namespace {

using namespace payroll::eforms;

// Shared by the tests of this file, which check against the same schema.
const QString onzXsd = QStringLiteral("onz2022/ONZ2022_20230616.xsd");

// A complete start notice (action 1). The card gets the sex, the citizenship and the previous
// insurer on top of the common test employee, so a case can remove one of them and watch the
// matching attribute or element go.
VstupOnz vstup()
{
    VstupOnz v;
    v.pracovnik = et::zkusebni();
    v.pracovnik.setValue(QStringLiteral("CSSZ102"), QStringLiteral("Ž"));
    v.pracovnik.setValue(QStringLiteral("CSSZ105"), QStringLiteral("CZ"));
    v.pracovnik.setValue(QStringLiteral("CSSZ107"), QStringLiteral("CZ"));
    v.pracovnik.setValue(QStringLiteral("Cssz_insp"), QStringLiteral("Ministerstvo vnitra"));
    v.firma = et::firma();
    v.nastaveni = et::nastaveni();
    v.akce = 1;
    // Differs from the day of kdy to show which date is used: for action 1 the log row is expected
    // to hold 16.12.2025, not this day.
    v.platnost = QDate(2025, 11, 30);
    v.kodZp = QStringLiteral("111");
    v.kdy = QDateTime(QDate(2025, 12, 16), QTime(9, 5, 3));
    return v;
}

// Skips the three bytes of the UTF-8 byte order mark that the data starts with. It does not check
// the result, so assert its success before the call.
QString text(const io::Result<Podani> &p)
{
    return QString::fromUtf8(p->data.mid(3));
}

// Compares the saved file, not the bytes in memory, so the writing is covered too. The fragments
// checked after the golden file still hold the main values when that file is being replaced.
TEST(Onz, TheNoticeOfAStartIsTheGoldenFileAndItsLogRow)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    const io::Result<Podani> p = onz(vstup());
    ASSERT_TRUE(p) << p.error().toStdString();
    const io::Result<QString> soubor = uloz_podani(*p, firma.tree().outputs(), mzdy);
    ASSERT_TRUE(soubor) << soubor.error().toStdString();
    EXPECT_EQ(QFileInfo(*soubor).fileName(), QStringLiteral("ONZ_251216_090503_Zkušební Jana_12.xml"));

    const QString zlaty = zt::sourcePath(QStringLiteral("payroll/eforms/tests/golden/onz.xml"));
    // Replaces the golden file before it is read for the comparison. A run with this variable
    // therefore can't fail on a difference from it, but the checks below still apply.
    if (qEnvironmentVariableIsSet("ZORVAT_UPDATE_GOLDEN")) {
        // Lives in this block so that it is closed, and its content written out, before the golden
        // file is read below.
        QFile f(zlaty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zt::readFile(*soubor));
    }
    const QByteArray data = zt::readFile(*soubor);
    EXPECT_EQ(data, zt::readFile(zlaty));
    EXPECT_TRUE(data.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n   <ONZ "));
    EXPECT_TRUE(data.contains("\r\n     <insp nam=\"Ministerstvo vnitra\" />\r\n"));
    EXPECT_TRUE(data.contains("<employee sqnr=\"1\" dep=\"181\" act=\"1\" dat=\"2025-12-16\">"));
    EXPECT_TRUE(data.contains("<insh cnr=\"111\" />"));
    EXPECT_TRUE(et::platiSchema(data, onzXsd));

    // The fixture gives a log without rows of its own, so exactly one row is expected after one
    // save.
    const auto log = et::radkyLogu(mzdy);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value(QStringLiteral("Druh_podani")).toString(), QStringLiteral("ONZ"));
    EXPECT_EQ(log[0].value(QStringLiteral("Typ_podani")).toInt(), 1);
    EXPECT_EQ(log[0].value(QStringLiteral("Platnost_ke_dni")).toDate(), QDate(2025, 12, 16));
}

// Each row sets card fields and looks for the attributes that follow. A two-digit year of 30 is
// read as 2030 and 31 as 1931. In 8555051230 the month is 55, which is 50 added to May and marks a
// woman, so the sex is Ž; a month of 99 fits no rule, and the attribute is left out.
TEST(Onz, TheCodeTheDateAndTheCardsValuesGiveTheirAttributes)
{
    struct Pripad {
        const char *nazev;
        int akce;
        // Fields set on top of vstup(), in this order. An empty QString clears a field, and an
        // empty list keeps the card as it is.
        std::vector<std::pair<const char *, QVariant>> karta;
        const char *je;
        // Text that must be missing, or nullptr where nothing is checked. The row for code 2 names
        // the full date, because the job element has a fro attribute of its own.
        const char *neni;
    } pripady[] = {
        {"code 6 from the picker", 6, {}, "act=\"6\" fro=\"2025-03-01\" dat=\"2025-12-16\">", nullptr},
        {"code 2 without a date", 2, {}, "act=\"2\" dat=\"2025-12-16\">", "fro=\"2025-03-01\""},
        {"start 2030", 1, {{"CSSZ114", QStringLiteral("150630")}}, "<job fro=\"2030-06-15\"", nullptr},
        {"start 1931", 1, {{"CSSZ114", QStringLiteral("150631")}}, "<job fro=\"1931-06-15\"", nullptr},
        {"no actual start", 1, {{"CSSZ114", QString()}}, "<job fro=\"2024-03-01\"", nullptr},
        {"sex from the birth number", 1, {{"CSSZ102", QString()}, {"rc", QStringLiteral("8555051230")}},
         "<stat mal=\"Ž\" cnt=\"CZ\" />", nullptr},
        {"sex not found", 1, {{"CSSZ102", QString()}, {"rc", QStringLiteral("8599051230")}}, "<stat cnt=\"CZ\" />", "mal="},
        {"no pension", 1, {{"CSSZ111", QStringLiteral("0")}, {"CSSZ112", QStringLiteral("010120")}}, "<insh", "<pens"},
        {"pension", 1, {{"CSSZ111", QStringLiteral("S")}, {"CSSZ112", QStringLiteral("010120")}},
         "    <pens typ=\"S\" tak=\"2020-01-01\" />", nullptr},
        {"no previous insurer", 1, {{"Cssz_insp", QString()}}, "<insh cnr=\"111\" />\r\n  </employee>", "<insp"},
        {"stay address", 1,
         {{"CSSZ121", QStringLiteral("Krátká")}, {"CSSZ122", QStringLiteral("Nové Město")},
          {"CSSZ123", QStringLiteral("5")}, {"CSSZ124", QStringLiteral("110 00")}},
         "<fdr str=\"Krátká\" num=\"5\" pnu=\"11000\" cit=\"Nové Město\" pos=\"Nové\" />", nullptr},
        {"foreign post code keeps its letters", 1, {{"CSSZ101", QStringLiteral("GB")}, {"Psc", QStringLiteral("SW1A 1AA")}},
         "pnu=\"SW1A1AA\" cit=\"Liberec\" cnt=\"GB\"", nullptr},
        {"foreign insurer", 1, {{"CSSZ131", QStringLiteral("AOK")}, {"CSSZ136", QStringLiteral("DE")}},
         "    <forin nam=\"AOK\" cnt=\"DE\" />", nullptr},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupOnz v = vstup();
        v.akce = c.akce;
        // Set for every row, also for the codes that don't use it, so that a date written by
        // mistake would be seen.
        v.platnost = QDate(2025, 3, 1);
        for (const auto &[pole, hodnota] : c.karta)
            v.pracovnik.setValue(QLatin1String(pole), hodnota);
        const io::Result<Podani> p = onz(v);
        ASSERT_TRUE(p) << p.error().toStdString();
        EXPECT_TRUE(text(p).contains(QString::fromUtf8(c.je))) << text(p).toStdString();
        // QString::fromUtf8(nullptr) gives an empty string, which is contained in any text, so a
        // row without this value has to be skipped.
        if (c.neni) {
            EXPECT_FALSE(text(p).contains(QString::fromUtf8(c.neni)));
        }
        EXPECT_FALSE(text(p).contains(QStringLiteral("<cdr")));
        // The space and the equals sign keep this from matching the version attribute of the XML
        // declaration.
        EXPECT_FALSE(text(p).contains(QStringLiteral(" ver=")));
        EXPECT_EQ(p->typ, c.akce);
        // Codes from 3 up take the chosen date, 1.3.2025. Codes 1 and 2 take the day of kdy,
        // 16.12.2025.
        EXPECT_EQ(p->platnost, c.akce >= 3 ? QDate(2025, 3, 1) : QDate(2025, 12, 16));
        EXPECT_TRUE(et::platiSchema(p->data, onzXsd));
    }
}

// Each row leaves out or spoils a value that a written element can't do without. Some elements
// become required by another field: a foreign insurer needs its state once the name is given, and
// the house number comes out of Ulice, so an empty street is reported as a missing number. The
// variable symbol may have 8 to 10 digits, where NEMPRI wants exactly 10.
TEST(Onz, WhatTheSchemaRequiresOfAnElementWrittenIsRefusedWhenMissing)
{
    struct Pripad {
        const char *nazev;
        std::function<void(VstupOnz &)> zmena;
        const char *zprava;
    } pripady[] = {
        {"variable symbol", [](VstupOnz &v) { v.nastaveni.vs.clear(); }, "Není vyplněno: Variabilní symbol (Nastavení mezd, záložka „ČSSZ“, pole „Variabilní symbol“)."},
        {"variable symbol short", [](VstupOnz &v) { v.nastaveni.vs = QStringLiteral("1234567"); },
         "Variabilní symbol (Nastavení mezd, záložka „ČSSZ“, pole „Variabilní symbol“) \"1234567\" musí mít 8 až 10 číslic."},
        {"office", [](VstupOnz &v) { v.nastaveni.okres.clear(); }, "Není vyplněno: Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“)."},
        {"birth surname", [](VstupOnz &v) { v.pracovnik.setValue(QStringLiteral("Prijmeni_puvodni"), QString()); },
         "Není vyplněno: Rodné příjmení (pracovník č. 12)."},
        {"birth date", [](VstupOnz &v) { v.pracovnik.setValue(QStringLiteral("narozen"), QVariant()); },
         "Není vyplněno: Datum narození (pracovník č. 12)."},
        {"start no date", [](VstupOnz &v) { v.pracovnik.setValue(QStringLiteral("CSSZ114"), QStringLiteral("310299")); },
         "Hodnota 310299 není platné datum"},
        {"no start at all",
         [](VstupOnz &v) {
             // Both dates have to go. With the actual start empty the card's pomer_od would be
             // used, and the notice would be valid.
             v.pracovnik.setValue(QStringLiteral("CSSZ114"), QString());
             v.pracovnik.setValue(QStringLiteral("pomer_od"), QVariant());
         },
         "Není vyplněno: Datum nástupu (pracovník č. 12)."},
        {"pension since no date",
         [](VstupOnz &v) {
             // The date needs a pension kind beside it: with kind 0 no pension element is written,
             // and the date would not show in the notice.
             v.pracovnik.setValue(QStringLiteral("CSSZ111"), QStringLiteral("S"));
             v.pracovnik.setValue(QStringLiteral("CSSZ112"), QStringLiteral("01AB20"));
         },
         "Hodnota 01AB20 není platné datum"},
        {"activity", [](VstupOnz &v) { v.pracovnik.setValue(QStringLiteral("Cssz_druh_cinnosti"), QString()); },
         "Není vyplněno: Druh činnosti (pracovník č. 12)."},
        {"address number", [](VstupOnz &v) { v.pracovnik.setValue(QStringLiteral("Ulice"), QString()); },
         "Není vyplněno: Číslo domu (adresa) (pracovník č. 12)."},
        {"stay postcode",
         [](VstupOnz &v) {
             // A town and a number are given too, so that the postcode of three digits is the
             // fault that gets reported.
             v.pracovnik.setValue(QStringLiteral("CSSZ122"), QStringLiteral("Praha"));
             v.pracovnik.setValue(QStringLiteral("CSSZ123"), QStringLiteral("5"));
             v.pracovnik.setValue(QStringLiteral("CSSZ124"), QStringLiteral("110"));
         },
         "PSČ adresy pobytu v ČR (fdr/pnu) zaměstnance Zkušební Jana (pracovník č. 12) \"110\" musí mít pět číslic."},
        {"foreign insurer state", [](VstupOnz &v) { v.pracovnik.setValue(QStringLiteral("CSSZ131"), QStringLiteral("AOK")); },
         "Není vyplněno: Stát (cizozemský nositel pojištění) (pracovník č. 12)."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupOnz v = vstup();
        c.zmena(v);
        const io::Result<Podani> p = onz(v);
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error(), QString::fromUtf8(c.zprava));
    }
}

// Values the authority refuses are stopped by the local checks with the element named, and the
// save path refuses what slips past them: no file, no log row.
TEST(Onz, AValueTheSchemaRefusesStopsTheNoticeWithItsElementNamed)
{
    struct Pripad {
        const char *nazev;
        // Card field to change. Empty means that the value goes into kodZp, which belongs to the
        // input and not to the card.
        const char *pole;
        QString hodnota;
        const char *zprava;
    } pripady[] = {
        {"activity of two characters", "Cssz_druh_cinnosti", QStringLiteral("12"),
         "Druh činnosti (job/rel) (pracovník č. 12) \"12\" musí být jeden znak, písmeno nebo číslice."},
        {"insurer below 100", "", QStringLiteral("99"),
         "Kód zdravotní pojišťovny (insh/cnr) (pracovník č. 12) \"99\" musí být číslo od 100 do 999."},
        {"country of three letters", "CSSZ101", QStringLiteral("CZE"),
         "Stát adresy (adr/cnt) (pracovník č. 12) \"CZE\" musí být dvoupísmenný kód státu."},
        {"citizenship a number", "CSSZ105", QStringLiteral("20"),
         "Státní občanství (stat/cnt) (pracovník č. 12) \"20\" musí být dvoupísmenný kód státu."},
        {"post code with a letter", "Psc", QStringLiteral("46A01"),
         "PSČ (adr/pnu) zaměstnance Zkušební Jana (pracovník č. 12) \"46A01\" musí mít pět číslic."},
        {"birth number of seven digits", "rc", QStringLiteral("800101/1"),
         "Rodné číslo (client/bno) zaměstnance Zkušební Jana (pracovník č. 12) \"8001011\" musí mít 9 nebo 10 číslic."},
        {"post office of one letter", "Posta", QStringLiteral("X"),
         "Pošta (adr/pos) (pracovník č. 12) \"X\" musí mít aspoň dvě písmena bez mezery."},
        {"first name with a digit", "Jmeno", QStringLiteral("Jana2"),
         "Jméno (name/fir) (pracovník č. 12) \"Jana2\" smí obsahovat jen písmena, mezery, tečku, čárku, pomlčku a apostrof."},
        {"surname with a digit", "Prijmeni", QStringLiteral("Zkušební 3"),
         "Příjmení (name/sur) (pracovník č. 12) \"Zkušební 3\" smí obsahovat jen písmena, mezery, tečku, čárku, pomlčku a apostrof."},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        VstupOnz v = vstup();
        // Looks at the first character, so the row with an empty field name goes to the insurer's
        // code.
        if (*c.pole)
            v.pracovnik.setValue(QLatin1String(c.pole), c.hodnota);
        else
            v.kodZp = c.hodnota;
        const io::Result<Podani> p = onz(v);
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error(), QString::fromUtf8(c.zprava));
    }

    // A post office of several words gives its first word, which the schema takes.
    VstupOnz v = vstup();
    // The office is cut at the first space, so "Bor u Tachova" gives "Bor". The rule of two
    // letters in the table applies to what is left, which is why "X" is refused there.
    v.pracovnik.setValue(QStringLiteral("Posta"), QStringLiteral("Bor u Tachova"));
    const io::Result<Podani> bor = onz(v);
    ASSERT_TRUE(bor) << bor.error().toStdString();
    EXPECT_TRUE(text(bor).contains(QStringLiteral(" pos=\"Bor\" "))) << text(bor).toStdString();
    EXPECT_TRUE(et::platiSchema(bor->data, onzXsd));

    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    // A copy of a valid notice, changed after onz() has finished. The builder would refuse insurer
    // 99 itself, so this is the way to reach the check in uloz_podani().
    Podani zmeneny = *bor;
    zmeneny.data.replace("cnr=\"111\"", "cnr=\"99\"");
    const io::Result<QString> r = uloz_podani(zmeneny, firma.tree().outputs(), mzdy);
    ASSERT_FALSE(r);
    // The message has to name the attribute, its element and the value, so that the user can find
    // the field.
    EXPECT_TRUE(r.error().contains(QStringLiteral("atribut „cnr“ prvku „insh“ s hodnotou „99“"))) << r.error().toStdString();
    // A refusal has to come before both effects of a save: there must be no file without a log row
    // and no row without a file.
    EXPECT_TRUE(et::soubory(firma.tree().outputs()).isEmpty());
    EXPECT_TRUE(et::radkyLogu(mzdy).empty());
}

} // namespace
