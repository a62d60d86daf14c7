/*
 * Checks saving a document from the entry panels through to the database. A test builds a
 * DokladKUlozeni from field texts, a category row, a movement row and, where animals are chosen,
 * marked list rows; Uloz_doklad writes it, and the result is read back by SQL from Zvi_hrom for
 * herds and Zvi_pol for single animals. The fixture accepts the month and builds a new ZapisPohybu
 * before each save, so the states and numbers in mesic belong to the latest one. The expected
 * amounts rest on one splitting rule: rounded equal shares, with the remainder going to the last.
 */
#include "livestock/movements/document_save.h"

#include "framework/base/numbers.h"
#include "livestock/data/movement_writer.h"
#include "livestock/movements/animal_lists.h"
#include "livestock/movements/entry_selection.h"
#include "livestock/movements/tests/entryfixture.h"
#include "platform/io/clock.h"

#include <cmath>

using namespace livestock;

namespace {

// Half of 0.01: amounts that agree to two decimals pass, and a share that is off by a whole
// hundredth fails.
constexpr double kHaler = 0.005;

// Keeps what a save leaves behind, namely the month's states, the writer and the texts it reported
// or asked, so that a test can look at them after uloz returns.
class Ulozeni : public zve::Zadavani {
protected:
    PrijatyMesic mesic;
    // Built from mesic.stavy and mesic.cisla, so it is replaced together with mesic; tests read
    // the changed states from mesic after the save.
    std::unique_ptr<ZapisPohybu> w;
    QStringList hlasky, otazky;
    // Answers to the writer's questions, taken from the front. With none left the answer is no, so
    // a test that expects a yes has to fill this before saving.
    QList<bool> odpovedi;
    // The accounted month of the saves made through uloz; columns ending in _3 and mesic_zuctovani
    // 3 in the queries follow from it.
    static constexpr int M = 3;

    void SetUp() override
    {
        zve::Zadavani::SetUp();
        // A fixed time inside the accounted month, so that nothing taken from the clock depends on
        // the day the tests run.
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
        // Stables 1 and 2 share a registry number and stable 3 differs, which gives moves within
        // one number and between two.
        stajUE(1, 111);
        stajUE(2, 111);
        stajUE(3, 333);
    }
    // The fixed time is set through a static call and outlives the fixture, so without the reset
    // later tests would run at that time too.
    void TearDown() override { io::Clock::reset(); }

