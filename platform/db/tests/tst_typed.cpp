// Typed binds and reads for statements run many times: the same stored values, errors and read
// values as the QVariant way.
#include "platform/db/definitions.h"
#include "platform/db/fields.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The order of the fields matters as well as their names: the positional test inserts into the
// whole table without a field list and counts on Kus being second, Nazev sixth and Den eighth. The
// width of 8 on Nazev is what makes cutting visible in the cases.
db::TableDef vzory()
{
    return {QStringLiteral("Vzory"),
            {db::autoinc("Pocitadlo"), db::smallint("Kus"), db::integer("Velke"), db::money("Cena"),
             db::logical("Platne"), db::alpha("Nazev", 8), db::memo("Poznamka"), db::date("Den"), db::time("Cas"),
             db::timestamp("Zapsano")},
            {db::index1()}};
}

// What one bound value became: SQLite's type and text of the stored value, or the error.
std::string ulozeno(db::Database &d, const QString &pole, const std::function<void(db::Query &)> &bind)
{
    // The table is emptied first, so the row read back with at(0) below can only be the one this
    // call inserted.
    d.exec(QStringLiteral("DELETE FROM Vzory"));
    // The try spans preparing, binding and running, so an error raised at any of these steps
    // becomes text that can be compared like a stored value.
    try {
        // The field name serves as both column and parameter name, for example "INSERT INTO Vzory
        // (Kus) VALUES (:Kus)". There is one parameter, so the callbacks bind position 1.
        db::Query q = d.query(QStringLiteral("INSERT INTO Vzory (%1) VALUES (:%1)").arg(pole));
        bind(q);
        q.exec();
    } catch (const db::Error &e) {
        return "chyba: " + e.message().toStdString();
    }
    // typeof keeps apart values whose text alone might mislead: 5 in Cena gives "real 5.0", not
    // "integer 5". A NULL has no text, so it comes out as "null " with the blank at its end.
    const db::Record r = d.select(QStringLiteral("SELECT typeof(%1), CAST(%1 AS TEXT) FROM Vzory").arg(pole)).at(0);
    return r.value(0).toString().toStdString() + " " + r.value(1).toString().toStdString();
}

// The typed bind a value of this type takes.
void bindTyped(db::Query &q, const QVariant &v)
{
    // The choice follows the value's type and not the field's, so mismatched pairs, such as a text
    // for Kus, reach the typed binds too. An invalid variant ends in the default and is bound as
    // NULL.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: q.bindInteger(1, v.toLongLong()); break;
    case QMetaType::Double: q.bindNumber(1, v.toDouble()); break;
    case QMetaType::Bool: q.bindLogical(1, v.toBool()); break;
    case QMetaType::QString: q.bindText(1, v.toString()); break;
    case QMetaType::QDate: q.bindDate(1, v.toDate()); break;
    case QMetaType::QTime: q.bindTime(1, v.toTime()); break;
    case QMetaType::QDateTime: q.bindStamp(1, v.toDateTime()); break;
    default: q.bindNull(1); break;
    }
}

