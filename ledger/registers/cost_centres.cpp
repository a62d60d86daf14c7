/*
 * Counts how many times the rows of Osnova and Vykony use each cost centre from 0 to 99 and brings
 * the register Stredisk into line with the counts. zjisti_strediska reads one table and passes its
 * rows to pricti_radek; aktualizuj_strediska then removes unused centres, corrects changed counts
 * and adds missing centres in one transaction. The value -1 stands for an empty slot throughout.
 */
#include "ledger/registers/cost_centres.h"

#include <algorithm>

namespace ledger {

namespace {
// Centre numbers index arrays of 100 items, so this check has to come before such an access.
bool platne(int st)
{
    return st >= 0 && st <= 99;
}

// Null becomes -1 because 0 is a valid centre and must stay distinct from an empty field.
int cislo(const db::Record &r, const QString &pole)
{
    const QVariant v = r.value(pole);
    return v.isNull() ? -1 : v.toInt();
}
} // namespace

bool je_v_intervalu(int stredisko, int od, int doStrediska)
{
    return stredisko >= od && stredisko <= doStrediska;
}

// Slots inside the interval are left to the second loop, so they are not counted twice: slots 5
// and 12 with the interval 10 to 15 add one to 5 and one to each of 10 to 15. An empty interval,
// -1 to -1, adds nothing.
void pricti_radek(PoctyStredisek &pocty, const Sloty &sloty, int od, int doStrediska)
{
    for (int st : sloty)
        if (st != -1 && !je_v_intervalu(st, od, doStrediska) && platne(st))
            ++pocty[st];
    for (int st = od; st <= doStrediska; ++st)
        if (platne(st))
            ++pocty[st];
}

// A table that does not exist gives all zeros, the same as a table that uses no centre.
PoctyStredisek zjisti_strediska(db::Database &ucet, const QString &tabulka)
{
    PoctyStredisek pocty{};
    if (!ucet.tableExists(tabulka))
        return pocty;
    db::Cursor c(ucet, tabulka);
    for (c.first(); !c.eof(); c.next()) {
        const db::Record r = c.record();
        Sloty sloty;
        for (int i = 0; i < 10; ++i)
            sloty[i] = cislo(r, QStringLiteral("St%1").arg(i + 1));
        pricti_radek(pocty, sloty, cislo(r, QStringLiteral("Stod")), cislo(r, QStringLiteral("Stdo")));
    }
    return pocty;
}

void aktualizuj_strediska(db::Database &ucet)
{
    const PoctyStredisek osnova = zjisti_strediska(ucet, QStringLiteral("Osnova"));
    const PoctyStredisek vykony = zjisti_strediska(ucet, QStringLiteral("Vykony"));
    std::array<bool, 100> pritomne{};

    db::Transaction t(ucet);
    db::Cursor c(ucet, QStringLiteral("Stredisk"), QStringLiteral("By_Stred"));
    c.first();
    while (!c.eof()) {
        const int st = c.value(QStringLiteral("Stred")).toInt();
        // Rows with a number outside 0 to 99 have no count to compare with, so they are passed
        // over unchanged.
        if (!platne(st)) {
            c.next();
            continue;
        }
        pritomne[st] = true;
        if (osnova[st] == 0 && vykony[st] == 0) {
            // Has to be read before the removal, which changes the row count. After a removal the
            // cursor is already on the next row, so calling next would skip one; after the last
            // row there is none left and the loop ends.
            const bool posledni = c.recNo() == c.recordCount();
            c.remove(); // the cursor stands on the row that followed
            if (posledni)
                break;
            continue;
        }
        // Writes only when a count differs, so rows that already agree are not touched.
        if (c.value(QStringLiteral("Poc_osn")).toInt() != osnova[st]
            || c.value(QStringLiteral("Poc_vyk")).toInt() != vykony[st]) {
            c.edit();
            c.setValue(QStringLiteral("Poc_osn"), osnova[st]);
            c.setValue(QStringLiteral("Poc_vyk"), vykony[st]);
            c.post();
        }
        c.next();
    }
    // Adds the centres that are in use but were not met in the register; their name starts empty.
    for (int st = 0; st < 100; ++st) {
        if (pritomne[st] || (osnova[st] == 0 && vykony[st] == 0))
            continue;
        c.append();
        c.setValue(QStringLiteral("Stred"), st);
        c.setValue(QStringLiteral("Poc_osn"), osnova[st]);
        c.setValue(QStringLiteral("Poc_vyk"), vykony[st]);
        c.setValue(QStringLiteral("Text"), QString());
        c.post();
    }
    t.commit();
}

// Drops empty and repeated slots, sorts the rest and moves them to the front: 7, -1, 3, 7 becomes
// 3, 7 and then -1 to the end. The list cannot outgrow the slots it came from, so the copy fits.
Sloty serad_strediska(const Sloty &sloty)
{
    std::vector<int> v;
    for (int st : sloty)
        if (st != -1 && std::find(v.begin(), v.end(), st) == v.end())
            v.push_back(st);
    std::sort(v.begin(), v.end());
    Sloty out;
    out.fill(-1);
    std::copy(v.begin(), v.end(), out.begin());
    return out;
}

} // namespace ledger
