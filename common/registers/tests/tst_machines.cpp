/*
 * Checks the machine register's rules against a real payroll table: which findings block a save
 * and which only warn, the number offered to a new machine, and what a save stores. The cases
 * start from one valid machine and change a single aspect, so a failure points to the rule
 * concerned.
 */
#include "common/registers/machines.h"
#include "registersfixture.h"

using namespace common;

namespace {

using Stroje = RegistersTest;

// Passes every check as it stands, provided that number 5 is not taken in the table.
Stroj platny()
{
    Stroj s;
    s.stroj = 5;
    s.suau = QStringLiteral("518007");
    s.st = QStringLiteral("99");
    s.vykon = QStringLiteral("3");
    s.sazba = 120.5;
    return s;
}

TEST_F(Stroje, ChecksSeparateBlockingErrorsFromTheRateWarning)
{
    // Takes number 12 for the "taken number" case; the other cases use 5 or 0 and do not meet it.
    stroj(12, 518, 1);
    // The limit of 10 itself still warns and 10.0001 no longer does. A zero rate gives only the
    // blocking error, without the warning about small rates on top. Expected lists are compared
    // whole, so the order of messages counts too.
    const struct {
        const char *nazev;
        std::function<void(Stroj &)> zmena;
        QStringList nepropustne;
        QStringList propustne;
    } pripady[] = {
        {"valid", [](Stroj &) {}, {}, {}},
        {"rate 8.50", [](Stroj &s) { s.sazba = 8.5; }, {}, {QStringLiteral("Sazba by měla být větší než 10 Kč.")}},
        {"rate 10", [](Stroj &s) { s.sazba = 10; }, {}, {QStringLiteral("Sazba by měla být větší než 10 Kč.")}},
        {"rate 10.0001", [](Stroj &s) { s.sazba = 10.0001; }, {}, {}},
        {"rate 0", [](Stroj &s) { s.sazba = 0; }, {QStringLiteral("Sazba nesmí být nulová.")}, {}},
        {"SUAU 52101", [](Stroj &s) { s.suau = QStringLiteral("52101"); }, {QStringLiteral("SUAU musí mít délku 6 číslic.")}, {}},
        {"number 0", [](Stroj &s) { s.stroj = 0; }, {QStringLiteral("Číslo stroje nesmí být nulové.")}, {}},
        {"empty centre and performance",
         [](Stroj &s) {
             s.st.clear();
             // A lone space must count as not filled, just like the cleared centre.
             s.vykon = QStringLiteral(" ");
         },
         {QStringLiteral("Středisko není vyplněno."), QStringLiteral("Výkon není vyplněn.")},
         {}},
        {"taken number", [](Stroj &s) { s.stroj = 12; }, {QStringLiteral("Stroj číslo 12 již existuje.")}, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh machine for each case, so one change cannot leak into the next.
        Stroj s = platny();
        p.zmena(s);
        const Kontrola k = kontrolaStroje(mzdy, s);
        EXPECT_EQ(k.nepropustne, p.nepropustne);
        EXPECT_EQ(k.propustne, p.propustne);
    }
}

TEST_F(Stroje, ProposalIsTheHighestNumberPlusOne)
{
    EXPECT_EQ(novyStroj(mzdy).value().stroj, 1);
    // The higher number goes in first, so 41 shows that the maximum decides and not the last
    // inserted row, which would give 8.
    stroj(40, 518, 1);
    stroj(7, 518, 1);
    const Stroj s = novyStroj(mzdy).value();
    EXPECT_EQ(s.stroj, 41);
    EXPECT_TRUE(s.suau.isEmpty());
    EXPECT_EQ(s.sazba, 0);
}

TEST_F(Stroje, SaveSplitsSuauAndKeepsFourDecimals)
{
    Stroj s = platny();
    s.sazba = 12.345678;
    const qint64 id = ulozStroj(mzdy, s);
    const db::Record r = mzdy.select(QStringLiteral("SELECT * FROM Stroje")).front();
    EXPECT_EQ(r.value(QStringLiteral("Su")).toInt(), 518);
    EXPECT_EQ(r.value(QStringLiteral("Au")).toInt(), 7);
    EXPECT_EQ(r.value(QStringLiteral("St")).toInt(), 99);
    // Rounded, not cut off: 12.345678 cut to four decimals would be 12.3456.
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Sazba")).toDouble(), 12.3457);

    const Stroj zpet = nactiStroj(mzdy, id).value();
    // Au is stored as the number 7, so reading back has to restore the zeros.
    EXPECT_EQ(zpet.suau, QStringLiteral("518007"));
    EXPECT_EQ(zpet.st, QStringLiteral("99"));
    EXPECT_EQ(zpet.vykon, QStringLiteral("3"));

    // Four digits cannot be split into SU and AU. The save must throw, and the row count of 1
    // shows that no second row was written.
    s.suau = QStringLiteral("5181");
    EXPECT_THROW(ulozStroj(mzdy, s), db::Error);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Stroje")), 1);
}

} // namespace
