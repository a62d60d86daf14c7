/*
 * Builds the trial balance in two steps that must run in this order: nacti_predvahu reads the
 * chart's lines and adds the journal sums to them, dokonci_predvahu works out closing balances,
 * rounds, hides and sorts. The chart decides which lines exist; a sum for an account outside it
 * changes no line and goes to the error list. Balances are debit minus credit, so a credit balance
 * is negative.
 */
#include "ledger/reports/trial_balance_by_accounts.h"

#include "ledger/journal/journal.h"

#include <cmath>
#include <map>

namespace ledger::reports {

namespace {

// Sums of doubles may miss zero by a tiny remainder, so anything within 0.001 counts as zero,
// while 0.01 does not.
bool nula(double v) { return std::fabs(v) <= 0.001; }

// Judges the values as they will print: in thousands, an amount of 300 has already become zero
// here.
bool skryty(const RadekObratovky &r, Skryt s)
{
    switch (s) {
    case Skryt::Obraty:
        return nula(r.obratMd) && nula(r.obratDal);
    case Skryt::StavyIObraty:
        return nula(r.obratMd) && nula(r.obratDal) && nula(r.pocatek) && nula(r.zustatek);
    case Skryt::PocatecniStavy:
        return nula(r.pocatek);
    case Skryt::KonecneStavy:
        return nula(r.zustatek);
    case Skryt::Neskryvat:
        break;
    }
    return false;
}

// One account's sums from the journal. The flags record that entries exist, since entries can add
// up to zero and a missing account must still be reported.
struct Sumy {
    int su = 0, au = 0;
    bool maPocatek = false, maObrat = false;
    double pocMd = 0, pocDal = 0, md = 0, dal = 0;
};

} // namespace

QString otazkaChyby()
{
    return QStringLiteral("Nalezeny chyby. Pokračovat?");
}

// Besides an empty text, one that is not a whole number, such as x5, gives the default. The range
// is not checked, so 13 passes as a month.
int cisloNeboVychozi(const QString &text, int vychozi)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vychozi;
}

double naTisice(double castka)
{
    return std::round(castka / 1000.0) + 0.0; // std::round: halves away from zero; +0.0 drops -0
}

