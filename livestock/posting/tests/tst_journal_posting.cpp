#include "postingfixture.h"

#include "livestock/posting/posting_lines.h"

#include <QProcess>

using namespace livestock::zuctovani;

namespace {

Volby brezen()
{
    Volby v;
    v.mesic = 3;
    v.rok = 2024;
    return v;
}

// The month's lines computed and posted, as one confirmed run does.
io::Result<VysledekZapisu> beh(const zp::Zuctovani &f, const PrubehZapisu &prubeh = {})
{
    const Podklady p = spocitej_podklady(f.dirZvirata, brezen());
    EXPECT_TRUE(p.chyby.isEmpty()) << p.chyby.join(QLatin1Char('\n')).toStdString();
    return zapis_do_ucetnictvi(f.zadani(), p.radky, prubeh);
}

RadekZuctovani radek(int blok, std::array<int, 8> u, double kcs, double nj1 = 0, double nj2 = 0)
{
    RadekZuctovani r;
    r.Ucetni_blok = blok;
    r.U1 = u[0], r.U2 = u[1], r.U3 = u[2], r.U4 = u[3], r.U5 = u[4], r.U6 = u[5], r.U7 = u[6], r.U8 = u[7];
    r.Kcs = kcs;
    r.NJ1 = nj1;
    r.NJ2 = nj2;
    return r;
}

} // namespace

TEST(LivestockJournalPosting, FirstRunThenRerunsPostOnlyTheDifference)
{
    zp::Zuctovani f;
    const qint64 issue = f.hromadny(120, 7, 60, -3, -150, -4500);
    auto v = beh(f);
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    EXPECT_EQ(v->davka, 5);
    // Rows go in key order: the credit on 124 before the debit on 501.
    const auto rows = f.davka(5);
    ASSERT_EQ(rows.size(), 2u);
    const ledger::UcetniZaznam &dal = rows[0], &md = rows[1];
    EXPECT_EQ(std::tuple(md.Su, md.Au, md.St, md.Vykon, md.Kcs_MD, md.Kcs_Dal, md.Kcs, md.Nj1, md.Nj2),
              std::tuple(501, 0, 20, 307, 4500.0, 0.0, 4500.0, 3.0, 150.0));
    EXPECT_EQ(std::tuple(dal.Su, dal.Au, dal.St, dal.Vykon, dal.Kcs_MD, dal.Kcs_Dal, dal.Kcs, dal.Nj1, dal.Nj2),
              std::tuple(124, 1, 20, 50, 0.0, 4500.0, 4500.0, 0.0, 0.0));
    for (const ledger::UcetniZaznam &r : rows) {
        EXPECT_EQ(r.Doklad, 77);
        EXPECT_EQ(r.Datum_Zuctovani, QDate(2024, 3, 31));
        EXPECT_EQ(r.Puvod, QStringLiteral("zivuzid 1"));
        EXPECT_EQ(r.Text, QStringLiteral("ZVIŘ: hromadná evidence"));
    }
    EXPECT_EQ(v->pocitadla, (std::vector<qint64>{dal.Pocitadlo, md.Pocitadlo}));
    EXPECT_EQ(v->posledniPred, 4);

    // Unchanged: no row, and the batch number stays free.
    v = beh(f);
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v->davka, 6);
    EXPECT_TRUE(v->pocitadla.empty());
    EXPECT_EQ(f.pocetRadku(), 6);

    // The value raised to 4 800: 300 on both sides, the natural units already posted.
    f.zmenHodnotu(issue, -4800);
    v = beh(f);
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v->davka, 6);
    const auto rozdil = f.davka(6);
    ASSERT_EQ(rozdil.size(), 2u);
    EXPECT_EQ(std::tuple(rozdil[0].Su, rozdil[0].Kcs_Dal, rozdil[0].Nj1, rozdil[0].Nj2), std::tuple(124, 300.0, 0.0, 0.0));
    EXPECT_EQ(std::tuple(rozdil[1].Su, rozdil[1].Kcs_MD, rozdil[1].Nj1, rozdil[1].Nj2), std::tuple(501, 300.0, 0.0, 0.0));

    // Lowered below the first posting: the difference goes negative on the same sides.
    f.zmenHodnotu(issue, -4000);
    v = beh(f);
    ASSERT_TRUE(v.ok());
    const auto zpet = f.davka(7);
    ASSERT_EQ(zpet.size(), 2u);
    EXPECT_EQ(std::pair(zpet[0].Kcs_Dal, zpet[1].Kcs_MD), std::pair(-800.0, -800.0));
}

TEST(LivestockJournalPosting, NaturalUnitsStayWithTheirSide)
{
    zp::Zuctovani f;
    // One key reached from the debit side of one line and the credit side of another.
    std::vector<RadekZuctovani> radky{radek(1, {501, 0, 10, 0, 124, 1, 10, 0}, 100, 3),
                                      radek(1, {124, 2, 10, 0, 501, 0, 10, 0}, 40, 1)};
    auto v = zapis_do_ucetnictvi(f.zadani(), radky);
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    auto rows = f.davka(5);
    std::vector<std::tuple<int, double, double, double>> na501;
    for (const auto &r : rows)
        if (r.Su == 501)
            na501.emplace_back(r.Su, r.Kcs_MD, r.Kcs_Dal, r.Nj1);
    EXPECT_EQ(na501, (std::vector<std::tuple<int, double, double, double>>{{501, 100, 0, 3}, {501, 0, 40, 1}}));

    radky[0].Kcs = 110;
    v = zapis_do_ucetnictvi(f.zadani(), radky);
    ASSERT_TRUE(v.ok());
    rows = f.davka(6);
    ASSERT_EQ(rows.size(), 2u); // 124/001 credit, then 501 debit: key order
    EXPECT_EQ(std::tuple(rows[0].Su, rows[0].Au, rows[0].Kcs_Dal), std::tuple(124, 1, 10.0));
    EXPECT_EQ(std::tuple(rows[1].Su, rows[1].Kcs_MD, rows[1].Nj1), std::tuple(501, 10.0, 0.0));
}

