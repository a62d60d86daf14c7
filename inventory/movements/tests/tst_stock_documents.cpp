/*
 * Tests stock documents as groups of movement rows: a document is the set of rows sharing month,
 * number and kind, and a transfer joins the rows of its two kinds. The builders return SQL with
 * its parameters, the rows are read from a real database, and recapitulation and address are
 * worked out from those rows. The last test turns to correcting a single movement, where the kind
 * must stay on its side and quantities and values must survive the save.
 */
#include "inventory/movements/movement_correction.h"
#include "inventory/movements/stock_documents.h"
#include "movementsfixture.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory;
using namespace inventory::doklady;

// Not a GoogleTest fixture: each test that needs tables creates its own and starts with them
// empty. The sales range is set in memory and passed to the filter with each query.
struct Doklady : mt::Sklad {
    Doklady()
    {
        rid.fakturace[0] = 60;
        rid.fakturace[1] = 69;
    }
    // Pieces cost 3, so the total takes the quantity's sign, and the stock state is a constant 10
    // pieces worth 30. The month also goes into the date, so it must be 1 to 12.
    qint64 pohyb(int mesic, qint32 doklad, int druh, double mno = 1, double cena = 0, double dph = 0,
                 const QString &nazev = QStringLiteral("Šroub"))
    {
        Pohyb p;
        p.ucetni_obdobi = mesic;
        p.datum = QDate(2024, mesic, 5);
        p.doklad = doklad;
        p.pohyb = druh;
        p.Nomenklatura = QStringLiteral("AB1");
        p.Nazev = nazev;
        p.mnozstvi = mno;
        p.cena = 3;
        p.celkem_Kc = mno * 3;
        p.stav_mno = 10;
        p.stav_Kc = 30;
        p.prodejni_cena_bez_DPH = cena;
        p.procento_DPH = dph;
        return inventory::pohyby().insert(*zasoby, p);
    }
    // Runs the filter's query and writes each document as month/number/kind in the order the query
    // returns, so tests check selection and sorting together.
    QStringList seznam(const Filtr &f)
    {
        const Dotaz d = dotaz_dokladu(f, rid);
        QStringList out;
        db::Query q = zasoby->query(d.sql);
        q.bindAll(d.params);
        while (q.next())
            out << QStringLiteral("%1/%2/%3").arg(q.integer(0)).arg(q.integer(1)).arg(q.integer(2));
        return out;
    }
};

TEST(StockDocuments, KindsOfDocument)
{
    RidZas rid = RidZas::vychozi();
    rid.fakturace[0] = 60;
    rid.fakturace[1] = 69;
    // Tries the edges: 60 and 69 are still sales, while 70 and 50 just outside the range are plain
    // issues. 49 and 99 are transfers although they also lie on the receipt and issue sides, and 0
    // gives no document.
    for (const auto &[pohyb, druh] : std::initializer_list<std::pair<int, Druh>>{
             {12, Druh::Prijemka}, {60, Druh::Prodejka}, {69, Druh::Prodejka}, {70, Druh::Vydejka},
             {50, Druh::Vydejka}, {49, Druh::Prevodka}, {99, Druh::Prevodka}, {0, Druh::Zadny}}) {
        EXPECT_EQ(druh_dokladu(pohyb, rid), druh) << pohyb;
    }
}

