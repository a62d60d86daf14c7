/*
 * Exercises the XML binding of a person form's body: TeloFormulare holds a DOM document,
 * bezPriznaku() gives its root element, and typed wrappers below it read and write child elements
 * in place. The first test runs a table of small actions, each on a fresh body, and compares the
 * text each returns. The others cover the namespace setting, writing a body copied into another
 * document, and whole sample bodies against a golden file and the schema. Plain getters create an
 * element that is absent while the najdi ones do not, so a read can change what is written later.
 */
#include "payroll/employer_report/person_form.h"

#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "payroll/jmhz/tests/xml_check.h"
#include "sample_body.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>

using namespace payroll::mh;

namespace {

const QString kNs = mht::kJmennyProstor;

// Turns a value or an error into one text, so that a table row can expect either. The overload for
// decimals uses the same prefix.
QString vysledek(const io::Result<bool> &r)
{
    return r ? textLogickeho(*r) : QStringLiteral("chyba: ") + r.error();
}

QString vysledek(const io::Result<double> &r)
{
    return r ? textDesetinneho(*r) : QStringLiteral("chyba: ") + r.error();
}

// Puts a text where a setter of another kind could not, for the getters to read.
void surovyText(const TXMLNode &uzel, const QString &jmeno, const QString &text)
{
    // Created by the node's own document and in the form namespace, so that the getters find it
    // like an element the binding wrote.
    QDomElement e = uzel.element().ownerDocument().createElementNS(kNs, QStringLiteral("form:") + jmeno);
    // An empty text adds no text node, which leaves a truly empty element for the getters to meet.
    if (!text.isEmpty())
        e.appendChild(uzel.element().ownerDocument().createTextNode(text));
    // Copies of a QDomElement refer to the same node, so appending through this temporary changes
    // the real tree.
    QDomElement(uzel.element()).appendChild(e);
}

// The texts of the element's children, one blank between.
QString textyPotomku(const TXMLNode &uzel)
{
    // Goes through the direct children in document order, so the expected texts also pin the order
    // of the elements.
    QStringList texty;
    for (QDomElement e = uzel.element().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        texty << e.text();
    return texty.join(u' ');
}

QString telo(const QString &vnitrek)
{
    // An empty body is written as one self-closing tag. Otherwise vnitrek has to bring its own
    // indentation and final line end. Both values go into one arg() call, which fills the places
    // in a single pass and leaves percent signs inside vnitrek alone.
    return vnitrek.isEmpty() ? QStringLiteral("<form:bezPriznaku xmlns:form=\"%1\"/>\n").arg(kNs)
                             : QStringLiteral("<form:bezPriznaku xmlns:form=\"%1\">\n%2</form:bezPriznaku>\n").arg(kNs, vnitrek);
}

QString ctiLogicke(const QString &text)
{
    // A new body for each text, so the getter cannot meet an element left by the one before.
    TeloFormulare t(kNs);
    TXMLVykonavanaPoziceType p = t.bezPriznaku().vykonavanaPozice();
    surovyText(p, QStringLiteral("funkcniPozitky"), text);
    return vysledek(p.funkcniPozitky());
}

// Runs its tests under Czech number formats, in Qt and in the C library alike, so a conversion
// that follows the locale would write or expect a decimal comma and fail.
class Vazba : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        // If the locale is missing, setlocale returns null and changes nothing; the Qt default
        // above still applies.
        std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8"); // where installed: a decimal comma below Qt too
    }
    void TearDown() override
    {
        // Both settings hold for the whole process, so they are put back for the tests that run
        // after this one.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }
};

TEST_F(Vazba, CreatesConvertsAndOrdersElementsAsTheWriterReliesOn)
{
    // akce gets a fresh body and returns all it observed as one text; rows that check several
    // things join them.
    struct Pripad {
        const char *popis;
        std::function<QString(TeloFormulare &)> akce;
        QString ocekavano;
    };
    const Pripad pripady[] = {
        {"a fresh body", [](TeloFormulare &t) { return QString::fromUtf8(t.xml()); }, telo({})},
        {"ikMpsv reaches its parent",
         [](TeloFormulare &t) {
             // The wrappers are temporaries, yet the value shows in t.xml(): they write into the
             // body's document and hold no copy of it.
             t.bezPriznaku().identifikace().setIkMpsv(QStringLiteral("1234567890"));
             return QString::fromUtf8(t.xml());
         },
         telo(QStringLiteral("  <form:identifikace>\n    <form:ikMpsv>1234567890</form:ikMpsv>\n  </form:identifikace>\n"))},
        {"decimals with a dot under a Czech locale",
         [](TeloFormulare &t) {
             TXMLFondPracovniDobyType f = t.bezPriznaku().vykonavanaPozice().fondPracovniDoby();
             f.setStanovenyFond(12.5);
             f.setSjednanyFond(40);
             f.setStanovenaTydenniDoba(37.5);
             TXMLVydelek v = t.bezPriznaku().mzda().vydelek();
             v.setVydelekPrumernyHod(215.37);
             // 0.1 + 0.2 is 0.30000000000000004 as a double and is expected as 0.3, so the writer
             // rounds away such noise. The large negative number has to come out without group
             // separators or an exponent.
             return QStringList{textyPotomku(f), textyPotomku(v), textDesetinneho(0.1 + 0.2),
                                textDesetinneho(-1234567.25), textDesetinneho(std::nan(""))}
                 .join(u' ');
         },
         QStringLiteral("12.5 40 37.5 215.37 0.3 -1234567.25 NaN")},
        {"Booleans write true and false",
         [](TeloFormulare &t) {
             TXMLVykonavanaPoziceType p = t.bezPriznaku().vykonavanaPozice();
             p.setUplatnujiPrispevekApz(true);
             p.setFunkcniPozitky(false);
             return textyPotomku(p);
         },
         QStringLiteral("true false")},
        {"Booleans read", [](TeloFormulare &) {
             QStringList r;
             // Blank texts of any kind read as false and letter case is ignored, but an unknown
             // word is an error and not false.
             for (const char *s : {"1", "true", "0", "false", "", " ", "\t\r\n", "TRUE", "ano"})
                 r << ctiLogicke(QLatin1String(s));
             return r.join(u'|');
         },
         QStringLiteral("true|true|false|false|false|false|false|true|chyba: 'ano' není platná logická hodnota.")},
        {"integers read 0 unless whole numbers",
         [](TeloFormulare &t) {
             TXMLPrispevekZamestnavateleType p = t.bezPriznaku().souhrnDataZec().prijmy().prispevekZamestnavatele();
             // The leading digits of "12a" are not used: the result is 0, not 12. These getters
             // give a plain number, so a bad text cannot be told from a real 0.
             surovyText(p, QStringLiteral("prispevekZelSporeniOsvob"), QStringLiteral("12a"));
             surovyText(p, QStringLiteral("prispevekPenzPripoj"), QString());
             surovyText(p, QStringLiteral("prispevekDoplnPenzPripoj"), QStringLiteral("-1500"));
             return QStringLiteral("%1 %2 %3").arg(p.prispevekZelSporeniOsvob()).arg(p.prispevekPenzPripoj()).arg(p.prispevekDoplnPenzPripoj());
         },
         QStringLiteral("0 0 -1500")},
        {"decimals read", [](TeloFormulare &t) {
             TXMLNeodpracovaneHodinyType h = t.bezPriznaku().prubehZamestnani().neodpracovaneHodiny();
             // Blank reads as 0 and outer blanks are dropped, but a comma is an error even under
             // the Czech locale set by the fixture.
             surovyText(h, QStringLiteral("hodinyNeodpracCelkem"), QStringLiteral(" \t"));
             surovyText(h, QStringLiteral("hodinyNeodpracNahrada"), QStringLiteral(" 12.75 "));
             surovyText(h, QStringLiteral("hodinyNeodpracBezNahrady"), QStringLiteral("12,75"));
             return QStringList{vysledek(h.hodinyNeodpracCelkem()), vysledek(h.hodinyNeodpracNahrada()),
                                vysledek(h.hodinyNeodpracBezNahrady())}
                 .join(u'|');
         },
         QStringLiteral("0|12.75|chyba: '12,75' není platné desetinné číslo.")},
        {"reading an absent element creates it",
         [](TeloFormulare &t) {
             // Read in a statement of its own, because the operands of + may be evaluated in
             // either order and the read has to happen before the body is written.
             const QString ik = t.bezPriznaku().identifikace().ikMpsv();
             return ik + QString::fromUtf8(t.xml());
         },
         telo(QStringLiteral("  <form:identifikace>\n    <form:ikMpsv/>\n  </form:identifikace>\n"))},
        {"two adds and an insert at 0",
         [](TeloFormulare &t) {
             // The adds give AAA BBB, the insert at 0 makes it CCC AAA BBB, and DDD goes last.
             // Item 4 is then one past the end and comes back null; nothing is created for it.
             TXMLEldpType s = t.bezPriznaku().pojisteni().eldpSeznam();
             s.add().setKod(QStringLiteral("AAA"));
             s.add().setKod(QStringLiteral("BBB"));
             s.insert(0).setKod(QStringLiteral("CCC"));
             s.insert(9).setKod(QStringLiteral("DDD")); // past the end: appended
             return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(s.count()).arg(s.item(0).kod(), s.item(1).kod(), s.item(2).kod(),
                                                             s.item(3).kod(), s.item(4).isNull() ? QStringLiteral("-") : QStringLiteral("?"));
         },
         QStringLiteral("4 CCC AAA BBB DDD -")},
        {"risk hours stay before the risk categories",
         [](TeloFormulare &t) {
             TXMLRizikoType r = t.bezPriznaku().prubehZamestnani().odpracovaneHodiny().rozpad().riziko();
             r.setHodinyOdpracovanePocet(8);
             // The categories stand directly in riziko, beside the hours, with no list element
             // around them. Positions count the categories alone: the insert at 0 lands before "2"
             // but still after the hours, giving 4, 2, 3R. Item 2 is then 3R and the count is 3,
             // hence the "3R3" at the end.
             r.kategorizaceRizika().add(QStringLiteral("2"));
             r.kategorizaceRizika().add(QStringLiteral("3R"));
             r.kategorizaceRizika().insert(0, QStringLiteral("4"));
             return QString::fromUtf8(zapisPrvek(r.element())) + r.kategorizaceRizika().item(2) +
                    QString::number(r.kategorizaceRizika().count());
         },
         QStringLiteral("<form:riziko xmlns:form=\"%1\">\n  <form:hodinyOdpracovanePocet>8</form:hodinyOdpracovanePocet>\n"
                        "  <form:kategorizaceRizika>4</form:kategorizaceRizika>\n  <form:kategorizaceRizika>2</form:kategorizaceRizika>\n"
                        "  <form:kategorizaceRizika>3R</form:kategorizaceRizika>\n</form:riziko>\n3R3")
             .arg(kNs)},
        {"a list item takes its list's prefix",
         [](TeloFormulare &t) {
             TXMLEldp e = t.bezPriznaku().pojisteni().eldpSeznam().add();
             e.setKod(QStringLiteral("106"));
             // An item with the right namespace but no prefix would be written differently from
             // its siblings, so both are checked along with the output. The prefix is declared
             // once, on the element the writing starts from.
             return e.element().namespaceURI() + u' ' + e.element().prefix() + u' ' +
                    QString::fromUtf8(zapisPrvek(t.bezPriznaku().pojisteni().element()));
         },
         kNs + QStringLiteral(" form <form:pojisteni xmlns:form=\"%1\">\n  <form:eldpSeznam>\n    <form:eldp>\n"
                              "      <form:kod>106</form:kod>\n    </form:eldp>\n  </form:eldpSeznam>\n</form:pojisteni>\n")
                   .arg(kNs)},
        {"setting twice keeps one element with the last value",
         [](TeloFormulare &t) {
             TXMLIdentifikaceType i = t.bezPriznaku().identifikace();
             i.setIkMpsv(QStringLiteral("1111111111"));
             i.setIdPpv(QStringLiteral("7"));
             // Replaces the text in the existing element, which keeps its place before idPpv.
             i.setIkMpsv(QStringLiteral("2222222222"));
             i.setIdPpv(QString()); // an empty text keeps an empty element
             return QString::fromUtf8(t.xml());
         },
         telo(QStringLiteral("  <form:identifikace>\n    <form:ikMpsv>2222222222</form:ikMpsv>\n    <form:idPpv/>\n"
                             "  </form:identifikace>\n"))},
        {"find creates nothing",
         [](TeloFormulare &t) {
             TXMLBezPriznakuType b = t.bezPriznaku();
             // Has to come first: the plain getters below create pojisteni, and a search after
             // them would find it. The last search still finds no souhrnDataZec, and the written
             // body shows none.
             const bool predtim = b.najdiSouhrnDataZec().has_value() || b.najdiPojisteni().has_value();
             b.pojisteni().eldpSeznam();
             const bool eldp = b.pojisteni().najdiEldpSeznam().has_value();
             return QStringLiteral("%1 %2 %3").arg(predtim).arg(eldp).arg(b.najdiSouhrnDataZec().has_value()) +
                    QString::fromUtf8(t.xml());
         },
         QStringLiteral("0 1 0") + telo(QStringLiteral("  <form:pojisteni>\n    <form:eldpSeznam/>\n  </form:pojisteni>\n"))},
        {"texts are escaped",
         [](TeloFormulare &t) {
             // In element text the ampersand and the angle brackets are escaped, while quotes and
             // Czech letters stay as they are.
             t.bezPriznaku().vykonavanaPozice().mistoVykonuPrace().setObec(QStringLiteral("A & B <\"č\">"));
             return QString::fromUtf8(zapisPrvek(t.bezPriznaku().vykonavanaPozice().mistoVykonuPrace().element()));
         },
         QStringLiteral("<form:mistoVykonuPrace xmlns:form=\"%1\">\n  <form:obec>A &amp; B &lt;\"č\"&gt;</form:obec>\n"
                        "</form:mistoVykonuPrace>\n")
             .arg(kNs)},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        // A body per row, since nearly all actions change it and would spoil the next row's
        // output.
        TeloFormulare t(kNs);
        EXPECT_EQ(p.akce(t), p.ocekavano);
    }
}

TEST(JmennyProstor, FollowsTheSchemaHostSetting)
{
    zt::CompanyTree strom;
    strom.startAs(QStringLiteral("Wagix8"));
    EXPECT_EQ(jmennyProstorFormulare(), kNs);
    EXPECT_EQ(QString::fromUtf8(TeloFormulare().xml()), telo({}));
    // Written while strom is running as the current installation. A body built from here on has to
    // take its namespace from it; the one above had the default.
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostSchemataCssz"),
                              QStringLiteral("https://schemata.example/"));
    // The setting ends in a slash, and the namespace still has just one between host and path.
    EXPECT_EQ(TeloFormulare().bezPriznaku().element().namespaceURI(), QStringLiteral("https://schemata.example/JMHZ/form/1.0"));
}

