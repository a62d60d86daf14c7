/*
 * Fills a new payroll folder with a working structure, the year's law and the rows its tables
 * need. priprav_novou_slozku_mezd leads the work and calls the other parts in a set order, ending
 * with the control record, whose presence marks the folder as done. The column numbers in dodane
 * tie the parts together: structure rows, bounds, posting prescriptions, element mapping and the
 * sickness setting all use them, so a moved column must be moved in each. A repeated run is
 * expected, so steps that add rows look for existing ones or start from a table set up again.
 */
#include "payroll/app/new_payroll_folder.h"

#include "framework/base/input_checks.h"
#include "payroll/app/company_opening.h"
#include "payroll/legislation/settings.h"
#include "payroll/registers/calendars.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "platform/db/definitions.h"

#include <QFileInfo>

#include <array>
#include <initializer_list>

namespace payroll {

namespace {

namespace P = veta_ridici_mzdy;
using namespace dodane;

// Bounds 1-18 of the delivered structure: module 1 columns 1-4, no in-kind wage and no social
// benefits, one compensation column, one deduction column, no union dues.
constexpr std::array<int, 18> meze{Plat, Odmena, HrubaCelkem, 0, 0, 0, NahradaNemoc, NahradaNemoc, Prijem,
                                   Socialni, Zdravotni, Dan, Srazky, Srazky, 0, SrazkyCelkem, Zaloha, KVyplate};

// One row of Ridici. The places in nadpis, predrazeno and the maxima belong together by index, and
// a null nadpis marks an unused place. Rows of modules above 1 give only the first three fields
// and leave the rest zero.
struct Sloupec {
    int modul, sloupec;
    const char *text;
    int dny = 0, hodiny = 0;                   // Jake_dny, Jake_hodiny
    std::array<const char *, 4> nadpis{};
    std::array<int, 4> predrazeno{};
    int varianta = 0;
};

const Sloupec sloupce[] = {
    {1, Plat, "Mzda měsíční", 1, 1, {"Kč"}, {}, 1},
    {1, Hodinova, "Mzda hodinová", 1, 1, {"hodiny", "sazba"}, {2, 5}, 5},
    {1, Dovolena, "Dovolená", 2, 2, {"hodiny", "průměr"}, {2, 6}, 5},
    {1, Odmena, "Odměna", 0, 0, {"Kč"}, {}, 1},
    {2, HrubaCelkem, "hrubé mzdy celkem"},
    {5, NahradaNemoc, "Náhrada za nemoc"},
    {6, Prijem, "příjem celkem"},
    {7, Socialni, "sociální pojištění"},
    {8, Zdravotni, "zdravotní pojištění"},
    {9, Dan, "daň z příjmu"},
    {10, Srazky, "Ostatní srážky"},
    {12, SrazkyCelkem, "srážky celkem"},
    {13, Zaloha, "záloha"},
    {14, KVyplate, "k výplatě"},
};

// kod is kept as text because it goes into Kod_zp, a text field three characters wide.
struct Pojistovna {
    int cislo;
    const char *nazev, *kod;
};

const Pojistovna pojistovny[] = {
    {1, "Všeobecná zdravotní pojišťovna", "111"}, {2, "Vojenská zdravotní pojišťovna", "201"},
    {3, "Česká průmyslová zdrav. poj.", "205"},   {4, "Oborová zdravotní pojišťovna", "207"},
    {5, "Zaměstnanecká poj. Škoda", "209"},       {6, "Zdravotní pojišťovna MV ČR", "211"},
    {7, "RBP, zdravotní pojišťovna", "213"},
};

// Writes four numbers as neighbouring 16-bit integers, two bytes apart. For {331, 0, 336, 0} the
// 331 lands at offset and the 336 at offset + 4. A number above 32767 would not fit.
void pojistne(VetaRidiciMzdy &v, int offset, std::array<int, 4> u)
{
    for (int i = 0; i < 4; ++i)
        v.zaznam().setI16(offset + 2 * i, qint16(u[i]));
}

void zapisSloupce(db::Database &mzdy)
{
    // The inserts below do not look for existing rows, so they rely on this call leaving Ridici
    // empty; otherwise a repeated preparation would double the columns.
    tabulky::zaloz_ridici_databazi_znovu(mzdy);
    for (const Sloupec &s : sloupce) {
        QVariantMap p{{QStringLiteral("m"), s.modul},  {QStringLiteral("s"), s.sloupec},
                      {QStringLiteral("t"), QString::fromUtf8(s.text)}, {QStringLiteral("d"), s.dny},
                      {QStringLiteral("h"), s.hodiny}, {QStringLiteral("v"), s.varianta}};
        // A used place gets its heading and the maximum 9999999, an unused one an empty heading
        // and the maximum 0. Hodinova thus gets hodiny and sazba in places 1 and 2, while places 3
        // and 4 stay closed with 0.
        for (int i = 0; i < 4; ++i) {
            // The empty literal matters: fromUtf8 of a null pointer gives a null QString, which is
            // not the same as an empty one.
            p.insert(QStringLiteral("n%1").arg(i + 1), QString::fromUtf8(s.nadpis[i] ? s.nadpis[i] : ""));
            p.insert(QStringLiteral("p%1").arg(i + 1), s.predrazeno[i]);
            p.insert(QStringLiteral("x%1").arg(i + 1), s.nadpis[i] ? 9999999 : 0);
        }
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text, Jake_dny, Jake_hodiny, Datum, Stredisko, "
                                 "Vykon, Stroj, nadpis_1, nadpis_2, nadpis_3, nadpis_4, predrazeno_1, predrazeno_2, "
                                 "predrazeno_3, predrazeno_4, Min_1, Min_2, Min_3, Min_4, Max_1, Max_2, Max_3, Max_4, "
                                 "Konstanta_1, Konstanta_2, Konstanta_3, Konstanta_4, var_vyp) VALUES (:m, :s, :t, :d, "
                                 ":h, 0, 0, 0, 0, :n1, :n2, :n3, :n4, :p1, :p2, :p3, :p4, 0, 0, 0, 0, :x1, :x2, :x3, "
                                 ":x4, 0, 0, 0, 0, :v)"),
                  p);
    }
}

