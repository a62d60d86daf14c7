/*
 * Tests the filter, the sorting and the retirement of small assets on a database with newly
 * created tables. Evidence holds that database for one test: records are added through it, the
 * filter's SQL is run on it and single records are read back. The retirement test first checks the
 * computed figures, then the refusals, and the successful write comes last because the earlier
 * steps rely on the asset still having its 5 pieces.
 */
#include "assets/ddm/small_assets.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace assets::ddm;
using assets::PolozkaDdm;

// The tree must stay declared before the database, because members are initialized in order of
// declaration and invMaj takes its path from the tree. On destruction the order turns round and
// the database goes first.
struct Evidence {
    zt::CompanyTree tree;
    db::Database invMaj{tree.agenda(QStringLiteral("Inv_maj"))};
    Evidence() { assets::tabulky::zaloz_chybejici_tabulky(invMaj); }

    // Derives Celkem from price and pieces, and keeps the key returned by the insert in Pocitadlo,
    // which nacti needs to find the record again.
    PolozkaDdm pridej(const QString &cislo, const QString &nazev = {}, int mistnost = 0, int osoba = 0, int kusy = 1,
                      double cena = 100)
    {
        PolozkaDdm p;
        p.Cislo = cislo;
        p.Nazev = nazev;
        p.Mistnost = mistnost;
        p.Osoba = osoba;
        p.Kusy = kusy;
        p.Cena = cena;
        p.Celkem = cena * kusy;
        p.Pocitadlo = assets::dhimPole().insert(invMaj, p);
        return p;
    }
    // Runs the query just as Filtruj_DKP builds it, with the values bound separately from the SQL
    // text, and returns each row as number:name in the order of the result.
    QStringList vyber(const Filtr &f, Trideni t = Trideni::InvCislo)
    {
        const Dotaz d = Filtruj_DKP(f, t);
        db::Query q = invMaj.query(d.sql);
        q.bindAll(d.params);
        QStringList out;
        while (q.next())
            out << q.value(QStringLiteral("Cislo")).toString() + QLatin1Char(':') + q.value(QStringLiteral("Nazev")).toString();
        return out;
    }
    PolozkaDdm nacti(qint64 pocitadlo)
    {
        return assets::dhimPole().select(invMaj, QStringLiteral("SELECT * FROM Dhim WHERE Pocitadlo = :p"),
                                         {{QStringLiteral("p"), pocitadlo}}).at(0);
    }
};

TEST(SmallAssets, NumericOrderAndFiltersBoundAsValues)
{
    Evidence e;
    e.pridej(QStringLiteral("10"), QStringLiteral("PSACÍ STŮL"), 12, 3);
    e.pridej(QStringLiteral("A7"), QStringLiteral("Stůl kuchyňský"), 12, 4);
    e.pridej(QStringLiteral("9"), QStringLiteral("Židle"), 5, 3);
    e.pridej(QStringLiteral("10"), QStringLiteral("Lampa 'Ála'"), 12, 3);
    // Numbers sort by value, so 9 comes before 10, and A7 with its letter comes after them. The
    // two records numbered 10 come out in the order they were inserted.
    EXPECT_EQ(e.vyber({}), (QStringList{"9:Židle", "10:PSACÍ STŮL", "10:Lampa 'Ála'", "A7:Stůl kuchyňský"}));
    // Lower-case input must also find PSACÍ STŮL, so the case is ignored for accented letters too,
    // and the text may stand anywhere in the name.
    EXPECT_EQ(e.vyber({{}, {}, {}, {}, QStringLiteral("stůl")}),
              (QStringList{"10:PSACÍ STŮL", "A7:Stůl kuchyňský"}));
    EXPECT_EQ(e.vyber({{}, QStringLiteral("12"), QStringLiteral("3"), {}, {}}),
              (QStringList{"10:PSACÍ STŮL", "10:Lampa 'Ála'"}));
    // The apostrophes belong to the searched text. Pasted into the SQL instead of bound, they
    // would end the string literal early.
    EXPECT_EQ(e.vyber({{}, {}, {}, {}, QStringLiteral("'Ála'")}), QStringList{"10:Lampa 'Ála'"});
    // A7 must not be found by its 7 alone.
    EXPECT_TRUE(e.vyber({QStringLiteral("7"), {}, {}, {}, {}}).isEmpty());
    EXPECT_EQ(e.vyber({}, Trideni::Nazev).first(), QStringLiteral("10:Lampa 'Ála'"));
}

