/*
 * Checks the grid of account prescriptions, the registers of movement kinds and material groups,
 * and the address search. The grid tests with a database follow one path: rows are inserted,
 * nacti_mrizku builds a grid from them, cells are edited, radky_predpisu turns the grid back into
 * rows and uloz_predpisy stores them. The stored rows are then read back and compared in order.
 * Tests declared with TEST work on values in memory, while those with TEST_F use the databases of
 * the rt::Registry fixture. Expected texts are compared literally, so a changed message or decimal
 * format fails here.
 */
#include "inventory/registers/address_book.h"
#include "inventory/registers/kinds_and_groups.h"
#include "inventory/registers/prescriptions.h"
#include "registersfixture.h"

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Fills the tables behind the grid with as little as a test needs. The leading 0 in the inserted
// records is the counter's place, and the tests tell rows apart by the group and kind numbers that
// follow it.
class RegistrZasob : public rt::Registry {
protected:
    void skupina(int cislo) { skupiny().insert(*zasoby, {0, cislo, QStringLiteral("Skupina"), 0, 0, 0, 0}); }
    void druh(int cislo) { druhyPohybu().insert(*zasoby, {0, cislo, QStringLiteral("Druh")}); }
    // Keeps the order in which nacti_predpisy returns the rows, so comparing with a Radky list
    // checks the sequence as well as the contents. The counter is left out because a save may give
    // rows new ones.
    std::vector<std::tuple<int, int, QString>> ulozene()
    {
        std::vector<std::tuple<int, int, QString>> out;
        for (const UcetniPredpis &p : nacti_predpisy(*zasoby))
            out.emplace_back(p.mat_sk, p.druh_poh, p.predpis);
        return out;
    }
};

using Radky = std::vector<std::tuple<int, int, QString>>;

// One row and two columns: column 0 holds the asset account of group 1, column 1 the account for
// kind 12. Kind n in the list of kinds therefore sits in column n + 1, counting from 0.
MrizkaPredpisu skupinaJednaDruh12()
{
    return sestav_mrizku({1}, {12}, {});
}

} // namespace

// Both columns take three digits, optionally followed by a slash and one to three more. A comma
// suffix passes in the kind column alone: "501,1" is refused in column 0 and accepted in column 1,
// where "501,3" fails. A trailing space is refused too, so cells are not trimmed before this
// check.
TEST(PredpisBunky, EachCellIsCheckedAsTypedAgainstItsColumn)
{
    const struct {
        int sloupec;
        const char *text;
        const char *chyba;
    } pripady[] = {
        {0, "112", ""},
        {0, "112/5", ""},
        {0, "112/55", ""},
        {0, "112/555", ""},
        {0, "501,1", "CHYBA: skupina 1 - majetkový účet"},
        {0, "112/5555", "CHYBA: skupina 1 - majetkový účet"},
        {1, "501", ""},
        {1, "501,1", ""},
        {1, "112/555", ""},
        {1, "112/55,2", ""},
        {1, "501,3", "CHYBA: skupina 1 - pohyb 12"},
        {1, "50", "CHYBA: skupina 1 - pohyb 12"},
        {1, "501 ", "CHYBA: skupina 1 - pohyb 12"},
        {1, "112/5555", "CHYBA: skupina 1 - pohyb 12"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.text) + " v sloupci " + std::to_string(c.sloupec));
        MrizkaPredpisu m = skupinaJednaDruh12();
        // A valid asset account keeps the message about a missing one out of the column 1 cases.
        // In the column 0 cases the next line overwrites it.
        m.bunky[0][0] = QStringLiteral("112");
        m.bunky[0][std::size_t(c.sloupec)] = QString::fromUtf8(c.text);
        EXPECT_EQ(kontrola_bunky(m, 0, c.sloupec), QString::fromUtf8(c.chyba));
        const QStringList chyby = komplexni_kontrola(m);
        // The check of the whole grid must report the same single message as the cell check, or
        // nothing when the expected text is empty.
        EXPECT_EQ(chyby, *c.chyba ? QStringList{QString::fromUtf8(c.chyba)} : QStringList{});
    }
}

