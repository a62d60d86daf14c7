// The envelope shared by the three filings: escaping, the checks against the schema types, the
// filer data and the all-or-nothing write.
#include "framework/testing/fixture.h"
#include "ledger/vat/filing_envelope.h"
#include "ledger/vat/return_header.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ledger::vat;

namespace {

// The smallest document with one element: a required number, an empty optional number and a text
// under test. With jedenRadek the parts are joined by spaces instead of line ends.
Pisemnost mala(const QString &hodnota, bool jedenRadek = false)
{
    Pisemnost p;
    p.formular = QStringLiteral("DPHKH1");
    p.verzePis = QStringLiteral("03.02");
    p.jedenRadek = jedenRadek;
    Prvek v{QStringLiteral("VetaD"), {}, {}};
    // The attributes are written in the order of these calls, which the expected texts rely on.
    v.a("rok", QStringLiteral("2024"), cislo(4, 0, true)).a("mesic", QString(), cislo(2)).a("c_evid_dd", hodnota, text(60));
    p.vety.push_back(v);
    return p;
}

// The same under a form of no delivered schema, so the writing is seen apart from the schema check.
Pisemnost zkouska(const QString &hodnota)
{
    // Only the form name changes, so the values still pass through the same type checks.
    Pisemnost p = mala(hodnota);
    p.formular = QStringLiteral("ZKOUSKA");
    return p;
}

TEST(ObalkaPodani, EscapesTheFourCharactersAndKeepsEveryOther)
{
    // The ampersand of an inserted entity must not be escaped again: < becomes &lt;, not &amp;lt;.
    // The apostrophe stays, as the values are written in double quotes.
    EXPECT_EQ(escapuj(QStringLiteral("A&B <c> \"d\" 'e' ěščřž")),
              QStringLiteral("A&amp;B &lt;c&gt; &quot;d&quot; 'e' ěščřž"));
}

TEST(ObalkaPodani, ChecksEachValueAgainstItsType)
{
    // cislo takes the number of digits and of decimals. 100.50 fits cislo(4, 1) because the last
    // zero does not count: 100.5 has four digits and one decimal. An empty value passes unless the
    // type is required, yet a required text accepts it. Dates may have one-digit days and months
    // but must exist, so 31.2.2024 fails. The last case holds a control character that XML 1.0
    // does not allow.
    struct Pripad {
        const char *hodnota;
        TypAtributu typ;
        bool vyhovuje;
    } pripady[] = {
        {"1234.5", cislo(17, 2), true},       {"1234.567", cislo(17, 2), false}, {"1234,5", cislo(17, 2), false},
        {"-200", cislo(14), true},            {"12 345", cislo(14), false},      {"100.50", cislo(4, 1), true},
        {"1000", cislo(3), false},            {"013", cislo(3, 0, true), true},  {"", cislo(3, 0, true), false},
        {"", cislo(2), true},                 {"12345678", cislice(10, true), true},
        {"12345678901", cislice(10), false},  {"CZ1234", cislice(10), false},    {"", text(60, true), true},
        {"ABCDE", text(4), false},            {"31.05.2024", datum(), true},     {"1.2.2024", datum(), true},
        {"31.2.2024", datum(), false},        {"2024-02-01", datum(), false},    {"", datum(true), false},
        {"a\x01z", text(10), false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.hodnota);
        // chybaHodnoty returns the text of the error, so an empty result means the value fits its
        // type.
        EXPECT_EQ(chybaHodnoty(QString::fromUtf8(p.hodnota), p.typ).isEmpty(), p.vyhovuje);
    }
}

TEST(ObalkaPodani, LinesEndWithCrLfOrTheReturnIsOneLineOfPieces)
{
    // The empty mesic is left out of the element altogether, not written as an empty attribute.
    EXPECT_EQ(text_pisemnosti(mala(QStringLiteral("A&B"))),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Pisemnost nazevSW=\"%1\" verzeSW=\"%2\">\r\n"
                             "<DPHKH1 verzePis=\"03.02\">\r\n<VetaD rok=\"2024\" c_evid_dd=\"A&amp;B\" />\r\n"
                             "</DPHKH1>\r\n</Pisemnost>\r\n")
                  .arg(nazevSW(), verzeSW()));
    // Here c_evid_dd is empty too but is still written as "". The type decides: an empty optional
    // number disappears, an empty text stays.
    EXPECT_EQ(text_pisemnosti(mala(QString(), true)),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Pisemnost nazevSW=\"%1\" verzeSW=\"%2\"> "
                             "<DPHKH1 verzePis=\"03.02\"> <VetaD rok=\"2024\" c_evid_dd=\"\" /> </DPHKH1> </Pisemnost> ")
                  .arg(nazevSW(), verzeSW()));
}

TEST(ObalkaPodani, SoftwareComesFromTheBuildSettingsNotAnotherMaker)
{
    EXPECT_EQ(nazevSW(), QStringLiteral("Zorvat"));
    EXPECT_FALSE(verzeSW().isEmpty());
    EXPECT_NE(verzeSW(), QStringLiteral("36.16.3"));
}

