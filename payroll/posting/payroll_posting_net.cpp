/*
 * Turns the month's payslip rows, picked by Modul, into pairs of lines: a debit and a credit of
 * the same amount, both added through pridej. Benefits, deductions and tax take their accounts
 * from the column prescriptions in m_ci by way of cista and strana. Employees' insurance takes
 * them from the control record and the second pillar from Nastaveni.ini. The steps rely on m_osoby
 * and m_ci being filled beforehand.
 */
#include "payroll/posting/payroll_posting_parts.h"

#include "payroll/tables/month_tables.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

namespace payroll::zuctovani_mezd {

// The employees' side by the net prescriptions: benefits and deductions (codes 201-399), the
// employees' insurance (301, 302), the second pillar (396) and the tax (303).

Beh::Strana Beh::strana(int cislo, const std::array<int, 8> &u, int o)
{
    // Offset o picks the half of the prescription: 0 debit, 4 credit. With u[4..7] = 331, -1, -1,
    // 0 and a worker with account 123 and centre 5, the credit side becomes 331/123, centre 5.
    Strana s{u[o], u[o + 1], 0, u[o + 3]};
    if (s.au == -1)
        s.au = osobniUcet(cislo);
    // Without rozvah the centre stays 0, even if the prescription names one.
    if (rozvah())
        s.st = u[o + 2] == -1 ? domovske(cislo) : u[o + 2];
    return s;
}

void Beh::cista(int kod, int cislo, int sloupec, double castka, bool srazkova)
{
    const auto it = m_ci.find(sloupec);
    if (it == m_ci.end()) {
        // Nothing is posted for such a column; sestav reports it once after the tax step.
        m_bezPredpisu.insert(sloupec);
        return;
    }
    const Strana md = strana(cislo, it->second, 0);
    Strana dal = strana(cislo, it->second, 4);
    // Added after strana has resolved -1, so a credit AU of 10 becomes 11 and a personal account
    // 123 becomes 124.
    if (srazkova)
        dal.au += 1;
    // Empty unless exactly one side has SU 0; pridej then records the side with the zero.
    const QString predpis = jednaStrana(md.su, dal.su, QString::number(sloupec));
    pridej(kod, md.su, md.au, md.st, md.vykon, castka, 0, predpis);
    pridej(kod, dal.su, dal.au, dal.st, dal.vykon, 0, castka, predpis);
}

void Beh::davkyASrazky()
{
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, SUM(Hodnota) FROM %1 "
                                              "WHERE Modul IN (4, 5, 10, 11, 13, 14) GROUP BY 1, 2 ORDER BY 1, 2")
                                   .arg(listina(m_z.mesic)));
    const VetaRidiciMzdy &r = m_z.ridici;
    while (q.next()) {
        const int sloupec = int(q.integer(1));
        // The first module range containing the column decides the code: column 12 in module 5
        // gives 212, column 45 in module 10 gives 345. A column in none of them keeps 999, adds a
        // finding and still goes to cista.
        int kod = 999;
        if (r.sloupecVModulu(sloupec, 4))
            kod = 201;
        else if (r.sloupecVModulu(sloupec, 5))
            kod = sloupec + 200;
        else if (r.sloupecVModulu(sloupec, 10))
            kod = sloupec + 300;
        else if (r.sloupecVModulu(sloupec, 11))
            kod = 397;
        else if (r.sloupecVModulu(sloupec, 13))
            kod = 398;
        else if (r.sloupecVModulu(sloupec, 14)) {
            // Net pay stays on the employees' account until it is paid out: it needs no prescription.
            if (!m_ci.count(sloupec))
                continue;
            kod = 399;
        } else
            m_v.nalezy << QStringLiteral("Nebyl nalezen kód pro sl. %1.").arg(sloupec);
        cista(kod, int(q.integer(0)), sloupec, q.number(2));
    }
}