TEST(LivestockJournalPosting, NettingRules)
{
    zp::Zuctovani f;
    {
        // An earlier livestock row without a block digit, and one of another origin on the same key.
        db::Database u(f.ucet);
        ledger::PripojovaniDoDeniku pripoj(u);
        ledger::UcetniZaznam r;
        r.Rok_zuctovani = 2024;
        r.Mesic_zuctovani = 3;
        r.Davka = 4;
        r.Su = 602;
        r.Kcs_MD = r.Kcs = 25;
        r.Puvod = QStringLiteral("ZIVUZID");
        pripoj.pripoj(r);
        r.Puvod = QStringLiteral("ruční vstup");
        r.Kcs_MD = r.Kcs = 1000;
        r.Davka = 2;
        pripoj.pripoj(r);
    }
    const std::vector<RadekZuctovani> radky{
        // SU 0 on the credit side is never written.
        radek(2, {500, 0, 0, 0, 0, 0, 0, 0}, 10.004, 1, 2),
        radek(2, {500, 0, 0, 0, 0, 0, 0, 0}, 10.004, 1, 2), // sums 20.00 after rounding each time
        radek(4, {699, 0, 0, 0, 700, 0, 0, 0}, 5, 1, 1),      // both bounds of the intervals
        radek(4, {499, 0, 0, 0, 600, 0, 0, 0}, 0.0004, 1, 1), // below 0.001: no row at all
    };
    auto v = zapis_do_ucetnictvi(f.zadani(), radky);
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    std::vector<std::tuple<std::string, int, double, double, double, std::string>> ziskano;
    for (const auto &r : f.davka(5))
        ziskano.emplace_back(r.Puvod.toStdString(), r.Su, r.Kcs_MD, r.Kcs_Dal, r.Nj1, r.Text.toStdString());
    const std::vector<std::tuple<std::string, int, double, double, double, std::string>> cekano{
        {"zivuzid 2", 500, 20, 0, 2, "ZVIŘ: evid. pol. - zařazení"},
        {"zivuzid 4", 699, 5, 0, 1, "ZVIŘ: evid. pol. - měsíční odp"}, // cut to the field's 30
        {"zivuzid 4", 700, 0, 5, 0, "ZVIŘ: evid. pol. - měsíční odp"},
        {"zivuzid 9", 602, -25, 0, 0, "?????"},
    };
    EXPECT_EQ(ziskano, cekano);

    // February of a year divisible by 4 ends on the 29th.
    auto unor = f.zadani(2);
    v = zapis_do_ucetnictvi(unor, {radek(1, {501, 0, 0, 0, 124, 0, 0, 0}, 1)});
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(f.davka(1, 2).at(0).Datum_Zuctovani, QDate(2024, 2, 29));
}

TEST(LivestockJournalPosting, NothingWrittenWhenTheRunCannotPost)
{
    const std::vector<RadekZuctovani> radky{radek(1, {501, 0, 0, 0, 124, 0, 0, 0}, 100),
                                            radek(1, {502, 0, 0, 0, 124, 0, 0, 0}, 100)};
    {
        SCOPED_TRACE("closed month");
        zp::Zuctovani f;
        f.zavri(3);
        const auto v = zapis_do_ucetnictvi(f.zadani(), radky);
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(), QStringLiteral("Mesic 03/2024 je v účetnictví uzavřený,\r\nproto nelze zúčtování zvířat spustit."));
        EXPECT_EQ(f.pocetRadku(), 4);
    }
    {
        SCOPED_TRACE("journal held by another program");
        zp::Zuctovani f;
        QProcess jiny;
        jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {f.ucet, QStringLiteral("Uctovano"), QStringLiteral("open")});
        ASSERT_TRUE(jiny.waitForReadyRead(10000));
        ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
        const auto v = zapis_do_ucetnictvi(f.zadani(), radky);
        jiny.closeWriteChannel();
        jiny.waitForFinished(10000);
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(), QStringLiteral("Učetnictví je používáno - NELZE pokračovat."));
        EXPECT_EQ(f.pocetRadku(), 4);
    }
    {
        SCOPED_TRACE("failure after the first row");
        zp::Zuctovani f;
        PrubehZapisu selhani;
        selhani.poRadku = [](int) { throw db::Error(QStringLiteral("Disk je plný.")); };
        const auto v = zapis_do_ucetnictvi(f.zadani(), radky, selhani);
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(f.pocetRadku(), 4);
        // The next run posts everything under the same batch.
        const auto znovu = zapis_do_ucetnictvi(f.zadani(), radky);
        ASSERT_TRUE(znovu.ok());
        EXPECT_EQ(znovu->davka, 5);
        EXPECT_EQ(f.davka(5).size(), 3u); // 501, 502 and the two credits on 124 as one
    }
}
