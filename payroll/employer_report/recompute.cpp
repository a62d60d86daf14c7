/*
 * Recomputes the figures of one stored employer report from a month's payroll tables and writes
 * them back into the report's rows. prepocitejPodani loads the report and its relations, reads the
 * month once into DataMesice, and has prepocitejPomer work out each relation's rows through a
 * Pracovnik view over that data. Every relation adds its share to one Soucty, from which celkem
 * derives the report's own totals after the last one. Relations are committed one by one, so a
 * stop or failure midway leaves the earlier ones recomputed and the totals as they were.
 * nastaveniPrepoctu gathers the rates, limits and column numbers the pass needs.
 */
#include "payroll/employer_report/recompute.h"

#include "framework/base/globals.h"
#include "payroll/app/company_opening.h"
#include "payroll/control/settings_fields.h"
#include "payroll/employer_report/report_rows.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/jmhz/attributes.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/legislation/settings.h"
#include "payroll/payslip/rounding.h"
#include "payroll/registers/calendars.h"
#include "payroll/registers/day_funds.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/limits.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

#include <algorithm>
#include <map>
#include <optional>

namespace payroll::hlaseni {

namespace z = payroll::zaokrouhleni;

namespace {

// Codes of the card's Cssz_druh_cinnosti for which the hour funds A259 and A260 are written as 0.
const QStringList bezFonduHodin = QStringLiteral("K,M,N,O,P,Q,R,S").split(QLatin1Char(','));
// Codes for which the day count A265 is written as 0. The two lists do not overlap, and a code in
// neither of them, such as L or an empty one, gets both its hours and its days.
const QStringList bezDnu = QStringLiteral("A,B,C,D,E,F,G,H,I,J,T,U,V,W,X,Y,Z,ZA,ZB,ZC").split(QLatin1Char(','));

// Failures inside a relation; the pass adds who it was.
struct Chyba {
    QString text;
};

qint64 halire(double v) { return z::halire(v); }
// Whole crowns of hellers, the fraction dropped toward zero.
qint64 cela(qint64 h) { return h / 100; }

// Quotient rounded up: integer division cuts toward zero, so one is added only when there is a
// remainder and the exact result is positive. 100 / 3 gives 34, -100 / 3 gives -33. d must not be
// 0.
qint64 podilNahoru(qint64 n, qint64 d)
{
    const qint64 q = n / d;
    return (n % d != 0 && ((n > 0) == (d > 0))) ? q + 1 : q;
}

// Quotient rounded to the nearest integer, a tie going to the even one; d must be positive. 25 /
// 10 gives 2 and 35 / 10 gives 4.
qint64 pulSude(qint64 n, qint64 d)
{
    qint64 q = n / d;
    qint64 r = n % d;
    // Turns the truncated division into a floored one, so that the tie test below works for
    // negative n as well: -25 / 10 starts as -2 rest -5, becomes -3 rest 5, and the tie moves the
    // odd -3 to -2.
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

// To 3 decimals, halves to even, on the value's ten-thousandths.
double naTisiciny(double v) { return double(pulSude(std::llround(v * 10000.0), 10)) / 1000.0; }

// One payslip row. The amount is held in integer hellers so that sums stay exact. The note is more
// than text for the reader: its beginning tells the kind of tax, and in compensation rows it can
// be the number of the gross-wage row behind the item.
struct Polozka {
    int modul = 0;
    int sloupec = 0;
    qint64 halire = 0;
    QString poznamka;
};
// One gross-wage row. pocitadlo is the key that Nahrada::idHrube and the payslip notes refer to.
// Which of the four kc fields holds the overtime figure is a setting, so they are kept as an
// array.
struct Hruba {
    qint64 pocitadlo = 0;
    int modul = 0;
    int sloupec = 0;
    double kc[4] = {0, 0, 0, 0};
    double hodNeod = 0;
    double kcCel = 0;
};
// One compensation record of the month. Either date may be invalid, which dnyNahrady handles
// apart, and an idHrube of 0 or less means that no gross-wage row is tied to the record.
struct Nahrada {
    int typ = 0;
    int vyloucene = 0;
    double celkova = 0;
    QDate od, do_;
    qint64 idHrube = 0;
    int minutA = 0, minutB = 0; // the bands' fund; paid where their amounts are
    double nahradaA = 0, nahradaB = 0;
};

// Kinds of a compensation record: sickness and quarantine, which the wage compensation is paid for
// and the pension record counts together (§ 16(4)(a) of Act 155/1995), care and maternity.
constexpr int kNemoc = 0, kKarantena = 1, kOcr = 2, kPpm = 3;

// The month's data for all employees, keyed by employee number, so that the tables are not queried
// again for each relation. Pracovnik keeps references into listiny, hrube and nahrady, so these
// must not change while one exists. Only kalendare is filled during the pass; an empty optional
// there records that the calendar could not be used.
struct DataMesice {
    QHash<int, std::vector<Polozka>> listiny;
    QHash<int, std::vector<Hruba>> hrube;
    QHash<int, std::vector<Nahrada>> nahrady;
    QHash<int, db::Record> karty;
    QSet<int> vyzivuje;
    QHash<QString, QList<int>> mapovani; // element number -> its columns
    std::map<qint64, std::optional<Kalendar>> kalendare;
};

void overTabulku(db::Database &mzdy, const QString &t)
{
    if (!mzdy.tableExists(t))
        throw Chyba{QStringLiteral("Tabulka %1 neexistuje.").arg(t)};
}

// Fills the vectors by position, so the order of the columns in each SELECT, the indexes read and
// the order of the struct's fields have to be changed together. Throws Chyba for an absent table;
// database errors pass through to the caller.
DataMesice nactiMesic(db::Database &mzdy, int mesic)
{
    DataMesice d;
    const QString listina = payroll::listina(mesic);
    const QString hrube = payroll::hrube(mesic);
    // Checked before the first query, so that an absent table is reported by its name rather than
    // as a failed statement.
    for (const QString &t : {listina, hrube, QStringLiteral("Nahrady"), QStringLiteral("Os_karty"),
                             QStringLiteral("Vyzivuje"), QStringLiteral("Atributy2")})
        overTabulku(mzdy, t);

    // The order by Pocitadlo matters: Pracovnik::prvni and zakladDane take the first matching row.
    db::Query l = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Modul, Sloupec, Hodnota, Poznamka FROM %1 "
                                            "ORDER BY Cislo_pracovnika, Pocitadlo").arg(listina));
    while (l.next())
        d.listiny[int(l.integer(0))].push_back({int(l.integer(1)), int(l.integer(2)), halire(l.number(3)), l.text(4)});

