/*
 * Checks the writer that turns entered movements into table rows and keeps the running states and
 * the used numbers in step with them. A test fills the tables, accepts a month through prijmi and
 * then runs the writing calls inside uloz, which makes them one save that is kept or undone as a
 * whole. The writer works on the fixture's own states and numbers, so the tests can look at them
 * from outside. Messages and questions go to lists in the fixture, and the answers are queued
 * beforehand. A transfer is two movements in a fixed order: the retirement fills the carry record
 * that the following entry reads.
 */
#include "livestock/data/movement_writer.h"
#include "livestock/data/tests/movementfixture.h"

#include "platform/io/clock.h"

#include <stdexcept>

using namespace livestock;

namespace {

// The writer refers to stavy and cisla, so both are declared before zapis and outlive it. Rows can
// be checked through the tables and states through these members, without asking the writer.
class ZapisZvirat : public zvp::Zvirata {
protected:
    BeziciStavy stavy;
    CislaVPouziti cisla;
    QStringList hlasky, otazky;
    QList<bool> odpovedi;
    int mesic = 3;
    std::unique_ptr<ZapisPohybu> zapis;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        // The record stamps contain the time down to the second. With a fixed clock they are
        // predictable, 240315102030 plus a three-digit number.
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    }
    // The fixed time is global state and would otherwise leak into the tests that run afterwards.
    void TearDown() override { io::Clock::reset(); }
    // Accepts the month: the states from the tables and a writer over them.
    ZapisPohybu &prijmi(int m, int kategorie, int staj = 1)
    {
        // Each call replaces the writer, so a reference returned by an earlier call must not be
        // used any more. The states are read from the tables again, which lets a test add rows
        // between two calls. The category and stable have to be chosen before anything is written,
        // as vychozi answers for that pair.
        mesic = m;
        const PrijatyMesic p = prijmi_mesic(zvirata, c, m, 2024);
        stavy = p.stavy;
        cisla = p.cisla;
        ZpravyZapisu z{[this](const QString &t) { hlasky << t; },
                       [this](const QString &t) {
                           otazky << t;
                           // Each question uses up one queued answer; with none left the answer is
                           // no.
                           return !odpovedi.isEmpty() && odpovedi.takeFirst();
                       }};
        zapis = std::make_unique<ZapisPohybu>(zvirata, c, 2024, m, stavy, cisla, z);
        zapis->zobrazeno();
        zapis->vyber(kategorie, staj);
        return *zapis;
    }
    livestock::HromadnyPohyb posledniHromadny()
    {
        // There must be at least one group row, since back() on an empty list is undefined.
        return vsechnyRadky(zvirata, zvirataHromadna()).back();
    }
    // The highest counter is the row inserted last. On an empty table the maximum is null, which
    // becomes 0.
    qint64 posledniZvire() { return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM Zvi_pol")).toLongLong(); }
    // Reads one column of a row. Declaring this overload hides the inherited zvire that inserts
    // animals, hence the using line below it.
    QVariant zvire(qint64 p, const QString &nazev) { return pole(QStringLiteral("Zvi_pol"), p, nazev); }
    using zvp::Zvirata::zvire;
};

TEST_F(ZapisZvirat, GroupIssueOfAllPiecesTakesTheWholeRemainder)
{
    kategorie(110, 1, false, 2);
    hromadny(110, 1, 5, 400, 20000, 0, 0);
    ZapisPohybu &w = prijmi(3, 110);
    ASSERT_TRUE(w.uloz([&] {
        // 380 kg and 19000 are entered, but 5 of 5 pieces leave. The row has to take the whole 400
        // kg and 20000, or weight and value would remain with no animals to carry them.
        w.Zapis_hromadnou_vetu(QDate(2024, 3, 2), 51, 110, 7, 5, 380, 4000, 19000, QStringLiteral("prodej"), 1, 123);
    }));
    const HromadnyPohyb h = posledniHromadny();
    // An issue is entered with positive amounts and stored with negative ones, while kc_pohybu
    // reports the value as positive.
    EXPECT_EQ(h.Ksp, -5);
    EXPECT_EQ(h.Kgp, -400);
    EXPECT_EQ(h.Kcsp, -20000);
    EXPECT_EQ(h.Cenap, 4000);
    EXPECT_EQ(h.mesic_zuctovani, 3);
    EXPECT_EQ(h.odkud_kam, 0); // the category is not kept in the central registry
    EXPECT_EQ(h.Datum_Zapisu, QStringLiteral("240315102030001"));
    EXPECT_EQ(w.vychozi(), (StavKategorie{110, 1, 0, 0, 0, 0}));
    EXPECT_EQ(w.kc_pohybu(), 20000);

    // A part of the pieces takes what was entered.
    hromadny(110, 1, 5, 400, 20000, 3);
    ZapisPohybu &w2 = prijmi(3, 110);
    ASSERT_TRUE(w2.uloz([&] { w2.Zapis_hromadnou_vetu(QDate(2024, 3, 3), 51, 110, 8, 2, 150, 0, 8500, {}, 1, 0); }));
    EXPECT_EQ(posledniHromadny().Kcsp, -8500);
    // The first issue emptied the stock, so the new row alone makes 5 pieces, 400 kg and 20000.
    // Less 2 pieces, 150 kg and 8500, that leaves 3, 250 and 11500.
    EXPECT_EQ(w2.vychozi(), (StavKategorie{110, 1, 3, 250, 11500, 0}));
    EXPECT_EQ(w2.kc_pohybu(), 8500);
}

TEST_F(ZapisZvirat, ValueChangeWithoutPiecesWhereNoneAreHeldClearsTheValue)
{
    kategorie(110, 1);
    hromadny(110, 1, 3, 0, 3000, 1);
    // Three pieces came for 3000 and left for 2500, so a value of 500 stays behind with no pieces.
    hromadny(110, 1, -3, 0, -2500, 2, 51);
    ZapisPohybu &w = prijmi(3, 110);
    ASSERT_TRUE(w.uloz([&] { w.Zapis_hromadnou_vetu(QDate(2024, 3, 2), 5, 110, 9, 0, 0, 0, 700, {}, 1, 0); }));
    // The entered 700 is replaced by −500, exactly what brings the value to zero while no pieces
    // are held.
    EXPECT_EQ(posledniHromadny().Kcsp, -500);
    EXPECT_EQ(w.vychozi().kc, 0);
    EXPECT_EQ(w.kc_pohybu(), -500);
}

TEST_F(ZapisZvirat, PartnerNumbersOnlyForCategoriesInTheCentralRegistry)
{
    for (const bool ue : {false, true}) {
        SCOPED_TRACE(ue);
        // Each pass uses a category of its own, so the rows of the first pass do not enter the
        // states of the second.
        const int kat = ue ? 120 : 130;
        kategorie(kat, 2, ue);
        ZapisPohybu &w = prijmi(3, kat);
        ASSERT_TRUE(w.uloz([&] {
            w.Zapis_hromadnou_vetu(QDate(2024, 3, 1), 1, kat, 1, 1, 0, 100, 100, {}, 1, 555);
            w.Zapis_polozkovou_vetu(QDate(2024, 3, 1), 1, kat, 1, 9000 + kat, 0, 100, 0, 0, 0, {}, 1, 666, {}, {}, {},
                                    {}, {});
        }));
        // The retirement needs the row counter, which exists only after the first save; that is
        // why there are two saves.
        const qint64 p = posledniZvire();
        ASSERT_TRUE(w.uloz([&] {
            w.Vyrad_zvire(p, 9000 + kat, kat, 1, 51, QDate(2024, 3, 20), QStringLiteral("12"), {}, 777);
        }));
        // The partner of a group row, of an arrival and of a retirement are three separate
        // columns, and each must be blanked to 0 when the category is outside the registry.
        EXPECT_EQ(posledniHromadny().odkud_kam, ue ? 555 : 0);
        EXPECT_EQ(zvire(p, QStringLiteral("odkud")).toDouble(), ue ? 666 : 0);
        EXPECT_EQ(zvire(p, QStringLiteral("kam")).toDouble(), ue ? 777 : 0);
        EXPECT_EQ(zvire(p, QStringLiteral("Doklad_vyr")).toInt(), 12);
    }
}

TEST_F(ZapisZvirat, RetirementClearsTheRestOfTheYearAndFillsTheCarryRecord)
{
    kategorie(130, 3, false, 1, 20);
    QVariantMap sloupce{{QStringLiteral("kcs_0"), 10000}, {QStringLiteral("opravky_0"), 1000},
                        {QStringLiteral("Ucetni_procento"), 20}, {QStringLiteral("Radek1"), QStringLiteral("karta")},
                        {QStringLiteral("Plemeno"), QStringLiteral("HO")}};
    for (int m = 1; m <= 12; ++m) {
        sloupce.insert(QStringLiteral("odpis_%1").arg(m), 100);
        sloupce.insert(QStringLiteral("kcs_%1").arg(m), 10);
    }
    const qint64 p = zvire(130, 1, 2001, sloupce);
    ZapisPohybu &w = prijmi(3, 130);
    // State up to March: 10000 + 3 × 10 = 10030, and depreciation 1000 + 3 × 100 = 1300.
    EXPECT_EQ(w.vychozi(), (StavKategorie{130, 1, 1, 0, 10030, 1300}));
    ASSERT_TRUE(w.uloz([&] {
        EXPECT_TRUE(w.Vyrad_zvire(p, 2001, 130, 1, 51, QDate(2024, 3, 20), QStringLiteral("44"), QStringLiteral("ven"), 0));
    }));
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // Depreciation ends with the month before the retirement, so March is cleared too. The
        // value increase of March has already happened and stays; only later ones are cleared.
        EXPECT_EQ(zvire(p, QStringLiteral("odpis_%1").arg(m)).isNull(), m >= 3);
        EXPECT_EQ(zvire(p, QStringLiteral("kcs_%1").arg(m)).isNull(), m >= 4);
    }
    EXPECT_EQ(zvire(p, QStringLiteral("mesic_zuctovani_vyr")).toInt(), 3);
    EXPECT_EQ(zvire(p, QStringLiteral("Text_vyr")).toString(), QStringLiteral("ven"));
    // The state loses the full 1300 it held, March included, so nothing remains on the line.
    EXPECT_EQ(w.vychozi(), (StavKategorie{130, 1, 0, 0, 0, 0}));
    const PrenosVyrazeneho &c = w.prenos();
    EXPECT_EQ(c.kcs, 10030);
    // The carried depreciation covers only January and February, 1000 + 200, because the
    // retirement month no longer depreciates on the old row.
    EXPECT_EQ(c.opravky, 1200);
    // December is cleared in the table but still present in the carry record: the plan has to be
    // taken over before the row is changed, so that a transfer can continue it.
    EXPECT_EQ(c.odpis[12], 100);
    EXPECT_EQ(c.radek[1], QStringLiteral("karta"));
    EXPECT_EQ(c.Plemeno, QStringLiteral("HO"));
    EXPECT_EQ(c.puvodni_kategorie, 130);

