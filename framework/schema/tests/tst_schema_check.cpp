/*
 * Tests the XML check and the guarded save against a small schema written to a temporary folder,
 * then against the delivered schemas. The fixture points the schema lookup at that folder and puts
 * the global settings back afterwards. Table-driven cases compare fragments of the Czech messages,
 * so a change of wording in the checker shows up here. The save tests follow one file through
 * acceptance, refusal and being set aside. The last test covers the xmllint helper itself.
 */
#include "framework/base/globals.h"
#include "framework/schema/schema_check.h"
#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small schema with the facets the authorities' schemas use.
const char *const kSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:zk" targetNamespace="urn:zk"
           elementFormDefault="qualified">
  <xs:element name="podani">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="psc"><xs:simpleType><xs:restriction base="xs:string">
          <xs:pattern value="[0-9]{5}"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="druh"><xs:simpleType><xs:restriction base="xs:string">
          <xs:enumeration value="1"/><xs:enumeration value="A"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="jmeno"><xs:simpleType><xs:restriction base="xs:string">
          <xs:maxLength value="5"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="okres" type="xs:int"/>
      </xs:sequence>
      <xs:attribute name="verze" use="required"><xs:simpleType><xs:restriction base="xs:string">
        <xs:pattern value="[0-9]\.[0-9]"/></xs:restriction></xs:simpleType></xs:attribute>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// Builds a document that is valid for kSchema when the arguments are. `okres` is a whole element,
// not a value, so that an empty string leaves the element out. The arguments are not escaped and
// go into the markup as they are.
QByteArray dokument(const QString &psc, const QString &druh, const QString &jmeno, const QString &okres,
                    const QString &verze = QStringLiteral("1.0"))
{
    // The five-argument arg fills all places in one pass by number, so %5 may stand before %1 in
    // the text.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<podani xmlns=\"urn:zk\" verze=\"%5\">"
                          "<psc>%1</psc><druh>%2</druh><jmeno>%3</jmeno>%4</podani>\r\n")
        .arg(psc, druh, jmeno, okres, verze)
        .toUtf8();
}

// Each test gets a fixture of its own, and with it a fresh folder holding zk/zk.xsd.
class SchemaCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("zk")));
        QFile f(dir.filePath(QStringLiteral("zk/zk.xsd")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSchema);
        f.close();
        puvodniSablony = framework::globals().DirSablony;
        // An existing schema folder under the program root would win over the default one, so the
        // root is emptied for the test and restored in TearDown.
        framework::globals().DirSablony.clear();
        framework::nastavVychoziSlozkuSchemat(dir.path());
    }
    void TearDown() override
    {
        framework::globals().DirSablony = puvodniSablony;
        // The temporary folder goes away with the fixture, so the default must not keep pointing
        // at it; it is set to the source tree's copy.
        framework::nastavVychoziSlozkuSchemat(zt::sourcePath(QStringLiteral("templates/Sablony/schemata")));
    }
    QTemporaryDir dir;
    QString puvodniSablony;
};

