/*
 * Loads the data of a pay run from the database into memory, where the later steps look it up.
 * nacti() turns the card records into Karta through karta() and files the gross wages, fixed
 * items, children, blocked values and earlier bases in maps keyed by employee number. Month tables
 * that do not exist are skipped, so their employees simply have no entry. fond() works
 * differently: it queries the calendar on demand and remembers each answer.
 */
#include "payroll/payslip/pay_run_parts.h"

#include "framework/base/calendar.h"
#include "payroll/legislation/settings.h"
#include "payroll/tables/card_rules.h"
#include "payroll/tables/month_tables.h"

#include <QDate>

namespace payroll::vypocet {

// What the run reads once: the cards, the month's gross wages, the fixed items, the children, the
// blocked values, the year's earlier bases and the work calendars' funds.

Karta karta(const db::Record &r, int mesic)
{
    // A null value comes out as 0, an empty text or false and overwrites the default in Karta: a
    // null Jaka_dan gives jakaDan 0, not 1.
    auto i = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toInt(); };
    auto d = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toDouble(); };
    auto t = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toString(); };
    auto b = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toBool(); };
    Karta k;
    k.cislo = i("Cislo");
    k.prijmeni = t("Prijmeni");
    k.jmeno = t("Jmeno");
    k.titul = t("Titul");
    k.ulice = t("Ulice");
    k.bydliste = t("Bydliste");
    k.rc = t("rc");
    k.od = r.value(QStringLiteral("pomer_od")).toDate();
    k.do_ = r.value(QStringLiteral("pomer_do")).toDate();
    k.kdoPlatiDan = i("Kdo_plati_dan");
    k.jakaDan = i("Jaka_dan");
    k.jakeSocialni = i("Jake_socialni");
    k.jakeZdravotni = i("Jake_zdravotni");
    k.duchodce = b("Duchodce");
    k.student = b("Student");
    k.zamestnanec = b("Zamestnanec");
    k.odpPoplatnik = i("Odp_poplatnik");
    k.odpInvalidita = i("Odp_invalidita");
    k.odpOstatni = i("Odp_ostatni");
    // The credits and the final taxation of small incomes follow the declaration as the report does.
    k.podepsalProhlaseni = prohlaseni_na_mesic(b("Podepsal_prohlaseni"), t("PROHLASENI_MESICE"), mesic);
    k.stalyPlat = i("Staly_plat");
    // Columns count from 1, arrays from 0: Os_oh_1 goes to osOh[0]. The two loops further down
    // shift the same way, so Prum_nemoc_12 lands in prumNemoc[11].
    for (int n = 0; n < 5; ++n)
        k.osOh[size_t(n)] = r.value(QStringLiteral("Os_oh_%1").arg(n + 1)).toInt();
    k.kratitPlat = b("KratitPlat");
    k.tpd = d("tpd");
    k.idRpd = i("Id_rpd");
    k.stredisko = i("Stredisko");
    k.vykon = i("Vykon");
    k.cisloPenzFondu = i("Cislo_penz_fondu");
    k.pfSazba = d("penz_fond_podnik_sazba");
    k.pfSmlouva = d("penz_fond_podnik_smlouva");
    k.celyPlatSporit = i("Cely_plat_sporit");
    k.clenstviOS = b("Clenstvi_OS");
    k.typSlevySoc = t("TYP_SLEVY_SOC");
    k.cisloZdravPoj = i("Cislo_zdrav_poj");
    k.osobniUcet = i("Osobni_ucet");
    for (int m = 0; m < 12; ++m)
        k.prumNemoc[size_t(m)] = r.value(QStringLiteral("Prum_nemoc_%1").arg(m + 1)).toDouble();
    for (int n = 0; n < 10; ++n)
        k.volit[size_t(n)] = r.value(QStringLiteral("Volit_%1").arg(n + 1)).toInt();
    return k;
}