TEST(StockDocuments, RecapOverTheDocumentsOwnLines)
{
    Doklady s;
    // Issues are stored negative, yet the recapitulation is positive: 2 × 100 at 21 % gives 200 +
    // 42, and 1 × 50 at 12 % gives 50 + 6, together 298.
    s.pohyb(3, 41, 60, -2, 100, 21);
    s.pohyb(3, 41, 60, -1, 50, 12);
    s.pohyb(4, 41, 60, -5, 100, 21); // the same number in April is another document
    s.pohyb(3, 41, 70, -5, 100, 21); // and so is another kind
    const std::array<double, 3> sazby{21, 12, 0};
    const Klic k{3, 41, 60};
    Rekapitulace r = rekapitulace(radky(*s.zasoby, dotaz_radku(k)), sazby);
    EXPECT_DOUBLE_EQ(r.z1, 200);
    EXPECT_DOUBLE_EQ(r.d1, 42);
    EXPECT_DOUBLE_EQ(r.v1, 242);
    EXPECT_DOUBLE_EQ(r.z2, 50);
    EXPECT_DOUBLE_EQ(r.d2, 6);
    EXPECT_DOUBLE_EQ(r.v2, 56);
    EXPECT_DOUBLE_EQ(r.z3, 0);
    EXPECT_DOUBLE_EQ(r.z0, 0);
    EXPECT_DOUBLE_EQ(r.celkem, 298);

    // A zero-rate line counts once, in z0, though the third slot is 0 too.
    s.pohyb(3, 41, 60, -1, 10, 0);
    // The total grows by the 10 alone, from 298 to 308; counting the line in both slots would add
    // it twice.
    r = rekapitulace(radky(*s.zasoby, dotaz_radku(k)), sazby);
    EXPECT_DOUBLE_EQ(r.z0, 10);
    EXPECT_DOUBLE_EQ(r.z3, 0);
    EXPECT_DOUBLE_EQ(r.celkem, 308);

    // A whole amount stays as it is, while a single hundredth above it already moves up to the
    // next crown.
    for (const auto &[castka, celkem] : std::initializer_list<std::pair<double, double>>{
             {298.00, 298}, {298.01, 299}, {298.02, 299}, {298.90, 299}, {298.99, 299}, {0, 0}}) {
        EXPECT_DOUBLE_EQ(zaokrouhli_nahoru(castka), celkem) << castka;
    }
    // 10.05 × 1.21 is rounded to hundredths, and the quantity's minus carries over into both
    // totals.
    const Ceny c = ceny(10.05, 21, -3);
    EXPECT_DOUBLE_EQ(c.cal_cena_vcetne, 12.16); // 12.1605
    EXPECT_DOUBLE_EQ(c.cal_celkem_bez, -30.15);
    EXPECT_DOUBLE_EQ(c.cal_celkem_vcetne, -36.48);
}

TEST(StockDocuments, FilterBindsEveryTypedValue)
{
    Doklady s;
    // Typing 12 finds the numbers that begin with it, so 13 and 212 stay out. The highest number
    // comes first.
    for (qint32 d : {12, 120, 129, 1200, 13, 212})
        s.pohyb(3, d, 12);
    s.pohyb(3, 7, 60, -1, 0, 0, QStringLiteral("Matka 'M8' žlutá"));
    s.pohyb(3, 5, 99, -1);
    s.pohyb(3, 5, 49, 1);
    s.pohyb(3, 8, 70, -1);

    Filtr f;
    f.doklad = QStringLiteral("12");
    EXPECT_EQ(s.seznam(f), (QStringList{"3/1200/12", "3/129/12", "3/120/12", "3/12/12"}));
    f = {};
    // The text may stand anywhere in the name and ignores case, also for Ž, and its apostrophes do
    // not end the SQL string because the value is bound.
    f.nazev = QStringLiteral("'m8' ŽLU");
    EXPECT_EQ(s.seznam(f), QStringList{"3/7/60"});
    // A percent sign is an ordinary character to look for; as a wildcard it would return every
    // document.
    f.nazev = QStringLiteral("%");
    EXPECT_TRUE(s.seznam(f).isEmpty());
    f = {};
    f.prevodky = true;
    EXPECT_EQ(s.seznam(f), (QStringList{"3/5/49", "3/5/99"}));
    // Two ticked groups add up instead of narrowing each other. The sale 7 stays out, as it is no
    // plain issue.
    f.vydejky = true;
    EXPECT_EQ(s.seznam(f), (QStringList{"3/8/70", "3/5/49", "3/5/99"}));
    f = {};
    // The nomenclature, unlike the name, is case-sensitive. With AB all ten documents match, since
    // the helper gives each row AB1.
    f.nomenklatura = QStringLiteral("ab");
    EXPECT_TRUE(s.seznam(f).isEmpty());
    f.nomenklatura = QStringLiteral("AB");
    EXPECT_EQ(s.seznam(f).size(), 10);
}