// Messages come group by group. Group 1 has an empty asset cell and a bad account for kind 60,
// which gives two messages in that order, while its empty cell for kind 12 gives none.
TEST(PredpisBunky, AGroupWithoutAssetAccountIsListedBeforeItsFailingCells)
{
    MrizkaPredpisu m = sestav_mrizku({1, 7}, {12, 60}, {});
    m.bunky[0][2] = QStringLiteral("50");
    // Blanks alone count as a missing asset account, so group 7 gets that message and not a format
    // error.
    m.bunky[1][0] = QStringLiteral("  ");
    m.bunky[1][1] = QStringLiteral("501");
    EXPECT_EQ(komplexni_kontrola(m),
              (QStringList{QStringLiteral("Skupina 1 nemá zadaný majetkový účet."), QStringLiteral("CHYBA: skupina 1 - pohyb 60"),
                           QStringLiteral("Skupina 7 nemá zadaný majetkový účet.")}));
}

// The cells are filled in reverse, kind before asset account, to show that the stored order comes
// from the grid and not from the order of editing. The asset account is stored as kind 0.
TEST_F(RegistrZasob, SaveWritesEachGroupsAssetRowFirstAndReplacesEveryRow)
{
    skupina(1);
    druh(12);
    druh(3);
    MrizkaPredpisu m = nacti_mrizku(*zasoby);
    // Kinds were inserted as 12, 3 and come back sorted, so column 1 is kind 3 and column 2 is
    // kind 12. The cell for kind 3 stays empty and produces no row.
    ASSERT_EQ(m.druhy, (std::vector<int>{3, 12}));
    m.bunky[0][2] = QStringLiteral("501,2");
    m.bunky[0][0] = QStringLiteral("112");
    ASSERT_TRUE(uloz_predpisy(*zasoby, radky_predpisu(m)));
    EXPECT_EQ(ulozene(), (Radky{{1, 0, QStringLiteral("112")}, {1, 12, QStringLiteral("501,2")}}));

    // Only the asset column: exactly one row.
    m.bunky[0][2].clear();
    ASSERT_TRUE(uloz_predpisy(*zasoby, radky_predpisu(m)));
    EXPECT_EQ(ulozene(), (Radky{{1, 0, QStringLiteral("112")}}));
}

// Replacing the rows has to be all or nothing: after an error in the middle of a save, the rows of
// the earlier save must still be there unchanged.
TEST_F(RegistrZasob, AFailedSaveKeepsThePreviousPrescriptions)
{
    skupina(1);
    druh(12);
    MrizkaPredpisu m = nacti_mrizku(*zasoby);
    m.bunky[0] = {QStringLiteral("112"), QStringLiteral("501,2")};
    ASSERT_TRUE(uloz_predpisy(*zasoby, radky_predpisu(m)));

    m.bunky[0] = {QStringLiteral("131"), QStringLiteral("504")};
    // The callback receives a row index and throws at index 0, which imitates a database error
    // while the save is running. The save must turn the exception into a failed status, not let it
    // through.
    const io::Status s = uloz_predpisy(*zasoby, radky_predpisu(m), [](int radek) {
        if (radek == 0)
            throw db::Error(QStringLiteral("Disk je plný."), QStringLiteral("SQLITE_FULL"));
    });
    EXPECT_FALSE(s);
    // The message is the common prefix plus the first argument of db::Error; the code given as the
    // second argument does not appear.
    EXPECT_EQ(s.error(), QStringLiteral("Zorvat chyba: Disk je plný."));
    EXPECT_EQ(ulozene(), (Radky{{1, 0, QStringLiteral("112")}, {1, 12, QStringLiteral("501,2")}}));
}

// The grid has a place just for existing groups and kinds, so rows pointing elsewhere are dropped
// while loading. As a save replaces the whole table with the grid, five stored rows become two.
TEST_F(RegistrZasob, RowsOfDeletedKindsOrGroupsAreNotShownAndGoAtTheNextSave)
{
    skupina(1);
    druh(12);
    // The fields are counter, group, kind and account, kind 0 being the asset account.
    predpisy().insert(*zasoby, {0, 1, 0, QStringLiteral("112")});
    predpisy().insert(*zasoby, {0, 1, 40, QStringLiteral("504")}); // kind 40 deleted
    predpisy().insert(*zasoby, {0, 1, 12, QStringLiteral("501")});
    predpisy().insert(*zasoby, {0, 9, 0, QStringLiteral("113")});  // group 9 deleted
    predpisy().insert(*zasoby, {0, 1, 12, QStringLiteral("502")}); // a later row overwrites the cell
    const MrizkaPredpisu m = nacti_mrizku(*zasoby);
    ASSERT_EQ(m.bunky.size(), 1u);
    EXPECT_EQ(m.bunky[0], (std::vector<QString>{QStringLiteral("112"), QStringLiteral("502")}));
    ASSERT_TRUE(uloz_predpisy(*zasoby, radky_predpisu(m)));
    EXPECT_EQ(ulozene(), (Radky{{1, 0, QStringLiteral("112")}, {1, 12, QStringLiteral("502")}}));
}

