/*
 * Checks the search over company-year folders and the two work tables filled from its finds, on
 * folders and databases built under a temporary root. Assets are written through the fixture, then
 * searched for or addressed by folder and counter, and the resulting table is read back with plain
 * SQL. The item table codes its rows in `mesic`: 0 for the opening state, 1 to 12 for the months,
 * 13 for the year sum and 50 + n for text line n. The work tables go into the Inv_maj of the
 * folder taken as open, beside its asset table Him.
 */
#include "assets/search/asset_search.h"

#include "search_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace assets;
using namespace assets::hledani;

namespace {

// Each test gets its own temporary directory, removed with the fixture. `tmp` must stay before
// `root`, which is built from its path.
class HledaniMajetku : public testing::Test {
protected:
    QTemporaryDir tmp;
    QString root = tmp.path() + QStringLiteral("/data");

    // The open company's Inv_maj, where the work tables go.
    db::Database otevrena(const QString &slozka) { return db::Database(slozka + QStringLiteral("/Inv_maj")); }

    // Work tables are told from the lasting ones by the prefix IK in either letter case; the test
    // of failed fills expects none to remain.
    static QStringList pracovniTabulky(db::Database &d)
    {
        QStringList t;
        for (const QString &n : d.tables())
            if (n.startsWith(QStringLiteral("IK"), Qt::CaseInsensitive))
                t << n;
        return t;
    }

