// The binding's class table against the authority's form schema: walked from the element
// `bezPriznaku`, every class the binding reaches names the elements of the schema type at that
// place, in order (choices flattened, extensions base first), with a kind the type allows.
#include "payroll/employer_report/person_form.h"

#include "framework/testing/fixture.h"

#include <QDomDocument>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

using namespace payroll::mh;

namespace {

const QString kXs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// Holds the three schema files as lookup tables by name and answers two questions about an
// element: which child elements its complex type lists, and which built-in type its simple type
// comes down to.
class Schema {
public:
    Schema()
    {
        for (const char *soubor : {"formBezPriznaku.xsd", "formCommonTypes.xsd", "baseTypes2.xsd"}) {
            QDomDocument d;
            // Parsed with namespaces on; without that, localName() and namespaceURI() would be
            // empty and none of the lookups would match.
            const QByteArray text = zt::readFile(
                zt::sourcePath(QStringLiteral("payroll/jmhz/tests/schemas/jmhz-1.4.3.4/") + QLatin1String(soubor)));
            // Only an expectation, because gtest's fatal assertions cannot be used in a
            // constructor. A file that fails to parse leaves its names out of the tables.
            EXPECT_TRUE(d.setContent(text, true)) << soubor;
            m_dokumenty.push_back(d);
            // Types of the base file are stored with the prefix bt:, so that a reference written
            // as bt:Name finds them directly and a type of the same name in another file stays
            // apart.
            const QString prefix = QLatin1String(soubor) == QLatin1String("baseTypes2.xsd") ? QStringLiteral("bt:") : QString();
            for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const QString jmeno = prefix + e.attribute(QStringLiteral("name"));
                if (e.localName() == u"complexType")
                    m_slozene.insert(jmeno, e);
                else if (e.localName() == u"simpleType")
                    m_jednoduche.insert(jmeno, e);
                else if (e.localName() == u"element")
                    m_prvky.insert(jmeno, e);
            }
        }
    }

    QDomElement prvek(const QString &jmeno) const { return m_prvky.value(jmeno); }

    // The complex type of an element, named or its own; null for a simple one.
    QDomElement slozenyTyp(const QDomElement &prvek) const
    {
        // A named simple type is not in this table, and value() then gives the null element that
        // stands for "not complex".
        if (prvek.hasAttribute(QStringLiteral("type")))
            return m_slozene.value(prvek.attribute(QStringLiteral("type")));
        return dite(prvek, u"complexType");
    }

    // The element children in order: sequences and choices flattened, an extension after its base.
    std::vector<QDomElement> sekvence(const QDomElement &typ) const
    {
        std::vector<QDomElement> vysledek;
        const QDomElement obsah = dite(typ, u"complexContent");
        if (!obsah.isNull()) {
            const QDomElement rozsireni = dite(obsah, u"extension");
            // The base comes first and may itself extend another type, hence the recursion. A base
            // listing a and b with an extension adding c gives a, b, c.
            vysledek = sekvence(m_slozene.value(rozsireni.attribute(QStringLiteral("base"))));
            castice(rozsireni, vysledek);
        } else {
            castice(typ, vysledek);
        }
        return vysledek;
    }

