/*
 * Turns payslip and gross-wage rows into the contents of several printouts: overtime by month,
 * registration sheets, children and averages. Each builder goes through po_pracovnicich, which
 * hands it one worker's stretch of rows at a time, so the input must keep a worker's rows
 * together. Several values lie at fixed character positions of the note text and are cut out by
 * cislo_na_pozici. evidencni_listy and prumery also query the database for each worker, while the
 * other builders use only the rows they are given.
 */
#include "payroll/prints/item_reports.h"

#include <QDate>

#include <cmath>

namespace payroll::tisky {

namespace {

// The tolerance takes in the small remainder that floating-point sums can leave when amounts
// cancel out.
bool nula(double v)
{
    return std::abs(v) <= 0.001;
}

// Calls `f` with each worker's consecutive rows.
template <typename R, typename F>
void po_pracovnicich(const std::vector<R> &radky, F f)
{
    // Only neighbouring rows are joined: a worker whose rows are interrupted by another's reaches
    // `f` twice and gets two lines.
    for (size_t i = 0; i < radky.size();) {
        size_t j = i;
        while (j < radky.size() && radky[j].Cislo_pracovnika == radky[i].Cislo_pracovnika)
            ++j;
        // The range excludes its end and holds at least one row, so `f` may read the number and
        // name from its first row before looping.
        f(radky.data() + i, radky.data() + j);
        i = j;
    }
}

// Cuts each month to the employment and counts both end days: a start on 10 March with no end
// gives 22 + 30 = 52 for March to April. An unknown worker or a blank start gives 0.
int dny_pomeru(db::Database &mzdy, int cislo, int rok, int od, int do_)
{
    const auto k = mzdy.select(QStringLiteral("SELECT pomer_od, pomer_do FROM Os_karty WHERE Cislo=:c"), {{QStringLiteral("c"), cislo}});
    if (k.empty())
        return 0;
    const QDate zacatek = k.front().value(0).toDate(), konec = k.front().value(1).toDate();
    if (!zacatek.isValid())
        return 0;
    int dny = 0;
    for (int m = od; m <= do_; ++m) {
        const QDate prvni(rok, m, 1);
        const QDate posledni = prvni.addMonths(1).addDays(-1);
        const QDate a = std::max(prvni, zacatek);
        const QDate b = konec.isValid() ? std::min(posledni, konec) : posledni;
        if (a <= b)
            dny += int(a.daysTo(b)) + 1;
    }
    return dny;
}

} // namespace

// Positions count from 1 and include both ends, so 6 to 8 reads three characters from index 5.
// Blank, non-numeric or missing text gives 0.
int cislo_na_pozici(const QString &text, int od, int do_)
{
    const QString c = text.mid(od - 1, do_ - od + 1).trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok ? n : 0;
}

Prescasy prescasy(const std::vector<RadekHrubych> &radky, int pozice)
{
    Prescasy p;
    po_pracovnicich(radky, [&](const RadekHrubych *a, const RadekHrubych *b) {
        RadekPrescasu r;
        r.cislo = a->Cislo_pracovnika;
        r.jmeno = a->Prijmeni + QStringLiteral("  ") + a->Jmeno;
        bool neco = false;
        for (; a != b; ++a) {
            // A position outside 1 to 4 makes every value 0, so no worker is listed.
            const double v = pozice == 1 ? a->Kc1 : pozice == 2 ? a->Kc2 : pozice == 3 ? a->Kc3 : pozice == 4 ? a->Kc4 : 0;
            if (a->Mesic < 1 || a->Mesic > 12)
                continue;
            r.mesice[size_t(a->Mesic)] += v;
            r.celkem += v;
            p.mesice[size_t(a->Mesic)] += v;
            p.celkem += v;
        }
        // The months are tested one by one and not their total: 5 hours in one month and -5 in
        // another cancel out in `celkem`, yet the worker is still listed.
        for (int m = 1; m <= 12; ++m)
            neco = neco || !nula(r.mesice[size_t(m)]);
        if (neco)
            p.radky.push_back(r);
    });
    return p;
}

QString poznamka_pozice(int pozice)
{
    const char *const poradi[] = {"prvního", "druhého", "třetího", "čtvrtého"};
    if (pozice < 1 || pozice > 4)
        return {};
    return QStringLiteral("Hodiny se sumarizovaly z %1 čísla v pořadí hrubých mezd.").arg(QString::fromUtf8(poradi[pozice - 1]));
}

int dny_davky_pro_evidenci(const QString &poznamka, int rok)
{
    // Also protects at(0) below, which needs at least one character.
    if (poznamka.trimmed().isEmpty())
        return 0;
    const QChar druh = poznamka.at(0);
    if (druh == QLatin1Char('N') || druh == QLatin1Char('O')) {
        // The fields add up, and later years read more of them: 10, 4 and 3 days in the first
        // three give 14 for 2003 and 17 for 2005; from 2008 positions 50 to 52 join in.
        int dny = cislo_na_pozici(poznamka, 23, 25) + cislo_na_pozici(poznamka, 26, 28);
        if (rok > 2003)
            dny += cislo_na_pozici(poznamka, 41, 43);
        if (rok > 2007)
            dny += cislo_na_pozici(poznamka, 50, 52);
        return dny;
    }
    if (druh == QLatin1Char('P'))
        return cislo_na_pozici(poznamka, 6, 8);
    return 0;
}

std::vector<RadekEvidencnichListu> evidencni_listy(db::Database &mzdy, const std::vector<RadekListiny> &radky,
                                                   const std::set<int> &nahrady, bool proplacime, int rok, int mes_od,
                                                   int mes_do)
{
    std::vector<RadekEvidencnichListu> out;
    po_pracovnicich(radky, [&](const RadekListiny *a, const RadekListiny *b) {
        RadekEvidencnichListu r;
        r.cislo = a->Cislo_pracovnika;
        r.jmeno = a->Prijmeni + QLatin1Char(' ') + a->Jmeno;
        for (; a != b; ++a) {
            // With `proplacime`, a module 4 row with a zero amount brings no days. A module 5 row
            // counts only when its column is in `nahrady`.
            if (a->Modul == 2)
                r.hruba += a->Hodnota;
            else if (a->Modul == 61)
                r.zaklad += a->Hodnota;
            else if (a->Modul == 4 && !(proplacime && nula(a->Hodnota)))
                r.dnyDavek += dny_davky_pro_evidenci(a->Poznamka, rok);
            else if (a->Modul == 5 && nahrady.count(a->Sloupec)) {
                // In a module 5 row the note holds the Id_hrube of the record to look up; a note
                // that is not a whole number is passed over.
                bool ok = false;
                const qlonglong id = a->Poznamka.trimmed().toLongLong(&ok);
                if (!ok)
                    continue;
                const auto z = mzdy.select(QStringLiteral("SELECT Dnu_kalendarnich FROM Nahrady WHERE Id_hrube=:id AND Mesic=:m"),
                                           {{QStringLiteral("id"), id}, {QStringLiteral("m"), a->Mesic}});
                if (!z.empty())
                    r.dnyDavek += int(z.front().value(0).toDouble());
            }
        }
        const auto s = mzdy.select(QStringLiteral("SELECT SUM(Dnu_kalendarnich) FROM Nahrady WHERE Celkova_nahrada=0 AND "
                                                  "Cislo_pracovnika=:c"),
                                   {{QStringLiteral("c"), r.cislo}});
        if (!s.empty())
            r.dnyDavek += int(s.front().value(0).toDouble());
        // Days, base or gross alone is enough for a line. The days of employment are looked up
        // only for workers who get one, which spares a query for the rest.
        if (r.dnyDavek > 0 || !nula(r.zaklad) || !nula(r.hruba)) {
            r.dnyPomeru = dny_pomeru(mzdy, r.cislo, rok, mes_od, mes_do);
            out.push_back(r);
        }
    });
    return out;
}

std::vector<DetiPracovnika> deti_pracovniku(const std::vector<RadekListiny> &radky, int rok)
{
    std::vector<DetiPracovnika> out;
    po_pracovnicich(radky, [&](const RadekListiny *a, const RadekListiny *b) {
        DetiPracovnika p;
        p.hlavicka = QStringLiteral("%1 - %2  %3").arg(a->Cislo_pracovnika).arg(a->Prijmeni, a->Jmeno);
        int pocet = 0;
        QString text;
        for (; a != b; ++a) {
            const QString &t = a->Poznamka;
            // Rows with the same note go to the same child line. The whole text is compared,
            // including the amount at 94 to 100, so a changed amount opens a new line.
            if (p.deti.empty() || t != text) {
                RadekDitete d;
                // mid counts from 0, so this reads positions 81 to 93, directly before the amount
                // that cislo_na_pozici takes from 94.
                const QString rc = t.mid(80, 13).trimmed();
                d.popis = t.mid(0, 30).trimmed() + QLatin1Char(' ') + t.mid(30, 20).trimmed() + QStringLiteral(", ")
                          + t.mid(50, 30).trimmed() + QStringLiteral(", rod.č. ") + rc;
                bool ok = false;
                const int yy = rc.left(2).toInt(&ok);
                if (ok && rc.left(2).size() == 2) {
                    // Two digits up to 50 fall in the 2000s, the rest in the 1900s: 04 gives 2004
                    // and 85 gives 1985. Only years are compared, so a child born in 2004 is
                    // marked for the whole of 2022.
                    const int narozen = yy < 51 ? 2000 + yy : 1900 + yy;
                    d.starsi = rok - narozen >= 18;
                }
                p.deti.push_back(d);
                text = t;
            }
            if (a->Mesic < 1 || a->Mesic > 12)
                continue;
            const double c = cislo_na_pozici(t, 94, 100);
            p.deti.back().castky[size_t(a->Mesic)] += c;
            p.soucet[size_t(a->Mesic)] += c;
            ++pocet;
        }
        // Counts the amounts of all the worker's children together; with just one, the footer
        // would only repeat it.
        p.pata = pocet >= 2;
        out.push_back(p);
    });
    return out;
}

Prumery prumery(db::Database &mzdy, const std::vector<RadekListiny> &radky, int mesod, int mesdo)
{
    Prumery p;
    po_pracovnicich(radky, [&](const RadekListiny *a, const RadekListiny *b) {
        RadekPrumeru r;
        r.cislo = a->Cislo_pracovnika;
        r.jmeno = a->Prijmeni + QLatin1Char(' ') + a->Jmeno;
        for (; a != b; ++a) {
            if (a->Modul == 2)
                r.prijem += a->Hodnota;
            else if (a->Modul == 51 || a->Modul == 52)
                r.dny += a->Hodnota;
            else if (a->Modul == 53 || a->Modul == 54)
                r.hodiny += a->Hodnota;
        }
        for (int m = mesod; m <= mesdo; ++m) {
            // A month without its table is skipped, since a query on it would fail.
            if (!mzdy.tableExists(hrube(m)))
                continue;
            for (const db::Record &z : mzdy.select(QStringLiteral("SELECT SUM(Dny_neod), SUM(Hod_neod) FROM %1 WHERE Modul=4 AND "
                                                                  "Cislo_pracovnika=:c")
                                                       .arg(hrube(m)),
                                                   {{QStringLiteral("c"), r.cislo}})) {
                // Taken off the payslip sums: 20 days less 2 in Dny_neod leave 18.
                r.dny -= z.value(0).toDouble();
                r.hodiny -= z.value(1).toDouble();
            }
        }
        // Added before the test below, so the totals also hold workers who get no line.
        p.prijem += r.prijem;
        p.dny += r.dny;
        p.hodiny += r.hodiny;
        // Without income, a worker is listed only when both days and hours are left; either one
        // alone is not enough.
        if (!nula(r.prijem) || (!nula(r.dny) && !nula(r.hodiny)))
            p.radky.push_back(r);
    });
    return p;
}

} // namespace payroll::tisky