    // (rok, mesic) of the work table's rows in the order of By_tr1.
    static std::vector<std::pair<int, int>> mesice(db::Database &d, const QString &tabulka)
    {
        // The query repeats the order of the index, so the check does not depend on the order in
        // which the rows were written; `Pocitadlo` decides between equal months.
        std::vector<std::pair<int, int>> out;
        for (const db::Record &r : d.select(QStringLiteral("SELECT rok, mesic FROM %1 ORDER BY rok, mesic, Pocitadlo").arg(tabulka)))
            out.emplace_back(r.value(0).toInt(), r.value(1).toInt());
        return out;
    }
};

// The folders are filled in the order FIRMA24, FIRMA23, ABC98 but expected by path, ABC98 first.
// Number 78 in FIRMA24 must not turn up. Prices are listed in whole units: 150000.4 gives
// 150000.00 and 150000.5 gives 150001.00.
TEST_F(HledaniMajetku, EveryCompanyYearFolderHoldingTheNumberGivesOneLineInPathOrder)
{
    const QString f24 = st::slozka(root, QStringLiteral("FIRMA24"));
    const QString f23 = st::slozka(root, QStringLiteral("FIRMA23"));
    const QString abc = st::slozka(root, QStringLiteral("ABC98"));
    st::zapis(f24, st::majetek(QStringLiteral("78"), 2024, 5000, 0, 1, 2020));
    const qint64 p24 = st::zapis(f24, st::majetek(QStringLiteral("77"), 2024, 150000.4, 0, 1, 2020));
    const qint64 p23 = st::zapis(f23, st::majetek(QStringLiteral("77"), 2023, 150000.5, 0, 1, 2020));
    auto jinaFirma = st::majetek(QStringLiteral("77"), 1998, 999, 0, 1, 1998);
    // Longer than the name column, so it is expected cut at 40 characters; the shorter name is
    // padded to the same width.
    jinaFirma.Nazev = QStringLiteral("Název delší než čtyřicet znaků, který se musí oříznout");
    const qint64 p98 = st::zapis(abc, jinaFirma);
    // Not companies: a name without the year's digits, a folder without company data.
    st::zapis(st::slozka(root, QStringLiteral("FIRMA2X")), st::majetek(QStringLiteral("77"), 2024, 1, 0, 1, 2020));
    QDir().mkpath(root + QStringLiteral("/FIRMA22/Inv_maj"));
    {
        // Him exists here and holds number 77, so only the absent company data can keep this
        // folder out. The scope closes the database before the search.
        db::Database bezUcetnictvi(root + QStringLiteral("/FIRMA22/Inv_maj"));
        tabulky::zaloz_chybejici_tabulky(bezUcetnictvi);
        Majetek m = st::majetek(QStringLiteral("77"), 2022, 1, 0, 1, 2020);
        zapisMajetek(bezUcetnictvi, m);
    }

    const Nabidka n = Udelej_obsah_pro_nabidku(root, QStringLiteral("77"));
    EXPECT_TRUE(n.neprevedene.isEmpty());
    ASSERT_EQ(n.nalezy.size(), 3u);
    const struct {
        QString slozka;
        qint64 pocitadlo;
        QString cena, nazev;
    } ocekavane[] = {
        {abc, p98, QStringLiteral("999.00"), QStringLiteral("Název delší než čtyřicet znaků, který se")},
        {f23, p23, QStringLiteral("150001.00"), QStringLiteral("Soustruh SV 18")},
        {f24, p24, QStringLiteral("150000.00"), QStringLiteral("Soustruh SV 18")},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(ocekavane[i].slozka.toStdString());
        const Nalez &z = n.nalezy[i];
        EXPECT_EQ(z.slozka, ocekavane[i].slozka);
        EXPECT_EQ(z.Pocitadlo, ocekavane[i].pocitadlo);
        // 32 for the folder, 15 for the price, 3 blanks, 40 for the name and 6 for the counter
        // make 96.
        ASSERT_EQ(z.radek.size(), 96);
        EXPECT_EQ(z.radek.left(32), ocekavane[i].slozka.left(32).leftJustified(32));
        EXPECT_EQ(z.radek.mid(32, 15), ocekavane[i].cena.rightJustified(15));
        EXPECT_EQ(z.radek.mid(47, 3), QStringLiteral("   "));
        EXPECT_EQ(z.radek.mid(50, 40), ocekavane[i].nazev.leftJustified(40));
        // The counter is filled with zeros to six digits, so 1 reads 000001.
        EXPECT_EQ(z.radek.mid(90, 6), QStringLiteral("%1").arg(ocekavane[i].pocitadlo, 6, 10, QLatin1Char('0')));
    }
}

// Both older folders have company data and a year in the name, so they count as companies; it is
// their Him, without the inventory number, that stops the search there. They are reported sorted
// by name, not in the order created, and the good folder still gives its find.
TEST_F(HledaniMajetku, AFolderWhoseAssetTableCannotBeReadIsNamedAndTheSearchGoesOn)
{
    st::zapis(st::slozka(root, QStringLiteral("FIRMA24")), st::majetek(QStringLiteral("77"), 2024, 100, 0, 1, 2020));
    for (const char *stara : {"STARA21", "JINA20"}) {
        const QString dir = root + QLatin1Char('/') + QString::fromLatin1(stara);
        mt::firma24(dir);
        QDir().mkpath(dir + QStringLiteral("/Inv_maj"));
        // An older layout without the inventory number.
        db::Database(dir + QStringLiteral("/Inv_maj"))
            .createTable(db::TableDef{QStringLiteral("Him"), {db::autoinc("Pocitadlo"), db::alpha("Nazev", 60)}, {}});
    }
    const Nabidka n = Udelej_obsah_pro_nabidku(root, QStringLiteral("77"));
    EXPECT_EQ(n.nalezy.size(), 1u);
    EXPECT_EQ(n.neprevedene, (QStringList{QStringLiteral("JINA20"), QStringLiteral("STARA21")}));
    EXPECT_EQ(zpravaNeprevedene(n.neprevedene),
              QStringLiteral("Tyto firmy nebyly převedeny do nové verze a nebudou prohledány:\n\nJINA20\nSTARA21"));
}

// The last two digits give the year: 50 to 99 belong to 19xx and 00 to 49 to 20xx, so X49 is 2049
// and X50 is 1950. Blanks after the name are ignored.
TEST(HledaniRok, TheFolderYearTakesItsCenturyFromFifty)
{
    const struct {
        const char *slozka;
        int rok;
    } pripady[] = {{"/d/ABC98", 1998}, {"/d/FIRMA24", 2024}, {"/d/X49", 2049}, {"/d/X50", 1950}, {"/d/FIRMA00  ", 2000}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.slozka);
        EXPECT_EQ(rokSlozky(QString::fromLatin1(p.slozka)), p.rok);
    }
}