    db::Query h = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Kc1, Kc2, Kc3, Kc4, Hod_neod, Kc_cel, "
                                            "Pocitadlo, Modul FROM %1 ORDER BY Cislo_pracovnika, Pocitadlo").arg(hrube));
    // The braces follow the fields of Hruba, not the SELECT: the counter and the module are read
    // last, as columns 8 and 9, but stored first.
    while (h.next())
        d.hrube[int(h.integer(0))].push_back({h.integer(8), int(h.integer(9)), int(h.integer(1)),
                                              {h.number(2), h.number(3), h.number(4), h.number(5)}, h.number(6), h.number(7)});

    // Payslips and gross wages have a table name that depends on the month, while Nahrady is one
    // table and needs the filter on Mesic.
    db::Query n = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Typ_nahrady, Vyloucene_dny, Celkova_nahrada, "
                                            "Trvani_od, Trvani_do, Id_hrube, Fond_A, Fond_B, Nahrada_A, Nahrada_B "
                                            "FROM Nahrady WHERE Mesic = :m"));
    n.bind(QStringLiteral("m"), mesic);
    while (n.next())
        d.nahrady[int(n.integer(0))].push_back({int(n.integer(1)), int(n.integer(2)), n.number(3), n.date(4), n.date(5),
                                                n.integer(6), minuty_dne(n.text(7)), minuty_dne(n.text(8)), n.number(9),
                                                n.number(10)});

    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT * FROM Os_karty")))
        d.karty.insert(r.value(QStringLiteral("Cislo")).toInt(), r);

    db::Query v = mzdy.query(QStringLiteral("SELECT DISTINCT CisloPracovnika FROM Vyzivuje"));
    while (v.next())
        d.vyzivuje.insert(int(v.integer(0)));

    db::Query a = mzdy.query(QStringLiteral("SELECT Atribut, Sloupce FROM Atributy2"));
    while (a.next())
        d.mapovani.insert(a.text(0).trimmed(), sloupceMapovani(a.text(1)));
    return d;
}

// The month's figures of one employee.
class Pracovnik {
public:
    // Holds references only, so d has to outlive the object. An employee without rows in some
    // table is bound to the empty vector from najdi, and the sums below then come out as 0.
    Pracovnik(const DataMesice &d, int cislo)
        : m_d(d), m_listiny(najdi(d.listiny, cislo)), m_hrube(najdi(d.hrube, cislo)), m_nahrady(najdi(d.nahrady, cislo))
    {
    }

