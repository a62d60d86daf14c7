/*
 * Finds the next journal row that meets the typed parameters. PodminkyHledani parses the texts
 * once and applies the conditions twice: predvyber as a loose SQL filter and polozka_vyhovuje as
 * the exact test on the rows that pass it. The SQL must never be stricter than the exact test, or
 * matches are lost, so a change to one has to be checked against the other. hledej scans the table
 * by rowid and asks the cursor for the position of each match, because the winner is decided by
 * the cursor's order and not by the scan's.
 */
#include "ledger/browse/journal_search.h"

#include "platform/db/sql.h"

#include <algorithm>
#include <cmath>

namespace ledger {

namespace {

// The SQL bands in predvyber are derived from this value and widen or narrow with it.
constexpr double kTolerance = 0.001;

// Text that is not entirely a whole number, or is too large for 64 bits, yields nothing, and the
// field then sets no condition: "12a" filters no more than an empty box does.
std::optional<qint64> celeCislo(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A missing condition agrees with any value. A search for 100 accepts 100.0005 and refuses
// 100.002.
bool souhlasi_extended(const std::optional<double> &hledane, double pole)
{
    return !hledane || std::fabs(*hledane - pole) <= kTolerance;
}

// Changes only a to z, so both the row test and the search text given to ascii_upper in SQL leave
// accented letters as they are.
QChar velkeAz(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

} // namespace

// The choices of start, side and period do not count; they always have a value.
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

// Tries each start position in turn. An empty `hledany` is found in any text, and one longer than
// the text is never found.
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
    // This order is repeated in the value array of polozka_vyhovuje and in the column names of
    // predvyber. All three are matched by index, so they must change together; the same goes for
    // the four decimal fields.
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
    // A row is of the current year only with the open year and a month other than 0. Month 0 of
    // the open year, or any month of another year, counts as the state at 1 January.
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

// Numbering counts from the size of `hodnoty`, so the list must come in empty: with `prvni` 3, the
// first value becomes ?3. The period is not part of the condition and is left to polozka_vyhovuje.
QString PodminkyHledani::predvyber(int prvni, QVariantList &hodnoty) const
{
    QStringList podminky;
    const auto parametr = [&](const QVariant &v) {
        hodnoty << v;
        return QStringLiteral("?%1").arg(prvni + hodnoty.size() - 1);
    };
    // Bands a little wider than the comparison: a stored real reads rounded, sums within 0.001.
    static const char *const cela[] = {"Pocitadlo", "Mesic_zuctovani", "Davka", "Doklad", "Su", "Au", "St", "Vykon"};
    // Searching for 5 gives the band 4.5 to 5.5. Each call of parametr returns the placeholder of
    // the value it has just appended, so the pairs stay right in whatever order the arguments are
    // evaluated.
    for (std::size_t i = 0; i < m_cela.size(); ++i)
        if (m_cela[i])
            podminky << QStringLiteral("IFNULL(%1,0) BETWEEN %2 AND %3")
                            .arg(QLatin1String(cela[i]), parametr(double(*m_cela[i]) - 0.5), parametr(double(*m_cela[i]) + 0.5));
    static const char *const desetinna[] = {"Kcs", "Cfa", "Nj1", "Nj2"};
    // With 100 typed the band is 99.998 to 100.002, twice the tolerance on each side.
    for (std::size_t i = 0; i < m_desetinna.size(); ++i)
        if (m_desetinna[i])
            podminky << QStringLiteral("IFNULL(%1,0) BETWEEN %2 AND %3")
                            .arg(QLatin1String(desetinna[i]), parametr(*m_desetinna[i] - 2 * kTolerance),
                                 parametr(*m_desetinna[i] + 2 * kTolerance));
    if (m_p.strana == StranaUctu::JenMd)
        podminky << QStringLiteral("abs(IFNULL(Kcs_MD,0)) > %1").arg(parametr(kTolerance / 2));
    if (m_p.strana == StranaUctu::JenDal)
        podminky << QStringLiteral("abs(IFNULL(Kcs_Dal,0)) > %1").arg(parametr(kTolerance / 2));
    if (!m_text.isEmpty()) {
        QString hledany = m_text;
        for (QChar &c : hledany)
            c = velkeAz(c);
        podminky << QStringLiteral("instr(ascii_upper(Text), %1) > 0").arg(parametr(hledany));
    }
    // The caller puts the result in brackets after AND, so with no conditions it still needs an
    // expression that is true.
    return podminky.isEmpty() ? QStringLiteral("1") : podminky.join(QLatin1String(" AND "));
}

// The closing rowid gives rows with equal index fields a fixed order, and is the whole order when
// no index is found.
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
    // Positions count from 1, so a start of 0 lets the first row qualify too.
    const int zacatek = odKurzoru ? kurzor.recNo() : 0;
    const PodminkyHledani podminky(p, otevrenyRok);
    // The journal is read in its stored order, which is much faster than its index order on a
    // large table; of the matches, the first in the cursor's order after the start wins. The
    // engine skips the rows that cannot match; a thousand rows at a time keeps the wait label
    // and the window alive.
    QVariantList hodnoty;
    // Numbers 1 and 2 belong to the rowid bounds of the block.
    const QString predvyber = podminky.predvyber(3, hodnoty);
    db::Query q = ucet.query(QStringLiteral(
        "SELECT rowid, Pocitadlo, Mesic_zuctovani, Rok_zuctovani, Davka, Doklad, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, "
        "Kcs, Cfa, Nj1, Nj2, Text FROM %1 WHERE rowid BETWEEN ?1 AND ?2 AND (%2)")
                                 .arg(db::quoteIdentifier(kurzor.table()), predvyber));
    const db::Reader<UcetniZaznam> cteni(uctovano(), q);
    qint64 prvniId = 0, posledniId = -1;
    {
        db::Query meze = ucet.query(QStringLiteral("SELECT min(rowid), max(rowid) FROM %1").arg(db::quoteIdentifier(kurzor.table())));
        if (meze.next()) {
            prvniId = meze.integer(0);
            posledniId = meze.integer(1);
        }
    }
    constexpr qint64 kDavka = 1000;
    // One past the last position, so any match improves on it.
    int nejlepsi = kurzor.recordCount() + 1;
    db::Cursor::Bookmark nalezeny = 0;
    bool obnoveno = false;
    int tisice = 0;
    // Blocks are ranges of rowids, not counts of rows: rowids 1 to 2500 are read as 1-1000,
    // 1001-2000 and 2001-2500, and gaps make a block hold fewer rows.
    for (qint64 od = prvniId; od <= posledniId; od += kDavka) {
        const qint64 po = std::min(posledniId, od + kDavka - 1);
        q.bindInteger(1, od).bindInteger(2, po);
        for (int i = 0; i < hodnoty.size(); ++i)
            q.bind(3 + i, hodnoty.at(i));
        while (q.next()) {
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
            // Starting from 10, matches met at positions 40, 12 and 25 leave 12 as the best. The
            // scan cannot stop at the first match, since a later rowid may stand earlier in the
            // cursor's order.
            if (poradi > zacatek && poradi < nejlepsi) {
                nejlepsi = poradi;
                nalezeny = id;
            }
        }
        // Only full blocks are reported, so rowids 1 to 2500 give the calls 1 and 2.
        if (po - od + 1 == kDavka && kazdychTisic)
            kazdychTisic(++tisice);
    }
    // Looking up positions has moved the cursor about, so it must be set on the winner, or else
    // back on the row it started from.
    if (nalezeny != 0 && kurzor.gotoBookmark(nalezeny))
        return true;
    kurzor.gotoBookmark(zalozka);
    return false;
}

} // namespace ledger
