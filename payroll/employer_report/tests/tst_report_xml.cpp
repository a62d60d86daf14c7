// The report file for upload: the document against the authority's schema and a golden file,
// the writer's refusals, the zip and the envelope.
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/employer_report/report_xml.h"
#include "payroll/jmhz/regzec.h"
#include "report_fixture.h"
#include "../../jmhz/tests/xml_check.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

namespace {

namespace h = payroll::hlaseni;
using V = QVariantMap;

const QString kSchema = QStringLiteral("jmhz-1.4.3.4/jmhzPodani.xsd");

// Describes one relation for zaloz() as differences from valid defaults. An empty map therefore
// means a row with the defaults, not a missing row.
struct Pomer {
    V pomer;               // over the valid defaults
    std::optional<V> souhrn; // none: no Souhrny row
    // One row is inserted for each map in these lists, so {V{}, V{}} would give two rows with the
    // same default values.
    std::vector<V> deti, jini, eldp;
    // The defaults make Pomer{} a complete valid relation: a Souhrny row and one ELDP row, no
    // children and no other supported persons. Passing std::nullopt or an empty last list removes
    // what is otherwise there.
    Pomer(V p = {}, std::optional<V> s = V{}, std::vector<V> d = {}, std::vector<V> j = {}, std::vector<V> e = {V{}})
        : pomer(std::move(p)), souhrn(std::move(s)), deti(std::move(d)), jini(std::move(j)), eldp(std::move(e))
    {
    }
};

// Returns the base with the changes laid over it; the base is taken by value, so the caller's map
// stays as it was. insert() replaces the value of an existing key, so in nested calls the
// outermost changes win. A change to QVariant() keeps the key with a null value, which is how a
// test blanks a default.
V s(V zaklad, const V &zmeny)
{
    for (auto it = zmeny.begin(); it != zmeny.end(); ++it)
        zaklad.insert(it.key(), it.value());
    return zaklad;
}

// Pads the number to eight decimal digits: guid(99) is {00000099-0000-4000-8000-000000000000}. The
// document carries the same value without the braces.
QString guid(int n)
{
    return QStringLiteral("{%1-0000-4000-8000-000000000000}").arg(n, 8, 10, QLatin1Char('0'));
}

// Each test gets a fresh company tree and database. The usual path is zaloz() to insert a report,
// zdroj() for the directories and e-mail, then napis() to generate the document and read it back
// from the disk.
class ReportXml : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    QString vystupy = tree.outputs();

    void SetUp() override { rt::zalozTabulky(mzdy); }

