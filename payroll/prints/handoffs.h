#pragma once
// The monthly runs hand the insured list (TForm112), the pension statement (TForm86) and the
// pension-fund output (TForm89) over to windows that register themselves here by name; the
// runs link none of them.
#include "payroll/app/company_opening.h"
#include "payroll/control/fund_control_file.h"
#include "payroll/prints/selection.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace payroll {

struct PredaniChodu {
    int mesic = 1;                         // the run month
    tisky::Meze meze;                      // the range and the dimension values
    tisky::Trideni trideni = tisky::Trideni::Cislem;
    QString nadpis;                        // TForm112 heading, TForm86 title
    QString cisloPojistovny;               // TForm112: two digits
    QString procentoNaklady;               // TForm86: the two percentages as typed
    QString procentoZdaneni;
    QString omezeni;                       // TForm86: the restriction line
    QStringList limity;                    // TForm86: "limit 3 %", "limit 5 %", "( nad 5 % )"
    QString obdobi;                        // TForm89: "za měsíc  " + month and year
    VetaPenzijniFond *fond = nullptr;      // TForm89: read before, written back after
    int delkaCesty = VetaPenzijniFond::DelkaCesty; // TForm89: what its path box may hold
};

using OknoPredani = std::function<void(QWidget *parent, StavMezd &stav, PredaniChodu &predani)>;
// An empty function takes the window off.
void registrujPredani(const QString &okno, OknoPredani otevri);
bool maPredani(const QString &okno); // a window is registered under the name
// The registered window, or "Tato funkce zatím není k dispozici." and false.
bool predej(const QString &okno, QWidget *parent, StavMezd &stav, PredaniChodu &predani);

} // namespace payroll
