/*
 * Payslip rows, which hold one amount each, are gathered here into one record per worker and month
 * or per worker, and a record is formatted for display. napln_vl runs the union query over the
 * months, adds up amounts while the key stays the same and writes a record when it changes, so it
 * depends on the order of that query. Table definition and insert take their field names from
 * pole_sloupce and must get the same column count. The breakdown functions work from the module
 * bounds and touch no database.
 */
#include "payroll/prints/payslip_grid.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/definitions.h"

#include <cmath>
#include <vector>

namespace payroll::tisky {

namespace {

bool nula(double v)
{
    return std::abs(v) <= 0.001;
}

db::IndexDef ix(const char *jmeno, const char *pole)
{
    return db::IndexDef{QString::fromLatin1(jmeno), QString::fromLatin1(pole).split(QLatin1Char(';'))};
}

// The union of the months whose table exists, only the fields the fill needs.
SjednoceniMesicu sjednoceni_vl(db::Database &mzdy, const VyberListiny &v)
{
    SjednoceniMesicu s;
    const Podminka mk = maska(v.meze);
    QStringList casti;
    // The range is clamped to real months: 0 to 14 reads 1 to 12. A start after the end gives no
    // pass, and the query stays empty.
    for (int m = std::max(v.mesic_od, 1); m <= std::min(v.mesic_do, 12); ++m) {
        if (!mzdy.tableExists(listina(m)))
            continue;
        // Each part uses the same parameter names, so one set of values bound once serves the
        // whole union.
        casti << QStringLiteral("select Cislo_pracovnika, Mesic, Prijmeni, Jmeno, Sloupec, Hodnota from %1 where "
                                "((cislo_pracovnika>=:od) and (cislo_pracovnika<=:do) and (modul>=1) and (modul<=14)%2)")
                     .arg(listina(m), mk.sql);
        s.mesice.push_back(m);
    }
    if (!casti.isEmpty()) {
        // "union all" keeps equal rows; a plain union would merge two identical amounts and lose
        // one. The order is required too, since the fill recognises a group only by its
        // neighbouring rows.
        s.sql = casti.join(QStringLiteral(" union all ")) + QStringLiteral(" order by Cislo_pracovnika, Mesic");
        s.params = mk.params;
        s.params.insert(QStringLiteral("od"), v.meze.cislo_od);
        s.params.insert(QStringLiteral("do"), v.meze.cislo_do);
    }
    return s;
}

} // namespace

QString pole_sloupce(int sloupec)
{
    return QStringLiteral("sl_") + framework::ZeroPad(sloupec, 2);
}

QString nadpis_sloupce(int sloupec)
{
    return QStringLiteral("sl. ") + framework::ZeroPad(sloupec, 2);
}

// The field order fits zacatek(): by months, Pocitadlo to Jmeno take 0 to 4, so column 1 is field
// 5 = 1 + 4. When summed, Mesic is absent and column 1 is field 4 = 1 + 3.
std::vector<db::FieldDef> poleVL(int sloupcu, bool sumarne)
{
    std::vector<db::FieldDef> p{db::autoinc("Pocitadlo"), db::integer("Cislo_pracovnika")};
    if (!sumarne)
        p.push_back(db::smallint("Mesic"));
    p.push_back(db::alpha("Prijmeni", 30));
    p.push_back(db::alpha("Jmeno", 20));
    for (int c = 1; c <= sloupcu; ++c)
        p.push_back(db::FieldDef{pole_sloupce(c), db::FieldType::Number, 0, false});
    return p;
}

// The names are numbered like the order choices of the browse, so By_tr1 and By_tr2 exist in both
// variants with different fields. The closing Pocitadlo gives records with equal keys a fixed
// order.
std::vector<db::IndexDef> indexyVL(bool sumarne)
{
    std::vector<db::IndexDef> i{db::IndexDef{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true}};
    if (sumarne) {
        i.push_back(ix("By_tr1", "Cislo_pracovnika;Pocitadlo"));
        i.push_back(ix("By_tr2", "Prijmeni;Jmeno;Pocitadlo"));
    } else {
        i.push_back(ix("By_tr1", "Cislo_pracovnika;Mesic;Pocitadlo"));
        i.push_back(ix("By_tr2", "Prijmeni;Jmeno;Mesic;Pocitadlo"));
        i.push_back(ix("By_tr3", "Mesic;Cislo_pracovnika;Pocitadlo"));
        i.push_back(ix("By_tr4", "Mesic;Prijmeni;Jmeno;Pocitadlo"));
    }
    return i;
}

bool napln_vl(db::Database &mzdy, const QString &tabulka, int sloupcu, const VyberListiny &v, const Prubeh &prubeh)
{
    const SjednoceniMesicu s = sjednoceni_vl(mzdy, v);
    if (s.sql.isEmpty())
        return true;
    int pocet = 0;
    // Counting runs the whole union once more, so it is done only when progress is reported.
    if (prubeh) {
        db::Query c(mzdy, QStringLiteral("select count(*) from (%1)").arg(s.sql));
        c.bindAll(s.params);
        if (c.next())
            pocet = int(c.integer(0));
    }

    // The names must stand in the order in which zapis binds its values. By months with 2 columns
    // that makes ?1 to ?6. Pocitadlo is left out because it numbers itself.
    QStringList pole{QStringLiteral("\"Cislo_pracovnika\"")};
    if (!v.sumarne)
        pole << QStringLiteral("\"Mesic\"");
    pole << QStringLiteral("\"Prijmeni\"") << QStringLiteral("\"Jmeno\"");
    for (int c = 1; c <= sloupcu; ++c)
        pole << QLatin1Char('"') + pole_sloupce(c) + QLatin1Char('"');
    QStringList mista;
    for (int i = 1; i <= pole.size(); ++i)
        mista << QStringLiteral("?%1").arg(i);

    // The early returns below leave without a commit, so a stopped fill keeps none of its records.
    db::Transaction t(mzdy);
    db::Query vloz(mzdy, QStringLiteral("insert into \"%1\" (%2) values (%3)").arg(tabulka, pole.join(QLatin1Char(',')),
                                                                               mista.join(QLatin1Char(','))));
    // One place more than there are columns, so column c is at index c and index 0 stays unused.
    std::vector<double> soucty(size_t(sloupcu) + 1, 0.0);
    int cislo = 0, mesic = 0;
    QString prijmeni, jmeno;
    bool skupina = false;
    const auto zapis = [&] {
        int p = 1;
        vloz.bindInteger(p++, cislo);
        if (!v.sumarne)
            vloz.bindInteger(p++, mesic);
        vloz.bindText(p++, prijmeni);
        vloz.bindText(p++, jmeno);
        for (int c = 1; c <= sloupcu; ++c, ++p) {
            if (nula(soucty[size_t(c)]))
                vloz.bindNull(p);
            else
                vloz.bindNumber(p, soucty[size_t(c)]);
        }
        vloz.exec();
        // Must follow the insert; without it the next group would start with the amounts of this
        // one.
        std::fill(soucty.begin(), soucty.end(), 0.0);
    };

    db::Query q(mzdy, s.sql);
    q.bindAll(s.params);
    int precteno = 0;
    while (q.next()) {
        const int c = int(q.integer(0));
        const int m = int(q.integer(1));
        // For worker 7 in months 1, 1, 2 and then worker 9, by months a record is written at the
        // change to month 2 and again at worker 9. When summed, the month is ignored and worker 7
        // gets one record.
        if (skupina && (c != cislo || (!v.sumarne && m != mesic)))
            zapis();
        if (!skupina || c != cislo || (!v.sumarne && m != mesic)) {
            cislo = c;
            mesic = m;
            // The name comes from the first row of the group, so a summed record carries that of
            // the earliest month read.
            prijmeni = q.text(2);
            jmeno = q.text(3);
            skupina = true;
        }
        const int sloupec = int(q.integer(4));
        // The bound protects the vector: a row with a column outside the table is read but adds
        // nothing.
        if (sloupec >= 1 && sloupec <= sloupcu && sloupec <= sloupce::MaxSloupec)
            soucty[size_t(sloupec)] += q.number(5);
        // Progress is reported at rows 250, 500 and so on, which keeps the calls few in a long
        // read.
        if (prubeh && ++precteno % 250 == 0 && !prubeh(precteno, pocet))
            return false;
    }
    // The last group has no following row to trigger its record, so it is written here.
    if (skupina)
        zapis();
    if (prubeh && !prubeh(pocet, pocet))
        return false;
    t.commit();
    return true;
}

QString tecky(const QString &text)
{
    return text.leftJustified(20, QLatin1Char('.'), true);
}

QString tec(double hodnota)
{
    return nula(hodnota) ? QStringLiteral("..     ") : framework::desetinny_text(hodnota) + QStringLiteral(" Kč");
}

SeznamyRozpisu seznamy_rozpisu(const sloupce::Meze &meze, const std::function<QString(int)> &nazev)
{
    const auto radky = [&](int modul) {
        QStringList out;
        const int od = sloupce::prvniSloupec(meze, modul);
        if (od == 0)
            return out;
        // The upper bound is at least the first column, so a module whose last column comes out
        // lower still gets one line.
        for (int c = od; c <= std::max(od, sloupce::posledniSloupec(meze, modul)); ++c)
            out << framework::ZeroPad(c, 2) + QLatin1Char('-') + tecky(nazev(c));
        return out;
    };
    SeznamyRozpisu s;
    s.hrube = radky(1);
    s.naturalni = radky(3);
    s.davky = radky(4);
    s.jine = radky(5);
    s.zakonne = radky(7) + radky(8) + radky(9);
    s.fixni = radky(10);
    return s;
}

QString s_hodnotou(const QString &radek, double hodnota)
{
    // Two digits, a dash and 20 characters of name make 23. Cutting there removes the value of the
    // previous record, so repeated calls replace it instead of appending.
    return radek.left(23) + framework::cislo_na_text(6, 0, hodnota);
}

std::array<QString, 10> zakladni_udaje(const sloupce::Meze &meze, const std::function<double(int)> &hodnota)
{
    const auto sloupec = [&](int modul) {
        const int c = sloupce::prvniSloupec(meze, modul);
        return c == 0 ? 0.0 : hodnota(c);
    };
    const auto rozsah = [&](int modul) {
        double s = 0;
        const int od = sloupce::prvniSloupec(meze, modul);
        if (od != 0)
            for (int c = od; c <= sloupce::posledniSloupec(meze, modul); ++c)
                s += hodnota(c);
        return s;
    };
    const double zakonne = sloupec(7) + sloupec(8) + sloupec(9);
    const double ostatni = rozsah(10);
    // The order must match the captions beside these lines. With statutory deductions of 800 and
    // others of 200, the eighth line gives 1000. A module without a column counts as 0 and shows
    // dots.
    return {tec(sloupec(2)), tec(rozsah(3)), tec(sloupec(4)), tec(rozsah(5)), tec(sloupec(6)),
            tec(zakonne),    tec(ostatni),   tec(zakonne + ostatni), tec(sloupec(13)), tec(sloupec(14))};
}

} // namespace payroll::tisky
