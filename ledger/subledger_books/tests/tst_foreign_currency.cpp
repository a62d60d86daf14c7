/*
 * Checks how a foreign amount written between stars in a journal text, such as *15,60*EUR*, is
 * recognised, filtered, listed and turned into a journal of its own. Rows are built with the short
 * Radek and posted by pripoj, then the parser, the limits, the overview table and the new journal
 * in a CM folder are tried in turn. The journal test fixes the clock first, since the expected
 * rows carry the time of writing, and resets it at the end so that later tests see real time
 * again.
 */
#include "ledger/subledger_books/foreign_currency.h"

#include "ledger/journal/journal.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::subledger_books;

namespace {

// One journal row in short form. The tests fill it by position, so the order of the fields
// matters: text, md, dal, month, year, cfa. Whatever is left out falls back to account 311, March
// 2024, document 1.
struct Radek {
    const char *text;
    double md = 0, dal = 0;
    int mesic = 3, rok = 2024;
    double cfa = 0;
    int su = 311, au = 0, st = 0, doklad = 1;
};

void pripoj(db::Database &db, const Radek &x)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = x.rok;
    z.Mesic_zuctovani = x.mesic;
    z.Su = x.su;
    z.Au = x.au;
    z.St = x.st;
    z.Doklad = x.doklad;
    z.Kcs_MD = x.md;
    z.Kcs_Dal = x.dal;
    // Kcs takes whichever side is not zero, md first: 380/0 gives 380 and 0/50 gives 50.
    z.Kcs = x.md != 0 ? x.md : x.dal;
    z.Cfa = x.cfa;
    // Kontrola and Dic are filled on every source row so that the journal test can show that
    // neither carries over: there the field Kontrola is gone and dic reads empty.
    z.Kontrola = 7;
    z.Dic = QStringLiteral("CZ1");
    z.Text = QString::fromUtf8(x.text);
    ledger::pripoj(db, z);
}

TEST(CiziMena, MarkNeedsExactlyThreeStarsAndAReadableAmount)
{
    struct Pripad {
        const char *text;
        bool sledovana;
        const char *mena;
        double castka;
    };
    for (const Pripad &p : {Pripad{"Platba *15,60*EUR* záloha", true, "EUR", 15.6},
                            Pripad{"*-3*usd*", true, "usd", -3},
                            Pripad{"Platba *15,60*EUR", false, "???", 0},
                            Pripad{"*1*EUR*x*", false, "EUR", 1},
                            Pripad{"*abc*EUR*", true, "???", 0},
                            Pripad{"**EUR*", true, "???", 0},
                            Pripad{"*15,60**", true, "???", 0},
                            Pripad{"*15.60*EUR*", true, "???", 0}}) {
        SCOPED_TRACE(p.text);
        const QString t = QString::fromUtf8(p.text);
        EXPECT_EQ(ma_znacku_meny(t), p.sledovana);
        const CiziMena c = zjisti_uctovane_hodnoty(t);
        EXPECT_EQ(c.mena.toStdString(), p.mena);
        EXPECT_DOUBLE_EQ(c.castka, p.castka);
    }
}

TEST(CiziMena, RestrictionText)
{
    EXPECT_EQ(omezeni_cizi_meny(meze_cizi_meny({})).toStdString(), "BEZ  OMEZENÍ");
    ZadaniCiziMeny z;
    z.mesicOd = QStringLiteral("2");
    z.dokladDo = QStringLiteral("50");
    z.suOd = QStringLiteral("311");
    z.auDo = QStringLiteral("5");
    z.stOd = QStringLiteral("1");
    z.cfaOd = QStringLiteral("100");
    z.cfaDo = QStringLiteral("200");
    z.mena = QStringLiteral(" eur ");
    // An end left open is filled with the limit of its range: month from 2 prints as 2-12 and
    // document up to 50 as 0-50. The account pairs both parts, so suOd 311 with auDo 5 runs from
    // 311/000 to 999/005. The currency is trimmed and put in capitals, so " eur " prints as EUR.
    EXPECT_EQ(omezeni_cizi_meny(meze_cizi_meny(z)).toStdString(),
              "OMEZENÍ: měs: 2-12   doklad: 0-50   účet: 311/000 - 999/005   střed.: 1-99   Čfa: 100-200   měna: EUR   ");
}

