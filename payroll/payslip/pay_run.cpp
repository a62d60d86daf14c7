/*
 * Walks the employee cards twice inside one transaction and turns each employee into payslip rows
 * of the month's table. zpracuj runs the module steps in a fixed order, because they pass their
 * sums on through members of Beh, and the steps write their rows through zapis, which also feeds
 * the run's totals. Errors are gathered as text in m_vysledek.chyby, and the payslips stay under
 * the month's name just when that list ends up empty. Otherwise the table is dropped, or cut down
 * to the negative payslips and renamed.
 */
#include "payroll/payslip/pay_run.h"
#include "payroll/payslip/pay_run_parts.h"

#include "payroll/tables/month_tables.h"

#include <cmath>

namespace payroll {

namespace {

const QString Zaporna = QStringLiteral("Zaporna");

} // namespace

namespace vypocet {

// modul must be 0 to 14, as nothing checks it. Modules with a range of columns take two entries of
// the control record: module 5 spans entries 6 and 7, so index[5] is 7, and module 10 spans 12 and
// 13, so index[10] is 13.
int Beh::sloupecModulu(int modul) const
{
    // Index of the module's (last) bound in the control record.
    static constexpr int index[15] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
    return m_v.ridici.modul(index[modul]);
}

// List 0 excludes columns from the social base, 1 from the health base and 2 from the tax base, as
// hrubeMzdy asks for them. A zero entry is an empty slot and excludes nothing.
bool Beh::jde(int seznam, int sloupec) const
{
    for (int s : m_v.nejde[size_t(seznam)])
        if (s != 0 && s == sloupec)
            return false;
    return true;
}

// Both bounds are included, so passing one column twice picks just that column, as kVyplate does
// for the advance. It reads the current employee through m_k.
std::map<int, double> Beh::fixni(int od, int do_) const
{
    std::map<int, double> out;
    auto it = m_fixni.find(m_k->cislo);
    if (it == m_fixni.end())
        return out;
    for (const auto &[sloupec, suma] : it->second)
        if (sloupec >= od && sloupec <= do_)
            out[sloupec] = suma;
    return out;
}

// A non-zero abs replaces the computed value, and dif is added in either case. With abs 500 and
// dif -20 the result is 480 whatever was computed; with abs 0 and dif -20 a computed 1000 gives
// 980.
std::pair<double, QString> Beh::vyber(Blok b, double vypocteno) const
{
    const Par &p = m_blok[size_t(b)];
    const double v = p.abs != 0 ? double(p.abs + p.dif) : vypocteno + double(p.dif);
    return {v, p.abs != 0 || p.dif != 0 ? QStringLiteral("blok") : QString()};
}

void Beh::zapis(int modul, int sloupec, const QString &text, double castka, const QString &poznamka)
{
    // These modules get a row even with a zero amount: indikace passes 0 for module 89, and a net
    // pay of 0 must still show.
    const bool vzdy = modul == 4 || modul == 9 || modul == 14 || (modul >= 87 && modul <= 94);
    if (std::fabs(castka) <= 0.01 && !vzdy)
        return;
    // A missing column stops the row and, being an error, keeps the whole run from being committed
    // as the month's payslips.
    if (modul >= 1 && modul <= 14 && sloupec == 0) {
        m_vysledek.chyby << QStringLiteral("Pracovník %1 : v parametrech není zadán").arg(m_k->cislo)
                         << QStringLiteral("     sloupec pro modul %1.").arg(modul);
        return;
    }
    const double hodnota = z::hodnota_radku(modul, castka);
    db::Query &q = *m_zapis;
    // The binds must follow the column list of the INSERT in proved: nine values, the ten Volit
    // entries and Mod_sl.
    int i = 1;
    q.bindInteger(i++, m_mesic);
    q.bindInteger(i++, m_k->cislo);
    // Cut to the table's widths: several taken-over bases make a longer note.
    q.bindText(i++, m_k->prijmeni.left(30));
    q.bindText(i++, (m_k->titul.trimmed().isEmpty() ? m_k->jmeno : m_k->jmeno + QStringLiteral(", ") + m_k->titul).left(20));
    modul != 0 ? q.bindInteger(i++, modul) : q.bindNull(i++);
    sloupec != 0 ? q.bindInteger(i++, sloupec) : q.bindNull(i++);
    q.bindText(i++, text.left(30));
    std::fabs(castka) < 0.001 ? q.bindNull(i++) : q.bindNumber(i++, hodnota);
    // Notes are read back by position (premiums at set columns, the taxing employee's number).
    q.bindTextAsIs(i++, poznamka.left(100));
    for (int v : m_k->volit)
        q.bindInteger(i++, v);
    // Module and column in one number: module 5, column 12 gives 512.
    q.bindInteger(i++, modul * 100 + sloupec);
    q.exec();
    // Later steps read this to tell whether the employee has any row yet; the early returns above
    // leave it unset.
    m_zapsano = true;
    SouhrnVypoctu &s = m_vysledek.souhrn;
    switch (modul) {
    case 2: s.hrube += hodnota; break;
    case 3: s.naturalni += hodnota; break;
    case 4: s.davky += hodnota; break;
    case 61: s.socialniZaklady += hodnota; break;
    case 62: s.zdravotniZaklady += hodnota; break;
    default: break;
    }
}

// The order matters. socialniDavky clears the benefit, day and hour sums that the next steps add
// to, hrubeMzdy clears the bases that naturalniMzda extends, and the salary share needs the
// absence hours of both benefit steps. The net pay needs all deductions, and indikace must see
// whether anything was written.
void Beh::zpracuj(bool pruchod2)
{
    m_zapsano = false;
    auto b = m_bloky.find(m_k->cislo);
    m_blok = b == m_bloky.end() ? std::array<Par, PocetBloku>{} : b->second;
    socialniDavky();
    davkyZHrubych();
    hrubeMzdy();
    naturalniMzda();
    ostatniDavky();
    socZdrav();
    dan(pruchod2);
    ostatniSrazky();
    kVyplate();
    indikace();
}

VysledekVypoctu Beh::proved()
{
    // Removes what an earlier run left and frees the name for the rename at the end.
    m_db.dropTable(Zaporna);
    zaloz_vyplatni_listinu(m_db, m_mesic, 1);
    nacti();
    const QString tabulka = listina(m_mesic);
    try {
        db::Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM %1").arg(tabulka));
        m_zapis.emplace(m_db.query(QStringLiteral("INSERT INTO %1 (Mesic, Cislo_pracovnika, Prijmeni, Jmeno, Modul, Sloupec, "
                                                  "Co_je_to, Hodnota, Poznamka, Volit_1, Volit_2, Volit_3, Volit_4, Volit_5, "
                                                  "Volit_6, Volit_7, Volit_8, Volit_9, Volit_10, Mod_sl) VALUES (?, ?, ?, ?, ?, "
                                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .arg(tabulka)));
        const int pocet = int(m_karty.size());
        for (int pruchod = 1; pruchod <= 2 && !m_vysledek.prerusen; ++pruchod) {
            for (int i = 0; i < pocet; ++i) {
                m_k = &m_karty[size_t(i)];
                // An employee with kdoPlatiDan set is handled in pass 1 and one with 0 in pass 2,
                // so nobody is computed twice.
                const bool vlastni = (m_k->kdoPlatiDan != 0) == (pruchod == 1);
                // Gross wage rows are enough to be paid, even when vMesici(0) is false.
                const bool platit = vMesici(0) || m_hrube.count(m_k->cislo) > 0;
                if (vlastni && platit)
                    zpracuj(pruchod == 2);
                // Called for skipped employees too, so the position runs from 1 to pocet in both
                // passes.
                if (m_r.prubeh && !m_r.prubeh(pruchod == 1 ? QLatin1Char('A') : QLatin1Char('B'), m_k->cislo, i + 1, pocet)) {
                    m_vysledek.prerusen = true;
                    break;
                }
            }
        }
        // The prepared insert is released before the transaction ends and the table is dropped or
        // renamed.
        m_zapis.reset();
        if (m_vysledek.prerusen) {
            m_vysledek.chyby.clear();
            m_vysledek.zaporne.clear();
            throw 0; // rolls back below
        }
        // An entry without '@' is reported as an error; its text is two six-character numbers, so
        // "000012000034" is shown as "000012 - 000034".
        for (const QString &r : m_kombinace)
            if (!r.contains(QLatin1Char('@')))
                m_vysledek.chyby << QStringLiteral("Chybná kombinace pro zdanění:")
                                 << QStringLiteral("     ") + r.left(6) + QStringLiteral(" - ") + r.mid(6, 6);
        if (m_vysledek.chyby.isEmpty()) {
            SouhrnVypoctu &s = m_vysledek.souhrn;
            // The employer's premium of the bases rounded up as one sum, as the payslip, the levies,
            // the bank order, the report and the posting take it (Act 589/1992 § 7(1)).
            s.socialniOrganizace = double(z::procento_nahoru(s.socialniZaklady, m_v.legislativa.proc_soc2));
            t.commit();
            m_vysledek.listinaZapsana = true;
            return m_vysledek;
        }
        // Errors without any negative pay leave nothing to show, so this takes the same way out as
        // an interruption.
        if (m_vysledek.zaporne.isEmpty())
            throw 0;
        // Only the negative payslips stay, under their own name, for the user to see.
        QStringList cisla;
        // The list holds zero-padded text; toInt turns "000012" into 12 for the comparison in SQL.
        for (const QString &c : m_vysledek.zaporne)
            cisla << QString::number(c.toInt());
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE Cislo_pracovnika NOT IN (%2)").arg(tabulka, cisla.join(QLatin1Char(','))));
        t.commit();
    } catch (int) {
        // The table was created before the transaction began, so undoing the transaction does not
        // remove it.
        m_db.dropTable(tabulka);
        return m_vysledek;
    } catch (...) {
        m_zapis.reset();
        m_db.dropTable(tabulka);
        throw;
    }
    m_db.renameTable(tabulka, Zaporna);
    m_vysledek.zapornaVytvorena = true;
    return m_vysledek;
}

} // namespace vypocet

QString otazka_slev(int cislo, const QString &prijmeni, const QString &jmeno, const QString &seznamSlev)
{
    // Both names go into one arg call, so a percent sign followed by a digit in the surname is not
    // taken for a placeholder.
    return QStringLiteral("Pracovník č. %1 - %2 %3").arg(cislo).arg(prijmeni, jmeno) + QStringLiteral("\r\n")
           + QStringLiteral("pracovní poměr netrvá celý měsíc, ale pracovník má zadané slevy na dani:") + QStringLiteral("\r\n")
           + seznamSlev + QStringLiteral("\r\n\r\n") + QStringLiteral("Přiznáme mu tyto slevy na dani?") + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Zadáte-li \"ANO\", pak se pracovníkovi tyto slevy na dani přiznají.\r\n\r\n")
           + QStringLiteral("Zadáte-li \"NE\", pak se pracovníkovi slevy na dani nepřiznají,\r\ni když je v osobní kartě má zadané.\r\n");
}

VysledekVypoctu proved_vypocet_vyplat(db::Database &mzdy, const VstupVypoctu &vstup, const RizeniVypoctu &rizeni)
{
    vypocet::Beh beh(mzdy, vstup, rizeni);
    return beh.proved();
}

void po_zavreni_vypoctu(db::Database &mzdy, int mesic, const VysledekVypoctu &v)
{
    // A negative pay adds one line to both lists, while other errors add lines to chyby alone. Two
    // negative pays give 2 and 2, and Zaporna stays; with a missing column, which adds two lines,
    // it is 4 against 2 and both tables go.
    if (!v.chyby.isEmpty() && v.chyby.size() != v.zaporne.size()) {
        mzdy.dropTable(listina(mesic));
        mzdy.dropTable(Zaporna);
    }
}

bool povoleny_zaporne_vyplaty(db::Database &mzdy)
{
    // The row with the lowest Pocitadlo decides; with no such row negative pay is not allowed.
    const auto r = mzdy.select(QStringLiteral("SELECT text FROM Ridici WHERE Modul = 14 ORDER BY Pocitadlo LIMIT 1"));
    return !r.empty() && r.front().value(0).toString().contains(QStringLiteral("---"));
}

} // namespace payroll
