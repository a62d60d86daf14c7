/*
 * Turns the monthly Hrube and Listin tables, the Nahrady table and the employee cards into one
 * wide result row per card. zpracuj drives it: it checks the period, lists missing months, sums
 * the payroll rows into one Souhrny per employee number, then walks the cards and writes rows from
 * those sums. The Listin pass must come before the module 54 and Nahrady passes, because those
 * only add to employees already in the map. Fields whose origin the user configures go through
 * Spocitej_hodnotu, which reads a source text against the finished sums and the card.
 */
#include "service/ispv/processing.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"
#include "service/ispv/card_items.h"
#include "service/ledgerfiles/table_swap.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace service::ispv {

namespace {

// Halves go to the even neighbour under the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
qint64 zaokrouhli(double x) { return qint64(std::nearbyint(x)); } // ties to even

// Running totals of one employee over the whole period. vl and hr are indexed directly by column
// number 1 to 99, so slot 0 stays unused. staly and osoh are not sums: each holds the last
// non-zero amount found in a remark. An entry may exist from Hrube rows alone; maListinu tells
// whether a Listin row was read too.
struct Souhrny {
    std::array<double, 100> vl{};
    std::array<double, 100> hr{};
    double staly = 0;
    std::array<double, 5> osoh{};
    double m7 = 0, m8 = 0, m53 = 0, m81 = 0;
    qint64 m52 = 0;
    qint64 m54 = 0;
    qint64 nemocDny = 0;
    double dnyNahrad = 0;
    double nahrady = 0;
    qint64 minutyAB = 0, minutyC = 0;
    QString chybnyFond; // a fund text that is no h:mm, raised when the employee is written
    bool maListinu = false;
};

// Packs a date as year, month, day digits, so 15 March 2024 becomes 20240315 and dates compare as
// plain integers. An invalid date, or one with no positive day number, gives the caller's default,
// which serves as an open end.
int datumCislo(const QVariant &v, int vychozi)
{
    const QDate d = v.toDate();
    if (!d.isValid() || framework::den_skaly(d) <= 0)
        return vychozi;
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// Counts the calendar days of one month inside the employment, both ends included: a start of
// 20240115 leaves 17 days in January 2024.
int dniPomeru(int mesic, int rok, int od, int do_)
{
    int dni = 0;
    const int n = framework::dni_v_mesici(mesic, rok);
    for (int d = 1; d <= n; ++d) {
        const int den = rok * 10000 + mesic * 100 + d;
        if (den >= od && den <= do_)
            ++dni;
    }
    return dni;
}

// Adds and subtracts two-digit columns from left to right: "01+05-12" gives column 1 plus column 5
// minus column 12. A malformed or zero column counts as 0, while an unknown operator ends the
// reading and keeps the sum so far.
double vyraz(const QString &s, const std::array<double, 100> &sumy)
{
    // s is the text after the two letters, already checked or not: read what is well formed.
    auto sloupec = [&](int i) -> double {
        // The length test has to come first, as it keeps the two index reads inside the text, also
        // when nothing follows the prefix.
        if (i + 1 >= s.size() || !s[i].isDigit() || !s[i + 1].isDigit())
            return 0;
        const int c = s.mid(i, 2).toInt();
        return c >= 1 && c <= 99 ? sumy[c] : 0;
    };
    double v = sloupec(0);
    // Each further term takes three characters, the sign and two digits; an incomplete tail such
    // as "+5" is left out.
    for (int i = 2; i + 2 < s.size(); i += 3) {
        if (s[i] == QLatin1Char('+'))
            v += sloupec(i + 1);
        else if (s[i] == QLatin1Char('-'))
            v -= sloupec(i + 1);
        else
            break;
    }
    return v;
}

// Resolves one configured source text for one employee. An empty text, one beginning with X and an
// unrecognised one all give 0. Fixed words are matched on their leading characters only, so
// whatever follows them is ignored.
double Spocitej_hodnotu(const QString &zdroj, const Souhrny &s, const db::Record &karta)
{
    const QString t = normalizuj(zdroj);
    if (t.isEmpty() || t.startsWith(QLatin1Char('X')))
        return 0;
    const QString pet = t.left(5);
    if (pet == QLatin1String("STALY"))
        return s.staly;
    for (int k = 1; k <= 5; ++k)
        if (pet == QStringLiteral("OSOH%1").arg(k))
            return s.osoh[k - 1];
    if (t.startsWith(QLatin1String("VL")))
        return vyraz(t.mid(2), s.vl);
    if (t.startsWith(QLatin1String("HR")))
        return vyraz(t.mid(2), s.hr);
    // Must be tested before the four-character loop below, where VOL10 would match VOL1 and read
    // Volit_1.
    if (pet == QLatin1String("VOL10"))
        return karta.value(QStringLiteral("Volit_10")).toInt();
    const QString ctyri = t.left(4);
    for (int k = 1; k <= 9; ++k)
        if (ctyri == QStringLiteral("VOL%1").arg(k))
            return karta.value(QStringLiteral("Volit_%1").arg(k)).toInt();
    return 0;
}

// Builds one SELECT per month; %1 becomes the plain month and %2 the two-digit table suffix, so
// March yields "3 AS m" and "Hrube03". konec is added once at the end and so sorts the whole
// union. An empty month list would leave no SELECT at all, which is why callers test for it first.
QString sjednotMesice(const QString &vzor, const QList<int> &mesice, const QString &konec = {})
{
    QStringList casti;
    for (int m : mesice)
        casti << vzor.arg(m).arg(m, 2, 10, QLatin1Char('0'));
    return casti.join(QStringLiteral(" UNION ALL ")) + konec;
}

// Stops the run from inside the table fill with a message for the user; being a db::Error, it is
// also taken by handlers of database errors.
class ChybaBehu : public db::Error {
public:
    using db::Error::Error;
};

} // namespace

// Converts the card's education item to a letter code. An empty item counts as "3" and gives C; 6
// gives H and 14 gives V. Text not starting with a digit is passed on in upper case, and a number
// outside 1 to 14 gives an empty string. A failed number conversion is left to the caller, which
// adds the employee to the message.
QString vzdelani(const QString &polozka)
{
    QString s = polozka.toUpper();
    if (s.isEmpty())
        s = QStringLiteral("3");
    if (!s.front().isDigit())
        return s;
    static const char pismena[] = "ABCDEHJKLMNRTV";
    const int n = framework::cele_cislo_nebo_chyba(s);
    return n >= 1 && n <= 14 ? QString(QLatin1Char(pismena[n - 1])) : QString();
}

// Years from the start month to month mesicu of rok, to two decimals; the day of the month plays
// no part. A start in October 2022 with June 2024 as the end is 20 months, hence 1.67.
double Doba_zamestnani(const QDate &od, int mesicu, int rok)
{
    if (!od.isValid() || framework::den_skaly(od) <= 0)
        return 0;
    // A start after month n would never reach it: no time employed in the period.
    const int kroku = (rok - od.year()) * 12 + (mesicu - od.month());
    if (kroku <= 0)
        return 0;
    return double(zaokrouhli(double(kroku) / 12 * 100)) / 100;
}

// Returns one message line per missing table, Listin tables first and then Hrube; an empty result
// means the period is complete.
QString chybejiciMesice(const QString &slozka, int mesicu)
{
    db::Database mzdy(slozka);
    QString radky;
    for (int m = 1; m <= mesicu; ++m)
        if (!mzdy.tableExists(payroll::listina(m)))
            radky += QStringLiteral("Nebyl nalezen soubor \"%1.DB\".\r\n").arg(payroll::listina(m).toUpper());
    for (int m = 1; m <= mesicu; ++m)
        if (!mzdy.tableExists(payroll::hrube(m)))
            radky += QStringLiteral("Nebyl nalezen soubor \"%1.DB\".\r\n").arg(payroll::hrube(m).toUpper());
    return radky;
}

// Runs the whole calculation for months 1 to n of the year. A refused question about missing
// months returns a default result rather than a failure, so callers must tell that apart from a
// finished run, which carries true and the row count.
io::Result<VysledekBehu> zpracuj(const ParametryBehu &p, const OhlasyBehu &ohlasy)
{
    const int n = p.zdroje.value(0).trimmed().toInt();
    // Text that is no number converts to 0 and is refused here too.
    if (n < 1 || n > 12)
        return io::Result<VysledekBehu>::failure(QStringLiteral("Sledované období musí být 1 až 12 měsíců."));
    const QString chybi = chybejiciMesice(p.slozka, n);
    // With no callback set, the run goes on without asking and the missing months simply add
    // nothing.
    if (!chybi.isEmpty() && ohlasy.pokracovat && !ohlasy.pokracovat(chybi + QStringLiteral("\r\nPokračovat?")))
        return VysledekBehu{};

    // Blank bounds open the range to 1 through 999999; the same pair limits the payroll queries
    // and the cards.
    const int od = p.cisloOd.trimmed().isEmpty() ? 1 : p.cisloOd.trimmed().toInt();
    const int do_ = p.cisloDo.trimmed().isEmpty() ? 999999 : p.cisloDo.trimmed().toInt();
    const QVariantMap rozsah{{QStringLiteral("od"), od}, {QStringLiteral("do"), do_}};

    db::Database mzdy(p.slozka);
    QList<int> hrube, listiny;
    int dniObdobi = 0;
    for (int m = 1; m <= n; ++m) {
        // Counted for months without tables too, since this is the divisor for the employed share
        // of the full period.
        dniObdobi += framework::dni_v_mesici(m, p.rok);
        if (mzdy.tableExists(payroll::hrube(m)))
            hrube << m;
        if (mzdy.tableExists(payroll::listina(m)))
            listiny << m;
    }

    int radku = 0;
    const db::TableDef def = payroll::tabulky::isp();
    // The fill works through the database and table name handed to the lambda, so the INSERT must
    // use prace and not the final name.
    const io::Status s = nahradTabulku(mzdy, def, QStringLiteral("ISPW"), QStringLiteral("ISP.DB"),
                                       [&](db::Database &d, const QString &prace) {
        std::unordered_map<int, Souhrny> souhrny;
        const QString rozsahSql = QStringLiteral(" WHERE Cislo_pracovnika BETWEEN :od AND :do");
        if (!hrube.isEmpty()) {
            db::Query q = d.query(sjednotMesice(
                QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Modul, Hod_neod, Dny_neod, Text, %1 AS m, Pocitadlo FROM Hrube%2")
                    + rozsahSql, hrube, QStringLiteral(" ORDER BY 1, 7, 8")));
            q.bindAll(rozsah);
            while (q.next()) {
                Souhrny &s = souhrny[int(q.integer(0))];
                const qint64 sl = q.integer(1);
                // Keeps the column a valid index of the 100-element array.
                if (sl >= 1 && sl <= 99)
                    s.hr[sl] += q.number(3);
                const QString text = q.text(5);
                // Days are rounded row by row, so two rows of 2.5 add up to 4, not 5.
                if (q.integer(2) == 4 && (text.startsWith(QLatin1Char('N')) || text.startsWith(QLatin1Char('O'))))
                    s.nemocDny += zaokrouhli(q.number(4));
            }
        }
        if (!listiny.isEmpty()) {
            // The filter also decides who gets a result row, because reading any row here sets
            // maListinu. Modules 7 and 8 are not in the module list, so their rows count only with
            // a column from 1 to 99. The order by month and counter matters for the remarks, where
            // a later amount replaces an earlier one.
            db::Query q = d.query(sjednotMesice(
                QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Modul, Hodnota, Poznamka, %1 AS m, Pocitadlo FROM Listin%2")
                    + rozsahSql + QStringLiteral(" AND (Sloupec BETWEEN 1 AND 99 OR Modul IN (52, 53, 81, 82, 83, 84))"),
                listiny, QStringLiteral(" ORDER BY 1, 6, 7")));
            q.bindAll(rozsah);
            while (q.next()) {
                Souhrny &s = souhrny[int(q.integer(0))];
                s.maListinu = true;
                const qint64 sl = q.integer(1);
                const qint64 modul = q.integer(2);
                const double h = q.number(3);
                if (sl >= 1 && sl <= 99)
                    s.vl[sl] += h;
                // A row can count both in its column above and in its module total here. Module 52
                // is rounded per row, the other totals only when they are written.
                if (modul == 7)
                    s.m7 += h;
                else if (modul == 8)
                    s.m8 += h;
                else if (modul == 53)
                    s.m53 += h;
                else if (modul >= 81 && modul <= 84)
                    s.m81 += h;
                else if (modul == 52)
                    s.m52 += zaokrouhli(h);
                const QString poz = q.text(4).toUpper();
                double *cil = nullptr;
                // Runs from 5 down and stops at the first hit, so a remark naming several goes to
                // the highest number; ST PLAT is tried only when none matched.
                for (int k = 5; k >= 1 && !cil; --k)
                    if (poz.contains(QStringLiteral("OS OH %1").arg(k)))
                        cil = &s.osoh[k - 1];
                if (!cil && poz.contains(QLatin1String("ST PLAT")))
                    cil = &s.staly;
                if (cil) {
                    // The amount stands between the first two asterisks: "OS OH 2 *1500*" puts
                    // 1500 into osoh[1]. Without a pair it is 0, and the earlier value stays.
                    const int a = poz.indexOf(QLatin1Char('*'));
                    const int b = a < 0 ? -1 : poz.indexOf(QLatin1Char('*'), a + 1);
                    const double castka = b < 0 ? 0 : framework::na_realne_cislo(poz.mid(a + 1, b - a - 1).trimmed());
                    // Assigned, not added: 1500 in January and 1800 in March leave 1800.
                    if (std::fabs(castka) > 0.001)
                        *cil = castka;
                }
            }
            // Module 54 is summed per employee and month before rounding, so two rows of 100.4 in
            // one month give 201 instead of 200. An employee with no entry yet is passed over.
            db::Query q54 = d.query(sjednotMesice(
                QStringLiteral("SELECT Cislo_pracovnika, SUM(Hodnota), %1 AS m FROM Listin%2") + rozsahSql
                    + QStringLiteral(" AND Modul = 54 GROUP BY Cislo_pracovnika"), listiny));
            q54.bindAll(rozsah);
            while (q54.next()) {
                auto it = souhrny.find(int(q54.integer(0)));
                if (it != souhrny.end())
                    it->second.m54 += zaokrouhli(q54.number(1));
            }
        }
        if (d.tableExists(QStringLiteral("Nahrady"))) {
            db::Query q = d.query(QStringLiteral(
                "SELECT Cislo_pracovnika, Dnu_pracovnich, Celkova_nahrada, Fond_A, Fond_B, Fond_C FROM Nahrady"
                " WHERE Cislo_pracovnika BETWEEN :od AND :do AND Mesic <= :n AND Typ_nahrady = 0"
                " ORDER BY Cislo_pracovnika, Pocitadlo"));
            q.bindAll(rozsah).bind(QStringLiteral("n"), n);
            while (q.next()) {
                auto it = souhrny.find(int(q.integer(0)));
                if (it == souhrny.end())
                    continue;
                Souhrny &s = it->second;
                s.dnyNahrad += q.number(1);
                s.nahrady += q.number(2);
                // Query columns 3 to 5 are Fond_A, Fond_B and Fond_C; A and B share one total, C
                // has its own.
                for (int f = 3; f <= 5; ++f) {
                    const QString fond = q.text(f);
                    if (fond.trimmed().isEmpty())
                        continue; // no fund of that kind
                    try {
                        (f == 5 ? s.minutyC : s.minutyAB) += framework::cas_na_minuty(fond);
                    } catch (const framework::ChybaPrevodu &) {
                        // Only the first bad text is kept, as fund letter, tab and text. The name
                        // needed for the message comes from the card, so the error waits for the
                        // card loop, and an employee who gets no row does not stop the run.
                        if (s.chybnyFond.isEmpty())
                            s.chybnyFond = QString(QLatin1Char("ABC"[f - 3])) + QLatin1Char('\t') + fond;
                    }
                }
            }
        }

        const std::vector<db::Record> karty = d.select(
            QStringLiteral("SELECT * FROM Os_karty WHERE Cislo BETWEEN :od AND :do ORDER BY Cislo, Pocitadlo"), rozsah);

        // The column list follows the table definition, so a field added there also needs a bind
        // below. Auto-increment fields are left for the database to fill.
        QStringList pole;
        for (const db::FieldDef &f : def.fields)
            if (f.type != db::FieldType::AutoInc)
                pole << f.name;
        db::Query vloz = d.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                                     .arg(prace, pole.join(QStringLiteral(", ")), pole.join(QStringLiteral(", :"))));
        const int u2 = p.zdroje.value(1).trimmed().toInt();
        const int konecObdobi = p.rok * 10000 + n * 100 + framework::dni_v_mesici(n, p.rok);
        const Souhrny prazdne;
        int poradi = 0;
        for (const db::Record &k : karty) {
            // Counted before any card is skipped, so progress still reaches the full number of
            // cards.
            ++poradi;
            // Throws instead of leaving the loop, because a normal return would pass a partly
            // filled table off as finished.
            if (ohlasy.prubeh && !ohlasy.prubeh(poradi, int(karty.size())))
                throw ChybaBehu(QStringLiteral("Zpracování bylo přerušeno."));
            const int cislo = k.value(QStringLiteral("Cislo")).toInt();
            auto it = souhrny.find(cislo);
            // Cards without a Listin row in the period get no result row, even if Hrube rows
            // exist.
            if (it == souhrny.end() || !it->second.maListinu)
                continue;
            const Souhrny &s = it->second;
            const QString jmeno = (k.value(QStringLiteral("Prijmeni")).toString() + QLatin1Char(' ')
                                   + k.value(QStringLiteral("Jmeno")).toString()).trimmed();
            auto chyba = [&](const QString &udaj, const QString &text) {
                return ChybaBehu(QStringLiteral("Pracovník %1 (%2): údaj \"%3\" nelze převést (\"%4\").")
                                     .arg(cislo).arg(jmeno, udaj, text));
            };
            if (!s.chybnyFond.isEmpty())
                throw chyba(QStringLiteral("Fond_") + s.chybnyFond.section(QLatin1Char('\t'), 0, 0),
                            s.chybnyFond.section(QLatin1Char('\t'), 1));
            const QString udaj = k.value(QStringLiteral("Udaj_pro_ISP")).toString();
            auto polozka = [&](int i) { return Udaj_z_karty(udaj, i); };
            QString u6;
            try {
                u6 = vzdelani(polozka(1));
            } catch (const framework::ChybaPrevodu &) {
                throw chyba(polozkyKarty()[0].nazev, polozka(1));
            }
            // Missing dates become 1 and 99999999, which makes the employment open on that side;
            // the upper value is tested again below as the mark for no end date.
            const int pOd = datumCislo(k.value(QStringLiteral("pomer_od")), 1);
            const int pDo = datumCislo(k.value(QStringLiteral("pomer_do")), 99999999);
            int dni = 0;
            for (int m = 1; m <= n; ++m)
                dni += dniPomeru(m, p.rok, pOd, pDo);
            // Source rows are numbered from 1 and the list from 0, so zdroj(16) reads element 15.
            auto zdroj = [&](int radek) { return Spocitej_hodnotu(p.zdroje.value(radek - 1), s, k); };
            auto v = [&](const char *pole, const QVariant &hodnota) { vloz.bind(QString::fromLatin1(pole), hodnota); };

            v("U3", cislo);
            v("Jmeno", jmeno);
            v("U1", n);
            v("U2", u2);
            const QDate narozen = k.value(QStringLiteral("narozen")).toDate();
            v("U4", narozen.isValid() && framework::den_skaly(narozen) > 0 ? narozen.year() : 0);
            v("U5", framework::pohlavi_z_rc(k.value(QStringLiteral("rc")).toString()));
            v("U6", u6);
            v("U7", polozka(2).isEmpty() ? QStringLiteral("CZ") : polozka(2));
            v("U8", p.kodZarizeni);
            v("U9", framework::na_cele_cislo(polozka(3)));
            v("U10", framework::na_cele_cislo(polozka(4)));
            v("U11", polozka(5).isEmpty() ? 1 : framework::na_cele_cislo(polozka(5)));
            v("U12", k.value(QStringLiteral("tpd")).toDouble());
            v("U13", Doba_zamestnani(k.value(QStringLiteral("pomer_od")).toDate(), n, p.rok));
            v("U14", framework::na_realne_cislo(polozka(6)));
            v("U15", s.m53);
            v("U16", zdroj(16));
            v("U17", zdroj(17));
            v("U18", zdroj(18));
            // Employed calendar days over all days of the period: a start on 1 April 2024 in a
            // six-month run gives 91 of 182, or 0.5.
            v("U19", framework::zaokrouhli_na(4, false, double(dni) / dniObdobi));
            // 1 when the employment covers the last day of the period, otherwise 2; an end on that
            // very day still gives 1.
            v("U20", konecObdobi >= pOd && konecObdobi <= pDo ? 1 : 2);
            for (int r = 21; r <= 52; ++r) {
                qint64 hodnota;
                // Only rows 21 to 23 may point at the card, and they then take its items 7 to 9.
                if (r <= 23 && normalizuj(p.zdroje.value(r - 1)).startsWith(QLatin1String("KARTA")))
                    hodnota = framework::na_cele_cislo(polozka(r - 14));
                else
                    hodnota = zaokrouhli(zdroj(r));
                vloz.bind(QStringLiteral("U%1").arg(r), hodnota);
            }
            v("U53", k.value(QLatin1String(n == 6 ? "PdovH2akt" : "PdovH4akt")).toDouble());
            v("U54", zaokrouhli(s.m81));
            v("U55", zaokrouhli(s.m8));
            v("U56", zaokrouhli(s.m7));
            v("U57", framework::na_cele_cislo(polozka(10)));
            // The first part was already rounded row by row, while the compensation days are
            // rounded once as a sum.
            v("U58", s.nemocDny + zaokrouhli(s.dnyNahrad));
            v("U59", dni);
            v("U60", s.m52);
            v("U61", polozka(11));

            // Computed defaults by field code; they are used only where the card itself holds
            // nothing.
            QMap<QString, QString> aa;
            const QString kartaPole = QStringLiteral("AA0085 AA1591 AA1594");
            for (const QString &f : kartaPole.split(QLatin1Char(' ')))
                aa[f] = framework::cislo_nebo_nula(k.value(f).toString());
            aa[QStringLiteral("AA0744")] = QString::number(s.m54);
            aa[QStringLiteral("AA0568")] = pDo == 99999999 ? QString() : QString::number(pDo);
            aa[QStringLiteral("AA0750")] = QString::number(zaokrouhli(s.nahrady));
            // Pairs each field code with the source row that supplies it, numbered from 1 as in
            // zdroj.
            static const std::pair<const char *, int> zeZdroju[] = {
                {"AA1586", 61}, {"AA1595", 64}, {"AA1598", 65}, {"AA0749", 66}, {"AA0603", 67},
                {"AA1596", 68}, {"AA1597", 69}, {"AA1592", 70}, {"AA1593", 71}};
            for (const auto &[f, r] : zeZdroju)
                aa[QString::fromLatin1(f)] = QString::number(zaokrouhli(zdroj(r)));
            // Minutes become hours with two decimals: 100 minutes give 1.67.
            aa[QStringLiteral("AA1587")] = framework::desetinny_text(std::nearbyint(s.minutyAB / 60.0 * 100) / 100);
            aa[QStringLiteral("AA0745")] = framework::desetinny_text(std::nearbyint(s.minutyC / 60.0 * 100) / 100);
            for (const QString &f : kodovaPole()) {
                const QString naKarte = k.value(f).toString();
                // A non-blank card text wins unchanged over the computed value; a code with
                // neither is written as an empty string.
                vloz.bind(f, naKarte.trimmed().isEmpty() ? aa.value(f) : naKarte);
            }
            vloz.exec();
            ++radku;
        }
    });
    if (!s.ok())
        return io::Result<VysledekBehu>::failure(s.error());
    return VysledekBehu{true, radku};
}

} // namespace service::ispv