// A stored row for group 1 exists, but without a group record the grid has no lines, the check has
// nothing to report, and saving leaves no rows.
TEST_F(RegistrZasob, WithoutGroupsTheGridIsEmptyAndSavingEmptiesTheTable)
{
    druh(12);
    predpisy().insert(*zasoby, {0, 1, 0, QStringLiteral("112")});
    const MrizkaPredpisu m = nacti_mrizku(*zasoby);
    EXPECT_TRUE(m.bunky.empty());
    EXPECT_TRUE(komplexni_kontrola(m).isEmpty());
    ASSERT_TRUE(uloz_predpisy(*zasoby, radky_predpisu(m)));
    EXPECT_TRUE(ulozene().empty());
    // Saving an empty grid must remove rows, not the table itself.
    EXPECT_TRUE(zasoby->tableExists(QStringLiteral("Pred_zas")));
}

// The three texts are computed from the kind number and the control record, not stored with the
// kind. The pair 49 and 50 marks the default boundary between receipts and issues, and 13 shows
// that a number just above the uninvoiced kinds 10 and 12 is not taken for one.
TEST(DruhyPohybu, DerivedColumnsFollowTheControlRecord)
{
    RidZas rid = RidZas::vychozi();
    rid.nevyfakturovane_dodavky = {10, 12};
    const struct {
        int druh;
        const char *plusMinus, *nevyfakturovano, *povinne;
    } pripady[] = {{0, "Příjem", "ne", "ANO"}, {10, "Příjem", "ANO", "ne"}, {12, "Příjem", "ANO", "ne"},
                   {13, "Příjem", "ne", "ne"}, {49, "Příjem", "ne", "ne"}, {50, "Výdej", "ne", "ne"}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.druh);
        EXPECT_EQ(prijem_vydej(rid, c.druh), QString::fromUtf8(c.plusMinus));
        EXPECT_EQ(nevyfakturovano(rid, c.druh), QString::fromUtf8(c.nevyfakturovano));
        EXPECT_EQ(povinne_zadavat(rid, c.druh), QString::fromUtf8(c.povinne));
    }
    // After the compulsory kinds are replaced, kind 0 loses the mark it had by default, while 22
    // and 60 gain it.
    rid.povinne_vykony = {20, 22, 60, 60};
    EXPECT_EQ(povinne_zadavat(rid, 0), QStringLiteral("ne"));
    EXPECT_EQ(povinne_zadavat(rid, 22), QStringLiteral("ANO"));
    EXPECT_EQ(povinne_zadavat(rid, 60), QStringLiteral("ANO"));
    // vydej_zacina is itself the first issue number: with 0, kind 0 already counts as an issue.
    rid.vydej_zacina = 0;
    EXPECT_EQ(prijem_vydej(rid, 0), QStringLiteral("Výdej"));
}

// The entries are 0 for no rate, 1 for the first rate and 2 for the second. Rates in the list are
// written with a decimal comma, so 10.5 becomes "10,5".
TEST(MaterialoveSkupiny, VatEntryComesFromTheTwoRatesTheReducedOneWinning)
{
    EXPECT_EQ(polozky_dph(21, 12), (QStringList{QStringLiteral("0"), QStringLiteral("21"), QStringLiteral("12")}));
    EXPECT_EQ(polozky_dph(21, 10.5), (QStringList{QStringLiteral("0"), QStringLiteral("21"), QStringLiteral("10,5")}));
    // The comparison has a small tolerance: 21.0009 still matches 21, but 21.002 does not and
    // falls to entry 0, like the unknown rate 10. When both rates are 15, entry 2 is chosen.
    const struct {
        double procento, sazba1, sazba2;
        int polozka;
    } pripady[] = {{21, 21, 15, 1}, {21.0009, 21, 15, 1}, {15, 21, 15, 2}, {10, 21, 15, 0},
                   {0, 21, 15, 0},  {15, 15, 15, 2},      {21.002, 21, 15, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.procento);
        EXPECT_EQ(polozka_dph(c.procento, c.sazba1, c.sazba2), c.polozka);
    }
    // The way back, from entry to rate.
    EXPECT_EQ(dph_polozky(0, 21, 15), 0);
    EXPECT_EQ(dph_polozky(1, 21, 15), 21);
    EXPECT_EQ(dph_polozky(2, 21, 15), 15);
}