    // Inserts a stable and rereads the stables into c. The save is handed c, so a row that is only
    // in the database would not be seen there.
    void stajUE(int cislo, double ue)
    {
        Staj s;
        s.Staj = cislo;
        s.Nazev = QStringLiteral("stáj %1").arg(cislo);
        s.Cislo_UE = ue;
        staje().insert(zvirata, s);
        c.Nacti_staje(zvirata);
    }
    // Sets just the properties these tests vary and returns the category's list row, which a
    // document takes as radek_kategorie.
    QString kat2(int cislo, int cena, int evidence, bool ue = false, double prirustek = 0)
    {
        zve::NovaKategorie n;
        n.cislo = cislo;
        n.cena = cena;
        n.evidence = evidence;
        n.ue = ue;
        n.prirustek = prirustek;
        return kat(n);
    }
    // Accepts the month anew, as the screen does before a save.
    io::Status uloz(DokladKUlozeni d)
    {
        mesic = prijmi_mesic(zvirata, c, M, 2024);
        // Comes after mesic is assigned, because the writer is built from its parts. Messages and
        // questions land in the fixture's lists instead of on a screen.
        w = std::make_unique<ZapisPohybu>(zvirata, c, 2024, M, mesic.stavy, mesic.cisla,
                                          ZpravyZapisu{[this](const QString &t) { hlasky << t; },
                                                       [this](const QString &t) {
                                                           otazky << t;
                                                           // The test for an empty list comes first because
                                                           // takeFirst needs at least one element.
                                                           return !odpovedi.isEmpty() && odpovedi.takeFirst();
                                                       }});
        // Set on the by-value copy, so callers need not give the month and can save the same
        // document again.
        d.zadavany_mesic = M;
        return Uloz_doklad(*w, zvirata, c, d);
    }
    // Builds the common part of a document, with pole mapping a field name to its text. What a
    // panel needs beyond that, such as kc_pohybu, memo, mrizka or seznam, the test adds itself.
    static DokladKUlozeni doklad(int panel, const QString &radek_kategorie, const QString &radek_pohybu,
                                 const QHash<QString, QString> &pole, int staj = 1)
    {
        DokladKUlozeni d;
        d.panel = panel;
        d.radek_kategorie = radek_kategorie;
        d.radek_pohybu = radek_pohybu;
        d.staj = staj;
        d.vstup.pole = pole;
        return d;
    }
    // The panel's list of the category and stable with the animals of the given numbers marked.
    QStringList seznam(int panel, int kategorie, const QList<double> &oznacit, int staj = 1)
    {
        // The list filler takes the evidence as a character, so the number is turned into text and
        // its first digit is passed.
        const QString ev = QString::number(c.Jaka_je_evidence(kategorie));
        QStringList radky = Napln_seznam_zvirat(zvirata, panel, kategorie, staj, M, ev.at(0));
        // The first twelve characters of a row are the animal's number. Rounding what was read
        // makes it a whole double, which contains can compare exactly with the given numbers.
        for (QString &r : radky)
            if (oznacit.contains(std::round(framework::na_realne_cislo(r.left(12)))))
                r = oznac(panel, r, true);
        return radky;
    }
    // Reads the whole result into memory as variants, so a row can be compared with a QVariantList
    // in one expectation.
    QList<QVariantList> radky(const QString &sql)
    {
        QList<QVariantList> r;
        db::Query q = zvirata.query(sql);
        while (q.next()) {
            QVariantList v;
            for (int i = 0; i < q.columnCount(); ++i)
                v << q.value(i);
            r << v;
        }
        return r;
    }
    // A NULL reads as 0 here, so an expected 0 does not tell an empty column from a zero in it.
    double cislo(const QString &sql) { return zvirata.scalar(sql).toDouble(); }
    int pocet(const QString &tabulka) { return int(cislo(QStringLiteral("SELECT COUNT(*) FROM ") + tabulka)); }
};

// Kilograms are shared in whole numbers and money in hundredths. For 1000.01 over 3 the share
// 333.3367 becomes 333.34 twice, and the last gets 1000.01 - 666.68 = 333.33. For 5 kg over 2 the
// share 2.5 goes to the even 2 and leaves 3. A count of 0 is treated like 1 and gives the full
// amount back in one share.
TEST(RozdeleniDokladu, SharesRoundHalfToEvenAndTheLastTakesTheRest)
{
    struct Pripad {
        double kg, kc;
        int n;
        std::vector<std::pair<double, double>> podily;
    };
    const Pripad pripady[] = {
        {100, 1000.01, 3, {{33, 333.34}, {33, 333.34}, {34, 333.33}}},
        {100, 251, 3, {{33, 83.67}, {33, 83.67}, {34, 83.66}}},
        {5, 0.05, 2, {{2, 0.02}, {3, 0.03}}}, // halves go to the even number
        {7, 10, 1, {{7, 10}}},
        {7, 10, 0, {{7, 10}}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.kc);
        const auto r = rozdel(p.kg, p.kc, p.n);
        ASSERT_EQ(r.size(), p.podily.size());
        for (size_t i = 0; i < r.size(); ++i) {
            // Whole kilograms are compared exactly; the money comes from subtraction of decimals,
            // so it gets a tiny tolerance.
            EXPECT_EQ(r[i].first, p.podily[i].first) << i;
            EXPECT_NEAR(r[i].second, p.podily[i].second, 1e-9) << i;
        }
    }
}

// With March accounted, a date in February or January raises the question, while March itself and
// April do not. The field read depends on the panel: Edit1 for 11 and Edit81 for 25. On panel 23
// Edit61 holds the document number, so a date typed there asks nothing.
TEST_F(Ulozeni, OnlyAnEarlierMonthIsQuestioned)
{
    struct Pripad {
        int panel;
        const char *pole;
        const char *datum;
        bool dotaz;
    };
    for (const Pripad &p : {Pripad{11, "Edit1", "28.2.2024", true}, Pripad{11, "Edit1", "1.3.2024", false},
                            Pripad{11, "Edit1", "2.4.2024", false}, Pripad{25, "Edit81", "31.1.2024", true},
                            Pripad{23, "Edit61", "31.1.2024", false}}) {
        SCOPED_TRACE(p.datum);
        DokladKUlozeni d = doklad(p.panel, {}, {}, {{QString::fromLatin1(p.pole), QString::fromLatin1(p.datum)}});
        // mesic_k_dotazu is called directly here, without uloz, so the month has to be set by
        // hand.
        d.zadavany_mesic = M;
        EXPECT_EQ(mesic_k_dotazu(d), p.dotaz);
    }
}

TEST_F(Ulozeni, GroupIssueOfAllPiecesTakesWhatIsLeftAndBadTextsWriteNothing)
{
    const QString k = kat2(110, 2, 1);
    const QString p51 = druh(51, true, true);
    // A herd of 10 pieces, 500 kg and 5000 crowns. The document below issues 10 pieces but enters
    // 480 kg and 4800 crowns.
    hromadny(110, 1, 10, 500, 5000, 1);
    QHash<QString, QString> pole{{"Edit1", "15.3.2024"}, {"Edit2", "7"},  {"Edit3", "10"},
                                 {"Edit4", "480"},       {"Edit5", "10"}, {"Edit6", "prodej"}};
    for (auto [nazev, spatne] : {std::pair{"Edit1", "31.2.2024"}, std::pair{"Edit2", "7a"}, std::pair{"Edit5", "1x"}}) {
        SCOPED_TRACE(nazev);
        // A fresh copy per pass, so exactly one field is wrong at a time and the refusal can be
        // put down to it.
        QHash<QString, QString> chybna = pole;
        chybna[QString::fromLatin1(nazev)] = QString::fromLatin1(spatne);
        DokladKUlozeni d = doklad(11, k, p51, chybna);
        d.kc_pohybu = 4800;
        EXPECT_FALSE(uloz(d));
        // The opening herd row is still the only one, so the refused document left no row behind.
        EXPECT_EQ(pocet("Zvi_hrom"), 1);
    }
    DokladKUlozeni d = doklad(11, k, p51, pole);
    d.kc_pohybu = 4800;
    ASSERT_TRUE(uloz(d));
    const auto r = radky("SELECT Pohyb, Ksp, Kgp, Kcsp, Doklad, Text, Staj FROM Zvi_hrom WHERE Pohyb = 51");
    ASSERT_EQ(r.size(), 1);
    // With the last piece gone nothing may stay in the herd, so the row takes the full 500 kg and
    // 5000 crowns instead of the entered 480 and 4800.
    EXPECT_EQ(r[0], (QVariantList{51, -10, -500.0, -5000.0, 7, "prodej", 1}));
    // The save also changes the states held in memory, not just the table, so a following document
    // of the month would start from zero pieces.
    EXPECT_EQ(mesic.stavy.stav(110, 1).kusy, 0);
}

TEST_F(Ulozeni, GroupTransferSplitsOverNewAnimalsOrPricesTheHerdRow)
{
    const QString p99 = druh(99, true, true);
    struct Pripad {
        int zdroj_cena, cil_cena, cil_evidence;
        QList<double> kg;       // of the new animals
        QList<double> kc;
        double cena_prijmu = 0; // of the receipt row into a herd
    };
    // Three pieces for 1000.01 go to a new category. A source with cena 2 passes its 100 kg on as
    // 33, 33 and 34; one with cena 1 gives the new animals 0 kg. A target with evidence 1 gets no
    // animals but one receipt row, priced 1000.01 / 3 = 333.34 a piece.
    const Pripad pripady[] = {
        {2, 2, 2, {33, 33, 34}, {333.34, 333.34, 333.33}},
        {1, 2, 2, {0, 0, 0}, {333.34, 333.34, 333.33}},
        {2, 1, 1, {}, {}, 333.34},
    };
    int kategorie = 110;
    double inv = 500;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(kategorie);
        const QString k = kat2(kategorie, p.zdroj_cena, 1);
        kat2(kategorie + 1, p.cil_cena, p.cil_evidence);
        hromadny(kategorie, 1, 10, 500, 5000, 1);
        DokladKUlozeni d = doklad(13, k, p99,
                                  {{"Edit21", "15.3.2024"}, {"Edit22", "8"}, {"Edit23", "3"}, {"Edit24", "100"},
                                   {"Edit25", "10"}, {"ComboBox1", QStringLiteral("%1 - cíl").arg(kategorie + 1)}});
        // One number for each of the three pieces in Edit23. The herd target gets them as well and
        // must still create no row in Zvi_pol.
        d.vstup.memo = {QString::number(inv + 1), QString::number(inv + 2), QString::number(inv + 3)};
        d.kc_pohybu = 1000.01;
        ASSERT_TRUE(uloz(d));
        const auto novi = radky(QStringLiteral("SELECT kg_0, koruny_0, Pohyb_zar, Staj FROM Zvi_pol WHERE Kategorie = %1 "
                                               "ORDER BY Inv_cislo")
                                    .arg(kategorie + 1));
        ASSERT_EQ(novi.size(), p.kg.size());
        for (int i = 0; i < novi.size(); ++i) {
            EXPECT_EQ(novi[i][0].toDouble(), p.kg[i]) << i;
            EXPECT_NEAR(novi[i][1].toDouble(), p.kc[i], kHaler) << i;
            // The receiving side of movement 99 is booked as 49.
            EXPECT_EQ(novi[i][2].toInt(), 49);
        }
        if (p.cil_evidence == 1) {
            const auto prijem =
                radky(QStringLiteral("SELECT Pohyb, Ksp, Kgp, Cenap, Kcsp FROM Zvi_hrom WHERE Kategorie = %1").arg(kategorie + 1));
            ASSERT_EQ(prijem.size(), 1);
            EXPECT_EQ(prijem[0][0].toInt(), 49);
            EXPECT_EQ(prijem[0][1].toInt(), 3);
            // The target is kept by pieces, so the 100 kg of the document do not reach its row.
            EXPECT_EQ(prijem[0][2].toDouble(), 0);
            EXPECT_NEAR(prijem[0][3].toDouble(), p.cena_prijmu, kHaler);
            EXPECT_NEAR(prijem[0][4].toDouble(), 1000.01, kHaler);
        }
        // New categories and animal numbers in the next pass keep its queries from picking up rows
        // of this one.
        kategorie += 10;
        inv += 10;
    }
}