    // Retired already, another number, an unknown row: the writer says so and writes nothing.
    ASSERT_TRUE(w.uloz([&] {
        EXPECT_FALSE(w.Vyrad_zvire(p, 2001, 130, 1, 51, QDate(2024, 3, 21), QStringLiteral("45"), {}, 0));
        EXPECT_FALSE(w.Vyrad_zvire(p + 1, 2001, 130, 1, 51, QDate(2024, 3, 21), QStringLiteral("45"), {}, 0));
    }));
    // The number in the message tells the cases apart: 12 for a row retired before, 11 for a row
    // that does not exist. Both calls return false, yet the save itself succeeds.
    EXPECT_EQ(hlasky, (QStringList{QStringLiteral("Závažná chyba při vyřazování zvířete 12 - nepokračujte."),
                                   QStringLiteral("Závažná chyba při vyřazování zvířete 11 - nepokračujte.")}));
    // Document 44 of the first retirement must not be overwritten by 45.
    EXPECT_EQ(zvire(p, QStringLiteral("Doklad_vyr")).toInt(), 44);
}

TEST_F(ZapisZvirat, TransferBetweenAssetCategoriesCarriesCardAndDepreciatesItsMonth)
{
    kategorie(130, 3, false, 1, 20);
    kategorie(140, 3, false, 1, 20);
    const qint64 p = zvire(130, 1, 2001, {{QStringLiteral("kcs_0"), 12000}, {QStringLiteral("Radek1"), QStringLiteral("původ")},
                                          {QStringLiteral("Radek2"), QStringLiteral("druhý")}});
    ZapisPohybu &w = prijmi(5, 130);
    ASSERT_TRUE(w.uloz([&] {
        // The retirement must come first, as it fills the carry record used by the next two steps.
        // A failed ASSERT_TRUE leaves only this lambda, not the test.
        ASSERT_TRUE(w.Vyrad_zvire(p, 2001, 130, 1, 99, QDate(2024, 5, 2), QStringLiteral("3"), {}, 0));
        double opravky = 0, kcs = 0;
        nastav_hodnoty_pro_zarazeni_polozky(3, 3, w.prenos(), opravky, kcs, {});
        w.Zapis_polozkovou_vetu(QDate(2024, 5, 2), 49, 140, 3, 2001, 0, kcs, opravky, 0, 0, {}, 2, 0, {}, {}, {}, {}, {});
    }));
    const qint64 n = posledniZvire();
    EXPECT_EQ(zvire(n, QStringLiteral("kcs_0")).toDouble(), 12000);
    EXPECT_EQ(zvire(n, QStringLiteral("odpis_4")).toDouble(), 0);
    EXPECT_EQ(zvire(n, QStringLiteral("odpis_5")).toDouble(), 200); // 2400 a year, months 5 to 12
    // The new row was given no card lines; they come from the retired row through the carry
    // record.
    EXPECT_EQ(zvire(n, QStringLiteral("Radek1")).toString(), QStringLiteral("původ"));
    EXPECT_EQ(zvire(n, QStringLiteral("Radek2")).toString(), QStringLiteral("druhý"));
    // The animal now counts in category 140 and stable 2, although the writer was opened for 130
    // in stable 1.
    EXPECT_EQ(stavy.stav(140, 2), (StavKategorie{140, 2, 1, 0, 12000, 0}));
    EXPECT_TRUE(cisla.obsahuje(2001));
}

