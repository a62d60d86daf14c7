/*
 * Checks how livestock records are carried into the next year, at two levels. The first three
 * tests call preved_zvire and nove_procento on rows built in memory, so they need neither folders
 * nor a database. The last three build a company tree through Prevod, run rocni_prevod on it and
 * read the target tables back. Hooks in Prubeh let them break a run at a chosen point, and a
 * repeated call shows what a rerun picks up.
 */
#include "livestock/yearend/annual_transfer.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace livestock::prevod;

// A Zvi_pol row as the table gives it: every field, the unnamed ones empty.
db::Record radek(const QVariantMap &hodnoty)
{
    // Names and values grow side by side, so position i of one list belongs to position i of the
    // other. Keys are matched with exact case, and a key that is no field of Zvi_pol is dropped
    // without notice.
    QStringList jmena;
    QVariantList v;
    for (const db::FieldDef &f : livestock::tabulky::zvi_pol().fields) {
        jmena << f.name;
        v << hodnoty.value(f.name);
    }
    return {jmena, v};
}

// An animal kept as an asset: 12000 entered at 20 %, 200 a month this year.
QVariantMap majetkove()
{
    // The input keys follow the table's spelling, such as kcs_0, while the tests read the result
    // as Kcs_0. Month 3 in mesic_zuctovani_zar places the entry in the closing year.
    QVariantMap m{{"Kategorie", 130}, {"Inv_cislo", 7}, {"kcs_0", 12000}, {"Ucetni_procento", 20},
                  {"mesic_zuctovani_zar", 3}, {"Ucetni_skupina", 4}, {"Odpisova_skupina", 2}, {"Skp", "0012"}};
    for (int k = 1; k <= 12; ++k)
        m.insert(QStringLiteral("odpis_%1").arg(k), 200);
    return m;
}

// A missing or empty month reads as 0, so an absent plan and a plan of zeros compare equal here.
std::vector<double> plan(const QVariantMap &n)
{
    std::vector<double> v;
    for (int k = 1; k <= 12; ++k)
        v.push_back(n.value(QStringLiteral("odpis_%1").arg(k)).toDouble());
    return v;
}

// The old plan adds 12 × 200 = 2400 to the accumulated amount. The rate moves from 20 to 40 %, and
// 12000 × 40 % = 4800 spreads to 400 a month.
TEST(LivestockYearTransfer, AnAnimalKeptAsAnAssetStartsTheYearWithItsValues)
{
    const QVariantMap n = *preved_zvire(radek(majetkove()), 3, 2024);
    EXPECT_EQ(n.value("Kcs_0").toDouble(), 12000);
    EXPECT_EQ(n.value("Opravky_0").toDouble(), 2400);
    EXPECT_EQ(n.value("Ucetni_procento").toDouble(), 40);
    EXPECT_EQ(plan(n), std::vector<double>(12, 400));
    EXPECT_EQ(n.value("Skp").toString(), QStringLiteral("0012"));
    EXPECT_EQ(n.value("Radek1").toString(), QStringLiteral("Datum původního zařazení do stáda: 03/2024"));
    EXPECT_FALSE(n.contains("mesic_zuctovani_zar")) << "the new row is an opening row";

    // 3000 left at 4800 a year: the rest runs out in August and the year is the rest.
    QVariantMap zbytek = majetkove();
    // 6600 from earlier years and this year's 2400 make 9000 written off. Seven months at 400 take
    // 2800 of the remaining 3000, August gets the last 200 and resize fills the other four months
    // with 0.
    zbytek.insert("opravky_0", 6600);
    std::vector<double> cekam(7, 400);
    cekam.push_back(200);
    cekam.resize(12, 0);
    EXPECT_EQ(plan(*preved_zvire(radek(zbytek), 3, 2024)), cekam);

    // 9600 is still left to write off, but without a rate there is no yearly amount to spread.
    QVariantMap bezProcenta = majetkove();
    bezProcenta.insert("Ucetni_procento", 0);
    EXPECT_EQ(plan(*preved_zvire(radek(bezProcenta), 3, 2024)), std::vector<double>(12, 0));
}

