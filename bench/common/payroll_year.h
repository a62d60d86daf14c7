#pragma once
// A payroll year for the benchmarks: `pracovniku` cards and twelve payslip tables with one row per
// module of `moduly` for each of them. The callers' own data go in through the two adjusters.
// And the main of a benchmark over one payroll folder.
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "bench/common/figures.h"
#include "platform/db/db.h"

#include <QDate>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace bench {

// Modules of the 40 items of each employee's month: gross, benefits, income, insurance, tax,
// deductions, pay, the extended modules the prints read.
inline std::vector<int> modulyListiny()
{
    return {1,  1,  1,  1,  1,  1,  1,  1,  2,  3,  4,  5,  5,  6,  7,  8,  9,  10, 10, 10,
            11, 12, 13, 14, 51, 52, 53, 54, 55, 61, 62, 71, 72, 73, 87, 89, 90, 91, 92, 93};
}

inline void naplnRokListin(db::Database &mzdy, int pracovniku, const std::vector<int> &moduly,
                           const std::function<void(payroll::OsobniKarta &)> &upravKartu,
                           const std::function<void(payroll::RadekListiny &)> &upravRadek = {})
{
    payroll::tabulky::zalozTabulkyOtevreni(mzdy);
    {
        db::Transaction tx(mzdy);
        db::Inserter<payroll::OsobniKarta> karty(payroll::osobniKarty(), mzdy);
        for (int c = 1; c <= pracovniku; ++c) {
            payroll::OsobniKarta k;
            k.Cislo = c;
            k.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
            upravKartu(k);
            karty.insert(k);
        }
        tx.commit();
    }
    for (int m = 1; m <= 12; ++m) {
        payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
        db::Transaction tx(mzdy);
        db::Inserter<payroll::RadekListiny> vloz(payroll::radkyListiny(), mzdy, payroll::listina(m));
        for (int c = 1; c <= pracovniku; ++c) {
            for (int i = 0; i < int(moduly.size()); ++i) {
                payroll::RadekListiny r;
                r.Mesic = m;
                r.Cislo_pracovnika = c;
                r.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
                r.Jmeno = QStringLiteral("Jan");
                r.Modul = moduly[size_t(i)];
                r.Sloupec = r.Modul <= 14 ? i + 1 : 0;
                r.Co_je_to = QStringLiteral("položka %1").arg(i + 1);
                r.Hodnota = 100 + c % 97 + i;
                r.Volit_1 = c % 10;
                r.Mod_sl = r.Modul * 100 + r.Sloupec;
                if (upravRadek)
                    upravRadek(r);
                vloz.insert(r);
            }
        }
        tx.commit();
    }
}

// The folder in a temporary directory, filled by `napln` and seen by the benchmarks through `mzdy`
// while they run into `medians`. The caller has made the application.
inline void spustNadMzdami(int argc, char **argv, Medians &medians, db::Database *&mzdy,
                           const std::function<void(db::Database &)> &napln)
{
    QTemporaryDir dir;
    db::Database slozka(dir.path());
    napln(slozka);
    mzdy = &slozka;
    run(argc, argv, medians);
    mzdy = nullptr;
}

} // namespace bench
