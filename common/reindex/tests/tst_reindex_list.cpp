// The built-in list against the tables' own declarations: the list may not drift from the layouts
// the programs create.
#include "reindex_fixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(SeznamReindexace, HoldsFiftyFiveTablesInSixAgendasWithValidKinds)
{
    const auto &seznam = common::seznamReindexace();
    QStringList tabulky;
    QSet<QString> slozky;
    for (const common::DefiniceIndexu &d : seznam) {
        SCOPED_TRACE(qPrintable(d.tabulka + QLatin1Char('.') + d.nazev));
        EXPECT_TRUE(d.typ == 1 || d.typ == 2);
        EXPECT_FALSE(rt::poleDefinice(d).isEmpty());
        tabulky << rt::klic(d.slozka, d.tabulka);
        slozky << d.slozka;
    }
    EXPECT_EQ(seznam.size(), 140u);
    tabulky.removeDuplicates();
    EXPECT_EQ(tabulky.size(), 55);
    EXPECT_EQ(slozky, (QSet<QString>{QStringLiteral("Faktury"), QStringLiteral("Mzdy"), QStringLiteral("Ucet"),
                                     QStringLiteral("Inv_maj"), QStringLiteral("Zasoby"), QStringLiteral("Zvirata")}));
    // The order of the run: invoicing, payroll, ledger, fixed assets, inventory, livestock.
    EXPECT_EQ(seznam.front().tabulka, QStringLiteral("Odb_mist"));
    EXPECT_EQ(seznam[2].slozka, QStringLiteral("Mzdy"));
    EXPECT_EQ(seznam.back().tabulka, QStringLiteral("Ue_skot"));
    // Field lists stay as written: blanks around names are the run's to ignore.
    const auto nahrady = std::find_if(seznam.begin(), seznam.end(), [](const auto &d) { return d.nazev == QLatin1String("ByCisPracMesic"); });
    ASSERT_NE(nahrady, seznam.end());
    EXPECT_EQ(nahrady->pole, QStringLiteral("Cislo_pracovnika; Mesic"));
}

TEST(SeznamReindexace, AgreesWithTheDeclaredTables)
{
    int deklarovanych = 0;
    for (const common::DefiniceIndexu &d : common::seznamReindexace()) {
        const auto it = rt::deklarovane().find(rt::klic(d.slozka, d.tabulka));
        if (it == rt::deklarovane().end())
            continue;
        ++deklarovanych;
        const db::TableDef &t = it->second;
        SCOPED_TRACE(qPrintable(d.slozka + QLatin1Char('/') + d.tabulka + QLatin1Char('.') + d.nazev));
        const QStringList pole = rt::poleDefinice(d);
        for (const QString &p : pole)
            EXPECT_NE(t.field(p), nullptr) << p.toStdString();
        // A primary definition stands for the table's one primary, whatever its stored name.
        const db::IndexDef *i = nullptr;
        for (const db::IndexDef &x : t.indexes)
            if (d.typ == 1 ? x.primary : x.name.compare(d.nazev, Qt::CaseInsensitive) == 0)
                i = &x;
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->fields.join(QLatin1Char(';')).toLower(), pole.join(QLatin1Char(';')).toLower());
    }
    EXPECT_EQ(deklarovanych, 68); // on the 28 tables a program declares
}

} // namespace
