/*
 * Checks the register of attributes kept in the templates database: the query built from a filter,
 * the check of a record, and its saving and deletion. The fixture creates the table and fills it
 * through ulozAtribut, the same function the second test exercises. Queries are compared as lists
 * of attribute numbers, so a wrong order fails as well as a wrong choice.
 */
#include "payroll/jmhz/attribute_register.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

using namespace payroll::jmhz;

namespace {

class RegistrAtributuTest : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    db::Database sablony{tree.templates()};
    void SetUp() override
    {
        sablony.createTable(atributy(), true);
        for (const auto &[cislo, nazev, funkce, ciselnik, informace] :
             {std::tuple{"10057", "Rodné číslo", 1, "", "Pro občany ČR"}, std::tuple{"10091", "Nejvyšší vzdělání", 0, "kategorie", "KKOV"},
              std::tuple{"10238", "Vedoucí zaměstnanec", 0, "", "100% vedoucí"}}) {
            // The id stays empty, which makes ulozAtribut insert a new row.
            Atribut a;
            a.atribut = QLatin1String(cislo);
            a.nazev = QString::fromUtf8(nazev);
            a.funkce = funkce;
            a.ciselnik = QLatin1String(ciselnik);
            a.informace = QString::fromUtf8(informace);
            ulozAtribut(sablony, a);
        }
    }
    QStringList cisla(const FiltrAtributu &f)
    {
        const auto [sql, p] = dotazAtributu(f);
        QStringList c;
        for (const db::Record &r : sablony.select(sql, p))
            c << r.value(QStringLiteral("Atribut")).toString();
        return c;
    }
};

TEST_F(RegistrAtributuTest, FiltersAndSortingWithTheTextAsParameters)
{
    FiltrAtributu f;
    EXPECT_EQ(cisla(f), (QStringList{"10057", "10091", "10238"}));
    f.nazev = QStringLiteral("číslo"); // upper-cased with its diacritics
    EXPECT_EQ(cisla(f), QStringList{"10057"});
    f = {};
    f.informace = QStringLiteral("kkov"); // case counts here
    EXPECT_EQ(cisla(f), QStringList());
    f.informace = QStringLiteral("100%");
    EXPECT_EQ(cisla(f), QStringList{"10238"});
    f = {};
    // Joined into the SQL, this text would let every row through; as a parameter it is just a name
    // that no row has.
    f.nazev = QStringLiteral("' OR 1=1 --");
    EXPECT_EQ(cisla(f), QStringList());
    f = {};
    f.ciselniky = true;
    EXPECT_EQ(cisla(f), QStringList{"10091"});
    f = {};
    f.trideni = Trideni::Funkce;
    // Only 10057 has Funkce 1, so its first place shows that the larger value sorts first.
    EXPECT_EQ(cisla(f).front(), QStringLiteral("10057"));
    f.trideni = Trideni::Id;
    // Zero is a real condition here; the unset filter at the start returned rows of both kinds.
    f.funkce = 0;
    EXPECT_EQ(cisla(f), (QStringList{"10091", "10238"}));
}

TEST_F(RegistrAtributuTest, ChecksSavesWithABracedGuidAndDeletes)
{
    Atribut a;
    EXPECT_EQ(kontrolaAtributu(a), (QStringList{"Atribut musí být vyplněn.", "Název musí být vyplněn."}));
    a.atribut = QStringLiteral("10999");
    a.nazev = QStringLiteral("Nový");
    EXPECT_TRUE(kontrolaAtributu(a).isEmpty());
    a.id = ulozAtribut(sablony, a);
    // 36 characters of the GUID and two braces make 38.
    EXPECT_TRUE(a.id.startsWith(QLatin1Char('{')) && a.id.endsWith(QLatin1Char('}')) && a.id.size() == 38) << a.id.toStdString();
    a.nazev = QStringLiteral("Změněný");
    EXPECT_EQ(ulozAtribut(sablony, a), a.id);
    EXPECT_EQ(RegistrAtributu::nacti(sablony).NazevAtributu(QStringLiteral("10999")), QStringLiteral("Změněný"));
    smazAtribut(sablony, a.id);
    // The three rows of the fixture remain, so the second save changed the row instead of adding
    // one.
    EXPECT_EQ(sablony.rowCount(QStringLiteral("atributy")), 3);
}

} // namespace