TEST_F(Ulozeni, RegistryNumbersOfMovesFollowTheStables)
{
    const QString k = kat2(110, 1, 1, true);
    kat2(111, 1, 1, true);
    const QString p98 = druh(98, true, false);
    const QString p99 = druh(99, true, true);
    // Four passes take 2 pieces each, 8 of the 10, so no pass empties the herd and the amount of
    // 1000 stays as entered.
    hromadny(110, 1, 10, 0, 5000, 1);
    // A move (p14) or a transfer into a herd category (p13) to another stable: stables 1 and 2 share
    // their registry number, so neither row carries one; stable 3 has its own.
    struct Pripad {
        int panel;
        const char *cil;
        int staj;
        double vydej, prijem;
    };
    // On a move from stable 1 to 3 the issue row names the target's 333 and the receipt row the
    // source's 111. Both panels have to follow the same rule.
    for (const Pripad &p : {Pripad{14, "02 - stáj 2", 2, 0, 0}, Pripad{14, "03 - stáj 3", 3, 333, 111},
                            Pripad{13, "02 - stáj 2", 2, 0, 0}, Pripad{13, "03 - stáj 3", 3, 333, 111}}) {
        SCOPED_TRACE(QStringLiteral("p%1 %2").arg(p.panel).arg(QString::fromUtf8(p.cil)).toStdString());
        const QString cil = QString::fromUtf8(p.cil);
        const bool presun = p.panel == 14;
        // The two panels keep their entries in different fields. A move stays in category 110 and
        // needs just the target stable; a transfer also names category 111.
        DokladKUlozeni d =
            presun ? doklad(14, k, p98,
                            {{"Edit31", "15.3.2024"}, {"Edit32", "9"}, {"Edit33", "2"}, {"Edit35", "500"}, {"ComboBox3", cil}})
                   : doklad(13, k, p99,
                            {{"Edit21", "15.3.2024"}, {"Edit22", "9"}, {"Edit23", "2"}, {"Edit25", "500"},
                             {"ComboBox1", QStringLiteral("111 - cíl")}, {"ComboBox2", cil}});
        d.kc_pohybu = 1000;
        ASSERT_TRUE(uloz(d));
        const int vydej = presun ? 98 : 99;
        const int kategorie = presun ? 110 : 111;
        // The passes add to the same table, so the row with the highest counter is the one just
        // written.
        EXPECT_EQ(cislo(QStringLiteral("SELECT odkud_kam FROM Zvi_hrom WHERE Pohyb = %1 AND Kategorie = 110 "
                                       "ORDER BY Pocitadlo DESC LIMIT 1")
                            .arg(vydej)),
                  p.vydej);
        // The receipt carries the issue's movement number less 50: 98 gives 48 and 99 gives 49.
        const auto r = radky(QStringLiteral("SELECT odkud_kam, Staj, Ksp, Kcsp FROM Zvi_hrom WHERE Pohyb = %1 AND "
                                            "Kategorie = %2 ORDER BY Pocitadlo DESC LIMIT 1")
                                 .arg(vydej - 50)
                                 .arg(kategorie));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0], (QVariantList{p.prijem, p.staj, 2, 1000.0}));
    }
}