// Each case is stored twice through ulozeno, once by bind and once by bindTyped, and the two
// results must be equal, error text included. A given expected text also catches both ways going
// wrong alike.
TEST(Typed, BindsStoreWhatTheVariantBindStoresAndFailAlike)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(vzory());
    // NaN has no stored form: bindStoredNumber declines it and toStorage raises an error for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The expected texts follow from toStorage: 2.6 rounds to 3, 40000 is above the 32767 a Short
    // holds, and the long name is cut to its first 8 characters, "Příliš d".
    const struct {
        const char *pole;
        QVariant hodnota;
        const char *ocekavano; // nullptr: only the same as the variant bind
    } cases[] = {
        {"Kus", 7, "integer 7"},
        {"Kus", 40000, "chyba: Hodnota 40000 je mimo rozsah pole Kus tabulky Vzory."},
        {"Kus", 2.6, "integer 3"},
        {"Kus", QStringLiteral("12"), nullptr},
        {"Kus", QStringLiteral("x"), nullptr},
        {"Kus", QString(), nullptr},
        {"Kus", true, nullptr},
        {"Velke", qint64(2000000000), nullptr},
        {"Velke", qint64(3000000000), nullptr},
        {"Cena", 5, "real 5.0"},
        {"Cena", 1234.5, nullptr},
        {"Cena", nan, nullptr},
        {"Cena", QStringLiteral("1 234,5"), nullptr},
        {"Cena", QDate(2024, 1, 1), nullptr},
        {"Platne", true, "integer 1"},
        {"Platne", 2, nullptr},
        {"Platne", QStringLiteral("ano"), nullptr},
        {"Platne", 0.0, nullptr},
        {"Nazev", QStringLiteral("Příliš dlouhý název  "), "text Příliš d"},
        {"Nazev", QStringLiteral("a  "), "text a"},
        {"Nazev", QString(), nullptr},
        {"Nazev", QStringLiteral(""), nullptr},
        {"Nazev", 12, nullptr},
        {"Poznamka", QStringLiteral("dlouhý text  "), "text dlouhý text  "},
        {"Poznamka", QString(), nullptr},
        {"Den", QDate(2024, 2, 29), "text 2024-02-29"},
        {"Den", QDate(), "null "},
        {"Den", QStringLiteral("1.2.2024"), nullptr},
        {"Den", QStringLiteral("2024-02-30"), nullptr},
        {"Den", QDateTime(QDate(2024, 3, 1), QTime(8, 0)), nullptr},
        {"Cas", QTime(13, 5, 59), "text 13:05:59"},
        {"Cas", QTime(), nullptr},
        {"Cas", QStringLiteral("13:05"), nullptr},
        {"Zapsano", QDateTime(QDate(2024, 3, 1), QTime(8, 0, 1)), "text 2024-03-01 08:00:01"},
        {"Zapsano", QDateTime(), nullptr},
        {"Zapsano", QDate(2024, 1, 1), nullptr},
        {"Zapsano", QVariant(), "null "},
    };
    for (const auto &c : cases) {
        // The type name tells apart cases that print the same, such as an empty QString and an
        // invalid QDate. An invalid variant has no type name, so NULL is printed in its place.
        SCOPED_TRACE(std::string(c.pole) + " " + c.hodnota.toString().toStdString() + " " + (c.hodnota.isValid() ? c.hodnota.typeName() : "NULL"));
        const QString pole = QString::fromLatin1(c.pole);
        const std::string variantou = ulozeno(d, pole, [&](db::Query &q) { q.bind(1, c.hodnota); });
        const std::string typove = ulozeno(d, pole, [&](db::Query &q) { bindTyped(q, c.hodnota); });
        EXPECT_EQ(typove, variantou);
        if (c.ocekavano) {
            EXPECT_EQ(typove, c.ocekavano);
        }
    }
}

// What a row written by `sql` with positional values holds: each field's SQLite type and text,
// "|" between them, or the error.
std::string zapsano(db::Database &d, const QString &sql, const QVariantList &hodnoty)
{
    d.exec(QStringLiteral("DELETE FROM Vzory"));
    // This row gives the UPDATE and ON CONFLICT cases something to hit. A plain INSERT adds its
    // row beside it.
    d.exec(QStringLiteral("INSERT INTO Vzory (Pocitadlo) VALUES (1)"));
    try {
        db::Query q = d.query(sql);
        // SQLite numbers parameters from 1 and the list counts from 0. The position is the
        // parameter's, not the field's: with VALUES (?3, ?2, ?1) the first value goes into the
        // third field listed.
        for (int i = 0; i < hodnoty.size(); ++i)
            q.bind(i + 1, hodnoty.at(i));
        q.exec();
    } catch (const db::Error &e) {
        return "chyba: " + e.message().toStdString();
    }
    QStringList v;
    for (const char *pole : {"Kus", "Nazev", "Den"}) {
        // Descending order puts the newest row at 0: the added one after an INSERT, the prepared
        // one after an UPDATE. After the insert of two rows it is the second, made from 2.4 and "b
        // ".
        const db::Record r = d.select(QStringLiteral("SELECT typeof(%1), CAST(%1 AS TEXT) FROM Vzory ORDER BY Pocitadlo DESC")
                                          .arg(QLatin1String(pole)))
                                 .at(0);
        v << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString();
    }
    return v.join(QLatin1Char('|')).toStdString();
}

