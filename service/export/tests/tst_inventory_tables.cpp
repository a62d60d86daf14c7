/*
 * Runs the export of the inventory tables from a small source database and checks the rows that
 * land in the target. The fixture builds the source tables and the control record first; a test
 * then inserts rows, calls spust with the names of the boxes to export and reads the result back
 * through radky or pocet. The classification rules are also tested directly, without a database,
 * against the same control record.
 */
#include "export_fixture.h"

#include "service/export/inventory_tables.h"

#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"

#include <QFile>

namespace {

using exporttest::ExportFixture;
using namespace service::exportdat;

// Starts from the defaults and overrides the thresholds that the expected values rely on. The six
// fakturace numbers act as three ranges with both ends included: movement kinds 60 to 69, then
// groups 1 to 9 and 20 to 29.
inventory::RidZas ridZkousky()
{
    inventory::RidZas r = inventory::RidZas::vychozi();
    r.vydej_zacina = 50;
    r.fakturace = {60, 69, 1, 9, 20, 29};
    r.prevod_plus = 49;
    r.prevod_minus = 99;
    return r;
}

class InventoryExport : public ExportFixture {
protected:
    // The base has to run first because strom is used right after it. A failed ASSERT here also
    // keeps the test body from running without a control record.
    void SetUp() override
    {
        ExportFixture::SetUp();
        slozka = strom.agenda(QStringLiteral("Zasoby"));
        zasoby = std::make_unique<db::Database>(slozka);
        inventory::zaloz_chybejici_tabulky(*zasoby);
        ASSERT_TRUE(inventory::zapis_ridici_soubor_pro_zasoby(slozka, ridZkousky()));
    }