TEST_F(Ulozeni, NewAnimalsSkipEmptyGridRowsAndTheRowPartnerWins)
{
    const QString k = kat2(130, 2, 2, true);
    const QString p01 = druh(1, true, true);
    DokladKUlozeni d = doklad(21, k, p01,
                              {{"Edit41", "15.3.2024"}, {"Edit42", "10"}, {"Edit43", "nákup"}, {"Edit44", "444"},
                               {"Edit8", "CZ"}, {"Edit9", "SK"}});
    // Rows count from 1 and their column 0 stays blank. Row 2 is left empty on purpose: the save
    // has to step over it and go on with row 3.
    d.vstup.mrizka[1] = {"", "601", "100", "1000", "", "CC", "otec"};
    // Gives its own partner 555, which wins over the 444 of Edit44; the rows without one fall back
    // to 444.
    d.vstup.mrizka[3] = {"", "602", "200", "2000", "555", "", ""};
    // The spaces around 603 must not stop it from being read as a number.
    d.vstup.mrizka[4] = {"", " 603 ", "50", "500", "", "", ""};
    ASSERT_TRUE(uloz(d));
    const auto r = radky(
        "SELECT Inv_cislo, kg_0, koruny_0, odkud, Plemeno, KodZemeKam, Pohyb_zar FROM Zvi_pol ORDER BY Inv_cislo");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], (QVariantList{601.0, 100, 1000.0, 444.0, "CC", "SK", 1}));
    EXPECT_EQ(r[1], (QVariantList{602.0, 200, 2000.0, 555.0, "", "SK", 1}));
    EXPECT_EQ(r[2][3].toDouble(), 444.0);
    // The numbers of the saved animals join those in use for the month, where a later check for
    // duplicates would look.
    EXPECT_EQ(mesic.cisla.pocet(), 3u);

    // An inventory number that is none writes no animal of the document.
    d.vstup.mrizka[1][1] = QStringLiteral("60x");
    d.vstup.mrizka[3][1] = QStringLiteral("604");
    EXPECT_FALSE(uloz(d));
    // 604 on its own is a good number, but the bad text in row 1 refuses the document as a whole,
    // so the count stays at 3.
    EXPECT_EQ(pocet("Zvi_pol"), 3);
}