TEST(StockDocuments, AddressOfOneDocumentAndTheTransferNote)
{
    Doklady s;
    // Two lines of one document, and the same number in April, which the address must not reach.
    const qint64 a = s.pohyb(3, 5, 12);
    const qint64 b = s.pohyb(3, 5, 12);
    const qint64 jinyMesic = s.pohyb(4, 5, 12);
    // Without an address the text is a placeholder to click on, not an empty string.
    EXPECT_EQ(adresa(radky(*s.zasoby, dotaz_radku({3, 5, 12}))), QStringLiteral("<upravit>"));
    ASSERT_TRUE(oprav_adresu(*s.zasoby, {3, 5, 12}, {QStringLiteral("Odběr s.r.o."), QStringLiteral("Dlouhá 1"),
                                                      QString(), QStringLiteral("Brno")})
                    .ok());
    for (const Pohyb &p : s.pohyby()) {
        const bool doklad = p.Pocitadlo == a || p.Pocitadlo == b;
        EXPECT_EQ(p.adr1, doklad ? QStringLiteral("Odběr s.r.o.") : QString()) << p.Pocitadlo;
        EXPECT_EQ(p.adr4, doklad ? QStringLiteral("Brno") : QString()) << p.Pocitadlo;
        // Each row is either April's or one of the document's two, so no row escapes the
        // comparison above.
        EXPECT_NE(p.Pocitadlo == jinyMesic, doklad);
    }
    EXPECT_EQ(adresa(radky(*s.zasoby, dotaz_radku({3, 5, 12}))), QStringLiteral("Odběr s.r.o."));

    const qint64 minus = s.pohyb(3, 6, 99, -1);
    const qint64 plus = s.pohyb(3, 6, 49, 1);
    s.pohyb(4, 6, 49, 1);
    std::vector<qint64> prevodka;
    // Asked for by its plus kind 49, the transfer still brings the 99 line, and brings it first.
    // April's line with the same number is left out.
    for (const Pohyb &p : radky(*s.zasoby, dotaz_prevodky({3, 6, 49})))
        prevodka.push_back(p.Pocitadlo);
    EXPECT_EQ(prevodka, (std::vector<qint64>{minus, plus}));
}

TEST(MovementCorrection, KindStaysOnItsSideAndOnlyDescriptiveFieldsChange)
{
    RidZas rid = RidZas::vychozi();
    struct Pripad {
        int puvodni;
        const char *novy;
        QString zprava;
    };
    // 12 to 15 stays a receipt and 60 to 77 stays an issue. Crossing over is refused with a
    // message for each direction, and a blank kind counts as none.
    for (const Pripad &p : {Pripad{12, "15", {}}, Pripad{12, "60", oprava_pohybu::zprava_prijem_na_vydej()},
                            Pripad{60, "49", oprava_pohybu::zprava_vydej_na_prijem()}, Pripad{60, "77", {}},
                            Pripad{60, "", oprava_pohybu::zprava_bez_druhu()}, Pripad{12, " ", oprava_pohybu::zprava_bez_druhu()}}) {
        EXPECT_EQ(oprava_pohybu::kontrola(p.puvodni, QString::fromLatin1(p.novy), rid), p.zprava) << p.puvodni << p.novy;
    }

    Doklady s;
    s.polozka(QStringLiteral("AB1"), 10, 30, 3);
    const qint64 k = s.pohyb(3, 12, 12, 4, 0, 0);
    // Starts from the stored row, so the save finds it by its key.
    Pohyb p = s.pohyby().front();
    p.pohyb = 15;
    p.Text = QStringLiteral("opraveno");
    p.datum = QDate(2024, 3, 9);
    p.adr2 = QStringLiteral("Krátká 2");
    p.procento_DPH = 12;
    // Whatever the struct says, these never reach the row.
    p.mnozstvi = 99;
    p.celkem_Kc = 99;
    p.stav_mno = 99;
    p.Nomenklatura = QStringLiteral("ZZ");
    ASSERT_TRUE(oprava_pohybu::uloz(*s.zasoby, p).ok());
    const Pohyb po = s.pohyby().front();
    EXPECT_EQ(po.Pocitadlo, k);
    EXPECT_EQ(po.pohyb, 15);
    EXPECT_EQ(po.Text, QStringLiteral("opraveno"));
    EXPECT_EQ(po.datum, QDate(2024, 3, 9));
    EXPECT_EQ(po.adr2, QStringLiteral("Krátká 2"));
    EXPECT_DOUBLE_EQ(po.procento_DPH, 12);
    EXPECT_DOUBLE_EQ(po.mnozstvi, 4);
    // Still 4 × 3 from the insert, not the 99 set above.
    EXPECT_DOUBLE_EQ(po.celkem_Kc, 12);
    EXPECT_DOUBLE_EQ(po.stav_mno, 10);
    EXPECT_DOUBLE_EQ(po.stav_Kc, 30);
    EXPECT_EQ(po.Nomenklatura, QStringLiteral("AB1"));
    // A correction does not touch the price list, as it moves no stock.
    EXPECT_DOUBLE_EQ(s.cenik().front().mnozstvi, 10);

    // With the row gone there is nothing to update, and the save must report that instead of
    // passing as done.
    s.zasoby->exec(QStringLiteral("DELETE FROM Pohyby"));
    EXPECT_FALSE(oprava_pohybu::uloz(*s.zasoby, p).ok());
}

} // namespace
