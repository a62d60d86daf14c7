/*
 * Checks the comparison of the invoice books with the ledger journal for one month and one
 * supplier account. zkontroluj reads both databases and returns three lists of fixed-width text
 * lines: paired, not paired and not evaluated. Underneath, a ParovaciSeznam gathers one line per
 * invoice number from both sources, zarad classifies a line and radek_vysledku formats it for
 * display. The first test covers the whole run, the others take these steps one by one. Column
 * positions are part of what is checked, so a change of width shows up here.
 */
#include "invoicing/books/book_reconciliation.h"

#include "ledger/journal/journal.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace invoicing;

// Creates the folder before returning its path, which lets the databases be opened directly in the
// member initialisers of Kontrola.
QString slozka(const QTemporaryDir &dir, const char *jmeno)
{
    QDir(dir.path()).mkpath(QString::fromLatin1(jmeno));
    return dir.filePath(QString::fromLatin1(jmeno));
}

// Books 1 and 2 and the journal of a company of 2025; supplier account 321.
struct Kontrola {
    // Has to come before the two databases, whose initialisers already create their folders inside
    // it.
    QTemporaryDir dir;
    db::Database faktury{slozka(dir, "Faktury")};
    db::Database ucet{slozka(dir, "Ucet")};

    Kontrola()
    {
        zaloz_knihu_faktur(faktury, 1);
        zaloz_knihu_faktur(faktury, 2);
        ledger::zaloz_ucetni_pripady(ucet);
    }

    // The payment goes in by a separate UPDATE of the row that pripoj has just added, and only
    // when a date is given.
    void kniha(int n, double cfa, int poradi, int mesic, double fakturovano, const QString &platba = {}, double kcs = 0)
    {
        ZaznamKnihy z;
        z.Rok = 2025;
        z.Por_cislo = poradi;
        z.Cfa = cfa;
        z.Mesic_zuctovani = mesic;
        z.Fakturovano = fakturovano;
        const qint64 id = pripoj(faktury, n, z);
        if (!platba.isEmpty())
            faktury.exec(QStringLiteral("UPDATE %1 SET Zapl1_datum = :d, Zapl1_Kcs = :k WHERE Pocitadlo = :p").arg(tabulkaKnihy(n)),
                         {{QStringLiteral("d"), platba}, {QStringLiteral("k"), kcs}, {QStringLiteral("p"), id}});
    }

    // The defaults describe a journal line that belongs to the check, account 321 in March 2025; a
    // test overrides one of them to place a line just outside it.
    void denik(double cfa, double md, double dal, int doklad, int su = 321, int mesic = 3, int rok = 2025)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Su = su;
        z.Cfa = cfa;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Doklad = doklad;
        ledger::pripoj(ucet, z);
    }

    std::optional<VysledekKontroly> spust(CisloVUcetnictvi c = CisloVUcetnictvi::SkutecneCislo)
    {
        return zkontroluj(faktury, ucet, {2025, 3, 321, c});
    }
};

QString neni(int mezer) { return QString(mezer, u' ') + QStringLiteral("n e n í"); }