    // The built-in type a simple element ends in ("boolean", "decimal", "int", "string" ...).
    QString zakladni(const QDomElement &prvek) const
    {
        QString typ = prvek.attribute(QStringLiteral("type"));
        QDomElement jednoduchy = typ.isEmpty() ? dite(prvek, u"simpleType") : QDomElement();
        // Follows one restriction per round until a built-in type is reached: bt:A restricting B
        // is looked up as bt:B, and if that restricts int, the answer is "int". The bound of 20
        // ends a chain that would circle; the empty result then counts as text.
        for (int krok = 0; krok < 20; ++krok) {
            if (!jednoduchy.isNull()) {
                typ = dite(jednoduchy, u"restriction").attribute(QStringLiteral("base"));
                jednoduchy = QDomElement();
            }
            if (typ.startsWith(u"xs:"))
                return typ.mid(3);
            if (m_jednoduche.contains(typ)) {
                jednoduchy = m_jednoduche.value(typ);
                continue;
            }
            if (!typ.contains(u':') && m_jednoduche.contains(QStringLiteral("bt:") + typ)) // inside baseTypes
                jednoduchy = m_jednoduche.value(QStringLiteral("bt:") + typ);
            else
                return typ; // an XML Schema type inside baseTypes, unprefixed there
        }
        return {};
    }

private:
    // The elements in the tables are handles into these documents, so the documents are kept as
    // long as the tables.
    std::vector<QDomDocument> m_dokumenty;
    QHash<QString, QDomElement> m_slozene, m_jednoduche, m_prvky;

    // Looks at direct children only and takes just those in the XML Schema namespace.
    static QDomElement dite(const QDomElement &e, QStringView jmeno)
    {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            if (c.localName() == jmeno && c.namespaceURI() == kXs)
                return c;
        return {};
    }

    // Appends in document order and goes down only into sequences and choices. Annotations,
    // attributes and the content of a nested element are passed over, the last because it belongs
    // to that element's own type.
    static void castice(const QDomElement &e, std::vector<QDomElement> &vysledek)
    {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (c.localName() == u"element")
                vysledek.push_back(c);
            else if (c.localName() == u"sequence" || c.localName() == u"choice")
                castice(c, vysledek);
        }
    }
};

QString druhZeSchematu(const Schema &s, const QDomElement &prvek)
{
    // Asked first, because zakladni() would give back the unknown name of a complex type, and that
    // would end as text.
    if (!s.slozenyTyp(prvek).isNull())
        return QStringLiteral("node");
    const QString z = s.zakladni(prvek);
    if (z == u"boolean")
        return QStringLiteral("Boolean");
    if (z == u"decimal")
        return QStringLiteral("decimal");
    if (z == u"int" || z == u"integer" || z == u"nonNegativeInteger" || z == u"long")
        return QStringLiteral("integer");
    return QStringLiteral("text");
}

// Whether a property of this kind holds every value the schema type allows and writes none it refuses.
bool druhSedi(Druh druh, const QString &schema)
{
    switch (druh) {
    case Druh::Logicka: return schema == u"Boolean";
    case Druh::Desetinne: return schema == u"decimal";
    case Druh::Cele: return schema == u"integer";
    // Digits fit into a text property, so an integer is accepted here. The reverse is not: an
    // integer property could not hold every text.
    case Druh::Text: return schema == u"text" || schema == u"integer";
    case Druh::Uzel:
    case Druh::Seznam: return schema == u"node";
    case Druh::Texty: return schema == u"text";
    }
    return false;
}

// Walks the class table and the schema side by side from one class and its type, collecting the
// class names it meets. The Schema is held by reference and has to outlive it.
class Pruchod {
public:
    explicit Pruchod(const Schema &s) : m_schema(s) {}
    QSet<QString> dosazene;

