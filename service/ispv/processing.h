#pragma once
// The survey run over one payroll year: per employee of a number range, the totals of the
// gross-wage and payslip rows of months 1 to n, the card's items and the computed survey values,
// written as the table ISP of the payroll folder. The previous ISP stays until a run completes.
#include "service/ispv/sources.h"

#include "platform/io/result.h"

#include <QString>

#include <functional>

namespace service::ispv {

struct ParametryBehu {
    QString slozka;      // the payroll folder
    int rok = 0;         // the company's year
    Zdroje zdroje;       // rows 1 to 73 of the grid; row 1 gives n
    QString kodZarizeni; // U8
    QString cisloOd;     // empty: 1
    QString cisloDo;     // empty: 999999
};

struct OhlasyBehu {
    // Asked with the missing month tables; false ends the run with nothing changed.
    std::function<bool(const QString &otazka)> pokracovat;
    // Before each employee (from 1); false interrupts the run.
    std::function<bool(int poradi, int celkem)> prubeh;
};

struct VysledekBehu {
    bool provedeno = false; // false: the user declined at the month question
    int radku = 0;
};

io::Result<VysledekBehu> zpracuj(const ParametryBehu &p, const OhlasyBehu &ohlasy);

// The lines of the month question, empty when every month table of 1 to n exists.
QString chybejiciMesice(const QString &slozka, int mesicu);

// Years of employment with two decimals from the start date to month n of the year.
double Doba_zamestnani(const QDate &od, int mesicu, int rok);
// Item 1 of the card to U6; throws framework::ChybaPrevodu for a digit start that is no number.
QString vzdelani(const QString &polozka);

} // namespace service::ispv
