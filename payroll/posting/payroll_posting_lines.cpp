/*
 * Runs one posting run from start to end. sestav first checks the insurance accounts and fills the
 * lookup maps m_osoby, m_hr, m_ci and m_stroje, then calls the posting steps, which read those
 * maps, so loading has to come first. Lines reach m_polozky through pridej, which also notes
 * one-sided postings in m_jednostranne. Problems with the data become texts in m_v.nalezy and do
 * not stop the sequence.
 */
#include "payroll/posting/payroll_posting_parts.h"

#include "payroll/tables/month_tables.h"

namespace payroll::zuctovani_mezd {

// The run's steps in their order and what they read: the insurance prescriptions, the worker
// data of the employee-indication rows and the column prescriptions.

void Beh::sestav()
{
    kontrolaPojistneho();
    nactiOsoby();
    nactiPredpisy();
    etapa("Načítám  hrubé  mzdy  -  čekejte  prosím.");
    hrubeMzdy(1, 101, true);
    etapa("Načítám  stálé měsíční platy  -  čekejte  prosím.");
    stalePlaty();
    // The rounding step runs only when the gross wages and salaries before it have produced lines.
    if (!m_polozky.radky().empty()) {
        etapa("Účtuji  haléřové dorovnání  -  čekejte  prosím.");
        dorovnani();
    }
    etapa("Načítám  naturální  mzdu  -  čekejte  prosím.");
    hrubeMzdy(3, 103, false);
    etapa("Načítám  dávky  a  srážky  -  čekejte  prosím.");
    davkyASrazky();
    etapa("Načítám  zdravotní a sociální pojištění  -  čekejte  prosím.");
    pojisteniPracovniku();
    etapa("Načítám zdravotní a sociální pojištění druhého pilíře - čekejte..");
    druhyPilir();
    etapa("Načítám  daň  -  čekejte  prosím.");
    dan();
    // Reported after the tax step because cista and pojisteniPracovniku add to this set along the
    // way; the set gives one finding per column, in ascending order.
    for (int s : m_bezPredpisu)
        m_v.nalezy << QStringLiteral("Nebyl nalezen účtovací předpis pro sloupec %1").arg(s);
    etapa("Počítám  odvod  na  sociální  pojištění  -  čekejte  prosím.");
    socialniPodniku();
    etapa("Počítám  odvod  na  zdravotní  pojištění  -  čekejte  prosím.");
    zdravotniPodniku();
    primeRadky();
    // The empty text makes the form's callback hide its progress label.
    etapa({});
}

void Beh::kontrolaPojistneho()
{
    const std::pair<int, const char *> predpisy[] = {{P::soc_prac, "sociální pojištění-pracovník"},
                                                     {P::soc_pod, "sociální pojištění-podnik"},
                                                     {P::zdrav_prac, "zdravotní pojištění-pracovník"},
                                                     {P::zdrav_pod, "zdravotní pojištění-podnik"}};
    for (const auto &[offset, nazev] : predpisy) {
        // Elements 0 and 2 are the debit and credit SU; the AU in 1 and 3 may be zero without a
        // finding.
        const Predpis4 p = pojistne(m_z.ridici, offset);
        if (p[0] == 0)
            m_v.nalezy << QStringLiteral("Není zadaný účet MD pro \"%1\".").arg(QString::fromUtf8(nazev));
        if (p[2] == 0)
            m_v.nalezy << QStringLiteral("Není zadaný účet DAL pro \"%1\".").arg(QString::fromUtf8(nazev));
    }
}

void Beh::nactiOsoby()
{
    for (const db::Record &r : m_mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Poznamka FROM %1 WHERE Modul = 89 "
                                                            "ORDER BY Cislo_pracovnika, Pocitadlo")
                                                 .arg(listina(m_z.mesic)))) {
        const int cislo = r.value(0).toInt();
        // Rows come by counter within a worker, so the one with the lowest counter counts.
        if (m_osoby.count(cislo))
            continue;
        // Ten characters from index 79: centre (2), personal account (3), insurer (2), then the
        // clen flag. For example "05123071" gives centre 5, account 123, insurer 7 and clen true.
        // Padding keeps u.at(7) valid for a short note; fields that do not parse keep the defaults
        // 99, 999 and 99.
        const QString u = r.value(1).toString().mid(79, 10).leftJustified(10, QLatin1Char(' '));
        bool ok = false;
        Osoba o;
        if (const int st = u.mid(0, 2).toInt(&ok); ok)
            o.st = st;
        if (const int uc = u.mid(2, 3).toInt(&ok); ok)
            o.ucet = uc;
        if (const int poj = u.mid(5, 2).toInt(&ok); ok)
            o.pojistovna = poj;
        o.clen = u.at(7) != QLatin1Char('0');
        m_osoby[cislo] = o;
    }
}

