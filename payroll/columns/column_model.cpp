/*
 * Holds the rules of the payslip's column structure and its storage. Eighteen bounds in the
 * control record say which columns belong to each of the 14 modules, and the static table of
 * modules maps a module to its bound positions. Checks and default rows are computed from the
 * bounds alone; uloz_strukturu runs the checks, rebuilds Ridici and writes the bounds to the
 * control record as one step. Later edits of a single column go through cti_ridici and uloz_radek.
 * The rest turns stored codes into results and texts: calculation variants, prefill codes, name
 * markers and derived rows.
 */
#include "payroll/columns/column_model.h"

#include "payroll/tables/registers.h"

#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace payroll::sloupce {

namespace {
// Row cislo - 1 describes module cislo, so the order must not change. Modules 1, 3, 5 and 10 take
// two positions and the other ten take one, written twice, which together fills positions 1-18
// without a gap.
const Modul moduly[14] = {
    {1, true, 1, 2, true, false},    {2, false, 3, 3, true, false},    {3, true, 4, 5, false, true},
    {4, false, 6, 6, false, false},  {5, true, 7, 8, false, true},     {6, false, 9, 9, true, false},
    {7, false, 10, 10, true, false}, {8, false, 11, 11, true, false},  {9, false, 12, 12, true, false},
    {10, true, 13, 14, false, true}, {11, false, 15, 15, false, true}, {12, false, 16, 16, true, false},
    {13, false, 17, 17, false, true}, {14, false, 18, 18, true, false},
};

// Entry v - 1 names variant v in both lists, and the formulas must match the cases of vypocet. A
// new variant needs a text in each list, a case there and a higher PocetVariant.
const char *const variantyCombo[] = {"hodnota 1", "hodnota 2", "hodnota 3", "hodnota 4", "1 x 2", "1 x 2 / 100",
                                     "1 x 2 x 3 / 100", "1 x 2 + 3 x 4", "1 x 2 x (3 + 100) / 100", "1 x 2 x 3",
                                     "1 / 2 x 3 + 4", "1 x 2 / 100 x 3 / 100"};
const char *const variantySeznam[] = {"dosadit hodnotu 1", "dosadit hodnotu 2", "dosadit hodnotu 3",
                                      "dosadit hodnotu 4", "1 x 2", "1 x 2 / 100", "1 x 2 x 3 / 100",
                                      "1 x 2 + 3 x 4", "1 x 2 x ( 3 + 100 ) / 100", "1 x 2 x 3", "1 / 2 x 3 + 4",
                                      "1 x 2 / 100 x 3 / 100"};
// Indexed directly by the prefill code, starting at 0; the last entry is MaxPredrazeni.
const char *const legendy[] = {"nic nepředřazovat",
                               "zadané dny",
                               "zadané hodiny",
                               "průměr na dovolenou",
                               "rezerva - nazadáno",
                               "sazba za osobní třídu",
                               "průměr hodinový",
                               "konstantu",
                               "externí vstup",
                               "suma zadaných hrubých mezd",
                               "průměr ze základního platu DENNÍ (prac. dny)",
                               "průměr ze základního platu HODINOVÝ (TPD)",
                               "průměr ze základního (koeficient 174)"};
const char *const poradi[] = {"první", "druhé", "třetí", "čtvrté"};

QString u(const char *s) { return QString::fromUtf8(s); }

// Rounds halves to the even hundredth: 0.125 gives 12.5, then 12, so 0.12, while 0.375 gives 37.5,
// then 38, so 0.38. nearbyint follows the current rounding mode, which is therefore set here and
// put back afterwards so that the caller's arithmetic is not affected.
double naSetiny(double x)
{
    const int puvodni = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x * 100.0) / 100.0;
    std::fesetround(puvodni);
    return r;
}
} // namespace

bool jeModul(int cislo) { return cislo >= 1 && cislo <= 14; }

const Modul &modul(int cislo)
{
    if (!jeModul(cislo))
        throw std::out_of_range("payslip module out of range");
    return moduly[cislo - 1];
}