TEST_F(HledaniMajetku, UnderALongDataRootThePrintReadsEachLineFromItsOwnFolder)
{
    // Sixty letters push the folder names beyond the 32 characters shown, so both lines begin
    // alike and only Nalez::slozka tells the folders apart.
    root = tmp.path() + QLatin1Char('/') + QString(60, QLatin1Char('d'));
    ASSERT_GE(root.size(), 60);
    const QString f23 = st::slozka(root, QStringLiteral("FIRMA23"));
    const QString f24 = st::slozka(root, QStringLiteral("FIRMA24"));
    // The dearer one would come first if the cut lines decided the order.
    st::zapis(f23, st::majetek(QStringLiteral("77"), 2023, 300000, 0, 1, 2020));
    st::zapis(f24, st::majetek(QStringLiteral("77"), 2024, 200000, 36000, 1, 2020));
    const Nabidka n = Udelej_obsah_pro_nabidku(root, QStringLiteral("77"));
    ASSERT_EQ(n.nalezy.size(), 2u);
    EXPECT_EQ(n.nalezy[0].radek.left(32), n.nalezy[1].radek.left(32));
    EXPECT_EQ(n.nalezy[0].slozka, f23);

    db::Database invMaj = otevrena(f24);
    auto t = naplnPolozkovou(invMaj, n.nalezy, false);
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // Row 0 carries the opening values, so they show which folder each year was read from: the
    // price of 200000 with 36000 depreciated is in FIRMA24 only.
    const auto r = invMaj.select(QStringLiteral("SELECT rok, Vstupni_cena, Opravky FROM %1 WHERE mesic = 0 ORDER BY rok").arg(t.value()->name()));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value(0).toInt(), 2023);
    EXPECT_EQ(r[0].value(1).toDouble(), 300000);
    EXPECT_EQ(r[1].value(0).toInt(), 2024);
    EXPECT_EQ(r[1].value(1).toDouble(), 200000);
    EXPECT_EQ(r[1].value(2).toDouble(), 36000);
}