    // Inserts a report with its relations and their dependent rows, and returns the report's id.
    // Untouched defaults describe a report for March 2025 that the writer accepts; podani changes
    // the report row and each Pomer its own rows. The report row comes first because the others
    // refer to its id.
    QString zaloz(const std::vector<Pomer> &pomery, const V &podani = {})
    {
        const QString id = h::vlozRadek(mzdy, h::Podani,
                                        s({{QStringLiteral("A001"), guid(99)},
                                           {QStringLiteral("A005"), QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9))},
                                           {QStringLiteral("A007"), QStringLiteral("R")},
                                           {QStringLiteral("A010"), 3},
                                           {QStringLiteral("A011"), 2025},
                                           {QStringLiteral("A221"), QStringLiteral("1234567890")},
                                           {QStringLiteral("A023"), 40000},
                                           {QStringLiteral("A024"), 9960},
                                           {QStringLiteral("A027"), 9960},
                                           {QStringLiteral("A028"), 2840},
                                           {QStringLiteral("A029"), 12800},
                                           {QStringLiteral("A033"), 12800},
                                           {QStringLiteral("A034"), 3500},
                                           {QStringLiteral("StavPodani"), false}},
                                          podani));
        // Relations are numbered from 1, and findings name them by this number; 0 in a finding
        // stands for the report itself.
        int cislo = 0;
        for (const Pomer &p : pomery) {
            ++cislo;
            // The number also goes into the identifiers, so relations of one report differ: the
            // second gets guid(2), A051 1000000002 and A228 55502. The pattern keeps A051 at ten
            // digits for up to nine relations.
            const V pomer = s({{QStringLiteral("IDPodani"), id},
                               {QStringLiteral("RelCislo"), cislo},
                               {QStringLiteral("A012"), guid(cislo)},
                               {QStringLiteral("A016"), QStringLiteral("R")},
                               {QStringLiteral("A495"), true},
                               {QStringLiteral("A051"), QStringLiteral("100000000%1").arg(cislo)},
                               {QStringLiteral("A228"), QStringLiteral("5550%1").arg(cislo)},
                               {QStringLiteral("A229"), QStringLiteral("Praha")},
                               {QStringLiteral("A230"), QStringLiteral("554782")},
                               {QStringLiteral("A231"), QStringLiteral("CZ")},
                               {QStringLiteral("A239"), QStringLiteral("1")},
                               {QStringLiteral("A259"), 168},
                               {QStringLiteral("A260"), 168},
                               {QStringLiteral("A261"), 40},
                               {QStringLiteral("A265"), 31},
                               {QStringLiteral("A268"), 168},
                               {QStringLiteral("A328"), 30000},
                               {QStringLiteral("A329"), 30000},
                               {QStringLiteral("A345"), 178.571},
                               {QStringLiteral("A354"), QDate(2024, 1, 1)},
                               {QStringLiteral("A355"), QDate(2025, 3, 31)},
                               {QStringLiteral("A476"), 30000},
                               {QStringLiteral("A477"), 30000},
                               {QStringLiteral("A478"), 30000},
                               {QStringLiteral("A370"), 2130},
                               {QStringLiteral("A481"), 7470},
                               {QStringLiteral("A535"), 30000}},
                              p.pomer);
            const QString idPomeru = h::vlozRadek(mzdy, h::Pomery, pomer);
            // Dependent rows carry both keys, the report's and the relation's, so they can be
            // inserted only after the relation has its id.
            const V klice{{QStringLiteral("IDPodani"), id}, {QStringLiteral("IDPomery"), idPomeru}};
            // A495 is read after the overrides. A relation with A495 false gets no Souhrny row
            // even though its souhrn holds the default empty map.
            if (p.souhrn && pomer.value(QStringLiteral("A495")).toBool())
                h::vlozRadek(mzdy, h::Souhrny,
                             s(s(klice, {{QStringLiteral("A286"), 30000},
                                         {QStringLiteral("A289"), 30000},
                                         {QStringLiteral("A297"), 30000},
                                         {QStringLiteral("A298"), 4500},
                                         {QStringLiteral("A305"), 1930},
                                         {QStringLiteral("A344"), 24000},
                                         {QStringLiteral("A482"), 2700},
                                         {QStringLiteral("A371"), 1350}}),
                               *p.souhrn));
            // ELDP rows do not depend on A495: a secondary relation gets its default record too.
            for (const V &e : p.eldp)
                h::vlozRadek(mzdy, h::PEldp,
                             s(s(klice, {{QStringLiteral("A240"), QStringLiteral("1DF")},
                                         {QStringLiteral("A241"), QDate(2025, 3, 1)},
                                         {QStringLiteral("A242"), QDate(2025, 3, 31)},
                                         {QStringLiteral("A356"), 31},
                                         {QStringLiteral("A245"), 30000}}),
                               e));
            for (const V &d : p.deti)
                h::vlozRadek(mzdy, h::PDeti,
                             s(s(klice, {{QStringLiteral("A435"), QStringLiteral("Eva")},
                                         {QStringLiteral("A436"), QStringLiteral("Nováková")},
                                         {QStringLiteral("A440"), QStringLiteral("1")}}),
                               d));
            for (const V &j : p.jini)
                h::vlozRadek(mzdy, h::PVyzivuje,
                             s(s(klice, {{QStringLiteral("A441"), QStringLiteral("Petr")},
                                         {QStringLiteral("A442"), QStringLiteral("Novák")}}),
                               j));
        }
        return id;
    }

    // The template directory is a parameter so that a test can put its own or an empty one in
    // place of the delivered one.
    h::ZdrojPodani zdroj(const QString &sablony = zt::sourcePath(QStringLiteral("templates/Sablony"))) const
    {
        h::ZdrojPodani z;
        z.dirVystupy = vystupy;
        z.dirSablony = sablony;
        // The address has blanks round it, so a run that expects no findings also shows that the
        // writer accepts them.
        z.email = QStringLiteral("  mzdy@firma.cz ");
        return z;
    }

    // The written document; fails the test on findings.
    QByteArray napis(const QString &id, const h::ZdrojPodani &z)
    {
        // An error and a finding are reported in different ways: the result is false only when the
        // run itself failed, while findings come inside a successful result.
        const auto r = h::GenerujPodani(mzdy, id, z);
        EXPECT_TRUE(r) << r.error().toStdString();
        // The fatal assertions of gtest need a function returning void, so the failure is recorded
        // and an empty array returned. Callers that depend on the content assert that it is not
        // empty.
        if (!r)
            return {};
        // Findings mean a refused report, so one of them fails the calling test, with the
        // relation's number and the text in the message.
        for (const h::NalezKontroly &n : r->nalezy)
            ADD_FAILURE() << n.CisloPracovnika << " " << n.Popis.toStdString();
        return r->xml.isEmpty() ? QByteArray() : zt::readFile(r->xml);
    }
    QByteArray napis(const QString &id) { return napis(id, zdroj()); }

    // The report of the golden file: three relations.
    QString trojice()
    {
        // The relations differ in what they leave out. The first is signed (A419) and has a child
        // and an advance on tax; the second has no hours worked and a base of 1200 in A307 with
        // 180 in A309; the third is secondary, so it has no Souhrny row. The counts in the golden
        // test follow from this. A change here changes the golden file.
        return zaloz({
            Pomer{{{QStringLiteral("A268"), 160.5}, {QStringLiteral("A269"), 4}},
                  V{{QStringLiteral("A419"), true}, {QStringLiteral("A299"), 2570}, {QStringLiteral("A303"), 1267},
                    {QStringLiteral("A304"), 0}},
                  {V{{QStringLiteral("A438"), QStringLiteral("150101/1234")}}},
                  {V{}}},
            Pomer{{{QStringLiteral("A268"), 0}, {QStringLiteral("A269"), 3}, {QStringLiteral("A328"), 0}},
                  V{{QStringLiteral("A307"), 1200}, {QStringLiteral("A309"), 180}}},
            Pomer{{{QStringLiteral("A495"), false}, {QStringLiteral("A372"), true}, {QStringLiteral("A373"), 20},
                   {QStringLiteral("A374"), QStringLiteral("A")}}},
        });
    }
};

// tzset() makes the C library read TZ again; setting the variable alone may leave the zone it has
// already loaded in force.
void nastavTz(const char *tz)
{
    qputenv("TZ", tz);
    tzset();
}

