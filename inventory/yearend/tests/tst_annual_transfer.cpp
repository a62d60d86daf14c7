// The inventory's annual transfer: the carried price list, its field rules, the registers copied
// only when missing, the abort, and the closing year left as it was.
#include "inventory/yearend/annual_transfer.h"
#include "yearendfixture.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace inventory;

namespace {

// Expected as the last report line of a run that finished, even one that found nothing left to
// carry.
const QString kUspech = QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN.");
const QString kPreruseno = QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO.");

// Starts each test with a closing year of three items and a next year whose inventory has no price
// list yet. The quantities 0.00005, -2 and 5 cover nearly zero, negative and ordinary stock.
class RocniPrevodZasob : public ::testing::Test {
protected:
    void SetUp() override
    {
        it::firma(tree.companyDir());
        zasoby = yt::zasoby(tree.companyDir());
        PolozkaCeniku nula = yt::polozka(QStringLiteral("Skoro nic"), 0.00005);
        PolozkaCeniku minus = yt::polozka(QStringLiteral("Dluh"), -2);
        // Only this item gets the last-issue fields, so one test can compare set fields with unset
        // ones in the carried rows.
        minus.posl_vydej_datum = QDate(2024, 5, 6);
        minus.posl_vydej_doklad = 12;
        minus.posl_vydej_pohyb = 60;
        yt::polozky(zasoby, {nula, minus, yt::polozka(QStringLiteral("Matka"), 5)});
        nova = tree.addCompany(QStringLiteral("FIRMA25"));
        yt::dalsiRok(nova);
        novaZasoby = nova + QStringLiteral("/Zasoby");
    }

    // Ordering by the counter makes the rows come back in the order of insertion, which the tests
    // rely on when they index them.
    std::vector<db::Record> cenik(const QString &slozka)
    {
        db::Database d(slozka);
        return d.select(QStringLiteral("SELECT * FROM cenik ORDER BY Pocitadlo"));
    }