// Unlike modul(), this does not throw, so a Ridici row with an unknown module number can still be
// listed.
QString nazev_modulu(int cislo)
{
    static const char *const nazvy[] = {"hrubé mzdy",   "hrubé mzdy celkem",   "naturální mzda",
                                        "sociální dávky", "jiné dávky a náhrady", "příjem celkem",
                                        "sociální pojištění", "zdravotní pojištění", "daň",
                                        "srážky",       "příspěvek OS",        "srážky celkem",
                                        "záloha",       "k výplatě"};
    return jeModul(cislo) ? u(nazvy[cislo - 1]) : QStringLiteral("neznámý modul");
}

Meze meze(const VetaRidiciMzdy &veta)
{
    Meze m{};
    for (int i = 0; i < 18; ++i)
        m[i] = veta.modul(i);
    return m;
}

// Overwrites just the 18 bounds and leaves the rest of the record as it was.
void nastavMeze(VetaRidiciMzdy &veta, const Meze &m)
{
    for (int i = 0; i < 18; ++i)
        veta.setModul(i, m[i]);
}

// A single-bound module has od equal to do_ in the table, so both functions return the same column
// for it.
int prvniSloupec(const Meze &m, int cislo) { return mez(m, modul(cislo).od); }
int posledniSloupec(const Meze &m, int cislo) { return mez(m, modul(cislo).do_); }

// Gives two columns to each ranged module and one to each other: module 1 gets 1-2, module 2 gets
// 3, and module 14 ends at 18.
Meze vychoziMeze()
{
    Meze m{};
    for (int i = 0; i < 18; ++i)
        m[i] = i + 1;
    return m;
}

// Walks the modules in order, carrying the last column used so far. Module 1 only sets the start;
// its own bounds are judged in uplna_kontrola.
QStringList kontrola_navaznosti(const Meze &m)
{
    QStringList out;
    int posledni = posledniSloupec(m, 1);
    for (int c = 2; c <= 14; ++c) {
        const Modul &md = modul(c);
        // A mandatory module is compared even when its bounds are zero, so leaving it out is
        // reported here too. Module 2 is the exception and is skipped when empty, like an optional
        // module; uplna_kontrola reports it as missing.
        const bool pritomny = md.povinny && c != 2 ? true : (mez(m, md.od) != 0 || mez(m, md.do_) != 0);
        if (!pritomny)
            continue;
        if (mez(m, md.od) != posledni + 1)
            out << QStringLiteral("Nenavazuje modul %1.").arg(c);
        // Continues from this module's own end even after a mismatch, so one gap gives one
        // message: with module 1 at 1-2, module 2 at 4 and module 3 at 5-6, only module 2 is
        // named.
        posledni = mez(m, md.do_);
    }
    return out;
}

// The order of the checks matters because uloz_strukturu passes on just the first message.
QStringList uplna_kontrola(const Meze &m)
{
    QStringList out;
    // Zero passes, since it means that the module has no column. The loop stops at the first bad
    // bound so that the message appears once.
    for (int v : m)
        if (v > MaxSloupec || v < 0) {
            out << chybaRozsahu;
            break;
        }
    // Both bounds must be zero to count as missing; a half-filled module 1 falls under the
    // interval check below.
    if (mez(m, 1) == 0 && mez(m, 2) == 0)
        out << QStringLiteral("Modul 1 musí být zadaný povinně.");
    for (int c : {2, 6, 7, 8, 9, 12, 14})
        if (prvniSloupec(m, c) == 0)
            out << QStringLiteral("Modul %1 musí být zadaný povinně.").arg(c);
    // The ranged modules. Bounds 0 and 0 pass as absent and 5 and 5 as a single column; 5 and 0, 0
    // and 5, or 6 and 5 are reported.
    for (int c : {1, 3, 5, 10}) {
        const int od = prvniSloupec(m, c), do_ = posledniSloupec(m, c);
        if ((od == 0) != (do_ == 0) || do_ < od)
            out << QStringLiteral("Modul %1 má chybný interval.").arg(c);
    }
    out << kontrola_navaznosti(m);
    return out;
}