// Each row breaks one rule of kSchema, so the fragments can be tied to a single fault. The first
// row, with no fragments, shows that the base document passes.
TEST_F(SchemaCheck, RefusalNamesTheElementItsValueAndTheReason)
{
    const QString ok5 = QStringLiteral("46001"), okr = QStringLiteral("<okres>181</okres>");
    struct Pripad {
        const char *nazev;
        QByteArray xml;
        QStringList zprava; // fragments; empty: valid
    };
    // "460 01" fails the pattern of five digits, "Jaroslava" has nine characters where five are
    // allowed, and the version "10" lacks its dot. A missing okres is reported on podani, which
    // has child elements and so is named without a value. The control character is caught in the
    // raw bytes before the parse, hence its code in the message.
    const Pripad pripady[] = {
        {"valid", dokument(ok5, QStringLiteral("A"), QStringLiteral("Jana"), okr), {}},
        {"postcode with a blank", dokument(QStringLiteral("460 01"), QStringLiteral("A"), QStringLiteral("Jana"), okr),
         {QStringLiteral("zk.xsd"), QStringLiteral("prvek „psc“ s hodnotou „460 01“"), QStringLiteral("tvar")}},
        {"code outside the list", dokument(ok5, QStringLiteral("X"), QStringLiteral("Jana"), okr),
         {QStringLiteral("prvek „druh“ s hodnotou „X“"), QStringLiteral("povolenými")}},
        {"too long", dokument(ok5, QStringLiteral("1"), QStringLiteral("Jaroslava"), okr),
         {QStringLiteral("prvek „jmeno“ s hodnotou „Jaroslava“"), QStringLiteral("dlouhá")}},
        {"not a number", dokument(ok5, QStringLiteral("1"), QStringLiteral("Jana"), QStringLiteral("<okres>18a</okres>")),
         {QStringLiteral("prvek „okres“ s hodnotou „18a“")}},
        {"empty value", dokument(QString(), QStringLiteral("1"), QStringLiteral("Jana"), okr),
         {QStringLiteral("prvek „psc“ s prázdnou hodnotou")}},
        {"missing element", dokument(ok5, QStringLiteral("1"), QStringLiteral("Jana"), QString()),
         {QStringLiteral("prvek „podani“"), QStringLiteral("chybí povinný prvek")}},
        {"attribute", dokument(ok5, QStringLiteral("1"), QStringLiteral("Jana"), okr, QStringLiteral("10")),
         {QStringLiteral("atribut „verze“ prvku „podani“ s hodnotou „10“")}},
        {"empty attribute", dokument(ok5, QStringLiteral("1"), QStringLiteral("Jana"), okr, QString()),
         {QStringLiteral("atribut „verze“ prvku „podani“ s prázdnou hodnotou")}},
        {"control character", dokument(ok5, QStringLiteral("1"), QStringLiteral("Ja\x01na"), okr),
         {QStringLiteral("prvek „jmeno“"), QStringLiteral("řídicí znak (kód 1)")}},
        {"not well-formed", QByteArrayLiteral("<podani xmlns=\"urn:zk\"><psc>1</podani>"),
         {QStringLiteral("není správně utvořen")}},
    };
    for (const Pripad &p : pripady) {
        // Puts the row's name into each failure message, as all rows share the same assertions.
        SCOPED_TRACE(p.nazev);
        const io::Status st = framework::over_xml(p.xml, QStringLiteral("zk/zk.xsd"));
        EXPECT_EQ(st.ok(), p.zprava.isEmpty()) << st.error().toStdString();
        // The fragments are looked for one by one, so the text between them may change without
        // breaking the test.
        for (const QString &z : p.zprava)
            EXPECT_TRUE(st.error().contains(z)) << st.error().toStdString() << " lacks " << z.toStdString();
    }
}