    zt::CompanyTree tree;
    QString zasoby, nova, novaZasoby;
};

// Runs with the nonzero-only choice switched on and checks both the report and the carried values.
TEST_F(RocniPrevodZasob, CarriesTheClosingStateAndLeavesUnsetFieldsEmpty)
{
    const auto r = prevod::rocni_prevod({tree.companyDir(), true});
    ASSERT_TRUE(r) << r.error().toStdString();
    // The whole list is compared, so the order of the lines and the empty one before the closing
    // message count too.
    EXPECT_EQ(r.value(), (QStringList{QStringLiteral("Převádím ceník..."), QStringLiteral("Ceník byl převeden."),
                                      QStringLiteral("Kopíruji ostatní soubory..."),
                                      QStringLiteral("Ostatní soubory byly převedeny."), QString(), kUspech}));
    const auto rows = cenik(novaZasoby);
    ASSERT_EQ(rows.size(), 2u); // 0.00005 stays behind
    // With the nearly zero item left out, the negative one comes first and Matka second.
    const db::Record &dluh = rows[0];
    EXPECT_EQ(dluh.value(QStringLiteral("Nazev")).toString(), QStringLiteral("Dluh"));
    EXPECT_DOUBLE_EQ(dluh.value(QStringLiteral("mnozstvi")).toDouble(), -2);
    // The fixture prices each item at 10, so a quantity of -2 gives a total of -20; the sign must
    // survive the transfer.
    EXPECT_DOUBLE_EQ(dluh.value(QStringLiteral("Kcs_celkem")).toDouble(), -20);
    EXPECT_DOUBLE_EQ(dluh.value(QStringLiteral("proc_DPH")).toDouble(), 21);
    EXPECT_DOUBLE_EQ(dluh.value(QStringLiteral("proc_skl_prir_A")).toDouble(), 20);
    // The fixture sets markup A but not B. The unset one must arrive as NULL, not as 0.
    EXPECT_TRUE(dluh.value(QStringLiteral("proc_skl_prir_B")).isNull());
    EXPECT_EQ(dluh.value(QStringLiteral("posl_vydej_doklad")).toInt(), 12);
    EXPECT_EQ(rows[1].value(QStringLiteral("Nazev")).toString(), QStringLiteral("Matka"));
    // Matka was never issued, so its issue fields stay NULL, while the receipt date that the
    // fixture gives each item is carried.
    EXPECT_TRUE(rows[1].value(QStringLiteral("posl_vydej_datum")).isNull());
    EXPECT_TRUE(rows[1].value(QStringLiteral("posl_vydej_doklad")).isNull());
    EXPECT_FALSE(rows[1].value(QStringLiteral("posl_prijem_datum")).isNull());
    // The carried price list is a whole one: its indexes are there.
    EXPECT_TRUE(db::Database(novaZasoby).indexExists(tabulkaCenik(), QStringLiteral("By_tr6")));
    // The control file is a plain file beside the database, so it is checked apart from the
    // tables.
    EXPECT_TRUE(QFile::exists(novaZasoby + QStringLiteral("/rid_zas.idx")));
    db::Database d(novaZasoby);
    for (const char *t : {"Skupiny", "druh_poh", "Pred_zas"})
        EXPECT_TRUE(d.tableExists(QString::fromLatin1(t))) << t;
}

// With the choice off, the nearly zero item is carried too, which makes three rows instead of two.
TEST_F(RocniPrevodZasob, EveryItemWithoutTheChoiceAndTheClosingYearUnchanged)
{
    // Read before the run, to be compared value by value with the same table afterwards.
    const auto predRadky = cenik(zasoby);
    ASSERT_TRUE(prevod::rocni_prevod({tree.companyDir(), false}));
    EXPECT_EQ(cenik(novaZasoby).size(), 3u);
    const auto poRadky = cenik(zasoby);
    // Must be an ASSERT: the loop indexes both lists by the same i, so unequal sizes would read
    // past the end of one.
    ASSERT_EQ(poRadky.size(), predRadky.size());
    for (size_t i = 0; i < poRadky.size(); ++i)
        EXPECT_EQ(poRadky[i].values(), predRadky[i].values());
}

// Runs the transfer twice, with one register already present before the first run.
TEST_F(RocniPrevodZasob, MissingRegistersOnlyAndASecondRunCarriesNothing)
{
    QDir().mkpath(novaZasoby);
    {
        db::Database d(novaZasoby);
        // This Skupiny has a single field of its own, so a copy made over it would show in the
        // table's definition.
        d.createTable(db::TableDef{QStringLiteral("Skupiny"), {db::alpha("Vlastni", 10)}, {}});
    }
    std::vector<QString> kopirovano;
    prevod::Prubeh prubeh;
    // Records what is copied. Calls with an empty name are left out of the list, and returning
    // true lets the copying continue.
    prubeh.kopie = [&](int, int, const QString &nazev) {
        if (!nazev.isEmpty())
            kopirovano.push_back(nazev);
        return true;
    };
    ASSERT_TRUE(prevod::rocni_prevod({tree.companyDir(), false}, prubeh));
    // Skupiny is absent from the list because it already existed; the other two tables and the
    // control file are copied.
    EXPECT_EQ(kopirovano, (std::vector<QString>{QStringLiteral("Druh_poh"), QStringLiteral("Pred_zas"),
                                               QStringLiteral("rid_zas.idx")}));
    // The test's own field is still there, so the existing table was neither replaced nor rebuilt.
    EXPECT_TRUE(db::Database(novaZasoby).tableDef(QStringLiteral("Skupiny")).field(QStringLiteral("Vlastni")));

    // Emptied so that the list shows the second run alone.
    kopirovano.clear();
    const auto znovu = prevod::rocni_prevod({tree.companyDir(), false}, prubeh);
    ASSERT_TRUE(znovu);
    // An existing price list is reported, not treated as a failure, and the run still ends with
    // the success message. The count stays at 3, where a second carrying would have made 6.
    EXPECT_EQ(znovu.value().first(), QStringLiteral("Ceník již existuje."));
    EXPECT_EQ(znovu.value().last(), kUspech);
    EXPECT_TRUE(kopirovano.empty());
    EXPECT_EQ(cenik(novaZasoby).size(), 3u);
}

TEST_F(RocniPrevodZasob, AnAbortedCopyIsReported)
{
    prevod::Prubeh prubeh;
    // Returns true while the done count is 0 and false from 1 on, so the copying stops after the
    // first register.
    prubeh.kopie = [](int hotovo, int, const QString &) { return hotovo < 1; };
    const auto r = prevod::rocni_prevod({tree.companyDir(), false}, prubeh);
    // An abort is a successful result whose last line tells of the interruption, not a failure.
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value().last(), kPreruseno);
    db::Database d(novaZasoby);
    // Skupiny was finished before the stop and is kept; druh_poh was next and must not exist.
    EXPECT_TRUE(d.tableExists(QStringLiteral("Skupiny")));
    EXPECT_FALSE(d.tableExists(QStringLiteral("druh_poh")));
}

TEST_F(RocniPrevodZasob, AFailureWhileFillingLeavesNoPriceList)
{
    prevod::Prubeh prubeh;
    // Throws just before the filled price list would be committed, the latest point at which it
    // can still be undone.
    prubeh.predPotvrzenim = [] { throw db::Error(QStringLiteral("Disk je plný.")); };
    EXPECT_THROW(prevod::rocni_prevod({tree.companyDir(), false}, prubeh), db::Error);
    db::Database d(novaZasoby);
    EXPECT_FALSE(d.tableExists(tabulkaCenik()));
    // No table with prevod in its name may be left either, since a leftover working table could
    // get in the way of the next run.
    EXPECT_TRUE(d.tables().filter(QStringLiteral("prevod"), Qt::CaseInsensitive).isEmpty());
    // The run can be repeated in full.
    ASSERT_TRUE(prevod::rocni_prevod({tree.companyDir(), false}));
    EXPECT_EQ(cenik(novaZasoby).size(), 3u);
}

TEST_F(RocniPrevodZasob, RefusedBeforeTheLedgerMadeTheNextYear)
{
    // Without the next year's folder the transfer has no target, and it must refuse before
    // creating anything there.
    QDir(nova).removeRecursively();
    const auto r = prevod::rocni_prevod({tree.companyDir(), false});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Účetnictví dosud nebylo převedeno."));
    EXPECT_FALSE(QFileInfo::exists(novaZasoby));
}

} // namespace