void Beh::pojisteniPracovniku()
{
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Hodnota FROM %1 WHERE Modul IN (7, 8) "
                                              "ORDER BY Cislo_pracovnika, Pocitadlo")
                                   .arg(listina(m_z.mesic)));
    const Predpis4 soc = pojistne(m_z.ridici, P::soc_prac), zdr = pojistne(m_z.ridici, P::zdrav_prac);
    while (q.next()) {
        const int cislo = int(q.integer(0)), sloupec = int(q.integer(1));
        const double castka = q.number(2);
        // The worker is looked up only when centres are used, so a missing indication row brings
        // no needless finding here.
        const int st = rozvah() ? domovske(cislo) : 0;
        if (m_z.ridici.sloupecVModulu(sloupec, 7)) {
            const QString predpis = jednaStrana(soc[0], soc[2], QStringLiteral("\"sociální pojištění-pracovník\""));
            pridej(301, soc[0], soc[1], st, 0, castka, 0, predpis);
            pridej(301, soc[2], soc[3], st, 0, 0, castka, predpis);
        } else if (m_z.ridici.sloupecVModulu(sloupec, 8)) {
            const QString predpis = jednaStrana(zdr[0], zdr[2], QStringLiteral("\"zdravotní pojištění-pracovník\""));
            // With the switch on, the insurer number is added to the credit AU: 100 and insurer 11
            // give 111. An unknown worker adds 99.
            const int au = zdr[3] + (auDlePojistovny() ? pojistovna(cislo) : 0);
            pridej(302, zdr[0], zdr[1], st, 0, castka, 0, predpis);
            pridej(302, zdr[2], au, st, 0, 0, castka, predpis);
        } else {
            // The column lies in neither insurance range, so the amount is not posted and the
            // column is reported with those lacking a prescription.
            m_bezPredpisu.insert(sloupec);
        }
    }
}

void Beh::druhyPilir()
{
    const io::IniFile ini(io::resolvePath(io::joinPath(m_z.dirMzdy, QStringLiteral("Nastaveni.ini"))));
    std::array<int, 4> u{};
    // SocPilir1 to SocPilir4 are debit SU, debit AU, credit SU and credit AU; a missing or
    // non-numeric entry counts as 0.
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int x = ini.readString(QStringLiteral("DruhyPilir"), QStringLiteral("SocPilir%1").arg(i + 1), QStringLiteral("0"))
                          .trimmed()
                          .toInt(&ok);
        u[i] = ok ? x : 0;
    }
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Hodnota FROM %1 WHERE Modul = 90 ORDER BY Pocitadlo")
                                   .arg(listina(m_z.mesic)));
    while (q.next()) {
        const int cislo = int(q.integer(0));
        const int st = rozvah() ? domovske(cislo) : 0;
        const QString predpis = jednaStrana(u[0], u[2], QStringLiteral("\"II. pilíř\""));
        pridej(396, u[0], u[1], st, 0, q.number(1), 0, predpis);
        pridej(396, u[2], u[3], st, 0, 0, q.number(1), predpis);
    }
}

void Beh::dan()
{
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Hodnota, Poznamka FROM %1 WHERE Modul = 9 "
                                              "ORDER BY Cislo_pracovnika, Pocitadlo")
                                   .arg(listina(m_z.mesic)));
    const bool oddelene = m_z.ridici.zaznam().u8(P::srazkova_dan_oddelene) != 0;
    while (q.next()) {
        // Skipped before cista, so a zero tax does not report a missing prescription.
        if (nula(q.number(2)))
            continue;
        // A note starting with S or s moves the credit to the next AU, but only if the control
        // record keeps this tax apart.
        const bool srazkova = oddelene && q.text(3).startsWith(QLatin1Char('S'), Qt::CaseInsensitive);
        cista(303, int(q.integer(0)), int(q.integer(1)), q.number(2), srazkova);
    }
}

} // namespace payroll::zuctovani_mezd
