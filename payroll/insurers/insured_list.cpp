/*
 * Sorts one insurer's employees for a month into three lists of fixed-position text lines, then
 * reads choices and sums back out of those same lines. sestav_seznamy_pojistencu walks the cards,
 * gets the premiums from pojistne_ze_zakladu and writes the lines; prepni_vyber later changes a
 * mark in place, and hlavicka_prehledu counts marks and adds up columns. The line text is the only
 * store of amounts and choices, so a width changed in the builder must be matched in pozice_znacky
 * and in the positions passed to castka_radku.
 */
#include "payroll/insurers/insured_list.h"

#include "framework/base/numbers.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"

#include <QHash>

#include <cmath>
#include <vector>

namespace payroll {

namespace {

// The mark's position (from 0) in lists 2 and 3.
int pozice_znacky(int seznam)
{
    // Both lines open with 59 characters: 6 + 1 + 31 + 1 + 5 + 15. List 2 adds two amounts of 8
    // and two spaces, so 59 + 16 + 2 = 77; list 3 adds just the two spaces, so 61.
    return seznam == 2 ? 77 : 61;
}

QString cela(double castka)
{
    return framework::cislo_carka(8, 0, castka);
}

bool nenulove(double x, double mez = 0.001)
{
    return std::abs(x) > mez;
}

} // namespace

PojistneZaklad pojistne_ze_zakladu(double zaklad, double sazbaZamestnanec, double sazbaZamestnavatel)
{
    // The guard keeps a product like 1350.0000000002 from rounding up a whole crown.
    auto nahoru = [](double x) { return std::ceil(x - 1e-9); };
    PojistneZaklad p;
    p.celkem = nahoru((sazbaZamestnanec + sazbaZamestnavatel) * zaklad / 100);
    p.zamestnanec = nahoru(p.celkem / 3);
    p.zamestnavatel = p.celkem - p.zamestnanec;
    return p;
}

SeznamyPojistencu sestav_seznamy_pojistencu(db::Database &mzdy, const ZadaniSeznamuPojistencu &z,
                                            const PrubehSeznamu &prubeh)
{
    SeznamyPojistencu s;
    const auto karty = mzdy.select(QStringLiteral("SELECT * FROM Os_karty ORDER BY %1")
                                       .arg(z.podleCisla ? QStringLiteral("Cislo, Pocitadlo")
                                                         : QStringLiteral("Prijmeni, Jmeno, Pocitadlo")));
    const QString tabulka = listina(z.mesic);
    const QDate prvni(z.rok, z.mesic, 1);
    const QDate posledni(z.rok, z.mesic, prvni.daysInMonth());
    // The month's rows read once, by employee, in their stored order.
    struct Radek {
        int modul;
        double hodnota;
        QString poznamka;
    };
    QHash<int, std::vector<Radek>> radky;
    {
        db::Query q = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Modul, Hodnota, Poznamka FROM %1 "
                                                "WHERE Modul IN (2, 6, 62, 87) ORDER BY Pocitadlo")
                                     .arg(tabulka));
        while (q.next())
            radky[int(q.integer(0))].push_back({int(q.integer(1)), q.number(2), q.text(3)});
    }
    int pozice = 0;
    for (const db::Record &r : karty) {
        const OsobniKarta k = osobniKarty().read(r);
        double g = 0, i = 0, b = 0;
        int pojistovna = -1;
        // When a module occurs more than once for an employee, the last row by Pocitadlo replaces
        // the earlier ones; the amounts are not added. An employee without rows keeps zeros.
        for (const Radek &l : radky.value(k.Cislo)) {
            switch (l.modul) {
            case 2: g = l.hodnota; break;
            case 6: i = l.hodnota; break;
            case 62: b = l.hodnota; break;
            case 87: {
                bool ok = false;
                const int c = l.poznamka.left(2).toInt(&ok);
                if (ok && c >= 0)
                    pojistovna = c;
                else
                    s.chyby << QStringLiteral("Chyba osobních dat u pracovníka č. %1").arg(k.Cislo);
                break;
            }
            }
        }
        const PojistneZaklad p = pojistne_ze_zakladu(b, z.sazbaZamestnanec, z.sazbaZamestnavatel);
        // The month's row 87 outranks the card; the card's insurer serves when no such row gave a
        // usable number. Bad notes are reported before the insurer is compared, so chyby can name
        // employees of other insurers too.
        if (pojistovna < 0)
            pojistovna = k.Cislo_zdrav_poj;
        if (pojistovna == z.pojistovna) {
            const QString zacatek = QString::number(k.Cislo).rightJustified(6) + u' '
                                    + (k.Prijmeni + u' ' + k.Jmeno).leftJustified(31, u' ', true) + u' '
                                    + (k.Student ? QStringLiteral("STUD ")
                                                 : k.Duchodce ? QStringLiteral("DUCH ") : QString(5, u' '))
                                    + k.rc.leftJustified(15, u' ', true);
            if (nenulove(i) || nenulove(b) || nenulove(p.zamestnanec)) {
                if (nenulove(b, 0.01) || nenulove(p.zamestnanec))
                    s.platici << zacatek + cela(g) + cela(i) + cela(b) + cela(p.zamestnanec) + cela(p.zamestnavatel)
                                     + cela(p.celkem);
                else
                    s.bezPojisteni << zacatek + cela(g) + cela(i) + QStringLiteral("  ANO");
            } else {
                // The employment must overlap the month, and a missing start or end date counts as
                // open. For March 2026 an end on 1.3.2026 still qualifies, one on 28.2.2026 does
                // not.
                const bool trva = !(k.pomer_od.isValid() && k.pomer_od > posledni)
                                  && (!k.pomer_do.isValid() || k.pomer_do >= prvni);
                if (trva)
                    s.bezPrijmu << zacatek + QStringLiteral("  ne ");
            }
        }
        ++pozice;
        // The position counts cards of other insurers as well, so it reaches the card count. On a
        // stop the lists keep what was gathered so far, this employee included.
        if (prubeh && !prubeh(k.Cislo, pozice, int(karty.size()))) {
            s.preruseno = true;
            break;
        }
    }
    return s;
}