    // M(n) in hellers.
    qint64 modul(int n) const
    {
        qint64 s = 0;
        for (const Polozka &p : m_listiny)
            if (p.modul == n)
                s += p.halire;
        return s;
    }
    // F(n, p): whole crowns.
    qint64 prvni(int n, const QString &zacatek) const
    {
        // Takes the first match in Pocitadlo order and does not add up later ones. The sign is
        // kept and the fraction dropped: -50.90 gives -50.
        for (const Polozka &p : m_listiny)
            if (p.modul == n && p.poznamka.startsWith(zacatek))
                return cela(p.halire);
        return 0;
    }
    // The hellers of the pay run's own base row of the tax (its note starts with the kind of
    // tax; the first pass's row of a base taxed by another employee does not).
    qint64 zakladDane() const
    {
        for (const Polozka &p : m_listiny)
            if (p.modul == 63 && !p.poznamka.isEmpty() && p.poznamka.at(0).isDigit())
                return p.halire;
        return 0;
    }
    // Tells a module without rows from one whose rows add up to 0, which modul() cannot do; the
    // choice of the advance's base depends on it.
    bool maModul(int n) const
    {
        return std::any_of(m_listiny.begin(), m_listiny.end(), [n](const Polozka &p) { return p.modul == n; });
    }
    bool ma(int n, const QString &zacatek) const
    {
        return std::any_of(m_listiny.begin(), m_listiny.end(),
                           [&](const Polozka &p) { return p.modul == n && p.poznamka.startsWith(zacatek); });
    }
    // S(e) in whole crowns.
    qint64 mapovano(int prvek) const
    {
        // Looks through the rows of all modules and selects by column alone. The sum is cut to
        // crowns once at the end: two rows of 100.60 give 201, not 200. An element without mapped
        // columns gives 0.
        const QList<int> sl = m_d.mapovani.value(QString::number(prvek));
        qint64 s = 0;
        if (sl.isEmpty())
            return 0;
        for (const Polozka &p : m_listiny)
            if (sl.contains(p.sloupec))
                s += p.halire;
        return cela(s);
    }
    // H(Hod_neod, e).
    double hodinyMapovane(int prvek) const
    {
        const QList<int> sl = m_d.mapovani.value(QString::number(prvek));
        double s = 0;
        for (const Hruba &h : m_hrube)
            if (sl.contains(h.sloupec))
                s += h.hodNeod;
        return s;
    }
    // pole is the 1-based number of the Kc field that holds the overtime figure; anything outside
    // 1 to 4 gives 0 instead of reading past the array.
    double prescasy(int sloupec, int pole) const
    {
        if (pole < 1 || pole > 4)
            return 0;
        double s = 0;
        for (const Hruba &h : m_hrube)
            if (h.sloupec == sloupec)
                s += h.kc[pole - 1];
        return naTisiciny(s);
    }
    // The hourly average the month's leave was paid at: its amount over its hours; 0 without leave.
    double prumerDovolene(int sloupec) const
    {
        // Weighted by hours, not an average of the rows' rates: 8 h for 1600 and 4 h for 820 give
        // 2420 / 12 = 201.667. The lower bound on the hours keeps the division away from zero.
        double kc = 0, hodin = 0;
        for (const Hruba &h : m_hrube)
            if (sloupec > 0 && h.sloupec == sloupec) {
                kc += h.kcCel;
                hodin += h.hodNeod;
            }
        return hodin > 0.001 ? naTisiciny(kc / hodin) : 0.0;
    }
    // X(t), t -1 all types.
    int vylouceneDny(int typ) const
    {
        int s = 0;
        for (const Nahrada &n : m_nahrady)
            if (typ == -1 || n.typ == typ)
                s += n.vyloucene;
        return s;
    }
    // The wage compensation of sickness and quarantine, which the Labour Code pays alike: the
    // compensation records' amounts, and what the pay run paid in their columns otherwise (a
    // fixed item, an amount typed into the gross wages).
    qint64 nahrada(const QList<int> &sloupce) const
    {
        double s = 0;
        for (const Nahrada &n : m_nahrady)
            if (nemocenska(n))
                s += n.celkova;
        qint64 h = halire(s);
        // A payslip row whose note is the number of a record's gross-wage row is already in the
        // sum above. With a record of idHrube 812, the row noted "812" is skipped, while one with
        // another number or with plain text is added.
        const QSet<qint64> zaznamy = radkyZaznamu();
        for (const Polozka &p : m_listiny) {
            bool cislo = false;
            const qint64 radek = p.poznamka.trimmed().toLongLong(&cislo);
            if (p.modul == 5 && sloupce.contains(p.sloupec) && !(cislo && zaznamy.contains(radek)))
                h += p.halire;
        }
        return h;
    }
    // The hours of sickness and quarantine the employer paid compensation for: the records'
    // paid bands, and the hours of a gross-wage row in their columns that no record made.
    double hodinyNahrady(const QList<int> &sloupce) const
    {
        int minut = 0;
        // A band counts only when its amount is more than 0.004 either way, that is, not zero
        // apart from the noise of a floating value. Minutes are added as integers and turned into
        // hours once.
        for (const Nahrada &n : m_nahrady)
            if (nemocenska(n))
                minut += (std::fabs(n.nahradaA) > 0.004 ? n.minutA : 0) + (std::fabs(n.nahradaB) > 0.004 ? n.minutB : 0);
        double hodin = minut / 60.0;
        // The same split as in nahrada(), but gross-wage rows carry their own number in pocitadlo,
        // so no note has to be parsed. Change the two together, or the hours and the money stop
        // describing the same rows.
        const QSet<qint64> zaznamy = radkyZaznamu();
        for (const Hruba &h : m_hrube)
            if (h.modul == 5 && sloupce.contains(h.sloupec) && !zaznamy.contains(h.pocitadlo))
                hodin += h.hodNeod;
        return naTisiciny(hodin);
    }
    // Days of sickness and quarantine in the month that the wage compensation is paid for: those
    // within the employer's days counted from the period's start.
    int dnyNahrady(const QDate &prvni, const QDate &posledni, const NastaveniPrepoctu &z) const
    {
        // The employer's days by the year's law, as the compensation itself was computed.
        const auto dnu = [&](const QDate &zacatek) {
            // The limit depends on when the absence began, not on the month reported, so an
            // absence running over the change keeps the earlier limit to its end.
            return zacatek.year() == z.rok && zacatek.month() < z.nahradaPasmaOdMesice ? z.nahradaPosledniDenDrive
                                                                                       : z.nahradaPosledniDen;
        };
        int s = 0;
        for (const Nahrada &n : m_nahrady) {
            if (n.typ != kNemoc && n.typ != kKarantena)
                continue;
            if (!n.od.isValid() || !n.do_.isValid()) {
                // Without both dates the days cannot be placed in the month, so the excluded days
                // stand in for them, capped by the limit valid on the month's first day.
                s += std::min(n.vyloucene, dnu(prvni));
                continue;
            }
            const QDate od = std::max(n.od, prvni);
            // The last paid day is counted from the start of the absence even when that lies in an
            // earlier month. With a limit of 14 and a start on 25 January the last day is 7
            // February: January gets 7 days and February the other 7. When the limit ran out
            // before this month, od falls after do_ and nothing is added.
            const QDate do_ = std::min({n.do_, posledni, n.od.addDays(dnu(n.od) - 1)});
            if (od <= do_)
                s += int(od.daysTo(do_)) + 1;
        }
        return s;
    }

private:
    static bool nemocenska(const Nahrada &n) { return n.typ == kNemoc || n.typ == kKarantena; }
    // Numbers of the gross-wage rows made by sickness and quarantine records; nahrada and
    // hodinyNahrady use them to avoid counting a payment twice.
    QSet<qint64> radkyZaznamu() const
    {
        QSet<qint64> s;
        for (const Nahrada &n : m_nahrady)
            if (nemocenska(n) && n.idHrube > 0)
                s.insert(n.idHrube);
        return s;
    }
    template <typename T>
    static const std::vector<T> &najdi(const QHash<int, std::vector<T>> &h, int cislo)
    {
        // Static, because the caller keeps the returned reference; a local empty vector would be
        // gone by then.
        static const std::vector<T> nic;
        const auto it = h.constFind(cislo);
        return it == h.cend() ? nic : it.value();
    }
    const DataMesice &m_d;
    const std::vector<Polozka> &m_listiny;
    const std::vector<Hruba> &m_hrube;
    const std::vector<Nahrada> &m_nahrady;
};

