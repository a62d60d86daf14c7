/*
 * Runs the export over the registers of three agendas, Faktury, Inv_maj and Zvirata, and compares
 * what arrives in the Firebird target with what was put into the source. The fixture creates the
 * source tables; a test then inserts rows, calls spust with the names of the form's boxes and
 * reads the target back with radky or pocet. The source rows have to be in place before spust, as
 * the target is compared with the state of that moment. The two conversions with number rules,
 * slevaATyp and cisloUE, are also called directly, without a database.
 */
#include "export_fixture.h"

#include "service/export/agenda_registers.h"

#include "assets/tables/tables.h"
#include "framework/upgrade/data_upgrade.h"
#include "invoicing/data/invoicing_registers.h"
#include "livestock/data/tables.h"

namespace {

using exporttest::ExportFixture;
using exporttest::vloz;
using namespace service::exportdat;

// Keeps the three source databases open for the length of a test, so that the tests insert through
// the same handles that created the tables.
class RegisterExport : public ExportFixture {
protected:
    // The agenda tables are made here because the tests insert straight into them. In Faktury,
    // fnespol comes from the data upgrade, which takes the folder path and not the open handle.
    void SetUp() override
    {
        ExportFixture::SetUp();
        faktury = std::make_unique<db::Database>(strom.agenda(QStringLiteral("Faktury")));
        invMaj = std::make_unique<db::Database>(strom.agenda(QStringLiteral("Inv_maj")));
        zvirata = std::make_unique<db::Database>(strom.agenda(QStringLiteral("Zvirata")));
        invoicing::zaloz_bankovni_ucty(*faktury);
        invoicing::zaloz_odberni_mista(*faktury);
        framework::TdmUpdate().zaloz_fnespol(strom.agenda(QStringLiteral("Faktury")));
        assets::tabulky::zaloz_chybejici_tabulky(*invMaj);
        livestock::tabulky::zaloz_chybejici_tabulky(*zvirata);
    }

    // Row count of a source table, to set against pocet on the target. When the query gives no row
    // the result is -1, which no real count can equal, so the comparison fails and does not pass
    // for an empty table.
    int zdrojovych(db::Database &d, const QString &tabulka)
    {
        db::Query q(d, QStringLiteral("select count(*) from ") + db::Database::tableName(tabulka));
        return q.next() ? int(q.integer(0)) : -1;
    }

