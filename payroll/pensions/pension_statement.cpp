/*
 * Turns payslip rows into statement lines, each splitting a contribution at two percentage limits
 * of the employee's earnings. vyuctuj_penzijni_prispevky gathers the rows of one employee into a
 * Pracovnik, and uzavri computes the line and adds it to the totals. Contract and fund numbers are
 * cut from fixed positions of the row's note.
 */
#include "payroll/pensions/pension_statement.h"

#include <cmath>

namespace payroll {

qint64 cislo_smlouvy(const QString &poznamka)
{
    // "PF org: 52 - 4711" gives "4711" here; text after the last digit is dropped, but a space
    // between digits makes the conversion fail and returns -1.
    const QString usek = poznamka.mid(13, 10);
    int posledni = -1;
    for (int i = 0; i < usek.size(); ++i)
        if (usek.at(i).isDigit())
            posledni = i;
    if (posledni < 0)
        return -1;
    bool ok = false;
    const qint64 c = usek.left(posledni + 1).trimmed().toLongLong(&ok);
    return ok ? c : -1;
}

int cislo_fondu_z_poznamky(const QString &poznamka)
{
    const QString f = poznamka.mid(8, 2);
    if (f.size() != 2 || !f.at(0).isDigit() || !f.at(1).isDigit())
        return 0;
    return f.toInt();
}

double zaokrouhli_na_sude(double x)
{
    const double dole = std::floor(x);
    const double zbytek = x - dole;
    if (zbytek > 0.5)
        return dole + 1;
    if (zbytek < 0.5)
        return dole;
    // Exactly half: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(dole, 2.0) == 0 ? dole : dole + 1;
}

std::map<int, QString> nazvy_fondu(db::Database &mzdy)
{
    std::map<int, QString> fondy;
    for (const db::Record &r :
         mzdy.select(QStringLiteral("SELECT Cislo, Nazev FROM Zdr_poj WHERE Cislo > 50 ORDER BY Pocitadlo")))
        fondy.emplace(r.value(0).toInt(), r.value(1).toString());
    return fondy;
}

namespace {

struct Pracovnik {
    int cislo = 0;
    QString prijmeni, jmeno;
    double e = 0, c = 0;
    qint64 smlouva = -1;
    int fond = 0;
};

void uzavri(const Pracovnik &p, double p1, double p2, const std::map<int, QString> &fondy, VyuctovaniPf &v)
{
    // Cuts to two decimals; the 0.001 saves a value like 1.15, whose product with 100 falls just
    // below 115.
    const double a = std::trunc(p.c * 100 + 0.001) / 100;
    if (std::abs(a) < 0.001)
        return;
    RadekVypisuPf r;
    r.cislo = p.cislo;
    r.prijmeni = p.prijmeni;
    r.jmeno = p.jmeno;
    r.vydelek = p.e;
    r.prispevek = a;
    // Earnings times a whole percentage are already hundredths. With 20050, 3 and 5 the limits are
    // 601.5, rounded to 602, and 1002.5, rounded to 1002; a contribution of 1250 then splits into
    // 602 and 648, with 248 above the second limit.
    r.limit1 = zaokrouhli_na_sude(std::trunc(p.e * p1 + 0.001) / 100);
    r.limit2 = zaokrouhli_na_sude(std::trunc(p.e * p2 + 0.001) / 100);
    r.danovy = a <= r.limit1 ? a : r.limit1;
    r.nedanovy = a > r.limit1 ? a - r.limit1 : 0;
    r.zdanuje = a > r.limit2 ? a - r.limit2 : 0;
    r.smlouva = p.smlouva;
    const auto it = fondy.find(p.fond);
    r.fond = it == fondy.end() ? QStringLiteral("neznámý fond") : it->second;
    v.celkemPrispevek += r.prispevek;
    v.celkemDanovy += r.danovy;
    v.celkemNedanovy += r.nedanovy;
    v.radky.push_back(std::move(r));
}

} // namespace

VyuctovaniPf vyuctuj_penzijni_prispevky(const std::vector<RadekVyuctovaniPf> &radky, double p1, double p2,
                                        int sloupecPrispevku, const std::map<int, QString> &fondy)
{
    VyuctovaniPf v;
    Pracovnik p;
    bool otevreny = false;
    for (const RadekVyuctovaniPf &r : radky) {
        if (otevreny && r.cislo != p.cislo) {
            uzavri(p, p1, p2, fondy, v);
            // Clears the amounts, so an employee without a contribution does not inherit the
            // previous one's.
            p = {};
        }
        otevreny = true;
        if (r.modul == 2) {
            p.e = r.hodnota;
        } else if (r.modul == 5 && r.sloupec == sloupecPrispevku) {
            p.c = r.hodnota;
            p.smlouva = cislo_smlouvy(r.poznamka);
            p.fond = cislo_fondu_z_poznamky(r.poznamka);
        }
        p.cislo = r.cislo;
        p.prijmeni = r.prijmeni;
        p.jmeno = r.jmeno;
    }
    // No change of number follows the last employee, so he is closed here.
    if (otevreny)
        uzavri(p, p1, p2, fondy, v);
    return v;
}

QString castka_vyuctovani(double castka, const std::function<QString(double)> &format)
{
    return std::abs(castka) <= 0.001 ? QStringLiteral("...   ") : format(castka);
}

} // namespace payroll
