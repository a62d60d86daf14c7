// The files the monthly report scenario writes: the document against the authority's schema, what
// it holds, the zip around it and the envelope embedding it; and the corrective copy it ends with.
#include "framework/scenario/runner.h"
#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "../../jmhz/tests/xml_check.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString S(const char *s) { return QString::fromUtf8(s); }

// Runs the external unzip program and returns its standard output. If it cannot be started the
// result is empty, and the comparisons in the tests fail.
QByteArray unzip(const QStringList &args)
{
    QProcess p;
    p.start(S("unzip"), args);
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// Collects the texts of all elements of that name in document order. The name includes its prefix,
// and only elements without attributes or child elements match: <n1:mesic>3</n1:mesic> gives "3".
// Entities are not decoded.
QStringList prvky(const QByteArray &xml, const char *jmeno)
{
    QStringList r;
    const QRegularExpression re(S("<%1>([^<]*)</%1>").arg(QLatin1String(jmeno)));
    for (const QRegularExpressionMatch &m : re.globalMatch(QString::fromUtf8(xml)))
        r << m.captured(1);
    return r;
}

// The scenario runs once for the whole suite and the tests only read what it left behind, so they
// do not depend on each other's order. If the run failed, SetUp stops every test with the runner's
// message.
class MesicniHlaseni : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        runner = new scenario::Runner;
        ok = runner->runFile(zt::sourcePath(S("payroll/employer_report/tests/mesicni_hlaseni.scn")));
    }
    static void TearDownTestSuite() { delete runner; }
    void SetUp() override { ASSERT_TRUE(ok) << runner->failure().toStdString(); }

    static QString vystup(const char *nazev) { return QDir(runner->tree().outputs()).filePath(S(nazev)); }
    // Returns the first column of each row as text, whatever else the query selects.
    static QStringList sloupec(db::Database &d, const QString &sql)
    {
        QStringList r;
        for (const db::Record &z : d.select(sql))
            r << z.value(0).toString();
        return r;
    }

    static inline scenario::Runner *runner = nullptr;
    static inline bool ok = false;
};

TEST_F(MesicniHlaseni, TheXmlIsValidAndHoldsBothRelationsWithThePrimarysFamily)
{
    const QByteArray xml = zt::readFile(vystup("JMHZ_2026_3_Typ_R.xml"));
    ASSERT_FALSE(xml.isEmpty());
    // An empty string means the schema found no errors.
    EXPECT_EQ(jt::chybySchematu(xml, S("jmhz-1.4.3.4/jmhzPodani.xsd")), QString());
    EXPECT_EQ(prvky(xml, "n1:variabilniSymbol"), QStringList{S("1234567890")});
    EXPECT_EQ(prvky(xml, "n1:mesic"), QStringList{S("3")});
    EXPECT_EQ(prvky(xml, "n1:primarniPpv"), (QStringList{S("true"), S("false")}));
    // In document order: the primary form's employee, then three people of that family, two
    // children and the supporting person, then the employee of the second form.
    EXPECT_EQ(prvky(xml, "form:prijmeni"), (QStringList{S("Nováková"), S("Dítě"), S("Dítě"), S("Dítě"), S("Dvořák")}));
    // The cards hold the orders 1 and 5; the second has to come out as 3.
    EXPECT_EQ(prvky(xml, "form:poradi"), (QStringList{S("1"), S("3")}));
    EXPECT_EQ(xml.count("<form:jinaOsoba>"), 1);
    // One pension record for each of the two relations.
    EXPECT_EQ(xml.count("<form:eldp>"), 2);
    // The XML must start without a byte-order mark, while the HTML envelope must have one.
    EXPECT_FALSE(xml.startsWith("\xEF\xBB\xBF"));
}