TEST_F(ReportXml, ThreeRelationsEqualTheGoldenFileAndPassTheSchema)
{
    // The zone belongs to the whole process. It is saved here and put back before the checks, and
    // as napis() never leaves the test early, the restoring line is always reached.
    const QByteArray tz = qgetenv("TZ");
    nastavTz("Europe/Prague");
    const QString id = trojice();
    const QByteArray xml = napis(id);
    // The same rows are written a second time under another zone, so the two documents can differ
    // only through the conversion of local time.
    nastavTz("UTC");
    const QByteArray utc = napis(id);
    nastavTz(tz.isEmpty() ? "" : tz.constData());

    // An empty string means that the schema found nothing wrong.
    EXPECT_EQ(jt::chybySchematu(xml, kSchema), QString());
    // The golden file names no release: the registrations' version goes in.
    QByteArray golden = zt::readFile(zt::sourcePath(QStringLiteral("payroll/employer_report/tests/golden/JMHZ_2025_3_Typ_R.xml")));
    // Line ends are first brought to LF and then to CRLF. The golden file thus compares equal
    // whichever ends it was checked out with, and a CRLF in it does not turn into CR CR LF.
    golden.replace("@VERZE@", payroll::jmhz::verzeProgramu().toUtf8()).replace("\r\n", "\n").replace("\n", "\r\n");
    EXPECT_EQ(xml, golden);
    // The XML has no byte order mark, while the HTML envelope starts with one.
    EXPECT_FALSE(xml.startsWith("\xEF\xBB\xBF"));
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(xml.count("\n"), xml.count("\r\n"));
    // The total is two above the three relations; a report with no relations likewise counts 2 in
    // its batch in the next test.
    EXPECT_TRUE(xml.contains("<n1:formularePocetCelkem>5</n1:formularePocetCelkem>"));
    // A005 holds the local time 14:05:09. Prague is one hour ahead of UTC on 1 March, which gives
    // 13:05:09Z; under UTC the hour stays 14.
    EXPECT_TRUE(xml.contains("<n1:datumVyplneni>2025-03-01T13:05:09Z</n1:datumVyplneni>"));
    EXPECT_TRUE(utc.contains("<n1:datumVyplneni>2025-03-01T14:05:09Z</n1:datumVyplneni>"));
    EXPECT_TRUE(xml.contains("<n1:idPodani>00000099-0000-4000-8000-000000000000</n1:idPodani>"));
    // The birth number is stored as 150101/1234 and written without its slash.
    EXPECT_TRUE(xml.contains("<form:rodneCislo>1501011234</form:rodneCislo>"));
    EXPECT_TRUE(xml.contains("<form:pocet>160.5</form:pocet>"));
    // Only the first relation has an advance: the second is taxed at the special rate through
    // A307, and the third has no summary.
    EXPECT_EQ(xml.count("<form:zalohaNaDan>"), 1);
    EXPECT_TRUE(xml.contains("<form:zvlastniSazbaDane>\r\n            <form:zakladDane>1200</form:zakladDane>"));
    // A stored 0 is written as a value here, not left out as if it were null.
    EXPECT_TRUE(xml.contains("<form:mzdaZuctovana>0</form:mzdaZuctovana>"));
    EXPECT_EQ(xml.count("<form:mzdaRozpad>"), 2);
    // One for each Souhrny row, so the secondary relation adds none.
    EXPECT_EQ(xml.count("<form:souhrnDataZec>"), 2);
    // A finished run leaves the path in this global for the online check to read. The month in the
    // name is not padded.
    EXPECT_EQ(framework::globals().FXmlSoubor, QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.xml")));
}

TEST_F(ReportXml, EveryWrittenDocumentPassesTheSchema)
{
    // One report and the pieces its document must and must not contain. The name goes into the
    // failure trace, and its beginning also selects the e-mail in the loop below.
    struct Case {
        const char *nazev;
        std::vector<Pomer> pomery;
        V podani;
        // These are matched against the raw bytes, so a piece spanning lines fixes the CRLF and
        // the indentation too. A piece ending in "<" fixes the whole value: ">12<" does not match
        // 120 or 12.5.
        std::vector<QByteArray> obsahuje, neobsahuje;
    };
    // Numbers are written with two decimals at most: 173.08025 becomes 173.08, and 37.125, an
    // exact tie, goes to the even 37.12 and not to 37.13. Null and 0 are kept apart field by
    // field: A286 0 is still written, while A309 gives no srazenaDan for either. Some fields
    // depend on others: children appear only with A419 set, the parts of the hours not worked only
    // with a total above 0, and the yearly data only for month 12.
    const std::vector<Case> cases{
        {"no relations", {}, {}, {"<n1:formularePocetVBaliku>2<"}, {"formulareOsob"}},
        {"average of 173.08025", {Pomer{{{QStringLiteral("A345"), 173.08025}}}}, {}, {"<form:vydelekPrumernyHod>173.08<"}, {}},
        {"weekly time halves to even", {Pomer{{{QStringLiteral("A261"), 37.125}}}}, {}, {"<form:stanovenaTydenniDoba>37.12<"}, {}},
        {"employer's relief",
         {Pomer{}},
         {{QStringLiteral("A030"), 1}, {QStringLiteral("A031"), 32000}, {QStringLiteral("A032"), 1600},
          {QStringLiteral("A033"), 11200}},
         {"<pvpoj:slevaZamestnavatele>\r\n      <pvpoj:pocetZamestnancu>1</pvpoj:pocetZamestnancu>\r\n      "
          "<pvpoj:uhrnVymerovacichZakladu>32000</pvpoj:uhrnVymerovacichZakladu>\r\n      "
          "<pvpoj:pojistneSleva>1600</pvpoj:pojistneSleva>\r\n    </pvpoj:slevaZamestnavatele>\r\n    <pvpoj:pojistneUhrada>"},
         {"slevyZamestnancu"}},
        {"no relief written without one", {Pomer{}}, {}, {}, {"pvpoj:sleva"}},
        {"A286 0",
         {Pomer{{{QStringLiteral("A239"), QStringLiteral("S")}},
                V{{QStringLiteral("A286"), 0}, {QStringLiteral("A416"), 500}, {QStringLiteral("A417"), 100}}}},
         {},
         {"<form:zuctovanoCelkem>0</form:zuctovanoCelkem>\r\n          </form:prijmy>"},
         {"osvobozenoCelkem", "odmenyNerezident", "prispevekZamestnavatele"}},
        {"A416 for S", {Pomer{{{QStringLiteral("A239"), QStringLiteral("S")}}, V{{QStringLiteral("A416"), 500}}}}, {},
         {"<form:odmenyNerezident>500<"}, {}},
        {"A416 not for 1", {Pomer{{}, V{{QStringLiteral("A416"), 500}}}}, {}, {}, {"odmenyNerezident"}},
        {"A309 null", {Pomer{{}, V{{QStringLiteral("A307"), 1200}, {QStringLiteral("A309"), QVariant()}}}}, {},
         {"<form:zakladDane>1200<"}, {"srazenaDan", "zalohaNaDan"}},
        {"A309 0", {Pomer{{}, V{{QStringLiteral("A307"), 1200}, {QStringLiteral("A309"), 0}}}}, {}, {}, {"srazenaDan"}},
        {"A419 unset with children",
         {Pomer{{}, V{{QStringLiteral("A419"), false}}, {V{}}, {V{}}}},
         {},
         {"<form:prohlaseniPoplatnika>false<"},
         {"prohlaseniPoplatnikaDane", "vyzivovaneDite"}},
        {"A453 unset with one supporting person",
         {Pomer{{}, V{{QStringLiteral("A419"), true}, {QStringLiteral("A453"), false}}, {V{}}, {V{}}}},
         {},
         {"<form:vyzivujeJinaOsoba>true<", "<form:jinaOsoba>"},
         {}},
        {"A357 0",
         {Pomer{{}, V{}, {}, {}, {V{{QStringLiteral("A357"), 0}, {QStringLiteral("A358"), 3}}}}},
         {},
         {"<form:eldp>"},
         {"vylouceneDny"}},
        {"A357 with sickness",
         {Pomer{{}, V{}, {}, {}, {V{{QStringLiteral("A357"), 3}, {QStringLiteral("A358"), 3}}}}},
         {},
         {"<form:docasNeschopnost>3<"},
         {}},
        {"sickness with its compensation days and unpaid leave",
         {Pomer{{}, V{}, {}, {}, {V{{QStringLiteral("A357"), 12}, {QStringLiteral("A358"), 12}, {QStringLiteral("A366"), 14},
                                   {QStringLiteral("A473"), 2}, {QStringLiteral("A474"), 12}}}}},
         {},
         {"<form:docasNeschopnost>12</form:docasNeschopnost>\r\n                <form:vyloucenePar18>14</form:vyloucenePar18>\r\n"
          "                <form:omluvenaNepritomnost>2</form:omluvenaNepritomnost>\r\n"
          "                <form:pracovniNeschopnost>12</form:pracovniNeschopnost>"},
         {"penezitaPomocMaterstvi", "vyplaceniDavek"}},
        {"not registered: the other identification",
         {Pomer{{{QStringLiteral("A051"), QString()},
                 {QStringLiteral("A228"), QString()},
                 {QStringLiteral("A053"), QStringLiteral("Nová")},
                 {QStringLiteral("A054"), QStringLiteral("Jana")},
                 {QStringLiteral("A056"), QDate(1990, 5, 4)},
                 {QStringLiteral("A223"), QDate(2025, 3, 1)}}}},
         {},
         {"<form:prijmeni>Nová</form:prijmeni>", "<form:datumNastupu>2025-03-01<"},
         {"ikMpsv"}},
        {"no ID PPV yet: the other identification",
         {Pomer{{{QStringLiteral("A228"), QString()},
                 {QStringLiteral("A053"), QStringLiteral("Nová")},
                 {QStringLiteral("A054"), QStringLiteral("Jana")},
                 {QStringLiteral("A056"), QDate(1990, 5, 4)},
                 {QStringLiteral("A223"), QDate(2025, 3, 1)}}}},
         {},
         {"<form:druhCinnosti>1</form:druhCinnosti>"},
         {"ikMpsv", "idPpv"}},
        {"blank e-mail: no EmailNotifikace", {Pomer{}}, {}, {"ISDSreport=\"N\""}, {"EmailNotifikace"}},
        {"hours not worked and obstacles every month",
         {Pomer{{{QStringLiteral("A275"), 40}, {QStringLiteral("A276"), 12}, {QStringLiteral("A278"), 16},
                 {QStringLiteral("A279"), 8}, {QStringLiteral("A280"), 4}, {QStringLiteral("A471"), 4},
                 {QStringLiteral("A472"), 2.5}}}},
         {},
         {"<form:hodinyNeodpracCelkem>40</form:hodinyNeodpracCelkem>", "<form:hodinyNeodpracNahrada>12<",
          "<form:hodinyNeodpracNeschop>16<", "<form:hodinyNeodpracDovol>8<", "<form:hodinyNeodpracOcr>4<",
          "<form:prekazkaZamestnanec>4<", "<form:prekazkaZamestnavatel>2.5<"},
         {"zamestnavatelUdajeRok", "specifickaSkutecnost"}},
        // The authority refuses a part of the hours or an obstacle beside a total of 0.
        {"none not worked: the total alone", {Pomer{}}, {}, {"<form:hodinyNeodpracCelkem>0<"},
         {"hodinyNeodpracNahrada", "hodinyNeodpracBezNahrady", "hodinyNeodpracNeschop", "hodinyNeodpracDovol",
          "hodinyNeodpracOcr", "prekazkyVPraci"}},
        {"hours not worked: leave and obstacles as 0", {Pomer{{{QStringLiteral("A275"), 8}, {QStringLiteral("A278"), 8}}}}, {},
         {"<form:hodinyNeodpracNeschop>8<", "<form:hodinyNeodpracDovol>0<", "<form:prekazkaZamestnanec>0<",
          "<form:prekazkaZamestnavatel>0<"},
         {"hodinyNeodpracOcr"}},
        // An agreement outside insurance: its record without a code holds only the days the schema wants.
        {"a pension record without its code",
         {Pomer{{}, V{}, {}, {},
                {V{{QStringLiteral("A240"), QString()}, {QStringLiteral("A241"), QVariant()}, {QStringLiteral("A242"), QVariant()},
                   {QStringLiteral("A356"), 0}, {QStringLiteral("A245"), 0}, {QStringLiteral("A357"), 0}}}}},
         {},
         {"<form:pocetDnu>0</form:pocetDnu>"},
         {"<form:kod>", "<form:platnostOd>", "<form:vymerovaciZaklad>0<"}},
        {"the employer's year data in December",
         {Pomer{}},
         {{QStringLiteral("A010"), 12}, {QStringLiteral("A220"), QStringLiteral("A")}, {QStringLiteral("A214"), QStringLiteral("1, 2")}},
         {"<so:formaVlastnictvi>A</so:formaVlastnictvi>", "<so:typKolektSmlouvy>1<", "<so:typKolektSmlouvy>2<"},
         {}},
        {"no year data outside December",
         {Pomer{}},
         {{QStringLiteral("A220"), QStringLiteral("A")}, {QStringLiteral("A214"), QStringLiteral("1")}},
         {},
         {"zamestnavatelUdajeRok"}},
        {"a specific legal fact with its pay date",
         {Pomer{}, Pomer{{{QStringLiteral("A495"), false}}}},
         {{QStringLiteral("A408"), QStringLiteral("1")}, {QStringLiteral("A409"), QDate(2025, 3, 10)},
          {QStringLiteral("A410"), QDate(2025, 3, 15)}},
         {"<so:typ>1</so:typ>", "<so:datum>2025-03-10</so:datum>", "<form:vyplatniTermin>2025-03-15<"},
         {}},
        {"underground mining and risk work",
         {Pomer{{{QStringLiteral("A270"), 3}, {QStringLiteral("A271"), 17}, {QStringLiteral("A272"), QDate(2025, 3, 20)},
                 {QStringLiteral("A273"), 24.5}, {QStringLiteral("A274"), QStringLiteral("3, 4")}}}},
         {},
         {"<form:smenyUran>3</form:smenyUran>", "<form:smenyOstatni>17<", "<form:expoziceNpeDosazeniDatum>2025-03-20<",
          "<form:hodinyOdpracovanePocet>24.5<", "<form:kategorizaceRizika>3</form:kategorizaceRizika>",
          "<form:kategorizaceRizika>4</form:kategorizaceRizika>"},
         {}},
        {"no mining or risk elements without them", {Pomer{}}, {}, {}, {"hornictvi", "riziko"}},
        {"no pay date without a fact", {Pomer{}}, {{QStringLiteral("A410"), QDate(2025, 3, 15)}}, {}, {"specifickaSkutecnost"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nazev);
        // The cases share one database and one output directory. They also share the default A001,
        // so the report of a case is removed at the end of its round.
        const QString id = zaloz(c.pomery, c.podani);
        h::ZdrojPodani z = zdroj();
        // The switch is the prefix of the case's name, so renaming that case must keep "blank" in
        // front. An address of blanks counts as none: the document is written without
        // EmailNotifikace, whereas a malformed address is refused.
        if (QByteArray(c.nazev).startsWith("blank"))
            z.email = QStringLiteral("  ");
        const QByteArray xml = napis(id, z);
        // An empty document would satisfy every check for absent pieces, so the test stops here
        // instead.
        ASSERT_FALSE(xml.isEmpty());
        // Each document is held against the schema as well, since the expected pieces cover only
        // the part the case is about.
        EXPECT_EQ(jt::chybySchematu(xml, kSchema), QString());
        for (const QByteArray &t : c.obsahuje)
            EXPECT_TRUE(xml.contains(t)) << t.toStdString() << "\n" << xml.toStdString();
        for (const QByteArray &t : c.neobsahuje)
            EXPECT_FALSE(xml.contains(t)) << t.toStdString();
        h::smazPodani(mzdy, id);
    }
}

TEST_F(ReportXml, RefusalsAreFindingsAndWriteNoFile)
{
    // The refusals below share one type, so a case gives only the relation's number and the text.
    const auto nalez = [](int rel, const QString &popis) { return h::NalezKontroly{rel, h::kZorvatChyba, popis}; };
    // Used as a child's surname. The finding is expected to repeat it verbatim, without escaping.
    const QString skript = QStringLiteral("</script><script>alert(1)</script>");
    // A case has exactly one thing wrong and expects exactly one finding; the comparison of whole
    // lists also catches a second finding that follows from the first.
    struct Case {
        const char *nazev;
        std::vector<Pomer> pomery;
        V podani;
        // Empty keeps the valid address from zdroj(); it does not test a missing one.
        QString email;
        h::NalezKontroly nalez;
    };
    // The number in a message is the field's number plus 10000, so A355 is reported as 10355. The
    // cases with a faulty child also set A419, because children of an unsigned relation are not
    // written at all. A471 alone is refused because the missing A275 counts as a total of 0. The
    // nine-digit A221 is one digit short of the default that passes.
    const std::vector<Case> cases{
        {"A355 null", {Pomer{{{QStringLiteral("A355"), QVariant()}}}}, {}, {}, nalez(1, QStringLiteral("10355 pojisteniDo: není vyplněno."))},
        {"primary without Souhrny", {Pomer{{}, std::nullopt}}, {}, {}, nalez(1, QStringLiteral("Primární poměr nemá souhrnná data."))},
        {"no ELDP", {Pomer{{}, V{}, {}, {}, {}}}, {}, {}, nalez(1, QStringLiteral("Poměr nemá záznam ELDP."))},
        {"child order 0", {Pomer{{}, V{{QStringLiteral("A419"), true}}, {V{{QStringLiteral("A440"), QStringLiteral("0")}}}}}, {}, {},
         nalez(1, QStringLiteral("10440 poradi: hodnota „0“ neodpovídá schématu ČSSZ."))},
        {"A012 nezjištěno", {Pomer{{{QStringLiteral("A012"), QStringLiteral("nezjištěno")}}}}, {}, {},
         nalez(1, QStringLiteral("10012 idFormulare: hodnota „nezjištěno“ neodpovídá schématu ČSSZ."))},
        {"empty A230", {Pomer{{{QStringLiteral("A230"), QString()}}}}, {}, {}, nalez(1, QStringLiteral("10230 kodObce: není vyplněno."))},
        {"an obstacle without hours not worked", {Pomer{{{QStringLiteral("A471"), 4}}}}, {}, {},
         nalez(1, QStringLiteral("10471 prekazkaZamestnanec: hodnota 4 nesmí být uvedena, je-li celkový počet neodpracovaných hodin (10275) 0."))},
        {"a base without the pension record's code",
         {Pomer{{}, V{}, {}, {}, {V{{QStringLiteral("A240"), QString()}, {QStringLiteral("A241"), QVariant()}, {QStringLiteral("A242"), QVariant()},
                                    {QStringLiteral("A356"), 0}, {QStringLiteral("A245"), 1200}}}}},
         {}, {},
         nalez(1, QStringLiteral("10245 vymerovaciZaklad: hodnota 1200 nesmí být uvedena, není-li uveden kód ELDP (10240)."))},
        {"script in a child's surname", {Pomer{{}, V{{QStringLiteral("A419"), true}}, {V{{QStringLiteral("A436"), skript}}}}}, {}, {},
         nalez(1, QStringLiteral("10436 prijmeni: hodnota „%1“ neodpovídá schématu ČSSZ.").arg(skript))},
        {"A&B as a child's surname", {Pomer{{}, V{{QStringLiteral("A419"), true}}, {V{{QStringLiteral("A436"), QStringLiteral("A&B")}}}}}, {}, {},
         nalez(1, QStringLiteral("10436 prijmeni: hodnota „A&B“ neodpovídá schématu ČSSZ."))},
        {"A328 -150", {Pomer{{{QStringLiteral("A328"), -150}}}}, {}, {},
         nalez(1, QStringLiteral("10328 mzdaZuctovana: hodnota „-150“ neodpovídá schématu ČSSZ."))},
        {"A221 of nine digits", {}, {{QStringLiteral("A221"), QStringLiteral("123456789")}}, {},
         nalez(0, QStringLiteral("10221 variabilniSymbol: hodnota „123456789“ neodpovídá schématu ČSSZ."))},
        {"a137 @", {}, {}, QStringLiteral("@"), nalez(0, QStringLiteral("E-mail pro odpověď v Nastavení zaměstnavatele není platný."))},
        {"December's form of ownership without a collective agreement", {},
         {{QStringLiteral("A010"), 12}, {QStringLiteral("A220"), QStringLiteral("A")}}, {},
         nalez(0, QStringLiteral("10214 typKolektSmlouvy: není vyplněno."))},
        {"a specific legal fact without its date", {}, {{QStringLiteral("A408"), QStringLiteral("1")}}, {},
         nalez(0, QStringLiteral("10409 datum: není vyplněno."))},
        {"risk hours without their category", {Pomer{{{QStringLiteral("A273"), 8}}}}, {}, {},
         nalez(1, QStringLiteral("10274 kategorizaceRizika: není vyplněno."))},
    };
    const QString xml = QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.xml"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nazev);
        // Cleared before the run, so the check below cannot be affected by a path left from
        // earlier.
        framework::globals().FXmlSoubor.clear();
        const QString id = zaloz(c.pomery, c.podani);
        h::ZdrojPodani z = zdroj();
        if (!c.email.isEmpty())
            z.email = c.email;
        // The check on its own and the generating run must agree, so a user sees the same findings
        // whichever of them is started.
        EXPECT_EQ(h::kontrolaZapisu(mzdy, id, z.email), std::vector<h::NalezKontroly>{c.nalez});
        const auto r = h::GenerujPodani(mzdy, id, z);
        // A refusal is a successful result carrying findings, not an error; reading r below
        // depends on that.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->nalezy, std::vector<h::NalezKontroly>{c.nalez});
        EXPECT_TRUE(r->xml.isEmpty());
        // A refusal leaves neither the XML nor the zip, and no path in the global that a later
        // step could pick up.
        EXPECT_FALSE(QFile::exists(xml));
        EXPECT_FALSE(QFile::exists(QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.zip"))));
        EXPECT_TRUE(framework::globals().FXmlSoubor.isEmpty());
        h::smazPodani(mzdy, id);
    }
}

TEST_F(ReportXml, MoreRelationsThanTheSchemaTakesAreRefused)
{
    // Starts with no relations; the loop adds bare rows, since only their number matters here.
    const QString id = zaloz({});
    // One transaction spares a separate commit for each of the many inserts. It has to be
    // committed before the check reads the rows.
    db::Transaction tx(mzdy);
    // Runs to one above the limit: with 1500 allowed, 1501 rows are inserted.
    for (int c = 1; c <= h::kNejvicePomeru + 1; ++c)
        h::vlozRadek(mzdy, h::Pomery, {{QStringLiteral("IDPodani"), id}, {QStringLiteral("RelCislo"), c}});
    tx.commit();
    const auto nalezy = h::kontrolaZapisu(mzdy, id, QString());
    // Fatal, because front() of an empty vector is undefined.
    ASSERT_FALSE(nalezy.empty());
    // The bare rows may bring findings of their own, so only the first is compared: the limit must
    // be reported ahead of the others, against the report as a whole.
    EXPECT_EQ(nalezy.front(), (h::NalezKontroly{0, h::kZorvatChyba, QStringLiteral("Podání má více než 1500 poměrů.")}));
}

TEST_F(ReportXml, StoppingTheRunWritesNoFile)
{
    const QString id = zaloz({Pomer{}, Pomer{}, Pomer{}});
    h::ZdrojPodani z = zdroj();
    std::vector<int> hlaseno;
    // Called with the number of finished relations and the total. Returning false asks the run to
    // stop, so with three relations the answer at 2 means that 3 is never reported.
    z.prubeh = [&](int hotovo, int celkem) {
        EXPECT_EQ(celkem, 3);
        hlaseno.push_back(hotovo);
        return hotovo < 2;
    };
    const auto r = h::GenerujPodani(mzdy, id, z);
    // A stopped run is not an error; it is told apart by preruseno.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->preruseno);
    EXPECT_EQ(hlaseno, (std::vector<int>{1, 2}));
    // Two relations were already done, yet no part of the output may be on the disk.
    EXPECT_TRUE(QDir(vystupy).entryList({QStringLiteral("JMHZ_*")}, QDir::Files).isEmpty());
}

// Runs a program to its end and returns its standard output. A non-zero exit code fails the test
// with the program's error output, but the call still returns. The zip tests need unzip on the
// path.
QByteArray spust(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

TEST_F(ReportXml, TheZipHoldsTheXmlAndTheEnvelopeEmbedsIt)
{
    const QString id = zaloz({Pomer{}});
    QTemporaryDir sablony;
    QFile f(sablony.filePath(h::kSablonaObalky));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This small template has the placeholder twice, LF line ends and no byte order mark. The
    // envelope expected below shows what the writer does to each: both places filled, CRLF
    // throughout and the mark in front.
    f.write("<html>\n<script type=\"application/xml\" id=\"mh\">#mh#</script>\n<p>#mh#</p>\n</html>\n");
    f.close();
    // The bytes read back here are the reference for the zip's content and for both envelopes.
    const QByteArray xml = napis(id, zdroj(sablony.path()));
    const QString zip = QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.zip"));
    // With -Z1 unzip lists one name per line, so this equality also rules out further entries and
    // a directory in front of the name.
    EXPECT_EQ(spust(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}), QByteArray("JMHZ_2025_3_Typ_R.xml\n"));
    // With -p the content comes out with nothing added, so it can be compared byte for byte.
    EXPECT_EQ(spust(QStringLiteral("unzip"), {QStringLiteral("-p"), zip}), xml);
    // The listing names the method; "Defl" shows that the entry is compressed and not merely
    // stored.
    EXPECT_TRUE(spust(QStringLiteral("unzip"), {QStringLiteral("-v"), zip}).contains("Defl"));

    const QByteArray html = zt::readFile(QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.html")));
    EXPECT_EQ(html, "\xEF\xBB\xBF<html>\r\n<script type=\"application/xml\" id=\"mh\">" + xml + "</script>\r\n<p>" + xml
                        + "</p>\r\n</html>\r\n");

    // The delivered template: the report once, inside its script element only.
    napis(id);
    // The run just before overwrote the first envelope, as both have the same name. The report's
    // rows did not change, so xml is still the text to look for.
    const QByteArray dodana = zt::readFile(QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.html")));
    const QByteArray sablona = zt::readFile(zt::sourcePath(QStringLiteral("templates/Sablony/jmhz_rero_obalka.html")));
    EXPECT_TRUE(dodana.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(dodana.count("\n"), dodana.count("\r\n"));
    // The report must add no closing script tag of its own, which would end the element that holds
    // it too early.
    EXPECT_EQ(dodana.count("</script"), sablona.count("</script"));
    // One occurrence: the delivered template takes the report once, unlike the small template
    // above.
    EXPECT_EQ(dodana.count(xml), 1);
    // The template refers to nothing outside itself, neither by an absolute address nor by a src
    // attribute, so the envelope opens without a network.
    EXPECT_FALSE(sablona.contains("://"));
    EXPECT_FALSE(sablona.contains(" src="));
}

// A run killed inside the zip library's close leaves its temporary zip, the whole report with every
// employee's data, under the library's suffix: the next run removes every such file of its name
// and nothing else.
TEST_F(ReportXml, TheNextRunRemovesTheTemporaryZipsAKilledRunLeft)
{
    const QString id = zaloz({Pomer{}});
    const QString zip = QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.zip"));
    // The suffix alone, with a random part, and with a further dot inside that part: all three
    // belong to this report's zip.
    const QStringList zbytky{zip + QStringLiteral(".tmp"), zip + QStringLiteral(".tmp.Ab3xYz"), zip + QStringLiteral(".tmp.q.1")};
    // The near misses: a leftover of another month's report, and a name that merely begins like
    // the temporary one. A match on the bare prefix ".tmp" would wrongly delete the second.
    const QStringList cizi{QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_2_Typ_R.zip.tmp.Ab3xYz")), zip + QStringLiteral(".tmpx")};
    for (const QString &f : zbytky + cizi) {
        QFile z(f);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write("PK\x03\x04 osobni udaje");
    }
    // Cleaning is part of an ordinary run, and that run must itself succeed.
    ASSERT_FALSE(napis(id).isEmpty());
    for (const QString &f : zbytky)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString &f : cizi)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    // The new zip has to survive the cleaning, complete and under its final name.
    EXPECT_EQ(spust(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}), QByteArray("JMHZ_2025_3_Typ_R.xml\n"));
}

TEST_F(ReportXml, AMissingTemplateIsAnErrorAndKeepsTheXmlAndTheZip)
{
    const QString id = zaloz({Pomer{}});
    QTemporaryDir prazdna;
    // The directory exists but is empty, so the run gets as far as the envelope before it fails.
    const auto r = h::GenerujPodani(mzdy, id, zdroj(prazdna.path()));
    // Here the result is an error, unlike a refusal or a stop, which come back as successful
    // results.
    ASSERT_FALSE(r);
    // The message names the missing template, so the user can tell which file to supply.
    EXPECT_TRUE(r.error().contains(h::kSablonaObalky)) << r.error().toStdString();
    // The XML and the zip are finished before the template is needed, and they stay usable when
    // the envelope cannot be made.
    EXPECT_TRUE(QFile::exists(QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.xml"))));
    EXPECT_TRUE(QFile::exists(QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.zip"))));
    EXPECT_FALSE(QFile::exists(QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.html"))));
    // The path is set although the run failed, so the kept XML can still go to the online check.
    EXPECT_EQ(framework::globals().FXmlSoubor, QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R.xml")));
}

// A run that is refused or stopped leaves no earlier file under the report's name and no name in
// FXmlSoubor, so neither the online check nor the upload can take the previous run's file.
TEST_F(ReportXml, ARefusedOrStoppedRunLeavesNoEarlierFileInItsPlace)
{
    // Two ways for a run to end without a document, which must treat the earlier files alike.
    struct Case {
        const char *nazev;
        std::vector<Pomer> pomery;
        bool zastavit;
    };
    // The first is refused for its empty A230. The second is valid but has two relations, so the
    // callback can stop it after one.
    const std::vector<Case> cases{
        {"refused", {Pomer{{{QStringLiteral("A230"), QString()}}}}, false},
        {"stopped", {Pomer{}, Pomer{}}, true},
    };
    const QString zaklad = QDir(vystupy).filePath(QStringLiteral("JMHZ_2025_3_Typ_R"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nazev);
        // A good report is generated first under the same year, month and type, so its files hold
        // the names the second run would use.
        const QString dobre = zaloz({Pomer{}});
        const QByteArray predchozi = napis(dobre);
        ASSERT_FALSE(predchozi.isEmpty());
        // Confirms that there is a path to lose; otherwise the check for an empty one below would
        // prove nothing.
        ASSERT_EQ(framework::globals().FXmlSoubor, zaklad + QStringLiteral(".xml"));

        const QString id = zaloz(c.pomery);
        h::ZdrojPodani z = zdroj();
        // The condition 1 < 1 is already false, so the run stops at its first report of progress.
        if (c.zastavit)
            z.prubeh = [](int hotovo, int) { return hotovo < 1; };
        const auto r = h::GenerujPodani(mzdy, id, z);
        ASSERT_TRUE(r) << r.error().toStdString();
        EXPECT_TRUE(r->xml.isEmpty());
        // Tells the two endings apart: the refused run has findings and is not marked as stopped.
        EXPECT_EQ(r->preruseno, c.zastavit);
        EXPECT_TRUE(framework::globals().FXmlSoubor.isEmpty());
        // The earlier files are moved aside, not deleted: each of the three loses its own name and
        // is found again with ".predchozi" added.
        for (const char *pripona : {".xml", ".zip", ".html"}) {
            EXPECT_FALSE(QFile::exists(zaklad + QLatin1String(pripona))) << pripona;
            EXPECT_TRUE(QFile::exists(zaklad + QLatin1String(pripona) + QStringLiteral(".predchozi"))) << pripona;
        }
        // The file set aside must be the earlier document unchanged, not a remnant of the run that
        // ended early.
        EXPECT_EQ(zt::readFile(zaklad + QStringLiteral(".xml.predchozi")), predchozi);
        // Both reports go, so the next case starts without rows from this one.
        h::smazPodani(mzdy, id);
        h::smazPodani(mzdy, dobre);
    }
}

} // namespace