// With an empty schema path over_xml stops after the parse and the scan of values; these rows
// cover the byte scan, the parser and the value scan.
TEST_F(SchemaCheck, WithoutASchemaTheFileIsWellFormedWithNoControlCharacterInAValue)
{
    struct Pripad {
        const char *nazev;
        QByteArray xml;
        QString zprava; // empty: accepted
    };
    // The indented row proves that line breaks between elements are accepted while a tab within a
    // text is not. The attribute uses &#10; because a raw line break would reach the check as a
    // space. &#1; has no control byte to find, so it passes the byte scan and is refused by the
    // parser, as XML 1.0 forbids that character.
    const Pripad pripady[] = {
        {"plain, indented", "<?xml version=\"1.0\"?>\r\n<a>\r\n  <jmeno>Jana</jmeno>\r\n  <b x=\"1\"/>\r\n</a>\r\n", {}},
        {"raw control character", "<a><jmeno>Ja\x02na</jmeno></a>", QStringLiteral("prvek „jmeno“ s hodnotou „Ja\\x02na“")},
        {"tab in a value", "<a><jmeno>Ja\tna</jmeno></a>", QStringLiteral("prvek „jmeno“")},
        {"line break in an attribute", "<a><b x=\"1&#10;2\"/></a>", QStringLiteral("atribut „x“ prvku „b“")},
        {"character reference to a control", "<a><jmeno>Ja&#1;na</jmeno></a>", QStringLiteral("není správně utvořen")},
        {"not well-formed", "<a><b></a>", QStringLiteral("není správně utvořen")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const io::Status st = framework::over_xml(p.xml, QString());
        EXPECT_EQ(st.ok(), p.zprava.isEmpty()) << st.error().toStdString();
        // An empty fragment is contained in any string, so accepted rows pass here and are judged
        // by the line above.
        EXPECT_TRUE(st.error().contains(p.zprava)) << st.error().toStdString();
    }
}

// The document itself is valid for kSchema, so the refusal can come only from the schema file that
// does not exist.
TEST_F(SchemaCheck, AMissingSchemaRefusesTheFile)
{
    const io::Status st = framework::over_xml(dokument(QStringLiteral("46001"), QStringLiteral("A"), QStringLiteral("Jana"),
                                                       QStringLiteral("<okres>1</okres>")),
                                              QStringLiteral("zk/neni.xsd"));
    ASSERT_FALSE(st.ok());
    // The file name stands directly before the verb because the message gives the full path, which
    // ends in it.
    EXPECT_TRUE(st.error().contains(QStringLiteral("neni.xsd nelze načíst"))) << st.error().toStdString();
}

// Three saves to one path: refused with nothing there, accepted, then refused over the accepted
// file. The four-digit postcode "4600" is what gets the first and third refused.
TEST_F(SchemaCheck, ARefusedFileIsNotWrittenAndAnAcceptedOneIs)
{
    const QString cesta = dir.filePath(QStringLiteral("vystup.xml"));
    const io::Status spatne = framework::zapis_overene_xml(
        cesta, dokument(QStringLiteral("4600"), QStringLiteral("A"), QStringLiteral("Jana"), QStringLiteral("<okres>1</okres>")),
        QStringLiteral("zk/zk.xsd"));
    ASSERT_FALSE(spatne.ok());
    EXPECT_TRUE(spatne.error().contains(QStringLiteral("nebyl uložen")));
    EXPECT_FALSE(QFile::exists(cesta));
    // Lists the top folder only, so zk/zk.xsd does not count; zero means that no temporary or
    // set-aside file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    const QByteArray dobre =
        dokument(QStringLiteral("46001"), QStringLiteral("A"), QStringLiteral("Jana"), QStringLiteral("<okres>1</okres>"));
    ASSERT_TRUE(framework::zapis_overene_xml(cesta, dobre, QStringLiteral("zk/zk.xsd")).ok());
    // Compared byte for byte, so the CRLF line ends must survive the write as well.
    EXPECT_EQ(zt::readFile(cesta), dobre);

    // A refused file of the same name leaves no earlier one to be taken for it.
    const io::Status znovu = framework::zapis_overene_xml(
        cesta, dokument(QStringLiteral("4600"), QStringLiteral("A"), QStringLiteral("Jana"), QStringLiteral("<okres>1</okres>")),
        QStringLiteral("zk/zk.xsd"));
    ASSERT_FALSE(znovu.ok());
    EXPECT_FALSE(QFile::exists(cesta));
    // The set-aside file must hold the accepted bytes, not those just refused.
    EXPECT_EQ(zt::readFile(cesta + QStringLiteral(".predchozi")), dobre);
    EXPECT_TRUE(znovu.error().contains(QStringLiteral("Dřívější soubor téhož jména byl přesunut do ")
                                       + QDir::toNativeSeparators(cesta + QStringLiteral(".predchozi"))))
        << znovu.error().toStdString();
}

// A writer that refuses its own values before the save treats an earlier file of the name as the
// schema's refusal does, in the same words; with no earlier file it only says the file was not saved.
TEST_F(SchemaCheck, AWritersOwnRefusalSetsTheEarlierFileAsideInTheSameWords)
{
    const QString cesta = dir.filePath(QStringLiteral("vystup.xml"));
    const QString nativni = QDir::toNativeSeparators(cesta);
    const QByteArray dobre =
        dokument(QStringLiteral("46001"), QStringLiteral("A"), QStringLiteral("Jana"), QStringLiteral("<okres>1</okres>"));
    // A real save first, so that there is an earlier file for the refusal to move.
    ASSERT_TRUE(framework::zapis_overene_xml(cesta, dobre, QStringLiteral("zk/zk.xsd")).ok());

    const io::Status st = framework::odmitni_soubor(cesta, QStringLiteral("Není vyplněno: PSČ."));
    ASSERT_FALSE(st.ok());
    // The whole message is compared, since writers' own refusals and the schema's must read alike.
    // A single arg call replaces both occurrences of %1.
    EXPECT_EQ(st.error(), QStringLiteral("Není vyplněno: PSČ.\nSoubor %1 nebyl uložen.\n"
                                         "Dřívější soubor téhož jména byl přesunut do %1.predchozi.")
                              .arg(nativni));
    EXPECT_FALSE(QFile::exists(cesta));
    EXPECT_EQ(zt::readFile(cesta + QStringLiteral(".predchozi")), dobre);

    // Nothing stands at the path any more, so the third sentence is missing and the copy set aside
    // before must not be deleted.
    const io::Status znovu = framework::odmitni_soubor(cesta, QStringLiteral("Není vyplněno: PSČ."));
    EXPECT_EQ(znovu.error(), QStringLiteral("Není vyplněno: PSČ.\nSoubor %1 nebyl uložen.").arg(nativni));
    EXPECT_EQ(zt::readFile(cesta + QStringLiteral(".predchozi")), dobre) << "the set-aside file stays";
}

// A cp1250 file's message shows its letters as they are and the attribute with its own value only.
TEST_F(SchemaCheck, AControlCharacterOfACp1250FileIsShownByItsAttributeAndLetters)
{
    const QByteArray xml = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                                             "<a><b obec=\"Hradec Kr\xe1lov\x01\xe9\" psc=\"50002\"/><c>Kr\xe1l\x02</c></a>");
    const io::Status st = framework::over_xml(xml, QString());
    ASSERT_FALSE(st.ok());
    EXPECT_TRUE(st.error().contains(
        QStringLiteral("atribut „obec“ prvku „b“ s hodnotou „Hradec Králov\\x01é“ obsahuje řídicí znak (kód 1), řádek 2")))
        << st.error().toStdString();
    // The value must stop at its own closing quote and not run on into the next attribute.
    EXPECT_FALSE(st.error().contains(QStringLiteral("psc"))) << st.error().toStdString();

    // The same decoding for element text, which over_xml cuts out of the bytes by another branch
    // than an attribute's value.
    const io::Status prvek = framework::over_xml(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
                                                                   "<a><c>Kr\xe1l\x02</c></a>"),
                                                 QString());
    EXPECT_TRUE(prvek.error().contains(QStringLiteral("prvek „c“ s hodnotou „Král\\x02“"))) << prvek.error().toStdString();
}