// The 250,60 crowns are first rounded to 251 and then shared as 83.67, 83.67 and 83.66; the 100 kg
// become 33, 33 and 34.
TEST_F(Ulozeni, WeightGainSplitsWholeCrownsAndAskedAgainSums)
{
    const QString k = kat2(130, 2, 2);
    const QString p21 = druh(21, false, true);
    for (double inv : {701, 702, 703})
        zvire(130, 1, inv, {{"kg_0", 100}, {"koruny_0", 1000}});
    // Fills the list anew on each call, so the second save works on rows read after the first one.
    auto zisk = [&] {
        DokladKUlozeni d = doklad(23, k, p21,
                                  {{"Edit61", "11"}, {"Edit62", "100"}, {"Label173", "3"}, {"Label113", "250,60"}});
        d.seznam = seznam(23, 130, {701, 702, 703});
        return uloz(d);
    };
    ASSERT_TRUE(zisk());
    const auto r = radky("SELECT kg_3, Koruny_3 FROM Zvi_pol ORDER BY Inv_cislo");
    ASSERT_EQ(r.size(), 3);
    const double kg[] = {33, 33, 34}, kc[] = {83.67, 83.67, 83.66};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i][0].toDouble(), kg[i]) << i;
        EXPECT_NEAR(r[i][1].toDouble(), kc[i], kHaler) << i;
    }
    // One yes for each of the three animals that already have a gain in this month. The first save
    // ran without prepared answers and asked nothing, as the total of 3 questions below confirms.
    odpovedi = {true, true, true};
    ASSERT_TRUE(zisk());
    EXPECT_EQ(otazky.size(), 3);
    // The gain is added to the earlier one: 34 + 34 = 68 kg, and 83.67 + 83.67 = 167.34 crowns for
    // animal 701.
    EXPECT_EQ(cislo("SELECT kg_3 FROM Zvi_pol WHERE Inv_cislo = 703"), 68);
    EXPECT_NEAR(cislo("SELECT Koruny_3 FROM Zvi_pol WHERE Inv_cislo = 701"), 167.34, kHaler);
}

