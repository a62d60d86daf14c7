/*
 * Spreads the hours and crowns of chosen months over cost centres and performances and turns them
 * into print lines. The steps have an order: kontrola_sumare checks the settings and the month
 * tables, nacti_sumar inserts rows into a work table with the fields of poleSumare, and cti_sumar
 * reads that table back sorted and adds it up. The steps share the work table and the settings, so
 * loading and reading need the same NastaveniSumare. A key of -1 stands for merged groups, and
 * sloupce_sumare decides which of the 13 slots belongs to which month or to the total.
 */
#include "payroll/prints/cost_centre_sums.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "payroll/payslip/rounding.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/definitions.h"

#include <cmath>
#include <map>

namespace payroll::tisky {

// Missing tables are gathered over all ticked months, so one message lists them together. The
// check for nothing to sum comes last and is reached when the tables are complete.
QString kontrola_sumare(db::Database &mzdy, const NastaveniSumare &n)
{
    if (pocet_mesicu(n.mesice) == 0)
        return QStringLiteral("Nevybrali jste žádný měsíc pro sumarizaci - nelze pokračovat.");
    QString chybi;
    for (int m = 1; m <= 12; ++m) {
        if (!n.mesice[size_t(m - 1)])
            continue;
        if (!mzdy.tableExists(hrube(m)))
            chybi += QStringLiteral("- nebyl nalezen soubor \"HRUBE%1.DB\"\n").arg(dve_cislice(m));
        if (!mzdy.tableExists(listina(m)))
            chybi += QStringLiteral("- nebyl nalezen soubor \"LISTIN%1.DB\"\n").arg(dve_cislice(m));
    }
    if (!chybi.isEmpty())
        return QStringLiteral("Sestavu nelze zpracovat, protože:\n\n") + chybi + QStringLiteral("\nNelze pokračovat");
    if (!n.koruny && !n.nejakeHodiny())
        return QStringLiteral("Nevybrali jste, co sumarizovat - nelze pokračovat.");
    return {};
}

// The insert in nacti_sumar leaves Pocitadlo out, so the database numbers the rows. cti_sumar
// sorts by it last, which keeps rows with equal keys in the order of loading.
std::vector<db::FieldDef> poleSumare()
{
    return {db::autoinc("Pocitadlo"), db::smallint("mesic"), db::smallint("stredisko"), db::smallint("vykon"),
            db::money("hodiny"),      db::money("Kcs")};
}

// The two By_ indexes match the two sort orders of cti_sumar; a change to one side wants the same
// change on the other.
std::vector<db::IndexDef> indexySumare()
{
    return {db::IndexDef{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true},
            db::IndexDef{QStringLiteral("By_stredisko"), {QStringLiteral("stredisko"), QStringLiteral("vykon"), QStringLiteral("mesic")}},
            db::IndexDef{QStringLiteral("By_vykon"), {QStringLiteral("vykon"), QStringLiteral("stredisko"), QStringLiteral("mesic")}}};
}

namespace {

// Surrounding blanks are accepted, but an entirely blank text fails like any other non-number, and
// the message quotes the text untrimmed.
io::Result<int> cele(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        return io::Result<int>::failure(QStringLiteral("'%1' není platné celé číslo.").arg(t));
    return n;
}

io::Result<double> realne(const QString &t)
{
    bool ok = false;
    const double d = QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return io::Result<double>::failure(QStringLiteral("'%1' není platné číslo.").arg(t));
    return d;
}

// Writes the rows of one month through a single prepared insert. It keeps references to the
// database and the settings, so it must not outlive the month's pass that creates it.
struct Zapis {
    db::Database &mzdy;
    db::Query vloz;
    const NastaveniSumare &n;
    int mesic = 0;

