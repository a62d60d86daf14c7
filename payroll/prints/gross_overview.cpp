/*
 * Loads a month's gross-wage rows, and the payslip rows whose note marks a fixed salary or an
 * evaluation, into a work table, then folds them into columns, employees and totals.
 * nacti_hrube_mzdy fills the table in one transaction, radky_hm returns its rows sorted, and
 * prehled_hrubych groups them in a single pass. That pass recognises a new employee or column only
 * by comparing neighbours, so it needs the order radky_hm gives. The month passed to it must be
 * the one that filled the table, since the control sums and compensation records are looked up by
 * it.
 */
#include "payroll/prints/gross_overview.h"

#include "framework/base/numbers.h"
#include "payroll/payslip/rounding.h"
#include "platform/db/definitions.h"

#include <QDate>

#include <cmath>

namespace payroll::tisky {

namespace {

std::optional<int> cele(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<double> realne(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool nenula(double v)
{
    // Sums of reals may miss zero by a tiny remainder, so less than a tenth of a heller counts as
    // nothing.
    return std::abs(v) > 0.001;
}

QString obecne(double v)
{
    return framework::desetinny_text(v);
}

} // namespace

io::Result<std::optional<StalyPlat>> je_to_staly_plat(const QString &poznamka)
{
    using R = io::Result<std::optional<StalyPlat>>;
    StalyPlat s;
    // The notes have fixed positions: centre at 9-10, output at 12-14 and, for "ST PLAT:" only,
    // days at 15-24 and hours at 25-34. The length tests make sure the last position exists: index
    // 34 for a salary, and at least one character of the name, which starts at 16, for an
    // evaluation.
    if (poznamka.size() > 34 && poznamka.left(8) == QStringLiteral("ST PLAT:")) {
        s.modul = 101;
        s.nazev = QStringLiteral("stálý plat");
    } else if (poznamka.size() > 16 && poznamka.left(5) == QStringLiteral("OS OH")) {
        s.modul = 102;
        s.nazev = poznamka.mid(16);
    } else {
        return R(std::nullopt);
    }
    const auto st = cele(poznamka.mid(9, 2));
    const auto vy = cele(poznamka.mid(12, 3));
    // A blank position fails too, as an empty text is no number. The failure carries no text
    // because nacti_hrube_mzdy words its own message with the employee and the row.
    if (!st || !vy)
        return R::failure({});
    s.stredisko = *st;
    s.vykon = *vy;
    if (s.modul == 101) {
        const auto d = realne(poznamka.mid(15, 10));
        const auto h = realne(poznamka.mid(25, 10));
        if (!d || !h)
            return R::failure({});
        s.dny = *d;
        s.hodiny = *h;
    }
    return R(s);
}

const db::Fields<RadekHM> &radkyHM()
{
    using namespace db;
    using H = RadekHM;
    // Hours and amounts are reals: 7.5 h, hellers and negative corrections stay as entered.
    static const Fields<H> f(QStringLiteral("HM"),
                             {field(autoinc("Pocitadlo"), &H::Pocitadlo), field(integer("por_cis"), &H::por_cis),
                              field(integer("Cislo_pracovnika"), &H::Cislo_pracovnika),
                              field(alpha("Prijmeni", 30), &H::Prijmeni), field(alpha("Jmeno", 20), &H::Jmeno),
                              field(smallint("Modul"), &H::Modul), field(smallint("Sloupec"), &H::Sloupec),
                              field(amount("Dny_od"), &H::Dny_od), field(amount("Dny_neod"), &H::Dny_neod),
                              field(amount("Hod_od"), &H::Hod_od), field(amount("Hod_neod"), &H::Hod_neod),
                              field(amount("Hod_vedl"), &H::Hod_vedl), field(alpha("Datum", 6), &H::Datum),
                              field(smallint("Stredisko"), &H::Stredisko), field(smallint("Vykon"), &H::Vykon),
                              field(integer("Stroj"), &H::Stroj), field(amount("Kc1"), &H::Kc1),
                              field(amount("Kc2"), &H::Kc2), field(amount("Kc3"), &H::Kc3), field(amount("Kc4"), &H::Kc4),
                              field(amount("Kc_cel"), &H::Kc_cel), field(alpha("Text", 49), &H::Text),
                              field(alpha("staly_plat_slovy", 20), &H::staly_plat_slovy),
                              field(smallint("Mes"), &H::Mes), field(smallint("Den"), &H::Den)});
    return f;
}

std::vector<db::IndexDef> indexyHM()
{
    // The keys follow the sort orders of radky_hm; Pocitadlo comes last so that rows equal in all
    // else keep the order of loading.
    return {db::index1(), db::index("By_cislo", "Cislo_pracovnika;Sloupec;Mes;Den;Pocitadlo"),
            db::index("By_jmeno", "Prijmeni;Jmeno;Cislo_pracovnika;Sloupec;Mes;Den;Pocitadlo")};
}

io::Result<bool> nacti_hrube_mzdy(db::Database &mzdy, const QString &tabulka, int mesic, const Meze &meze,
                                  const Prubeh &prubeh)
{
    const Podminka p = podminka_vyberu(meze);
    db::Inserter<RadekHM> zapis(radkyHM(), mzdy, tabulka);
    // Both loops write within this transaction, and commit is reached only when both have run to
    // their end; a bad value or a stop by prubeh returns before it.
    db::Transaction t(mzdy);
    {
        db::Query q(mzdy, QStringLiteral("select * from %1 where %2 order by Pocitadlo").arg(hrube(mesic), p.sql));
        q.bindAll(p.params);
        // Counts the whole month's table without the selection, so with a narrower selection n
        // ends below pocet.
        const int pocet = int(mzdy.scalar(QStringLiteral("select count(*) from %1").arg(hrube(mesic))).toInt());
        std::optional<db::Reader<RadekHrubych>> cti;
        int n = 0;
        while (q.next()) {
            if (!cti)
                cti.emplace(radkyHrubych(), q);
            const RadekHrubych h = cti->read();
            RadekHM w;
            w.por_cis = h.Pocitadlo;
            w.Cislo_pracovnika = h.Cislo_pracovnika;
            w.Prijmeni = h.Prijmeni;
            w.Jmeno = h.Jmeno;
            w.Modul = h.Modul;
            w.Sloupec = h.Sloupec;
            w.Dny_od = h.Dny_od;
            w.Dny_neod = h.Dny_neod;
            w.Hod_od = h.Hod_od;
            w.Hod_neod = h.Hod_neod;
            w.Hod_vedl = h.Hod_vedl;
            w.Datum = h.Datum;
            w.Stredisko = h.Stredisko;
            w.Vykon = h.Vykon;
            w.Stroj = h.Stroj;
            w.Kc1 = h.Kc1;
            w.Kc2 = h.Kc2;
            w.Kc3 = h.Kc3;
            w.Kc4 = h.Kc4;
            w.Kc_cel = h.Kc_cel;
            w.Text = h.Text;
            // Day and month are cut by position: "05.11." gives Den 5 and Mes 11. A blank date is
            // allowed and leaves both 0, which sorts the row before the dated ones of its column.
            if (!h.Datum.trimmed().isEmpty()) {
                const auto den = cele(h.Datum.mid(0, 2));
                const auto mes = cele(h.Datum.mid(3, 2));
                if (!den || !mes)
                    return io::Result<bool>::failure(
                        QStringLiteral("Hrubá mzda pracovníka %1 (řádek %2) má neplatné datum \"%3\" - nic se netiskne.")
                            .arg(h.Cislo_pracovnika)
                            .arg(h.Pocitadlo)
                            .arg(h.Datum));
                w.Den = *den;
                w.Mes = *mes;
            }
            zapis.insert(w);
            // A stop is no failure: the result is a valid one holding false, so the caller can
            // tell it from a bad date.
            if (prubeh && !prubeh(++n, pocet))
                return false;
        }
    }
    {
        db::Query q(mzdy, QStringLiteral("select * from %1 where %2 order by Pocitadlo").arg(listina(mesic), p.sql));
        q.bindAll(p.params);
        const int pocet = int(mzdy.scalar(QStringLiteral("select count(*) from %1").arg(listina(mesic))).toInt());
        std::optional<db::Reader<RadekListiny>> cti;
        int n = 0;
        while (q.next()) {
            if (!cti)
                cti.emplace(radkyListiny(), q);
            const RadekListiny l = cti->read();
            // Two levels to tell apart: s itself failed when a position holds no number, while an
            // empty value inside it is an ordinary payslip row, which is skipped but still counted
            // for prubeh.
            const auto s = je_to_staly_plat(l.Poznamka);
            if (!s)
                return io::Result<bool>::failure(
                    QStringLiteral("Výplatní listina pracovníka %1 (řádek %2) má v poznámce nečíselný údaj - nic se netiskne.")
                        .arg(l.Cislo_pracovnika)
                        .arg(l.Pocitadlo));
            if (*s) {
                const StalyPlat &sp = **s;
                RadekHM w;
                w.Cislo_pracovnika = l.Cislo_pracovnika;
                w.Prijmeni = l.Prijmeni;
                w.Jmeno = l.Jmeno;
                w.Modul = sp.modul;
                // The payslip's own column is kept, so the row is grouped with gross-wage rows of
                // that column if there are any. por_cis, Mes and Den stay 0.
                w.Sloupec = l.Sloupec;
                if (sp.modul == 101) {
                    w.Dny_od = sp.dny;
                    w.Hod_od = sp.hodiny;
                }
                w.Stredisko = sp.stredisko;
                w.Vykon = sp.vykon;
                w.Kc_cel = l.Hodnota;
                w.staly_plat_slovy = sp.nazev;
                zapis.insert(w);
            }
            if (prubeh && !prubeh(++n, pocet))
                return false;
        }
    }
    t.commit();
    return true;
}

std::vector<RadekHM> radky_hm(db::Database &mzdy, const QString &tabulka, Trideni trideni)
{
    // The number follows the names so that two employees of the same name are not mixed; the
    // column after it keeps each column's rows together.
    const QString poradi = trideni == Trideni::Abecedne
                               ? QStringLiteral("Prijmeni collate nocase,Jmeno collate nocase,Cislo_pracovnika,Sloupec,Mes,Den,Pocitadlo")
                               : QStringLiteral("Cislo_pracovnika,Sloupec,Mes,Den,Pocitadlo");
    db::Query q(mzdy, QStringLiteral("select * from %1 order by %2").arg(tabulka, poradi));
    std::vector<RadekHM> out;
    std::optional<db::Reader<RadekHM>> cti;
    while (q.next()) {
        if (!cti)
            cti.emplace(radkyHM(), q);
        out.push_back(cti->read());
    }
    return out;
}

namespace {

struct Definice {
    bool jedna = false;
    std::array<QString, 4> nadpisy;
};

Definice definice_sloupce(db::Database &mzdy, int sloupec)
{
    Definice d;
    if (!mzdy.tableExists(QStringLiteral("Ridici")))
        return d;
    db::Query q(mzdy, QStringLiteral("select nadpis_1,nadpis_2,nadpis_3,nadpis_4 from Ridici where sloupec=:s"));
    q.bind(QStringLiteral(":s"), sloupec);
    int n = 0;
    while (q.next()) {
        ++n;
        for (int i = 0; i < 4; ++i)
            d.nadpisy[size_t(i)] = q.text(i);
    }
    // Breakdown texts need exactly one definition of the column: with none, or with two, jedna
    // stays false and rozpis returns an empty text.
    d.jedna = n == 1;
    return d;
}

// Describes the compensation record tied to a gross-wage row by month and Id_hrube; if there are
// several, the one with the lowest Pocitadlo is used.
QString nahrada(db::Database &mzdy, int mesic, int idHrube)
{
    if (!mzdy.tableExists(QStringLiteral("Nahrady")))
        return {};
    db::Query q(mzdy, QStringLiteral("select Cislo_dokladu,Prum_hod_vydelek,Trvani_od,Trvani_do,Dnu_kalendarnich,"
                                     "Dnu_pracovnich from Nahrady where Mesic=:m and Id_hrube=:id order by Pocitadlo"));
    q.bind(QStringLiteral(":m"), mesic);
    q.bind(QStringLiteral(":id"), idHrube);
    if (!q.next())
        return {};
    const auto datum = [](const QDate &d) { return d.toString(QStringLiteral("d.M.yyyy")); };
    return QStringLiteral("Doklad ") + q.text(0) + QStringLiteral(", prům. ") + obecne(q.number(1)) +
           QStringLiteral(" Kč, ") + datum(q.date(2)) + QStringLiteral(" - ") + datum(q.date(3)) +
           QStringLiteral(", kal. ") + obecne(q.number(4)) + QStringLiteral(", prac. ") + obecne(q.number(5));
}

QString rozpis(db::Database &mzdy, const RadekHM &r, const Definice &d, int mesic, const std::array<int, 4> &nahrady)
{
    if (!d.jedna)
        return {};
    if (r.Modul == 1 || r.Modul == 3) {
        QString t;
        // Each partial amount off zero is followed by the column's heading of the same position,
        // so Kc3 goes with nadpis_3.
        const double kc[4] = {r.Kc1, r.Kc2, r.Kc3, r.Kc4};
        for (int i = 0; i < 4; ++i)
            if (nenula(kc[i]))
                t += (i > 0 ? QStringLiteral(" , ") : QString()) + framework::cislo_na_text(0, 2, kc[i]) +
                     QStringLiteral("  ") + d.nadpisy[size_t(i)];
        return t;
    }
    // The test for column 0 keeps such a row from matching an entry of nahrady that is itself 0.
    if (r.Modul == 5 && std::find(nahrady.begin(), nahrady.end(), r.Sloupec) != nahrady.end() && r.Sloupec != 0)
        return nahrada(mzdy, mesic, r.por_cis);
    return {};
}

void pricti(Kategorie &k, int modul, double v)
{
    switch (modul) {
    case 3: k.naturalni += v; break;
    case 4: k.socialni += v; break;
    case 5: k.nahrady += v; break;
    // Takes modules 1 and 2 as well as the payslip rows' 101 and 102, so fixed salaries and
    // evaluations count as gross wage.
    default: k.hruba += v; break;
    }
}

double secti_koruny(db::Database &mzdy, int mesic, int modul)
{
    // A sum over no rows is null in SQL; coalesce makes it 0.
    return mzdy.scalar(QStringLiteral("select coalesce(sum(Hodnota),0) from %1 where Modul=%2").arg(listina(mesic)).arg(modul))
        .toDouble();
}

} // namespace

PrehledHrubych prehled_hrubych(db::Database &mzdy, const std::vector<RadekHM> &radky, int mesic, bool podrobny,
                               const std::array<int, 4> &nahradySloupce)
{
    PrehledHrubych p;
    Definice def;
    for (size_t i = 0; i < radky.size(); ++i) {
        const RadekHM &r = radky[i];
        // The employee is compared with the last one added only, so a number that returned after
        // another would open a second entry.
        const bool novyPracovnik = p.pracovnici.empty() || p.pracovnici.back().cislo != r.Cislo_pracovnika;
        if (novyPracovnik)
            p.pracovnici.push_back({r.Cislo_pracovnika, r.Prijmeni, r.Jmeno, {}, {}, {}});
        PracovnikPrehledu &pr = p.pracovnici.back();
        // A new employee has no column yet; testing novyPracovnik first keeps back() off an empty
        // vector.
        if (novyPracovnik || pr.sloupce.back().sloupec != r.Sloupec) {
            pr.sloupce.push_back({r.Sloupec, {}, 0, 0, 0});
            // Read once when a column opens and used for all its rows, not queried again for each
            // row.
            if (podrobny)
                def = definice_sloupce(mzdy, r.Sloupec);
        }
        SloupecPrehledu &s = pr.sloupce.back();
        s.radky.push_back({r, podrobny ? rozpis(mzdy, r, def, mesic, nahradySloupce) : QString()});
        s.soucet += r.Kc_cel;
        s.hodiny += r.Hod_od;
        const double dh[5] = {r.Dny_od, r.Dny_neod, r.Hod_od, r.Hod_neod, r.Hod_vedl};
        for (size_t k = 0; k < 5; ++k) {
            pr.dnyHodiny[k] += dh[k];
            p.dnyHodiny[k] += dh[k];
        }
        // Looks ahead to find the column's last row; the size test must come first, as it keeps
        // radky[i + 1] within the vector.
        const bool konecSloupce = i + 1 == radky.size() || radky[i + 1].Cislo_pracovnika != r.Cislo_pracovnika ||
                                  radky[i + 1].Sloupec != r.Sloupec;
        if (konecSloupce) {
            // Only here is the column's sum complete. The categories add up the rounded column
            // sums, not the raw rows, so they agree with the rounded figures of the columns. The
            // module of the column's last row decides the category for the whole sum.
            s.zaokr = zaokrouhleni::koruny_sloupce(s.soucet);
            pricti(pr.k, r.Modul, s.zaokr);
            pricti(p.celkem, r.Modul, s.zaokr);
        }
    }
    // Read from the payslips without the selection, so these may exceed the totals above when only
    // some employees were chosen. nahrady is not filled here and stays 0.
    p.kontrola.hruba = secti_koruny(mzdy, mesic, 2);
    p.kontrola.socialni = secti_koruny(mzdy, mesic, 4);
    p.kontrola.naturalni = secti_koruny(mzdy, mesic, 3);
    return p;
}

} // namespace payroll::tisky