    // Null until SetUp has run. Members of a derived class are destroyed before those of its base,
    // so these handles close before the company tree strom goes away.
    std::unique_ptr<db::Database> faktury, invMaj, zvirata;
};

TEST_F(RegisterExport, InvoicingRegistersFollowTheirRules)
{
    invoicing::BankovniUcet b;
    b.Banka = QStringLiteral("Česká spořitelna");
    b.Ucet = QStringLiteral("123456789");
    // The bank code is a number in the source and a text of four digits in the target, so 800 has
    // to come out as 0800. The country code below is written in lower case to show that the export
    // turns cz into CZ.
    b.Kod_banky = 800;
    b.Kod_Statu = QStringLiteral("cz");
    invoicing::bankovniUcty().insert(*faktury, b);
    invoicing::OdberneMisto m;
    m.Odberatel = 17;
    m.Odb_misto = 3;
    m.Slovy = QStringLiteral("Sklad Kolín");
    invoicing::odberneMista().insert(*faktury, m);
    // One row for each kind of discount: 0.15 is a fraction and becomes 15 with type 0, 50 is kept
    // as 50 with type 1, and 0 stays 0 with type 0. The other columns are the same in all three
    // rows.
    for (double sleva : {0.15, 50.0, 0.0})
        vloz(*faktury, QStringLiteral("fnespol"),
             {{QStringLiteral("Text"), QStringLiteral("Doprava %1").arg(sleva)}, {QStringLiteral("MJ"), QStringLiteral("km")},
              {QStringLiteral("Mnozstvi"), 2.5}, {QStringLiteral("CenaBez"), 10.0}, {QStringLiteral("CelkemBez"), 25.0},
              {QStringLiteral("Sleva"), sleva}, {QStringLiteral("ProcDph"), 21.0}});

    // Collects the names reported through the tabulka callback, which shows the order in which the
    // tables were exported. The names are progress texts and may differ from the target table:
    // odb_mist is reported while the rows go to odberna_mista.
    QStringList postup;
    Hlaseni h;
    h.tabulka = [&](const QString &t) { postup << t; };
    const io::Status s =
        spust({QStringLiteral("scBanky"), QStringLiteral("scOdbMista"), QStringLiteral("scNeskladovePolozky")}, h);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(postup, (QStringList{QStringLiteral("banky"), QStringLiteral("odb_mist"), QStringLiteral("fnespol")}));

    const auto banky = radky(QStringLiteral("select banka_nazev, banka_ucet, banka_kod, stat_kod from banky"));
    ASSERT_EQ(banky.size(), 1u);
    EXPECT_EQ(banky[0], (QVariantList{b.Banka, b.Ucet, QStringLiteral("0800"), QStringLiteral("CZ")}));
    const auto mista = radky(QStringLiteral("select odberatel, odberne_misto, nazev from odberna_mista"));
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0][0].toInt(), 17);
    EXPECT_EQ(mista[0][1].toInt(), 3);
    EXPECT_EQ(mista[0][2].toString(), m.Slovy);

    // There is no order by, so the checks below count on the rows coming back in the order in
    // which they were inserted.
    const auto polozky = radky(QStringLiteral("select sleva, typ_slevy, mnozstvi, cena, celkem, sazba, mj from neskladove_polozky"));
    ASSERT_EQ(polozky.size(), 3u);
    // Expected discount and type for each row, in the order of the insert loop above.
    const double slevy[3][2] = {{15, 0}, {50, 1}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(polozky[i][0].toDouble(), slevy[i][0]) << i;
        EXPECT_EQ(polozky[i][1].toInt(), int(slevy[i][1])) << i;
        // mid(2) drops the discount and its type, which were checked just before, and compares the
        // five remaining columns at once.
        EXPECT_EQ(polozky[i].mid(2), (QVariantList{2.5, 10.0, 25.0, 21.0, QStringLiteral("km")}));
    }
}

