// The stock issue of an issued invoice.
#include "invoicing/posting/stock_issue.h"
#include "postingfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// A company with its stock database open for the whole test. zasoby takes its path from stav,
// which the base class has ready before this member is built.
struct Sklad : pf::Firma {
    db::Database zasoby{stav.dir_zasoby};

    // Inserts a price list item and returns its counter, the key the issue lines refer to. Price
    // and value are given separately, so the value need not equal quantity × price.
    qint64 polozka(double mnozstvi, double cena, double hodnota)
    {
        inventory::PolozkaCeniku p;
        p.sklad = 1;
        p.mat_sk = 2;
        p.Nomenklatura = QStringLiteral("SR-M8");
        p.Nazev = QStringLiteral("Šroub M8");
        p.MJ = QStringLiteral("ks");
        p.mnozstvi = mnozstvi;
        p.cena_skladova = cena;
        p.Kcs_celkem = hodnota;
        return inventory::cenik().insert(zasoby, p);
    }

    // Expects a counter that exists: front() on an empty result is undefined.
    inventory::PolozkaCeniku cti(qint64 pocitadlo)
    {
        return inventory::cenik()
            .select(zasoby, QStringLiteral("SELECT * FROM cenik WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}})
            .front();
    }

    std::vector<inventory::Pohyb> pohyby()
    {
        return inventory::pohyby().select(zasoby, QStringLiteral("SELECT * FROM Pohyby ORDER BY Pocitadlo"));
    }
};

// Counter, kind 60, document, centre 03, no performance, indication 1 only.
QString indikace(qint64 pocitadlo, int doklad)
{
    // The fields have fixed widths and are read by position: counter 1 and document 501 give
    // 000001, 60, 00000501, 03000, 000077 and 18 zeros. arg() pads but does not cut, so a counter
    // above 999999 would shift all that follows.
    return QStringLiteral("%1").arg(pocitadlo, 6, 10, QLatin1Char('0')) + QStringLiteral("60")
           + QStringLiteral("%1").arg(doklad, 8, 10, QLatin1Char('0')) + QStringLiteral("03000") + QStringLiteral("000077")
           + QString(18, u'0');
}

RadekVydeje radek(int r, qint64 pocitadlo, long double q, int doklad = 501)
{
    // Selling price and VAT rate are texts as typed, with a decimal comma; the movement must hold
    // them as 20.5 and 21.
    return {r, indikace(pocitadlo, doklad), q, QStringLiteral("20,5"), QStringLiteral("21")};
}

FakturaProVydej faktura()
{
    FakturaProVydej f;
    f.datum = QDate(2024, 3, 15);
    f.odberatel = QStringLiteral("1200");
    f.adresa = {QStringLiteral("Odběratel a.s."), QStringLiteral("Dlouhá 5"), QString(), QStringLiteral("Brno")};
    f.cislo = QStringLiteral("240017");
    f.obdobi = 3;
    return f;
}

} // namespace

TEST(StockIssue, ItemAndMovementFollowTheStockPrice)
{
    struct Pripad {
        const char *nazev;
        double Q0, V0;
        long double q;
        double Q1, V1, celkem;
    };
    // First case: 5 × 12.345 is 61.725, but the stored 61.73 goes out whole and the value ends at
    // exactly 0. Second: 2 × 12.345 is 24.69, and 123.45 - 24.69 leaves 98.76. Third: 4 × 12.345
    // is 49.38, so a stock of 1 worth 12.35 falls to -3 and -37.03; issuing more than there is
    // goes through.
    for (const Pripad &p : std::vector<Pripad>{{"the whole stock: the old value, not q × price", 5, 61.73, 5, 0, 0, -61.73},
                                               {"a part: to the nearest haléř", 10, 123.45, 2, 8, 98.76, -24.69},
                                               {"beyond the stock: negative", 1, 12.35, 4, -3, -37.03, -49.38}}) {
        SCOPED_TRACE(p.nazev);
        Sklad s;
        const qint64 k = s.polozka(p.Q0, 12.345, p.V0);
        const auto v = aktualizuj_data_ve_skladu(s.zasoby, faktura(), {radek(1, k, p.q)});
        ASSERT_TRUE(v.ok()) << v.error().toStdString();
        const inventory::PolozkaCeniku i = s.cti(k);
        EXPECT_DOUBLE_EQ(i.mnozstvi, p.Q1);
        EXPECT_NEAR(i.Kcs_celkem, p.V1, 1e-9);
        EXPECT_EQ(i.posl_vydej_datum, QDate(2024, 3, 15));
        EXPECT_EQ(i.posl_vydej_doklad, 501);
        EXPECT_EQ(i.posl_vydej_pohyb, 60);
        const auto m = s.pohyby();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].ucetni_obdobi, 3);
        EXPECT_EQ(m[0].pohyb, 60);
        EXPECT_EQ(m[0].doklad, 501);
        // An issue is written with a minus in both quantity and value, while stav_mno and stav_Kc
        // give the stock after the movement and so agree with the item.
        EXPECT_DOUBLE_EQ(m[0].mnozstvi, -double(p.q));
        EXPECT_NEAR(m[0].celkem_Kc, p.celkem, 1e-9);
        EXPECT_DOUBLE_EQ(m[0].cena, 12.345);
        EXPECT_DOUBLE_EQ(m[0].stav_mno, p.Q1);
        EXPECT_NEAR(m[0].stav_Kc, p.V1, 1e-9);
        // Centre, performance and indication come out of the indication text: 03, 000 and 000077
        // are stored as the numbers 3, 0 and 77.
        EXPECT_EQ(m[0].Stredisko, 3);
        EXPECT_EQ(m[0].Vykon, 0);
        EXPECT_EQ(m[0].ind_1, 77);
        EXPECT_EQ(m[0].Nazev, QStringLiteral("Šroub M8"));
        EXPECT_EQ(m[0].Text, QStringLiteral("Odběratel a.s."));
        EXPECT_EQ(m[0].adr4, QStringLiteral("Brno"));
        EXPECT_EQ(m[0].odberatel, 1200);
        EXPECT_DOUBLE_EQ(m[0].prodejni_cena_bez_DPH, 20.5);
        EXPECT_DOUBLE_EQ(m[0].procento_DPH, 21);
        EXPECT_DOUBLE_EQ(m[0].cis_fa, 240017);
        EXPECT_EQ(m[0].polozka_ucetnictvi, 0);
    }
}