// Wages against the employees, the tax, deductions and advances from them.
void zapisPredpisy(db::Database &mzdy)
{
    // Each of the two tables is filled only when it has no row, so prescriptions already there are
    // kept.
    if (mzdy.rowCount(QStringLiteral("Uctuj_hr")) == 0)
        for (int s : {Plat, Hodinova, Dovolena, Odmena})
            mzdy.exec(QStringLiteral("INSERT INTO Uctuj_hr (Sloupec, U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c) "
                                     "VALUES (:s, 521, 0, 331, 0, 521, 0, 331, 0)"),
                      {{QStringLiteral("s"), s}});
    if (mzdy.rowCount(QStringLiteral("Uctuj_ci")) == 0) {
        const std::array<std::array<int, 3>, 4> ciste{
            {{NahradaNemoc, 521, 331}, {Dan, 331, 342}, {Srazky, 331, 379}, {Zaloha, 331, 335}}};
        // md goes to U1 and dal to U5, the other six stay 0. The tax, for example, is stored as
        // 331 in U1 and 342 in U5.
        for (const auto &[s, md, dal] : ciste)
            mzdy.exec(QStringLiteral("INSERT INTO Uctuj_ci (Sloupec, U1, U2, U3, U4, U5, U6, U7, U8) "
                                     "VALUES (:s, :md, 0, 0, 0, :dal, 0, 0, 0)"),
                      {{QStringLiteral("s"), s}, {QStringLiteral("md"), md}, {QStringLiteral("dal"), dal}});
    }
}

// The monthly report's elements summed from the delivered columns; the clerk may change them.
struct Mapovani {
    // The initializer_list only refers to its numbers. They live as long as the constant table
    // below; a Mapovani copied from a temporary one would be left pointing at nothing.
    int prvek, modul;
    std::initializer_list<int> sloupce;
};
const Mapovani mapovani[] = {
    {10328, 1, {Plat, Hodinova, Odmena}}, // pay for work
    {10329, 1, {Plat, Hodinova}},         // tariff pay
    {10331, 1, {Odmena}},                 // irregular bonuses
    {10337, 1, {Dovolena}},               // wage compensations in total
    {10338, 1, {Dovolena}},               // holiday pay
    {10476, 1, {Plat, Hodinova, Dovolena, Odmena}}, // income of a month outside insurance
};

} // namespace

void dodej_mapovani(db::Database &mzdy)
{
    tabulky::zalozChybejici(mzdy, tabulky::atributy2());
    db::Transaction t(mzdy);
    // Looked up element by element, not for the table as a whole: one row for an element is enough
    // to leave it as the clerk has it, while elements without a row are still added.
    for (const Mapovani &m : mapovani) {
        const QString prvek = QString::number(m.prvek);
        if (mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Atributy2 WHERE Atribut = :a"), {{QStringLiteral("a"), prvek}})
                .toInt() > 0)
            continue;
        QStringList sloupce;
        for (int c : m.sloupce)
            sloupce << QString::number(c);
        // The columns are stored as one text joined by commas; element 10328 gets "1,2,4" in
        // module 1.
        mzdy.exec(QStringLiteral("INSERT INTO Atributy2 (ID, Atribut, Sloupce, Modul) VALUES (:id, :a, :s, :m)"),
                  {{QStringLiteral("id"), framework::nove_guid_registru()}, {QStringLiteral("a"), prvek},
                   {QStringLiteral("s"), sloupce.join(QLatin1Char(','))}, {QStringLiteral("m"), m.modul}});
    }
    t.commit();
}