// Monday to Friday within the two dates, both included. Public holidays are counted like other
// weekdays.
int pracovnichDnu(const QDate &od, const QDate &do_)
{
    int n = 0;
    for (QDate d = od; d <= do_; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            ++n;
    return n;
}

// Hours planned by the calendar idRpd from od to do_, which must lie in the given month because
// only their day numbers are used. Gives 0 when the calendar could not be read, belongs to another
// year, or the period is empty.
double naplanovaneHodiny(db::Database &mzdy, DataMesice &d, qint64 idRpd, int rok, int mesic, const QDate &od,
                         const QDate &do_)
{
    auto it = d.kalendare.find(idRpd);
    if (it == d.kalendare.end()) {
        std::optional<Kalendar> k;
        // A failed read or a calendar of another year is stored as empty too, so relations sharing
        // that calendar do not try to read it again.
        if (const io::Result<Kalendar> r = nacti_kalendar(mzdy, idRpd); r && r->rok == rok)
            k = *r;
        it = d.kalendare.emplace(idRpd, std::move(k)).first;
    }
    if (!it->second || od > do_)
        return 0;
    const DnyFondu &dny = it->second->fondy[mesic - 1];
    int minut = 0;
    for (int den = od.day(); den <= do_.day() && den <= kDnuFondu; ++den)
        minut += minuty_dne(dny[den - 1]);
    return minut / 60.0;
}

struct MistoPrace {
    QString obec, kod;
};

// The municipality of work: the card's contract place ("Personalistika"), else the relation's
// latest earlier month, else what the row holds already (typed by hand). A source without the
// name takes it from another one with the same code.
MistoPrace mistoPrace(db::Database &mzdy, const RadekPomeru &pomer, const MistoPrace &karta, const QString &idPpv,
                      int rok, int mesic)
{
    // Sources in order of precedence; the first with a code wins. The card is entered even when
    // empty, and the loop below then passes over it.
    std::vector<MistoPrace> zdroje{karta};
    // Months are compared as year * 12 + month, so December 2023 (24288) comes before January 2024
    // (24289). Rows of this report are left out, and when idPpv is known a row must carry the same
    // one or none.
    const auto drive = mzdy.select(
        QStringLiteral("SELECT p.A229, p.A230 FROM Pomery p JOIN Podani d ON d.ID = p.IDPodani "
                       "WHERE p.RelCislo = :c AND p.IDPodani <> :id AND (d.A011 * 12 + d.A010) < :m "
                       "AND TRIM(COALESCE(p.A230, '')) <> '' "
                       "AND (:ppv = '' OR TRIM(COALESCE(p.A228, '')) IN ('', :ppv)) "
                       "ORDER BY d.A011 DESC, d.A010 DESC, d.A005 DESC LIMIT 1"),
        {{QStringLiteral("c"), pomer.RelCislo}, {QStringLiteral("id"), pomer.IDPodani},
         {QStringLiteral("m"), rok * 12 + mesic}, {QStringLiteral("ppv"), idPpv}});
    if (!drive.empty())
        zdroje.push_back({drive.front().value(0).toString().trimmed(), drive.front().value(1).toString().trimmed()});
    zdroje.push_back({pomer.A229.trimmed(), pomer.A230.trimmed()});
    for (const MistoPrace &z : zdroje) {
        if (z.kod.isEmpty())
            continue;
        MistoPrace m = z;
        // Only the name is borrowed, and only from a source with the same code, so a code never
        // gets the name of another municipality.
        for (const MistoPrace &jiny : zdroje)
            if (m.obec.isEmpty() && jiny.kod == m.kod)
                m.obec = jiny.obec;
        return m;
    }
    return {};
}

// The name of a municipality by its code in the code list "obce" of the templates; empty when
// the list or the code is missing.
QString nazevObce(const QString &dirSablony, const QString &kod)
{
    if (dirSablony.isEmpty())
        return {};
    QFile f(io::resolvePath(io::joinPath(dirSablony, QStringLiteral("obce.cis"))));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const io::Result<QByteArray> obsah = io::readAllLimited(f, io::kMaxTextFile);
    if (!obsah)
        return {};
    for (const QString &radek : QString::fromUtf8(*obsah).split(QRegularExpression(QStringLiteral("[\\r\\n]+")))) {
        // The byte order mark is removed because it would otherwise stick to the code on the first
        // line and keep it from matching. Lines have the form code;name, and one without a code
        // before the semicolon is skipped.
        const QString r = radek.trimmed().remove(QChar(0xFEFF));
        const qsizetype st = r.indexOf(QLatin1Char(';'));
        if (st > 0 && r.left(st).trimmed().compare(kod, Qt::CaseInsensitive) == 0)
            return r.mid(st + 1).trimmed();
    }
    return {};
}

// Running totals over the relations, in whole crowns apart from a372, which counts relations.
// prepocitejPomer adds to them as its last step.
struct Soucty {
    qint64 a370 = 0, a478 = 0, a305 = 0, a306 = 0;
    int a372 = 0;
};

// An invalid date becomes a null that still has the date type, so the column's value stays typed.
QVariant nebo(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

// Computes the values of one relation and updates its rows in Pomery, PEldp and Souhrny. Rows
// absent from the latter two are not created. It opens no transaction itself: the caller wraps the
// call in one, since several updates have to hold together.
void prepocitejPomer(db::Database &mzdy, DataMesice &d, const RadekPomeru &pomer, int mesic, const NastaveniPrepoctu &n,
                     Soucty &soucty)
{
    const QString &idPomeru = pomer.ID;
    const int cislo = pomer.RelCislo;
    const auto karta = d.karty.constFind(cislo);
    if (karta == d.karty.cend())
        throw Chyba{QStringLiteral("Pracovník %1 nemá osobní kartu.").arg(cislo)};
    const db::Record &c = karta.value();
    const OsobniKarta k = osobniKarty().read(c);
    const QString druh = c.value(QStringLiteral("Cssz_druh_cinnosti")).toString().trimmed();
    const Pracovnik p(d, cislo);

    const QDate prvni(n.rok, mesic, 1);
    const QDate posledni = prvni.addDays(prvni.daysInMonth() - 1);
    // The period follows the card's dates that this pass writes into A223 and A224.
    const QDate od = k.pomer_od.isValid() ? std::max(prvni, k.pomer_od) : prvni;
    // The month is cut to the part the relation lasted: a start on 10 April gives 10 to 30 April
    // and 21 days. A relation lying wholly outside the month gives od after do_, and the day
    // counts below become 0.
    const QDate do_ = k.pomer_do.isValid() ? std::min(posledni, k.pomer_do) : posledni;
    const int dny = od <= do_ ? int(od.daysTo(do_)) + 1 : 0;
    const int vsedni = od <= do_ ? pracovnichDnu(od, do_) : 0;

    jmhz::RegistrAtributu bezFunkci;
    jmhz::HodnotyAtributu atributy(mzdy, bezFunkci);
    auto atribut = [&](const char *kod) { return atributy.HodnotaAtributu(cislo, QLatin1String(kod)); };

    const bool bezHodin = bezFonduHodin.contains(druh);
    // A fifth of tpd for each weekday, to 3 decimals. tpd is taken in ten-thousandths, so dividing
    // by 50 covers both the fifth and the step to thousandths: 37.5 over 21 weekdays is 375000 *
    // 21 / 50 = 157500, that is 157.5.
    const double a259 = bezHodin ? 0.0 : double(pulSude(std::llround(k.tpd * 10000.0) * vsedni, 50)) / 1000.0;
    double a260 = a259;
    // An assigned calendar replaces the even spread, even when it cannot be read and gives 0.
    if (k.Id_rpd >= 1)
        a260 = bezHodin ? 0.0 : naplanovaneHodiny(mzdy, d, k.Id_rpd, n.rok, mesic, od, do_);

    // Index of the calendar quarter: months 1 to 3 give 0, 4 to 6 give 1, 7 to 9 give 2 and 10 to
    // 12 give 3. The first quarter reads its average from PdovH4min, the others from the fields
    // H1akt to H3akt.
    const int q = mesic <= 3 ? 0 : (mesic - 1) / 3;
    double a345 = q == 0 ? k.PdovH4min : (q == 1 ? k.PdovH1akt : (q == 2 ? k.PdovH2akt : k.PdovH3akt));
    // Without a quarter's average on the card (an employee new to the firm) the leave's rate is the average.
    if (a345 <= 0)
        a345 = p.prumerDovolene(n.sloupecDovolene);

    const qint64 m61 = p.modul(61);
    const bool ucast = ucast_na_duchodovem(k.Jake_socialni, m61 / 100.0);
    // The yearly maximum in crowns becomes a monthly ceiling in hellers: 1,200,000 a year gives
    // 10,000,000 hellers, or 100,000 crowns. b is the capped base, used for A477, A370 and A491,
    // while A478 and A481 come from the uncapped one.
    const qint64 strop = qint64(n.maxVzSoc) * 100 / 12;
    const qint64 b = std::min(m61, strop);
    const qint64 a478 = cela(m61);
    const qint64 a370 = z::procento_nahoru(b / 100.0, n.procSocZamestnanec);
    const bool a490 = p.ma(61, QStringLiteral("5"));
    const qint64 nahrada = p.nahrada(n.sloupceNahrady);

    // A342 is rounded to the nearest crown with halves away from zero, and the negative branch
    // mirrors the positive one: 150 hellers give 2 and -150 give -2. A491 is a typed null unless
    // A490 is set, which tells "does not apply" from an amount of 0.
    QVariantMap r{
        {QStringLiteral("A051"), atribut("10051")},
        {QStringLiteral("A056"), nebo(k.narozen)},
        {QStringLiteral("A223"), nebo(k.pomer_od)},
        {QStringLiteral("A224"), nebo(k.pomer_do)},
        {QStringLiteral("A228"), atribut("10228")},
        {QStringLiteral("A231"), c.value(QStringLiteral("CSSZ107")).toString()},
        {QStringLiteral("A239"), druh},
        {QStringLiteral("A259"), a259},
        {QStringLiteral("A260"), a260},
        {QStringLiteral("A261"), k.tpd},
        {QStringLiteral("A265"), bezDnu.contains(druh) ? 0 : dny},
        {QStringLiteral("A268"), p.modul(53) / 100.0},
        {QStringLiteral("A275"), p.modul(54) / 100.0},
        {QStringLiteral("A279"), p.modul(72) / 100.0},
        {QStringLiteral("A278"), p.hodinyNahrady(n.sloupceNahrady)},
        {QStringLiteral("A269"), n.poleHodinPrescasu == 0 ? 0.0 : p.prescasy(n.sloupecPrescasu, n.poleHodinPrescasu)},
        {QStringLiteral("A342"), nahrada >= 0 ? (nahrada + 50) / 100 : -((-nahrada + 50) / 100)},
        {QStringLiteral("A345"), a345},
        {QStringLiteral("A477"), cela(b)},
        {QStringLiteral("A478"), a478},
        {QStringLiteral("A481"), z::procento_nahoru(double(a478), n.procSocZamestnavatel)},
        {QStringLiteral("A370"), a370},
        {QStringLiteral("A490"), a490},
        {QStringLiteral("A491"), a490 ? QVariant(z::procento_nahoru(double(cela(b)), n.procSocDuchodce))
                                      : QVariant(QMetaType(QMetaType::LongLong))},
        // The insurance period stays for a relation outside participation too: the person form's
        // schema requires pojisteni/trvani with both dates, and the authority's checks expect it
        // beside a pension record of 0 counted days.
        {QStringLiteral("A354"), od},
        {QStringLiteral("A355"), do_},
        {QStringLiteral("A471"), p.hodinyMapovane(10471)},
        {QStringLiteral("A472"), p.hodinyMapovane(10472)},
        // Income of an activity outside insurance only: an insured month reports its base.
        {QStringLiteral("A476"), ucast ? 0 : p.mapovano(10476)},
        {QStringLiteral("A535"), cela(p.modul(63))},
    };
    // The column name is the element number less 10000, padded to three digits: 10328 goes to
    // A328.
    for (int e : {10328, 10329, 10330, 10331, 10332, 10333, 10334, 10335, 10336, 10337, 10338, 10339, 10340, 10341, 10343})
        r.insert(QStringLiteral("A%1").arg(e - 10000, 3, 10, QLatin1Char('0')), p.mapovano(e));
    // When no source has a code, A229 and A230 are not put into the map at all, so the update does
    // not carry empty values for them.
    MistoPrace misto = mistoPrace(mzdy, pomer, {atribut("10528"), atribut("10529")}, atribut("10228"), n.rok, mesic);
    if (!misto.kod.isEmpty()) {
        // The name goes with its code: from the code list when no source had it, else none.
        if (misto.obec.isEmpty())
            misto.obec = nazevObce(n.dirSablony, misto.kod);
        r.insert(QStringLiteral("A230"), misto.kod);
        r.insert(QStringLiteral("A229"), misto.obec);
    }

    // By the data dictionary: 10358 incapacity (quarantine is counted with it), 10359 maternity
    // only, 10360 care; the total 10357 is all of them.
    QVariantMap eldp{
        {QStringLiteral("A241"), od},
        {QStringLiteral("A242"), do_},
        {QStringLiteral("A245"), cela(m61)},
        {QStringLiteral("A356"), dny},
        {QStringLiteral("A357"), p.vylouceneDny(-1)},
        {QStringLiteral("A358"), p.vylouceneDny(kNemoc) + p.vylouceneDny(kKarantena)},
        {QStringLiteral("A360"), p.vylouceneDny(kOcr)},
        {QStringLiteral("A359"), p.vylouceneDny(kPpm)},
        {QStringLiteral("A474"), p.dnyNahrady(prvni, posledni, n)},
    };
    // Replaces the whole map rather than single keys. Whatever key is added to eldp above needs
    // its empty value here as well, or a month outside insurance would not reset it.
    if (!ucast) {
        // A month outside pension insurance has no period: the schema still wants the row, with 0 days.
        const QVariant zadne(QMetaType(QMetaType::QDate));
        eldp = {{QStringLiteral("A240"), QString()}, {QStringLiteral("A241"), zadne}, {QStringLiteral("A242"), zadne},
                {QStringLiteral("A245"), 0},         {QStringLiteral("A356"), 0},     {QStringLiteral("A357"), 0},
                {QStringLiteral("A358"), 0},         {QStringLiteral("A360"), 0},     {QStringLiteral("A359"), 0},
                {QStringLiteral("A474"), 0}};
    } else if (const QString kod = kodEldp(druh, k.Jake_socialni); !kod.isEmpty()) {
        // An empty kind gives no code: the one the user typed stays.
        eldp.insert(QStringLiteral("A240"), kod);
    }

    const qint64 t = cela(p.modul(64));
    // The kind of the month's tax is the one its tax row names.
    const bool zalohova = p.ma(9, QStringLiteral("zálohová"));
    // When no row of module 9 names either kind, both bases are 0 and w below is 0 too.
    const bool srazkova = p.ma(9, QStringLiteral("srážková"));
    const qint64 zaklad = p.zakladDane();
    // The advance's base as the pay run taxed it (§ 38h(2)); rows from before the split bases are rounded here.
    const qint64 a297 = !zalohova                         ? 0
                        : (p.maModul(91) || p.maModul(92)) ? cela(p.modul(91) + p.modul(92))
                                                           : z::zaokrouhleny_zaklad(zaklad / 100.0);
    const qint64 a307 = srazkova ? cela(zaklad) : 0;
    // Module 67 holds one amount for three kinds of relief. The kind is recognised by comparing it
    // with the monthly amounts in the settings, and the column whose amount is equal receives it.
    const qint64 dInv = cela(p.modul(67));
    const qint64 w = p.prvni(9, QStringLiteral("zálohová"));
    // A negative advance is reported as a positive amount in A306, with A305 at 0: w = -500 gives
    // A306 = 500, and with A303 = 1200 leaves A304 = 700.
    const qint64 a306 = w >= 1 ? 0 : -w;
    const qint64 a303 = cela(p.modul(65));
    const qint64 m9 = cela(p.modul(9));
    // Both percentages are applied together, so the total is rounded once. A482 below is what
    // remains after a third rounded up: of 100 the third is 34 and A482 is 66.
    const qint64 zdravotni = z::procento_nahoru(p.modul(62) / 100.0, n.procZdravZamestnanec + n.procZdravZamestnavatel);
    // A344 subtracts the tax of module 9 only when it is positive, so a negative one does not
    // raise the result. Each module is cut to crowns before the subtraction.
    QVariantMap souhrn{
        {QStringLiteral("A286"), cela(p.modul(6))},
        {QStringLiteral("A289"), p.mapovano(10289)},
        {QStringLiteral("A297"), a297},
        {QStringLiteral("A307"), a307},
        {QStringLiteral("A298"), srazkova ? 0 : t},
        {QStringLiteral("A309"), srazkova ? t : 0},
        {QStringLiteral("A299"), cela(p.modul(66))},
        {QStringLiteral("A300"), dInv == n.slevaCastecnaInvalidita ? dInv : 0},
        {QStringLiteral("A301"), dInv == n.slevaPlnaInvalidita ? dInv : 0},
        {QStringLiteral("A302"), dInv == n.slevaZtpp ? dInv : 0},
        {QStringLiteral("A303"), a303},
        {QStringLiteral("A305"), w >= 1 ? w : 0},
        {QStringLiteral("A306"), a306},
        {QStringLiteral("A304"), std::max<qint64>(0, a303 - a306)},
        {QStringLiteral("A344"), cela(p.modul(6)) - cela(p.modul(7)) - cela(p.modul(8)) - std::max<qint64>(0, m9)},
        {QStringLiteral("A371"), cela(p.modul(8))},
        {QStringLiteral("A419"), prohlaseni_na_mesic(k.Podepsal_prohlaseni, k.PROHLASENI_MESICE, mesic)},
        {QStringLiteral("A453"), d.vyzivuje.contains(cislo)},
        {QStringLiteral("A482"), zdravotni - podilNahoru(zdravotni, 3)},
    };
    for (int e : {10292, 10293, 10294, 10295, 10296, 10351, 10352, 10353, 10417, 10418})
        souhrn.insert(QStringLiteral("A%1").arg(e - 10000), p.mapovano(e));

    upravRadek(mzdy, Pomery, idPomeru, r);
    bool maSouhrn = false;
    // The IDs are collected first, so no row is updated while the query over the same table is
    // still being read. All rows of the relation in one table get the same values.
    for (const QString &tabulka : {PEldp, Souhrny}) {
        db::Query radky = mzdy.query(QStringLiteral("SELECT ID FROM %1 WHERE IDPomery = :p").arg(tabulka));
        radky.bind(QStringLiteral("p"), idPomeru);
        QStringList id;
        while (radky.next())
            id << radky.text(0);
        for (const QString &i : id)
            upravRadek(mzdy, tabulka, i, tabulka == PEldp ? eldp : souhrn);
        if (tabulka == Souhrny)
            maSouhrn = !id.isEmpty();
    }
    // The § 18(7) total is its parts (the dictionary's formula); the other two are typed by hand.
    mzdy.exec(QStringLiteral("UPDATE PEldp SET A366 = COALESCE(A473, 0) + COALESCE(A474, 0) + COALESCE(A475, 0) "
                             "WHERE IDPomery = :p"),
              {{QStringLiteral("p"), idPomeru}});

    soucty.a478 += a478;
    soucty.a370 += a370;
    // The tax totals count the summaries this pass wrote: a relation without one has no tax here.
    if (maSouhrn) {
        soucty.a305 += w >= 1 ? w : 0;
        soucty.a306 += a306;
    }
    // Read from the row as it was loaded; this pass does not compute A372.
    if (pomer.A372)
        ++soucty.a372;
}

// Totals of the report in whole crowns. A026, A484, A032, A487 and A545 are taken from the stored
// report as they are. With A024 = 1000, A026 = 50, A484 = 0 and A028 = 300, A027 is 1050 and A029
// is 1350; A033 is then A029 less the last three.
QVariantMap celkem(const RadekPodani &podani, const Soucty &s, const NastaveniPrepoctu &n)
{
    // The percentage is applied to the sum of the bases, not added up from the relations' A481, so
    // rounding in single relations does not pile up in the total.
    const qint64 a024 = z::procento_nahoru(double(s.a478), n.procSocZamestnavatel);
    const qint64 a027 = a024 + podani.A026 + podani.A484;
    const qint64 a029 = a027 + s.a370;
    return {{QStringLiteral("A023"), s.a478},
            {QStringLiteral("A024"), a024},
            {QStringLiteral("A027"), a027},
            {QStringLiteral("A028"), s.a370},
            {QStringLiteral("A029"), a029},
            {QStringLiteral("A030"), s.a372},
            {QStringLiteral("A033"), a029 - podani.A032 - podani.A487 - podani.A545},
            {QStringLiteral("A034"), s.a305},
            {QStringLiteral("A035"), s.a306},
            {QStringLiteral("A221"), n.a221}};
}

} // namespace

// Collects the settings of one pass from the open company's state, its payroll parameters, its
// report settings and the program's globals, so that the computation takes them from one object.
NastaveniPrepoctu nastaveniPrepoctu(const StavMezd &stav)
{
    NastaveniPrepoctu n;
    n.rok = stav.firma.rok;
    const Legislativa &l = stav.legislativa;
    n.maxVzSoc = l.max_vz_soc;
    n.nahradaPosledniDen = l.nahrada_posledni_den;
    n.nahradaPosledniDenDrive = l.nahrada_posledni_den_drive;
    n.nahradaPasmaOdMesice = l.nahrada_pasma_od_mesice;
    n.procSocZamestnavatel = l.proc_soc2;
    n.procSocZamestnanec = l.proc_soc;
    n.procSocDuchodce = l.proc_soc_duchodce;
    n.slevaCastecnaInvalidita = l.SlevaNaDani_Mesicni_CastecneInvalidni;
    n.slevaPlnaInvalidita = l.SlevaNaDani_Mesicni_PlneInvalidni;
    n.slevaZtpp = l.SlevaNaDani_Mesicni_ZTPP;
    const ParametryMezd p = parametry_mezd(stav.rid_mzdy);
    n.procZdravZamestnanec = p.proc_zdrav_prac;
    n.procZdravZamestnavatel = p.proc_zdrav_pod;
    n.sloupecPrescasu = p.prescasy[0];
    n.poleHodinPrescasu = p.prescasy[1];
    n.sloupecDovolene = p.sledovany_sloupec[1];
    n.a221 = jmhz::nactiNastaveni(jmhz::dataIni(stav.firma.slozka)).a221;
    const NastaveniFirmy f = cti_nastaveni_firmy(stav.dir_mzdy());
    // Columns of 0 or less are unset and left out. If both settings name the same column it is
    // listed twice, which does no harm because the list is only asked whether it contains a
    // column.
    for (const int s : {f.NahradaNemocSloupec, f.NahradaKarantenaSloupec})
        if (s > 0)
            n.sloupceNahrady << s;
    n.dirSablony = framework::globals().DirSablony;
    return n;
}

// Returns Hotovo after the totals are stored, Preruseno when the progress callback asks to stop,
// or a failure with a message for the user. Chyba and db::Error raised while rows are read or
// updated are turned into such failures here.
io::Result<KonecPrepoctu> prepocitejPodani(db::Database &mzdy, const QString &idPodani, const NastaveniPrepoctu &n,
                                          const PrubehPrepoctu &prubeh)
{
    // Emptied before any check, so it stays empty even when the pass ends early.
    framework::globals().FXmlSoubor.clear();
    std::optional<RadekPodani> podani;
    std::vector<RadekPomeru> pomery;
    try {
        podani = nactiPodani(mzdy, idPodani);
        if (podani)
            pomery = pomeryPodani(mzdy, idPodani);
    } catch (const db::Error &e) {
        return io::Result<KonecPrepoctu>::failure(e.message());
    }
    if (!podani)
        return io::Result<KonecPrepoctu>::failure(QStringLiteral("Podání nebylo nalezeno."));
    const int mesic = podani->A010;
    // The month becomes part of table names and an index into the calendar's funds, so it must be
    // within 1 to 12 before anything else uses it.
    if (mesic < 1 || mesic > 12)
        return io::Result<KonecPrepoctu>::failure(QStringLiteral("Podání nemá platný měsíc."));

    Soucty soucty;
    std::optional<DataMesice> data;
    for (const RadekPomeru &pomer : pomery) {
        const int cislo = pomer.RelCislo;
        // Asked before each relation, outside a transaction, so a stop never cuts one relation in
        // half. An empty callback means the pass cannot be stopped.
        if (prubeh && !prubeh(QStringLiteral("Přepočítávám pracovníka %1").arg(cislo)))
            return KonecPrepoctu::Preruseno;
        QString chyba;
        try {
            // Loaded with the first relation, inside the try, so that a failed load is reported
            // like any other error. A report without relations reads no payroll tables and gets
            // totals from zero sums.
            if (!data)
                data = nactiMesic(mzdy, mesic);
            db::Transaction tx(mzdy);
            prepocitejPomer(mzdy, *data, pomer, mesic, n, soucty);
            tx.commit();
        } catch (const Chyba &e) {
            chyba = e.text;
        } catch (const db::Error &e) {
            chyba = e.message();
        }
        // The first failure ends the pass: totals without this relation would be too low, so they
        // are not written.
        if (!chyba.isEmpty())
            return io::Result<KonecPrepoctu>::failure(
                QStringLiteral("Přepočet pracovníka %1 se nezdařil: %2 Celkové údaje podání nebyly přepočteny.")
                    .arg(cislo)
                    .arg(chyba.trimmed()));
    }
    try {
        db::Transaction tx(mzdy);
        upravRadek(mzdy, Podani, idPodani, celkem(*podani, soucty, n));
        tx.commit();
    } catch (const db::Error &e) {
        return io::Result<KonecPrepoctu>::failure(
            QStringLiteral("Celkové údaje podání nebyly přepočteny: %1").arg(e.message().trimmed()));
    }
    return KonecPrepoctu::Hotovo;
}

// Parses a comma-separated list of column numbers. Commas at either end, empty parts and parts
// that are not numbers are passed over: ",5, 12,x," gives 5 and 12. An empty text gives an empty
// list, which the mapped sums treat as 0.
QList<int> sloupceMapovani(const QString &sloupce)
{
    QString s = sloupce.trimmed();
    if (s.startsWith(QLatin1Char(',')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    QList<int> out;
    for (const QString &cast : s.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int c = cast.trimmed().toInt(&ok);
        if (ok)
            out << c;
    }
    return out;
}

} // namespace payroll::hlaseni