TEST(CiziMena, OverviewTakesMarkedRowsOfTheOpenYearWithinTheLimits)
{
    QTemporaryDir dir;
    db::Database ucet(dir.path());
    ledger::zaloz_ucetni_pripady(ucet);
    for (const Radek &r : {Radek{"Platba *15,60*EUR* záloha", 380, 0, 3, 2024, 100},
                           Radek{"*2*usd* úhrada", 0, 50, 4, 2024, 200},
                           Radek{"*abc*EUR*", 10, 0, 5, 2024, 150},
                           Radek{"*1*EUR", 10},                       // two stars
                           Radek{"*1*EUR*x*", 10},                    // four stars
                           Radek{"*1*EUR*", 10, 0, 0},                // opening state
                           Radek{"*1*EUR*", 10, 0, 3, 2023},          // another year
                           Radek{"*1*EUR*", 10, 0, 3, 2024, 201},     // invoice outside 100-200
                           Radek{"bez měny", 10}})
        pripoj(ucet, r);

    // Builds the overview and reads its table back in the order of Pocitadlo_hlavni. The amounts
    // are taken as strings, so a side that was never set shows as nothing and can be told from a
    // 0.
    auto radky = [&](const MezeCiziMeny &m) {
        PrehledCiziMeny p = sestav_prehled(ucet, 2024, m);
        QStringList t;
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo_hlavni").arg(p.tabulka->name())))
            t << QStringLiteral("%1 %2 md=%3 dal=%4 cfa=%5")
                     .arg(r.value(QStringLiteral("Mesic_zuctovani")).toInt())
                     .arg(r.value(QStringLiteral("Mena")).toString())
                     .arg(r.value(QStringLiteral("MD_cizi_mena")).toString(), r.value(QStringLiteral("Dal_cizi_mena")).toString(),
                          r.value(QStringLiteral("Cfa")).toString());
        EXPECT_EQ(p.pocet, t.size());
        EXPECT_TRUE(p.tabulka->name().startsWith(QLatin1Char('C')));
        return t.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(radky(meze_cizi_meny({})), "3 EUR md=15.6 dal= cfa=100 | 4 USD md= dal=2 cfa=200 | 5 ??? md=0 dal= cfa=150 | "
                                         "3 EUR md=1 dal= cfa=201");
    ZadaniCiziMeny z;
    z.cfaOd = QStringLiteral("100");
    z.cfaDo = QStringLiteral("200");
    z.mena = QStringLiteral("eur");
    EXPECT_EQ(radky(meze_cizi_meny(z)), "3 EUR md=15.6 dal= cfa=100 | 5 ??? md=0 dal= cfa=150");
}

TEST(CiziMena, CompleteJournalIsReplacedOnlyWhenConfirmed)
{
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    QTemporaryDir dir;
    const QString koren = dir.path();
    QDir(koren).mkpath(QStringLiteral("FIRMA24/Ucet"));
    db::Database ucet(koren + QStringLiteral("/FIRMA24/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    for (const Radek &r : {Radek{"Platba *15,60*EUR* záloha", 380, 0, 3, 2024, 100},
                           Radek{"*7*EUR*", 0, 170, 0, 2023},
                           Radek{"*2*usd*", 0, 50}, Radek{"*abc*EUR*", 10}, Radek{"*1*EUR*x*", 10}})
        pripoj(ucet, r);

    framework::Firma firma = framework::firmaVeSlozce(koren, QStringLiteral("FIRMA24"));
    const io::Result<QString> chybi = slozka_cizi_meny(firma);
    EXPECT_EQ(chybi.error().toStdString(),
              "Adresář \"CMFIRMA24\" pro cizí měnu neexistuje.\n\nZaložte ho volbou v OBSLUŽNÝCH.");
    QDir(koren).mkpath(QStringLiteral("CMFIRMA24"));
    EXPECT_EQ(slozka_cizi_meny(firma).error().toStdString(),
              "Adresář \"CMFIRMA24/Ucet\" pro cizí měnu neexistuje.\n\nZaložte ho volbou v OBSLUŽNÝCH.");
    QDir(koren).mkpath(QStringLiteral("CMFIRMA24/Ucet"));
    const io::Result<QString> cm = slozka_cizi_meny(firma);
    ASSERT_TRUE(cm) << cm.error().toStdString();

    // A currency of one blank counts as none.
    EXPECT_EQ(uplne_ucetnictvi(ucet, *cm, QStringLiteral(" "), {}).error().toStdString(), "Nezadali jste měnu.");
    int dotazy = 0;
    // The callback counts its calls and answers no, so a successful result here proves that it had
    // no say.
    const io::Result<int> n = uplne_ucetnictvi(ucet, *cm, QStringLiteral("eur"), [&] { return ++dotazy, false; });
    ASSERT_TRUE(n) << n.error().toStdString();
    // Only *15,60*EUR* and *7*EUR* are copied. The unreadable *abc*EUR*, which the overview would
    // list, stays out, and so does the row with four stars. The second row is from month 0 of 2023
    // and is taken all the same, since neither year nor month is limited here.
    EXPECT_EQ(*n, 2);
    EXPECT_EQ(dotazy, 0); // nothing to replace yet

    db::Database cizi(*cm);
    // Kcs is listed beside md and dal to show that it is restated in the foreign currency too:
    // 15.6 where the source row had 380.
    auto obsah = [&] {
        QStringList t;
        for (const db::Record &r : cizi.select(QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo"))) {
            const ledger::UcetniZaznam z = ledger::UcetniZaznam::zeZaznamu(r);
            t << QStringLiteral("%1/%2 md=%3 dal=%4 kcs=%5 cfa=%6 dic=%7 %8")
                     .arg(z.Rok_zuctovani).arg(z.Mesic_zuctovani).arg(z.Kcs_MD).arg(z.Kcs_Dal).arg(z.Kcs).arg(z.Cfa)
                     .arg(z.Dic, z.Datum_Zapisu.toString(Qt::ISODate));
        }
        return t.join(QStringLiteral(" | ")).toStdString();
    };
    const std::string prvni = "2024/3 md=15.6 dal=0 kcs=15.6 cfa=100 dic= 2024-03-15T10:00:00 | "
                              "2023/0 md=0 dal=7 kcs=7 cfa=0 dic= 2024-03-15T10:00:00";
    EXPECT_EQ(obsah(), prvni);
    EXPECT_FALSE(cizi.tableDef(QStringLiteral("Uctovano")).field(QStringLiteral("Kontrola")));
    EXPECT_TRUE(cizi.tableDef(QStringLiteral("Uctovano")).index(QStringLiteral("By_Tr4")));

    // Declined: the old journal stays as it was.
    EXPECT_FALSE(uplne_ucetnictvi(ucet, *cm, QStringLiteral("USD"), [&] { return ++dotazy, false; }));
    // The existing journal makes the question necessary, and it is put once.
    EXPECT_EQ(dotazy, 1);
    EXPECT_EQ(obsah(), prvni);
    const io::Result<int> usd = uplne_ucetnictvi(ucet, *cm, QStringLiteral("USD"), [] { return true; });
    ASSERT_TRUE(usd);
    // The USD journal takes the place of the EUR one and is not added to it, so a single row is
    // left.
    EXPECT_EQ(*usd, 1);
    EXPECT_EQ(obsah(), "2024/3 md=0 dal=2 kcs=2 cfa=0 dic= 2024-03-15T10:00:00");
    // Uctovano must be the only table in the folder: replacing the journal leaves no helper table
    // behind.
    EXPECT_EQ(cizi.tables().join(QLatin1Char(',')).toStdString(), "Uctovano");

    EXPECT_EQ(hlaseni_uplneho_ucetnictvi(QStringLiteral("CMFIRMA24"), 2).toStdString(),
              "Soubor pro sledování cizí měny v úplném účetnictví\nbyl řádně vytvořen v adresáři \"CMFIRMA24\".\n\n"
              "Počet zápisu v účetním souboru: 2.");
    io::Clock::reset();
}

} // namespace