// What an asset animal takes along depends on the target. With evidence 3 the price and the
// depreciation move over separately; with evidence 2 the new animal gets the residual value in
// koruny_0; a herd gets one row with the residual values added up.
TEST_F(Ulozeni, TransferOfAssetAnimalsCarriesValuesByTheTarget)
{
    kategorie(140, 3, false, 1, 20);
    const QString k = radek_kategorie_cislem(c, 140);
    const QString p99 = druh(99, true, false);
    kat2(150, 1, 1);
    kategorie(160, 3, false, 1, 20);
    kat2(170, 1, 2);
    double inv = 900;
    for (int cil : {150, 160, 170}) {
        SCOPED_TRACE(cil);
        zvire(140, 1, inv + 1, {{"kcs_0", 10000}, {"opravky_0", 1000}});
        zvire(140, 1, inv + 2, {{"kcs_0", 12000}, {"opravky_0", 2000}});
        DokladKUlozeni d = doklad(25, k, p99,
                                  {{"Edit81", "15.3.2024"}, {"Edit82", "12"}, {"Edit84", "převod"}, {"Edit83", ""},
                                   {"Label127", "2"}, {"ComboBox5", QStringLiteral("%1 - cíl").arg(cil)}});
        d.seznam = seznam(25, 140, {inv + 1, inv + 2});
        ASSERT_TRUE(uloz(d));
        // The lower bound on the number leaves out the animals retired in earlier passes, since
        // the three passes share the source category.
        EXPECT_EQ(cislo(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Kategorie = 140 AND mesic_zuctovani_vyr = 3 "
                                       "AND Pohyb_vyr = 99 AND Inv_cislo > %1").arg(inv)),
                  2);
        if (cil == 150) {
            const auto r = radky("SELECT Pohyb, Ksp, Kgp, Cenap, Kcsp FROM Zvi_hrom WHERE Kategorie = 150");
            ASSERT_EQ(r.size(), 1);
            // (10000 - 1000) + (12000 - 2000) = 19000 for 2 pieces. Kilograms and unit price stay
            // 0.
            EXPECT_EQ(r[0], (QVariantList{49, 2, 0.0, 0.0, 19000.0}));
        } else {
            const auto r = radky(QStringLiteral("SELECT kcs_0, opravky_0, koruny_0, odpis_2, odpis_3 FROM Zvi_pol "
                                                "WHERE Kategorie = %1 ORDER BY Inv_cislo").arg(cil));
            ASSERT_EQ(r.size(), 2);
            if (cil == 160) {
                EXPECT_EQ(r[0][0].toDouble(), 10000);
                EXPECT_EQ(r[0][1].toDouble(), 1000);
                EXPECT_EQ(r[1][0].toDouble(), 12000);
                EXPECT_EQ(r[1][1].toDouble(), 2000);
                for (const auto &z : r) {
                    EXPECT_EQ(z[3].toDouble(), 0); // the plan starts in the transfer month
                    EXPECT_GT(z[4].toDouble(), 0);
                }
            } else {
                // 10000 - 1000; the second animal gives 12000 - 2000.
                EXPECT_EQ(r[0][2].toDouble(), 9000);
                EXPECT_EQ(r[1][2].toDouble(), 10000);
            }
        }
        inv += 10;
    }
}