// Only the ranged modules carry the column number, as they can have several columns to tell apart.
// None of these texts contains a name marker, so a fresh structure has no marked columns.
QString vychozi_text(int c, int sloupec)
{
    const QString n = QString::number(sloupec);
    switch (c) {
    case 1: return QStringLiteral("hrubé mzdy - sloupec ") + n;
    case 2: return QStringLiteral("hrubé mzdy celkem");
    case 3: return QStringLiteral("naturální mzda - sloupec ") + n;
    case 4: return QStringLiteral("sociální dávky");
    case 5: return QStringLiteral("dávky sloupec - ") + n;
    case 6: return QStringLiteral("příjem celkem");
    case 7: return QStringLiteral("sociální pojištění");
    case 8: return QStringLiteral("zdravotní pojištění");
    case 9: return QStringLiteral("daň z příjmu");
    case 10: return QStringLiteral("ostatní srážky - sloupec ") + n;
    case 11: return QStringLiteral("příspěvek OS");
    case 12: return QStringLiteral("srážky celkem");
    case 13: return QStringLiteral("záloha");
    case 14: return QStringLiteral("k výplatě");
    default: return {};
    }
}

// Fills in the module, column and text; the entry parameters keep the zeros and empty strings of
// RadekRidici. The default bounds yield 18 rows.
std::vector<RadekRidici> vychozi_radky(const Meze &m)
{
    std::vector<RadekRidici> out;
    for (int c = 1; c <= 14; ++c) {
        const int od = prvniSloupec(m, c), do_ = posledniSloupec(m, c);
        if (od == 0 || do_ == 0)
            continue;
        for (int s = od; s <= do_; ++s) {
            RadekRidici r;
            r.Modul = c;
            r.Sloupec = s;
            r.text = vychozi_text(c, s);
            out.push_back(r);
        }
    }
    return out;
}

namespace {
// Names three columns only; the others, Pocitadlo included, are left to the table's own
// definition.
void vloz(db::Database &mzdy, const RadekRidici &r)
{
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (:m, :s, :t)"),
              {{QStringLiteral("m"), r.Modul}, {QStringLiteral("s"), r.Sloupec}, {QStringLiteral("t"), r.text}});
}
} // namespace

std::vector<RadekRidici> cti_ridici(db::Database &mzdy)
{
    std::vector<RadekRidici> out;
    // Pocitadlo settles the order of rows that share a module and column, so the list does not
    // shuffle between reads.
    for (const db::Record &z : mzdy.select(QStringLiteral("SELECT * FROM Ridici ORDER BY Modul, Sloupec, Pocitadlo"))) {
        RadekRidici r;
        r.Pocitadlo = z.value(QStringLiteral("Pocitadlo")).toInt();
        r.Modul = z.value(QStringLiteral("Modul")).toInt();
        r.Sloupec = z.value(QStringLiteral("Sloupec")).toInt();
        r.text = z.value(QStringLiteral("text")).toString();
        r.Jake_dny = z.value(QStringLiteral("Jake_dny")).toInt();
        r.Jake_hodiny = z.value(QStringLiteral("Jake_hodiny")).toInt();
        r.Datum = z.value(QStringLiteral("Datum")).toBool();
        r.Stredisko = z.value(QStringLiteral("Stredisko")).toBool();
        r.Vykon = z.value(QStringLiteral("Vykon")).toBool();
        r.Stroj = z.value(QStringLiteral("Stroj")).toBool();
        for (int i = 0; i < 4; ++i) {
            // The arrays count from 0, the table's column names from 1: nadpis[0] is nadpis_1.
            const QString n = QString::number(i + 1);
            r.nadpis[i] = z.value(QStringLiteral("nadpis_") + n).toString();
            r.predrazeno[i] = z.value(QStringLiteral("predrazeno_") + n).toInt();
            r.min[i] = z.value(QStringLiteral("Min_") + n).toInt();
            r.max[i] = z.value(QStringLiteral("Max_") + n).toInt();
            r.konstanta[i] = z.value(QStringLiteral("Konstanta_") + n).toDouble();
        }
        r.var_vyp = z.value(QStringLiteral("var_vyp")).toInt();
        out.push_back(r);
    }
    return out;
}

