#pragma once
// The statement of the employer's pension contributions against the two tax limits: one line per
// employee with a contribution, and the totals of the printed lines.
#include "platform/db/db.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace payroll {

// A selected payslip row of module 2 or 5, in the order the runs window read them.
struct RadekVyuctovaniPf {
    int cislo = 0;
    QString prijmeni, jmeno;
    int modul = 0;
    int sloupec = 0;
    double hodnota = 0;
    QString poznamka;
};

struct RadekVypisuPf {
    int cislo = 0;
    QString prijmeni, jmeno;
    double vydelek = 0; // E
    double limit1 = 0;  // L1
    double prispevek = 0; // A
    double danovy = 0;    // D
    double nedanovy = 0;  // N
    double limit2 = 0;  // L2
    double zdanuje = 0; // T
    qint64 smlouva = -1;
    QString fond;
};

struct VyuctovaniPf {
    std::vector<RadekVypisuPf> radky;
    double celkemPrispevek = 0, celkemDanovy = 0, celkemNedanovy = 0;
};

// The contract number: the note's characters 14-23 up to their last digit, -1 without a digit
// or when that text is no number.
qint64 cislo_smlouvy(const QString &poznamka);
// The fund number at note characters 9-10 when both are digits, else 0.
int cislo_fondu_z_poznamky(const QString &poznamka);
double zaokrouhli_na_sude(double x); // halves to the even whole number

// The names of the funds (numbers above 50) of the register, the first row of each number.
std::map<int, QString> nazvy_fondu(db::Database &mzdy);

// Rows of one employee follow each other; sloupecPrispevku is the module-5 benefit column.
VyuctovaniPf vyuctuj_penzijni_prispevky(const std::vector<RadekVyuctovaniPf> &radky, double p1, double p2,
                                        int sloupecPrispevku, const std::map<int, QString> &fondy);

// An amount at most 0.001 away from zero prints as "...   ".
QString castka_vyuctovani(double castka, const std::function<QString(double)> &format);

} // namespace payroll
