#pragma once
// The tax protocol of a run month, widget-free: one line per employee with what the pay
// computation derived for tax and insurance, the notes on taxing under another number, and the
// totals over every row read.
#include "payroll/prints/selection.h"
#include "payroll/tables/month_tables.h"

#include <QStringList>

#include <vector>

namespace payroll::tisky {

struct RadekProtokolu {
    int cislo = 0;
    QString prijmeni, jmeno, rc; // rc: "RČ 8001011234"
    QString kod;                 // "Interní kód: 1.1" or "kód:"
    bool blok = false;
    QString hruba, naturalni, celkem;
    QString socKod, socZaklad, socKc, zdrKod, zdrZaklad, zdrKc;
    QString danKod, dilciZaklad, solZaklad, solDan; // the solidarity cells in parentheses
    QString zaokrouhlena, druh, predSlevou, sleva;
    QString poplatnik, invalidita, ostatni, deti, manzelka;
    QString popisek, dan; // "záloha", "bonus" or the kind; the tax with its sign
};

// One printed item in the report's order: a note line (left or right cell) or an employee line.
struct PolozkaProtokolu {
    bool poznamka = false;
    QString vlevo, vpravo;
    RadekProtokolu radek;
};

struct SoucetProtokolu {
    qint64 hruba = 0, naturalni = 0, socZaklady = 0, socKc = 0, zdrZaklady = 0, zdrKc = 0;
    qint64 predSlevou = 0, srazkova = 0, zalohova = 0, zalohy = 0, bonusy = 0;
    double slevy = 0; // of the printed employees only
};

struct DanovyProtokol {
    std::vector<PolozkaProtokolu> polozky;
    SoucetProtokolu soucet;
};

// "0" within 0.001 of zero, "+" and the value when positive, the value with its sign otherwise.
QString Plus_minus(double x);

// `radky`: the month's payslip rows of the selection, grouped by employee. `vsichni`: "Všichni
// pracovníci z VL"; otherwise only who has taxed values.
DanovyProtokol danovy_protokol(const std::vector<RadekListiny> &radky, int rok, bool vsichni);

} // namespace payroll::tisky