// A counter of 0 appends a record and the result carries its new counter; another value rewrites
// the record with that counter. So the first two writes leave one row, numbered 13.
TEST_F(RegistrZasob, KindsAndGroupsAreAppendedRewrittenAndDeleted)
{
    const io::Result<qint64> novy = zapis_druh(*zasoby, {0, 12, QStringLiteral("Nákup")});
    ASSERT_TRUE(novy);
    ASSERT_TRUE(zapis_druh(*zasoby, {novy.value(), 13, QStringLiteral("Nákup 2")}));
    ASSERT_TRUE(zapis_druh(*zasoby, {0, 13, QStringLiteral("Stejné číslo")})); // numbers need not be unique
    const auto druhy = druhyPohybu().select(*zasoby, QStringLiteral("SELECT * FROM druh_poh ORDER BY Pocitadlo"));
    ASSERT_EQ(druhy.size(), 2u);
    EXPECT_EQ(druhy[0].pohyb, 13);
    EXPECT_EQ(druhy[0].Nazev, QStringLiteral("Nákup 2"));

    // Rewriting counter 999, which does not exist, must be reported as a failure and must not
    // quietly change nothing.
    const io::Result<qint64> zmizely = zapis_skupinu(*zasoby, {999, 1, QStringLiteral("X"), 0, 0, 0, 0});
    ASSERT_FALSE(zmizely);
    EXPECT_TRUE(zmizely.error().startsWith(QStringLiteral("Zorvat chyba: ")));

    ASSERT_TRUE(smaz_radek(*zasoby, QStringLiteral("druh_poh"), novy.value()));
    EXPECT_EQ(zasoby->scalar(QStringLiteral("SELECT COUNT(*) FROM druh_poh")).toInt(), 1);
    // An unknown table gives a failed status with the usual prefix, not an exception.
    const io::Status odmitnuto = smaz_radek(*zasoby, QStringLiteral("Neni_takova"), 1);
    ASSERT_FALSE(odmitnuto);
    EXPECT_TRUE(odmitnuto.error().startsWith(QStringLiteral("Zorvat chyba: ")));
}

namespace {
// Works on the ucet database. An address is named by its first line, so expected results read as
// lists of Radek1 in the order of the query.
class Adresy : public rt::Registry {
protected:
    qint64 adresa(int cislo, const QString &r1, const QString &r3 = {}, const QString &zkraceny = {},
                  const QString &r4 = {})
    {
        ledger::Adresa a;
        a.Cislo = cislo;
        a.Radek1 = r1;
        a.Radek3 = r3;
        a.Radek4 = r4;
        a.Zkraceny_nazev = zkraceny;
        return ledger::pridej(*ucet, a);
    }
    QStringList nalezene(const QString &hledat, int trideni = 0)
    {
        QStringList out;
        for (const ledger::Adresa &a : ledger::nacti(*ucet, dotaz_adres(hledat, trideni)))
            out << a.Radek1;
        return out;
    }
};
} // namespace