TEST(BookReconciliation, MarchOfTwoBooksAgainstTheJournal)
{
    Kontrola k;
    // Invoiced 1000 in book 1 and credited 1000 in the journal under the same number 1234, hence a
    // paired line with voucher 5001.
    k.kniha(1, 1234, 11, 3, 1000);
    k.denik(1234, 0, 1000, 5001);
    k.denik(999, 0, 500, 77);
    k.kniha(1, 55, 12, 3, 100);
    // The number 55 now occurs in two books, so its line adds 100 and 150 to 250,00 with a count
    // of 2 and is set aside as not evaluated.
    k.kniha(2, 55, 21, 3, 150);
    // Invoiced in February, paid and posted in March.
    k.kniha(2, 4321, 22, 2, 700, QStringLiteral("10.3.2025"), 700);
    k.denik(4321, 700, 0, 6000);
    // Paid in March of the year before: nothing of it counts.
    k.kniha(1, 66, 13, 1, 80, QStringLiteral("15.3.2024"), 80);
    // Other months, years and accounts of the journal stay out.
    k.denik(1234, 0, 1000, 9001, 321, 4);
    k.denik(1234, 0, 1000, 9002, 311);
    k.denik(1234, 0, 1000, 9003, 321, 3, 2024);

    const auto v = k.spust();
    ASSERT_TRUE(v);
    // For 4321 the invoiced column is 0,00 because the invoice belongs to February; only the March
    // payment of 700 is weighed against the debit. The voucher stays 0, as the number comes from a
    // credit line and this one has only a debit.
    EXPECT_EQ(v->sparovane,
              (QStringList{QStringLiteral("        1234 | 1        1000,00           0,00 |      1000,00           0,00       5001"),
                           QStringLiteral("        4321 | 2           0,00         700,00 |         0,00         700,00          0")}));
    EXPECT_EQ(v->neparovane,
              QStringList{QStringLiteral("         999 |") + neni(12) + QString(14, u' ')
                          + QStringLiteral("|       500,00           0,00         77")});
    EXPECT_EQ(v->nevyhodnocene,
              QStringList{QStringLiteral("          55 |        250,00           0,00    2 |") + neni(13) + QString(14, u' ')});
    EXPECT_EQ(v->sparovane.first().size(), 87);
    EXPECT_EQ(v->nevyhodnocene.first().size(), 84);
    EXPECT_EQ(titulek(Vysledek::Sparovane, 2), QStringLiteral("Spárované (2x)"));
    EXPECT_EQ(titulek(Vysledek::Nevyhodnocene, 1), QStringLiteral("Nevyhodnocené (1x)"));

    // The journal holds the suppliers' numbers: keyed by sequence numbers nothing meets.
    const auto p = k.spust(CisloVUcetnictvi::PoradoveCislo);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->sparovane.isEmpty());
    EXPECT_TRUE(p->nevyhodnocene.isEmpty());
    // Three journal numbers (999, 1234, 4321) and four sequence numbers (11, 12, 21, 22) make
    // seven lines. Invoice 13 adds none, having neither an invoice nor a payment in March 2025.
    EXPECT_EQ(p->neparovane.size(), 7) << p->neparovane.join(QLatin1Char('\n')).toStdString();

    EXPECT_FALSE(zkontroluj(k.faktury, k.ucet, {2025, 3, 321, CisloVUcetnictvi::SkutecneCislo}, [](int, int) { return false; }))
        << "a stopped run gives no result";
}

TEST(BookReconciliation, ClassificationRules)
{
    struct Pripad {
        const char *popis;
        double fakturovano, zaplaceno;
        bool kniha;      // one book row invoiced in the month
        double dal, md;  // one journal credit row when dal is not 0
        Vysledek v;
    };
    // Pairing requires invoiced to equal credited and paid to equal debited; a difference of 0.01
    // or one unposted payment is enough to refuse it.
    const Pripad pripady[] = {
        {"equal", 100, 0, true, 100, 0, Vysledek::Sparovane},
        {"credited differs", 100, 0, true, 100.01, 0, Vysledek::Neparovane},
        {"payment not posted", 100, 30, true, 100, 0, Vysledek::Neparovane},
        {"book only", 100, 0, true, 0, 0, Vysledek::Neparovane},
        {"journal only", 0, 0, false, 100, 0, Vysledek::Neparovane},
        {"payments agree", 0, 30, false, 0, 30, Vysledek::Sparovane},
        {"payments differ", 0, 30, false, 0, 20, Vysledek::Neparovane},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        ParovaciSeznam s;
        RadekKnihyKontroly b;
        b.Rok = 2025;
        // Without an invoice in the month the row is moved to February and given 50, an amount
        // that would spoil the result if it were counted.
        b.Mesic_zuctovani = p.kniha ? 3 : 2;
        b.Fakturovano = p.kniha ? p.fakturovano : 50;
        b.Cfa = 7;
        b.platby[0] = {QStringLiteral("1.3.2025"), p.zaplaceno};
        s.zapis_vetu_knihy(b, 1, 2025, 3, CisloVUcetnictvi::SkutecneCislo);
        // The fields go number, debit, credit, voucher, so md comes before dal here although the
        // case table lists them the other way round.
        s.zapis_vetu_ucetnictvi({7, p.md, p.dal, 3});
        // Both sources use number 7 and must meet in one line, even where one side brings only
        // zeros.
        ASSERT_EQ(s.radky().size(), 1u);
        EXPECT_EQ(s.radky().front().size(), 91);
        EXPECT_EQ(zarad(s.radky().front()), p.v);
    }
    // A side missing on a not-paired line is spelt out.
    ParovaciSeznam s;
    RadekKnihyKontroly b;
    b.Rok = 2025;
    b.Mesic_zuctovani = 3;
    b.Fakturovano = 10;
    b.Cfa = 8;
    s.zapis_vetu_knihy(b, 4, 2025, 3, CisloVUcetnictvi::SkutecneCislo);
    EXPECT_EQ(radek_vysledku(s.radky().front(), Vysledek::Neparovane),
              QStringLiteral("           8 | 4          10,00           0,00 |") + neni(15) + QString(17, u' '));
}

