/*
 * Sums worked days and hours per employee from a month's wage rows, and lays a month out as text.
 * The database side returns records holding one slot per day, day 1 at index 0, and the layout
 * functions take such arrays. Headings and values are built separately but share column widths, so
 * a width changed in one must change in its counterpart. Weeks start on Monday throughout.
 */
#include "payroll/prints/worked_time.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "payroll/tables/month_tables.h"

#include <cmath>

namespace payroll::tisky {

namespace {

// The tolerance keeps rounding remainders of summed doubles from counting as work; negative
// corrections still count.
bool nenula(double v)
{
    return std::abs(v) > 0.001;
}

void pricti(DnyHodiny &c, double dny, double hodiny)
{
    c.dny += dny;
    c.hodiny += hodiny;
}

// Text that is not a number gives 0, which is neither a valid day nor a month, so such a date
// fails the calendar test below.
int cislo_textu(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

const char *const zkratky[7] = {"Po", "Út", "St", "Čt", "Pá", "So", "Ne"};

} // namespace

bool DnyHodiny::nenulove() const
{
    return nenula(dny) || nenula(hodiny);
}

DnyHodiny DobaPracovnika::celkem() const
{
    return {kalendar.dny + jine.dny + nezadane.dny, kalendar.hodiny + jine.hodiny + nezadane.hodiny};
}

// Walks the rows once and starts a new record whenever the employee number changes, so one
// employee's rows must arrive next to each other.
std::vector<DobaPracovnika> odpracovana_doba(db::Database &mzdy, int mesic, int rok, const Meze &meze,
                                             Trideni trideni, const DruhyData &druhy)
{
    const Podminka p = podminka_vyberu(meze);
    db::Query q(mzdy, QStringLiteral("select Cislo_pracovnika,Prijmeni,Jmeno,Datum,Dny_od,Hod_od from %1 where %2"
                                     " and ((modul=1) or (modul=3))")
                          .arg(hrube(mesic), p.sql) +
                          razeni(trideni, QStringLiteral("Pocitadlo")));
    q.bindAll(p.params);
    const int dnu = framework::dni_v_mesici(mesic, rok);
    std::vector<DobaPracovnika> out;
    DobaPracovnika d;
    bool otevreny = false;
    const auto uzavri = [&] {
        if (!otevreny)
            return;
        // The chosen kinds only decide whether the employee is listed; a listed record keeps the
        // sums of all three kinds.
        if ((druhy.kalendar && d.kalendar.nenulove()) || (druhy.jine && d.jine.nenulove()) ||
            (druhy.nezadane && d.nezadane.nenulove())) {
            for (int den = 1; den <= dnu; ++den) {
                if (!nenula(d.dny[size_t(den - 1)]) && !nenula(d.hodiny[size_t(den - 1)]))
                    continue;
                // The weekend split is made from the per-day sums, so it covers dated work of this
                // month only. Qt numbers Saturday 6 and Sunday 7.
                pricti(QDate(rok, mesic, den).dayOfWeek() >= 6 ? d.vikend : d.pracovni, d.dny[size_t(den - 1)],
                       d.hodiny[size_t(den - 1)]);
            }
            out.push_back(d);
        }
        // Reset even when the employee was not listed, or the sums would run into the next one.
        d = DobaPracovnika{};
    };
    while (q.next()) {
        const int cislo = int(q.integer(0));
        if (!otevreny || cislo != d.cislo) {
            uzavri();
            otevreny = true;
            d.cislo = cislo;
        }
        d.prijmeni = q.text(1);
        d.jmeno = q.text(2);
        const QString datum = q.text(3).trimmed();
        const double dny = q.number(4), hodiny = q.number(5);
        if (datum.isEmpty()) {
            if (nenula(dny) || nenula(hodiny))
                pricti(d.nezadane, dny, hodiny);
            continue;
        }
        // The day is read from characters 0-1 and the month from 3-4: "05.03." gives 5 and 3,
        // which for March lands at index 4. Another month or an impossible day goes to the other
        // sums instead.
        const int den = cislo_textu(datum.mid(0, 2));
        const int m = cislo_textu(datum.mid(3, 2));
        if (m == mesic && den >= 1 && den <= dnu) {
            d.dny[size_t(den - 1)] += dny;
            d.hodiny[size_t(den - 1)] += hodiny;
            pricti(d.kalendar, dny, hodiny);
        } else {
            pricti(d.jine, dny, hodiny);
        }
    }
    // No number change follows the last employee, so the record is closed here; with no rows it
    // does nothing.
    uzavri();
    return out;
}

int posun_mesice(int mesic, int rok)
{
    return QDate(rok, mesic, 1).dayOfWeek() - 1;
}

// Cells without a day hold 0. The latest start is a Sunday, offset 6, so 31 days end at index 36
// and fit the 42 cells.
std::array<int, 42> bunky_tydnu(int mesic, int rok)
{
    std::array<int, 42> b{};
    const int posun = posun_mesice(mesic, rok);
    for (int den = 1; den <= framework::dni_v_mesici(mesic, rok); ++den)
        b[size_t(posun + den - 1)] = den;
    return b;
}

// A 31-day month starting on Wednesday has its last day at index 2 + 31 - 1 = 32, and 32 / 7 + 1
// gives 5 weeks.
int tydnu_mesice(int mesic, int rok)
{
    const int posledni = posun_mesice(mesic, rok) + framework::dni_v_mesici(mesic, rok) - 1;
    return posledni / 7 + 1;
}

QString radek_tydne(const std::array<int, 42> &bunky, int tyden)
{
    QString s = QStringLiteral(" ");
    for (int i = 0; i < 7; ++i) {
        const int den = bunky[size_t(tyden * 7 + i)];
        // Each day takes eight characters, the same as a value cell, blank or not.
        s += den ? QStringLiteral("%1.     ").arg(den, 2, 10, QLatin1Char('0')) : QString(8, QLatin1Char(' '));
    }
    return s;
}

QString bunka_tydne(double v)
{
    if (!nenula(v))
        return QString(8, QLatin1Char(' '));
    QString s = framework::cislo_na_text(6, 2, v);
    // Whole numbers lose their zero decimals but keep the width, so the units stay aligned.
    if (s.endsWith(QStringLiteral(".00")))
        s.replace(s.size() - 3, 3, QStringLiteral("   "));
    return s + QStringLiteral("  ");
}

QString hodnoty_tydne(const std::array<int, 42> &bunky, int tyden, const std::array<double, 31> &hodnoty)
{
    QString s;
    for (int i = 0; i < 7; ++i) {
        const int den = bunky[size_t(tyden * 7 + i)];
        s += bunka_tydne(den ? hodnoty[size_t(den - 1)] : 0);
    }
    return s;
}

// Odd and even day numbers go on separate lines, each day taking three characters on every line; a
// bar closes each Sunday.
QStringList zahlavi_siroke(int mesic, int rok)
{
    QString liche = QStringLiteral("   "), sude = liche, dny = liche, cara = QStringLiteral("---");
    for (int den = 1; den <= framework::dni_v_mesici(mesic, rok); ++den) {
        const QString cislo = QStringLiteral("%1.").arg(den, 2);
        (den % 2 ? liche : sude) += cislo;
        (den % 2 ? sude : liche) += QStringLiteral("   ");
        const int wd = QDate(rok, mesic, den).dayOfWeek();
        dny += QString::fromUtf8(zkratky[wd - 1]) + QLatin1Char(' ');
        cara += QStringLiteral("---");
        if (wd == 7)
            for (QString *s : {&liche, &sude, &dny, &cara})
                *s += QLatin1Char('|');
    }
    return {liche, sude, dny, cara};
}

// Prints every second day, so a value can use six characters, the width of two days in the
// heading.
QString hodnoty_siroke(int mesic, int rok, const std::array<double, 31> &hodnoty, bool liche)
{
    QString out;
    for (int den = liche ? 1 : 2; den <= framework::dni_v_mesici(mesic, rok); den += 2) {
        const double v = hodnoty[size_t(den - 1)];
        const bool prazdna = !nenula(v);
        QString s = prazdna ? QStringLiteral("    . ") : framework::desetinny_text(v).rightJustified(6);
        const int wd = QDate(rok, mesic, den).dayOfWeek();
        // A Monday value also spans the Sunday before it, whose bar falls inside the field: an
        // empty cell shows it in the middle, a filled one only widens by a space.
        if (wd == 1) {
            if (prazdna)
                s.insert(3, QLatin1Char('|'));
            else
                s.prepend(QLatin1Char(' '));
        }
        if (wd == 7)
            s += QLatin1Char('|');
        out += s;
    }
    return out;
}

// An invalid date leaves that end open. Both limits are inclusive: employment ending on the 1st
// still counts for that month.
bool trva_v_mesici(const QDate &od, const QDate &do_, int mesic, int rok)
{
    const QDate prvni(rok, mesic, 1);
    const QDate posledni(rok, mesic, framework::dni_v_mesici(mesic, rok));
    if (od.isValid() && od > posledni)
        return false;
    return !do_.isValid() || do_ >= prvni;
}

std::vector<KartaRastru> rastr_dochazky(db::Database &mzdy, int mesic, int rok, const Meze &meze, Trideni trideni)
{
    const Podminka p = podminka_vyberu(meze, QStringLiteral("cislo"));
    const QString poradi = trideni == Trideni::Abecedne ? QStringLiteral(" order by Prijmeni,Jmeno,Cislo,Pocitadlo")
                                                        : QStringLiteral(" order by Cislo,Pocitadlo");
    db::Query q(mzdy, QStringLiteral("select Cislo,Prijmeni,Jmeno,pomer_od,pomer_do from Os_karty where ") + p.sql + poradi);
    q.bindAll(p.params);
    std::vector<KartaRastru> out;
    while (q.next())
        if (trva_v_mesici(q.date(3), q.date(4), mesic, rok))
            out.push_back({int(q.integer(0)), q.text(1), q.text(2)});
    return out;
}

// Stops at the month's last day, whereas the numbers below run to the given end; both use two
// characters and three spaces per day, so they line up.
QString dny_tydne_rastru(int mesic, int rok, int od, int do_)
{
    static const char *const velke[7] = {"PO", "ÚT", "ST", "ČT", "PÁ", "SO", "NE"};
    QStringList s;
    for (int den = od; den <= std::min(do_, framework::dni_v_mesici(mesic, rok)); ++den)
        s << QString::fromUtf8(velke[QDate(rok, mesic, den).dayOfWeek() - 1]);
    return s.join(QStringLiteral("   "));
}

QString cisla_rastru(int od, int do_)
{
    QStringList s;
    for (int den = od; den <= do_; ++den)
        s << QStringLiteral("%1").arg(den, 2, 10, QLatin1Char('0'));
    return s.join(QStringLiteral("   "));
}

} // namespace payroll::tisky