VetaRidiciMzdy dodana_ridici_veta(const QString &disk, const Legislativa &zakon)
{
    // The base record brings the defaults and the law's values; what follows overwrites just the
    // items that the delivered structure needs different.
    VetaRidiciMzdy v = nova_ridici_veta(disk, zakon);
    // The index runs from 0 to 17 for the bounds numbered 1 to 18.
    for (int i = 0; i < 18; ++i)
        v.setModul(i, meze[i]);
    io::BinRecord &r = v.zaznam();
    r.setU8(P::staly_plat_sl, Plat);
    r.setI16(P::sledovany_sloupec, Dovolena);
    r.setI16(P::sledovany_sloupec + 2, Dovolena);
    // Cost accounts without a cost centre and health insurance on the prescription's analytic account:
    // a chart made from the model takes them as they are.
    r.setBoolean(P::nakl_u_podle_st, false);
    r.setBoolean(P::au_zdrav_poj_modifikovat, false);
    // The withholding tax beside the advance on 342/000: the model chart has no 342/001.
    r.setBoolean(P::srazkova_dan_oddelene, false);
    pojistne(v, P::soc_prac, {331, 0, 336, 0});
    pojistne(v, P::soc_pod, {524, 0, 336, 0});
    pojistne(v, P::zdrav_prac, {331, 0, 336, 0});
    pojistne(v, P::zdrav_pod, {524, 0, 336, 0});
    return v;
}

bool dodej_pojistovny(db::Database &mzdy)
{
    tabulky::zaloz_zdravotni_pojistovny(mzdy);
    // A table with any row is returned as it is, its fields included.
    if (mzdy.rowCount(QStringLiteral("Zdr_poj")) != 0)
        return false;
    bool maKod = false;
    for (const db::FieldDef &f : mzdy.tableDef(QStringLiteral("Zdr_poj")).fields)
        maKod = maKod || f.name.compare(QStringLiteral("Kod_zp"), Qt::CaseInsensitive) == 0;
    // The field has to exist before the inserts below name it. The comparison above ignores case,
    // so a differently written Kod_zp is not added twice.
    if (!maKod)
        mzdy.addField(QStringLiteral("Zdr_poj"), db::alpha("Kod_zp", 3));
    db::Transaction t(mzdy);
    for (const Pojistovna &p : pojistovny)
        mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev, Ucet, Kod_banky, Variabilni, Konstantni, "
                                 "Specificky, Kod_zp) VALUES (:c, :n, '', 0, '', 0, '', :k)"),
                  {{QStringLiteral("c"), p.cislo}, {QStringLiteral("n"), QString::fromUtf8(p.nazev)},
                   {QStringLiteral("k"), QString::fromLatin1(p.kod)}});
    t.commit();
    return true;
}

bool priprav_novou_slozku_mezd(const QString &dirMzdy, int rok, const Legislativa &zakon, const QString &disk)
{
    // The control record alone decides; tables left by a broken-off run do not count as a finished
    // folder.
    if (QFileInfo::exists(souborRidiciMzdy(dirMzdy)))
        return false;
    db::Database mzdy(dirMzdy);
    tabulky::zalozTabulkyOtevreni(mzdy);
    {
        // Structure and prescriptions are committed together. The block ends before the next calls
        // because dodej_pojistovny and dodej_mapovani begin transactions of their own on the same
        // database.
        db::Transaction t(mzdy);
        zapisSloupce(mzdy);
        zapisPredpisy(mzdy);
        t.commit();
    }
    dodej_pojistovny(mzdy);
    dodej_mapovani(mzdy);
    tabulky::zalozChybejici(mzdy, tabulky::rpd());
    // One row of the year is enough to skip this, so a repeated preparation does not add the
    // calendars again.
    if (mzdy.select(QStringLiteral("SELECT 1 FROM Rpd WHERE Rok = :r LIMIT 1"), {{QStringLiteral("r"), rok}}).empty())
        pridej_zakladni_kalendare(mzdy, rok);
    // Existing settings are read first and handed back, so only the four compensation columns set
    // below change beside the law.
    NastaveniFirmy f = cti_nastaveni_firmy(dirMzdy);
    // Only sickness has a column: one named for quarantine too would file every sickness as
    // quarantine (the later setting decides), and the report counts the kinds apart.
    f.NahradaNemocSloupec = dodane::NahradaNemoc;
    f.NahradaKarantenaSloupec = 0;
    f.NahradaOCRSloupec = 0;
    f.NahradaPPMSloupec = 0;
    zapis_legislativu(dirMzdy, zakon, f, cti_nejde_do_pojisteni(dirMzdy));
    // The record last: a folder whose preparation broke off is prepared again at the next opening.
    const io::Status s = dodana_ridici_veta(disk, zakon).uloz(souborRidiciMzdy(dirMzdy));
    // Thrown, not returned: false is kept for a folder that already had its record.
    if (!s)
        throw db::Error(s.error());
    return true;
}

} // namespace payroll
