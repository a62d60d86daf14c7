/*
 * Computes the profit and loss of a subsidised organisation for two activities, with an optional
 * previous period beside the current one. spocitejVykazFirmy checks the typed centres and months,
 * loads the template and has obratyVykazu read the turnovers by account; spocitejVykaz then
 * spreads them over the rows, rounds them and leaves the sums to sectiVykaz. A manual change
 * through upravRadekVykazu ends in the same sectiVykaz. No state is kept between calls: the vector
 * of rows carries everything, and its four amounts are reached through sloupce in one fixed order.
 */
#include "ledger/statements/subsidised_pnl.h"

#include "framework/base/numbers.h"
#include "ledger/statements/statement_inputs.h"
#include "platform/db/sql.h"

namespace ledger::statements {

namespace {

// Letter case and surrounding blanks are ignored, so a stored "c " still matches "C".
bool stejne(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The order main, economic, previous main, previous economic is also the order of the typed
// amounts in upravRadekVykazu, so the two must change together. The pointers lead into the row
// passed in and must not outlive it.
std::array<double *, 4> sloupce(RadekVykazu &r)
{
    return {&r.Hlavni, &r.Hosp, &r.Hlavni_minule, &r.Hosp_minule};
}

// ucty runs parallel to radky: ucty[i] is the parsed account of row i, blank ones included. Rows
// without an account are skipped here and keep their zero until sectiVykaz.
void naplnSloupec(std::vector<RadekVykazu> &radky, const std::vector<int> &ucty, const ObratyUctu &obraty,
                  double RadekVykazu::*sloupec)
{
    for (size_t i = 0; i < radky.size(); ++i) {
        if (radky[i].Ucet.trimmed().isEmpty())
            continue;
        const double v = zustatekUctu(obraty, ucty[i]);
        // Accounts 500 to 599 keep the sign of zustatekUctu and the others are reversed: a balance
        // of -250 on account 602 is stored as 250.
        radky[i].*sloupec = ucty[i] >= 500 && ucty[i] <= 599 ? v : -v;
    }
}

} // namespace

// A success holds at least one centre, so the IN list built from it has a value. An empty piece is
// not a number, so "1,,2" and "1," both fail.
io::Result<std::vector<int>> strediskaHlavni(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::vector<int>{9999};
    std::vector<int> strediska;
    for (const QString &s : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int c = s.trimmed().toInt(&ok);
        if (!ok)
            return io::Result<std::vector<int>>::failure(
                QStringLiteral("Střediska hlavní činnosti zadejte jako čísla oddělená čárkou."));
        strediska.push_back(c);
    }
    return strediska;
}

// Turnovers accumulate from the start of the year: month 3 takes in months 1 to 3. Accounts
// without a matching posting are absent from the returned map.
ObratyUctu obratyVykazu(db::Database &ucet, int rok, int mesic, const std::vector<int> &strediska, bool hlavni)
{
    db::Sql sql(QStringLiteral("SELECT Su, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano WHERE Su BETWEEN 500 AND 699 "
                               "AND Rok_zuctovani = "));
    sql.value(rok).add(QStringLiteral(" AND Mesic_zuctovani <= ")).value(mesic);
    QVariantList st;
    for (int s : strediska)
        st << s;
    // The same list serves both activities, IN for the main one and NOT IN for the economic one,
    // so a posting to a given centre counts in just one of them.
    sql.add(hlavni ? QStringLiteral(" AND St IN ") : QStringLiteral(" AND St NOT IN ")).values(st);
    sql.add(QStringLiteral(" GROUP BY Su"));
    ObratyUctu o;
    db::Query q = sql.query(ucet);
    while (q.next())
        o[int(q.integer(0))] = {q.number(1), q.number(2)};
    return o;
}

void sectiVykaz(std::vector<RadekVykazu> &radky)
{
    // Group lines come first (P1 set, P2 zero): each takes the sum of the detail lines with its P0
    // and P1. The old amount is overwritten, so repeated calls do not add up, and a group without
    // details becomes zero.
    for (RadekVykazu &s : radky) {
        if (s.P2 != 0 || s.P1 == 0)
            continue;
        std::array<double, 4> soucet{};
        for (RadekVykazu &r : radky)
            if (&r != &s && stejne(r.P0, s.P0) && r.P1 == s.P1 && r.P2 != 0)
                for (size_t i = 0; i < 4; ++i)
                    soucet[i] += *sloupce(r)[i];
        for (size_t i = 0; i < 4; ++i)
            *sloupce(s)[i] = soucet[i];
    }
    // Lines with P1 zero add up the group lines only, which must therefore be finished by now.
    // Adding the details as well would count them twice; a detail whose group line is absent does
    // not reach the total.
    for (RadekVykazu &s : radky) {
        if (s.P1 != 0)
            continue;
        std::array<double, 4> soucet{};
        for (RadekVykazu &r : radky)
            if (&r != &s && stejne(r.P0, s.P0) && r.P2 == 0 && r.P1 != 0)
                for (size_t i = 0; i < 4; ++i)
                    soucet[i] += *sloupce(r)[i];
        for (size_t i = 0; i < 4; ++i)
            *sloupce(s)[i] = soucet[i];
    }
    auto radek = [&radky](const char *p0, int p1, int p2) -> RadekVykazu * {
        for (RadekVykazu &r : radky)
            if (stejne(r.P0, QLatin1String(p0)) && r.P1 == p1 && r.P2 == p2)
                return &r;
        return nullptr;
    };
    // A line absent from the template counts as zero, so the result lines can be computed without
    // it.
    auto hodnota = [&](const char *p0, int p1, int p2, size_t i) {
        RadekVykazu *r = radek(p0, p1, p2);
        return r ? *sloupce(*r)[i] : 0.0;
    };
    // The result lines need the finished totals A and B. With B 1000, A 900, A.5.1 19 and A.5.2 1,
    // C.1.2 gets 100 and C.1.1 gets 100 + 19 + 1 = 120.
    RadekVykazu *predZdanenim = radek("C", 1, 1), *poZdaneni = radek("C", 1, 2);
    for (size_t i = 0; i < 4; ++i) {
        const double rozdil = hodnota("B", 0, 0, i) - hodnota("A", 0, 0, i);
        if (predZdanenim)
            *sloupce(*predZdanenim)[i] = zaokrouhliSude(rozdil + hodnota("A", 5, 1, i) + hodnota("A", 5, 2, i), 3);
        if (poZdaneni)
            *sloupce(*poZdaneni)[i] = zaokrouhliSude(rozdil, 3);
    }
}

io::Result<std::vector<RadekVykazu>> spocitejVykaz(std::vector<RadekVykazu> radky, const ObdobiVykazu &letos,
                                                   const std::optional<ObdobiVykazu> &loni)
{
    // Every account is parsed before an amount is touched, and each row adds one entry, which
    // keeps the indexes of ucty and radky equal.
    std::vector<int> ucty;
    for (const RadekVykazu &r : radky) {
        const auto u = ucetSablony(r.Ucet, r.Nazev);
        if (!u.ok())
            return io::Result<std::vector<RadekVykazu>>::failure(u.error());
        ucty.push_back(u.value());
    }
    // Without a previous period its two columns are not filled below, so this zero is what they
    // show.
    for (RadekVykazu &r : radky)
        for (double *c : sloupce(r))
            *c = 0;
    naplnSloupec(radky, ucty, letos.hlavni, &RadekVykazu::Hlavni);
    naplnSloupec(radky, ucty, letos.hosp, &RadekVykazu::Hosp);
    if (loni) {
        naplnSloupec(radky, ucty, loni->hlavni, &RadekVykazu::Hlavni_minule);
        naplnSloupec(radky, ucty, loni->hosp, &RadekVykazu::Hosp_minule);
    }
    // Rounding precedes the summing, so group lines and totals add up the rounded amounts the
    // detail lines show.
    for (RadekVykazu &r : radky)
        for (double *c : sloupce(r))
            *c = framework::zaokrouhli_na(4, false, *c);
    sectiVykaz(radky);
    return radky;
}

// All four texts are converted before the first one is stored, so a bad third value cannot leave
// the row half changed. Amounts typed into a group line, a total or C.1.1 and C.1.2 are replaced
// when sectiVykaz recomputes them.
io::Status upravRadekVykazu(std::vector<RadekVykazu> &radky, size_t radek, const QStringList &castky)
{
    if (radek >= radky.size() || castky.size() != 4)
        return io::Status::failure(QStringLiteral("Řádek výkazu nelze upravit."));
    std::array<double, 4> hodnoty{};
    for (int i = 0; i < 4; ++i) {
        QString t = castky[i];
        // Spaces and thousands separators are dropped before the check, so "1 234" is read as
        // 1234, and a blank text counts as 0. The message below quotes the text as typed.
        t.remove(QLatin1Char(' ')).remove(framework::oddelovac_tisicu());
        if (t.isEmpty())
            t = QStringLiteral("0");
        if (!framework::platne_cislo(t))
            return io::Status::failure(QStringLiteral("Hodnota „%1“ není číslo.").arg(castky[i].trimmed()));
        hodnoty[size_t(i)] = framework::na_realne_cislo(t);
    }
    for (size_t i = 0; i < 4; ++i)
        *sloupce(radky[radek])[i] = hodnoty[i];
    sectiVykaz(radky);
    return {};
}

io::Result<std::vector<RadekVykazu>> spocitejVykazFirmy(const framework::Firma &firma, const QString &dirPlus,
                                                        const QString &strediska, const QString &mesic,
                                                        const QString &mesicMinule)
{
    using R = io::Result<std::vector<RadekVykazu>>;
    // Centres, months and template are checked in this order, and the first failure is returned
    // before a turnover is read.
    const auto st = strediskaHlavni(strediska);
    if (!st.ok())
        return R::failure(st.error());
    const auto m = mesiceObdobi(mesic, mesicMinule);
    if (!m.ok())
        return R::failure(m.error());
    const auto sablona = nactiSmVykaz(dirPlus);
    if (!sablona.ok())
        return R::failure(sablona.error());
    const std::vector<int> &hlavni = st.value();
    // The lambda reads both activities from the database, year and month it is handed. It holds
    // the centres by reference, which is valid because st lives to the end of the function.
    const auto [letos, loni] = obeObdobi<ObdobiVykazu>(firma, m.value(), [&hlavni](db::Database &d, int rok, int mesic) {
        return ObdobiVykazu{obratyVykazu(d, rok, mesic, hlavni, true), obratyVykazu(d, rok, mesic, hlavni, false)};
    });
    return spocitejVykaz(sablona.value(), letos, loni);
}

} // namespace ledger::statements
