// The invoicing agenda's annual transfer: open items carried by the field rules, books and files
// already in the next year left alone, the refusal without its ledger, and whole books only.
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/data/control_records.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/data/received_invoice_book.h"
#include "invoicing/yearend/annual_transfer.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace invoicing;

namespace {

// Sets up two years side by side. The closing year has books 1 to 3 and four control files; the
// next year has a ledger, an empty book 3 and its own rid_urok.idx, so the tests can see both what
// is created and what must be left alone.
class RocniPrevodFaktur : public ::testing::Test {
protected:
    void SetUp() override
    {
        it::firma(tree.companyDir());
        faktury = tree.agenda(QStringLiteral("Faktury"));
        QDir().mkpath(faktury);
        db::Database d(faktury);
        zaloz_bankovni_ucty(d);
        zaloz_odberni_mista(d);
        zaloz_knihu_faktur(d, 1);
        // Book 1: remainders 0.0005, -0.002 and 100, in an order the transfer sorts by year.
        struct R {
            int por, rok;
            double zbyva;
            int dodavatel;
        };
        // Rows go in as 2024, 2024, 2023, so the 2023 row coming first in the new book shows the
        // sorting. 0.0005 is under the 0.001 limit and stays behind, -0.002 passes by its size,
        // which leaves two of three rows.
        for (const R &r : {R{3, 2024, 100, 0}, R{1, 2024, 0.0005, 5}, R{2, 2023, -0.002, 7}}) {
            ZaznamKnihy z;
            z.Por_cislo = r.por;
            z.Rok = r.rok;
            z.Fakturovano = 100;
            z.Dodavatel = r.dodavatel;
            z.Za_co = QStringLiteral("Služby");
            const qint64 id = pripoj(d, 1, z);
            // Zapl2_Kcs is below a thousandth and should arrive as null, while Zapl1_Kcs is
            // carried as 50.
            d.exec(QStringLiteral("UPDATE Kniha1 SET Zbyva = :z, Zapl1_datum = '1.2.2024', Zapl1_Kcs = 50, "
                                  "Zapl2_Kcs = 0.0004 WHERE Pocitadlo = :id"),
                   {{QStringLiteral("z"), r.zbyva}, {QStringLiteral("id"), id}});
        }
        // Book 2 holds paid items only, book 3 is already in the next year.
        zaloz_knihu_faktur(d, 2);
        ZaznamKnihy zaplacena;
        zaplacena.Fakturovano = 10;
        pripoj(d, 2, zaplacena);
        zaloz_knihu_faktur(d, 3);
        ZaznamKnihy otevrena;
        otevrena.Fakturovano = 10;
        otevrena.Zbyva = 10;
        // The open item gives the later check on book 3 its force: had the transfer filled the
        // next year's empty book, its count would be 1 and not 0.
        pripoj(d, 3, otevrena);
        for (const char *f : {"rid_kni.idx", "rid_fa_s.idx", "rid_fa_z.idx", "rid_urok.idx"}) {
            QFile soubor(faktury + QLatin1Char('/') + QLatin1String(f));
            ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
            // The text shows the origin of a file later: "letos" for the closing year, "novy rok"
            // for the next one.
            soubor.write(QByteArray("letos ") + f);
        }
        nova = tree.addCompany(QStringLiteral("FIRMA25"));
        it::firma(nova);
        novaFaktury = nova + QStringLiteral("/Faktury");
        db::Database n(novaFaktury);
        zaloz_knihu_faktur(n, 3);
        QFile urok(novaFaktury + QStringLiteral("/rid_urok.idx"));
        ASSERT_TRUE(urok.open(QIODevice::WriteOnly));
        urok.write("novy rok");
    }