    QString slozka;
    std::unique_ptr<db::Database> zasoby;
};

TEST(InventoryRules, KindClassesGroupsAndPrescriptions)
{
    const inventory::RidZas rid = ridZkousky();
    // The two transfer kinds win over the threshold of 50: without that rule 49 would be class 0
    // and 99 class 1. Kind 50 itself is already past the threshold.
    const std::pair<int, int> tridy[] = {{10, 0}, {49, 3}, {55, 1}, {60, 2}, {69, 2}, {70, 1}, {99, 3}, {50, 1}, {0, 0}};
    for (const auto &[pohyb, trida] : tridy)
        EXPECT_EQ(tridaPohybu(rid, pohyb), trida) << pohyb;
    for (const auto &[skupina, ano] : std::vector<std::pair<int, bool>>{{9, true}, {20, true}, {10, false}, {1, true}, {29, true}, {30, false}, {0, false}})
        EXPECT_EQ(skupinaDoFakturace(rid, skupina), ano) << skupina;
    // A part missing together with its separator reads as 0, but a part that is empty or not a
    // number after its separator reads as -1, so "501" gives 0 and "501/" gives -1 in second
    // place. The first part has no separator, so an empty text gives -1 there. A bad part does not
    // stop the later ones from being read.
    const std::pair<const char *, CastiPredpisu> predpisy[] = {
        {"501/100,1", {501, 100, 1}}, {"501", {501, 0, 0}},    {"501/", {501, -1, 0}}, {"", {-1, 0, 0}},
        {"5x1/100", {-1, 100, 0}},    {"501,x", {501, 0, -1}}, {"/5,2", {-1, 5, 2}},
    };
    for (const auto &[text, casti] : predpisy)
        EXPECT_EQ(rozloz_predpis(QString::fromLatin1(text)), casti) << text;
}

TEST_F(InventoryExport, TablesFollowTheirRules)
{
    for (const int p : {10, 49, 55, 60, 69, 70, 99}) {
        inventory::DruhPohybu d;
        d.pohyb = p;
        d.Nazev = QStringLiteral("Pohyb %1").arg(p);
        inventory::druhyPohybu().insert(*zasoby, d);
    }
    for (const int sk : {9, 10, 20}) {
        inventory::MaterialovaSkupina m;
        m.Skupina = sk;
        m.Nazev = QStringLiteral("Skupina");
        m.proc_dph = 21;
        m.proc_skl_B = 12.5;
        inventory::skupiny().insert(*zasoby, m);
    }
    for (const char *p : {"501/100,1", "501/", ""}) {
        inventory::UcetniPredpis u;
        u.mat_sk = 9;
        u.druh_poh = 55;
        u.predpis = QString::fromLatin1(p);
        inventory::predpisy().insert(*zasoby, u);
    }
    // posl_prijem_datum stays unset here, which the check on the exported price list relies on.
    inventory::PolozkaCeniku c;
    c.sklad = 1;
    c.mat_sk = 9;
    c.Nomenklatura = QStringLiteral("N-1");
    c.Nazev = QStringLiteral("Šroub");
    c.DPH_C = 4.2;
    c.posl_vydej_datum = QDate(2023, 6, 30);
    c.posl_vydej_pohyb = 55;
    inventory::cenik().insert(*zasoby, c);
    // Two movements that differ in the invoice and delivery note numbers, one pair zero and one
    // filled. The invoice number is a double in the source and must come out as plain digits.
    for (const double cfa : {0.0, 20230017.0}) {
        inventory::Pohyb p;
        p.pohyb = 55;
        p.datum = QDate(2023, 6, 30);
        p.Nomenklatura = QStringLiteral("N-1");
        p.celkem_Kc = -420.5;
        p.Text = QStringLiteral("výdej");
        p.adr4 = QStringLiteral("280 02 Kolín");
        p.cis_fa = cfa;
        p.dod_list = cfa == 0 ? 0 : 15;
        p.polozka_ucetnictvi = 3;
        inventory::pohyby().insert(*zasoby, p);
    }

    QStringList postup;
    Hlaseni h;
    h.tabulka = [&](const QString &t) { postup << t; };
    const io::Status s = spust({QStringLiteral("scDruhyPohybuZasob"), QStringLiteral("scMatSkupiny"), QStringLiteral("scCenik"),
                                QStringLiteral("scPohybyZasob"), QStringLiteral("scPredZas")},
                               h);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(postup, (QStringList{QStringLiteral("druh_poh (zasoby)"), QStringLiteral("mat. skupiny"), QStringLiteral("cenik"),
                                   QStringLiteral("pohyby zásob"), QStringLiteral("předpis zásob")}));

    std::vector<int> druhy;
    for (const auto &r : radky(QStringLiteral("select druh from druhy_pohybu order by pohyb")))
        druhy.push_back(r[0].toInt());
    // In kind order 10, 49, 55, 60, 69, 70, 99.
    EXPECT_EQ(druhy, (std::vector<int>{0, 3, 1, 2, 2, 1, 3}));
    const auto sk = radky(QStringLiteral("select skupina, zaradit_do_fakturace, proc_dph, proc_b from mat_skupiny order by skupina"));
    ASSERT_EQ(sk.size(), 3u);
    EXPECT_TRUE(sk[0][1].toBool());
    EXPECT_FALSE(sk[1][1].toBool());
    EXPECT_TRUE(sk[2][1].toBool());
    EXPECT_DOUBLE_EQ(sk[0][3].toDouble(), 12.5);
    std::vector<QVariantList> pred;
    // The query has no order, so the comparison expects the rows as they were inserted.
    for (const auto &r : radky(QStringLiteral("select su, au, nj from pred_zas")))
        pred.push_back({r[0].toInt(), r[1].toInt(), r[2].toInt()});
    EXPECT_EQ(pred, (std::vector<QVariantList>{{501, 100, 1}, {501, -1, 0}, {-1, 0, 0}}));

    const auto ce = radky(QStringLiteral(
        "select posl_prijem_datum, posl_vydej_datum, posl_vydej_pohyb, mat_skupina, prodejni_dph_c, nazev from cenik"));
    ASSERT_EQ(ce.size(), 1u);
    // An unset date arrives as day zero of the OLE date scale, not as null.
    EXPECT_EQ(ce[0][0].toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(ce[0][1].toDate(), QDate(2023, 6, 30));
    EXPECT_EQ(ce[0][2].toInt(), 55);
    EXPECT_EQ(ce[0][3].toInt(), 9);
    EXPECT_DOUBLE_EQ(ce[0][4].toDouble(), 4.2);

    const auto po = radky(QStringLiteral("select cfa, dod_list, obec, psc, cena_celkem, popis, davka, datum from pohyby_zasob"));
    ASSERT_EQ(po.size(), 2u);
    EXPECT_EQ(po[0][0].toString(), QStringLiteral("0"));
    EXPECT_EQ(po[0][1].toString(), QStringLiteral("0"));
    EXPECT_EQ(po[1][0].toString(), QStringLiteral("20230017"));
    EXPECT_EQ(po[1][1].toString(), QStringLiteral("15"));
    // The address line "280 02 Kolín" is split into town and postcode, and the postcode loses its
    // space.
    EXPECT_EQ(po[0].mid(2), (QVariantList{QStringLiteral("Kolín"), QStringLiteral("28002"), -420.5, QStringLiteral("výdej"), 3,
                                          QDate(2023, 6, 30)}));
}

TEST_F(InventoryExport, AMissingOrShortControlRecordKeepsTheTable)
{
    inventory::DruhPohybu d;
    d.pohyb = 10;
    inventory::druhyPohybu().insert(*zasoby, d);
    // A good run first, so that the target holds a row which the failing run could lose.
    ASSERT_TRUE(spust({QStringLiteral("scDruhyPohybuZasob")}));
    const QString rid = inventory::cesta_rid_zas(slozka);
    QFile::remove(rid);
    io::Status s = spust({QStringLiteral("scDruhyPohybuZasob")});
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().contains(QStringLiteral("rid_zas.idx"))) << s.error().toStdString();
    EXPECT_FALSE(QFile::exists(rid)); // never written in its place
    // The row from the first run survives, so the control record has to be read before the target
    // table is emptied.
    EXPECT_EQ(pocet(QStringLiteral("druhy_pohybu")), 1);

    QFile f(rid);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists again but is too short for a record; the error must still name it.
    f.write(QByteArray(20, '\0'));
    f.close();
    s = spust({QStringLiteral("scMatSkupiny")});
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().contains(QStringLiteral("rid_zas.idx"))) << s.error().toStdString();
}

} // namespace