TEST_F(ZapisZvirat, NewAnimalsGetCardLineBirthDateAndPlan)
{
    kategorie(130, 3, false, 1, 20);
    kategorie(120, 2, false, 2);
    pohyb(2, 2); // a birth: the price of offspring is offered
    ZapisPohybu &w = prijmi(3, 130);
    const QDate narozeni(2023, 12, 1);
    ASSERT_TRUE(w.uloz([&] {
        // Movement 1 is a purchase, so the passed birth date is kept. The next call is a birth,
        // where the date of the movement replaces it.
        w.Zapis_polozkovou_vetu(QDate(2024, 3, 5), 1, 130, 10, 3001, 0, 10000, 0, 0, 0, QStringLiteral("nákup"), 1, 0,
                                QStringLiteral("CZ"), {}, QStringLiteral("HO"), QStringLiteral("CZ123"), narozeni);
        w.Zapis_polozkovou_vetu(QDate(2024, 3, 6), 2, 120, 11, 3002, 40.5, 800, 0, 0, 0, {}, 1, 0, {}, {}, {}, {},
                                narozeni);
    }));
    // Both rows came from one save in this order, so their counters are neighbours.
    const qint64 him = posledniZvire() - 1, tele = posledniZvire();
    EXPECT_EQ(zvire(him, QStringLiteral("Radek1")).toString(),
              QStringLiteral("Datum původního zařazení do stáda: 03/2024"));
    EXPECT_EQ(zvire(him, QStringLiteral("Datum_narozeni")).toString(), QStringLiteral("2023-12-01"));
    // Received in March, the asset depreciates from April: eight months of 167 and 164 in
    // December, 1500 together. The yearly tax amount of 3334 is the first third of 10000, rounded
    // up.
    EXPECT_EQ(zvire(him, QStringLiteral("odpis_4")).toDouble(), 167);
    EXPECT_EQ(zvire(him, QStringLiteral("odpis_12")).toDouble(), 164);
    EXPECT_EQ(zvire(him, QStringLiteral("Rocni_danovy_odpis")).toDouble(), 3334);
    EXPECT_EQ(zvire(him, QStringLiteral("mesic_zuctovani_zar")).toInt(), 3);
    EXPECT_EQ(zvire(him, QStringLiteral("Datum_Zapisu_zar")).toString(), QStringLiteral("240315102030001"));
    EXPECT_EQ(zvire(tele, QStringLiteral("Datum_narozeni")).toString(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(zvire(tele, QStringLiteral("kg_0")).toInt(), 40); // halves to even
    EXPECT_EQ(zvire(tele, QStringLiteral("koruny_0")).toDouble(), 800);
    // The card line with the original entry date belongs to assets only.
    EXPECT_TRUE(zvire(tele, QStringLiteral("Radek1")).toString().isEmpty());
    // The state keeps the entered 40.5 kg, while the table column holds the rounded 40.
    EXPECT_EQ(stavy.stav(120, 1), (StavKategorie{120, 1, 1, 40.5, 800, 0}));
}

TEST_F(ZapisZvirat, GainEnteredTwiceAsksWhetherToSum)
{
    kategorie(120, 2, false, 2);
    zvire(120, 1, 1001, {{QStringLiteral("kg_0"), 100}, {QStringLiteral("koruny_0"), 2000}});
    for (const bool ano : {true, false}) {
        SCOPED_TRACE(ano);
        // Clears the gain left by the previous pass, so both answers start from 100 kg and 2000.
        zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Doklad_3 = NULL, kg_3 = NULL, Koruny_3 = NULL"));
        ZapisPohybu &w = prijmi(3, 120);
        otazky.clear();
        odpovedi = {ano};
        // The row counter is 0, so the animal is found by its number 1001 within the chosen
        // category and stable. Nothing is entered for March yet, so no question may come and the
        // queued answer stays for the second entry.
        ASSERT_TRUE(w.uloz([&] { EXPECT_TRUE(w.zapis_prirustek_u_zvirete(0, 1001, 30, 600, QStringLiteral("7"))); }));
        EXPECT_TRUE(otazky.isEmpty());
        ASSERT_TRUE(w.uloz([&] { EXPECT_TRUE(w.zapis_prirustek_u_zvirete(0, 1001, 20, 400, QStringLiteral("8"))); }));
        ASSERT_EQ(otazky.size(), 1);
        EXPECT_TRUE(otazky[0].startsWith(QStringLiteral(
            "POZOR: v tomto měsíci jste již u zvířete číslo 1001 zadali:\r\n\r\ndoklad č. 7\r\n30 kg\r\n600 Kč\r\n\r\n"
            "Mají se hodnoty sumarizovat?")));
        const qint64 p = posledniZvire();
        // Yes keeps the first document and adds up to 50 kg and 1000. No replaces document, weight
        // and value with those of the second entry.
        EXPECT_EQ(zvire(p, QStringLiteral("Doklad_3")).toInt(), ano ? 7 : 8);
        EXPECT_EQ(zvire(p, QStringLiteral("kg_3")).toInt(), ano ? 50 : 20);
        EXPECT_EQ(zvire(p, QStringLiteral("Koruny_3")).toDouble(), ano ? 1000 : 400);
        // After "no" the state must lose the first gain as well: 100 + 20 = 120 kg and 2000 + 400
        // = 2400, not 150 and 3000.
        EXPECT_EQ(w.vychozi(), (StavKategorie{120, 1, 1, ano ? 150. : 120., ano ? 3000. : 2400., 0}));
    }
    // The same animal is looked for in stable 2, where it does not stand, so the entry is refused
    // with a message.
    ZapisPohybu &w = prijmi(3, 120, 2);
    ASSERT_TRUE(w.uloz([&] { EXPECT_FALSE(w.zapis_prirustek_u_zvirete(0, 1001, 1, 1, QStringLiteral("9"))); }));
    EXPECT_EQ(hlasky, QStringList{QStringLiteral("Sem by neměl dojít (přírůstky zvířat).")});
}

TEST_F(ZapisZvirat, ValueIncreasesOfAssetAndItemAnimals)
{
    kategorie(130, 3, false, 1, 20);
    kategorie(120, 2);
    const qint64 him = zvire(130, 1, 2001, {{QStringLiteral("kcs_0"), 5000}});
    const qint64 pol = zvire(120, 1, 1001, {{QStringLiteral("koruny_0"), 1000}, {QStringLiteral("Koruny_3"), 50}});
    ZapisPohybu &w = prijmi(3, 130);
    odpovedi = {true};
    ASSERT_TRUE(w.uloz([&] {
        EXPECT_TRUE(w.zapis_povyseni_hodnoty_u_zvirete(him, 2001, QStringLiteral("300")));
        EXPECT_TRUE(w.zapis_povyseni_hodnoty_u_zvirete(him, 2001, QStringLiteral("200")));
        EXPECT_FALSE(w.zapis_povyseni_hodnoty_u_zvirete(him + 100, 2001, QStringLiteral("1")));
        EXPECT_FALSE(w.zapis_povyseni_hodnoty_u_zvirete(him, 2002, QStringLiteral("1")));
    }));
    EXPECT_EQ(zvire(him, QStringLiteral("kcs_3")).toDouble(), 500);
    // Only the second increase meets an amount already there. The first writes 300 without asking,
    // the second asks and, after yes, makes 500.
    EXPECT_EQ(otazky.size(), 1);
    EXPECT_EQ(w.vychozi().kc, 5500);
    w.vyber(120, 1);
    ASSERT_TRUE(w.uloz([&] {
        EXPECT_TRUE(w.zapis_povyseni(pol, 1001, 25, QStringLiteral("31")));
        // The asset row is refused here, because this call is for animals kept as items and
        // category 120 is chosen.
        EXPECT_FALSE(w.zapis_povyseni(him, 2001, 25, QStringLiteral("31")));
    }));
    EXPECT_EQ(zvire(pol, QStringLiteral("Koruny_3")).toDouble(), 75);
    EXPECT_EQ(zvire(pol, QStringLiteral("Doklad_3")).toInt(), 31);
    EXPECT_EQ(w.vychozi().kc, 1075);
    // 13 reports a row that does not exist, 14 a row whose animal number differs from the given
    // one, 17 a row refused by zapis_povyseni.
    EXPECT_EQ(hlasky, (QStringList{QStringLiteral("Závažná chyba při vyřazování zvířete 13 - nepokračujte."),
                                   QStringLiteral("Závažná chyba při vyřazování zvířete 14 - nepokračujte."),
                                   QStringLiteral("Závažná chyba při zpracování 17 - nepokračujte.")}));

    // A document or amount that is no number ends the save: nothing of it stays.
    const io::Status s = w.uloz([&] { w.zapis_povyseni(pol, 1001, 25, QStringLiteral("x")); });
    // Unlike the refusals above, which return false within a successful save, an unreadable number
    // makes the whole save fail. The value stays at 75 and does not become 100.
    EXPECT_FALSE(s);
    EXPECT_EQ(zvire(pol, QStringLiteral("Koruny_3")).toDouble(), 75);
    w.vyber(130, 1);
    EXPECT_FALSE(w.uloz([&] { w.zapis_povyseni_hodnoty_u_zvirete(him, 2001, QStringLiteral("1,x")); }));
    EXPECT_EQ(zvire(him, QStringLiteral("kcs_3")).toDouble(), 500);
}

TEST_F(ZapisZvirat, StampNumberStartsAgainAfter999AndAfterEachShowing)
{
    kategorie(110, 1);
    ZapisPohybu &w = prijmi(3, 110);
    QString razitko;
    // With the clock fixed only the last three digits change. The thousandth stamp is 001 again,
    // so 000 is not used and the stamp keeps its length of 15 characters.
    for (int i = 1; i <= 1000; ++i) {
        razitko = w.Datum_zapisu();
        if (i == 999) {
            EXPECT_EQ(razitko, QStringLiteral("240315102030999"));
        }
    }
    EXPECT_EQ(razitko, QStringLiteral("240315102030001"));
    // Moves the number on to 002, so that the 001 expected below can only come from the restart in
    // zobrazeno.
    w.Datum_zapisu();
    w.zobrazeno();
    EXPECT_EQ(w.Datum_zapisu(), QStringLiteral("240315102030001"));
}

TEST_F(ZapisZvirat, AFailedSaveLeavesNoRowAndTheStatesAsBefore)
{
    kategorie(120, 2);
    kategorie(110, 1);
    hromadny(110, 1, 4, 0, 4000, 2);
    zvire(120, 1, 1001, {{QStringLiteral("koruny_0"), 1000}});
    ZapisPohybu &w = prijmi(3, 120);
    // Both are copies; the originals are what the writer changes during the save.
    const BeziciStavy predtim = stavy;
    const CislaVPouziti cislaPredtim = cisla;
    const qint64 radku = zvirata.rowCount(QStringLiteral("Zvi_pol"));
    const io::Status s = w.uloz([&] {
        w.Zapis_hromadnou_vetu(QDate(2024, 3, 1), 51, 110, 5, 1, 0, 1000, 1000, {}, 1, 0);
        for (int i = 0; i < 3; ++i) {
            w.Zapis_polozkovou_vetu(QDate(2024, 3, 1), 1, 120, 5, 5001 + i, 0, 700, 0, 0, 0, {}, 1, 0, {}, {}, {}, {}, {});
            // The exception comes after a group row and one animal have been written, so there is
            // something to undo in both tables, in the states and in the numbers.
            if (i == 0)
                throw std::runtime_error("Zápis selhal.");
        }
    });
    // The exception does not leave uloz: its text becomes the error of the returned status, read
    // as UTF-8.
    EXPECT_EQ(s.error(), QStringLiteral("Zápis selhal."));
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_pol")), radku);
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_hrom")), 1);
    EXPECT_EQ(stavy, predtim);
    EXPECT_EQ(cisla, cislaPredtim);
    // Number 5001 was taken during the save and must be free again, or a second attempt would find
    // it in use.
    EXPECT_FALSE(cisla.obsahuje(5001));
}

} // namespace
