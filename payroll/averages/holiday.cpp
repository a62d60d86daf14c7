/*
 * Carries unused holiday from last year's cards into this year's, and builds the yearly usage
 * report. The carry-over reads last year's database, updates the current cards and then sets a
 * mark in the settings, which proveden_prepocet_dovolene checks. The report is separate: it loads
 * the cards, adds the monthly payslip sums to them and works out what remains. The last functions
 * put the report's filter into words and keep its input bounds consistent.
 */
#include "payroll/averages/holiday.h"

#include "payroll/services/month_sums.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QStringList>

#include <cmath>

namespace payroll {

namespace {

io::IniFile nastaveni(const KontextMezd &k)
{
    return io::IniFile(io::resolvePath(io::joinPath(k.mzdy, QStringLiteral("Nastaveni.ini"))));
}

QString sekce(const KontextMezd &k)
{
    // The year is part of the section name, so each payroll year has its own mark: 2024 uses
    // [dovolena2024].
    return QStringLiteral("dovolena%1").arg(k.rok);
}

// Two decimals, halves away from zero.
double naSetiny(double x)
{
    // The report compares remainders with exact zero, so the binary noise of adding fractions must
    // be rounded off first.
    return std::round(x * 100) / 100;
}

} // namespace

bool proveden_prepocet_dovolene(const KontextMezd &kontext)
{
    return nastaveni(kontext).readInteger(sekce(kontext), QStringLiteral("proveden_prepocet"), 0) == 1;
}

io::Result<bool> prepocitej_dovolenou(const KontextMezd &kontext)
{
    // Writes the mark on both successful paths. The bool tells only whether there was a last year
    // to carry from; if the mark cannot be written, the whole call reports failure.
    const auto oznac = [&](bool prevedeno) {
        const io::Status s = nastaveni(kontext).writeInteger(sekce(kontext), QStringLiteral("proveden_prepocet"), 1);
        return s ? io::Result<bool>(prevedeno) : io::Result<bool>::failure(s.error());
    };
    if (kontext.mzdyMinulyRok.isEmpty() || !db::Database::existsIn(kontext.mzdyMinulyRok))
        return oznac(false);
    try {
        db::Database loni(kontext.mzdyMinulyRok);
        // A last year's database without cards is an error, unlike a missing one: no mark is
        // written, so the carry-over still counts as not done.
        if (!loni.tableExists(QStringLiteral("Os_karty")))
            return io::Result<bool>::failure(QStringLiteral("Nelze otevřít karty pracovníků minulého roku."));
        db::Database mzdy(kontext.mzdy);
        const auto karty = mzdy.select(QStringLiteral("SELECT Pocitadlo, Cislo_min_rok FROM Os_karty ORDER BY Pocitadlo"));
        // An error on any card leaves the block before commit and before the mark. New values are
        // set from last year's data, not added to the current ones, so a repeat over the same data
        // does not carry twice.
        db::Transaction transakce(mzdy);
        for (const db::Record &karta : karty) {
            const int n = karta.value(QStringLiteral("Cislo_min_rok")).toInt();
            const auto predchozi = loni.select(QStringLiteral("SELECT Dovolena_narok, Dovolena_nevycerpano, "
                                                              "DOVOLENA_NEVYCERPANO_HOD FROM Os_karty WHERE Cislo = :c"),
                                               {{QStringLiteral("c"), n}});
            // With no card of that number last year, the current card keeps what it has.
            if (predchozi.empty())
                continue;
            const db::Record &p = predchozi.front();
            // Summed for employee n alone over months 1 to 12. n is last year's number, which may
            // differ from the card's present one.
            const double dny = zjisti_listin(kontext, n, n, 71, 71, 1, 12, true);
            const double hodiny = zjisti_listin(kontext, n, n, 72, 72, 1, 12, true);
            // Entitlement 160 h, 20 h left from before and 150 h taken carry 160 + 20 - 150 = 30
            // h, and the entitlement of 160 is copied on. Days have no entitlement added: 5 left
            // and 3 taken give 2.
            const double narok = p.value(QStringLiteral("Dovolena_narok")).toDouble();
            mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = :n, DOVOLENA_NEVYCERPANO_HOD = :h, "
                                     "Dovolena_nevycerpano = :d WHERE Pocitadlo = :p"),
                      {{QStringLiteral("n"), narok},
                       {QStringLiteral("h"), narok + p.value(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")).toDouble() - hodiny},
                       {QStringLiteral("d"), p.value(QStringLiteral("Dovolena_nevycerpano")).toDouble() - dny},
                       {QStringLiteral("p"), karta.value(QStringLiteral("Pocitadlo"))}});
        }
        transakce.commit();
    } catch (const db::Error &e) {
        return io::Result<bool>::failure(e.message());
    }
    return oznac(true);
}

std::vector<RadekCerpani> cerpani_dovolene(db::Database &mzdy, const ZadaniCerpani &z)
{
    // A condition that always holds lets each filter below append itself with AND, in any
    // combination.
    QString podminka = QStringLiteral("1 = 1");
    QVariantMap parametry;
    if (z.vyber == VyberCerpani::Rozsah) {
        podminka += QStringLiteral(" AND Cislo >= :co AND Cislo <= :cd");
        parametry.insert(QStringLiteral("co"), z.cisloOd);
        parametry.insert(QStringLiteral("cd"), z.cisloDo);
    }
    if (z.strediska) {
        podminka += QStringLiteral(" AND Stredisko >= :so AND Stredisko <= :sd");
        parametry.insert(QStringLiteral("so"), z.strediska->first);
        parametry.insert(QStringLiteral("sd"), z.strediska->second);
    }
    std::vector<RadekCerpani> radky;
    // Maps an employee number to a position in radky. Positions stay valid while the vector grows,
    // where pointers to its rows would not.
    QHash<int, size_t> podleCisla;
    for (const db::Record &k : mzdy.select(QStringLiteral("SELECT Cislo, Prijmeni, Jmeno, Titul, Stredisko, Dovolena_narok, "
                                                          "Dovolena_nevycerpano, DOVOLENA_NEVYCERPANO_HOD FROM Os_karty "
                                                          "WHERE %1 ORDER BY Pocitadlo").arg(podminka),
                                           parametry)) {
        RadekCerpani r;
        r.cislo = k.value(QStringLiteral("Cislo")).toInt();
        r.prijmeni = k.value(QStringLiteral("Prijmeni")).toString();
        r.jmeno = k.value(QStringLiteral("Jmeno")).toString();
        const QString titul = k.value(QStringLiteral("Titul")).toString().trimmed();
        if (!titul.isEmpty())
            r.jmeno += QStringLiteral(", ") + titul;
        r.stredisko = k.value(QStringLiteral("Stredisko")).toInt();
        r.narokD = k.value(QStringLiteral("Dovolena_nevycerpano")).toDouble();
        r.narokH = k.value(QStringLiteral("Dovolena_narok")).toDouble()
            + k.value(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")).toDouble();
        podleCisla.insert(r.cislo, radky.size());
        radky.push_back(r);
    }
    QStringList casti;
    // A month without its table is left out of the query and stays at 0 in the row. Grouping gives
    // one sum per employee, module and month, so the assignments to dny and hodiny below do not
    // overwrite each other.
    for (int m = 1; m <= 12; ++m)
        if (mzdy.tableExists(listina(m)))
            casti << QStringLiteral("SELECT Cislo_pracovnika, Modul, %1 AS Mesic, TOTAL(Hodnota) AS Soucet FROM %2 "
                                    "WHERE Modul IN (71, 72) GROUP BY Cislo_pracovnika, Modul").arg(m).arg(listina(m));
    // With no month table at all the joined SQL would be empty, so the query is skipped and every
    // usage is 0.
    if (!casti.isEmpty())
        for (const db::Record &s : mzdy.select(casti.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1"))) {
            const auto it = podleCisla.constFind(s.value(QStringLiteral("Cislo_pracovnika")).toInt());
            // The month query is not filtered by employee; rows of people outside the chosen cards
            // are dropped here.
            if (it == podleCisla.constEnd())
                continue;
            RadekCerpani &r = radky[*it];
            const int m = s.value(QStringLiteral("Mesic")).toInt();
            const double h = s.value(QStringLiteral("Soucet")).toDouble();
            if (s.value(QStringLiteral("Modul")).toInt() == 71) {
                r.dny[m - 1] = h;
                r.cerpanoD = naSetiny(r.cerpanoD + h);
            } else {
                r.hodiny[m - 1] = h;
                r.cerpanoH = naSetiny(r.cerpanoH + h);
            }
        }
    std::vector<RadekCerpani> vysledek;
    for (RadekCerpani &r : radky) {
        r.zbyvaD = naSetiny(r.narokD - r.cerpanoD);
        r.zbyvaH = naSetiny(r.narokH - r.cerpanoH);
        // Only the "something left" choice drops rows, and only when days and hours are both zero.
        // 20 days due and 20 taken disappear if no hours remain; an overdrawn -2 stays visible.
        if (z.vyber == VyberCerpani::KteremuZbyva && r.zbyvaD == 0 && r.zbyvaH == 0)
            continue;
        vysledek.push_back(r);
    }
    return vysledek;
}

QString filtr_pracovniku_slovy(const ZadaniCerpani &z)
{
    switch (z.vyber) {
    case VyberCerpani::KteremuZbyva:
        return QStringLiteral("jen pracovníci, kterým něco zbývá");
    case VyberCerpani::Vsichni:
        return QStringLiteral("všichni pracovníci");
    case VyberCerpani::Rozsah:
        break;
    }
    return QStringLiteral("rozsah pracovníků od %1 do %2").arg(z.cisloOd).arg(z.cisloDo);
}

QString filtr_stredisek_slovy(const ZadaniCerpani &z)
{
    if (!z.strediska)
        return QStringLiteral("všechna kmenová střediska");
    return QStringLiteral("rozsah kmenových středisek od %1 do %2").arg(z.strediska->first).arg(z.strediska->second);
}

int horni_mez_po_zadani(int od, int do_, int vychozi)
{
    // With the default 999999999, "from" 100 pulls an untouched "to" down to 100, while a "to"
    // already set to 200 stays 200.
    if (od == 0)
        return vychozi;
    return do_ == vychozi ? od : do_;
}

} // namespace payroll