    zt::CompanyTree tree;
    QString faktury, nova, novaFaktury;
};

TEST_F(RocniPrevodFaktur, OpenItemsByTheFieldRulesAndMissingFilesOnly)
{
    const auto r = prevod::rocni_prevod(tree.companyDir());
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(r.value().zaver(), QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."));
    // Book 2 counts as created though no row was carried into it; book 3 existed, and books 4 to 9
    // have no source.
    EXPECT_EQ(r.value().knihy, (QList<int>{1, 2}));
    db::Database n(novaFaktury);
    const auto kniha1 = n.select(QStringLiteral("SELECT * FROM Kniha1 ORDER BY Pocitadlo"));
    ASSERT_EQ(kniha1.size(), 2u);
    EXPECT_EQ(kniha1[0].value(QStringLiteral("Rok")).toInt(), 2023);
    EXPECT_EQ(kniha1[0].value(QStringLiteral("Por_cislo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(kniha1[0].value(QStringLiteral("Zbyva")).toDouble(), -0.002);
    EXPECT_EQ(kniha1[0].value(QStringLiteral("Dodavatel")).toInt(), 7);
    EXPECT_EQ(kniha1[1].value(QStringLiteral("Por_cislo")).toInt(), 3);
    EXPECT_TRUE(kniha1[1].value(QStringLiteral("Dodavatel")).isNull());
    EXPECT_DOUBLE_EQ(kniha1[1].value(QStringLiteral("Zapl1_Kcs")).toDouble(), 50);
    EXPECT_EQ(kniha1[1].value(QStringLiteral("Zapl1_datum")).toString(), QStringLiteral("1.2.2024"));
    EXPECT_TRUE(kniha1[1].value(QStringLiteral("Zapl2_Kcs")).isNull());
    EXPECT_TRUE(kniha1[1].value(QStringLiteral("Mesic_zuctovani")).isNull());
    EXPECT_EQ(n.rowCount(QStringLiteral("Kniha2")), 0); // created empty
    EXPECT_EQ(n.rowCount(QStringLiteral("Kniha3")), 0); // already there: untouched
    EXPECT_FALSE(n.tableExists(QStringLiteral("Kniha4")));
    EXPECT_TRUE(n.tableExists(QStringLiteral("banka")));
    EXPECT_TRUE(n.tableExists(QStringLiteral("odb_mist")));
    EXPECT_EQ(zt::readFile(novaFaktury + QStringLiteral("/rid_fa_z.idx")), QByteArray("letos rid_fa_z.idx"));
    EXPECT_EQ(zt::readFile(novaFaktury + QStringLiteral("/rid_urok.idx")), QByteArray("novy rok"));
    // The closing year keeps its rows.
    EXPECT_EQ(db::Database(faktury).rowCount(QStringLiteral("Kniha1")), 3);
    // A second run carries nothing new.
    const auto znovu = prevod::rocni_prevod(tree.companyDir());
    // Both books now exist in the next year, so the loop skips them and the count stays 2 instead
    // of doubling.
    ASSERT_TRUE(znovu);
    EXPECT_TRUE(znovu.value().knihy.isEmpty());
    EXPECT_TRUE(znovu.value().kopie.zkopirovano.isEmpty());
    EXPECT_EQ(n.rowCount(QStringLiteral("Kniha1")), 2);
}

TEST_F(RocniPrevodFaktur, WithoutTheNextYearsLedgerNothingIsWritten)
{
    // Removing this file is what makes the next year count as not set up. The Faktury folder goes
    // too, so that its absence at the end proves that the refusal came before it could be made.
    QFile::remove(nova + QStringLiteral("/Ucet/tables.sqlite"));
    QDir(novaFaktury).removeRecursively();
    const auto r = prevod::rocni_prevod(tree.companyDir());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Složka neobsahuje účetnictví"));
    EXPECT_FALSE(QFileInfo::exists(novaFaktury));
}

TEST_F(RocniPrevodFaktur, AFailedBookLeavesNoPartOfIt)
{
    QDir(novaFaktury).removeRecursively(); // a missing Faktury folder is made
    prevod::Prubeh p;
    // The hook throws after the rows of book 2 are copied but before they are confirmed. The
    // exception passes out of rocni_prevod and is not turned into a failure result.
    p.predPotvrzenim = [](int kniha) {
        if (kniha == 2)
            throw db::Error(QStringLiteral("Disk je plný."));
    };
    EXPECT_THROW(prevod::rocni_prevod(tree.companyDir(), p), db::Error);
    db::Database n(novaFaktury);
    EXPECT_EQ(n.rowCount(QStringLiteral("Kniha1")), 2);
    EXPECT_FALSE(n.tableExists(QStringLiteral("Kniha2")));
    // One table in total: book 1, finished earlier, stays, no working table of book 2 remains, and
    // book 3 was not started.
    EXPECT_EQ(n.tables().size(), 1);
}

TEST_F(RocniPrevodFaktur, AnAbortedCopyIsReported)
{
    prevod::Prubeh p;
    // Refuses once hotovo reaches 2. The transfer still succeeds, because an interrupted copy is
    // reported through kopie and the closing message.
    p.kopie = [](int hotovo, int, const QString &) { return hotovo < 2; };
    const auto r = prevod::rocni_prevod(tree.companyDir(), p);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r.value().kopie.preruseno);
    EXPECT_EQ(r.value().zaver(), QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO."));
}

} // namespace