TEST_F(RegisterExport, AssetAndLivestockRegistersFollowTheirRules)
{
    vloz(*invMaj, QStringLiteral("Mistnost"), {{QStringLiteral("Cislo"), 12}, {QStringLiteral("Nazev"), QStringLiteral("Kancelář")}});
    vloz(*invMaj, QStringLiteral("Osoby"), {{QStringLiteral("Cislo"), 4}, {QStringLiteral("Jmeno"), QStringLiteral("Novák")}});
    livestock::Staj staj;
    staj.Staj = 2;
    staj.Nazev = QStringLiteral("Kravín");
    staj.Cislo_UE = 1234567890;
    staj.Cislo_UE_prasata = QStringLiteral("AB12");
    livestock::staje().insert(*zvirata, staj);
    livestock::DodavatelOdberatel d;
    // The fraction shows that the number is cut and not rounded: 1234.9 must arrive as 1234, not
    // 1235.
    d.Dod_odb = 1234.9;
    d.Nazev = QStringLiteral("Jatka");
    livestock::dodavateleOdberatele().insert(*zvirata, d);
    livestock::Kategorie k;
    k.Cislo = 101;
    k.Nazev = QStringLiteral("Telata");
    k.SU = 124;
    k.Cena_prichovku = 5000.5;
    k.povolene_pohyby = QStringLiteral("01,51");
    k.je_UE = true;
    k.Skp = QStringLiteral("1-1");
    livestock::kategorie().insert(*zvirata, k);
    // Two rules for the same category: movement 1 with NJ set and movement 51 with NJ clear.
    // Together with the row below, all three states of NJ reach the export.
    for (bool nj : {true, false}) {
        livestock::PredpisZvirat p;
        p.Kategorie = 101;
        p.Pohyb = nj ? 1 : 51;
        // U1 to U4 go to the md_ columns and U5 to U8 to the dal_ columns. The four values set
        // here land in md_su, md_au, dal_su and dal_vy, so a shift by one column would show.
        p.U1 = 124, p.U2 = 1, p.U5 = 311, p.U8 = 9;
        p.Jaka_hodnota = 2;
        p.NJ = nj;
        livestock::predpisy().insert(*zvirata, p);
    }
    // A row whose NJ was never set (empty).
    vloz(*zvirata, QStringLiteral("Predpis"), {{QStringLiteral("Kategorie"), 101}, {QStringLiteral("Pohyb"), 99}});
    const QStringList boxy{QStringLiteral("scMistnosti"), QStringLiteral("scOsoby"), QStringLiteral("scStaje"),
                           QStringLiteral("scDodOdb"), QStringLiteral("scDruhyPohybuZvirat"), QStringLiteral("scKategorieZvirat"),
                           QStringLiteral("scPredpisZvirat")};
    // The second run must replace the rows of the first. If it added to them, the one-row
    // comparisons below would find two.
    for (int beh = 0; beh < 2; ++beh) {
        const io::Status s = spust(boxy);
        ASSERT_TRUE(s) << s.error().toStdString();
    }

    EXPECT_EQ(radky(QStringLiteral("select cislo, nazev from mistnosti")), (std::vector<QVariantList>{{12, QStringLiteral("Kancelář")}}));
    EXPECT_EQ(radky(QStringLiteral("select cislo, jmeno from osoby")), (std::vector<QVariantList>{{4, QStringLiteral("Novák")}}));
    // The two registry numbers have different types in the source, a number and a text, yet both
    // arrive as text.
    EXPECT_EQ(radky(QStringLiteral("select staj, nazev, cislo_ue, znak_prasat from staje")),
              (std::vector<QVariantList>{{2, staj.Nazev, QStringLiteral("1234567890"), QStringLiteral("AB12")}}));
    const auto dod = radky(QStringLiteral("select cislo, nazev from dod_odb"));
    ASSERT_EQ(dod.size(), 1u);
    EXPECT_EQ(dod[0][0].toLongLong(), 1234);
    const auto kat = radky(QStringLiteral("select cislo, su, cena_prichovku, povolene_pohyby, je_ue, skp, nazev from kategorie"));
    ASSERT_EQ(kat.size(), 1u);
    EXPECT_EQ(kat[0][0].toInt(), 101);
    EXPECT_EQ(kat[0][1].toInt(), 124);
    EXPECT_DOUBLE_EQ(kat[0][2].toDouble(), 5000.5);
    EXPECT_EQ(kat[0][3].toString(), k.povolene_pohyby);
    EXPECT_TRUE(kat[0][4].toBool());
    EXPECT_EQ(kat[0][5].toString(), k.Skp);
    const auto pred = radky(QStringLiteral(
        "select pohyb, md_su, md_au, md_st, md_vy, dal_su, dal_au, dal_st, dal_vy, jaka_hodnota, uctovat_nj from predpis_zvirat "
        "order by pohyb"));
    // Sorted by movement the rows are 1, 51 and 99, so index 0 has NJ set, 1 has it clear and 2
    // has it empty.
    ASSERT_EQ(pred.size(), 3u);
    EXPECT_EQ(pred[0][1].toInt(), 124);
    EXPECT_EQ(pred[0][2].toInt(), 1);
    EXPECT_EQ(pred[0][5].toInt(), 311);
    EXPECT_EQ(pred[0][8].toInt(), 9);
    EXPECT_EQ(pred[0][9].toInt(), 2);
    EXPECT_TRUE(pred[0][10].toBool());
    EXPECT_FALSE(pred[1][10].toBool());
    // The empty NJ must be stored as a real false. The null check is needed as well, because
    // toBool would also turn a null into false.
    EXPECT_FALSE(pred[2][10].isNull());
    EXPECT_FALSE(pred[2][10].toBool());
    // Movement kinds: the folder's fixed transfer kinds, each flag and number as stored.
    EXPECT_EQ(pocet(QStringLiteral("druhy_pohybu_zvirat")), zdrojovych(*zvirata, QStringLiteral("Pohyby")));
    const auto druhy = radky(QStringLiteral("select cislo, nazev, cislo_ue, kusy_zadavat, kilogramy_zadavat, predsazovat_cenu "
                                            "from druhy_pohybu_zvirat order by cislo"));
    // The expected rows are read from the source, since the test inserts no movement kinds of its
    // own.
    const auto zdroj = livestock::vsechnyRadky(*zvirata, livestock::pohyby());
    ASSERT_EQ(druhy.size(), zdroj.size());
    for (const livestock::DruhPohybu &p : zdroj) {
        // Looked up by number, so the order of the source rows does not matter. The equal sizes
        // checked above leave no room for extra kinds in the target.
        const auto it = std::find_if(druhy.begin(), druhy.end(), [&](const QVariantList &r) { return r[0].toInt() == p.Cislo; });
        ASSERT_NE(it, druhy.end());
        EXPECT_EQ((*it)[1].toString(), p.Nazev);
        EXPECT_EQ((*it)[2].toInt(), p.Cislo_UE);
        EXPECT_EQ((*it)[3].toBool(), p.Kusy_zadavat);
        EXPECT_EQ((*it)[4].toBool(), p.Kilogramy_zadavat);
        EXPECT_EQ((*it)[5].toInt(), p.predsazovat_cenu);
    }
}