    void operator()(int stredisko, int vykon, double hodiny, double kc)
    {
        // Rows with neither hours nor crowns are dropped, which also swallows a remainder that is
        // zero up to floating-point noise.
        if (std::abs(hodiny) < 0.001 && std::abs(kc) < 0.001)
            return;
        vloz.bindInteger(1, mesic);
        // Merging just replaces the key by -1. The rows stay separate here and cti_sumar adds them
        // up as one group.
        vloz.bindInteger(2, n.strediskaDohromady ? -1 : stredisko);
        vloz.bindInteger(3, n.vykonyDohromady ? -1 : vykon);
        vloz.bindNumber(4, hodiny);
        vloz.bindNumber(5, zaokrouhleni::na_desetiny(kc, 2));
        vloz.exec();
    }
};

} // namespace

// Only inserts, so rows from an earlier run stay unless the caller has emptied the table. Each
// month is a transaction of its own: a stop or a bad note leaves the months already committed in
// place.
io::Result<bool> nacti_sumar(db::Database &mzdy, const QString &tabulka, const NastaveniSumare &n, const PrubehSumare &prubeh)
{
    using R = io::Result<bool>;
    const Podminka p = podminka_vyberu(n.meze);
    for (int m = 1; m <= 12; ++m) {
        if (!n.mesice[size_t(m - 1)])
            continue;
        if (prubeh && !prubeh(m))
            return false;
        db::Transaction t(mzdy);
        Zapis zapis{mzdy,
                    db::Query(mzdy, QStringLiteral("insert into %1 (mesic, stredisko, vykon, hodiny, Kcs) values (?, ?, ?, ?, ?)")
                                        .arg(tabulka)),
                    n, m};
        double nejvetsi = -999999999.99, rozdeleno = 0;
        int stNej = 0, vyNej = 0;
        // Remembers the group with the largest amount, which later takes the month's remainder.
        // The strict comparison keeps the earlier group on a tie, so the order of both queries
        // matters.
        const auto soutez = [&](double kc, int st, int vy) {
            if (kc > nejvetsi) {
                nejvetsi = kc;
                stNej = st;
                vyNej = vy;
            }
        };
        {
            db::Query q(mzdy, QStringLiteral("select Stredisko, Vykon, sum(Hod_od), sum(Hod_neod), sum(Hod_vedl), sum(Kc_cel) from %1 "
                                             "where (modul=1) and %2 group by Stredisko, Vykon order by Stredisko, Vykon")
                                  .arg(hrube(m), p.sql));
            q.bindAll(p.params);
            while (q.next()) {
                const int st = int(q.integer(0)), vy = int(q.integer(1));
                const double kcCel = q.number(5);
                const double kc = n.koruny ? kcCel : 0;
                // Unticked kinds of hours count as zero; with 100, 8 and 4 hours and hodNeod
                // unticked the row gets 104.
                const double hod = (n.hodOd ? q.number(2) : 0) + (n.hodNeod ? q.number(3) : 0) + (n.hodVedl ? q.number(4) : 0);
                zapis(st, vy, hod, kc);
                soutez(kc, st, vy);
                rozdeleno += kcCel;
            }
        }
        if (n.koruny || n.hodOd) {
            // The percent signs of the like patterns are followed by a quote, not a digit, so arg
            // does not take them for place markers.
            db::Query q(mzdy, QStringLiteral("select Poznamka, Hodnota from %1 where ((Poznamka like 'ST PLAT%') or "
                                             "(Poznamka like 'OS OH%')) and %2 order by rowid")
                                  .arg(listina(m), p.sql));
            q.bindAll(p.params);
            while (q.next()) {
                const QString nota = q.text(0);
                // Notes have a fixed layout, counted from 0: the cost centre at 9 to 10, the
                // performance at 12 to 14 and, for "ST PLAT", the hours at 25 to 34.
                const auto st = cele(nota.mid(9, 2));
                if (!st)
                    return R::failure(st.error());
                const auto vy = cele(nota.mid(12, 3));
                if (!vy)
                    return R::failure(vy.error());
                double hod = 0;
                if (n.hodOd && nota.startsWith(QLatin1String("ST PLAT"))) {
                    const auto h = realne(nota.mid(25, 10));
                    if (!h)
                        return R::failure(h.error());
                    hod = h.value();
                }
                double kc = 0;
                if (n.koruny) {
                    kc = q.number(1);
                    rozdeleno += kc;
                    soutez(kc, st.value(), vy.value());
                }
                zapis(st.value(), vy.value(), hod, kc);
            }
        }
        // Whatever the month's total holds beyond the distributed amounts goes to the largest
        // group, without hours. With 50000 in total and 49998 distributed, that group gets a
        // further row of 2.
        if (n.koruny) {
            db::Query q(mzdy, QStringLiteral("select sum(Hodnota) from %1 where (modul=2) and %2").arg(listina(m), p.sql));
            q.bindAll(p.params);
            // A sum over no rows still returns one row, holding null, hence the isNull test.
            const double celkem = q.next() && !q.isNull(0) ? q.number(0) : 0;
            if (nejvetsi == -999999999.99)
                stNej = vyNej = 0;
            zapis(stNej, vyNej, 0, celkem - rozdeleno);
        }
        t.commit();
    }
    return true;
}

// Ticked months close up to the left and the total follows them: March and May give 3, 5, 100 and
// then -1. Twelve months plus the total just fill the 13 slots.
std::array<int, 13> sloupce_sumare(const VybraneMesice &m)
{
    std::array<int, 13> s;
    s.fill(-1);
    size_t k = 0;
    for (int i = 0; i < 12; ++i)
        if (m[size_t(i)])
            s[k++] = i + 1;
    s[k] = 100;
    return s;
}

// The table starts at five months, hence the - 5: six months read index 1, which is 248.
int sirka_sumare(int pocetMesicu)
{
    static const int sirky[] = {227, 248, 269, 290, 311, 332, 353, 380};
    if (pocetMesicu <= 4)
        return 210;
    return sirky[std::min(pocetMesicu, 12) - 5];
}

QString nadpis_sloupce_sumare(int slot, int rok)
{
    if (slot == 100)
        return QStringLiteral("CELKEM");
    if (slot >= 1 && slot <= 12)
        return framework::nazev_mesice(slot, rok);
    return {};
}

namespace {

struct Soucty {
    std::array<double, 13> hodiny{}, koruny{};
};

QString cislo(int v)
{
    return v == -1 ? QStringLiteral("..") : QString::number(v);
}

} // namespace

// Adds up by control breaks: the sorted rows pass once, and a change of key closes the finished
// group before the new row is counted.
TiskSumare cti_sumar(db::Database &mzdy, const QString &tabulka, const NastaveniSumare &n)
{
    TiskSumare t;
    t.sloupce = sloupce_sumare(n.mesice);
    const QString poradi = n.vykonStredisko ? QStringLiteral("vykon, stredisko, mesic") : QStringLiteral("stredisko, vykon, mesic");
    db::Query q(mzdy, QStringLiteral("select mesic, stredisko, vykon, hodiny, Kcs from %1 order by %2, Pocitadlo").arg(tabulka, poradi));
    const auto hodnoty = [&](const std::array<double, 13> &v, bool koruny) {
        std::array<QString, 13> out;
        for (size_t k = 0; k < 13; ++k)
            if (t.sloupce[k] != -1)
                out[k] = koruny ? framework::cislo_na_text(0, 2, v[k]) : framework::desetinny_text(v[k]);
        return out;
    };
    Soucty vnitrni, vnejsi, celkem;
    bool otevreno = false;
    int vnejsiKlic = 0, vnitrniKlic = 0, st = 0, vy = 0;
    const auto uzavriVnitrni = [&] {
        // The rule goes under the last line of a group, so the hours line gets it when no crowns
        // line follows.
        if (n.nejakeHodiny())
            t.radky.push_back({RadekTiskuSumare::Hodiny, cislo(st), cislo(vy), hodnoty(vnitrni.hodiny, false), !n.koruny});
        if (n.koruny)
            t.radky.push_back({RadekTiskuSumare::Koruny, cislo(st), cislo(vy), hodnoty(vnitrni.koruny, true), true});
        vnitrni = {};
    };
    const auto uzavriVnejsi = [&] {
        const QString popis = (n.vykonStredisko ? QStringLiteral("součet  za  výkon  ") : QStringLiteral("součet  za  středisko  "))
                              + cislo(vnejsiKlic) + QStringLiteral(" :");
        if (n.nejakeHodiny())
            t.radky.push_back({RadekTiskuSumare::SoucetHodiny, popis, {}, hodnoty(vnejsi.hodiny, false), !n.koruny});
        if (n.koruny)
            t.radky.push_back({RadekTiskuSumare::SoucetKoruny, popis, {}, hodnoty(vnejsi.koruny, true), true});
        vnejsi = {};
    };
    while (q.next()) {
        const int mesic = int(q.integer(0));
        const int s = int(q.integer(1)), v = int(q.integer(2));
        const int ven = n.vykonStredisko ? v : s, dovnitr = n.vykonStredisko ? s : v;
        // A new outer key closes the inner group even if the inner key stays the same. The inner
        // lines must come out before the outer sum, and st and vy still hold the old group here.
        if (otevreno && (ven != vnejsiKlic || dovnitr != vnitrniKlic))
            uzavriVnitrni();
        if (otevreno && ven != vnejsiKlic)
            uzavriVnejsi();
        otevreno = true;
        vnejsiKlic = ven;
        vnitrniKlic = dovnitr;
        st = s;
        vy = v;
        const double h = q.number(3), kc = q.number(4);
        for (size_t k = 0; k < 13; ++k) {
            // A row counts in its month's slot and in the total. With slots 3, 5, 100 a March row
            // goes to slots 0 and 2; empty slots match nothing.
            if (t.sloupce[k] != mesic && t.sloupce[k] != 100)
                continue;
            for (Soucty *x : {&vnitrni, &vnejsi, &celkem}) {
                x->hodiny[k] += h;
                x->koruny[k] += kc;
            }
        }
    }
    // No later row closes the last groups, so it is done here; an empty table yields no lines.
    if (otevreno) {
        uzavriVnitrni();
        uzavriVnejsi();
    }
    t.hodinyCelkem = hodnoty(celkem.hodiny, false);
    t.korunyCelkem = hodnoty(celkem.koruny, true);
    return t;
}

} // namespace payroll::tisky