TEST(ZapisPrvku, ABodyCopiedUnderARootThatDeclaresItsPrefixDeclaresNothingMore)
{
    TeloFormulare t(kNs);
    t.bezPriznaku().identifikace().setIkMpsv(QStringLiteral("1234567890"));
    const QString n1 = QStringLiteral("http://schemas.cssz.cz/JMHZ/podani/1.0");
    QDomDocument report;
    QDomElement koren = report.createElementNS(n1, QStringLiteral("n1:jmhz"));
    // Declares the form prefix on the root by hand, so the writer has to notice it in the
    // attributes and not repeat it on the copied body.
    koren.setAttribute(QStringLiteral("xmlns:form"), kNs);
    koren.setAttribute(QStringLiteral("verze"), QStringLiteral("1 & \"2\""));
    report.appendChild(koren);
    QDomElement formular = report.createElementNS(n1, QStringLiteral("n1:formularOsoby"));
    koren.appendChild(formular);
    // A node belongs to one document, so the body is copied in deep with importNode; t keeps its
    // own.
    formular.appendChild(report.importNode(t.dokument().documentElement(), true));
    QDomElement cizi = report.createElementNS(QStringLiteral("urn:jiny"), QStringLiteral("form:x"));
    formular.appendChild(cizi); // the same prefix bound otherwise: declared again there

    // Only form:x declares the prefix again, as it binds it to another namespace than the root
    // does. In the attribute value the quotes are escaped too, unlike in element text.
    EXPECT_EQ(QString::fromUtf8(zapisPrvek(koren)),
              QStringLiteral("<n1:jmhz xmlns:n1=\"%1\" xmlns:form=\"%2\" verze=\"1 &amp; &quot;2&quot;\">\n"
                             "  <n1:formularOsoby>\n"
                             "    <form:bezPriznaku>\n"
                             "      <form:identifikace>\n"
                             "        <form:ikMpsv>1234567890</form:ikMpsv>\n"
                             "      </form:identifikace>\n"
                             "    </form:bezPriznaku>\n"
                             "    <form:x xmlns:form=\"urn:jiny\"/>\n"
                             "  </n1:formularOsoby>\n"
                             "</n1:jmhz>\n")
                  .arg(n1, kNs));
}