// A move on panel 27 that changes kilograms has to value the difference, so it is refused for a
// category without a gain price. Panel 29 saves with the same kilograms and no price. With a price
// of 30 the correction is written before the move, which shows in the weight of the new rows.
TEST_F(Ulozeni, MovesWithKilogramsNeedTheGainPriceAndCorrectFirst)
{
    const QString p98 = druh(98, true, true);
    const QString p51 = druh(51, true, true);
    struct Pripad {
        int panel;
        double prirustek;
        bool ulozeno;
    };
    int kategorie = 180;
    for (const Pripad &p : {Pripad{27, 0, false}, Pripad{29, 0, true}, Pripad{27, 30, true}}) {
        SCOPED_TRACE(kategorie);
        const QString k = kat2(kategorie, 2, 2, false, p.prirustek);
        // Kept in order of insertion, to find the animals again after the save and to tell them
        // from the rows it adds.
        QList<qint64> pocitadla;
        for (int i = 1; i <= 4; ++i)
            pocitadla << zvire(kategorie, 1, kategorie * 10 + i, {{"kg_0", 100}, {"koruny_0", 1000}});
        hlasky.clear();
        const bool presun = p.panel == 27;
        DokladKUlozeni d = doklad(p.panel, k, presun ? p98 : p51,
                                  {{presun ? "Edit171" : "Edit191", "15.3.2024"},
                                   {presun ? "Edit172" : "Edit192", "13"},
                                   {presun ? "Edit173" : "Edit193", "210"},
                                   {"ComboBox7", "02 - stáj 2"}});
        d.seznam = seznam(p.panel, kategorie, {kategorie * 10 + 1.0, kategorie * 10 + 2.0});
        // The save takes the correction table ready made in d.kontrola. Two marked animals weigh
        // 200 kg and 210 are entered, so they gain 5 kg each and the two others lose 5 each.
        d.kontrola.tabulka = spocitej_tabulku_presunu(d.seznam, QStringLiteral("210"));
        const int pred = pocet("Zvi_pol");
        const io::Status s = uloz(d);
        ASSERT_EQ(bool(s), p.ulozeno) << s.error().toStdString();
        if (!p.ulozeno) {
            EXPECT_EQ(s.error(),
                      QStringLiteral("Pro zvolenou kategorii není v parametrech cena přírůstku - nelze pokračovat."));
            EXPECT_EQ(pocet("Zvi_pol"), pred);
            // The refusal must come before the first write: no correction and no retirement may be
            // left.
            EXPECT_EQ(cislo("SELECT COUNT(*) FROM Zvi_pol WHERE kg_kor_3 IS NOT NULL OR mesic_zuctovani_vyr > 0"), 0);
        } else if (presun) {
            const double kg[] = {5, 5, -5, -5};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(pole("Zvi_pol", pocitadla[i], "kg_kor_3").toDouble(), kg[i]) << i;
                EXPECT_EQ(pole("Zvi_pol", pocitadla[i], "koruny_kor_3").toDouble(), kg[i] * 30) << i;
            }
            // Rows with a counter above the last original one are those the save created.
            const auto novi = radky(QStringLiteral("SELECT kg_0, Staj, Pohyb_zar FROM Zvi_pol WHERE Kategorie = %1 AND "
                                                   "Pocitadlo > %2").arg(kategorie).arg(pocitadla.last()));
            ASSERT_EQ(novi.size(), 2);
            // 100 kg plus the correction of 5. Moving first and correcting afterwards would have
            // given 100 here.
            for (const auto &n : novi)
                EXPECT_EQ(n, (QVariantList{105, 2, 48}));
        } else {
            EXPECT_EQ(cislo(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Kategorie = %1 AND mesic_zuctovani_vyr = 3")
                                .arg(kategorie)),
                      2);
        }
        kategorie += 10;
    }
}