// Finds the row by Pocitadlo, so r must come from cti_ridici; a default row still has 0 there.
// Modul and Sloupec are not written, so a change to them in r is not saved.
void uloz_radek(db::Database &mzdy, const RadekRidici &r)
{
    QVariantMap p{{QStringLiteral("id"), r.Pocitadlo},        {QStringLiteral("text"), r.text},
                  {QStringLiteral("dny"), r.Jake_dny},        {QStringLiteral("hod"), r.Jake_hodiny},
                  {QStringLiteral("dat"), r.Datum},           {QStringLiteral("st"), r.Stredisko},
                  {QStringLiteral("vyk"), r.Vykon},           {QStringLiteral("str"), r.Stroj},
                  {QStringLiteral("var"), r.var_vyp}};
    QString sql = QStringLiteral("UPDATE Ridici SET text = :text, Jake_dny = :dny, Jake_hodiny = :hod, Datum = :dat, "
                                 "Stredisko = :st, Vykon = :vyk, Stroj = :str, var_vyp = :var");
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        // A single arg() replaces every %1, so the second pass gives nadpis_2 = :n2 through
        // Konstanta_2 = :k2. The keys inserted below must match these placeholders.
        sql += QStringLiteral(", nadpis_%1 = :n%1, predrazeno_%1 = :p%1, Min_%1 = :mi%1, Max_%1 = :ma%1, "
                              "Konstanta_%1 = :k%1")
                   .arg(n);
        p.insert(QStringLiteral("n") + n, r.nadpis[i]);
        p.insert(QStringLiteral("p") + n, r.predrazeno[i]);
        p.insert(QStringLiteral("mi") + n, r.min[i]);
        p.insert(QStringLiteral("ma") + n, r.max[i]);
        p.insert(QStringLiteral("k") + n, r.konstanta[i]);
    }
    mzdy.exec(sql + QStringLiteral(" WHERE Pocitadlo = :id"), p);
}

io::Result<VetaRidiciMzdy> uloz_strukturu(const QString &dirMzdy, const VetaRidiciMzdy &novy, const Meze &m)
{
    // Checked before the database is opened, so a rejected structure touches nothing.
    const QStringList chyby = uplna_kontrola(m);
    if (!chyby.isEmpty())
        return io::Result<VetaRidiciMzdy>::failure(chyby.first());
    try {
        db::Database mzdy(dirMzdy);
        db::Transaction t(mzdy);
        // Every save of the structure starts Ridici again, so edited names and entry parameters
        // give way to the defaults.
        tabulky::zaloz_ridici_databazi_znovu(mzdy);
        for (const RadekRidici &r : vychozi_radky(m))
            vloz(mzdy, r);
        // The record goes last inside the transaction: when it cannot be written, Ridici stays as it was.
        io::Result<VetaRidiciMzdy> zapsano =
            zmen_ridici_soubor_mzdy(dirMzdy, novy, [&m](VetaRidiciMzdy &v) { nastavMeze(v, m); });
        // Without the commit the new rows do not take effect, which is how a failed write of the
        // record keeps the old Ridici.
        if (zapsano)
            t.commit();
        return zapsano;
    } catch (const db::Error &e) {
        // A database error is returned as a failure like the others, so callers have one way to
        // test the outcome; other exceptions pass through.
        return io::Result<VetaRidiciMzdy>::failure(e.message());
    }
}

// Values 1-4 of a column arrive as x1 to x4, and a variant ignores those it does not name. Variant
// 9 adds x3 as a percentage: 100, 8 and 25 give 100 x 8 x 125 / 100 = 1000. Rounding happens once,
// on the final result, not on the partial products.
double vypocet(int varianta, double x1, double x2, double x3, double x4)
{
    double r = 0;
    switch (varianta) {
    case 1: r = x1; break;
    case 2: r = x2; break;
    case 3: r = x3; break;
    case 4: r = x4; break;
    case 5: r = x1 * x2; break;
    case 6: r = x1 * x2 / 100; break;
    case 7: r = x1 * x2 * x3 / 100; break;
    case 8: r = x1 * x2 + x3 * x4; break;
    case 9: r = x1 * x2 * (x3 + 100) / 100; break;
    case 10: r = x1 * x2 * x3; break;
    // With 20000, 160, 8 and 500 this is 125 x 8 + 500 = 1500. When x2 is zero the whole result is
    // 0 and x4 is not added.
    case 11: r = x2 == 0 ? 0 : x4 + x3 * (x1 / x2); break; // no division by zero
    case 12: r = x3 * (x1 * x2 / 100) / 100; break;
    default: return 0;
    }
    return naSetiny(r);
}

