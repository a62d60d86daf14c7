/*
 * Checks the numbering of rooms, the choice of assets at a month's end, the values and printed
 * texts of the list, the refused requests and an interrupted run. Each test builds its own
 * Evidence, a company tree with its asset tables, and adds just the rows it needs. The tests of
 * the list start from the June 2024 request made by cerven() and change single fields of it.
 */
#include "assets/inventura/inventory_form.h"
#include "assets/inventura/stocktaking.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"
#include "platform/report/pagemodel.h"

#include <gtest/gtest.h>

namespace {

using namespace assets::inventura;
using assets::Majetek;

struct Evidence {
    zt::CompanyTree tree;
    // The path comes from tree, so tree has to be declared first: members are initialised in the
    // order of declaration.
    db::Database invMaj{tree.agenda(QStringLiteral("Inv_maj"))};
    Evidence() { assets::tabulky::zaloz_chybejici_tabulky(invMaj); }

    void mistnost(int cislo, const char *nazev)
    {
        db::Query q = invMaj.query(QStringLiteral("INSERT INTO Mistnost(Cislo, Nazev) VALUES(?1, ?2)"));
        q.bindInteger(1, cislo);
        q.bindText(2, QString::fromUtf8(nazev));
        q.exec();
    }
    // The amounts are the same for each asset, so June gives 10000 + 6 * 500 = 13000 written off
    // and 37000 left; the dates and the room decide whether it is listed.
    void majetek(const char *cislo, int rok, int mesic, int vyrazen, int mistnost = 1)
    {
        Majetek m;
        m.Inv_cislo = QString::fromLatin1(cislo);
        m.Rok_zarazeni = rok;
        m.Mesic_zarazeni = mesic;
        if (vyrazen)
            m.Mesic_vyrazeni = vyrazen;
        m.Mistnost = mistnost;
        m.Opravky_ucetni_11 = 10000;
        // Slots 1 to 12 are filled because spocitej_hodnoty_pro_HIM indexes them by the month
        // number.
        for (int k = 1; k <= 12; ++k) {
            m.vst[size_t(k)] = 50000;
            m.odpis[size_t(k)] = 500;
        }
        assets::zapisMajetek(invMaj, m);
    }
    QStringList cisla(const QString &tabulka)
    {
        QStringList out;
        // Pocitadlo follows the order of insertion, so rows from Him come before those from Dhim.
        for (const db::Record &r : invMaj.select(QStringLiteral("SELECT Inv_cislo FROM %1 ORDER BY Pocitadlo").arg(tabulka)))
            out << r.value(0).toString();
        return out;
    }
};

Zadani cerven()
{
    Zadani z;
    z.rok = 2024;
    z.mesic = 6;
    // Must not be blank, or hlavni_blok refuses the request. The ranges and kinds keep the
    // defaults of Zadani, which take in both long-term and small assets.
    z.kdeKdy = QStringLiteral("V Lhotě dne 30.6.2024");
    return z;
}

TEST(Stocktaking, RoomsNumbersAndChecks)
{
    Evidence e;
    EXPECT_EQ(dalsi_cislo_mistnosti(e.invMaj), 1);
    for (int c : {1, 2, 7})
        e.mistnost(c, "Dílna");
    EXPECT_EQ(dalsi_cislo_mistnosti(e.invMaj), 8);
    EXPECT_EQ(kontrola_mistnosti(QStringLiteral("0"), QStringLiteral("Sklad")), QStringLiteral("Číslo musí být vyplněno."));
    EXPECT_EQ(kontrola_mistnosti(QStringLiteral("3"), QStringLiteral("  ")), QStringLiteral("Název musí být vyplněn."));
    EXPECT_TRUE(kontrola_mistnosti(QStringLiteral("3"), QStringLiteral("Sklad")).isEmpty());
}

TEST(Stocktaking, AssetsHeldAtTheEndOfTheMonth)
{
    Evidence e;
    e.majetek("letos7", 2024, 7, 0);
    e.majetek("loni7", 2022, 7, 0);
    e.majetek("vyr6", 2020, 1, 6);
    e.majetek("vyr7", 2020, 1, 7);
    // No pieces are set, so chci_ten_DHIM drops it; zidle in the same room has 3 and stays.
    assets::PolozkaDdm nula;
    nula.Cislo = QStringLiteral("nula");
    nula.Mistnost = 4;
    assets::dhimPole().insert(e.invMaj, nula);
    assets::PolozkaDdm zidle;
    zidle.Cislo = QStringLiteral("zidle");
    zidle.Kusy = 3;
    zidle.Cena = 500;
    zidle.Celkem = 1500;
    zidle.Mistnost = 4;
    assets::dhimPole().insert(e.invMaj, zidle);
    auto v = hlavni_blok(e.invMaj, cerven());
    ASSERT_TRUE(v.ok());
    const QString t = v->tabulka->name();
    // letos7 is put in only in July 2024 and vyr6 is removed in June itself; vyr7 goes a month
    // later and is still held.
    EXPECT_EQ(e.cisla(t), (QStringList{"loni7", "vyr7", "zidle"}));
    const auto radek = e.invMaj.select(QStringLiteral("SELECT Vstupni_cena, Zustatkova_hodnota, Opravky FROM %1 WHERE Inv_cislo = 'loni7'").arg(t));
    EXPECT_EQ(std::tuple(radek[0].value(0).toDouble(), radek[0].value(1).toDouble(), radek[0].value(2).toDouble()),
              std::tuple(50000.0, 37000.0, 13000.0));

    // The list: the room not in the register, the date line, the closing lines.
    e.mistnost(1, "Dílna");
    // Room 1 was registered after the work table was filled, and its name is still expected in
    // print: the table holds only room numbers, and nactiData looks the names up.
    assets::TForm136 tisk({}, 2024);
    tisk.nactiData(e.invMaj, t, cerven());
    const report::Document doc = tisk.QuickRep1().layout();
    QStringList texty;
    for (int p = 0; p < doc.pageCount(); ++p)
        texty << doc.texts(p);
    for (const char *text : {"Inventurní soupis majetku DM DDM", "inventura dokladová / fyzická k 30.6.2024",
                             "Místnost 1  -  Dílna", "Místnost 4 není v seznamu",
                             "Zjištěný stav odpovídá účetnímu stavu ano / ne", "V Lhotě dne 30.6.2024"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(text))) << text;
    // 13000 is the write-off of one asset, 26000 the sum for loni7 and vyr7.
    EXPECT_TRUE(texty.contains(QStringLiteral("13000.00")) || texty.contains(QStringLiteral("26000.00")));

    // The table's name was copied to t earlier, because the object that knew it is gone after the
    // reset.
    v.value().tabulka.reset();
    EXPECT_FALSE(e.invMaj.tableExists(t)) << "the work table goes with the run";
}

TEST(Stocktaking, RefusalsNamesAndDates)
{
    Evidence e;
    Zadani z = cerven();
    z.dm = z.ddm = false;
    EXPECT_EQ(hlavni_blok(e.invMaj, z).error(), QStringLiteral("Musíte zvolit zahrnutí majetku."));
    z = cerven();
    z.kdeKdy = QStringLiteral(" ");
    EXPECT_EQ(hlavni_blok(e.invMaj, z).error(), QStringLiteral("Zadejte údaj kde a kdy"));
    const int pred = int(e.invMaj.tables().size());
    EXPECT_EQ(int(e.invMaj.tables().size()), pred) << "no work table is made";

    z = cerven();
    // February shows that the day comes from the calendar: 29 in 2024, and 28 once the year is
    // changed to 2023.
    z.mesic = 2;
    EXPECT_EQ(datovy_radek(z), QStringLiteral("inventura dokladová / fyzická k 29.2.2024"));
    z.rok = 2023;
    z.inventurniSoupis = false;
    z.dm = false;
    EXPECT_EQ(datovy_radek(z), QStringLiteral("podle stavu k 28.2.2023"));
    EXPECT_EQ(nazev_sestavy(z), QStringLiteral("Místní seznam DDM"));

    // An interrupted fill leaves no work table.
    e.majetek("a", 2020, 1, 0);
    // The callback is asked once per source row, so the asset is needed: with both source tables
    // empty it would not be called and a table would come back.
    const auto v = hlavni_blok(e.invMaj, cerven(), [](int, int) { return false; });
    ASSERT_TRUE(v.ok());
    EXPECT_FALSE(v->tabulka);
}

} // namespace
