/*
 * Sums the payslip rows of the monthly tables for the summary and the statistics prints.
 * proved_kontrolu_zadani checks the choice and fills the 13 slots that pricti_do_slotu later
 * matches rows against. sjednoceni joins the tables into one ordered query, and its readers open a
 * new output row whenever the key changes, so sort order and grouping key must stay the same. An
 * interval run goes through testuj_zadani_v_memu, then nacti_intervaly into a work table, then
 * statistika_intervalu over that table.
 */
#include "payroll/prints/summary_statistics.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/definitions.h"

#include <algorithm>

namespace payroll::tisky {

int prvni_mesic(const VybraneMesice &m)
{
    for (int i = 0; i < 12; ++i)
        if (m[size_t(i)])
            return i + 1;
    return 99;
}

int posledni_mesic(const VybraneMesice &m)
{
    for (int i = 11; i >= 0; --i)
        if (m[size_t(i)])
            return i + 1;
    return 99;
}

int pocet_mesicu(const VybraneMesice &m)
{
    return int(std::count(m.begin(), m.end(), true));
}

QString jake_mesice(const VybraneMesice &m)
{
    QString t = QStringLiteral("obsahuje údaje za období");
    for (int i = 0; i < 12; ++i)
        if (m[size_t(i)])
            t += QStringLiteral("  ") + dve_cislice(i + 1);
    return t;
}

QString text_vyberu(int pocet)
{
    return pocet == 0 ? QStringLiteral("Nic nevybráno") : QStringLiteral("Vybráno %1, zbývá %2").arg(pocet).arg(13 - pocet);
}

int pocet_vybranych(const QStringList &seznam)
{
    return int(std::count_if(seznam.begin(), seznam.end(), je_vybrana));
}

// `sloupce` is written only after all checks have passed, and the limit of 13 keeps k inside the
// array. Chosen codes 5, 9 and 1051 give the slots 5, 9, 1051 and ten times -1.
QString proved_kontrolu_zadani(const QStringList &seznam, const VybraneMesice &mesice, std::array<int, 13> &sloupce)
{
    const int n = pocet_vybranych(seznam);
    if (n == 0)
        return QStringLiteral("Nevybrali jste žádný sloupec.");
    if (pocet_mesicu(mesice) == 0)
        return QStringLiteral("Nevybrali jste žádný měsíc.");
    if (n > 13)
        return QStringLiteral("Je možné tisknout maximálně 13 sloupců.");
    sloupce.fill(-1);
    size_t k = 0;
    for (const QString &p : seznam)
        if (je_vybrana(p))
            sloupce[k++] = kod_polozky(p);
    return {};
}

int sirka_papiru(int pocetSloupcu)
{
    if (pocetSloupcu <= 6)
        return 210;
    // 13 columns give 216 + 24 * 6 = 360 mm, and larger counts are held at that width.
    return 216 + 24 * (std::min(pocetSloupcu, 13) - 7);
}

// The blank stays at the end of the upper line: "dny odprac." gives "dny " and "odprac.". A name
// without a blank goes whole into the lower line.
Nadpis rozdelit_text(const QString &nazev)
{
    const int p = nazev.indexOf(QLatin1Char(' '));
    if (p < 0)
        return {QString(), nazev};
    return {nazev.left(p + 1), nazev.mid(p + 1)};
}

// Codes 1051 to 1055 are 1000 plus the modules 51 to 55, the coding pricti_do_slotu matches. The
// free slot -1 has its own case because it would otherwise pass the test for codes up to 99 and be
// looked up as a column.
QString nazev_kodu(int kod, const std::function<QString(int)> &sloupecSlovy)
{
    switch (kod) {
    case -1:
        return {};
    case 1051:
        return QStringLiteral("dny odprac.");
    case 1052:
        return QStringLiteral("dny neodprac.");
    case 1053:
        return QStringLiteral("hodiny odprac.");
    case 1054:
        return QStringLiteral("hodiny neodprac.");
    case 1055:
        return QStringLiteral("hodiny vedl.poměr");
    default:
        return kod <= 99 ? sloupecSlovy(kod) : QString();
    }
}

namespace {

// The union of the month tables' parts under one condition on modules, the filter bound.
struct Dotaz {
    QString sql;
    QVariantMap params;
    QStringList chybi;
};

// With `tabulka` empty each month supplies its own table, and a missing one is noted in `chybi`
// and skipped. A given `tabulka` is read once per entry of `mesice`, without a test that it
// exists. When no part remains, sql stays empty, and callers must check that before they open a
// query.
Dotaz sjednoceni(db::Database &mzdy, const std::vector<int> &mesice, const QString &tabulka, const Meze &meze,
                 const QString &moduly, const QString &razeni)
{
    Dotaz d;
    const Podminka mk = maska(meze);
    QStringList casti;
    for (int m : mesice) {
        const QString t = tabulka.isEmpty() ? listina(m) : tabulka;
        if (tabulka.isEmpty() && !mzdy.tableExists(t)) {
            d.chybi << QStringLiteral("Nebyl nalezen soubor \"LISTIN%1.DB\".").arg(dve_cislice(m));
            continue;
        }
        casti << QStringLiteral("select * from %1 where ((cislo_pracovnika>=:od) and (cislo_pracovnika<=:do) and %2%3)")
                     .arg(t, moduly, mk.sql);
    }
    if (!casti.isEmpty()) {
        // "union all" keeps equal rows; a plain union would merge them and lose amounts from the
        // sums. The order clause after the last part sorts the whole result, and the parts share
        // the named values, so each is bound once.
        d.sql = casti.join(QStringLiteral(" union all ")) + razeni;
        d.params = mk.params;
        d.params.insert(QStringLiteral("od"), meze.cislo_od);
        d.params.insert(QStringLiteral("do"), meze.cislo_do);
    }
    return d;
}

std::vector<int> mesice_do(int posledni)
{
    // The cap at 12 keeps the 99 of an empty selection from producing months that do not exist.
    std::vector<int> v;
    for (int m = 1; m <= posledni && m <= 12; ++m)
        v.push_back(m);
    return v;
}

std::vector<int> vybrane(const VybraneMesice &m)
{
    std::vector<int> v;
    for (int i = 0; i < 12; ++i)
        if (m[size_t(i)])
            v.push_back(i + 1);
    return v;
}

const QString modulyStatistiky = QStringLiteral("(((modul>=1) and (modul<=14)) or ((modul>=51) and (modul<=55)))");

// The groups of consecutive equal keys of a query ordered by them.
void nacti_statistiku(db::Database &mzdy, const Dotaz &d, const QString &klic, StatistikaMezd &s)
{
    if (d.sql.isEmpty())
        return;
    db::Query q(mzdy, d.sql);
    q.bindAll(d.params);
    const int cKlic = q.column(klic), cModul = q.column(QStringLiteral("Modul")), cSloupec = q.column(QStringLiteral("Sloupec")),
              cHodnota = q.column(QStringLiteral("Hodnota"));
    while (q.next()) {
        const QString k = q.text(cKlic);
        // Compares with the last row only, which is enough because the query is ordered by this
        // key. Keys 1, 1, 3 give two output rows.
        if (s.radky.empty() || s.radky.back().klic != k)
            s.radky.push_back({k, {}});
        const int modul = int(q.integer(cModul)), sloupec = int(q.integer(cSloupec));
        const double h = q.number(cHodnota);
        pricti_do_slotu(s.sloupce, modul, sloupec, h, s.radky.back().soucty);
        pricti_do_slotu(s.sloupce, modul, sloupec, h, s.celkem);
    }
}

} // namespace

// Reads every month from January to the last ticked one, because the third sum needs the unticked
// months too; a missing table among those is therefore also reported. With February and April
// ticked, an amount from March enters only soucty[2], one from February soucty[1] and soucty[2],
// and one from April all three.
MzdovySumar mzdovy_sumar(db::Database &mzdy, const Meze &meze, const VybraneMesice &mesice, int prvniSloupec,
                         int posledniSloupec)
{
    MzdovySumar s;
    s.prvni = prvni_mesic(mesice);
    s.posledni = posledni_mesic(mesice);
    const Dotaz d = sjednoceni(mzdy, mesice_do(s.posledni), {}, meze, QStringLiteral("((modul<=55) or (modul=90))"),
                               QStringLiteral(" order by mod_sl"));
    s.chybi = d.chybi;
    if (d.sql.isEmpty())
        return s;
    db::Query q(mzdy, d.sql);
    q.bindAll(d.params);
    const int cMesic = q.column(QStringLiteral("Mesic")), cModul = q.column(QStringLiteral("Modul")),
              cSloupec = q.column(QStringLiteral("Sloupec")), cCo = q.column(QStringLiteral("Co_je_to")),
              cHodnota = q.column(QStringLiteral("Hodnota")), cModSl = q.column(QStringLiteral("Mod_sl"));
    qint64 skupina = -1;
    while (q.next()) {
        const qint64 modSl = q.integer(cModSl);
        // The test for an empty list opens the first group even if its Mod_sl equals the starting
        // value -1. The text, module and column of a group come from its first row.
        if (s.radky.empty() || modSl != skupina) {
            skupina = modSl;
            RadekSumare r;
            const int sloupec = int(q.integer(cSloupec));
            if (sloupec >= prvniSloupec && sloupec <= posledniSloupec)
                r.sloupec = QString::number(sloupec);
            r.polozka = q.text(cCo);
            r.modul = int(q.integer(cModul));
            r.cara = r.modul == 2 || r.modul == 6 || r.modul == 12 || r.modul == 13 || r.modul == 14;
            s.radky.push_back(r);
        }
        // Taken after the push_back above, which may move the elements and would invalidate a
        // reference taken earlier.
        RadekSumare &r = s.radky.back();
        const int m = int(q.integer(cMesic));
        const double h = q.number(cHodnota);
        if (m == s.posledni)
            r.soucty[0] += h;
        if (m >= 1 && m <= 12 && mesice[size_t(m - 1)] && m >= s.prvni && m <= s.posledni)
            r.soucty[1] += h;
        r.soucty[2] += h;
    }
    return s;
}

QString text_souctu(int modul, double v)
{
    return framework::cislo_na_text(0, modul > 49 ? 2 : 0, v);
}

// A row of module 3 and column 7 adds to a slot with code 7; a row of module 52 adds to code 1052
// whatever its column. Rows of other modules add nothing, and a code held by two slots is added to
// both.
void pricti_do_slotu(const std::array<int, 13> &sloupce, int modul, int sloupec, double hodnota,
                     std::array<double, 13> &soucty)
{
    for (size_t k = 0; k < 13; ++k) {
        const int kod = sloupce[k];
        if ((modul >= 1 && modul <= 14 && sloupec == kod) || (modul >= 51 && modul <= 55 && kod == 1000 + modul))
            soucty[k] += hodnota;
    }
}

StatistikaMezd statistika_mesicu(db::Database &mzdy, const Meze &meze, const VybraneMesice &mesice, int hledisko,
                                 const std::array<int, 13> &sloupce)
{
    StatistikaMezd s;
    s.sloupce = sloupce;
    // One name serves as sort key and grouping key; `hledisko` 3 gives Volit_3.
    const QString klic = hledisko == 0 ? QStringLiteral("Mesic") : QStringLiteral("Volit_%1").arg(hledisko);
    const Dotaz d = sjednoceni(mzdy, vybrane(mesice), {}, meze, modulyStatistiky, QStringLiteral(" order by ") + klic);
    s.chybi = d.chybi;
    nacti_statistiku(mzdy, d, klic, s);
    return s;
}

// Allowing a single "-" also rules out negative numbers. Blanks around the numbers are accepted,
// so "11 - 150" is good, but they count towards the six characters. That limit keeps each number
// within the six digits of its code.
std::optional<Interval> radek_memo_dobry(const QString &radek)
{
    if (radek.size() <= 2 || radek.count(QLatin1Char('-')) != 1)
        return std::nullopt;
    const int p = radek.indexOf(QLatin1Char('-'));
    if (p == 0 || p == radek.size() - 1)
        return std::nullopt;
    const QString a = radek.left(p), b = radek.mid(p + 1);
    if (a.size() > 6 || b.size() > 6)
        return std::nullopt;
    bool okA = false, okB = false;
    const int od = a.trimmed().toInt(&okA), do_ = b.trimmed().toInt(&okB);
    if (!okA || !okB)
        return std::nullopt;
    return Interval{od, do_};
}

// `radky` and `kody` keep one entry per input line; a bad line gets an empty code so that later
// lines keep their numbers. One bad line is enough to clear `dobre`, while an empty list leaves it
// true.
TestIntervalu testuj_zadani_v_memu(const QStringList &radky)
{
    TestIntervalu t;
    t.dobre = true;
    for (const QString &r : radky) {
        if (const auto i = radek_memo_dobry(r)) {
            t.radky << r;
            t.kody << framework::ZeroPad(i->od, 6) + framework::ZeroPad(i->do_, 6);
        } else {
            t.radky << r + QStringLiteral(" !!!");
            t.kody << QString();
            t.dobre = false;
        }
    }
    return t;
}

int je_v_intervalu(const QStringList &kody, int cislo)
{
    for (int i = 0; i < kody.size(); ++i) {
        const QString &k = kody[i];
        if (k.size() == 12 && k.left(6).toInt() <= cislo && cislo <= k.mid(6).toInt())
            return i + 1;
    }
    return 0;
}

// The names must match the insert in nacti_intervaly and the columns read by statistika_intervalu.
// Pocitadlo is left out of that insert because it numbers itself.
std::vector<db::FieldDef> poleIntervalu()
{
    std::vector<db::FieldDef> f{db::autoinc("Pocitadlo"), db::smallint("Radek_memo"), db::alpha("Interval", 15),
                                db::smallint("Mesic"),    db::smallint("Modul"),      db::smallint("Sloupec"),
                                db::integer("Cislo_pracovnika"), db::money("Hodnota")};
    for (const char *v : {"Volit_1", "Volit_2", "Volit_3", "Volit_4", "Volit_5", "Volit_6", "Volit_7", "Volit_8", "Volit_9",
                          "Volit_10"})
        f.push_back(db::integer(v));
    return f;
}

// Each month is copied in its own transaction. A stop returns before the commit of the current
// month, but earlier months are already committed, so after false the table may hold part of the
// selection. Months without a table are skipped silently; chybejici_listiny reports them.
bool nacti_intervaly(db::Database &mzdy, const QString &tabulka, const VybraneMesice &mesice, const QStringList &kody,
                     const QStringList &texty, const PrubehMesice &prubeh)
{
    QString vloz = QStringLiteral("insert into %1 (Radek_memo, Interval, Mesic, Modul, Sloupec, Cislo_pracovnika, Hodnota")
                       .arg(tabulka);
    for (int n = 1; n <= 10; ++n)
        vloz += QStringLiteral(", Volit_%1").arg(n);
    vloz += QStringLiteral(") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int m : vybrane(mesice)) {
        const QString t = listina(m);
        if (!mzdy.tableExists(t))
            continue;
        int pocet = 0;
        {
            // Needed only for the progress callback. The query object ends with this block, before
            // the transaction opens.
            db::Query c(mzdy, QStringLiteral("select count(*) from %1").arg(t));
            if (c.next())
                pocet = int(c.integer(0));
        }
        db::Transaction tr(mzdy);
        db::Query w(mzdy, vloz);
        db::Query q(mzdy, QStringLiteral("select Mesic, Modul, Sloupec, Cislo_pracovnika, Hodnota, Volit_1, Volit_2, Volit_3, "
                                         "Volit_4, Volit_5, Volit_6, Volit_7, Volit_8, Volit_9, Volit_10 from %1 order by rowid")
                              .arg(t));
        int pozice = 0;
        while (q.next()) {
            ++pozice;
            const int cislo = int(q.integer(3));
            if (const int radek = je_v_intervalu(kody, cislo)) {
                w.bindInteger(1, radek);
                // Cut to the 15 characters of the Interval field.
                w.bindText(2, texty.value(radek - 1).left(15));
                w.bindInteger(3, q.integer(0));
                w.bindInteger(4, q.integer(1));
                w.bindInteger(5, q.integer(2));
                w.bindInteger(6, cislo);
                w.bindNumber(7, q.number(4));
                for (int n = 0; n < 10; ++n)
                    w.bindInteger(8 + n, q.integer(5 + n));
                w.exec();
            }
            if (prubeh && !prubeh(m, pozice, pocet))
                return false;
        }
        tr.commit();
    }
    return true;
}

// Groups by line number rather than by text, so the output follows the order of the typed lines; a
// line that caught no rows does not appear.
StatistikaMezd statistika_intervalu(db::Database &mzdy, const QString &tabulka, const Meze &meze,
                                    const std::array<int, 13> &sloupce)
{
    StatistikaMezd s;
    s.sloupce = sloupce;
    // The single 0 is a placeholder month: with `tabulka` given, sjednoceni uses the list only to
    // decide how many parts to build.
    const Dotaz d = sjednoceni(mzdy, {0}, tabulka, meze, modulyStatistiky, QStringLiteral(" order by Radek_memo"));
    if (d.sql.isEmpty())
        return s;
    db::Query q(mzdy, d.sql);
    q.bindAll(d.params);
    const int cRadek = q.column(QStringLiteral("Radek_memo")), cText = q.column(QStringLiteral("Interval")),
              cModul = q.column(QStringLiteral("Modul")), cSloupec = q.column(QStringLiteral("Sloupec")),
              cHodnota = q.column(QStringLiteral("Hodnota"));
    qint64 radek = -1;
    while (q.next()) {
        if (s.radky.empty() || q.integer(cRadek) != radek) {
            radek = q.integer(cRadek);
            s.radky.push_back({q.text(cText), {}});
        }
        const int modul = int(q.integer(cModul)), sloupec = int(q.integer(cSloupec));
        const double h = q.number(cHodnota);
        pricti_do_slotu(s.sloupce, modul, sloupec, h, s.radky.back().soucty);
        pricti_do_slotu(s.sloupce, modul, sloupec, h, s.celkem);
    }
    return s;
}

QStringList chybejici_listiny(db::Database &mzdy, const VybraneMesice &mesice)
{
    QStringList out;
    for (int m : vybrane(mesice))
        if (!mzdy.tableExists(listina(m)))
            out << QStringLiteral("Nebyl nalezen soubor \"LISTIN%1.DB\".").arg(dve_cislice(m));
    return out;
}

} // namespace payroll::tisky