TEST(StockIssue, EachLineKeepsItsOwnDocumentAndLinesOfOneItemChain)
{
    Sklad s;
    const qint64 a = s.polozka(10, 12.345, 123.45), b = s.polozka(4, 2, 8);
    // Item a is issued twice with item b in between, and b has a document number of its own. The
    // number has to come from each line, not from the invoice or the first line.
    const auto v = aktualizuj_data_ve_skladu(s.zasoby, faktura(), {radek(1, a, 2, 501), radek(2, b, 1, 777), radek(3, a, 3, 501)});
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v->radku, 3);
    EXPECT_EQ(s.cti(a).posl_vydej_doklad, 501);
    EXPECT_EQ(s.cti(b).posl_vydej_doklad, 777);
    const auto m = s.pohyby();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].doklad, 777);
    // The third line starts from what the first left: 10 - 2 = 8, then 8 - 3 = 5. Working from the
    // quantity before the issue would give 7.
    EXPECT_DOUBLE_EQ(m[2].stav_mno, 5);
    EXPECT_NEAR(m[2].stav_Kc, 61.72, 1e-9); // 98.76 - 37.04 (3 × 12.345 lies above the half)
}

TEST(StockIssue, AVanishedItemOrAFailureIssuesNothing)
{
    Sklad s;
    const qint64 a = s.polozka(10, 12.345, 123.45);
    {
        const auto v = aktualizuj_data_ve_skladu(s.zasoby, faktura(), {radek(1, a, 2), radek(4, 999, 1)});
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(), QStringLiteral("Položka řádku 4 už v ceníku není, zboží faktury nebylo vydáno ze skladu."));
    }
    {
        // Here both items exist and the failure is thrown at the second line, so it is the write
        // that breaks off, not the lookup.
        const auto v = aktualizuj_data_ve_skladu(s.zasoby, faktura(), {radek(1, a, 2), radek(2, a, 1)}, [](int r) {
            if (r == 2)
                throw std::runtime_error("disk full");
        });
        ASSERT_FALSE(v.ok());
    }
    // Checked after both failed attempts: quantity, value and movements are as before, so the good
    // first line was undone each time.
    EXPECT_DOUBLE_EQ(s.cti(a).mnozstvi, 10);
    EXPECT_DOUBLE_EQ(s.cti(a).Kcs_celkem, 123.45);
    EXPECT_TRUE(s.pohyby().empty());
}

TEST(StockIssue, TheMovementsMonth)
{
    struct Pripad {
        int mesic;
        QDate datum;
        int ocekavano; // 0: refused
    };
    // A month chosen in the dialog wins, even with a date in another year. Month 0 means none
    // chosen: the date then gives it, 2 May 2024 giving 5, but only if it lies in 2024. A date in
    // 2023 or an invalid one is refused.
    for (const Pripad &p : std::vector<Pripad>{{3, QDate(2023, 12, 30), 3},
                                               {0, QDate(2024, 5, 2), 5},
                                               {0, QDate(2023, 12, 30), 0},
                                               {0, QDate(), 0}}) {
        SCOPED_TRACE(p.datum.toString().toStdString());
        const auto o = obdobi_vydeje(p.mesic, p.datum, 2024);
        if (p.ocekavano == 0) {
            ASSERT_FALSE(o.ok());
            EXPECT_EQ(o.error(), QStringLiteral("Datum faktury neleží v roce 2024, zboží nelze vydat ze skladu."));
        } else {
            ASSERT_TRUE(o.ok());
            EXPECT_EQ(*o, p.ocekavano);
        }
    }
}
