/*
 * Turns wage rows and payslip notes into paired debit and credit lines. hrubeMzdy reads the sums
 * of the gross table and stalePlaty the salaries held in notes; both hand each amount to hruba,
 * which picks the accounts and centres and, when asked, adds the amount to m_g. dorovnani compares
 * m_g with the payslip total, so it has to follow them. The levies later divide by m_g as well, so
 * an amount left out of it changes their shares.
 */
#include "payroll/posting/payroll_posting_parts.h"

#include "payroll/tables/month_tables.h"

namespace payroll::zuctovani_mezd {

// The cost side: gross wages and the salaries noted on the payslips on the cost and payable lines
// (codes 101 and 103), the rounding difference to the month's gross total (102).

// Gross or in-kind amount of one employee and column on the cost line and the payable line.
void Beh::hruba(int kod, int cislo, int sloupec, int st, int vykon, int stroj, double castka, bool doG, bool zNoty)
{
    // A column without a prescription is not posted and does not enter m_g; the set remembers it
    // once, however many employees use it.
    const auto it = m_hr.find(sloupec);
    if (it == m_hr.end()) {
        m_bezPredpisu.insert(sloupec);
        return;
    }
    const bool jeClen = clen(cislo);
    // The prescription holds two sets of debit SU, AU and credit SU, AU: elements 4 to 7 apply
    // when clen() holds, 0 to 3 otherwise.
    const int o = jeClen ? 4 : 0;
    const std::array<int, 8> &u = it->second;
    int stMd = m_z.ridici.zaznam().u8(P::nakl_u_podle_st) ? st : 0;
    int vykonMd = vykon;
    if (!zNoty) {
        if (stroj != 0) {
            // The machine's centre and performance replace the row's own only when the register
            // has exactly one entry for it. With none or several, a finding is added and the row's
            // values stay.
            const auto s = m_stroje.find(stroj);
            if (s == m_stroje.end() || s->second.empty()) {
                nalez(QStringLiteral("V souboru \"STROJE.DB\" není stroj číslo %1.").arg(stroj));
            } else if (s->second.size() > 1) {
                nalez(QStringLiteral("Stroj číslo %1 nelze v souboru \"STROJE.DB\"").arg(stroj));
                nalez(QStringLiteral("   jednoznačně nalézt."));
            } else {
                stMd = s->second.front().first;
                vykonMd = s->second.front().second;
            }
        }
        // This follows the machine lookup, so a 99 taken from the machine is replaced by the home
        // centre too.
        if (!jeClen && stMd == 99)
            stMd = domovske(cislo);
    }
    const int stDal = rozvah() ? domovske(cislo) : 0;
    const QString predpis = jednaStrana(u[o], u[o + 2], QString::number(sloupec));
    // The same amount goes to both sides, so the pair balances whenever both accounts are given.
    pridej(kod, u[o], u[o + 1], stMd, vykonMd, castka, 0, predpis);
    pridej(kod, u[o + 2], u[o + 3], stDal, 0, 0, castka, predpis);
    if (doG)
        m_g = setiny(m_g + castka);
}

void Beh::hrubeMzdy(int modul, int kod, bool doG)
{
    const auto [od, do_] = rozsah(modul);
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Stredisko, Vykon, Stroj, SUM(Kc_cel) FROM %1 "
                                              "WHERE Sloupec BETWEEN ?1 AND ?2 GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5")
                                   .arg(hrube(m_z.mesic)));
    q.bindInteger(1, od);
    q.bindInteger(2, do_);
    while (q.next()) {
        // Only code 101 drops zero sums here; under other codes a zero still reaches hruba and can
        // report an unknown column or machine.
        const double castka = q.number(5);
        if (kod == 101 && nula(castka))
            continue;
        hruba(kod, int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), int(q.integer(4)),
              castka, doG, false);
    }
}

void Beh::stalePlaty()
{
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Poznamka, Hodnota FROM %1 "
                                              "WHERE Poznamka LIKE 'ST PLAT%' OR Poznamka LIKE 'OS OH%' ORDER BY Pocitadlo")
                                   .arg(listina(m_z.mesic)));
    while (q.next()) {
        const int cislo = int(q.integer(0));
        const QString nota = q.text(1);
        int sloupec = 0;
        QString nalezText;
        if (nota.startsWith(QLatin1String("ST PLAT"))) {
            sloupec = m_z.ridici.stalyPlatSl();
            nalezText = QStringLiteral("Nepřípustný sloupec pro stálý plat u pracovníka č. %1.").arg(cislo);
        } else {
            // The digit after "OS OH " selects one of five columns; a note without a digit from 1
            // to 5 is passed over without a finding.
            const int n = nota.mid(6, 1).toInt();
            if (!nota.startsWith(QLatin1String("OS OH ")) || n < 1 || n > 5)
                continue;
            sloupec = m_z.ridici.osOhSl(n);
            nalezText = QStringLiteral("Nepřípustný sloupec pro OS OH %1 u pracovníka č. %2.").arg(n).arg(cislo);
        }
        if (sloupec == 0 || !m_z.ridici.sloupecVModulu(sloupec, 1)) {
            m_v.nalezy << nalezText;
            continue;
        }
        // Centre and performance sit at fixed places in the note: "ST PLAT  05 120" gives 5 and
        // 120, and blanks give 0. With zNoty set, hruba keeps this centre even if it is 99.
        hruba(101, cislo, sloupec, nota.mid(9, 2).toInt(), nota.mid(12, 3).toInt(), 0, q.number(2), true, true);
    }
}

void Beh::dorovnani()
{
    const double hrubeCelkem = m_mzdy.scalar(QStringLiteral("SELECT COALESCE(SUM(Hodnota), 0) FROM %1 WHERE Modul = 2")
                                                 .arg(listina(m_z.mesic)))
                                   .toDouble();
    // A payslip total of 25000.00 against 24999.60 posted gives 0.40; a negative difference is
    // posted as a minus on the same sides.
    const double d = setiny(hrubeCelkem - m_g);
    const std::string *md = nullptr, *dal = nullptr;
    double maxMd = 0, maxDal = 0;
    for (const auto &[k, s] : m_polozky.radky()) {
        // The strict comparison keeps the first line in key order when several share the largest
        // sum, so repeated runs pick the same account.
        if (!md || s.md > maxMd)
            md = &k, maxMd = s.md;
        if (!dal || s.dal > maxDal)
            dal = &k, maxDal = s.dal;
    }
    auto cast = [](const std::string &k, int od, int n) { return std::stoi(k.substr(od, n)); };
    const std::string kMd = *md, kDal = *dal;
    // Only the code changes to 102; account, centre and performance come from the chosen line. A
    // zero difference makes empty lines, which the writing skips.
    m_polozky.pridej(102, cast(kMd, 3, 3), cast(kMd, 6, 3), cast(kMd, 9, 2), cast(kMd, 11, 3), d, 0);
    m_polozky.pridej(102, cast(kDal, 3, 3), cast(kDal, 6, 3), cast(kDal, 9, 2), cast(kDal, 11, 3), 0, d);
}

} // namespace payroll::zuctovani_mezd