    // Compares one class with one complex type, then goes down into the children. A fatal
    // assertion leaves only this call, so the callers go on with their next element. Places
    // already seen are not skipped, since a class may stand at several; the walk therefore needs
    // types that do not contain themselves.
    void navstiv(const QString &trida, const QDomElement &typ, const QString &cesta)
    {
        SCOPED_TRACE((cesta + u' ' + trida).toStdString());
        ASSERT_NE(popisTridy(trida), nullptr);
        ASSERT_FALSE(typ.isNull());
        dosazene.insert(trida);
        // Climbs the base classes and marks each one that is in the table, stopping at the first
        // that is not. Bases never stand at a place of their own, so they would otherwise look
        // unreached.
        for (const PopisTridy *t = popisTridy(trida); t && popisTridy(QLatin1String(t->zaklad)); t = popisTridy(QLatin1String(t->zaklad)))
            dosazene.insert(QLatin1String(t->zaklad));

        const std::vector<PopisPrvku> prvky = prvkyTridy(trida);
        const std::vector<QDomElement> schema = m_schema.sekvence(typ);
        QStringList nasi, jejich;
        for (const PopisPrvku &p : prvky)
            nasi << QLatin1String(p.jmeno);
        for (const QDomElement &e : schema)
            jejich << e.attribute(QStringLiteral("name"));
        // Fatal, because the loop below uses one index for both lists. XML names hold no blanks,
        // so equal joined texts also mean equal lengths.
        ASSERT_EQ(nasi.join(u' ').toStdString(), jejich.join(u' ').toStdString());

        for (size_t i = 0; i < prvky.size(); ++i) {
            const PopisPrvku &p = prvky[i];
            const QDomElement &e = schema[i];
            const QString kam = cesta + u'/' + QLatin1String(p.jmeno);
            const QString druh = druhZeSchematu(m_schema, e);
            EXPECT_TRUE(druhSedi(p.druh, druh)) << kam.toStdString() << ": the schema has " << druh.toStdString();
            if (p.druh == Druh::Uzel)
                navstiv(QLatin1String(p.trida), m_schema.slozenyTyp(e), kam);
            else if (p.druh == Druh::Seznam)
                seznam(QLatin1String(p.trida), m_schema.slozenyTyp(e), kam);
            else if (p.druh == Druh::Texty) {
                // Repeated texts stand directly under the parent with no list element, so the
                // item's name has to be the property's own and the repetition is declared on this
                // very element.
                dosazene.insert(QLatin1String(p.trida));
                const PopisTridy *t = popisTridy(QLatin1String(p.trida));
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(QString::fromLatin1(t->polozka), QLatin1String(p.jmeno)) << kam.toStdString();
                EXPECT_EQ(e.attribute(QStringLiteral("maxOccurs")), QStringLiteral("unbounded")) << kam.toStdString();
            }
        }
    }

    // A list is an element whose type has exactly one child, repeated without limit. The size is
    // asserted before schema[0] is read; the walk then goes on with the item's class.
    void seznam(const QString &trida, const QDomElement &typ, const QString &cesta)
    {
        SCOPED_TRACE((cesta + u' ' + trida).toStdString());
        const PopisTridy *t = popisTridy(trida);
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(typ.isNull());
        dosazene.insert(trida);
        EXPECT_EQ(QLatin1String(t->zaklad), QLatin1String("TXMLNodeCollection"));
        const std::vector<QDomElement> schema = m_schema.sekvence(typ);
        ASSERT_EQ(schema.size(), 1u);
        EXPECT_EQ(schema[0].attribute(QStringLiteral("name")), QLatin1String(t->polozka));
        EXPECT_EQ(schema[0].attribute(QStringLiteral("maxOccurs")), QStringLiteral("unbounded"));
        navstiv(QLatin1String(t->tridaPolozky), m_schema.slozenyTyp(schema[0]), cesta + u'/' + QLatin1String(t->polozka));
    }

private:
    const Schema &m_schema;
};

TEST(TridyFormulare, EveryClassReachedFromTheBodyNamesTheSchemaSequenceAtItsPlace)
{
    const Schema schema;
    Pruchod p(schema);
    const QDomElement koren = schema.prvek(QStringLiteral("bezPriznaku"));
    ASSERT_FALSE(koren.isNull());
    // A fatal failure inside the walk does not stop this test, so the check below still runs and
    // also names the classes behind the place where the walk broke off.
    p.navstiv(QStringLiteral("TXMLBezPriznakuType"), schema.slozenyTyp(koren), QStringLiteral("bezPriznaku"));

    // Nothing in the table stands apart from the tree.
    for (const PopisTridy &t : tridyFormulare())
        EXPECT_TRUE(p.dosazene.contains(QLatin1String(t.trida))) << t.trida;
}

} // namespace