TEST_F(HledaniMajetku, TheItemTableHoldsTheMonthsHeldTheYearSumAndTheTextLines)
{
    const QString f24 = st::slozka(root, QStringLiteral("FIRMA24"));
    // The opening state and twelve months, for an asset held from an earlier year to the end of
    // this one.
    std::vector<int> vsechny;
    for (int k = 0; k <= 12; ++k)
        vsechny.push_back(k);
    auto s = [](std::vector<int> v, std::initializer_list<int> dalsi) {
        v.insert(v.end(), dalsi);
        return v;
    };
    // Entered during the year itself: nothing was held on 1 January, so no row 0 is expected.
    Majetek kveten = st::majetek(QStringLiteral("77"), 2024, 12000, 0, 5, 2024);
    Majetek zari = st::majetek(QStringLiteral("77"), 2024, 12000, 600, 3, 2020, 9);
    Majetek bezOdpisu = st::majetek(QStringLiteral("77"), 2024, 12000, 0, 3, 2020);
    // Zero, not empty: the months are still held and keep their rows, and only the sum row 13
    // falls away.
    for (int k = 1; k <= 12; ++k)
        bezOdpisu.odpis[size_t(k)] = 0.0;
    Majetek poznamky = st::majetek(QStringLiteral("77"), 2024, 12000, 0, 3, 2020);
    poznamky.radek[1] = QStringLiteral("Předáno dílně");
    poznamky.radek[2] = QStringLiteral("Oprava 2024");
    poznamky.radek[3] = QStringLiteral("   ");
    poznamky.radek[5] = QStringLiteral("Revize");
    const struct {
        const char *nazev;
        Majetek m;
        bool sPoznamkami;
        std::vector<int> mesice;
    } pripady[] = {
        {"entered in May: months 5 to 12, no month 0", kveten, true, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"retired in September: up to month 8", zari, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 13}},
        {"no depreciation: no year sum", bezOdpisu, true, vsechny},
        {"text lines 1, 2 and 5", poznamky, true, s(vsechny, {13, 51, 52, 55})},
        {"text lines left out", poznamky, false, s(vsechny, {13})},
    };
    db::Database invMaj = otevrena(f24);
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case starts with an empty Him, so the folder holds one asset at a time.
        invMaj.emptyTable(QStringLiteral("Him"));
        const qint64 pocitadlo = st::zapis(f24, p.m);
        // The third field, the list line, is left empty: folder and counter must be enough for the
        // fill.
        auto t = naplnPolozkovou(invMaj, {{f24, pocitadlo, {}}}, p.sPoznamkami);
        ASSERT_TRUE(t.ok());
        std::vector<std::pair<int, int>> ocekavane;
        for (int k : p.mesice)
            ocekavane.emplace_back(2024, k);
        EXPECT_EQ(mesice(invMaj, t.value()->name()), ocekavane);
    }

    // Values of the asset retired in September: accumulated depreciation month by month.
    invMaj.emptyTable(QStringLiteral("Him"));
    const qint64 pocitadlo = st::zapis(f24, zari);
    auto t = naplnPolozkovou(invMaj, {{f24, pocitadlo, {}}}, true);
    ASSERT_TRUE(t.ok());
    const auto r = invMaj.select(QStringLiteral("SELECT mesic, Vstupni_cena, Mesicni_odpis, Opravky, Mesic_vyrazeni, "
                                                "Kod_vyrazeni, Ucetni_procento, Stroj FROM %1 ORDER BY mesic")
                                     .arg(t.value()->name()));
    // Months 0 to 8 and then 13: up to 8 the index equals the month, and r[9] is the year sum.
    ASSERT_EQ(r.size(), 10u);
    // 1 % of 12000 is 120 a month: 600 + 120 = 720 after January and 600 + 8 × 120 = 1560 after
    // August.
    const struct {
        int mesic;
        double vstup, odpis, opravky;
    } hodnoty[] = {{0, 12000, 0, 600}, {1, 12000, 120, 720}, {8, 12000, 120, 1560}};
    for (const auto &h : hodnoty) {
        SCOPED_TRACE(h.mesic);
        const db::Record &z = r[size_t(h.mesic)];
        EXPECT_EQ(z.value(1).toDouble(), h.vstup);
        EXPECT_EQ(z.value(2).toDouble(), h.odpis);
        EXPECT_EQ(z.value(3).toDouble(), h.opravky);
        EXPECT_EQ(z.value(4).toInt(), 9);
        EXPECT_EQ(z.value(5).toInt(), 3);
        EXPECT_EQ(z.value(6).toDouble(), 12);
        EXPECT_EQ(z.value(7).toInt(), 7);
    }
    EXPECT_EQ(r[9].value(0).toInt(), 13);
    // Eight months held give 8 × 120 = 960; the price and the accumulated depreciation stay null
    // in the sum row.
    EXPECT_EQ(r[9].value(2).toDouble(), 960);
    EXPECT_TRUE(r[9].value(1).isNull());
    EXPECT_TRUE(r[9].value(3).isNull());
}