// The edges of the two number rules. A discount below 1 is taken as a fraction and multiplied by
// 100 with type 0, so -2 becomes -200; from 1 up it is kept with type 1, and 1 itself belongs to
// that side.
TEST(RegisterRules, DiscountAndRegistryNumber)
{
    EXPECT_EQ(slevaATyp(0.15).second, 0);
    EXPECT_DOUBLE_EQ(slevaATyp(0.15).first, 15);
    EXPECT_EQ(slevaATyp(1), (std::pair<double, qint16>{1, 1}));
    EXPECT_EQ(slevaATyp(-2), (std::pair<double, qint16>{-200, 0}));
    EXPECT_EQ(cisloUE(1234567890), QStringLiteral("1234567890"));
    // Too large for 32 bits and cut, not rounded: rounding would give 10000000000, which has one
    // digit more.
    EXPECT_EQ(cisloUE(9999999999.7), QStringLiteral("9999999999"));
    // Zero gives the text 0 and not an empty one.
    EXPECT_EQ(cisloUE(0), QStringLiteral("0"));
}

TEST_F(RegisterExport, MissingLivestockFolderEndsTheRunWithItsName)
{
    // This run has to succeed first, so that the failure after the folder is removed can only come
    // from the removal.
    const io::Status s = spust({QStringLiteral("scMistnosti"), QStringLiteral("scStaje")});
    ASSERT_TRUE(s);
    QDir(strom.agenda(QStringLiteral("Zvirata"))).removeRecursively();
    const io::Status chyba = spust({QStringLiteral("scStaje")});
    ASSERT_FALSE(chyba);
    // The message has a fixed beginning followed by the path of the table, so only the beginning
    // and the file name are compared, not the temporary folder between them.
    EXPECT_TRUE(chyba.error().startsWith(QStringLiteral("Nenalezena tabulka "))) << chyba.error().toStdString();
    EXPECT_TRUE(chyba.error().contains(QStringLiteral("staje.db"))) << chyba.error().toStdString();
}

} // namespace