QString textVarianty(int v) { return v >= 1 && v <= PocetVariant ? u(variantyCombo[v - 1]) : QString(); }
QString popisVarianty(int v) { return v >= 1 && v <= PocetVariant ? u(variantySeznam[v - 1]) : QStringLiteral("???"); }

QString legendaPredrazeni(int kod) { return kod >= 0 && kod <= MaxPredrazeni ? u(legendy[kod]) : QString(); }

// Stops at the first bad code and returns its position counted from 1: for 0, 13, 5, 0 it returns
// 2 and the message says "druhé". When all codes fit, zprava is left as it was.
int spatnePredrazeni(const std::array<int, 4> &kody, QString *zprava)
{
    for (int i = 0; i < 4; ++i)
        if (kody[i] < 0 || kody[i] > MaxPredrazeni) {
            if (zprava)
                *zprava = QStringLiteral("Údaj \"předřadit\" u \"%1 hodnoty\" neodpovídá.").arg(u(poradi[i]));
            return i + 1;
        }
    return 0;
}

// A column has at most two digits, so module and column stay readable in the code: module 3,
// column 5 gives 305. For module 104 sloupec is ignored, and module-6 column 9 gives 509.
int modSl(int modul, int sloupec, int sloupecModulu6)
{
    return modul == 104 ? 500 + sloupecModulu6 : modul * 100 + sloupec;
}

// The name is raised to upper case first, so "*pf*" counts as well; "*DIS*" must be written
// exactly in capitals.
bool penzijniFond(const QString &text) { return text.toUpper().contains(QStringLiteral("*PF*")); }
bool zapornaHodnota(const QString &text) { return text.contains(QStringLiteral("---")); }
bool proSporitelnu(const QString &text) { return text.contains(QStringLiteral("*DIS*")); }

QString odvozenyModul(int c)
{
    static const std::pair<int, const char *> radky[] = {
        {51, "dny odpracované"},           {52, "dny neodpracované"},
        {53, "hodiny odpracované"},        {54, "hodiny neodpracované"},
        {55, "hodiny vedlejší poměr"},     {61, "sociální pojištění základ"},
        {62, "zdravotní pojištění základ"}, {63, "dílčí základ"},
        {64, "daň před slevou"},           {65, "sleva na děti"},
        {66, "sleva na poplatníka"},       {67, "sleva na invaliditu"},
        {68, "sleva na studenta"},         {70, "zákl. slevy soc. poj. zamtele"},
        {71, "čerpaná dovolená"},          {72, "hodiny vyčerpané dovolené"},
        {73, "neplacené volno"},           {87, "jméno zdravotní pojišťovny"},
        {88, "dítě pro daňové zvýhodnění"}, {89, "indikace pracovníka"},
        {91, "dílčí základ 15%"},          {92, "dílčí základ 23%"},
        {93, "daň před slevou ze základu 15%"}, {94, "daň před slevou ze základu 23%"}};
    // The numbers have gaps, such as 69 and 90, so the list is searched by number rather than
    // indexed.
    for (const auto &[m, t] : radky)
        if (m == c)
            return u(t);
    return {};
}

// The position in the list is the stored Jake_dny code. An unknown code gives an empty string,
// which leaves a blank line in the column list's detail.
QString textDnu(int d)
{
    static const char *const t[] = {"Dny se nezadávají.", "Dny jsou odpracované.", "Dny jsou neodpracované."};
    return d >= 0 && d <= 2 ? u(t[d]) : QString();
}

// Hours have one code more than days: 3 stands for a secondary employment.
QString textHodin(int h)
{
    static const char *const t[] = {"Hodiny se nezadávají.", "Hodiny jsou odpracované.", "Hodiny jsou neodpracované.",
                                    "Hodiny vedlejší pracovní poměr."};
    return h >= 0 && h <= 3 ? u(t[h]) : QString();
}

} // namespace payroll::sloupce
