/*
 * Turns the journal into the value arrays of a statement. For a year, spocitejHodnoty first loads
 * the balances of all accounts, then the amounts to assign, and passes the accounts one by one to
 * naplnUcet, which needs the complete balance list to decide terms that depend on a sign. A
 * business statement repeats this on the previous year's database. The filled arrays are then
 * finished by upravHodnoty, and dosad_uhrny reads the screen totals from such finished arrays.
 */
#include "ledger/legacy_statements/engine.h"

#include "framework/base/numbers.h"
#include "ledger/legacy_statements/text_lines.h"

#include <cmath>

namespace ledger::legacy {

namespace {
double naHalere(double x)
{
    return framework::zaokrouhli_na(2, false, x);
}

bool kladny(double x) { return naHalere(x) > 0; }
bool zaporny(double x) { return naHalere(x) < 0; }

// The centres typed into the window, as numbers; a blank or anything but digits is left out.
QString podminkaStredisek(const QStringList &strediska)
{
    // The numbers are printed again from the parsed integers, so typed text never enters the SQL.
    // "1", " 02" and a blank give "St IN (1,2)". With no usable centre the condition is 0, which
    // is false for all rows, and the whole amount goes to the other side of the split.
    QStringList cisla;
    for (const QString &s : strediska) {
        bool ok = false;
        const int c = s.trimmed().toInt(&ok);
        if (ok && c >= 0)
            cisla << QString::number(c);
    }
    return cisla.isEmpty() ? QStringLiteral("0") : QStringLiteral("St IN (") + cisla.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A NULL on either side would make the whole difference NULL and SUM would skip the row, hence the
// zeros.
const QString kCastka = QStringLiteral("(IFNULL(Kcs_MD, 0) - IFNULL(Kcs_Dal, 0))");
} // namespace

bool platnyMesic(const QString &mesic)
{
    bool ok = false;
    const int m = mesic.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 12;
}

void SeznamZustatku::pridej(int su, int au, double pocatecni, double konecny)
{
    // The synthetic balance grows by the rounded analytic ones. A pair of su and au must come once
    // per list: a repeat would replace the analytic entry but add to the synthetic sum again. The
    // GROUP BY of the query ensures this.
    const Zustatek z{naHalere(pocatecni), naHalere(konecny)};
    m_ucty[{su, au}] = z;
    Zustatek &s = m_su[su];
    s.pocatecni = naHalere(s.pocatecni + z.pocatecni);
    s.konecny = naHalere(s.konecny + z.konecny);
}

SeznamZustatku::Zustatek SeznamZustatku::analytika(int su, int au) const
{
    // An unknown account has zero balances, so it meets neither a positive nor a negative
    // condition.
    const auto it = m_ucty.find({su, au});
    return it == m_ucty.end() ? Zustatek{} : it->second;
}

SeznamZustatku::Zustatek SeznamZustatku::syntetika(int su) const
{
    const auto it = m_su.find(su);
    return it == m_su.end() ? Zustatek{} : it->second;
}

SeznamZustatku Nacti_zustatky_SU(db::Database &ucet, int rok, int mesic)
{
    SeznamZustatku s;
    // The opening sum takes earlier years and month 0. The closing sum leaves out just the rows of
    // this year after the month. For month 3, a row of month 5 adds to neither sum, but its
    // account still gets an entry.
    db::Query q(ucet, QStringLiteral("SELECT Su, Au, SUM(CASE WHEN Rok_zuctovani < :rok OR Mesic_zuctovani = 0 THEN %1 ELSE 0 END), "
                                     "SUM(CASE WHEN Rok_zuctovani >= :rok AND Mesic_zuctovani > :mesic THEN 0 ELSE %1 END) "
                                     "FROM Uctovano WHERE Rok_zuctovani <= :rok GROUP BY Su, Au ORDER BY Su, Au")
                          .arg(kCastka));
    q.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    while (q.next())
        s.pridej(int(q.integer(0)), int(q.integer(1)), q.number(2), q.number(3));
    return s;
}

std::vector<CastkyUctu> Nacti_data(db::Database &ucet, int rok, int mesic, bool bezny_rok, const QStringList &strediska)
{
    const QString hlavni = podminkaStredisek(strediska);
    // Later months are cut off by WHERE here, so an account with nothing but later rows is missing
    // from the result. The last two sums split the closing amount by centre and add up to it; a
    // row with a NULL centre falls to the second of them.
    db::Query q(ucet, QStringLiteral("SELECT Su, Au, SUM(CASE WHEN Rok_zuctovani < :rok OR Mesic_zuctovani = 0 THEN %1 ELSE 0 END), "
                                     "SUM(%1), SUM(CASE WHEN %2 THEN %1 ELSE 0 END), SUM(CASE WHEN %2 THEN 0 ELSE %1 END) "
                                     "FROM Uctovano WHERE Rok_zuctovani < :rok OR (Rok_zuctovani = :rok AND Mesic_zuctovani <= :mesic) "
                                     "GROUP BY Su, Au ORDER BY Su, Au")
                          .arg(kCastka, hlavni));
    q.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    std::vector<CastkyUctu> ucty;
    while (q.next()) {
        CastkyUctu c{int(q.integer(0)), int(q.integer(1)), q.number(2), q.number(3), q.number(4), q.number(5)};
        // From the previous year just the closing amount is kept.
        if (!bezny_rok)
            c.pocatecni = c.hlavni = c.hospodarska = 0;
        ucty.push_back(c);
    }
    return ucty;
}

void naplnUcet(Hodnoty &h, Tabulka druh, bool bezny_rok, const std::vector<PolozkaParametru> &seznam,
               const CastkyUctu &u, const SeznamZustatku &zustatky)
{
    const SeznamZustatku::Zustatek a = zustatky.analytika(u.su, u.au), s = zustatky.syntetika(u.su);
    for (const PolozkaParametru &polozka : seznam) {
        const Zarazeni z = polozka.patri({u.su, u.au});
        if (!z.patri)
            continue;
        // The condition looks at the balance of the whole synthetic account or of this analytic
        // one, but the amount added is the account's own. With 311/1 at 100 and 311/2 at -30 the
        // synthetic balance is 70, so a term for a positive synthetic account takes both and the
        // line gets 70.
        auto plati = [&](bool konec) {
            switch (z.podminka) {
            case Podminka::Zadna:
                return true;
            case Podminka::SyntetikaKladna:
                return kladny(konec ? s.konecny : s.pocatecni);
            case Podminka::SyntetikaZaporna:
                return zaporny(konec ? s.konecny : s.pocatecni);
            case Podminka::AnalytikaKladna:
                return kladny(konec ? a.konecny : a.pocatecni);
            case Podminka::AnalytikaZaporna:
                return zaporny(konec ? a.konecny : a.pocatecni);
            }
            return false;
        };
        const QChar pismeno = polozka.pismeno();
        const int radek = polozka.radek();
        // A line number outside its array matches none of the three flags, so the item is passed
        // over instead of writing out of bounds.
        const bool r = pismeno == QLatin1Char('R') && radek >= 1 && radek <= Hodnoty::kRozvaha;
        const bool v = pismeno == QLatin1Char('V') && radek >= 1 && radek <= Hodnoty::kVysledovka;
        const bool p = pismeno == QLatin1Char('P') && radek >= 1 && radek <= Hodnoty::kPriloha;
        if (druh == Tabulka::Hospodarska) {
            // Column 1 takes the gross amount and column 2 the correction. The previous year does
            // not separate them: both are added to column 3.
            if (r && plati(true))
                h.r(radek, bezny_rok ? (z.korekce ? 2 : 1) : 3) += u.konecny;
            else if (v && plati(true))
                h.v(radek, bezny_rok ? 1 : 2) += u.konecny;
        } else if (r) {
            // The opening column is decided by the opening balance and the closing column by the
            // closing one. An account going from 50 to -20 can thus put 50 on the line for
            // positive balances and -20 on the line for negative ones.
            if (plati(false))
                h.r(radek, 1) += u.pocatecni;
            if (plati(true))
                h.r(radek, 2) += u.konecny;
        } else if (v && plati(true)) {
            h.v(radek, 1) += u.hlavni;
            h.v(radek, 2) += u.hospodarska;
        } else if (p && plati(true)) {
            // Unlike the balance sheet, both columns here depend on the closing condition.
            h.p(radek, 1) += u.pocatecni;
            h.p(radek, 2) += u.konecny;
        }
    }
}

std::optional<Hodnoty> spocitejHodnoty(db::Database &ucet, int rok, const QString &minulyUcet, const QStringList &seznam,
                                      const ZadaniVykazu &zadani, const Prubeh &prubeh)
{
    const int mesic = zadani.cisloMesice();
    auto text = [&](const char *t) {
        if (prubeh.text)
            prubeh.text(QString::fromUtf8(t));
    };
    Hodnoty h;
    std::vector<PolozkaParametru> polozky;
    // The parameters are parsed once and reused for all accounts of both years.
    for (const QString &p : seznam)
        polozky.emplace_back(p);
    // One year's two passes; false when interrupted.
    auto rok_ = [&](db::Database &d, int r, bool bezny) {
        text(bezny ? "Načítám zůstatky účtů běžného roku." : "Načítám zůstatky účtů minulého roku.");
        const SeznamZustatku zustatky = Nacti_zustatky_SU(d, r, mesic);
        text(bezny ? "Načítám data běžného roku." : "Načítám data minulého roku.");
        const std::vector<CastkyUctu> ucty = Nacti_data(d, r, mesic, bezny, zadani.strediska);
        for (size_t i = 0; i < ucty.size(); ++i) {
            // The callback runs before the account is added, so ten accounts report 0 to 9. When
            // it returns false the partly filled arrays are dropped and the caller gets nullopt.
            if (prubeh.krok && !prubeh.krok(int(i), int(ucty.size())))
                return false;
            naplnUcet(h, zadani.tabulka, bezny, polozky, ucty[i], zustatky);
        }
        return true;
    };
    if (!rok_(ucet, rok, true))
        return std::nullopt;
    if (zadani.tabulka == Tabulka::Hospodarska && !minulyUcet.isEmpty()) {
        db::Database minuly(minulyUcet);
        if (!rok_(minuly, rok - 1, false))
            return std::nullopt;
    }
    text("Čekejte - sestavuji výkaz.");
    // Signs, sums and rounding need complete columns, so they come once, after both years.
    upravHodnoty(h, zadani.tabulka, zadani.zaokrouhleni);
    return h;
}

Uhrny dosad_uhrny(const Hodnoty &h, Tabulka druh, Zaokrouhleni z)
{
    const bool hosp = druh == Tabulka::Hospodarska;
    const double aktiva = hosp ? h.r(1, 1) - h.r(1, 2) : h.r(125, 2);
    const double pasiva = hosp ? h.r(66, 1) : h.r(202, 2);
    const double vysledek = hosp ? h.v(60, 1) : h.v(62, 1) + h.v(62, 2);
    const QString jednotka = vTisicich(z) ? QStringLiteral(" tis.Kč") : QStringLiteral(" Kč");
    // The comparison uses the array values, not the printed texts; the tolerance absorbs
    // floating-point remainders.
    return {udaj(aktiva, z) + jednotka, udaj(pasiva, z) + jednotka, udaj(vysledek, z) + jednotka,
            std::fabs(aktiva - pasiva) >= 0.001};
}

} // namespace ledger::legacy
