/*
 * Sets up a journal and the run parameters for spreading overhead, starts the run and reads its
 * result back from the Rezie table. A test chains the builders, calls spust() and compares the
 * rows from zaznamy() with the expected ones. The parameters in p stay between calls, so a test
 * can change them and run again over the same database.
 */
#pragma once
// The journal of the overhead tests: costs 500-599, revenues 600-699, rows on performances.
#include "ledger/books/tests/denik.h"
#include "ledger/costing/overhead_run.h"

namespace costing_test {

// One journal row on a cost centre and performance.
inline void zapis(db::Database &d, int mesic, int su, int st, int vykon, double md, double dal = 0, int rok = 2024)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = rok;
    z.Mesic_zuctovani = mesic;
    // Month 0 has no calendar date, so such a row is dated 15 January while its accounting month
    // stays 0.
    z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 15);
    z.Su = su;
    z.St = st;
    z.Vykon = vykon;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    ledger::pripoj(d, z);
}

class Rezie : public books_test::Denik {
public:
    Rezie()
    {
        p.rok = 2024;
        p.ridUcet.naklady_od = 500;
        p.ridUcet.naklady_do = 599;
        p.ridUcet.vynosy_od = 600;
        p.ridUcet.vynosy_do = 699;
        // Both internal accounts lie inside the ranges above, 598 among the costs and 698 among
        // the revenues.
        p.rid.su_vnitropodnikovych_nakladu = QStringLiteral("598");
        p.rid.su_vnitropodnikovych_vynosu = QStringLiteral("698");
    }
    // Overhead row r (1-based) of the parameters.
    Rezie &radekRezie(int r, const QString &nazev, const QString &vykon, const QString &od, const QString &do_,
                      const QString &podleSt, const QString &au, const QString &druh)
    {
        // The parameter arrays count from 0, so overhead row 1 goes to index 0; r must be at least
        // 1.
        const int i = r - 1;
        p.rid.nazev_rezie[i] = nazev;
        p.rid.vykon_rezie[i] = vykon;
        p.rid.rozpustit_od[i] = od;
        p.rid.rozpustit_do[i] = do_;
        p.rid.podle_strediska[i] = podleSt;
        p.rid.au_rezie[i] = au;
        p.rid.druh_zakladny[i] = druh;
        return *this;
    }
    Rezie &zapis(int mesic, int su, int st, int vykon, double md, double dal = 0, int rok = 2024)
    {
        // The qualification is needed: inside the class the plain name finds this method, which
        // takes no database.
        costing_test::zapis(db(), mesic, su, st, vykon, md, dal, rok);
        return *this;
    }
    // The example of the parameters window: "režie RV" on 961 over 101-103, all centres together.
    Rezie &rezieRv(const QString &podleSt = QStringLiteral("NE"))
    {
        return radekRezie(1, QStringLiteral("režie RV"), QStringLiteral("961"), QStringLiteral("101"),
                          QStringLiteral("103"), podleSt, QStringLiteral("912"), QStringLiteral("N"));
    }
    // Overhead 100 on 961 in March, 1.00 on each of 101, 102, 103.
    Rezie &brezen(double rezie = 100)
    {
        // Three equal bases cannot share 100 exactly: 33.33 three times is 99.99, so 0.01 is left
        // over.
        return zapis(3, 501, 1, 961, rezie).zapis(3, 501, 1, 101, 1).zapis(3, 501, 1, 102, 1).zapis(3, 501, 1, 103, 1);
    }
    ledger::costing::VysledekRezii spust(const ledger::costing::Prubeh &prubeh = {})
    {
        return ledger::costing::rozpust_rezie(db(), p, prubeh);
    }

    ledger::costing::ParametryBehu p;
};

// The field order is the order in which zaznamy() fills the braces. Equality compares the amounts
// exactly, without a tolerance.
struct ZaznamRezie {
    int radek, index, mesic, u1, u2, u3, u4;
    double md, dal;
    bool operator==(const ZaznamRezie &) const = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ZaznamRezie; a
// failed comparison then shows readable rows instead of raw bytes.
inline void PrintTo(const ZaznamRezie &z, std::ostream *os)
{
    *os << z.radek << " i" << z.index << " m" << z.mesic << ' ' << z.u1 << '/' << z.u2 << " st" << z.u3 << " v"
        << z.u4 << ' ' << z.md << ' ' << z.dal;
}

// The condition is put into the statement as it stands, so it must be a complete SQL expression;
// the default selects every row.
inline std::vector<ZaznamRezie> zaznamy(db::Database &d, const QString &podminka = QStringLiteral("1=1"))
{
    std::vector<ZaznamRezie> v;
    // Ordering by Pocitadlo gives a fixed sequence, which lets tests compare whole vectors.
    for (const db::Record &r :
         d.select(QStringLiteral("SELECT * FROM Rezie WHERE %1 ORDER BY Pocitadlo").arg(podminka)))
        v.push_back({r.value("Radek").toInt(), r.value("Index").toInt(), r.value("Mesic").toInt(),
                     r.value("U1").toInt(), r.value("U2").toInt(), r.value("U3").toInt(), r.value("U4").toInt(),
                     r.value("Kcs_MD").toDouble(), r.value("Kcs_Dal").toDouble()});
    return v;
}

} // namespace costing_test
