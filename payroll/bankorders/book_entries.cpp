/*
 * Turns collected payments into rows of an invoicing book of received invoices. A ZapisDoKnihy
 * opens a transaction and reads the number of the book's last row when it is built, zapis then
 * appends one payment under the next number, and potvrd commits the rows together. The first
 * database error is kept in m_chyba and blocks both later writes and the commit.
 */
#include "payroll/bankorders/book_entries.h"

namespace payroll {

QDate splatnost_knihy(const QString &ddmmrr)
{
    const QString t = ddmmrr.trimmed();
    if (t.size() != 6)
        return {};
    for (QChar c : t)
        if (!c.isDigit())
            return {};
    // The checks above only ensure six digits. An impossible day such as 310224 passes them and
    // comes out here as an invalid QDate.
    return QDate(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
}

bool kniha_ma_platby_mesice(db::Database &faktury, int kniha, int mesic, int rok)
{
    // March gives 3000000 to 3999999, the same coding that radek_knihy puts into Cfa, so the two
    // must change together.
    const double od = double(mesic) * 1000000;
    return faktury
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Rok = :r AND Cfa >= :od AND Cfa <= :do")
                           .arg(invoicing::tabulkaKnihy(kniha)),
                       {{QStringLiteral("r"), rok}, {QStringLiteral("od"), od}, {QStringLiteral("do"), od + 999999}})
               .toInt()
           > 0;
}

invoicing::ZaznamKnihy radek_knihy(const ZapisPlatby &z, int porCislo, const ParametryKnihy &p, const QString &adr1)
{
    invoicing::ZaznamKnihy r;
    r.Por_cislo = porCislo;
    r.Rok = p.rok;
    // Employee 125 in March gets 3000125; a payment with number 0 gets the bare 3000000.
    r.Cfa = double(p.mesic) * 1000000 + z.cislo;
    r.Datum_doruceni = p.dnes;
    r.Datum_splatnosti = p.splatnost;
    r.Fakturovano = z.platba.castka;
    // Takes the partly filled row, so the amount is set before this call.
    r.Zbyva = invoicing::zbyva(r);
    r.Za_co = z.text;
    r.Dodavatel = z.cislo;
    r.Ucet = z.platba.ucet.trimmed();
    r.Kod_banky = z.platba.kodBanky.trimmed().toInt();
    r.Variabilni = z.platba.variabilni.trimmed();
    r.Konstantni = z.platba.konstantni.trimmed().toInt();
    r.specificky = z.platba.specificky.trimmed();
    r.blok = false;
    if (z.cislo != 0)
        r.Adr1 = adr1;
    return r;
}

QString jmeno_do_knihy(db::Database &mzdy, int cislo)
{
    db::Query q = mzdy.query(QStringLiteral("SELECT Prijmeni, Jmeno, Titul FROM Os_karty WHERE Cislo = :c"));
    q.bind(QStringLiteral("c"), cislo);
    if (!q.next())
        return {};
    const auto pole = [&q](const char *jmeno) { return q.value(QString::fromLatin1(jmeno)).toString().trimmed(); };
    QString jmeno = pole("Prijmeni") + QStringLiteral("  ") + pole("Jmeno");
    if (!pole("Titul").isEmpty())
        jmeno += QStringLiteral("  ") + pole("Titul");
    return jmeno;
}

ZapisDoKnihy::ZapisDoKnihy(db::Database &faktury, db::Database &mzdy, ParametryKnihy p)
    : m_faktury(faktury), m_mzdy(mzdy), m_p(std::move(p))
{
    m_transakce = std::make_unique<db::Transaction>(m_faktury);
    m_posledni = m_faktury
                     .scalar(QStringLiteral("SELECT Por_cislo FROM %1 ORDER BY Pocitadlo DESC LIMIT 1")
                                 .arg(invoicing::tabulkaKnihy(m_p.kniha)))
                     .toInt();
}

ZapisDoKnihy::~ZapisDoKnihy() = default;

void ZapisDoKnihy::zapis(const ZapisPlatby &z)
{
    if (!m_chyba.isEmpty())
        return;
    try {
        const QString adr1 = z.cislo != 0 ? jmeno_do_knihy(m_mzdy, z.cislo) : QString();
        invoicing::pripoj(m_faktury, m_p.kniha, radek_knihy(z, m_posledni + 1, m_p, adr1));
        // The counters move only after pripoj returned without an error, so a failed row uses up
        // no number.
        ++m_posledni;
        ++m_pocet;
    } catch (const db::Error &e) {
        m_chyba = e.message();
    }
}

bool ZapisDoKnihy::potvrd()
{
    if (!m_chyba.isEmpty() || !m_transakce)
        return false;
    m_transakce->commit();
    m_transakce.reset();
    return true;
}

} // namespace payroll