// Addresses numbered 0 or below never appear, even when their text matches, as with "Nová 1" of
// address -1. Beta has the searched text just in its short name and is not found.
TEST_F(Adresy, SearchLooksInTheFourLinesOnlyAndTakesAQuoteAsText)
{
    adresa(-1, QStringLiteral("Vlastní firma"), QStringLiteral("Nová 1"));
    adresa(0, QStringLiteral("Nulová"));
    adresa(1, QStringLiteral("Alfa"), QStringLiteral("Nová 5"));
    adresa(2, QStringLiteral("Beta"), {}, QStringLiteral("Novák"));
    adresa(3, QStringLiteral("O'Brien"));
    adresa(4, QStringLiteral("Gama"), {}, {}, QStringLiteral("NOVÉ MĚSTO"));
    // Alfa matches through its third line and Gama through its fourth, in capitals, so case is
    // ignored.
    EXPECT_EQ(nalezene(QStringLiteral("nov")), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Gama")}));
    EXPECT_EQ(nalezene(QStringLiteral("nové m")), QStringList{QStringLiteral("Gama")});
    EXPECT_EQ(nalezene(QStringLiteral("o'b")), QStringList{QStringLiteral("O'Brien")});
    // The quotes belong to the searched text; if they ended the SQL literal, the condition would
    // hold for other addresses and the list would not be empty.
    EXPECT_EQ(nalezene(QStringLiteral("x' OR '1'='1")), QStringList{});
    // Blanks alone mean no filter and leave the four addresses with positive numbers.
    EXPECT_EQ(nalezene(QStringLiteral("  ")).size(), 4);
    EXPECT_FALSE(nalezene({}).contains(QStringLiteral("Vlastní firma")));
    EXPECT_FALSE(nalezene({}).contains(QStringLiteral("Nulová")));
    EXPECT_EQ(ledger::nacti(*ucet, dotaz_adres(QStringLiteral("nov"), 0)).front().Cislo, 1);
}

// Without the counter as last key, addresses equal in the sort column could come in any order, and
// the lists below would not be stable.
TEST_F(Adresy, EverySortEndsWithTheCounter)
{
    ASSERT_EQ(trideni_adres().size(), 10);
    // Číslo 5 occurs twice and "Brno" three times, which creates the ties. Čáp is inserted before
    // Adam, so the counter order differs from the alphabet.
    adresa(5, QStringLiteral("Čáp"), {}, {}, QStringLiteral("Brno"));
    adresa(5, QStringLiteral("Adam"), {}, {}, QStringLiteral("Brno"));
    adresa(2, QStringLiteral("Chata"), {}, {}, QStringLiteral("Aš"));
    adresa(9, QStringLiteral("Hora"), {}, {}, QStringLiteral("Brno"));
    // In sort 1 Hora precedes Chata, because Czech sorts "Ch" after "H". In sort 0 the two fives
    // stay as inserted, Čáp before Adam, and sort 9 repeats the order of insertion.
    const struct {
        int trideni;
        QStringList poradi;
    } pripady[] = {
        {0, {QStringLiteral("Chata"), QStringLiteral("Čáp"), QStringLiteral("Adam"), QStringLiteral("Hora")}},
        {1, {QStringLiteral("Adam"), QStringLiteral("Čáp"), QStringLiteral("Hora"), QStringLiteral("Chata")}},
        {2, {QStringLiteral("Chata"), QStringLiteral("Čáp"), QStringLiteral("Adam"), QStringLiteral("Hora")}},
        {9, {QStringLiteral("Čáp"), QStringLiteral("Adam"), QStringLiteral("Chata"), QStringLiteral("Hora")}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(trideni_adres().at(c.trideni).toStdString());
        EXPECT_EQ(nalezene({}, c.trideni), c.poradi);
    }
}

// An empty string from the number check means the number is accepted, and 1 is the lowest such
// number.
TEST(Adresa, NumberZeroOrBelowIsRefusedAndThePickFollowsTheMode)
{
    const QString zprava =
        QStringLiteral("Zápornou adresu (=vlastní adresa) a adresu číslo \"0\" můžete zadávat\npouze ve fakturaci.");
    EXPECT_EQ(kontrola_cisla_adresy(0), zprava);
    EXPECT_EQ(kontrola_cisla_adresy(-1), zprava);
    EXPECT_EQ(kontrola_cisla_adresy(1), QString());

    ledger::Adresa a;
    a.Cislo = 7;
    a.Radek1 = QStringLiteral("A");
    a.Radek2 = QStringLiteral("B");
    a.Radek3 = QStringLiteral("C");
    a.Radek4 = QStringLiteral("D");
    // A customer pick also asks for the delivery place to be cleared; a supplier pick copies an
    // address without that request.
    const VybranaAdresa odberatel = vyber_adresy(RezimAdres::Odberatel, &a);
    EXPECT_EQ(odberatel.cislo, 7);
    EXPECT_EQ(odberatel.radky, (std::array<QString, 4>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                       QStringLiteral("D")}));
    EXPECT_TRUE(odberatel.vymazatOdberneMisto);
    EXPECT_FALSE(vyber_adresy(RezimAdres::Dodavatel, &a).vymazatOdberneMisto);
    // A null address stands for no choice and gives number 0 with four empty lines.
    const VybranaAdresa nic = vyber_adresy(RezimAdres::Odberatel, nullptr);
    EXPECT_EQ(nic.cislo, 0);
    EXPECT_EQ(nic.radky, (std::array<QString, 4>{}));
}
