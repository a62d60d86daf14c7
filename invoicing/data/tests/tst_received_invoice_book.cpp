/*
 * Checks how rows of the received invoice books are stored and how the unpaid remainder is
 * counted. The storage tests make a numbered book in a temporary directory; rows are written with
 * pripoj, selected through SQL and turned back into a struct with precti, so the two conversions
 * are tested against each other and against the raw fields. The remainder test needs no database
 * and feeds the result of zbyva to nezaplacena.
 */
#include "invoicing/data/received_invoice_book.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace invoicing;

// Every writer of a book relies on this field order and on the book having no index.
TEST(KnihaFaktur, LayoutInTableOrderWithoutIndexes)
{
    QTemporaryDir dir;
    db::Database faktury(dir.path());
    EXPECT_TRUE(zaloz_knihu_faktur(faktury, 3));
    // Making the same book again returns false and is not an error; the upper-case name below then
    // shows that a table is found regardless of letter case.
    EXPECT_FALSE(zaloz_knihu_faktur(faktury, 3));
    const db::TableDef t = faktury.tableDef(QStringLiteral("KNIHA3"));
    QStringList jmena;
    for (const db::FieldDef &f : t.fields)
        jmena << f.name;
    EXPECT_EQ(jmena.join(u','),
              QStringLiteral("Pocitadlo,Por_cislo,Rok,Cfa,Datum_doruceni,Datum_splatnosti,Fakturovano,Za_co,Dodavatel,"
                             "Adr1,Adr2,Adr3,Adr4,Ucet,Kod_banky,Variabilni,Konstantni,specificky,"
                             "Zapl1_datum,Zapl1_Kcs,Zapl2_datum,Zapl2_Kcs,Zapl3_datum,Zapl3_Kcs,Zapl4_datum,Zapl4_Kcs,"
                             "Zapl5_datum,Zapl5_Kcs,Zbyva,Mesic_zuctovani,Ucetni_doklad,SU,AU,st,blok"));
    EXPECT_TRUE(t.indexes.empty());
    EXPECT_EQ(t.field(QStringLiteral("Za_co"))->size, 30);
    EXPECT_EQ(t.field(QStringLiteral("Ucet"))->size, 20);
}

// A twelve-digit invoice number comes back whole; zero AU and centre stay empty; payments that
// invoicing wrote are read back with the row.
TEST(KnihaFaktur, RowWrittenAndReadBack)
{
    QTemporaryDir dir;
    db::Database faktury(dir.path());
    zaloz_knihu_faktur(faktury, 1);
    ZaznamKnihy z;
    z.Por_cislo = 7;
    z.Rok = 2024;
    // Too large for a 32-bit integer, but a double holds whole numbers exactly up to 2^53, so no
    // digit is lost.
    z.Cfa = 123456789012.0;
    z.Fakturovano = z.Zbyva = 1210.5;
    z.Za_co = QStringLiteral("Řezivo");
    z.SU = 321;
    const qint64 id = pripoj(faktury, 1, z);
    // The fields are numbered from 1 and the array from 0, so Zapl2 has to come back as platby[1].
    faktury.exec(QStringLiteral("UPDATE Kniha1 SET Zapl2_datum='3.4.2024', Zapl2_Kcs=100 WHERE Pocitadlo=:p"),
                 {{QStringLiteral(":p"), id}});
    const auto r = faktury.select(QStringLiteral("SELECT * FROM Kniha1"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].value(QStringLiteral("AU")).isNull());
    EXPECT_TRUE(r[0].value(QStringLiteral("st")).isNull());
    const ZaznamKnihy c = precti(r[0]);
    EXPECT_EQ(c.Pocitadlo, id);
    EXPECT_EQ(qint64(c.Cfa), 123456789012LL);
    EXPECT_EQ(c.Za_co, QStringLiteral("Řezivo"));
    EXPECT_EQ(c.SU, 321);
    EXPECT_EQ(c.platby[1].datum, QStringLiteral("3.4.2024"));
    EXPECT_DOUBLE_EQ(c.platby[1].kcs, 100);
    EXPECT_TRUE(c.platby[0].datum.isEmpty());

    // A writer that brings payments keeps them.
    z.platby[2] = {QStringLiteral("5.5.2024"), 50};
    const qint64 druhy = pripoj(faktury, 1, z);
    const auto r2 = faktury.select(QStringLiteral("SELECT * FROM Kniha1 WHERE Pocitadlo=:p"), {{QStringLiteral(":p"), druhy}});
    ASSERT_EQ(r2.size(), 1u);
    const ZaznamKnihy d = precti(r2[0]);
    EXPECT_EQ(d.platby[2].datum, QStringLiteral("5.5.2024"));
    EXPECT_DOUBLE_EQ(d.platby[2].kcs, 50);
    // An unused payment is stored as null, not as zero, even when another payment of the same row
    // is filled.
    EXPECT_TRUE(r2[0].value(QStringLiteral("Zapl1_Kcs")).isNull());
}

// The remainder of every writer: cut to the haléř toward zero after a 0.001 nudge away from it.
TEST(KnihaFaktur, ZbyvaPoUhradach)
{
    struct Pripad {
        const char *nazev;
        double fakturovano;
        std::array<double, kPocetPlateb> platby;
        double zbyva;
        bool nezaplacena;
    };
    // 100.0004 less 100 leaves 0.0004; the nudge makes it 0.0014, which is cut to 0. An
    // overpayment of 0.02 becomes -0.021 and is cut to -0.02, so the sign is kept.
    const Pripad pripady[] = {
        {"tři třetiny", 1000, {333.33, 333.33, 333.33, 0, 0}, 0.01, true},
        {"přesně", 1000, {333.33, 333.33, 333.34, 0, 0}, 0, false},
        {"přeplaceno", 1000, {1000.02, 0, 0, 0, 0}, -0.02, true},
        {"bez plateb", 1210.5, {}, 1210.5, true},
        {"pět plateb", 0.29, {0.01, 0.01, 0.01, 0.01, 0.01}, 0.24, true},
        {"zbytek pod haléř", 100.0004, {100, 0, 0, 0, 0}, 0, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::array<Platba, kPocetPlateb> platby{};
        for (size_t i = 0; i < platby.size(); ++i)
            platby[i].kcs = p.platby[i];
        const double z = zbyva(p.fakturovano, platby);
        EXPECT_DOUBLE_EQ(z, p.zbyva);
        // -0.0 compares equal to 0, so the sign bit has to be tested on its own.
        if (z == 0) {
            EXPECT_FALSE(std::signbit(z)) << "never -0";
        }
        EXPECT_EQ(nezaplacena(z), p.nezaplacena);
    }
    // An amount below one haléř counts as paid, while an overpaid invoice still counts as open.
    EXPECT_FALSE(nezaplacena(0.0005));
    EXPECT_TRUE(nezaplacena(-10));
}
