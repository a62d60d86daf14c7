/*
 * Splits the listed animals into those marked ANO and the rest, compares recorded with actual
 * kilograms for both rows and spreads the difference over the animals. spocitej_tabulku_presunu
 * builds the table, zbytek_korekce gives the share that absorbs the rounding, and
 * uprav_tabulku_presunu writes the shares to Zvi_pol. It must get the same lines the table was
 * built from, because it recognises the last animal of a row by counting up to the table's pieces.
 */
#include "livestock/data/move_table.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace livestock {

namespace {

double sude(double x)
{
    return std::nearbyint(x); // the default rounding mode: halves to the even neighbour
}

QString usek(const QString &radek, int od, int po)
{
    // Both ends are included: 13 to 20 becomes mid(12, 8).
    return radek.mid(od - 1, po - od + 1);
}

} // namespace

bool radek_oznacen_presun(const QString &radek)
{
    return usek(radek, kZnackaPresunu, kZnackaPresunu + 2) == QStringLiteral("ANO");
}

double kg_radku_presunu(const QString &radek)
{
    return framework::na_realne_cislo(usek(radek, 13, 20));
}

double hodnota_radku_presunu(const QString &radek)
{
    return framework::na_realne_cislo(usek(radek, 21, 32));
}

qint64 pocitadlo_radku_presunu(const QString &radek)
{
    return usek(radek, 39, 49).trimmed().toLongLong();
}

TabulkaPresunu spocitej_tabulku_presunu(const QStringList &radky, const QString &kg_skutecne)
{
    TabulkaPresunu t;
    auto &T = t.T;
    for (const QString &radek : radky) {
        const int r = radek_oznacen_presun(radek) ? 1 : 2;
        T[r][1] += 1;
        T[r][2] += kg_radku_presunu(radek);
        T[r][6] += hodnota_radku_presunu(radek);
    }
    T[1][3] = framework::neprazdny(kg_skutecne) ? framework::cele_cislo_nebo_chyba(kg_skutecne.trimmed()) : T[1][2];
    // What one row gains the other loses, so the stable's total holds: marked animals with 1000 kg
    // recorded and 1010 actual give corrections of 10 and -10.
    T[2][3] = T[1][2] + T[2][2] - T[1][3];
    for (int r = 1; r <= 2; ++r) {
        T[r][4] = T[r][3] - T[r][2];
        if (std::fabs(T[r][1]) > 0.001)
            T[r][5] = sude(T[r][4] / T[r][1]);
    }
    return t;
}

double zbytek_korekce(const TabulkaPresunu &t, int r)
{
    const auto &T = t.T;
    // A correction of 10 over 3 pieces is 3 each, so the last takes 10 - 2 × 3 = 4. A single piece
    // takes the whole correction.
    if (std::fabs(T[r][1]) > 1.5)
        return sude((T[r][4] - (T[r][1] - 1) * T[r][5]) * 100) / 100;
    return sude(T[r][4]);
}

io::Status uprav_tabulku_presunu(db::Database &zvirata, const QStringList &radky, const TabulkaPresunu &t,
                                 int mesic, double cena_prirustku, int panel)
{
    const auto &T = t.T;
    const QString kg = QStringLiteral("kg_kor_%1").arg(mesic);
    const QString kc = QStringLiteral("koruny_kor_%1").arg(mesic);
    const double posledni[3] = {0, zbytek_korekce(t, 1), zbytek_korekce(t, 2)};
    int poradi[3] = {0, 0, 0};
    for (const QString &radek : radky) {
        const qint64 pocitadlo = pocitadlo_radku_presunu(radek);
        db::Query q = zvirata.query(QStringLiteral("SELECT ") + kg + QStringLiteral(" FROM Zvi_pol WHERE Pocitadlo = :p"));
        q.bind(QStringLiteral(":p"), pocitadlo);
        if (!q.next())
            return io::Status::failure(
                QStringLiteral("Závažná chyba při zápisu korekce %1 - nepokračujte.").arg(panel - 12));
        const double stary = q.value(0).toDouble();
        const int r = radek_oznacen_presun(radek) ? 1 : 2;
        const int c = ++poradi[r];
        const double pridat = T[r][1] - c > 0.5 ? T[r][5] : posledni[r];
        const double nove = stary + pridat;
        // koruny_kor_ is set, not added to: nove already contains the month's earlier corrections,
        // so its product covers them as well.
        zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET ") + kg + QStringLiteral(" = :kg, ") + kc
                         + QStringLiteral(" = :kc WHERE Pocitadlo = :p"),
                     {{QStringLiteral("kg"), nove}, {QStringLiteral("kc"), nove * cena_prirustku},
                      {QStringLiteral("p"), pocitadlo}});
    }
    return {};
}

} // namespace livestock