TEST_F(Ulozeni, ARefusedAnimalGetsNoNewRowAndAFailureLeavesNothing)
{
    kategorie(140, 3, false, 1, 20);
    const QString k = radek_kategorie_cislem(c, 140);
    const QString p98 = druh(98, true, false);
    QList<qint64> pocitadla;
    for (double inv : {801, 802, 803})
        pocitadla << zvire(140, 1, inv, {{"kcs_0", 10000}, {"opravky_0", 1000}});
    DokladKUlozeni d = doklad(24, k, p98,
                              {{"Edit71", "15.3.2024"}, {"Edit72", "14"}, {"Edit73", "přesun"}, {"ComboBox4", "02 - stáj 2"}});
    d.seznam = seznam(24, 140, {801, 802, 803});

    // A failing write after the first animal: no row of the document, states as they were.
    zvirata.exec(QStringLiteral("CREATE TRIGGER selhani BEFORE INSERT ON Zvi_pol WHEN NEW.Inv_cislo = 802 "
                                "BEGIN SELECT RAISE(ABORT, 'zápis selhal'); END"));
    const int pred = pocet("Zvi_pol");
    EXPECT_FALSE(uloz(d));
    EXPECT_EQ(pocet("Zvi_pol"), pred);
    EXPECT_EQ(cislo("SELECT COUNT(*) FROM Zvi_pol WHERE mesic_zuctovani_vyr > 0"), 0);
    // The states in memory have to return along with the tables; they are compared with a month
    // accepted afresh from the database.
    EXPECT_EQ(mesic.stavy, prijmi_mesic(zvirata, c, M, 2024).stavy);
    zvirata.exec(QStringLiteral("DROP TRIGGER selhani"));

    // Retired by another save since the list was filled.
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET mesic_zuctovani_vyr = 2 WHERE Inv_cislo = 802"));
    ASSERT_TRUE(uloz(d));
    EXPECT_TRUE(hlasky.contains(QStringLiteral("Závažná chyba při vyřazování zvířete 12 - nepokračujte.")));
    // 48 marks the rows created by the move. 802 must have none, or the retired animal would be
    // alive again in stable 2.
    const auto novi = radky("SELECT Inv_cislo, Staj, kcs_0, opravky_0 FROM Zvi_pol WHERE Pohyb_zar = 48 ORDER BY Inv_cislo");
    ASSERT_EQ(novi.size(), 2);
    EXPECT_EQ(novi[0], (QVariantList{801.0, 2, 10000.0, 1000.0}));
    EXPECT_EQ(novi[1][0].toDouble(), 803.0);
}

TEST_F(Ulozeni, RetirementAndValueIncreasesOfChosenAnimals)
{
    kategorie(140, 3, true, 1, 20);
    const QString aktiva = radek_kategorie_cislem(c, 140);
    const QString polozky = kat2(130, 1, 2);
    const QString p51 = druh(51, true, false), p22 = druh(22, false, false);
    QList<qint64> a;
    for (double inv : {1, 2})
        a << zvire(140, 1, inv, {{"kcs_0", 10000}, {"opravky_0", 1000}});
    for (double inv : {11, 12, 13})
        zvire(130, 1, inv, {{"koruny_0", 500}});

    DokladKUlozeni d = doklad(22, aktiva, p51,
                              {{"Edit51", "20.3.2024"}, {"Edit52", "15"}, {"Edit53", "prodej"}, {"Edit54", "777"}});
    // Only the first animal is marked; the second has to stay untouched by the retirement.
    d.seznam = seznam(22, 140, {1});
    ASSERT_TRUE(uloz(d));
    EXPECT_EQ(pole("Zvi_pol", a[0], "mesic_zuctovani_vyr").toInt(), 3);
    EXPECT_EQ(pole("Zvi_pol", a[0], "kam").toDouble(), 777);
    EXPECT_EQ(pole("Zvi_pol", a[1], "mesic_zuctovani_vyr").toInt(), 0);

    d = doklad(26, aktiva, p22, {{"Edit91", "250,5"}});
    // Panel 26 works on one selected row instead of marks. Animal 1 has just been retired and is
    // no longer listed, so row 0 is animal 2.
    d.vybrany_radek = seznam(26, 140, {}).value(0);
    ASSERT_TRUE(uloz(d));
    EXPECT_EQ(pole("Zvi_pol", a[1], "kcs_3").toDouble(), 250.5);

    // 100,01 over three animals gives 33.34, 33.34 and the rest of 33.33. The document number goes
    // to each of them.
    d = doklad(30, polozky, p22, {{"Edit201", "16"}, {"Edit202", "100,01"}, {"Label85", "3"}});
    d.seznam = seznam(30, 130, {11, 12, 13});
    ASSERT_TRUE(uloz(d));
    const auto r = radky("SELECT Koruny_3, Doklad_3 FROM Zvi_pol WHERE Kategorie = 130 ORDER BY Inv_cislo");
    ASSERT_EQ(r.size(), 3);
    const double kc[] = {33.34, 33.34, 33.33};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i][0].toDouble(), kc[i], kHaler) << i;
        EXPECT_EQ(r[i][1].toInt(), 16);
    }
    d.vstup.pole[QStringLiteral("Edit202")] = QStringLiteral("100,0x");
    EXPECT_FALSE(uloz(d));
    // An accepted increase would have raised the sum, so the unchanged 100.01 shows that the bad
    // amount wrote nothing.
    EXPECT_NEAR(cislo("SELECT SUM(Koruny_3) FROM Zvi_pol WHERE Kategorie = 130"), 100.01, kHaler);
}

} // namespace