TEST_F(MesicniHlaseni, TheZipHoldsTheXmlAndTheEnvelopeEmbedsIt)
{
    const QByteArray xml = zt::readFile(vystup("JMHZ_2026_3_Typ_R.xml"));
    ASSERT_FALSE(xml.isEmpty());
    // This option lists bare entry names, one a line, so equality also proves that the archive
    // holds nothing else.
    EXPECT_EQ(unzip({S("-Z1"), vystup("JMHZ_2026_3_Typ_R.zip")}), QByteArray("JMHZ_2026_3_Typ_R.xml\n"));
    // Writes the entry's bytes alone to the output, so it can be compared directly with the file
    // on disk.
    EXPECT_EQ(unzip({S("-p"), vystup("JMHZ_2026_3_Typ_R.zip")}), xml);
    const QByteArray html = zt::readFile(vystup("JMHZ_2026_3_Typ_R.html"));
    EXPECT_TRUE(html.startsWith("\xEF\xBB\xBF"));
    // The document must appear in the envelope byte for byte, unescaped, and exactly once.
    EXPECT_EQ(html.count(xml), 1);
}

TEST_F(MesicniHlaseni, TheCorrectiveCopyHasNewIdsTheSameGuidAndNoRecomputation)
{
    db::Database d(runner->tree().dataRoot() + S("/FIRMA26/Mzdy"));
    // Insertion order puts the source report first and its copy second; the checks below rely on
    // it.
    const std::vector<db::Record> podani = d.select(S("SELECT * FROM Podani ORDER BY rowid"));
    ASSERT_EQ(podani.size(), 2u);
    const QString zdroj = podani[0].value(S("ID")).toString(), oprava = podani[1].value(S("ID")).toString();
    EXPECT_EQ(podani[1].value(S("A001")), podani[0].value(S("A001")));
    // The copy has an ID of its own and points to its source through IDPodani, while A001 is the
    // identifier both share.
    EXPECT_EQ(podani[1].value(S("IDPodani")).toString(), zdroj);
    EXPECT_TRUE(podani[0].value(S("StavPodani")).toBool());
    EXPECT_FALSE(podani[1].value(S("StavPodani")).toBool());
    EXPECT_EQ(podani[1].value(S("A221")), podani[0].value(S("A221")));

    for (const char *t : {"Pomery", "Souhrny", "PEldp", "PDeti", "PVyzivuje"}) {
        SCOPED_TRACE(t);
        const QString tabulka = S(t);
        // Zero means that no ID occurs twice, so the copied rows received new ones.
        EXPECT_EQ(sloupec(d, S("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM ") + tabulka), QStringList{S("0")});
        // Every row of the copy equals its source but for the identifiers and the form type.
        const std::vector<db::Record> radky = d.select(S("SELECT * FROM ") + tabulka + S(" ORDER BY rowid"));
        // The first half of the rows belongs to the source and the second to the copy in the same
        // order, so row i pairs with row pul + i: of four rows, 0 with 2 and 1 with 3.
        ASSERT_EQ(radky.size() % 2, 0u);
        const size_t pul = radky.size() / 2;
        for (size_t i = 0; i < pul; ++i) {
            EXPECT_EQ(radky[i].value(S("IDPodani")).toString(), zdroj);
            EXPECT_EQ(radky[pul + i].value(S("IDPodani")).toString(), oprava);
            for (const QString &pole : radky[i].names()) {
                // These four fields may differ between a row and its copy. Any other difference
                // would mean that a value was recomputed or lost while copying.
                if (!QStringList{S("ID"), S("IDPodani"), S("IDPomery"), S("A016")}.contains(pole)) {
                    EXPECT_EQ(radky[pul + i].value(pole), radky[i].value(pole)) << pole.toStdString();
                }
            }
        }
    }
    // A single distinct value shows that every relation of the copy has the form type O.
    EXPECT_EQ(sloupec(d, S("SELECT DISTINCT A016 FROM Pomery WHERE IDPodani = '") + oprava + S("'")), QStringList{S("O")});
}

} // namespace