TEST(ObalkaPodani, WritesUtf8WithMarkAndReplacesAnOldFile)
{
    QTemporaryDir dir;
    const QString vystupy = dir.filePath(QStringLiteral("Vystupy/nova"));
    // The control statement's schema refuses so small a document: nothing is written.
    const io::Result<QString> kh = zapis_pisemnost(vystupy, QStringLiteral("KH_Březen_2024.xml"), mala(QStringLiteral("Žluťoučký")));
    ASSERT_FALSE(kh.ok());
    EXPECT_TRUE(kh.error().startsWith(QStringLiteral("Soubor neodpovídá schématu dphkh1_epo2.xsd: atribut „c_evid_dd“ prvku "
                                                     "„VetaD“ s hodnotou „Žluťoučký“")))
        << kh.error().toStdString();
    // Hidden files are listed as well, so a temporary file left behind by a refused write would
    // show.
    EXPECT_TRUE(QDir(vystupy).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A form without a delivered schema shows the writing itself.
    const io::Result<QString> r = zapis_pisemnost(vystupy, QStringLiteral("KH_Březen_2024.xml"), zkouska(QStringLiteral("Žluťoučký")));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The result carries the full path with native separators, as it is shown to the user by
    // zprava_vytvoreno.
    EXPECT_EQ(r.value(), QDir::toNativeSeparators(vystupy + QStringLiteral("/KH_Březen_2024.xml")));
    const QByteArray data = zt::readFile(r.value());
    // The file starts with the three-byte UTF-8 mark, ahead of the XML declaration.
    EXPECT_TRUE(data.startsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(data.contains(QStringLiteral("Žluťoučký").toUtf8()));
    // A second write under the same name replaces the file: the old text is gone and the folder
    // still holds one file.
    ASSERT_TRUE(zapis_pisemnost(vystupy, QStringLiteral("KH_Březen_2024.xml"), zkouska(QStringLiteral("x"))).ok());
    EXPECT_FALSE(zt::readFile(r.value()).contains("Žluťoučký"));
    EXPECT_EQ(QDir(vystupy).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(zprava_vytvoreno(QStringLiteral("/a/b.xml")), QStringLiteral("Byl vytvořen soubor /a/b.xml."));
}

TEST(ObalkaPodani, ValuesOutsideTheirTypesAreListedAndNothingIsWritten)
{
    QTemporaryDir dir;
    // One character over the limit of text(60), the shortest text that must fail.
    Pisemnost p = mala(QString(61, u'x'));
    // The origin of the element is added in brackets to the error, so the user can find the
    // journal row to correct.
    p.vety.front().puvod = QStringLiteral("řádek deníku 7");
    const io::Result<QString> r = zapis_pisemnost(dir.path(), QStringLiteral("a.xml"), p);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("XML soubor nelze vytvořit:\nc_evid_dd = \"%1\": delší než 60 znaků (řádek deníku 7)"
                                        "\nSoubor %2 nebyl uložen.")
                             .arg(QString(61, u'x'), QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("a.xml")))));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ObalkaPodani, AnOutputsFolderThatCannotBeWrittenGivesACzechMessageAndNoFile)
{
    QTemporaryDir dir;
    // A plain file where the folder should be: no one can create it, root included.
    QFile f(dir.filePath(QStringLiteral("soubor")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // mala uses a form whose schema would refuse it, but the message is about the folder, so the
    // folder has to be dealt with before the schema check.
    const io::Result<QString> r = zapis_pisemnost(f.fileName() + QStringLiteral("/Vystupy"), QStringLiteral("a.xml"), mala({}));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().startsWith(QStringLiteral("Složku pro výstupy"))) << r.error().toStdString();

    const QString ctení = dir.filePath(QStringLiteral("jen_cteni"));
    ASSERT_TRUE(QDir().mkpath(ctení));
    // Reading and entering stay allowed and writing does not, so the folder exists but no file can
    // be created in it. zkouska is used so that the schema check does not stop the call earlier.
    QFile::setPermissions(ctení, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const io::Result<QString> s = zapis_pisemnost(ctení, QStringLiteral("a.xml"), zkouska({}));
    if (geteuid() != 0) { // permissions do not bind root
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(ctení + QStringLiteral("/a.xml"))));
        EXPECT_TRUE(QDir(ctení).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // Gives the write permission back before QTemporaryDir removes the tree at the end of the
    // test.
    QFile::setPermissions(ctení, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ObalkaPodani, FilerDataFromTheSettingsAndTheCompany)
{
    ledger::NastaveniParametru n;
    n.typ_ds = 1;
    n.c_ufo = 14;
    n.sest_telef = QStringLiteral("777 123 456");
    // The address lines are taken apart: "Dlouhá 154/3" gives the street and the number 154
    // without the part after the slash, and "602 00 Brno" gives 60200 and the town. The DIČ loses
    // its CZ prefix.
    const framework::FiremniUdaje f{QStringLiteral("Pila & syn s.r.o."), QStringLiteral("Dlouhá 154/3"),
                                    QStringLiteral("602 00 Brno"), QStringLiteral("12345678"),
                                    QStringLiteral("CZ12345678")};
    const Podatel p = podatel(n, f);
    EXPECT_EQ(p.typ_ds, QStringLiteral("P"));
    EXPECT_EQ(p.zkrobchjm, f.Adr1);
    EXPECT_EQ(p.dic, QStringLiteral("12345678"));
    EXPECT_EQ(p.ulice, QStringLiteral("Dlouhá"));
    EXPECT_EQ(p.c_pop, QStringLiteral("154"));
    EXPECT_EQ(p.psc, QStringLiteral("60200"));
    EXPECT_EQ(p.naz_obce, QStringLiteral("Brno"));
    EXPECT_EQ(p.c_ufo, QStringLiteral("013"));
    EXPECT_EQ(p.sest_telef, QStringLiteral("777 123 456"));
    // A natural person gets the type F and no company name, though the company data still hold
    // one.
    n.typ_ds = 0;
    n.c_ufo = 0;
    EXPECT_EQ(podatel(n, f).typ_ds, QStringLiteral("F"));
    EXPECT_EQ(podatel(n, f).zkrobchjm, QString());
    EXPECT_EQ(podatel(n, f).c_ufo, QStringLiteral("451"));
    // 0 and 14 are valid positions in the list of offices; one step beyond either end gives an
    // empty code instead of reading outside it.
    EXPECT_EQ(kod_ufo(15), QString());
    EXPECT_EQ(kod_ufo(-1), QString());
}

TEST(ObalkaPodani, PeriodItems)
{
    // Items 0 to 11 are single months and 12 to 15 quarters: item 15 covers months 10 to 12. Each
    // item fills either the month or the quarter, and the other stays empty.
    struct Pripad {
        int polozka, od, do_;
        const char *mesic, *ctvrt;
    } pripady[] = {{0, 1, 1, "1", ""}, {11, 12, 12, "12", ""}, {12, 1, 3, "", "1"}, {15, 10, 12, "", "4"}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.polozka);
        int od = 0, do_ = 0;
        mesice_obdobi(p.polozka, &od, &do_);
        EXPECT_EQ(od, p.od);
        EXPECT_EQ(do_, p.do_);
        EXPECT_EQ(mesic_obdobi(p.polozka), QLatin1String(p.mesic));
        EXPECT_EQ(ctvrtleti_obdobi(p.polozka), QLatin1String(p.ctvrt));
    }
    // The default is the month before today, except in January, which stays at item 0 instead of
    // going back to December.
    EXPECT_EQ(vychozi_obdobi(QDate(2024, 1, 15)), 0);
    EXPECT_EQ(vychozi_obdobi(QDate(2024, 2, 15)), 0);
    EXPECT_EQ(vychozi_obdobi(QDate(2024, 3, 15)), 1);
    EXPECT_EQ(polozky_obdobi().value(vychozi_obdobi(QDate(2024, 4, 15))), QStringLiteral("Březen"));
}

// The control statement and the summary report open on the period of the return last computed.
TEST(ObdobiPodani, TheLastComputedReturnsPeriodComesFirst)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Nastaveni.ini"));
    const QDate prosinec(2026, 12, 29);
    // The settings file does not exist yet, so the default applies: on 29 December that is
    // November.
    EXPECT_EQ(polozky_obdobi().value(obdobi_podani(ini, prosinec)), QStringLiteral("Listopad"));
    // A span counts when it is one month or a whole quarter. Months 2 to 4 make no quarter and 0
    // is no month, so both fall back to November.
    const struct {
        int od, do_;
        const char *polozka;
    } pripady[] = {{2, 2, "Únor"}, {12, 12, "Prosinec"}, {1, 3, "1. čtvrtletí"}, {10, 12, "4. čtvrtletí"},
                   {2, 4, "Listopad"}, {0, 0, "Listopad"}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.polozka);
        // The same file is used in every pass. The pass with 2 to 4 follows a stored fourth
        // quarter, so November there also shows that the older period was replaced.
        zapis_obdobi_priznani(ini, p.od, p.do_);
        EXPECT_EQ(polozky_obdobi().value(obdobi_podani(ini, prosinec)), QString::fromUtf8(p.polozka));
    }
}

} // namespace

#include "ledger/vat/tests/xml_schema.h"

namespace {

// The scenarios' golden files were written by hand; the schema must take them too.
TEST(ObalkaPodani, ScenarioGoldenFilesPassTheirSchemas)
{
    // Each golden file is paired with the schema of its form. The writer is not called here, so a
    // failure points to the golden file or the schema.
    const std::pair<const char *, const char *> soubory[] = {{"DPH_15.4.2024.xml", "dphdp3_epo2.xsd"},
                                                             {"KH_Březen_2024.xml", "dphkh1_epo2.xsd"},
                                                             {"SH_1. čtvrtletí_2024.xml", "dphshv_epo2.xsd"}};
    for (const auto &[soubor, xsd] : soubory) {
        SCOPED_TRACE(soubor);
        EXPECT_TRUE(vat_test::platiSchema(zt::sourcePath(QStringLiteral("ledger/vat/tests/scenario/") + QString::fromUtf8(soubor)), xsd));
    }
}

} // namespace