TEST_F(HledaniMajetku, TheYearlyTableHoldsTheValuesAtTheEndOfEachYear)
{
    const QString f23 = st::slozka(root, QStringLiteral("FIRMA23"));
    const QString f24 = st::slozka(root, QStringLiteral("FIRMA24"));
    Majetek m23 = st::majetek(QStringLiteral("77"), 2023, 10000, 1000, 1, 2020);
    Majetek m24 = st::majetek(QStringLiteral("77"), 2024, 10000, 2200, 1, 2020);
    m24.vst[12] = 11000.0;  // raised in December
    // The tax price for 2024 is expected at 11000 as well, although Vstupni_cena_danova_11 stays
    // at 10000.
    m24.Povyseni = 1000;
    m24.Opravky_danove_11 = 3000;
    const qint64 p23 = st::zapis(f23, m23), p24 = st::zapis(f24, m24);
    db::Database invMaj = otevrena(f24);
    auto t = naplnSumarni(invMaj, {{f23, p23, {}}, {f24, p24, {}}});
    ASSERT_TRUE(t.ok());
    const auto r = invMaj.select(QStringLiteral("SELECT rok, Vstupni_cena_ucetni, Rocni_odpis_ucetni, Opravky_ucetni, "
                                                "Vstupni_cena_danova, Rocni_odpis_danovy, Opravky_danove, Skp "
                                                "FROM %1 ORDER BY rok, Pocitadlo")
                                     .arg(t.value()->name()));
    ASSERT_EQ(r.size(), 2u);
    // Accumulated values are the opening ones plus the year's: 1000 + 12 × 100 = 2200, and for
    // 2024 2200 + 1200 = 3400. For tax it is 1000 + 1000 = 2000 and 3000 + 1000 = 4000.
    const struct {
        int rok;
        double vstup, odpis, opravky, vstupDan, odpisDan, opravkyDan;
    } ocekavane[] = {{2023, 10000, 1200, 2200, 10000, 1000, 2000}, {2024, 11000, 1200, 3400, 11000, 1000, 4000}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(ocekavane[i].rok);
        const auto &o = ocekavane[i];
        EXPECT_EQ(r[i].value(0).toInt(), o.rok);
        EXPECT_EQ(r[i].value(1).toDouble(), o.vstup);
        EXPECT_EQ(r[i].value(2).toDouble(), o.odpis);
        EXPECT_EQ(r[i].value(3).toDouble(), o.opravky);
        EXPECT_EQ(r[i].value(4).toDouble(), o.vstupDan);
        EXPECT_EQ(r[i].value(5).toDouble(), o.odpisDan);
        EXPECT_EQ(r[i].value(6).toDouble(), o.opravkyDan);
        EXPECT_EQ(r[i].value(7).toString(), QStringLiteral("384"));
    }
}

TEST_F(HledaniMajetku, AListedRecordThatIsGoneEndsBothPrintsAndLeavesNoWorkTable)
{
    const QString f23 = st::slozka(root, QStringLiteral("FIRMA23"));
    const QString f24 = st::slozka(root, QStringLiteral("FIRMA24"));
    st::zapis(f23, st::majetek(QStringLiteral("77"), 2023, 100, 0, 1, 2020));
    st::zapis(f24, st::majetek(QStringLiteral("77"), 2024, 100, 0, 1, 2020));
    const Nabidka n = Udelej_obsah_pro_nabidku(root, QStringLiteral("77"));
    ASSERT_EQ(n.nalezy.size(), 2u);
    db::Database invMaj = otevrena(f24);
    // The cases run one after the other on the same folders. First FIRMA23 can still be read and
    // FIRMA24 has lost its record; then the folder of the first find is gone too.
    const struct {
        const char *nazev;
        std::function<void()> ztrata;
    } pripady[] = {
        {"record deleted", [&] { otevrena(f24).exec(QStringLiteral("DELETE FROM Him")); }},
        {"folder removed", [&] { QDir(f23).removeRecursively(); }},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.ztrata();
        for (bool polozkovy : {true, false}) {
            auto t = polozkovy ? naplnPolozkovou(invMaj, n.nalezy, true) : naplnSumarni(invMaj, n.nalezy);
            ASSERT_FALSE(t.ok());
            EXPECT_EQ(t.error(), QStringLiteral("Chyba - nelze pokračovat !!!"));
            // Checked after each failure, as a partly filled table must not stay behind in the
            // open company's folder.
            EXPECT_EQ(pracovniTabulky(invMaj), QStringList());
        }
    }
    // The failed fills must not bring the removed folder back by opening a database in it.
    EXPECT_FALSE(QDir(f23).exists());
}

} // namespace