Obratovka nacti_predvahu(db::Database &ucet, const ParametryObratovky &p)
{
    Obratovka o;
    const bool synteticke = p.cleneni == Cleneni::Synteticke;
    // Maps an account to its index in o.radky; a pointer would go stale as the vector grows.
    std::map<std::pair<int, int>, size_t> radek;
    const QVariantMap rozsah{{QStringLiteral(":od"), p.suOd}, {QStringLiteral(":do"), p.suDo}};
    // In the synthetic breakdown the name comes from the row with Au 0; without one the line gets
    // an empty name. In the analytic one Pocitadlo settles which of several rows of an account
    // comes first and is kept.
    const QString osnova = synteticke
        ? QStringLiteral("SELECT Su, MAX(CASE WHEN Au = 0 THEN Nazev END) AS Nazev FROM Osnova "
                         "WHERE Su BETWEEN :od AND :do GROUP BY Su ORDER BY Su")
        : QStringLiteral("SELECT Su, Au, Nazev FROM Osnova WHERE Su BETWEEN :od AND :do ORDER BY Su, Au, Pocitadlo");
    // Without the chart's table there are no lines, and each account with entries in the range
    // ends up among the errors.
    if (ucet.tableExists(QStringLiteral("Osnova"))) {
        for (const db::Record &r : ucet.select(osnova, rozsah)) {
            const int su = r.value(0).toInt(), au = synteticke ? 0 : r.value(1).toInt();
            if (radek.count({su, au}))
                continue; // the chart's first row of an account
            radek[{su, au}] = o.radky.size();
            o.radky.push_back({su, au, 0, 0, 0, 0, r.value(QStringLiteral("Nazev")).toString()});
        }
    }

    // Both passes in one scan: rows before the first month (and earlier years) and rows of the months.
    db::Query q = ucet.query(
        QStringLiteral("SELECT Su, Au, "
                       "SUM(CASE WHEN NOT (Rok_zuctovani = :rok AND Mesic_zuctovani >= :m1) THEN 1 ELSE 0 END), "
                       "SUM(CASE WHEN NOT (Rok_zuctovani = :rok AND Mesic_zuctovani >= :m1) THEN Kcs_MD ELSE 0 END), "
                       "SUM(CASE WHEN NOT (Rok_zuctovani = :rok AND Mesic_zuctovani >= :m1) THEN Kcs_Dal ELSE 0 END), "
                       "SUM(CASE WHEN Rok_zuctovani = :rok AND Mesic_zuctovani >= :m1 THEN 1 ELSE 0 END), "
                       "SUM(CASE WHEN Rok_zuctovani = :rok AND Mesic_zuctovani >= :m1 THEN Kcs_MD ELSE 0 END), "
                       "SUM(CASE WHEN Rok_zuctovani = :rok AND Mesic_zuctovani >= :m1 THEN Kcs_Dal ELSE 0 END) "
                       "FROM %1 WHERE Su BETWEEN :od AND :do AND (Rok_zuctovani < :rok OR "
                       "(Rok_zuctovani = :rok AND Mesic_zuctovani <= :m2)) GROUP BY Su, Au ORDER BY Su, Au")
            .arg(tabulkaUctovano()));
    // The query's WHERE drops everything after the last month, so whatever lies outside the months
    // from :m1 on is the opening. With 4 to 6, month 3 and a past year's month 9 go to the opening
    // and month 7 nowhere. The sums stay split by Au even in the synthetic breakdown and are added
    // together below.
    q.bind(QStringLiteral(":rok"), p.rok).bind(QStringLiteral(":m1"), p.mesicOd).bind(QStringLiteral(":m2"), p.mesicDo);
    q.bind(QStringLiteral(":od"), p.suOd).bind(QStringLiteral(":do"), p.suDo);
    std::vector<Sumy> sumy;
    while (q.next()) {
        Sumy s{int(q.integer(0)), int(q.integer(1)), q.integer(2) > 0, q.integer(5) > 0,
               q.number(3), q.number(4), q.number(6), q.number(7)};
        sumy.push_back(s);
    }

    auto chybi = [&](const Sumy &s) {
        if (o.chyby.isEmpty())
            o.chyby << QStringLiteral("Účty, které chybí v účtovém rozvrhu:") << QString() << QStringLiteral(" SU    AU")
                    << QStringLiteral("=========");
        o.chyby << QString::number(s.su) + QStringLiteral("   ") + QString::number(s.au);
    };
    // The pointer stays valid because no line is added to o.radky after the chart is read.
    auto najdi = [&](const Sumy &s) -> RadekObratovky * {
        const auto it = radek.find({s.su, synteticke ? 0 : s.au});
        return it == radek.end() ? nullptr : &o.radky[it->second];
    };
    // Two loops instead of one keep the errors in order: missing accounts of the opening first,
    // then those of the turnovers.
    for (const Sumy &s : sumy) {
        if (!s.maPocatek)
            continue;
        if (RadekObratovky *r = najdi(s))
            r->pocatek += s.pocMd - s.pocDal;
        else
            chybi(s);
    }
    for (const Sumy &s : sumy) {
        if (!s.maObrat)
            continue;
        if (RadekObratovky *r = najdi(s)) {
            r->obratMd += s.md;
            r->obratDal += s.dal;
        } else {
            chybi(s);
        }
    }
    return o;
}

// Call it once per loading when rounding: a second call would divide by a thousand again and turn
// 2000 into 2 and then 0.
void dokonci_predvahu(std::vector<RadekObratovky> &radky, const ParametryObratovky &p)
{
    std::vector<RadekObratovky> zbyle;
    zbyle.reserve(radky.size());
    for (RadekObratovky r : radky) {
        // Taken from the exact amounts before rounding, so printed thousands need not add up: 1499
        // + 1 prints as 1, 0 and 2.
        r.zustatek = r.pocatek + r.obratMd - r.obratDal;
        if (p.naTisice) {
            r.obratMd = naTisice(r.obratMd);
            r.obratDal = naTisice(r.obratDal);
            r.pocatek = naTisice(r.pocatek);
            r.zustatek = naTisice(r.zustatek);
        }
        if (!skryty(r, p.skryt))
            zbyle.push_back(std::move(r));
    }
    std::stable_sort(zbyle.begin(), zbyle.end(),
                     [](const RadekObratovky &a, const RadekObratovky &b) { return std::tie(a.su, a.au) < std::tie(b.su, b.au); });
    radky = std::move(zbyle);
}

} // namespace ledger::reports
