/*
 * Fills the template lines of a subsidised organisation's balance sheet from journal sums per
 * synthetic account. spocitejRozvahuFirmy checks the typed months, loads the template and collects
 * one ObdobiRozvahy for each year; spocitejRozvahu does the arithmetic without touching a
 * database. There the lines with accounts are filled and rounded first, then summed in three steps
 * from subgroup to group to side, and the net amounts are taken last. A failure in the months, the
 * template or an account text ends the run with its message and no rows.
 */
#include "ledger/statements/subsidised_balance.h"

#include "framework/base/numbers.h"
#include "ledger/statements/statement_inputs.h"

#include <cmath>

namespace ledger::statements {

namespace {

// For rok 2024 and mesic 3 this takes 2024/0 to 2024/3 and all earlier years. Month 0 of 2024
// passes because 0 is below 3, while 2025/0 stays out.
const QString kObdobi = QStringLiteral("(Rok_zuctovani < :rok OR (Rok_zuctovani = :rok AND Mesic_zuctovani <= :mesic))");

// Blanks around the text and letter case do not count, so " a" equals "A".
bool stejne(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Account numbers of the lines, checked before anything is computed.
struct UctyRadku {
    // The entries run parallel to the template rows; naplnObdobi pairs them by index.
    int ucet = 0, korekce = 0;
};

// Adds exactly one entry per row, also for rows without accounts, so the indexes stay aligned. The
// first unusable text ends the check.
io::Result<std::vector<UctyRadku>> uctyRadku(const std::vector<RadekRozvahy> &radky)
{
    std::vector<UctyRadku> ucty;
    for (const RadekRozvahy &r : radky) {
        const auto u = ucetSablony(r.Ucty, r.Nazev);
        if (!u.ok())
            return io::Result<std::vector<UctyRadku>>::failure(u.error());
        const auto k = ucetSablony(r.Ucty_Korekce, r.Nazev);
        if (!k.ok())
            return io::Result<std::vector<UctyRadku>>::failure(k.error());
        ucty.push_back({u.value(), k.value()});
    }
    return ucty;
}

// Brutto and Korekce of one period (the previous one with minule).
void naplnObdobi(std::vector<RadekRozvahy> &radky, const std::vector<UctyRadku> &ucty, const ObdobiRozvahy &o, bool minule)
{
    for (size_t i = 0; i < radky.size(); ++i) {
        RadekRozvahy &r = radky[i];
        // The references choose the target columns, so one body serves both periods.
        double &brutto = minule ? r.Brutto_minule : r.Brutto;
        double &korekce = minule ? r.Korekce_minule : r.Korekce;
        const bool pasiva = stejne(r.P0, QStringLiteral("P"));
        if (!r.Ucty.trimmed().isEmpty()) {
            double v = zustatekUctu(o.ucty, ucty[i].ucet);
            if (pasiva)
                v = -v;
            // Tested after the sign is turned for liabilities. An account with balance -200 listed
            // on both sides thus shows 0 under assets and 200 under liabilities.
            if (r.Podle_zustatku && v < 0)
                v = 0;
            brutto = v;
        }
        if (!r.Ucty_Korekce.trimmed().isEmpty() && !pasiva)
            korekce = -zustatekUctu(o.ucty, ucty[i].korekce);
        // The current result stands on its line whatever account 493 holds.
        if (!r.Ucty.trimmed().isEmpty() && ucty[i].ucet == 493)
            brutto = o.vysledek;
    }
}

// Each target line (chosen by cil) takes the sum of the lines soucast says belong to it.
template <class Cil, class Soucast>
void secti(std::vector<RadekRozvahy> &radky, Cil cil, Soucast soucast)
{
    // The sum replaces what the target row held, and a row never adds itself. Each call reads the
    // amounts left by the one before, so the calls must go from the lowest level up.
    for (RadekRozvahy &s : radky) {
        if (!cil(s))
            continue;
        double b = 0, k = 0, bm = 0, km = 0;
        for (const RadekRozvahy &r : radky)
            if (&r != &s && soucast(s, r)) {
                b += r.Brutto;
                k += r.Korekce;
                bm += r.Brutto_minule;
                km += r.Korekce_minule;
            }
        s.Brutto = b;
        s.Korekce = k;
        s.Brutto_minule = bm;
        s.Korekce_minule = km;
    }
}

} // namespace

ObdobiRozvahy obdobiRozvahy(db::Database &ucet, int rok, int mesic)
{
    ObdobiRozvahy o;
    db::Query q(ucet, QStringLiteral("SELECT Su, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano WHERE Su <= 499 AND ") + kObdobi
                          + QStringLiteral(" GROUP BY Su"));
    q.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    while (q.next())
        o.ucty[int(q.integer(0))] = {q.number(1), q.number(2)};
    // Credit minus debit makes a profit positive: revenue of 1000 and costs of 800 give 200. TOTAL
    // returns 0 rather than NULL when no row matches.
    db::Query v(ucet, QStringLiteral("SELECT TOTAL(Kcs_Dal) - TOTAL(Kcs_MD) FROM Uctovano WHERE Su BETWEEN 500 AND 699 AND ")
                          + kObdobi);
    v.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    if (v.next())
        o.vysledek = v.number(0);
    return o;
}

double zustatekUctu(const ObratyUctu &ucty, int su)
{
    const auto it = ucty.find(su);
    if (it == ucty.end())
        return 0;
    const double v = it->second.md - it->second.dal;
    // Clears the remainder of binary fractions: a debit of 0.1 + 0.2 against a credit of 0.3
    // leaves about 5.6e-17, which becomes 0.
    return std::fabs(v) < 0.00001 ? 0 : v;
}

io::Result<std::vector<RadekRozvahy>> spocitejRozvahu(std::vector<RadekRozvahy> radky, const ObdobiRozvahy &letos,
                                                      const std::optional<ObdobiRozvahy> &loni)
{
    const auto ucty = uctyRadku(radky);
    if (!ucty.ok())
        return io::Result<std::vector<RadekRozvahy>>::failure(ucty.error());
    // Rows without accounts are not written by naplnObdobi, and without loni neither are the
    // previous columns, so all of them have to start at 0.
    for (RadekRozvahy &r : radky)
        r.Brutto = r.Korekce = r.Netto = r.Brutto_minule = r.Korekce_minule = r.Netto_minule = 0;
    naplnObdobi(radky, ucty.value(), letos, false);
    if (loni)
        naplnObdobi(radky, ucty.value(), *loni, true);
    // Rounding comes before the sums, so these add the rounded line amounts.
    for (RadekRozvahy &r : radky)
        for (double *c : {&r.Brutto, &r.Korekce, &r.Brutto_minule, &r.Korekce_minule})
            *c = framework::zaokrouhli_na(4, false, *c);

    // Subgroups add their lines, groups their subgroups, sides their groups.
    secti(radky, [](const RadekRozvahy &s) { return s.P3 == 0 && s.P2 != 0; },
          [](const RadekRozvahy &s, const RadekRozvahy &r) {
              // A subgroup row has P3 of 0: the row A, I, 2, 0 adds A, I, 2, 1 and A, I, 2, 2, but
              // not A, I, 3, 1.
              return stejne(r.P0, s.P0) && stejne(r.P1, s.P1) && r.P2 == s.P2 && r.P3 != 0;
          });
    secti(radky, [](const RadekRozvahy &s) { return s.P2 == 0 && !s.P1.trimmed().isEmpty(); },
          [](const RadekRozvahy &s, const RadekRozvahy &r) {
              // Only subgroup rows are taken. Their lines are already inside them and would
              // otherwise count twice.
              return stejne(r.P0, s.P0) && stejne(r.P1, s.P1) && r.P3 == 0 && r.P2 != 0;
          });
    secti(radky, [](const RadekRozvahy &s) { return s.P1.trimmed().isEmpty(); },
          [](const RadekRozvahy &s, const RadekRozvahy &r) {
              // A side adds its group rows alone, for the same reason.
              return stejne(r.P0, s.P0) && r.P2 == 0 && !r.P1.trimmed().isEmpty();
          });
    // Taken after the sums, so the net amount of a sum row follows from its own gross amount and
    // correction.
    for (RadekRozvahy &r : radky) {
        r.Netto = r.Brutto - r.Korekce;
        r.Netto_minule = r.Brutto_minule - r.Korekce_minule;
    }
    return radky;
}

io::Result<std::vector<RadekRozvahy>> spocitejRozvahuFirmy(const framework::Firma &firma, const QString &dirPlus,
                                                           const QString &mesic, const QString &mesicMinule)
{
    using R = io::Result<std::vector<RadekRozvahy>>;
    const auto m = mesiceObdobi(mesic, mesicMinule);
    if (!m.ok())
        return R::failure(m.error());
    const auto sablona = nactiSmRozvaha(dirPlus);
    if (!sablona.ok())
        return R::failure(sablona.error());
    // The same function reads both years. loni stays empty when the previous year has no journal.
    const auto [letos, loni] = obeObdobi<ObdobiRozvahy>(firma, m.value(), obdobiRozvahy);
    return spocitejRozvahu(sablona.value(), letos, loni);
}

// The fields are checked in turn, so with two wrong months only the first is reported.
io::Result<MesiceObdobi> mesiceObdobi(const QString &mesic, const QString &mesicMinule)
{
    const auto m = mesicPole(mesic, QStringLiteral("K měsíci běžného období"));
    if (!m.ok())
        return io::Result<MesiceObdobi>::failure(m.error());
    const auto mm = mesicPole(mesicMinule, QStringLiteral("minulého období"));
    if (!mm.ok())
        return io::Result<MesiceObdobi>::failure(mm.error());
    return MesiceObdobi{m.value(), mm.value()};
}

// Month "3" of 2024 gives "31.3.2024". A month that cannot be read does not fail here: the day
// falls back to 31 and the text is printed as typed.
QString keDniPrispevkove(int rok, const QString &mesic)
{
    const auto m = mesicPole(mesic, {});
    return QStringLiteral("%1.%2.%3").arg(m.ok() ? dnyMesice(rok, m.value()) : 31).arg(mesic.trimmed()).arg(rok);
}

} // namespace ledger::statements