// A parameter must be converted for the field it fills, whether the SQL ties them by name, by
// field list, by number, by table order or by assignment. The question marks inside SQL comments
// must not be counted.
TEST(Typed, PositionalParametersStoreAsNamedOnesDo)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(vzory());
    // Two of these values change when converted for their field, so a parameter tied to no field
    // would show: Kus would hold real 2.6 instead of integer 3.
    const QVariantList tri = {2.6, QStringLiteral("Příliš dlouhý název  "), QStringLiteral("2024-02-29")};
    // Rounding goes to the nearest whole number with halves away from zero, so 7.5 is stored as 8,
    // 2.4 as 2 and 4.4 as 4.
    const struct {
        const char *sql;
        QVariantList hodnoty;
        const char *ocekavano;
    } cases[] = {
        {"INSERT INTO Vzory (Kus, Nazev, Den) VALUES (:Kus, :Nazev, :Den)", tri, "integer 3|text Příliš d|text 2024-02-29"},
        {"INSERT INTO Vzory (Kus, Nazev, Den) VALUES (?, ?, ?)", tri, "integer 3|text Příliš d|text 2024-02-29"},
        {"insert into \"Vzory\" ([Kus], `Nazev`, Den) /* ? */ values (?3, ?2, ?1) -- ?",
         {QDate(2024, 2, 29), QStringLiteral("a  "), 7.5}, "integer 8|text a|text 2024-02-29"},
        {"INSERT INTO Vzory VALUES (NULL, ?, NULL, NULL, NULL, ?, NULL, ?, NULL, NULL)", tri,
         "integer 3|text Příliš d|text 2024-02-29"},
        // A name that is no field's stays as bound; the "?" after it is the second parameter.
        {"INSERT INTO Vzory (Kus, Nazev) VALUES (:jiny, ?)", {2.6, QStringLiteral("a  ")}, "real 2.6|text a|null "},
        {"INSERT INTO Vzory (Kus, Nazev) VALUES (?, 'x'), (?, ?)", {1, 2.4, QStringLiteral("b ")}, "integer 2|text b|null "},
        {"UPDATE Vzory SET Nazev = ?, Kus = ?, Den = ? WHERE Pocitadlo = ?", {QStringLiteral("c  "), 4.4, QDate(2024, 1, 2), 1},
         "integer 4|text c|text 2024-01-02"},
        {"INSERT INTO Vzory (Pocitadlo, Nazev) VALUES (1, ?) ON CONFLICT (Pocitadlo) DO UPDATE SET Nazev = ?, Kus = ?",
         {QStringLiteral("x"), QStringLiteral("d "), QStringLiteral("6")}, "integer 6|text d|null "},
        {"INSERT INTO Vzory (Kus) VALUES (?)", {40000}, "chyba: Hodnota 40000 je mimo rozsah pole Kus tabulky Vzory."},
        {"UPDATE Vzory SET Den = ?", {QStringLiteral("30.2.2024")},
         "chyba: Hodnotu „30.2.2024“ nelze uložit do pole Den tabulky Vzory."},
        // Inside an expression the parameter is no field's value: stored as bound.
        {"UPDATE Vzory SET Nazev = ? || '', Kus = coalesce(?, 0) WHERE Pocitadlo = 1", {QStringLiteral("e  "), 2.5},
         "real 2.5|text e  |null "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(zapsano(d, QString::fromUtf8(c.sql), c.hodnoty), c.ocekavano);
    }
    // A text whose blanks and width are the data goes in as it is.
    const QString radek = QStringLiteral("Příliš dlouhý název  ");
    d.exec(QStringLiteral("DELETE FROM Vzory"));
    // Nazev holds 8 characters, yet all 21 must come back, the two blanks at the end included.
    d.query(QStringLiteral("INSERT INTO Vzory (Nazev) VALUES (?)")).bindTextAsIs(1, radek).exec();
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Nazev FROM Vzory")).toString(), radek);
}

