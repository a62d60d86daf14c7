/*
 * Adds up trial balance rows on four levels at once: 0 for the grand total, then synthetic
 * account, analytic account and cost centre. pridej sorts each accepted row into opening, turnover
 * and turnover from January; at a group's end its line is fetched, innermost first, which clears
 * that level for the next group. radekSyntetiky also carries its balances into the grand total and
 * the class table, so celkem and tridy are complete only after its last call.
 */
#include "ledger/books/trial_balance_sums.h"

namespace ledger::books {

namespace {
// A balance stands on the side it lies on, whatever the account's kind: a credit balance of an
// active account is printed under "DAL", never as a negative debit, so the totals and the class
// recap, which add the printed lines, balance.
Par naSvouStranu(const Par &p)
{
    if (p.md >= p.dal)
        return {p.md - p.dal, 0};
    return {0, p.dal - p.md};
}
} // namespace

SoucetPredvahy::SoucetPredvahy(const Osnova &osnova, const ParametryPredvahy &p) : m_osnova(osnova), m_p(p) {}

bool SoucetPredvahy::pridej(int rok, int mesic, int su, int au, int st, double md, double dal)
{
    Q_UNUSED(st);
    const int per = obdobi(rok, mesic);
    // Refusal comes before any change, so m_su and m_au keep naming the last accepted row.
    if (su == 0 || su < m_p.ucet || su > m_p.ucet_do || per > m_p.posledni())
        return false;
    for (int l = 1; l <= 3; ++l)
        ++m_u[size_t(l)].radku;
    m_su = su;
    m_au = au;
    // In a wide report for March to May, a February row of that year counts only from January, an
    // April row also as turnover, and a month 0 row as opening. A narrow report puts whatever
    // precedes March into the opening.
    const bool pocatek = m_p.siroka ? (mesic == 0 || rok < m_p.rok) : per < m_p.prvni();
    // Level 0 is left out: its opening grows in radekSyntetiky from netted balances. Accounts with
    // 500/200 and 100/400 then total 300/300, not 600/600.
    if (pocatek)
        for (int l = 1; l <= 3; ++l)
            m_u[size_t(l)].pocatek.pricti(md, dal);
    if (per >= m_p.prvni())
        for (Uroven &u : m_u)
            u.obrat.pricti(md, dal);
    if (m_p.siroka && mesic != 0 && rok >= m_p.rok)
        for (Uroven &u : m_u)
            u.odLedna.pricti(md, dal);
    return true;
}

QString SoucetPredvahy::nazev(int su, int au) const
{
    return m_osnova.najdi_ucet(su, au).nazev.toLower();
}

std::optional<RadekSestavy> SoucetPredvahy::radekStrediska(int st)
{
    Uroven &u = m_u[3];
    if (!m_p.strediskova || u.radku == 0 || !u.nenulova(m_p.siroka))
        return std::nullopt;
    RadekSestavy r;
    r.su = m_su;
    r.au = m_au;
    r.st = st;
    r.pocatek = naSvouStranu(u.pocatek);
    r.obrat = u.obrat;
    r.obratOdLedna = u.odLedna;
    // The wide opening stands at 1 January, so the closing state needs the turnover from January;
    // obrat would miss the months before od.
    r.konec = naSvouStranu(r.pocatek + (m_p.siroka ? u.odLedna : u.obrat));
    if (m_p.siroka)
        r.nazev = nazev(m_su, m_au);
    u.vynuluj();
    u.radku = 0;
    ++m_tistenoStredisek;
    return r;
}

std::optional<RadekSestavy> SoucetPredvahy::radekAnalytiky()
{
    Uroven &u = m_u[2];
    // By cost centre, the account gets a sum only after at least two printed centre lines; a
    // single one already shows the same amounts.
    const bool tisk = (u.radku > 0 && m_tistenoStredisek > 1) || (!m_p.strediskova && u.nenulova(m_p.siroka));
    if (!tisk) {
        u.vynuluj();
        m_tistenoStredisek = 0;
        return std::nullopt;
    }
    RadekSestavy r;
    r.su = m_su;
    r.au = m_au;
    r.pocatek = naSvouStranu(u.pocatek);
    r.obrat = u.obrat;
    r.obratOdLedna = u.odLedna;
    r.konec = naSvouStranu(r.pocatek + (m_p.siroka ? u.odLedna : u.obrat));
    if (m_p.siroka && !m_p.strediskova)
        r.nazev = nazev(m_su, m_au);
    u.vynuluj();
    u.radku = 0;
    m_tistenoStredisek = 0;
    return r;
}

std::optional<RadekSestavy> SoucetPredvahy::radekSyntetiky()
{
    Uroven &u = m_u[1];
    if (u.radku == 0)
        return std::nullopt;
    RadekSestavy r;
    r.su = m_su;
    r.au = m_au;
    r.pocatek = naSvouStranu(u.pocatek);
    r.obrat = u.obrat;
    r.obratOdLedna = u.odLedna;
    r.konec = naSvouStranu(r.pocatek + (m_p.siroka ? u.odLedna : u.obrat));
    m_u[0].pocatek.pricti(r.pocatek);
    m_konecCelkem.pricti(r.konec);
    // 221 / 100 gives class 2 and 42 gives class 0; 1234 gives 12 and enters the grand total only.
    const int trida = m_su / 100;
    // Synthetic accounts have three digits; a larger number has no class line.
    if (trida >= 0 && trida <= 9) {
        Trida &t = m_tridy[size_t(trida)];
        std::vector<const Par *> sloupce{&r.pocatek, &r.obrat};
        if (m_p.siroka)
            sloupce.push_back(&r.obratOdLedna);
        sloupce.push_back(&r.konec);
        size_t i = 0;
        for (const Par *p : sloupce) {
            t[i++] += p->md;
            t[i++] += p->dal;
        }
    }
    u.vynuluj();
    u.radku = 0;
    return r;
}

RadekSestavy SoucetPredvahy::celkem() const
{
    RadekSestavy r;
    r.pocatek = m_u[0].pocatek;
    r.obrat = m_u[0].obrat;
    r.obratOdLedna = m_u[0].odLedna;
    r.konec = m_konecCelkem;
    return r;
}

} // namespace ledger::books