TEST(LivestockYearTransfer, TaxValuesRolledForward)
{
    // An empty QVariant means the field must come out without a value. An empty radek1 means the
    // animal has no entry line yet, so its entry month in the asset row counts as 2024.
    struct Pripad {
        const char *nazev;
        QVariantMap dane;
        QString radek1;
        QVariant procento, opravky, rocni, ktery;
    };
    const QVariantMap zaklad{{"Vstupni_cena_danova_11", 12000}, {"Danove_procento", 20}, {"Rocni_danovy_odpis", 2400}};
    // Both accelerated cases have 12000 - 2400 = 9600 left. The plain one gives 2 × 9600 / 5 =
    // 3840 and the raised one 2 × 9600 / 4 = 4800, so only the divisor differs.
    QVariantMap zrychlene = zaklad;
    zrychlene.insert("Danova_skupina", 2);
    zrychlene.insert("Ktery_rok", 1);
    // The full 12000 is already written off, so the 2400 still standing in Rocni_danovy_odpis must
    // not lift the total above the entry price.
    QVariantMap odepsane = zaklad;
    odepsane.insert("Opravky_danove_11", 12000);
    QVariantMap zvysena = zrychlene;
    // 10000 and the raise of 2000 give the 12000 that the loop expects as the new entry price in
    // every case.
    zvysena.insert("Vstupni_cena_danova_11", 10000);
    zvysena.insert("Povyseni", 2000);
    const QString loni = QStringLiteral("Datum původního zařazení do stáda: 05/2023");
    const Pripad pripady[] = {
        {"entered this year: the rate of the following years", zaklad, {}, 40.0, 2400.0, 4800.0, {}},
        {"entered last year: the rate stays", zaklad, loni, 20.0, 2400.0, 2400.0, {}},
        {"accelerated, group 2, second year", zrychlene, loni, 20.0, 2400.0, 3840.0, 2},
        {"raised in a later year than the entry: the coefficient after an increase", zvysena, loni, 20.0, 2400.0, 4800.0, 2},
        {"fully depreciated: no rate, no amount", odepsane, {}, {}, 12000.0, {}, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QVariantMap m = majetkove();
        m.insert(p.dane);
        if (!p.radek1.isEmpty())
            m.insert("Radek1", p.radek1);
        const QVariantMap n = *preved_zvire(radek(m), 3, 2024);
        EXPECT_EQ(n.value("Vstupni_cena_danova_11").toDouble(), 12000);
        // Compared as QVariant and not as double, so that a missing value cannot pass for 0.
        EXPECT_EQ(n.value("Danove_procento"), p.procento);
        EXPECT_EQ(n.value("Opravky_danove_11"), p.opravky);
        EXPECT_EQ(n.value("Rocni_danovy_odpis"), p.rocni);
        EXPECT_EQ(n.value("Ktery_rok"), p.ktery);
        if (!p.radek1.isEmpty()) {
            EXPECT_EQ(n.value("Radek1").toString(), p.radek1) << "the card's first line stays";
        }
    }
}

// The second argument is 2 here, not the 3 of the asset records. Opening, movement and correction
// fields are added up: 300 + 100 + 0.5 = 400.5 kg and 9000 + 1000 + 50 = 10050 crowns. The
// accounting rate is filled in only to show that it is dropped.
TEST(LivestockYearTransfer, AnAnimalKeptByItemsAndOneRetired)
{
    QVariantMap m{{"Kategorie", 120}, {"kg_0", 300},     {"kg_3", 100},      {"kg_kor_3", 0.5}, {"koruny_0", 9000},
                  {"Koruny_3", 1000}, {"Koruny_kor_3", 50}, {"Radek2", "tele"}, {"Ucetni_procento", 20},
                  {"Datum_narozeni", QDate(2023, 4, 2)}};
    const QVariantMap n = *preved_zvire(radek(m), 2, 2024);
    EXPECT_EQ(n.value("Kg_0").toLongLong(), 400) << "400.5 kg rounds to the even neighbour";
    EXPECT_EQ(n.value("Koruny_0").toDouble(), 10050);
    EXPECT_EQ(n.value("Datum_narozeni").toDate(), QDate(2023, 4, 2));
    EXPECT_FALSE(n.value("Datum_zarazeni").isValid());
    EXPECT_EQ(n.value("Radek2").toString(), QStringLiteral("tele"));
    EXPECT_FALSE(n.value("Radek1").isValid()) << "no entry line outside the asset records";
    EXPECT_FALSE(n.value("Ucetni_procento").isValid());

    // The same row converted above, so the retirement month alone makes the result empty.
    m.insert("mesic_zuctovani_vyr", 12);
    EXPECT_FALSE(preved_zvire(radek(m), 2, 2024)) << "retired in the closing year";

    // The follow-up rate is not a plain doubling: 20 became 40 above, 5.5 becomes 10.5 and 14.2
    // comes back unchanged.
    EXPECT_EQ(nove_procento(5.5), 10.5);
    EXPECT_EQ(nove_procento(14.2), 14.2);
}

// FIRMA24 with per-piece calves (110), per-kilogram heifers (120) and asset cows (130).
struct Prevod {
    // Must stay declared before zvirata, whose initialiser calls tree; members are initialised in
    // the order of declaration.
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    QString zvirata = tree.agenda(QStringLiteral("Zvirata"));
    Prevod()
    {
        db::Database d(zvirata);
        livestock::tabulky::zaloz_chybejici_tabulky(d);
        // Each tuple holds the number, Jaka_cena and Jaka_evidence. Jaka_cena 2 is the price per
        // kilogram, and Jaka_evidence 3 marks the asset records.
        for (auto [cislo, cena, evidence] : {std::tuple{110, 1, 1}, std::tuple{120, 2, 1}, std::tuple{130, 1, 3}}) {
            livestock::Kategorie k;
            k.Cislo = cislo;
            k.Nazev = QStringLiteral("K%1").arg(cislo);
            k.Jaka_cena = cena;
            k.Jaka_evidence = evidence;
            livestock::kategorie().insert(d, k);
        }
        // Month 0 writes an opening row with Pohyb 0, another month a movement with Pohyb 1.
        auto hromadny = [&](int kategorie, int staj, int ks, double kg, double kc, int mesic) {
            livestock::HromadnyPohyb h;
            h.Kategorie = kategorie;
            h.Staj = staj;
            h.Pohyb = mesic ? 1 : 0;
            h.Ksp = ks;
            h.Kgp = kg;
            h.Kcsp = kc;
            h.mesic_zuctovani = mesic;
            livestock::zvirataHromadna().insert(d, h);
        };
        // Category 110 in stable 1 sums to 5 head and 20000. Category 120 has just an opening row
        // in stable 2, while in stable 3 four head come in and the same four leave.
        hromadny(110, 1, 2, 150, 8000, 0);
        hromadny(110, 1, 3, 250, 12000, 4);
        hromadny(120, 2, 5, 400, 20000, 0);
        hromadny(120, 3, 4, 300, 9000, 2);
        hromadny(120, 3, -4, -300, -9000, 7);
        // Columns and named placeholders come from the same sorted keys, so they stay in step. The
        // second cow, number 8, is retired in month 5.
        for (const QVariantMap &z : {majetkove(), QVariantMap{{"Kategorie", 130}, {"Inv_cislo", 8}, {"mesic_zuctovani_vyr", 5}}})
            d.exec(QStringLiteral("INSERT INTO Zvi_pol (") + z.keys().join(',') + QStringLiteral(") VALUES (:")
                       + z.keys().join(QStringLiteral(", :")) + ')',
                   z);
        livestock::zapis_ridici_soubor_pro_zvirata(zvirata, livestock::RidZvir::vychozi());
    }
    QString dalsi() const { return QDir::cleanPath(tree.dataRoot() + QStringLiteral("/FIRMA25")); }
    // The ledger's transfer made the next year, without the livestock folder.
    void zalozDalsiRok() const
    {
        // Only Ucet is made, because rocni_prevod refuses to start without the next year's ledger.
        // Zvirata is left for the transfer itself to create.
        QDir().mkpath(dalsi() + QStringLiteral("/Ucet"));
        db::Database ucet(dalsi() + QStringLiteral("/Ucet"));
        ledger::zaloz_firmu(ucet);
    }
    Zadani zadani() const { return {tree.companyDir(), 2024}; }
    db::Database cil() const { return db::Database(dalsi() + QStringLiteral("/Zvirata")); }
    // Flattens seven tables in rowid order and the control file's bytes into one list, so a single
    // comparison shows a changed, added, removed or moved row.
    QStringList vypis(const QString &slozka) const
    {
        db::Database d(slozka);
        QStringList v;
        for (const char *t : {"Pohyby", "Kateg", "Staje", "Zvi_hrom", "Zvi_pol", "Predpis", "Dod_odb"})
            for (const db::Record &r : d.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t))))
                for (const QVariant &x : r.values())
                    v << x.toString();
        QFile rid(slozka + QLatin1Char('/') + livestock::RidZvir::soubor());
        rid.open(QIODevice::ReadOnly);
        v << QString::fromLatin1(rid.readAll().toHex());
        return v;
    }
};