TEST(BookReconciliation, PairingListStaysSortedAcrossSources)
{
    ParovaciSeznam s;
    // Added out of order on purpose; the largest number fills all 12 columns of the key, and
    // right-aligned keys sort as text in the same order as the numbers.
    for (double cfa : {500.0, 30.0, 100000000000.0, 7.0})
        s.zapis_vetu_ucetnictvi({cfa, 0, 10, 1});
    ASSERT_EQ(s.radky().size(), 4u);
    // Keys met again after the merge, new ones among them, and a journal line met by a book.
    RadekKnihyKontroly b;
    b.Rok = 2025;
    b.Mesic_zuctovani = 3;
    b.Fakturovano = 10;
    // 30 is already known from the journal and comes twice, while 8 and 600 are new and have to be
    // slotted in between existing lines.
    for (double cfa : {30.0, 8.0, 600.0, 30.0}) {
        b.Cfa = cfa;
        s.zapis_vetu_knihy(b, 2, 2025, 3, CisloVUcetnictvi::SkutecneCislo);
    }
    s.zapis_vetu_ucetnictvi({8, 0, 10, 2});
    QStringList klice;
    for (const QString &l : s.radky())
        klice << l.left(12).trimmed();
    EXPECT_EQ(klice.join(u' '), QStringLiteral("7 8 30 500 600 100000000000"));
    // Third in order after 7 and 8. Two book rows of 10 add up to 20,00, and the count column
    // holds 2.
    const QString &l30 = s.radky()[2];
    EXPECT_EQ(l30.mid(13, 15), QStringLiteral("          20,00"));
    EXPECT_EQ(l30.mid(43, 5), QStringLiteral("    2"));
    EXPECT_EQ(zarad(s.radky()[1]), Vysledek::Sparovane) << "8: a book line met later by the journal";
}

TEST(BookReconciliation, PaymentsOfTheMonth)
{
    // Day and month may have leading zeros, but the year needs four digits. Another month or year,
    // an empty text, a letter or a trailing dot counts as 0 and is not an error.
    const std::pair<const char *, double> pripady[] = {
        {"5.3.2025", 10}, {"05.03.2025", 10}, {"31.3.2025", 10}, {"15.3.2024", 0}, {"1.4.2025", 0},
        {"1.3.25", 0}, {"1.x.2025", 0}, {"", 0}, {"1.3.2025.", 0},
    };
    for (const auto &[datum, kcs] : pripady) {
        std::array<Platba, kPocetPlateb> p{};
        // Uses the fourth slot and leaves the others empty, so the sum has to go past empty
        // payments to find it.
        p[3] = {QString::fromLatin1(datum), 10};
        EXPECT_EQ(koruny_uhrady(p, 2025, 3), kcs) << datum;
    }
}

} // namespace