// Velke, Poznamka and Cas have no member here, so SELECT * below returns columns that the reader
// has to pass over.
struct Vzor {
    qint64 Pocitadlo = 0;
    int Kus = 0;
    double Cena = 0;
    bool Platne = false;
    QString Nazev;
    QDate Den;
    QDateTime Zapsano;
    // Doubles are compared exactly, which works because both sides are read from the same stored
    // value.
    bool operator==(const Vzor &) const = default;
};

// The typed getters and value() are asked about the same current row, then whole records are
// compared, one list read each way.
TEST(Typed, ReadsEqualTheVariantReadsOfWhateverIsStored)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(vzory());
    // Plain SQL may leave forms the layer never writes: a real in an integer field, a date in
    // another form, a date that does not exist.
    const char *const radky[] = {
        "(2.6, 2000000000, 12, 1, 'abc', '2024-02-29', '2024-03-01 08:00:01')",
        "(NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        "(-2.5, 7, 'x', 2, 'Žluťoučký', '1.2.2024', 'zítra')",
        "('12', '9', '1,5', 0, 42, '2024-02-30', '')",
        "(5, 5, 5.25, 1, '', '', '2024-01-01')",
    };
    // These values are part of the SQL text and not parameters, so toStorage has no chance to
    // convert or refuse them.
    for (const char *r : radky)
        d.exec(QStringLiteral("INSERT INTO Vzory (Kus, Velke, Cena, Platne, Nazev, Den, Zapsano) VALUES ")
               + QString::fromLatin1(r));

    // The column numbers below are places in this SELECT, with Kus at 0 and Zapsano at 6. The
    // ordering makes radek match the index in radky.
    db::Query q = d.query(QStringLiteral("SELECT Kus, Velke, Cena, Platne, Nazev, Den, Zapsano FROM Vzory ORDER BY Pocitadlo"));
    int radek = 0;
    while (q.next()) {
        SCOPED_TRACE(radek);
        for (int c : {0, 1})
            EXPECT_EQ(q.integer(c), q.value(c).toLongLong()) << c;
        // Whatever is not zero counts as true, so the 2 in the third row must read as true both
        // ways.
        EXPECT_EQ(q.integer(3) != 0, q.value(3).toBool());
        EXPECT_EQ(q.number(2), q.value(2).toDouble());
        EXPECT_EQ(q.text(4), q.value(4).toString());
        EXPECT_EQ(q.date(5), q.value(5).toDate());
        // Only the second row is NULL throughout. The empty texts in the last two rows must not
        // pass for NULL.
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(q.isNull(c), radek == 1) << c;
        ++radek;
    }
    // Without this count, a loop that ended early or never ran would pass.
    EXPECT_EQ(radek, int(std::size(radky)));

    // A record type's reader takes the typed way where the member fits the field; the rows read
    // as the variant way reads them.
    using db::field;
    // Pocitadlo goes into a qint64 and Kus into an int, so integer members of two widths are
    // covered.
    const db::Fields<Vzor> pole(QStringLiteral("Vzory"),
                                {field(db::autoinc("Pocitadlo"), &Vzor::Pocitadlo), field(db::smallint("Kus"), &Vzor::Kus),
                                 field(db::money("Cena"), &Vzor::Cena), field(db::logical("Platne"), &Vzor::Platne),
                                 field(db::alpha("Nazev", 8), &Vzor::Nazev), field(db::date("Den"), &Vzor::Den),
                                 field(db::timestamp("Zapsano"), &Vzor::Zapsano)});
    const QString vse = QStringLiteral("SELECT * FROM Vzory ORDER BY Pocitadlo");
    std::vector<Vzor> variantou;
    for (const db::Record &r : d.select(vse))
        variantou.push_back(pole.read(r));
    EXPECT_EQ(pole.select(d, vse), variantou);
    // The stored 2.6 is rounded on reading; cutting it off would give 2.
    EXPECT_EQ(variantou.at(0).Kus, 3);
    EXPECT_EQ(variantou.at(0).Den, QDate(2024, 2, 29));
    // "1.2.2024" is accepted as typed input by parseDate, but a stored date is read in the
    // year-first form only, so it is no date here.
    EXPECT_FALSE(variantou.at(2).Den.isValid());
}

} // namespace
