/*
 * Checks the performance register against a real ledger table: the number offered, the name
 * search, the blocking checks and the save with its tidied slots. A last test covers the text a
 * selection returns and needs no database. Expected lists are compared as a whole, so the order of
 * rows and messages is part of what is tested.
 */
#include "common/registers/performances.h"
#include "registersfixture.h"

using namespace common;

namespace {

using Vykony = RegistersTest;

TEST_F(Vykony, NewPerformanceProposesTheNumberAboveTheHighest)
{
    EXPECT_EQ(novyVykon(ucet).value().vykon, 1);
    // The gap from 3 to 6 is not filled; the proposal is the highest number plus one.
    for (int v : {1, 2, 7})
        vykon(v, QStringLiteral("Výkon %1").arg(v));
    const Vykon v = novyVykon(ucet).value();
    EXPECT_EQ(v.vykon, 8);
    // A new record offers centre 0 in the first slot and leaves the others empty.
    EXPECT_EQ(v.st[0], 0);
    EXPECT_EQ(v.st[1], -1);
    EXPECT_EQ(v.stod, -1);
}

TEST_F(Vykony, SearchFindsPartOfTheNameInAnyCaseOrderedByNumber)
{
    // Inserted out of numeric order, so the ascending results must come from the statement's own
    // ordering.
    vykon(30, QStringLiteral("Sklizeň ŘEPY"));
    vykon(4, QStringLiteral("Doprava řepy"));
    vykon(12, QStringLiteral("Orba"));
    vykon(7, QStringLiteral("Sleva 10%"));
    vykon(8, QStringLiteral("Sleva 100 Kč"));
    // "Řep" and "ŘEPY" need case folding beyond ASCII, and the spaces around "orb" must be
    // trimmed. "%" and "_" are searched for literally: "10%" finds 7 but not 8, whose name has
    // "100", and "_" finds nothing although it is a LIKE wildcard.
    const struct {
        const char *hledej;
        const char *vykony;
    } pripady[] = {{"", "4,7,8,12,30"}, {"řepy", "4,30"}, {"ŘEPY", "4,30"}, {"Řep", "4,30"},
                   {"  orb ", "12"},    {"10%", "7"},     {"%", "7"},       {"_", ""}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.hledej);
        const Dotaz d = hledaniVykonu(QString::fromUtf8(p.hledej));
        QStringList cisla;
        for (const db::Record &r : ucet.select(d.sql, d.params))
            cisla << r.value(QStringLiteral("Vykon")).toString();
        EXPECT_EQ(cisla.join(QLatin1Char(',')), QString::fromUtf8(p.vykony));
    }
}

TEST_F(Vykony, ChecksBlockShortNamesHalfIntervalsAndTakenNumbers)
{
    vykon(8, QStringLiteral("Orba"));
    Vykon v = novyVykon(ucet).value();
    v.text = QStringLiteral("Setí");
    EXPECT_TRUE(kontrolaVykonu(ucet, v).isEmpty());
    // Breaks three rules at once: a taken number, a name of two characters and an upper bound
    // without a lower one, as stod is still -1. All three must be reported, not just the first.
    v.vykon = 8;
    v.text = QStringLiteral("Se");
    v.stdo = 4;
    EXPECT_EQ(kontrolaVykonu(ucet, v), (QStringList{QStringLiteral("Název výkonu musí mít minimální délku 3 znaky."),
                                                    QStringLiteral("Nepřípustná kombinace u středisek zadaných intervalem."),
                                                    QStringLiteral("Výkon číslo 8 již existuje.")}));
    // Read back with its counter, the record must not collide with itself over number 8.
    const Vykon ulozeny = Vykon::zeZaznamu(ucet.select(QStringLiteral("SELECT * FROM Vykony")).front());
    EXPECT_TRUE(kontrolaVykonu(ucet, ulozeny).isEmpty()) << "a performance keeps its own number";
}

TEST_F(Vykony, SaveInsertsThenUpdatesWithTidiedSlots)
{
    Vykon v = novyVykon(ucet).value();
    v.text = QStringLiteral("Orba");
    // Covers a stray negative, a repeat and wrong order together.
    v.st = {5, -3, 5, 2, -1, -1, -1, -1, -1, -1};
    v.pocitadlo = ulozVykon(ucet, v);
    Vykon ulozeny = nactiVykon(ucet, v.pocitadlo).value();
    EXPECT_EQ(ulozeny.st, (Sloty{2, 5, -1, -1, -1, -1, -1, -1, -1, -1}));
    ulozeny.text = QStringLiteral("Orba hluboká");
    // The loaded record carries its counter, so this save updates; the row count of 1 below proves
    // that no second row appeared.
    ulozVykon(ucet, ulozeny);
    EXPECT_EQ(nactiVykon(ucet, v.pocitadlo).value().text, QStringLiteral("Orba hluboká"));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Vykony")), 1);

    // The counter now points to no row, and the save must throw instead of falling back to an
    // insert, hence the count of 0.
    ucet.exec(QStringLiteral("DELETE FROM Vykony"));
    EXPECT_THROW(ulozVykon(ucet, ulozeny), db::Error) << "a row deleted meanwhile is not written back";
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Vykony")), 0);
}

TEST(Vyber, ResultIsTheNumberOrEmptyBelowOne)
{
    EXPECT_EQ(vysledekVyberu(8), QStringLiteral("8"));
    // Zero is the edge: 1 is the lowest number that counts as a choice. Comparing with QString()
    // accepts a null as well as an empty string.
    EXPECT_EQ(vysledekVyberu(0), QString());
    EXPECT_EQ(vysledekVyberu(-1), QString());
}

} // namespace