TEST(SmallAssets, RetirementOfPieces)
{
    Evidence e;
    const PolozkaDdm p = e.pridej(QStringLiteral("5"), QStringLiteral("Skříň"), 0, 0, 5, 100);
    struct Pripad {
        const char *kusy;
        int N;
        double T, V;
        bool lze;
    };
    // The asset has 5 pieces at 100. Retiring 2 leaves 3 worth 300 and retires 200; retiring 6 is
    // still computed, as -1 and -100, but not allowed; an empty field counts as 0 pieces and is
    // not allowed either.
    for (const Pripad &c : {Pripad{"2", 3, 300, 200, true}, Pripad{"5", 0, 0, 500, true}, Pripad{"6", -1, -100, 600, false},
                            Pripad{"", 5, 500, 0, false}}) {
        SCOPED_TRACE(c.kusy);
        const Vyrazeni v = zobrazit_konecne_stavy(p, QString::fromLatin1(c.kusy));
        EXPECT_EQ(std::tuple(v.N, v.T, v.V, v.lzeVyradit), std::tuple(c.N, c.T, c.V, c.lze));
    }
    for (const auto &[mesic, zprava] : {std::pair{"", "Nezadali jste měsíc vyřazení."}, std::pair{"13", "Měsíc vyřazení je chybný."},
                                        std::pair{"0", "Měsíc vyřazení je chybný."}}) {
        const io::Status s = Zapis_vetu_o_vyrazeni(e.invMaj, p, {QStringLiteral("2"), QString::fromLatin1(mesic), {}, {}});
        EXPECT_EQ(s.error(), QString::fromUtf8(zprava));
    }
    // The callback throws from within the write. The two checks after it show that nothing remains
    // half done: no retired record exists and the asset still has its 5 pieces.
    EXPECT_THROW(Zapis_vetu_o_vyrazeni(e.invMaj, p, {QStringLiteral("2"), QStringLiteral("3"), {}, {}},
                                       [] { throw db::Error(QStringLiteral("Záznam je zamčený.")); }),
                 db::Error);
    EXPECT_EQ(e.invMaj.rowCount(QStringLiteral("Dhim_vyr")), 0);
    EXPECT_EQ(e.nacti(p.Pocitadlo).Kusy, 5);

    ASSERT_TRUE(Zapis_vetu_o_vyrazeni(e.invMaj, p, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("17"),
                                                    QStringLiteral("Rozbito")})
                    .ok());
    const PolozkaDdm zbytek = e.nacti(p.Pocitadlo);
    // Of the 5 pieces 3 remain, and Celkem drops with them to 300; the retired record below takes
    // the other 2 pieces and 200.
    EXPECT_EQ(std::tuple(zbytek.Kusy, zbytek.Celkem), std::tuple(3, 300.0));
    const auto vyrazene = assets::dhimVyrPole().select(e.invMaj, QStringLiteral("SELECT * FROM Dhim_vyr"));
    ASSERT_EQ(vyrazene.size(), 1u);
    EXPECT_EQ(std::tuple(vyrazene[0].Kusy, vyrazene[0].Celkem, vyrazene[0].Mes_vyr, vyrazene[0].Doklad, vyrazene[0].Text),
              std::tuple(2, 200.0, 3, 17, QStringLiteral("Rozbito")));
    EXPECT_EQ(Mesic_slovy(3), QStringLiteral("březen"));
    EXPECT_EQ(Mesic_slovy(13), QStringLiteral("???"));
}

} // namespace