// Call it once per Beh: it appends to vectors, sums with += and counts weekdays upwards, so a
// second call would double the cards, wages, fixed items and earlier bases.
void Beh::nacti()
{
    for (const db::Record &r : m_db.select(QStringLiteral("SELECT * FROM Os_karty ORDER BY Cislo, Pocitadlo")))
        m_karty.push_back(karta(r, m_mesic));
    if (m_db.tableExists(hrube(m_mesic))) {
        db::Query q = m_db.query(QStringLiteral("SELECT Pocitadlo, Cislo_pracovnika, Modul, Sloupec, Sloupec_slovy, Text, Dny_od, "
                                                "Dny_neod, Hod_od, Hod_neod, Hod_vedl, Kc1, Kc_cel FROM %1 ORDER BY Pocitadlo")
                                     .arg(hrube(m_mesic)));
        while (q.next()) {
            // Fields are filled by position, so the SELECT list and the member order of Hruby must
            // change together. Column 1, the employee number, is left out here because it becomes
            // the map key.
            Hruby h{int(q.integer(0)), int(q.integer(2)), int(q.integer(3)), q.text(4), q.text(5), q.number(6),
                    q.number(7), q.number(8), q.number(9), q.number(10), q.number(11), q.number(12)};
            m_hrube[int(q.integer(1))].push_back(h);
        }
    }
    {
        db::Query q = m_db.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, SUM(Kcs) FROM Fixni GROUP BY Cislo_pracovnika, Sloupec"));
        while (q.next())
            m_fixni[int(q.integer(0))][int(q.integer(1))] += q.number(2);
    }
    {
        // The order by rc is also the order in which dan() writes the children's rows.
        db::Query q = m_db.query(QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Bydliste, rc, Odpocitatelna_dan FROM Deti "
                                                "ORDER BY Cislo_pracovnika, rc"));
        while (q.next())
            m_deti[int(q.integer(0))].push_back({q.text(1), q.text(2), q.text(3), q.text(4), int(q.integer(5))});
    }
    if (m_db.tableExists(blok(m_mesic))) {
        db::Query q = m_db.query(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(blok(m_mesic)));
        while (q.next()) {
            const int cislo = int(q.integer(q.column(QStringLiteral("Cislo_pracovnika"))));
            if (m_bloky.count(cislo))
                continue; // the first row of the employee counts
            std::array<Par, PocetBloku> p{};
            // The names must stand in the order of enum Blok, because b indexes both this list and
            // the Par array that vyber() is asked about by Blok value.
            const char *nazvy[] = {"socialni_zaklad", "socialni", "zdravotni_zaklad", "zdravotni", "dan_zaklad", "dan"};
            for (int b = 0; b < PocetBloku; ++b) {
                p[size_t(b)].abs = q.integer(q.column(QString::fromLatin1(nazvy[b]) + QStringLiteral("_abs")));
                p[size_t(b)].dif = q.integer(q.column(QString::fromLatin1(nazvy[b]) + QStringLiteral("_dif")));
            }
            m_bloky[cislo] = p;
        }
    }
    // The year's earlier bases of every employee in one grouped statement.
    QStringList casti;
    // Only months before the computed one count. In January the list stays empty, no query runs
    // and strop() finds no earlier base.
    for (int m = 1; m < m_mesic; ++m)
        if (m_db.tableExists(listina(m)))
            casti << QStringLiteral("SELECT Cislo_pracovnika, Modul, SUM(Hodnota) FROM %1 WHERE Modul IN (61, 62) "
                                    "GROUP BY Cislo_pracovnika, Modul")
                         .arg(listina(m));
    if (!casti.isEmpty()) {
        // UNION ALL matters: a plain UNION would merge equal rows, so an employee with a base of
        // 30000 in both January and February would count 30000 instead of 60000.
        db::Query q = m_db.query(casti.join(QStringLiteral(" UNION ALL ")));
        while (q.next())
            m_drivejsiZaklady[int(q.integer(0))][q.integer(1) == 61 ? 0 : 1] += q.number(2);
    }
    m_nahrady = nahrady_mesice(m_db, m_mesic);
    const NastaveniFirmy nastaveni = cti_nastaveni_firmy(m_v.kontext.mzdy);
    // A column number of zero or less is not taken as a column, and the set keeps one entry if
    // both settings name the same column.
    for (const int s : {nastaveni.NahradaNemocSloupec, nastaveni.NahradaKarantenaSloupec})
        if (s > 0)
            m_sloupceNemoci.insert(s);
    m_seznamy.Nacti_sloupce_slovy(m_db);
    m_seznamy.Nacti_pojistovny(m_db);
    // Qt numbers Monday 1 to Sunday 7, so this counts Monday to Friday. Public holidays falling on
    // those days are counted too.
    for (int d = 1; d <= framework::dni_mesice(m_mesic, m_rok); ++d)
        if (QDate(m_rok, m_mesic, d).dayOfWeek() <= 5)
            ++m_vsedniDny;
}

// Returns the month's fund text of a calendar, "-" when the table or the row is missing, and an
// empty text when the row exists but its value is null. All of these outcomes are cached, so a
// missing calendar is not queried again for the next employee.
QString Beh::fond(int idRpd)
{
    auto it = m_fondy.find(idRpd);
    if (it != m_fondy.end())
        return it->second;
    if (!m_db.tableExists(QStringLiteral("Rpd")))
        return m_fondy[idRpd] = QStringLiteral("-");
    // The month is part of the column name, which cannot be a bound parameter, hence arg() for it
    // and bindings for the values.
    const auto r = m_db.select(QStringLiteral("SELECT Fond%1 FROM Rpd WHERE Pocitadlo = :p AND Rok = :r").arg(m_mesic),
                               {{QStringLiteral("p"), idRpd}, {QStringLiteral("r"), m_rok}});
    QString t = r.empty() ? QString() : r.front().value(0).toString();
    if (r.empty())
        t = QStringLiteral("-"); // no calendar row: marks the empty fund
    m_fondy[idRpd] = t;
    return t;
}

} // namespace payroll::vypocet