TEST(LivestockYearTransfer, OpeningGroupRowsOnePerCategoryAndStable)
{
    Prevod p;
    p.zalozDalsiRok();
    // Datum_Zapisu carries the time of the run, so the clock is fixed: 2025-01-20 08:30:05 becomes
    // 250120083005, followed by 001 in the first row.
    io::Clock::setFixed(QDateTime(QDate(2025, 1, 20), QTime(8, 30, 5)));
    ASSERT_TRUE(rocni_prevod(p.zadani()).ok());
    io::Clock::reset();
    db::Database cil = p.cil();
    const std::vector<db::Record> r =
        cil.select(QStringLiteral("SELECT Kategorie, Staj, Ksp, Kgp, Kcsp, Pohyb, mesic_zuctovani, Datum_Zapisu FROM Zvi_hrom "
                                  "ORDER BY Pocitadlo"));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].values(), (QVariantList{110, 1, 5, QVariant(), 20000.0, QVariant(), QVariant(), "250120083005001"}))
        << "per piece: no kilograms";
    EXPECT_EQ(r[1].value("Kgp").toDouble(), 400.0);
    EXPECT_EQ(r[2].value("Ksp").toInt(), 0) << "a pair summing to nothing still opens";
}

TEST(LivestockYearTransfer, TheRunItsFailureAndItsRerun)
{
    Prevod p;
    EXPECT_EQ(rocni_prevod(p.zadani()).error(), QStringLiteral("Účetnictví dosud nebylo převedeno."));
    EXPECT_FALSE(QDir(p.dalsi()).exists()) << "nothing written, no folder made";

    p.zalozDalsiRok();
    const QStringList pred = p.vypis(p.zvirata);
    Prubeh selhani;
    // Throwing when the hook is called for Zvi_pol imitates a disk that fills up after Zvi_hrom is
    // finished. The finished table must stay and the interrupted one must not appear.
    selhani.predPrejmenovanim = [](const QString &t) {
        if (t == QLatin1String("Zvi_pol"))
            throw db::Error(QStringLiteral("Disk je plný."));
    };
    EXPECT_THROW(rocni_prevod(p.zadani(), selhani), db::Error);
    EXPECT_FALSE(p.cil().tableExists(QStringLiteral("Zvi_pol"))) << "no half-written Zvi_pol";
    EXPECT_TRUE(p.cil().tableExists(QStringLiteral("Zvi_hrom")));

    // The rerun keeps the existing Zvi_hrom, converts the missing Zvi_pol and then copies the
    // rest.
    const auto dokonceni = rocni_prevod(p.zadani());
    ASSERT_TRUE(dokonceni.ok());
    EXPECT_EQ(dokonceni.value(),
              (QStringList{"Soubor \"ZVI_HROM.DB\" již existuje.", "Převádím zvířata položková...",
                           "Soubor \"ZVI_POL.DB\" byl převeden.", "Kopíruji ostatní soubory...",
                           "Ostatní soubory byly převedeny.", "", "PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."}));
    db::Database cil = p.cil();
    EXPECT_EQ(cil.rowCount(QStringLiteral("Zvi_pol")), 1) << "the retired cow stays behind";
    EXPECT_EQ(cil.rowCount(QStringLiteral("Kateg")), 3);
    EXPECT_TRUE(QFile::exists(p.dalsi() + QStringLiteral("/Zvirata/rid_zvir.idx")));

    // With both tables in place nothing is converted, but the other files are copied again.
    const auto druhy = rocni_prevod(p.zadani());
    ASSERT_TRUE(druhy.ok());
    EXPECT_EQ(druhy.value(), (QStringList{"Soubor \"ZVI_HROM.DB\" již existuje.", "Soubor \"ZVI_POL.DB\" již existuje.",
                                          "Kopíruji ostatní soubory...", "Ostatní soubory byly převedeny.", "",
                                          "PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."}));
    EXPECT_EQ(p.vypis(p.zvirata), pred) << "the closing year is only read";
}

TEST(LivestockYearTransfer, AnInterruptedCopyEndsWithTheWarning)
{
    Prevod p;
    p.zalozDalsiRok();
    Prubeh stop;
    // Returning false stops the copying before Kateg arrives. The result is still a success, so
    // the last line is the only sign of the interruption.
    stop.kopie = [](int, int) { return false; };
    const auto r = rocni_prevod(p.zadani(), stop);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->last(), QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO."));
    EXPECT_FALSE(p.cil().tableExists(QStringLiteral("Kateg")));
}

} // namespace