// One lookup of the worker data; a worker without an indication row is a finding per kind.
const Osoba &Beh::osoba(int cislo, int hvezdicek)
{
    // Handed out by reference for every unknown worker, so it must be static; posting then goes on
    // with centre 99, account 999, insurer 99.
    static const Osoba nahradni;
    const auto it = m_osoby.find(cislo);
    if (it != m_osoby.end())
        return it->second;
    // The asterisks tell which value was wanted: 1 clen, 2 home centre, 3 personal account, 4
    // insurer.
    const QString nalez = QString(hvezdicek, QLatin1Char('*'))
                          + QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. %1.").arg(cislo);
    if (!m_v.nalezy.contains(nalez))
        m_v.nalezy << nalez;
    return nahradni;
}

void Beh::nactiPredpisy()
{
    auto nacti = [this](const char *tabulka, int poli, std::map<int, std::array<int, 8>> &cil) {
        // A missing table leaves its map empty; for m_ci, cista then records the columns it cannot
        // find.
        if (!m_mzdy.tableExists(QString::fromLatin1(tabulka)))
            return;
        QString sql = QStringLiteral("SELECT Sloupec");
        // Both layouts fill the same eight slots. With poli 4, index 5 reads U2c, so slots 0-3
        // hold the z fields and 4-7 the c fields.
        for (int i = 0; i < 8; ++i)
            sql += poli == 8 ? QStringLiteral(", U%1").arg(i + 1)
                             : QStringLiteral(", U%1%2").arg(i % 4 + 1).arg(i < 4 ? QLatin1Char('z') : QLatin1Char('c'));
        sql += QStringLiteral(" FROM %1 ORDER BY Pocitadlo").arg(QString::fromLatin1(tabulka));
        for (const db::Record &r : m_mzdy.select(sql)) {
            const int s = r.value(0).toInt();
            if (cil.count(s))
                continue; // the column's row with the lowest counter holds
            std::array<int, 8> u{};
            for (int i = 0; i < 8; ++i)
                u[i] = r.value(i + 1).toInt();
            cil[s] = u;
        }
    };
    nacti("Uctuj_hr", 4, m_hr);
    nacti("Uctuj_ci", 8, m_ci);
    // Unlike the prescriptions, all rows of a machine are kept, in counter order.
    if (m_mzdy.tableExists(QStringLiteral("Stroje")))
        for (const db::Record &r : m_mzdy.select(QStringLiteral("SELECT Stroj, St, Vykon FROM Stroje ORDER BY Pocitadlo")))
            m_stroje[r.value(0).toInt()].push_back({r.value(1).toInt(), r.value(2).toInt()});
}

void Beh::pridej(int kod, int su, int au, int st, int vykon, double md, double dal, const QString &predpis)
{
    m_polozky.pridej(kod, su, au, st, vykon, md, dal);
    // A zero SU matters only when the caller passed a prescription name and the amount exceeds
    // 0.001. emplace keeps the first name recorded for a key.
    if (su == 0 && !predpis.isEmpty() && !nula(md + dal))
        m_jednostranne.emplace(PolozkyZuctovani::klic(kod, su, au, st, vykon), predpis);
}

void Beh::nalez(const QString &text)
{
    if (!m_v.nalezy.contains(text))
        m_v.nalezy << text;
}

} // namespace payroll::zuctovani_mezd