void prepni_vyber(QString &radek, int seznam)
{
    const int p = pozice_znacky(seznam);
    // A line too short to hold the whole mark is left alone. Both marks are three characters, "ne
    // " with its trailing space, so a flip never changes the line's length.
    if (radek.size() < p + 3)
        return;
    radek.replace(p, 3, je_vybran(radek, seznam) ? QStringLiteral("ne ") : QStringLiteral("ANO"));
}

bool je_vybran(const QString &radek, int seznam)
{
    return radek.mid(pozice_znacky(seznam), 3) == QStringLiteral("ANO");
}

int vybrano(const QStringList &radky, int seznam)
{
    int n = 0;
    for (const QString &r : radky)
        n += je_vybran(r, seznam) ? 1 : 0;
    return n;
}

double castka_radku(const QString &radek, int od, int delka)
{
    bool ok = false;
    const double c = radek.mid(od - 1, delka).trimmed().toDouble(&ok);
    return ok ? c : 0;
}

HlavickaPrehledu hlavicka_prehledu(const SeznamyPojistencu &s)
{
    HlavickaPrehledu h;
    // Payers all count; rows of lists 2 and 3 count only while marked "ANO", so the figure must be
    // worked out again after a flip. The sums come from payers alone, with the base at position 76
    // and the total premium at 100.
    h.pocetZamestnancu = int(s.platici.size()) + vybrano(s.bezPojisteni, 2) + vybrano(s.bezPrijmu, 3);
    for (const QString &r : s.platici) {
        h.uhrnZakladu += castka_radku(r, 76);
        h.pojistne += castka_radku(r, 100);
    }
    return h;
}

} // namespace payroll
