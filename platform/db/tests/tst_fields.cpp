// A record type declared once: its field list is the table, the written row and the row read back.
#include "platform/db/fields.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Polozka {
    qint64 Pocitadlo = 0;
    int Kus = 0;
    qint64 Velke = 0;
    double Cena = 0;
    bool Platne = false;
    QString Nazev;
    QDate Den;
    QTime Cas;
    QDateTime Zapsano;
    QByteArray Data;
    QString Poznamka = QStringLiteral("výchozí"); // only the second list stores it
    bool operator==(const Polozka &) const = default;
};

using db::field;

const db::Fields<Polozka> &zakladni()
{
    static const db::Fields<Polozka> f(
        QStringLiteral("Polozky"),
        {field(db::autoinc("Pocitadlo"), &Polozka::Pocitadlo), field(db::smallint("Kus"), &Polozka::Kus),
         field(db::integer("Velke"), &Polozka::Velke), field(db::money("Cena"), &Polozka::Cena),
         field(db::logical("Platne"), &Polozka::Platne), field(db::alpha("Nazev", 8), &Polozka::Nazev),
         field(db::date("Den"), &Polozka::Den), field(db::time("Cas"), &Polozka::Cas),
         field(db::timestamp("Zapsano"), &Polozka::Zapsano), field(db::blob("Data"), &Polozka::Data)});
    return f;
}

// The same record with one field added at the end.
const db::Fields<Polozka> &rozsirene()
{
    static const db::Fields<Polozka> f = [] {
        std::vector<db::Field<Polozka>> pole = zakladni().fields();
        pole.push_back(field(db::memo("Poznamka"), &Polozka::Poznamka));
        return db::Fields<Polozka>(QStringLiteral("Polozky"), std::move(pole));
    }();
    return f;
}

Polozka plna()
{
    Polozka p;
    p.Kus = -7;
    p.Velke = 2000000000;
    p.Cena = 1234.5;
    p.Platne = true;
    p.Nazev = QStringLiteral("Šroub M8");
    p.Den = QDate(2024, 2, 29);
    p.Cas = QTime(13, 5, 59);
    p.Zapsano = QDateTime(QDate(2024, 3, 1), QTime(8, 0, 1));
    p.Data = QByteArray("\x00\x01\xff", 3);
    p.Poznamka = QStringLiteral("dlouhý text poznámky");
    return p;
}

TEST(Fields, EveryFieldOfTheListIsInTheTableTheWrittenRowAndTheReadBack)
{
    const struct {
        const char *jmeno;
        const db::Fields<Polozka> &pole;
        QStringList sloupce;
        bool poznamka; // whether the list stores Poznamka
    } cases[] = {
        {"the list", zakladni(),
         {"Pocitadlo", "Kus", "Velke", "Cena", "Platne", "Nazev", "Den", "Cas", "Zapsano", "Data"}, false},
        {"with a field added", rozsirene(),
         {"Pocitadlo", "Kus", "Velke", "Cena", "Platne", "Nazev", "Den", "Cas", "Zapsano", "Data", "Poznamka"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jmeno);
        QTemporaryDir dir;
        db::Database d(dir.path());
        d.createTable(c.pole.tableDef({db::index1()}));

        // The table as created, read back from the layer's catalogue.
        const db::TableDef stored = d.tableDef(QStringLiteral("Polozky"));
        QStringList sloupce;
        for (const db::FieldDef &f : stored.fields)
            sloupce << f.name;
        EXPECT_EQ(sloupce, c.sloupce);
        for (const db::Field<Polozka> &f : c.pole.fields()) {
            ASSERT_NE(stored.field(f.name()), nullptr) << f.name().toStdString();
            EXPECT_EQ(stored.field(f.name())->type, f.def().type) << f.name().toStdString();
            EXPECT_EQ(stored.field(f.name())->size, f.def().size) << f.name().toStdString();
        }

        // The written row, seen by plain SQL: every member in its field, the counter from the table.
        const Polozka p = plna();
        const qint64 id = c.pole.insert(d, p);
        EXPECT_EQ(id, 1);
        const db::Record r = d.select(QStringLiteral("SELECT * FROM Polozky")).at(0);
        EXPECT_EQ(r.names(), c.sloupce);
        EXPECT_EQ(r.value(QStringLiteral("Pocitadlo")).toLongLong(), 1);
        for (const db::Field<Polozka> &f : c.pole.fields()) {
            if (f.counter())
                continue;
            EXPECT_EQ(r.value(f.name()), f.get(p)) << f.name().toStdString();
        }

        // Read back by record, by query reader and by cursor: the row as written, the counter
        // filled in, a member the list lacks left at its default.
        Polozka ocekavano = p;
        ocekavano.Pocitadlo = 1;
        if (!c.poznamka)
            ocekavano.Poznamka = Polozka().Poznamka;
        EXPECT_EQ(c.pole.read(r), ocekavano);
        EXPECT_EQ(c.pole.select(d, QStringLiteral("SELECT * FROM Polozky")), std::vector<Polozka>{ocekavano});
        db::Cursor cur(d, QStringLiteral("Polozky"), QStringLiteral("Index1"));
        cur.first();
        EXPECT_EQ(c.pole.read(cur.record()), ocekavano);

        // A cursor append and a bound UPDATE write the same fields.
        Polozka druha = p;
        druha.Nazev = QStringLiteral("Matice");
        druha.Poznamka = QStringLiteral("jiná");
        cur.append();
        c.pole.toCursor(cur, druha);
        cur.post();
        druha.Pocitadlo = 2;
        druha.Kus = 42;
        db::Query u =
            d.query(QStringLiteral("UPDATE Polozky SET Kus = :Kus, Nazev = :Nazev WHERE Pocitadlo = :Pocitadlo"));
        db::Binder<Polozka>(c.pole, u).bind(druha);
        u.exec();
        EXPECT_EQ(u.changes(), 1);
        if (!c.poznamka)
            druha.Poznamka = Polozka().Poznamka;
        EXPECT_EQ(c.pole.select(d, QStringLiteral("SELECT * FROM Polozky WHERE Pocitadlo = 2")),
                  std::vector<Polozka>{druha});
    }
}

TEST(Fields, WritesKeepTheLayersFieldRules)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(zakladni().tableDef());

    Polozka dlouhy;
    dlouhy.Nazev = QStringLiteral("Příliš dlouhý název  ");
    zakladni().insert(d, dlouhy);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Nazev FROM Polozky")).toString(), QStringLiteral("Příliš d"));

    Polozka mimo;
    mimo.Kus = 40000; // a short field
    EXPECT_THROW(zakladni().insert(d, mimo), db::Error);
    EXPECT_EQ(d.rowCount(QStringLiteral("Polozky")), 1);

    // NULLs and empty fields read back as the members' empty values.
    d.exec(QStringLiteral("INSERT INTO Polozky (Kus) VALUES (NULL)"));
    const auto rows = zakladni().select(d, QStringLiteral("SELECT * FROM Polozky WHERE Pocitadlo = 2"));
    ASSERT_EQ(rows.size(), 1u);
    Polozka prazdna;
    prazdna.Pocitadlo = 2;
    EXPECT_EQ(rows[0], prazdna);
}

} // namespace