TEST(TeloFormulare, APrimaryBodyIsTheGoldenOneAndValid)
{
    TeloFormulare t(kNs);
    mht::naplnVzor(t.bezPriznaku(), true);
    const QByteArray xml = t.xml();
    // Compared byte for byte, so a change in indentation, order or number format shows here even
    // where the schema would accept it.
    EXPECT_EQ(xml, zt::readFile(zt::sourcePath(QStringLiteral("payroll/employer_report/tests/golden/telo_primarni.xml"))));
    EXPECT_EQ(jt::chybySchematu(xml, QStringLiteral("jmhz-1.4.3.4/form.xsd")), QString());
}

TEST(TeloFormulare, ASecondaryBodyHasNoSummaryAndIsValid)
{
    TeloFormulare t(kNs);
    mht::naplnVzor(t.bezPriznaku(), false);
    // Searched with the najdi getters, since a plain getter would create the very element whose
    // absence is checked. The body is written for the schema check only afterwards, so a part
    // added by these lines would count in it.
    EXPECT_FALSE(t.bezPriznaku().najdiSouhrnDataZec());
    EXPECT_FALSE(t.bezPriznaku().prubehZamestnani().odpracovaneHodiny().najdiRozpad());
    EXPECT_FALSE(t.bezPriznaku().mzda().najdiMzdaRozpad());
    EXPECT_EQ(jt::chybySchematu(t.xml(), QStringLiteral("jmhz-1.4.3.4/form.xsd")), QString());
}

} // namespace