// The writers' schemas load from the delivered copy with their includes, and the build puts that
// copy into the program root, where a user's installation finds it.
TEST(DeliveredSchemas, EveryOneLoadsWithItsIncludesAndTravelsWithTheProgramRoot)
{
    // The source copy serves as the reference; the program root's path is joined from string
    // literals at compile time.
    const QString zdroj = zt::sourcePath(QStringLiteral("templates/Sablony/schemata"));
    const QString koren = QStringLiteral(ZORVAT_ROOT_DIR_TEST "/Sablony/schemata");
    const QStringList hlavni{
        QStringLiteral("cssz/eldp09/ELDP09.xsd"),          QStringLiteral("cssz/nempri25-1.0/NEMPRI25.xsd"),
        QStringLiteral("cssz/onz2022/ONZ2022_20230616.xsd"), QStringLiteral("cssz/ozuspoj-1.2/OZUSPOJ23.xsd"),
        QStringLiteral("cssz/pvpoj25-standalone/PVPOJ25.xsd"), QStringLiteral("epo/dphdp3_epo2.xsd"),
        QStringLiteral("epo/dphkh1_epo2.xsd"),             QStringLiteral("epo/dphshv_epo2.xsd"),
        QStringLiteral("jmhz/jmhz-1.4.3.4/jmhzPodani.xsd"), QStringLiteral("jmhz/regzec-1.4.0.4/REGZEC25.xsd"),
        QStringLiteral("jmhz/regzeldopl-1.2/REGZELDOPL25.xsd")};
    for (const QString &s : hlavni) {
        SCOPED_TRACE(s.toStdString());
        // An unknown root element gets the "kořenový prvek" reason only after the schema has
        // loaded; a schema that failed to load would be refused with "nelze načíst" instead. No
        // valid sample of each filing is needed this way.
        const io::Status st = framework::over_xml("<neznamy/>", s);
        ASSERT_FALSE(st.ok());
        EXPECT_TRUE(st.error().contains(QStringLiteral("kořenový prvek"))) << st.error().toStdString();
    }
    // Walks the subfolders too, so the included files are compared and not just the main schemas
    // listed above.
    for (QDirIterator it(zdroj, {QStringLiteral("*.xsd")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString soubor = it.next();
        const QString relativni = QDir(zdroj).relativeFilePath(soubor);
        // The plain comparison within EXPECT_TRUE keeps whole file contents out of the failure
        // output; the relative path names the file.
        EXPECT_TRUE(zt::readFile(koren + QLatin1Char('/') + relativni) == zt::readFile(soubor)) << relativni.toStdString();
    }
}

} // namespace

namespace {

// The schema tests read written files back with xmllint; without it they fail, naming why.
TEST(XmllintHelper, WithoutTheValidatorOnThePathTheCheckFailsWithTheReason)
{
    // The dash makes xmllint read standard input, and --noout stops it from printing the document
    // back.
    const QStringList args{QStringLiteral("--noout"), QStringLiteral("-")};
    // Accepting good input and rejecting bad input first shows that xmllint works here, so the
    // failures below come from `bezPath` and not from a missing tool.
    ASSERT_TRUE(zt::xmllintPrijal(args, "<a/>"));
    EXPECT_FALSE(zt::xmllintPrijal(args, "<a>"));
    // Must stay alive to the end of the test; the runs below are expected not to start while it
    // exists.
    const zt::BezPath bezPath;
    const zt::Xmllint r = zt::xmllint(args, "<a/>");
    // A run that did not start is told apart from one that rejected its input, and it must not
    // count as success either.
    EXPECT_FALSE(r.spusten);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.duvod.contains(QStringLiteral("could not be started"))) << r.duvod.toStdString();
    // The result is kept in a variable so that its failure message can be examined without failing
    // this test.
    const ::testing::AssertionResult a = zt::xmllintPrijal(args, "<a/>");
    EXPECT_FALSE(a);
    EXPECT_NE(std::string(a.message()).find("could not be started"), std::string::npos) << a.message();
}

} // namespace
