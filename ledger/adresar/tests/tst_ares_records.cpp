// The recorded register answers the tests serve must be answers the register could give: every
// property declared by its OpenAPI description, with the declared JSON type.
#include "framework/testing/fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Holds the named schemas of an OpenAPI description and compares JSON values with them, following
// references, joining allOf parts and descending into objects and arrays. It covers just the
// keywords read below, not all of JSON Schema.
class Schemata {
public:
    explicit Schemata(const QJsonObject &api) : m_schemas(api[QStringLiteral("components")][QStringLiteral("schemas")].toObject()) {}

    QJsonObject resolve(QJsonObject s) const
    {
        // The last segment of the reference is the key, so #/components/schemas/Chyba looks up
        // Chyba. The loop handles a reference to a reference. An unknown name gives an empty
        // object, which ends the loop and is later reported by check() as a schema without a type.
        while (s.contains(QStringLiteral("$ref")))
            s = m_schemas[s[QStringLiteral("$ref")].toString().section(QLatin1Char('/'), -1)].toObject();
        return s;
    }

    // Properties of an object schema, through allOf.
    QJsonObject properties(const QJsonObject &schema) const
    {
        const QJsonObject s = resolve(schema);
        QJsonObject out = s[QStringLiteral("properties")].toObject();
        for (const QJsonValue &part : s[QStringLiteral("allOf")].toArray()) {
            // The call resolves the part's own reference and nested allOf. A property declared in
            // two places keeps the later declaration, because insert() overwrites.
            const QJsonObject p = properties(part.toObject());
            for (auto it = p.begin(); it != p.end(); ++it)
                out.insert(it.key(), it.value());
        }
        return out;
    }

    // Collects faults and goes on with the remaining properties, so one run lists the differences
    // together. The path grows on the way down, giving $.sidlo.psc for a nested property; array
    // items share [] without an index.
    void check(const QJsonValue &v, const QJsonObject &schema, const QString &path, QStringList &faults) const
    {
        const QJsonObject s = resolve(schema);
        QString type = s[QStringLiteral("type")].toString();
        // A composed schema may leave out its own type; without this step it would fall to the
        // last branch.
        if (type.isEmpty() && s.contains(QStringLiteral("allOf")))
            type = QStringLiteral("object");
        // Returns void, which lets the branches below report and leave with one return statement.
        const auto fault = [&](const QString &what) { faults << path + QStringLiteral(": ") + what; };
        if (type == QLatin1String("object")) {
            if (!v.isObject())
                return fault(QStringLiteral("not an object"));
            const QJsonObject props = properties(s);
            const QJsonObject o = v.toObject();
            // Walks the value and not the schema, so an undeclared property is a fault while a
            // missing one is not.
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (!props.contains(it.key()))
                    fault(QStringLiteral("undeclared property ") + it.key());
                else
                    check(it.value(), props[it.key()].toObject(), path + QLatin1Char('.') + it.key(), faults);
            }
        } else if (type == QLatin1String("array")) {
            if (!v.isArray())
                return fault(QStringLiteral("not an array"));
            for (const QJsonValue &item : v.toArray())
                check(item, s[QStringLiteral("items")].toObject(), path + QStringLiteral("[]"), faults);
        } else if (type == QLatin1String("string")) {
            if (!v.isString())
                return fault(QStringLiteral("not a string"));
            const QJsonArray values = s[QStringLiteral("enum")].toArray();
            if (!values.isEmpty() && !values.contains(v))
                fault(QStringLiteral("not one of the enumerated values"));
        } else if (type == QLatin1String("integer")) {
            // The trip through qint64 drops any fraction: 18000 comes back unchanged, while 1.5
            // comes back as 1 and is reported.
            if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
                fault(QStringLiteral("not an integer"));
        } else if (type == QLatin1String("number")) {
            if (!v.isDouble())
                fault(QStringLiteral("not a number"));
        } else if (type == QLatin1String("boolean")) {
            if (!v.isBool())
                fault(QStringLiteral("not a Boolean"));
        } else {
            fault(QStringLiteral("schema without a type"));
        }
    }

private:
    QJsonObject m_schemas;
};

QJsonObject schema(const char *name)
{
    // The same form as in the description, so it can be compared with a node there as well as
    // resolved.
    return {{QStringLiteral("$ref"), QStringLiteral("#/components/schemas/") + QLatin1String(name)}};
}

} // namespace

TEST(AresZaznamy, RecordedAnswersFollowTheOpenApiDescription)
{
    const QJsonObject api =
        QJsonDocument::fromJson(zt::readFile(zt::sourcePath(QStringLiteral("ledger/adresar/tests/AresRestApi-verejne-openapi-1.3.0.json"))))
            .object();
    // A description that cannot be parsed gives an empty object; stopping here keeps that from
    // showing up as a crowd of schema faults.
    ASSERT_FALSE(api.isEmpty());
    const Schemata schemata(api);
    // The operation the lookup calls answers 200 with EkonomickySubjekt, errors with Chyba.
    const QJsonObject odpovedi = api[QStringLiteral("paths")][QStringLiteral("/ekonomicke-subjekty/{ico}")][QStringLiteral("get")]
                                     [QStringLiteral("responses")].toObject();
    ASSERT_EQ(odpovedi[QStringLiteral("200")][QStringLiteral("content")][QStringLiteral("application/json")][QStringLiteral("schema")],
              QJsonValue(schema("EkonomickySubjekt")));
    ASSERT_EQ(odpovedi[QStringLiteral("404")][QStringLiteral("content")][QStringLiteral("application/json")][QStringLiteral("schema")],
              QJsonValue(schema("Chyba")));

    const struct {
        const char *soubor;
        const char *schema;
    } zaznamy[] = {{"25596641.json", "EkonomickySubjekt"}, {"10000020.json", "EkonomickySubjekt"}, {"chyba_404.json", "Chyba"}};
    for (const auto &z : zaznamy) {
        SCOPED_TRACE(z.soubor);
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(
            zt::readFile(zt::sourcePath(QStringLiteral("ledger/adresar/tests/ares/") + QLatin1String(z.soubor))), &err);
        ASSERT_EQ(err.error, QJsonParseError::NoError);
        QStringList chyby;
        schemata.check(doc.object(), schema(z.schema), QStringLiteral("$"), chyby);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    }

    // The check itself finds a wrong type and an undeclared property.
    QStringList chyby;
    schemata.check(QJsonObject{{QStringLiteral("sidlo"), QJsonObject{{QStringLiteral("psc"), QStringLiteral("18000")}}},
                               {QStringLiteral("jmeno"), QStringLiteral("x")}},
                   schema("EkonomickySubjekt"), QStringLiteral("$"), chyby);
    // QJsonObject walks its keys in sorted order, so the fault of jmeno comes before that of sidlo
    // whatever the order above.
    EXPECT_EQ(chyby, (QStringList{QStringLiteral("$: undeclared property jmeno"), QStringLiteral("$.sidlo.psc: not an integer")}));
}
