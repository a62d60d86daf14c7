#include "ledger/browse/journal_search.h"

#include "platform/db/sql.h"

#include <cmath>

namespace ledger {

namespace {

constexpr double kTolerance = 0.001;

std::optional<qint64> celeCislo(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

bool souhlasi_extended(const std::optional<double> &hledane, double pole)
{
    return !hledane || std::fabs(*hledane - pole) <= kTolerance;
}

QChar velkeAz(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

} // namespace

bool ParametryHledani::kontrola() const
{
    for (const QString *s : {&poradi, &mesic, &davka, &doklad, &su, &au, &st, &vykon, &kcs, &cfa, &nj1, &nj2, &text})
        if (!s->isEmpty())
            return true;
    return false;
}

std::optional<double> desetinne_cislo(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

bool obsahuje_bez_velikosti_az(const QString &text, const QString &hledany)
{
    const qsizetype n = hledany.size();
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        qsizetype j = 0;
        while (j < n && velkeAz(text.at(i + j)) == velkeAz(hledany.at(j)))
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

PodminkyHledani::PodminkyHledani(const ParametryHledani &p, int otevrenyRok) : m_p(p), m_rok(otevrenyRok)
{
    // Used as typed, blanks around it included; blanks alone filter nothing.
    if (!p.text.trimmed().isEmpty())
        m_text = p.text;
    const QString *cela[] = {&p.poradi, &p.mesic, &p.davka, &p.doklad, &p.su, &p.au, &p.st, &p.vykon};
    for (std::size_t i = 0; i < m_cela.size(); ++i)
        m_cela[i] = celeCislo(*cela[i]);
    const QString *desetinna[] = {&p.kcs, &p.cfa, &p.nj1, &p.nj2};
    for (std::size_t i = 0; i < m_desetinna.size(); ++i)
        m_desetinna[i] = desetinne_cislo(*desetinna[i]);
}

bool PodminkyHledani::polozka_vyhovuje(const UcetniZaznam &z) const
{
    if (m_p.strana == StranaUctu::JenMd && !(std::fabs(z.Kcs_MD) > kTolerance))
        return false;
    if (m_p.strana == StranaUctu::JenDal && !(std::fabs(z.Kcs_Dal) > kTolerance))
        return false;
    const bool bezny = z.Rok_zuctovani == m_rok && z.Mesic_zuctovani != 0;
    if ((m_p.obdobi == ParametryHledani::Obdobi::BeznyRok && !bezny)
        || (m_p.obdobi == ParametryHledani::Obdobi::StavK11 && bezny))
        return false;
    if (!m_text.isEmpty() && !obsahuje_bez_velikosti_az(z.Text, m_text))
        return false;
    const qint64 pole[] = {z.Pocitadlo, z.Mesic_zuctovani, z.Davka, z.Doklad, z.Su, z.Au, z.St, z.Vykon};
    for (std::size_t i = 0; i < m_cela.size(); ++i)
        if (m_cela[i] && *m_cela[i] != pole[i])
            return false;
    return souhlasi_extended(m_desetinna[0], z.Kcs) && souhlasi_extended(m_desetinna[1], z.Cfa)
           && souhlasi_extended(m_desetinna[2], z.Nj1) && souhlasi_extended(m_desetinna[3], z.Nj2);
}

QString vyberVPoradiKurzoru(const db::Cursor &kurzor, const QString &sloupce)
{
    QStringList poradi;
    if (const db::IndexDef *i = kurzor.definition().index(kurzor.index())) {
        for (const QString &f : i->fields)
            poradi << db::quoteIdentifier(f.trimmed()) + (i->descending ? QStringLiteral(" DESC") : QString());
    }
    poradi << QStringLiteral("rowid");
    return QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %3")
        .arg(sloupce, db::quoteIdentifier(kurzor.table()), poradi.join(QLatin1Char(',')));
}

bool hledej(db::Database &ucet, db::Cursor &kurzor, const ParametryHledani &p, int otevrenyRok,
            const std::function<void(int tisice)> &kazdychTisic)
{
    const db::Cursor::Bookmark zalozka = kurzor.bookmark();
    if (kurzor.isEmpty())
        return false;
    // "od místa kde je kurzor" past the last row finds nothing; otherwise it starts after the row.
    const bool odKurzoru = p.odkud == ParametryHledani::Odkud::OdKurzoru;
    if (odKurzoru && kurzor.eof())
        return false;
    const int zacatek = odKurzoru ? kurzor.recNo() : 0;
    const PodminkyHledani podminky(p, otevrenyRok);
    // The journal is read in its stored order, which is much faster than its index order on a
    // large table; of the matches, the first in the cursor's order after the start wins.
    db::Query q = ucet.query(QStringLiteral(
        "SELECT rowid, Pocitadlo, Mesic_zuctovani, Rok_zuctovani, Davka, Doklad, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, "
        "Kcs, Cfa, Nj1, Nj2, Text FROM %1").arg(db::quoteIdentifier(kurzor.table())));
    const db::Reader<UcetniZaznam> cteni(uctovano(), q);
    int cislo = 0;
    int nejlepsi = kurzor.recordCount() + 1;
    db::Cursor::Bookmark nalezeny = 0;
    bool obnoveno = false;
    while (q.next()) {
        if (++cislo % 1000 == 0 && kazdychTisic)
            kazdychTisic(cislo / 1000);
        if (!podminky.polozka_vyhovuje(cteni.read()))
            continue;
        const qint64 id = q.integer(0);
        // A row another program added since the cursor read its rows: read them again once.
        if (!kurzor.gotoBookmark(id) && !obnoveno) {
            kurzor.refresh();
            obnoveno = true;
            // Positions may have moved: the match kept so far counts at its new one.
            nejlepsi = nalezeny != 0 && kurzor.gotoBookmark(nalezeny) ? kurzor.recNo() : kurzor.recordCount() + 1;
            if (!kurzor.gotoBookmark(id))
                continue;
        }
        const int poradi = kurzor.recNo();
        if (poradi > zacatek && poradi < nejlepsi) {
            nejlepsi = poradi;
            nalezeny = id;
        }
    }
    if (nalezeny != 0 && kurzor.gotoBookmark(nalezeny))
        return true;
    kurzor.gotoBookmark(zalozka);
    return false;
}

} // namespace ledger
